// The C++ hook of the type layer: see cp_hooks.h.
#include "zek/value/cp_hooks.h"

#include "zek/value/cxx_abi.h"

namespace {

cp_hook_ops &hook_ops() {
  static cp_hook_ops ops;
  return ops;
}
}  // namespace

cp_hook_ops set_cp_hook_ops(const cp_hook_ops &ops) {
  cp_hook_ops old = hook_ops();
  hook_ops() = ops;
  return old;
}

const cp_hook_ops &current_cp_hook_ops() { return hook_ops(); }

int cp_baseclass_offset(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                        uint64_t address, const value *val) {
  if (hook_ops().baseclass_offset != nullptr)
    return hook_ops().baseclass_offset(t, index, valaddr, embedded_offset, address, val);
  return baseclass_offset(t, index, valaddr, embedded_offset, address, val);
}

bool cp_is_constructor_name(const char *physname) {
  if (hook_ops().is_constructor_name != nullptr) return hook_ops().is_constructor_name(physname);
  return current_cp_abi.is_constructor_name != nullptr &&
         current_cp_abi.is_constructor_name(physname) != 0;
}

bool cp_is_destructor_name(const char *physname) {
  if (hook_ops().is_destructor_name != nullptr) return hook_ops().is_destructor_name(physname);
  return current_cp_abi.is_destructor_name != nullptr &&
         current_cp_abi.is_destructor_name(physname) != 0;
}
