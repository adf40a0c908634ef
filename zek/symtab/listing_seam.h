// What the list and edit commands need of source files and locations: the
// current source position, list-mode location resolution, line ranges and
// the printing of source lines.  Until symbol tables and the location
// parser exist there are no source files: the hooks are empty and every
// request fails as it does without symbols.  Tests install hooks; the
// symbol and location layers replace this file and keep the names.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/symtab/symtab.h"

// Flags of print_source_lines: no error for a missing file, and the file
// name before each line.
enum print_source_lines_flag { PRINT_SOURCE_LINES_NOERROR = 1, PRINT_SOURCE_LINES_FILENAME = 2 };

// The lines [first, stop) of a source file.
struct source_lines_range {
  int first = 1;
  int stop = 1;
};

struct listing_seam_hooks {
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
  // The name as the "filename-display" setting shows it.
  const char *(*file_name)(symtab *st) = nullptr;
  const char *(*full_path)(symtab *st) = nullptr;
  // The compilation directory of the file's unit, or null.
  const char *(*dirname)(symtab *st) = nullptr;
  const linetable *(*linetable_of)(symtab *st) = nullptr;
  // The line-table entry of the pc (file, line, start and end).
  symtab_and_line (*line_at_pc)(uint64_t pc, int notcurrent) = nullptr;
};
listing_seam_hooks set_listing_seam_hooks(const listing_seam_hooks &hooks);

// Full or partial symbols in some object file.
bool listing_symbols_loaded();
// "No symbol table is loaded.  Use the \"file\" command." without symbols;
// otherwise a default source position when none is current.
void ensure_default_source_position();
symtab_and_line current_source_position();
void set_current_source_position(symtab *st, int line);
// The first line of the last listing; 0 when nothing was listed since the
// current line was set.
int last_listing_first_line();
// The "listsize" setting: 10 by default, the largest int for unlimited.
int list_size_value();
void set_list_size_value(int lines);
source_lines_range make_line_range(int line, bool forward);
// Prints the range and moves the listing state past it.
void print_line_range(symtab *st, source_lines_range range, int flags);
std::vector<symtab_and_line> decode_list_location(const char **text, symtab *default_file,
                                                  int default_line);
const char *symtab_file_name(symtab *st);
const char *symtab_full_path(symtab *st);
const char *symtab_dirname(symtab *st);
const linetable *symtab_linetable(symtab *st);
// The line-table entry of the pc; with NOTCURRENT, that of pc - 1.
symtab_and_line source_line_at_pc(uint64_t pc, int notcurrent);
// Prints [first, stop) of the file without moving the listing state; the
// line after the last one printed.
int print_source_lines(symtab *st, int first, int stop, int flags);
// Forgets the listing state (tests, new symbol files).
void reset_listing_state();
