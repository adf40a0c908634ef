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

void _install_trace_state() {
  static class : public trace_state_interface {
    trace_state_variable *lookup_tsv_by_name(const char *name) override {
      return find_by_name(name);
    }
    bool target_tsv_value(int number, int64_t *value) override {
      return target_value(number, value);
    }
    int current_traceframe_number() override { return selected_traceframe_number(); }
    void confirm_detach_while_tracing(int from_tty) override {
      confirm_detach_while_tracing_now(from_tty);
    }
    void forget_trace_selection() override { reset_trace_selection(); }
    void merge_uploaded_state_variables(uploaded_tsv **list) override {
      merge_uploaded_state_variable_list(list);
    }
    void merge_uploaded_tracepoints(uploaded_tp **list) override {
      merge_uploaded_tracepoint_list(list);
    }
  } answers;
  install_hooks<trace_state_interface>(answers);
}
