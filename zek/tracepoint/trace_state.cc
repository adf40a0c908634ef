// The trace state variables, in creation order, and the hooks through
// which the floors beneath reach them and the trace selection.
#include "zek/tracepoint/trace_state.h"

#include <memory>
#include <vector>

#include "zek/target/target.h"
#include "zek/tracepoint/trace_frames.h"
#include "zek/tracepoint/trace_merge.h"
#include "zek/tracepoint/trace_run.h"

namespace {

trace_state_variable *find_by_name(const char *name) { return find_trace_state_variable(name); }

bool target_value(int number, int64_t *value) {
  LONGEST v = 0;
  if (!top_of_target_stack()->get_trace_state_variable_value(number, &v)) return false;
  *value = v;
  return true;
}

}  // namespace

void for_each_trace_state_variable(const std::function<void(const trace_state_variable &)> &f) {
  for_each_tsv(f);
}

void install_trace_upcalls() {
  trace_upcalls &h = trace_upcall_hooks();
  h.lookup_tsv_by_name = find_by_name;
  h.target_tsv_value = target_value;
  h.current_traceframe_number = [] { return selected_traceframe_number(); };
  h.forget_trace_selection = reset_trace_selection;
  h.confirm_detach_while_tracing = confirm_detach_while_tracing_now;
  h.merge_uploaded_state_variables = merge_uploaded_state_variable_list;
  h.merge_uploaded_tracepoints = merge_uploaded_tracepoint_list;
}
