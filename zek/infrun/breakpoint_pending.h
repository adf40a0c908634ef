// What run control asks of the breakpoint layer beyond zek/breakpoint:
// watchpoint triggers and software watchpoints.  Until those exist no
// watchpoint triggers.
#pragma once

#include "zek/breakpoint/breakpoint.h"
#include "zek/target/target.h"

bool note_triggered_watchpoints(const target_waitstatus &ws);
bool software_watchpoint_active();
// Watchpoints put out of the way of an inferior call and back after it;
// with no watchpoint module there is nothing to set aside.
void disable_watchpoints_for_call();
void enable_watchpoints_after_call();
