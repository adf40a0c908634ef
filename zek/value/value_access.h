// Variables and registers as values: a symbol read in a frame by its
// address class, and a frame's registers as lazy register values.
#pragma once

#include "zek/arch/arch_values.h"
#include "zek/arch/symbols.h"
#include "zek/value/value.h"

symbol_needs_kind symbol_read_needs(symbol *sym);
bool symbol_needs_frame_to_read(symbol *sym);
value *read_var_value(symbol *var, const block *var_block, frame_info *frame);
value *default_read_var_value(symbol *var, const block *var_block, frame_info *frame);

value *typed_value_from_register(type *t, int regnum, frame_info *frame);
void read_frame_register_value(value *v, frame_info *frame);
CORE_ADDR address_in_register(int regnum, frame_info *frame);
