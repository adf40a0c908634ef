// Watchpoint triggers and breakpoint re-setting are not there yet: no
// watchpoint triggers, nothing is re-set.
#include "zek/infrun/breakpoint_pending.h"

bool note_triggered_watchpoints(const target_waitstatus &) { return false; }
bool software_watchpoint_active() { return false; }
void reset_breakpoints_for_new_inferior(int) {}
void update_breakpoints_after_exec() {}
void disable_watchpoints_for_call() {}
void enable_watchpoints_after_call() {}
