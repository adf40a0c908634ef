// Start-up of the tracepoint subsystem: its commands and settings.
#include "zek/tracepoint/tracepoint.h"

#include "zek/breakpoint/probe.h"
#include "zek/support/installed_interface.h"
#include "zek/tracepoint/agent.h"
#include "zek/tracepoint/ax_compile.h"
#include "zek/tracepoint/trace_frames.h"
#include "zek/tracepoint/trace_merge.h"
#include "zek/tracepoint/trace_run.h"
#include "zek/tracepoint/trace_save.h"
#include "zek/tracepoint/tracefile_ctf.h"
#include "zek/tracepoint/tracefile_tfile.h"
#include "zek/tracepoint/trace_state.h"
#include "zek/tracepoint/tracepoint_actions.h"

// Wires the subsystem together at start-up: it hands the probe code a compiler for its arguments,
// then registers the run, frame, save, scope, action and marker commands. The agent setting and
// the two trace-file targets have start-up functions of their own.
void _initialize_tracepoint() {
  // Static, because the installed hook is used long after this function returns.
  static class : public probe_argument_compiler {
    void compile(expression *exp, agent_expr *ax, axs_value *value) override {
      int pc = 0;
      gen_expr(exp, &pc, ax, value);
    }
  } compiler;
  install_hooks<probe_argument_compiler>(compiler);
  register_trace_run_commands();
  register_trace_frame_commands();
  register_tsave_command();
  register_scope_command();
  register_action_commands();
  register_marker_commands();
}

void _initialize_agent() { register_agent_setting(); }

void _initialize_tracefile_tfile() {
  register_tfile_target();
  register_ctf_target();
}
