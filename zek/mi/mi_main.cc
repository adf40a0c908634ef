// Running one MI input line: parse, apply the general options, run the
// handler or the console command, answer with one result record.  Also the
// timings, "-zek-exit", "-enable-timings", the "mi-async" setting and the
// execution commands.
#include <sys/resource.h>

#include <chrono>
#include <cstring>

#include "zek/api/breakpoints.h"
#include "zek/api/commands.h"
#include "zek/api/frames.h"
#include "zek/api/handles.h"
#include "zek/api/language_choice.h"
#include "zek/api/run_control.h"
#include "zek/api/target_io.h"
#include "zek/api/threads.h"
#include "zek/api/value_ref.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_interp.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/command_line.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"
#include "zek/support/exceptions.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/api/console.h"
#include "zeksupport/errors.h"

// Turns one input line into one answered command. mi_run_input_line parses the line,
// execute_parsed sets up the shared state, and run_mi_command applies the general options and
// calls the handler; failures travel back up as exceptions and end as an error record. Handlers
// add fields to current_uiout, which is written out when the command ends or discarded. The token
// and the running-record flag sit in mi_state(), shared with the event records, while mstate()
// holds the timings, the command being run and the two asynchronous-mode values. Many execution
// handlers build a console command and pass it to execute_command.
struct mi_command_times {
  std::chrono::steady_clock::time_point wallclock;
  long long user_us = 0;
  long long system_us = 0;
};

namespace {

// Must equal the constant of the same name in mi_interp.cc: the input handler there prints a
// prompt only when it finds this value.
constexpr int prompt_needed = 1;

struct main_state {
  bool timings_enabled = false;
  std::shared_ptr<mi_command_times> current_times;
  mi_parsed_command *current_command = nullptr;
  // The set command writes async_setting; the mode checks read async_in_force, which follows only
  // when set_mi_async accepts the change.
  bool async_setting = false;
  bool async_in_force = false;
};

main_state &mstate() {
  static main_state s;
  return s;
}

}  // namespace

// The reset goes in with the installers, which the unit tests run too.
void _install_mi_main() {
  register_session_reset([] {
    main_state &s = mstate();
    s.timings_enabled = false;
    s.current_times.reset();
    s.current_command = nullptr;
    s.async_setting = s.async_in_force = false;
    mi_state() = mi_shared_state{};
  });
}

namespace {

void fill_times(mi_command_times *t) {
  t->wallclock = std::chrono::steady_clock::now();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  t->user_us = static_cast<long long>(usage.ru_utime.tv_sec) * 1000000 + usage.ru_utime.tv_usec;
  t->system_us = static_cast<long long>(usage.ru_stime.tv_sec) * 1000000 + usage.ru_stime.tv_usec;
}

// Looked up afresh rather than kept, since a command can change the interpreter or redirect its
// raw output.
ui_file *record_stream() {
  mi_interp *mi = mi_current_command_interp();
  return mi ? mi->raw_output : zek_stdout;
}

// The token comes from the caller because the shared one may already be restored. Token "12" and
// message "No frame" give 12^error,msg="No frame".
void print_error_record(const std::string &token, const zek_exception &ex) {
  std::string record = token;
  record += "^error,msg=\"";
  if (ex.message)
    mi_escape_into(record, ex.message->data(), ex.message->size(), '"');
  else
    record += "unknown error";
  record += '"';
  if (ex.error == ERRCODE_UNDEFINED_COMMAND) record += ",code=\"undefined-command\"";
  record += '\n';
  zek_stdout->flush_output();
  zek_stderr->flush_output();
  ui_file *out = record_stream();
  out->write_bytes(record.data(), static_cast<long>(record.size()));
}

// These are the names mi_interp_initialize registers; a new name has to go into both places.
bool is_mi_interp_name(const char *name) {
  return std::strcmp(name, "mi") == 0 || std::strcmp(name, "mi1") == 0 ||
         std::strcmp(name, "mi2") == 0 || std::strcmp(name, "mi3") == 0;
}

// Text the command left without a newline goes out before its result.
void flush_pending_streams() {
  zek_stdout->flush_output();
  zek_stderr->flush_output();
}

// Token, result class, fields, timing and newline go out in that order on one line. The fields
// come from current_uiout, so it must still be the builder the command filled. Token "5" gives
// "5^done" before the fields.
void write_done_record(ui_file *out, const mi_parsed_command &parse, const char *result) {
  flush_pending_streams();
  std::string head = parse.token + result;
  out->write_bytes(head.data(), static_cast<long>(head.size()));
  mi_write_output(current_uiout, out);
  mi_print_timing(out);
  out->write_bytes("\n", 1);
}

// A value of -1 means the option was not given. Conflicting options are refused before anything is
// selected. The frame comes last because its level counts from the innermost frame of the thread
// selected just before.
void apply_general_options(mi_parsed_command &parse) {
  if (parse.all && parse.thread_group != -1)
    raise_error("Cannot specify --thread-group together with --all");
  if (parse.all && parse.thread != -1) raise_error("Cannot specify --thread together with --all");
  if (parse.thread_group != -1 && parse.thread != -1)
    raise_error("Cannot specify --thread together with --thread-group");
  if (parse.frame != -1 && parse.thread == -1)
    raise_error("Cannot specify --frame without --thread");
  if (parse.thread_group != -1) {
    inferior_handle inf = inferior_handle::numbered(parse.thread_group);
    if (!inf) raise_error("Invalid thread group for the --thread-group option");
    inf.select_with_thread(inf.pid() != 0 ? inf.any_live_thread() : thread_handle());
  }
  if (parse.thread != -1) {
    thread_handle tp = thread_handle::numbered(parse.thread);
    if (!tp) raise_error("Invalid thread id: %d", parse.thread);
    if (tp.state() == thread_run_state::exited)
      raise_error("Thread id: %d has terminated", parse.thread);
    tp.select();
  }
  if (parse.frame != -1) {
    int level = parse.frame;
    frame_handle frame = frame_handle::innermost().levels_away(&level);
    // levels_away lowers level as it climbs; a remainder means the stack was too short, as with
    // --frame 5 in a stack of three frames.
    if (level != 0 || !frame) raise_error("Invalid frame id: %d", parse.frame);
    frame.select();
  }
}

void run_mi_command(mi_parsed_command &parse) {
  value_scope value_mark;
  apply_general_options(parse);
  std::optional<command_language_guard> language;
  if (parse.lang) language.emplace(parse.lang);
  // A command nested in another gets its own entry here, and the outer one's pointer returns
  // afterwards, also after an error.
  scoped_restore_value current(mstate().current_command, &parse);
  const mi_command *row = parse.row;
  if (row->handler) {
    row->handler(parse.command.c_str(), parse.argv.data(), parse.argc);
  } else if (row->cli_command) {
    mi_run_pass_through_command(row->cli_command, row->cli_takes_args, parse.args.c_str());
  } else {
    std::string escaped;
    mi_escape_into(escaped, parse.command.data(), parse.command.size(), '"');
    raise_error("Undefined mi command: %s (missing implementation)", escaped.c_str());
  }
}

void execute_parsed_record(mi_parsed_command &parse);

void execute_parsed(mi_parsed_command &parse) {
  main_state &s = mstate();
  mi_shared_state &st = mi_state();
  if (s.timings_enabled) s.current_times = parse.start_times;
  // A command of another UI may run inside this one's wait for its
  // program: the outer command gets its token and result state back.  At
  // the top the state stays as the command left it, so that a later
  // resume of the same execution prints no second "^running".
  mi_shared_state saved = st;
  st.running_result_record_printed = 0;
  st.mi_proceeded = 0;
  st.current_token = parse.token;
  st.token_set = true;
  st.command_ui = current_ui;
  scope_exit restore_token([&] {
    st.current_token = saved.current_token;
    st.token_set = saved.token_set;
    // The token is restored in either case, the rest only if an outer command was running. If "8"
    // ran inside the wait of "7", token "7" and its flags return; with no outer command the flags
    // stay. mi_debug_p is not put back, so a change to it lasts.
    if (!saved.token_set) return;
    st.command_ui = saved.command_ui;
    st.running_result_record_printed = saved.running_result_record_printed;
    st.mi_proceeded = saved.mi_proceeded;
  });
  try {
    // A line lost during the command is given up before its error is told.
    front_end_command_scope command;
    execute_parsed_record(parse);
  } catch (const zek_exception &ex) {
    // One result record per command: once "^running" answered it, a
    // later failure of the execution (the connection lost during a step)
    // goes out as an error stream record.
    if (!st.running_result_record_printed) throw;
    reenable_console_input();
    current_ui->prompt_status = prompt_needed;
    // The command is already answered, so its partial fields are dropped; left in the builder,
    // they would turn up in the next result.
    mi_discard_output(current_uiout);
    report_exception(zek_stderr, ex);
  }
}

void execute_parsed_record(mi_parsed_command &parse) {
  mi_shared_state &st = mi_state();
  ui_file *out = record_stream();
  if (parse.command_kind == 0) {
    if (st.mi_debug_p) {
      std::string args;
      for (int i = 0; i < parse.argc; ++i) args += (i ? " " : "") + parse.arg_texts[i];
      out->print_formatted(" token=`%s' command=`%s' args=`%s'\n", parse.token.c_str(),
                           parse.command.c_str(),
                           parse.row->handler ? args.c_str() : parse.args.c_str());
    }
    run_mi_command(parse);
    // Fetched again: the command may have redirected the output since the first lookup.
    out = record_stream();
    // A command that resumed the program may already have printed "^running"; a second result
    // record must not follow, so its fields are dropped.
    if (!st.running_result_record_printed)
      write_done_record(out, parse, parse.command == "target-select" ? "^connected" : "^done");
    else
      mi_discard_output(current_uiout);
    return;
  }
  // A console line: echoed on the log stream, run by the console.
  zek_stdlog->write_string(parse.command.c_str());
  zek_stdlog->write_string("\n");
  zek_stdlog->flush_output();
  std::string line = parse.command;
  char console[] = "console";
  char *argv[] = {console, line.data(), nullptr};
  mi_run_interpreter_exec("interpreter-exec", argv, 2);
  // The line may have switched interpreters; a result record is written only if an MI one is still
  // current.
  interp *now = ui_current_interpreter();
  if (now && is_mi_interp_name(now->name())) {
    out = record_stream();
    if (!st.running_result_record_printed)
      write_done_record(out, parse, "^done");
    else
      mi_discard_output(current_uiout);
  }
}

// Whether the command reports a selection change itself.
bool reports_selection_itself(const mi_parsed_command &parse) {
  // The trailing space counts: "thread 2" matches, plain "thread" and "threads" do not. A text
  // shorter than the prefix simply compares unequal.
  auto selects = [](const std::string &text) {
    return text.compare(0, 7, "thread ") == 0 || text.compare(0, 9, "inferior ") == 0;
  };
  if (parse.command_kind == 1) return selects(parse.command);
  if (parse.command == "interpreter-exec") return parse.argc >= 2 && selects(parse.arg_texts[1]);
  return parse.command == "thread-select";
}

// While a command runs, the notifications its row reports itself are off.
class row_notification_guard {
 public:
  explicit row_notification_guard(const mi_parsed_command &parse) {
    if (!parse.row || !parse.row->suppress_notification) return;
    // suppress_notification is a pointer to member that picks one flag in the shared set; null
    // means the command suppresses nothing.
    m_flag = &(mi_suppress_notification().*(parse.row->suppress_notification));
    // The old value is kept, not assumed zero, so nested guards on the same flag unwind in order.
    m_saved = *m_flag;
    *m_flag = 1;
  }
  ~row_notification_guard() {
    if (m_flag) *m_flag = m_saved;
  }
  row_notification_guard(const row_notification_guard &) = delete;
  row_notification_guard &operator=(const row_notification_guard &) = delete;

 private:
  int *m_flag = nullptr;
  int m_saved = 0;
};

}  // namespace

mi_parsed_command *mi_current_command() { return mstate().current_command; }

void mi_print_timing(ui_file *stream) {
  main_state &s = mstate();
  // The first command that turns timings on has no start times, so it reports none.
  if (!s.timings_enabled || !s.current_times) return;
  mi_command_times now;
  fill_times(&now);
  double wall = std::chrono::duration<double>(now.wallclock - s.current_times->wallclock).count();
  // CPU times are differences in microseconds turned into seconds: 1200000 to 1450000 prints
  // 0.25000. They cover the whole process, not the calling thread.
  stream->print_formatted(",time={wallclock=\"%0.5f\",user=\"%0.5f\",system=\"%0.5f\"}", wall,
                          static_cast<double>(now.user_us - s.current_times->user_us) / 1e6,
                          static_cast<double>(now.system_us - s.current_times->system_us) / 1e6);
}

void mi_run_pass_through_command(const char *cli_command, int takes_args, const char *args) {
  if (!cli_command) return;
  std::string line = cli_command;
  if (takes_args) {
    line += ' ';
    line += args ? args : "";
  }
  if (mi_state().mi_debug_p)
    zek_stdout->print_formatted("cli=%s run=%s\n", cli_command, line.c_str());
  execute_command(line.c_str(), 0);
}

void mi_run_input_line(const char *line, bool) {
  // Null stands for the end of input and ends the session; nothing below can work without a line.
  if (!line) console_hooks().quit(nullptr, 0);
  log_target_command(line);
  // Kept outside the try block so that a token read before a parse error still reaches the error
  // record.
  std::string token;
  std::unique_ptr<mi_parsed_command> parse;
  try {
    parse = mi_parse_command(line, &token);
  } catch (const zek_exception &ex) {
    print_error_record(token, ex);
    return;
  }
  ptid_t previous_ptid = thread_handle::selected_ptid();
  // Held until the function returns, so the row's own notification stays off during the breakpoint
  // commands and the selection check below too.
  row_notification_guard suppress(*parse);
  if (mstate().timings_enabled) {
    parse->start_times = std::make_shared<mi_command_times>();
    fill_times(parse->start_times.get());
  }
  try {
    execute_parsed(*parse);
  } catch (const zek_exception &ex) {
    reenable_console_input();
    current_ui->prompt_status = prompt_needed;
    print_error_record(parse->token, ex);
    mi_discard_output(current_uiout);
  }
  try {
    // Runs after the result record, so a failure here can only go to the error stream.
    run_hit_breakpoint_commands();
  } catch (const zek_exception &ex) {
    report_exception(zek_stderr, ex);
  }
  ui_out *top_builder =
      ui_top_level_interpreter() ? ui_top_level_interpreter()->output_builder() : nullptr;
  if (top_builder && top_builder->is_mi_like_p() && thread_handle::any() &&
      !reports_selection_itself(*parse)) {
    thread_handle now = thread_handle::selected();
    bool changed = false;
    // Without --thread, a changed ptid counts, but not going from no selection to a first one.
    // With --thread 2, the command ending on thread 5 counts, and ending on thread 2 does not,
    // whatever was selected before.
    if (parse->thread == -1)
      changed = !(previous_ptid == null_ptid) &&
                !(thread_handle::selected_ptid() == previous_ptid) && now;
    else
      changed = now && now.global_number() != parse->thread;
    if (changed)
      zek::observers::events.user_selected_context_changed.notify(USER_SELECTED_THREAD |
                                                                  USER_SELECTED_FRAME);
  }
}

// Skips execute_parsed, so the outer command's token, flags and timings stay in force and the
// token of this line is ignored. Errors of the parse go to the outer command as well.
void mi_run_nested_line(const char *line) {
  std::string token;
  std::unique_ptr<mi_parsed_command> parse = mi_parse_command(line, &token);
  if (parse->command_kind == 0) {
    row_notification_guard suppress(*parse);
    run_mi_command(*parse);
    return;
  }
  std::string text = parse->command;
  char console[] = "console";
  char *argv[] = {console, text.data(), nullptr};
  mi_run_interpreter_exec("interpreter-exec", argv, 2);
}

void mi_zek_exit_handler(const char *, char **, int) {
  mi_interp *mi = mi_current_command_interp();
  ui_file *out = mi ? mi->raw_output : zek_stdout;
  // The record goes out and is flushed before quit, or the front end could miss the answer. Token
  // "9" gives "9^exit".
  if (mi_state().token_set) out->write_string(mi_state().current_token.c_str());
  out->write_string("^exit\n");
  mi_write_output(current_uiout, out);
  out->flush_output();
  console_hooks().quit(nullptr, 0);
}

void mi_enable_timings_handler(const char *command, char **argv, int argc) {
  if (argc == 0 || (argc == 1 && std::strcmp(argv[0], "yes") == 0))
    mstate().timings_enabled = true;
  else if (argc == 1 && std::strcmp(argv[0], "no") == 0)
    mstate().timings_enabled = false;
  else
    raise_error("-enable-timings: Usage: %s {yes|no}", command);
}

// ---------------------------------------------------------------------------
// Asynchronous mode and the execution commands.

bool mi_async_in_force() { return mstate().async_in_force; }

// The setting alone is not enough: a target that cannot run in the background gets the plain
// foreground command.
bool mi_async_active() { return mstate().async_in_force && target_runs_in_background(); }

void mi_run_async_cli_command(const char *cli_command, char **argv, int argc) {
  std::string line = cli_command;
  if (argc > 0) {
    line += ' ';
    // Only the first argument is used: "next" with "3" gives "next 3", or "next 3&" in
    // asynchronous mode.
    line += argv[0];
  }
  if (mi_async_active()) line += '&';
  execute_command(line.c_str(), 0);
}

namespace {

// The threads the command's general options name.
thread_scope command_thread_scope() {
  thread_scope scope;
  if (mi_parsed_command *parse = mi_current_command()) {
    scope.all = parse->all != 0;
    scope.thread_group = parse->thread_group;
  }
  return scope;
}

// The reverse form with a leading "--reverse".
void run_reversible(const char *forward, const char *reverse, char **argv, int argc) {
  // The option counts only in first place and is stripped: "--reverse 2" for next runs
  // "reverse-next 2".
  if (argc > 0 && std::strcmp(argv[0], "--reverse") == 0)
    mi_run_async_cli_command(reverse, argv + 1, argc - 1);
  else
    mi_run_async_cli_command(forward, argv, argc);
}

void wait_when_synchronous(bool background) {
  // Status 0 is neither "needed" nor "shown"; only then is there a foreground command to wait for.
  if (!background && current_ui->prompt_status == 0) wait_for_foreground_command();
}

}  // namespace

void mi_exec_next_handler(const char *, char **argv, int argc) {
  run_reversible("next", "reverse-next", argv, argc);
}
void mi_exec_next_instruction_handler(const char *, char **argv, int argc) {
  run_reversible("nexti", "reverse-nexti", argv, argc);
}
void mi_exec_step_handler(const char *, char **argv, int argc) {
  run_reversible("step", "reverse-step", argv, argc);
}
void mi_exec_step_instruction_handler(const char *, char **argv, int argc) {
  run_reversible("stepi", "reverse-stepi", argv, argc);
}
void mi_exec_finish_handler(const char *, char **argv, int argc) {
  run_reversible("finish", "reverse-finish", argv, argc);
}
void mi_exec_jump_handler(const char *, char **argv, int argc) {
  mi_run_async_cli_command("jump", argv, argc);
}
// Runs in the background under mi-async like the other execution
// commands; its location, when given, is every argument.
void mi_exec_until_handler(const char *, char **argv, int argc) {
  std::string line = "until";
  for (int i = 0; i < argc; ++i) {
    line += ' ';
    line += argv[i];
  }
  if (mi_async_active()) line += '&';
  execute_command(line.c_str(), 0);
}

void mi_exec_continue_handler(const char *, char **argv, int argc) {
  // Lives until the handler returns, so the direction holds through the synchronous wait as well
  // as the resume.
  std::optional<reverse_execution_guard> reverse;
  if (argc > 0 && std::strcmp(argv[0], "--reverse") == 0) reverse.emplace();
  bool background = mi_async_active();
  continue_threads_in(command_thread_scope(), background);
  wait_when_synchronous(background);
}

void mi_exec_interrupt_handler(const char *, char **, int) {
  interrupt_threads_in(command_thread_scope());
}

void mi_exec_run_handler(const char *, char **argv, int argc) {
  static const mi_option opts[] = {{"-start", 0, 0}, {nullptr, 0, 0}};
  int oind = 0;
  char *oarg = nullptr;
  bool start = false;
  while (mi_getopt_strict("-exec-run", argc, argv, opts, &oind, &oarg) == 0) start = true;
  if (oind < argc) raise_error("Invalid argument: %s", argv[oind]);
  auto run_one = [start] {
    const char *cli = start ? "start" : "run";
    // Asks about the target a run would use, which need not be the one on top now.
    bool async = mstate().async_in_force && run_target_runs_in_background();
    mi_run_pass_through_command(cli, async ? 1 : 0, "&");
  };
  mi_parsed_command *parse = mi_current_command();
  if (!(parse && parse->all)) {
    run_one();
    return;
  }
  // The loop changes the selected thread and program space; both return at the end, also after an
  // error.
  thread_selection_keeper restore;
  program_space_handle saved_space = program_space_handle::selected();
  scope_exit restore_space([saved_space] { saved_space.select(); });
  for (inferior_handle inf : inferior_handle::all()) {
    // The run works on the selected inferior, so each is selected first, by a thread if it has a
    // process. An error stops the loop and later inferiors are not started.
    if (inf.pid() != 0) {
      thread_handle tp = inf.any_thread();
      if (!tp) raise_error("Inferior has no threads.");
      tp.select();
    } else {
      inf.select_with_thread(thread_handle());
    }
    run_one();
  }
}

void mi_exec_return_handler(const char *, char **argv, int argc) {
  std::string line = "return";
  if (argc > 0) {
    line += ' ';
    line += argv[0];
  }
  execute_command(line.c_str(), 0);
  frame_handle::selected_or_raise().print_line(frame_line_parts::location_and_address);
}

namespace {

void set_mi_async(const char *, int, command_ref) {
  main_state &s = mstate();
  if (process_running()) {
    // The set command has already stored the new value; it is taken back here so that show agrees
    // with what is in force.
    s.async_setting = s.async_in_force;
    raise_error("Cannot change this setting while the inferior is running.");
  }
  s.async_in_force = s.async_setting;
}

void show_mi_async(ui_file *file, int, command_ref, const char *value) {
  printf_paged(file, "Whether MI is in asynchronous mode is %s.\n", value);
}

}  // namespace

void mi_main_initialize() {
  setting_commands pair = add_setting("mi-async", command_category::running, setting_kind::boolean,
                                      &mstate().async_setting,
                                      {"Set whether MI asynchronous mode is enabled.",
                                       "Show whether MI asynchronous mode is enabled.",
                                       "Tells ZEK whether MI should be in asynchronous mode."},
                                      set_mi_async, show_mi_async);
  // The old name, kept for front ends that still use it.
  add_alias_of_command("target-async", pair.set, command_category::running, false,
                       command_list_of(command_list_kind::set))
      .deprecate_for("set mi-async");
  add_alias_of_command("target-async", pair.show, command_category::running, false,
                       command_list_of(command_list_kind::show))
      .deprecate_for("show mi-async");
}

void mi_initialize_command_table() { mi_build_command_hash(); }
