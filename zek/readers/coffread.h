// The symbol-file reader of COFF object files (and PE images): full
// symtabs straight from the COFF symbol table, then stabs, DWARF, a PE
// image's exports or a separate debug file.
#pragma once

struct sym_fns;

extern const sym_fns coff_sym_fns;
void _initialize_coffread();
