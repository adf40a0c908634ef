// Starting, attaching to and ending programs: run, start, starti, attach,
// detach, disconnect and kill, the checks every execution command makes
// first, and the set-up after a process appears or is attached.
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "vof/file.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/arch/regcache.h"
#include "zek/arch/target_descriptions.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/completer.h"
#include "zek/infrun/infcmd.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/inferior/inferior.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/callback_hold.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/solib.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/target/corefile.h"
#include "zek/target/target.h"
#include "zek/target/target_terminal.h"
#include "zek/support/command_line.h"
#include "zek/support/session_flags.h"
#include "zek/arch/trace_hooks.h"
#include "zeksupport/errors.h"
#include "zeksupport/installed_interface.h"

namespace {

// Says how the new program is first held. RUN_NORMAL adds no stop, RUN_STOP_AT_MAIN plants a
// temporary breakpoint before the process exists, and RUN_STOP_AT_FIRST_INSN leaves a stop pending
// on the new thread before it is resumed.
enum run_how { RUN_NORMAL, RUN_STOP_AT_MAIN, RUN_STOP_AT_FIRST_INSN };

[[noreturn]] void error_not_running() { raise_error("The program is not being run."); }

// Does nothing when no process is selected or no target supplies execution. The target's own check
// comes before the question, so an objection from it is raised before the user has agreed to lose
// the old process.
void kill_if_already_running(int from_tty) {
  if (inferior_ptid == null_ptid || !target_supplies_execution_current()) return;
  target_check_can_run();
  // With from_tty zero the question is skipped and the old process is killed unasked. A "no"
  // raises an error, which ends the whole run command with the old process still there.
  if (from_tty && !ask_yes_no("The program being debugged has been started already.\nStart it "
                              "from the beginning? "))
    raise_error("Program not restarted.");
  top_target_kill();
}

// Shared body of run, start and starti. The old process goes first, what was kept about it is
// reset, the target is chosen and checked, and only then is the new process created and resumed.
// An error between the kill and create_inferior therefore leaves no process at all.
void run_command_1(const char *args, int from_tty, run_how how) {
  refuse_while_callback_runs(how == RUN_NORMAL ? "run" : "start");
  dont_repeat_command();
  kill_if_already_running(from_tty);

  reset_wait_state();
  reset_breakpoint_hit_counts();
  target_reset_before_new_inferior(from_tty);
  reopen_exec_file_if_changed();

  bool background = false;
  // "run a b &" gives "a b" with background set. "run", "run &" and a null args give no string,
  // and the argument line set earlier then stays in force.
  std::optional<std::string> stripped = strip_background_suffix(args, &background);
  target_ops *run_target = target_for_run();
  prepare_execution(run_target, background);
  if (run_control.non_stop && !run_target->supports_non_stop())
    raise_error("The target does not support running in non-stop mode.");

  // The breakpoint has to exist before the program is resumed, or main could be passed before
  // anything was there to stop it.
  if (how == RUN_STOP_AT_MAIN) {
    std::string line = std::string("tbreak -qualified ") + program_main_function_name();
    execute_command(line.c_str(), 0);
  }

  const std::string &exec_file = current_program_space()->exec_filename;
  if (stripped) set_inferior_args_string(stripped->c_str());
  ui_out *uiout = current_uiout;
  if (from_tty) {
    uiout->string_field(nullptr, "Starting program");
    uiout->output_text(": ");
    if (!exec_file.empty()) uiout->string_field("execfile", exec_file.c_str());
    uiout->output_spaces(1);
    uiout->string_field("infargs", inferior_args_string());
    uiout->output_text("\n");
    uiout->flush_output();
  }

  // A failed start leaves the threads' user-visible state as the target
  // left it; a successful one leaves that to the stop.
  scope_exit commit([ptid = run_control.non_stop ? inferior_ptid : minus_one_ptid] {
    // The guard takes its ptid when it is built, before create_inferior runs. It covers the one
    // selected thread in non-stop mode and every thread otherwise.
    commit_thread_run_state(ptid);
  });
  // An empty executable name goes down as null, so the target can tell "none set" from a name.
  run_target->create_inferior(exec_file.empty() ? nullptr : exec_file.c_str(),
                              inferior_args_string(), current_inferior()->environment.as_envp(),
                              from_tty);
  // The target handed on is whatever tops the stack after the creation, which need not be
  // run_target.
  after_inferior_created(top_of_target_stack(), 0);
  // Gives the new thread a stop, with no signal, that is still to be reported. It must be recorded
  // before proceed is called, so that proceed finds an event to deliver instead of letting the
  // program run on.
  if (how == RUN_STOP_AT_FIRST_INSN) {
    thread_info *thr = inferior_thread();
    thr->suspend.waitstatus_pending_p = 1;
    thr->suspend.pending_waitstatus = target_waitstatus{TARGET_WAITKIND_STOPPED, ZEK_SIGNAL_0};
  }
  proceed(regcache_read_pc(current_thread_regcache()), ZEK_SIGNAL_0);
  // Reached only when creation, set-up and proceed have all returned. An exception from one of
  // them skips this line, and the guard then commits the thread state.
  commit.release();
}

void run_command(const char *args, int from_tty) { run_command_1(args, from_tty, RUN_NORMAL); }

// The symbol check comes before run_command_1, so a start that could not place its breakpoint does
// not first kill the program already running.
void start_command(const char *args, int from_tty) {
  if (!any_objfile_has_minimal_symbols())
    raise_error("No symbol table loaded.  Use the \"file\" command.");
  run_command_1(args, from_tty, RUN_STOP_AT_MAIN);
}

// Needs no symbols, unlike start, because it stops through a pending event and not at a named
// function.
void starti_command(const char *args, int from_tty) {
  run_command_1(args, from_tty, RUN_STOP_AT_FIRST_INSN);
}

// What an attach continuation remembers until the stop arrives.
struct attach_continuation_args {
  // An owned copy, since the continuation runs after attach_command has returned and its args
  // pointer may be gone by then.
  std::string args;
  int from_tty;
  attach_post_wait_mode mode;
};

// Runs when the awaited stop has come in. A nonzero err leaves the attach uncompleted. The
// argument is not freed here; that is left to free_attach_continuation.
void attach_continuation(void *arg, int err) {
  if (err) return;
  auto *a = static_cast<attach_continuation_args *>(arg);
  complete_attach(a->args.c_str(), a->from_tty, a->mode);
}

// The cast back to the allocated type matters: deleting through a void pointer would not run the
// string's destructor.
void free_attach_continuation(void *arg) { delete static_cast<attach_continuation_args *>(arg); }

// The continuation of an inferior adopted while running: complete the
// attach with the remembered mode.
void adopt_continuation(void *arg, int err) {
  // Only the mode was remembered, so a completion that had to wait runs with from_tty 0, whatever
  // adopt_new_inferior was given.
  if (err) return;
  complete_attach("", 0, *static_cast<attach_post_wait_mode *>(arg));
}

void free_adopt_continuation(void *arg) { delete static_cast<attach_post_wait_mode *>(arg); }

// Ownership passes to the queue only once queueing has returned. If it throws, the unique_ptr
// still holds the arguments and frees them.
void queue_complete_attach(void (*function)(void *, int),
                           std::unique_ptr<attach_continuation_args> a) {
  queue_inferior_continuation(function, a.get(), free_attach_continuation);
  a.release();
}

// Does not ask for a selected process, as detach and kill do, so a bare connection can be dropped
// too. The hooks are told last, when the libraries and threads are already forgotten.
void disconnect_command(const char *args, int from_tty) {
  refuse_while_callback_runs("disconnect");
  dont_repeat_command();
  confirm_detach_while_tracing(from_tty);
  forget_trace_selection();
  // A stub that hides planted breakpoints keeps them in across stops: take
  // them out, or the program left behind runs into them.
  if (args == nullptr) remove_all_breakpoints();
  top_target_disconnect(args, from_tty);
  forget_shared_libraries();
  reset_thread_list();
  installed_interface<attach_detach_hooks>()->detached();
}

const char run_help_tail[] =
    "You may specify arguments to give it.\nArgs may include \"*\", or \"[...]\"; they are "
    "expanded using the\nshell that will start the program (specified by the \"$SHELL\" "
    "environment\nvariable).  Input and output redirection with \">\", \"<\", or \">>\"\nare also "
    "allowed.\n\nWith no arguments, uses arguments last specified (with \"run\" or \n\"set "
    "args\").  To cancel previous arguments and run with no arguments,\nuse \"set args\" without "
    "arguments.\n\nTo start the inferior without using a shell, use \"set startup-with-shell "
    "off\".";

}  // namespace

// A trace frame number of zero or more means that a recorded frame is selected; a negative one
// means the live program is.
void ensure_not_tfind_mode() {
  if (current_traceframe_number() >= 0)
    raise_error("Cannot execute this command while looking at trace frames.");
}

// The null test has to come first, because inferior_thread() is only meaningful with a thread
// selected.
void ensure_valid_thread() {
  if (inferior_ptid == null_ptid || inferior_thread()->state == THREAD_EXITED)
    raise_error("Cannot execute this command without a live selected thread.");
}

void error_is_running() {
  raise_error("Cannot execute this command while the selected thread is running.");
}

void ensure_not_running() {
  if (inferior_thread()->state == THREAD_RUNNING) error_is_running();
}

// Sets *background on each path. For "foo  &" the length goes from 6 to 5 as the "&" is dropped,
// then to 3 as the two blanks go, giving "foo". Text without a final "&" comes back unchanged,
// trailing blanks included.
std::optional<std::string> strip_background_suffix(const char *text, bool *background) {
  *background = false;
  if (text == nullptr || *text == '\0') return std::nullopt;
  size_t len = std::strlen(text);
  if (text[len - 1] != '&') return std::string(text);
  *background = true;
  --len;
  while (len > 0 && (text[len - 1] == ' ' || text[len - 1] == '\t')) --len;
  // A lone "&" ends here: background stays set, but there is no argument text.
  if (len == 0) return std::nullopt;
  return std::string(text, len);
}

// A background command needs a target that can report events asynchronously, and it leaves the UIs
// as they are. A foreground one puts all UIs into synchronous execution until the command ends.
void prepare_execution(target_ops *target, bool background) {
  if (background) {
    if (!target->can_async_p()) raise_error("Asynchronous execution not supported on this target.");
    return;
  }
  all_uis_start_sync_execution();
}

void after_inferior_created(target_ops *target, int from_tty) {
  target_terminal::take_for_output();
  // The description decides the register layout, so it must be found before the pc is read below.
  target_find_description();
  thread_info *thr = inferior_thread();
  // Zeroed first, so that a pc the target cannot supply leaves 0 and not a value from an earlier
  // stop. Any other error goes on to the caller.
  thr->suspend.stop_pc = 0;
  try {
    thr->suspend.stop_pc = regcache_read_pc(current_thread_regcache());
  } catch (const zek_exception_error &ex) {
    if (ex.error != ERRCODE_UNAVAILABLE) throw;
  }
  program_space *pspace = current_program_space();
  if (!pspace->exec_filename.empty()) {
    // The counter shows whether the hook loaded libraries by itself. If it reads 4 before and 4
    // after, nothing was loaded and the code below may do it; if it reads 5, that work is done.
    unsigned generation = pspace->solib_add_generation;
    solib_create_inferior_hook(from_tty);
    if (pspace->solib_add_generation == generation) {
      if (zek_session.info_verbose)
        report_warning(
            "platform-specific solib_create_inferior_hook did not load initial "
            "shared libraries.");
      if (!zekarch_has_global_solist(target_zekarch()))
        add_library_symbols(nullptr, from_tty, auto_solib_add);
    }
  }
  // Comes after the library symbols, so breakpoints in libraries can be resolved too. Observers
  // are notified last and see the finished state.
  reset_all_breakpoint_locations();
  zek::observers::events.inferior_created.notify(target, from_tty);
}

void finish_attach_setup(int from_tty) {
  inferior *inf = current_inferior();
  // Cleared before the work starts, so the set-up is tried once for each attach, even when a later
  // step throws.
  inf->needs_setup = false;
  // The executable of an attached process is found only by a target that
  // can name it; without one the user gives it with "file".
  if (!current_program_space()->exec_filename.empty()) reopen_exec_file_if_changed();
  top_of_target_stack()->post_attach(inf->pid);
  after_inferior_created(top_of_target_stack(), from_tty);
}

// Second half of an attach, called directly or from a continuation. RESUME sets threads going
// again, STOP reports the stop to the user, and ATTACH_POST_WAIT_NOTHING does the owed set-up and
// leaves the threads as they are.
void complete_attach(const char *, int from_tty, attach_post_wait_mode mode) {
  inferior *inf = current_inferior();
  inf->stop_soon = NO_STOP_QUIETLY;
  if (inf->needs_setup) finish_attach_setup(from_tty);

  if (mode == ATTACH_POST_WAIT_RESUME) {
    if (run_control.non_stop) {
      thread_info *saved = current_thread_or_null();
      // Loops over a copy, because proceed may change inf->threads while the loop is under way.
      for (thread_info *thr : std::vector<thread_info *>(inf->threads)) {
        // Threads that already run, that were asked to stop, or that stopped with a signal are
        // left alone, so a signal is not lost by resuming over it.
        if (thr->state == THREAD_EXITED || thr->executing || thr->stop_requested ||
            thr->suspend.stop_signal != ZEK_SIGNAL_0)
          continue;
        switch_to_thread_without_registers(thr);
        clear_proceed_status(0);
        proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
      }
      if (saved != nullptr)
        switch_to_thread(saved);
      else
        switch_to_no_thread();
    } else if (inferior_thread()->suspend.stop_signal == ZEK_SIGNAL_0) {
      // In all-stop mode only the selected thread's signal is looked at; if it has one, nothing is
      // resumed.
      clear_proceed_status(0);
      proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
    }
  } else if (mode == ATTACH_POST_WAIT_STOP) {
    if (run_control.non_stop) {
      // A ptid holding just the pid stands for the whole process, so all its threads are asked to
      // stop.
      top_target_stop(ptid_t{inf->pid, 0, 0});
    } else if (target_is_non_stop_p()) {
      stop_all_threads();
      // Picks the lowest-numbered live thread, so the selection does not depend on which thread
      // happened to stop first. With 3 selected and 1, 2 and 3 live, 1 replaces 3 and then keeps
      // its place against 2.
      thread_info *lowest = inferior_thread();
      for (thread_info *thr : inf->threads) {
        if (thr->state == THREAD_EXITED) continue;
        if (thr->inf->number < lowest->inf->number ||
            thr->per_inferior_num < lowest->per_inferior_num)
          lowest = thr;
      }
      switch_to_thread(lowest);
    }
    normal_stop();
    installed_interface<attach_detach_hooks>()->attached();
  }
}

void adopt_new_inferior(thread_info *thread, bool leave_running, int from_tty) {
  thread_info *saved = current_thread_or_null();
  if (saved != nullptr) saved->incref();
  // The extra reference keeps the earlier thread's object alive while another is selected. The
  // guard drops it on each way out and goes back to that thread unless it has exited. With none
  // selected before, the adopted thread stays selected.
  scope_exit restore([saved] {
    if (saved == nullptr) return;
    saved->decref();
    if (saved->state != THREAD_EXITED) switch_to_thread(saved);
  });
  switch_to_thread_without_registers(thread);
  attach_post_wait_mode mode = leave_running ? ATTACH_POST_WAIT_RESUME : ATTACH_POST_WAIT_NOTHING;
  // The set-up reads registers, which needs a stopped thread. A running one is asked to stop and
  // the completion is queued; a stopped one is completed at once.
  if (thread->executing) {
    top_target_stop(thread->ptid);
    current_inferior()->stop_soon = STOP_QUIETLY_REMOTE;
    auto arg = std::make_unique<attach_post_wait_mode>(mode);
    queue_inferior_continuation(adopt_continuation, arg.get(), free_adopt_continuation);
    arg.release();
    return;
  }
  complete_attach("", from_tty, mode);
}

void attach_command(const char *args, int from_tty) {
  refuse_while_callback_runs("attach");
  dont_repeat_command();
  // Unlike run, this asks whatever from_tty is. A "no" ends the command before any target state
  // has been reset.
  if (!zekarch_has_global_solist(target_zekarch()) && inferior_ptid != null_ptid &&
      target_supplies_execution_current()) {
    if (!ask_yes_no("A program is being debugged already.  Kill it? ")) raise_error("Not killed.");
    top_target_kill();
  }
  target_reset_before_new_inferior(from_tty);

  bool background = false;
  std::optional<std::string> stripped = strip_background_suffix(args, &background);
  target_ops *attach_target = target_for_attach();
  prepare_execution(attach_target, background);
  if (run_control.non_stop && !attach_target->supports_non_stop())
    raise_error("Cannot attach to this target in non-stop mode");

  attach_target->attach(stripped ? stripped->c_str() : nullptr, from_tty);
  inferior *inf = current_inferior();
  target_terminal::set_up();
  target_terminal::give_to_inferior();
  reset_wait_state();
  clear_proceed_status(0);
  // Marks the set-up as owed. It cannot be done here, as the process may not have reported its
  // stop yet; complete_attach does it later.
  inf->needs_setup = true;
  // A background attach will let the program run on, so stopping one thread is enough for the
  // set-up. A foreground attach leaves the program stopped and so asks the whole process.
  if (target_is_non_stop_p()) top_target_stop(background ? inferior_ptid : ptid_t{inf->pid, 0, 0});

  attach_post_wait_mode mode = background ? ATTACH_POST_WAIT_RESUME : ATTACH_POST_WAIT_STOP;
  if (attach_target->attach_no_wait()) {
    complete_attach(args, from_tty, mode);
    return;
  }
  // Marks the coming stop as part of the attach and not as news for the user. complete_attach sets
  // it back.
  inf->stop_soon = STOP_QUIETLY_NO_SIGSTOP;
  // A null args becomes "", because a std::string must not be built from a null pointer.
  queue_complete_attach(attach_continuation,
                        std::make_unique<attach_continuation_args>(
                            attach_continuation_args{args ? args : "", from_tty, mode}));
  // A target without asynchronous events would not wake the event loop, so infrun's own source is
  // marked to have the stop collected.
  if (!top_of_target_stack()->is_async_p()) mark_infrun_event_source();
}

// Needs a selected process and raises an error without one. Breakpoint locations and libraries are
// dealt with only after the target's detach has returned, so a detach that throws leaves them in
// place.
void detach_command(const char *, int from_tty) {
  refuse_while_callback_runs("detach");
  dont_repeat_command();
  if (inferior_ptid == null_ptid) error_not_running();
  confirm_detach_while_tracing(from_tty);
  forget_trace_selection();
  // Breakpoints kept in while stopped: a detached program must not run
  // into them.
  remove_breakpoints_of_inferior(current_inferior());
  top_of_target_stack()->detach(current_inferior(), from_tty);
  reset_breakpoints_for_new_inferior(2);
  if (!zekarch_has_global_solist(target_zekarch())) forget_shared_libraries();
  installed_interface<attach_detach_hooks>()->detached();
}

void kill_command(const char *, int) {
  refuse_while_callback_runs("kill");
  if (inferior_ptid == null_ptid) error_not_running();
  if (!ask_yes_no("Kill the program being debugged? ")) raise_error("Not confirmed.");
  inferior *inf = current_inferior();
  // Number and pid text are taken before the kill, which may clear them in the inferior.
  int number = inf->number;
  std::string pid_text = top_target_pid_to_str(ptid_t{inf->pid, 0, 0});
  top_target_kill();
  if (event_printing.print_inferior_events)
    stdout_printf_unpaged("[Inferior %d (%s) killed]\n", number, pid_text.c_str());
  // The thread list is shared by all inferiors, so it is emptied only when none of them has a
  // process left.
  if (!any_inferior_has_process()) {
    reset_thread_list();
    // Another target, such as a core file, may still supply a stack; the user is then shown where
    // that leaves them.
    if (target_supplies_stack()) {
      stdout_printf_unpaged("In %s,\n", top_of_target_stack()->identity().long_name);
      print_stack_frame_safe(get_selected_frame(), true, SRC_AND_LOC, true);
    }
  }
  // Object files nothing uses any more are closed.
  (void)vof_cache_release_all();
}

void init_run_commands() {
  // Static, because the command table is given a bare c_str() pointer that must stay valid after
  // this function returns.
  static const std::string run_doc = std::string("Start debugged program.\n") + run_help_tail;
  static const std::string start_doc =
      std::string("Start the debugged program stopping at the beginning of the main procedure.\n") +
      run_help_tail;
  static const std::string starti_doc =
      std::string("Start the debugged program stopping at the first instruction.\n") +
      run_help_tail;
  cmd_list_element *c =
      add_command("run", class_running, run_command, run_doc.c_str(), &cli_lists.cmdlist);
  set_command_completer(c, filename_completer);
  add_alias_cmd("r", c, class_running, 1, &cli_lists.cmdlist);
  c = add_command("start", class_running, start_command, start_doc.c_str(), &cli_lists.cmdlist);
  set_command_completer(c, filename_completer);
  c = add_command("starti", class_running, starti_command, starti_doc.c_str(), &cli_lists.cmdlist);
  set_command_completer(c, filename_completer);
  add_command("attach", class_running, attach_command,
              "Attach to a process or file outside of ZEK.\nThe argument, a process id or a "
              "device file, goes to the first target of the\nstack that can attach; the program it "
              "runs is the one \"file\" named, or\nthe one the target reports.",
              &cli_lists.cmdlist);
  add_prefix_command("detach", class_running, detach_command,
                     "Detach a process or file previously attached.\nA process goes on running "
                     "untraced; a file is closed.",
                     &cli_lists.detachlist, "detach ", 0, &cli_lists.cmdlist);
  add_command("disconnect", class_running, disconnect_command,
              "Disconnect from a target.\nThe program is left as it is, for another connection; "
              "not every target\ncan do this.",
              &cli_lists.cmdlist);
  add_prefix_command("kill", class_running, kill_command,
                     "Kill execution of program being debugged.", &cli_lists.killlist, "kill ", 0,
                     &cli_lists.cmdlist);
}
