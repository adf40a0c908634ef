// The linker-script lexer: nine modes that the grammar switches as it goes,
// a stack of saved modes, and a stack of inputs (script files, INCLUDE
// files, the built-in script and --defsym texts) with the file name and line
// number every script message prints.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "ld/script/tokens.h"

enum class lexer_mode : int {
  initial,  // before any mode is chosen: text is copied to standard output
  script,
  input_list,
  expression,
  both,
  defsym,
  mri,
  version_start,
  version_script,
  version_node,
};

// What the next parse reads; the first token of a parse says so.
enum script_input_kind_t : int {
  script_input_none = 0,
  script_input_script = 1,
  script_input_mri = 2,
  script_input_version = 3,
  script_input_dynamic_list = 4,
  script_input_defsym = 5,
};

// The value of the last token: a keyword's or operator's own code, a name
// (text of NAME, LNAME, VERS_TAG, VERS_IDENTIFIER, LIST), or an integer with
// the hexadecimal digits of a "0x" literal.
struct token_value {
  int token = 0;
  std::string name;
  uint64_t integer = 0;
  bool has_digits = false;
  std::string digits;
};

// One level of the input stack: the input itself (text and position) and
// what to give back to the input below it when this one ends.
struct input_level {
  std::string text;
  size_t position = 0;
  const char *name = nullptr;
  unsigned saved_line = 1;
  bool saved_sysrooted = false;
};

// The lexer's state in a link: no input, the initial mode, line 1.  The
// input stack and the mode stack survive between parses.
struct lexer_state {
  token_value yylval;
  int script_input_kind = script_input_none;
  unsigned script_line_number = 1;
  bool assumed_script = false;
  lexer_mode mode = lexer_mode::initial;
  static constexpr int mode_stack_size = 20;
  std::array<lexer_mode, mode_stack_size> modes{};
  int mode_count = 0;
  int vers_depth = 0;  // brace depth in version-node mode
  std::vector<input_level> inputs;
  const char *outer_name = nullptr;  // the name level 0 held last
  // Every name ever pushed, so that expression nodes may keep the pointer.
  std::deque<std::string> names;
  // What is being parsed ("VERSION script", ...), innermost last, for the
  // syntax error to name.
  static constexpr int error_context_size = 20;
  const char *error_contexts[error_context_size] = {};
  int error_context_count = 0;
};

int yylex();

void lex_enter_script();
void lex_enter_input_list();
void lex_enter_expression();
void lex_enter_both();
void lex_enter_defsym();
void lex_enter_mri();
void lex_enter_version_start();
void lex_enter_version_script();
void lex_pop_mode();
lexer_mode lex_current_mode();

// How many scripts may be open one inside another: INCLUDE counts the
// inputs on the lexer's stack, INPUT and GROUP the scripts that led to one.
inline constexpr size_t max_script_levels = 10;

// Pushes an open script file; the stream stays the caller's (it is read to
// its end here, not closed).
void lex_push_script_file(FILE *stream, const char *file_name, bool sysrooted);
// Pushes a text; it is copied, so the caller may free it.
void lex_push_string(const std::string &text, const char *pseudo_file_name, unsigned first_line);
const char *lex_current_file_name();

// What the parse reads now, for a syntax error's report.
void push_error_context(const char *name);
void pop_error_context();
// "syntax error" / "memory exhausted": reports through the formatter at the
// current script position, with the innermost error context, and stops the
// link.
[[noreturn]] void report_script_syntax_error(const char *text);

// Depth of the saved-mode and input stacks (for tests).
int lex_mode_depth();
int lex_input_depth();
