// The SPARC ELF emulation's hooks around layout: after the inputs are
// loaded, before and after allocation, and where orphan sections go.
#pragma once

#include "ld/lang/orphans.h"

void sparc_inputs_loaded();
void sparc_layout_starting();
void sparc_layout_done();
output_section_statement *sparc_orphan_placement(vof_section *section, const char *name,
                                                 int constraint);
// What an emulation does before allocation when it has nothing of its own.
void default_layout_starting();

// The orphan classes, in table order (for tests).
extern orphan_place sparc_orphan_places[9];
void sparc_layout_reset();
