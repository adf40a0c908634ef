// What run control asks of the breakpoint layer beyond zek/breakpoint:
// re-setting breakpoints for a new or exec'd program.  Until that exists
// there is nothing to re-set.
#pragma once

#include "zek/breakpoint/breakpoint.h"
#include "zek/target/target.h"

void reset_breakpoints_for_new_inferior(int reason);
void update_breakpoints_after_exec();
