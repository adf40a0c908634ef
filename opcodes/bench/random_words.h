// Instruction words for the printer's benchmarks: rows a SPARC machine
// accepts, drawn at random with their free fields random, as big-endian
// bytes.  Shared by the printer's benchmark and the debugger's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "opcodes/sparc_dis.h"
#include "opcodes/sparc_opcodes.h"

inline std::vector<uint8_t> sparc_random_words(size_t count, uint64_t mach) {
  std::vector<const sparc_opcode_entry *> rows;
  for (int i = 0; i < sparc_num_opcodes; ++i)
    if (sparc_opcodes[i].arch_mask & sparc_mach_arch_masks[mach]) rows.push_back(&sparc_opcodes[i]);
  std::mt19937 random(12345);
  std::vector<uint8_t> bytes;
  bytes.reserve(count * 4);
  for (size_t i = 0; i < count; ++i) {
    const sparc_opcode_entry *row = rows[random() % rows.size()];
    uint32_t w = (static_cast<uint32_t>(random()) & ~static_cast<uint32_t>(row->zero_bits)) |
                 static_cast<uint32_t>(row->match_bits);
    bytes.insert(bytes.end(), {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w)});
  }
  return bytes;
}
