// The top level: command execution with repetition and hooks, the
// top-level settings, line input over the current UI's stream, the quit
// path and the debugger's self-description.
#include "zek/support/session_reset.h"
#include "zek/top/top.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/instrumented.h"
#include "libmoru/strutil.h"
#include "toolchain_config.h"
#include "zek/api/console.h"
#include "zek/arch/trace_hooks.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/breakpoint/rbreak.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_hooks.h"
#include "zek/cli/maint.h"
#include "zek/cli/maint_stats.h"
#include "zek/cli/support_settings.h"
#include "zek/commands/cli_listing.h"
#include "zek/commands/maint_print.h"
#include "zek/commands/maint_translate.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/target_access.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/infrun.h"
#include "zek/python/python.h"
#include "zek/support/annotate.h"
#include "zek/support/callback_hold.h"
#include "zek/support/installed_interface.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/serial.h"
#include "zek/support/signal_flags.h"
#include "zek/support/support_hooks.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/support/xml_support.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/target.h"
#include "zek/target/target_terminal.h"
#include "zek/target/target_vof_io.h"
#include "zek/top/annotate_observers.h"
#include "zek/top/command_input.h"
#include "zek/top/event_top.h"
#include "zek/top/interps.h"
#include "zek/top/main.h"
#include "zek/tui/tui.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse_eval.h"
#include "zek/value_record/value_record.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zeksupport/thread_pool.h"

// The module initialisers of every folder, in their start-up order.
#include "zek/top/modules.inc"

namespace {

// The prompt and the top-level settings' variables: one record.
struct top_state {
  char *prompt = nullptr;
  auto_boolean interactive_mode = AUTO_BOOLEAN_AUTO;
  bool set_editing_cmd_var = false;
};

top_state &state() {
  static top_state s;
  return s;
}

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

}  // namespace

void reset_top_state() {
  zek_session.source_file_name.clear();
  zek_session.source_line_number = 0;
}

const char *get_prompt_text() { return state().prompt ? state().prompt : ""; }

void set_prompt_text(const char *text) {
  std::free(state().prompt);
  state().prompt = checked_strdup(text);
}

// ---------------------------------------------------------------------------
// Executing a command line.

namespace {

// "maintenance flush register-cache" for that command or an alias of it.
std::string command_full_name(const cmd_list_element *c) {
  while (c->aliased_command) c = c->aliased_command;
  std::string name = c->name ? c->name : "";
  for (const cmd_list_element *p = c->prefix; p; p = p->prefix)
    name = std::string(p->name ? p->name : "") + " " + name;
  return name;
}

// One command line, as every floor runs it through execute_command.
void run_command_line(const char *line, int from_tty) {
  if (!line) return;
  // A command before it ran short of memory gave back the reserve.
  keep_allocation_reserve();
  scoped_command_nesting nesting;
  const char *p = skip_blanks(line);
  if (!*p) return;

  if (trace_commands_enabled()) print_command_trace("%s", p);

  const char *cursor = p;
  cmd_list_element *c = lookup_command(&cursor, &cli_lists.cmdlist, "", -1, 1);
  if (!c) {
    // Not a command: a help class named in full is a help topic.
    cursor = p;
    c = lookup_command(&cursor, &cli_lists.cmdlist, "", 1, 0);
    if (!c || c == CMD_LIST_AMBIGUOUS || command_has_dispatcher(c)) {
      cursor = p;
      c = lookup_command(&cursor, &cli_lists.cmdlist, "", 0, 1);
    }
  }

  refuse_command_while_callback_runs(command_full_name(c).c_str());

  // Values the command makes are freed when it ends.
  scoped_value_mark value_cleanup;

  scoped_command_repeat_arguments repeat_arguments;
  const char *args_pointer = cursor;

  const char *arg = *cursor ? cursor : nullptr;
  std::string trimmed;
  if (arg && c->type != set_cmd && !is_complete_listing_command(c)) {
    const char *end = arg + std::strlen(arg);
    while (end > arg && (end[-1] == ' ' || end[-1] == '\t')) --end;
    if (*end) {
      trimmed.assign(arg, static_cast<size_t>(end - arg));
      arg = trimmed.c_str();
    }
  }

  execute_cmd_pre_hook(c);

  if (c->deprecated || c->warn_on_use) {
    if (c->warn_on_use) deprecated_command_warning(line);
  }

  if (c->cmd_class == class_user_defined && c->rare().user_commands) {
    invoke_user_defined_command(c, arg);
  } else if (c->cmd_class == class_user_defined && c->prefixlist && !c->allow_unknown) {
    std::string prefix(c->prefix_text ? c->prefix_text : "");
    if (!prefix.empty()) prefix.pop_back();
    printf_unpaged(zek_stdout, "\"%s\" must be followed by the name of a subcommand.\n",
                   prefix.c_str());
    print_help_list(c->prefixlist, c->prefix_text, class_none, zek_stdout);
  } else if (c->type == set_cmd) {
    do_set_command(arg, from_tty, c);
  } else if (c->type == show_cmd) {
    do_show_command(arg, from_tty, c);
  } else if (!command_has_dispatcher(c)) {
    raise_error("That is not a command, just a help topic.");
  } else {
    bool was_sync = current_ui->prompt_status == 0;
    run_command_element(c, arg, from_tty);
    // A foreground execution command ends when its stop has been handled.
    if (!was_sync) wait_sync_command_done();
  }

  execute_cmd_post_hook(c);

  repeat_arguments.apply(line, args_pointer);
}

class command_runner final : public command_runner_interface {
  void execute_command(const char *line, int from_tty) override {
    run_command_line(line, from_tty);
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// Top-level settings.

static void show_prompt(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Zek's prompt is \"%s\".\n", value);
}

static void show_confirm(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Whether to confirm potentially dangerous operations is %s.\n", value);
}

static void show_annotation_level(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Annotation_level is %s.\n", value);
}

static void show_exec_done_display(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Notification of completion for asynchronous execution commands is %s.\n",
               value);
}

static void set_interactive_mode(const char *, int, cmd_list_element *) {
  auto_boolean m = state().interactive_mode;
  for (ui *u = main_ui; u; u = nullptr)
    u->interactive_mode = m == AUTO_BOOLEAN_AUTO ? -1 : (m == AUTO_BOOLEAN_TRUE ? 1 : 0);
}

static void show_interactive_mode(ui_file *file, int, cmd_list_element *, const char *value) {
  if (state().interactive_mode == AUTO_BOOLEAN_AUTO) {
    bool on = !zek_session.batch_flag && current_ui && current_ui->input_interactive_p();
    printf_paged(file, "Debugger's interactive mode is %s (currently %s).\n", value,
                 on ? "on" : "off");
  } else {
    printf_paged(file, "Debugger's interactive mode is %s.\n", value);
  }
}

// "set editing": the variable follows what the UI actually does, and show
// reports the UI, not the variable.
static void set_editing(const char *, int, cmd_list_element *) {
  change_line_handler(state().set_editing_cmd_var);
  state().set_editing_cmd_var = current_ui_uses_line_editor();
}

static void show_editing(ui_file *file, int, cmd_list_element *, const char *) {
  printf_paged(file, "Editing of command lines as they are typed is %s.\n",
               current_ui_uses_line_editor() ? "on" : "off");
}

// "new-ui INTERPRETER TTY": a further UI on a terminal, with its own
// interpreter and prompt; the calling UI stays current.
static void new_ui_console_command(const char *args, int) {
  dont_repeat_command();
  zek_argv words(args);
  if (words.count() < 2) raise_error("Usage: new-ui INTERPRETER TTY");
  const char *name = words.get()[0];
  const char *tty = words.get()[1];
  ui *caller = current_ui;
  int fd = open_close_on_exec(tty, O_RDWR | O_NOCTTY);
  if (fd < 0) raise_errno_error("opening terminal failed");
  // Input and output through streams of their own: one stream read and
  // written in turn loses what it had read ahead.
  int out_fd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  FILE *in = fdopen(fd, "r");
  FILE *out = out_fd >= 0 ? fdopen(out_fd, "w") : nullptr;
  if (!in || !out) {
    int saved = errno;
    if (in)
      std::fclose(in);
    else
      ::close(fd);
    if (out)
      std::fclose(out);
    else if (out_fd >= 0)
      ::close(out_fd);
    errno = saved;
    raise_errno_error("opening terminal failed");
  }
  ui *u = new ui(in, out, out);
  u->runs_async = true;
  set_current_ui(u);
  scope_exit undo_on_error([=] {
    set_current_ui(caller);
    destroy_secondary_ui(u);
  });
  install_top_level_interpreter(name);
  ui_top_level_interpreter()->pre_command_loop();
  undo_on_error.release();
  set_current_ui(caller);
  printf_unpaged(zek_stdout, "New UI allocated\n");
}

// "set data-directory": the staged text becomes the data directory.
char *data_directory_staging = nullptr;

static void set_data_directory_command(const char *, int, cmd_list_element *) {
  set_data_directory(data_directory_staging ? data_directory_staging : "");
  zek::observers::events.zek_datadir_changed.notify();
}

static void show_data_directory(ui_file *file, int, cmd_list_element *, const char *) {
  printf_paged(file, "ZEK's data directory is \"%s\".\n", zek_session.zek_datadir.c_str());
}

void _initialize_top() {
  set_prompt_text("(zek) ");
  add_setshow_string_setting("prompt", class_support, &state().prompt, "Set zek's prompt.",
                             "Show zek's prompt.", nullptr, nullptr, show_prompt,
                             &cli_lists.setlist, &cli_lists.showlist);
  add_command("dont-repeat", class_support, clear_saved_command_line,
              "Don't repeat this command.\nPrimarily used inside of user-defined commands that "
              "should not be repeated when\nhitting return.",
              &cli_lists.cmdlist);
  add_setshow_boolean_setting(
      "editing", class_support, &state().set_editing_cmd_var,
      "Set editing of command lines as they are typed.",
      "Show editing of command lines as they are typed.",
      "Use \"on\" to enable the editing, and \"off\" to disable it.\nWithout an argument, "
      "command line editing is enabled.  To edit, use\nEMACS-like or VI-like commands like "
      "control-P or ESC.",
      set_editing, show_editing, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting("confirm", class_support, &zek_session.confirm,
                              "Set whether to confirm potentially dangerous operations.",
                              "Show whether to confirm potentially dangerous operations.", nullptr,
                              nullptr, show_confirm, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_zinteger_setting(
      "annotate", class_obscure, &zek_session.annotation_level, "Set annotation_level.",
      "Show annotation_level.",
      "0 == normal;     1 == fullname (for use when running under emacs)\n2 == output annotated "
      "suitably for use by programs that control ZEK.",
      nullptr, show_annotation_level, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "exec-done-display", class_support, &zek_session.exec_done_display_p,
      "Set notification of completion for asynchronous execution commands.",
      "Show notification of completion for asynchronous execution commands.",
      "Use \"on\" to enable the notification, and \"off\" to disable it.", nullptr,
      show_exec_done_display, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_filename_setting("data-directory", class_internals, &data_directory_staging,
                               "Set ZEK's data directory.", "Show ZEK's data directory.",
                               "When set, ZEK uses the specified path to search for data files.",
                               set_data_directory_command, show_data_directory, &cli_lists.setlist,
                               &cli_lists.showlist);
  add_setshow_auto_boolean_setting(
      "interactive-mode", class_support, &state().interactive_mode,
      "Set whether ZEK's standard input is a terminal.",
      "Show whether ZEK's standard input is a terminal.",
      "If on, ZEK assumes that standard input is a terminal.  In practice, it\nmeans that ZEK "
      "should wait for the user to answer queries associated to\ncommands entered at the "
      "command prompt.  If off, ZEK assumes that standard\ninput is not a terminal, and uses "
      "the default answer to all queries.\nIf auto (the default), determine which mode to use "
      "based on the standard\ninput settings.",
      set_interactive_mode, show_interactive_mode, &cli_lists.setlist, &cli_lists.showlist);
  cmd_list_element *c = add_command(
      "new-ui", class_support, new_ui_console_command,
      "Create a new UI.\nUsage: new-ui INTERPRETER TTY\nThe first argument is the name of the "
      "interpreter to run.\nThe second argument is the terminal the UI runs on.",
      &cli_lists.cmdlist);
  set_command_completer(
      c, [](cmd_list_element *, completion_tracker &tracker, const char *text, const char *word) {
        complete_interpreter_name(tracker, text, word);
      });
}

// ---------------------------------------------------------------------------
// The module initialisers of top's own folder (zek/top/modules.txt); the
// list of all comes from the folders' modules.txt.  Its order fixes the
// order in which observers of different modules are notified and the order
// of equal entries in the registries that keep insertion order (serial back
// ends, interpreters).

namespace {

void quit_command(const char *args, int from_tty) {
  int exit_code = 0;
  if (args) exit_code = static_cast<int>(parse_eval_to_long(args));
  if (!quit_confirmation_text()) raise_error("Not confirmed.");
  quit_force(args ? &exit_code : nullptr, from_tty);
}

void show_version(const char *, int) {
  print_version_banner(zek_stdout, true);
  stdout_puts_paged("\n");
}

void show_configuration(const char *, int) { print_configuration(zek_stdout); }

}  // namespace

void init_tcp_serial_backend() {
  init_tcp_backend();
  init_tcp_commands();
}

// The basic commands, then those of the top level and the listings, which
// sit on the floors above the command tables.
void init_cli_cmds_module() {
  _initialize_cli_cmds();
  cmd_list_element *quit_cmd =
      add_command("quit", class_support, quit_command,
                  "Exit zek.\nUsage: quit [EXPR]\nThe optional expression EXPR, if present, is "
                  "evaluated and the result\nused as zek's exit code.  The default is zero.",
                  &cli_lists.cmdlist);
  add_alias_cmd("q", quit_cmd, class_support, 1, &cli_lists.cmdlist);
  add_command("version", class_show_only, show_version, "Show what version of ZEK this is.",
              &cli_lists.showlist);
  add_command("configuration", class_show_only, show_configuration,
              "Show how ZEK was configured at build time.", &cli_lists.showlist);
  _initialize_cli_listing();
}

void init_maint_module() {
  _initialize_maint_cmds();
  _initialize_maint_translate();
  _initialize_maint_print();
  _initialize_maint_stats();
  _initialize_thread_pool();
  init_worker_thread_commands();
}

// The symbol tables, and "rbreak", which makes breakpoints of their search.
void init_symtab_module() {
  _initialize_symtab();
  _initialize_rbreak();
}

// The shared handles, and their "target:" files read through the target
// stack above them.
void init_zek_vof_module() {
  _initialize_zek_vof();
  install_target_vof_io();
}

void init_xml_support_module() {
  _initialize_xml_support();
  init_xml_commands();
}

// The interpreter and its commands; its prompt hook sets the prompt here.
void init_python_module() {
  static struct : python_prompt_interface {
    void set_prompt(const char *text) override { set_prompt_text(text); }
  } prompt;
  install_hooks<python_prompt_interface>(prompt);
  _initialize_python();
}

std::span<const module_initialiser> module_initialisers() { return initialiser_list; }

void initialize_all_units() {
  install_all_units();
  for (const module_initialiser &m : initialiser_list)
    if (m.init) m.init();
}

void install_all_units() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (void (*install)() : installer_list)
    if (install) install();
}

// ---------------------------------------------------------------------------
// Quitting and the debugger's self-description.

bool quit_confirmation_text() {
  if (!any_live_inferior()) return true;
  std::string question = "A debugging session is active.\n\n";
  for (inferior *inf : all_inferiors()) {
    if (inf->pid == 0) continue;
    question += printf_to_string("\tInferior %d [%s] will be %s.\n", inf->number,
                                 inferior_pid_text(inf->pid).c_str(),
                                 inf->was_attached ? "detached" : "killed");
  }
  question += "\nQuit anyway? ";
  return ask_yes_no("%s", question.c_str()) != 0;
}

namespace {

// Leaves trace-frame inspection without asking the target: the process the
// quit kills or detaches next is the live one, not a trace frame.
void reset_trace_inspection_state() {
  forget_trace_selection();
  set_internalvar_integer(lookup_internalvar("trace_frame"), -1);
  set_internalvar_integer(lookup_internalvar("tracepoint"), -1);
}

// Each step of the quit on its own: a failure is printed and the next step
// still runs, so that the debugger always leaves.
template <typename Step>
void quit_step(Step step) {
  try {
    step();
  } catch (const zek_exception &ex) {
    report_exception(zek_stderr, ex);
  }
}

// The inferior's thread is current by now.  Inserted breakpoints are taken
// out first: a detached program must not run into our traps.
void detach_for_quit(inferior *inf, int from_tty) {
  remove_breakpoints_of_inferior(inf);
  finish_displaced_steps_before_detach();
  top_of_target_stack()->detach(inf, from_tty);
}

void kill_or_detach_inferior(inferior *inf, int from_tty) {
  if (inf->pid == 0) return;
  thread_info *thread = any_thread_of_inferior(inf);
  if (thread == nullptr) return;
  switch_to_thread(thread);
  // A core file has no process to end: it is left alone.
  if (!target_supplies_execution_current()) return;
  // Found running (a termination signal met while a command waited for
  // its stop): it is interrupted first, since a stub reads nothing else
  // from a running program.  No answer is awaited: the kill or detach
  // that follows ends it either way.
  if (thread->executing) quit_step([] { top_target_interrupt(); });
  if (inf->was_attached)
    detach_for_quit(inf, from_tty);
  else
    top_target_kill();
}

[[noreturn]] void exit_after_flush(int status) {
  if (current_ui) {
    flush_stream(zek_stdout);
    zek_stdout->flush_output();
    zek_stderr->flush_output();
  }
  std::fflush(nullptr);
  // All that is left is the static destructors, which free memory (the
  // commands and their index, most of them) that the process's end gives
  // back anyway.  The leak checker runs at exit and needs them.
  if constexpr (!moru_address_sanitizer) std::_Exit(status);
  std::exit(status);
}

}  // namespace

[[noreturn]] void quit_force(int *exit_arg, int from_tty) {
  // A second request while the first quit waits (a kill the board never
  // answers, a second termination signal) leaves at once.
  static bool quitting = false;
  static int quit_status = 0;
  if (quitting) exit_after_flush(quit_status);
  quitting = true;
  // The request that asked for this quit (a termination signal, met
  // inside a remote read or at the event loop) is served now: left
  // pending, the steps below would take it for a Ctrl-C of their own (or
  // spin on the wake-up it left marked) or for a second request, and the
  // handler of an I/O the quit cut short would act for a target the quit
  // closes.
  clear_quit_flag();
  clear_async_signal_pending();
  zek_warnings.sync_quit_force_run = false;
  zek_warnings.quit_handler = default_interrupt_action;

  quit_step([] { target_terminal::take_back(); });
  if (main_ui) {
    ui *previous = set_current_ui(main_ui);
    quit_step([] {
      tui_leave_if_active();
      disable_console_readline();
    });
    set_current_ui(previous);
  }

  quit_status = exit_arg                          ? *exit_arg
                : zek_session.return_child_result ? zek_session.return_child_result_value
                                                  : 0;

  quit_step([from_tty] {
    reset_trace_inspection_state();
    // Killing an inferior may change the list's members' state, not the list.
    for (inferior *inf : std::vector<inferior *>(all_inferiors()))
      kill_or_detach_inferior(inf, from_tty);
  });
  quit_step([] { pop_all_targets(); });
  quit_step([] { save_command_history_on_exit(); });
  // Before the final clean-ups, while the embedded interpreters that own
  // some values' clean-ups are still alive.
  quit_step([] { value_chain_release_all(); });
  quit_step([] { run_final_cleanups(); });
  exit_after_flush(quit_status);
}

void quit_without_confirm() {
  zek_session.confirm = false;
  quit_command(nullptr, 0);
}

void quit_debugger(const char *exp, int from_tty) {
  if (!exp) quit_force(nullptr, from_tty);
  int status = static_cast<int>(parse_eval_to_long(exp));
  quit_force(&status, from_tty);
}

namespace {

// The command files and logging of the command tables end here.
class command_loop_answers final : public command_loop_interface {
 public:
  void run_command_file_lines(FILE *stream) override { ::run_command_file_lines(stream); }
  void redirect_logging(ui_file_up logfile, bool logging_redirect, bool debug_redirect) override {
    redirect_current_interp_logging(std::move(logfile), logging_redirect, debug_redirect);
  }
};

// The console's input and the quit path, for the front ends on the roof.
class top_console final : public console_interface {
 public:
  void attach_input(bool editing) override { setup_console_readline(editing); }
  void detach_input() override { disable_console_readline(); }
  void show_prompt() override { display_zek_prompt(nullptr); }
  [[noreturn]] void quit(int *exit_arg, int from_tty) override { quit_force(exit_arg, from_tty); }
};

}  // namespace

void _install_top() {
  // A fresh session reads no script.
  register_session_reset(reset_top_state);
  register_session_text_snapshot(data_directory_staging);
  // The floors beneath run a command through it.
  static command_runner answers;
  install_hooks<command_runner_interface>(answers);
  static command_loop_answers command_loop_hook_answers;
  install_hooks<command_loop_interface>(command_loop_hook_answers);
  static top_console console;
  install_hooks<console_interface>(console);
}

const char *zek_version_string() {
  // The release text reads "(TOLK) VERSION": the version is its last word.
  static const char *const release = TOOLCHAIN_RELEASE_TEXT;
  const char *space = std::strrchr(release, ' ');
  return space ? space + 1 : release;
}

void print_version_banner(ui_file *stream, bool interactive) {
  std::string first = std::string("TOLK zek (ZEK) ") + zek_version_string() + "\n";
  if (interactive) {
    ui_file_style style(ui_file_style::MAGENTA, ui_file_style::NONE, ui_file_style::BOLD);
    puts_styled_paged(first.c_str(), style, stream);
  } else {
    puts_paged(first.c_str(), stream);
  }
  puts_paged(
      "Copyright (C) 2026 The TOLK project.\n"
      "License: free software; you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.",
      stream);
  if (!interactive) return;
  puts_paged("\nType \"show copying\" and \"show warranty\" for details.\n", stream);
  puts_paged("This ZEK was configured as \"", stream);
  printf_paged(stream, "--host=%s --target=%s", "x86_64-pc-linux-gnu", TOOLCHAIN_TARGET_NAME);
  puts_paged("\".\n", stream);
  puts_paged("Type \"show configuration\" for configuration details.\n", stream);
  puts_paged("For bug reporting instructions, please see:\n", stream);
  printf_paged(stream, "%s.\n", TOOLCHAIN_BUG_URL);
  puts_paged("Find the ZEK manual online at:\n    <https://tolk.invalid/zek/>.", stream);
  puts_paged("\n\n", stream);
  puts_paged("For help, type \"help\".\n", stream);
  puts_paged("Type \"apropos word\" to search for commands related to \"word\".", stream);
}

void print_configuration(ui_file *stream) {
  printf_paged(stream, "This ZEK was configured as follows:\n   configure --host=%s --target=%s\n",
               "x86_64-pc-linux-gnu", TOOLCHAIN_TARGET_NAME);
  printf_paged(stream,
               "             --with-auto-load-dir=%s\n"
               "             --with-auto-load-safe-path=%s\n",
               "$debugdir:$datadir/auto-load", "$debugdir:$datadir/auto-load");
  puts_paged("             --with-expat\n", stream);
  printf_paged(stream, "             --with-zek-datadir=%s%s\n",
               "/opt/orv-sparc/ocra-rtems/share/zek", " (relocatable)");
  printf_paged(stream, "             --with-jit-reader-dir=%s%s\n",
               "/opt/orv-sparc/ocra-rtems/lib/zek", " (relocatable)");
  puts_paged(
      "             --without-libunwind-ia64\n"
      "             --without-lzma\n"
      "             --without-babeltrace\n"
      "             --without-intel-pt\n"
      "             --without-mpfr\n"
      "             --without-xxhash\n",
      stream);
  printf_paged(stream, "             --with-python=%s%s\n", "/usr", "");
  puts_paged(
      "             --without-guile\n"
      "             --disable-source-highlight\n",
      stream);
  printf_paged(stream, "             --with-separate-debug-dir=%s%s\n",
               "/opt/orv-sparc/ocra-rtems/lib/debug", " (relocatable)");
  puts_paged(
      "\n(\"Relocatable\" means the directory can be moved with the ZEK installation\n"
      "tree, and ZEK will still find it.)\n",
      stream);
}
