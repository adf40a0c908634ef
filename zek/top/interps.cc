// The console's reports of stops, exits, signals and selections on every UI
// it is the top-level interpreter of, and the start-up's choice of the
// top-level interpreter.
#include "zek/top/interps.h"

#include <cstring>
#include <vector>

#include "zek/api/threads.h"
#include "zek/cli/cli_cmds.h"
#include "zek/infrun/infrun_reports.h"
#include "zek/infrun/thread.h"
#include "zek/support/cli_out.h"
#include "zek/support/command_line.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/support/exceptions.h"
#include "zek/support/observable.h"
#include "zek/support/scope_exit.h"
#include "zek/support/utils.h"
#include "zek/top/event_top.h"
#include "zek/top/top.h"
#include "zek/tui/tui.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

void set_top_level_interpreter(const char *name) {
  // The text-window interpreter stands in for the console, with the windows
  // off until asked for.
  if (interpreter_registered("tui")) {
    if (std::strcmp(name, "tui") == 0) tui_start_enabled() = true;
    if (std::strcmp(name, "console") == 0) name = "tui";
  }
  install_top_level_interpreter(name);
}

namespace {

// Runs ACTION for every UI whose top-level interpreter is the console, with
// that UI current and the console's builder; the current UI comes back on
// every path.
template <typename F>
void for_each_console_ui(F action) {
  scope_exit restore_ui([saved = current_ui] { set_current_ui(saved); });
  const std::vector<ui *> uis = ui_list();
  for (ui *u : uis) {
    set_current_ui(u);
    if (auto *console = dynamic_cast<cli_interp *>(ui_top_level_interpreter()))
      action(console, console->output_builder());
  }
}

void console_prompt_after_command() {
  if (dynamic_cast<cli_interp *>(ui_top_level_interpreter())) display_zek_prompt(nullptr);
}

}  // namespace

void _initialize_cli_interp() {
  register_interpreter_factory("console", make_console_interp);
  namespace obs = zek::observers;
  obs::events.normal_stop.add_observer([](bpstat *, int print_frame) {
    if (!print_frame) return;
    for_each_console_ui([](cli_interp *console, ui_out *out) {
      if (stop_printed_to_console(console, thread_handle::selected())) report_stop_event(out, true);
    });
  });
  obs::events.end_stepping_range.add_observer([] {
    for_each_console_ui([](cli_interp *, ui_out *out) { emit_end_stepping_range_reason(out); });
  });
  obs::events.signal_received.add_observer([](zek_signal sig) {
    for_each_console_ui([sig](cli_interp *, ui_out *out) { report_signal_received(out, sig); });
  });
  obs::events.signal_exited.add_observer([](zek_signal sig) {
    for_each_console_ui([sig](cli_interp *, ui_out *out) { report_exit_by_signal(out, sig); });
  });
  obs::events.exited.add_observer([](int status) {
    for_each_console_ui([status](cli_interp *, ui_out *out) { report_inferior_exit(out, status); });
  });
  obs::events.no_history.add_observer(
      [] { for_each_console_ui([](cli_interp *, ui_out *out) { report_no_history(out); }); });
  obs::events.stop_thread_switched.add_observer([](const ptid_t &ptid) {
    for_each_console_ui([&ptid](cli_interp *, ui_out *) { report_stop_thread_switch(ptid); });
  });
  obs::events.no_resumed.add_observer([] {
    for_each_console_ui([](cli_interp *, ui_out *) {
      if (console_prompt_blocked()) report_no_resumed();
    });
  });
  obs::events.sync_execution_done.add_observer(console_prompt_after_command);
  obs::events.command_error.add_observer(console_prompt_after_command);
  obs::events.user_selected_context_changed.add_observer([](user_selected_what selection) {
    if (cli_suppress_notification.user_selected_context) return;
    for_each_console_ui([selection](cli_interp *, ui_out *out) {
      if (selection & USER_SELECTED_INFERIOR) announce_selected_inferior(out);
      if (current_thread_or_null() && (selection & (USER_SELECTED_THREAD | USER_SELECTED_FRAME)))
        announce_selected_thread_frame(out, selection);
    });
  });
}
