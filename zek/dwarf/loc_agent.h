// DWARF locations translated to agent bytecode for tracepoints and
// conditions evaluated on the target.
#pragma once

#include "zek/dwarf/unit_services.h"

struct agent_expr;
struct axs_value;

// Appends the translation of [start, end) and sets the result description.
void dwarf2_compile_expr_to_ax(agent_expr *ax, axs_value *loc, unsigned addr_size,
                               const zek_byte *start, const zek_byte *end,
                               dwarf2_per_cu_data *per_cu);
// A load of nbits (1 to 64) from the address on the agent stack.
void access_memory(zekarch *arch, agent_expr *ax, int nbits);
