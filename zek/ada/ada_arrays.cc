// Ada array descriptors.  The bounds come from the program, so the array
// built from them is measured before anything is read: an element count
// that passes "varsize-limit" is refused, never allocated.
#include "zek/ada/ada_arrays.h"

#include <cstring>

#include "zek/ada/ada_components.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_names.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

// Bound field names: dimension n uses entries 2n-2 and 2n-1.
constexpr const char *ada_bound_names[] = {"LB0", "UB0", "LB1", "UB1", "LB2", "UB2", "LB3", "UB3",
                                           "LB4", "UB4", "LB5", "UB5", "LB6", "UB6", "LB7", "UB7"};
constexpr int max_dimensions = 8;

// Typedefs removed, and for a pointer or reference its resolved target.
type *descriptor_base(type *t) {
  if (!t) return nullptr;
  t = check_typedef(t);
  if ((TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF) && TYPE_TARGET_TYPE(t))
    t = check_typedef(TYPE_TARGET_TYPE(t));
  return t;
}

int field_index(type *record, const char *name) {
  for (int i = 0; i < TYPE_NFIELDS(record); i++)
    if (ada_field_name_matches(TYPE_FIELD_NAME(record, i), name)) return i;
  return -1;
}

type *pointed_to(type *record, const char *name) {
  int i = field_index(record, name);
  if (i < 0) return nullptr;
  type *p = check_typedef(TYPE_FIELD_TYPE(record, i));
  if (TYPE_CODE(p) != TYPE_CODE_PTR || !TYPE_TARGET_TYPE(p)) return nullptr;
  return check_typedef(TYPE_TARGET_TYPE(p));
}

bool ends_with(const char *name, const char *suffix) {
  size_t n = name ? std::strlen(name) : 0, k = std::strlen(suffix);
  return n >= k && std::strcmp(name + n - k, suffix) == 0;
}

// The layout of a thin pointer's target: the bounds record (field 0) and
// then the array (field 1).
type *thin_descriptor_type(type *t) {
  type *base = descriptor_base(t);
  if (!base) return nullptr;
  // The real layout is the "___XVE" form, a parallel type unless named so.
  if (!ends_with(TYPE_NAME(base), "___XVE"))
    if (type *layout = ada_find_parallel_type_suffixed(base, "___XVE"))
      base = check_typedef(layout);
  if (TYPE_CODE(base) != TYPE_CODE_STRUCT || TYPE_NFIELDS(base) < 2) return nullptr;
  return base;
}

type *bounds_type(type *t) {
  if (ada_is_thin_pointer(t)) {
    type *layout = thin_descriptor_type(t);
    return layout ? check_typedef(TYPE_FIELD_TYPE(layout, 0)) : nullptr;
  }
  return pointed_to(descriptor_base(t), "P_BOUNDS");
}

type *data_type(type *t) {
  if (ada_is_thin_pointer(t)) {
    type *layout = thin_descriptor_type(t);
    return layout ? descriptor_base(TYPE_FIELD_TYPE(layout, 1)) : nullptr;
  }
  return pointed_to(descriptor_base(t), "P_ARRAY");
}

// The pointer held in a component of the descriptor record.
CORE_ADDR pointer_field(value *record, const char *name) {
  type *t = check_typedef(value_type(record));
  int i = field_index(t, name);
  if (i < 0) raise_error("Bad VELK array descriptor");
  value *field = value_primitive_field(record, 0, i, t);
  if (TYPE_CODE(check_typedef(value_type(field))) != TYPE_CODE_PTR)
    raise_error("Bad VELK array descriptor");
  return value_to_address(field);
}

int64_t bound_field(value *bounds, int entry) {
  type *t = check_typedef(value_type(bounds));
  int i = field_index(t, ada_bound_names[entry]);
  if (i < 0) raise_error("Bad VELK array descriptor bounds");
  return value_to_longest(value_primitive_field(bounds, 0, i, t));
}

// The descriptor record itself: through one pointer level.
value *descriptor_record(value *v) {
  type *t = check_typedef(value_type(v));
  if (TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF) return value_dereference(v);
  return v;
}

}  // namespace

bool ada_is_fat_pointer(type *t) {
  type *base = descriptor_base(t);
  return base && TYPE_CODE(base) == TYPE_CODE_STRUCT && field_index(base, "P_BOUNDS") >= 0;
}

bool ada_is_thin_pointer(type *t) {
  type *base = descriptor_base(t);
  return base &&
         (ends_with(TYPE_NAME(base), "___XUT") || ends_with(TYPE_NAME(base), "___XUT___XVE"));
}

bool ada_is_array_descriptor(type *t) {
  if (!ada_is_fat_pointer(t) && !ada_is_thin_pointer(t)) return false;
  type *data = data_type(t), *bounds = bounds_type(t);
  return data && TYPE_CODE(data) == TYPE_CODE_ARRAY && bounds &&
         TYPE_CODE(bounds) == TYPE_CODE_STRUCT && TYPE_NFIELDS(bounds) >= 2;
}

int ada_descriptor_dimensions(type *t) {
  type *bounds = bounds_type(t);
  if (!bounds) return 0;
  int dims = TYPE_NFIELDS(bounds) / 2;
  if (dims > max_dimensions) raise_error("Bad VELK array descriptor bounds");
  return dims;
}

value *ada_array_to_simple_pointer(value *descriptor) {
  type *t = value_type(descriptor);
  if (!ada_is_array_descriptor(t)) return descriptor;
  int dims = ada_descriptor_dimensions(t);
  CORE_ADDR bounds_address, data_address;
  if (ada_is_thin_pointer(t)) {
    // The bounds lie just before the data the thin value designates.
    bool pointer = TYPE_CODE(check_typedef(t)) == TYPE_CODE_PTR;
    data_address = pointer ? value_to_address(descriptor) : value_address(descriptor);
    if (data_address == 0) return nullptr;
    bounds_address = data_address - TYPE_LENGTH(bounds_type(t));
  } else {
    value *record = descriptor_record(descriptor);
    bounds_address = pointer_field(record, "P_BOUNDS");
    data_address = pointer_field(record, "P_ARRAY");
    if (bounds_address == 0) return nullptr;
  }
  type *element = data_type(t);
  for (int d = 0; d < dims && TYPE_CODE(element) == TYPE_CODE_ARRAY; d++)
    element = check_typedef(TYPE_TARGET_TYPE(element));
  value *bounds = value_lazy_at(bounds_type(t), bounds_address);
  // Innermost dimension first; each level's size is checked before the
  // next one multiplies it.
  unsigned limit = ada_varsize_limit();
  type *array = element;
  for (int k = dims; k >= 1; k--) {
    int64_t low = bound_field(bounds, 2 * k - 2), high = bound_field(bounds, 2 * k - 1);
    using wide = unsigned __int128;
    wide count =
        high < low
            ? 0
            : static_cast<wide>(static_cast<uint64_t>(high) - static_cast<uint64_t>(low)) + 1;
    wide bytes = count * TYPE_LENGTH(array);
    // Without a limit the type's length must still fit its field.
    if ((limit != 0 && bytes > limit) || bytes > (static_cast<wide>(1) << 40))
      raise_error("object size is larger than varsize-limit");
    type *index =
        TYPE_FIELD_TYPE(check_typedef(value_type(bounds)),
                        field_index(check_typedef(value_type(bounds)), ada_bound_names[2 * k - 2]));
    type *range = make_constant_range_type(nullptr, index, low, high);
    array = make_array_type(nullptr, array, range);
  }
  return value_from_target_address(pointer_type_of(array), data_address);
}

value *ada_array_to_simple(value *descriptor) {
  if (!ada_is_array_descriptor(value_type(descriptor))) return descriptor;
  value *p = ada_array_to_simple_pointer(descriptor);
  if (!p) raise_error("Bounds unavailable for null array pointer.");
  ada_check_varsize_limit(TYPE_TARGET_TYPE(value_type(p)));
  return value_dereference(p);
}
