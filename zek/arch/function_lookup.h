// From a pc to its function: the function and block holding a pc with its
// range (a one-entry cache serves stepping) and the function types at an
// entry.
#pragma once

#include "zeksupport/common_types.h"

struct block;
struct obj_section;
struct symbol;
struct type;

CORE_ADDR function_start_at_pc(CORE_ADDR pc);
symbol *find_function_at_pc_in_section(CORE_ADDR pc, obj_section *section);
symbol *find_function_at_pc(CORE_ADDR pc);
symbol *containing_function_at_pc_in_section(CORE_ADDR pc, obj_section *section);
// The function holding the pc with its [start, end); false with every
// output cleared when none is known.
bool find_pc_partial_function(CORE_ADDR pc, const char **name, CORE_ADDR *start, CORE_ADDR *end,
                              const block **block_out = nullptr);
// The same, with the range that holds the function's entry.
bool find_function_entry_range_from_pc(CORE_ADDR pc, const char **name, CORE_ADDR *start,
                                       CORE_ADDR *end);
void clear_function_lookup_cache();
type *function_type_at_entry_pc(CORE_ADDR pc);
type *ifunc_target_type(CORE_ADDR resolver_addr);
