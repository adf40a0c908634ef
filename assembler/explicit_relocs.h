// The .reloc directive: relocations the source asks for by name, kept
// until the end of assembly, settled once symbol values are final and
// emitted among the fixups' relocations of their section.
#pragma once

#include <vector>

#include "assembler/as.h"

void s_explicit_reloc(int);
// Settles every record; a record that cannot be settled is reported and
// dropped.  Runs once, after the symbols are resolved and before the
// symbol table is built (the records mark the symbols they use).
void resolve_explicit_relocs();
// Removes the settled records of SECTION and returns their relocations in
// the order the directives were read.
std::vector<vof_reloc_entry> take_explicit_relocs(section_info *section);
