// The breakpoint module's answers the remote target asks for at connect,
// until that module offers them: nothing is inserted early.
#include "zek/remote/breakpoint_pending.h"

#include "zeksupport/errors.h"

bool breakpoints_to_insert_now() { return false; }

void insert_all_breakpoints() { raise_error("not supported"); }
