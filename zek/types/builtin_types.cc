// Primitive constructors and the per-architecture and per-object-file
// tables of ready-made types.  Everything lives on the owner's obstack,
// including the field arrays of flags and composite types built field by
// field, so the owner's end frees it all.
#include "zek/types/builtin_types.h"

#include <cstdlib>
#include <cstring>

#include "zek/types/type_arch.h"
#include "zek/types/type_objfile.h"
#include "zek/types/type_hooks.h"
#include "zeksupport/errors.h"

namespace {
constexpr char zek_source_file[] = "zek/lang/types";

void set_length_bits(type *t, int bits) {
  zek_assert_as((bits % 8) == 0, "(bit % TARGET_CHAR_BIT) == 0");
  t->length = static_cast<uint64_t>(bits / 8);
}

type *init_type_common(type *t, int code, int bits, const char *name) {
  type_set_code(t, code);
  set_length_bits(t, bits);
  TYPE_NAME(t) = name;
  return t;
}

const char *arch_name_copy(zekarch *arch, const char *name) {
  if (name == nullptr) return nullptr;
  return static_cast<char *>(
      obstack_copy0(type_arch_hooks().storage(arch), name, std::strlen(name)));
}

type *make_float(type *t, int bits, const char *name, const floatformat *format) {
  bits = verify_floatformat(bits, format);
  init_type_common(t, TYPE_CODE_FLT, bits, name);
  TYPE_FLOATFORMAT(t) = format;
  return t;
}

type *make_complex(type *t, const char *name, type *component) {
  init_type_common(t, TYPE_CODE_COMPLEX, static_cast<int>(2 * TYPE_LENGTH(component) * 8), name);
  TYPE_TARGET_TYPE(t) = component;
  return t;
}

// Grows a field array by one on the type's obstack (the old block stays
// there unused, as obstack memory does).
type_field *grow_fields(type *t) {
  int n = TYPE_NFIELDS(t);
  auto *fields =
      static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * size_t(n + 1)));
  if (n > 0)
    std::memcpy(static_cast<void *>(fields), TYPE_FIELDS(t), sizeof(type_field) * size_t(n));
  TYPE_FIELDS(t) = fields;
  TYPE_NFIELDS(t) = static_cast<short>(n + 1);
  return &fields[n];
}
}  // namespace

// Object-file constructors.

type *init_type(objfile *of, int code, int bits, const char *name) {
  return init_type_common(alloc_type(of), code, bits, name);
}

type *init_type_integer(objfile *of, int bits, int unsigned_p, const char *name) {
  type *t = init_type(of, TYPE_CODE_INT, bits, name);
  TYPE_UNSIGNED(t) = unsigned_p != 0;
  return t;
}

type *init_type_character(objfile *of, int bits, int unsigned_p, const char *name) {
  type *t = init_type(of, TYPE_CODE_CHAR, bits, name);
  TYPE_UNSIGNED(t) = unsigned_p != 0;
  return t;
}

type *init_type_boolean(objfile *of, int bits, int unsigned_p, const char *name) {
  type *t = init_type(of, TYPE_CODE_BOOL, bits, name);
  TYPE_UNSIGNED(t) = unsigned_p != 0;
  return t;
}

type *init_type_float(objfile *of, int bits, const char *name, const floatformat *const *formats,
                      int byte_order) {
  if (byte_order == ZEKARCH_UNKNOWN)
    byte_order = type_arch_hooks().byte_order(type_objfile_hooks().arch(of));
  return make_float(alloc_type(of), bits, name, formats[byte_order]);
}

type *init_type_decfloat(objfile *of, int bits, const char *name) {
  return init_type(of, TYPE_CODE_DECFLOAT, bits, name);
}

type *init_type_complex(objfile *of, const char *name, type *component) {
  return make_complex(alloc_type(of), name, component);
}

type *init_type_pointer(objfile *of, int bits, const char *name, type *target) {
  type *t = init_type(of, TYPE_CODE_PTR, bits, name);
  TYPE_TARGET_TYPE(t) = target;
  TYPE_UNSIGNED(t) = 1;
  return t;
}

// Architecture constructors.

type *arch_type(zekarch *arch, int code, int bits, const char *name) {
  return init_type_common(alloc_type_arch(arch), code, bits, arch_name_copy(arch, name));
}

type *arch_type_integer(zekarch *arch, int bits, int unsigned_p, const char *name) {
  type *t = arch_type(arch, TYPE_CODE_INT, bits, name);
  TYPE_UNSIGNED(t) = unsigned_p != 0;
  return t;
}

type *arch_type_character(zekarch *arch, int bits, int unsigned_p, const char *name) {
  type *t = arch_type(arch, TYPE_CODE_CHAR, bits, name);
  TYPE_UNSIGNED(t) = unsigned_p != 0;
  return t;
}

type *arch_type_boolean(zekarch *arch, int bits, int unsigned_p, const char *name) {
  type *t = arch_type(arch, TYPE_CODE_BOOL, bits, name);
  TYPE_UNSIGNED(t) = unsigned_p != 0;
  return t;
}

type *arch_type_float(zekarch *arch, int bits, const char *name,
                      const floatformat *const *formats) {
  return make_float(alloc_type_arch(arch), bits, arch_name_copy(arch, name),
                    formats[type_arch_hooks().byte_order(arch)]);
}

type *arch_type_decfloat(zekarch *arch, int bits, const char *name) {
  return arch_type(arch, TYPE_CODE_DECFLOAT, bits, name);
}

type *arch_type_complex(zekarch *arch, const char *name, type *component) {
  return make_complex(alloc_type_arch(arch), arch_name_copy(arch, name), component);
}

type *arch_type_pointer(zekarch *arch, int bits, const char *name, type *target) {
  type *t = arch_type(arch, TYPE_CODE_PTR, bits, name);
  TYPE_TARGET_TYPE(t) = target;
  TYPE_UNSIGNED(t) = 1;
  return t;
}

type *arch_flags_type(zekarch *arch, const char *name, int bits) {
  type *t = arch_type(arch, TYPE_CODE_FLAGS, bits, name);
  TYPE_UNSIGNED(t) = 1;
  TYPE_NFIELDS(t) = 0;
  TYPE_FIELDS(t) =
      static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * size_t(bits)));
  return t;
}

void append_flags_type_field(type *t, int start_bitpos, int nr_bits, type *field_type,
                             const char *name) {
  int type_bitsize = static_cast<int>(TYPE_LENGTH(t)) * 8;
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_FLAGS, "TYPE_CODE (type) == TYPE_CODE_FLAGS");
  zek_assert_as(TYPE_NFIELDS(t) + 1 <= type_bitsize, "TYPE_NFIELDS (type) + 1 <= type_bitsize");
  zek_assert_as(start_bitpos >= 0 && start_bitpos < type_bitsize,
                "start_bitpos >= 0 && start_bitpos < type_bitsize");
  zek_assert_as(nr_bits >= 1 && nr_bits <= type_bitsize, "nr_bits >= 1 && nr_bits <= type_bitsize");
  zek_assert_as(name != nullptr, "name != NULL");
  type_field &f = TYPE_FIELD(t, TYPE_NFIELDS(t));
  f.name = static_cast<const char *>(obstack_copy0(type_owner_obstack(t), name, std::strlen(name)));
  f.field_type = field_type;
  f.loc_kind = FIELD_LOC_KIND_BITPOS;
  f.loc.bitpos = start_bitpos;
  f.bitsize = static_cast<unsigned>(nr_bits);
  ++TYPE_NFIELDS(t);
}

void append_flags_type_flag(type *t, int bitpos, const char *name) {
  append_flags_type_field(t, bitpos, 1, arch_builtin_types(get_type_arch(t))->bt_bool, name);
}

type *arch_composite_type(zekarch *arch, const char *name, int code) {
  zek_assert_as(code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION,
                "code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION");
  type *t = alloc_type_arch(arch);
  type_set_code(t, code);
  TYPE_NAME(t) = name;
  return t;
}

type_field *append_composite_type_field_raw(type *t, const char *name, type *field_type) {
  type_field *f = grow_fields(t);
  f->field_type = field_type;
  f->name = name;
  return f;
}

void append_composite_type_field_aligned(type *t, const char *name, type *field_type,
                                         int alignment) {
  type_field *f = append_composite_type_field_raw(t, name, field_type);
  if (TYPE_CODE(t) == TYPE_CODE_UNION) {
    if (TYPE_LENGTH(t) < TYPE_LENGTH(field_type)) t->length = TYPE_LENGTH(field_type);
    return;
  }
  t->length += TYPE_LENGTH(field_type);
  int n = TYPE_NFIELDS(t);
  if (n > 1) {
    const type_field &prev = TYPE_FIELD(t, n - 2);
    f->loc.bitpos = prev.loc.bitpos + int64_t(TYPE_LENGTH(prev.field_type) * 8);
    if (alignment) {
      int64_t unit = int64_t(alignment) * 8;
      int64_t left = f->loc.bitpos % unit;
      if (left) {
        f->loc.bitpos += unit - left;
        t->length += static_cast<uint64_t>((unit - left) / 8);
      }
    }
  }
}

void append_composite_type_field(type *t, const char *name, type *field_type) {
  append_composite_type_field_aligned(t, name, field_type, 0);
}

type *size_result_type(const builtin_types *bt, uint64_t length) {
  type *t = bt->bt_int;
  if (TYPE_LENGTH(t) < sizeof(uint64_t) && length >> (8 * TYPE_LENGTH(t) - 1) != 0)
    return bt->bt_long_long;
  return t;
}

// The tables.

namespace {
builtin_types *create_arch_builtin_types(zekarch *arch) {
  auto *bt = static_cast<builtin_types *>(
      obstack_alloc(type_arch_hooks().storage(arch), sizeof(builtin_types)));
  std::memset(static_cast<void *>(bt), 0, sizeof(*bt));
  const type_arch_sizes sz = type_arch_hooks().sizes(arch);
  const int short_bit = sz.short_bit, int_bit = sz.int_bit;
  const int long_bit = sz.long_bit, long_long_bit = sz.long_long_bit;
  bt->bt_void = arch_type(arch, TYPE_CODE_VOID, 8, "void");
  bt->bt_char = arch_type_integer(arch, 8, !sz.char_signed, "char");
  TYPE_NOSIGN(bt->bt_char) = 1;
  bt->bt_short = arch_type_integer(arch, short_bit, 0, "short");
  bt->bt_int = arch_type_integer(arch, int_bit, 0, "int");
  bt->bt_long = arch_type_integer(arch, long_bit, 0, "long");
  bt->bt_signed_char = arch_type_integer(arch, 8, 0, "signed char");
  bt->bt_unsigned_char = arch_type_integer(arch, 8, 1, "unsigned char");
  bt->bt_unsigned_short = arch_type_integer(arch, short_bit, 1, "unsigned short");
  bt->bt_unsigned_int = arch_type_integer(arch, int_bit, 1, "unsigned int");
  bt->bt_unsigned_long = arch_type_integer(arch, long_bit, 1, "unsigned long");
  bt->bt_half = arch_type_float(arch, sz.half_bit, "half", sz.half_format);
  bt->bt_float = arch_type_float(arch, sz.float_bit, "float", sz.float_format);
  bt->bt_double = arch_type_float(arch, sz.double_bit, "double", sz.double_format);
  bt->bt_long_double =
      arch_type_float(arch, sz.long_double_bit, "long double", sz.long_double_format);
  bt->bt_complex = arch_type_complex(arch, "complex", bt->bt_float);
  bt->bt_double_complex = arch_type_complex(arch, "double complex", bt->bt_double);
  bt->bt_string = arch_type(arch, TYPE_CODE_STRING, 8, "string");
  bt->bt_bool = arch_type_boolean(arch, 8, 0, "bool");
  bt->bt_long_long = arch_type_integer(arch, long_long_bit, 0, "long long");
  bt->bt_unsigned_long_long = arch_type_integer(arch, long_long_bit, 1, "unsigned long long");
  bt->bt_decfloat = arch_type_decfloat(arch, 32, "_Decimal32");
  bt->bt_decdouble = arch_type_decfloat(arch, 64, "_Decimal64");
  bt->bt_declong = arch_type_decfloat(arch, 128, "_Decimal128");
  bt->bt_true_char = arch_type_character(arch, 8, 0, "true character");
  bt->bt_true_unsigned_char = arch_type_character(arch, 8, 1, "true character");
  bt->bt_int0 = arch_type_integer(arch, 0, 0, "int0_t");
  bt->bt_int8 = arch_type_integer(arch, 8, 0, "int8_t");
  bt->bt_int8->instance_flags |= TYPE_INSTANCE_FLAG_NOTTEXT;
  bt->bt_uint8 = arch_type_integer(arch, 8, 1, "uint8_t");
  bt->bt_uint8->instance_flags |= TYPE_INSTANCE_FLAG_NOTTEXT;
  bt->bt_int16 = arch_type_integer(arch, 16, 0, "int16_t");
  bt->bt_uint16 = arch_type_integer(arch, 16, 1, "uint16_t");
  bt->bt_int24 = arch_type_integer(arch, 24, 0, "int24_t");
  bt->bt_uint24 = arch_type_integer(arch, 24, 1, "uint24_t");
  bt->bt_int32 = arch_type_integer(arch, 32, 0, "int32_t");
  bt->bt_uint32 = arch_type_integer(arch, 32, 1, "uint32_t");
  bt->bt_int64 = arch_type_integer(arch, 64, 0, "int64_t");
  bt->bt_uint64 = arch_type_integer(arch, 64, 1, "uint64_t");
  bt->bt_int128 = arch_type_integer(arch, 128, 0, "int128_t");
  bt->bt_uint128 = arch_type_integer(arch, 128, 1, "uint128_t");
  bt->bt_char16 = arch_type_integer(arch, 16, 1, "char16_t");
  bt->bt_char32 = arch_type_integer(arch, 32, 1, "char32_t");
  bt->bt_wchar = arch_type_integer(arch, sz.wchar_bit, !sz.wchar_signed, "wchar_t");
  bt->bt_data_ptr = pointer_type_of(bt->bt_void);
  bt->bt_func_ptr = pointer_type_of(function_type_returning(bt->bt_void));
  bt->bt_func_func = function_type_returning(bt->bt_func_ptr);
  bt->bt_internal_fn = arch_type(arch, TYPE_CODE_INTERNAL_FUNCTION, 0, "<internal function>");
  bt->bt_xmethod = arch_type(arch, TYPE_CODE_XMETHOD, 0, "<xmethod>");
  return bt;
}
}  // namespace

const builtin_types *arch_builtin_types(zekarch *arch) {
  type_arch &answers = type_arch_hooks();
  auto *bt = static_cast<builtin_types *>(answers.table(arch, type_arch_table::builtin_types));
  if (bt == nullptr) {
    bt = create_arch_builtin_types(arch);
    answers.set_table(arch, type_arch_table::builtin_types, bt);
  }
  return bt;
}

type *arch_error_type(zekarch *arch) {
  type_arch &answers = type_arch_hooks();
  auto *t = static_cast<type *>(answers.table(arch, type_arch_table::error_type));
  if (t == nullptr) {
    t = arch_type(arch, TYPE_CODE_ERROR, 0, "<unknown type>");
    answers.set_table(arch, type_arch_table::error_type, t);
  }
  return t;
}

const objfile_builtin_type_table *objfile_builtin_types(objfile *of) {
  type_objfile &answers = type_objfile_hooks();
  if (auto *table = static_cast<objfile_builtin_type_table *>(answers.table(of))) return table;
  zekarch *arch = answers.arch(of);
  auto *ot = static_cast<objfile_builtin_type_table *>(
      obstack_alloc(answers.storage(of), sizeof(objfile_builtin_type_table)));
  std::memset(static_cast<void *>(ot), 0, sizeof(*ot));
  const type_arch_sizes sz = type_arch_hooks().sizes(arch);
  const int short_bit = sz.short_bit, int_bit = sz.int_bit;
  const int long_bit = sz.long_bit, long_long_bit = sz.long_long_bit;
  ot->ot_void = init_type(of, TYPE_CODE_VOID, 8, "void");
  ot->ot_char = init_type_integer(of, 8, !sz.char_signed, "char");
  TYPE_NOSIGN(ot->ot_char) = 1;
  ot->ot_short = init_type_integer(of, short_bit, 0, "short");
  ot->ot_int = init_type_integer(of, int_bit, 0, "int");
  ot->ot_long = init_type_integer(of, long_bit, 0, "long");
  ot->ot_long_long = init_type_integer(of, long_long_bit, 0, "long long");
  ot->ot_signed_char = init_type_integer(of, 8, 0, "signed char");
  ot->ot_unsigned_char = init_type_integer(of, 8, 1, "unsigned char");
  ot->ot_unsigned_short = init_type_integer(of, short_bit, 1, "unsigned short");
  ot->ot_unsigned_int = init_type_integer(of, int_bit, 1, "unsigned int");
  ot->ot_unsigned_long = init_type_integer(of, long_bit, 1, "unsigned long");
  ot->ot_unsigned_long_long = init_type_integer(of, long_long_bit, 1, "unsigned long long");
  ot->ot_float = init_type_float(of, sz.float_bit, "float", sz.float_format);
  ot->ot_double = init_type_float(of, sz.double_bit, "double", sz.double_format);
  ot->ot_long_double =
      init_type_float(of, sz.long_double_bit, "long double", sz.long_double_format);
  ot->ot_core_addr = init_type_integer(of, sz.addr_bit, 1, "__CORE_ADDR");
  ot->ot_error = init_type(of, TYPE_CODE_ERROR, 0, "<unknown type>");
  ot->ot_nodebug_text = init_type(of, TYPE_CODE_FUNC, 8, "<text variable, no debug info>");
  ot->ot_nodebug_text_ifunc =
      init_type(of, TYPE_CODE_FUNC, 8, "<text gnu-indirect-function variable, no debug info>");
  TYPE_IFUNC(ot->ot_nodebug_text_ifunc) = 1;
  ot->ot_nodebug_got_plt = init_type_pointer(
      of, sz.addr_bit, "<text from jump slot in .got.plt, no debug info>", ot->ot_nodebug_text);
  ot->ot_nodebug_data = init_type(of, TYPE_CODE_ERROR, 0, "<data variable, no debug info>");
  ot->ot_nodebug_unknown =
      init_type(of, TYPE_CODE_ERROR, 0, "<variable (not text or data), no debug info>");
  ot->ot_nodebug_tls = init_type(of, TYPE_CODE_ERROR, 0, "<thread local variable, no debug info>");
  answers.set_table(of, ot);
  return ot;
}
