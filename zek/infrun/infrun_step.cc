// The stepping decisions made at a stop that is not a signal for the
// program: the combined breakpoint action, stepping inside the line's
// range, into and over calls, through trampolines and inline frames, and
// new lines; with the step-resume breakpoints and small stop services
// they use.
#include "zek/arch/arch.h"
#include "zek/arch/arch_defaults.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/inline_frame.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/infrun/infrun.h"
#include "zek/breakpoint/skip.h"
#include "zek/inferior/target_access.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/lang/language.h"
#include "zek/symtab/block.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zek/symtab/line_table.h"

namespace {

constexpr const char *zek_source_file = "zek/infrun";

symtab_and_line line_at(CORE_ADDR pc) { return find_line_at_pc_in_section(pc, nullptr, 0); }

// A step-resume breakpoint at an address, in any frame.
void step_resume_at(zekarch *arch, frame_info *frame, CORE_ADDR pc, bool with_section) {
  // Fields not set here keep their defaults, so without with_section the breakpoint carries no
  // overlay section. The program space comes from the frame being left, which assumes that the
  // target lies in the same one.
  symtab_and_line sal;
  sal.pc = pc;
  sal.pspace = frame_program_space(frame);
  if (with_section) sal.section = overlay_section_at_pc(pc);
  insert_step_resume_breakpoint_at_sal(arch, sal, null_frame_id);
}

// Runs a forward step on to the first line after the prologue. The target is built up in
// ecs->func_start by successive adjustments, and the step then either ends at once or goes on to a
// step-resume breakpoint there.
void step_into_function_forward(zekarch *arch, execution_control_state *ecs) {
  thread_info *tp = ecs->event_thread;
  // When the caller came through process_event_stop_test, the info is already valid and this call
  // does nothing. That matters: func_start may have been moved to a trampoline's real target, and
  // a fresh lookup would overwrite it.
  fill_stop_function_info(arch, ecs);
  compunit_symtab *cu = compunit_at_pc(tp->suspend.stop_pc);
  // Assembler sources are left out of the prologue skip, so a step into them aims at the
  // function's start.
  if (cu != nullptr && !(cu->filetabs != nullptr && cu->filetabs->lang == language_asm))
    ecs->func_start = skip_prologue_no_throw(arch, ecs->func_start);
  symtab_and_line sal = line_at(ecs->func_start);
  // If the prologue ends in the middle of a line, move to that line's end, as long as this stays
  // inside the function. With func_start 0x1008, a line covering 0x1004 to 0x1010 and func_end
  // 0x1040, the target becomes 0x1010. Were func_end 0x1010, it would stay 0x1008.
  if (sal.end != 0 && sal.pc != ecs->func_start && sal.end < ecs->func_end)
    ecs->func_start = sal.end;
  if (zekarch_adjust_breakpoint_address_p(arch))
    ecs->func_start = zekarch_adjust_breakpoint_address(arch, ecs->func_start);
  // The thread is already at the target, so a breakpoint there would mark a place it has reached;
  // the step ends instead.
  if (ecs->func_start == tp->suspend.stop_pc) {
    finish_step_range(ecs);
    return;
  }
  step_resume_at(arch, get_current_frame(), ecs->func_start, true);
  // Empties the range so that no address counts as inside the old line once the breakpoint is hit,
  // and the later tests judge the arrival afresh. Zero would not do: process_event_stop_test takes
  // a high bound of zero to mean that no step is under way.
  tp->control.step_range_high = tp->control.step_range_low;
  keep_going(ecs);
}

// Going backward, a function is entered from its end, so the goal is the start of the line at the
// stop rather than the end of the prologue. If the thread is not there yet, that line becomes the
// stepping range, and process_event_stop_test ends the step when its low bound is reached.
void step_into_function_backward(zekarch *arch, execution_control_state *ecs) {
  thread_info *tp = ecs->event_thread;
  fill_stop_function_info(arch, ecs);
  compunit_symtab *cu = compunit_at_pc(tp->suspend.stop_pc);
  if (cu != nullptr && !(cu->filetabs != nullptr && cu->filetabs->lang == language_asm))
    ecs->func_start = skip_prologue_no_throw(arch, ecs->func_start);
  symtab_and_line sal = line_at(tp->suspend.stop_pc);
  if (sal.pc == tp->suspend.stop_pc) {
    finish_step_range(ecs);
    return;
  }
  tp->control.step_range_low = sal.pc;
  tp->control.step_range_high = sal.end;
  keep_going(ecs);
}

// The thread has a single slot for this breakpoint. It must be empty on entry, since storing over
// it would lose the pointer needed to delete the earlier one.
void insert_longjmp_resume_breakpoint(zekarch *arch, CORE_ADDR pc) {
  thread_info *tp = inferior_thread();
  zek_assert_as(tp->control.exception_resume_breakpoint == nullptr,
                "inferior_thread ()->control.exception_resume_breakpoint == NULL");
  infrun_debug_printf("infrun: inserting longjmp-resume breakpoint at %s\n",
                      prefixed_hex_string(pc));
  // release() gives up the smart pointer's ownership; from here the breakpoint lives until
  // delete_exception_resume_breakpoint removes it.
  tp->control.exception_resume_breakpoint =
      set_momentary_breakpoint_at_address(arch, pc, bp_longjmp_resume).release();
}

// Applies the breakpoint action; true when it ended the decision.
bool apply_breakpoint_action(execution_control_state *ecs) {
  thread_info *tp = ecs->event_thread;
  frame_info *frame = get_current_frame();
  zekarch *arch = get_frame_arch(frame);
  bpstat_action what = bpstat_what(tp->control.stop_bpstat);
  if (what.dummy_stop != DUMMY_STOP_NONE) stop_events.stop_stack_dummy = what.dummy_stop;
  bpstat_run_stop_hooks(tp->control.stop_bpstat);
  // The hooks above may run commands that discard cached frames, so the frame and its architecture
  // are fetched again before use.
  frame = get_current_frame();
  arch = get_frame_arch(frame);

  switch (what.main_action) {
    case BPSTAT_WHAT_SET_LONGJMP_RESUME: {
      infrun_debug_printf("infrun: BPSTAT_WHAT_SET_LONGJMP_RESUME\n");
      tp->needs_breakpoint_step_over = 1;
      if (what.is_longjmp) {
        CORE_ADDR jmp_pc = 0;
        // The predicate must come first, as the architecture may not supply the method at all. If
        // no target can be read, the thread goes on without a resume breakpoint and the jump's
        // landing is not caught here.
        if (!zekarch_get_longjmp_target_p(arch) ||
            !zekarch_get_longjmp_target(arch, frame, &jmp_pc)) {
          infrun_debug_printf(
              "infrun: BPSTAT_WHAT_SET_LONGJMP_RESUME (!zekarch_get_longjmp_target)\n");
          keep_going(ecs);
          return true;
        }
        insert_longjmp_resume_breakpoint(arch, zekarch_addr_bits_remove(arch, jmp_pc));
      }
      keep_going(ecs);
      return true;
    }
    case BPSTAT_WHAT_CLEAR_LONGJMP_RESUME: {
      infrun_debug_printf("infrun: BPSTAT_WHAT_CLEAR_LONGJMP_RESUME\n");
      zek_assert_as(tp->control.exception_resume_breakpoint != nullptr,
                    "ecs->event_thread->control.exception_resume_breakpoint != NULL");
      delete_exception_resume_breakpoint(tp);
      // With no originating frame recorded there is nothing to compare the landing with, so the
      // thread just runs on.
      if (what.is_longjmp && !frame_id_p(tp->longjmp_origin_frame_id)) {
        keep_going(ecs);
        return true;
      }
      // Decides whether the jump left the frame being stepped. If that frame is still on the stack
      // but is not the current one, the jump landed in something it called, and the thread goes
      // on. If the landing is in the frame itself, or the frame is gone, the step ends here.
      frame_info *init = find_frame_by_id(tp->longjmp_origin_frame_id);
      if (init != nullptr && !frame_id_eq(get_frame_id(frame), tp->longjmp_origin_frame_id)) {
        keep_going(ecs);
        return true;
      }
      // The step is ending, so a step-resume breakpoint left pending, perhaps at a return the jump
      // has bypassed, must not outlive it.
      delete_step_resume_breakpoint(tp);
      finish_step_range(ecs);
      return true;
    }
    case BPSTAT_WHAT_SINGLE:
      infrun_debug_printf("infrun: BPSTAT_WHAT_SINGLE\n");
      // Only notes that the breakpoint must be stepped over. Returning false lets the stepping
      // tests still decide whether this stop ends the step.
      tp->needs_breakpoint_step_over = 1;
      return false;
    case BPSTAT_WHAT_STEP_RESUME:
      infrun_debug_printf("infrun: BPSTAT_WHAT_STEP_RESUME\n");
      delete_step_resume_breakpoint(tp);
      // A backward finish has reached the function's start and needs one more instruction to get
      // back to the caller. A range of 1 to 1 asks for just that: decide_line treats a high bound
      // of 1 as an instruction step and stops after it.
      if (tp->control.finish_requested && run_control.execution_direction == EXEC_REVERSE) {
        tp->control.step_range_low = tp->control.step_range_high = 1;
        keep_going(ecs);
        return true;
      }
      fill_stop_function_info(arch, ecs);
      // Stepping backward over a call has run to the callee's first instruction. One more step
      // leads into the caller, where the untouched stepping range applies again, so the decision
      // is put off to that stop.
      if (run_control.execution_direction == EXEC_REVERSE &&
          tp->suspend.stop_pc == ecs->func_start) {
        tp->needs_breakpoint_step_over = 1;
        keep_going(ecs);
        return true;
      }
      return false;
    case BPSTAT_WHAT_STOP_NOISY:
      infrun_debug_printf("infrun: BPSTAT_WHAT_STOP_NOISY\n");
      stop_events.stop_shows_frame = 1;
      tp->needs_breakpoint_step_over = 1;
      stop_waiting(ecs);
      return true;
    case BPSTAT_WHAT_STOP_SILENT:
      infrun_debug_printf("infrun: BPSTAT_WHAT_STOP_SILENT\n");
      stop_events.stop_shows_frame = 0;
      tp->needs_breakpoint_step_over = 1;
      stop_waiting(ecs);
      return true;
    case BPSTAT_WHAT_HP_STEP_RESUME:
      infrun_debug_printf("infrun: BPSTAT_WHAT_HP_STEP_RESUME\n");
      delete_step_resume_breakpoint(tp);
      // The flag serves one arrival: it is cleared before resuming, so a later step-resume stop is
      // not taken for this one. Without it, the stepping tests go on to judge the stop.
      if (tp->step_after_step_resume_breakpoint) {
        tp->step_after_step_resume_breakpoint = 0;
        tp->needs_breakpoint_step_over = 1;
        keep_going(ecs);
        return true;
      }
      return false;
    default:
      return false;
  }
}

// Out of the stepping range into a called function; true when decided.
bool stepped_into_subroutine(execution_control_state *ecs, frame_info *frame, zekarch *arch) {
  thread_info *tp = ecs->event_thread;
  CORE_ADDR stop_pc = tp->suspend.stop_pc;
  thread_control_state &c = tp->control;
  frame_id origin = c.step_origin_stack_frame_id;
  // A new call has the stepping frame as its immediate caller. Still being in that frame, or
  // having some other caller, rules it out. An outermost origin cannot be told apart by its id
  // alone, so staying in the same function also counts as no call.
  if (frame_id_eq(non_artificial_frame_id(frame), origin) ||
      !frame_id_eq(frame_unwind_caller_id(get_current_frame()), origin) ||
      (frame_id_eq(origin, outer_frame_id) &&
       c.step_origin_function == find_function_at_pc(stop_pc)))
    return false;
  infrun_debug_printf("infrun: stepped into subroutine\n");
  bool reverse = run_control.execution_direction == EXEC_REVERSE;
  // Instruction stepping into calls ends at the callee's very first instruction, before any
  // prologue or trampoline is considered.
  if (c.step_over_calls_mode == step_into_calls) {
    finish_step_range(ecs);
    return true;
  }
  if (reverse && zekarch_skip_trampoline_code(arch, frame, stop_pc) != 0) {
    keep_going(ecs);
    return true;
  }
  // Forward, the callee runs until it returns to the caller. Backward, the thread stands near the
  // callee's end and runs back to its start, where apply_breakpoint_action takes the last step
  // into the caller. If it is already at the start, or the start is unknown, no breakpoint is
  // placed and stepping just continues.
  if (c.step_over_calls_mode == step_over_all_calls) {
    if (!reverse)
      insert_step_resume_breakpoint_at_caller(frame);
    else if (ecs->func_start != 0 && ecs->func_start != stop_pc)
      step_resume_at(arch, frame, ecs->func_start, false);
    keep_going(ecs);
    return true;
  }
  // Language trampolines are tried first, then those of the architecture; zero means neither
  // applies. A target found replaces func_start, so the line lookup below concerns the function
  // finally reached, not the stub.
  CORE_ADDR real = skip_language_trampolines(frame, stop_pc);
  if (real == 0) real = zekarch_skip_trampoline_code(arch, frame, stop_pc);
  if (real != 0) ecs->func_start = real;
  symtab_and_line sal = line_at(ecs->func_start);
  // Only a function with line information that the user has not asked to skip is entered. The
  // others fall through and are stepped over, unless the setting below asks for a stop.
  if (sal.line != 0 && !function_is_skipped(ecs->func_name, sal)) {
    if (!reverse)
      step_into_function_forward(arch, ecs);
    else
      step_into_function_backward(arch, ecs);
    return true;
  }
  if (c.step_over_calls_mode == step_over_undebuggable_calls && run_control.step_stop_if_no_debug) {
    finish_step_range(ecs);
    return true;
  }
  // Same scheme as for stepping over all calls: back to the callee's start, or forward to its
  // return.
  if (reverse) {
    if (ecs->func_start != stop_pc) step_resume_at(arch, frame, ecs->func_start, false);
  } else {
    insert_step_resume_breakpoint_at_caller(frame);
  }
  keep_going(ecs);
  return true;
}

// Walking outward from the frame's caller over inline frames meets the
// stepping frame.
bool stepping_through_inline_call(frame_info *frame, frame_id origin) {
  // Each frame is compared before its type is tested, so the first real frame outside the inline
  // ones is still checked. With g inlined in f, itself inlined in main, the walk from g compares f
  // and then main, and goes no further.
  for (frame_info *f = get_prev_frame(frame); f != nullptr; f = get_prev_frame(f)) {
    if (frame_id_eq(get_frame_id(f), origin)) return true;
    if (get_frame_type(f) != INLINE_FRAME) break;
  }
  return false;
}

// Last stage of the decision, reached when the stop is outside the old range and is not a new
// call. The order of tests matters, since later ones rely on line information that earlier ones
// have established. Every path either ends the step or resumes the thread.
void decide_line(execution_control_state *ecs, frame_info *frame) {
  thread_info *tp = ecs->event_thread;
  thread_control_state &c = tp->control;
  CORE_ADDR stop_pc = tp->suspend.stop_pc;
  symtab_and_line stop_sal = line_at(stop_pc);

  if (c.step_over_calls_mode == step_over_undebuggable_calls && ecs->func_name == nullptr &&
      stop_sal.line == 0) {
    infrun_debug_printf("infrun: stepped into undebuggable function\n");
    // The caller's id must be valid before a breakpoint is placed there, because
    // insert_step_resume_breakpoint_at_caller asserts it. Without a caller to return to, the step
    // ends here.
    if (!run_control.step_stop_if_no_debug && frame_id_p(frame_unwind_caller_id(frame))) {
      insert_step_resume_breakpoint_at_caller(frame);
      keep_going(ecs);
    } else {
      finish_step_range(ecs);
    }
    return;
  }
  if (c.step_range_high == 1) {
    infrun_debug_printf("infrun: stepi/nexti\n");
    finish_step_range(ecs);
    return;
  }
  // Without a line there are no bounds for a new range, so stepping cannot go on by line.
  if (stop_sal.line == 0) {
    infrun_debug_printf("infrun: no line number info\n");
    finish_step_range(ecs);
    return;
  }
  frame_info *current = get_current_frame();
  bool on_last_line = false;
  if (frame_id_eq(get_frame_id(current), c.step_origin_frame_id) && inline_skipped_frames(tp)) {
    infrun_debug_printf("infrun: stepped into inlined function\n");
    symtab_and_line call_sal = find_frame_sal(current);
    on_last_line = call_sal.line == tp->last_line && call_sal.st == tp->last_symtab;
    if (c.step_over_calls_mode != step_over_all_calls) {
      if (on_last_line) step_into_inline_frame(tp);
      finish_step_range(ecs);
    } else if (on_last_line) {
      keep_going(ecs);
    } else {
      finish_step_range(ecs);
    }
    return;
  }
  // Here the thread is already inside an inline frame nested in the stepping frame. Stepping over
  // calls treats that body as part of the call and goes on; the other modes stop in it.
  if (get_frame_type(current) == INLINE_FRAME &&
      !frame_id_eq(get_frame_id(current), c.step_origin_frame_id) &&
      stepping_through_inline_call(current, c.step_origin_frame_id)) {
    infrun_debug_printf("infrun: stepping through inlined function\n");
    if (c.step_over_calls_mode == step_over_all_calls)
      keep_going(ecs);
    else
      finish_step_range(ecs);
    return;
  }
  if (stop_pc == stop_sal.pc &&
      (stop_sal.line != tp->last_line || stop_sal.st != tp->last_symtab)) {
    infrun_debug_printf("infrun: stepped to a different line\n");
    finish_step_range(ecs);
    return;
  }
  // In the middle of a line, or back on the same one, the step continues with this entry as its
  // range. The origin is recorded anew along with it, so that later frame comparisons match the
  // range in use.
  c.step_range_low = stop_sal.pc;
  c.step_range_high = stop_sal.end;
  c.range_step_allowed = 1;
  record_step_origin(current, stop_sal);
  infrun_debug_printf("infrun: keep going\n");
  keep_going(ecs);
}

}  // namespace

// Ends the step and marks the stop as caused by stepping, which sets it apart from the breakpoint
// stops that call stop_waiting directly.
void finish_step_range(execution_control_state *ecs) {
  ecs->event_thread->control.stopped_by_step = 1;
  stop_waiting(ecs);
}

void fill_stop_function_info(zekarch *arch, execution_control_state *ecs) {
  // The lookup is done once for each event. Later callers get the stored values, including any
  // change made to func_start since, so the function may be called freely.
  if (ecs->func_info_valid) return;
  const block *b = nullptr;
  find_pc_partial_function(ecs->event_thread->suspend.stop_pc, &ecs->func_name, &ecs->func_start,
                           &ecs->func_end, &b);
  if (b != nullptr) {
    CORE_ADDR entry = block_entry_pc(b);
    // A function may be split into separate pieces. The start is moved past entry code only if the
    // real entry lies in the piece found. Stopped in a piece from 0x2000 to 0x2040 of a function
    // entered at 0x1000, func_start stays 0x2000.
    if (entry >= ecs->func_start && entry < ecs->func_end) {
      ecs->func_start += zekarch_deprecated_function_start_offset(arch);
      if (zekarch_skip_entrypoint_p(arch))
        ecs->func_start = zekarch_skip_entrypoint(arch, ecs->func_start);
    }
  }
  ecs->func_info_valid = 1;
}

// Runs the tests from the most binding to the least: breakpoint actions, another thread's
// unfinished step, a pending step-resume breakpoint, then the stepping range and what lies outside
// it. The first test to decide returns, having either resumed or stopped.
void process_event_stop_test(execution_control_state *ecs) {
  thread_info *tp = ecs->event_thread;
  if (apply_breakpoint_action(ecs)) return;

  breakpoint *sr = tp->control.step_resume_breakpoint;
  // Stepping off a permanent breakpoint has landed in a signal handler while a step-resume
  // breakpoint waits for the handler's return. It is removed so that the check further down does
  // not resume the thread, and the step can be judged inside the handler.
  if (tp->stepped_inserted_breakpoint && sr != nullptr && is_hp_step_resume(sr) &&
      breakpoint_presence_at(thread_regcache(tp)->aspace(), tp->pc_at_resume) ==
          permanent_breakpoint_present) {
    infrun_debug_printf("infrun: stepped permanent breakpoint, stopped in handler\n");
    delete_step_resume_breakpoint(tp);
    tp->step_after_step_resume_breakpoint = 0;
  }

  if (switch_back_to_stepped_thread(ecs)) return;
  // An intermediate stop on the way to the step-resume breakpoint must not be judged by the range,
  // or a step over a call could end inside the callee.
  if (tp->control.step_resume_breakpoint != nullptr) {
    infrun_debug_printf("infrun: step-resume breakpoint is inserted\n");
    keep_going(ecs);
    return;
  }
  if (tp->control.step_range_high == 0) {
    infrun_debug_printf("infrun: no stepping, continue\n");
    keep_going(ecs);
    return;
  }
  frame_info *frame = get_current_frame();
  zekarch *arch = get_frame_arch(frame);
  fill_stop_function_info(arch, ecs);
  CORE_ADDR stop_pc = tp->suspend.stop_pc;
  bool reverse = run_control.execution_direction == EXEC_REVERSE;

  // Backward, the address alone is not enough: a recursive call can stop at an address within the
  // range but in another frame, and that must reach the call handling below.
  if (pc_in_thread_step_range(stop_pc, tp) &&
      (!reverse || frame_id_eq(get_frame_id(frame), tp->control.step_origin_frame_id))) {
    infrun_debug_printf("infrun: stepping inside range [%s-%s]\n",
                        prefixed_hex_string(tp->control.step_range_low),
                        std::string(prefixed_hex_string(tp->control.step_range_high)).c_str());
    tp->control.range_step_allowed = 1;
    // Going backward, the low bound is the start of the line, so the step is complete. At the
    // function's own start it goes on instead, to step back out into the caller.
    if (reverse && stop_pc == tp->control.step_range_low && stop_pc != ecs->func_start)
      finish_step_range(ecs);
    else
      keep_going(ecs);
    return;
  }

  // A step by the target that took a trap stops at the trap's entry: the
  // handler runs on to where the stepped code resumes, as it does for a
  // step by breakpoints.
  if (!reverse && tp->control.step_range_high != 1 && zekarch_stepped_trap_resume_pc_p(arch) &&
      top_of_target_stack()->can_do_single_step() == 1) {
    CORE_ADDR resume = zekarch_stepped_trap_resume_pc(arch, frame);
    // Zero means that the stop is not at a trap's entry, and the usual tests below apply.
    if (resume != 0) {
      infrun_debug_printf("infrun: stepped into a trap, resuming at %s\n",
                          prefixed_hex_string(resume));
      step_resume_at(arch, frame, resume, true);
      keep_going(ecs);
      return;
    }
  }

  int mode = tp->control.step_over_calls_mode;
  // No dynamic linker runs on this platform: no resolver code to step through.
  if (mode != step_into_calls && zekarch_in_indirect_branch_thunk(arch, stop_pc)) {
    infrun_debug_printf("infrun: stepped into indirect branch thunk\n");
    keep_going(ecs);
    return;
  }
  if (tp->control.step_range_high != 1 &&
      (mode == step_over_all_calls || mode == step_over_undebuggable_calls) &&
      get_frame_type(frame) == SIGTRAMP_FRAME) {
    infrun_debug_printf("infrun: stepped into signal trampoline\n");
    keep_going(ecs);
    return;
  }
  // The thread runs straight to the trampoline's real target when that is known. Otherwise the
  // stop falls through to the subroutine test.
  if (mode != step_into_calls &&
      zekarch_in_solib_return_trampoline(arch, stop_pc, ecs->func_name)) {
    CORE_ADDR real = zekarch_skip_trampoline_code(arch, frame, stop_pc);
    infrun_debug_printf("infrun: stepped into solib return tramp\n");
    if (real != 0) {
      step_resume_at(arch, frame, real, true);
      keep_going(ecs);
      return;
    }
  }
  if (stepped_into_subroutine(ecs, frame, arch)) return;
  // Covers trampolines met backward that the subroutine test did not take for a new call.
  if (reverse && mode != step_into_calls &&
      zekarch_skip_trampoline_code(arch, frame, stop_pc) != 0) {
    keep_going(ecs);
    return;
  }
  decide_line(ecs, frame);
}

// ---------------------------------------------------------------------------
// Step-resume breakpoints and stop services.

void insert_step_resume_breakpoint_at_sal_1(zekarch *arch, const symtab_and_line &sal, frame_id id,
                                            bptype kind) {
  // The breakpoint belongs to the current inferior thread, so the caller must have selected the
  // right one. Its slot must be empty: process_event_stop_test resumes while one is pending, and
  // deletion goes through this one pointer.
  thread_info *tp = inferior_thread();
  zek_assert_as(tp->control.step_resume_breakpoint == nullptr,
                "inferior_thread ()->control.step_resume_breakpoint == NULL");
  infrun_debug_printf("infrun: inserting step-resume breakpoint at %s\n",
                      prefixed_hex_string(sal.pc));
  tp->control.step_resume_breakpoint = set_momentary_breakpoint(arch, sal, id, kind).release();
}

void insert_step_resume_breakpoint_at_sal(zekarch *arch, const symtab_and_line &sal, frame_id id) {
  insert_step_resume_breakpoint_at_sal_1(arch, sal, id, bp_step_resume);
}

void insert_hp_step_resume_breakpoint_at_frame(frame_info *frame) {
  zek_assert_as(frame != nullptr, "return_frame != NULL");
  zekarch *arch = get_frame_arch(frame);
  CORE_ADDR pc = zekarch_addr_bits_remove(arch, get_frame_pc(frame));
  symtab_and_line sal;
  sal.pspace = frame_program_space(frame);
  sal.section = overlay_section_at_pc(pc);
  sal.pc = pc;
  // Ties the breakpoint to the real frame behind any artificial ones, so that another activation
  // of the same code passing this address does not count as the return.
  insert_step_resume_breakpoint_at_sal_1(arch, sal, non_artificial_frame_id(frame),
                                         bp_hp_step_resume);
}

// The address, program space and architecture all come from unwinding to the caller, as they may
// differ from the callee's. The caller's frame id guards against recursion: an inner call
// returning to the same address is in a different frame and does not end the wait.
void insert_step_resume_breakpoint_at_caller(frame_info *next_frame) {
  zek_assert_as(frame_id_p(frame_unwind_caller_id(next_frame)),
                "frame_id_p (frame_unwind_caller_id (next_frame))");
  zekarch *arch = frame_unwind_caller_arch(next_frame);
  CORE_ADDR pc = zekarch_addr_bits_remove(arch, frame_unwind_caller_pc(next_frame));
  symtab_and_line sal;
  sal.pspace = frame_unwind_program_space(next_frame);
  sal.section = overlay_section_at_pc(pc);
  sal.pc = pc;
  insert_step_resume_breakpoint_at_sal_1(arch, sal, frame_unwind_caller_id(next_frame),
                                         bp_step_resume);
}

void delete_thread_momentary_breakpoints(thread_info *tp) {
  delete_step_resume_breakpoint(tp);
  delete_exception_resume_breakpoint(tp);
  delete_single_step_breakpoints(tp);
}

void for_each_stopped_thread(void (*fn)(thread_info *)) {
  // Does nothing when the target supplies no execution or no thread is selected; inferior_thread
  // below needs a current thread.
  if (!target_supplies_execution_current() || current_thread_or_null() == nullptr) return;
  // In non-stop mode other threads may still be running, so only the current one is visited.
  // Otherwise a stop halts them all, and each thread that has not exited gets the call.
  if (target_is_non_stop_p()) {
    fn(inferior_thread());
    return;
  }
  for (thread_info *tp : matching_non_exited_threads(minus_one_ptid)) fn(tp);
}
