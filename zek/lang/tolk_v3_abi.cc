// The Itanium C++ ABI record: the virtual table an object points at (its
// address point lies after offset_to_top and type_info), the virtual-base
// offsets below it, run-time types from the table's "vtable for" symbol,
// typeid, two-word pointers to methods, thunks and "info vtbl".
#include "zek/lang/tolk_v3_abi.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "libmoru/cp_demangle.h"
#include "libmoru/demangle.h"
#include "zek/arch/arch.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/cli/cli_style.h"
#include "zek/inferior/target_access.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/c_typeprint.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/demangle.h"
#include "zek/value/type_compare.h"
#include "zek/lang/typeprint.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/parse.h"
#include "zek/value/printcmd.h"
#include "zek/value/symbolic_address.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Implements the Itanium ABI operations on top of a synthetic struct type that describes the fixed
// part of a virtual table. Most paths start with the dynamic-class test, read the pointer at the
// start of the object, step back to the start of that struct and then read an entry by field and
// index. Run-time types and typeid turn table and typeinfo addresses into names through linker
// symbols, and names back into types. The synthetic types are built on first use and kept per
// architecture, and the class test caches its answer in the type. The initializer registers the
// whole set and makes it the automatic default.
constexpr char zek_source_file[] = "zek/tolk-v3-abi";

// Base-class and member chains deeper than this come from hostile debug
// information; the walks stop there.
constexpr int max_class_depth = 200;

// The values serve as field numbers in the struct made by build_vtable_type, so both must keep the
// same order.
enum vtable_field {
  vtable_field_vcall_and_vbase_offsets,
  vtable_field_offset_to_top,
  vtable_field_type_info,
  vtable_field_virtual_functions
};

// Registered once, at start-up or on first use; fixed from then.
registry_data *vtable_type_key() {
  static registry_data *const key = register_zekarch_data_post_init();
  return key;
}

registry_data *std_type_info_key() {
  static registry_data *const key = register_zekarch_data_post_init();
  return key;
}

// Takes the type from the finished table type. It must therefore not be used while that type is
// being built, which would call back into the builder.
type *ptrdiff_type_of(zekarch *arch) {
  return TYPE_FIELD_TYPE(tolkv3_vtable_type(arch), vtable_field_offset_to_top);
}

int ptrdiff_size(zekarch *arch) { return static_cast<int>(TYPE_LENGTH(ptrdiff_type_of(arch))); }

// Describes the table around its address point. The two arrays have no elements because their real
// size varies by class: one runs downwards from the start of the struct, the other upwards from
// its end.
type *build_vtable_type(zekarch *arch) {
  const builtin_types *bt = arch_builtin_types(arch);
  type *ptrdiff = arch_type_integer(arch, zekarch_ptr_bit(arch), 0, "ptrdiff_t");
  type *void_ptr = bt->bt_data_ptr;
  type *fn_ptr = bt->bt_func_ptr;

  type *t = arch_composite_type(arch, "zek_tolk_v3_abi_vtable", TYPE_CODE_STRUCT);
  TYPE_SPECIFIC_FIELD(t) = TYPE_SPECIFIC_CPLUS_STUFF;
  // This is a shared default record with its const cast away; nothing may be written through it.
  TYPE_CPLUS_SPECIFIC(t) = const_cast<cplus_struct_info *>(&cplus_struct_default);
  struct {
    const char *name;
    type *field_type;
  } fields[] = {
      {"vcall_and_vbase_offsets", array_type_for_range(ptrdiff, 0, -1)},
      {"offset_to_top", ptrdiff},
      {"type_info", void_ptr},
      {"virtual_functions", array_type_for_range(fn_ptr, 0, -1)},
  };
  // Offsets are summed without padding. With 8-byte pointers the fields lie at 0, 0, 8 and 16 and
  // the struct is 16 bytes long, since the empty arrays add nothing.
  uint64_t offset = 0;
  for (const auto &f : fields) {
    type_field *field = append_composite_type_field_raw(t, f.name, f.field_type);
    field->loc.bitpos = static_cast<int64_t>(offset * 8);
    offset += TYPE_LENGTH(f.field_type);
  }
  TYPE_LENGTH(t) = offset;
  // Marks the table as lying in code space, which matters on machines with separate code and data
  // addresses.
  return make_qualified_type(t, TYPE_INSTANCE_FLAG_CODE_SPACE, nullptr);
}

type *build_std_type_info_type(zekarch *arch) {
  const builtin_types *bt = arch_builtin_types(arch);
  type *char_ptr = pointer_type_of(make_cv_type(1, 0, bt->bt_char));
  type *t = arch_composite_type(arch, "zek_tolk_v3_type_info", TYPE_CODE_STRUCT);
  TYPE_SPECIFIC_FIELD(t) = TYPE_SPECIFIC_CPLUS_STUFF;
  TYPE_CPLUS_SPECIFIC(t) = const_cast<cplus_struct_info *>(&cplus_struct_default);
  type_field *vptr = append_composite_type_field_raw(t, "_vptr.type_info", bt->bt_data_ptr);
  vptr->loc.bitpos = 0;
  type_field *name = append_composite_type_field_raw(t, "__name", char_ptr);
  name->loc.bitpos = static_cast<int64_t>(TYPE_LENGTH(bt->bt_data_ptr) * 8);
  TYPE_LENGTH(t) = TYPE_LENGTH(bt->bt_data_ptr) + TYPE_LENGTH(char_ptr);
  return t;
}

// Tells whether a class has a virtual table: it has a virtual base, a dynamic base or a virtual
// method of its own. Passing anything but a struct or union fails the assertion, and a union is
// never dynamic.
bool dynamic_class_1(type *t, int depth) {
  t = check_typedef(t);
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION,
                "TYPE_CODE (type) == TYPE_CODE_STRUCT || TYPE_CODE (type) == TYPE_CODE_UNION");
  if (TYPE_CODE(t) == TYPE_CODE_UNION) return false;
  // The cached state is 1 for yes, -1 for no and 0 for not yet known.
  if (HAVE_CPLUS_STRUCT(t) && TYPE_CPLUS_SPECIFIC(t)->is_dynamic != 0)
    return TYPE_CPLUS_SPECIFIC(t)->is_dynamic == 1;
  // The depth limit answers no without caching it, because the class has not been examined.
  if (depth > max_class_depth) return false;
  // The answer is stored in the type's C++ record, so the record is attached before its pointer is
  // taken.
  attach_cplus_specific_data(t);
  cplus_struct_info *info = TYPE_CPLUS_SPECIFIC(t);
  for (int i = 0; i < TYPE_N_BASECLASSES(t); ++i) {
    type *base = TYPE_BASECLASS(t, i);
    // A virtual base is enough by itself, as its offset has to be looked up in the table.
    if (BASETYPE_VIA_VIRTUAL(t, i) || (base && TYPE_CODE(check_typedef(base)) == TYPE_CODE_STRUCT &&
                                       dynamic_class_1(base, depth + 1))) {
      info->is_dynamic = 1;
      return true;
    }
  }
  // An offset above 1 marks a virtual method, since slot n is stored as n + 2.
  for (int i = 0; i < TYPE_NFN_FIELDS(t); ++i) {
    const fn_fieldlist &list = info->fn_fieldlists[i];
    for (int j = 0; j < list.length; ++j)
      if (list.fn_fields[j].voffset > 1) {
        info->is_dynamic = 1;
        return true;
      }
  }
  info->is_dynamic = -1;
  return false;
}

// The virtual table of an object of CONTAINER_TYPE at CONTAINER_ADDR, or
// null for a class without one.  The pointer is always at offset 0.
value *get_vtable(zekarch *arch, type *container_type, CORE_ADDR container_addr) {
  container_type = check_typedef(container_type);
  zek_assert_as(TYPE_CODE(container_type) == TYPE_CODE_STRUCT,
                "TYPE_CODE (container_type) == TYPE_CODE_STRUCT");
  // Without this test the first bytes of an ordinary object would be read as a table pointer.
  if (!tolkv3_dynamic_class(container_type)) return nullptr;
  type *vtable_type = tolkv3_vtable_type(arch);
  value *vtable_pointer = value_lazy_at(pointer_type_of(vtable_type), container_addr);
  CORE_ADDR vtable_address = value_to_address(vtable_pointer);
  // The object points at the address point, not at the start of the struct. If it holds 0x2010 and
  // the address point offset is 16, the table value is placed at 0x2000.
  return value_lazy_at(vtable_type, vtable_address - static_cast<CORE_ADDR>(
                                                         tolkv3_vtable_address_point_offset(arch)));
}

// Gives the address of entry index within a table field. The index is signed: virtual-base offsets
// lie below the table, so with 8-byte entries index -1 of a table at 0x2000 is at 0x1ff8.
CORE_ADDR vtable_field_address(zekarch *arch, value *vtable, vtable_field field, LONGEST index) {
  type *vtable_type = tolkv3_vtable_type(arch);
  CORE_ADDR base =
      value_address(vtable) + static_cast<CORE_ADDR>(TYPE_FIELD_BITPOS(vtable_type, field) / 8);
  // Function entries and offset entries can differ in size, so the step depends on the field.
  type *element = field == vtable_field_virtual_functions ? arch_builtin_types(arch)->bt_func_ptr
                                                          : ptrdiff_type_of(arch);
  return base + static_cast<CORE_ADDR>(index * static_cast<LONGEST>(TYPE_LENGTH(element)));
}

// Entry INDEX of the table's virtual functions, as a function pointer.
value *vtable_function_entry(zekarch *arch, value *vtable, LONGEST index) {
  type *fn_ptr = arch_builtin_types(arch)->bt_func_ptr;
  value *entry = value_lazy_at(
      fn_ptr, vtable_field_address(arch, vtable, vtable_field_virtual_functions, index));
  // On such architectures the table holds the function descriptors themselves, so the function
  // pointer is the entry's address and not its contents.
  if (zekarch_vtable_function_descriptors(arch)) entry = value_take_address(entry);
  return entry;
}

// Reads one signed offset from the table; both offset_to_top and the virtual-base offsets come
// through here.
LONGEST vtable_offset_entry(zekarch *arch, value *vtable, vtable_field field, LONGEST index) {
  return value_to_longest(
      value_lazy_at(ptrdiff_type_of(arch), vtable_field_address(arch, vtable, field, index)));
}

// Reads slot vtable_index of the container's table and gives it the method's type. The container
// must be of a dynamic class, otherwise the assertion fails.
value *get_virtual_fn(zekarch *arch, value *container, type *fntype, int vtable_index) {
  value *vtable = get_vtable(arch, value_type(container), value_address(container));
  zek_assert_as(vtable != nullptr, "vtable != NULL");
  value *vfn = vtable_function_entry(arch, vtable, vtable_index);
  return value_cast(pointer_type_of(fntype), vfn);
}

int tolkv3_is_vtable_name(const char *name) { return std::strncmp(name, "_ZTV", 4) == 0; }
int tolkv3_is_operator_name(const char *name) { return std::strncmp(name, "operator", 8) == 0; }

// Resolves method j of t for the object in *value_p. Slot numbers are relative to t's table, so an
// object of another class is first cast to t, and the caller receives the cast object to use as
// this.
value *tolkv3_virtual_method_value(value **value_p, fn_field *f, int j, type *t, int) {
  value *object = *value_p;
  type *values_type = check_typedef(value_type(object));
  if (TYPE_CODE(values_type) != TYPE_CODE_STRUCT)
    raise_error("Only classes can have virtual functions.");
  if (values_type != t) {
    object = value_cast(t, object);
    *value_p = object;
  }
  // Removes the bias of 2: a voffset of 4 is slot 2.
  return get_virtual_fn(get_type_arch(values_type), object, f[j].fn_type,
                        static_cast<int>(f[j].voffset) - 2);
}

// For a virtual base the field position is not a place in the object. It is the negative distance
// from the address point to the table entry that holds the real offset.
int tolkv3_baseclass_offset(type *t, int index, const unsigned char *, int64_t embedded_offset,
                            uint64_t address, const value *) {
  zekarch *arch = get_type_arch(t);
  if (!BASETYPE_VIA_VIRTUAL(t, index)) return static_cast<int>(TYPE_FIELD_BITPOS(t, index) / 8);
  int address_point = tolkv3_vtable_address_point_offset(arch);
  LONGEST cur_base_offset = TYPE_FIELD_BITPOS(t, index) / 8;
  // The entries for virtual bases lie below offset_to_top and type_info. With an address point at
  // 16, -16 or more would fall inside the fixed part.
  if (cur_base_offset >= -address_point)
    raise_error("Expected a negative vbase offset (old compiler?)");
  // Rebases the distance from the address point to the start of the struct. A position of -24
  // becomes -24 + 16 = -8, which is index -1 after division by 8.
  cur_base_offset += address_point;
  LONGEST ptr_size = TYPE_LENGTH(arch_builtin_types(arch)->bt_data_ptr);
  // The value is negative here, so it is negated before the remainder is taken. An uneven distance
  // would point into the middle of an entry.
  if ((-cur_base_offset) % ptr_size != 0) raise_error("Misaligned vbase offset.");
  cur_base_offset /= ptr_size;
  // The table is that of the object at address plus embedded_offset, so the answer fits the
  // object's actual layout, not just its static type.
  value *vtable = get_vtable(arch, t, address + static_cast<uint64_t>(embedded_offset));
  zek_assert_as(vtable != nullptr, "vtable != NULL");
  return static_cast<int>(
      vtable_offset_entry(arch, vtable, vtable_field_vcall_and_vbase_offsets, cur_base_offset));
}

// Finds the dynamic class from the symbol that covers the object's table. On a null return full
// and top may be untouched, so callers should set them beforehand.
type *tolkv3_runtime_type(value *v, int *full_p, int64_t *top_p, int *using_enc_p) {
  type *values_type = check_typedef(value_type(v));
  if (TYPE_CODE(values_type) != TYPE_CODE_STRUCT || !tolkv3_dynamic_class(values_type))
    return nullptr;
  if (using_enc_p) *using_enc_p = 0;
  zekarch *arch = get_type_arch(values_type);
  value *vtable = get_vtable(arch, values_type, value_to_address(value_take_address(v)));
  if (vtable == nullptr) return nullptr;

  // The lookup uses the start of the synthetic struct, which lies inside the table's storage.
  bound_minimal_symbol vtable_symbol = symbol_lookup_hooks().minimal_symbol_at_pc(
      value_address(vtable) + static_cast<CORE_ADDR>(value_get_embedded_offset(vtable)));
  if (vtable_symbol.minsym == nullptr) return nullptr;
  const char *name = msymbol_demangled_name(vtable_symbol.minsym);
  // A symbol with another kind of name cannot tell the class, so the user is warned and no type is
  // given.
  if (name == nullptr || std::strncmp(name, "vtable for ", 11) != 0) {
    const char *type_name = TYPE_NAME(values_type) ? TYPE_NAME(values_type) : "<unnamed type>";
    report_warning("can't find linker symbol for virtual table for `%s' value", type_name);
    if (name) report_warning("  found `%s' instead", name);
    return nullptr;
  }
  // The prefix "vtable for " is 11 characters long. A symbol version after "@" is cut off as well,
  // so "vtable for Foo@@V1" leaves "Foo".
  std::string class_name = name + 11;
  size_t at = class_name.find('@');
  if (at != std::string::npos) class_name.resize(at);

  type *run_time_type = cp_rtti_class_type(class_name.c_str(), nullptr);
  if (run_time_type == nullptr) return nullptr;

  // The table stores the distance from this subobject back to the complete object, so -16 means
  // that the subobject lies 16 bytes in and top becomes 16.
  LONGEST offset_to_top = vtable_offset_entry(arch, vtable, vtable_field_offset_to_top, 0);
  // The value is complete when its place in the enclosing value equals that distance and the
  // enclosing value is long enough for the run-time class.
  if (full_p)
    *full_p = -offset_to_top == value_get_embedded_offset(v) &&
              TYPE_LENGTH(value_get_enclosing_type(v)) >= TYPE_LENGTH(run_time_type);
  if (top_p) *top_p = -offset_to_top;
  return run_time_type;
}

// --- pointers to methods ---------------------------------------------------------

struct decoded_method_pointer {
  // True when the method is virtual; it decides how the next field is read.
  bool vbit;
  // The function's address, or for a virtual method the byte offset of its slot from the address
  // point.
  CORE_ADDR value;
  // Bytes to add to the object pointer before the call.
  LONGEST adjustment;
};

// Splits the two-word form into its parts. The first word is read both as an address and as a
// signed integer, because its meaning is not known until the virtual flag has been found.
decoded_method_pointer decode_method_pointer(zekarch *arch, const zek_byte *contents) {
  type *funcptr_type = arch_builtin_types(arch)->bt_func_ptr;
  type *offset_type = ptrdiff_type_of(arch);
  int byte_order = zekarch_byte_order_of(arch);
  CORE_ADDR ptr_value = extract_typed_address(contents, funcptr_type);
  LONGEST voffset = bytes_to_signed_integer(contents, TYPE_LENGTH(funcptr_type), byte_order);
  LONGEST adjustment = bytes_to_signed_integer(contents + TYPE_LENGTH(funcptr_type),
                                               TYPE_LENGTH(offset_type), byte_order);
  decoded_method_pointer d{};
  if (!zekarch_vbit_in_delta(arch)) {
    // The flag is the low bit of the first word: 17 means virtual, with slot offset 16.
    d.vbit = (voffset & 1) != 0;
    voffset &= ~static_cast<LONGEST>(1);
  } else {
    // Here the flag is in the second word and the adjustment is stored doubled: 33 means virtual
    // with an adjustment of 16.
    d.vbit = (adjustment & 1) != 0;
    adjustment >>= 1;
  }
  d.value = d.vbit ? static_cast<CORE_ADDR>(voffset) : ptr_value;
  d.adjustment = adjustment;
  return d;
}

// Looks for the virtual method behind a method pointer. Despite its name, voffset is a slot index
// here, already divided by the entry size. The result is the physical name, or null when none
// matches.
const char *find_method_in(type *domain, CORE_ADDR voffset, LONGEST adjustment, int depth) {
  domain = check_typedef(domain);
  if (depth > max_class_depth || TYPE_SPECIFIC_FIELD(domain) != TYPE_SPECIFIC_CPLUS_STUFF)
    return nullptr;
  // The class's own methods apply when nothing is left to adjust; otherwise the remaining
  // adjustment points into a base.
  if (adjustment == 0) {
    for (int i = 0; i < TYPE_NFN_FIELDS(domain); ++i) {
      const fn_fieldlist &list = TYPE_CPLUS_SPECIFIC(domain)->fn_fieldlists[i];
      for (int j = 0; j < list.length; ++j)
        if (list.fn_fields[j].voffset > 1 &&
            static_cast<CORE_ADDR>(list.fn_fields[j].voffset - 2) == voffset)
          return list.fn_fields[j].physname;
    }
  }
  for (int i = 0; i < TYPE_N_BASECLASSES(domain); ++i) {
    // The position of a virtual base is a table slot and cannot be compared with an adjustment.
    if (BASETYPE_VIA_VIRTUAL(domain, i)) continue;
    type *base = check_typedef(TYPE_BASECLASS(domain, i));
    LONGEST pos = TYPE_FIELD_BITPOS(domain, i) / 8;
    LONGEST len = static_cast<LONGEST>(TYPE_LENGTH(base));
    // Descends into the base that covers the adjustment. For a base at 16 of length 24, an
    // adjustment of 24 continues in that base with 8.
    if (adjustment >= pos && adjustment < pos + len)
      return find_method_in(base, voffset, adjustment - pos, depth + 1);
  }
  return nullptr;
}

int tolkv3_method_pointer_size(type *t) {
  return 2 * static_cast<int>(TYPE_LENGTH(arch_builtin_types(get_type_arch(t))->bt_data_ptr));
}

void tolkv3_print_method_pointer(const unsigned char *contents, type *t, ui_file *stream) {
  type *self_type = internal_type_self_type(t);
  zekarch *arch = get_type_arch(self_type);
  decoded_method_pointer d = decode_method_pointer(arch, contents);
  // A zero value is null only without the virtual flag; with it, zero is the first slot of the
  // table.
  if (d.value == 0 && !d.vbit) {
    puts_paged("NULL", stream);
    return;
  }
  if (d.vbit) {
    // The decoded value counts bytes, so offset 16 with 8-byte entries is slot 2.
    CORE_ADDR index = d.value / static_cast<CORE_ADDR>(ptrdiff_size(arch));
    if (const char *physname = find_method_in(self_type, index, d.adjustment, 0)) {
      char *demangled = safe_demangle_name(physname, DEMANGLE_PARAMS | DEMANGLE_ANSI);
      puts_paged("&virtual ", stream);
      puts_paged(demangled ? demangled : physname, stream);
      std::free(demangled);
      // A method found by name is complete as printed; the adjustment is shown only for the other
      // two forms.
      return;
    }
    puts_paged("&virtual table offset ", stream);
    puts_paged(signed_decimal_string(static_cast<LONGEST>(d.value)), stream);
  } else {
    puts_paged("(", stream);
    // The method's type goes in front of the address, like a cast.
    c_print_declaration(t, "", stream, -1, 0, &type_print_raw_options);
    puts_paged(") ", stream);
    value_print_options opts;
    copy_user_print_options(&opts);
    print_address_maybe_demangled(&opts, arch, d.value, stream, demangle());
  }
  if (d.adjustment != 0) {
    puts_paged(", this adjustment ", stream);
    puts_paged(signed_decimal_string(d.adjustment), stream);
  }
}

// Writes the two-word form that decode_method_pointer reads. For a virtual method, address is the
// byte offset of the slot. The adjustment written is zero.
void tolkv3_make_method_pointer(type *t, unsigned char *contents, uint64_t address,
                                int is_virtual) {
  zekarch *arch = get_type_arch(t);
  size_t size = TYPE_LENGTH(arch_builtin_types(arch)->bt_data_ptr);
  int byte_order = type_byte_order(t);
  if (!zekarch_vbit_in_delta(arch)) {
    // The low bit must be free for the flag. Slot offset 16 is stored as 17, and decoding gives 16
    // back.
    unsigned_integer_to_bytes(contents, size, byte_order, address | (is_virtual ? 1 : 0));
    unsigned_integer_to_bytes(contents + size, size, byte_order, 0);
  } else {
    unsigned_integer_to_bytes(contents, size, byte_order, address);
    // The adjustment is zero, so the second word holds the flag and nothing else.
    unsigned_integer_to_bytes(contents + size, size, byte_order, is_virtual ? 1 : 0);
  }
}

// Turns a method pointer and an object pointer into a callable function. *this_p is replaced by
// the adjusted pointer, which the caller must pass as this.
value *tolkv3_method_pointer_to_value(value **this_p, value *method_ptr) {
  type *member_type = check_typedef(value_type(method_ptr));
  type *self_type = internal_type_self_type(member_type);
  type *method_type = TYPE_TARGET_TYPE(member_type);
  zekarch *arch = get_type_arch(self_type);
  decoded_method_pointer d = decode_method_pointer(arch, value_get_contents(method_ptr));

  value *self = value_cast(pointer_type_of(self_type), *this_p);
  // The detour through a generic data pointer makes the adjustment count bytes; added to a class
  // pointer it would be scaled by the size of the class.
  self = value_cast(arch_builtin_types(arch)->bt_data_ptr, self);
  self = value_pointer_add(self, d.adjustment);
  self = value_cast(pointer_type_of(self_type), self);
  *this_p = self;
  if (d.vbit) {
    int index = static_cast<int>(d.value / static_cast<CORE_ADDR>(ptrdiff_size(arch)));
    // The slot is read from the table of the adjusted object, so an override in the run-time class
    // is found.
    return get_virtual_fn(arch, value_dereference(self), method_type, index);
  }
  return value_from_target_address(pointer_type_of(method_type), d.value);
}

// --- "info vtbl" ---------------------------------------------------------------------

struct value_and_voffset {
  // The first value met at this address, which is the outermost class that shares the table.
  value *subobject;
  // The highest slot found so far, or -1 while no virtual method has been seen.
  int max_vtable_index;
};

// A part's address is that of its value plus its place inside the enclosing object; using the
// first alone would make all parts of one object look the same.
CORE_ADDR subobject_address(value *v) {
  return value_address(v) + static_cast<CORE_ADDR>(value_get_embedded_offset(v));
}

// Walks the class hierarchy and records one entry for each address that has a table, with the
// highest slot in use there. Classes without a table end the walk.
void compute_vtable_size(std::unordered_map<CORE_ADDR, size_t> &seen,
                         std::vector<value_and_voffset> &records, value *v, int depth) {
  type *t = check_typedef(value_type(v));
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_STRUCT, "TYPE_CODE (type) == TYPE_CODE_STRUCT");
  if (!tolkv3_dynamic_class(t) || depth > max_class_depth) return;
  CORE_ADDR key = subobject_address(v);
  // A primary base starts at the same address as its derived class and uses the same table, so
  // both update one record, and the derived class, met first, supplies the name.
  auto [slot, added] = seen.try_emplace(key, records.size());
  if (added) records.push_back({v, -1});
  // This reference is finished with before the recursion below, which may grow the vector and move
  // its elements.
  value_and_voffset &record = records[slot->second];
  for (int i = 0; i < TYPE_NFN_FIELDS(t); ++i) {
    const fn_fieldlist &list = TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[i];
    for (int j = 0; j < list.length; ++j)
      if (list.fn_fields[j].voffset > 1)
        record.max_vtable_index =
            std::max(record.max_vtable_index, static_cast<int>(list.fn_fields[j].voffset) - 2);
  }
  for (int i = 0; i < TYPE_N_BASECLASSES(t); ++i) {
    type *base = check_typedef(TYPE_BASECLASS(t, i));
    if (TYPE_CODE(base) != TYPE_CODE_STRUCT) continue;
    // A virtual base lies where the object's table says, not at the
    // field's position, which encodes a slot of that table.
    LONGEST boffset = 0;
    value *part = BASETYPE_VIA_VIRTUAL(t, i) ? value_virtual_base(v, 0, t, i, &boffset)
                                             : value_primitive_field(v, 0, i, t);
    compute_vtable_size(seen, records, part, depth + 1);
  }
}

// Prints slots 0 to max_voffset inclusive. The table is not tested for null because the records
// come from classes that passed the dynamic test.
void print_one_vtable(zekarch *arch, value *v, int max_voffset) {
  type *t = check_typedef(value_type(v));
  value *vtable = get_vtable(arch, t, subobject_address(v));
  CORE_ADDR vt_addr = vtable_field_address(arch, vtable, vtable_field_virtual_functions, 0);
  stdout_printf_paged("vtable for '%s' @ %s (subobject @ %s):\n",
                      TYPE_NAME(t) ? TYPE_NAME(t) : "<unnamed type>", prefixed_hex_string(vt_addr),
                      prefixed_hex_string(subobject_address(v)));
  value_print_options opts;
  copy_user_print_options(&opts);
  for (int i = 0; i <= max_voffset; ++i) {
    stdout_printf_paged("[%d]: ", i);
    // Errors are caught per entry, so one unreadable slot prints its message and the rest of the
    // table still appears.
    try {
      CORE_ADDR addr = value_to_address(vtable_function_entry(arch, vtable, i));
      print_function_pointer(&opts, arch, addr, zek_stdout);
    } catch (const zek_exception_error &ex) {
      printf_styled_paged(zek_stdout, metadata_style().style(), "<error: %s>", ex.what());
    }
    stdout_puts_paged("\n");
  }
}

// Accepts an object, a reference or a pointer, brings it down to the object and prints the table
// of each subobject that has virtual methods.
void tolkv3_print_virtual_table(value *v) {
  v = value_strip_reference(v);
  type *t = check_typedef(value_type(v));
  if (TYPE_CODE(t) == TYPE_CODE_PTR) {
    v = value_dereference(v);
    t = check_typedef(value_type(v));
  }
  if (user_print_options.actual_objects) {
    // These start at zero because the run-time type lookup can return without setting them.
    int full = 0, using_enc = 0;
    LONGEST top = 0;
    type *rtti = value_runtime_class_type(v, &full, &top, &using_enc);
    v = value_complete_object(v, rtti, full, top, using_enc);
    // The tables are those of the run-time class, named after it.
    if (rtti != nullptr && value_get_enclosing_type(v) == rtti && v->lval == lval_memory)
      v = value_lazy_at(rtti, value_address(v));
    t = check_typedef(value_type(v));
  }
  zekarch *arch = get_type_arch(t);
  value *vtable = nullptr;
  if (TYPE_CODE(t) == TYPE_CODE_STRUCT)
    vtable = get_vtable(arch, t, value_to_address(value_take_address(v)));
  // Covers both a type that is not a struct and a class without a table.
  if (vtable == nullptr) {
    stdout_puts_paged("This object does not have a virtual function table\n");
    return;
  }
  std::unordered_map<CORE_ADDR, size_t> seen;
  std::vector<value_and_voffset> records;
  compute_vtable_size(seen, records, v, 0);
  // Orders the output by position in the object. The indices held in the map no longer fit after
  // this, so only the vector is used from here on.
  std::sort(records.begin(), records.end(),
            [](const value_and_voffset &a, const value_and_voffset &b) {
              return subobject_address(a.subobject) < subobject_address(b.subobject);
            });
  int count = 0;
  for (const value_and_voffset &record : records) {
    // A table can exist just for virtual-base offsets; it has no functions to list.
    if (record.max_vtable_index < 0) continue;
    if (count++ > 0) stdout_puts_paged("\n");
    print_one_vtable(arch, record.subobject, record.max_vtable_index);
  }
}

// --- typeid -------------------------------------------------------------------------------

type *tolkv3_typeid_type(zekarch *arch) {
  symbol *sym =
      symbol_lookup_hooks().lookup_symbol_in_scope("std::type_info", nullptr, STRUCT_DOMAIN).sym;
  // The program's own std::type_info is preferred, as it shows the real members; the built layout
  // is the fallback.
  if (sym != nullptr && symbol_type(sym) != nullptr) return symbol_type(sym);
  return tolkv3_std_type_info_type(arch);
}

// Yields the type_info object for a value. An object in memory of a dynamic class gives its
// run-time type through the table; anything else gives its static type through a symbol.
value *tolkv3_typeid_value(value *v) {
  bool in_memory = value_lval_const(v) == lval_memory;
  if (in_memory) v = value_strip_reference(v);
  type *t = check_typedef(value_type(v));
  if ((TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF) &&
      TYPE_TARGET_TYPE(t))
    t = check_typedef(TYPE_TARGET_TYPE(t));
  // Top-level const and volatile do not count in typeid, and they would also spoil the symbol
  // name.
  t = make_cv_type(0, 0, t);
  zekarch *arch = get_type_arch(t);

  std::string name = type_as_string(t);
  if (name.empty()) raise_error("cannot find typeinfo for unnamed type");
  // The name must match the demangler's spelling of the symbol, so it is put into canonical form;
  // if none is returned, the original name is kept.
  std::string canonical = cp_canonical_name_string(name.c_str());
  if (!canonical.empty()) name = canonical;

  type *typeinfo_type = tolkv3_typeid_type(arch);
  if (in_memory && TYPE_CODE(t) == TYPE_CODE_STRUCT && tolkv3_dynamic_class(t)) {
    value *vtable = get_vtable(arch, t, subobject_address(v));
    if (vtable == nullptr)
      raise_error("cannot find typeinfo for object of type '%s'", name.c_str());
    // The entry just before the address point holds a pointer to the type_info object, so it is
    // read as a pointer, cast to the right type and then followed.
    value *typeinfo_pointer =
        value_lazy_at(arch_builtin_types(arch)->bt_data_ptr,
                      vtable_field_address(arch, vtable, vtable_field_type_info, 0));
    return value_dereference(value_cast(pointer_type_of(typeinfo_type), typeinfo_pointer));
  }
  // Without a table to consult, the type_info object is found by its symbol, such as "typeinfo for
  // int".
  std::string sym_name = "typeinfo for " + name;
  bound_minimal_symbol msym =
      symbol_lookup_hooks().lookup_minimal_symbol(sym_name.c_str(), nullptr);
  if (msym.minsym == nullptr) raise_error("could not find typeinfo symbol for '%s'", name.c_str());
  return value_lazy_at(typeinfo_type,
                       symbol_lookup_hooks().get_msymbol_address(msym.of, msym.minsym));
}

// The reverse of the symbol search in typeid: the object's address gives a symbol, and its name
// gives the type.
std::string tolkv3_type_name_from_type_info(value *type_info) {
  CORE_ADDR addr = value_to_address(value_take_address(type_info));
  bound_minimal_symbol sym = symbol_lookup_hooks().minimal_symbol_at_pc(addr);
  if (sym.minsym == nullptr)
    raise_error("could not find minimal symbol for typeinfo address %s", prefixed_hex_string(addr));
  const char *demangled = msymbol_demangled_name(sym.minsym);
  if (demangled == nullptr || std::strncmp(demangled, "typeinfo for ", 13) != 0)
    raise_error("typeinfo symbol '%s' has unexpected name",
                sym.minsym->linkage_name ? sym.minsym->linkage_name : "");
  // Drops the 13 characters of "typeinfo for " and then any symbol version, so "typeinfo for
  // Foo@@V1" becomes "Foo".
  std::string name = demangled + 13;
  size_t at = name.find('@');
  if (at != std::string::npos) name.resize(at);
  return name;
}

type *tolkv3_type_from_type_info(value *type_info) {
  std::string name = tolkv3_type_name_from_type_info(type_info);
  // The name is parsed as an expression and evaluated for its type alone, which also handles names
  // that are not classes, such as "int" or templates.
  expression_up exp = parse_whole_expression(name.c_str());
  return value_type(evaluate_expression_type(exp.get()));
}

// --- thunks and arguments ---------------------------------------------------------------

uint64_t tolkv3_skip_trampoline_pc(frame_info *frame, uint64_t stop_pc) {
  // The frame may be null; the architecture is then taken from the object file once the target
  // function has been found.
  zekarch *arch = frame ? get_frame_arch(frame) : nullptr;
  uint64_t real_stop_pc = arch ? zekarch_skip_trampoline_code(arch, frame, stop_pc) : 0;
  // A zero from the architecture means that stop_pc is not in a trampoline, so the address itself
  // is examined.
  if (real_stop_pc == 0) real_stop_pc = stop_pc;
  bound_minimal_symbol thunk = symbol_lookup_hooks().minimal_symbol_at_pc(real_stop_pc);
  if (thunk.minsym == nullptr || thunk.of == nullptr) return 0;
  const char *thunk_name = msymbol_demangled_name(thunk.minsym);
  if (thunk_name == nullptr) return 0;
  // Thunks are recognised by their demangled name. Skipping the 10 characters of " thunk to "
  // turns "non-virtual thunk to D::f()" into "D::f()". A return of 0 means that there is no thunk
  // to skip.
  const char *to = std::strstr(thunk_name, " thunk to ");
  if (to == nullptr) return 0;
  // The search is limited to the object file that holds the thunk, so a function of the same name
  // elsewhere is not taken.
  bound_minimal_symbol function = symbol_lookup_hooks().lookup_minimal_symbol(to + 10, thunk.of);
  if (function.minsym == nullptr) return 0;
  uint64_t method_stop_pc = symbol_lookup_hooks().get_msymbol_address(function.of, function.minsym);
  if (arch == nullptr) arch = symbol_lookup_hooks().objfile_architecture(function.of);
  // A symbol's address may be that of a descriptor, and the function may in turn sit behind a
  // trampoline. Both are resolved in that order, and a zero result keeps the address found so far.
  if (uint64_t converted =
          zekarch_convert_from_func_ptr_addr(arch, method_stop_pc, top_of_target_stack()))
    method_stop_pc = converted;
  if (uint64_t real = zekarch_skip_trampoline_code(arch, frame, method_stop_pc))
    method_stop_pc = real;
  return method_stop_pc;
}

// Decides whether an argument of this type is passed as a pointer to a copy. A class with a
// virtual table, a user-written destructor or a user-written copy constructor is, and so is one
// with a data member that needs it.
int passed_by_reference_1(type *t, int depth) {
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION) return 0;
  if (depth > max_class_depth) return 0;
  if (tolkv3_dynamic_class(t)) return 1;
  if (TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_CPLUS_STUFF) {
    for (int i = 0; i < TYPE_NFN_FIELDS(t); ++i) {
      const fn_fieldlist &list = TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[i];
      for (int j = 0; j < list.length; ++j) {
        const fn_field &f = list.fn_fields[j];
        // Methods generated by the compiler do not force passing by reference.
        if (f.is_artificial) continue;
        if (list.name && list.name[0] == '~') return 1;
        if ((f.physname && is_constructor_name(f.physname)) || f.is_constructor) {
          type *fieldtype = f.fn_type;
          // A copy constructor is taken to have exactly two parameters, this and an lvalue
          // reference to the same class.
          if (fieldtype && TYPE_NFIELDS(fieldtype) == 2) {
            type *arg = TYPE_FIELD_TYPE(fieldtype, 1);
            if (arg && TYPE_CODE(arg) == TYPE_CODE_REF && TYPE_TARGET_TYPE(arg) &&
                class_types_same(check_typedef(TYPE_TARGET_TYPE(arg)), t))
              return 1;
          }
        }
      }
    }
  }
  for (int i = type_n_baseclasses(t); i < TYPE_NFIELDS(t); ++i)
    if (!field_is_static(&TYPE_FIELD(t, i)) && TYPE_FIELD_TYPE(t, i) &&
        passed_by_reference_1(TYPE_FIELD_TYPE(t, i), depth + 1))
      return 1;
  return 0;
}

int tolkv3_passed_by_reference(type *t) { return passed_by_reference_1(t, 0); }

}  // namespace

// Public form of the test, starting at depth 0. The first call on a type may write its cached
// state.
bool tolkv3_dynamic_class(type *t) { return dynamic_class_1(t, 0); }

// Returns the table type for an architecture, building it once. Later calls get the same type
// object, so field numbers and sizes agree between callers.
type *tolkv3_vtable_type(zekarch *arch) {
  type *t = static_cast<type *>(zekarch_data(arch, vtable_type_key()));
  if (t == nullptr) {
    t = build_vtable_type(arch);
    set_zekarch_data(arch, vtable_type_key(), t);
  }
  return t;
}

type *tolkv3_std_type_info_type(zekarch *arch) {
  type *t = static_cast<type *>(zekarch_data(arch, std_type_info_key()));
  if (t == nullptr) {
    t = build_std_type_info_type(arch);
    set_zekarch_data(arch, std_type_info_key(), t);
  }
  return t;
}

// The distance from the start of the synthetic struct to the first function slot, which is where
// objects point. With 8-byte pointers it is 16.
int tolkv3_vtable_address_point_offset(zekarch *arch) {
  return static_cast<int>(
      TYPE_FIELD_BITPOS(tolkv3_vtable_type(arch), vtable_field_virtual_functions) / 8);
}

void _initialize_tolk_v3_abi() {
  (void)vtable_type_key();
  (void)std_type_info_key();
  // The ABI list points at it for the process's life; written here only.
  static cxx_abi_ops tolk_v3_abi_ops;
  tolk_v3_abi_ops = cxx_abi_ops{};
  tolk_v3_abi_ops.short_name = "tolk-v3";
  tolk_v3_abi_ops.longname = "TOLK OCRA++ Version 3 ABI";
  tolk_v3_abi_ops.doc = "OCRA++ Version 3 ABI";
  tolk_v3_abi_ops.is_constructor_name = mangled_ctor_kind;
  tolk_v3_abi_ops.is_destructor_name = mangled_dtor_kind;
  tolk_v3_abi_ops.is_vtable_name = tolkv3_is_vtable_name;
  tolk_v3_abi_ops.is_operator_name = tolkv3_is_operator_name;
  tolk_v3_abi_ops.virtual_method_value = tolkv3_virtual_method_value;
  tolk_v3_abi_ops.runtime_type = tolkv3_runtime_type;
  tolk_v3_abi_ops.baseclass_offset = tolkv3_baseclass_offset;
  tolk_v3_abi_ops.print_method_pointer = tolkv3_print_method_pointer;
  tolk_v3_abi_ops.method_pointer_size = tolkv3_method_pointer_size;
  tolk_v3_abi_ops.make_method_pointer = tolkv3_make_method_pointer;
  tolk_v3_abi_ops.method_pointer_to_value = tolkv3_method_pointer_to_value;
  tolk_v3_abi_ops.print_virtual_table = tolkv3_print_virtual_table;
  tolk_v3_abi_ops.typeid_value = tolkv3_typeid_value;
  tolk_v3_abi_ops.typeid_type = tolkv3_typeid_type;
  tolk_v3_abi_ops.type_from_type_info = tolkv3_type_from_type_info;
  tolk_v3_abi_ops.type_name_from_type_info = tolkv3_type_name_from_type_info;
  tolk_v3_abi_ops.skip_trampoline_pc = tolkv3_skip_trampoline_pc;
  tolk_v3_abi_ops.pass_by_reference = tolkv3_passed_by_reference;
  add_cp_abi(&tolk_v3_abi_ops);
  // The default is chosen by name, so the record is registered under that name first.
  make_cp_abi_auto_default("tolk-v3");
}
