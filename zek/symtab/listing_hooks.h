// Where the list, edit and disassemble commands get the line tables of
// source files.
// The defaults are the plain behaviour; tests install their own answers,
// also for the listing's default position and line printing.  The listing
// itself is source_listing.h.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/arch/symbol_lookup.h"
#include "zek/support/installed_interface.h"
#include "zek/arch/symbols.h"

// Flags of print_source_lines (the listing's own flags).
enum print_source_lines_flag {
  PRINT_SOURCE_LINES_NOERROR = SOURCE_PRINT_QUIET,
  PRINT_SOURCE_LINES_FILENAME = SOURCE_PRINT_FILE_NAME
};

class listing_interface {
 public:
  virtual ~listing_interface() = default;
  // Whether symbols count as loaded besides the object files' own; the
  // default: no others.
  virtual bool symbols_loaded();
  // Chooses a default file and line when none is current: main's, else
  // the last source file read.
  virtual void select_default_source();
  // Prints [first, stop); the line after the last one printed.
  virtual int print_source_lines(symtab *st, int first, int stop, int flags);
  // The file's own line table.
  virtual const linetable *linetable_of(symtab *st);
  // The line-table entry of the pc (file, line, start and end).
  virtual symtab_and_line line_at_pc(uint64_t pc, int notcurrent);
};
// The installed answers (the listing asks them).
listing_interface &listing_hooks();

const linetable *symtab_linetable(symtab *st);
// The line-table entry of the pc; with NOTCURRENT, that of pc - 1.
symtab_and_line source_line_at_pc(uint64_t pc, int notcurrent);
