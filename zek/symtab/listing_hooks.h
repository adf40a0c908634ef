// Where the list, edit and disassemble commands get list-mode location
// resolution (the location decoder) and the line tables of source files.
// Tests install hooks, which also stand in for the listing's default
// position and line printing; the listing itself is source_listing.h.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/symtab/source.h"
#include "zek/symtab/source_listing.h"
#include "zek/symtab/symtab.h"

// Flags of print_source_lines (the listing's own flags).
enum print_source_lines_flag {
  PRINT_SOURCE_LINES_NOERROR = SOURCE_PRINT_QUIET,
  PRINT_SOURCE_LINES_FILENAME = SOURCE_PRINT_FILE_NAME
};

struct listing_hook_record {
  // Whether a fake symbol table stands in for loaded symbols.
  bool (*symbols_loaded)() = nullptr;
  // A location parsed from the head of *text (advanced past it) and
  // resolved in list mode against the defaults.
  std::vector<symtab_and_line> (*decode_list_location)(const char **text, symtab *default_file,
                                                       int default_line) = nullptr;
  // Chooses a default file and line when none is current.
  void (*select_default_source)() = nullptr;
  // Prints [first, stop); the line after the last one printed.
  int (*print_source_lines)(symtab *st, int first, int stop, int flags) = nullptr;
  const linetable *(*linetable_of)(symtab *st) = nullptr;
  // The line-table entry of the pc (file, line, start and end).
  symtab_and_line (*line_at_pc)(uint64_t pc, int notcurrent) = nullptr;
};
listing_hook_record set_listing_hooks(const listing_hook_record &hooks);
// The installed hooks (the listing consults them first).
const listing_hook_record &listing_hooks();

std::vector<symtab_and_line> decode_list_location(const char **text, symtab *default_file,
                                                  int default_line);
const linetable *symtab_linetable(symtab *st);
// The line-table entry of the pc; with NOTCURRENT, that of pc - 1.
symtab_and_line source_line_at_pc(uint64_t pc, int notcurrent);
