// Trace state variables as the compiler sees them: looked up by name
// (without the "$"), numbered for the target's getv, setv and tracev.
#pragma once

#include "zek/value/tracepoint_seam.h"

trace_state_variable *lookup_tsv_by_name(const char *name);
