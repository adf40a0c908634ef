// The language-independent core of value printing: whether a value can be
// printed, the markers that stand for what cannot, the dispatch to the
// language's printers, the generic per-type-code printer, array elements
// with repeat compression, and the number printers over byte images.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zek/value/valprint_options.h"
#include "zeksupport/errors.h"
#include "zek/value/value.h"

struct language_defn;
struct type;
class ui_file;
class zekarch;

// What a language prints around the parts the generic printer builds.
struct generic_print_decorations {
  const char *complex_prefix;
  const char *complex_infix;
  const char *complex_suffix;
  const char *true_name;
  const char *false_name;
  const char *void_name;
  const char *array_start;
  const char *array_end;
};

// False for arrays, structures, unions, sets and strings (through references).
bool scalar_type_for_print(type *t);

// Entries.  Printers take (type, embedded offset, address, value): the
// printed object lies EMBEDDED_OFFSET bytes into the value's contents,
// which start at ADDRESS in the target (0 when the value is nowhere).
void print_value_top_level(value *val, ui_file *stream, const value_print_options *options);
void value_print_common(value *val, ui_file *stream, int recurse,
                        const value_print_options *options, const language_defn *language);
void print_value_of_type(type *t, LONGEST embedded_offset, CORE_ADDR address, ui_file *stream,
                         int recurse, value *val, const value_print_options *options,
                         const language_defn *language);

// Checks; each prints the marker that replaces what it refuses.
bool check_value_printable(value *val, ui_file *stream, const value_print_options *options);
bool check_printable_contents(ui_file *stream, type *t, LONGEST embedded_offset, const value *val);
bool val_print_check_max_depth(ui_file *stream, int recurse, const value_print_options *options,
                               const language_defn *language);

// Scalars and the generic printer.
void val_print_scalar_formatted(type *t, LONGEST embedded_offset, value *val,
                                const value_print_options *options, int size, ui_file *stream);
void generic_print_value(type *t, LONGEST embedded_offset, CORE_ADDR address, ui_file *stream,
                         int recurse, value *val, const value_print_options *options,
                         const generic_print_decorations *decorations);
void print_array_elements(value *val, ui_file *stream, int recurse,
                          const value_print_options *options, unsigned first_index);
// The elements of the array of type T at EMBEDDED_OFFSET inside VAL (the
// form member and element printers use).
void print_array_elements_of_type(type *t, LONGEST embedded_offset, CORE_ADDR address,
                                  ui_file *stream, int recurse, value *val,
                                  const value_print_options *options, unsigned first_index);
void print_unpacked_pointer(type *pointer_type, type *target_type, CORE_ADDR address,
                            ui_file *stream, const value_print_options *options);
void print_function_pointer(const value_print_options *options, zekarch *arch, CORE_ADDR address,
                            ui_file *stream);
void print_array_index_if_enabled(type *index_type, LONGEST index, ui_file *stream,
                                  const value_print_options *options);
// The language table's default index prefix: "[", the index, "] = ".
void print_array_index_default(value *index, ui_file *stream, const value_print_options *options);
void print_enum_value(type *enum_type, LONGEST val, ui_file *stream);
void print_floating(const zek_byte *bytes, type *float_type, ui_file *stream);
void print_integer_in_format(ui_file *stream, int format, bool c_style, LONGEST val);

// Byte images; byte order 0 big-endian, 1 little-endian.
void print_bytes_as_binary(ui_file *stream, const zek_byte *bytes, size_t length, int byte_order,
                           bool zero_pad);
void print_bytes_as_octal(ui_file *stream, const zek_byte *bytes, size_t length, int byte_order);
void print_bytes_as_decimal(ui_file *stream, const zek_byte *bytes, size_t length, int byte_order,
                            bool is_signed);
void print_bytes_as_hex(ui_file *stream, const zek_byte *bytes, size_t length, int byte_order,
                        bool zero_pad);

int narrow_longest_to_int(LONGEST val);
// Whether LENGTH bytes at OFFSET lie inside VAL's contents: offsets and
// lengths from debug information are checked before bytes are read.
bool value_contents_hold(const value *val, LONGEST offset, ULONGEST length);
// The address, cut to the architecture's address width, in the address style.
void print_styled_address(zekarch *arch, CORE_ADDR address, ui_file *stream);

// Markers, in the metadata style.
void print_optimized_out_marker(const value *val, ui_file *stream);
void print_not_saved_marker(ui_file *stream);
void print_unavailable_marker(ui_file *stream);
void print_invalid_address_marker(ui_file *stream);
