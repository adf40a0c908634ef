// The Ada expression scanner: longest-match rules over the parser state's
// text cursor, with the after-name-quote state that reads an apostrophe
// after a name as an attribute or qualification rather than a character.
#pragma once

#include <cstdint>
#include <string>

struct parser_state;
struct type;

enum ada_token : int {
  ADA_EOF = 0,
  ADA_INT = 258,
  ADA_NULL_PTR,
  ADA_CHARLIT,
  ADA_FLOAT,
  ADA_TRUEKEYWORD,
  ADA_FALSEKEYWORD,
  ADA_COLONCOLON,
  ADA_STRING,
  ADA_NAME,
  ADA_DOT_ID,
  ADA_DOT_ALL,
  ADA_DOLLAR_VARIABLE,
  ADA_ASSIGN,
  ADA_AND,
  ADA_OR,
  ADA_XOR,
  ADA_THEN,
  ADA_ELSE,
  ADA_NOTEQUAL,
  ADA_LEQ,
  ADA_GEQ,
  ADA_IN,
  ADA_DOTDOT,
  ADA_UNARY,
  ADA_MOD,
  ADA_REM,
  ADA_STARSTAR,
  ADA_ABS,
  ADA_NOT,
  ADA_VAR,
  ADA_ARROW,
  ADA_TICK_ACCESS,
  ADA_TICK_ADDRESS,
  ADA_TICK_FIRST,
  ADA_TICK_LAST,
  ADA_TICK_LENGTH,
  ADA_TICK_MAX,
  ADA_TICK_MIN,
  ADA_TICK_MODULUS,
  ADA_TICK_POS,
  ADA_TICK_RANGE,
  ADA_TICK_SIZE,
  ADA_TICK_TAG,
  ADA_TICK_VAL,
  ADA_NEW,
  ADA_OTHERS,
};

struct ada_token_value {
  uint64_t integer = 0;
  type *value_type = nullptr;
  uint8_t float_bytes[16] = {};
  // Names (canonical), strings (decoded), dollar variables (as typed).
  std::string text;
};

class ada_lexer {
 public:
  explicit ada_lexer(parser_state *ps) : m_ps(ps) {}
  // The next token; errors are raised with the scanner's messages.
  int next(ada_token_value *value);

 private:
  int scan_number(const char *start, ada_token_value *value);
  int scan_name(const char *start, ada_token_value *value);
  int scan_attribute(const char *word, size_t length);
  int back_up_to(const char *at);

  parser_state *m_ps;
  bool m_after_name_quote = false;
  int m_paren_nesting = 0;
};

// The attribute token a word (abbreviations allowed) stands for; errors on
// an ambiguous or unknown word.
int ada_attribute_token(const char *word, size_t length);
// Name canonicalisation: case folded unless written verbatim.
std::string ada_canonical_name(const char *text, size_t length);
