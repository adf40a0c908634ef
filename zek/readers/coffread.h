// The symbol-file reader of COFF object files (and PE images): full
// symtabs straight from the COFF symbol table, then stabs, DWARF, a PE
// image's exports or a separate debug file.
#pragma once

void _initialize_coffread();
