// The token source of the C-family expression grammar: operators and
// keywords from fixed tables, numbers with their C types, character and
// string literals with their kinds, names classified against the symbol
// tables, C++ qualified names glued into one token, and the places where an
// expression ends (a closing bracket never opened, "if", "thread N").
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "zek/value/parse.h"

struct type;
struct symbol;
struct block;
struct macro_lookup_scope;

enum c_token : int {
  C_END_OF_INPUT = 0,
  INT = 258,
  FLOAT,
  STRING,
  NSSTRING,
  SELECTOR,
  CHAR,
  NAME,
  UNKNOWN_CPP_NAME,
  COMPLETE,
  TYPENAME,
  CLASSNAME,
  OBJC_LBRAC,
  NAME_OR_INT,
  OPERATOR,
  STRUCT,
  CLASS,
  UNION,
  ENUM,
  SIZEOF,
  ALIGNOF,
  UNSIGNED,
  COLONCOLON,
  TEMPLATE,
  ERROR,
  NEW,
  DELETE,
  REINTERPRET_CAST,
  DYNAMIC_CAST,
  STATIC_CAST,
  CONST_CAST,
  ENTRY,
  TYPEOF,
  DECLTYPE,
  TYPEID,
  SIGNED_KEYWORD,
  LONG,
  SHORT,
  INT_KEYWORD,
  CONST_KEYWORD,
  VOLATILE_KEYWORD,
  DOUBLE_KEYWORD,
  DOLLAR_VARIABLE,
  ASSIGN_MODIFY,
  TRUEKEYWORD,
  FALSEKEYWORD,
  ABOVE_COMMA,
  OROR,
  ANDAND,
  EQUAL,
  NOTEQUAL,
  LEQ,
  GEQ,
  LSH,
  RSH,
  UNARY,
  INCREMENT,
  DECREMENT,
  ARROW,
  ARROW_STAR,
  DOT_STAR,
  BLOCKNAME,
  FILENAME,
  DOTDOTDOT,
};
static_assert(DOTDOTDOT == 320);

enum token_flags : unsigned { token_flag_cplus_only = 1, token_flag_shadowable = 2 };

struct token_entry {
  const char *oper;
  int token;
  exp_opcode opcode;
  unsigned flags;
};
extern const token_entry operator_tokens_3[4];
extern const token_entry operator_tokens_2[21];
extern const token_entry keyword_tokens[42];

// The value a token carries; only the members its code uses are set.
struct c_token_value {
  const char *start = nullptr;  // where the token began in its text
  exp_opcode opcode = OP_NULL;
  // Integer literal.
  uint64_t int_val = 0;
  type *int_type = nullptr;
  // Floating literal.
  uint8_t float_bytes[16] = {};
  type *float_type = nullptr;
  // Name or literal text (points into the input or the lexer's storage).
  const char *ptr = nullptr;
  int length = 0;
  int string_kind = 0;  // c_string_kind of a literal
  // Symbol tokens.
  symbol *sym = nullptr;
  const block *sym_block = nullptr;
  bool is_a_field_of_this = false;
  // Type names.
  type *tsym_type = nullptr;
  // FILENAME.
  const block *bval = nullptr;
  // CLASSNAME.
  uint64_t class_addr = 0;
};

struct c_token_and_value {
  int token;
  c_token_value value;
};

class c_lexer {
 public:
  explicit c_lexer(parser_state *ps);
  ~c_lexer();

  // The grammar's token source: the next token and its value.
  int c_yylex(c_token_value *lval);
  int c_scan_token(c_token_value *lval, bool *is_quoted_name);
  int c_classify_name(c_token_value *lval, const block *b, bool is_quoted_name,
                      bool is_after_structop);
  bool objc_class_name(c_token_value *lval, const char *name);
  int c_parse_number(const char *p, int len, bool parsed_float, c_token_value *out);
  // Raises "A %s in expression, near `%s'." with the text from `at`.
  [[noreturn]] void c_report_syntax_error(const char *msg, const char *at);

  // Storage that lives as long as the parse.
  const char *keep(std::string text);

  parser_state *ps;

 private:
  int scan_string_literal(c_token_value *lval, bool *host_char, const char *tokstart);
  int classify_inner_name(c_token_value *lval, const block *b, type *context);
  int scan_name_tail(c_token_value *lval, const char *name, int namelen, bool quoted);
  // Whether messages, selectors and string objects parse: in
  // Objective-C, and in C++ within a unit of Objective-C++.
  bool objc_messages() const;

  bool m_after_member_access = false;
  bool m_last_was_structop = false;
  // An Objective-C "[" was the last token: the one place a class of the
  // run time can stand, so the only place worth asking the program.
  bool m_after_objc_bracket = false;
  bool m_last_was_objc_bracket = false;
  bool m_name_at_end_seen = false;
  int m_bracket_depth = 0;
  bool m_replaying_queue = false;
  // Macros are expanded in this scope; while an expansion is scanned,
  // scanning resumes at m_macro_original_text when it ends.
  std::unique_ptr<macro_lookup_scope> m_macro_scope;
  const char *m_macro_original_text = nullptr;
  std::deque<c_token_and_value> m_queue;
  std::deque<std::string> m_storage;
};

// Copies or converts one escape sequence; `*pos` is just after the
// backslash.  Returns the number of characters the escape stands for.
int c_scan_escape(const char **pos, std::string *output);
