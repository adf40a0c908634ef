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
// Watchpoints put out of the way of an inferior call and back after it;
// with no watchpoint module there is nothing to set aside.
void disable_watchpoints_for_call();
void enable_watchpoints_after_call();
