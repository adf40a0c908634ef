// The C family's value printers: a whole value as the print command shows
// it, and the contents of a value of a type at an offset, with strings,
// characters, pointers, virtual tables and C++ objects.
#pragma once

#include <cstdint>

#include "zek/value/valprint.h"

struct type;
struct value;
class ui_file;
struct value_print_options;

extern const generic_print_decorations c_decorations;

void c_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                            int recurse, value *val, const value_print_options *options);
void c_print_value_top(value *val, ui_file *stream, const value_print_options *options);
