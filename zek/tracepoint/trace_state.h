// Trace state variables: looked up by name (without the "$"), numbered for
// the target's getv, setv and tracev, downloaded in creation order.
#pragma once

#include <functional>

#include "zek/arch/trace_hooks.h"

void for_each_trace_state_variable(const std::function<void(const trace_state_variable &)> &f);
