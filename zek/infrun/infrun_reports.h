// What the console's event reports ask of execution control and the
// breakpoint layer: the stop, signal, exit and selection reports and the
// facts of a thread's stop.  Until those exist there are no state machines;
// the reports whose text depends on nothing else print it.
#pragma once

#include "zeksupport/signals.h"

class interp;
class ui_out;
struct bpstat;
struct ptid_t;
struct thread_info;

// The current thread, or null when there is none (zek/infrun/thread.cc).
thread_info *current_thread_or_null();
// The breakpoint layer's decision for the thread's stop is to stop and
// print.
bool stop_decision_is_print(thread_info *thread);
// The execution state machine of the thread's last command, if it has one.
struct thread_fsm_view {
  interp *command_interp;
  bool finished;
};
bool thread_state_machine(thread_info *thread, thread_fsm_view *fsm);

void report_stop_event(ui_out *uiout, bool displays);
void emit_end_stepping_range_reason(ui_out *uiout);
void report_signal_received(ui_out *uiout, zek_signal sig);
void report_exit_by_signal(ui_out *uiout, zek_signal sig);
void report_inferior_exit(ui_out *uiout, int exit_status);
void report_no_history(ui_out *uiout);
// On the current UI's standard output, unpaged: the thread a stop made
// current, and that the target has no resumed thread left.
void report_stop_thread_switch(const ptid_t &ptid);
void report_no_resumed();
void announce_selected_inferior(ui_out *uiout);
void announce_selected_thread_frame(ui_out *uiout, unsigned selection);
