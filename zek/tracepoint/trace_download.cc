// What the remote target downloads for one tracepoint location: its
// definition fields, its condition as bytecode and its encoded actions.

#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_kinds.h"
#include "zek/breakpoint/location.h"
#include "zek/remote/remote_trace.h"
#include "zek/support/installed_interface.h"
#include "zek/tracepoint/ax_compile.h"
#include "zek/tracepoint/tracepoint_actions.h"

namespace {

// Fills in what the remote target needs to set up one location of a tracepoint, reached through
// the describer that _install_trace_download registers as a hook. The owning breakpoint supplies
// the fields its locations share, while the condition bytecode and the actions are worked out for
// this location alone. Location text and condition bytes are left as they came when there is
// nothing to put in them.
void describe_location(bp_location *loc, remote_tracepoint *out) {
  breakpoint *b = loc->owner;
  tracepoint *t = static_cast<tracepoint *>(b);
  out->number = b->number;
  out->address = loc->address;
  out->enabled = b->enable_state == bp_enabled;
  out->step_count = static_cast<ULONGEST>(t->step_count);
  out->pass_count = t->pass_count;
  const tracepoint_kind &kind = tracepoint_kind_of(b);
  out->kind = kind.is_fast()         ? remote_tracepoint::fast
              : kind.probes_marker() ? remote_tracepoint::static_marker
                                     : remote_tracepoint::ordinary;
  if (b->location != nullptr) {
    const char *text = event_location_to_string(b->location.get());
    if (text != nullptr) out->location_text = text;
  }
  out->condition_text = b->cond_string;
  if (loc->cond != nullptr) {
    agent_expr_up ax = compile_expression_evaluation(loc->address, loc->cond.get());
    finalize_tracepoint_expr(ax.get());
    out->condition_bytes = ax->code();
  }
  encode_actions_for_target(loc, &out->actions, &out->stepping_actions);
  // A bare pointer: the breakpoint keeps ownership, so the description must not outlive its
  // command list.
  out->commands = b->commands.get();
}

}  // namespace

void _install_trace_download() {
  // Static, so that the registered describer outlives this call.
  static class : public remote_tracepoint_describer {
    void describe(bp_location *location, remote_tracepoint *out) override {
      describe_location(location, out);
    }
  } describer;
  install_hooks<remote_tracepoint_describer>(describer);
}
