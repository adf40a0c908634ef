// Running and stopping the program as the front ends ask: see
// run_control.h.
#include "zek/api/run_control.h"

#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/infcmd.h"
#include "zek/infrun/infrun.h"
#include "zek/infrun/infrun_reports.h"
#include "zek/infrun/thread.h"
#include "zek/support/scope_exit.h"
#include "zek/target/target.h"
#include "zeksupport/errors.h"

// Carries out the front ends' requests to run, stop and list threads, over the shared run_control
// settings and the target stack. Continuing and interrupting first split on non-stop mode, then on
// the scope asked for. The two guard classes change state for a lifetime and put it back when they
// go. Thread listings share one retry for a target whose connection closes, and the reports are
// passed on unchanged.
bool non_stop_mode() { return run_control.non_stop; }

// Both checks come before the direction is set. When one raises, the destructor does not run, so a
// guard refused because another is active leaves that one's reverse direction in place.
reverse_execution_guard::reverse_execution_guard() {
  if (run_control.execution_direction == EXEC_REVERSE) raise_error("Already in reverse mode.");
  if (!top_of_target_stack()->can_execute_reverse())
    raise_error("Target %s does not support this command.",
                top_of_target_stack()->identity().short_name);
  run_control.execution_direction = EXEC_REVERSE;
}

reverse_execution_guard::~reverse_execution_guard() {
  run_control.execution_direction = EXEC_FORWARD;
}

namespace {

// Never returns null: a number that matches no inferior raises, so callers use the result
// unchecked.
inferior *thread_group_inferior(int number) {
  inferior *inf = find_inferior_by_number(number);
  if (!inf) raise_error("Invalid thread group for the --thread-group option");
  return inf;
}

}  // namespace

void continue_threads_in(const thread_scope &scope, bool background) {
  // Comes before the check that the program runs, and applies to each of the branches below.
  prepare_execution(top_of_target_stack(), background);
  if (!target_supplies_execution_current()) raise_error("The program is not being run.");
  if (run_control.non_stop) {
    if (!scope.all && scope.thread_group == -1) {
      continue_threads(false);
      return;
    }
    // The loop switches to each thread it resumes; this brings the user's selection back on the
    // way out, also when proceed raises.
    saved_thread_selection restore;
    // An unknown group raises here, before a thread has been resumed. Without a group the 0 is
    // never compared, since the filter below tests the group first.
    int pid = scope.thread_group != -1 ? thread_group_inferior(scope.thread_group)->pid : 0;
    for (thread_info *tp : all_threads_list()) {
      if (tp->state != THREAD_STOPPED) continue;
      if (scope.thread_group != -1 && tp->ptid.pid != pid) continue;
      switch_to_thread(tp);
      clear_proceed_status_thread(tp);
      proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
    }
  } else if (!scope.all) {
    continue_threads(true);
  } else {
    // Set just for this call, so that the resume covers every inferior; the former setting returns
    // when the scope ends, by error too.
    scoped_restore_value multi(run_control.sched_multi, true);
    continue_threads(false);
  }
}

void interrupt_threads_in(const thread_scope &scope) {
  // In all-stop mode every scope takes this branch, so a thread group named there is not looked
  // up.
  if (!run_control.non_stop || (!scope.all && scope.thread_group == -1)) {
    interrupt_threads(false);
  } else if (scope.all) {
    interrupt_threads(true);
  } else {
    inferior *inf = thread_group_inferior(scope.thread_group);
    // Threads not marked running are passed over, and the stop is requested by ptid, so the
    // selected thread does not change.
    for (thread_info *tp : all_threads_list())
      if (tp->inf == inf && tp->state == THREAD_RUNNING) top_target_stop(tp->ptid);
  }
}

void wait_for_foreground_command() { wait_sync_command_done(); }

thread_selection_keeper::thread_selection_keeper()
    : m_saved(std::make_unique<saved_thread_selection>()) {}

// Defined here because destroying the unique_ptr needs the complete saved_thread_selection, which
// the header merely declares.
thread_selection_keeper::~thread_selection_keeper() = default;

void set_program_terminal(const char *name) { set_inferior_tty(name); }

const char *program_terminal() { return inferior_tty(); }

namespace {

// A listing whose refresh of the thread list loses the line tells why at
// once, in its own answer, and lists what is left: nothing of that target.
template <typename F>
void list_told_of_a_lost_line(F list) {
  try {
    list();
    return;
  } catch (const zek_exception_error &ex) {
    // Errors other than a closed target go on to the caller.
    if (ex.error != ERRCODE_TARGET_CLOSED) throw;
  }
  // The lost target must leave the stack before the second attempt, which would otherwise ask it
  // again. That attempt stands outside the try, so an error from it reaches the caller.
  pop_targets_left_for_safety(true);
  list();
}

}  // namespace

void print_threads(ui_out *out, const char *requested, int pid) {
  list_told_of_a_lost_line([&] { print_thread_info(out, requested, pid); });
}

void refresh_threads() {
  list_told_of_a_lost_line([] { refresh_thread_list(); });
}

void detach_program() { detach_command(nullptr, 0); }

void announce_inferior_selection(ui_out *out) { announce_selected_inferior(out); }

void announce_thread_and_frame_selection(ui_out *out, unsigned selection) {
  announce_selected_thread_frame(out, selection);
}

void print_stop_report(ui_out *out, bool displays) { report_stop_event(out, displays); }

void print_signal_received(ui_out *out, zek_signal sig) { report_signal_received(out, sig); }

void print_end_of_stepping_range(ui_out *out) { emit_end_stepping_range_reason(out); }

void print_exit_by_signal(ui_out *out, zek_signal sig) { report_exit_by_signal(out, sig); }

void print_program_exit(ui_out *out, int status) { report_inferior_exit(out, status); }

void print_no_history(ui_out *out) { report_no_history(out); }
