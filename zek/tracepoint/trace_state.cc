// The trace state variables; they are kept where convenience variables
// find them.
#include "zek/tracepoint/trace_state.h"

trace_state_variable *lookup_tsv_by_name(const char *name) {
  return find_trace_state_variable_by_name(name);
}
