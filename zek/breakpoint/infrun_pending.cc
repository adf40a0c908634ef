// Step-over queries answered while no step-over can be in progress, and
// the resume entry points run control will supply.
#include "zek/breakpoint/infrun_pending.h"

#include "zeksupport/errors.h"

int stepping_past_instruction_at(const address_space *, CORE_ADDR) { return 0; }
int thread_is_stepping_over_breakpoint(int) { return 0; }
int stepping_past_nonsteppable_watchpoint() { return 0; }
void clear_proceed_status(int) { raise_error("not supported"); }
void proceed(CORE_ADDR, zek_signal) { raise_error("not supported"); }
