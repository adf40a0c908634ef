// Following fork and vfork: at the resume after a fork event, which
// process is debugged on (follow-fork-mode), which is detached
// (detach-on-fork), how parent and child share or split their program and
// address spaces, and the release of a vfork parent when its child execs
// or exits.
#include <memory>

#include "zek/arch/target_descriptions.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_record.h"
#include "zek/inferior/inferior.h"
#include "zek/infrun/inflow.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/support/pager.h"
#include "zek/symtab/solib.h"
#include "zek/symtab/symfile.h"
#include "zek/target/target_terminal.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

// Carries a pending fork or vfork through the next resumption. follow_pending_fork decides whether
// the resume may go ahead, moves the forking thread's stepping state to the child when the child
// is followed, and calls follow_fork_inferior, which sets up inferiors and spaces before the
// target does its part. When both sides of a vfork stay known, they point at each other through
// vfork_parent and vfork_child and share one program space. handle_vfork_child_exec_or_exit later
// cuts these links and either detaches the parent or gives the child spaces of its own. The work
// acts on the current thread, inferior and program space, so the order of the switches matters.
constexpr const char *zek_source_file = "zek/infrun";

std::string text_of(ptid_t ptid) { return top_target_pid_to_str(ptid); }
ptid_t process_of(ptid_t ptid) { return ptid_t{ptid.pid, 0, 0}; }

// A prompt_status of 0 is taken to mean a foreground command; the vfork refusal in
// follow_fork_inferior applies in that state and not to background resumes.
bool prompt_blocked() { return current_ui->prompt_status == 0; }

// The stepping state a followed child takes over from its parent.
struct stepping_state {
  breakpoint *step_resume = nullptr;
  breakpoint *exception_resume = nullptr;
  CORE_ADDR range_low = 0;
  CORE_ADDR range_high = 0;
  frame_id origin{};
  std::unique_ptr<thread_fsm> fsm;
};

// The breakpoints are copied before the thread's own are deleted, so the step can go on in the
// child while the parent has none in progress. The caller owns the copies and must hand them to
// give_stepping_state or delete them.
stepping_state take_stepping_state(thread_info *tp) {
  stepping_state s;
  thread_control_state &c = tp->control;
  if (c.step_resume_breakpoint != nullptr)
    s.step_resume = copy_momentary_breakpoint(c.step_resume_breakpoint);
  if (c.exception_resume_breakpoint != nullptr)
    s.exception_resume = copy_momentary_breakpoint(c.exception_resume_breakpoint);
  s.range_low = c.step_range_low;
  s.range_high = c.step_range_high;
  s.origin = c.step_origin_frame_id;
  s.fsm = std::move(tp->fsm);
  delete_step_resume_breakpoint(tp);
  c.step_range_low = c.step_range_high = 0;
  c.step_origin_frame_id = null_frame_id;
  delete_exception_resume_breakpoint(tp);
  return s;
}

void give_stepping_state(thread_info *tp, stepping_state &s) {
  thread_control_state &c = tp->control;
  c.step_resume_breakpoint = s.step_resume;
  c.exception_resume_breakpoint = s.exception_resume;
  c.step_range_low = s.range_low;
  c.step_range_high = s.range_high;
  c.step_origin_frame_id = s.origin;
  tp->fsm = std::move(s.fsm);
  // Ownership has passed to the thread; clearing the pointers keeps later code from deleting
  // breakpoints through S that the thread now uses.
  s.step_resume = s.exception_resume = nullptr;
}

// The child's inferior with the parent's attributes.
inferior *add_child_inferior(inferior *parent, ptid_t child) {
  inferior *inf = add_inferior_announced(child.pid);
  inf->was_attached = parent->was_attached;
  copy_inferior_terminal_info(inf, parent);
  inf->arch = parent->arch;
  copy_inferior_tdesc_info(inf, parent);
  return inf;
}

// Makes CHILD current with its thread and inferior.
void switch_to_child(inferior *child_inf, ptid_t child) {
  // The child's program and address spaces are left to the caller, which assigns them after this
  // switch.
  inferior_ptid = child;
  thread_info *tp = add_thread_silent(child);
  set_current_inferior(child_inf);
  switch_to_thread(tp);
}

// A fork child gets address and program spaces of its own, holding the
// parent's files.
void give_new_spaces(inferior *child_inf, program_space *parent_pspace) {
  child_inf->aspace = new_address_space();
  child_inf->pspace = add_program_space(child_inf->aspace);
  child_inf->auto_remove = true;
  child_inf->symbol_load_flags = 16;
  // The solib hook below is given no inferior or space, so it acts on the current ones: the child
  // and its new space must be current before it runs.
  set_current_program_space(child_inf->pspace);
  clone_program_space(child_inf->pspace, parent_pspace);
  solib_create_inferior_hook(0);
}

// Keeps the current thread and program space across a switch.
struct restore_current {
  // The selection is captured when the object is created, so it has to be declared before the
  // switch it is to undo.
  thread_info *thread = current_thread_or_null();
  inferior *inf = current_inferior();
  program_space *pspace = current_program_space();
  ~restore_current() {
    set_current_inferior(inf);
    set_current_program_space(pspace);
    // The thread may have exited while the object lived; then no thread is selected rather than a
    // dead one.
    if (thread != nullptr && thread->state != THREAD_EXITED)
      switch_to_thread(thread);
    else
      switch_to_no_thread();
  }
};

}  // namespace

// Runs with the followed child as current thread. Its stepping breakpoints are copies made from
// the parent's, so they are rebound to the child before locations are reset, and insertion comes
// last to act on the fresh locations.
void follow_inferior_reset_breakpoints() {
  thread_info *tp = inferior_thread();
  for (breakpoint *b :
       {tp->control.step_resume_breakpoint, tp->control.exception_resume_breakpoint})
    if (b != nullptr) {
      rebind_breakpoint_to_fork_child(b, tp);
      b->loc->enabled = true;
    }
  reset_all_breakpoint_locations();
  insert_all_breakpoints();
}

// Returns 0 on success. The early 1 comes before anything is changed; otherwise the result is that
// of the target's follow_fork. Before the target is called, the parent is current again if it is
// followed, and the child if not.
int follow_fork_inferior(int follow_child, int detach_fork) {
  thread_info *tp = inferior_thread();
  bool vfork = tp->pending_follow.kind == TARGET_WAITKIND_VFORKED;
  ptid_t parent = inferior_ptid;
  ptid_t child = tp->pending_follow.related_pid;
  const char *kind = vfork ? "vfork" : "fork";

  // A vfork parent is suspended until its child execs or exits. With the child held stopped and
  // the parent resumed in the foreground, neither could move and the prompt would not come back.
  if (vfork && !run_control.non_stop && prompt_blocked() && !follow_child && !detach_fork &&
      !run_control.sched_multi) {
    printf_unpaged(zek_stderr,
                   "Can not resume the parent process over vfork in the foreground while\n"
                   "holding the child stopped.  Try \"set detach-on-fork\" or \"set "
                   "schedule-multiple\".\n");
    return 1;
  }

  inferior *parent_inf = current_inferior();
  if (!follow_child) {
    if (detach_fork) {
      // The vfork child shares the parent's memory: take our breakpoints
      // out of it first.
      if (vfork) remove_breakpoints_of_inferior(parent_inf);
      if (event_printing.print_inferior_events) {
        target_terminal::take_for_output();
        printf_unpaged(zek_stdlog, "[Detaching after %s from child %s]\n", kind,
                       text_of(process_of(child)).c_str());
      }
    } else {
      inferior *child_inf = add_child_inferior(parent_inf, child);
      // Destroyed at the end of this block, so the parent is current again for the vfork
      // bookkeeping and the target call below.
      restore_current keep;
      switch_to_child(child_inf, child);
      child_inf->symbol_load_flags = 16;
      if (vfork) {
        // The vfork child runs in the parent's memory, so it borrows the parent's spaces instead
        // of getting copies. The links let the end of the vfork be handled from the child's side.
        child_inf->pspace = parent_inf->pspace;
        child_inf->aspace = parent_inf->aspace;
        child_inf->vfork_parent = parent_inf;
        parent_inf->vfork_child = child_inf;
        child_inf->detach_after_vfork = false;
        parent_inf->detach_after_vfork = false;
      } else {
        give_new_spaces(child_inf, parent_inf->pspace);
      }
    }
    if (vfork) {
      // With the child detached, awaiting_vfork_done makes resume_1 drop steps and displaced
      // stepping. Breakpoints are blocked for the same time, because one inserted in the shared
      // memory would also be hit by the child, which is no longer debugged.
      parent_inf->awaiting_vfork_done = detach_fork != 0;
      parent_inf->pspace->breakpoints_blocked = detach_fork;
    }
  } else {
    if (event_printing.print_inferior_events) {
      target_terminal::take_for_output();
      printf_unpaged(zek_stdlog, "[Attaching after %s %s to child %s]\n", text_of(parent).c_str(),
                     kind, text_of(child).c_str());
    }
    inferior *child_inf = add_child_inferior(parent_inf, child);
    // Read before the parent may be detached below, since the child can take these spaces over.
    program_space *parent_pspace = parent_inf->pspace;
    address_space *parent_aspace = parent_inf->aspace;
    if (vfork) {
      zek_assert_as(child_inf->vfork_parent == nullptr, "child_inf->vfork_parent == NULL");
      zek_assert_as(parent_inf->vfork_child == nullptr, "parent_inf->vfork_child == NULL");
      child_inf->vfork_parent = parent_inf;
      parent_inf->vfork_child = child_inf;
      child_inf->detach_after_vfork = false;
      // The parent cannot be let go while the child borrows its memory; the flag leaves the detach
      // to handle_vfork_child_exec_or_exit.
      parent_inf->detach_after_vfork = detach_fork != 0;
      parent_inf->awaiting_vfork_done = false;
    } else if (detach_fork) {
      if (event_printing.print_inferior_events)
        printf_unpaged(zek_stdlog, "[Detaching after fork from parent %s]\n",
                       text_of(process_of(parent)).c_str());
      top_of_target_stack()->detach(parent_inf, 0);
    }
    switch_to_child(child_inf, child);
    // A vfork child shares the spaces, and a fork child whose parent was detached takes them over.
    // A fork with both processes kept needs separate ones.
    if (vfork || detach_fork) {
      child_inf->pspace = parent_pspace;
      child_inf->aspace = parent_aspace;
      set_current_program_space(parent_pspace);
    } else {
      give_new_spaces(child_inf, parent_pspace);
    }
  }
  return top_of_target_stack()->follow_fork(follow_child, detach_fork);
}

// Returns whether the caller may go on resuming; on false, proceed reports a stop instead. Without
// a current thread there is no fork to follow and the answer is true.
bool follow_pending_fork() {
  bool follow_child = run_control.follow_fork_mode_string == follow_fork_mode_child;
  bool should_resume = true;
  if (current_thread_or_null() == nullptr) return true;

  // In all-stop mode the last reported event says which thread forked, and any other kind of event
  // ends the matter here. In non-stop mode the current thread's own pending_follow decides.
  if (!run_control.non_stop) {
    ptid_t wait_ptid;
    target_waitstatus wait_status;
    get_last_wait_status(&wait_ptid, &wait_status);
    if (wait_status.kind != TARGET_WAITKIND_FORKED && wait_status.kind != TARGET_WAITKIND_VFORKED)
      return true;
    if (!(wait_ptid == minus_one_ptid) && !(wait_ptid == inferior_ptid)) {
      // The user switched threads after the fork stop: follow the fork of
      // the forking thread, but do not resume.
      if (thread_info *forker = thread_by_ptid(wait_ptid)) switch_to_thread(forker);
      should_resume = false;
    }
  }

  thread_info *tp = inferior_thread();
  switch (tp->pending_follow.kind) {
    case TARGET_WAITKIND_SPURIOUS:
      break;
    case TARGET_WAITKIND_FORKED:
    case TARGET_WAITKIND_VFORKED: {
      stepping_state saved;
      // Taken while TP still exists and holds its state, since detaching the parent may delete the
      // thread. If the user switched threads, nothing is resumed and the step stays where it is.
      if (follow_child && should_resume) saved = take_stepping_state(tp);
      ptid_t parent = inferior_ptid;
      ptid_t child = tp->pending_follow.related_pid;
      if (follow_fork_inferior(follow_child, run_control.detach_on_fork) != 0) {
        should_resume = false;
        // No child thread will take the copies, so they are deleted here.
        if (saved.step_resume != nullptr) delete_breakpoint(saved.step_resume);
        if (saved.exception_resume != nullptr) delete_breakpoint(saved.exception_resume);
        break;
      }
      // Looked up again by ptid, because TP may be gone once the parent is detached. Clearing the
      // kind keeps a later resume from following the same fork twice.
      if (thread_info *parent_thread = thread_by_ptid(parent))
        parent_thread->pending_follow.kind = TARGET_WAITKIND_SPURIOUS;
      // The recorded event was this fork; if it stayed, the next all-stop resume would act on it
      // again.
      forget_last_wait_ptid();
      if (follow_child) {
        thread_info *child_thread = thread_by_ptid(child);
        zek_assert_as(child_thread != nullptr, "child_thread != NULL");
        switch_to_thread(child_thread);
        if (should_resume)
          give_stepping_state(child_thread, saved);
        else
          report_warning("Not resuming: switched threads before following fork child.");
        // Has to come after the hand-over, as it rebinds the breakpoints it finds on the current
        // thread.
        follow_inferior_reset_breakpoints();
      }
      break;
    }
    default:
      raise_internal_error(zek_source_file, __LINE__, "Unexpected pending_follow.kind %d\n",
                           static_cast<int>(tp->pending_follow.kind));
  }
  return should_resume;
}

namespace {

int resume_vfork_parent_thread(thread_info *tp, void *data) {
  int pid = *static_cast<int *>(data);
  // Picks threads the user sees as running but the target does not execute. One with a requested
  // stop or a signal waiting is left stopped.
  if (tp->ptid.pid == pid && tp->state == THREAD_RUNNING && !tp->executing && !tp->stop_requested &&
      tp->suspend.stop_signal == ZEK_SIGNAL_0) {
    infrun_debug_printf("infrun: resuming vfork parent thread %s\n", text_of(tp->ptid).c_str());
    switch_to_thread(tp);
    clear_proceed_status(0);
    proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
  }
  return 0;
}

}  // namespace

// Called with the vfork child as current inferior; one without a vfork parent returns at once.
void handle_vfork_child_exec_or_exit(int exec) {
  inferior *inf = current_inferior();
  inferior *parent = inf->vfork_parent;
  if (parent == nullptr) return;
  parent->vfork_child = nullptr;
  inf->vfork_parent = nullptr;
  int resume_parent = -1;

  if (parent->detach_after_vfork) {
    parent->detach_after_vfork = false;
    {
      restore_current keep;
      thread_info *live = any_live_thread_of_inferior(parent);
      if (live != nullptr) switch_to_thread(live);
      set_current_inferior(parent);
      // The child's spaces are the parent's until it is detached.
      program_space *pspace = inf->pspace;
      address_space *aspace = inf->aspace;
      // With these null, a search by program space during the detach finds the parent and not the
      // child.
      inf->pspace = nullptr;
      inf->aspace = nullptr;
      if (event_printing.print_inferior_events) {
        target_terminal::take_for_output();
        printf_unpaged(zek_stdlog,
                       exec ? "[Detaching vfork parent %s after child exec]\n"
                            : "[Detaching vfork parent %s after child exit]\n",
                       text_of(ptid_t{parent->pid, 0, 0}).c_str());
      }
      top_of_target_stack()->detach(parent, 0);
      inf->pspace = pspace;
      inf->aspace = aspace;
    }
  } else if (exec) {
    // After an exec the child has a new image, so it gets an empty program space and nothing is
    // cloned from the parent.
    inf->aspace = address_space_for_new_program_space();
    inf->pspace = add_program_space(inf->aspace);
    inf->auto_remove = true;
    set_current_program_space(inf->pspace);
    resume_parent = parent->pid;
  } else {
    ptid_t saved = inferior_ptid;
    // An exiting child has no memory left to read, so no process is selected while the parent's
    // files are cloned into its new space.
    inferior_ptid = null_ptid;
    inf->aspace = address_space_for_new_program_space();
    inf->pspace = add_program_space(inf->aspace);
    set_current_program_space(inf->pspace);
    inf->auto_remove = true;
    inf->symbol_load_flags = 16;
    clone_program_space(inf->pspace, parent->pspace);
    inferior_ptid = saved;
    resume_parent = parent->pid;
  }
  zek_assert_as(current_program_space() == inf->pspace, "current_program_space == inf->pspace");

  // resume_parent is still -1 when the parent was detached. The callback switches threads, which
  // KEEP undoes.
  if (run_control.non_stop && resume_parent != -1) {
    restore_current keep;
    infrun_debug_printf("infrun: resuming vfork parent process %d\n", resume_parent);
    first_thread_matching(resume_vfork_parent_thread, &resume_parent);
  }
}
