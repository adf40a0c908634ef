// Rust's language record and what it holds of its own: the type model over
// the debugger's types (tuples, tuple structs, enums with variants,
// slices), the primitive types, and the evaluator of the elements whose
// meaning differs in Rust.  The record registers itself with the language
// table at start-up.
#include "zek/lang/rust/rust_lang.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/demangle.h"
#include "libmoru/floatformat.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/read_struct.h"
#include "zek/lang/c_lang.h"
#include "zek/lang/c_valprint.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/demangle.h"
#include "zek/value/type_compare.h"
#include "zek/lang/rust/rust_exp.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/lang/typeprint.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symtab_search.h"
#include "zek/value/eval.h"
#include "zek/value/expprint.h"
#include "zek/value/frame_print.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"
#include "zek/value/valprint.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_hooks.h"
#include "zek/value/value_scalar.h"
#include "libmoru/strutil.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {
// Passed with __LINE__ to raise_internal_error by the consistency checks below.
constexpr char zek_source_file[] = "zek/rust-lang";
}  // namespace

// ---- The type model ----

bool rust_enum_p(type *t) {
  // An enum is recognised by shape alone: a struct with exactly one field, whose type carries the
  // discriminated-union flag. The flag is read from main_type directly, so the null test on the
  // field's type has to come first.
  return TYPE_CODE(t) == TYPE_CODE_STRUCT && TYPE_NFIELDS(t) == 1 &&
         TYPE_FIELD_TYPE(t, 0) != nullptr &&
         TYPE_FIELD_TYPE(t, 0)->main_type->flag_discriminated_union;
}

bool rust_empty_enum_p(type *t) {
  // The caller must already know the type is an enum; anything else is an internal error, not a
  // user error. The union must also sit at bit 0, because the enum's bytes are read as the union's
  // bytes.
  if (!rust_enum_p(t)) raise_internal_error(zek_source_file, __LINE__, "%s", "rust_enum_p (type)");
  if (TYPE_FIELD_BITPOS(t, 0) != 0)
    raise_internal_error(zek_source_file, __LINE__, "%s", "TYPE_FIELD_BITPOS (type, 0) == 0");
  // The union has one member per variant, so no members means an enum without variants. Callers
  // test this before asking for the active variant, since rust_enum_variant may hand back member
  // 0, which must exist.
  return TYPE_NFIELDS(TYPE_FIELD_TYPE(t, 0)) == 0;
}

// Finds the active variant by reading the discriminant out of the enum's bytes and matching it
// against the table attached to the union as a dynamic property. The result points into the
// union's own field array, so callers can get the variant's index by pointer subtraction.
type_field *rust_enum_variant(type *t, const uint8_t *contents, size_t length) {
  if (TYPE_FIELD_BITPOS(t, 0) != 0)
    raise_internal_error(zek_source_file, __LINE__, "%s", "TYPE_FIELD_BITPOS (type, 0) == 0");
  type *u = TYPE_FIELD_TYPE(t, 0);
  dynamic_prop *prop = find_dynamic_property(DYN_PROP_DISCRIMINATED, u);
  const auto *info = prop ? static_cast<const discriminant_info *>(prop->data.baton) : nullptr;
  // Without discriminant information there is nothing to choose by, so the first member is taken
  // as the active one.
  if (info == nullptr || info->discriminant_index < 0) return &TYPE_FIELD(u, 0);
  int d = info->discriminant_index;
  type *variant = TYPE_FIELD_TYPE(u, d);
  // The discriminant is the first member of the variant it is kept in.
  // Damaged debug information may place it past the enum's bytes.
  LONGEST value = 0;
  LONGEST at = TYPE_FIELD_BITPOS(u, d) / 8;
  // The bytes left from the discriminant's variant onwards. The range test keeps the unsigned
  // subtraction from wrapping: at 8 in a 16-byte enum leaves 8, while at 20 gives 0 and not a huge
  // count.
  size_t rest = at >= 0 && static_cast<size_t>(at) <= length ? length - static_cast<size_t>(at) : 0;
  if (TYPE_CODE(check_typedef(variant)) == TYPE_CODE_STRUCT && TYPE_NFIELDS(variant) > 0) {
    // The offset is checked before contents + at is read. For a struct variant, unpack_field_bits
    // also gets the remaining byte count; the other branch checks the full width of the scalar
    // instead, as unpack_as_longest takes no length.
    check_bits_inside(at * 8, 1, static_cast<LONGEST>(length) * 8);
    value = unpack_field_bits(variant, contents + at, rest, 0);
  } else {
    check_bits_inside(at * 8, static_cast<LONGEST>(TYPE_LENGTH(check_typedef(variant))) * 8,
                      static_cast<LONGEST>(length) * 8);
    value = unpack_as_longest(variant, contents + at);
  }
  // The default variant and the discriminant's own member are left out of the comparison, so their
  // table entries cannot match by accident. The value is compared as unsigned 64-bit: a signed
  // discriminant of -1 is looked for as 18446744073709551615.
  for (int i = 0; i < TYPE_NFIELDS(u); ++i)
    if (i != info->default_index && i != d &&
        info->discriminants[i] == static_cast<uint64_t>(value))
      return &TYPE_FIELD(u, i);
  // Reached when no listed value matched. This is how an enum that stores its tag in another
  // variant's payload names the variant holding the ordinary data.
  if (info->default_index >= 0) return &TYPE_FIELD(u, info->default_index);
  raise_error("Could not find variant");
}

bool rust_is_tuple_type(type *t) {
  // Tuples are told from other structs by the opening parenthesis of their name, as in "(i32,
  // u8)". Nameless structs are not tuples.
  return TYPE_CODE(t) == TYPE_CODE_STRUCT && TYPE_NAME(t) != nullptr && TYPE_NAME(t)[0] == '(';
}

// Checks that the non-static fields are called "__0", "__1" and so on, in order and without gaps.
// A static field is passed over without using up a number. A struct with no fields at all passes,
// so callers that need a real tuple must test the count too.
bool rust_has_numbered_fields(type *t) {
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT) return false;
  int expected = 0;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    if (field_is_static(&TYPE_FIELD(t, i))) continue;
    std::string name = "__" + std::to_string(expected++);
    if (TYPE_FIELD_NAME(t, i) == nullptr || name != TYPE_FIELD_NAME(t, i)) return false;
  }
  return true;
}

bool rust_is_tuple_struct_type(type *t) {
  // The field count is tested because an empty struct would otherwise satisfy
  // rust_has_numbered_fields.
  return TYPE_NFIELDS(t) > 0 && rust_has_numbered_fields(t);
}

bool rust_is_slice_type(type *t) {
  // Slices are known by name: the "&[" prefix also covers "&[*zek*]", the name given to slices
  // that rust_evaluate_index builds from arrays and pointers. Changing that name means keeping the
  // prefix.
  return TYPE_CODE(t) == TYPE_CODE_STRUCT && TYPE_NAME(t) != nullptr &&
         (std::strncmp(TYPE_NAME(t), "&[", 2) == 0 || std::strcmp(TYPE_NAME(t), "&str") == 0);
}

bool rust_u8_type_p(type *t) {
  return TYPE_CODE(t) == TYPE_CODE_INT && TYPE_UNSIGNED(t) && TYPE_LENGTH(t) == 1;
}

bool rust_chartype_p(type *t) {
  // Matches the 32-bit unsigned character type that rust_setup_primitive_types registers as
  // "char"; a one-byte character type from another language does not pass.
  return TYPE_CODE(t) == TYPE_CODE_CHAR && TYPE_UNSIGNED(t) && TYPE_LENGTH(t) == 4;
}

// Builds a struct of up to two fields, allocated with the same owner as the given type. A null
// field name leaves that field out, which is how the half-open ranges are made. The struct name
// and field names are stored as pointers without copying, so they must live as long as the type.
type *rust_make_struct_type(type *owner, const char *name, const char *field1, type *type1,
                            const char *field2, type *type2) {
  type *t = alloc_type_same_owner(owner);
  type_set_code(t, TYPE_CODE_STRUCT);
  TYPE_NAME(t) = name;
  int n = (field1 ? 1 : 0) + (field2 ? 1 : 0);
  TYPE_NFIELDS(t) = n;
  TYPE_FIELDS(t) =
      n ? static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * n)) : nullptr;
  int i = 0;
  uint64_t bitpos = 0;
  if (field1) {
    TYPE_FIELD_NAME(t, i) = field1;
    TYPE_FIELD_TYPE(t, i) = type1;
    TYPE_FIELD_BITPOS(t, i) = 0;
    bitpos = TYPE_LENGTH(type1) * 8;
    ++i;
  }
  if (field2) {
    if (field1) {
      unsigned long align = type_alignment(type2);
      // Rounds the second field's offset up to its alignment. With a 12-byte first field and an
      // alignment of 8, bitpos 96 becomes (96 + 63) / 64 * 64 = 128. A zero alignment is skipped
      // because it would divide by zero.
      if (align != 0) bitpos = (bitpos + 8 * align - 1) / (8 * align) * (8 * align);
    } else {
      bitpos = 0;
    }
    TYPE_FIELD_NAME(t, i) = field2;
    TYPE_FIELD_TYPE(t, i) = type2;
    TYPE_FIELD_BITPOS(t, i) = static_cast<int64_t>(bitpos);
    ++i;
  }
  // The length runs to the end of the last field, with no padding added after it. A struct without
  // fields keeps the length it was allocated with.
  if (i > 0)
    TYPE_LENGTH(t) = TYPE_FIELD_BITPOS(t, i - 1) / 8 + TYPE_LENGTH(TYPE_FIELD_TYPE(t, i - 1));
  return t;
}

// The pointer comes first and the length second. rust_evaluate_index fills these fields by
// position, and others look them up as "data_ptr" and "length", so both the order and the names
// matter. With 8-byte pointers the length sits at byte 8 and the slice takes 16 bytes.
type *rust_make_slice_type(const char *name, type *element, type *usize_type) {
  type *ptr = pointer_type_of(element);
  return rust_make_struct_type(ptr, name, "data_ptr", ptr, "length", usize_type);
}

void rust_setup_primitive_types(zekarch *arch, language_arch_types *entry) {
  // Room for 20 entries, of which 19 are used: 16 named types, the null terminator and two literal
  // types behind it. One more named type still fits; two more need a larger array.
  auto *v = static_cast<type **>(obstack_alloc(zekarch_own_obstack(arch), sizeof(type *) * 20));
  int n = 0;
  type *bool_type = arch_type_boolean(arch, 8, 1, "bool");
  v[n++] = bool_type;
  v[n++] = arch_type_character(arch, 32, 1, "char");
  v[n++] = arch_type_integer(arch, 8, 0, "i8");
  type *u8 = arch_type_integer(arch, 8, 1, "u8");
  v[n++] = u8;
  v[n++] = arch_type_integer(arch, 16, 0, "i16");
  v[n++] = arch_type_integer(arch, 16, 1, "u16");
  v[n++] = arch_type_integer(arch, 32, 0, "i32");
  v[n++] = arch_type_integer(arch, 32, 1, "u32");
  v[n++] = arch_type_integer(arch, 64, 0, "i64");
  v[n++] = arch_type_integer(arch, 64, 1, "u64");
  // The width of isize and usize follows the target's pointers, not the debugger's own.
  int ptr_bit = zekarch_ptr_bit(arch);
  v[n++] = arch_type_integer(arch, ptr_bit, 0, "isize");
  type *usize = arch_type_integer(arch, ptr_bit, 1, "usize");
  v[n++] = usize;
  static const floatformat *const single_formats[] = {&floatformat_ieee_single_big,
                                                      &floatformat_ieee_single_little};
  static const floatformat *const double_formats[] = {&floatformat_ieee_double_big,
                                                      &floatformat_ieee_double_little};
  v[n++] = arch_type_float(arch, 32, "f32", single_formats);
  v[n++] = arch_type_float(arch, 64, "f64", double_formats);
  // The unit type is an integer of zero bits, not a struct, so the tuple tests above do not apply
  // to it.
  v[n++] = arch_type_integer(arch, 0, 1, "()");
  // A string slice has the same two-field layout as other slices, so indexing and slicing handle
  // it through the same "data_ptr" and "length" lookups.
  v[n++] = rust_make_slice_type("&str", make_cv_type(1, 0, u8, nullptr), usize);
  // Ends the list of named types. rust_unsuffixed_literal_type also walks to this null to find the
  // two entries behind it, so nothing may be placed between them.
  v[n] = nullptr;
  // Past the list's end, out of reach of lookups by name: the types of
  // literals written without a suffix, which take the other operand's.
  v[n + 1] = arch_type_integer(arch, 32, 0, "i32");
  v[n + 2] = arch_type_float(arch, 64, "f64", double_formats);
  entry->primitive_types = v;
  entry->string_char_type = u8;
  entry->bool_type_name = nullptr;
  entry->bool_type_default = bool_type;
}

type *rust_unsuffixed_literal_type(zekarch *arch, bool floating) {
  // Walks to the terminator and steps beyond it: with 16 named types the null is at index 16, the
  // integer literal type at 17 and the floating one at 18. This relies on the layout written by
  // rust_setup_primitive_types.
  type **v = language_arch_info(&rust_language_defn, arch)->primitive_types;
  while (*v != nullptr) ++v;
  return v[floating ? 2 : 1];
}

// ---- Evaluation ----

namespace {

// Keeps null names out of the "%s" arguments of the error messages.
const char *type_name_or_empty(type *t) { return TYPE_NAME(t) ? TYPE_NAME(t) : ""; }

// The member of an enum value's active variant, as a value.
value *enum_variant_value(value *v, type *t, type_field **variant_out) {
  // The caller must have ruled out an enum without variants.
  type_field *variant = rust_enum_variant(t, value_get_contents(v), TYPE_LENGTH(value_type(v)));
  value *u = value_primitive_field(v, 0, 0, t);
  // The variant points into the union's field array, so the difference is its index. It is needed
  // because value_primitive_field selects by number.
  int index = static_cast<int>(variant - TYPE_FIELDS(TYPE_FIELD_TYPE(t, 0)));
  *variant_out = variant;
  // Goes in two steps, enum to union and union to variant, so that the result is a component of
  // the original value at each step.
  return value_primitive_field(u, 0, index, value_type(u));
}

// Evaluates x.name. The element holds the name's length and characters, followed by the operand x.
// For an enum the field is looked up in the active variant; other types go straight to the
// ordinary member lookup.
value *named_field(expression *exp, int *pos, noside mode) {
  int pc = *pos;
  int length = static_cast<int>(exp->elts[pc + 1].longconst);
  const char *name = &exp->elts[pc + 2].string[0];
  *pos += 4 + bytes_to_exp_elem(length + 1);
  // The operand is evaluated even when skipping, because that is what moves *pos beyond it.
  value *lhs = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  type *t = value_type(lhs);
  value *result;
  if (TYPE_CODE(t) == TYPE_CODE_STRUCT && rust_enum_p(t)) {
    // Must precede enum_variant_value, which cannot select a variant when there are none.
    if (rust_empty_enum_p(t))
      raise_error("Cannot access field %s of empty enum %s", name, type_name_or_empty(t));
    type_field *variant;
    value *vv = enum_variant_value(lhs, t, &variant);
    type *vt = variant->field_type;
    // Tuple variants are refused before the lookup, so that internal names such as "__0" cannot be
    // used as field names. A variant without fields also counts as numbered and is refused here.
    if (rust_is_tuple_type(vt) || rust_has_numbered_fields(vt))
      raise_error(
          "Attempting to access named field %s of tuple variant %s::%s, which has only "
          "anonymous fields",
          name, type_name_or_empty(t), rust_last_segment(type_name_or_empty(vt)));
    // The general lookup error would not mention the enum, so it is replaced by one naming the
    // enum, the variant and the field.
    try {
      result = value_struct_member(&vv, nullptr, name, nullptr, "structure");
    } catch (const zek_exception_error &) {
      raise_error("Could not find field %s of struct variant %s::%s", name, type_name_or_empty(t),
                  rust_last_segment(type_name_or_empty(vt)));
    }
  } else {
    result = value_struct_member(&lhs, nullptr, name, nullptr, "structure");
  }
  // When just the type is wanted, the result is a zeroed value with the same type and the same
  // kind of location as the real one.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS)
    return value_zeroed(value_type(result), value_lval_const(result));
  return result;
}

// Evaluates x.0, x.1 and so on, for tuples, tuple structs and tuple variants of enums. The field
// number is range-checked first and the numbered layout is checked second, before the field is
// extracted.
value *numbered_field(expression *exp, int *pos, noside mode) {
  int pc = *pos;
  int64_t n = exp->elts[pc + 1].longconst;
  *pos += 3;
  value *lhs = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  type *t = value_type(lhs);
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT)
    raise_error(
        "Anonymous field access is only allowed on tuples, tuple structs, and tuple-like enum "
        "variants");
  // The narrowed number serves as an index after the full 64-bit n has been checked against the
  // field count; the checks use n, so a huge number cannot wrap into range.
  int field = static_cast<int>(n);
  if (rust_enum_p(t)) {
    if (rust_empty_enum_p(t))
      raise_error("Cannot access field %d of empty enum %s", field, type_name_or_empty(t));
    type_field *variant;
    value *vv = enum_variant_value(lhs, t, &variant);
    type *vt = variant->field_type;
    int count = TYPE_NFIELDS(vt);
    if (n < 0 || n >= count)
      raise_error("Cannot access field %d of variant %s::%s, there are only %d fields", field,
                  type_name_or_empty(t), rust_last_segment(type_name_or_empty(vt)), count);
    // The count alone does not prove a tuple variant: a variant with named fields may have enough
    // of them, so its field names are checked as well.
    if (!rust_has_numbered_fields(vt))
      raise_error("Variant %s::%s is not a tuple variant", type_name_or_empty(t),
                  rust_last_segment(type_name_or_empty(vt)));
    return value_primitive_field(vv, 0, field, vt);
  }
  int count = TYPE_NFIELDS(t);
  if (n < 0 || n >= count)
    raise_error("Cannot access field %d of %s, there are only %d fields", field,
                type_name_or_empty(t), count);
  if (!rust_has_numbered_fields(t))
    raise_error(
        "Attempting to access anonymous field %d of %s, which is not a tuple, tuple struct, or "
        "tuple-like variant",
        field, type_name_or_empty(t));
  return value_primitive_field(lhs, 0, field, t);
}

// These strings are read back by rust_range_type_p and rust_inclusive_range_type_p, which search
// for "::Range", "::RangeInclusive" and "::RangeToInclusive". They end up as type names that are
// stored uncopied, so they must be literals.
const char *range_type_name(int kind) {
  switch (kind) {
    case BOTH_BOUND_DEFAULT:
      return "std::ops::RangeFull";
    case HIGH_BOUND_DEFAULT:
      return "std::ops::RangeFrom";
    case LOW_BOUND_DEFAULT_EXCLUSIVE:
      return "std::ops::RangeTo";
    case LOW_BOUND_DEFAULT:
      return "std::ops::RangeToInclusive";
    case NONE_BOUND_DEFAULT_EXCLUSIVE:
      return "std::ops::Range";
    default:
      return "std::ops::RangeInclusive";
  }
}

// Builds a range struct in the debuggee's memory from the bounds that are present: "2..5" gives a
// Range with start 2 and end 5, and "..5" a RangeTo with just an end. The kind names which side
// was left out and whether the end is excluded.
value *range_value(expression *exp, int *pos, noside mode) {
  int kind = static_cast<int>(exp->elts[*pos + 1].longconst);
  *pos += 3;
  value *low = nullptr, *high = nullptr;
  // The start operand precedes the end in the expression, so it must be evaluated first. An absent
  // bound has no operand at all, and evaluating one anyway would consume the elements of whatever
  // follows.
  if (kind == HIGH_BOUND_DEFAULT || kind == NONE_BOUND_DEFAULT ||
      kind == NONE_BOUND_DEFAULT_EXCLUSIVE)
    low = evaluate_subexpression(nullptr, exp, pos, mode);
  if (kind == NONE_BOUND_DEFAULT || kind == NONE_BOUND_DEFAULT_EXCLUSIVE ||
      kind == LOW_BOUND_DEFAULT || kind == LOW_BOUND_DEFAULT_EXCLUSIVE)
    high = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  // Both fields are declared with one type below, so the bounds must agree.
  if (low && high && !types_same(value_type(low), value_type(high)))
    raise_error("Range expression with different types");
  // With neither bound present the boolean type is just an owner for allocating the struct, which
  // then has no fields.
  type *bound = low    ? value_type(low)
                : high ? value_type(high)
                       : language_boolean_type(exp->language, exp->arch);
  type *range = rust_make_struct_type(bound, range_type_name(kind), low ? "start" : nullptr, bound,
                                      high ? "end" : nullptr, bound);
  // Returns before memory is allocated in the debuggee, which would be a side effect.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(range, lval_memory);
  value *addr = allocate_inferior_memory(static_cast<LONGEST>(TYPE_LENGTH(range)));
  CORE_ADDR at = value_to_address(addr);
  value *result = value_lazy_at(range, at);
  if (low) {
    value *start = value_struct_member(&result, nullptr, "start", nullptr, "range");
    value_assign(start, low);
  }
  if (high) {
    value *end = value_struct_member(&result, nullptr, "end", nullptr, "range");
    value_assign(end, high);
  }
  // A fresh lazy value is returned so that its contents are read after both bounds have been
  // written.
  return value_lazy_at(range, at);
}

// [element; count]: count copies, the count read as a 32-bit signed
// number (a count that is not one is refused rather than wrapped), the
// array bounded by the value-size limit before anything is copied.
value *repeat_array(expression *exp, int *pos, noside mode) {
  ++*pos;
  value *element = evaluate_subexpression(nullptr, exp, pos, mode);
  value *count_value = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  LONGEST wide = value_to_longest(count_value);
  if (wide < 0) raise_error("Array with negative number of elements");
  int count = narrow_longest_to_int(wide);
  type *et = value_type(element);
  // The bounds are inclusive: a count of 3 gives 0 to 2, and a count of 0 gives 0 to -1, an empty
  // array.
  if (mode != NOSIDE_NORMAL) return value_zeroed(array_type_for_range(et, 0, count - 1), not_lval);
  value *result = new_repeat_value(et, count);
  // The typedef is resolved first, since the length is used as the stride: copy i starts at byte i
  // * len, so copy 2 of a 4-byte element starts at byte 8.
  ULONGEST len = TYPE_LENGTH(check_typedef(et));
  const zek_byte *bytes = value_get_contents(element);
  zek_byte *out = value_get_raw_contents(result);
  for (int i = 0; i < count; ++i) std::memcpy(out + static_cast<ULONGEST>(i) * len, bytes, len);
  return result;
}

// Evaluates S { a: 1, b: 2, ..base } by writing into freshly allocated memory of the debuggee. The
// elements are the type and an operand count, then the optional base, then name and value pairs.
value *struct_literal(expression *exp, int *pos, noside mode) {
  int pc = *pos;
  type *t = exp->elts[pc + 1].type;
  int64_t arglen = exp->elts[pc + 2].longconst;
  *pos += 4;
  value *result = nullptr;
  CORE_ADDR at = 0;
  // Memory is allocated for a real evaluation alone. In the other modes result stays null, which
  // is why each assignment below repeats the mode test.
  if (mode == NOSIDE_NORMAL) {
    value *addr = allocate_inferior_memory(static_cast<LONGEST>(TYPE_LENGTH(t)));
    at = value_to_address(addr);
    result = value_lazy_at(t, at);
  }
  // The base is copied in before the named fields, so that those then overwrite its values. It
  // counts as one operand and each field as two: two fields and a base give arglen 5, leaving 4
  // after the decrement.
  if (arglen > 0 && exp->elts[*pos].opcode == OP_OTHERS) {
    ++*pos;
    value *base = evaluate_subexpression(nullptr, exp, pos, mode);
    if (mode == NOSIDE_NORMAL) value_assign(result, base);
    --arglen;
  }
  // With the base removed, what remains must be whole pairs.
  if (arglen % 2 != 0) raise_internal_error(zek_source_file, __LINE__, "%s", "arglen % 2 == 0");
  for (int64_t i = 0; i < arglen; i += 2) {
    if (exp->elts[*pos].opcode != OP_NAME)
      raise_internal_error(zek_source_file, __LINE__, "%s", "exp->elts[*pos].opcode == OP_NAME");
    int length = static_cast<int>(exp->elts[*pos + 1].longconst);
    std::string name(&exp->elts[*pos + 2].string[0], static_cast<size_t>(length));
    *pos += 4 + bytes_to_exp_elem(length + 1);
    // Evaluated in each mode, since this also moves *pos on to the next pair.
    value *v = evaluate_subexpression(nullptr, exp, pos, mode);
    if (mode == NOSIDE_NORMAL) {
      value *field = value_struct_member(&result, nullptr, name.c_str(), nullptr, "structure");
      value_assign(field, v);
    }
  }
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return new_value(t);
  // Reads the struct anew from memory, now that the base and fields are in place.
  return value_lazy_at(t, at);
}

// A struct made by a range expression (or one like it): its bounds.
bool rust_range_type_p(type *t) {
  // Recognises ranges by name and shape together. The shapes are no fields, "start" alone, "end"
  // alone, or "start" followed by "end", which match what range_value builds.
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT || TYPE_NFIELDS(t) > 2 || TYPE_NAME(t) == nullptr ||
      std::strstr(TYPE_NAME(t), "::Range") == nullptr)
    return false;
  if (TYPE_NFIELDS(t) == 0) return true;
  const char *first = TYPE_FIELD_NAME(t, 0);
  if (first && std::strcmp(first, "start") == 0) {
    if (TYPE_NFIELDS(t) == 1) return true;
    const char *second = TYPE_FIELD_NAME(t, 1);
    return second && std::strcmp(second, "end") == 0;
  }
  return TYPE_NFIELDS(t) == 1 && first && std::strcmp(first, "end") == 0;
}

// Requires a type that rust_range_type_p has accepted, as the name is searched without a null
// test.
bool rust_inclusive_range_type_p(type *t) {
  return std::strstr(TYPE_NAME(t), "::RangeInclusive") != nullptr ||
         std::strstr(TYPE_NAME(t), "::RangeToInclusive") != nullptr;
}

type *rust_usize(expression *exp) {
  type *t = language_primitive_type_by_name(exp->language, exp->arch, "usize");
  if (t == nullptr) raise_error("Could not find Rust type %s", "usize");
  return t;
}

// Handles a[i], &a[i] and &a[range]. Bounds are gathered as a half-open interval from low to high,
// checked against the limit of the array, slice or pointer, and then turned into an element, its
// address or a new slice.
value *rust_evaluate_index(expression *exp, int *pos, noside mode, bool want_address) {
  ++*pos;
  value *lhs = evaluate_subexpression(nullptr, exp, pos, mode);
  value *rhs = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return lhs;
  type *rhstype = check_typedef(value_type(rhs));
  bool want_slice = false;
  LONGEST low = 0, high = 0;
  bool have_low = false, have_high = false;
  if (rust_range_type_p(rhstype)) {
    // A range yields a slice, which is a reference, so it needs the address operator that the
    // UNOP_ADDR case reports through want_address.
    if (!want_address) raise_error("Can't take slice of array without '&'");
    want_slice = true;
    for (int i = 0; i < TYPE_NFIELDS(rhstype); ++i) {
      value *bound = value_primitive_field(rhs, 0, i, rhstype);
      if (std::strcmp(TYPE_FIELD_NAME(rhstype, i), "start") == 0) {
        low = value_to_longest(bound);
        have_low = true;
      } else {
        high = value_to_longest(bound);
        have_high = true;
        // An inclusive end is made exclusive here, so that the rest of the function deals with one
        // form: 1..=3 becomes low 1 and high 4.
        if (rust_inclusive_range_type_p(rhstype)) ++high;
      }
    }
  } else {
    low = value_to_longest(rhs);
    have_low = true;
  }
  type *t = check_typedef(value_type(lhs));
  // Works out the result type without reading memory or checking bounds. Slicing a slice keeps its
  // type; slicing an array or a pointer gives a newly made "&[*zek*]" type.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
    type *element;
    if (TYPE_CODE(t) == TYPE_CODE_ARRAY) {
      element = TYPE_TARGET_TYPE(t);
    } else if (rust_is_slice_type(t)) {
      int i = 0;
      for (; i < TYPE_NFIELDS(t); ++i)
        if (std::strcmp(TYPE_FIELD_NAME(t, i), "data_ptr") == 0) break;
      if (i == TYPE_NFIELDS(t) || TYPE_TARGET_TYPE(TYPE_FIELD_TYPE(t, i)) == nullptr)
        raise_error("Could not find 'data_ptr' in slice type");
      element = TYPE_TARGET_TYPE(TYPE_FIELD_TYPE(t, i));
    } else if (TYPE_CODE(t) == TYPE_CODE_PTR) {
      element = TYPE_TARGET_TYPE(t);
    } else {
      raise_error("Cannot subscript non-array type");
    }
    type *result_type = !want_slice ? element
                        : rust_is_slice_type(t)
                            ? t
                            : rust_make_slice_type("&[*zek*]", element, rust_usize(exp));
    return value_zeroed(result_type, value_lval_const(lhs));
  }
  value *base;
  LONGEST lower = 0, limit;
  if (TYPE_CODE(t) == TYPE_CODE_ARRAY) {
    int64_t lo, hi;
    if (!array_type_bounds(t, &lo, &hi)) raise_error("Can't compute array bounds");
    if (lo != 0) raise_error("Found array with non-zero lower bound");
    base = lhs;
    // The limit is one more than the last index: bounds 0 to 4 give a limit of 5.
    limit = hi + 1;
  } else if (rust_is_slice_type(t)) {
    value *slice = lhs;
    base = value_struct_member(&slice, nullptr, "data_ptr", nullptr, "slice");
    value *length = value_struct_member(&slice, nullptr, "length", nullptr, "slice");
    limit = value_to_longest(length);
  } else if (TYPE_CODE(t) == TYPE_CODE_PTR) {
    base = lhs;
    // A raw pointer carries no length, so the largest value stands in and the upper check does not
    // restrict the index.
    limit = INT64_MAX;
  } else {
    raise_error("Cannot subscript non-array type");
  }
  if (want_slice && !have_low) low = lower;
  if (low < 0) raise_error("Index less than zero");
  // An element is within the length; a slice may start at its end.
  if (want_slice ? low > limit : low >= limit) raise_error("Index greater than length");
  value *result = value_index_array(base, low);
  // Without a range the job ends here; the checks on high apply to slices alone.
  if (!want_slice) return want_address ? value_take_address(result) : result;
  if (!have_high) high = limit;
  if (high < 0) raise_error("High index less than zero");
  if (low > high) raise_error("Low index greater than high index");
  if (high > limit) raise_error("High index greater than length");
  // Slicing a slice keeps its name, so part of a "&str" is still a "&str" and is recognised as a
  // string by rust_is_string_type.
  const char *name = rust_is_slice_type(t) ? TYPE_NAME(t) : "&[*zek*]";
  type *slice = rust_make_slice_type(name, value_type(result), rust_usize(exp));
  value *addr = allocate_inferior_memory(static_cast<LONGEST>(TYPE_LENGTH(slice)));
  CORE_ADDR at = value_to_address(addr);
  value *made = value_lazy_at(slice, at);
  // Fields are written by position, as laid out by rust_make_slice_type. The data pointer is the
  // address of the first selected element, so the elements are shared and not copied.
  value_assign(value_primitive_field(made, 0, 0, slice), value_take_address(result));
  // Both ends are in half-open form by now, so 1..=3 gives 4 - 1 = 3 elements.
  value_assign(value_primitive_field(made, 0, 1, slice),
               value_from_integer(rust_usize(exp), high - low));
  return value_lazy_at(slice, at);
}

// How well an argument fits a parameter: not at all, as a conversion
// (a scalar of the same kind), or exactly.
enum class fit { none, converted, exact };

// A slice of elements (not a str), its data pointer first.
bool array_slice_p(type *t) {
  // The second character separates "&[" from "&str"; indexing it is valid because
  // rust_is_slice_type has matched at least two characters. The check on the first field lets
  // callers treat field 0 as the data pointer and field 1 as the length.
  return rust_is_slice_type(t) && TYPE_NAME(t)[1] == '[' && TYPE_NFIELDS(t) == 2 &&
         TYPE_FIELD_NAME(t, 0) != nullptr && std::strcmp(TYPE_FIELD_NAME(t, 0), "data_ptr") == 0 &&
         TYPE_CODE(check_typedef(TYPE_FIELD_TYPE(t, 0))) == TYPE_CODE_PTR;
}

// Declared ahead because argument_fit and array_reference_for_slice call each other.
fit argument_fit(type *param, type *arg);

// &[T; N] given where &[T] is wanted, which the language coerces.
bool array_reference_for_slice(type *param, type *arg) {
  param = check_typedef(param);
  arg = check_typedef(arg);
  // The element types must fit exactly: &[i32; 3] is accepted for &[i32] but not for &[i64], since
  // the array's memory is used as it is.
  if (!array_slice_p(param) || TYPE_CODE(arg) != TYPE_CODE_PTR) return false;
  type *array = check_typedef(TYPE_TARGET_TYPE(arg));
  type *element = TYPE_TARGET_TYPE(check_typedef(TYPE_FIELD_TYPE(param, 0)));
  return TYPE_CODE(array) == TYPE_CODE_ARRAY && element != nullptr &&
         argument_fit(element, TYPE_TARGET_TYPE(array)) == fit::exact;
}

// The slice of the whole array ARG points at, of the parameter's type.
value *slice_of_array_reference(value *arg, type *slice) {
  // The caller must have checked the pair with array_reference_for_slice; the pointer, the array
  // and both slice fields are used here without further tests.
  type *array = check_typedef(TYPE_TARGET_TYPE(check_typedef(value_type(arg))));
  int64_t low, high;
  if (!array_type_bounds(array, &low, &high)) raise_error("Can't compute array bounds");
  type *st = check_typedef(slice);
  // The slice is assembled in the debugger's own buffer. Its data pointer holds the address of the
  // existing array, so no elements are copied.
  value *made = value_zeroed(slice, not_lval);
  zek_byte *bytes = value_get_raw_contents(made);
  pack_as_unsigned_longest(bytes + TYPE_FIELD_BITPOS(st, 0) / 8, TYPE_FIELD_TYPE(st, 0),
                           value_to_address(arg));
  // Bounds 0 to 4 give a length of 5; an empty array has a high bound below its low one and gets
  // 0.
  pack_as_longest(bytes + TYPE_FIELD_BITPOS(st, 1) / 8, TYPE_FIELD_TYPE(st, 1),
                  high < low ? 0 : high - low + 1);
  return made;
}

fit argument_fit(type *param, type *arg) {
  param = check_typedef(param);
  arg = check_typedef(arg);
  if (param == arg) return fit::exact;
  // Comes before the type-code comparison, because the parameter is a struct and the argument a
  // pointer, which that comparison would reject.
  if (array_reference_for_slice(param, arg)) return fit::converted;
  if (TYPE_CODE(param) != TYPE_CODE(arg)) return fit::none;
  switch (TYPE_CODE(param)) {
    case TYPE_CODE_PTR:
    case TYPE_CODE_REF:
      // Nothing is converted behind a pointer: the callee would read the pointed-at memory with
      // the wrong type, so a target that fits merely by conversion counts as no fit.
      return argument_fit(TYPE_TARGET_TYPE(param), TYPE_TARGET_TYPE(arg)) == fit::exact ? fit::exact
                                                                                        : fit::none;
    case TYPE_CODE_INT:
    case TYPE_CODE_FLT:
    case TYPE_CODE_CHAR:
    case TYPE_CODE_BOOL:
      // Scalars of one kind convert among themselves. An i32 passed for a u64 is a conversion; an
      // i32 passed for an i32 is exact even when the two type objects differ.
      return TYPE_LENGTH(param) == TYPE_LENGTH(arg) && TYPE_UNSIGNED(param) == TYPE_UNSIGNED(arg)
                 ? fit::exact
                 : fit::converted;
    // Two array slices are compared through their data pointers, so they reach the pointer case
    // above and fit exactly or not at all.
    default:
      // Slices by their elements: the name of one the expression built
      // says nothing of them.
      if (array_slice_p(param) && array_slice_p(arg))
        return argument_fit(TYPE_FIELD_TYPE(param, 0), TYPE_FIELD_TYPE(arg, 0));
      // Records, enums: the same type by name and size.
      return TYPE_NAME(param) && TYPE_NAME(arg) &&
                     std::strcmp(TYPE_NAME(param), TYPE_NAME(arg)) == 0 &&
                     TYPE_LENGTH(param) == TYPE_LENGTH(arg)
                 ? fit::exact
                 : fit::none;
  }
}

// The worst fit of the arguments to the function's parameters.
fit call_fit(symbol *fn, const std::vector<value *> &args) {
  type *t = check_typedef(fn->sym_type);
  // The argument count must equal the parameter count, so an instance with more or fewer
  // parameters drops out before any types are compared.
  if (TYPE_CODE(t) != TYPE_CODE_FUNC || TYPE_NFIELDS(t) != static_cast<int>(args.size()))
    return fit::none;
  fit worst = fit::exact;
  for (size_t i = 0; i < args.size() && worst != fit::none; ++i) {
    fit f = argument_fit(TYPE_FIELD_TYPE(t, static_cast<int>(i)), value_type(args[i]));
    // Depends on the order of the enumerators: none is lowest and exact highest, so the smallest
    // value is the worst fit.
    if (f < worst) worst = f;
  }
  return worst;
}

// A generic function's instance: a Rust function DWARF names with its
// arguments.
bool is_generic_instance(const symbol *s) {
  if (s == nullptr || s->lang != language_rust || s->aclass() != LOC_BLOCK) return false;
  const char *name = symbol_search_name(s);
  size_t length = std::strlen(name);
  // The length test guards the index below zero for an empty name.
  return length > 0 && name[length - 1] == '>';
}

// A Rust function, whose calls take &[T; N] for &[T].
bool is_rust_function(const symbol *s) {
  return s != nullptr && s->lang == language_rust && s->aclass() == LOC_BLOCK;
}

// f(args) where f is a generic instance, or named a generic function (the
// parser leaves such a callee without a block): the instance whose
// parameters take the arguments; none runs on arguments it does not take.
// Any other Rust function is called as it is named.
value *rust_evaluate_instance_call(type *expect_type, expression *exp, int *pos, noside mode) {
  // The argument count is in the call element, and the callee's block and symbol in the variable
  // element that follows it. Together the two take seven elements, which are skipped before the
  // arguments are evaluated.
  int nargs = static_cast<int>(exp->elts[*pos + 1].longconst);
  bool by_generic = exp->elts[*pos + 4].block == nullptr;
  symbol *named = exp->elts[*pos + 5].symbol;
  *pos += 7;
  // Slot 0 is for the function, slots 1 to nargs hold the arguments, and the extra slot leaves a
  // null at the end.
  std::vector<value *> argvec(static_cast<size_t>(nargs) + 2, nullptr);
  for (int i = 1; i <= nargs; ++i)
    argvec[static_cast<size_t>(i)] = evaluate_with_coercion(exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  // The instance's name without its closing argument list.
  std::string generic = symbol_search_name(named);
  int depth = 0;
  // Scans from the end and cuts at the bracket matching the last one: "foo<Vec<u8>>" reaches depth
  // 2, returns to 0 at the first '<' and leaves "foo". A name without such a list is unchanged.
  for (size_t i = generic.size(); i-- > 0;) {
    if (generic[i] == '>') ++depth;
    if (generic[i] == '<' && --depth == 0) {
      generic.erase(i);
      break;
    }
  }
  symbol *chosen = named;
  // A generic name gathers all its instances; a fully named instance is the sole candidate, yet
  // still goes through rust_choose_instance so that arguments it does not take are refused. Other
  // functions skip the choice.
  if (by_generic || is_generic_instance(named)) {
    std::vector<symbol *> instances;
    if (by_generic) instances = rust_generic_instances(generic.c_str());
    // If the search finds nothing, the symbol supplied by the parser becomes the one candidate.
    if (instances.empty()) instances.push_back(named);
    std::vector<value *> args(argvec.begin() + 1, argvec.begin() + 1 + nargs);
    chosen = rust_choose_instance(by_generic ? generic.c_str() : symbol_print_name(named),
                                  instances, args);
  }
  argvec[0] = variable_value_in_block(chosen, nullptr);
  type *ft = check_typedef(chosen->sym_type);
  // Bounded by both counts, since a function that skipped the instance choice may have been given
  // a different number of arguments.
  for (int i = 0; i < nargs && i < TYPE_NFIELDS(ft); ++i) {
    // A reference into argvec, so that the coerced slice replaces the array pointer in the list
    // passed to the call.
    value *&arg = argvec[static_cast<size_t>(i) + 1];
    if (array_reference_for_slice(TYPE_FIELD_TYPE(ft, i), value_type(arg)))
      arg = slice_of_array_reference(arg, TYPE_FIELD_TYPE(ft, i));
  }
  return call_function_value(exp, mode, nargs, argvec.data(), symbol_print_name(chosen),
                             expect_type);
}

// x.m(args): the function named by x's type and "::m", given x (or its
// address when the function's first parameter is a pointer) first.
value *rust_evaluate_method_call(expression *exp, int *pos, noside mode) {
  int nargs = static_cast<int>(exp->elts[*pos + 1].longconst);
  *pos += 3;
  // The callee element: STRUCTOP_STRUCT, the method's name, then x.
  int length = static_cast<int>(exp->elts[*pos + 1].longconst);
  std::string method(&exp->elts[*pos + 2].string[0], static_cast<size_t>(length));
  *pos += 4 + bytes_to_exp_elem(length + 1);
  value *receiver = evaluate_subexpression(nullptr, exp, pos, mode);
  // The arguments still have to be walked when skipping, or *pos would stop in the middle of the
  // call.
  if (mode == NOSIDE_SKIP) {
    for (int i = 0; i < nargs; ++i) evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
    return receiver;
  }
  // Follows pointers until the object itself is reached, so the method can be called on x, &x or
  // &&x alike.
  while (TYPE_CODE(check_typedef(value_type(receiver))) == TYPE_CODE_PTR)
    receiver = value_dereference(receiver);
  type *t = check_typedef(value_type(receiver));
  int code = TYPE_CODE(t);
  if ((code != TYPE_CODE_STRUCT && code != TYPE_CODE_UNION && code != TYPE_CODE_ENUM) ||
      rust_is_tuple_type(t))
    raise_error("Method calls only supported on struct or enum types");
  if (TYPE_NAME(t) == nullptr) raise_error("Method call on nameless type");
  std::string name = std::string(TYPE_NAME(t)) + "::" + method;
  // The method is found by its path: for a receiver of type "geo::Point" and a method "len", the
  // name sought is "geo::Point::len".
  block_symbol fn = lookup_symbol_in_scope(name.c_str(), get_selected_block(), VAR_DOMAIN);
  // A generic method: rustc names each instance with its arguments.
  std::vector<symbol *> instances;
  if (fn.sym == nullptr) {
    instances = rust_generic_instances(name.c_str());
    // The first instance stands in for now, because how to pass the receiver depends on a
    // parameter type. The final choice has to wait until the arguments are evaluated.
    if (!instances.empty()) fn = {instances.front(), nullptr};
  }
  if (fn.sym == nullptr) raise_error("Could not find function named '%s'", name.c_str());
  type *fn_type = check_typedef(fn.sym->sym_type);
  // The receiver is passed as the first argument, so a function without parameters cannot be
  // called as a method. This also makes the access to field 0 below valid.
  if (TYPE_NFIELDS(fn_type) == 0) raise_error("Function '%s' takes no arguments", name.c_str());
  std::vector<value *> args;
  args.push_back(TYPE_CODE(check_typedef(TYPE_FIELD_TYPE(fn_type, 0))) == TYPE_CODE_PTR
                     ? value_take_address(receiver)
                     : receiver);
  for (int i = 0; i < nargs; ++i) args.push_back(evaluate_subexpression(nullptr, exp, pos, mode));
  if (!instances.empty()) {
    // The receiver was taken as the first instance takes it.
    fn.sym = rust_choose_instance(name.c_str(), instances, args);
    // The chosen instance may return another type than the first one, so the type used for the
    // result must be refreshed.
    fn_type = check_typedef(fn.sym->sym_type);
  }
  value *function = address_of_variable(fn.sym, fn.blk);
  // Gives a zeroed value of the return type without running the function.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(TYPE_TARGET_TYPE(fn_type), not_lval);
  return call_function_in_inferior(function, nullptr, args);
}

}  // namespace

std::vector<symbol *> rust_generic_instances(const char *name) {
  // Anchored at the start and with the name taken literally, so "foo" does not also find
  // "myfoo<T>", and special characters in a path are not read as pattern syntax.
  std::string pattern = "^" + literal_name_pattern(name) + '<';
  global_symbol_searcher searcher(FUNCTIONS_DOMAIN, pattern.c_str());
  // Minimal symbols carry no parameter types, so an instance could not be chosen from them.
  searcher.exclude_minsyms = true;
  std::vector<symbol *> found;
  size_t length = std::strlen(name);
  for (const symbol_search &r : searcher.search()) {
    if (r.sym == nullptr || r.sym->lang != language_rust) continue;
    // NAME<...> and nothing after its arguments: not a function nested in
    // an instance (NAME<T>::inner).
    const char *text = symbol_search_name(r.sym);
    if (std::strncmp(text, name, length) != 0 || text[length] != '<') continue;
    // Finds the bracket closing the argument list. "foo<Vec<u8>>" closes at its last character and
    // is kept; "foo<T>::inner" closes with text after it and is dropped, as is a name whose
    // brackets do not balance.
    int depth = 0;
    const char *c = text + length;
    for (; *c; ++c) {
      if (*c == '<') ++depth;
      if (*c == '>' && --depth == 0) break;
    }
    if (*c != '>' || c[1] != 0) continue;
    // Duplicates are removed because the same symbol counted twice would look like an ambiguous
    // choice.
    if (std::find(found.begin(), found.end(), r.sym) == found.end()) found.push_back(r.sym);
  }
  return found;
}

symbol *rust_choose_instance(const char *name, const std::vector<symbol *> &instances,
                             const std::vector<value *> &args) {
  // Tries exact fits first and conversions second. With instances for i32 and i64, an i32 argument
  // selects the first by exact fit, while an i16 fits both by conversion and ends in the error
  // below.
  for (fit wanted : {fit::exact, fit::converted}) {
    std::vector<symbol *> fitting;
    for (symbol *s : instances)
      if (call_fit(s, args) >= wanted) fitting.push_back(s);
    if (fitting.size() == 1) return fitting.front();
    // Several equally good fits are ambiguous, and a looser pass could not reduce them, so the
    // search stops.
    if (fitting.size() > 1) break;
  }
  // With a single candidate the problem is the arguments and not the choice, so the message says
  // so and leaves out the list.
  if (instances.size() == 1)
    raise_error("'%s' does not take these arguments", symbol_print_name(instances.front()));
  std::string names;
  for (symbol *s : instances) {
    if (!names.empty()) names += ", ";
    names += symbol_print_name(s);
  }
  raise_error("No single instance of '%s' takes these arguments; candidates: %s", name,
              names.c_str());
}

// Turns a trait object into a pointer of its concrete type, or returns null for anything that is
// not one, so callers may pass any value. The fields "pointer" and "vtable" are accepted in either
// order.
value *rust_trait_object_pointer(value *v) {
  type *t = check_typedef(value_type(v));
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT || TYPE_NFIELDS(t) != 2) return nullptr;
  int vtable_field = 0;
  for (int i = 0; i < 2; ++i) {
    const char *name = TYPE_FIELD_NAME(t, i);
    if (name == nullptr) return nullptr;
    if (std::strcmp(name, "vtable") == 0)
      vtable_field = i;
    else if (std::strcmp(name, "pointer") != 0)
      return nullptr;
  }
  value *vtable = value_primitive_field(v, 0, vtable_field, t);
  // The concrete type comes from the symbol at the vtable's address. Its record kind must be
  // checked before the static_cast below, since other symbols do not have a concrete_type.
  symbol *sym = static_symbol_at_address(value_to_address(vtable));
  if (sym == nullptr || sym->record_kind != SYMBOL_RECORD_RUST_VTABLE) return nullptr;
  type *concrete = static_cast<const rust_vtable_symbol *>(sym)->concrete_type;
  if (concrete == nullptr) return nullptr;
  // With two fields, 1 - vtable_field is the other one, the data pointer.
  return value_cast(pointer_type_of(concrete), value_primitive_field(v, 0, 1 - vtable_field, t));
}

// Handles the operations that differ in Rust and passes the rest to the standard evaluator. A case
// that falls back must do so with *pos still on the opcode, because the standard evaluator reads
// it again.
value *rust_evaluate_subexp(type *expect_type, expression *exp, int *pos, noside mode) {
  exp_opcode op = exp->elts[*pos].opcode;
  switch (op) {
    case UNOP_COMPLEMENT: {
      ++*pos;
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return v;
      type *t = check_typedef(value_type(v));
      // For a bool, ! is logical: true gives 0 and false gives 1. A bitwise complement of the byte
      // 1 would give 254, which is not a valid bool.
      if (TYPE_CODE(t) == TYPE_CODE_BOOL)
        return value_from_integer(value_type(v), value_to_longest(v) == 0 ? 1 : 0);
      return value_bitwise_complement(v);
    }
    case UNOP_IND: {
      // The trait-object lookup needs a real pointer value, so the other modes go to the standard
      // evaluator before *pos moves.
      if (mode != NOSIDE_NORMAL) return evaluate_subexp_standard(expect_type, exp, pos, mode);
      ++*pos;
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      // A trait object: the data it points at, as its concrete type.
      if (value *concrete = rust_trait_object_pointer(v)) v = concrete;
      return value_dereference(v);
    }
    case BINOP_SUBSCRIPT:
      return rust_evaluate_index(exp, pos, mode, false);
    case UNOP_ADDR:
      // The subscript is intercepted before it is evaluated by itself, since a range index is an
      // error there without the address operator.
      if (exp->elts[*pos + 1].opcode == BINOP_SUBSCRIPT) {
        ++*pos;
        return rust_evaluate_index(exp, pos, mode, true);
      }
      return evaluate_subexp_standard(expect_type, exp, pos, mode);
    case OP_FUNCALL:
      // The call's own header takes three elements, so the callee's opcode is at offset 3. A
      // member access there means a method call.
      if (exp->elts[*pos + 3].opcode == STRUCTOP_STRUCT)
        return rust_evaluate_method_call(exp, pos, mode);
      // A null block marks a callee the parser left as a generic name. Ordinary Rust functions
      // take this path too, for the array-to-slice coercion of their arguments.
      if (exp->elts[*pos + 3].opcode == OP_VAR_VALUE &&
          (exp->elts[*pos + 4].block == nullptr || is_rust_function(exp->elts[*pos + 5].symbol)))
        return rust_evaluate_instance_call(expect_type, exp, pos, mode);
      return evaluate_subexp_standard(expect_type, exp, pos, mode);
    case STRUCTOP_STRUCT:
      return named_field(exp, pos, mode);
    case STRUCTOP_ANONYMOUS:
      return numbered_field(exp, pos, mode);
    case OP_RANGE:
      return range_value(exp, pos, mode);
    case OP_RUST_ARRAY:
      return repeat_array(exp, pos, mode);
    case OP_AGGREGATE:
      return struct_literal(exp, pos, mode);
    case UNOP_NEG:
    case BINOP_ADD:
    case BINOP_SUB:
    case BINOP_MUL:
    case BINOP_DIV:
    case BINOP_REM:
    case BINOP_BITWISE_AND:
    case BINOP_BITWISE_IOR:
    case BINOP_BITWISE_XOR:
    case BINOP_LSH:
    case BINOP_RSH:
      return rust_integer_operation(exp, pos, mode);
    default:
      return evaluate_subexp_standard(expect_type, exp, pos, mode);
  }
}

namespace {

// Measures an operation from its end, where the opcode is repeated. The lengths must agree with
// the number of elements the evaluators above step over: 4 for an aggregate, 3 for a numbered
// field, 1 for the base and repeat forms.
void rust_operator_length(const expression *exp, int end, int *oplen, int *args) {
  switch (exp->elts[end - 1].opcode) {
    case OP_AGGREGATE:
      *oplen = 4;
      *args = static_cast<int>(exp->elts[end - 2].longconst);
      return;
    case OP_OTHERS:
      *oplen = 1;
      *args = 1;
      return;
    case STRUCTOP_ANONYMOUS:
      *oplen = 3;
      *args = 1;
      return;
    case OP_RUST_ARRAY:
      *oplen = 1;
      *args = 2;
      return;
    default:
      operator_length_standard(exp, end, oplen, args);
  }
}

// Reports whether the element refers to an object file the callback is interested in. In the
// aggregate case that is the owner of the struct type, which may be null for a type not tied to an
// object file.
int rust_operator_check(expression *exp, int pos, int (*callback)(objfile *of, void *data),
                        void *data) {
  switch (exp->elts[pos].opcode) {
    case OP_AGGREGATE: {
      type *t = exp->elts[pos + 1].type;
      objfile *of = TYPE_OBJFILE(t);
      return of != nullptr && callback(of, data) ? 1 : 0;
    }
    // These elements hold no pointer to a type or symbol, so there is nothing to ask the callback
    // about.
    case OP_OTHERS:
    case OP_NAME:
    case OP_RUST_ARRAY:
      return 0;
    default:
      return operator_check_standard(exp, pos, callback, data);
  }
}

const char *rust_op_name(int opcode) {
  switch (opcode) {
    case OP_AGGREGATE:
      return "OP_AGGREGATE";
    case OP_OTHERS:
      return "OP_OTHERS";
    default:
      return exp_descriptor_standard.opcode_name(opcode);
  }
}

int rust_sniff_mangled_name(const char *mangled, char **demangled) {
  *demangled = safe_demangle_name(mangled, DEMANGLE_PARAMS | DEMANGLE_ANSI);
  // The output is set in both cases; null there goes with a zero result.
  return *demangled != nullptr;
}

// Accepts the string type, a pointer to a byte array with known bounds, such as &[u8; 5], and
// "&str". A slice "&[u8]" is not treated as a string.
bool rust_is_string_type(type *t) {
  t = check_typedef(t);
  if (TYPE_CODE(t) == TYPE_CODE_STRING) return true;
  if (TYPE_CODE(t) == TYPE_CODE_PTR) {
    type *target = check_typedef(TYPE_TARGET_TYPE(t));
    int64_t low, high;
    return TYPE_CODE(target) == TYPE_CODE_ARRAY &&
           rust_u8_type_p(check_typedef(TYPE_TARGET_TYPE(target))) &&
           array_type_bounds(target, &low, &high);
  }
  return TYPE_CODE(t) == TYPE_CODE_STRUCT && !rust_enum_p(t) && rust_is_slice_type(t) &&
         std::strcmp(TYPE_NAME(t), "&str") == 0;
}

// A name without a top-level "::" is looked up in the block's namespace
// scope, in the file-level block and then globally, and then as it stands.
block_symbol rust_lookup_symbol_non_local(const language_defn *, const char *name, const block *b,
                                          int domain) {
  // Without a block the scope is empty, so the name is looked up as it stands.
  const char *scope = b ? block_namespace_scope(b) : "";
  if (symbol_lookup_debug())
    printf_unpaged(zek_stdlog, "rust_lookup_symbol_non_local (%s, %s (scope %s), %s)\n", name,
                   host_pointer_string(b), scope ? scope : "", domain_name(domain));
  auto in_file_then_global = [&](const char *n) {
    block_symbol found = lookup_symbol_in_static_block(n, b, domain);
    return found.sym ? found : lookup_global_linkage_symbol(n, b, domain);
  };
  if (std::strstr(name, "::") != nullptr) return in_file_then_global(name);
  // The scoped name takes precedence: in scope "geo::shape", "Point" is tried as
  // "geo::shape::Point" first and as plain "Point" after that.
  if (scope != nullptr && *scope != '\0') {
    block_symbol result = in_file_then_global((std::string(scope) + "::" + name).c_str());
    if (result.sym) return result;
  }
  // The names of the program's C units (main, printf) are in no namespace.
  return in_file_then_global(name);
}

// Builds an expression that can be parsed again later, such as *(0x1000 as *mut i32) with the
// address padded. The type must be a pointer or reference, as its target is named. The text is
// duplicated because the local string ends with the function.
char *rust_watch_location_text(type *t, uint64_t addr) {
  t = check_typedef(t);
  std::string target = type_as_string(check_typedef(TYPE_TARGET_TYPE(t)));
  std::string text = std::string("*(") + padded_address_string(addr) + " as *mut " + target + ")";
  return checked_strdup(text.c_str());
}

// Each case must move *pos over its own elements before printing the operands, which follow in
// prefix order. That is why a numbered field steps forward first, though its ".0" is printed after
// the operand.
void rust_print_subexp(expression *exp, int *pos, ui_file *stream, int prec) {
  int pc = *pos;
  switch (exp->elts[pc].opcode) {
    case STRUCTOP_ANONYMOUS: {
      int64_t field = exp->elts[pc + 1].longconst;
      *pos += 3;
      print_subexpression(exp, pos, stream, prec_suffix);
      printf_paged(stream, ".%d", static_cast<int>(field));
      return;
    }
    case OP_NAME: {
      int length = static_cast<int>(exp->elts[pc + 1].longconst);
      *pos += 4 + bytes_to_exp_elem(length + 1);
      printf_paged(stream, "%.*s", length, &exp->elts[pc + 2].string[0]);
      return;
    }
    case OP_RUST_ARRAY:
      ++*pos;
      puts_paged("[", stream);
      print_subexpression(exp, pos, stream, prec);
      puts_paged("; ", stream);
      print_subexpression(exp, pos, stream, prec);
      puts_paged("]", stream);
      return;
    case OP_AGGREGATE: {
      type *t = exp->elts[pc + 1].type;
      int64_t length = exp->elts[pc + 2].longconst;
      *pos += 4;
      print_type_current_language(t, "", stream, 0);
      puts_paged(" { ", stream);
      // The count covers names and values separately, matching the operand count that
      // struct_literal reads, so each is printed as an item of its own.
      for (int64_t i = 0; i < length; ++i) {
        print_subexpression(exp, pos, stream, prec);
        puts_paged(", ", stream);
      }
      puts_paged(" }", stream);
      return;
    }
    case OP_OTHERS:
      ++*pos;
      puts_paged("<<others>> (", stream);
      print_subexpression(exp, pos, stream, prec);
      puts_paged(")", stream);
      return;
    default:
      exp_descriptor_standard.print_element(exp, pos, stream, prec);
  }
}

// Prints one element and returns the index where dumping should go on. Operands are dumped by
// passing that index along, so a wrong step here would misread all that follows.
int rust_dump_subexp_body(expression *exp, ui_file *stream, int elt) {
  switch (exp->elts[elt].opcode) {
    case OP_AGGREGATE: {
      type *t = exp->elts[elt + 1].type;
      int64_t length = exp->elts[elt + 2].longconst;
      puts_paged("Type @", stream);
      print_host_pointer(t, stream);
      puts_paged(" (", stream);
      print_type_current_language(t, "", stream, 0);
      printf_paged(stream, "), length %d", static_cast<int>(length));
      elt += 4;
      for (int64_t i = 0; i < length; ++i) elt = dump_subexpression(exp, stream, elt);
      return elt;
    }
    case OP_OTHERS:
      return dump_subexpression(exp, stream, elt + 1);
    case STRUCTOP_ANONYMOUS:
      printf_paged(stream, "Field number: %d", static_cast<int>(exp->elts[elt + 1].longconst));
      return dump_subexpression(exp, stream, elt + 3);
    case OP_STRING:
    case OP_NAME: {
      int length = static_cast<int>(exp->elts[elt + 1].longconst);
      printf_paged(stream, "%s: %.*s", exp->elts[elt].opcode == OP_NAME ? "name" : "string", length,
                   &exp->elts[elt + 2].string[0]);
      // Four fixed elements plus those holding the text and its terminating byte, the same step
      // that evaluation and printing use.
      return elt + 4 + bytes_to_exp_elem(length + 1);
    }
    case OP_RUST_ARRAY:
      return elt + 1;
    default:
      return exp_descriptor_standard.dump_element_body(exp, stream, elt);
  }
}

const char *const rust_suffixes[] = {".rs", nullptr};

}  // namespace

// The functions are given by position, so their order must follow the members of exp_descriptor.
const exp_descriptor exp_descriptor_rust = {
    rust_print_subexp, rust_operator_length,  rust_operator_check,
    rust_op_name,      rust_dump_subexp_body, rust_evaluate_subexp,
};

// Ties the functions of this module to the language table. Top-level value printing and the
// operator table are shared with C, and range checking is on.
const language_defn rust_language_defn = {
    .la_short_name = "rust",
    .la_display_name = "Rust",
    .la_language = language_rust,
    .la_range_checking = range_check_on,
    .la_file_suffixes = rust_suffixes,
    .la_expression_ops = &exp_descriptor_rust,
    .la_parse_expression = rust_parse_expression,
    .la_print_char_literal = rust_print_char_literal,
    .la_print_string_literal = rust_print_string_literal,
    .la_print_escaped_char = rust_emit_char,
    .la_print_type_decl = rust_print_type,
    .la_print_typedef_decl = rust_print_typedef,
    .la_print_value_contents = rust_print_value,
    .la_print_value_top = c_print_value_top,
    .la_nonlocal_symbol_lookup = rust_lookup_symbol_non_local,
    .la_demangle_name = safe_demangle_name,
    .la_sniff_mangled_name = rust_sniff_mangled_name,
    .la_operator_table = c_op_print_tab,
    .la_setup_primitive_types = rust_setup_primitive_types,
    .la_watch_location_text = rust_watch_location_text,
    .la_string_type_test = rust_is_string_type,
};

// The record is static, so it stays alive after the function returns and the hooks can go on using
// it.
void _install_rust_lang() {
  // Installed in the language table before any module initialises.
  static roof_language_record<rust_language_interface> answers(&rust_language_defn);
  install_hooks<rust_language_interface>(answers);
}
