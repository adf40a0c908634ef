// What value printing asks of the print commands until they are built: a
// scalar's byte image in a format letter, and an address with its symbol.
// The print commands' module defines these names in place of this seam.
#pragma once

#include "zek/value/valprint_options.h"
#include "zek/value/value.h"

struct type;
class ui_file;
class zekarch;

// Only the natural format (0) prints here; any other letter is "not
// supported" until the formats exist.
void print_scalar_formatted(const zek_byte *valaddr, type *t, const value_print_options *options,
                            int size, ui_file *stream);
// With `addresses` set, the address in the address style (no symbol
// tables are read yet, so no symbolic part follows); true when it printed.
bool print_address_maybe_demangled(const value_print_options *options, zekarch *arch,
                                   CORE_ADDR address, ui_file *stream, bool do_demangle);
