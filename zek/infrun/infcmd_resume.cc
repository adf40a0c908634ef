// Resuming and signalling a stopped program: continue (with a count or
// for all threads), interrupt, jump, signal and queue-signal, and the
// status report "info program".
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "zek/breakpoint/location_completer.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/infrun/infcmd.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/line_location.h"
#include "zek/inferior/inferior.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/target/target_terminal.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"

namespace {

// Carries out the commands that set a stopped program going again, interrupt it or report on its
// stop. A resuming command checks for a live process and a stopped thread, settles foreground or
// background through prepare_execution, then clears the proceed state and calls proceed; the
// address and signal passed there tell continue, jump and signal apart. "queue-signal" only
// records a signal for a later resume. The mode matters throughout: in all-stop the last reported
// stop decides which thread's breakpoints are looked at, in non-stop the selected thread does.
void error_if_no_process() {
  if (inferior_ptid == null_ptid || !target_supplies_execution_current())
    raise_error("The program is not being run.");
}

// Prologue steps 1 to 4.
void ensure_stopped_live_thread() {
  error_if_no_process();
  ensure_not_tfind_mode();
  ensure_valid_thread();
  ensure_not_running();
}

const char *address_text(CORE_ADDR addr) {
  return target_address_string(zekarch_addr_bit(target_zekarch()), addr);
}

// The thread whose last stop "continue N" and "info program" look at.
thread_info *thread_of_last_stop() {
  // In all-stop mode the user may have switched threads since the stop, so the thread comes from
  // the last wait status and not from the selection. In non-stop mode threads stop separately and
  // the selected one is meant. The result is null when no single thread is named.
  if (run_control.non_stop) return inferior_ptid == null_ptid ? nullptr : inferior_thread();
  ptid_t ptid;
  target_waitstatus status;
  get_last_wait_status(&ptid, &status);
  if (ptid == null_ptid || ptid == minus_one_ptid) return nullptr;
  return thread_by_ptid(ptid);
}

void continue_command(const char *args, int from_tty) {
  error_if_no_process();
  bool background = false;
  std::optional<std::string> stripped = strip_background_suffix(args, &background);
  bool all_threads = false;
  const char *count_text = stripped ? stripped->c_str() : nullptr;
  // Text left after "-a" is treated as a count: "-a" alone leaves null, while "-a 5" leaves " 5"
  // and is refused below.
  if (count_text != nullptr && std::strncmp(count_text, "-a", 2) == 0) {
    all_threads = true;
    count_text += 2;
    if (*count_text == '\0') count_text = nullptr;
  }
  if (all_threads && !run_control.non_stop) raise_error("`-a' is meaningless in all-stop mode.");
  if (all_threads && count_text != nullptr)
    raise_error("Can't resume all threads and specify proceed count simultaneously.");

  if (count_text != nullptr) {
    thread_info *tp = thread_of_last_stop();
    bpstat *bs = tp != nullptr ? tp->control.stop_bpstat : nullptr;
    bool stopped_at_breakpoint = false;
    int number = 0, found;
    // bpstat_next_number moves BS along and returns 0 at the end, a negative value for a
    // breakpoint since deleted, and a positive one with NUMBER filled in. After a stop at
    // breakpoint 7, "continue 3" gives breakpoint 7 an ignore count of 2, so its third crossing
    // stops. The count is evaluated inside the loop, so it is not looked at when no breakpoint is
    // found.
    while ((found = bpstat_next_number(&bs, &number)) != 0) {
      if (found < 0) continue;
      apply_ignore_count(number, static_cast<int>(parse_eval_to_long(count_text)) - 1, from_tty);
      // The ignore-count message ends in a period.
      if (from_tty) stdout_printf_paged("  ");
      stopped_at_breakpoint = true;
    }
    if (!stopped_at_breakpoint && from_tty)
      stdout_printf_paged("Not stopped at any breakpoint; argument ignored.\n");
  }

  // Checked again because evaluating the count may call a function of the program, and the process
  // can end in the meantime.
  error_if_no_process();
  ensure_not_tfind_mode();
  // With "-a" the selected thread may be running or gone, since continue_threads picks out the
  // stopped ones itself. Otherwise the selected thread is the one to resume, so it must be valid
  // and stopped.
  if (!run_control.non_stop || !all_threads) {
    ensure_valid_thread();
    ensure_not_running();
  }
  prepare_execution(top_of_target_stack(), background);
  if (from_tty) stdout_printf_paged("Continuing.\n");
  continue_threads(all_threads);
}

void interrupt_command(const char *args, int) {
  if (!top_of_target_stack()->can_async_p()) return;
  dont_repeat_command();
  bool all_threads = args != nullptr && std::strncmp(args, "-a", 2) == 0;
  if (all_threads && !run_control.non_stop) raise_error("-a is meaningless in all-stop mode.");
  interrupt_threads(all_threads);
}

void jump_command(const char *arg, int from_tty) {
  zekarch *arch = current_architecture();
  ensure_stopped_live_thread();
  bool background = false;
  std::optional<std::string> stripped = strip_background_suffix(arg, &background);
  prepare_execution(top_of_target_stack(), background);
  if (!stripped) error_argument_required("starting address");

  // The location must resolve to exactly one position, as there is only one address to resume at;
  // several matches are refused, not chosen between.
  std::vector<symtab_and_line> positions =
      decode_spec_at_last_displayed(stripped->c_str(), DECODE_LINE_FUNFIRSTLINE);
  if (positions.size() != 1) raise_error("Unreasonable jump request");
  symtab_and_line sal = positions[0];
  if (sal.st == nullptr && sal.pc == 0) raise_error("No source file has been specified.");
  resolve_position_pc(&sal);

  symbol *here = get_frame_function_symbol(get_current_frame());
  symbol *there = find_function_at_pc(sal.pc);
  // Leaving the current function keeps its stack frame under code that did not build it, so the
  // user is asked. The question is also put when the destination lies in no known function, and
  // skipped when the current function is unknown.
  if (here != nullptr && there != here &&
      !ask_yes_no("Line %d is not in `%s'.  Jump anyway? ", sal.line, symbol_print_name(here)))
    raise_error("Not confirmed.");
  if (there != nullptr && sal.section != nullptr && is_overlay_section(sal.section) &&
      !overlay_section_is_mapped(sal.section) &&
      !ask_yes_no("WARNING!!!  Destination is in unmapped overlay!  Jump anyway? "))
    raise_error("Not confirmed.");

  CORE_ADDR addr = sal.pc;
  if (from_tty)
    stdout_printf_paged("Continuing at %s.\n", target_address_string(zekarch_addr_bit(arch), addr));
  // clear_proceed_status comes before proceed in the resuming commands, so that leftovers of an
  // earlier step do not steer the new run. Passing ZEK_SIGNAL_0 makes the program go on without
  // the signal it stopped with.
  clear_proceed_status(0);
  proceed(addr, ZEK_SIGNAL_0);
}

// A signal name, or a number: 0 for none, 1 to 15 for the classic signals.
zek_signal signal_of_argument(const char *arg) {
  // Names win over expressions: only text that names no signal is evaluated, so "7+2" is taken as
  // 9. Zero is answered here and does not reach the numeric conversion.
  zek_signal sig = zek_signal_by_name(arg);
  if (sig != ZEK_SIGNAL_UNKNOWN) return sig;
  long num = static_cast<long>(parse_eval_to_long(arg));
  if (num == 0) return ZEK_SIGNAL_0;
  return numeric_signal_from_command(static_cast<int>(num));
}

// All-stop: other threads about to resume still carry signals they will
// be given; say so and ask.
void confirm_other_threads_signals() {
  ptid_t resume_ptid = user_resume_ptid(0);
  thread_info *current = inferior_thread();
  bool noted = false;
  for (thread_info *tp : matching_non_exited_threads(resume_ptid)) {
    // The current thread's own pending signal is left out because the one given to the command
    // replaces it.
    if (tp == current) continue;
    zek_signal sig = static_cast<zek_signal>(tp->suspend.stop_signal);
    // A signal set not to be passed to the program would not reach its thread, so there is nothing
    // to warn about.
    if (sig == ZEK_SIGNAL_0 || !get_signal_program(sig)) continue;
    if (!noted) stdout_printf_unpaged("Note:\n");
    stdout_printf_unpaged("  Thread %s previously stopped with signal %s, %s.\n",
                          thread_id_text(tp), zek_signal_name(sig), zek_signal_description(sig));
    noted = true;
  }
  if (noted && !ask_yes_no("Continuing thread %s (the current thread) with specified signal "
                           "will\nstill deliver the signals noted above to their respective "
                           "threads.\nContinue anyway? ",
                           thread_id_text(current)))
    raise_error("Not confirmed.");
}

void signal_command(const char *args, int from_tty) {
  dont_repeat_command();
  ensure_stopped_live_thread();
  bool background = false;
  std::optional<std::string> stripped = strip_background_suffix(args, &background);
  prepare_execution(top_of_target_stack(), background);
  if (!stripped) error_argument_required("signal number");
  zek_signal sig = signal_of_argument(stripped->c_str());
  // In non-stop mode only the current thread is resumed, so no other thread's signal is at stake.
  if (!run_control.non_stop) confirm_other_threads_signals();
  if (from_tty) {
    if (sig == ZEK_SIGNAL_0)
      stdout_printf_paged("Continuing with no signal.\n");
    else
      stdout_printf_paged("Continuing with signal %s.\n", zek_signal_name(sig));
  }
  clear_proceed_status(0);
  proceed(static_cast<CORE_ADDR>(-1), sig);
}

void queue_signal_command(const char *args, int) {
  ensure_stopped_live_thread();
  if (args == nullptr) error_argument_required("signal number");
  zek_signal sig = signal_of_argument(args);
  // A signal that handling keeps from the program would not be delivered at the resume, so it is
  // refused here while the user can still see why.
  if (sig != ZEK_SIGNAL_0 && !get_signal_program(sig))
    raise_error("Signal handling set to not pass this signal to the program.");
  // Nothing resumes here. The signal takes the place of the one the thread stopped with, and a
  // later "continue", which proceeds with ZEK_SIGNAL_DEFAULT, delivers it; 0 removes what was
  // pending.
  inferior_thread()->suspend.stop_signal = sig;
}

void info_program_command(const char *, int from_tty) {
  if (inferior_ptid == null_ptid || !target_supplies_execution_current()) {
    stdout_printf_paged("The program being debugged is not being run.\n");
    return;
  }
  ptid_t ptid = inferior_ptid;
  if (!run_control.non_stop) {
    target_waitstatus status;
    get_last_wait_status(&ptid, &status);
  }
  if (ptid == null_ptid || ptid == minus_one_ptid) raise_error("No selected thread.");
  thread_info *tp = thread_by_ptid(ptid);
  if (tp == nullptr || tp->state == THREAD_EXITED) raise_error("Invalid selected thread.");
  if (tp->state == THREAD_RUNNING) raise_error("Selected thread is running.");

  bpstat *bs = tp->control.stop_bpstat;
  int number = 0;
  // The first result is fetched here because it also decides which reason is reported. The loop
  // below starts from it, since a fresh call there would skip the first breakpoint.
  int found = bpstat_next_number(&bs, &number);
  top_of_target_stack()->files_info();
  stdout_printf_paged("Program stopped at %s.\n", address_text(tp->suspend.stop_pc));
  // A finished step outranks a breakpoint, and a breakpoint outranks a signal, so one kind of
  // reason is printed. When none applies, the stop address stands alone.
  if (tp->control.stopped_by_step) {
    stdout_printf_paged("It stopped after being stepped.\n");
  } else if (found != 0) {
    for (; found != 0; found = bpstat_next_number(&bs, &number)) {
      if (found < 0)
        stdout_printf_paged("It stopped at a breakpoint that has since been deleted.\n");
      else
        stdout_printf_paged("It stopped at breakpoint %d.\n", number);
    }
  } else if (tp->suspend.stop_signal != ZEK_SIGNAL_0) {
    zek_signal sig = static_cast<zek_signal>(tp->suspend.stop_signal);
    stdout_printf_paged("It stopped with signal %s, %s.\n", zek_signal_name(sig),
                        zek_signal_description(sig));
  }
  if (from_tty)
    stdout_printf_paged("Type \"info stack\" or \"info registers\" for more information.\n");
}

}  // namespace

void continue_threads(bool all_threads) {
  error_if_no_process();
  ensure_not_tfind_mode();
  if (run_control.non_stop && all_threads) {
    thread_info *saved = current_thread_or_null();
    for (thread_info *tp : all_threads_list()) {
      if (tp->state != THREAD_STOPPED) continue;
      // clear_proceed_status and proceed work on the current thread, so each stopped thread is
      // made current first. Threads already running or exited have been passed over.
      switch_to_thread(tp);
      clear_proceed_status(0);
      proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
    }
    // Every thread may have been running already, so no proceed gave the
    // terminal away.
    if (current_ui->prompt_status == 0) target_terminal::give_to_inferior();
    // The loop may have left another thread selected. The earlier selection comes back unless that
    // thread has exited or there was none, and then no thread is selected.
    if (saved != nullptr && saved->state != THREAD_EXITED)
      switch_to_thread(saved);
    else
      switch_to_no_thread();
    return;
  }
  ensure_valid_thread();
  ensure_not_running();
  clear_proceed_status(0);
  proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
}

void interrupt_threads(bool all_threads) {
  // ALL_THREADS makes a difference only in non-stop mode; the all-stop branch interrupts the
  // target as a whole and does not use PTID.
  ptid_t ptid = all_threads ? minus_one_ptid : inferior_ptid;
  if (run_control.non_stop) {
    top_target_stop(ptid);
    set_threads_stop_requested(ptid, true);
  } else if (any_thread_running()) {
    // A stopped target has nothing to interrupt: an interrupt sent to it
    // would stay pending and take the place of the next stop.
    top_target_interrupt();
  }
}

void init_resume_commands() {
  cmd_list_element *c = add_command(
      "continue", class_running, continue_command,
      "Continue program being debugged, after signal or breakpoint.\nUsage: continue [N]\nWith N, "
      "the breakpoint the program stopped at ignores its next N - 1\ncrossings.  In non-stop mode "
      "only the current thread goes on; \"-a\" resumes\nevery stopped thread and cannot be given "
      "with N.",
      &cli_lists.cmdlist);
  add_alias_cmd("c", c, class_running, 1, &cli_lists.cmdlist);
  add_alias_cmd("fg", c, class_running, 1, &cli_lists.cmdlist);
  add_command("interrupt", class_running, interrupt_command,
              "Interrupt the execution of the debugged program.\nIn non-stop mode only the current "
              "thread stops; \"-a\" stops every thread.",
              &cli_lists.cmdlist);
  c = add_command("jump", class_running, jump_command,
                  "Continue program being debugged at specified line or address.\nUsage: jump "
                  "LOCATION\nLOCATION is a line, a function or *ADDRESS.",
                  &cli_lists.cmdlist);
  // C is reused from one command to the next, so a completer or alias must be attached before the
  // next assignment.
  set_command_completer(c, location_spec_completer);
  add_alias_cmd("j", c, class_running, 1, &cli_lists.cmdlist);
  c = add_command("signal", class_running, signal_command,
                  "Continue program with the specified signal.\nUsage: signal SIGNAL\nSIGNAL is a "
                  "name as \"handle\" takes it or a number from 1 to 15; 0\nresumes the program "
                  "without a signal, dropping the one it stopped with.",
                  &cli_lists.cmdlist);
  set_command_completer(c, signal_name_completer);
  c = add_command("queue-signal", class_running, queue_signal_command,
                  "Queue a signal to be delivered to the current thread when it is resumed.\n"
                  "Usage: queue-signal SIGNAL\nSIGNAL is taken as \"signal\" takes it; 0 removes "
                  "the queued signal.",
                  &cli_lists.cmdlist);
  set_command_completer(c, signal_name_completer);
  add_info_command("program", info_program_command, "Execution status of the program.");
}
