// The C++ hook of the type layer: see cp_hooks.h.
#include "zek/value/cp_hooks.h"

#include "zek/value/cxx_abi.h"

// Routes C++ ABI questions from the type layer to the value layer's ABI code. The cp_ functions
// call the installed cp_abi_interface, whose methods here ask baseclass_offset or current_cp_abi.
int cp_abi_interface::baseclass_offset(type *t, int index, const unsigned char *valaddr,
                                       int64_t embedded_offset, uint64_t address,
                                       const value *val) {
  // The leading :: matters: without it the name would find this method and recurse.
  return ::baseclass_offset(t, index, valaddr, embedded_offset, address, val);
}

cp_abi_interface &cp_abi_hooks() { return *installed_interface<cp_abi_interface>(); }

bool cp_abi_interface::is_constructor_name(const char *physname) {
  // An ABI may leave this pointer null; the answer is then false.
  return current_cp_abi.is_constructor_name != nullptr &&
         current_cp_abi.is_constructor_name(physname) != 0;
}

bool cp_abi_interface::is_destructor_name(const char *physname) {
  return current_cp_abi.is_destructor_name != nullptr &&
         current_cp_abi.is_destructor_name(physname) != 0;
}

int cp_baseclass_offset(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                        uint64_t address, const value *val) {
  return cp_abi_hooks().baseclass_offset(t, index, valaddr, embedded_offset, address, val);
}

bool cp_is_constructor_name(const char *physname) {
  return cp_abi_hooks().is_constructor_name(physname);
}

bool cp_is_destructor_name(const char *physname) {
  return cp_abi_hooks().is_destructor_name(physname);
}
