// The target-memory hook of the type layer: see target_memory_hooks.h.
#include "zek/inferior/target_memory_hooks.h"

#include "zek/inferior/target_access.h"
#include "zek/support/installed_interface.h"

// Sends the type layer's address reads to the target stack: read_memory_typed_address asks the
// installed reader, whose default read here calls read_memory_address_of_type, so a replaced
// reader redirects such calls.
uint64_t typed_address_reader::read(uint64_t addr, type *t) {
  return read_memory_address_of_type(addr, t);
}

typed_address_reader &typed_address_reader_hooks() {
  return *installed_interface<typed_address_reader>();
}

uint64_t read_memory_typed_address(uint64_t addr, type *t) {
  return typed_address_reader_hooks().read(addr, t);
}
