// The C++ ABI forwarders: see cxx_abi.h.
#include "zek/value/cxx_abi.h"

#include "zek/support/session_reset.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

// Forwards layout-dependent C++ questions to the ABI record in current_cp_abi, reading the
// function pointer at the call so that a newly chosen ABI takes effect at once. An absent
// operation is met in different ways: the name tests and the method-pointer, vtable and typeid
// forwarders raise an error, the virtual-method and runtime-type ones return null, trampoline
// skipping and pass-by-reference return 0, and baseclass_offset asserts. The record has static
// storage and no initializer, so it starts zeroed and its operations count as absent until an ABI
// is copied in.
cxx_abi_ops current_cp_abi;

namespace {

// Assertions name the C++ ABI module.
constexpr char zek_source_file[] = "zek/cp-abi";

[[noreturn]] void missing(const char *function) {
  raise_error("ABI doesn't define required function %s", function);
}

// Shared by the four forwarders that print, measure, build and resolve method pointers, so that
// they refuse with one wording.
[[noreturn]] void no_method_pointers() {
  raise_error("ZEK does not support pointers to methods on this target");
}

}  // namespace

int is_constructor_name(const char *name) {
  if (current_cp_abi.is_constructor_name == nullptr) missing("is_constructor_name");
  return current_cp_abi.is_constructor_name(name);
}

int is_destructor_name(const char *name) {
  if (current_cp_abi.is_destructor_name == nullptr) missing("is_destructor_name");
  return current_cp_abi.is_destructor_name(name);
}

int is_vtable_name(const char *name) {
  if (current_cp_abi.is_vtable_name == nullptr) missing("is_vtable_name");
  return current_cp_abi.is_vtable_name(name);
}

int is_operator_name(const char *name) {
  if (current_cp_abi.is_operator_name == nullptr) missing("is_operator_name");
  return current_cp_abi.is_operator_name(name);
}

value *cxx_abi_virtual_method_value(value **arg1p, fn_field *f, int j, type *t, int offset) {
  if (current_cp_abi.virtual_method_value == nullptr) return nullptr;
  return current_cp_abi.virtual_method_value(arg1p, f, j, t, offset);
}

// Null covers several cases alike: the ABI has no operation, the value is not of a C++ class type,
// or the lookup raised an error. This function leaves the output arguments alone on the first two
// paths, so a caller must test the result before reading them.
type *value_runtime_class_type(value *v, int *full, int64_t *top, int *using_enc) {
  if (current_cp_abi.runtime_type == nullptr) return nullptr;
  // The typedef is resolved first, so that a value declared through a typedef of a class passes
  // the class test below.
  type *t = check_typedef(value_type(v));
  if (!HAVE_CPLUS_STRUCT(t)) return nullptr;
  try {
    return current_cp_abi.runtime_type(v, full, top, using_enc);
  } catch (const zek_exception_error &) {
    // An error of this kind means no runtime type was found; an exception of a type not derived
    // from it still passes through.
    return nullptr;
  }
}

int baseclass_offset(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                     uint64_t address, const value *val) {
  // The operation is a precondition here, not an option: cp_baseclass_offset comes this way
  // without testing the pointer when it has no override.
  zek_assert_as(current_cp_abi.baseclass_offset != nullptr,
                "current_cp_abi.baseclass_offset != NULL");
  try {
    return current_cp_abi.baseclass_offset(t, index, valaddr, embedded_offset, address, val);
  } catch (const zek_exception_error &ex) {
    // Unavailable data gets a message that fits base-class lookup but keeps its error code, so
    // callers that test the code still recognise it. Other errors go on unchanged.
    if (ex.error != ERRCODE_UNAVAILABLE) throw;
    raise_error_with_code(ex.error,
                          "Cannot determine virtual baseclass offset of incomplete object");
  }
}

void cxx_abi_print_method_pointer(const unsigned char *contents, type *t, ui_file *stream) {
  if (current_cp_abi.print_method_pointer == nullptr) no_method_pointers();
  current_cp_abi.print_method_pointer(contents, t, stream);
}

int cxx_abi_method_pointer_size(type *t) {
  if (current_cp_abi.method_pointer_size == nullptr) no_method_pointers();
  return current_cp_abi.method_pointer_size(t);
}

void cxx_abi_make_method_pointer(type *t, unsigned char *contents, uint64_t address,
                                 int is_virtual) {
  if (current_cp_abi.make_method_pointer == nullptr) no_method_pointers();
  current_cp_abi.make_method_pointer(t, contents, address, is_virtual);
}

value *cxx_abi_method_pointer_to_value(value **this_p, value *method_ptr) {
  if (current_cp_abi.method_pointer_to_value == nullptr) no_method_pointers();
  return current_cp_abi.method_pointer_to_value(this_p, method_ptr);
}

void cxx_abi_print_virtual_table(value *v) {
  if (current_cp_abi.print_virtual_table == nullptr)
    raise_error("ZEK cannot print the vtable on this target");
  current_cp_abi.print_virtual_table(v);
}

value *cxx_abi_typeid_value(value *v) {
  if (current_cp_abi.typeid_value == nullptr)
    raise_error("ZEK cannot find the typeid on this target");
  return current_cp_abi.typeid_value(v);
}

type *cxx_abi_typeid_type(zekarch *arch) {
  if (current_cp_abi.typeid_type == nullptr)
    raise_error("ZEK cannot find the type for 'typeid' on this target");
  return current_cp_abi.typeid_type(arch);
}

type *cxx_abi_type_from_type_info(value *type_info) {
  if (current_cp_abi.type_from_type_info == nullptr)
    raise_error("ZEK cannot find the type from a std::type_info on this target");
  return current_cp_abi.type_from_type_info(type_info);
}

std::string cxx_abi_type_name_from_type_info(value *type_info) {
  if (current_cp_abi.type_name_from_type_info == nullptr)
    raise_error("ZEK cannot find the type name from a std::type_info on this target");
  return current_cp_abi.type_name_from_type_info(type_info);
}

uint64_t cxx_abi_skip_trampoline(frame_info *frame, uint64_t pc) {
  if (current_cp_abi.skip_trampoline_pc == nullptr) return 0;
  return current_cp_abi.skip_trampoline_pc(frame, pc);
}

int cxx_abi_pass_by_reference(type *t) {
  if (current_cp_abi.pass_by_reference == nullptr) return 0;
  return current_cp_abi.pass_by_reference(t);
}

void _install_cxx_abi() { register_session_snapshot(current_cp_abi); }
