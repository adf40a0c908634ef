// What frame printing needs of source files and shared libraries beyond
// the listing state: the current position from a location, a symbol
// table's full name and language, and the library holding a pc.  Until symbol tables
// load there is no symbol table to list and no library: the queries find
// nothing.
#pragma once

#include <cstdint>

#include "zek/symtab/listing_seam.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/language_code.h"

struct program_space;

void set_current_source_symtab_and_line(const symtab_and_line &sal);
const char *symtab_fullname(symtab *st);
language symtab_language(symtab *st);
// The name of the shared library holding the pc, or null.
const char *solib_name_from_address(program_space *pspace, uint64_t pc);
