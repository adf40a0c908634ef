// Watchpoint triggers are not there yet: no watchpoint triggers.
#include "zek/infrun/breakpoint_pending.h"

bool note_triggered_watchpoints(const target_waitstatus &) { return false; }
bool software_watchpoint_active() { return false; }
void disable_watchpoints_for_call() {}
void enable_watchpoints_after_call() {}
