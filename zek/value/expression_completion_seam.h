// What expression completion asks of the expression parser: a tentative
// parse of the text that reports the type before a trailing field operator,
// the field name being typed, and the type code of a tagged type name
// ("struct", "union", "enum") being typed.  There is no expression parser
// yet, so nothing is recognised; the value layer replaces this file.
#pragma once

#include <string>

struct type;

struct expression_completion_info {
  type *expr_type = nullptr;
  bool have_field_prefix = false;
  std::string field_prefix;
  // A type code when a tagged type name is completed, else -1.
  int tagged_type_code = -1;
};

// Raises the parser's error when the text does not parse.
inline expression_completion_info parse_expression_for_completion(const char *) { return {}; }
