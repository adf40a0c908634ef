// The tracing layer's hooks for the floors beneath it: see trace_upcalls.h.
#include "zek/arch/trace_upcalls.h"

// Keeps one process-wide record of function pointers, built on first use with every entry null.
// The free functions look up their entry at each call, so a hook set later takes effect at once.
// An entry that is still null yields null, false, -1 or no action.
trace_upcalls &trace_upcall_hooks() {
  static trace_upcalls hooks;
  return hooks;
}

trace_state_variable *lookup_tsv_by_name(const char *name) {
  auto hook = trace_upcall_hooks().lookup_tsv_by_name;
  return hook != nullptr ? hook(name) : nullptr;
}

// The && skips the call when no hook is set, leaving *value as the caller had it.
bool target_trace_state_variable_value(int number, int64_t *value) {
  auto hook = trace_upcall_hooks().target_tsv_value;
  return hook != nullptr && hook(number, value);
}

int current_traceframe_number() {
  auto hook = trace_upcall_hooks().current_traceframe_number;
  return hook != nullptr ? hook() : -1;
}

void confirm_detach_while_tracing(int from_tty) {
  if (auto hook = trace_upcall_hooks().confirm_detach_while_tracing) hook(from_tty);
}

void forget_trace_selection() {
  if (auto hook = trace_upcall_hooks().forget_trace_selection) hook();
}

void merge_uploaded_state_variables(uploaded_tsv **list) {
  if (auto hook = trace_upcall_hooks().merge_uploaded_state_variables) hook(list);
}

void merge_uploaded_tracepoints(uploaded_tp **list) {
  if (auto hook = trace_upcall_hooks().merge_uploaded_tracepoints) hook(list);
}
