// Step-over queries answered while no step-over can be in progress, and
// the resume entry points run control will supply.
#include "zek/breakpoint/infrun_pending.h"

#include "zeksupport/errors.h"

int step_over_covers_address(const address_space *, CORE_ADDR) { return 0; }
int thread_steps_over_breakpoint(int) { return 0; }
int step_over_removes_watchpoints() { return 0; }
void clear_proceed_status(int) { raise_error("not supported"); }
void proceed(CORE_ADDR, zek_signal) { raise_error("not supported"); }
