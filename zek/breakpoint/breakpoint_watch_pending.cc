// Stand-ins for the watchpoint module's state until it exists: there are
// no watchpoint objects to look into.
#include "zek/breakpoint/breakpoint_watch_pending.h"

bool watchpoint_bound_to_block(const breakpoint *) { return false; }
void invalidate_watchpoint_value(breakpoint *) {}
