// The event side of run control: every target event handed to
// handle_inferior_event (exits, forks, execs, system calls, new and exited
// threads, library loads, stops), and the judgement of a stop with a
// signal: finishing a step-over, quiet stops, watchpoints, the breakpoint
// stop status and the signals that belong to the program.
#include <utility>

#include "zek/arch/arch.h"
#include "zek/support/session_reset.h"
#include "zek/arch/inline_frame.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/target/target_terminal.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

constexpr const char *zek_source_file = "zek/infrun";

std::string text_of(ptid_t ptid) { return top_target_pid_to_str(ptid); }

// Whether the stop's breakpoints report it on their own.
bool bpstat_reports_stop(bpstat *chain) {
  // This asks for the chain's combined action, which is narrower than bpstat_any_stop: only the
  // noisy and silent stop actions count. handle_signal_stop uses it to leave a breakpoint that
  // really stops the program as it is, even while an interrupt is still owed.
  bpstat_what_main_action action = bpstat_what(chain).main_action;
  return action == BPSTAT_WHAT_STOP_NOISY || action == BPSTAT_WHAT_STOP_SILENT;
}

// The event is rewritten as a plain stop with signal 0, because handle_signal_stop asserts the
// stopped kind, and is then judged there. On true the event has been dealt with, so a caller must
// return at once and must not resume the thread again. An event without a thread is never
// diverted.
bool divert_requested_stop(execution_control_state *ecs) {
  if (ecs->event_thread == nullptr || !ecs->event_thread->stop_requested) return false;
  ecs->ws.kind = TARGET_WAITKIND_STOPPED;
  ecs->ws.value = ZEK_SIGNAL_0;
  handle_signal_stop(ecs);
  return true;
}

// A prompt_status of 0 is what counts as blocked here, and one such UI is enough.
bool ui_prompt_blocked() {
  for (ui *u : ui_list())
    if (u->prompt_status == 0) return true;
  return false;
}

// True means the report is to be ignored and the wait goes on; false lets it become a stop. The
// thread list is refreshed first, since the tests below rely on it. A thread that still executes
// or holds a stored event makes the report out of date, and a live process left with no thread is
// expected to deliver its exit soon.
bool check_no_resumed_event(execution_control_state *) {
  if (top_of_target_stack()->can_async_p() && !ui_prompt_blocked()) {
    infrun_debug_printf("infrun: TARGET_WAITKIND_NO_RESUMED (ignoring: bg)\n");
    return true;
  }
  refresh_thread_list();
  for (thread_info *tp : matching_non_exited_threads(minus_one_ptid))
    if (tp->executing || tp->suspend.waitstatus_pending_p) {
      infrun_debug_printf("infrun: TARGET_WAITKIND_NO_RESUMED (ignoring: found resumed)\n");
      return true;
    }
  for (inferior *inf : all_inferiors())
    if (inf->pid != 0 && any_live_thread_of_inferior(inf) == nullptr) {
      infrun_debug_printf("infrun: TARGET_WAITKIND_NO_RESUMED (expect process exit)\n");
      return true;
    }
  return false;
}

// No event thread is set for an exit, so this works from the event's ptid and the inferior alone.
// The inferior is made current first because the vfork release, the exit-code fields and the
// architecture lookup all go through current_inferior(). Mourning the target comes after these,
// once the exit status has been recorded and the observers told.
void handle_exit(execution_control_state *ecs) {
  inferior_ptid = ecs->ptid;
  inferior *inf = find_inferior_of_ptid(ecs->ptid);
  if (inf != nullptr) {
    set_current_inferior(inf);
    set_current_program_space(inf->pspace);
  }
  handle_vfork_child_exec_or_exit(0);
  target_terminal::take_back();
  clear_exit_convenience_variables();
  if (ecs->ws.kind == TARGET_WAITKIND_EXITED) {
    set_internalvar_integer(lookup_internalvar("_exitcode"), ecs->ws.value);
    current_inferior()->exit_code_valid = true;
    current_inferior()->exit_code = ecs->ws.value;
    zek_session.return_child_result_value = ecs->ws.value;
    zek::observers::events.exited.notify(ecs->ws.value);
  } else {
    zek_signal sig = static_cast<zek_signal>(ecs->ws.value);
    // The signal is held in zek's own numbering, while $_exitsignal gets the target's number. That
    // needs an architecture with a conversion; lacking one, the variable is not set here and only
    // a trace line tells of it.
    zekarch *arch = current_inferior()->arch;
    if (arch != nullptr && zekarch_zek_signal_to_target_p(arch))
      set_internalvar_integer(lookup_internalvar("_exitsignal"),
                              zekarch_zek_signal_to_target(arch, sig));
    else
      infrun_debug_printf("Cannot fill $_exitsignal with the correct signal number.\n");
    zek::observers::events.signal_exited.notify(sig);
  }
  flush_stream(zek_stdout);
  target_mourn_inferior(inferior_ptid);
  stop_events.stop_shows_frame = 0;
  stop_waiting(ecs);
}

void handle_fork(execution_control_state *ecs) {
  context_switch_to_event_thread(ecs);
  thread_info *tp = ecs->event_thread;
  // A forked child got copies of the inserted breakpoints; a vfork child
  // shares the parent's memory.
  if (ecs->ws.kind == TARGET_WAITKIND_FORKED) detach_breakpoints_for_ptid(ecs->ws.related_pid);
  for_each_stopped_thread(delete_single_step_breakpoints);
  // The fork is copied into the thread before anything can rewrite the event, as
  // divert_requested_stop does. When a requested stop or a catchpoint ends the handling below,
  // follow_pending_fork has not yet run, and this copy still tells which fork is waiting to be
  // followed.
  tp->pending_follow = ecs->ws;
  regcache *regs = current_thread_regcache();
  tp->suspend.stop_pc = regcache_read_pc(regs);
  tp->control.stop_bpstat =
      build_stop_bpstat(regs->aspace(), tp->suspend.stop_pc, tp, ecs->ws, nullptr);
  if (divert_requested_stop(ecs)) return;
  if (bpstat_any_stop(tp->control.stop_bpstat)) {
    process_event_stop_test(ecs);
    return;
  }
  tp->suspend.stop_signal = ZEK_SIGNAL_0;
  bool should_resume = follow_pending_fork();
  // Following may have made the child current: it is the one resumed.
  ecs->event_thread = inferior_thread();
  // The ptid must change together with the event thread; otherwise keep_going would be handed the
  // child's thread with the parent's ptid.
  ecs->ptid = inferior_ptid;
  if (should_resume)
    keep_going(ecs);
  else
    stop_waiting(ecs);
}

// An exec replaces the whole memory image and leaves one thread. What refers to the old image has
// to go before breakpoints are set up for the new one: inserted marks, other threads, step ranges
// and momentary breakpoints. The steps run in that order and end with a fresh insertion into the
// new program.
void follow_exec(ptid_t ptid, const char *exec_path) {
  target_terminal::take_for_output();
  // The breakpoint instructions vanished with the old image. If the locations still counted as
  // inserted, a later removal could write the old program's bytes into the new one, and the
  // insertion at the end could pass them over.
  mark_locations_not_inserted();
  for (thread_info *tp : all_threads_list())
    if (tp->ptid.pid == ptid.pid && !(tp->ptid == ptid)) delete_thread(tp);
  thread_info *th = inferior_thread();
  // Only the thread's pointers are dropped here, together with the step range. An address range or
  // resume point from the old program has no meaning in the new one, so a step in progress across
  // the exec does not continue.
  th->control.step_resume_breakpoint = nullptr;
  th->control.exception_resume_breakpoint = nullptr;
  th->control.single_step_breakpoints = nullptr;
  th->control.step_range_low = 0;
  th->control.step_range_high = 0;
  th->stop_requested = 0;
  update_breakpoints_after_exec();
  printf_unpaged(zek_stdout, "%s is executing new program: %s\n",
                 text_of(ptid_t{ptid.pid, 0, 0}).c_str(), exec_path);
  reset_breakpoints_for_new_inferior(1);
  insert_all_breakpoints();
}

void handle_exec(execution_control_state *ecs) {
  switch_to_thread_without_registers(ecs->event_thread);
  handle_vfork_child_exec_or_exit(1);
  follow_exec(inferior_ptid, ecs->ws.exec_pathname.c_str());
  // The event thread is read again because follow_exec deletes threads and works on the current
  // one. The pathname in the event is cleared further down, after both follow_exec and the stop
  // status have had their use of it.
  ecs->event_thread = inferior_thread();
  thread_info *tp = ecs->event_thread;
  regcache *regs = current_thread_regcache();
  tp->suspend.stop_pc = regcache_read_pc(regs);
  tp->control.stop_bpstat =
      build_stop_bpstat(regs->aspace(), tp->suspend.stop_pc, tp, ecs->ws, nullptr);
  ecs->ws.exec_pathname.clear();
  if (divert_requested_stop(ecs)) return;
  if (bpstat_any_stop(tp->control.stop_bpstat)) {
    process_event_stop_test(ecs);
    return;
  }
  tp->suspend.stop_signal = ZEK_SIGNAL_0;
  keep_going(ecs);
}

void handle_loaded(execution_control_state *ecs) {
  context_switch_to_event_thread(ecs);
  // What a library load does depends on why the inferior is being waited for. In normal running,
  // catchpoints and the stop-on-solib setting may stop it. STOP_QUIETLY resumes without judging
  // breakpoints at all, and the remaining two quiet modes stop at once for whoever is waiting.
  switch (get_inferior_stop_soon(ecs)) {
    case NO_STOP_QUIETLY: {
      thread_info *tp = ecs->event_thread;
      regcache *regs = current_thread_regcache();
      tp->control.stop_bpstat =
          build_stop_bpstat(regs->aspace(), tp->suspend.stop_pc, tp, ecs->ws, nullptr);
      if (divert_requested_stop(ecs)) return;
      if (bpstat_any_stop(tp->control.stop_bpstat)) {
        process_event_stop_test(ecs);
        return;
      }
      tp->suspend.stop_signal = ZEK_SIGNAL_0;
      if (run_control.stop_on_solib_events) {
        stop_events.stop_shows_frame = 1;
        stop_waiting(ecs);
        return;
      }
      // The load may have made code available that breakpoints belong in, so insertion comes
      // before the resume; the other way round, the program could run past them.
      insert_all_breakpoints();
      resume(ZEK_SIGNAL_0);
      prepare_to_wait(ecs);
      return;
    }
    case STOP_QUIETLY:
      resume(ZEK_SIGNAL_0);
      prepare_to_wait(ecs);
      return;
    case STOP_QUIETLY_REMOTE:
    case STOP_QUIETLY_NO_SIGSTOP:
      infrun_debug_printf("infrun: quietly stopped\n");
      stop_waiting(ecs);
      return;
    default:
      raise_internal_error(zek_source_file, __LINE__, "unhandled stop_soon: %d",
                           static_cast<int>(get_inferior_stop_soon(ecs)));
  }
}

// Used in non-stop mode once an in-line step-over has ended and the other threads may run again.
// The order of the tests matters: a thread reaches the resume at the bottom only when it is meant
// to run, is not yet resumed, is not queued for a step-over and holds no stored event.
void restart_threads(thread_info *event_thread) {
  refresh_thread_list();
  for (thread_info *tp : matching_non_exited_threads(minus_one_ptid)) {
    const std::string printed = text_of(tp->ptid);
    const char *text = printed.c_str();
    if (tp == event_thread) {
      infrun_debug_printf("infrun: restart threads: [%s] is event thread\n", text);
      continue;
    }
    if (tp->state != THREAD_RUNNING && !tp->control.in_inferior_call) {
      infrun_debug_printf("infrun: restart threads: [%s] not meant to be running\n", text);
      continue;
    }
    if (tp->resumed) {
      infrun_debug_printf("infrun: restart threads: [%s] resumed\n", text);
      zek_assert_as(tp->executing || tp->suspend.waitstatus_pending_p,
                    "tp->executing || tp->suspend.waitstatus_pending_p");
      continue;
    }
    if (thread_is_in_step_over_chain(tp)) {
      infrun_debug_printf("infrun: restart threads: [%s] needs step-over\n", text);
      continue;
    }
    if (tp->suspend.waitstatus_pending_p) {
      infrun_debug_printf("infrun: restart threads: [%s] has pending status\n", text);
      // The thread is counted as resumed without being run: its stored event is what the next wait
      // can report. Running it now would move it away from the place that event describes.
      tp->resumed = 1;
      continue;
    }
    zek_assert_as(!tp->stop_requested, "!tp->stop_requested");
    // A thread needing a step-over was passed over above if it was in the queue. One found here is
    // in no queue, and resuming it normally would run it into the breakpoint under it, so this is
    // an internal error.
    if (pending_step_over_kind(tp) != 0)
      raise_internal_error(zek_source_file, __LINE__,
                           "thread [%s] needs a step-over, but not in step-over queue\n", text);
    if (currently_stepping(tp)) {
      infrun_debug_printf("infrun: restart threads: [%s] was stepping\n", text);
      restart_stepped_thread(tp);
    } else {
      infrun_debug_printf("infrun: restart threads: [%s] continuing\n", text);
      execution_control_state ecs;
      ecs.ptid = tp->ptid;
      ecs.event_thread = tp;
      switch_to_thread(tp);
      keep_going_pass_signal(&ecs);
    }
  }
}

// Ends the step-over that this event completes and, in non-stop mode, lets the next one or the
// other threads go on. True means the event was stored for later and the caller must return
// without judging it; false means it is still to be handled now.
bool finish_step_over(execution_control_state *ecs) {
  thread_info *tp = ecs->event_thread;
  finish_displaced_step(tp, static_cast<zek_signal>(tp->suspend.stop_signal));
  bool had = step_over_info_valid_p();
  if (had) {
    zek_assert_as(tp->control.trap_expected, "ecs->event_thread->control.trap_expected");
    clear_step_over_info();
  }
  if (!target_is_non_stop_p()) return false;
  start_step_over();
  // This part runs only if a step-over was in progress and start_step_over did not begin another.
  // Breakpoints go back in before the other threads restart, or those threads could run through
  // addresses where one was lifted for the step.
  if (had && !step_over_info_valid_p()) {
    context_switch_to_event_thread(ecs);
    insert_all_breakpoints();
    restart_threads(tp);
    if (tp->needs_watchpoint_step_over) return false;
    thread_info *pending = nullptr;
    for (thread_info *t : matching_non_exited_threads(minus_one_ptid))
      if (t->resumed && t->suspend.waitstatus_pending_p) {
        pending = t;
        break;
      }
    // Other threads already hold events, so this one is stored beside them and the thread marked
    // resumed, which lets a later wait choose among them. The source is marked by hand because the
    // target may have nothing new to announce, and the event loop would otherwise not come back
    // for the stored events.
    if (pending != nullptr) {
      infrun_debug_printf("infrun: found resumed threads with pending events, saving status\n");
      zek_assert_as(pending != tp, "pending != tp");
      save_pending_status(tp, ecs->ws);
      tp->resumed = 1;
      zek_assert_as(!tp->executing, "!tp->executing");
      tp->suspend.stop_pc = regcache_read_pc(thread_regcache(tp));
      infrun_debug_printf("infrun: saved stop_pc=%s for %s (currently_stepping=%d)\n",
                          prefixed_hex_string(tp->suspend.stop_pc), text_of(tp->ptid).c_str(),
                          currently_stepping(tp));
      tp->needs_breakpoint_step_over = 0;
      mark_infrun_event_source();
      prepare_to_wait(ecs);
      return true;
    }
  }
  return false;
}

}  // namespace

stop_event_state stop_events;

// The lookup uses the event's pid and not the current inferior, which may be a different one when
// the event arrives.
stop_kind get_inferior_stop_soon(execution_control_state *ecs) {
  inferior *inf = find_inferior_pid(ecs->ptid.pid);
  zek_assert_as(inf != nullptr, "inf != NULL");
  return inf->stop_soon;
}

// Returns 1 when the event has been fully handled, by a requested stop or by resuming, and 0 when
// a catchpoint wants to stop. On 0 the caller still has to run process_event_stop_test.
int handle_syscall_stop(execution_control_state *ecs) {
  context_switch_to_event_thread(ecs);
  thread_info *tp = ecs->event_thread;
  regcache *regs = current_thread_regcache();
  tp->suspend.stop_pc = regcache_read_pc(regs);
  tp->control.stop_bpstat =
      build_stop_bpstat(regs->aspace(), tp->suspend.stop_pc, tp, ecs->ws, nullptr);
  if (tp->control.stop_bpstat != nullptr)
    infrun_debug_printf("infrun: syscall number = '%d'\n", ecs->ws.value);
  if (divert_requested_stop(ecs)) return 1;
  if (bpstat_any_stop(tp->control.stop_bpstat)) return 0;
  keep_going(ecs);
  return 1;
}

void handle_inferior_event(execution_control_state *ecs) {
  scoped_value_mark value_cleanup;
  infrun_debug_printf("infrun: handle_inferior_event %s\n",
                      describe_target_waitstatus(ecs->ws).c_str());
  target_waitkind kind = ecs->ws.kind;
  // These events go straight back to waiting before the last wait status, the frame cache or the
  // threads' run flags are touched, so they leave no trace in that state.
  if (kind == TARGET_WAITKIND_IGNORE || kind == TARGET_WAITKIND_THREAD_EXITED) {
    prepare_to_wait(ecs);
    return;
  }
  if (kind == TARGET_WAITKIND_NO_RESUMED && check_no_resumed_event(ecs)) {
    prepare_to_wait(ecs);
    return;
  }
  set_last_wait_status(ecs->ptid, ecs->ws);
  stop_events.stop_stack_dummy = DUMMY_STOP_NONE;
  if (kind == TARGET_WAITKIND_NO_RESUMED) {
    stop_events.stop_shows_frame = 0;
    stop_waiting(ecs);
    return;
  }
  bool exit_kind = kind == TARGET_WAITKIND_EXITED || kind == TARGET_WAITKIND_SIGNALLED;
  // A thread not seen before is added here, so the later code can count on an event thread for
  // anything but an exit. The pc is corrected before the steps below read it: they compare it with
  // breakpoint addresses.
  if (!exit_kind) {
    ecs->event_thread = thread_by_ptid(ecs->ptid);
    if (ecs->event_thread == nullptr) ecs->event_thread = add_thread_announced(ecs->ptid);
    ecs->event_thread->control.range_step_allowed = 0;
    adjust_pc_after_trap(ecs->event_thread, ecs->ws);
  }
  reinit_frame_cache();
  retire_moribund_locations();
  // Some targets report a breakpoint instruction as an illegal instruction, a segment violation or
  // an emulation trap. With an inserted breakpoint at the pc, the signal becomes SIGTRAP so that
  // the stop is judged as a breakpoint hit and not given to the program.
  if (kind == TARGET_WAITKIND_STOPPED &&
      (ecs->ws.value == ZEK_SIGNAL_ILL || ecs->ws.value == ZEK_SIGNAL_SEGV ||
       ecs->ws.value == ZEK_SIGNAL_EMT)) {
    regcache *regs = thread_regcache(ecs->event_thread);
    if (inserted_breakpoint_at(regs->aspace(), regcache_read_pc(regs))) {
      infrun_debug_printf("infrun: Treating signal as SIGTRAP\n");
      ecs->ws.value = ZEK_SIGNAL_TRAP;
    }
  }
  // Chooses whose run flags to clear. In all-stop every thread has stopped. In non-stop the exit
  // of process 42 covers {42, 0, 0}, the whole process, while another event covers just its own
  // thread and leaves the others marked as running.
  ptid_t mark = !target_is_non_stop_p() ? minus_one_ptid
                : exit_kind             ? ptid_t{ecs->ptid.pid, 0, 0}
                                        : ecs->ptid;
  mark_threads_executing(mark, false);
  set_threads_resumed(mark, false);

  switch (kind) {
    case TARGET_WAITKIND_EXITED:
    case TARGET_WAITKIND_SIGNALLED:
      handle_exit(ecs);
      return;
    case TARGET_WAITKIND_STOPPED:
      handle_signal_stop(ecs);
      return;
    case TARGET_WAITKIND_LOADED:
      handle_loaded(ecs);
      return;
    case TARGET_WAITKIND_FORKED:
    case TARGET_WAITKIND_VFORKED:
      handle_fork(ecs);
      return;
    case TARGET_WAITKIND_EXECD:
      handle_exec(ecs);
      return;
    case TARGET_WAITKIND_VFORK_DONE:
      context_switch_to_event_thread(ecs);
      current_inferior()->awaiting_vfork_done = false;
      if (divert_requested_stop(ecs)) return;
      keep_going(ecs);
      return;
    case TARGET_WAITKIND_ENTERED_SYSCALL:
    case TARGET_WAITKIND_EXITED_SYSCALL:
      if (handle_syscall_stop(ecs) == 0) process_event_stop_test(ecs);
      return;
    case TARGET_WAITKIND_SPURIOUS:
      if (divert_requested_stop(ecs)) return;
      context_switch_to_event_thread(ecs);
      resume(ZEK_SIGNAL_0);
      prepare_to_wait(ecs);
      return;
    case TARGET_WAITKIND_NO_HISTORY:
      context_switch_to_event_thread(ecs);
      infrun_debug_printf("infrun: stopped\n");
      for_each_stopped_thread(delete_single_step_breakpoints);
      ecs->event_thread->suspend.stop_pc = regcache_read_pc(current_thread_regcache());
      if (divert_requested_stop(ecs)) return;
      zek::observers::events.no_history.notify();
      stop_waiting(ecs);
      return;
    case TARGET_WAITKIND_THREAD_CREATED:
      if (divert_requested_stop(ecs)) return;
      context_switch_to_event_thread(ecs);
      // A new thread's arrival can interrupt another thread's step. That thread is given the first
      // chance to go on, and the new one is resumed here only if no switch back took place.
      if (!switch_back_to_stepped_thread(ecs)) keep_going(ecs);
      return;
    default:
      prepare_to_wait(ecs);
      return;
  }
}

void note_unanswered_interrupt() { stop_events.interrupt_unanswered = true; }

void forget_unanswered_interrupt() { stop_events.interrupt_unanswered = false; }

void handle_signal_stop(execution_control_state *ecs) {
  zek_assert_as(ecs->ws.kind == TARGET_WAITKIND_STOPPED, "ecs->ws.kind == TARGET_WAITKIND_STOPPED");
  thread_info *tp = ecs->event_thread;
  const bool interrupt_owed = std::exchange(stop_events.interrupt_unanswered, false);
  tp->suspend.stop_signal = ecs->ws.value;
  if (finish_step_over(ecs)) return;
  // A requested stop may show up as a trap. Clearing it keeps the stop from being presented as a
  // SIGTRAP the program received.
  if (tp->stop_requested && tp->suspend.stop_signal == ZEK_SIGNAL_TRAP)
    tp->suspend.stop_signal = ZEK_SIGNAL_0;
  regcache *regs = thread_regcache(tp);
  tp->suspend.stop_pc = regcache_read_pc(regs);
  if (run_control.debug_infrun) {
    ptid_t saved = inferior_ptid;
    inferior_ptid = ecs->ptid;
    infrun_debug_printf("infrun: stop_pc = %s\n", prefixed_hex_string(tp->suspend.stop_pc));
    if (top_of_target_stack()->stopped_by_watchpoint()) {
      infrun_debug_printf("infrun: stopped by watchpoint\n");
      CORE_ADDR addr = 0;
      if (top_of_target_stack()->stopped_data_address(&addr))
        infrun_debug_printf("infrun: stopped data address = %s\n", prefixed_hex_string(addr));
      else
        infrun_debug_printf("infrun: (no data address available)\n");
    }
    inferior_ptid = saved;
  }

  stop_kind soon = get_inferior_stop_soon(ecs);
  if (soon == STOP_QUIETLY || soon == STOP_QUIETLY_REMOTE) {
    context_switch_to_event_thread(ecs);
    infrun_debug_printf("infrun: quietly stopped\n");
    stop_events.stop_shows_frame = 1;
    // Not a signal's stop, whatever the stop before it was (an interrupt
    // on an earlier connection).
    stop_events.stopped_by_random_signal = 0;
    stop_waiting(ecs);
    return;
  }
  // Signal 0, SIGTRAP and SIGSTOP are taken as the expected result of stopping the process and are
  // wiped. Another signal, SIGSEGV for example, falls through to the full judgement, where a
  // random signal in this mode stops the program.
  if (soon == STOP_QUIETLY_NO_SIGSTOP &&
      (tp->suspend.stop_signal == ZEK_SIGNAL_0 || tp->suspend.stop_signal == ZEK_SIGNAL_TRAP ||
       tp->suspend.stop_signal == ZEK_SIGNAL_STOP)) {
    stop_events.stop_shows_frame = 1;
    stop_waiting(ecs);
    tp->suspend.stop_signal = ZEK_SIGNAL_0;
    return;
  }
  // Even if the event thread was current on entry, restart_threads may have switched to each
  // thread it resumed. The frame below is read from the current thread, so the switch has to come
  // first.
  if (!(ecs->ptid == inferior_ptid)) {
    infrun_debug_printf("infrun: context switch\n");
    context_switch_to_event_thread(ecs);
  }

  frame_info *frame = get_current_frame();
  zekarch *arch = get_frame_arch(frame);
  const address_space *aspace = regs->aspace();
  CORE_ADDR stop_pc = tp->suspend.stop_pc;
  if (tp->suspend.stop_signal == ZEK_SIGNAL_TRAP) {
    // These tests must precede the deletion just below, which removes the breakpoints they look
    // for. A hit on another thread's breakpoint is remembered in the event record, so that the
    // trap is later not taken for a random signal.
    if (!thread_single_step_breakpoint_at(tp, aspace, stop_pc) &&
        single_step_breakpoint_inserted_at(aspace, stop_pc)) {
      infrun_debug_printf("infrun: [%s] hit another thread's single-step breakpoint\n",
                          text_of(tp->ptid).c_str());
      ecs->hit_single_step_breakpoint = 1;
    } else if (thread_single_step_breakpoint_at(tp, aspace, stop_pc)) {
      infrun_debug_printf("infrun: [%s] hit its single-step breakpoint\n",
                          text_of(tp->ptid).c_str());
    }
  }
  for_each_stopped_thread(delete_single_step_breakpoints);

  bool watch;
  // Handles a watchpoint that traps before the access completes. The first trap sets
  // needs_watchpoint_step_over and resumes to step the instruction. The trap after that step
  // arrives with the flag still set, so the target is not asked again and the stop is judged with
  // the access done. The flags are cleared only after this test.
  if (tp->suspend.stop_signal == ZEK_SIGNAL_TRAP && tp->control.trap_expected &&
      tp->needs_watchpoint_step_over)
    watch = false;
  else
    watch = note_triggered_watchpoints(ecs->ws);
  if (watch && (top_of_target_stack()->have_steppable_watchpoint() ||
                zekarch_have_nonsteppable_watchpoint(arch))) {
    tp->needs_watchpoint_step_over = 1;
    keep_going(ecs);
    return;
  }

  tp->needs_breakpoint_step_over = 0;
  tp->needs_watchpoint_step_over = 0;
  bpstat_free_chain(&tp->control.stop_bpstat);
  tp->control.stopped_by_step = 0;
  stop_events.stop_shows_frame = 1;
  stop_events.stopped_by_random_signal = 0;

  // Inline frames at the stop pc are skipped unless the stop is a
  // single-instruction step or a shared-library event.
  bpstat *stop_chain = nullptr;
  // Until build_stop_bpstat takes it: an error on the way (the line lost as
  // the frame is read) must not leave the chain, and the breakpoints it
  // holds, behind.
  scope_exit free_chain([&stop_chain] { bpstat_free_chain(&stop_chain); });
  if (tp->control.step_range_high != 1 && !shlib_event_breakpoint_hit(aspace, stop_pc, ecs->ws) &&
      !(tp->suspend.stop_signal == ZEK_SIGNAL_TRAP && tp->control.trap_expected &&
        shlib_event_breakpoint_hit(aspace, tp->pc_at_resume, ecs->ws))) {
    // The chain is built early because skip_inline_frames takes it into account when deciding
    // which frame to show. Skipping can change the current frame, hence the second reading of
    // frame and architecture.
    stop_chain = bpstat_build_chain(aspace, stop_pc, ecs->ws);
    skip_inline_frames(tp, stop_chain);
    frame = get_current_frame();
    arch = get_frame_arch(frame);
  }

  if (tp->suspend.stop_signal == ZEK_SIGNAL_TRAP && tp->control.trap_expected &&
      zekarch_single_step_through_delay_p(arch) && currently_stepping(tp)) {
    // The architecture says whether the step ended at a place that must be stepped through as
    // well, such as a delay slot. With step_range_high 0 no stepping command is active, so the
    // thread is resumed for one more step at once; otherwise the need is noted and the stop is
    // judged normally.
    int delay = zekarch_single_step_through_delay(arch, frame);
    if (delay) infrun_debug_printf("infrun: step through delay\n");
    if (delay && tp->control.step_range_high == 0) {
      tp->needs_breakpoint_step_over = 1;
      keep_going(ecs);
      return;
    }
    if (delay) tp->needs_breakpoint_step_over = 1;
  }

  free_chain.release();
  tp->control.stop_bpstat = build_stop_bpstat(aspace, stop_pc, tp, ecs->ws, stop_chain);
  stop_events.stop_shows_frame = 1;
  zek_signal sig = static_cast<zek_signal>(tp->suspend.stop_signal);
  if (sig == ZEK_SIGNAL_TRAP && watch &&
      !bpstat_signal_explained(tp->control.stop_bpstat, ZEK_SIGNAL_TRAP))
    infrun_debug_printf("infrun: no user watchpoint explains watchpoint SIGTRAP, ignoring\n");

  // From here a signal counts as random until something accounts for it. The tests that follow can
  // clear the mark for late breakpoint traps, finished steps, single-step breakpoints and
  // watchpoints; the owed interrupt and a requested stop can set it again, so they have to come
  // last.
  bool random = !bpstat_signal_explained(tp->control.stop_bpstat, sig);
  if (random && top_of_target_stack()->stopped_by_sw_breakpoint()) {
    // A breakpoint instruction of the program's own keeps the signal random, and the pc is moved
    // past it. With a decrement of 1 and a stop at 0x1000, the pc becomes 0x1001, so resuming does
    // not execute the same trap again. With no such instruction, the trap came from a breakpoint
    // that has since been removed.
    if (program_has_breakpoint_at(arch, stop_pc)) {
      if (CORE_ADDR decr = zekarch_decr_pc_after_break(arch))
        regcache_write_pc(regs, stop_pc + decr);
    } else {
      infrun_debug_printf("infrun: delayed software breakpoint trap, ignoring\n");
      random = false;
    }
  }
  if (random && top_of_target_stack()->stopped_by_hw_breakpoint()) {
    infrun_debug_printf("infrun: delayed hardware breakpoint/watchpoint trap, ignoring\n");
    random = false;
  }
  if (random) random = !(sig == ZEK_SIGNAL_TRAP && currently_stepping(tp));
  if (random) random = !ecs->hit_single_step_breakpoint;
  if (random) random = !watch;
  // A trap zek would step over or resume from, met by an interrupt the
  // stub may have dropped, is the user's interrupt; one that stops anyway
  // (a breakpoint whose condition holds, an unexplained trap) stays what
  // it is.
  if (interrupt_owed && !random && sig == ZEK_SIGNAL_TRAP &&
      !bpstat_reports_stop(tp->control.stop_bpstat)) {
    infrun_debug_printf("infrun: internal stop taken for the user's interrupt\n");
    sig = ZEK_SIGNAL_INT;
    tp->suspend.stop_signal = ZEK_SIGNAL_INT;
    random = true;
  }
  if (tp->stop_requested) {
    random = true;
    infrun_debug_printf("infrun: user-requested stop\n");
  }
  if (!random) {
    process_event_stop_test(ecs);
    return;
  }

  infrun_debug_printf("infrun: random signal (%s)\n", zek_signal_to_symbol_string(sig));
  stop_events.stopped_by_random_signal = 1;
  // A random signal ends the wait in a quiet mode, for a requested stop, or when its stop flag is
  // set, unless the inferior is being detached. Past this point the program will go on, and what
  // remains is whether to announce the signal, whether to deliver it and how to protect a step.
  if (soon != NO_STOP_QUIETLY || tp->stop_requested ||
      (!current_inferior()->detach_in_progress && get_signal_stop(sig))) {
    stop_waiting(ecs);
    return;
  }
  if (get_signal_print(sig)) {
    target_terminal::take_for_output();
    zek::observers::events.signal_received.notify(sig);
    target_terminal::give_to_inferior();
  }
  if (!get_signal_program(sig)) tp->suspend.stop_signal = ZEK_SIGNAL_0;

  // The pc has not moved since the resume, so the signal came before the stepped instruction ran.
  // A handler may run first, and it must run with breakpoints inserted. A step-resume breakpoint
  // is therefore set at the interrupted place, trap_expected is dropped, and the step is made
  // again once that breakpoint is reached.
  if (tp->pc_at_resume == stop_pc && tp->control.trap_expected &&
      tp->control.step_resume_breakpoint == nullptr) {
    infrun_debug_printf("infrun: signal arrived while stepping over breakpoint\n");
    insert_hp_step_resume_breakpoint_at_frame(frame);
    tp->step_after_step_resume_breakpoint = 1;
    tp->control.trap_expected = 0;
    if (!switch_back_to_stepped_thread(ecs)) keep_going(ecs);
    return;
  }
  // The same detour for a stepping command: delivering the signal could enter a handler outside
  // the step range. It applies only in the frame where the step began and if no step-resume
  // breakpoint is in use. A signal the program does not get was set to 0 above and needs no
  // detour, as no handler will run.
  if (tp->suspend.stop_signal != ZEK_SIGNAL_0 &&
      (pc_in_thread_step_range(stop_pc, tp) || tp->control.step_range_high == 1) &&
      frame_id_eq(non_artificial_frame_id(frame), tp->control.step_origin_stack_frame_id) &&
      tp->control.step_resume_breakpoint == nullptr) {
    infrun_debug_printf("infrun: signal may take us out of single-step range\n");
    clear_step_over_info();
    insert_hp_step_resume_breakpoint_at_frame(frame);
    tp->step_after_step_resume_breakpoint = 1;
    tp->control.trap_expected = 0;
    keep_going(ecs);
    return;
  }
  if (!switch_back_to_stepped_thread(ecs)) {
    infrun_debug_printf("infrun: random signal, keep going\n");
    keep_going(ecs);
  }
}

void _install_infrun_events() { register_session_snapshot(stop_events); }
