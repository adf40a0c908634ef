// The SPARC instruction table shared by the printer and the assembler: one
// row per mnemonic and operand spelling, the architecture levels, and the
// ASI, membar, prefetch and SPARClet register name tables with lookups.
#pragma once

#include <cstdint>

struct sparc_opcode_entry {
  const char *name;
  uint64_t match_bits;  // bits that must be 1 (low 32 used)
  uint64_t zero_bits;   // bits that must be 0 (low 32 used)
  const char *operands;
  uint32_t flags;
  uint32_t hw_caps;
  uint32_t hw_caps2;
  int16_t arch_mask;  // bit n: architecture index n of sparc_opcode_archs
};

inline constexpr uint32_t SPARC_DELAY_SLOT = 0x1;
inline constexpr uint32_t SPARC_ALIAS = 0x2;
inline constexpr uint32_t SPARC_UNCOND_BRANCH = 0x4;
inline constexpr uint32_t SPARC_COND_BRANCH = 0x8;
inline constexpr uint32_t SPARC_CALL = 0x10;
inline constexpr uint32_t SPARC_FP_OP = 0x20;
inline constexpr uint32_t SPARC_FP_BRANCH = 0x40;
inline constexpr uint32_t SPARC_PREFERRED_ALIAS = 0x80;

struct sparc_opcode_arch_entry {
  const char *name;
  int16_t accepts;
  uint32_t hw_caps;
  uint32_t hw_caps2;
};

enum sparc_opcode_arch_index : int {
  sparc_arch_v6,
  sparc_arch_v7,
  sparc_arch_v8,
  sparc_arch_leon,
  sparc_arch_sparclet,
  sparc_arch_sparclite,
  sparc_arch_v9,
  sparc_arch_v9a,
  sparc_arch_v9b,
  sparc_arch_v9c,
  sparc_arch_v9d,
  sparc_arch_v9e,
  sparc_arch_v9v,
  sparc_arch_v9m,
  sparc_arch_m8,
  sparc_arch_bad,
};

struct sparc_asi_entry {
  int value;
  const char *name;
  int16_t arch_mask;
};

struct sparc_name_value {
  int value;
  const char *name;
};

extern const sparc_opcode_entry sparc_opcodes[];
extern const int sparc_num_opcodes;
extern const sparc_opcode_arch_entry sparc_opcode_archs[];  // null-name terminated
extern const sparc_asi_entry sparc_asi_names[];             // null-name terminated
extern const sparc_name_value sparc_membar_names[];
extern const sparc_name_value sparc_prefetch_names[];
extern const sparc_name_value sparc_sparclet_cpreg_names[];

// Whether word is an instance of row.
constexpr bool sparc_word_matches(const sparc_opcode_entry &row, uint32_t word) {
  return (word & row.match_bits) == row.match_bits && (word & row.zero_bits) == 0;
}

int sparc_opcode_arch_by_name(const char *name);
const sparc_asi_entry *sparc_asi_by_name(const char *name);
const char *sparc_asi_name(int value);
int sparc_membar_by_name(const char *name);
const char *sparc_membar_name(int value);
int sparc_prefetch_by_name(const char *name);
const char *sparc_prefetch_name(int value);
int sparc_sparclet_reg_by_name(const char *name);
const char *sparc_sparclet_reg_name(int value);
