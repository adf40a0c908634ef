// The tracing layer's hooks for the floors beneath it: see trace_hooks.h.
#include "zek/arch/trace_hooks.h"

#include "zek/support/installed_interface.h"

// Forwards questions about tracing from lower layers to whichever trace_state_interface object is
// installed. Each free function fetches that object anew through trace_state_hooks and passes its
// arguments on unchanged, keeping no state here. The base class bodies are the answers when
// nothing overrides them: null, false, -1, or no action.
trace_state_variable *trace_state_interface::lookup_tsv_by_name(const char *) { return nullptr; }
bool trace_state_interface::target_tsv_value(int, int64_t *) { return false; }
int trace_state_interface::current_traceframe_number() { return -1; }
void trace_state_interface::confirm_detach_while_tracing(int) {}
void trace_state_interface::forget_trace_selection() {}
void trace_state_interface::merge_uploaded_state_variables(uploaded_tsv **) {}
void trace_state_interface::merge_uploaded_tracepoints(uploaded_tp **) {}
// Dereferences the result at once, so every forwarder relies on installed_interface yielding an
// object.
trace_state_interface &trace_state_hooks() { return *installed_interface<trace_state_interface>(); }

trace_state_variable *lookup_tsv_by_name(const char *name) {
  return trace_state_hooks().lookup_tsv_by_name(name);
}

// With the default answer, false, *value is left unwritten, so read it only after true.
bool target_trace_state_variable_value(int number, int64_t *value) {
  return trace_state_hooks().target_tsv_value(number, value);
}

int current_traceframe_number() { return trace_state_hooks().current_traceframe_number(); }

void confirm_detach_while_tracing(int from_tty) {
  trace_state_hooks().confirm_detach_while_tracing(from_tty);
}

void forget_trace_selection() { trace_state_hooks().forget_trace_selection(); }

void merge_uploaded_state_variables(uploaded_tsv **list) {
  trace_state_hooks().merge_uploaded_state_variables(list);
}

void merge_uploaded_tracepoints(uploaded_tp **list) {
  trace_state_hooks().merge_uploaded_tracepoints(list);
}
