// The interpreter registry, the per-UI bookkeeping, switching interpreters,
// "interpreter-exec", and the console interpreter.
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

struct interpreter_state {
  // Newest first; the instances live as long as the process.
  interp *interpreters = nullptr;
  interp *current_interpreter = nullptr;
  interp *top_level_interpreter = nullptr;
  interp *command_interpreter = nullptr;
};

struct interps_record {
  std::vector<std::pair<std::string, interp_factory_func>> factories;
  std::map<const ui *, interpreter_state> per_ui;
  std::vector<std::unique_ptr<interp>> owned;
};

interps_record &record() {
  static interps_record r;
  return r;
}

interpreter_state &ui_interp_info(const ui *u) { return record().per_ui[u]; }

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

void interpreter_exec_command(const char *args, int) {
  if (!args) error_argument_required("interpreter-exec command");
  zek_argv words(args);
  int count = words.count();
  if (count < 2) raise_error("Usage: interpreter-exec INTERPRETER COMMAND...");
  char **argv = words.get();
  interp *target = find_interpreter(current_ui, argv[0]);
  if (!target) raise_error("Could not find interpreter \"%s\".", argv[0]);
  interp *previous = ui_current_interpreter();
  // The nested interpreter takes the UI's streams over; the commands after
  // this one write where they wrote before it.
  scoped_restore_ui_streams restore_streams(current_ui);
  interp_set(target, false);
  for (int i = 1; i < count; ++i) {
    zek_exception e = interp_exec_as_current(target, argv[i]);
    if (e.reason < 0) {
      if (previous) interp_set(previous, false);
      raise_error("error in command: \"%s\".", argv[i]);
    }
  }
  if (previous) interp_set(previous, false);
}

}  // namespace

void complete_interpreter_name(cmd_list_element *, completion_tracker &tracker, const char *text,
                               const char *word) {
  size_t len = std::strlen(text);
  for (const auto &f : record().factories)
    if (f.first.compare(0, len, text) == 0)
      tracker.add_completion(make_completion_match_str(f.first.c_str(), text, word));
}

void register_interpreter_factory(const char *name, interp_factory_func factory) {
  for (const auto &f : record().factories)
    if (f.first == name)
      raise_internal_error(zek_source_file, __LINE__,
                           "interpreter factory already registered: \"%s\"\n", name);
  record().factories.emplace_back(name, factory);
}

interp *interp_lookup_existing(ui *u, const char *name) {
  for (interp *i = ui_interp_info(u).interpreters; i; i = i->next)
    if (std::strcmp(i->name(), name) == 0) return i;
  return nullptr;
}

void interp_add(ui *u, interp *i) {
  zek_assert_as(interp_lookup_existing(u, i->name()) == nullptr,
                "interp_lookup_existing (ui, interp->name ()) == NULL");
  interpreter_state &s = ui_interp_info(u);
  i->next = s.interpreters;
  s.interpreters = i;
}

interp *find_interpreter(ui *u, const char *name) {
  if (!name || !*name) return nullptr;
  if (interp *i = interp_lookup_existing(u, name)) return i;
  for (const auto &f : record().factories) {
    if (f.first != name) continue;
    interp *made = f.second(name);
    record().owned.emplace_back(made);
    interp_add(u, made);
    return made;
  }
  return nullptr;
}

void interp_set(interp *i, bool top_level) {
  interpreter_state &s = ui_interp_info(current_ui);
  if (top_level) {
    zek_assert_as(!s.current_interpreter, "!top_level || !ui_interp->current_interpreter");
    zek_assert_as(!s.top_level_interpreter, "!top_level || !ui_interp->top_level_interpreter");
  } else if (s.current_interpreter) {
    if (current_uiout) current_uiout->flush_output();
    s.current_interpreter->deactivate();
  }
  s.current_interpreter = i;
  if (top_level) s.top_level_interpreter = i;
  if (!i->initialized) {
    i->init(top_level);
    i->initialized = true;
  }
  current_uiout = i->output_builder();
  i->activate();
}

void install_top_level_interpreter(const char *name) {
  interp *i = find_interpreter(current_ui, name);
  if (!i) raise_error("Interpreter `%s' unrecognized", name);
  interp_set(i, true);
}

interp *ui_current_interpreter() { return ui_interp_info(current_ui).current_interpreter; }
interp *ui_top_level_interpreter() { return ui_interp_info(current_ui).top_level_interpreter; }

namespace {

interp *command_or_current_interpreter() {
  interpreter_state &s = ui_interp_info(current_ui);
  return s.command_interpreter ? s.command_interpreter : s.current_interpreter;
}

// Installed at load: a command's interpreter is asked for from beneath.
const bool command_interpreter_hook_installed = [] {
  command_line_upcall_hooks().interp_for_current_command = command_or_current_interpreter;
  return true;
}();

}  // namespace

bool current_interp_named(const char *name) {
  interp *i = ui_current_interpreter();
  return i && std::strcmp(i->name(), name) == 0;
}

zek_exception interp_exec_as_current(interp *i, const char *command) {
  interpreter_state &s = ui_interp_info(current_ui);
  scoped_restore_value restore_interp(s.command_interpreter, i);
  return i->run_command(command);
}

void forget_ui_interpreters(const ui *u) {
  interps_record &r = record();
  auto found = r.per_ui.find(u);
  if (found == r.per_ui.end()) return;
  std::vector<interp *> mine;
  for (interp *i = found->second.interpreters; i; i = i->next) mine.push_back(i);
  r.per_ui.erase(found);
  std::erase_if(r.owned, [&](const std::unique_ptr<interp> &p) {
    return std::find(mine.begin(), mine.end(), p.get()) != mine.end();
  });
}

bool interp_allows_line_editing(interp *i) { return i && i->allows_line_editing(); }

void redirect_current_interp_logging(ui_file_up logfile, bool logging_redirect,
                                     bool debug_redirect) {
  interp *i = ui_current_interpreter();
  zek_assert_as(i != nullptr, "interp != NULL");
  // What the interpreter does not keep dies here.
  i->redirect_logging(std::move(logfile), logging_redirect, debug_redirect);
}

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

bool interpreter_registered(const char *name) {
  for (const auto &f : record().factories)
    if (f.first == name) return true;
  return false;
}

void set_top_level_interpreter(const char *name) {
  // The text-window interpreter stands in for the console, with the windows
  // off until asked for.
  if (interpreter_registered("tui")) {
    if (std::strcmp(name, "tui") == 0) tui_start_enabled() = true;
    if (std::strcmp(name, "console") == 0) name = "tui";
  }
  install_top_level_interpreter(name);
}

const char *top_level_interpreter_name() {
  interp *i = ui_top_level_interpreter();
  return i ? i->name() : "";
}

void _initialize_interps() {
  cmd_list_element *c = add_command(
      "interpreter-exec", class_support, interpreter_exec_command,
      "Execute a command in an interpreter.\nUsage: interpreter-exec INTERPRETER COMMAND...\n"
      "The first argument is the name of the interpreter to use.\nThe following arguments are "
      "the commands to execute.\nA command can have arguments, separated by spaces.\nThese "
      "spaces must be escaped using \\ or the command\nand its arguments must be enclosed in "
      "double quotes.",
      &cmdlist);
  set_command_completer(c, complete_interpreter_name);
}

bool stop_printed_to_console(interp *console, thread_info *thread) {
  if (stop_decision_is_print(thread)) return true;
  thread_fsm_view fsm;
  if (!thread_state_machine(thread, &fsm)) return true;
  // The interpreter that ran the command reports its end.
  return fsm.command_interp == console || !fsm.finished;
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
