// What the location modules share among themselves: pieced values and
// synthetic pointers, entry values, descriptions and agent translation,
// each defined in its own loc_*.cc file.
#pragma once

#include <vector>

#include "zek/arch/frame.h"
#include "zek/dwarf/loc.h"
#include "zek/value/value.h"

struct zek_exception;

// Pieced values (loc_composite.cc).
struct location_piece_closure {
  int refc = 1;
  dwarf2_per_cu_data *per_cu = nullptr;
  std::vector<expr_piece> pieces;
  frame_id frame{};
};
location_piece_closure *allocate_piece_closure(dwarf2_per_cu_data *per_cu,
                                               std::vector<expr_piece> &&pieces, frame_info *frame);
extern const lval_funcs pieced_location_funcs;
value *follow_synthetic_pointer(ULONGEST die, LONGEST byte_offset, dwarf2_per_cu_data *per_cu,
                                frame_info *frame, type *pointer_type, bool resolve_abstract);
value *die_variable_value(ULONGEST die, dwarf2_per_cu_data *per_cu);

// Entry values (loc_entry.cc).
unsigned int &entry_values_debug();
// Shows a no-entry-value failure when entry-value debugging is on.
void note_no_entry_value(const zek_exception &ex);
value *locexpr_read_value_at_entry(symbol *sym, frame_info *frame);
value *loclist_read_value_at_entry(symbol *sym, frame_info *frame);

// Descriptions (loc_describe.cc).
void locexpr_describe_location(symbol *sym, uint64_t pc, ui_file *stream);
void loclist_describe_location(symbol *sym, uint64_t pc, ui_file *stream);

// Agent translation (loc_agent.cc).
void locexpr_compile_to_agent(symbol *sym, agent_expr *ax, axs_value *value);
void loclist_compile_to_agent(symbol *sym, agent_expr *ax, axs_value *value);
