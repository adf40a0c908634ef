// What run control asks of the breakpoint layer beyond zek/breakpoint:
// watchpoint triggers and software watchpoints, and re-setting
// breakpoints for a new or exec'd program.  Until those exist no
// watchpoint triggers and there is nothing to re-set.
#pragma once

#include "zek/breakpoint/breakpoint.h"
#include "zek/target/target.h"

bool note_triggered_watchpoints(const target_waitstatus &ws);
bool software_watchpoint_active();
void reset_breakpoints_for_new_inferior(int reason);
void update_breakpoints_after_exec();
