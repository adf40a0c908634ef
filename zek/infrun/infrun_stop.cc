// The end of every reported stop (normal_stop: user-visible thread
// states, the thread switch notice, breakpoint removal, the stop hook and
// the observers that print), the printers of a stop and its reason, and
// the event loop's entry: one event handled from the event source, the
// synchronous wait, command completion and inferior continuations.
#include <memory>
#include <vector>

#include "zek/arch/blockframe.h"
#include "zek/value/frame_print.h"
#include "zek/arch/arch.h"
#include "zek/arch/regcache.h"
#include "zek/arch/dummy_frame.h"
#include "zek/infrun/thread.h"
#include "zek/support/session_reset.h"
#include "zek/types/types.h"
#include "zek/cli/cli_script.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_record.h"
#include "zek/infrun/infcmd.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/support/event_loop.h"
#include "zek/support/exceptions.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_out.h"
#include "zek/symtab/overlay.h"
#include "zek/target/dcache.h"
#include "zek/target/target.h"
#include "zek/target/target_terminal.h"
#include "zek/support/annotate.h"
#include "zek/support/command_line.h"
#include "zek/infrun/infrun_reports.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/display.h"
#include "zek/value/internalvar.h"
#include "zek/support/warnings.h"
#include "zeksupport/errors.h"

namespace {

constexpr const char *zek_source_file = "zek/infrun";
// The prompt_status value of a UI whose prompt is held back by a synchronous command.
// wait_sync_command_done loops while a UI has it, and dispatch_inferior_event rethrows errors
// under it.
constexpr int prompt_blocked = 0;

// TARGET_WAITKIND_NO_RESUMED is grouped with the two exits although nothing has ended, because for
// normal_stop it likewise names no thread that just stopped: no switch notice is given and no
// breakpoints are auto-deleted.
bool exit_like(target_waitkind kind) {
  return kind == TARGET_WAITKIND_EXITED || kind == TARGET_WAITKIND_SIGNALLED ||
         kind == TARGET_WAITKIND_NO_RESUMED;
}

// What a reported stop looked like, to tell whether a stop hook resumed
// the program.
class stop_snapshot {
 public:
  stop_snapshot()
      : m_stop_id(stop_id),
        m_ptid(inferior_ptid),
        m_inf_num(current_inferior()->number),
        m_thread(current_thread_or_null()) {
    // The reference keeps the thread_info alive while the hook runs, so that changed() can still
    // read its state even if the hook made the thread go away.
    if (m_thread != nullptr) m_thread->incref();
  }
  ~stop_snapshot() {
    if (m_thread != nullptr) m_thread->decref();
  }
  stop_snapshot(const stop_snapshot &) = delete;
  stop_snapshot &operator=(const stop_snapshot &) = delete;
  // A hook can resume the program and have it stop again in the same thread, leaving ptid and
  // state as they were. The stop id catches that: taken at 7, a nested normal_stop makes it 8, and
  // the snapshot counts as changed.
  bool changed() const {
    if (!(m_ptid == inferior_ptid) || m_inf_num != current_inferior()->number) return true;
    if (m_thread != nullptr && m_thread->state != THREAD_STOPPED) return true;
    return m_stop_id != stop_id;
  }

 private:
  int m_stop_id;
  ptid_t m_ptid;
  int m_inf_num;
  thread_info *m_thread;
};

// The node owns its argument: the destructor frees it whether the continuation ran or was
// discarded. run_inferior_continuations casts list entries to this type without a check, so
// nothing else may be put on an inferior's continuations list.
struct continuation_node : inferior_continuation {
  continuation_function function = nullptr;
  continuation_free_function free_function = nullptr;
  void *argument = nullptr;
  ~continuation_node() override {
    if (free_function != nullptr) free_function(argument);
  }
};

// Ends the commands the threads were carrying out. The event thread goes first; in all-stop the
// other threads' commands end with it, while in non-stop they are left to go on.
void tear_down_stopped_thread_fsms(thread_info *event_thread) {
  if (event_thread != nullptr && event_thread->fsm != nullptr)
    event_thread->fsm->tear_down(event_thread);
  if (!run_control.non_stop) {
    for (thread_info *tp : matching_non_exited_threads(minus_one_ptid)) {
      if (tp == event_thread || tp->fsm == nullptr) continue;
      // Each machine is torn down with its own thread selected, so the loop moves the selection
      // away from the event thread.
      switch_to_thread(tp);
      tp->fsm->tear_down(tp);
    }
    // Brings the selection back to the event thread, since the normal_stop that follows reports on
    // whichever thread is current. An exited thread is not selected again.
    if (event_thread != nullptr && event_thread->state != THREAD_EXITED)
      switch_to_thread(event_thread);
  }
}

}  // namespace

// Goes up by one at each normal_stop, before anything is reported. stop_snapshot compares it to
// notice a stop nested inside the hook.
int stop_id = 0;
// The thread last announced to the user, not the one that last ran. It changes only together with
// a notice, so going from thread 1 to thread 2 and back between two reported stops prints nothing.
ptid_t previous_current_ptid = null_ptid;
// The "stop" command, found at start-up: a command table, not session state.
cmd_list_element *stop_command_element = nullptr;

int current_stop_id() { return stop_id; }

// Both variables are cleared together, so that a signal left from one run cannot be read beside
// the exit code of another.
void clear_exit_convenience_variables() {
  clear_internalvar(lookup_internalvar("_exitsignal"));
  clear_internalvar(lookup_internalvar("_exitcode"));
}

// Does nothing while breakpoints are wanted in the target or when there is no execution to remove
// them from. A failure to remove is printed and not thrown, so normal_stop carries on with its
// report.
void remove_breakpoints_at_stop() {
  if (breakpoints_wanted_in_target_now() || !target_supplies_execution_current()) return;
  if (remove_all_breakpoints() != 0) {
    target_terminal::take_for_output();
    printf_unpaged(zek_stdout,
                   "Cannot remove breakpoints because program is no longer writable.\n"
                   "Further execution is probably impossible.\n");
  }
}

// Returns 1 when the stop hook changed the stop, and 0 when the stop was reported to its end.
// handle_pending_inferior_event relies on this: after a 1 it does not announce the command as
// done, because the program may be running again.
int normal_stop() {
  ptid_t last_ptid;
  target_waitstatus last;
  get_last_wait_status(&last_ptid, &last);
  ++stop_id;

  // Chooses whose run state is made visible. All-stop takes every thread. In non-stop an exit
  // takes the whole process, so pid 42 gives {42, 0, 0}, and another stop takes just the current
  // thread. A non-stop TARGET_WAITKIND_NO_RESUMED leaves it null and nothing is committed.
  ptid_t finish_ptid = null_ptid;
  if (!run_control.non_stop)
    finish_ptid = minus_one_ptid;
  else if ((last.kind == TARGET_WAITKIND_EXITED || last.kind == TARGET_WAITKIND_SIGNALLED) &&
           current_thread_or_null() != nullptr)
    finish_ptid = ptid_t{inferior_ptid.pid, 0, 0};
  else if (last.kind != TARGET_WAITKIND_NO_RESUMED)
    finish_ptid = inferior_ptid;
  auto commit_run_state = [finish_ptid] {
    if (!(finish_ptid == null_ptid)) commit_thread_run_state(finish_ptid);
  };
  // Covers an exception thrown before the explicit commit below; without it the threads would stay
  // marked as running after a failed report. It is released after that commit so the work is not
  // done twice.
  scope_exit commit(commit_run_state);

  // A stop naming a thread the list holds brings no news of threads; asking
  // the stub for the whole list at every step would double a step's cost.
  if (!top_of_target_stack()->stop_named_known_thread()) refresh_thread_list();
  if (last.kind == TARGET_WAITKIND_STOPPED && stop_events.stopped_by_random_signal)
    zek::observers::events.signal_received.notify(
        static_cast<zek_signal>(inferior_thread()->suspend.stop_signal));

  // Each interpreter tells its users of these in its own way.
  if (!run_control.non_stop && !(inferior_ptid == previous_current_ptid) &&
      target_supplies_execution_current() && !exit_like(last.kind)) {
    zek::observers::events.stop_thread_switched.notify(inferior_ptid);
    previous_current_ptid = inferior_ptid;
  }
  if (last.kind == TARGET_WAITKIND_NO_RESUMED) zek::observers::events.no_resumed.notify();

  remove_breakpoints_at_stop();
  if (stop_events.stopped_by_random_signal) disable_current_display();
  {
    // reenable_console_input takes no argument and works on the current UI, so each UI is made
    // current in turn and the original is put back afterwards.
    ui *saved = current_ui;
    for (ui *u : ui_list()) {
      set_current_ui(u);
      reenable_console_input();
    }
    set_current_ui(saved);
  }
  // This has to come before the state test below: until the commit the thread may still read as
  // running, and then no frame would be selected. The hook and the observers also see the thread
  // as stopped because of it.
  commit_run_state();
  commit.release();

  thread_info *cur = current_thread_or_null();
  if (target_supplies_stack() && target_supplies_registers() && target_supplies_memory() &&
      cur != nullptr && cur->state == THREAD_STOPPED) {
    // The stop is the return of a function called by hand. Popping its dummy frame puts back the
    // registers from before the call, which is why the current frame is fetched afresh for the
    // selection below.
    if (stop_events.stop_stack_dummy == DUMMY_STOP_CALL) {
      frame_info *frame = get_current_frame();
      zek_assert_as(get_frame_type(frame) == DUMMY_FRAME, "get_frame_type (frame) == DUMMY_FRAME");
      pop_frame(frame);
    }
    make_frame_selected(get_current_frame());
  }

  if (stop_command_element != nullptr) {
    stop_snapshot snapshot;
    try {
      execute_cmd_pre_hook(stop_command_element);
    } catch (const zek_exception &ex) {
      // An error in the hook is printed and goes no further, so a broken hook does not keep the
      // stop from being reported.
      report_exception_prefixed(zek_stderr, ex, "Error while running hook_stop:\n");
    }
    // Leaves before the observers print. The hook has moved on from this stop, and any stop it
    // caused has gone through its own normal_stop, so printing now would describe a state that is
    // past.
    if (snapshot.changed()) return 1;
  }

  cur = current_thread_or_null();
  zek::observers::events.normal_stop.notify(cur != nullptr ? cur->control.stop_bpstat : nullptr,
                                            stop_events.stop_shows_frame);
  annotation_stopped();
  // Comes after the observers, which may still need the breakpoints on the stop chain to explain
  // the stop. After an exit or with no current thread there is no such stop to act on.
  if (target_supplies_execution_current() && !exit_like(last.kind) && cur != nullptr)
    auto_delete_breakpoints(cur->control.stop_bpstat);
  prune_inferiors();
  return 0;
}

// ---------------------------------------------------------------------------
// Stop printers.

bool stop_decision_is_print(thread_info *thread) {
  // Quiet breakpoint stops and threads with an empty chain do not count: the chain as a whole must
  // ask for a noisy stop.
  return thread != nullptr &&
         bpstat_what(thread->control.stop_bpstat).main_action == BPSTAT_WHAT_STOP_NOISY;
}

// On false the view is left untouched, so a caller must test the result before reading it.
bool thread_state_machine(thread_info *thread, thread_fsm_view *fsm) {
  if (thread == nullptr || thread->fsm == nullptr) return false;
  fsm->command_interp = thread->fsm->issuing_interp;
  fsm->finished = thread->fsm->is_finished();
  return true;
}

// Prints in a fixed order: the reason, the frame, the displays, then the value of a finished
// command. Needs a current thread. Output goes to uiout by making it current_uiout for the
// duration, which the scoped restore undoes even on an error.
void report_stop_event(ui_out *uiout, bool displays) {
  ui_out *saved = current_uiout;
  scoped_restore_value restore_uiout(current_uiout, uiout);
  thread_info *tp = inferior_thread();
  ptid_t last_ptid;
  target_waitstatus last;
  get_last_wait_status(&last_ptid, &last);
  // The breakpoints on the stop chain speak first; their answer decides how much of the frame is
  // still to be printed.
  print_stop_action ret = bpstat_print_reason(tp->control.stop_bpstat, last.kind);
  print_what what = SRC_AND_LOC;
  bool print_frame = true;
  switch (ret) {
    case PRINT_STOP_UNDECIDED: {
      frame_info *frame = get_current_frame();
      if (tp->control.stopped_by_step &&
          frame_id_eq(tp->control.step_origin_frame_id, get_frame_id(frame)) &&
          tp->control.step_origin_function == find_function_at_pc(tp->suspend.stop_pc))
        what = SRC_LINE;
      break;
    }
    case PRINT_STOP_SOURCE_AND_LOCATION:
      break;
    case PRINT_STOP_SOURCE_ONLY:
      what = SRC_LINE;
      break;
    case PRINT_STOP_NOTHING:
      print_frame = false;
      break;
    default:
      zek_assert_not_reached("Unknown value.");
  }
  if (print_frame) print_stack_frame_safe(get_selected_frame(nullptr), false, what, true);
  if (displays) do_displays();
  // Put back by hand so that the return value below is printed with the old current_uiout in
  // place; it reaches uiout through the argument.
  current_uiout = saved;
  if (tp->fsm != nullptr && tp->fsm->is_finished()) {
    if (finish_result *result = tp->fsm->result_value()) print_return_value(uiout, result);
  }
}

// Only MI-like output gets a reason here; for the command line a finished step is plain from the
// printed source line.
void emit_end_stepping_range_reason(ui_out *uiout) {
  if (uiout->is_mi_like_p()) uiout->string_field("reason", "end-stepping-range");
}

// The annotation calls bracket the fields they describe, so their order relative to the output
// calls is part of the output format.
void report_exit_by_signal(ui_out *uiout, zek_signal sig) {
  annotation_signalled();
  if (uiout->is_mi_like_p()) uiout->string_field("reason", "exited-signalled");
  uiout->output_text("\nProgram terminated with signal ");
  annotation_signal_name();
  uiout->string_field("signal-name", zek_signal_name(sig));
  annotation_signal_name_end();
  uiout->output_text(", ");
  annotation_signal_string();
  uiout->string_field("signal-meaning", zek_signal_description(sig));
  annotation_signal_string_end();
  uiout->output_text(".\n");
  uiout->output_text("The program no longer exists.\n");
}

void report_inferior_exit(ui_out *uiout, int exit_status) {
  annotation_exited(exit_status);
  inferior *inf = current_inferior();
  // The name is built from the inferior's pid, so this has to run while the inferior still carries
  // it.
  std::string process = top_target_pid_to_str(ptid_t{inf->pid, 0, 0});
  if (exit_status != 0) {
    if (uiout->is_mi_like_p()) uiout->string_field("reason", "exited");
    uiout->print_message("[Inferior %d (%s) exited with code ", inf->number, process.c_str());
    // The status is shown in octal with a leading zero: an exit status of 10 prints as 012.
    uiout->formatted_field("exit-code", "0%o", static_cast<unsigned>(exit_status));
    uiout->output_text("]\n");
  } else {
    if (uiout->is_mi_like_p()) uiout->string_field("reason", "exited-normally");
    uiout->print_message("[Inferior %d (%s) exited normally]\n", inf->number, process.c_str());
  }
}

void report_signal_received(ui_out *uiout, zek_signal sig) {
  annotation_signal();
  bool mi = uiout->is_mi_like_p();
  thread_info *tp = current_thread_or_null();
  if (!mi) {
    // The thread is named only once several have been seen, as in: Thread 2 "worker" received
    // signal. Otherwise, or with no current thread, the text says Program.
    if (tp != nullptr && several_threads_seen()) {
      uiout->output_text("\nThread ");
      uiout->string_field("thread-id", thread_id_text(tp));
      // A name stored on the thread wins over the one the target supplies; with neither, the
      // quoted part is left out.
      const char *name = tp->name ? tp->name->c_str() : top_of_target_stack()->thread_name(tp);
      if (name != nullptr) {
        uiout->output_text(" \"");
        uiout->string_field("name", name);
        uiout->output_text("\"");
      }
    } else {
      uiout->output_text("\nProgram");
    }
  }
  // ZEK_SIGNAL_0 means a stop without a signal, which the command line words as "stopped". MI-like
  // output still takes the other branch, so its reason and signal fields are present for this case
  // too.
  if (sig == ZEK_SIGNAL_0 && !mi) {
    uiout->output_text(" stopped");
  } else {
    uiout->output_text(" received signal ");
    annotation_signal_name();
    if (mi) uiout->string_field("reason", "signal-received");
    uiout->string_field("signal-name", zek_signal_name(sig));
    annotation_signal_name_end();
    uiout->output_text(", ");
    annotation_signal_string();
    uiout->string_field("signal-meaning", zek_signal_description(sig));
    // The architecture may add its own details on the fault. They land inside the signal-string
    // annotation, and a thread is needed because the architecture comes from its registers.
    if (sig == ZEK_SIGNAL_SEGV && tp != nullptr) {
      zekarch *arch = thread_regcache(tp)->arch();
      if (zekarch_handle_segmentation_fault_p(arch)) zekarch_handle_segmentation_fault(arch, uiout);
    }
    annotation_signal_string_end();
  }
  uiout->output_text(".\n");
}

void report_no_history(ui_out *uiout) {
  uiout->output_text("\nNo more reverse-execution history.\n");
}

void report_stop_thread_switch(const ptid_t &ptid) {
  target_terminal::take_for_output();
  printf_unpaged(zek_stdout, "[Switching to %s]\n", top_target_pid_to_str(ptid).c_str());
  annotation_thread_changed();
}

void report_no_resumed() {
  target_terminal::take_for_output();
  printf_unpaged(zek_stdout, "No unwaited-for children left.\n");
}

// ---------------------------------------------------------------------------
// The event loop's entry.

void queue_inferior_continuation(continuation_function function, void *argument,
                                 continuation_free_function free_function) {
  // From here the node owns the argument; the caller must not free it when it has given a free
  // function.
  auto node = std::make_unique<continuation_node>();
  node->function = function;
  node->argument = argument;
  node->free_function = free_function;
  current_inferior()->continuations.push_back(std::move(node));
}

// Runs the current inferior's continuations from the newest to the oldest: queued A, B, C, they
// run C, B, A. Taking the list by swap also means that a throwing continuation ends the pass, and
// those after it are freed without being called.
void run_inferior_continuations(int error) {
  // Continuations added while these run wait for the next pass.
  std::vector<std::unique_ptr<inferior_continuation>> list;
  list.swap(current_inferior()->continuations);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    auto *node = static_cast<continuation_node *>(it->get());
    node->function(node->argument, error);
    // Frees the node and its argument at once, before the next continuation is called.
    it->reset();
  }
}

// Frees the arguments, newest first, without calling the continuation functions.
void discard_inferior_continuations(inferior *inf) {
  while (!inf->continuations.empty()) inf->continuations.pop_back();
}

void dispatch_inferior_event(inferior_event_type type, void *client_data) {
  switch (type) {
    case INF_EVENT_PENDING:
      handle_pending_inferior_event(client_data);
      break;
    case INF_EVENT_COMMAND_DONE:
      // In all-stop nothing runs once the command is done, so the target is told to stop
      // delivering events asynchronously. In non-stop other threads may still report.
      if (!run_control.non_stop && target_supplies_execution_current() &&
          top_of_target_stack()->can_async_p())
        top_of_target_stack()->async(0);
      // With no thread selected the continuations are not run and stay queued on the inferior.
      if (!(inferior_ptid == null_ptid)) run_inferior_continuations(0);
      try {
        run_breakpoint_command_lists();
      } catch (const zek_exception &ex) {
        // While the prompt is blocked a synchronous command is still waiting and has to see the
        // error, so it is passed on. Otherwise it is printed here and the event loop continues.
        if (current_ui->prompt_status == prompt_blocked) throw;
        report_exception(zek_stderr, ex);
      }
      break;
    default:
      printf_unpaged(zek_stdout, "Event type not recognized.\n");
  }
}

// Takes one event from the target and follows it through: handle_inferior_event decides whether to
// keep waiting; if not, the thread's state machine may still refuse the stop; then the command is
// torn down, the stop reported and the command completed.
void handle_pending_inferior_event(void *) {
  // An event handled in the background ends like a command: a line that
  // broke during it is given up before its error is told.
  scoped_command_nesting nesting;
  execution_control_state ecs;
  ui *saved_ui = current_ui;
  set_current_ui(main_ui);
  scope_exit restore_ui([saved_ui] { set_current_ui(saved_ui); });
  std::unique_ptr<saved_thread_selection> selection;
  // In non-stop an event in one thread must not move the user's selection, so it is saved here. In
  // all-stop the selection is meant to follow the event.
  if (run_control.non_stop) selection = std::make_unique<saved_thread_selection>();
  // The program has run since the last event, so overlay state and memory read before it may be
  // stale. Both are dropped before the event is examined.
  overlay_config.overlay_cache_invalid = 1;
  invalidate_target_memory_cache();
  scoped_restore_value restore_direction(run_control.execution_direction,
                                         top_of_target_stack()->execution_direction());

  target_ops *top = top_of_target_stack();
  ecs.ptid = do_target_wait(minus_one_ptid, &ecs.ws, top->can_async_p() ? 1 : 0);
  if (run_control.debug_infrun) trace_target_wait_result(minus_one_ptid, ecs.ptid, ecs.ws);
  // Used on the error path: a non-stop target stopped just the thread that reported, any other
  // target stopped them all.
  ptid_t finish_ptid = target_is_non_stop_p() ? ecs.ptid : minus_one_ptid;
  bool command_done = false;
  {
    // The just-stopped threads' momentary breakpoints go at the end of the
    // scope; an error path drops the stop's actions and run state too.
    scope_exit cleanup([finish_ptid] {
      for_each_stopped_thread(delete_thread_momentary_breakpoints);
      bpstat_drop_actions();
      commit_thread_run_state(finish_ptid);
    });
    handle_inferior_event(&ecs);
    if (!ecs.keep_waiting) {
      thread_info *thr = ecs.event_thread;
      inferior *inf = find_inferior_pid(ecs.ptid.pid);
      for_each_stopped_thread(delete_thread_momentary_breakpoints);
      bool should_stop = true;
      // A stop can be an intermediate one for a command with several stages; the machine then
      // returns false and the thread is set going again without a report.
      if (thr != nullptr && thr->fsm != nullptr) should_stop = thr->fsm->check_stop(thr);
      if (!should_stop) {
        keep_going(&ecs);
      } else {
        tear_down_stopped_thread_fsms(thr);
        // False only when the thread has a state machine that says it does not report its stops.
        // An event with no thread or no machine is reported.
        bool notify = !(thr != nullptr && thr->fsm != nullptr && !thr->fsm->reports_stop());
        bool proceeded = false;
        // An inferior with stop_soon set is being started or attached, and the code doing that
        // handles the stop itself.
        if (notify && (inf == nullptr || inf->stop_soon == NO_STOP_QUIETLY))
          proceeded = normal_stop() != 0;
        // If the hook resumed the program, completion is left to the stop that ends that run.
        if (!proceeded) {
          dispatch_inferior_event(INF_EVENT_COMMAND_DONE, nullptr);
          command_done = true;
        }
      }
    }
    // Reached only without an exception, so the cleanup serves error paths alone; the normal path
    // has already deleted the breakpoints, and normal_stop commits the run state.
    cleanup.release();
  }
  // Reset by hand and not at the end of the function, so that the current thread tested below is
  // the user's own again and not the one of the event.
  selection.reset();
  reinstall_input_handler();
  all_uis_finish_sync_execution();
  thread_info *cur = current_thread_or_null();
  if (command_done && zek_session.exec_done_display_p &&
      (cur == nullptr || cur->state != THREAD_RUNNING))
    printf_unpaged(zek_stdout, "completed.\n");
}

// Blocks until an event ends the wait. It does not report the stop: that is left to the caller,
// which runs normal_stop afterwards as wait_for_remote_start does.
void wait_for_inferior() {
  infrun_debug_printf("infrun: wait_for_inferior ()\n");
  bool ok = false;
  scope_exit cleanup([&ok] {
    // Run states are committed here only after an error; on success the caller's normal_stop does
    // it. The momentary breakpoints go in both cases.
    if (!ok) commit_thread_run_state(minus_one_ptid);
    for_each_stopped_thread(delete_thread_momentary_breakpoints);
  });
  for (;;) {
    execution_control_state ecs;
    overlay_config.overlay_cache_invalid = 1;
    invalidate_target_memory_cache();
    ecs.ptid = do_target_wait(minus_one_ptid, &ecs.ws, 0);
    if (run_control.debug_infrun) trace_target_wait_result(minus_one_ptid, ecs.ptid, ecs.ws);
    handle_inferior_event(&ecs);
    if (!ecs.keep_waiting) break;
  }
  ok = true;
}

void wait_for_remote_start(int from_tty) {
  // Set before waiting so that the event handler already sees it when the first stop arrives.
  current_inferior()->stop_soon = STOP_QUIETLY_REMOTE;
  wait_for_inferior();
  // The set-up after creation comes before the report, so that normal_stop prints with that work
  // done.
  after_inferior_created(top_of_target_stack(), from_tty);
  normal_stop();
}

// A thread in a displaced step is executing a copy of an instruction away from its real place;
// detached there, it would run on from the wrong address. Events of this inferior are therefore
// handled until no such step is left.
void finish_displaced_steps_before_detach() {
  inferior *inf = current_inferior();
  if (displaced_step_in_progress_thread(inf) == nullptr) return;
  infrun_debug_printf("displaced-stepping in-process while detaching\n");
  inf->detach_in_progress = true;
  while (displaced_step_in_progress_thread(inf) != nullptr) {
    execution_control_state ecs;
    overlay_config.overlay_cache_invalid = 1;
    invalidate_target_memory_cache();
    ecs.ptid = do_target_wait(ptid_t{inf->pid, 0, 0}, &ecs.ws, 0);
    if (run_control.debug_infrun)
      trace_target_wait_result(ptid_t{inf->pid, 0, 0}, ecs.ptid, ecs.ws);
    scope_exit commit_on_error([] { commit_thread_run_state(minus_one_ptid); });
    handle_inferior_event(&ecs);
    commit_on_error.release();
    if (!ecs.keep_waiting) raise_error("Program exited while detaching");
  }
}

void wait_sync_command_done() {
  // An event may run another UI's command, which makes that UI current:
  // the wait is for this UI's command, and this UI is current again after.
  ui *waiting = current_ui;
  scope_exit restore_ui([waiting] { set_current_ui(waiting); });
  // A synchronous target's events come through the infrun event source;
  // with nothing marked there is nothing to wait for.
  while (waiting->prompt_status == prompt_blocked) {
    if (!infrun_event_source_marked() && !top_of_target_stack()->is_async_p()) {
      reenable_console_input();
      break;
    }
    // If the event throws, nothing may be left to unblock the prompt. The waiting UI is made
    // current first, because reenable_console_input acts on the current one.
    scope_exit reenable_on_error([waiting] {
      set_current_ui(waiting);
      reenable_console_input();
    });
    run_one_event();
    reenable_on_error.release();
    set_current_ui(waiting);
  }
}

void reset_run_control_state() {
  reset_step_over_state();
  reset_wait_records();
  previous_current_ptid = null_ptid;
  stop_id = 0;
  stop_events.stopped_by_random_signal = 0;
  stop_events.stop_stack_dummy = 0;
  stop_events.stop_shows_frame = 0;
  forget_unanswered_interrupt();
}

// ---------------------------------------------------------------------------
// Stop state kept across inferior calls.

struct suspend_state_snapshot {
  thread_suspend_state suspend;
  // A detached copy: the registers of the live thread can change during the call without touching
  // it.
  std::unique_ptr<readonly_detached_regcache> registers;
  // Null means that no signal information was captured; it is set together with the bytes below.
  zekarch *siginfo_arch = nullptr;
  std::vector<zek_byte> siginfo;
};

struct control_state_snapshot {
  thread_control_state control;
  // This and the two fields below are copies of state held outside the thread, on the inferior and
  // in stop_events, which a call would overwrite.
  stop_kind stop_soon = NO_STOP_QUIETLY;
  int stop_stack_dummy = 0;
  int stopped_by_random_signal = 0;
  // Kept as an id because frame_info objects do not outlive a resumption; the frame is looked up
  // again on restoring.
  frame_id selected_frame_id = null_frame_id;
};

// The caller owns the result and must hand it to restore_suspend_state or discard_suspend_state
// exactly once.
suspend_state_snapshot *save_suspend_state() {
  thread_info *tp = inferior_thread();
  auto snapshot = std::make_unique<suspend_state_snapshot>();
  snapshot->suspend = tp->suspend;
  regcache *regs = current_thread_regcache();
  snapshot->registers = std::make_unique<readonly_detached_regcache>(*regs);
  zekarch *arch = regs->arch();
  if (zekarch_get_siginfo_type_p(arch)) {
    type *t = zekarch_get_siginfo_type(arch);
    size_t len = static_cast<size_t>(t->length);
    std::vector<zek_byte> bytes(len);
    // A short read counts as none: if 128 bytes are wanted and 64 arrive, siginfo_arch stays null
    // and nothing is written back later.
    if (target_read_object_range(top_of_target_stack(), TARGET_OBJECT_SIGINFO, nullptr,
                                 bytes.data(), 0,
                                 static_cast<LONGEST>(len)) == static_cast<LONGEST>(len)) {
      snapshot->siginfo_arch = arch;
      snapshot->siginfo = std::move(bytes);
    }
  }
  // The call must not deliver the stop's signal.
  tp->suspend.stop_signal = ZEK_SIGNAL_0;
  return snapshot.release();
}

// Consumes the snapshot, which is freed even if writing back throws.
void restore_suspend_state(suspend_state_snapshot *snapshot) {
  std::unique_ptr<suspend_state_snapshot> owned(snapshot);
  write_back_suspend_state(snapshot);
}

// Leaves the snapshot with the caller, who may write it back again and still has to free it.
void write_back_suspend_state(const suspend_state_snapshot *snapshot) {
  thread_info *tp = inferior_thread();
  tp->suspend = snapshot->suspend;
  regcache *regs = current_thread_regcache();
  // The layout of the signal information depends on the architecture, so bytes captured under
  // another one are not written.
  if (snapshot->siginfo_arch != nullptr && snapshot->siginfo_arch == regs->arch())
    target_write_object_range(top_of_target_stack(), TARGET_OBJECT_SIGINFO, nullptr,
                              snapshot->siginfo.data(), 0,
                              static_cast<LONGEST>(snapshot->siginfo.size()));
  // With no execution left there are no registers to write to, though the thread's suspend state
  // has been restored already.
  if (target_supplies_execution_current()) regs->restore(snapshot->registers.get());
}

// The thread is not touched: it keeps what the call left behind, and the signal cleared by
// save_suspend_state is not put back.
void discard_suspend_state(suspend_state_snapshot *snapshot) { delete snapshot; }

// The pointer is borrowed and ends with the snapshot, at its restoring or discarding.
readonly_detached_regcache *suspend_state_registers(suspend_state_snapshot *snapshot) {
  return snapshot->registers.get();
}

control_state_snapshot *save_control_state() {
  thread_info *tp = inferior_thread();
  auto snapshot = std::make_unique<control_state_snapshot>();
  // Copied before the thread's fields are replaced, so the snapshot gets the original pointers.
  // The result must go to restore_control_state or discard_control_state: the struct has no
  // destructor that would free the chain.
  snapshot->control = tp->control;
  // The thread keeps a copy of its stop chain; the snapshot owns the
  // chain and the resume breakpoints it had.
  tp->control.stop_bpstat = bpstat_duplicate(tp->control.stop_bpstat);
  // Cleared so that stops during the call cannot delete the resume breakpoints of the interrupted
  // command.
  tp->control.step_resume_breakpoint = nullptr;
  tp->control.exception_resume_breakpoint = nullptr;
  snapshot->stop_soon = current_inferior()->stop_soon;
  snapshot->stop_stack_dummy = stop_events.stop_stack_dummy;
  snapshot->stopped_by_random_signal = stop_events.stopped_by_random_signal;
  snapshot->selected_frame_id = save_selected_frame_id();
  return snapshot.release();
}

void restore_control_state(control_state_snapshot *snapshot) {
  std::unique_ptr<control_state_snapshot> owned(snapshot);
  thread_info *tp = inferior_thread();
  // Resume breakpoints the call left behind are marked for deletion at the next stop, since the
  // assignment below drops the thread's pointers to them.
  if (tp->control.step_resume_breakpoint != nullptr)
    tp->control.step_resume_breakpoint->disposition = disp_del_at_stop;
  if (tp->control.exception_resume_breakpoint != nullptr)
    tp->control.exception_resume_breakpoint->disposition = disp_del_at_stop;
  // The chain gathered during the call is freed first; the assignment below would otherwise lose
  // the last pointer to it. That assignment hands the saved chain back to the thread, so freeing
  // the snapshot must not free it.
  bpstat_free_chain(&tp->control.stop_bpstat);
  tp->control = snapshot->control;
  current_inferior()->stop_soon = snapshot->stop_soon;
  stop_events.stop_stack_dummy = snapshot->stop_stack_dummy;
  stop_events.stopped_by_random_signal = snapshot->stopped_by_random_signal;
  if (target_supplies_stack()) {
    try {
      frame_info *frame = find_frame_by_id(snapshot->selected_frame_id);
      if (frame != nullptr)
        make_frame_selected(frame);
      else
        report_warning("Unable to restore previously selected frame.");
    } catch (const zek_exception &ex) {
      // A failed lookup falls back to the current frame, so an error here does not undo the rest
      // of the restoring.
      report_exception_prefixed(zek_stderr, ex, "Unable to restore previously selected frame:\n");
      make_frame_selected(get_current_frame());
    }
  }
}

// For when the state after the call is to be kept. What the snapshot owned is disposed of, while
// the thread keeps its own copy of the chain and its present control state.
void discard_control_state(control_state_snapshot *snapshot) {
  std::unique_ptr<control_state_snapshot> owned(snapshot);
  thread_control_state &c = snapshot->control;
  if (c.step_resume_breakpoint != nullptr) c.step_resume_breakpoint->disposition = disp_del_at_stop;
  if (c.exception_resume_breakpoint != nullptr)
    c.exception_resume_breakpoint->disposition = disp_del_at_stop;
  bpstat_free_chain(&c.stop_bpstat);
}

void _install_infrun_stop() {
  // A fresh session has not run or stopped.
  register_session_reset(reset_run_control_state);
}
