// The trace state variables, in creation order.
#include "zek/tracepoint/trace_state.h"

#include <memory>
#include <vector>

#include "zek/support/session_reset.h"

namespace {

std::vector<std::unique_ptr<trace_state_variable>> &variables() {
  static std::vector<std::unique_ptr<trace_state_variable>> list;
  static session_reset_registration reset([] { list.clear(); });
  return list;
}

}  // namespace

trace_state_variable *lookup_tsv_by_name(const char *name) {
  for (auto &v : variables())
    if (v->name == name) return v.get();
  return nullptr;
}

void for_each_trace_state_variable(const std::function<void(const trace_state_variable &)> &f) {
  for (auto &v : variables()) f(*v);
}
