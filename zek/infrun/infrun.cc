// Execution-control settings and signal dispositions: the set/show
// settings with their hooks, the signal tables with "handle" and "info
// signals", the "stop" hook command, "_siginfo", and the initialiser.
#include "zek/infrun/infrun.h"
#include "zek/support/session_reset.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/inferior/zekthread.h"
#include "zek/types/builtin_types.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/target/target.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"

namespace {

constexpr const char *zek_source_file = "zek/infrun";
constexpr int nsigs = ZEK_SIGNAL_LAST;

using signal_table = std::array<unsigned char, nsigs>;

struct signal_tables {
  signal_table stop{};
  signal_table print{};
  signal_table program{};
  signal_table catch_flags{};
  signal_table silent_pass{};
};

signal_tables &tables() {
  static signal_tables t;
  return t;
}

// Signals that neither stop nor print unless the user asks.
constexpr zek_signal quiet_signals[] = {
    ZEK_SIGNAL_ALRM, ZEK_SIGNAL_URG,    ZEK_SIGNAL_CHLD,  ZEK_SIGNAL_IO,      ZEK_SIGNAL_VTALRM,
    ZEK_SIGNAL_PROF, ZEK_SIGNAL_WINCH,  ZEK_SIGNAL_POLL,  ZEK_SIGNAL_WAITING, ZEK_SIGNAL_LWP,
    ZEK_SIGNAL_PRIO, ZEK_SIGNAL_CANCEL, ZEK_SIGNAL_LIBRT,
};

const char *const follow_fork_mode_kind_names[] = {follow_fork_mode_child, follow_fork_mode_parent,
                                                   nullptr};
const char *const follow_exec_mode_names[] = {follow_exec_mode_new, follow_exec_mode_same, nullptr};
const char *const scheduler_enums[] = {schedlock_off, schedlock_on, schedlock_step,
                                       schedlock_replay, nullptr};
const char *const exec_direction_names[] = {exec_forward, exec_reverse, nullptr};

// The target can lock the scheduler (a thread-control capability).
constexpr unsigned tc_schedlock = 1;

void pass_signal_tables_to_target() {
  top_of_target_stack()->pass_signals(tables().silent_pass);
  top_of_target_stack()->program_signals(tables().program);
}

void sig_print_header() {
  printf_paged(zek_stdout, "Signal        Stop\tPrint\tPass to program\tDescription\n");
}

void sig_print_info(zek_signal sig) {
  const char *name = zek_signal_name(sig);
  int padding = std::max(0, 13 - static_cast<int>(std::strlen(name)));
  const signal_tables &t = tables();
  printf_paged(zek_stdout, "%s%*.*s %s\t%s\t%s\t\t%s\n", name, padding, padding,
               "                 ", t.stop[sig] ? "Yes" : "No", t.print[sig] ? "Yes" : "No",
               t.program[sig] ? "Yes" : "No", zek_signal_description(sig));
}

// Applies an action to the signals chosen so far.
void set_chosen(const signal_table &chosen, signal_table &flags, unsigned char value) {
  for (int s = 0; s < nsigs; ++s)
    if (chosen[s]) flags[s] = value;
}

// "handle"'s keywords: each matches as a prefix of at least its minimum.
bool keyword_is(const char *word, size_t len, const char *keyword, size_t min_len) {
  return len >= min_len && std::strncmp(word, keyword, len) == 0;
}

void handle_signals_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                              const char *word) {
  static const char *const keywords[] = {"all",    "stop",     "ignore",  "print", "pass",
                                         "nostop", "noignore", "noprint", "nopass"};
  signal_name_completer(c, tracker, text, word);
  size_t len = std::strlen(word);
  for (const char *k : keywords)
    if (std::strncmp(k, word, len) == 0) tracker.add_completion(k);
}

void set_non_stop(const char *, int, cmd_list_element *) {
  if (target_supplies_execution_current()) {
    run_control.non_stop_setting = run_control.non_stop;
    raise_error("Cannot change this setting while the inferior is running.");
  }
  run_control.non_stop = run_control.non_stop_setting;
}

void show_non_stop(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Controlling the inferior in non-stop mode is %s.\n", value);
}

void set_observer_mode(const char *, int from_tty, cmd_list_element *) {
  if (target_supplies_execution_current()) {
    run_control.observer_mode_setting = run_control.observer_mode;
    raise_error("Cannot change this setting while the inferior is running.");
  }
  run_control.observer_mode = run_control.observer_mode_setting;
  target_permission.may_write_registers = !run_control.observer_mode;
  target_permission.may_write_memory = !run_control.observer_mode;
  target_permission.may_insert_breakpoints = !run_control.observer_mode;
  target_permission.may_insert_tracepoints = !run_control.observer_mode;
  // Fast tracepoints do not stop the program: observing allows them.
  if (run_control.observer_mode) target_permission.may_insert_fast_tracepoints = true;
  target_permission.may_stop = !run_control.observer_mode;
  sync_target_permission_settings();
  if (run_control.observer_mode) {
    pager_config.pagination_enabled = false;
    run_control.non_stop = run_control.non_stop_setting = true;
  }
  if (from_tty)
    printf_paged(zek_stdout, "Observer mode is now %s.\n",
                 run_control.observer_mode ? "on" : "off");
}

void show_observer_mode(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Observer mode is %s.\n", value);
}

void set_schedlock_func(const char *, int, cmd_list_element *) {
  if (!(top_of_target_stack()->get_thread_control_capabilities() & tc_schedlock)) {
    run_control.scheduler_mode = schedlock_off;
    raise_error("Target '%s' cannot support this command.",
                top_of_target_stack()->identity().short_name);
  }
}

void set_exec_direction_func(const char *, int, cmd_list_element *) {
  if (!top_of_target_stack()->can_execute_reverse()) {
    run_control.exec_direction_setting = exec_forward;
    raise_error("Target does not support this operation.");
  }
  run_control.execution_direction = run_control.exec_direction_setting == exec_forward ? 0 : 1;
}

void show_exec_direction_func(ui_file *file, int, cmd_list_element *, const char *) {
  switch (run_control.execution_direction) {
    case 0:
      printf_paged(file, "Forward.\n");
      return;
    case 1:
      printf_paged(file, "Reverse.\n");
      return;
  }
  raise_internal_error(zek_source_file, __LINE__, "bogus execution_direction value: %d",
                       run_control.execution_direction);
}

void show_can_use_displaced_stepping(ui_file *file, int, cmd_list_element *, const char *value) {
  if (run_control.can_use_displaced_stepping == AUTO_BOOLEAN_AUTO)
    printf_paged(file,
                 "Debugger's willingness to use displaced stepping to step over breakpoints is "
                 "%s (currently %s).\n",
                 value, target_is_non_stop_p() ? "on" : "off");
  else
    printf_paged(file,
                 "Debugger's willingness to use displaced stepping to step over breakpoints is "
                 "%s.\n",
                 value);
}

constexpr char randomization_unsupported[] =
    "Disabling randomization of debuggee's virtual address space is unsupported on\n"
    "this platform.";

void set_disable_randomization(const char *, int, cmd_list_element *) {
  if (!top_of_target_stack()->supports_disable_randomization()) {
    run_control.disable_randomization = !run_control.disable_randomization;
    raise_error("%s", randomization_unsupported);
  }
}

void show_disable_randomization(ui_file *file, int, cmd_list_element *, const char *value) {
  if (top_of_target_stack()->supports_disable_randomization())
    printf_paged(file, "Disabling randomization of debuggee's virtual address space is %s.\n",
                 value);
  else
    printf_paged(file, "%s\n", randomization_unsupported);
}

void set_stop_on_solib_events(const char *, int, cmd_list_element *) {
  // The shared-library layer plants no event breakpoints on this target.
}

template <const char *format>
void show_with(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, format, value);
}

constexpr char infrun_debug_format[] = "Inferior debugging is %s.\n";
constexpr char displaced_debug_format[] = "Displace stepping debugging is %s.\n";
constexpr char solib_events_format[] = "Stopping for shared library events is %s.\n";
constexpr char fork_mode_format[] =
    "Debugger response to a program call of fork or vfork is \"%s\".\n";
constexpr char exec_mode_format[] = "Follow exec mode is \"%s\".\n";
constexpr char schedlock_format[] = "Mode for locking scheduler during execution is \"%s\".\n";
constexpr char sched_multi_format[] = "Resuming the execution of threads of all processes is %s.\n";
constexpr char step_mode_format[] = "Mode of the step operation is %s.\n";

value *siginfo_make_value(zekarch *arch, internalvar *, void *) { return make_siginfo_value(arch); }

}  // namespace

run_control_settings run_control;
const char follow_fork_mode_child[] = "child";
const char follow_fork_mode_parent[] = "parent";
const char follow_exec_mode_new[] = "new";
const char follow_exec_mode_same[] = "same";
const char schedlock_off[] = "off";
const char schedlock_on[] = "on";
const char schedlock_step[] = "step";
const char schedlock_replay[] = "replay";
const char exec_forward[] = "forward";
const char exec_reverse[] = "reverse";

int get_signal_stop(zek_signal sig) { return tables().stop[sig]; }
int get_signal_print(zek_signal sig) { return tables().print[sig]; }
int get_signal_program(zek_signal sig) { return tables().program[sig]; }
int get_signal_silent_pass(zek_signal sig) { return tables().silent_pass[sig]; }

int set_signal_stop(zek_signal sig, int value) {
  int old = tables().stop[sig];
  tables().stop[sig] = value != 0;
  refresh_signal_pass_flag(sig);
  return old;
}

int set_signal_print(zek_signal sig, int value) {
  int old = tables().print[sig];
  tables().print[sig] = value != 0;
  refresh_signal_pass_flag(sig);
  return old;
}

int set_signal_program(zek_signal sig, int value) {
  int old = tables().program[sig];
  tables().program[sig] = value != 0;
  refresh_signal_pass_flag(sig);
  return old;
}

void refresh_signal_pass_flag(int sig) {
  signal_tables &t = tables();
  int first = sig == -1 ? 0 : sig;
  int last = sig == -1 ? nsigs - 1 : sig;
  for (int s = first; s <= last; ++s)
    t.silent_pass[s] =
        t.stop[s] == 0 && t.print[s] == 0 && t.program[s] == 1 && t.catch_flags[s] == 0;
}

void refresh_all_signal_pass_flags() { refresh_signal_pass_flag(-1); }

std::span<const unsigned char> signal_silent_pass_flags() { return tables().silent_pass; }

void set_signal_catch_flags(std::span<const int> flags) {
  signal_tables &t = tables();
  for (int s = 0; s < nsigs && s < static_cast<int>(flags.size()); ++s)
    t.catch_flags[s] = flags[s] != 0;
  refresh_all_signal_pass_flags();
  top_of_target_stack()->pass_signals(t.silent_pass);
}

zek_signal numeric_signal_from_command(int num) {
  if (num >= 1 && num <= 15) return static_cast<zek_signal>(num);
  raise_error(
      "Only signals 1-15 are valid as numeric signals.\n"
      "Use \"info signals\" for a list of symbolic signals.");
}

void send_program_signals_to_target() { top_of_target_stack()->program_signals(tables().program); }

void reset_signal_tables() {
  signal_tables &t = tables();
  t.stop.fill(1);
  t.print.fill(1);
  t.program.fill(1);
  t.catch_flags.fill(0);
  t.program[ZEK_SIGNAL_INT] = 0;
  t.program[ZEK_SIGNAL_TRAP] = 0;
  for (zek_signal s : quiet_signals) t.stop[s] = t.print[s] = 0;
  refresh_all_signal_pass_flags();
}

void handle_command(const char *args, int from_tty) {
  if (args == nullptr) error_argument_required("signal to handle");
  signal_tables &t = tables();
  signal_table chosen{};
  zek_argv words(args);
  for (char **w = words.get(); w != nullptr && *w != nullptr; ++w) {
    const char *arg = *w;
    size_t len = std::strlen(arg);
    size_t digits = 0;
    while (std::isdigit(static_cast<unsigned char>(arg[digits]))) ++digits;
    bool allsigs = false;
    int first = -1, last = -1;
    if (keyword_is(arg, len, "all", 1)) {
      allsigs = true;
      first = 0;
      last = nsigs - 1;
    } else if (keyword_is(arg, len, "stop", 1)) {
      set_chosen(chosen, t.stop, 1);
      set_chosen(chosen, t.print, 1);
    } else if (keyword_is(arg, len, "ignore", 1)) {
      set_chosen(chosen, t.program, 0);
    } else if (keyword_is(arg, len, "print", 2)) {
      set_chosen(chosen, t.print, 1);
    } else if (keyword_is(arg, len, "pass", 2)) {
      set_chosen(chosen, t.program, 1);
    } else if (keyword_is(arg, len, "nostop", 3)) {
      set_chosen(chosen, t.stop, 0);
    } else if (keyword_is(arg, len, "noignore", 3)) {
      set_chosen(chosen, t.program, 1);
    } else if (keyword_is(arg, len, "noprint", 4)) {
      set_chosen(chosen, t.print, 0);
      set_chosen(chosen, t.stop, 0);
    } else if (keyword_is(arg, len, "nopass", 4)) {
      set_chosen(chosen, t.program, 0);
    } else if (digits > 0) {
      first = last = numeric_signal_from_command(std::atoi(arg));
      if (arg[digits] == '-') last = numeric_signal_from_command(std::atoi(arg + digits + 1));
      if (first > last) std::swap(first, last);
    } else {
      zek_signal sig = zek_signal_by_name(arg);
      if (sig == ZEK_SIGNAL_UNKNOWN)
        raise_error("Unrecognized or ambiguous flag word: \"%s\".", arg);
      first = last = sig;
    }
    for (int s = first; s >= 0 && s <= last; ++s) {
      switch (s) {
        case ZEK_SIGNAL_TRAP:
        case ZEK_SIGNAL_INT:
          if (!allsigs && !chosen[s]) {
            if (ask_yes_no("%s is used by the debugger.\nAre you sure you want to change it? ",
                           zek_signal_name(static_cast<zek_signal>(s))))
              chosen[s] = 1;
            else
              printf_paged(zek_stdout, "Not confirmed, unchanged.\n");
          }
          break;
        case ZEK_SIGNAL_0:
        case ZEK_SIGNAL_DEFAULT:
        case ZEK_SIGNAL_UNKNOWN:
          break;
        default:
          chosen[s] = 1;
          break;
      }
    }
  }
  if (std::find(chosen.begin(), chosen.end(), 1) == chosen.end()) return;
  refresh_all_signal_pass_flags();
  pass_signal_tables_to_target();
  if (!from_tty) return;
  sig_print_header();
  for (int s = 0; s < nsigs; ++s)
    if (chosen[s]) sig_print_info(static_cast<zek_signal>(s));
}

void info_signals_command(const char *args, int) {
  sig_print_header();
  if (args != nullptr) {
    zek_signal sig = zek_signal_by_name(args);
    if (sig == ZEK_SIGNAL_UNKNOWN)
      sig = numeric_signal_from_command(static_cast<int>(parse_eval_to_long(args)));
    sig_print_info(sig);
    return;
  }
  printf_paged(zek_stdout, "\n");
  for (int s = 1; s < nsigs; ++s) {
    check_quit();
    if (s == ZEK_SIGNAL_UNKNOWN || s == ZEK_SIGNAL_DEFAULT) continue;
    sig_print_info(static_cast<zek_signal>(s));
  }
  printf_paged(zek_stdout, "\nUse the \"handle\" command to change these tables.\n");
}

bool target_is_non_stop_p() {
  target_ops *top = top_of_target_stack();
  return (run_control.non_stop || top->always_non_stop_p()) && top->supports_non_stop();
}

void update_observer_mode() {
  bool newval = !target_permission.may_insert_breakpoints &&
                !target_permission.may_insert_tracepoints &&
                target_permission.may_insert_fast_tracepoints && !target_permission.may_stop &&
                run_control.non_stop;
  if (newval != run_control.observer_mode)
    printf_paged(zek_stdout, "Observer mode is now %s.\n", newval ? "on" : "off");
  run_control.observer_mode = run_control.observer_mode_setting = newval;
}

value *make_siginfo_value(zekarch *arch) {
  // No architecture of this debugger describes a signal-information type,
  // so the variable is always void.
  return new_value(arch_builtin_types(arch)->bt_void);
}

void _initialize_infrun() {
  init_run_control_observers();
  _initialize_infcmd_step();
  static const internalvar_funcs siginfo_funcs = {siginfo_make_value, nullptr, nullptr};

  cmd_list_element *c =
      add_info_command("signals", info_signals_command,
                       "What debugger does when program gets various signals.\n"
                       "Specify a signal as argument to print info on that signal only.");
  add_info_alias("handle", "signals", 0);
  c = add_top_command("handle", class_running, handle_command,
                      "Specify how to handle signals.\n"
                      "Usage: handle SIGNAL [ACTIONS]\n"
                      "Args are signals and actions to apply to those signals.\n"
                      "Without actions, the current settings of the signals named are shown.\n\n"
                      "Symbolic signals (e.g. SIGSEGV) are recommended but numeric signals\n"
                      "from 1-15 are allowed for compatibility with old versions of ZEK.\n"
                      "Numeric ranges may be given in the form LOW-HIGH (e.g. 1-5).\n"
                      "The special arg \"all\" is recognized to mean all signals except those\n"
                      "used by the debugger, typically SIGTRAP and SIGINT.\n\n"
                      "Recognized actions include \"stop\", \"nostop\", \"print\", \"noprint\",\n"
                      "\"pass\", \"nopass\", \"ignore\", or \"noignore\".\n"
                      "Stop means reenter debugger if this signal happens (implies print).\n"
                      "Print means print a message if this signal happens.\n"
                      "Pass means let program see this signal; otherwise program doesn't know.\n"
                      "Ignore is a synonym for nopass and noignore is a synonym for pass.\n"
                      "Pass and Stop may be combined.\n\n"
                      "Several signals may be given.  Signal numbers and signal names\n"
                      "may be interspersed with actions; each action applies to every\n"
                      "signal named before it.");
  set_command_completer(c, handle_signals_completer);
  if (!zek_session.dbx_commands)
    stop_command_element =
        add_top_command("stop", class_obscure, no_op_command_handler,
                        "There is no `stop' command, but you can set a hook on `stop'.\n"
                        "This allows you to set a list of commands to be run each time execution\n"
                        "of the program stops.");

  add_setshow_zuinteger_setting(
      "infrun", class_internals, &run_control.debug_infrun, "Set inferior debugging.",
      "Show inferior debugging.", "When non-zero, inferior specific debugging is enabled.", nullptr,
      show_with<infrun_debug_format>, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_boolean_setting(
      "displaced", class_internals, &run_control.debug_displaced,
      "Set displaced stepping debugging.", "Show displaced stepping debugging.",
      "When non-zero, displaced stepping specific debugging is enabled.", nullptr,
      show_with<displaced_debug_format>, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_boolean_setting(
      "non-stop", class_none, &run_control.non_stop_setting,
      "Set whether zek controls the inferior in non-stop mode.",
      "Show whether zek controls the inferior in non-stop mode.",
      "When debugging a multi-threaded program and this setting is\n"
      "off (the default, also called all-stop mode), when one thread stops\n"
      "(for a breakpoint, watchpoint, exception, or similar events), zek stops\n"
      "all other threads in the program while you interact with the thread of\n"
      "interest.  When you continue or step a thread, you can allow the other\n"
      "threads to run, or have them remain stopped, but while you inspect any\n"
      "thread's state, all threads stop.\n\n"
      "In non-stop mode, when one thread stops, other threads can continue\n"
      "to run freely.  You'll be able to step each thread independently,\n"
      "leave it stopped or free to run as needed.",
      set_non_stop, show_non_stop, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_zinteger_setting(
      "stop-on-solib-events", class_support, &run_control.stop_on_solib_events,
      "Set stopping for shared library events.", "Show stopping for shared library events.",
      "If nonzero, zek will give control to the user when the dynamic linker\n"
      "notifies zek of shared library events.  The most common event of interest\n"
      "to the user would be loading/unloading of a new library.",
      set_stop_on_solib_events, show_with<solib_events_format>, &cli_lists.setlist,
      &cli_lists.showlist);
  add_setshow_enum_setting("follow-fork-mode", class_running, follow_fork_mode_kind_names,
                           &run_control.follow_fork_mode_string,
                           "Set debugger response to a program call of fork or vfork.",
                           "Show debugger response to a program call of fork or vfork.",
                           "A fork or vfork creates a new process.  follow-fork-mode can be:\n"
                           "  parent  - the original process is debugged after a fork\n"
                           "  child   - the new process is debugged after a fork\n"
                           "The unfollowed process will continue to run.\n"
                           "By default, the debugger will follow the parent process.",
                           nullptr, show_with<fork_mode_format>, &cli_lists.setlist,
                           &cli_lists.showlist);
  add_setshow_enum_setting(
      "follow-exec-mode", class_running, follow_exec_mode_names,
      &run_control.follow_exec_mode_string, "Set debugger response to a program call of exec.",
      "Show debugger response to a program call of exec.",
      "An exec call replaces the program image of a process.\n\n"
      "follow-exec-mode can be:\n\n"
      "  new - the debugger creates a new inferior and rebinds the process\n"
      "to this new inferior.  The program the process was running before\n"
      "the exec call can be restarted afterwards by restarting the original\n"
      "inferior.\n\n"
      "  same - the debugger keeps the process bound to the same inferior.\n"
      "The new executable image replaces the previous executable loaded in\n"
      "the inferior.  Restarting the inferior after the exec call restarts\n"
      "the executable the process was running after the exec call.\n\n"
      "By default, the debugger will use the same inferior.",
      nullptr, show_with<exec_mode_format>, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_enum_setting(
      "scheduler-locking", class_running, scheduler_enums, &run_control.scheduler_mode,
      "Set mode for locking scheduler during execution.",
      "Show mode for locking scheduler during execution.",
      "off    == no locking (threads may preempt at any time)\n"
      "on     == full locking (no thread except the current thread may run)\n"
      "          This applies to both normal execution and replay mode.\n"
      "step   == scheduler locked during stepping commands (step, next, stepi, nexti).\n"
      "          In this mode, other threads may run during other commands.\n"
      "          This applies to both normal execution and replay mode.\n"
      "replay == scheduler locked in replay mode and unlocked during normal execution.",
      set_schedlock_func, show_with<schedlock_format>, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "schedule-multiple", class_running, &run_control.sched_multi,
      "Set mode for resuming threads of all processes.",
      "Show mode for resuming threads of all processes.",
      "When on, execution commands (such as 'continue' or 'next') resume all\n"
      "threads of all processes.  When off (which is the default), execution\n"
      "commands only resume the threads of the current process.  The set of\n"
      "threads that are resumed is further refined by the scheduler-locking\n"
      "mode (see help set scheduler-locking).",
      nullptr, show_with<sched_multi_format>, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "step-mode", class_running, &run_control.step_stop_if_no_debug,
      "Set mode of the step operation.", "Show mode of the step operation.",
      "When set, doing a step over a function without debug line information\n"
      "will stop at the first instruction of that function. Otherwise, the\n"
      "function is skipped and the step command stops at a different source line.",
      nullptr, show_with<step_mode_format>, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_auto_boolean_setting(
      "displaced-stepping", class_running, &run_control.can_use_displaced_stepping,
      "Set debugger's willingness to use displaced stepping.",
      "Show debugger's willingness to use displaced stepping.",
      "If on, zek will use displaced stepping to step over breakpoints if it is\n"
      "supported by the target architecture.  If off, zek will not use displaced\n"
      "stepping to step over breakpoints, even if such is supported by the target\n"
      "architecture.  If auto (which is the default), zek will use displaced stepping\n"
      "if the target architecture supports it and non-stop mode is active, but will not\n"
      "use it in all-stop mode (see help set non-stop).",
      nullptr, show_can_use_displaced_stepping, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_enum_setting(
      "exec-direction", class_running, exec_direction_names, &run_control.exec_direction_setting,
      "Set direction of execution.\n"
      "Options are 'forward' or 'reverse'.",
      "Show direction of execution (forward/reverse).",
      "Tells zek whether to execute forward or backward.", set_exec_direction_func,
      show_exec_direction_func, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting("detach-on-fork", class_running, &run_control.detach_on_fork,
                              "Set whether zek will detach the child of a fork.",
                              "Show whether zek will detach the child of a fork.",
                              "Tells zek whether to detach the child of a fork.", nullptr, nullptr,
                              &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "disable-randomization", class_support, &run_control.disable_randomization,
      "Set disabling of debuggee's virtual address space randomization.",
      "Show disabling of debuggee's virtual address space randomization.",
      "When this mode is on (which is the default), randomization of the virtual\n"
      "address space is disabled.  Standalone programs run with the randomization\n"
      "enabled by default on some platforms.",
      set_disable_randomization, show_disable_randomization, &cli_lists.setlist,
      &cli_lists.showlist);

  reset_signal_tables();
  inferior_ptid = null_ptid;

  new_lazy_internalvar("_siginfo", &siginfo_funcs, nullptr);
  add_setshow_boolean_setting("observer", class_none, &run_control.observer_mode_setting,
                              "Set whether zek controls the inferior in observer mode.",
                              "Show whether zek controls the inferior in observer mode.",
                              "In observer mode, zek can get data from the inferior, but not\n"
                              "affect its execution.  Registers and memory may not be changed,\n"
                              "breakpoints may not be set, and the program cannot be interrupted\n"
                              "or signalled.",
                              set_observer_mode, show_observer_mode, &cli_lists.setlist,
                              &cli_lists.showlist);
}

void _install_infrun() { register_session_snapshot(run_control); }
