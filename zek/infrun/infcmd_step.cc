// The stepping commands and their state machines: step, next, stepi,
// nexti, until, advance and finish, the "print finish" setting, and the
// fetching and printing of a finished function's value.
#include <memory>
#include <string>

#include "zek/breakpoint/location_completer.h"
#include "zek/arch/arch.h"
#include "zek/arch/blockframe.h"
#include "zek/value/frame_print.h"
#include "zek/arch/inline_frame.h"
#include "zek/arch/regcache.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/completer.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_record.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/types/types.h"
#include "zek/support/exceptions.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_out.h"
#include "zek/symtab/block.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target_terminal.h"
#include "zek/support/command_line.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zek/value/value_fetch.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"
#include "zek/symtab/line_table.h"

namespace {

// Source name given to raise_internal_error by the internal checks below.
constexpr const char *zek_source_file = "zek/infcmd";

// The checks every execution command makes first, and the trailing "&".
std::string execution_prologue(const char *args, bool *background) {
  // The thread pointer is tested before its state is read. A refusal here comes before the UIs
  // enter synchronous execution, so they need no undoing. "3 &" comes back as "3" with background
  // set, and "&" alone as an empty string.
  if (!target_supplies_execution_current()) raise_error("The program is not being run.");
  thread_info *tp = current_thread_or_null();
  if (tp == nullptr || tp->state == THREAD_EXITED)
    raise_error("Cannot execute this command without a live selected thread.");
  if (tp->state == THREAD_RUNNING)
    raise_error("Cannot execute this command while the selected thread is running.");
  std::string text = args != nullptr ? args : "";
  *background = false;
  if (!text.empty() && text.back() == '&') {
    *background = true;
    text.pop_back();
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  }
  if (*background) {
    if (!top_of_target_stack()->can_async_p())
      raise_error("Asynchronous execution not supported on this target.");
  } else {
    all_uis_start_sync_execution();
  }
  return text;
}

// Returns 1 when the command completed without running.
class step_command_fsm;
// Declared early because check_stop below prepares the next step through it, while its body needs
// the complete class.
int prepare_one_step(thread_info *tp, step_command_fsm *sm);

// Carries one step, next, stepi or nexti through all its repeats. At each stop check_stop returns
// true to end the command or false to run again. For "step 3" the count goes to 2 and 1, each
// preparing another step, and at 0 the command is marked finished.
class step_command_fsm : public thread_fsm {
 public:
  step_command_fsm(int steps, int over_calls, int instructions)
      : count(steps), skip_calls(over_calls), by_instruction(instructions) {}
  void tear_down(thread_info *tp) override {
    // The same condition as in step_1, where these breakpoints are set: stepi plants none and so
    // removes none.
    if (!by_instruction || skip_calls) delete_thread_longjmp_breakpoints(tp->global_num);
  }
  bool check_stop(thread_info *tp) override {
    // A breakpoint, a signal or another outside cause ends the command early. It is not marked
    // finished, and the steps left are dropped.
    if (!tp->control.stopped_by_step) return true;
    // A result of 0 from prepare_one_step means the thread has to run, which becomes false here. A
    // result of 1 means the remaining steps were used up without running, so the command stops.
    if (--count > 0) return prepare_one_step(tp, this) != 0;
    mark_finished();
    return true;
  }

  // Steps still to take, counting the one in progress.
  int count;
  int skip_calls;
  int by_instruction;

 protected:
  async_reply_reason do_async_reply_reason() override { return EXEC_ASYNC_END_STEPPING_RANGE; }
};

// There is no repeat count, so every stop ends the command. It counts as finished only when
// stepping itself ended, not when a breakpoint or signal came first.
class until_next_fsm : public thread_fsm {
 public:
  void tear_down(thread_info *tp) override { delete_thread_longjmp_breakpoints(tp->global_num); }
  bool check_stop(thread_info *tp) override {
    if (tp->control.stopped_by_step) mark_finished();
    return true;
  }

 protected:
  async_reply_reason do_async_reply_reason() override { return EXEC_ASYNC_END_STEPPING_RANGE; }
};

// Waits for the selected function to return and keeps its value. A null function, as for an inline
// frame or code without a symbol, means no value is fetched. The temporary breakpoint belongs to
// this object and is null for inline and reverse finishes.
class finish_command_fsm : public thread_fsm {
 public:
  explicit finish_command_fsm(symbol *finished) : function(finished) {}
  ~finish_command_fsm() override {
    // Covers an object destroyed without tear_down. tear_down clears the pointer after deleting,
    // so the breakpoint is not deleted twice.
    if (breakpoint_ != nullptr) delete_breakpoint_in_cleanup(breakpoint_);
  }
  void tear_down(thread_info *tp) override {
    if (breakpoint_ != nullptr) {
      delete_breakpoint(breakpoint_);
      breakpoint_ = nullptr;
    }
    delete_thread_longjmp_breakpoints(tp->global_num);
  }
  bool check_stop(thread_info *tp) override;
  // Points into this object, so the result is valid only as long as the state machine lives.
  finish_result *result_value() override { return &result; }

  breakpoint *breakpoint_ = nullptr;
  symbol *function;
  finish_result result;

 protected:
  async_reply_reason do_async_reply_reason() override {
    // In reverse the program goes back to the call, so no function has finished and the stop is
    // reported as the end of a step.
    return run_control.execution_direction == EXEC_REVERSE ? EXEC_ASYNC_END_STEPPING_RANGE
                                                           : EXEC_ASYNC_FUNCTION_FINISHED;
  }
};

// Several breakpoints can share one stop, so the whole chain is searched and not just its head.
bool stop_chain_contains(bpstat *chain, breakpoint *b) {
  for (bpstat *bs = chain; bs != nullptr; bs = bs->next)
    if (bs->breakpoint_at == b) return true;
  return false;
}

bool finish_command_fsm::check_stop(thread_info *tp) {
  // Only a stop at this command's own breakpoint shows that the function returned. A breakpoint
  // met inside it falls through and ends the command without a value and without marking it
  // finished.
  if (function != nullptr && breakpoint_ != nullptr &&
      stop_chain_contains(tp->control.stop_bpstat, breakpoint_)) {
    mark_finished();
    // A function symbol has a function type, whose target type is the type it returns.
    type *rtype = function->sym_type != nullptr ? TYPE_TARGET_TYPE(function->sym_type) : nullptr;
    if (rtype == nullptr)
      raise_internal_error(zek_source_file, 1705, "finish_command: function has no target type");
    result.result_type = rtype;
    // For void the type is recorded but no value is sought; get_return_value treats void as an
    // internal error. The typedef check also catches a typedef of void.
    if (TYPE_CODE(check_typedef(rtype)) != TYPE_CODE_VOID) {
      value *func = read_var_value(function, nullptr, get_current_frame());
      // Has to be read at this very stop, since the return registers are overwritten as soon as
      // the caller runs on.
      result.result = get_return_value(func, rtype);
      // Only a value that was really obtained enters the history. The index is the number later
      // printed after the "$".
      if (result.result != nullptr) result.history_index = value_history_append(result.result);
    }
  } else if (tp->control.stopped_by_step) {
    mark_finished();
  }
  return true;
}

// Ends a command that completed without running the program.
void end_command_without_running(thread_info *tp) {
  // Removes the command's breakpoints before the stop is announced. The done event follows only
  // when normal_stop returns 0, and the UIs leave synchronous execution last.
  if (tp->fsm != nullptr) tp->fsm->tear_down(tp);
  if (normal_stop() == 0) dispatch_inferior_event(INF_EVENT_COMMAND_DONE, nullptr);
  all_uis_finish_sync_execution();
}

// Stores the frame, line and function that the step is measured from. It runs again for each
// repeat, so the second step is measured from where the first one ended.
void set_step_origin(thread_info *tp, frame_info *frame) {
  symtab_and_line sal = find_frame_sal(frame);
  record_step_origin(frame, sal);
  tp->control.step_origin_function = find_function_at_pc(get_frame_pc(frame));
}

// Returns 0 with the step range set when the thread must be resumed, and 1 when entering inlined
// calls used up all the steps. The loop goes round again only after such an entry.
int prepare_one_step(thread_info *tp, step_command_fsm *sm) {
  for (;;) {
    frame_info *frame = get_current_frame();
    set_step_origin(tp, frame);
    thread_control_state &c = tp->control;
    if (sm->by_instruction) {
      // Low and high are equal, so the range holds no code and the step ends after a single
      // instruction.
      c.step_range_low = c.step_range_high = 1;
      c.step_over_calls_mode = sm->skip_calls ? step_over_all_calls : step_into_calls;
      return 0;
    }
    // The body of an inlined call starts at the present pc, so stepping into it only changes which
    // frame is shown. Each entry costs one step: with "step 2" and one such call here, the count
    // drops to 1 and the next pass prepares a real step.
    if (!sm->skip_calls && inline_skipped_frames(tp)) {
      set_threads_running(user_resume_ptid(1), true);
      step_into_inline_frame(tp);
      if (--sm->count > 0) continue;
      sm->mark_finished();
      return 1;
    }
    CORE_ADDR pc = get_frame_pc(frame);
    symtab_and_line sal = find_line_at_pc_in_section(pc, nullptr, 0);
    // The range takes in low but not high. For a line covering 0x1000 to 0x1010 stepping goes on
    // at 0x100c and ends at 0x1010. An end of zero means that the pc has no line information.
    c.step_range_low = sal.end != 0 ? sal.pc : 0;
    c.step_range_high = sal.end;
    c.range_step_allowed = 1;
    if (c.step_range_high == 0) {
      // Without line information there are two choices: stop after one instruction, or take the
      // whole function as the range and run until it is left.
      if (run_control.step_stop_if_no_debug) {
        c.step_range_low = c.step_range_high = 1;
        c.range_step_allowed = 0;
      } else {
        const char *name = nullptr;
        CORE_ADDR start = 0, end = 0;
        // Raised before the thread is resumed, so the program stays where it was.
        if (!find_pc_partial_function(pc, &name, &start, &end))
          raise_error("Cannot find bounds of current function");
        c.step_range_low = start;
        c.step_range_high = end;
        target_terminal::take_for_output();
        printf_paged(zek_stdout,
                     "Single stepping until exit from function %s,\n"
                     "which has no line number information.\n",
                     name);
      }
    }
    if (sm->skip_calls) c.step_over_calls_mode = step_over_all_calls;
    return 0;
  }
}

void step_1(int skip_calls, int by_instruction, const char *args) {
  bool background;
  std::string text = execution_prologue(args, &background);
  // The count is an expression, so "step n+1" works, and no text means 1. It is evaluated before
  // the thread's state is changed, so a bad expression does not disturb that state.
  int count = text.empty() ? 1 : static_cast<int>(parse_eval_to_long(text.c_str()));
  clear_proceed_status(1);
  thread_info *tp = inferior_thread();
  // The thread owns the object through tp->fsm. The plain pointer is used only up to proceed, not
  // after it.
  auto *sm = new step_command_fsm(count, skip_calls, by_instruction);
  tp->fsm.reset(sm);
  // Without these a longjmp out of a called function could skip the place where the step is due to
  // end, and the program would run free. A stepi runs one instruction and has no need of them.
  if (!by_instruction || skip_calls)
    set_thread_longjmp_breakpoints(tp, get_frame_id(get_current_frame()));
  tp->control.is_stepping_command = 1;
  int done;
  // "step 0" and negative counts are finished at once: nothing runs, but the stop is still
  // reported through end_command_without_running.
  if (count < 1) {
    sm->mark_finished();
    done = 1;
  } else {
    done = prepare_one_step(tp, sm);
  }
  if (!done) {
    proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
    return;
  }
  end_command_without_running(tp);
}

// The two numbers are skip_calls and by_instruction, in that order.
void step_command(const char *args, int) { step_1(0, 0, args); }
void next_command(const char *args, int) { step_1(1, 0, args); }
void stepi_command(const char *args, int) { step_1(0, 1, args); }
void nexti_command(const char *args, int) { step_1(1, 1, args); }

void until_next_command(int) {
  clear_proceed_status(0);
  thread_info *tp = inferior_thread();
  frame_info *frame = get_current_frame();
  set_step_origin(tp, frame);
  CORE_ADDR pc = get_frame_pc(frame);
  if (symbol *func = find_function_at_pc(pc)) {
    symtab_and_line sal = find_line_at_pc_in_section(pc, nullptr, 0);
    // The range starts at the function's entry and not at the line, so a jump back in a loop stays
    // inside it. With the entry at 0x1000 and the line at 0x1040 to 0x1050, a jump to 0x1010 keeps
    // going, while reaching 0x1050 stops.
    tp->control.step_range_low = block_entry_pc(func->value.blk);
    tp->control.step_range_high = sal.end;
  } else {
    bound_minimal_symbol msym = minimal_symbol_at_pc(pc);
    if (msym.minsym == nullptr) raise_error("Execution is not within a known function.");
    tp->control.step_range_low = msym.minsym->address;
    // With no line to go by, the range ends just past the current pc. At 0x1044 the high end is
    // 0x1045, so any later instruction in the function ends the command and a jump back does not.
    tp->control.step_range_high = pc + 1;
  }
  tp->control.range_step_allowed = 1;
  // Calls lead outside the range, so they must be stepped over or each would end the command.
  tp->control.step_over_calls_mode = step_over_all_calls;
  set_thread_longjmp_breakpoints(tp, get_frame_id(frame));
  tp->fsm = std::make_unique<until_next_fsm>();
  proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
}

void until_command(const char *args, int from_tty) {
  bool background;
  // The prologue has already acted on the "&", so background is not looked at again. Until passes
  // 0 as the last argument below where advance passes 1.
  std::string text = execution_prologue(args, &background);
  if (!text.empty())
    run_until_location_command(text.c_str(), from_tty, 0);
  else
    until_next_command(from_tty);
}

void advance_command(const char *args, int from_tty) {
  if (!target_supplies_execution_current()) raise_error("The program is not being run.");
  // Tested before the prologue, so a missing location is refused before the UIs enter synchronous
  // execution.
  if (args == nullptr || *args == '\0') raise_error("Argument required (%s).", "a location");
  bool background;
  std::string text = execution_prologue(args, &background);
  run_until_location_command(text.c_str(), from_tty, 1);
}

void print_frame_for_finish(frame_info *frame) {
  print_stack_frame_to_output(current_uiout, frame, true, LOCATION, false);
}

// Works in one of three ways: stepping out of an inline frame, running backward to the call, or
// running forward to a temporary breakpoint in the caller.
void finish_command(const char *args, int from_tty) {
  bool background;
  std::string text = execution_prologue(args, &background);
  // "finish &" passes, since the prologue has removed the "&"; "finish 1" does not.
  if (!text.empty()) raise_error("The \"finish\" command does not take any arguments.");
  frame_info *selected = get_selected_frame("No selected frame.");
  frame_info *caller = get_prev_frame(selected);
  if (caller == nullptr) raise_error("\"finish\" not meaningful in the outermost frame.");
  clear_proceed_status(0);
  thread_info *tp = inferior_thread();

  // An inlined function has no return address to break at, so its end is found by stepping,
  // measured from the caller's frame. The null symbol means that no return value is looked for.
  if (get_frame_type(selected) == INLINE_FRAME) {
    tp->fsm = std::make_unique<finish_command_fsm>(nullptr);
    symtab_and_line empty;
    record_step_origin(caller, empty);
    tp->control.step_range_low = tp->control.step_range_high = get_frame_pc(caller);
    tp->control.step_over_calls_mode = step_over_all_calls;
    if (from_tty) {
      printf_paged(zek_stdout, "Run till exit from ");
      print_frame_for_finish(selected);
    }
    proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
    return;
  }

  symbol *function = find_function_at_pc(get_frame_pc(selected));
  auto *sm = new finish_command_fsm(function);
  tp->fsm.reset(sm);
  // An error before the program runs (a register that cannot be read)
  // ends the command here, leaving no half-made finish to the next one.
  scope_exit drop_unstarted([ptid = tp->ptid, sm] {
    // The thread is looked up again because it may be gone. Nothing is dropped if another command
    // has replaced the state machine or if the thread is already executing, since the finish is
    // then under way.
    thread_info *still = thread_by_ptid(ptid);
    if (still == nullptr || still->fsm.get() != sm || still->executing) return;
    // This can run while an exception is unwinding, when a second one leaving the guard would end
    // the debugger. The error is turned into a warning instead.
    try {
      sm->tear_down(still);
    } catch (const zek_exception_error &ex) {
      report_warning("%s", ex.what());
    }
    still->fsm.reset();
  });
  if (from_tty) {
    if (run_control.execution_direction == EXEC_REVERSE) {
      printf_paged(zek_stdout, "Run back to call of ");
    } else {
      printf_paged(zek_stdout, "Run till exit from ");
    }
    print_frame_for_finish(selected);
  }
  if (run_control.execution_direction == EXEC_REVERSE) {
    const char *name = nullptr;
    CORE_ADDR start = 0, end = 0;
    CORE_ADDR pc = get_frame_pc(get_current_frame());
    if (!find_pc_partial_function(pc, &name, &start, &end))
      raise_error("Cannot find bounds of current function");
    symtab_and_line sal = find_line_at_pc_in_section(start, nullptr, 0);
    tp->control.finish_requested = 1;
    // Away from the function's start, the program runs back to a step-resume breakpoint there.
    // Already at the start, it takes the single-instruction range, and one step back leads into
    // the caller.
    if (sal.pc != pc) {
      sal.pspace = frame_program_space(selected);
      insert_step_resume_breakpoint_at_sal(get_frame_arch(selected), sal, null_frame_id);
    } else {
      tp->control.step_range_low = tp->control.step_range_high = 1;
    }
    // A resumption that fails (a trace that cannot be read) must not leave
    // the step-resume breakpoint behind for the next command to meet.
    scope_exit drop_step_resume([ptid = tp->ptid] {
      if (thread_info *still = thread_by_ptid(ptid)) delete_step_resume_breakpoint(still);
    });
    proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
    // Both guards are released only after proceed has returned, so a failure inside it still
    // cleans up.
    drop_step_resume.release();
    drop_unstarted.release();
    return;
  }

  frame_info *frame = caller;
  for (;;) {
    // Repeats until neither skip moves the frame, since passing one kind of frame can uncover the
    // other. A tail-calling frame is never returned to, and code that cannot be written cannot
    // hold the breakpoint.
    frame_info *next = skip_tailcall_only_frames(frame);
    if (next != nullptr) next = first_frame_with_writable_code(next);
    if (next == nullptr) raise_error("Cannot find the caller frame.");
    if (next == frame) break;
    frame = next;
  }
  zekarch *arch = get_frame_arch(frame);
  symtab_and_line sal = find_line_at_pc_in_section(get_frame_pc(frame), nullptr, 0);
  // The line lookup gives the start of the line, but the return lands inside it. If the line
  // starts at 0x2000 and the call returns to 0x2014, the breakpoint must be at 0x2014.
  sal.pc = get_frame_pc(frame);
  frame_id id = get_frame_id(frame);
  // The breakpoint is tied to a real frame, because inline and tail-call frames have none of their
  // own on the stack. The frame check keeps a deeper recursive call that returns to the same
  // address from ending the finish.
  frame_info *real = skip_inline_and_tailcall_frames(frame);
  sm->breakpoint_ =
      set_momentary_breakpoint(arch, sal, get_frame_id(real != nullptr ? real : frame), bp_finish)
          .release();
  set_thread_longjmp_breakpoints(tp, id);
  tp->control.finish_requested = 1;
  proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
  drop_unstarted.release();
}

void show_print_finish(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Printing of return value after `finish' is %s.\n", value);
}

}  // namespace

thread_fsm::thread_fsm() : issuing_interp(interp_for_current_command()) {}

const char *async_reason_lookup(async_reply_reason reason) {
  static const char *const names[] = {"breakpoint-hit",
                                      "watchpoint-trigger",
                                      "read-watchpoint-trigger",
                                      "access-watchpoint-trigger",
                                      "function-finished",
                                      "location-reached",
                                      "watchpoint-scope",
                                      "end-stepping-range",
                                      "exited-signalled",
                                      "exited",
                                      "exited-normally",
                                      "signal-received",
                                      "solib-event",
                                      "fork",
                                      "vfork",
                                      "syscall-entry",
                                      "syscall-return",
                                      "exec"};
  // The reason is used as the index, so the names must stay in the order of the enum and a new
  // reason needs its name at the matching place.
  return names[reason];
}

// Returns null when the architecture cannot supply the value, and the caller then has only the
// type to report. The thread must be stopped just after the return, and void is not accepted.
value *get_return_value(value *function, type *value_type) {
  regcache *regs = current_thread_regcache();
  zekarch *arch = regs->arch();
  value_type = check_typedef(value_type);
  if (TYPE_CODE(value_type) == TYPE_CODE_VOID)
    raise_internal_error(zek_source_file, 1553, ZEK_ASSERTION_FORMAT,
                         "value* get_return_value(value*, type*)",
                         "TYPE_CODE (value_type) != TYPE_CODE_VOID");
  if (!zekarch_return_value_p(arch)) return nullptr;
  // With null buffers this call only asks which convention applies. The second call, below, passes
  // the registers and copies the value into the new object's bytes.
  switch (zekarch_return_value(arch, function, value_type, nullptr, nullptr, nullptr)) {
    case RETURN_VALUE_REGISTER_CONVENTION:
    case RETURN_VALUE_ABI_RETURNS_ADDRESS:
    case RETURN_VALUE_ABI_PRESERVES_ADDRESS: {
      value *v = new_value(value_type);
      zekarch_return_value(arch, function, value_type, regs, value_get_raw_contents(v), nullptr);
      return v;
    }
    // Here the value lies in memory whose address can no longer be relied on after the return, so
    // none is given.
    case RETURN_VALUE_STRUCT_CONVENTION:
      return nullptr;
  }
  raise_internal_error(zek_source_file, 1576, "bad switch");
}

void print_return_value(ui_out *uiout, const finish_result *result) {
  // No type means that the finish ended before its breakpoint was reached; that case and void
  // print nothing.
  if (result->result_type == nullptr ||
      TYPE_CODE(check_typedef(result->result_type)) == TYPE_CODE_VOID)
    return;
  try {
    if (result->result != nullptr) {
      uiout->output_text("Value returned is ");
      uiout->formatted_field("zek-result-var", "$%d", result->history_index);
      uiout->output_text(" = ");
      // With "print finish" off the value is still in the history and its "$" number is still
      // shown; only the contents are held back.
      if (user_print_options.finish_print) {
        value_print_options opts;
        copy_user_print_options(&opts);
        string_file stb;
        print_value_top_level(result->result, &stb, &opts);
        uiout->stream_field("return-value", stb);
      } else {
        uiout->string_field("return-value", "<not displayed>", metadata_style().style());
      }
      uiout->output_text("\n");
    } else {
      uiout->output_text("Value returned has type: ");
      const char *name = TYPE_NAME(result->result_type);
      uiout->string_field("return-type", name != nullptr ? name : "");
      uiout->output_text(".");
      uiout->output_text(" Cannot determine contents\n");
    }
  } catch (const zek_exception &ex) {
    // Formatting a value can fail, for instance on memory that cannot be read. The error is
    // reported here, so it does not cut short the handling of the stop.
    report_exception(zek_stdout, ex);
  }
}

void _initialize_infcmd_step() {
  cmd_list_element *c;
  c = add_command("step", class_running, step_command,
                  "Step program until it reaches a different source line.\n"
                  "Usage: step [N]\n"
                  "Argument N means step N times (or till program stops for another reason).",
                  &cli_lists.cmdlist);
  add_alias_cmd("s", c, class_running, 1, &cli_lists.cmdlist);
  c = add_command("next", class_running, next_command,
                  "Step program, proceeding through subroutine calls.\n"
                  "Usage: next [N]\n"
                  "Unlike \"step\", if the current source line calls a subroutine,\n"
                  "this command does not enter the subroutine, but instead steps over\n"
                  "the call, in effect treating it as a single source line.",
                  &cli_lists.cmdlist);
  add_alias_cmd("n", c, class_running, 1, &cli_lists.cmdlist);
  c = add_command("stepi", class_running, stepi_command,
                  "Step one instruction exactly.\n"
                  "Usage: stepi [N]\n"
                  "Argument N means step N times (or till program stops for another reason).",
                  &cli_lists.cmdlist);
  add_alias_cmd("si", c, class_aliases, 0, &cli_lists.cmdlist);
  c = add_command("nexti", class_running, nexti_command,
                  "Step one instruction, but proceed through subroutine calls.\n"
                  "Usage: nexti [N]\n"
                  "Argument N means step N times (or till program stops for another reason).",
                  &cli_lists.cmdlist);
  add_alias_cmd("ni", c, class_aliases, 0, &cli_lists.cmdlist);
  c = add_command("until", class_running, until_command,
                  "Execute until past the current line or past a LOCATION.\n"
                  "Execute until the program reaches a source line greater than the current\n"
                  "or a given location (same args as break command) within the current "
                  "frame.",
                  &cli_lists.cmdlist);
  set_command_completer(c, location_spec_completer);
  add_alias_cmd("u", c, class_running, 1, &cli_lists.cmdlist);
  c = add_command("advance", class_running, advance_command,
                  "Continue the program up to the given location (same form as args for break "
                  "command).\nExecution will also stop upon exit from the current stack frame.",
                  &cli_lists.cmdlist);
  set_command_completer(c, location_spec_completer);
  c = add_command("finish", class_running, finish_command,
                  "Execute until selected stack frame returns.\n"
                  "Usage: finish\n"
                  "Upon return, the value returned is printed and put in the value history.",
                  &cli_lists.cmdlist);
  add_alias_cmd("fin", c, class_running, 1, &cli_lists.cmdlist);
  // The setting writes straight to the flag that print_return_value reads, so a change applies
  // from the next finish on.
  add_setshow_boolean_setting("finish", class_support, &user_print_options.finish_print,
                              "Set whether `finish' prints the return value.",
                              "Show whether `finish' prints the return value.", nullptr, nullptr,
                              show_print_finish, &cli_lists.setprintlist, &cli_lists.showprintlist);
}
