// What the location list asks of execution control's step-over state.
#pragma once

#include "zeksupport/common_types.h"
#include "zeksupport/signals.h"

struct address_space;

int step_over_covers_address(const address_space *aspace, CORE_ADDR address);
int thread_steps_over_breakpoint(int thread);
int step_over_removes_watchpoints();

// Resuming (zek/infrun).
void clear_proceed_status(int step);
void proceed(CORE_ADDR addr, zek_signal siggnal);
