// What the location list asks of execution control's step-over state.
#pragma once

#include "zeksupport/common_types.h"
#include "zeksupport/signals.h"

struct address_space;

int stepping_past_instruction_at(const address_space *aspace, CORE_ADDR address);
int thread_is_stepping_over_breakpoint(int thread);
int stepping_past_nonsteppable_watchpoint();

// Resuming (zek/infrun).
void clear_proceed_status(int step);
void proceed(CORE_ADDR addr, zek_signal siggnal);
