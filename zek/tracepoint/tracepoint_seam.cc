// No trace state variables exist yet: every lookup finds none, and the
// target knows no value.
#include "zek/tracepoint/tracepoint_seam.h"

trace_state_variable *find_trace_state_variable_by_name(const char *) { return nullptr; }
bool target_get_trace_state_variable_value(int, int64_t *) { return false; }
