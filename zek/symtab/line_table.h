// Between code addresses and source positions: the compunit holding a pc,
// the line of a pc and where its code ends, the pcs a line starts at, the
// block at a pc, and where a function's body starts past its prologue.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/arch/symbols.h"

compunit_symtab *compunit_at_pc_in_section(uint64_t pc, obj_section *section);
void expand_compunit_containing_pc(uint64_t pc, obj_section *section);
symbol *static_symbol_at_address(uint64_t address);

// The blockvector of the unit holding the pc (of CUST when given) and,
// when asked, its innermost block there; null when no block holds it.
const blockvector *blockvector_at_pc_in_section(uint64_t pc, obj_section *section,
                                                const block **found, compunit_symtab *cust);
const blockvector *blockvector_at_pc(uint64_t pc, const block **found);
const block *block_at_pc_in_section(uint64_t pc, obj_section *section);

// The position of the pc; with PC_AFTER_CALL that of pc - 1 (a return
// address belongs to its call's line).
symtab_and_line source_line_at_pc_in_section(uint64_t pc, obj_section *section, int pc_after_call);
symtab *source_file_at_pc(uint64_t pc);
bool line_range_at_pc(uint64_t pc, uint64_t *start, uint64_t *end);

// The file table and line-table index that best fit a line: the line
// itself (exact) or the nearest greater line that has code.
symtab *best_symtab_for_line(symtab *st, int line, int *index, bool *exact);
bool line_start_pc(symtab *st, int line, uint64_t *pc);
bool line_address_range(const symtab_and_line &sal, uint64_t *start, uint64_t *end);
std::vector<uint64_t> pcs_for_symtab_line(symtab *st, int line, const linetable_entry **best_item);

// The position of a function's start, past its prologue when SKIP_TO_BODY,
// with the function containing it recorded.
symtab_and_line function_start_line_at_address(uint64_t func_addr, obj_section *section,
                                               bool skip_to_body);
symtab_and_line function_start_line_of_symbol(symbol *sym, bool skip_to_body);
// Moves a position at a function's start past its prologue (never back).
void skip_prologue_of_sal(symtab_and_line *sal);

// Where the line table says the prologue of the function at FUNC_ADDR
// ends, or 0.
uint64_t prologue_end_by_line_table(zekarch *arch, uint64_t func_addr);
// The line-table entry of the pc in the section (any when null).
symtab_and_line find_line_at_pc_in_section(uint64_t pc, obj_section *section, int notcurrent);
