// The "/FMT" format letter, size and count shared by print, output, call,
// x and display, and printing one value or one scalar image in a format
// letter; printing a value moves where "x" goes on (format_state.h).
#pragma once

#include "zek/value/valprint_options.h"
#include "zek/value/value.h"

struct type;
class ui_file;

struct format_data {
  int count = 1;
  char format = 0;
  char size = 0;
  bool raw = false;
};

// Decodes the letters at *text (after the '/'); *text is left past them
// and the blanks that follow.
format_data decode_format(const char **text, int default_format, int default_size);
// Print-like commands take no size, count or instruction format.
void validate_format(const format_data &fmt, const char *command);

void print_formatted(value *val, int size, const value_print_options *options, ui_file *stream);
void print_scalar_formatted(const zek_byte *bytes, type *t, const value_print_options *options,
                            int size, ui_file *stream);
// The built-in float, double or long double of the type's length, or the
// type itself.
type *float_type_from_length(type *t);
