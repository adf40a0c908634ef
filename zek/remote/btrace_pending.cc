// What the remote target calls of the branch-trace record layer, until
// that layer lands: a record-target push that fails.
#include "zek/remote/btrace_pending.h"

#include "zeksupport/errors.h"

void push_branch_trace_recorder() { raise_error("Target does not support branch tracing."); }
