// The resume side of run control: forgetting a command's state, proceed,
// resume and the hand-over to the target, keep-going after an unreported
// stop; and the step-over queue with the in-line step-over record
// (displaced stepping is built but never usable: no architecture here
// copies instructions out of line).
#include <cstdarg>
#include <cstring>
#include <map>
#include <memory>
#include <vector>
#include <string>

#include "zek/arch/arch.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"
#include "zek/support/warnings.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target_terminal.h"
#include "zek/support/annotate.h"
#include "zek/support/ui.h"
#include "zek/support/exceptions.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Decides how threads are set running again after a command or an unreported stop. A command first
// forgets old state with clear_proceed_status; proceed then picks the threads and sends them
// through keep_going_pass_signal, resume and do_target_resume to the target. Unreported stops
// re-enter that path through keep_going or switch_back_to_stepped_thread. A thread sitting on a
// breakpoint must get past it first, so step_over_info records the single in-line step-over in
// progress while other threads wait in the queue that start_step_over serves. The outcome travels
// back in ecs.keep_waiting, which prepare_to_wait sets and stop_waiting clears.
constexpr const char *zek_source_file = "zek/infrun";

// The displaced-stepping state of one inferior.
struct displaced_step_state {
  // Set to 1 when preparation fails with a memory or unsupported error; displaced_stepping_usable
  // then refuses this inferior until its entry is erased.
  int gave_up = 0;
  // The thread now running the copied instruction, or null. There is one such thread per inferior;
  // others are queued.
  thread_info *stepping_thread = nullptr;
  zekarch *step_arch = nullptr;
  std::unique_ptr<displaced_step_closure> copy_closure;
  CORE_ADDR home_address = 0;
  CORE_ADDR copy_address = 0;
  // What the scratch area held before the copy, written back by displaced_step_restore_copy.
  std::vector<zek_byte> saved_copy_bytes;
};

// The architecture and addresses keep their old values, which is fine because readers check
// stepping_thread first. gave_up also survives.
void displaced_state_release(displaced_step_state &state) {
  state.stepping_thread = nullptr;
  state.copy_closure.reset();
}

std::string bytes_hex(const std::vector<zek_byte> &bytes, size_t len) {
  std::string text;
  for (size_t i = 0; i < len && i < bytes.size(); ++i) text += printf_to_string("%02x ", bytes[i]);
  return text + "\n";
}

void displaced_debug_printf(const char *fmt, ...) ZEK_PRINTF(1, 2);
void displaced_debug_printf(const char *fmt, ...) {
  if (!run_control.debug_displaced) return;
  va_list args;
  va_start(args, fmt);
  std::string text = vprintf_to_string(fmt, args);
  va_end(args);
  puts_unpaged(text.c_str(), zek_stdlog);
}

void displaced_step_restore_copy(displaced_step_state &state, ptid_t ptid) {
  // The write goes to the current process, so the one that stepped is selected for its duration,
  // whichever thread was current before.
  scoped_restore_value restore_ptid(inferior_ptid, ptid);
  size_t len = static_cast<size_t>(zekarch_max_insn_length(state.step_arch));
  write_memory_or_error(state.copy_address, state.saved_copy_bytes.data(), len);
  displaced_debug_printf("displaced: restored %s %s\n", top_target_pid_to_str(ptid).c_str(),
                         prefixed_hex_string(state.copy_address));
}

// Indexing adds a default entry for an inferior not seen before, with gave_up 0 and no stepping
// thread. Lookups that should not add one use find.
std::map<const inferior *, displaced_step_state> &displaced_states() {
  static std::map<const inferior *, displaced_step_state> states;
  return states;
}

std::string ptid_text(ptid_t ptid) { return top_target_pid_to_str(ptid); }

// A null ASPACE with NONSTEPPABLE set describes a step with watchpoints removed and no breakpoint
// lifted; THREAD is then -1.
void set_step_over_info(const address_space *aspace, CORE_ADDR address, int nonsteppable,
                        int thread) {
  step_over_info = {aspace, address, nonsteppable, thread};
}

void resume_current_for_proceed(thread_info *tp) {
  execution_control_state ecs;
  ecs.ptid = tp->ptid;
  ecs.event_thread = tp;
  switch_to_thread(tp);
  keep_going_pass_signal(&ecs);
  // keep_waiting is 0 here when breakpoints could not be inserted. That error has been printed
  // already, so the command just ends.
  if (!ecs.keep_waiting) raise_error("Command aborted.");
}

void resume_1(zek_signal sig);

}  // namespace

// One record serves all inferiors, so at most one in-line step-over runs at a time.
step_over_record step_over_info;

void infrun_debug_printf(const char *fmt, ...) {
  if (!run_control.debug_infrun) return;
  va_list args;
  va_start(args, fmt);
  std::string text = vprintf_to_string(fmt, args);
  va_end(args);
  puts_unpaged(text.c_str(), zek_stdlog);
}

// ---------------------------------------------------------------------------
// Forgetting a command's state.

void reset_thread_step_over_flags(thread_info *tp) {
  tp->stepped_inserted_breakpoint = 0;
  tp->needs_breakpoint_step_over = 0;
  tp->needs_watchpoint_step_over = 0;
  tp->step_after_step_resume_breakpoint = 0;
}

void clear_proceed_status_thread(thread_info *tp) {
  infrun_debug_printf("infrun: clear_proceed_status_thread (%s)\n", ptid_text(tp->ptid).c_str());
  if (tp->suspend.waitstatus_pending_p) {
    // A finished step belongs to the command being forgotten, so its event is dropped. Other
    // pending events stay and are reported when the thread is next resumed.
    if (tp->suspend.stop_cause == 4) {
      infrun_debug_printf(
          "infrun: clear_proceed_status: pending event of %s was a finished step. Discarding.\n",
          ptid_text(tp->ptid).c_str());
      tp->suspend.waitstatus_pending_p = 0;
      tp->suspend.stop_cause = 0;
    } else {
      infrun_debug_printf(
          "infrun: clear_proceed_status_thread: thread %s has pending wait status %s "
          "(currently_stepping=%d).\n",
          ptid_text(tp->ptid).c_str(),
          describe_target_waitstatus(tp->suspend.pending_waitstatus).c_str(),
          currently_stepping(tp));
    }
  }
  // A signal the program is not meant to get is dropped now, or the next resume would deliver it.
  if (!get_signal_program(static_cast<zek_signal>(tp->suspend.stop_signal)))
    tp->suspend.stop_signal = ZEK_SIGNAL_0;
  tp->fsm.reset();
  thread_control_state &c = tp->control;
  c.trap_expected = 0;
  c.finish_requested = 0;
  c.step_range_low = 0;
  c.step_range_high = 0;
  c.range_step_allowed = 0;
  c.step_origin_function = nullptr;
  c.step_origin_frame_id = null_frame_id;
  c.step_origin_stack_frame_id = null_frame_id;
  tp->stop_requested = 0;
  c.stopped_by_step = 0;
  c.is_stepping_command = 0;
  c.step_over_calls_mode = step_over_undebuggable_calls;
  bpstat_free_chain(&c.stop_bpstat);
}

void clear_proceed_status(int step) {
  target_ops *top = top_of_target_stack();
  // Done before any thread is chosen, because in replay scheduler mode the answer of
  // user_resume_ptid depends on whether the target will replay.
  if (!run_control.non_stop && run_control.scheduler_mode == schedlock_replay &&
      top->record_is_replaying(minus_one_ptid) &&
      !top->record_will_replay(user_resume_ptid(step), run_control.execution_direction))
    top->record_stop_replaying();
  // In all-stop mode every thread the coming resume covers is cleared, in non-stop mode the
  // current one. Without a current thread no thread state is touched, but the interrupt and the
  // observers are still handled.
  thread_info *cur = current_thread_or_null();
  if (!run_control.non_stop && cur != nullptr)
    for (thread_info *tp : matching_non_exited_threads(user_resume_ptid(step)))
      clear_proceed_status_thread(tp);
  if (cur != nullptr) {
    if (run_control.non_stop) clear_proceed_status_thread(cur);
    current_inferior()->stop_soon = NO_STOP_QUIETLY;
  }
  forget_unanswered_interrupt();
  zek::observers::events.about_to_proceed.notify();
}

void reset_wait_state() {
  reset_breakpoints_for_new_inferior(0);
  clear_proceed_status(0);
  forget_last_wait_ptid();
  previous_current_ptid = inferior_ptid;
}

// ---------------------------------------------------------------------------
// Which threads run.

ptid_t user_resume_ptid(int step) {
  // Tried from narrow to wide: the current thread, its process, everything. With scheduler locking
  // set to step, for example, an all-stop step gives inferior_ptid, while a continue in process 42
  // gives {42, 0, 0} if the target handles several processes and sched_multi is off.
  if (run_control.non_stop || run_control.scheduler_mode == schedlock_on ||
      (run_control.scheduler_mode == schedlock_step && step) ||
      (run_control.scheduler_mode == schedlock_replay &&
       top_of_target_stack()->record_will_replay(minus_one_ptid, run_control.execution_direction)))
    return inferior_ptid;
  if (!run_control.sched_multi && top_of_target_stack()->supports_multi_process())
    return ptid_t{inferior_ptid.pid, 0, 0};
  return minus_one_ptid;
}

// A non-stop target has its threads resumed one by one, so it is asked for the current thread even
// when the user's view covers more.
ptid_t effective_resume_ptid(int step) {
  return target_is_non_stop_p() ? inferior_ptid : user_resume_ptid(step);
}

int schedlock_applies(thread_info *tp) {
  if (run_control.scheduler_mode == schedlock_on) return 1;
  // Judged by TP's own command: a stepping thread locks the others out, a continuing one does not.
  if (run_control.scheduler_mode == schedlock_step) return tp->control.is_stepping_command;
  if (run_control.scheduler_mode == schedlock_replay)
    return top_of_target_stack()->record_will_replay(minus_one_ptid,
                                                     run_control.execution_direction);
  return 0;
}

int currently_stepping(thread_info *tp) {
  // A step-resume breakpoint means the thread runs freely until it gets there, so the step range
  // does not count meanwhile. A software watchpoint has to be checked after each instruction,
  // which makes threads step.
  return (tp->control.step_range_high != 0 && tp->control.step_resume_breakpoint == nullptr) ||
         tp->control.trap_expected || tp->stepped_inserted_breakpoint ||
         software_watchpoint_active();
}

// Returns a bit set in which both kinds may be present. It also clears needs_breakpoint_step_over
// when the pc no longer has an ordinary breakpoint, for instance because the user deleted it.
int pending_step_over_kind(thread_info *tp) {
  int what = 0;
  if (tp->needs_breakpoint_step_over) {
    regcache *regs = thread_regcache(tp);
    if (breakpoint_presence_at(regs->aspace(), regcache_read_pc(regs)) ==
        ordinary_breakpoint_present)
      what |= STEP_OVER_BREAKPOINT;
    else
      tp->needs_breakpoint_step_over = 0;
  }
  if (tp->needs_watchpoint_step_over && !top_of_target_stack()->have_steppable_watchpoint())
    what |= STEP_OVER_WATCHPOINT;
  return what;
}

// Returns 1 when the target itself should step, and 0 when planted breakpoints will end a plain
// resume. resume_1 asserts that the two are not combined.
int plan_software_single_step(zekarch *arch, CORE_ADDR) {
  if (run_control.execution_direction == EXEC_REVERSE || !zekarch_software_single_step_p(arch))
    return 1;
  // A target that steps one instruction itself: every step (an instruction,
  // a line's, a step off a breakpoint) is the resumption alone, with no code
  // read and no breakpoints to plant and lift.
  if (inferior_ptid != null_ptid && top_of_target_stack()->can_do_single_step() == 1) {
    const thread_info *tp = inferior_thread();
    if (!zekarch_cannot_step_in_hardware_p(arch) ||
        !zekarch_cannot_step_in_hardware(arch, current_thread_regcache(),
                                         tp->control.trap_expected || step_over_info_valid_p()))
      return 1;
  }
  // A replaying record target moves through its history itself: nothing
  // runs that a breakpoint could stop.
  if (top_of_target_stack()->record_will_replay(inferior_ptid, run_control.execution_direction))
    return 1;
  // When no breakpoint could be planted, the step falls back to the target.
  return plant_software_single_step_breakpoints(arch) ? 0 : 1;
}

void record_step_origin(frame_info *frame, const symtab_and_line &sal) {
  thread_info *tp = inferior_thread();
  tp->control.step_origin_frame_id = get_frame_id(frame);
  tp->control.step_origin_stack_frame_id = non_artificial_frame_id(frame);
  tp->last_symtab = sal.st;
  tp->last_line = sal.line;
}

// ---------------------------------------------------------------------------
// proceed.

bool abandon_failed_resumption(ptid_t ptid) {
  // Returns true if a thread shown to the user as running is in fact not executing, so that
  // proceed knows a stop must be reported. Threads the target did start are left alone.
  bool announced = false;
  for (thread_info *tp : matching_non_exited_threads(ptid)) {
    if (tp->executing) continue;
    if (tp->state == THREAD_RUNNING) announced = true;
    // Its step-over never started: no other thread waits behind it.
    if (step_over_info_valid_p() &&
        (step_over_info.thread == tp->global_num || step_over_info.thread == -1))
      clear_step_over_info();
    // proceed asserts that the current thread is not queued, and keep_going_pass_signal that it is
    // not resumed. Leftovers of this attempt would trip both on the next try.
    if (thread_is_in_step_over_chain(tp)) thread_step_over_chain_remove(tp);
    tp->control.trap_expected = 0;
    tp->resumed = 0;
  }
  commit_thread_run_state(ptid);
  return announced;
}

namespace {

// The part of proceed that sets the threads running and resumes them.
void start_resumption(thread_info *cur_thr, ptid_t resume_ptid, CORE_ADDR addr,
                      zek_signal siggnal) {
  // During a call the debugger makes into the program, the state shown to the user is left as it
  // is.
  if (!cur_thr->control.in_inferior_call) set_threads_running(resume_ptid, true);

  infrun_debug_printf("infrun: proceed (addr=%s, signal=%s)\n", prefixed_hex_string(addr),
                      zek_signal_to_symbol_string(siggnal));
  annotation_starting();
  flush_stream(zek_stdout);
  target_terminal::give_to_inferior();

  // In all-stop mode other threads about to run may also sit on a breakpoint they have to step
  // over. They are queued before the current thread, which is added after the loop.
  if (!run_control.non_stop && !schedlock_applies(cur_thr)) {
    for (thread_info *tp : matching_non_exited_threads(resume_ptid)) {
      if (tp == cur_thr || pending_step_over_kind(tp) == 0) continue;
      zek_assert_as(!thread_is_in_step_over_chain(tp), "!thread_is_in_step_over_chain (tp)");
      infrun_debug_printf("infrun: need to step-over [%s] first\n", ptid_text(tp->ptid).c_str());
      step_over_chain_enqueue(tp);
    }
  }
  if (cur_thr->needs_breakpoint_step_over) step_over_chain_enqueue(cur_thr);
  // restart_stepped_thread compares this with a later pc to tell whether the thread has moved.
  cur_thr->pc_at_resume = regcache_read_pc(current_thread_regcache());

  {
    // An in-line step-over started here must run alone, and on an all-stop target a started thread
    // means the resume has been made, so neither needs more. A non-stop target under all-stop mode
    // gets each remaining thread resumed in turn. In the last case the current thread is resumed
    // unless that was done already or it is still queued.
    int started = start_step_over();
    if (step_over_info_valid_p()) {
      // Only the stepping thread runs until its step-over is done.
    } else if (started && !target_is_non_stop_p()) {
    } else if (!run_control.non_stop && target_is_non_stop_p()) {
      for (thread_info *tp : matching_non_exited_threads(resume_ptid)) {
        if (tp->resumed) {
          infrun_debug_printf("infrun: proceed: [%s] resumed\n", ptid_text(tp->ptid).c_str());
          zek_assert_as(tp->executing || tp->suspend.waitstatus_pending_p,
                        "tp->executing || tp->suspend.waitstatus_pending_p");
          continue;
        }
        if (thread_is_in_step_over_chain(tp)) {
          infrun_debug_printf("infrun: proceed: [%s] needs step-over\n",
                              ptid_text(tp->ptid).c_str());
          continue;
        }
        infrun_debug_printf("infrun: proceed: resuming %s\n", ptid_text(tp->ptid).c_str());
        resume_current_for_proceed(tp);
      }
    } else if (!cur_thr->resumed && !thread_is_in_step_over_chain(cur_thr)) {
      resume_current_for_proceed(cur_thr);
    }
  }
  top_of_target_stack()->commit_resume();
}

}  // namespace

void proceed(CORE_ADDR addr, zek_signal siggnal) {
  // The fork could not be followed, or the user had switched threads. The program stays stopped,
  // so the stop is reported and an async target's command is ended through the event handler.
  if (!follow_pending_fork()) {
    normal_stop();
    if (top_of_target_stack()->can_async_p())
      dispatch_inferior_event(INF_EVENT_COMMAND_DONE, nullptr);
    return;
  }
  // Read after the fork has been followed, since that may have made the child current.
  previous_current_ptid = inferior_ptid;
  regcache *regs = current_thread_regcache();
  zekarch *arch = regs->arch();
  const address_space *aspace = regs->aspace();
  CORE_ADDR pc = regcache_read_pc(regs);
  thread_info *cur_thr = inferior_thread();

  reset_thread_step_over_flags(cur_thr);
  zek_assert_as(!thread_is_in_step_over_chain(cur_thr), "!thread_is_in_step_over_chain (cur_thr)");

  // An address of -1 means continue from the current pc. A breakpoint at the pc where the thread
  // stopped has had its turn and must be stepped over, or the thread would stop again without
  // moving. Stopped at 0x1000 on a breakpoint, the flag is set; if the user moves the pc to
  // 0x2000, where another breakpoint is, stop_pc differs and that one is hit.
  if (addr == static_cast<CORE_ADDR>(-1)) {
    if (pc == cur_thr->suspend.stop_pc &&
        breakpoint_presence_at(aspace, pc) == ordinary_breakpoint_present &&
        run_control.execution_direction != EXEC_REVERSE)
      cur_thr->needs_breakpoint_step_over = 1;
    else if (zekarch_single_step_through_delay_p(arch) &&
             zekarch_single_step_through_delay(arch, get_current_frame()))
      cur_thr->needs_breakpoint_step_over = 1;
  } else {
    regcache_write_pc(regs, addr);
  }
  // ZEK_SIGNAL_DEFAULT keeps the signal the thread stopped with. Any other value replaces it, and
  // ZEK_SIGNAL_0 thus cancels delivery.
  if (siggnal != ZEK_SIGNAL_DEFAULT) cur_thr->suspend.stop_signal = siggnal;

  ptid_t resume_ptid = user_resume_ptid(cur_thr->control.is_stepping_command);
  // An exception brings the user-visible run state of the threads in line
  // with their executing state.
  scope_exit guard([resume_ptid] { abandon_failed_resumption(resume_ptid); });
  try {
    start_resumption(cur_thr, resume_ptid, addr, siggnal);
  } catch (const zek_exception_error &ex) {
    // The clean-up is called by hand below because its result is needed; releasing the guard keeps
    // it from running twice. Other exception types still reach it through the guard.
    guard.release();
    // Front ends were told the threads run: they hear of the stop too,
    // unless the line is gone (that is the error on its way out).
    if (abandon_failed_resumption(resume_ptid) && ex.error != ERRCODE_TARGET_CLOSED) {
      try {
        normal_stop();
      } catch (const zek_exception_error &stop_error) {
        // An error in the stop report is printed here so that it does not replace the original
        // one, which is rethrown.
        report_exception(zek_stderr, stop_error);
      }
    }
    throw;
  }
  guard.release();
  if (!top_of_target_stack()->can_async_p()) mark_infrun_event_source();
}

// ---------------------------------------------------------------------------
// resume.

namespace {

// Turns the thread's state into one target resume: step or continue, which threads, which signal.
// On return the thread is marked resumed, except when its displaced step was deferred and it was
// queued instead.
void resume_1(zek_signal sig) {
  thread_info *tp = inferior_thread();
  regcache *regs = current_thread_regcache();
  zekarch *arch = regs->arch();
  const address_space *aspace = regs->aspace();
  CORE_ADDR pc = regcache_read_pc(regs);
  int user_step = tp->control.is_stepping_command;
  zek_assert_as(!tp->stop_requested, "!tp->stop_requested");
  zek_assert_as(!thread_is_in_step_over_chain(tp), "!thread_is_in_step_over_chain (tp)");

  if (tp->suspend.waitstatus_pending_p) {
    infrun_debug_printf(
        "infrun: resume: thread %s has pending wait status %s (currently_stepping=%d).\n",
        ptid_text(tp->ptid).c_str(),
        describe_target_waitstatus(tp->suspend.pending_waitstatus).c_str(), currently_stepping(tp));
    // The thread is not run, since an event is already waiting. Marking it resumed lets that event
    // be handled as if it had just happened, but a signal cannot be delivered this way.
    tp->resumed = 1;
    if (sig != ZEK_SIGNAL_0)
      report_warning("Couldn't deliver signal %s to %s.", zek_signal_name(sig),
                     ptid_text(tp->ptid).c_str());
    tp->suspend.stop_signal = ZEK_SIGNAL_0;
    if (top_of_target_stack()->can_async_p()) {
      top_of_target_stack()->async(1);
      mark_infrun_event_source();
    }
    return;
  }

  // Cleared before currently_stepping is called, because that function counts the flag as a reason
  // to step.
  tp->stepped_inserted_breakpoint = 0;
  int step = currently_stepping(tp);
  if (current_inferior()->awaiting_vfork_done) {
    infrun_debug_printf("infrun: resume : clear step\n");
    // The parent is suspended until the vfork child is done, and single-step breakpoints would
    // land in memory the child is using.
    step = 0;
  }
  infrun_debug_printf(
      "infrun: resume (step=%d, signal=%s), trap_expected=%d, current thread [%s] at %s\n", step,
      zek_signal_to_symbol_string(sig), tp->control.trap_expected, ptid_text(inferior_ptid).c_str(),
      prefixed_hex_string(pc));

  if (breakpoint_presence_at(aspace, pc) == permanent_breakpoint_present) {
    if (sig == ZEK_SIGNAL_0) {
      infrun_debug_printf("infrun: resume: skipping permanent breakpoint\n");
      // A permanent breakpoint is part of the program's code and cannot be lifted, so the pc is
      // moved past it.
      zekarch_skip_permanent_breakpoint(arch, regs);
      pc = regcache_read_pc(regs);
      // Moving the pc was already the whole step. If skipping takes the pc from 0x1000 to 0x1001,
      // a breakpoint is placed at 0x1001 and the thread continued, so it traps there before
      // another instruction runs.
      if (step) {
        zek_assert_as(!step_over_info_valid_p(), "!step_over_info_valid_p ()");
        add_single_step_location(arch, aspace, pc);
        insert_all_breakpoints();
        do_target_resume(effective_resume_ptid(user_step), 0, ZEK_SIGNAL_0);
        tp->resumed = 1;
        return;
      }
    } else {
      infrun_debug_printf("infrun: resume: skipping permanent breakpoint, deliver signal first\n");
      // The signal handler has to run with breakpoints inserted, so any step-over is given up for
      // now. The step-resume breakpoint catches the return from the handler, and the flag
      // remembers whether a step was wanted.
      clear_step_over_info();
      tp->control.trap_expected = 0;
      if (tp->control.step_resume_breakpoint == nullptr) {
        insert_hp_step_resume_breakpoint_at_frame(get_current_frame());
        tp->step_after_step_resume_breakpoint = step;
      }
      insert_all_breakpoints();
    }
  }

  // A range step lets the target run several instructions without reporting, but these two cases
  // need a report after the first.
  if (tp->control.trap_expected || software_watchpoint_active()) tp->control.range_step_allowed = 0;

  // A signal rules this out because its handler would return into the scratch area, and a pending
  // vfork because the child shares that memory.
  if (tp->control.trap_expected && displaced_stepping_usable(tp) && !step_over_info_valid_p() &&
      sig == ZEK_SIGNAL_0 && !current_inferior()->awaiting_vfork_done) {
    int prepared = displaced_step_prepare(tp);
    if (prepared == 0) {
      infrun_debug_printf("Got placed in step-over queue\n");
      // start_step_over raises an internal error for a queued thread that still expects a trap.
      tp->control.trap_expected = 0;
      return;
    }
    // Displaced stepping did not work out, so the breakpoint is lifted in line. Other threads are
    // stopped first, or they could run past it, and the record is set before breakpoints are
    // inserted again.
    if (prepared < 0) {
      if (target_is_non_stop_p()) stop_all_threads();
      set_step_over_info(aspace, regcache_read_pc(regs), 0, tp->global_num);
      step = plan_software_single_step(arch, pc);
      insert_all_breakpoints();
    } else {
      // Preparation moved the pc to the copy, so the value read at the top is out of date.
      pc = regcache_read_pc(thread_regcache(tp));
      step = zekarch_displaced_step_hw_singlestep(arch,
                                                  displaced_states()[tp->inf].copy_closure.get());
    }
  } else if (step) {
    step = plan_software_single_step(arch, pc);
  }

  // A signal is due in the middle of an in-line step by breakpoints. The handler would run with
  // the stepped breakpoint lifted, so the step-over is dropped, everything is inserted again, and
  // the step is retried once the handler returns to the step-resume breakpoint.
  if (thread_has_single_step_breakpoints_set(tp) && sig != ZEK_SIGNAL_0 &&
      step_over_info_valid_p()) {
    if (tp->control.step_resume_breakpoint == nullptr) {
      insert_hp_step_resume_breakpoint_at_frame(get_current_frame());
      tp->step_after_step_resume_breakpoint = 1;
    }
    delete_single_step_breakpoints(tp);
    clear_step_over_info();
    tp->control.trap_expected = 0;
    insert_all_breakpoints();
  }
  zek_assert_as(!(thread_has_single_step_breakpoints_set(tp) && step),
                "!(thread_has_single_step_breakpoints_set (tp) && step)");

  // While a trap is expected, a breakpoint may be lifted or a copy in use, so no other thread may
  // run.
  ptid_t resume_ptid = tp->control.trap_expected ? inferior_ptid : effective_resume_ptid(user_step);

  if (run_control.execution_direction != EXEC_REVERSE && step &&
      inserted_breakpoint_at(aspace, pc)) {
    infrun_debug_printf("infrun: resume: [%s] stepped breakpoint\n", ptid_text(tp->ptid).c_str());
    // Notes that the coming trap may be the breakpoint's own and not the end of the step. Where
    // the architecture cannot step such an instruction, the thread continues into the breakpoint
    // instead.
    tp->stepped_inserted_breakpoint = 1;
    if (zekarch_cannot_step_breakpoint(arch)) step = 0;
  }
  if (tp->control.range_step_allowed)
    zek_assert_as(pc_in_thread_step_range(pc, tp), "pc_in_thread_step_range (pc, tp)");

  do_target_resume(resume_ptid, step, sig);
  tp->resumed = 1;
}

}  // namespace

void resume(zek_signal sig) {
  // Single-step breakpoints planted by resume_1 must not outlive a failed resume. The thread is
  // looked up when the error occurs, as there may be none by then.
  scope_exit drop_on_error([] {
    if (thread_info *tp = current_thread_or_null()) delete_single_step_breakpoints(tp);
  });
  resume_1(sig);
  drop_on_error.release();
}

void do_target_resume(ptid_t resume_ptid, int step, zek_signal sig) {
  thread_info *tp = inferior_thread();
  zek_assert_as(!tp->stop_requested, "!tp->stop_requested");
  target_terminal::give_to_inferior();
  // SIG carries the signal from here on; a stored copy would be delivered a second time at the
  // next resume.
  tp->suspend.stop_signal = ZEK_SIGNAL_0;
  // During a step-over the target gets an empty set and so reports each signal. One passed
  // silently would start a handler with the breakpoint lifted or the pc in the copy.
  if (step_over_info_valid_p() || displaced_step_in_progress_thread(tp->inf) != nullptr)
    top_of_target_stack()->pass_signals({});
  else
    top_of_target_stack()->pass_signals(signal_silent_pass_flags());
  top_target_resume(resume_ptid, step, sig);
  top_of_target_stack()->commit_resume();
}

// ---------------------------------------------------------------------------
// Keep going after a stop that is not reported.

void keep_going_pass_signal(execution_control_state *ecs) {
  // Sends stop_signal on as it is; keep_going filters it first. A thread still expecting its trap
  // is just resumed, one that meets another's step-over waits, and otherwise it may start a
  // step-over of its own. keep_waiting ends as 1 unless inserting breakpoints failed.
  thread_info *tp = ecs->event_thread;
  zek_assert_as(tp->ptid == inferior_ptid, "ecs->event_thread->ptid == inferior_ptid");
  zek_assert_as(!tp->resumed, "!ecs->event_thread->resumed");
  tp->pc_at_resume = regcache_read_pc(thread_regcache(tp));

  if (tp->control.trap_expected) {
    infrun_debug_printf("infrun: %s has trap_expected set, resuming to collect trap\n",
                        ptid_text(tp->ptid).c_str());
    resume(static_cast<zek_signal>(tp->suspend.stop_signal));
  } else if (step_over_info_valid_p()) {
    // A thread with something of its own to step over takes a place in the queue. Any other is
    // left stopped, because it could run past the breakpoint that is lifted now.
    if (ecs->hit_single_step_breakpoint || pending_step_over_kind(tp) != 0) {
      infrun_debug_printf("infrun: step-over already in progress: step-over for %s deferred\n",
                          ptid_text(tp->ptid).c_str());
      step_over_chain_enqueue(tp);
    } else {
      infrun_debug_printf("infrun: step-over in progress: resume of %s deferred\n",
                          ptid_text(tp->ptid).c_str());
    }
  } else {
    regcache *regs = thread_regcache(tp);
    int what = pending_step_over_kind(tp);
    bool remove_bp = ecs->hit_single_step_breakpoint || (what & STEP_OVER_BREAKPOINT);
    int remove_wps = (what & STEP_OVER_WATCHPOINT) != 0;
    // Displaced stepping needs no record, as resume_1 prepares it. Watchpoints that must be
    // removed force the in-line way, since moving the instruction would not keep them from
    // triggering.
    if (remove_bp && (remove_wps || !displaced_stepping_usable(tp)))
      set_step_over_info(regs->aspace(), regcache_read_pc(regs), remove_wps, tp->global_num);
    else if (remove_wps)
      set_step_over_info(nullptr, 0, remove_wps, -1);
    // The other threads must be stopped before the insertion below acts on the record and leaves
    // the breakpoint out.
    if (step_over_info_valid_p() && target_is_non_stop_p()) stop_all_threads();
    try {
      insert_all_breakpoints();
    } catch (const zek_exception &ex) {
      // A lost line ends the command: its registers are no stop to report.
      pass_on_target_closed(ex);
      report_exception(zek_stderr, ex);
      stop_waiting(ecs);
      clear_step_over_info();
      return;
    }
    // Set once insertion has succeeded, so a failure leaves no thread waiting for a trap that will
    // not come.
    tp->control.trap_expected = remove_bp || remove_wps;
    resume(static_cast<zek_signal>(tp->suspend.stop_signal));
  }
  prepare_to_wait(ecs);
}

void keep_going(execution_control_state *ecs) {
  thread_info *tp = ecs->event_thread;
  // The expected trap has arrived. If the flag stayed set, keep_going_pass_signal would resume the
  // thread to wait for it again.
  if (tp->control.trap_expected && tp->suspend.stop_signal == ZEK_SIGNAL_TRAP)
    tp->control.trap_expected = 0;
  if (!get_signal_program(static_cast<zek_signal>(tp->suspend.stop_signal)))
    tp->suspend.stop_signal = ZEK_SIGNAL_0;
  keep_going_pass_signal(ecs);
}

void prepare_to_wait(execution_control_state *ecs) {
  infrun_debug_printf("infrun: prepare_to_wait\n");
  ecs->keep_waiting = 1;
  // A target not in async mode will not wake the event loop itself, so the source is marked to
  // make the loop come back and wait.
  if (!top_of_target_stack()->is_async_p()) mark_infrun_event_source();
}

void stop_waiting(execution_control_state *ecs) {
  infrun_debug_printf("infrun: stop_waiting\n");
  ecs->keep_waiting = 0;
  // The user expects everything to be stopped in all-stop mode, but a non-stop target stops just
  // the thread with the event.
  if (!run_control.non_stop && target_is_non_stop_p()) stop_all_threads();
}

// ---------------------------------------------------------------------------
// The step-over queue.

void clear_step_over_info() {
  infrun_debug_printf("infrun: clear_step_over_info\n");
  step_over_info = {};
}

bool step_over_info_valid_p() {
  // Either part is enough: a step that only removes watchpoints has a null address space.
  return step_over_info.aspace != nullptr || step_over_info.nonsteppable_watchpoint != 0;
}

bool step_over_covers_address(const address_space *aspace, CORE_ADDR address) {
  return step_over_info.aspace != nullptr && step_over_info.aspace == aspace &&
         step_over_info.address == address;
}

bool thread_steps_over_breakpoint(int global_num) {
  return step_over_info.thread != -1 && step_over_info.thread == global_num;
}

int step_over_removes_watchpoints() { return step_over_info.nonsteppable_watchpoint; }

bool displaced_stepping_usable(thread_info *tp) {
  if (run_control.can_use_displaced_stepping == AUTO_BOOLEAN_FALSE) return false;
  // In auto mode displaced stepping is kept for non-stop targets, where an in-line step-over would
  // have to stop all other threads.
  if (run_control.can_use_displaced_stepping == AUTO_BOOLEAN_AUTO && !target_is_non_stop_p())
    return false;
  zekarch *arch = thread_regcache(tp)->arch();
  if (!zekarch_displaced_step_copy_insn_p(arch)) return false;
  if (target_at_stratum(record_stratum) != nullptr) return false;
  return displaced_states()[tp->inf].gave_up == 0;
}

namespace {

// Returns 1 with the pc moved to the copy, 0 when the thread was queued behind another displaced
// step, and -1 when the step must be done in line. Read errors are thrown for
// displaced_step_prepare to sort out.
int displaced_step_prepare_1(thread_info *tp) {
  regcache *regs = thread_regcache(tp);
  zekarch *arch = regs->arch();
  zek_assert_as(zekarch_displaced_step_copy_insn_p(arch),
                "zekarch_displaced_step_copy_insn_p (zekarch)");
  zek_assert_as(tp->control.trap_expected, "tp->control.trap_expected");
  tp->control.range_step_allowed = 0;
  displaced_step_state &state = displaced_states()[tp->inf];
  if (state.stepping_thread != nullptr) {
    displaced_debug_printf("displaced: deferring step of %s\n", ptid_text(tp->ptid).c_str());
    step_over_chain_enqueue(tp);
    return 0;
  }
  displaced_debug_printf("displaced: stepping %s now\n", ptid_text(tp->ptid).c_str());
  displaced_state_release(state);
  saved_thread_selection restore;
  switch_to_thread(tp);
  CORE_ADDR home = regcache_read_pc(regs);
  CORE_ADDR copy = zekarch_displaced_step_location(arch);
  size_t len = static_cast<size_t>(zekarch_max_insn_length(arch));
  // A breakpoint in the scratch area would clash with the copied instruction, so this step is done
  // in line without giving up on later ones.
  if (breakpoint_in_address_range(regs->aspace(), copy, len)) {
    displaced_debug_printf(
        "displaced: breakpoint set in scratch pad.  Stepping over breakpoint in-line instead.\n");
    return -1;
  }
  state.saved_copy_bytes.assign(len, 0);
  int status = target_read_memory_exact(copy, state.saved_copy_bytes.data(), len);
  if (status != 0)
    raise_error_with_code(ERRCODE_MEMORY,
                          "Error accessing memory address %s (%s) for displaced-stepping scratch "
                          "space.",
                          prefixed_hex_string(copy),
                          xfer_status_name(static_cast<target_xfer_status>(status)));
  displaced_debug_printf("displaced: saved %s: %s", prefixed_hex_string(copy),
                         bytes_hex(state.saved_copy_bytes, len).c_str());
  displaced_step_closure *closure = zekarch_displaced_step_copy_insn(arch, home, copy, regs);
  if (closure == nullptr) return -1;
  // The state is filled in after the copy has succeeded, so the returns above leave no stepping
  // thread behind. The guard clears it again if writing the pc fails.
  state.stepping_thread = tp;
  state.step_arch = arch;
  state.copy_closure.reset(closure);
  state.home_address = home;
  state.copy_address = copy;
  scope_exit release_on_error([&state] { displaced_state_release(state); });
  regcache_write_pc(regs, copy);
  release_on_error.release();
  displaced_debug_printf("displaced: displaced pc to %s\n", prefixed_hex_string(copy));
  return 1;
}

}  // namespace

int displaced_step_prepare(thread_info *tp) {
  try {
    return displaced_step_prepare_1(tp);
  } catch (const zek_exception &ex) {
    // These two errors mean the method does not work for this inferior, so it is turned off and
    // the step is done in line. The user is warned if displaced stepping was asked for outright;
    // in auto mode it is just logged.
    if (ex.error != ERRCODE_MEMORY && ex.error != ERRCODE_UNSUPPORTED) throw;
    infrun_debug_printf("infrun: disabling displaced stepping: %s\n", ex.what());
    if (run_control.can_use_displaced_stepping == AUTO_BOOLEAN_TRUE)
      report_warning("disabling displaced stepping: %s", ex.what());
    displaced_states()[tp->inf].gave_up = 1;
    return -1;
  }
}

// Returns 0 when TP had no displaced step, 1 when the instruction completed, and -1 when it did
// not. The scratch area is restored in both of the latter cases.
int finish_displaced_step(thread_info *tp, zek_signal signal) {
  auto found = displaced_states().find(tp->inf);
  if (found == displaced_states().end() || found->second.stepping_thread != tp) return 0;
  displaced_step_state &state = found->second;
  scope_exit release([&state] { displaced_state_release(state); });
  displaced_step_restore_copy(state, tp->ptid);
  switch_to_thread(tp);
  regcache *regs = thread_regcache(tp);
  target_ops *top = top_of_target_stack();
  if (signal == ZEK_SIGNAL_TRAP &&
      !(top->stopped_by_watchpoint() && (zekarch_have_nonsteppable_watchpoint(state.step_arch) ||
                                         top->have_steppable_watchpoint()))) {
    zekarch_displaced_step_fixup(state.step_arch, state.copy_closure.get(), state.home_address,
                                 state.copy_address, regs);
    return 1;
  }
  // The instruction did not complete, so the pc goes back to the same offset at its home. With
  // home 0x4000, copy 0x1000 and the pc still at 0x1000, the result is 0x4000 and the instruction
  // will run again.
  regcache_write_pc(regs, state.home_address + (regcache_read_pc(regs) - state.copy_address));
  return -1;
}

thread_info *displaced_step_in_progress_thread(inferior *inf) {
  auto found = displaced_states().find(inf);
  return found == displaced_states().end() ? nullptr : found->second.stepping_thread;
}

// Returns 1 when a started thread means the caller should resume nothing more for now. On a
// non-stop target the loop goes on after a displaced step, so a 0 may follow even though threads
// were started.
int start_step_over() {
  if (step_over_info_valid_p()) return 0;
  for (thread_info *tp = step_over_queue_head, *next = nullptr; tp != nullptr; tp = next) {
    // Read before TP leaves the chain, as its link is no use afterwards and resuming may queue it
    // again.
    next = thread_step_over_chain_next(tp);
    zek_assert_as(!tp->stop_requested, "!tp->stop_requested");
    if (displaced_step_in_progress_thread(tp->inf) != nullptr) continue;
    int what = pending_step_over_kind(tp);
    bool must_be_in_line = (what & STEP_OVER_WATCHPOINT) ||
                           ((what & STEP_OVER_BREAKPOINT) && !displaced_stepping_usable(tp));
    // Lifting a breakpoint affects all threads, so an in-line step waits until no inferior has a
    // displaced step running. TP has not been removed yet and keeps its place.
    if (must_be_in_line)
      for (inferior *inf : all_inferiors())
        if (displaced_step_in_progress_thread(inf) != nullptr) return 0;
    thread_step_over_chain_remove(tp);
    if (step_over_queue_head == nullptr) infrun_debug_printf("infrun: step-over queue now empty\n");
    if (tp->control.trap_expected || tp->resumed || tp->executing)
      raise_internal_error(
          zek_source_file, __LINE__,
          "[%s] has inconsistent state: trap_expected=%d, resumed=%d, executing=%d\n",
          ptid_text(tp->ptid).c_str(), tp->control.trap_expected, tp->resumed, tp->executing);
    infrun_debug_printf("infrun: resuming [%s] for step-over\n", ptid_text(tp->ptid).c_str());
    // The reason for the step-over has gone. On an all-stop target the thread will run with the
    // others; on a non-stop target it has to be resumed here.
    if (!target_is_non_stop_p() && what == 0) continue;
    switch_to_thread(tp);
    execution_control_state ecs;
    ecs.ptid = tp->ptid;
    ecs.event_thread = tp;
    keep_going_pass_signal(&ecs);
    if (!ecs.keep_waiting) raise_error("Command aborted.");
    zek_assert_as(tp->resumed, "tp->resumed");
    if (step_over_info_valid_p()) {
      zek_assert_as(tp->control.trap_expected, "tp->control.trap_expected");
      return 1;
    }
    if (!target_is_non_stop_p()) {
      zek_assert_as(tp->control.trap_expected || tp->step_after_step_resume_breakpoint,
                    "tp->control.trap_expected || tp->step_after_step_resume_breakpoint");
      return 1;
    }
  }
  return 0;
}

// Returns 0 when the thread has vanished, after deleting it, and 1 when it was resumed.
int restart_stepped_thread(thread_info *tp) {
  if (tp->state == THREAD_EXITED || !top_target_thread_alive(tp->ptid)) {
    infrun_debug_printf("infrun: not resuming previously  stepped thread, it has vanished\n");
    delete_thread(tp);
    return 0;
  }
  infrun_debug_printf("infrun: resuming previously stepped thread\n");
  execution_control_state ecs;
  ecs.ptid = tp->ptid;
  ecs.event_thread = tp;
  switch_to_thread(tp);
  regcache *regs = thread_regcache(tp);
  tp->suspend.stop_pc = regcache_read_pc(regs);
  // The thread moved while another's event was handled, say from 0x1000 to 0x1004, so its step has
  // been made but not reported. A breakpoint at 0x1004 with a plain resume makes it trap there at
  // once. If the pc is unchanged, the step is simply tried again.
  if (tp->suspend.stop_pc != tp->pc_at_resume) {
    infrun_debug_printf("infrun: expected thread advanced also (%s -> %s)\n",
                        prefixed_hex_string(tp->pc_at_resume),
                        prefixed_hex_string(tp->suspend.stop_pc));
    clear_step_over_info();
    tp->control.trap_expected = 0;
    add_single_step_location(regs->arch(), regs->aspace(), tp->suspend.stop_pc);
    tp->resumed = 1;
    do_target_resume(effective_resume_ptid(tp->control.is_stepping_command), 0, ZEK_SIGNAL_0);
  } else {
    infrun_debug_printf("infrun: expected thread still hasn't advanced\n");
    keep_going_pass_signal(&ecs);
  }
  return 1;
}

// Returns 1 when a thread was resumed and the caller should wait, 0 when it should go on with the
// event. On an all-stop target another thread's event can interrupt a step, which has to be picked
// up again.
int switch_back_to_stepped_thread(execution_control_state *ecs) {
  if (target_is_non_stop_p()) return 0;
  thread_info *ev = ecs->event_thread;
  if (ev->control.step_range_high != 0) return 0;
  // Some other signal came in before the step-over's trap, so the thread must finish that step
  // before anyone else gets a turn.
  if (ev->control.trap_expected && ev->suspend.stop_signal != ZEK_SIGNAL_TRAP) {
    infrun_debug_printf("infrun: need to finish step-over of [%s]\n", ptid_text(ev->ptid).c_str());
    keep_going(ecs);
    return 1;
  }
  if (ecs->hit_single_step_breakpoint) {
    infrun_debug_printf("infrun: need to step [%s] over single-step breakpoint\n",
                        ptid_text(ev->ptid).c_str());
    keep_going(ecs);
    return 1;
  }
  if (pending_step_over_kind(ev) != 0) {
    infrun_debug_printf("infrun: thread [%s] still needs step-over\n", ptid_text(ev->ptid).c_str());
    keep_going(ecs);
    return 1;
  }
  if (schedlock_applies(ev)) return 0;
  ev->control.trap_expected = 0;
  if (!get_signal_program(static_cast<zek_signal>(ev->suspend.stop_signal)))
    ev->suspend.stop_signal = ZEK_SIGNAL_0;
  // Queued step-overs go before the interrupted step.
  if (start_step_over()) {
    prepare_to_wait(ecs);
    return 1;
  }
  thread_info *stepping = nullptr;
  for (thread_info *tp : matching_non_exited_threads(minus_one_ptid)) {
    if (!run_control.sched_multi && tp->ptid.pid != ev->ptid.pid) continue;
    if (tp->control.trap_expected)
      raise_internal_error(zek_source_file, __LINE__,
                           "[%s] has inconsistent state: trap_expected=%d\n",
                           ptid_text(tp->ptid).c_str(), tp->control.trap_expected);
    // A non-zero range end marks the thread whose step was interrupted; the asserts hold that
    // there is at most one and that it is not the event thread.
    if (tp->control.step_range_high != 0) {
      zek_assert_as(stepping == nullptr, "stepping_thread == NULL");
      zek_assert_as(tp != ev, "tp != ecs->event_thread");
      zek_assert_as(!schedlock_applies(tp), "!schedlock_applies (tp)");
      stepping = tp;
    }
  }
  if (stepping != nullptr) {
    infrun_debug_printf("infrun: switching back to stepped thread\n");
    if (restart_stepped_thread(stepping)) {
      prepare_to_wait(ecs);
      return 1;
    }
  }
  return 0;
}

// Null unless the current inferior has a displaced step under way whose copy starts exactly at
// ADDRESS. The closure stays owned by the state, so the pointer is good until that step is
// released.
displaced_step_closure *displaced_step_closure_at(CORE_ADDR address) {
  auto found = displaced_states().find(current_inferior());
  if (found == displaced_states().end() || found->second.stepping_thread == nullptr ||
      found->second.copy_address != address)
    return nullptr;
  return found->second.copy_closure.get();
}

// Entries are keyed by the inferior's address; a later inferior at the same address must not
// inherit gave_up or an old stepping thread.
void infrun_on_inferior_exit(inferior *inf) { displaced_states().erase(inf); }

void reset_step_over_state() {
  step_over_info = {};
  displaced_states().clear();
}

void _install_infrun_resume() {
  // A fresh session steps over nothing.
  register_session_reset(reset_step_over_state);
}
