// Primitive type constructors for object files and architectures, the two
// tables of ready-made types (per architecture, per object file) and the
// field-by-field dump of a type graph.
#pragma once

#include "libmoru/floatformat.h"
#include "zek/types/types.h"

class ui_file;

struct builtin_types {
  type *bt_void;
  type *bt_char;
  type *bt_short;
  type *bt_int;
  type *bt_long;
  type *bt_signed_char;
  type *bt_unsigned_char;
  type *bt_unsigned_short;
  type *bt_unsigned_int;
  type *bt_unsigned_long;
  type *bt_half;
  type *bt_float;
  type *bt_double;
  type *bt_long_double;
  type *bt_complex;
  type *bt_double_complex;
  type *bt_string;
  type *bt_bool;
  type *bt_long_long;
  type *bt_unsigned_long_long;
  type *bt_decfloat;
  type *bt_decdouble;
  type *bt_declong;
  type *bt_true_char;
  type *bt_true_unsigned_char;
  type *bt_int0;
  type *bt_int8;
  type *bt_uint8;
  type *bt_int16;
  type *bt_uint16;
  type *bt_int24;
  type *bt_uint24;
  type *bt_int32;
  type *bt_uint32;
  type *bt_int64;
  type *bt_uint64;
  type *bt_int128;
  type *bt_uint128;
  type *bt_char16;
  type *bt_char32;
  type *bt_wchar;
  type *bt_data_ptr;
  type *bt_func_ptr;
  type *bt_func_func;
  type *bt_internal_fn;
  type *bt_xmethod;
};

struct objfile_builtin_type_table {
  type *ot_void;
  type *ot_char;
  type *ot_short;
  type *ot_int;
  type *ot_long;
  type *ot_long_long;
  type *ot_signed_char;
  type *ot_unsigned_char;
  type *ot_unsigned_short;
  type *ot_unsigned_int;
  type *ot_unsigned_long;
  type *ot_unsigned_long_long;
  type *ot_float;
  type *ot_double;
  type *ot_long_double;
  type *ot_core_addr;
  type *ot_error;
  type *ot_nodebug_text;
  type *ot_nodebug_text_ifunc;
  type *ot_nodebug_got_plt;
  type *ot_nodebug_data;
  type *ot_nodebug_unknown;
  type *ot_nodebug_tls;
};

// Object-file constructors: the name is stored as given.
type *init_type(objfile *of, int code, int bits, const char *name);
type *init_type_integer(objfile *of, int bits, int unsigned_p, const char *name);
type *init_type_character(objfile *of, int bits, int unsigned_p, const char *name);
type *init_type_boolean(objfile *of, int bits, int unsigned_p, const char *name);
type *init_type_float(objfile *of, int bits, const char *name, const floatformat *const *formats,
                      int byte_order = 2);
type *init_type_decfloat(objfile *of, int bits, const char *name);
type *init_type_complex(objfile *of, const char *name, type *component);
type *init_type_pointer(objfile *of, int bits, const char *name, type *target);

// Architecture constructors: the name is copied onto the architecture.
type *arch_type(zekarch *arch, int code, int bits, const char *name);
type *arch_type_integer(zekarch *arch, int bits, int unsigned_p, const char *name);
type *arch_type_character(zekarch *arch, int bits, int unsigned_p, const char *name);
type *arch_type_boolean(zekarch *arch, int bits, int unsigned_p, const char *name);
type *arch_type_float(zekarch *arch, int bits, const char *name, const floatformat *const *formats);
type *arch_type_decfloat(zekarch *arch, int bits, const char *name);
type *arch_type_complex(zekarch *arch, const char *name, type *component);
type *arch_type_pointer(zekarch *arch, int bits, const char *name, type *target);
type *arch_flags_type(zekarch *arch, const char *name, int bits);
void append_flags_type_field(type *flags, int start_bitpos, int nr_bits, type *field_type,
                             const char *name);
void append_flags_type_flag(type *flags, int bitpos, const char *name);
type *arch_composite_type(zekarch *arch, const char *name, int code);
type_field *append_composite_type_field_raw(type *t, const char *name, type *field_type);
void append_composite_type_field_aligned(type *t, const char *name, type *field_type,
                                         int alignment);
void append_composite_type_field(type *t, const char *name, type *field_type);

// The tables, made on first request.
const builtin_types *arch_builtin_types(zekarch *arch);
// The type of a size in bytes: int unless int cannot hold it (an array of
// gigabytes on a 32-bit target), then long long rather than wrap.
type *size_result_type(const builtin_types *bt, uint64_t length);
const objfile_builtin_type_table *objfile_builtin_types(objfile *of);
// The error type of an architecture ("<unknown type>"), made once.
type *arch_error_type(zekarch *arch);

// Field-by-field dump of a type graph; each type with fields is printed once.
void dump_type_recursive(type *t, int indent, ui_file *stream);
void print_bit_vector(const unsigned char *bits, int count, ui_file *stream);
