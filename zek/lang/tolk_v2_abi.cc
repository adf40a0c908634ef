// The old C++ ABI record: name predicates for marker-character spellings,
// virtual calls through the class's own table pointer field (entries are
// plain pointers or {delta, ?, pfn} records), run-time types from the
// table's symbol, and virtual bases reached through hidden pointer fields.
#include "zek/lang/tolk_v2_abi.h"

#include <cstdlib>
#include <cstring>

#include "libmoru/demangle.h"
#include "libmoru/safe_ctype.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/demangle.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

// Implements the ABI operations for an object layout where the virtual-table pointer is an
// ordinary named field and virtual bases are reached through hidden pointer fields. Name
// predicates classify symbols by their spelling; the run-time type lookup relies on the table-name
// test to accept the symbol at the table's address. Virtual calls, run-time types and base offsets
// each start from a value and its debug type, and raise an error or return null when the expected
// fields are absent. The initializer at the end collects these functions in one record and
// registers it.
int tolkv2_is_constructor_name(const char *name) {
  // The character test also accepts the terminating NUL: "__" qualifies.
  if (name[0] == '_' && name[1] == '_' &&
      (sch_isdigit(name[2]) || std::strchr("Qt", name[2]) != nullptr))
    return 1;
  return std::strncmp(name, "__ct__", 6) == 0 ? 1 : 0;
}

// Accepts an underscore, a marker character and another underscore, or the "__dt__" prefix. A
// match yields 2, not 1, so test the result for non-zero.
int tolkv2_is_destructor_name(const char *name) {
  if (name[0] == '_' && is_cxx_marker_char(name[1]) && name[2] == '_') return 2;
  return std::strncmp(name, "__dt__", 6) == 0 ? 2 : 0;
}

// Two spellings count: "_VT" or "_vt" followed by a marker character, or the prefix "__vt_".
int tolkv2_is_vtable_name(const char *name) {
  if ((std::strncmp(name, "_VT", 3) == 0 || std::strncmp(name, "_vt", 3) == 0) &&
      is_cxx_marker_char(name[3]))
    return 1;
  return std::strncmp(name, "__vt_", 5) == 0;
}

int tolkv2_is_operator_name(const char *name) { return std::strncmp(name, "operator", 8) == 0; }

[[noreturn]] void bad_vtable_type() {
  raise_error("I'm confused:  virtual function table has bad type");
}

// Fetches method j's function pointer from the object's table. On success *arg1p is replaced by
// the object to pass as this, which may have been cast and shifted; on an error it is left alone.
value *tolkv2_virtual_method_value(value **arg1p, fn_field *f, int j, type *t, int) {
  value *arg1 = *arg1p;
  type *type1 = check_typedef(value_type(arg1));
  // Stored offsets are biased by 2, so a voffset of 5 selects table entry 3.
  LONGEST vi = static_cast<LONGEST>(f[j].voffset) - 2;

  // The slot number belongs to the class that introduced the method. That class comes from the
  // method itself, then from the class holding t's table pointer, and lastly from t.
  type *fcontext = f[j].fcontext;
  if (fcontext == nullptr) fcontext = internal_type_vptr_basetype(t);
  if (fcontext == nullptr) fcontext = t;
  if (check_typedef(fcontext) != type1) {
    // The cast is made on the object's address and not on its contents, so the result refers to
    // the base part in place.
    arg1 = value_dereference(value_cast(pointer_type_of(fcontext), value_take_address(arg1)));
    type1 = check_typedef(value_type(arg1));
  }

  type *vptr_basetype = nullptr;
  int vptr_fieldno = find_vptr_fieldno(type1, &vptr_basetype);
  if (vptr_fieldno < 0) bad_vtable_type();
  value *vtbl = value_primitive_field(arg1, 0, vptr_fieldno, vptr_basetype ? vptr_basetype : type1);

  type *vtbl_type = check_typedef(value_type(vtbl));
  value *entry;
  // A table may be typed as a pointer to an array of entries, which is indexed, or as a pointer to
  // the first entry, which is stepped by whole entries.
  if (TYPE_CODE(vtbl_type) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(vtbl_type) &&
      TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(vtbl_type))) == TYPE_CODE_ARRAY)
    entry = value_index_array(value_dereference(vtbl), vi);
  else if (TYPE_CODE(vtbl_type) == TYPE_CODE_PTR)
    entry = value_dereference(value_pointer_add(vtbl, vi));
  else
    bad_vtable_type();

  type *entry_type = check_typedef(value_type(entry));
  value *vfn;
  // A record entry holds the this adjustment in field 0 and the function in field 2. A plain
  // pointer entry is the function itself and needs no adjustment.
  if (TYPE_CODE(entry_type) == TYPE_CODE_STRUCT && TYPE_NFIELDS(entry_type) >= 3) {
    // Move `this' by the entry's adjustment.
    value_set_offset(arg1, value_offset(arg1) + value_to_longest(value_member_at(entry, 0)));
    // Contents that were already fetched belong to the old offset, so the value is marked lazy and
    // read again.
    if (!value_lazy(arg1)) {
      value_set_lazy(arg1, 1);
      value_fetch_lazy(arg1);
    }
    vfn = value_member_at(entry, 2);
  } else if (TYPE_CODE(entry_type) == TYPE_CODE_PTR) {
    vfn = entry;
  } else {
    bad_vtable_type();
  }
  // Table entries have a generic type; the method's real signature is put on so that the call can
  // convert arguments and the result.
  value_set_type(vfn, pointer_type_of(f[j].fn_type));
  *arg1p = arg1;
  return vfn;
}

// Works out an object's dynamic class from the symbol at its table's address. The outputs are
// reset first, so an early null return leaves full at 0, top at -1 and using_enc at 0.
type *tolkv2_runtime_type(value *v, int *full, int64_t *top, int *using_enc) {
  if (full) *full = 0;
  if (top) *top = -1;
  if (using_enc) *using_enc = 0;

  type *known_type = check_typedef(value_type(v));
  if (TYPE_CODE(known_type) != TYPE_CODE_STRUCT) return nullptr;
  type *vtype = nullptr;
  int vptr_fieldno = find_vptr_fieldno(known_type, &vtype);
  if (vptr_fieldno < 0) return nullptr;
  if (vtype == nullptr) vtype = known_type;
  // The table pointer may belong to a base class; the value is converted to that class so the
  // field number applies.
  if (check_typedef(vtype) != known_type) {
    v = value_cast(vtype, v);
    if (using_enc) *using_enc = 1;
  }
  value *vptr = value_member_at(v, vptr_fieldno);
  if (value_address(vptr) == 0) return nullptr;
  CORE_ADDR vtbl = value_to_address(vptr);

  minimal_symbol *vtable_symbol = symbol_lookup_hooks().minimal_symbol_at_pc(vtbl).minsym;
  if (vtable_symbol == nullptr || vtable_symbol->linkage_name == nullptr ||
      !is_vtable_name(vtable_symbol->linkage_name))
    return nullptr;
  char *demangled =
      safe_demangle_name(vtable_symbol->linkage_name, DEMANGLE_PARAMS | DEMANGLE_ANSI);
  if (demangled == nullptr) return nullptr;
  // The demangled text is the class name, a blank and a description of the table. Cutting at the
  // first blank leaves the class name.
  if (char *blank = std::strchr(demangled, ' ')) *blank = '\0';
  type *rtti_type = cp_rtti_class_type(demangled, nullptr);
  std::free(demangled);
  if (rtti_type == nullptr) return nullptr;

  // With at most one base class the object is reported as complete, and top keeps its -1.
  if (type_n_baseclasses(rtti_type) < 2) {
    if (full) *full = 1;
    return rtti_type;
  }
  if (full && *full != 1 && top) {
    int rtti_vptr_fieldno = find_vptr_fieldno(rtti_type, nullptr);
    if (rtti_vptr_fieldno >= 0 && rtti_vptr_fieldno < TYPE_NFIELDS(rtti_type)) {
      *top = TYPE_FIELD_BITPOS(rtti_type, rtti_vptr_fieldno) / 8;
      // Full is settled here only for a positive top, by asking whether the known type is at least
      // as long as the run-time one.
      if (*top > 0) *full = TYPE_LENGTH(known_type) >= TYPE_LENGTH(rtti_type) ? 1 : 0;
    }
  }
  return rtti_type;
}

// Whether field INDEX of T is the hidden pointer to virtual base BASETYPE.
bool vb_match(type *t, int index, type *basetype) {
  const char *name = TYPE_FIELD_NAME(t, index);
  if (name == nullptr || name[0] != '_') return false;
  // Accepts "_vb" followed by a marker character, or a name that begins with "__vb_".
  bool pointer_field = (name[1] == 'v' && name[2] == 'b' && is_cxx_marker_char(name[3])) ||
                       std::strncmp(name + 1, "_vb_", 4) == 0;
  if (!pointer_field) return false;
  type *fieldtype = TYPE_FIELD_TYPE(t, index);
  if (fieldtype == nullptr || TYPE_CODE(fieldtype) != TYPE_CODE_PTR) return false;
  type *target = TYPE_TARGET_TYPE(fieldtype);
  if (target == basetype) return true;
  // The same class can be described by more than one type object, so equal names also count as a
  // match.
  return target && TYPE_NAME(basetype) && TYPE_NAME(target) &&
         std::strcmp(TYPE_NAME(basetype), TYPE_NAME(target)) == 0;
}

// Returns the byte offset of base class index. A non-virtual base has a fixed position; a virtual
// one is found by reading its hidden pointer out of the object's bytes.
int tolkv2_baseclass_offset(type *t, int index, const unsigned char *valaddr,
                            int64_t embedded_offset, uint64_t address, const value *val) {
  if (!BASETYPE_VIA_VIRTUAL(t, index)) return static_cast<int>(TYPE_FIELD_BITPOS(t, index) / 8);
  type *basetype = TYPE_BASECLASS(t, index);
  int n_baseclasses = TYPE_N_BASECLASSES(t);
  // Base classes occupy the first fields, so the search for hidden pointers begins after them.
  for (int i = n_baseclasses; i < TYPE_NFIELDS(t); ++i) {
    if (!vb_match(t, i, basetype)) continue;
    type *field_type = check_typedef(TYPE_FIELD_TYPE(t, i));
    LONGEST field_offset = TYPE_FIELD_BITPOS(t, i) / 8;
    LONGEST field_length = static_cast<LONGEST>(TYPE_LENGTH(field_type));
    LONGEST start = embedded_offset + field_offset;
    // A field outside the value's bytes (hostile debug information) is as
    // unreadable as one that was never fetched.
    bool inside =
        val != nullptr && valaddr != nullptr && start >= 0 &&
        start + field_length <= static_cast<LONGEST>(TYPE_LENGTH(value_get_enclosing_type(val)));
    if (!inside || !value_bytes_available(val, start, field_length))
      raise_error_with_code(ERRCODE_UNAVAILABLE, "Virtual baseclass pointer is not available");
    CORE_ADDR addr = unpack_as_pointer(field_type, valaddr + start);
    // The pointer is an absolute address. With pointer 0x1020, object address 0x1000 and embedded
    // offset 8, the result is 0x20 + 8 = 40.
    return static_cast<int>(static_cast<LONGEST>(addr) - static_cast<LONGEST>(address) +
                            embedded_offset);
  }
  // With no matching pointer in this class, the later bases are tried in turn; a zero answer moves
  // on to the next one.
  for (int i = index + 1; i < n_baseclasses; ++i) {
    int boffset = tolkv2_baseclass_offset(t, i, valaddr, embedded_offset, address, val);
    if (boffset) return boffset;
  }
  raise_error("Baseclass offset not found");
}

}  // namespace

void _initialize_tolk_v2_abi() {
  // The ABI list points at it for the process's life; written here only.
  static cxx_abi_ops tolk_v2_abi_ops;
  // Resetting the whole record first leaves the operations not assigned below at their
  // value-initialized state. The record is registered after its fields are filled in.
  tolk_v2_abi_ops = cxx_abi_ops{};
  tolk_v2_abi_ops.short_name = "tolk-v2";
  tolk_v2_abi_ops.longname = "TOLK OCRA++ Version 2 ABI";
  tolk_v2_abi_ops.doc = "OCRA++ Version 2 ABI";
  tolk_v2_abi_ops.is_constructor_name = tolkv2_is_constructor_name;
  tolk_v2_abi_ops.is_destructor_name = tolkv2_is_destructor_name;
  tolk_v2_abi_ops.is_vtable_name = tolkv2_is_vtable_name;
  tolk_v2_abi_ops.is_operator_name = tolkv2_is_operator_name;
  tolk_v2_abi_ops.virtual_method_value = tolkv2_virtual_method_value;
  tolk_v2_abi_ops.runtime_type = tolkv2_runtime_type;
  tolk_v2_abi_ops.baseclass_offset = tolkv2_baseclass_offset;
  add_cp_abi(&tolk_v2_abi_ops);
}
