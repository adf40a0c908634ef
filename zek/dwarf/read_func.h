// Functions, lexical blocks, inlined subroutines and call sites of a unit
// being expanded: each scope becomes a block of the unit's builder, a
// concrete instance inherits the children its abstract origin lists, and
// each call-site DIE becomes a call-site record of the unit.
#pragma once

#include "zek/dwarf/die.h"

void read_func_scope(die_info *die, dwarf2_cu *cu);
void dwarf_read_block_scope(die_info *die, dwarf2_cu *cu);
void dwarf_inherit_abstract_children(die_info *die, dwarf2_cu *cu);
void read_call_site_scope(die_info *die, dwarf2_cu *cu);

// Hands the unit's call sites to its compunit.
void dwarf_move_call_sites(dwarf2_cu *cu, struct compunit_symtab *cust);
