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

// The SPARC layout hooks' state in a link.
struct sparc_layout_state {
  sparc_layout_state();  // the orphan classes as every link starts them
  orphan_place sparc_orphan_places[9];
  bool places_initialized = false;
};
