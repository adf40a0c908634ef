// Fixing Ada record types per object.  The copies belong to the owner of
// the type they are made from.
#include "zek/ada/ada_fix.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "zek/ada/ada_components.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_names.h"
#include "zek/ada/ada_scalars.h"
#include "zek/ada/ada_tags.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zek/value/value_upcalls.h"
#include "zeksupport/errors.h"

namespace {

// A fresh record of T's owner: KIND, T's name, NFIELDS zeroed fields,
// marked fixed, without type-specific part.
type *new_fixed_record(type *t, int kind, int nfields) {
  type *r = alloc_type_same_owner(t);
  type_set_code(r, kind);
  TYPE_SPECIFIC_FIELD(r) = TYPE_SPECIFIC_NONE;
  TYPE_NAME(r) = TYPE_NAME(t);
  TYPE_NFIELDS(r) = static_cast<short>(nfields);
  TYPE_FIELDS(r) = nfields ? static_cast<type_field *>(type_obstack_zalloc(
                                 t, sizeof(type_field) * static_cast<size_t>(nfields)))
                           : nullptr;
  TYPE_FIXED_INSTANCE(r) = 1;
  return r;
}

// Values printed under Ada are fixed first.
const bool fixing_installed = [] {
  value_upcall_hooks().fix_for_printing = ada_fixed_value_of;
  return true;
}();

}  // namespace

bool ada_is_ada_type(type *t) {
  if (!t) return false;
  t = check_typedef(t);
  return TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_VAZA_STUFF ||
         (TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_NONE && TYPE_FIXED_INSTANCE(t));
}

type *ada_fix_variant_branch(type *u, type *record_type, const zek_byte *record, size_t length) {
  type *variants = check_typedef(u);
  if (TYPE_CODE(variants) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(variants))
    variants = check_typedef(TYPE_TARGET_TYPE(variants));
  const char *discriminant = ada_discriminant_name_of_variant(u);
  if (!discriminant || !*discriminant ||
      !ada_find_field_layout(discriminant, record_type, 0, nullptr, nullptr, nullptr, nullptr,
                             nullptr))
    return u;
  int chosen = ada_select_variant(u, record_type, record, length);
  if (chosen < 0 || chosen >= TYPE_NFIELDS(variants)) {
    type *empty = new_fixed_record(variants, TYPE_CODE_STRUCT, 0);
    TYPE_NAME(empty) = "<empty>";
    TYPE_LENGTH(empty) = 0;
    return empty;
  }
  type *branch = TYPE_FIELD_TYPE(variants, chosen);
  if (ada_field_is_dynamic(variants, chosen) && TYPE_TARGET_TYPE(check_typedef(branch)))
    return ada_fix_record_type(TYPE_TARGET_TYPE(check_typedef(branch)), nullptr, 0);
  return branch;
}

type *ada_fix_record_type(type *t, const zek_byte *contents, size_t length) {
  if (!t || TYPE_FIXED_INSTANCE(t)) return t;
  int vi = ada_variant_field_index(t);
  if (vi < 0) {
    TYPE_FIXED_INSTANCE(t) = 1;
    return t;
  }
  if (!contents) return t;
  LONGEST pos = TYPE_FIELD_BITPOS(t, vi);
  if (pos < 0 || static_cast<uint64_t>(pos / 8) > length) return t;
  type *branch = ada_fix_variant_branch(TYPE_FIELD_TYPE(t, vi), t, contents, length);
  type *variant_type = check_typedef(TYPE_FIELD_TYPE(t, vi));
  // The discriminant was not a component: the union stays as it is.
  if (branch == TYPE_FIELD_TYPE(t, vi)) return t;
  bool removed =
      TYPE_LENGTH(check_typedef(branch)) == 0 && TYPE_NFIELDS(check_typedef(branch)) == 0;
  int n = TYPE_NFIELDS(t) - (removed ? 1 : 0);
  type *r = new_fixed_record(t, TYPE_CODE_STRUCT, n);
  for (int i = 0, j = 0; i < TYPE_NFIELDS(t); i++) {
    if (i == vi && removed) continue;
    TYPE_FIELD(r, j) = TYPE_FIELD(t, i);
    if (i == vi) {
      TYPE_FIELD_TYPE(r, j) = branch;
      TYPE_FIELD_NAME(r, j) = "S";
      TYPE_FIELD(r, j).bitsize = 0;
    }
    j++;
  }
  uint64_t total = TYPE_LENGTH(t) + (removed ? 0 : TYPE_LENGTH(check_typedef(branch)));
  TYPE_LENGTH(r) = total >= TYPE_LENGTH(variant_type) ? total - TYPE_LENGTH(variant_type) : 0;
  return r;
}

type *ada_fixed_type_of(type *t, const zek_byte *contents, size_t length) {
  if (!t) return t;
  type *real = check_typedef(t);
  if (!ada_is_ada_type(real)) return t;
  type *fixed = real;
  if (TYPE_CODE(real) == TYPE_CODE_STRUCT) fixed = ada_fix_record_type(real, contents, length);
  // A typedef stays when its target is the result.
  if (TYPE_CODE(t) == TYPE_CODE_TYPEDEF && fixed->main_type == real->main_type) return t;
  return fixed;
}

void ada_fixup_array_indexes_type(type *description) {
  if (!description) return;
  if (TYPE_NFIELDS(description) == 0)
    raise_error("Index description %s of an array has no fields.",
                TYPE_NAME(description) ? TYPE_NAME(description) : "<unnamed>");
  const char *first = TYPE_FIELD_NAME(description, 0);
  type *first_type = TYPE_FIELD_TYPE(description, 0);
  if (first && first_type && TYPE_NAME(first_type) &&
      std::strcmp(TYPE_NAME(first_type), first) == 0)
    return;
  for (int i = 0; i < TYPE_NFIELDS(description); i++) {
    type *named = ada_find_type_by_name(TYPE_FIELD_NAME(description, i));
    if (named) TYPE_FIELD_TYPE(description, i) = check_typedef(named);
  }
}

type *to_fixed_range_type(type *r) {
  if (!r || !TYPE_NAME(r)) raise_error("An index type without a name cannot be fixed.");
  type *base = TYPE_CODE(r) == TYPE_CODE_RANGE && TYPE_TARGET_TYPE(r) ? TYPE_TARGET_TYPE(r) : r;
  const char *xd = std::strstr(TYPE_NAME(r), "___XD");
  if (!xd) {
    int64_t low, high;
    if (discrete_type_bounds(check_typedef(r), &low, &high) < 0 || low < INT32_MIN ||
        high > INT32_MAX)
      return r;
    return make_constant_range_type(nullptr, r, low, high);
  }
  // Literal bounds only: "L" and "U" each followed by its number.
  const char *letters = xd + 5;
  const char *underscore = std::strchr(letters, '_');
  if (std::strncmp(letters, "LU_", 3) != 0 || !underscore) return r;
  const char *text = underscore + 1;
  size_t pos = 0;
  int64_t low, high;
  if (!ada_scan_encoded_number(text, &pos, &low) || std::strncmp(text + pos, "__", 2) != 0)
    return r;
  pos += 2;
  if (!ada_scan_encoded_number(text, &pos, &high)) return r;
  type *fixed = make_constant_range_type(nullptr, base, low, high);
  TYPE_LENGTH(fixed) = TYPE_LENGTH(r);
  TYPE_NAME(fixed) = TYPE_NAME(r);
  return fixed;
}

type *ada_fix_array_type(type *t) {
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_ARRAY || TYPE_FIXED_INSTANCE(t)) return t;
  type *description = ada_find_parallel_type_suffixed(t, "___XA");
  if (!description) return t;
  description = check_typedef(description);
  ada_fixup_array_indexes_type(description);
  int dims = TYPE_NFIELDS(description);
  type *element = t;
  for (int d = 0; d < dims; d++) {
    if (TYPE_CODE(element) != TYPE_CODE_ARRAY || !TYPE_TARGET_TYPE(element))
      raise_error("Index description %s does not match its array.", TYPE_NAME(description));
    element = check_typedef(TYPE_TARGET_TYPE(element));
  }
  // Innermost dimension first; each level is measured before the next.
  type *result = element;
  for (int d = dims - 1; d >= 0; d--) {
    type *range = to_fixed_range_type(TYPE_FIELD_TYPE(description, d));
    int64_t low, high;
    if (discrete_type_bounds(check_typedef(range), &low, &high) < 0) return t;
    unsigned __int128 count = high < low ? 0 : static_cast<unsigned __int128>(high - low) + 1;
    unsigned limit = ada_varsize_limit();
    if (count * TYPE_LENGTH(check_typedef(result)) >
        (limit ? limit : static_cast<unsigned __int128>(1) << 40))
      raise_error("object size is larger than varsize-limit");
    result = make_array_type(nullptr, result, range);
  }
  TYPE_NAME(result) = TYPE_NAME(t);
  TYPE_FIXED_INSTANCE(result) = 1;
  return result;
}

value *ada_fixed_value_of(value *val) {
  // A tagged object is shown as its actual type.
  val = ada_tagged_value_of(val);
  type *t = value_type(val);
  type *real = check_typedef(t);
  if (TYPE_CODE(real) == TYPE_CODE_ARRAY && !TYPE_FIXED_INSTANCE(real)) {
    // The reader keeps descriptive information on records only, so arrays
    // are looked at by name.
    type *fixed = ada_fix_array_type(real);
    if (fixed == real) return val;
    ada_check_varsize_limit(fixed);
    if (value_lval_const(val) == lval_memory) return value_lazy_at(fixed, value_address(val));
    return val;
  }
  if (TYPE_CODE(real) != TYPE_CODE_STRUCT || !ada_is_ada_type(real) || TYPE_FIXED_INSTANCE(real))
    return val;
  const zek_byte *bytes = value_get_contents(val);
  type *fixed = ada_fixed_type_of(t, bytes, TYPE_LENGTH(real));
  if (fixed == t || fixed == real) return val;
  ada_check_varsize_limit(fixed);
  if (value_lval_const(val) == lval_memory) return value_lazy_at(fixed, value_address(val));
  // Not in memory: the same bytes under the fixed type.
  std::vector<zek_byte> copy(TYPE_LENGTH(fixed));
  std::memcpy(copy.data(), bytes, std::min<size_t>(copy.size(), TYPE_LENGTH(real)));
  return value_from_bytes(fixed, copy.data());
}
