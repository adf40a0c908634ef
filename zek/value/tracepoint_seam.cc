// No trace state variables exist yet: every lookup finds none, and the
// target knows no value; no trace frame or experiment exists either.
#include "zek/value/tracepoint_seam.h"

trace_state_variable *find_trace_state_variable_by_name(const char *) { return nullptr; }
bool target_get_trace_state_variable_value(int, int64_t *) { return false; }
int get_traceframe_number() { return -1; }
void ask_about_running_trace(int) {}
void end_tracing_connection() {}
