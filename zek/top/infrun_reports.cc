// See infrun_reports.h.  Without inferiors or threads, the reports about
// them have nothing to say; the others print their fixed text.
#include "zek/top/infrun_reports.h"

#include "zek/support/ui_out.h"

bool stop_decision_is_print(thread_info *) { return false; }

bool thread_state_machine(thread_info *, thread_fsm_view *) { return false; }

void report_stop_event(ui_out *, bool) {}

// A console prints nothing for the end of a stepping range.
void emit_end_stepping_range_reason(ui_out *) {}

void report_signal_received(ui_out *uiout, zek_signal sig) {
  if (sig == ZEK_SIGNAL_0) {
    uiout->print_message("\nProgram stopped.\n");
    return;
  }
  uiout->print_message("\nProgram received signal %s, %s.\n", zek_signal_name(sig),
                       zek_signal_description(sig));
}

void report_exit_by_signal(ui_out *uiout, zek_signal sig) {
  uiout->print_message("\nProgram terminated with signal %s, %s.\n", zek_signal_name(sig),
                       zek_signal_description(sig));
  uiout->print_message("The program no longer exists.\n");
}

void report_inferior_exit(ui_out *, int) {}

void report_no_history(ui_out *uiout) {
  uiout->print_message("\nNo more reverse-execution history.\n");
}
