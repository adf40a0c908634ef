// What the remote target asks of the branch-trace record layer until it
// lands: the record target's push.
#pragma once

#include "zek/target/btrace_data.h"

// Fails while there is no branch-trace record target to push.
void push_branch_trace_recorder();
