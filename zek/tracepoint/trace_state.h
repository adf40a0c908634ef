// Trace state variables: looked up by name (without the "$"), numbered for
// the target's getv, setv and tracev, downloaded in creation order.
#pragma once

#include <functional>

#include "zek/value/tracepoint_seam.h"

trace_state_variable *lookup_tsv_by_name(const char *name);
void for_each_trace_state_variable(const std::function<void(const trace_state_variable &)> &f);
