// The map file: the report -M and -Map write of where everything went (the
// as-needed libraries, common symbols, discarded input sections, memory
// regions and the whole statement list with final addresses and sizes).
// The archive-member lines come from the callbacks while inputs load.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ld/lang/statements.h"

// The map file's state in a link.
struct map_file_state {
  // The running address of the map walk.
  uint64_t map_dot = 0;
  bool common_header_printed = false;
  // Symbols of each input section, gathered once before the statement walk.
  std::unordered_map<const vof_section *, std::vector<vof_link_hash_entry *>> section_symbols;
};

// Printed while the layout pass runs, each only when a map file is open.
void map_print_as_needed_notes();
void map_print_common_symbol(const char *name, uint64_t size, vof *file);

// The rest of the report, after the output is laid out.
void write_map_file();

void map_print_statement(link_statement *statement, output_section_statement *output);
void map_print_input_section(vof_section *section, bool discarded);
void map_print_symbol(vof_link_hash_entry *symbol, vof_section *section);
void print_region_attributes(uint32_t flags);

// Prints statements to standard error instead of the map file: all from
// STATEMENT on for a negative COUNT, else at most COUNT.  A debugging aid.
void debug_print_statements(link_statement *statement, int count);
