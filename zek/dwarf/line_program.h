// Line-number programs: the state machine of one unit's program run over
// its sequences, marking which files had rows and, while a full symbol
// table is built, feeding the rows to the unit's builder; and the builder
// subfile and row helpers the rest of the reader shares.
#pragma once

#include <cstdint>

#include "zek/dwarf/line_header.h"

class zekarch;
struct objfile;
struct subfile;
struct partial_symtab;

// Runs the program (when `decode_mapping`), then does the per-file work:
// with `record_lines` (a full symbol table is being built in the unit's
// builder) every file entry gets its subfile and symbol table; without it,
// given the unit's psymtab, every other file that gave rows gets an
// include psymtab depending on it.
void decode_line_program(line_header *lh, const char *comp_dir, dwarf2_cu *cu, bool record_lines,
                         uint64_t lowpc, bool decode_mapping, partial_symtab *pst = nullptr);

// The psymtab run alone: marks the files that gave rows.  It writes only
// `lh` and, with the unit's producer already checked and complaints off,
// may run on a worker while the main thread reads the unit's DIEs.
void mark_line_program_files(line_header *lh, dwarf2_cu *cu, uint64_t lowpc);
// After the run: an include psymtab, depending on `pst`, for every other
// file that gave rows.
void add_include_psymtabs(line_header *lh, const char *comp_dir, partial_symtab *pst, objfile *of);

// Starts the builder subfile for a file name and its directory.
void start_subfile_in_dir(dwarf2_cu *cu, const char *name, const char *dir);
// One row; with no unit it is only traced.
void record_line_row(zekarch *arch, subfile *sf, unsigned line, uint64_t address, dwarf2_cu *cu);
