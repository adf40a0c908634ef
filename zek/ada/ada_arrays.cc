// Ada array descriptors.  The bounds come from the program, so the array
// built from them is measured before anything is read: an element count
// that passes "varsize-limit" is refused, never allocated.
#include "zek/ada/ada_arrays.h"

#include <cstdint>
#include <cstring>

#include "zek/ada/ada_components.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_fix.h"
#include "zek/ada/ada_names.h"
#include "zek/ada/ada_packed.h"
#include "zek/ada/ada_scalars.h"
#include "zek/ada/ada_tags.h"
#include "zek/arch/arch.h"
#include "zek/target/target.h"
#include "zek/value/value_arith.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

// Bound field names: dimension n uses entries 2n-2 and 2n-1.
constexpr const char *ada_bound_names[] = {"LB0", "UB0", "LB1", "UB1", "LB2", "UB2", "LB3", "UB3",
                                           "LB4", "UB4", "LB5", "UB5", "LB6", "UB6", "LB7", "UB7"};
// Two names per dimension make the table's 16 entries. ada_descriptor_dimensions refuses a larger
// count, which keeps index 2n-1 inside the table.
constexpr int max_dimensions = 8;

// Typedefs removed, and for a pointer or reference its resolved target.
type *descriptor_base(type *t) {
  if (!t) return nullptr;
  t = check_typedef(t);
  // Exactly one level is followed, so a pointer to a pointer to a descriptor is not taken for a
  // descriptor.
  if ((TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF) && TYPE_TARGET_TYPE(t))
    t = check_typedef(TYPE_TARGET_TYPE(t));
  return t;
}

// Negative when the record has no such field; callers test for that before using the index.
int field_index(type *record, const char *name) {
  return ada_field_index_by_name(record, name, true);
}

// A missing field, one that is not a pointer and a pointer without a target all give null. The
// descriptor tests below turn that into "not a descriptor" instead of an error.
type *pointed_to(type *record, const char *name) {
  int i = field_index(record, name);
  if (i < 0) return nullptr;
  type *p = check_typedef(TYPE_FIELD_TYPE(record, i));
  if (TYPE_CODE(p) != TYPE_CODE_PTR || !TYPE_TARGET_TYPE(p)) return nullptr;
  return check_typedef(TYPE_TARGET_TYPE(p));
}

// A null name counts as empty, so types without a name can be passed in.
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
  // Both fields must exist, since bounds_type reads field 0 and data_type field 1 without a check
  // of their own.
  if (TYPE_CODE(base) != TYPE_CODE_STRUCT || TYPE_NFIELDS(base) < 2) return nullptr;
  return base;
}

// The bounds record's type, or null when the type does not have the expected shape. A fat pointer
// names it through P_BOUNDS; a thin one has it only in the layout of its target.
type *bounds_type(type *t) {
  if (ada_is_thin_pointer(t)) {
    type *layout = thin_descriptor_type(t);
    return layout ? check_typedef(TYPE_FIELD_TYPE(layout, 0)) : nullptr;
  }
  return pointed_to(descriptor_base(t), "P_BOUNDS");
}

// The counterpart of bounds_type for the array itself, null in the same way. The result still has
// the declared index types, not the bounds of a particular object.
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

// ENTRY indexes the name table: 2n-2 is the low bound of dimension n and 2n-1 its high bound.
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

// The bounds record of a descriptor value, and the data address; null when
// the bounds pointer (for a thin one the data pointer) is null.
value *descriptor_bounds(value *descriptor, CORE_ADDR *data) {
  type *t = value_type(descriptor);
  CORE_ADDR bounds_address, data_address;
  if (ada_is_thin_pointer(t)) {
    // The bounds lie just before the data the thin value designates.
    bool pointer = TYPE_CODE(check_typedef(t)) == TYPE_CODE_PTR;
    // A thin pointer's value is the data address. When the value is the designated object instead,
    // its own address plays that part.
    data_address = pointer ? value_to_address(descriptor) : value_address(descriptor);
    if (data_address == 0) return nullptr;
    // With an 8-byte bounds record and data at 0x1008, the bounds start at 0x1000.
    bounds_address = data_address - TYPE_LENGTH(bounds_type(t));
  } else {
    value *record = descriptor_record(descriptor);
    bounds_address = pointer_field(record, "P_BOUNDS");
    data_address = pointer_field(record, "P_ARRAY");
    // Only the bounds pointer decides here; a null data pointer beside valid bounds is passed on
    // to the caller.
    if (bounds_address == 0) return nullptr;
  }
  // Written only when bounds were found, so a caller must test the result before using the
  // address.
  if (data) *data = data_address;
  return value_lazy_at(bounds_type(t), bounds_address);
}

// Dimension N (from 1) of an array of DIMS dimensions, for attribute NAME.
void check_dimension(int n, int dims, const char *name) {
  // Passing zero for DIMS rejects any N, which callers use for types without bounds.
  if (n < 1 || n > dims) raise_error("invalid dimension number to '%s", name);
}

// A value (references followed, one access level dereferenced) that is
// an array, packed arrays unpacked.
value *array_object(value *v) {
  v = value_strip_reference(v);
  // A descriptor that is a pointer must stay one: following it here would lose the way to its
  // bounds.
  if (TYPE_CODE(check_typedef(value_type(v))) == TYPE_CODE_PTR &&
      !ada_is_array_descriptor(value_type(v)))
    v = value_dereference(v);
  if (ada_is_constrained_packed_array(value_type(v))) v = ada_unpack_array_value(v);
  return v;
}

// Bound WHICH (0 low, 1 high) of dimension N of array value V, for
// attribute NAME.
int64_t value_bound(value *v, int n, int which, const char *name) {
  v = array_object(v);
  type *t = value_type(v);
  if (!ada_is_array_descriptor(t)) {
    // Something that is no array skips the check and gets the fixed answer of
    // ada_array_bound_of_type.
    if (ada_is_simple_array(t)) check_dimension(n, ada_array_dimensions(t), name);
    return ada_array_bound_of_type(t, n, which);
  }
  check_dimension(n, ada_descriptor_dimensions(t), name);
  value *bounds = descriptor_bounds(v, nullptr);
  if (!bounds) raise_error("Bounds unavailable for null array pointer.");
  // The high bound of dimension 2 is entry 2*2 - 2 + 1 = 3, which is UB1.
  return bound_field(bounds, 2 * n - 2 + which);
}

}  // namespace

type *ada_resolved_type(type *t) {
  if (!t) return t;
  type *real = check_typedef(t);
  // A typedef of a fat pointer is an access to the array: it stays.
  if (TYPE_CODE(t) == TYPE_CODE_TYPEDEF && TYPE_CODE(real) == TYPE_CODE_STRUCT &&
      field_index(real, "P_BOUNDS") >= 0)
    return t;
  // An enumeration that is only declared has no literals, so the full type is looked up by name.
  // If none is found the stub itself is returned.
  if (TYPE_CODE(real) == TYPE_CODE_ENUM && TYPE_STUB(real) && TYPE_NAME(real))
    if (type *named = ada_find_type_by_name(TYPE_NAME(real))) return check_typedef(named);
  return real;
}

// A pointer to an array counts as well, one level deep. Callers that need the array itself must
// still follow the pointer.
bool ada_is_simple_array(type *t) {
  if (!t) return false;
  t = check_typedef(t);
  if (TYPE_CODE(t) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(t)) t = check_typedef(TYPE_TARGET_TYPE(t));
  return TYPE_CODE(t) == TYPE_CODE_ARRAY;
}

int ada_descriptor_bound_bitsize(type *t, int n, int which) {
  type *bounds = bounds_type(t);
  // A type without a bounds record is given zero dimensions, so this raises before the null type
  // reaches the field search.
  check_dimension(n, bounds ? ada_descriptor_dimensions(t) : 0, which ? "last" : "first");
  int i = field_index(bounds, ada_bound_names[2 * n - 2 + which]);
  if (i < 0) raise_error("Bad VELK array descriptor bounds");
  // A bound stored as a bit field reports its own width; a zero bit size means the field fills its
  // type.
  if (int bits = static_cast<int>(TYPE_FIELD_BITSIZE(bounds, i))) return bits;
  return 8 * static_cast<int>(TYPE_LENGTH(check_typedef(TYPE_FIELD_TYPE(bounds, i))));
}

int ada_array_dimensions(type *t) {
  if (!t) return 0;
  if (ada_is_array_descriptor(t)) return ada_descriptor_dimensions(t);
  int n = 0;
  // Counts nested array types, one per dimension. The cap of 64 ends the walk on a type that is
  // its own element.
  for (type *a = check_typedef(t); a && TYPE_CODE(a) == TYPE_CODE_ARRAY && n < 64;
       a = TYPE_TARGET_TYPE(a) ? check_typedef(TYPE_TARGET_TYPE(a)) : nullptr)
    n++;
  return n;
}

// Peels N dimensions off: for a matrix, 1 gives the type of a row and 2 the element. A negative N
// goes through all of them, and an N beyond the last stops at the element. A pointer to an array
// gives null here, unlike in ada_is_simple_array.
type *ada_array_element_type_of(type *t, int n) {
  if (!t) return nullptr;
  if (ada_is_array_descriptor(t)) {
    int dims = ada_descriptor_dimensions(t);
    if (dims == 0) return nullptr;
    int levels = n < 0 || n >= dims ? dims : n;
    type *p = data_type(t);
    for (int i = 0; i < levels && p && TYPE_CODE(p) == TYPE_CODE_ARRAY; i++)
      p = TYPE_TARGET_TYPE(p) ? check_typedef(TYPE_TARGET_TYPE(p)) : nullptr;
    return p;
  }
  if (TYPE_CODE(check_typedef(t)) != TYPE_CODE_ARRAY) return nullptr;
  type *p = check_typedef(t);
  for (int i = 0; (n < 0 || i < n) && p && TYPE_CODE(check_typedef(p)) == TYPE_CODE_ARRAY && i < 64;
       i++)
    p = TYPE_TARGET_TYPE(check_typedef(p));
  return p;
}

type *ada_array_index_type(type *t, int n, const char *name) {
  if (ada_is_simple_array(t)) {
    type *a = check_typedef(t);
    if (TYPE_CODE(a) == TYPE_CODE_PTR) a = check_typedef(TYPE_TARGET_TYPE(a));
    check_dimension(n, ada_array_dimensions(a), name);
    for (int i = 1; i < n; i++) a = check_typedef(TYPE_TARGET_TYPE(a));
    type *index = TYPE_NFIELDS(a) > 0 ? TYPE_INDEX_TYPE(a) : nullptr;
    // A range is replaced by the type it restricts, so an array indexed by part of an enumeration
    // reports the enumeration.
    if (index && TYPE_CODE(index) == TYPE_CODE_RANGE && TYPE_TARGET_TYPE(index))
      index = TYPE_TARGET_TYPE(index);
    // Null tells the caller that the index type is unknown; this is not an error.
    return index && TYPE_CODE(index) != TYPE_CODE_UNDEF ? index : nullptr;
  }
  if (ada_is_array_descriptor(t)) {
    check_dimension(n, ada_descriptor_dimensions(t), name);
    type *bounds = bounds_type(t);
    int i = field_index(bounds, ada_bound_names[2 * n - 2]);
    if (i < 0) raise_error("attempt to take bound of something that is not an array");
    return TYPE_FIELD_TYPE(bounds, i);
  }
  // Neither an array nor a descriptor: with zero dimensions this call always raises, and the
  // return below it is not reached.
  check_dimension(n, 0, name);
  return nullptr;
}

bool ada_is_string(type *t) {
  if (!t) return false;
  type *real = check_typedef(t);
  // Needed because ada_is_simple_array would accept a pointer to an array of characters.
  if (TYPE_CODE(real) == TYPE_CODE_PTR) return false;
  if (!ada_is_simple_array(real) && !ada_is_array_descriptor(t)) return false;
  // A type test: a descriptor whose bounds cannot be counted is no string
  // (printing it reports why).
  try {
    return ada_array_dimensions(t) == 1 && ada_is_character(ada_array_element_type_of(t, 1));
  } catch (const zek_exception_error &) {
    return false;
  }
}

value *ada_empty_array_value(type *array_type, int64_t low, int64_t high) {
  type *a = check_typedef(array_type);
  type *element = ada_array_element_type_of(a, 1);
  type *index =
      TYPE_CODE(a) == TYPE_CODE_ARRAY && TYPE_NFIELDS(a) > 0 ? TYPE_INDEX_TYPE(a) : nullptr;
  if (!element || !index) raise_error("attempt to take bound of something that is not an array");
  if (TYPE_CODE(index) == TYPE_CODE_RANGE && TYPE_TARGET_TYPE(index))
    index = TYPE_TARGET_TYPE(index);
  // A reversed range is normalised to end one below its start, so 5 .. 2 becomes 5 .. 4 and has no
  // elements. With high at or above low the result has that many zeroed elements.
  type *range = make_constant_range_type(nullptr, index, low, high < low ? low - 1 : high);
  type *result = make_array_type(nullptr, element, range);
  // Must come before value_zeroed, which makes room for the whole array.
  ada_check_varsize_limit(result);
  return value_zeroed(result, not_lval);
}

type *ada_simple_array_type_of(type *t) {
  if (ada_is_constrained_packed_array(t)) return ada_packed_array_shadow_type(t);
  if (ada_is_array_descriptor(t)) return data_type(t);
  return t;
}

int64_t ada_array_bound_of_type(type *t, int n, int which) {
  if (ada_is_constrained_packed_array(t)) t = ada_packed_array_shadow_type(t);
  // Anything that is no array answers 0 for the low bound and -1 for the high one, the bounds of
  // an empty array.
  if (!t || !ada_is_simple_array(t)) return -which;
  type *a = check_typedef(t);
  if (TYPE_CODE(a) == TYPE_CODE_PTR) a = check_typedef(TYPE_TARGET_TYPE(a));
  check_dimension(n, ada_array_dimensions(a), which ? "last" : "first");
  // A fixed instance has its real bounds already.
  type *description =
      TYPE_FIXED_INSTANCE(a) ? nullptr : ada_find_parallel_type_suffixed(a, "___XA");
  if (description) {
    description = check_typedef(description);
    ada_fixup_array_indexes_type(description);
  }
  type *index;
  if (description && n <= TYPE_NFIELDS(description)) {
    // The parallel type describes dimension N by its field N-1. It is preferred to the array's own
    // index type, which is used only when the description is missing or has too few fields.
    index = to_fixed_range_type(TYPE_FIELD_TYPE(description, n - 1));
  } else {
    for (int i = 1; i < n; i++) a = check_typedef(TYPE_TARGET_TYPE(a));
    index = TYPE_INDEX_TYPE(a);
  }
  return which ? ada_discrete_type_high_bound(index) : ada_discrete_type_low_bound(index);
}

int64_t ada_array_bound_of_value(value *v, int n, int which) {
  return value_bound(v, n, which, which ? "last" : "first");
}

int64_t ada_array_length_of_value(value *v, int n) {
  v = array_object(v);
  int64_t low = value_bound(v, n, 0, "length"), high = value_bound(v, n, 1, "length");
  if (type *index = ada_array_index_type(value_type(v), n, "length")) {
    // Enumeration indexes with gaps count by position.
    type *base = check_typedef(index);
    int64_t pos;
    if (TYPE_CODE(base) == TYPE_CODE_ENUM) {
      // An enumeration with values 1, 10 and 100 gives positions 0 and 2, hence a length of 3 and
      // not 100. A bound that matches no literal keeps its raw value.
      if (discrete_value_index(base, low, &pos)) low = pos;
      if (discrete_value_index(base, high, &pos)) high = pos;
    }
  }
  int64_t length;
  // Bounds come from the program and may span more than 64 bits can count, so both steps are
  // checked and not left to wrap.
  if (__builtin_sub_overflow(high, low, &length) || __builtin_add_overflow(length, 1, &length))
    raise_error("Value out of range.");
  return length;
}

value *ada_subscript_value(value *array, int count, value **indexes) {
  // The order matters: a descriptor becomes a pointer or array first, then the pointer is
  // followed, and only an actual array can be unpacked.
  value *v = ada_array_to_simple(value_strip_reference(array));
  if (TYPE_CODE(check_typedef(value_type(v))) == TYPE_CODE_PTR) v = value_dereference(v);
  if (ada_is_constrained_packed_array(value_type(v))) v = ada_unpack_array_value(v);
  // Elements smaller than their type have no address of their own, so the packed code takes all
  // the indexes together and not one level at a time.
  if (ada_array_element_bitsize(value_type(v)) != 0) return ada_packed_subscript(v, count, indexes);
  for (int i = 0; i < count; i++) {
    type *level = check_typedef(value_type(v));
    // The number reported is the count of dimensions already consumed, which is how many the array
    // has.
    if (TYPE_CODE(level) != TYPE_CODE_ARRAY) raise_error("too many subscripts (%d expected)", i);
    type *element = TYPE_TARGET_TYPE(level);
    int64_t low = 0, high = 0;
    if (!array_type_bounds(level, &low, &high)) raise_error("unable to determine array bounds");
    type *index = TYPE_NFIELDS(level) > 0 ? check_typedef(TYPE_INDEX_TYPE(level)) : nullptr;
    int64_t first = low, pos;
    if (index && TYPE_CODE(index) == TYPE_CODE_RANGE && TYPE_TARGET_TYPE(index))
      index = check_typedef(TYPE_TARGET_TYPE(index));
    // Elements are placed by position, so the low bound must be a position too. If the array
    // starts at the second literal, whose value is 10, first becomes 1 and not 10.
    if (index && TYPE_CODE(index) == TYPE_CODE_ENUM && discrete_value_index(index, low, &pos))
      first = pos;
    v = value_element_at(v, ada_position_of(indexes[i]), first);
    // An access to an unconstrained array stays an access.
    if (element && TYPE_CODE(element) == TYPE_CODE_TYPEDEF &&
        TYPE_CODE(value_type(v)) != TYPE_CODE_TYPEDEF && ada_is_fat_pointer(element))
      value_set_type(v, element);
  }
  return v;
}

// Looks for the bounds pointer only; ada_is_array_descriptor also verifies what the pointers lead
// to.
bool ada_is_fat_pointer(type *t) {
  type *base = descriptor_base(t);
  return base && TYPE_CODE(base) == TYPE_CODE_STRUCT && field_index(base, "P_BOUNDS") >= 0;
}

// Asks for the typedef itself, not just what it resolves to. ada_resolved_type and
// ada_subscript_value keep that typedef in place so that this test can still succeed later.
bool ada_is_unconstrained_array_access(type *t) {
  return t && TYPE_CODE(t) == TYPE_CODE_TYPEDEF &&
         TYPE_CODE(check_typedef(t)) == TYPE_CODE_STRUCT && ada_is_fat_pointer(t);
}

// Recognised by the name's suffix alone, as the pointer carries no fields to examine.
bool ada_is_thin_pointer(type *t) {
  type *base = descriptor_base(t);
  return base &&
         (ends_with(TYPE_NAME(base), "___XUT") || ends_with(TYPE_NAME(base), "___XUT___XVE"));
}

// The full test: the data must be an array and the bounds a record with at least one pair of
// fields. Code that reads bounds relies on it having passed.
bool ada_is_array_descriptor(type *t) {
  if (!ada_is_fat_pointer(t) && !ada_is_thin_pointer(t)) return false;
  type *data = data_type(t), *bounds = bounds_type(t);
  return data && TYPE_CODE(data) == TYPE_CODE_ARRAY && bounds &&
         TYPE_CODE(bounds) == TYPE_CODE_STRUCT && TYPE_NFIELDS(bounds) >= 2;
}

// A record with at least one of the two descriptor fields that still fails the full test, so it
// can be told apart from an ordinary record.
bool ada_is_malformed_descriptor(type *t) {
  type *base = descriptor_base(t);
  return base && TYPE_CODE(base) == TYPE_CODE_STRUCT &&
         (field_index(base, "P_BOUNDS") >= 0 || field_index(base, "P_ARRAY") >= 0) &&
         !ada_is_array_descriptor(t);
}

int ada_descriptor_dimensions(type *t) {
  type *bounds = bounds_type(t);
  if (!bounds) return 0;
  // Each dimension has a low and a high field, so four fields mean two dimensions.
  int dims = TYPE_NFIELDS(bounds) / 2;
  if (dims > max_dimensions) raise_error("Bad VELK array descriptor bounds");
  return dims;
}

value *ada_array_to_simple_pointer(value *descriptor) {
  type *t = value_type(descriptor);
  if (!ada_is_array_descriptor(t)) return descriptor;
  int dims = ada_descriptor_dimensions(t);
  CORE_ADDR data_address;
  value *bounds = descriptor_bounds(descriptor, &data_address);
  // Null means there are no bounds to build a type from. Callers turn it into an error themselves.
  if (!bounds) return nullptr;
  type *element = data_type(t);
  // Strips the declared array levels down to the element. The loop below rebuilds them with the
  // bounds found in the program.
  for (int d = 0; d < dims && TYPE_CODE(element) == TYPE_CODE_ARRAY; d++)
    element = check_typedef(TYPE_TARGET_TYPE(element));
  // Innermost dimension first; each level's size is checked before the
  // next one multiplies it.
  unsigned limit = ada_varsize_limit();
  type *array = element;
  // Packed data: each level's elements are the bits of the level inside.
  int64_t stride = ada_is_packed_array_type(t) ? decode_packed_array_bitsize(t) : 0;
  for (int k = dims; k >= 1; k--) {
    int64_t low = bound_field(bounds, 2 * k - 2), high = bound_field(bounds, 2 * k - 1);
    // The bounds are the index type's, an int's at most.
    if (low < INT32_MIN || low > INT32_MAX || high < INT32_MIN || high > INT32_MAX)
      raise_error("Value out of range.");
    using wide = unsigned __int128;
    // Subtracting as unsigned gives the right distance for negative bounds too: -3 .. 2 gives 5,
    // plus 1 makes 6. The 128-bit type matters in the next step, where a count of up to 2^32
    // multiplies a length that may itself be large.
    wide count =
        high < low
            ? 0
            : static_cast<wide>(static_cast<uint64_t>(high) - static_cast<uint64_t>(low)) + 1;
    // Packed sizes round up to whole bytes: 10 elements of 3 bits are 30 bits, (30 + 7) / 8 = 4
    // bytes.
    wide bytes =
        stride ? (count * static_cast<uint64_t>(stride) + 7) / 8 : count * TYPE_LENGTH(array);
    // Without a limit the type's length must still fit its field.
    if ((limit != 0 && bytes > limit) || bytes > (static_cast<wide>(1) << 40))
      raise_error("object size is larger than varsize-limit");
    type *index =
        TYPE_FIELD_TYPE(check_typedef(value_type(bounds)),
                        field_index(check_typedef(value_type(bounds)), ada_bound_names[2 * k - 2]));
    type *range = make_constant_range_type(nullptr, index, low, high);
    array = make_array_type(nullptr, array, range);
    if (stride) {
      // The bit size on field 0 marks the array as packed and gives its element width. The length
      // is replaced because make_array_type knows nothing of the packing.
      TYPE_FIELD_BITSIZE(array, 0) = static_cast<unsigned>(stride);
      TYPE_LENGTH(array) = static_cast<uint64_t>(bytes);
      // The next level out steps by the exact bits of this one, 30 in the example above, and not
      // by its rounded bytes. The check after it keeps the stride within an int for that level.
      stride = static_cast<int64_t>(count * static_cast<uint64_t>(stride));
      if (stride > INT32_MAX) raise_error("object size is larger than varsize-limit");
    }
  }
  // Only the bounds have been read so far; the array's data is left alone until someone follows
  // the pointer.
  return value_from_target_address(pointer_type_of(array), data_address);
}

value *ada_array_to_simple(value *descriptor) {
  if (!ada_is_array_descriptor(value_type(descriptor))) return descriptor;
  value *p = ada_array_to_simple_pointer(descriptor);
  if (!p) raise_error("Bounds unavailable for null array pointer.");
  // The finished type is measured before the dereference, so an oversized array is refused ahead
  // of any read of its elements.
  ada_check_varsize_limit(TYPE_TARGET_TYPE(value_type(p)));
  return value_dereference(p);
}

value *ada_force_to_memory(value *v) {
  // A value already in the program's memory is returned as it is, not copied, so its address
  // remains that of the original object.
  if (value_lval_const(v) == lval_memory) return v;
  type *t = value_type(v);
  uint64_t length = TYPE_LENGTH(check_typedef(t));
  // Checked before the program is asked for memory.
  ada_check_varsize_limit(t);
  value *space = allocate_inferior_memory(static_cast<LONGEST>(length));
  CORE_ADDR address = value_to_address(space);
  write_memory_or_error(address, value_get_contents(v), length);
  return value_lazy_at(t, address);
}

uint64_t ada_target_pointer_bits(value *v, type *pointer_type) {
  type *p = check_typedef(pointer_type);
  if (TYPE_CODE(p) != TYPE_CODE_PTR && TYPE_CODE(p) != TYPE_CODE_REF)
    raise_error("Attempt to take address of value not located in memory.");
  size_t length = TYPE_LENGTH(p);
  // The buffer below holds eight bytes, and a pointer of length zero would leave nothing to read
  // back.
  if (length == 0 || length > 8) raise_error("Value out of range.");
  zek_byte buffer[8] = {};
  // Storing the address as a pointer and reading the bytes back as an integer gives the bits as
  // the target keeps them, which on some machines differ from the plain address.
  store_typed_address(buffer, p, value_address(v));
  return bytes_to_unsigned_integer(buffer, length, type_byte_order(p));
}

namespace {

// Stores V into field FIELDNO of RECORD, at its bits.
void store_field(value *record, int fieldno, value *v) {
  type *t = check_typedef(value_type(record));
  LONGEST bit = TYPE_FIELD_BITPOS(t, fieldno);
  type *field_type = TYPE_FIELD_TYPE(t, fieldno);
  int bits = static_cast<int>(TYPE_FIELD_BITSIZE(t, fieldno));
  // A field without a bit size is stored at the full width of its type, so whole and packed fields
  // take the same path.
  if (bits == 0) bits = 8 * static_cast<int>(TYPE_LENGTH(check_typedef(field_type)));
  // A negative position would make both the division and the remainder below negative.
  if (bit < 0) raise_error("Bad VELK array descriptor");
  ada_assign_to_component(record,
                          ada_packed_component_value(record, nullptr, 0, bit / 8,
                                                     static_cast<int>(bit % 8), bits, field_type),
                          v);
}

}  // namespace

value *ada_make_array_descriptor(type *descriptor_type, value *array) {
  type *base = descriptor_base(descriptor_type);
  type *bounds_record = bounds_type(descriptor_type);
  if (!base || !bounds_record || TYPE_CODE(base) != TYPE_CODE_STRUCT || TYPE_NFIELDS(base) < 2)
    raise_error("Bad VELK array descriptor");
  // The bounds record is filled in the debugger first and moved to the program's memory once
  // complete, because the descriptor needs its address.
  value *bounds = value_zeroed(bounds_record, not_lval);
  for (int i = ada_descriptor_dimensions(descriptor_type); i >= 1; i--)
    for (int which = 0; which < 2; which++) {
      int f = field_index(bounds_record, ada_bound_names[2 * i - 2 + which]);
      if (f < 0) raise_error("Bad VELK array descriptor bounds");
      store_field(bounds, f,
                  value_from_integer(TYPE_FIELD_TYPE(bounds_record, f),
                                     ada_array_bound_of_value(array, i, which)));
    }
  bounds = ada_force_to_memory(bounds);
  value *descriptor = value_zeroed(base, not_lval);
  value *data = ada_force_to_memory(array);
  // The fields are filled by position, not by name: field 0 gets the address of the data and field
  // 1 that of the bounds. Both targets must already be in memory, hence the two moves above.
  for (int f = 0; f < 2; f++) {
    type *field_type = TYPE_FIELD_TYPE(base, f);
    value *target = f == 0 ? data : bounds;
    store_field(descriptor, f,
                value_from_integer(
                    field_type, static_cast<LONGEST>(ada_target_pointer_bits(target, field_type))));
  }
  descriptor = ada_force_to_memory(descriptor);
  // A formal that is a pointer to the descriptor receives the address of the new record; otherwise
  // the record itself is the argument.
  if (TYPE_CODE(check_typedef(descriptor_type)) == TYPE_CODE_PTR)
    return value_from_target_address(descriptor_type, value_address(descriptor));
  return descriptor;
}

// Fits an argument to the formal's type before a call. Arrays are tried first, because a
// descriptor may itself be a pointer and would otherwise be caught by the pointer cases below.
value *ada_convert_actual_argument(value *actual, type *formal) {
  type *actual_type = check_typedef(value_type(actual));
  type *formal_type = check_typedef(formal);
  auto target_of = [](type *t) {
    return TYPE_CODE(t) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(t) ? TYPE_TARGET_TYPE(t) : t;
  };
  type *formal_target = target_of(formal_type), *actual_target = target_of(actual_type);
  if (ada_is_array_descriptor(formal_target) &&
      TYPE_CODE(check_typedef(actual_target)) == TYPE_CODE_ARRAY)
    return ada_make_array_descriptor(formal, actual);
  if (TYPE_CODE(formal_type) == TYPE_CODE_PTR || TYPE_CODE(formal_type) == TYPE_CODE_REF) {
    value *address;
    if (TYPE_CODE(check_typedef(formal_target)) == TYPE_CODE_ARRAY &&
        ada_is_array_descriptor(actual_target)) {
      // The formal wants a bare pointer to the array, so the descriptor is reduced to its data
      // address and the bounds go no further than the pointer's type.
      address = ada_array_to_simple_pointer(actual);
      if (!address) raise_error("Bounds unavailable for null array pointer.");
    } else if (TYPE_CODE(formal_type) == TYPE_CODE_REF) {
      // A reference needs an address, so a value held elsewhere, such as in a register, is copied
      // into the program's memory. What the called function writes through the reference reaches
      // that copy only.
      if (value_lval_const(actual) != lval_memory)
        actual =
            ada_force_to_memory(value_from_bytes(value_type(actual), value_get_contents(actual)));
      address = value_take_address(actual);
    } else {
      // A pointer formal that involves no array descriptor takes the argument unchanged.
      return actual;
    }
    return value_cast_pointers(formal, address, 0);
  }
  // The formal is no pointer at this point, so a pointer argument stands for the object it
  // designates.
  if (TYPE_CODE(actual_type) == TYPE_CODE_PTR) return ada_dereference_pointer(actual);
  // An aligner is a record wrapped round the real value, which goes into its field 0.
  if (ada_is_aligner(formal)) {
    value *wrapped = value_zeroed(formal, not_lval);
    store_field(wrapped, 0, actual);
    return wrapped;
  }
  return actual;
}
