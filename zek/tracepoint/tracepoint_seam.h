// What convenience variables ask of the trace state variables: a variable
// of the same name and its current value on the target.  Until tracepoints
// exist there are no trace state variables; the tracepoint module replaces
// the bodies and keeps the names.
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
