// The trace state variables, in creation order, and the hooks through
// which the floors beneath reach them and the trace selection.
#include "zek/tracepoint/trace_state.h"

#include <memory>
#include <vector>

#include "zek/support/session_reset.h"
#include "zek/target/target.h"
#include "zek/tracepoint/trace_run.h"

namespace {

std::vector<std::unique_ptr<trace_state_variable>> &variables() {
  static std::vector<std::unique_ptr<trace_state_variable>> list;
  static session_reset_registration reset([] { list.clear(); });
  return list;
}

trace_state_variable *find_by_name(const char *name) {
  for (auto &v : variables())
    if (v->name == name) return v.get();
  return nullptr;
}

bool target_value(int number, int64_t *value) {
  LONGEST v = 0;
  if (!top_of_target_stack()->get_trace_state_variable_value(number, &v)) return false;
  *value = v;
  return true;
}

}  // namespace

void for_each_trace_state_variable(const std::function<void(const trace_state_variable &)> &f) {
  for (auto &v : variables()) f(*v);
}

void install_trace_upcalls() {
  trace_upcalls &h = trace_upcall_hooks();
  h.lookup_tsv_by_name = find_by_name;
  h.target_tsv_value = target_value;
  h.current_traceframe_number = [] { return selected_traceframe_number(); };
  h.forget_trace_selection = reset_trace_selection;
}
