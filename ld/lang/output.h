// Writing the output: the statement list becomes link orders (pieces of
// input sections, literal data, relocations to make) per output section,
// optionally split by relocation count or size, and the output format's
// final link writes them.
#pragma once

#include "ld/lang/statements.h"

void write_output_file();
void build_link_order(link_statement *statement, void *);
void split_output_sections();
vof_section *clone_split_section(vof *output, vof_section *section, const char *base_name,
                                 int *counter);
bool unsplittable_section_name(const char *name);
