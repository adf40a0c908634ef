// Internals of the SPARC printer that tests and the benchmark look at: the
// machine-to-architecture table, register name tables, the row order and
// the bucket chains.
#pragma once

#include <cstdint>

#include "opcodes/sparc_opcodes.h"

struct sparc_hash_node {
  sparc_hash_node *next;
  const sparc_opcode_entry *row;
  // The row's bits, kept beside the link so that a chain walk reads only
  // the nodes.
  uint32_t match_bits;
  uint32_t zero_bits;
  // Register constraints of the row's spelling, found once at build time:
  // bit 0 rs1 = rd ('r'), bit 1 rs2 = rd ('O').
  uint8_t register_checks;
  // Whether the machine the chains were built for accepts the row; usable
  // rows sort first, so a walk for a usable row stops at the first other.
  bool usable;
};

extern const uint16_t sparc_mach_arch_masks[23];
extern const char *const sparc_reg_names[32];
extern const char *const sparc_freg_names[64];
extern const char *const sparc_priv_reg_names[17];
extern const char *const sparc_hpriv_reg_names[32];
extern const char *const sparc_asr_reg_names[13];

extern bool sparc_hash_ready;
extern uint64_t sparc_hash_mach;
extern uint16_t sparc_current_arch_mask;
extern const sparc_opcode_entry **sparc_sorted_rows;
extern sparc_hash_node *sparc_hash_nodes;
extern sparc_hash_node *sparc_opcode_hash[256];

// Bucket of a word: op selects a quarter, op2 or op3 the bucket within it.
unsigned sparc_bucket_of(uint32_t word);
int sparc_opcode_order(const sparc_opcode_entry *a, const sparc_opcode_entry *b);
void sparc_build_opcode_hash(const sparc_opcode_entry **rows, int count);
