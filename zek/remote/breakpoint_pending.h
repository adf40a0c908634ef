// What the remote target needs of the breakpoint module that it does not
// offer yet: whether breakpoints go in at once, and putting them in.
#pragma once

// Whether breakpoints must be inserted now (always-inserted mode).
bool breakpoints_to_insert_now();
// Inserts every breakpoint location.
void insert_all_breakpoints();
