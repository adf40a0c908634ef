// What re-setting breakpoints asks of the watchpoint module before it is
// here: whether a watchpoint watches locals of a frame, and dropping its
// old value.  No watchpoint can be made yet, so neither is ever asked.
#pragma once

struct breakpoint;

bool watchpoint_bound_to_block(const breakpoint *b);
void invalidate_watchpoint_value(breakpoint *b);
