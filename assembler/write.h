// Writing the object at the end of assembly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "assembler/as.h"

// The object writer's part of an assembly.
struct writer_state {
  std::vector<std::unique_ptr<vof_reloc_entry[]>> reloc_storage;
  std::vector<std::unique_ptr<vof_reloc_entry *[]>> reloc_vectors;
  std::vector<asymbol *> output_symbols;
  std::vector<asymbol *> symbol_table;  // the library keeps a pointer to it
  // Extra padding given to a data alignment that follows a LEB128 value
  // whose size bounces (a value near a 7-bit boundary whose own size moves
  // the labels it measures): one more alignment unit lets the layout
  // settle.
  std::unordered_map<const frag *, uint64_t> alignment_extra;
};

// Settles everything and hands the sections, symbols and relocations to the
// object-file library.  After errors nothing is handed over unless
// WRITE_DESPITE_ERRORS (-Z), which then gets a complete object.
void finish_object_file(bool write_despite_errors);
// Number of fixups made (statistics).
int writer_fixup_count();
