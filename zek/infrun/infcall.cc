// Inferior function calls: the called function's address and types, the
// coercion of arguments, the dummy frame and its return breakpoint, the
// synchronous run under a call state machine, and the outcomes of a call
// that does not come back.
#include "zek/infrun/infcall.h"
#include "zek/support/installed_interface.h"
#include "zek/support/session_reset.h"

#include <cstring>
#include <exception>
#include <string>

#include "zek/arch/arch.h"
#include "zek/arch/dummy_frame.h"
#include "zek/value/frame_print.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_record.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/progspace.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/symtab/ifunc.h"
#include "zek/inferior/zekthread.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/types/types.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/target/target_terminal.h"
#include "zek/support/command_line.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui.h"
#include "zek/arch/trace_hooks.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zek/value/value_hooks.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/infcall";

// Shared by the set commands registered in _initialize_infcall, which write its fields, and by the
// call code, which reads them while a call is set up or after it stops.
infcall_settings infcall_config;

// ---------------------------------------------------------------------------
// The caller's saved state.

namespace {

// What a call saves: the thread's whole suspend record, registers included.
struct suspended_call_state : inferior_call_state {
  // Takes over SAVED: the destructor discards it unless restore already has.
  explicit suspended_call_state(suspend_state_snapshot *saved) : suspend(saved) {}
  ~suspended_call_state() override {
    if (suspend != nullptr) discard_suspend_state(suspend);
  }
  // Two copies would discard the same record twice.
  suspended_call_state(const suspended_call_state &) = delete;
  suspended_call_state &operator=(const suspended_call_state &) = delete;

  // Once restore has succeeded the record is gone, and the base class answers instead.
  readonly_detached_regcache *saved_registers() override {
    return suspend != nullptr ? suspend_state_registers(suspend)
                              : inferior_call_state::saved_registers();
  }
  void restore() override {
    if (suspend == nullptr) {
      inferior_call_state::restore();
      return;
    }
    // Kept until the target took it: a refused write leaves the call's
    // dummy frame its caller's registers.
    write_back_suspend_state(suspend);
    // The field is cleared before the discard runs, so the destructor cannot discard the record
    // again.
    discard_suspend_state(std::exchange(suspend, nullptr));
  }

  suspend_state_snapshot *suspend;
};

}  // namespace

// ---------------------------------------------------------------------------
// The called function.

const char *get_function_name(CORE_ADDR address, char *buf, int size) {
  // Looks for a full symbol, then a minimal symbol, and formats the address only if both fail. BUF
  // is written in that last case alone, so callers must use the returned pointer and not BUF.
  if (symbol *sym = find_function_at_pc(address)) return symbol_print_name(sym);
  bound_minimal_symbol msym = minimal_symbol_at_pc(address);
  if (msym.minsym != nullptr) return msymbol_print_name(msym.minsym);
  std::string text = "at 0x" + printf_to_string("%llx", static_cast<unsigned long long>(address));
  // Strictly less, to leave room for the terminator. The longest text is 5 characters of "at 0x"
  // plus 16 hex digits, 21 in all, so the 24-byte buffers of the callers below hold it with its
  // terminator.
  zek_assert_as(text.size() < static_cast<size_t>(size), "strlen (tmp) + 1 <= buf_size");
  std::memcpy(buf, text.c_str(), text.size() + 1);
  return buf;
}

// Works out the code address from the kind of value given: a function, a pointer to one, or an
// integer standing for a function without debug information. RETVAL_TYPE receives null when no
// return type is known, which makes the caller fall back on its default type. Either out pointer
// may be null.
CORE_ADDR find_function_address(value *function, type **retval_type, type **function_type) {
  type *ftype = check_typedef(value_type(function));
  zekarch *arch = value_architecture(function);
  type *value_type_out = nullptr;
  CORE_ADDR funaddr = 0;

  if (TYPE_CODE(ftype) == TYPE_CODE_FUNC || TYPE_CODE(ftype) == TYPE_CODE_METHOD) {
    funaddr = value_address(function);
  } else if (TYPE_CODE(ftype) == TYPE_CODE_PTR) {
    // A pointer to something other than a function keeps its pointer type here and so ends in the
    // error below.
    funaddr = value_to_address(function);
    type *target = check_typedef(TYPE_TARGET_TYPE(ftype));
    if (TYPE_CODE(target) == TYPE_CODE_FUNC || TYPE_CODE(target) == TYPE_CODE_METHOD) {
      // A function pointer may hold something other than the code address on some architectures;
      // the conversion yields the address to jump to.
      funaddr = zekarch_convert_from_func_ptr_addr(arch, funaddr, top_of_target_stack());
      ftype = target;
    }
  }

  if (TYPE_CODE(ftype) == TYPE_CODE_FUNC || TYPE_CODE(ftype) == TYPE_CODE_METHOD) {
    // The address found so far is that of a resolver; the function to call is the one the resolver
    // picks.
    if (TYPE_IFUNC(ftype)) {
      CORE_ADDR resolver = funaddr;
      funaddr = ifunc_resolve_address(arch, resolver);
      // The type lookup is skipped when no caller wants types. The type at the resolved entry
      // comes first, then the one known for the resolver; if both are missing, the resolver's own
      // type stays and the return type is null.
      if (retval_type != nullptr || function_type != nullptr) {
        type *target = function_type_at_entry_pc(funaddr);
        if (target == nullptr) target = ifunc_target_type(resolver);
        if (target != nullptr) ftype = target;
        value_type_out = target != nullptr ? TYPE_TARGET_TYPE(target) : nullptr;
      }
    } else {
      value_type_out = TYPE_TARGET_TYPE(ftype);
    }
  } else if (TYPE_CODE(ftype) == TYPE_CODE_INT) {
    // A function without debug information.
    if (TYPE_LENGTH(ftype) == 1) {
      funaddr = value_address(function);
    } else if (value_lval_const(function) == lval_memory) {
      // The value's own address is first tried as a function pointer address. If the conversion
      // leaves it unchanged, the integer's contents are the target: a variable at 0x1000 holding
      // 0x4005d0 converts to 0x1000 again, so 0x4005d0 is called.
      CORE_ADDR nfunaddr = value_address(function);
      funaddr = zekarch_convert_from_func_ptr_addr(arch, nfunaddr, top_of_target_stack());
      if (funaddr == nfunaddr) funaddr = static_cast<CORE_ADDR>(value_to_longest(function));
    } else {
      // Not in memory, so there is no address to try: the number itself is the target.
      funaddr = static_cast<CORE_ADDR>(value_to_longest(function));
    }
  } else {
    raise_error("Invalid data type for function to be called.");
  }

  if (retval_type != nullptr) *retval_type = value_type_out;
  if (function_type != nullptr) *function_type = ftype;
  // Added last, because the resolver and pointer conversions above work on addresses without this
  // offset.
  return funaddr + zekarch_deprecated_function_start_offset(arch);
}

// ---------------------------------------------------------------------------
// Arguments.

namespace {

// True when address 1 counts as inner to address 2, that is, when the stack grows toward lower
// addresses.
bool inner_than_down(zekarch *arch) { return zekarch_inner_than(arch, 1, 2) != 0; }

// Picks the type the argument is passed as, starting from the parameter's type or, without one,
// the argument's own, and casts to it. The language and the coerce-float-to-double setting both
// influence the choice.
value *coerce_argument(zekarch *arch, value *arg, type *param_type, bool is_prototyped) {
  const builtin_types *builtin = arch_builtin_types(arch);
  type *arg_type = check_typedef(value_type(arg));
  type *t = param_type != nullptr ? check_typedef(param_type) : arg_type;
  arg = value_push_to_target(arg);

  switch (TYPE_CODE(t)) {
    case TYPE_CODE_REF:
    case TYPE_CODE_RVALUE_REF: {
      // An argument that is already a reference is only cast between reference types. Anything
      // else is cast to the referenced type first, and then a reference of the parameter's own
      // kind, lvalue or rvalue, is made to it.
      if (TYPE_CODE(arg_type) == TYPE_CODE_REF || TYPE_CODE(arg_type) == TYPE_CODE_RVALUE_REF)
        return value_cast_pointers(t, arg, 0);
      value *target = value_cast(TYPE_TARGET_TYPE(t), arg);
      return value_ref(target, TYPE_CODE(t));
    }
    case TYPE_CODE_INT:
    case TYPE_CODE_CHAR:
    case TYPE_CODE_BOOL:
    case TYPE_CODE_ENUM:
      // Applies to prototyped parameters too: with a 4-byte int, a 1-byte char is passed as int,
      // while an 8-byte integer keeps its type.
      if (TYPE_LENGTH(t) < TYPE_LENGTH(builtin->bt_int)) t = builtin->bt_int;
      break;
    case TYPE_CODE_FLT:
      // With an 8-byte double, a 4-byte float becomes double, a wider type becomes long double,
      // and an 8-byte one is left alone. A prototyped parameter keeps its declared type.
      if (!is_prototyped && infcall_config.coerce_float_to_double_p) {
        if (TYPE_LENGTH(t) < TYPE_LENGTH(builtin->bt_double))
          t = builtin->bt_double;
        else if (TYPE_LENGTH(t) > TYPE_LENGTH(builtin->bt_double))
          t = builtin->bt_long_double;
      }
      break;
    case TYPE_CODE_FUNC:
      t = pointer_type_of(t);
      break;
    case TYPE_CODE_ARRAY:
      // Arrays decay to a pointer to their first element only under languages with C-style arrays;
      // vectors are passed as values.
      if (current_language()->la_c_style_arrays && !TYPE_VECTOR(t))
        t = pointer_type_of(TYPE_TARGET_TYPE(t));
      break;
    default:
      break;
  }
  // Reached also by types the switch leaves alone, such as structures, so that the argument still
  // takes the parameter's type.
  return value_cast(t, arg);
}

// ---------------------------------------------------------------------------
// The state machine that sees the call end.

struct call_return_meta_info {
  zekarch *arch = nullptr;
  value *function = nullptr;
  type *return_type = nullptr;
  // Nonzero for both ways of returning in memory: the structure convention and the hidden first
  // parameter.
  int struct_return = 0;
  // Start of the stack area reserved for the result, or 0 if none was. It is also set for a
  // structure or union returned in registers while stack temporaries are enabled.
  CORE_ADDR struct_address = 0;
};

// Must run while the thread still has the registers the called function left, before the dummy
// frame is popped. The result comes from the reserved stack area or from those registers,
// depending on META.
value *get_call_return_value(const call_return_meta_info &meta) {
  thread_info *thr = inferior_thread();
  bool stack_temporaries = thread_stack_temporaries_enabled(thr);
  type *rt = meta.return_type;
  value *retval = nullptr;
  if (TYPE_CODE(rt) == TYPE_CODE_VOID) {
    retval = new_value(rt);
  } else if (meta.struct_return) {
    if (stack_temporaries) {
      // With stack temporaries the area stays reserved after the call, so the value can refer to
      // it and be read later. Without them the contents are fetched now, because later stack use
      // may overwrite the area.
      retval = value_lazy_at(rt, meta.struct_address);
      push_thread_stack_temporary(thr, retval);
    } else {
      retval = value_fetch_at(rt, meta.struct_address);
    }
  } else {
    retval = new_value(rt);
    zekarch_return_value(meta.arch, meta.function, rt, current_thread_regcache(),
                         value_get_raw_contents(retval), nullptr);
    // The same condition under which call_function_by_hand_dummy reserved an area for a result
    // returned in registers; the two must stay in step, or struct_address would be 0 here.
    if (stack_temporaries &&
        (TYPE_CODE(rt) == TYPE_CODE_STRUCT || TYPE_CODE(rt) == TYPE_CODE_UNION)) {
      // Made a memory value in the area reserved for it, so that methods
      // can be called on it.
      write_memory_or_error(meta.struct_address, value_get_contents(retval), TYPE_LENGTH(rt));
      // Done after the write, so that the value and the memory it now refers to agree.
      value_force_lval(retval, meta.struct_address);
      push_thread_stack_temporary(thr, retval);
    }
  }
  zek_assert_as(retval != nullptr, "retval != NULL");
  return retval;
}

// Sits in the thread for the length of one call. Finishing means the function came back to the
// dummy's breakpoint; any other stop leaves the machine unfinished, and
// call_function_by_hand_dummy then sorts out what happened.
class call_thread_fsm : public thread_fsm {
 public:
  call_thread_fsm(const call_return_meta_info &info, ui *waiting)
      : meta(info), waiting_ui(waiting) {}

  // Answers true for every stop, so the answer does not tell whether the call completed;
  // is_finished does.
  bool check_stop(thread_info *) override {
    if (stop_events.stop_stack_dummy == DUMMY_STOP_CALL) {
      mark_finished();
      // Fetched before the dummy frame is popped and the registers put back.
      return_value = get_call_return_value(meta);
      // The terminal and prompt to change are those of the UI that started the call, which need
      // not be the current one when the stop is handled.
      ui *saved = current_ui;
      set_current_ui(waiting_ui);
      target_terminal::take_back();
      // Prompt needed: ends the call's wait for its command to be done.
      waiting_ui->prompt_status = 1;
      set_current_ui(saved);
    }
    return true;
  }
  // A completed call is not announced, since its value goes back to the expression; an interrupted
  // one is.
  bool reports_stop() override { return !is_finished(); }

  call_return_meta_info meta;
  // Null until the call finishes. The caller must copy it out before destroying this object.
  value *return_value = nullptr;
  ui *waiting_ui;
};

// Puts the caller's registers and control state back unless the call got
// as far as owning them.
struct caller_state_guard {
  // Set to null by the caller once the dummy frame owns the record; until then an early exit
  // writes the registers back.
  suspend_state_snapshot *suspend = nullptr;
  control_state_snapshot *control = nullptr;
  // Compared again in the destructor to tell an ordinary exit from unwinding: if it was 0 here and
  // is 1 there, an error is already on its way out, and a second message about the failed restore
  // is held back.
  int uncaught = std::uncaught_exceptions();
  ~caller_state_guard() {
    if (suspend != nullptr) {
      try {
        // A failure is caught here because an exception leaving a destructor ends the debugger.
        restore_suspend_state(suspend);
      } catch (const zek_exception &ex) {
        if (std::uncaught_exceptions() == uncaught)
          report_warning("Failed to restore inferior state: %s", ex.what());
      }
    }
    // Runs even when writing the registers back failed above.
    if (control != nullptr) restore_control_state(control);
  }
  // Gives up ownership: the receiver must pass the result to restore_control_state or
  // discard_control_state. A second call returns null.
  control_state_snapshot *take_control() {
    control_state_snapshot *c = control;
    control = nullptr;
    return c;
  }
};

// What every outcome undoes: the thread reference, the std::terminate
// copies and the breakpoints on the fault handlers.
struct call_cleanup {
  // Referenced for the whole call, so that its state can still be examined after the thread has
  // exited.
  thread_info *thread;
  // Off at first, so that an error raised early in the setup does not delete breakpoints this call
  // had no part in.
  bool delete_terminate_copies = false;
  bool delete_fault_breakpoints = false;
  explicit call_cleanup(thread_info *tp) : thread(tp) { thread->incref(); }
  ~call_cleanup() {
    if (delete_terminate_copies) delete_std_terminate_copies();
    if (delete_fault_breakpoints) delete_call_fault_breakpoints();
    thread->decref();
  }
};

// Runs the call to its end (or any other stop); the exception of the run,
// if any, is kept in CAUGHT.
void run_inferior_call(std::unique_ptr<thread_fsm> sm, thread_info *call_thread, CORE_ADDR real_pc,
                       std::exception_ptr *caught) {
  // Kept and put back rather than cleared, so that a call made while the flag is already set
  // leaves it set.
  int saved_in_infcall = call_thread->control.in_inferior_call;
  ptid_t call_thread_ptid = call_thread->ptid;
  bool was_running = call_thread->state == THREAD_RUNNING;
  ui *u = current_ui;
  int saved_prompt = u->prompt_status;
  bool saved_registered = u->input_registered;
  bool saved_async = u->runs_async;
  // Input stays off while the program runs; the settings saved above are put back on both the
  // normal and the exception path.
  disable_console_input();
  u->runs_async = false;

  call_thread->control.in_inferior_call = 1;
  clear_proceed_status(0);
  // Installed before proceed, so that the first stop already finds it.
  call_thread->fsm = std::move(sm);
  try {
    // Inside the try block, so that a failure here still reaches the code below that enables the
    // watchpoints and restores the console.
    disable_watchpoints_for_call();
    call_thread->control.finish_requested = 1;
    proceed(real_pc, ZEK_SIGNAL_0);
    wait_sync_command_done();
  } catch (...) {
    *caught = std::current_exception();
  }

  // Input goes back to how it was before the call: a handler that was registered is registered
  // again, otherwise input stays disabled.
  if (saved_registered) {
    // Blocked, so that the input handler is registered again.
    u->prompt_status = 0;
    reenable_console_input();
  } else {
    disable_console_input();
  }
  // Comes after the console has been handled, because the branch above writes prompt_status
  // itself.
  u->prompt_status = saved_prompt;
  u->runs_async = saved_async;

  // Limited to a thread that was stopped before the call, is still the selected one and reached
  // the dummy breakpoint. Other endings are left to the caller's outcome checks.
  if (!was_running && call_thread_ptid == inferior_ptid &&
      stop_events.stop_stack_dummy == DUMMY_STOP_CALL)
    commit_thread_run_state(user_resume_ptid(0));

  enable_watchpoints_after_call();
  // Only needed if the run threw; a thread that has exited is left alone.
  if (*caught && call_thread->state != THREAD_EXITED)
    auto_delete_breakpoints(call_thread->control.stop_bpstat);
  call_thread->control.in_inferior_call = saved_in_infcall;
}

// FMT must contain exactly one %s, for NAME. It does not return, so callers settle the saved
// control state before calling it.
[[noreturn]] void raise_abandoned(const char *fmt, const char *name) { raise_error(fmt, name); }

}  // namespace

// ---------------------------------------------------------------------------
// The call.

value *call_function_by_hand_dummy(value *function, type *default_return_type,
                                   std::vector<value *> &args, dummy_frame_dtor_ftype dummy_dtor,
                                   void *dummy_dtor_data) {
  // The checks up to the saving of the caller's state come first because each can raise an error
  // before registers or stack have been set up for the call.
  if (!infcall_config.may_call_functions_p)
    raise_error("Cannot call functions in the program: may-call-functions is off.");
  if (!target_supplies_execution_current()) error_no_process();
  if (current_traceframe_number() >= 0)
    raise_error("May not call functions while looking at trace frames.");
  if (run_control.execution_direction == EXEC_REVERSE)
    raise_error("Cannot call functions in reverse mode.");

  thread_info *call_thread = inferior_thread();
  // Declared before the state guard and therefore destroyed after it: an early exit restores the
  // caller's state first, then deletes the breakpoints and drops the thread reference.
  call_cleanup cleanup(call_thread);
  bool stack_temporaries = thread_stack_temporaries_enabled(call_thread);
  frame_info *frame = get_current_frame();
  zekarch *arch = get_frame_arch(frame);
  if (!zekarch_push_dummy_call_p(arch)) raise_error("This target does not support function calls.");

  type *values_type = nullptr;
  type *ftype = nullptr;
  CORE_ADDR funaddr = find_function_address(function, &values_type, &ftype);
  // The type from the debug information wins; the default given by the caller only fills the gap.
  // With neither, the call is refused, since the result could not be read.
  if (values_type == nullptr) values_type = default_return_type;
  if (values_type == nullptr) {
    char name_buf[24];
    error_unknown_return_type(get_function_name(funaddr, name_buf, sizeof name_buf));
  }
  // Typedefs are stripped so that the type code tests below see the real kind of type.
  values_type = check_typedef(values_type);
  // Extra arguments are allowed; they have no parameter type and count as unprototyped below.
  if (args.size() < static_cast<size_t>(TYPE_NFIELDS(ftype)))
    raise_error("Too few arguments in function call.");

  // The architecture may first put the caller's registers where a deep
  // call cannot lose them; the state saved below is the one after that.
  if (zekarch_flush_register_windows_p(arch)) {
    zekarch_flush_register_windows(arch, current_thread_regcache());
    // The flush was given the thread's registers, so the frame is fetched anew before its stack
    // pointer is read.
    frame = get_current_frame();
  }

  caller_state_guard saved;
  // Saved into the guard straight away: if saving the suspend state throws, the control state is
  // still put back.
  saved.control = save_control_state();
  saved.suspend = save_suspend_state();

  // Where the dummy frame goes.
  const bool down = inner_than_down(arch);
  CORE_ADDR old_sp = frame_stack_pointer(frame);
  CORE_ADDR sp = old_sp;
  // Skips the red zone, where the interrupted function may keep data beyond its stack pointer.
  // Growing down with 16-byte alignment and a 128-byte zone, 0x7fffe3f8 becomes 0x7fffe3f0 and
  // then 0x7fffe370. The zone's size must preserve the alignment, as the assertion demands.
  if (zekarch_frame_align_p(arch)) {
    sp = zekarch_frame_align(arch, old_sp);
    const CORE_ADDR red_zone = static_cast<CORE_ADDR>(zekarch_frame_red_zone_size(arch));
    sp = down ? sp - red_zone : sp + red_zone;
    zek_assert_as(sp == zekarch_frame_align(arch, sp), "sp == zekarch_frame_align (arch, sp)");
    // Two dummy frames never get the same id.
    if (sp == old_sp) sp = zekarch_frame_align(arch, down ? old_sp - 1 : old_sp + 1);
  }
  // Results of earlier calls in the same expression still live on the stack, so the new frame must
  // start beyond the latest one. Growing down, that is its address, as the object extends upward
  // from there; growing up, it is the address past its end.
  if (value *last = stack_temporaries ? get_last_thread_stack_temporary(call_thread) : nullptr) {
    CORE_ADDR lastval_addr = value_address(last);
    if (down) {
      zek_assert_as(sp >= lastval_addr, "sp >= lastval_addr");
      sp = lastval_addr;
    } else {
      zek_assert_as(sp <= lastval_addr, "sp <= lastval_addr");
      sp = lastval_addr + TYPE_LENGTH(value_type(last));
    }
    if (zekarch_frame_align_p(arch)) sp = zekarch_frame_align(arch, sp);
  }

  function_call_return_method return_method = return_method_normal;
  type *pusher_type = values_type;
  // Tested first, so a type that qualifies is passed as a hidden parameter even if it is also
  // returned in memory. The dummy code is then told void, because the address travels as an
  // ordinary first argument.
  if (zekarch_return_in_first_hidden_param_p(arch, values_type)) {
    return_method = return_method_hidden_param;
    pusher_type = arch_builtin_types(arch)->bt_void;
  } else if (returns_in_memory(arch, function, values_type)) {
    return_method = return_method_struct;
  }

  // Sent before dummy code and arguments are written; the matching notice after the run is sent
  // even if the run threw, because run_inferior_call keeps the exception.
  zek::observers::events.inferior_call_pre.notify(call_thread->ptid, funaddr);

  CORE_ADDR real_pc = 0, bp_addr = 0;
  switch (zekarch_call_dummy_location(arch)) {
    case 1: {
      zek_assert_as(zekarch_push_dummy_code_p(arch), "zekarch_push_dummy_code_p (arch)");
      // The dummy code lives on the stack here, so the stack pointer moves and the architecture
      // supplies both the start address and the return address.
      sp = zekarch_push_dummy_code(arch, sp, funaddr, args.data(), static_cast<int>(args.size()),
                                   pusher_type, &real_pc, &bp_addr, current_thread_regcache());
      // A copy, because the call below may adjust the address it is given, while bp_addr must stay
      // as it is for the frame id and the breakpoint.
      CORE_ADDR bp_pc = bp_addr;
      int bp_len = 0;
      if (const zek_byte *insn = zekarch_breakpoint_from_pc(arch, &bp_pc, &bp_len))
        write_memory_or_error(bp_pc, insn, static_cast<size_t>(bp_len));
      break;
    }
    case 4:
      // Nothing is written to the stack here: the function is entered directly and returns to the
      // program's entry point, where the breakpoint waits.
      real_pc = funaddr;
      bp_addr = entry_point_or_error();
      break;
    default:
      raise_internal_error(zek_source_file, __LINE__, "bad switch");
  }

  const int nparams = TYPE_NFIELDS(ftype);
  // Runs backwards so that splitting an argument does not shift those still to be handled: with a,
  // b, c and b split in two, the list becomes a, b1, b2, c, and index 0 is still a.
  for (int i = static_cast<int>(args.size()) - 1; i >= 0; --i) {
    bool prototyped;
    type *param_type = nullptr;
    // A function with no known return type or parameters counts as prototyped when the caller
    // supplies a return type, so its float arguments are not widened. Arguments past the declared
    // ones, as in a variadic call, do not.
    if (TYPE_TARGET_TYPE(ftype) == nullptr && nparams == 0 && default_return_type != nullptr)
      prototyped = true;
    else if (i < nparams)
      prototyped = TYPE_PROTOTYPED(ftype);
    else
      prototyped = false;
    if (i < nparams) param_type = TYPE_FIELD_TYPE(ftype, i);
    if (param_type != nullptr && current_language()->la_language == language_fortran)
      param_type = fortran_call_hooks().parameter_type(args[static_cast<size_t>(i)], param_type);
    args[static_cast<size_t>(i)] =
        coerce_argument(arch, args[static_cast<size_t>(i)], param_type, prototyped);
    // Done after coercion, so that the address is that of the value in its final type.
    if (param_type != nullptr && language_pass_by_reference(param_type))
      args[static_cast<size_t>(i)] = value_take_address(args[static_cast<size_t>(i)]);
    std::vector<value *> parts;
    // On true, PARTS takes the argument's place in the list, so the count of arguments can change;
    // on false the argument stays whole.
    if (call_argument_parts_hooks().argument_parts(funaddr, args[static_cast<size_t>(i)],
                                                   param_type, &parts)) {
      args.erase(args.begin() + i);
      args.insert(args.begin() + i, parts.begin(), parts.end());
    }
  }

  CORE_ADDR struct_addr = 0;
  const bool aggregate =
      TYPE_CODE(values_type) == TYPE_CODE_STRUCT || TYPE_CODE(values_type) == TYPE_CODE_UNION;
  // Reserves space for a result returned in memory, and for a structure or union that
  // get_call_return_value will copy there from registers.
  if (return_method != return_method_normal || (stack_temporaries && aggregate)) {
    const CORE_ADDR len = TYPE_LENGTH(values_type);
    // Growing down, the length is taken off before aligning: 24 bytes below 0x7fffe370 is
    // 0x7fffe358, aligned on 16 to 0x7fffe350. Growing up, the start is aligned first and the end
    // again: 0x1008 gives a start of 0x1010 and an end of 0x1028, rounded to 0x1030.
    if (down) {
      sp -= len;
      if (zekarch_frame_align_p(arch)) sp = zekarch_frame_align(arch, sp);
      struct_addr = sp;
    } else {
      struct_addr = zekarch_frame_align_p(arch) ? zekarch_frame_align(arch, sp) : sp;
      sp = struct_addr + len;
      if (zekarch_frame_align_p(arch)) sp = zekarch_frame_align(arch, sp);
    }
    // Added after the coercion loop, which would otherwise match every argument with the wrong
    // parameter.
    if (return_method == return_method_hidden_param)
      args.insert(args.begin(),
                  value_from_target_address(pointer_type_of(values_type), struct_addr));
  }

  // Comes after all other stack use, since it fixes the final stack pointer. bp_addr is the
  // address the function will return to.
  sp = zekarch_push_dummy_call(arch, function, current_thread_regcache(), bp_addr,
                               static_cast<int>(args.size()), args.data(), sp, return_method,
                               struct_addr);
  // The breakpoint, the pushed dummy frame, its destructor and the later pop are all tied to this
  // id, so it must be built from the final stack pointer.
  const frame_id dummy_id = make_frame_id(sp, bp_addr);

  {
    symtab_and_line sal;
    sal.pspace = current_program_space();
    sal.pc = bp_addr;
    sal.section = overlay_section_at_pc(bp_addr);
    breakpoint *bpt = set_momentary_breakpoint(arch, sal, dummy_id, bp_call_dummy).release();
    bpt->disposition = disp_del;
    // A new breakpoint is a ring of its own; if it were already linked, the splice below would
    // break the other ring.
    zek_assert_as(bpt->related_breakpoint == bpt, "bpt->related_breakpoint == bpt");
    if (breakpoint *longjmp_b = set_longjmp_breakpoint_for_call_dummy()) {
      // One ring: the dummy breakpoint and the longjmp copies.
      bpt->related_breakpoint = longjmp_b->related_breakpoint;
      // Completes the splice: if L1 pointed to L2, it now runs L1, the dummy breakpoint, L2. The
      // old link had to be copied before this overwrites it.
      longjmp_b->related_breakpoint = bpt;
    }
  }
  // Set before the copies are made, so that a failure part way still removes those already there.
  cleanup.delete_terminate_copies = true;
  if (infcall_config.unwind_on_terminating_exception_p) set_std_terminate_copies();
  // A fault of the called code stops there, in the program's handler, before
  // the handler can end the program and the user's session with it.
  if (zekarch_call_fault_entries_p(arch))
    cleanup.delete_fault_breakpoints = set_call_fault_breakpoints(
        arch, zekarch_call_fault_entries(arch, current_thread_regcache()));

  push_dummy_frame(std::make_unique<suspended_call_state>(saved.suspend), dummy_id, call_thread);
  // The dummy frame owns the record now; left set, the guard would restore it a second time. The
  // control state stays with the guard.
  saved.suspend = nullptr;
  if (dummy_dtor != nullptr)
    register_dummy_frame_dtor(dummy_id, call_thread, dummy_dtor, dummy_dtor_data);

  // Put aside because the call installs its own state machine; a thread that survives the call
  // gets this one back before any outcome is reported.
  std::unique_ptr<thread_fsm> saved_sm = std::move(call_thread->fsm);
  call_return_meta_info meta;
  meta.arch = arch;
  meta.function = function;
  meta.return_type = values_type;
  meta.struct_return = return_method != return_method_normal;
  meta.struct_address = struct_addr;
  auto owned_sm = std::make_unique<call_thread_fsm>(meta, current_ui);
  // Ownership moves to the thread, so this pointer may be used only until that machine is
  // destroyed below.
  call_thread_fsm *sm = owned_sm.get();

  std::exception_ptr caught;
  run_inferior_call(std::move(owned_sm), call_thread, real_pc, &caught);

  zek::observers::events.inferior_call_post.notify(call_thread->ptid, funaddr);

  if (call_thread->state != THREAD_EXITED) {
    zek_assert_as(call_thread->fsm.get() == sm, "call_thread->thread_fsm == sm");
    std::unique_ptr<thread_fsm> done = std::move(call_thread->fsm);
    if (sm->is_finished()) {
      // Read out before the machine holding it is destroyed.
      value *retval = sm->return_value;
      {
        // The thread gets its own state machine back also when the target
        // refuses the caller's registers (the dummy frame then stays).
        scope_exit give_back([&] {
          done->tear_down(call_thread);
          done.reset();
          call_thread->fsm = std::move(saved_sm);
        });
        // Before the control state is taken from the guard: if the pop throws, the guard still
        // restores that state.
        dummy_frame_pop(dummy_id, call_thread);
        restore_control_state(saved.take_control());
      }
      remove_breakpoints_at_stop();
      zek_assert_as(retval != nullptr, "retval != NULL");
      return retval;
    }
    // Also done before the errors below, so that the call's machine does not stay behind in the
    // thread.
    done->tear_down(call_thread);
    done.reset();
    call_thread->fsm = std::move(saved_sm);
  }

  char name_buf[24];
  // Copied now: popping the dummy frame may free the objfile holding it.
  const std::string name = get_function_name(funaddr, name_buf, sizeof name_buf);

  // The outcomes are tested in order: an error during the run, a program that is gone, a stop in
  // another thread, a signal, std::terminate, and last any other stop.
  if (caught) {
    // Where the program is left as it stopped, the control state of that stop stands and the
    // caller's is dropped; outcomes that unwind restore it instead.
    discard_control_state(saved.take_control());
    try {
      // Only zek_exception_error gets the longer message; any other exception passes through
      // unchanged.
      std::rethrow_exception(caught);
    } catch (const zek_exception_error &ex) {
      // The line given up takes the call with it: nothing is left to stop.
      if (ex.error == ERRCODE_TARGET_CLOSED) throw;
      raise_error_with_code(ex.error,
                            "%s\nAn error occurred while in a function called from ZEK.\n"
                            "Evaluation of the expression containing the function\n"
                            "(%s) will be abandoned.\n"
                            "When the function is done executing, ZEK will silently stop.",
                            ex.what(), name.c_str());
    }
  }

  if (!target_supplies_execution_current()) {
    discard_control_state(saved.take_control());
    raise_abandoned(
        "The program being debugged exited while in a function called from ZEK.\n"
        "Evaluation of the expression containing the function\n"
        "(%s) will be abandoned.",
        name.c_str());
  }

  if (!(call_thread->ptid == inferior_ptid)) {
    // The dummy frame stays, for when the user goes back to that thread.
    discard_control_state(saved.take_control());
    if (stop_events.stopped_by_random_signal)
      raise_abandoned(
          "The program received a signal in another thread while\n"
          "making a function call from ZEK.\n"
          "Evaluation of the expression containing the function\n"
          "(%s) will be abandoned.\n"
          "When the function is done executing, ZEK will silently stop.",
          name.c_str());
    raise_abandoned(
        "The program stopped in another thread while making a function call from ZEK.\n"
        "Evaluation of the expression containing the function\n"
        "(%s) will be abandoned.\n"
        "When the function is done executing, ZEK will silently stop.",
        name.c_str());
  }

  if (stop_events.stopped_by_random_signal) {
    // Read after the stop, so the value in force when the signal arrives decides. The pop must
    // come before the message, which says the context has been restored.
    if (infcall_config.unwind_on_signal_p) {
      dummy_frame_pop(dummy_id, call_thread);
      restore_control_state(saved.take_control());
      raise_abandoned(
          "The program being debugged was signaled while in a function called from ZEK.\n"
          "ZEK has restored the context to what it was before the call.\n"
          "To change this behavior use \"set unwindonsignal off\".\n"
          "Evaluation of the expression containing the function\n"
          "(%s) will be abandoned.",
          name.c_str());
    }
    discard_control_state(saved.take_control());
    raise_abandoned(
        "The program being debugged was signaled while in a function called from ZEK.\n"
        "ZEK remains in the frame where the signal was received.\n"
        "To change this behavior use \"set unwindonsignal on\".\n"
        "Evaluation of the expression containing the function\n"
        "(%s) will be abandoned.\n"
        "When the function is done executing, ZEK will silently stop.",
        name.c_str());
  }

  // No setting is tested here: unwind-on-terminating-exception already decided, before the run,
  // whether this stop could be set up.
  if (stop_events.stop_stack_dummy == DUMMY_STOP_STD_TERMINATE) {
    dummy_frame_pop(dummy_id, call_thread);
    restore_control_state(saved.take_control());
    raise_abandoned(
        "The program being debugged entered a std::terminate call, most likely\n"
        "caused by an unhandled C++ exception.  ZEK blocked this call in order\n"
        "to prevent the program from being terminated, and has restored the\n"
        "context to its original state before the call.\n"
        "To change this behaviour use \"set unwind-on-terminating-exception off\".\n"
        "Evaluation of the expression containing the function (%s)\n"
        "will be abandoned.",
        name.c_str());
  }
  if (stop_events.stop_stack_dummy == DUMMY_STOP_NONE) {
    // The dummy frame stays for the user to examine.
    discard_control_state(saved.take_control());
    raise_abandoned(
        "The program being debugged stopped while in a function called from ZEK.\n"
        "Evaluation of the expression containing the function\n"
        "(%s) will be abandoned.\n"
        "When the function is done executing, ZEK will silently stop.",
        name.c_str());
  }
  // A stop at the dummy's own breakpoint finishes the state machine and has returned above.
  raise_internal_error(zek_source_file, __LINE__, "... should not be here");
}

namespace {
// Expressions call functions of the program through here.
class hand_calls final : public inferior_call_interface {
 public:
  value *call_function(value *function, type *default_return_type,
                       const std::vector<value *> &args) override {
    // Copied because the call rewrites its list: arguments are coerced, may be split, and a hidden
    // one may be put in front.
    std::vector<value *> coerced(args);
    return call_function_by_hand_dummy(function, default_return_type, coerced, nullptr, nullptr);
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// Settings.

namespace {

void show_may_call_functions(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Permission to call functions in the program is %s.\n", value);
}
void show_coerce_float_to_double(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Coercion of floats to doubles when calling functions is %s.\n", value);
}
void show_unwind_on_signal(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Unwinding of stack if a signal is received while in a call dummy is %s.\n",
               value);
}
void show_unwind_on_terminating_exception(ui_file *file, int, cmd_list_element *,
                                          const char *value) {
  printf_paged(file, "Unwind stack if a C++ exception is unhandled while in a call dummy is %s.\n",
               value);
}

}  // namespace

void _initialize_infcall() {
  // Static, because the installed hook refers to this object after the function has returned.
  static hand_calls answers;
  install_hooks<inferior_call_interface>(answers);
  // The settings write directly into infcall_config, so a change applies without any further step
  // the next time the field is read.
  add_setshow_boolean_setting(
      "may-call-functions", class_none, &infcall_config.may_call_functions_p,
      "Set permission to call functions in the program.",
      "Show permission to call functions in the program.",
      "When this permission is on, ZEK may call functions in the program.\n"
      "Otherwise, any sort of attempt to call a function in the program\n"
      "will result in an error.",
      nullptr, show_may_call_functions, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "coerce-float-to-double", class_obscure, &infcall_config.coerce_float_to_double_p,
      "Set coercion of floats to doubles when calling functions.",
      "Show coercion of floats to doubles when calling functions.",
      "A float passed to a function without a prototype is widened to a double;\n"
      "one passed to a prototyped function is passed as it is.  Some debug\n"
      "formats cannot say whether a function has a prototype: when this is on,\n"
      "floats are widened for every function not known to be prototyped.\n"
      "The default is to perform the conversion.",
      nullptr, show_coerce_float_to_double, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "unwindonsignal", class_none, &infcall_config.unwind_on_signal_p,
      "Set unwinding of stack if a signal is received while in a call dummy.",
      "Show unwinding of stack if a signal is received while in a call dummy.",
      "When this is on and a signal arrives while a function called from ZEK\n"
      "runs, ZEK unwinds the stack and puts the context back as it was before\n"
      "the call.\n"
      "The default is to stop in the frame where the signal was received.",
      nullptr, show_unwind_on_signal, &cli_lists.setlist, &cli_lists.showlist);
  // Read during setup, so a change made while a called function is running does not affect that
  // call.
  add_setshow_boolean_setting(
      "unwind-on-terminating-exception", class_none,
      &infcall_config.unwind_on_terminating_exception_p,
      "Set unwinding of stack if std::terminate is called while in call dummy.",
      "Show unwinding of stack if std::terminate() is called while in a call dummy.",
      "When this is on and the default exception handler calls std::terminate()\n"
      "in a function called from ZEK, ZEK unwinds the stack and puts the context\n"
      "back as it was before the call.  When it is off, the std::terminate()\n"
      "call goes ahead.\n"
      "The default is to unwind the frame.",
      nullptr, show_unwind_on_terminating_exception, &cli_lists.setlist, &cli_lists.showlist);
}

type *fortran_call_interface::parameter_type(value *, type *) {
  // Reached for any argument with a declared parameter type while the language is Fortran, unless
  // an implementation overrides it.
  raise_not_supported("Calls under Fortran");
}

fortran_call_interface &fortran_call_hooks() {
  return *installed_interface<fortran_call_interface>();
}

bool call_argument_parts_interface::argument_parts(CORE_ADDR, value *, type *,
                                                   std::vector<value *> *) {
  // Raises instead of answering false. Since every argument of every call is offered to this hook,
  // an implementation must return false itself for those that are passed whole.
  raise_not_supported("Passing an argument in pieces");
}

call_argument_parts_interface &call_argument_parts_hooks() {
  return *installed_interface<call_argument_parts_interface>();
}

void _install_infcall() { register_session_snapshot(infcall_config); }
