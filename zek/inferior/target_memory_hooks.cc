// The target-memory hook of the type layer: see target_memory_hooks.h.
#include "zek/support/session_reset.h"
#include "zek/inferior/target_memory_hooks.h"

#include "zek/inferior/target_access.h"

namespace {
read_memory_typed_address_fn &reader() {
  static read_memory_typed_address_fn fn = nullptr;
  return fn;
}

const session_snapshot_registration reader_reset(reader());
}  // namespace

read_memory_typed_address_fn set_read_memory_typed_address(read_memory_typed_address_fn fn) {
  read_memory_typed_address_fn old = reader();
  reader() = fn;
  return old;
}

uint64_t read_memory_typed_address(uint64_t addr, type *t) {
  if (reader() != nullptr) return reader()(addr, t);
  return read_memory_address_of_type(addr, t);
}
