// What convenience variables ask of trace state variables; until
// tracepoints exist there are none (the tracepoint module keeps the names).
#pragma once

#include <cstdint>
#include <string>

struct trace_state_variable {
  std::string name;
  int number = 0;
  bool value_known = false;
  int64_t value = 0;
};

trace_state_variable *find_trace_state_variable_by_name(const char *name);
// The target's current value of variable NUMBER; false when not known.
bool target_get_trace_state_variable_value(int number, int64_t *value);

// No trace frame is ever selected (-1), no experiment runs, and there is
// no tracing connection to end.
int get_traceframe_number();
void ask_about_running_trace(int from_tty);
void end_tracing_connection();
