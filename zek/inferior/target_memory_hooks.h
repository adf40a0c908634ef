// What the type layer asks of target memory: an address of a pointer-like
// type read through the target stack.  Tests may put their own reader in.
#pragma once

#include <cstdint>

struct type;

using read_memory_typed_address_fn = uint64_t (*)(uint64_t addr, type *t);

read_memory_typed_address_fn set_read_memory_typed_address(read_memory_typed_address_fn fn);
uint64_t read_memory_typed_address(uint64_t addr, type *t);
