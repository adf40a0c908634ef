// The console interpreters: the console, whose commands run through the
// command tables, and the text-window one over it.
#include "zek/top/interps.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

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

static const char zek_source_file[] = "zek/interps";

namespace {

// The streams saved while logging runs, and the one logging created or took
// over (a tee owns the log file with it).  One set for the process.
struct saved_logging_streams {
  ui *logged_ui = nullptr;
  ui_file *out = nullptr;
  ui_file *err = nullptr;
  ui_file *log = nullptr;
  ui_file *targ = nullptr;
  ui_file *targerr = nullptr;
  ui_file_up to_destroy;
};

saved_logging_streams &saved_streams() {
  static saved_logging_streams s;
  return s;
}

// The console: commands run through the command tables, output through its
// own console builder over the UI's standard output.
class cli_interp : public cli_interp_base {
 public:
  explicit cli_interp(const char *name)
      : cli_interp_base(name), m_builder(new_cli_ui_out(zek_stdout)) {}

  void activate() override {
    ui_file *previous = cli_ui_out_set_stream(m_builder.get(), zek_stdout);
    // The input set-up may replace standard output; the builder follows it
    // unless it was writing somewhere else.
    setup_console_readline(true);
    cli_ui_out_set_stream(m_builder.get(), previous == zek_stdout ? zek_stdout : previous);
  }
  void deactivate() override { disable_console_readline(); }

  zek_exception run_command(const char *command) override {
    ui_out *saved = current_uiout;
    ui_file *saved_stream = cli_ui_out_set_stream(m_builder.get(), zek_stdout);
    current_uiout = m_builder.get();
    zek_exception result;
    try {
      execute_command(command, 1);
    } catch (const zek_exception &ex) {
      report_exception(zek_stderr, ex);
      result = ex;
    }
    cli_ui_out_set_stream(m_builder.get(), saved_stream);
    current_uiout = saved;
    return result;
  }

  ui_out *output_builder() override { return m_builder.get(); }

 private:
  std::unique_ptr<cli_ui_out> m_builder;
};

interp *make_console_interp(const char *name) { return new cli_interp(name); }

// The text-window interpreter: the console, whose output goes to the
// windows while they are on, and which switches them on at activation
// when they were asked for.
class tui_interp final : public cli_interp {
 public:
  using cli_interp::cli_interp;

  void init(bool top_level) override {
    if (!top_level) return;
    std::atexit(tui_leave_if_active);
    tui_initialize_io();
    tui_initialize_resizing();
    if (isatty(STDOUT_FILENO)) tui_install_keymaps();
  }
  void activate() override {
    cli_interp::activate();
    if (tui_start_enabled() && !tui_active()) tui_switch_on();
  }
  void deactivate() override {
    tui_start_enabled() = tui_active();
    tui_leave_if_active();
    cli_interp::deactivate();
  }
  ui_out *output_builder() override {
    ui_out *windows = tui_output_builder();
    return windows ? windows : cli_interp::output_builder();
  }
};

interp *make_tui_interp(const char *name) { return new tui_interp(name); }

}  // namespace

void cli_interp_base::redirect_logging(ui_file_up logfile, bool logging_redirect,
                                       bool debug_redirect) {
  saved_logging_streams &saved = saved_streams();
  if (logfile) {
    zek_assert_as(!saved.to_destroy, "saved_filestack == NULL");
    ui *u = current_ui;
    saved.logged_ui = u;
    saved.out = u->m_zek_stdout;
    saved.err = u->m_zek_stderr;
    saved.log = u->m_zek_stdlog;
    saved.targ = u->m_zek_stdtarg;
    saved.targerr = u->m_zek_stdtargerr;
    if (logging_redirect && debug_redirect) {
      ui_file *log = logfile.get();
      saved.to_destroy = std::move(logfile);
      u->m_zek_stdout = log;
      u->m_zek_stderr = log;
      u->m_zek_stdlog = log;
    } else {
      ui_file *log = logfile.get();
      saved.to_destroy = std::make_unique<tee_file>(saved.out, std::move(logfile));
      ui_file *tee = saved.to_destroy.get();
      u->m_zek_stdout = logging_redirect ? log : tee;
      u->m_zek_stderr = logging_redirect ? log : tee;
      u->m_zek_stdlog = debug_redirect ? log : tee;
    }
    // The program's output is logged with the debugger's.
    u->m_zek_stdtarg = u->m_zek_stdout;
    u->m_zek_stdtargerr = u->m_zek_stderr;
    return;
  }
  if (!saved.logged_ui) return;
  ui *u = saved.logged_ui;
  u->m_zek_stdout = saved.out;
  u->m_zek_stderr = saved.err;
  u->m_zek_stdlog = saved.log;
  u->m_zek_stdtarg = saved.targ;
  u->m_zek_stdtargerr = saved.targerr;
  if (saved.to_destroy) saved.to_destroy->flush_output();
  saved.to_destroy.reset();
  saved = saved_logging_streams{};
}

void cli_interp_base::pre_command_loop() { display_zek_prompt(nullptr); }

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
  obs::normal_stop.add_observer([](bpstat *, int print_frame) {
    if (!print_frame) return;
    for_each_console_ui([](cli_interp *console, ui_out *out) {
      if (stop_printed_to_console(console, current_thread_or_null())) report_stop_event(out, true);
    });
  });
  obs::end_stepping_range.add_observer([] {
    for_each_console_ui([](cli_interp *, ui_out *out) { emit_end_stepping_range_reason(out); });
  });
  obs::signal_received.add_observer([](zek_signal sig) {
    for_each_console_ui([sig](cli_interp *, ui_out *out) { report_signal_received(out, sig); });
  });
  obs::signal_exited.add_observer([](zek_signal sig) {
    for_each_console_ui([sig](cli_interp *, ui_out *out) { report_exit_by_signal(out, sig); });
  });
  obs::exited.add_observer([](int status) {
    for_each_console_ui([status](cli_interp *, ui_out *out) { report_inferior_exit(out, status); });
  });
  obs::no_history.add_observer(
      [] { for_each_console_ui([](cli_interp *, ui_out *out) { report_no_history(out); }); });
  obs::stop_thread_switched.add_observer([](const ptid_t &ptid) {
    for_each_console_ui([&ptid](cli_interp *, ui_out *) { report_stop_thread_switch(ptid); });
  });
  obs::no_resumed.add_observer([] {
    for_each_console_ui([](cli_interp *, ui_out *) {
      if (console_prompt_blocked()) report_no_resumed();
    });
  });
  obs::sync_execution_done.add_observer(console_prompt_after_command);
  obs::command_error.add_observer(console_prompt_after_command);
  obs::user_selected_context_changed.add_observer([](user_selected_what selection) {
    if (cli_suppress_notification.user_selected_context) return;
    for_each_console_ui([selection](cli_interp *, ui_out *out) {
      if (selection & USER_SELECTED_INFERIOR) announce_selected_inferior(out);
      if (current_thread_or_null() && (selection & (USER_SELECTED_THREAD | USER_SELECTED_FRAME)))
        announce_selected_thread_frame(out, selection);
    });
  });
}

void _initialize_tui_interp() {
  register_interpreter_factory("tui", make_tui_interp);
  tui_top_hooks().top_level_interpreter_name = [] {
    interp *i = ui_top_level_interpreter();
    return i ? i->name() : static_cast<const char *>(nullptr);
  };
}
