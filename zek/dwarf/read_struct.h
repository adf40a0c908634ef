// Structure, union and class types from DIEs, once the type reader
// (zek/dwarf/read_type.h) has recorded their shell: the members gathered
// and attached (data members and bit fields, static members, base classes,
// methods with their virtual-table slots, nested types, template
// arguments, variants), and the rewriting of Rust unions that encode
// enumerations.
#pragma once

#include <cstdint>

#include "zek/dwarf/die.h"

struct type;
struct discriminant_info;

// Members, nested DIEs and the type's symbol (the DIE processor's entry).
void dwarf_process_struct_scope(die_info *die, dwarf2_cu *cu);
// DW_ACCESS_* of a member without DW_AT_accessibility.
int dwarf_default_accessibility(die_info *die, dwarf2_cu *cu);
// The discriminant record of a discriminated union, zeroed and attached.
discriminant_info *alloc_discriminant_info(type *t, int discriminant_index, int default_index);
// Rewrites the unit's Rust unions that encode enumerations.
void rust_union_quirks(dwarf2_cu *cu);
// The last segment of a Rust path: what follows its last ':' ("" for none);
// the one copy, which the Rust language unit uses too.
const char *rust_last_segment(const char *path);
