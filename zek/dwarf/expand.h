// Expanding a loaded DWARF unit into a full symbol table: the dispatcher
// over the DIE tree with its function, block and call-site scopes, the
// unit scope with its line table, and the symbols made from DIEs
// (variables, functions, constants, typedefs and tags).
#pragma once

#include <cstddef>
#include <cstdint>

#include "zek/dwarf/die.h"

struct symbol;
struct type;

// Processes one DIE by its tag.
void dwarf_process_die(die_info *die, dwarf2_cu *cu);

// Reads the unit's line-number program into its builder.
void handle_DW_AT_stmt_list(die_info *die, dwarf2_cu *cu, const char *comp_dir, uint64_t lowpc);

// Expands the unit (loading it first when needed) and every unit queued
// meanwhile; the unit's compunit, or null when it has none.
compunit_symtab *dwarf_expand_unit(dwarf2_per_cu_data *per_cu, bool skip_partial);
// Gives each compile unit just expanded that imports units its includes
// (the compunits of the units it reaches), then forgets the list.
void compute_just_expanded_includes(dwarf2_per_objfile *state);

// The DIE's full symbol on the right list of the builder; null when the
// DIE has no name.  A null type means the DIE's own DW_AT_type.
symbol *new_symbol(die_info *die, type *t, dwarf2_cu *cu, symbol *space = nullptr);

// Applies DW_AT_const_value or DW_AT_location to a symbol.
void dwarf_symbol_const_value(const attribute *attr, symbol *sym, dwarf2_cu *cu);
void dwarf_decode_symbol_location(const attribute *attr, symbol *sym, dwarf2_cu *cu);

void dwarf_read_variable(die_info *die, dwarf2_cu *cu);
// A Fortran COMMON block: its members, then the block's own symbol whose
// value lists them.
void dwarf_read_common_block(die_info *die, dwarf2_cu *cu);
void mark_common_block_symbol_computed(symbol *sym, die_info *common_die,
                                       const attribute *common_loc, const attribute *member_loc,
                                       dwarf2_cu *cu);

// The address of a block that is exactly one DW_OP_addr (unrelocated);
// false for any other block.
bool dwarf_block_single_address(const attribute_block *blk, dwarf2_cu *cu, uint64_t *addr);

// Function, lexical-block, inlined-subroutine and call-site scopes: each
// becomes a block of the unit's builder, a concrete instance inherits the
// children its abstract origin lists, and each call-site DIE becomes a
// call-site record of the unit.
void read_func_scope(die_info *die, dwarf2_cu *cu);
void dwarf_read_block_scope(die_info *die, dwarf2_cu *cu);
void dwarf_inherit_abstract_children(die_info *die, dwarf2_cu *cu);
void read_call_site_scope(die_info *die, dwarf2_cu *cu);

// Hands the unit's call sites to its compunit.
void dwarf_move_call_sites(dwarf2_cu *cu, struct compunit_symtab *cust);
