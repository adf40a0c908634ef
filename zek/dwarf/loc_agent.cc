// placeholder
#include "zek/dwarf/loc_internal.h"
#include "zeksupport/errors.h"
void locexpr_compile_to_agent(symbol *, agent_expr *, axs_value *) { raise_error("not supported"); }
void loclist_compile_to_agent(symbol *, agent_expr *, axs_value *) { raise_error("not supported"); }
