// Breakpoint re-setting is not there yet: nothing is re-set.
#include "zek/infrun/breakpoint_pending.h"

void reset_breakpoints_for_new_inferior(int) {}
void update_breakpoints_after_exec() {}
