// What the type layer asks of target memory: an address of a pointer-like
// type read through the target stack.  Tests may put their own reader in.
#pragma once

#include <cstdint>

struct type;

// The default reads through the target stack.
class typed_address_reader {
 public:
  virtual ~typed_address_reader() = default;
  virtual uint64_t read(uint64_t addr, type *t);
};
typed_address_reader &typed_address_reader_hooks();

uint64_t read_memory_typed_address(uint64_t addr, type *t);
