// The parse-and-evaluate entry points the commands use: the text parsed in
// the current language, evaluated, and its expression freed.
#pragma once

#include "zek/value/value.h"

struct type;

// Parse the text in the current language, evaluate it, free the expression.
value *parse_eval_expression(const char *text);
CORE_ADDR parse_eval_to_address(const char *text);
LONGEST parse_eval_to_long(const char *text);
// Parses up to a top-level comma; *cursor is left at the comma or the end.
value *parse_eval_up_to_comma(const char **cursor);
// The type named by the first `length` bytes of the text.
type *parse_eval_to_type(const char *text, int length);
