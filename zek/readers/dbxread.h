// The stabs symbol-file reader: one fast pass over a file's stab entries
// builds a partial symbol table per compilation unit, and a unit is read
// again into full symbols, blocks and lines when it is first needed.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/symtab/psymtab_record.h"
#include "zeksupport/language_code.h"

struct objfile;
struct partial_symtab;
struct compunit_symtab;
struct vof_section;
class debug_info_reader;

// Where a partial symtab's entries are, for its expansion.
struct stabs_unit_locator : psymtab_record_of<psymtab_record_kind::stabs_unit> {
  uint32_t offset;  // of the unit's first entry, in bytes
  uint32_t length;  // of its entries, in bytes
  uint32_t entry_size;
  uint32_t table_offset;        // of the entry table in the file
  uint32_t string_offset;       // always 0
  uint32_t file_string_offset;  // base of the unit's strings
  uint32_t lang;
};

// One stab entry, decoded.
struct stab_entry {
  uint32_t strx = 0;
  uint8_t type = 0;
  uint8_t other = 0;
  uint16_t desc = 0;
  uint64_t value = 0;
};

// Called by the ELF reader for a file with ".stab" and ".stabstr"
// sections: reads the string table and builds the partial symtabs.
void stabs_in_elf_build(objfile *of, vof_section *stab_section, vof_section *string_section);

// Called by the COFF reader with its ".stab" sections (read one after
// another as one table) and ".stabstr"; functions and lines are placed
// relative to TEXT_ADDRESS.
void stabs_in_coff_build(objfile *of, uint64_t text_address, uint32_t text_size,
                         const std::vector<vof_section *> &stab_sections,
                         vof_section *string_section);

// Registers the reader of a.out files, whose symbol table holds the stabs.
void _initialize_dbxread();

// The reader of stabs, in ELF, COFF and a.out files alike: partial
// symtabs built while the file is read, each expanded by read_stabs_unit.
extern const debug_info_reader &stabs_debug_reader;
void read_stabs_unit(partial_symtab *pst, objfile *of);
void expand_stabs_unit(objfile *of, partial_symtab *pst);

// Processes one debugging stab of the unit being expanded.
void process_one_symbol(int type, int desc, uint64_t value, const char *name, objfile *of,
                        language lang);

// Header bookkeeping of N_BINCL and N_EXCL for the unit being expanded.
void add_new_included_header(objfile *of, const char *name, uint64_t instance);
void reuse_included_header(objfile *of, const char *name, uint64_t instance);

// The next entry's string, for strings continued over several entries.
const char *next_stab_string(objfile *of);
