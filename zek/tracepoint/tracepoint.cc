// Start-up of the tracepoint subsystem: its commands and settings.
#include "zek/tracepoint/tracepoint.h"

#include "zek/tracepoint/trace_run.h"
#include "zek/tracepoint/tracepoint_actions.h"

void _initialize_tracepoint() {
  register_trace_run_commands();
  register_scope_command();
  register_action_commands();
}
