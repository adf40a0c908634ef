// Address ranges and location attributes of DIEs: the range-list walker
// over .debug_ranges and .debug_rnglists, the pc bounds of a DIE, a scope
// and a subprogram, the ranges recorded on blocks, and the binding of a
// symbol (or a function's frame base) to its location list or expression.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "zek/dwarf/die.h"

struct block;
struct symbol;
struct partial_symtab;
struct dwarf2_loclist_baton;

// Ordered: a result of ranges or high-low is usable.
enum pc_range_status {
  PC_BOUNDS_NOT_PRESENT = 0,
  PC_BOUNDS_INVALID = 1,
  PC_BOUNDS_RANGES = 2,
  PC_BOUNDS_HIGH_LOW = 3,
};

// Walks the range list at a section offset (the unit's version chooses the
// section), calling the action with each non-empty [begin, end), both
// unrelocated; false when the list is bad (after a complaint).
bool dwarf_ranges_process(uint64_t offset, dwarf2_cu *cu,
                          const std::function<void(uint64_t, uint64_t)> &action);
// The range-list offset a DW_AT_ranges attribute of the DIE gives.
uint64_t ranges_offset(die_info *die, const attribute *attr, dwarf2_cu *cu);

// The smallest begin and largest end of the list; false when the list is
// bad or holds no non-empty range.  With a partial symtab each range also
// goes into the objfile's partial-symbol address map.
bool read_ranges_bounds(uint64_t offset, uint64_t *low, uint64_t *high, dwarf2_cu *cu,
                        partial_symtab *pst);

// The DIE's own bounds, unrelocated; written only for a usable result.
pc_range_status dwarf_pc_bounds(die_info *die, uint64_t *low, uint64_t *high, dwarf2_cu *cu,
                                partial_symtab *pst);
// Widens [*low, *high) by the DIE's bounds.
void dwarf_subprogram_pc_bounds(die_info *die, uint64_t *low, uint64_t *high, dwarf2_cu *cu);
// A scope's bounds from itself or its functions; low all ones and high 0
// when none were found.
void dwarf_scope_pc_bounds(die_info *die, uint64_t *low, uint64_t *high, dwarf2_cu *cu);

// Records the block's ranges in the unit's builder, relocated by base.
void record_block_ranges(die_info *die, block *blk, uint64_t base, dwarf2_cu *cu);

// Reduces a simple location expression (an address, a register number or
// an offset) to one number without a program; see the operations it takes
// in ranges.cc.
uint64_t decode_simple_location(const uint8_t *data, size_t size, dwarf2_cu *cu);

// A section-offset form naming a place inside the unit's location lists.
bool attr_is_location_list(const attribute *attr, dwarf2_cu *cu);
void fill_in_loclist_baton(dwarf2_cu *cu, dwarf2_loclist_baton *baton, const attribute *attr);
// Binds a symbol, or with is_block a function's frame base, to the
// location list or expression of the attribute.
void dwarf2_symbol_mark_computed(const attribute *attr, symbol *sym, dwarf2_cu *cu, bool is_block);
