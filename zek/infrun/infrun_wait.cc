// Waiting for events: the choice between a status already pending on a
// thread (drawn at random among several) and a fresh wait on the target,
// stopping every thread of a non-stop target, the last wait result, and
// the event source that makes the event loop fetch the next event.
#include <cstdlib>

#include "zek/arch/arch.h"
#include "zek/arch/inline_frame.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/support/event_loop.h"
#include "zek/support/observable.h"
#include "zek/support/scope_exit.h"
#include "zek/symtab/overlay.h"
#include "zek/target/dcache.h"
#include "zek/target/target_terminal.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Supplies run control with its next event, either a status already parked on a thread or the
// result of a fresh wait on the target. stop_all_threads parks what it collects through
// save_pending_status, which also records why the thread stopped; do_target_wait later hands these
// statuses out one at a time and turns breakpoint stops that no longer hold into spurious ones.
// The event source, its mark and the last wait result sit in one static record reached through
// wstate(). Marking the source brings the event loop back for parked events, which the target will
// not announce again.
constexpr const char *zek_source_file = "zek/infrun";
constexpr int prompt_needed = 1;

struct wait_state {
  async_event_handler *event_source = nullptr;
  // Follows the ready state of event_source, so that infrun_event_source_marked can answer without
  // creating the source.
  bool marked = false;
  // Starts at -1, which is neither on nor off, so the first infrun_async call takes effect whether
  // it passes 0 or 1.
  int is_async = -1;
  ptid_t last_ptid = minus_one_ptid;
  target_waitstatus last_status{};
};

wait_state &wstate() {
  static wait_state s;
  return s;
}

std::string text_of(ptid_t ptid) { return top_target_pid_to_str(ptid); }

void infrun_event_source_ready(void *) {
  // The mark is dropped before the dispatch, because handling the event may set it again, as
  // do_target_wait does. Clearing it afterwards would lose that request.
  wstate().marked = false;
  dispatch_inferior_event(INF_EVENT_PENDING, nullptr);
}

async_event_handler *event_source() {
  wait_state &s = wstate();
  if (s.event_source == nullptr)
    s.event_source = new_async_event_handler(infrun_event_source_ready, nullptr);
  return s.event_source;
}

// A parked status counts only while its thread is resumed. A thread held stopped keeps its status
// until it is resumed, and the status is not reported before that.
bool resumed_with_pending_event(thread_info *tp) {
  return tp->resumed && tp->suspend.waitstatus_pending_p;
}

}  // namespace

void mark_infrun_event_source() {
  wstate().marked = true;
  set_async_event_handler_ready(event_source());
}

bool infrun_event_source_marked() { return wstate().marked; }

void infrun_async(int enable) {
  wait_state &s = wstate();
  if (enable == s.is_async) return;
  s.is_async = enable;
  infrun_debug_printf("infrun: infrun_async(%d)\n", enable);
  if (enable) {
    // Enabling also makes the source ready at once, so a status parked while it was off gets
    // fetched without waiting for target activity.
    mark_infrun_event_source();
  } else {
    s.marked = false;
    clear_async_event_handler_ready(event_source());
  }
}

void trace_target_wait_result(ptid_t waited, ptid_t result, const target_waitstatus &ws) {
  std::string text = printf_to_string("infrun: target_wait (%d.%ld.%ld", waited.pid,
                                      static_cast<long>(waited.lwp), static_cast<long>(waited.tid));
  if (waited.pid != -1) text += " [" + text_of(waited) + "]";
  text += ", status) =\n";
  text +=
      printf_to_string("infrun:   %d.%ld.%ld [%s],\n", result.pid, static_cast<long>(result.lwp),
                       static_cast<long>(result.tid), text_of(result).c_str());
  text += "infrun:   " + describe_target_waitstatus(ws) + "\n";
  infrun_debug_printf("%s", text.c_str());
}

void set_last_wait_status(ptid_t ptid, const target_waitstatus &status) {
  wstate().last_ptid = ptid;
  wstate().last_status = status;
}

void get_last_wait_status(ptid_t *ptid, target_waitstatus *status) {
  *ptid = wstate().last_ptid;
  *status = wstate().last_status;
}

// Only the ptid goes; the last status stays readable through get_last_wait_status.
void forget_last_wait_ptid() { wstate().last_ptid = minus_one_ptid; }

void context_switch_to_event_thread(execution_control_state *ecs) {
  if (run_control.debug_infrun && !(ecs->ptid == inferior_ptid) &&
      ecs->event_thread != current_thread_or_null())
    infrun_debug_printf("infrun: Switching context from %s to %s\n", text_of(inferior_ptid).c_str(),
                        text_of(ecs->ptid).c_str());
  switch_to_thread(ecs->event_thread);
}

// Moves the PC back onto a software breakpoint when the architecture leaves it past the trap. With
// an offset of 1 and a PC of 0x1001, the address tested is 0x1000, and the PC is written only if a
// breakpoint accounts for the trap there.
void adjust_pc_after_trap(thread_info *tp, const target_waitstatus &ws) {
  if (ws.kind != TARGET_WAITKIND_STOPPED || ws.value != ZEK_SIGNAL_TRAP) return;
  if (run_control.execution_direction == EXEC_REVERSE) return;
  // Targets that report software breakpoint stops themselves keep their PC as reported.
  // do_target_wait makes the same test before adding the offset back, and the two must agree.
  if (top_of_target_stack()->supports_stopped_by_sw_breakpoint()) return;
  regcache *regs = thread_regcache(tp);
  zekarch *arch = regs->arch();
  CORE_ADDR decr = zekarch_decr_pc_after_break(arch);
  if (decr == 0) return;
  CORE_ADDR bp_pc = regcache_read_pc(regs) - decr;
  if (software_breakpoint_inserted_at(regs->aspace(), bp_pc) ||
      (target_is_non_stop_p() && moribund_location_here(regs->aspace(), bp_pc))) {
    // A hardware step over a one-byte instruction at 0x0fff ends at 0x1000 without hitting
    // anything, yet the byte before may hold a breakpoint. So a stepping thread is moved back only
    // if it was resumed at bp_pc with the breakpoint inserted.
    if (thread_has_single_step_breakpoints_set(tp) || !currently_stepping(tp) ||
        (tp->stepped_inserted_breakpoint && tp->pc_at_resume == bp_pc))
      regcache_write_pc(regs, bp_pc);
  }
}

// Parks an event on its thread and, for a trap, classifies it in stop_cause: 1 software
// breakpoint, 2 hardware breakpoint, 3 watchpoint, 4 finished single step, 0 none of these.
// do_target_wait relies on 1 and 2 to recheck the stop.
void save_pending_status(thread_info *tp, const target_waitstatus &ws) {
  infrun_debug_printf("infrun: saving status %s for %d.%ld.%ld\n",
                      describe_target_waitstatus(ws).c_str(), tp->ptid.pid,
                      static_cast<long>(tp->ptid.lwp), static_cast<long>(tp->ptid.tid));
  tp->suspend.pending_waitstatus = ws;
  tp->suspend.waitstatus_pending_p = 1;
  if (ws.kind != TARGET_WAITKIND_STOPPED || ws.value != ZEK_SIGNAL_TRAP) return;
  regcache *regs = thread_regcache(tp);
  CORE_ADDR pc = regcache_read_pc(regs);
  adjust_pc_after_trap(tp, ws);
  ptid_t saved = inferior_ptid;
  // The stopped_by queries take no thread argument, so inferior_ptid has to name this thread while
  // they run.
  inferior_ptid = tp->ptid;
  target_ops *top = top_of_target_stack();
  int cause = 0;
  // The order decides between overlapping causes: a watchpoint wins, then the target's own
  // breakpoint report. The breakpoint tables are consulted only for a kind the target cannot
  // report.
  if (top->stopped_by_watchpoint())
    cause = 3;
  else if (top->supports_stopped_by_sw_breakpoint() && top->stopped_by_sw_breakpoint())
    cause = 1;
  else if (top->supports_stopped_by_hw_breakpoint() && top->stopped_by_hw_breakpoint())
    cause = 2;
  else if (!top->supports_stopped_by_hw_breakpoint() &&
           hardware_breakpoint_inserted_at(regs->aspace(), pc))
    cause = 2;
  else if (!top->supports_stopped_by_sw_breakpoint() &&
           software_breakpoint_inserted_at(regs->aspace(), pc))
    cause = 1;
  else if (!thread_has_single_step_breakpoints_set(tp) && currently_stepping(tp))
    cause = 4;
  inferior_ptid = saved;
  tp->suspend.stop_cause = cause;
}

ptid_t do_target_wait(ptid_t wait_ptid, target_waitstatus *status, int options) {
  thread_info *tp = nullptr;
  // A wait for everything or for a whole process may pick among threads: {1234, 0, 0} does, while
  // {1234, 1240, 0} names a single thread.
  bool whole = wait_ptid == minus_one_ptid || (wait_ptid.lwp == 0 && wait_ptid.tid == 0);
  if (whole) {
    int n = 0;
    for (thread_info *t : matching_non_exited_threads(wait_ptid))
      if (resumed_with_pending_event(t)) ++n;
    // Scales the random number to 0 through n - 1, so that no thread is favoured for its place in
    // the list. With n = 3 and a draw at half the range, 1.5 is cut to 1; dividing by RAND_MAX +
    // 1.0 keeps k below n.
    if (n > 0) {
      // The debugger never seeds the C library's generator.
      int k = static_cast<int>(static_cast<double>(n) * std::rand() / (RAND_MAX + 1.0));
      if (n > 1) infrun_debug_printf("infrun: Found %d events, selecting #%d\n", n, k);
      // The && lets k drop only at threads that have an event, so k = 1 passes the first of them
      // and takes the second.
      for (thread_info *t : matching_non_exited_threads(wait_ptid))
        if (resumed_with_pending_event(t) && k-- == 0) {
          tp = t;
          break;
        }
      if (tp == nullptr) raise_internal_error(zek_source_file, __LINE__, "event thread not found");
    }
  } else {
    infrun_debug_printf("infrun: Waiting for specific thread %s.\n", text_of(wait_ptid).c_str());
    thread_info *t = thread_by_ptid(wait_ptid);
    zek_assert_as(t != nullptr, "tp != NULL");
    // A thread asked for by name gives up its parked status even when it is not marked resumed.
    if (t->suspend.waitstatus_pending_p) tp = t;
  }

  if (tp != nullptr) {
    regcache *regs = thread_regcache(tp);
    // A parked breakpoint stop can go stale before it is reported: the PC may have been changed,
    // or the breakpoint removed. stop_pc is the value stop_all_threads stored when it parked the
    // event.
    if (tp->suspend.stop_cause == 1 || tp->suspend.stop_cause == 2) {
      CORE_ADDR pc = regcache_read_pc(regs);
      bool cancel = false;
      if (pc != tp->suspend.stop_pc) {
        infrun_debug_printf("infrun: PC of %s changed.  was=%s, now=%s\n",
                            text_of(tp->ptid).c_str(), prefixed_hex_string(tp->suspend.stop_pc),
                            prefixed_hex_string(pc));
        cancel = true;
      } else if (!inserted_breakpoint_at(regs->aspace(), pc)) {
        infrun_debug_printf("infrun: previous breakpoint of %s, at %s gone\n",
                            text_of(tp->ptid).c_str(), prefixed_hex_string(pc));
        cancel = true;
      }
      if (cancel) {
        infrun_debug_printf("infrun: pending event of %s cancelled.\n", text_of(tp->ptid).c_str());
        // The event is still returned, but as spurious, so the caller gets an answer for this
        // thread. Clearing the cause also keeps the PC from being moved forward below.
        tp->suspend.pending_waitstatus.kind = TARGET_WAITKIND_SPURIOUS;
        tp->suspend.stop_cause = 0;
      }
    }
    infrun_debug_printf("infrun: Using pending wait status %s for %s.\n",
                        describe_target_waitstatus(tp->suspend.pending_waitstatus).c_str(),
                        text_of(tp->ptid).c_str());
    // Undoes the correction made when the status was parked, so that the event looks like one
    // fresh from the target: with an offset of 1, 0x1000 becomes 0x1001 again.
    if (tp->suspend.stop_cause == 1 && !top_of_target_stack()->supports_stopped_by_sw_breakpoint())
      regcache_write_pc(regs, regcache_read_pc(regs) + zekarch_decr_pc_after_break(regs->arch()));
    tp->suspend.stop_cause = 0;
    *status = tp->suspend.pending_waitstatus;
    tp->suspend.waitstatus_pending_p = 0;
    // Other threads may have parked statuses too. Without this mark an asynchronous event loop
    // would sleep on them.
    if (top_of_target_stack()->is_async_p()) mark_infrun_event_source();
    return tp->ptid;
  }
  return target_wait(wait_ptid, status, options);
}

// Stops every thread of a non-stop target and parks the events that arrive meanwhile. It ends only
// after two passes in a row find nothing executing, since a thread may start another one just
// before it stops.
void stop_all_threads() {
  zek_assert_as(target_is_non_stop_p(), "target_is_non_stop_p ()");
  infrun_debug_printf("infrun: stop_all_threads\n");
  saved_thread_selection restore;
  top_of_target_stack()->thread_events(1);
  // Runs on every way out, errors included, so thread event reporting does not stay switched on.
  scope_exit events([] { top_of_target_stack()->thread_events(0); });
  int iterations = 0;
  for (int pass = 0; pass < 2; ++pass, ++iterations) {
    infrun_debug_printf("infrun: stop_all_threads, pass=%d, iterations=%d\n", pass, iterations);
    for (;;) {
      refresh_thread_list();
      bool need_wait = false;
      for (thread_info *t : matching_non_exited_threads(minus_one_ptid)) {
        if (t->executing) {
          // The flag keeps a thread that is slow to stop from being sent a new request on each
          // scan; it is cleared when the thread's event arrives.
          if (!t->stop_requested) {
            infrun_debug_printf("infrun:   %s executing, need stop\n", text_of(t->ptid).c_str());
            top_target_stop(t->ptid);
            t->stop_requested = 1;
          } else {
            infrun_debug_printf("infrun:   %s executing, already stopping\n",
                                text_of(t->ptid).c_str());
          }
          need_wait = true;
        } else {
          infrun_debug_printf("infrun:   %s not executing\n", text_of(t->ptid).c_str());
          t->resumed = 0;
        }
      }
      if (!need_wait) break;
      // A thread still running in the second pass restarts the count: the loop's increment makes
      // this 0, so two quiet passes must follow.
      if (pass == 1) pass = -1;
      // Threads have been running, so overlay state and memory read earlier may no longer be true.
      overlay_config.overlay_cache_invalid = 1;
      invalidate_target_memory_cache();
      target_waitstatus ws;
      ptid_t event_ptid = target_wait(minus_one_ptid, &ws, 0);
      if (run_control.debug_infrun) trace_target_wait_result(minus_one_ptid, event_ptid, ws);
      infrun_debug_printf("infrun: stop_all_threads %s %s\n",
                          describe_target_waitstatus(ws).c_str(), text_of(event_ptid).c_str());
      // These events leave no stopped thread to record; the next scan refreshes the thread list
      // instead.
      if (ws.kind == TARGET_WAITKIND_EXITED || ws.kind == TARGET_WAITKIND_SIGNALLED ||
          ws.kind == TARGET_WAITKIND_NO_RESUMED || ws.kind == TARGET_WAITKIND_THREAD_EXITED)
        continue;
      thread_info *t = thread_by_ptid(event_ptid);
      if (t == nullptr) t = add_thread_silent(event_ptid);
      t->stop_requested = 0;
      t->executing = 0;
      t->resumed = 0;
      t->control.range_step_allowed = 0;
      // A stop with signal 0 is the plain answer to the stop request. There is nothing to report
      // later, so no status is parked.
      if (ws.kind == TARGET_WAITKIND_STOPPED && ws.value == ZEK_SIGNAL_0) {
        t->suspend.pending_waitstatus.kind = TARGET_WAITKIND_IGNORE;
        t->suspend.waitstatus_pending_p = 0;
        // A negative result means the displaced step was cancelled. The thread still has its
        // breakpoint to step over and goes back into the queue.
        if (finish_displaced_step(t, ZEK_SIGNAL_0) < 0) {
          infrun_debug_printf(
              "infrun: displaced-step of %s canceled: adding back to the step-over queue\n",
              text_of(t->ptid).c_str());
          t->control.trap_expected = 0;
          step_over_chain_enqueue(t);
        }
      } else {
        infrun_debug_printf("infrun: target_wait %s, saving status for %d.%ld.%ld\n",
                            describe_target_waitstatus(ws).c_str(), t->ptid.pid,
                            static_cast<long>(t->ptid.lwp), static_cast<long>(t->ptid.tid));
        save_pending_status(t, ws);
        zek_signal sig =
            ws.kind == TARGET_WAITKIND_STOPPED ? static_cast<zek_signal>(ws.value) : ZEK_SIGNAL_0;
        if (finish_displaced_step(t, sig) < 0) {
          t->control.trap_expected = 0;
          step_over_chain_enqueue(t);
        }
        // Read last, after the trap correction and the end of any displaced step, because
        // do_target_wait compares this value with the PC it finds later.
        t->suspend.stop_pc = regcache_read_pc(thread_regcache(t));
        infrun_debug_printf("infrun: saved stop_pc=%s for %s (currently_stepping=%d)\n",
                            prefixed_hex_string(t->suspend.stop_pc), text_of(t->ptid).c_str(),
                            currently_stepping(t));
      }
    }
  }
  infrun_debug_printf("infrun: stop_all_threads done\n");
}

void all_uis_start_sync_execution() {
  ui *saved = current_ui;
  for (ui *u : ui_list()) {
    // disable_console_input names no UI and works on the current one, so each UI is made current
    // in turn and the old one put back at the end.
    set_current_ui(u);
    if (u->prompt_status == prompt_needed) disable_console_input();
  }
  set_current_ui(saved);
}

void all_uis_finish_sync_execution() {
  ui *saved = current_ui;
  for (ui *u : ui_list()) {
    set_current_ui(u);
    if (u->prompt_status == prompt_needed && u->runs_async) {
      target_terminal::take_back();
      zek::observers::events.sync_execution_done.notify();
    }
  }
  set_current_ui(saved);
}

void reset_wait_records() {
  wait_state &s = wstate();
  s.marked = false;
  s.is_async = -1;
  // With is_async back at -1 as well, the next infrun_async call acts whatever its value. The
  // event source object is kept and only its ready state cleared.
  s.last_ptid = minus_one_ptid;
  s.last_status = {};
  if (s.event_source != nullptr) clear_async_event_handler_ready(s.event_source);
}

// Handles threads shown as running that the target is not executing. No stop can come from the
// target for them, so a stop with signal 0 is parked, unless a status is already waiting to be
// reported.
void infrun_on_thread_stop_requested(ptid_t ptid) {
  for (thread_info *tp : matching_non_exited_threads(ptid)) {
    if (tp->state != THREAD_RUNNING || tp->executing) continue;
    remove_from_step_over_chain_if_queued(tp);
    if (!tp->suspend.waitstatus_pending_p) {
      tp->suspend.waitstatus_pending_p = 1;
      tp->suspend.pending_waitstatus = {TARGET_WAITKIND_STOPPED, ZEK_SIGNAL_0};
    }
    clear_inline_frame_state(tp->ptid);
    // Makes the parked status eligible for do_target_wait, but not while a step-over is under way.
    if (!step_over_info_valid_p()) tp->resumed = 1;
  }
}

void init_run_control_observers() {
  namespace obs = zek::observers;
  obs::events.thread_stop_requested.add_observer(infrun_on_thread_stop_requested);
  obs::events.thread_exit.add_observer([](thread_info *tp, int) {
    if (tp->ptid == wstate().last_ptid) forget_last_wait_ptid();
    // A step-over goes with its thread (a line lost mid-resumption ends
    // the connection's threads): the next connection's first stop is no
    // end of it.
    if (step_over_info_valid_p() && (step_over_info.thread == tp->global_num ||
                                     (step_over_info.thread == -1 && tp->control.trap_expected)))
      clear_step_over_info();
    tp->control.trap_expected = 0;
  });
  // Keeps the selection on the same thread when its ptid changes.
  obs::events.thread_ptid_changed.add_observer([](const ptid_t &old_ptid, const ptid_t &new_ptid) {
    if (old_ptid == inferior_ptid) inferior_ptid = new_ptid;
  });
  obs::events.inferior_exit.add_observer(infrun_on_inferior_exit);
}

void reinstall_input_handler() {
  if (current_ui->runs_async && current_ui->uses_line_editor && current_ui->prompt_status != 0)
    zek_rl_callback_handler_reinstall();
}
