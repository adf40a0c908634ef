// Dynamic types and their resolution: see dyntype.h.  Resolution copies
// what it changes (on the owner's storage of the copied type) and leaves
// the original alone, except for data-location properties, which are
// rewritten to constants where they are found.
#include "zek/types/dyntype.h"

#include <algorithm>

#include "zek/cli/cli_style.h"
#include "zek/types/dwarf_property_hooks.h"
#include "zek/types/type_arch.h"
#include "zek/types/type_language.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/inferior/target_memory_hooks.h"
#include "zeksupport/errors.h"

namespace {
constexpr char zek_source_file[] = "zek/lang/types";

bool is_computed(const dynamic_prop *prop) {
  return prop != nullptr && (prop->kind == PROP_LOCEXPR || prop->kind == PROP_LOCLIST);
}

bool has_static_range(const range_bounds_record *bounds) {
  return bounds->low.kind == PROP_CONST && bounds->high.kind == PROP_CONST &&
         bounds->stride.kind == PROP_CONST;
}

// The address held by a pointer-like value of type T in debugger memory.
uint64_t extract_typed_address(const unsigned char *bytes, type *t) {
  uint64_t v = 0;
  size_t len = std::min<uint64_t>(TYPE_LENGTH(t), 8);
  if (type_byte_order(t) == ZEKARCH_BIG) {
    for (size_t i = 0; i < len; ++i) v = (v << 8) | bytes[i];
  } else {
    for (size_t i = len; i-- > 0;) v = (v << 8) | bytes[i];
  }
  return v;
}

// Makes a property that evaluates a constant, in place.
void evaluate_in_place(dynamic_prop *prop, const property_addr_info *addr_stack) {
  uint64_t value = 0;
  if (prop != nullptr && dwarf2_evaluate_property(prop, nullptr, addr_stack, &value)) {
    prop->kind = PROP_CONST;
    prop->data.const_val = static_cast<int64_t>(value);
  }
}

// A shallow copy with its own field array.
type *copy_with_own_fields(type *t) {
  type *resolved = copy_type(t);
  int n = TYPE_NFIELDS(t);
  auto *fields = static_cast<type_field *>(type_obstack_zalloc(resolved, sizeof(type_field) * n));
  std::copy(TYPE_FIELDS(t), TYPE_FIELDS(t) + n, fields);
  TYPE_FIELDS(resolved) = fields;
  return resolved;
}

type *resolve_dynamic_union(type *t, property_addr_info *addr_stack) {
  type *resolved = copy_with_own_fields(t);
  uint32_t max_len = 0;
  for (int i = 0; i < TYPE_NFIELDS(resolved); ++i) {
    if (field_is_static(&TYPE_FIELD(resolved, i))) continue;
    type *ft = resolve_dynamic_type_at(TYPE_FIELD_TYPE(resolved, i), addr_stack, false);
    TYPE_FIELD_TYPE(resolved, i) = ft;
    max_len = std::max(max_len, static_cast<uint32_t>(TYPE_LENGTH(ft)));
  }
  resolved->length = max_len;
  return resolved;
}

type *resolve_dynamic_struct(type *t, property_addr_info *addr_stack) {
  zek_assert_as(TYPE_NFIELDS(t) > 0, "TYPE_NFIELDS (type) > 0");
  type *resolved = copy_with_own_fields(t);
  uint64_t bit_length = 0;
  for (int i = 0; i < TYPE_NFIELDS(resolved); ++i) {
    type_field &f = TYPE_FIELD(resolved, i);
    if (field_is_static(&f)) continue;
    if (f.loc_kind != FIELD_LOC_KIND_BITPOS)
      raise_error("Cannot determine struct field location (invalid location kind)");
    property_addr_info pinfo{check_typedef(f.field_type), addr_stack->valaddr,
                             addr_stack->addr + static_cast<uint64_t>(f.loc.bitpos / 8),
                             addr_stack};
    f.field_type = resolve_dynamic_type_at(f.field_type, &pinfo, false);
    uint64_t end = static_cast<uint64_t>(f.loc.bitpos);
    end += f.bitsize != 0 ? f.bitsize : TYPE_LENGTH(check_typedef(f.field_type)) * 8;
    bit_length = std::max(bit_length, end);
  }
  if (!type_language_hooks().keeps_declared_record_length())
    resolved->length = (bit_length + 7) / 8;
  TYPE_TARGET_TYPE(resolved) = nullptr;
  return resolved;
}
}  // namespace

bool is_dynamic_type_internal(type *t, bool top_level) {
  t = check_typedef(t);
  if (top_level && TYPE_CODE(t) == TYPE_CODE_REF) t = check_typedef(TYPE_TARGET_TYPE(t));
  if (is_computed(find_dynamic_property(DYN_PROP_DATA_LOCATION, t))) return true;
  if (find_dynamic_property(DYN_PROP_ASSOCIATED, t) != nullptr) return true;
  if (find_dynamic_property(DYN_PROP_ALLOCATED, t) != nullptr) return true;
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_RANGE:
      return !has_static_range(TYPE_RANGE_DATA(t)) ||
             (TYPE_TARGET_TYPE(t) != nullptr &&
              is_dynamic_type_internal(TYPE_TARGET_TYPE(t), false));
    case TYPE_CODE_STRING:
    case TYPE_CODE_ARRAY: {
      zek_assert_as(TYPE_NFIELDS(t) == 1, "TYPE_NFIELDS (type) == 1");
      if (is_dynamic_type_internal(TYPE_INDEX_TYPE(t), false)) return true;
      if (is_dynamic_type_internal(TYPE_TARGET_TYPE(t), false)) return true;
      const dynamic_prop *stride = find_dynamic_property(DYN_PROP_BYTE_STRIDE, t);
      return stride != nullptr && stride->kind != PROP_CONST;
    }
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
      for (int i = 0; i < TYPE_NFIELDS(t); ++i)
        if (!field_is_static(&TYPE_FIELD(t, i)) &&
            is_dynamic_type_internal(TYPE_FIELD_TYPE(t, i), false))
          return true;
      return false;
    default:
      return false;
  }
}

bool type_is_dynamic(type *t) { return is_dynamic_type_internal(t, true); }

type *resolve_dynamic_range(type *dyn_range_type, property_addr_info *addr_stack) {
  zek_assert_as(TYPE_CODE(dyn_range_type) == TYPE_CODE_RANGE,
                "TYPE_CODE (dyn_range_type) == TYPE_CODE_RANGE");
  const range_bounds_record *bounds = TYPE_RANGE_DATA(dyn_range_type);
  uint64_t value = 0;
  dynamic_prop low{}, high{}, stride{};
  if (dwarf2_evaluate_property(&bounds->low, nullptr, addr_stack, &value)) {
    low.kind = PROP_CONST;
    low.data.const_val = static_cast<int64_t>(value);
  }
  if (dwarf2_evaluate_property(&bounds->high, nullptr, addr_stack, &value)) {
    high.kind = PROP_CONST;
    high.data.const_val = static_cast<int64_t>(value);
    if (bounds->flag_upper_bound_is_count)
      high.data.const_val = low.data.const_val + high.data.const_val - 1;
  }
  bool byte_stride = bounds->flag_is_byte_stride;
  if (dwarf2_evaluate_property(&bounds->stride, nullptr, addr_stack, &value)) {
    stride.kind = PROP_CONST;
    stride.data.const_val = static_cast<int64_t>(value);
    int64_t unit_bits =
        8LL * type_arch_hooks().addressable_memory_unit_size(get_type_arch(dyn_range_type));
    if (!byte_stride && stride.data.const_val % unit_bits != 0)
      raise_error(
          "bit strides that are not a multiple of the byte size are currently not supported");
  } else {
    byte_stride = true;
  }
  type *target = TYPE_TARGET_TYPE(dyn_range_type);
  type *static_target = resolve_dynamic_type_at(target, addr_stack, false);
  type *result = create_range_type_with_stride(copy_type(dyn_range_type), static_target, &low,
                                               &high, bounds->bias, &stride, byte_stride);
  TYPE_RANGE_DATA(result)->flag_bound_evaluated = 1;
  return result;
}

type *resolve_dynamic_array_or_string(type *t, property_addr_info *addr_stack) {
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_ARRAY || TYPE_CODE(t) == TYPE_CODE_STRING,
                "TYPE_CODE (type) == TYPE_CODE_ARRAY || TYPE_CODE (type) == TYPE_CODE_STRING");
  t = copy_type(t);
  type *range = resolve_dynamic_range(check_typedef(TYPE_INDEX_TYPE(t)), addr_stack);
  // The length depends on these two: evaluate them before the rebuild.
  evaluate_in_place(find_dynamic_property(DYN_PROP_ALLOCATED, t), addr_stack);
  evaluate_in_place(find_dynamic_property(DYN_PROP_ASSOCIATED, t), addr_stack);

  type *element = TYPE_TARGET_TYPE(t);
  type *dim = check_typedef(element);
  if (TYPE_CODE(dim) == TYPE_CODE_ARRAY) element = resolve_dynamic_array_or_string(dim, addr_stack);

  unsigned bit_stride = 0;
  if (dynamic_prop *prop = find_dynamic_property(DYN_PROP_BYTE_STRIDE, t)) {
    uint64_t value = 0;
    if (dwarf2_evaluate_property(prop, nullptr, addr_stack, &value)) {
      remove_dynamic_property(DYN_PROP_BYTE_STRIDE, t);
      bit_stride = static_cast<unsigned>(value * 8);
    } else {
      report_warning("cannot determine array stride for type %s",
                     TYPE_NAME(t) ? TYPE_NAME(t) : "<no name>");
    }
  } else {
    bit_stride = TYPE_FIELD_BITSIZE(t, 0);
  }
  int code = TYPE_CODE(t);
  type *result = make_array_type_with_stride(t, element, range, nullptr, bit_stride);
  TYPE_CODE(result) = code;
  return result;
}

type *resolve_dynamic_type_at(type *t, property_addr_info *addr_stack, bool top_level) {
  type *real_type = check_typedef(t);
  if (!is_dynamic_type_internal(real_type, top_level)) return t;

  type *resolved;
  if (TYPE_CODE(t) == TYPE_CODE_TYPEDEF) {
    resolved = copy_type(t);
    TYPE_TARGET_TYPE(resolved) =
        resolve_dynamic_type_at(TYPE_TARGET_TYPE(t), addr_stack, top_level);
  } else {
    t = real_type;
    switch (TYPE_CODE(t)) {
      case TYPE_CODE_REF: {
        property_addr_info pinfo{check_typedef(TYPE_TARGET_TYPE(t)), nullptr, 0, addr_stack};
        pinfo.addr = addr_stack->valaddr != nullptr
                         ? extract_typed_address(addr_stack->valaddr, t)
                         : read_memory_typed_address(addr_stack->addr, t);
        resolved = copy_type(t);
        TYPE_TARGET_TYPE(resolved) =
            resolve_dynamic_type_at(TYPE_TARGET_TYPE(t), &pinfo, top_level);
        break;
      }
      case TYPE_CODE_STRING:
      case TYPE_CODE_ARRAY:
        resolved = resolve_dynamic_array_or_string(t, addr_stack);
        break;
      case TYPE_CODE_RANGE:
        resolved = resolve_dynamic_range(t, addr_stack);
        break;
      case TYPE_CODE_UNION:
        resolved = resolve_dynamic_union(t, addr_stack);
        break;
      case TYPE_CODE_STRUCT:
        resolved = resolve_dynamic_struct(t, addr_stack);
        break;
      default:
        resolved = t;
        break;
    }
  }
  evaluate_in_place(find_dynamic_property(DYN_PROP_DATA_LOCATION, resolved), addr_stack);
  return resolved;
}

type *type_resolve_dynamic(type *t, const unsigned char *valaddr, uint64_t addr) {
  property_addr_info pinfo{check_typedef(t), valaddr, addr, nullptr};
  return resolve_dynamic_type_at(t, &pinfo, true);
}

bool type_is_unallocated(const type *t) {
  const dynamic_prop *prop = find_dynamic_property(DYN_PROP_ALLOCATED, t);
  return prop != nullptr && prop->kind == PROP_CONST && prop->data.const_val == 0;
}

bool type_is_unassociated(const type *t) {
  const dynamic_prop *prop = find_dynamic_property(DYN_PROP_ASSOCIATED, t);
  return prop != nullptr && prop->kind == PROP_CONST && prop->data.const_val == 0;
}

void print_not_allocated(ui_file *stream) {
  puts_styled_paged("<not allocated>", metadata_style().style(), stream);
}

void print_not_associated(ui_file *stream) {
  puts_styled_paged("<not associated>", metadata_style().style(), stream);
}
