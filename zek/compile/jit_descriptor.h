// The JIT registration records in target memory: the descriptor a program
// keeps at "__jit_debug_descriptor" and its list of code entries, decoded
// in the target's byte order, with the walk of the list refusing a list
// that comes back on itself and images too large to read.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class zekarch;

struct jit_descriptor {
  uint32_t version = 0;
  uint32_t action_flag = 0;
  uint64_t relevant_entry = 0;
  uint64_t first_entry = 0;
};

struct jit_code_entry {
  uint64_t next_entry = 0;
  uint64_t prev_entry = 0;
  uint64_t symfile_addr = 0;
  uint64_t symfile_size = 0;
};

// Reads LEN bytes of target memory at ADDR; false when any byte is missing.
using jit_memory_reader = std::function<bool(uint64_t addr, uint8_t *buf, size_t len)>;

// The layout of one architecture: the pointer size and the byte order.
struct jit_layout {
  unsigned ptr_size = 4;
  bool big_endian = true;
  size_t descriptor_size() const { return 8 + 2 * ptr_size; }
  // Three pointers rounded up to the alignment of a 64-bit integer, then it.
  size_t entry_size() const { return (3 * ptr_size + 7) / 8 * 8 + 8; }
};
jit_layout jit_layout_of(zekarch *arch);

// The descriptor at ADDR, or false after "Unable to read JIT descriptor
// from remote memory" on the standard output.
bool jit_read_descriptor(const jit_layout &layout, const jit_memory_reader &read, uint64_t addr,
                         jit_descriptor *out);
// The code entry at ADDR; raises "Unable to read JIT code entry from remote
// memory!" when it cannot be read.
jit_code_entry jit_read_code_entry(const jit_layout &layout, const jit_memory_reader &read,
                                   uint64_t addr);
// Reads the entries from FIRST along next_entry until 0 and hands each to
// VISIT as it is read; an entry met a second time ends the walk with a
// warning, an unreadable one with an error.
void jit_walk_code_entries(const jit_layout &layout, const jit_memory_reader &read, uint64_t first,
                           const std::function<void(uint64_t, const jit_code_entry &)> &visit);
// The entries of that walk, with their addresses.
std::vector<std::pair<uint64_t, jit_code_entry>> jit_code_entries(const jit_layout &layout,
                                                                  const jit_memory_reader &read,
                                                                  uint64_t first);
// Whether an image of SIZE bytes may be read into the debugger: not past
// the target's address space nor a fixed cap; a warning otherwise.
bool jit_symfile_size_acceptable(const jit_layout &layout, const jit_code_entry &entry);

// Target memory through the target stack.
jit_memory_reader jit_target_memory();
