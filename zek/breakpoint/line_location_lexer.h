// The line location lexer's tokens and the small text scanners that the
// explicit-location parser and the resolution share: keywords, top-level
// character search, closing quotes, line offsets and "$" variables.
#pragma once

#include <cctype>

#include "zek/breakpoint/location.h"
#include "zeksupport/common_utils.h"

// The white space and quote characters every location scanner uses.
inline bool is_location_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
inline bool is_location_quote(char c) { return c == '"' || c == '\''; }

enum linespec_token_type {
  LSTOKEN_KEYWORD = 0,
  LSTOKEN_COLON = 1,
  LSTOKEN_STRING = 2,
  LSTOKEN_NUMBER = 3,
  LSTOKEN_COMMA = 4,
  LSTOKEN_EOI = 5,
  LSTOKEN_CONSUMED = 6,
};

// Display names of the kinds, for the malformed line location error.
extern const char *const linespec_token_kind_names[];

// Never owns text: a keyword's entry of linespec_keywords, or a pointer
// into the input and a length.
struct linespec_token {
  linespec_token_type type = LSTOKEN_CONSUMED;
  const char *ptr = nullptr;
  int length = 0;
  const char *keyword = nullptr;
};

extern const char *const linespec_keywords[];

const char *linespec_lexer_match_keyword(const char *text);
const char *linespec_keyword_at(const char *text);
const char *scan_to_top_level_char(const char *text, char wanted);
const char *find_top_level_scope_operator(const char *text);
const char *find_closing_quote(const char *text, char quote);
bool closing_quote_ends_linespec(const char *quote);
line_offset parse_line_offset_text(const char *text);
line_offset line_offset_from_variable(const char *text);
int ada_operator_length(const char *text);
const char *location_quote_characters();
void linespec_skip_to_end(const char **text);
// A token's text, less trailing blanks for all but keywords.
std::string linespec_token_text(const linespec_token &token);
