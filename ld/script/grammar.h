// The linker-script grammar: a hand-written parser over the lexer's tokens
// that turns scripts, MRI command files, version scripts, dynamic lists and
// --defsym texts into statements, regions, version nodes and expressions.
#pragma once

#include <string>

// Parses the lexer's current input; the caller sets script_input_kind and
// pushes the input first.  Every error is fatal, so a return means success.
int parse_script();

struct memory_region;

// The parser's state in a link.
struct grammar_state {
  // SORT_BY_NAME(CONSTRUCTORS): the constructor sets are sorted by name.
  bool sort_constructors = false;
  memory_region *current_memory_region = nullptr;
  int pending_section_type = 0;  // section_type_normal, or another output_section_type
  bool keep_pending = false;
  const char *version_language = nullptr;
};

// Convenience entry points for the driver, option parser and tests: push the
// text as an input of the given kind and parse it.
void parse_script_text(const std::string &text, const char *pseudo_file_name, int input_kind,
                       unsigned first_line = 1);
// --defsym NAME=EXPR: COUNT is the running number of --defsym options.
void parse_defsym(const std::string &text, unsigned count);
