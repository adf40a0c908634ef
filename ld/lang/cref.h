// Constructor sets and cross references: set elements the link callbacks
// announce become tables of data statements at the CONSTRUCTORS statement;
// every symbol definition and reference is recorded per file for --cref
// and for the NOCROSSREFS check.
#pragma once

#include <cstdio>

#include "vof/link.h"

// Constructor sets.
void add_set_element(vof_link_hash_entry *set, vof_reloc_code code, const char *name,
                     vof_section *section, vof_vma value);
void build_constructor_sets();
// The priority a _GLOBAL_.I.NNNNN style name encodes, -1 for any other.
int constructor_priority(const char *name);

// Cross references.
void add_cross_reference(const char *name, vof *file, vof_section *section, vof_vma value);
// Action 0 before an as-needed library loads, 1 when it was not needed
// (the table goes back to the snapshot), 2 when it was; false otherwise.
bool cref_as_needed_snapshot(vof *file, int action);
void print_cross_references(FILE *stream);
void check_nocrossrefs();

// Forgets every set and reference (a new link in the same process).
void cref_reset();
