// Orphans: input sections no script rule took.  COMMON goes to the default
// common section, the rest to a section the emulation picks by flag class or
// to one of their own name; INSERT moves a script's sections into the
// default layout; output sections left empty go before allocation.
#pragma once

#include <cstdint>

#include "ld/lang/orphan_state.h"
#include "ld/lang/statements.h"

// Where orphans of one class go: after the script section NAME, and then
// after the ones already placed there.
struct orphan_place {
  const char *name;
  uint32_t flags;
  output_section_statement *statement;
  // The output-file section list slot the next orphan section takes.
  vof_section **section_slot;
  // The statement-list slot after the class's last inserted statements.
  link_statement **statement_slot;
  // The output_section_list entry the next orphan statement follows.
  output_section_statement *list_after;
};

// The emulation's test of compatible section types.
using section_match_fn = bool (*)(vof *output, vof_section *candidate, vof *input,
                                  vof_section *input_section);

void place_orphans();
output_section_statement *find_output_section_by_flags(const vof_section *section, uint32_t flags,
                                                       output_section_statement **exact,
                                                       section_match_fn match);
output_section_statement *insert_orphan_section(vof_section *section, const char *name,
                                                int constraint, output_section_statement *after,
                                                orphan_place *place, expression_tree *address,
                                                statement_list *children);
// The list slot where statements that follow AFTER's class go.
link_statement **orphan_insert_point(output_section_statement *after);
vof_section *previous_output_section(output_section_statement *statement);
void apply_insert_statements();
void strip_empty_output_sections();
