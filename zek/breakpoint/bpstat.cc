// The stop status of breakpoints: the chain of locations a stop hit with
// each entry's stop and print decisions (conditions, ignore counts, hit
// counts, silence), the action execution control takes, the stop reason
// printed, and the command lists run after the stop was reported.
#include "zek/arch/arch.h"
#include "zek/support/installed_interface.h"
#include "zek/support/session_reset.h"
#include "zek/arch/frame.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/elf_ifunc.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/callback_hold.h"
#include "zek/support/exceptions.h"
#include "zek/support/observable.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_out.h"
#include "zek/symtab/ifunc.h"
#include "zek/symtab/overlay.h"
#include "zek/support/annotate.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/lang/ada_tasks_hooks.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/breakpoint";

// State shared by the command list runner, the resume notifier at the end of the code and the
// session snapshot registered at installation. One flag bars nested runs, the other tells the
// runner that a command resumed the program.
breakpoint_command_state breakpoint_commands_run;

// Appends the new entry to a chain under construction. The argument points at the builder's tail
// pointer, which itself points at the link to fill: the entry is stored in that link and the tail
// then moves to the entry's own next field, so entries keep the order in which they were made and
// the caller need not keep the pointer from new.
bpstat::bpstat(bp_location *bl, bpstat ***bs_link_pointer)
    : bp_location_at(bl), breakpoint_at(bl->owner) {
  // The entry holds its own reference, so the location stays valid after the breakpoint drops it;
  // the destructor gives the reference back.
  incref_bp_location(bl);
  **bs_link_pointer = this;
  *bs_link_pointer = &next;
}

// The next link is deliberately left out: a copy starts unlinked, and bpstat_duplicate joins the
// copies into a chain of their own.
bpstat::bpstat(const bpstat &other)
    : bp_location_at(other.bp_location_at),
      breakpoint_at(other.breakpoint_at),
      commands(other.commands),
      print(other.print),
      stop(other.stop),
      print_how(other.print_how) {
  incref_bp_location(bp_location_at);
  if (other.old_value.get() != nullptr)
    // The copy outlives any value mark: it leaves the chain with its reference.
    old_value = value_detach_from_chain(value_duplicate(other.old_value.get()));
}

bpstat::~bpstat() {
  // An entry without a location holds no reference to return.
  if (bp_location_at != nullptr) decref_bp_location(&bp_location_at);
}

namespace {

// A callback run while the chain is built may delete a breakpoint of it.
bool deleted_meanwhile(const breakpoint *b) { return breakpoint_is_deleted(b) || b->deleting; }

bool catchpoint_on_code(const bpstat *bs) {
  return bs->bp_location_at != nullptr && bs->bp_location_at->loc_type != bp_loc_other;
}

// Decides whether a hit that passed the kind's own check really stops, by clearing the entry's
// stop flag at the first test that fails. The order matters: the ignore count comes last, so only
// hits that pass the frame, thread, task, condition and script tests use it up.
void check_breakpoint_conditions(bpstat *bs, thread_info *thread) {
  bp_location *bl = bs->bp_location_at;
  breakpoint *b = bs->breakpoint_at;
  zek_assert_as(bl != nullptr, "bl != NULL");
  zek_assert_as(b != nullptr, "b != NULL");

  // Compares frame ids, not just the address, so a breakpoint tied to one frame does not stop in a
  // recursive call of the same function.
  if (frame_id_p(b->frame_id) &&
      !frame_id_eq(b->frame_id, non_artificial_frame_id(get_current_frame()))) {
    bs->stop = false;
    return;
  }
  // A thread of -1 means any thread, and a task of 0 below means any task.
  if (b->thread != -1 && b->thread != thread->global_num) {
    bs->stop = false;
    return;
  }
  if (b->task != 0 && b->task != ada_task_number_of_ptid(thread->ptid)) {
    bs->stop = false;
    return;
  }

  // A watchpoint has one condition for the whole breakpoint, while a code breakpoint keeps one
  // parsed expression per location, so the expression of the location that was hit is used.
  watchpoint *w = is_watchpoint(b) ? static_cast<watchpoint *>(b) : nullptr;
  expression *cond = w != nullptr ? w->cond_parsed.get() : bl->cond.get();
  if (cond != nullptr && b->disposition != disp_del_at_stop) {
    // Starts true so that a condition that cannot be evaluated, through an error or a missing
    // frame, stops the program instead of passing silently.
    bool holds = true;
    // Values created by the condition are released when this block ends, so a condition tested
    // many times does not grow the value chain.
    scoped_value_mark mark;
    try {
      frame_info *frame = get_current_frame();
      // The watchpoint condition was parsed in a certain block, and the program may now be in a
      // function called from it. Its names are therefore looked up in the innermost frame of that
      // block, not in the current frame.
      if (w != nullptr && w->cond_block != nullptr) {
        frame = block_innermost_frame(w->cond_block);
        if (frame == nullptr)
          report_warning("Watchpoint condition cannot be tested in the current scope");
      }
      if (frame != nullptr) {
        make_frame_selected(frame);
        holds = !value_is_false(evaluate_full_expression(cond));
      }
    } catch (const zek_exception_error &ex) {
      report_exception_prefixed(zek_stderr, ex, "Error in testing breakpoint condition:\n");
    }
    // Evaluating the condition can run code that deletes this breakpoint. Reading b is still
    // possible here because build_stop_bpstat holds back the release of deleted breakpoints.
    if (!holds || deleted_meanwhile(b)) {
      bs->stop = false;
      return;
    }
  }

  if (!breakpoint_script_hooks().stops(b) || deleted_meanwhile(b)) {
    bs->stop = false;
    return;
  }

  // An ignored hit still counts as a hit. With an ignore count of 2, the first two hits lower it
  // to 1 and 0 and raise the hit count to 1 and 2 without stopping; the third finds 0, stops, and
  // is counted by the caller as 3. A hit whose condition fails changes neither number.
  if (b->ignore_count > 0) {
    --b->ignore_count;
    bs->stop = false;
    ++b->hit_count;
    zek::observers::events.breakpoint_modified.notify(b);
  }
}

bpstat_what_main_action stop_or_print(const bpstat *bs) {
  return bs->print ? BPSTAT_WHAT_STOP_NOISY : BPSTAT_WHAT_STOP_SILENT;
}

// Turns the entry's print decision into a print action. Undecided lets bpstat_print_reason go on
// to the next entry, and only the normal case asks the breakpoint's kind, which needs a breakpoint
// that has not been forgotten.
print_stop_action print_bp_stop_message(bpstat *bs) {
  switch (bs->print_how) {
    case PRINT_HOW_NOTHING:
      return PRINT_STOP_UNDECIDED;
    case PRINT_HOW_DONE:
      return PRINT_STOP_SOURCE_AND_LOCATION;
    case PRINT_HOW_NORMAL:
      if (bs->breakpoint_at == nullptr) return PRINT_STOP_UNDECIDED;
      return bs->breakpoint_at->ops->print_it(bs);
  }
  zek_assert_not_reached("print_bp_stop_message: unrecognized enum value");
}

// Runs the command lists of a chain in order, and returns 1 when a command resumed the program and
// it has stopped again, so the caller must start over with the new chain. Returns 0 when the lists
// are finished, when the program was resumed asynchronously, or when a list is already running.
int run_chain_command_lists(bpstat *chain) {
  // A command may itself lead back here; the inner call does nothing and the outer loop carries
  // on.
  if (breakpoint_commands_run.running_breakpoint_commands) return 0;
  breakpoint_commands_run.running_breakpoint_commands = true;
  scope_exit reset_running([] { breakpoint_commands_run.running_breakpoint_commands = false; });
  scoped_suppress_dont_repeat no_repeat;
  breakpoint_commands_run.breakpoint_commands_resumed = false;
  for (bpstat *bs = chain; bs != nullptr; bs = bs->next) {
    // The list is moved out of the entry before it runs. The local reference keeps the commands
    // alive if one of them deletes the breakpoint or frees the chain, and the emptied entry cannot
    // run them a second time.
    counted_command_line list = std::move(bs->commands);
    bs->commands.reset();
    command_line *cmd = list.get();
    // A leading "silent" was already honoured when the chain was built and is not a command to
    // execute.
    if (cmd != nullptr && cmd->line == "silent") cmd = cmd->next;
    for (; cmd != nullptr; cmd = cmd->next) {
      run_control_command(cmd, 0);
      if (breakpoint_commands_run.breakpoint_commands_resumed) break;
    }
    // Leaves before bs->next is read, since resuming may have replaced the chain. The lists of the
    // remaining entries are dropped with it.
    if (breakpoint_commands_run.breakpoint_commands_resumed) return current_ui->runs_async ? 0 : 1;
  }
  return 0;
}

}  // namespace

int code_breakpoint_kind::breakpoint_hit(const bp_location *bl, const address_space *aspace,
                                         CORE_ADDR bp_addr, const target_waitstatus &ws) const {
  // Only a stop by the trap signal can come from a breakpoint instruction; any other event at the
  // same address is not a hit.
  if (ws.kind != TARGET_WAITKIND_STOPPED || ws.value != ZEK_SIGNAL_TRAP) return 0;
  if (!addresses_match_in_space(location_address_space(bl), bl->address, aspace, bp_addr)) return 0;
  // Overlay sections share addresses, so while this section is not mapped the address holds some
  // other section's code.
  if (overlay_config.overlay_debugging && bl->section != nullptr &&
      is_overlay_section(bl->section) && !overlay_section_is_mapped(bl->section))
    return 0;
  return 1;
}

// Collects an entry for each location that explains the stop, without testing conditions;
// build_stop_bpstat does that afterwards. Returns null when nothing matches, and the caller owns
// the chain.
bpstat *bpstat_build_chain(const address_space *aspace, CORE_ADDR bp_addr,
                           const target_waitstatus &ws) {
  bpstat *head = nullptr;
  bpstat **tail = &head;
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (b->enable_state != bp_enabled) continue;
    for (bp_location *bl = b->loc; bl != nullptr; bl = bl->next) {
      // A hardware write watchpoint can have several locations, but contributes at most one entry,
      // from its first location, so one change of value is not checked and reported repeatedly.
      if (is_write_watchpoint(b) && is_hardware_watchpoint(b) && bl != b->loc) break;
      if (!bl->enabled || bl->shlib_disabled) continue;
      zek_assert_as(bl->owner != nullptr, "bl->owner != NULL");
      if (!b->ops->breakpoint_hit(bl, aspace, bp_addr, ws)) continue;
      new bpstat(bl, &tail);
      // Reaching the scope breakpoint means the watched frame is ending, so the watchpoint paired
      // with it is marked as triggered too. A breakpoint related only to itself has no such
      // partner.
      if (is_watchpoint_scope(b) && b->related_breakpoint != b)
        static_cast<watchpoint *>(b->related_breakpoint)->watchpoint_triggered =
            watch_triggered_yes;
    }
  }
  // A target that reports both software and hardware breakpoint stops can tell a late trap by
  // itself. Otherwise the recently removed locations are searched, because a thread may still
  // report a trap it took before the removal.
  target_ops *top = top_of_target_stack();
  if (top == nullptr || !top->supports_stopped_by_sw_breakpoint() ||
      !top->supports_stopped_by_hw_breakpoint()) {
    for (bp_location *loc : bp_chain.moribund_locations) {
      if (!location_covers_address(loc, aspace, bp_addr) || !location_needs_moribund_period(loc))
        continue;
      bpstat *bs = new bpstat(loc, &tail);
      // The entry is there only to account for the trap: it neither stops nor prints.
      bs->stop = false;
      bs->print = false;
      bs->print_how = PRINT_HOW_NOTHING;
    }
  }
  return head;
}

// Takes a chain built earlier, or builds one, and settles each entry's stop, print and command
// decisions. On success the caller owns the returned chain; if an error escapes, it is freed here.
bpstat *build_stop_bpstat(const address_space *aspace, CORE_ADDR bp_addr, thread_info *thread,
                          const target_waitstatus &ws, bpstat *stop_chain) {
  if (stop_chain == nullptr) stop_chain = bpstat_build_chain(aspace, bp_addr, ws);
  if (stop_chain == nullptr) return nullptr;

  // The chain is the caller's only once returned: a condition that fails
  // (the line lost as it reads) leaves nothing behind.  Freed last, after
  // the guards below have run over it.
  scope_exit free_on_error([&stop_chain] { bpstat_free_chain(&stop_chain); });
  // Breakpoints deleted by the callbacks below stay allocated until the
  // chain forgets them.
  scoped_deferred_release keep_deleted;
  // Guards run in reverse order of declaration: this one first clears the pointers to deleted
  // breakpoints, then the deferred release lets them go, and only then may the chain be freed. It
  // also runs on a normal return, so the caller never receives a pointer to a breakpoint deleted
  // during the checks.
  scope_exit forget_deleted([stop_chain] {
    for (bpstat *bs = stop_chain; bs != nullptr; bs = bs->next)
      if (bs->breakpoint_at != nullptr && deleted_meanwhile(bs->breakpoint_at)) {
        bs->breakpoint_at = nullptr;
        bs->stop = false;
        bs->print = false;
        bs->print_how = PRINT_HOW_NOTHING;
        bs->commands.reset();
        bs->old_value.reset();
      }
  });
  bool update_list = false;
  for (bpstat *bs = stop_chain; bs != nullptr; bs = bs->next) {
    // Entries already marked as not stopping, such as those for removed locations, are left as
    // they are.
    if (!bs->stop) continue;
    breakpoint *b = bs->breakpoint_at;
    if (deleted_meanwhile(b)) continue;
    b->ops->check_stop_status(bs);
    // The kind's own check can clear the stop flag or run code that deletes the breakpoint, so
    // both are tested again before the general conditions.
    if (bs->stop && !deleted_meanwhile(b)) {
      check_breakpoint_conditions(bs, thread);
      if (bs->stop) {
        ++b->hit_count;
        zek::observers::events.breakpoint_modified.notify(b);
        // Observers of the change may delete the breakpoint as well; the guard above then resets
        // the entry.
        if (deleted_meanwhile(b)) continue;
        // The enable count gives the number of stops left. With a count of 2, the first stop
        // leaves 1 and the breakpoint enabled, the second leaves 0 and disables it; a count that
        // starts at 0 disables it at the first stop.
        if (b->disposition == disp_disable) {
          --b->enable_count;
          if (b->enable_count <= 0) b->enable_state = bp_disabled;
          update_list = true;
        }
        if (b->silent) bs->print = false;
        // The entry takes its own reference to the list, so the commands survive if the breakpoint
        // is deleted before they run.
        bs->commands = b->commands;
        if (bs->commands != nullptr && bs->commands->line == "silent") bs->print = false;
        // Comes last because a kind may take the commands and clear the stop flag here, as the
        // dprintf kind does. The test after this block then turns printing off as well.
        b->ops->after_condition_holds(bs);
      }
    }
    if (!bs->stop || !bs->print) bs->print_how = PRINT_HOW_NOTHING;
  }
  // A hardware watchpoint's value may have changed under a trap that did
  // not stop: read it again.
  if (reread_unstopped_watchpoints(stop_chain)) {
    update_global_location_list(ugll_insert_if_wanted);
  } else if (update_list) {
    update_global_location_list(ugll_no_insertion);
  }
  // From here the chain belongs to the caller, so the guard must no longer free it.
  free_on_error.release();
  return stop_chain;
}

// Maps the breakpoint's type, through its table row, to what execution control should do for this
// entry. An entry that does not stop usually asks for a single step, to get past the breakpoint at
// the current address; kinds with nothing to step over ask for nothing. Details such as the
// longjmp flag go into the shared result.
bpstat_what_main_action breakpoint_ops::stop_action(const bpstat *bs, bpstat_action *what) const {
  const bptype type = bs->breakpoint_at->type;
  const bptype_row *row = find_bptype_row(type);
  if (row == nullptr)
    raise_internal_error(zek_source_file, __LINE__, "bpstat_what: unhandled bptype %d",
                         static_cast<int>(type));
  const bool stop = bs->stop;
  switch (row->stop) {
    case bp_stop_rule::nothing:
      break;
    case bp_stop_rule::stop_or_single:
      return stop ? stop_or_print(bs) : BPSTAT_WHAT_SINGLE;
    case bp_stop_rule::stop_or_nothing:
      if (stop) return stop_or_print(bs);
      break;
    case bp_stop_rule::set_longjmp_resume:
    case bp_stop_rule::set_exception_resume:
      if (!stop) return BPSTAT_WHAT_SINGLE;
      what->is_longjmp = row->stop == bp_stop_rule::set_longjmp_resume;
      return BPSTAT_WHAT_SET_LONGJMP_RESUME;
    case bp_stop_rule::clear_longjmp_resume:
    case bp_stop_rule::clear_exception_resume:
      if (!stop) return BPSTAT_WHAT_SINGLE;
      what->is_longjmp = row->stop == bp_stop_rule::clear_longjmp_resume;
      return BPSTAT_WHAT_CLEAR_LONGJMP_RESUME;
    case bp_stop_rule::step_resume:
      return stop ? BPSTAT_WHAT_STEP_RESUME : BPSTAT_WHAT_SINGLE;
    case bp_stop_rule::hp_step_resume:
      return stop ? BPSTAT_WHAT_HP_STEP_RESUME : BPSTAT_WHAT_SINGLE;
    case bp_stop_rule::single:
      return BPSTAT_WHAT_SINGLE;
    // The dummy breakpoints ending a called function stop silently whatever the stop flag says,
    // and record which of the two was reached.
    case bp_stop_rule::call_dummy:
      what->dummy_stop = DUMMY_STOP_CALL;
      return BPSTAT_WHAT_STOP_SILENT;
    case bp_stop_rule::std_terminate:
      what->dummy_stop = DUMMY_STOP_STD_TERMINATE;
      return BPSTAT_WHAT_STOP_SILENT;
    case bp_stop_rule::catchpoint:
      if (stop) return stop_or_print(bs);
      // A catchpoint placed on code must be stepped past when it does not stop, while one without
      // a code address needs no action.
      if (catchpoint_on_code(bs)) return BPSTAT_WHAT_SINGLE;
      break;
    case bp_stop_rule::never_hit:
      raise_internal_error(zek_source_file, __LINE__, "bpstat_what: tracepoint encountered");
    case bp_stop_rule::silent_or_single:
      return stop ? BPSTAT_WHAT_STOP_SILENT : BPSTAT_WHAT_SINGLE;
  }
  return BPSTAT_WHAT_NOTHING;
}

// Combines the entries into one action: the largest enum value wins, so the order of the
// enumerators is the order of priority. A null or fully deleted breakpoint has no say, and an
// empty chain gives the default action.
bpstat_action bpstat_what(bpstat *bs_head) {
  bpstat_action retval;
  for (bpstat *bs = bs_head; bs != nullptr; bs = bs->next) {
    const breakpoint *b = bs->breakpoint_at;
    if (b == nullptr || breakpoint_is_deleted(b)) continue;
    bpstat_what_main_action this_action = b->ops->stop_action(bs, &retval);
    if (this_action > retval.main_action) retval.main_action = this_action;
  }
  return retval;
}

namespace {
// The symbol tables resolve indirect functions, and the stop hooks below
// learn their targets, through the ELF operations.
class elf_ifunc final : public gnu_ifunc_interface {
 public:
  uint64_t resolve_addr(zekarch *arch, uint64_t pc) override {
    return elf_gnu_ifunc_target_at_pc(arch, pc);
  }
  bool resolve_name(const char *name, uint64_t *address) override {
    return elf_gnu_ifunc_target_by_name(name, address);
  }
  void resolver_stop(breakpoint *b) override { elf_gnu_ifunc_resolver_stop(b); }
  void resolver_return_stop(breakpoint *b) override { elf_gnu_ifunc_resolver_return_stop(b); }
};

}  // namespace

void _install_bpstat() {
  register_session_snapshot(breakpoint_commands_run);
  // Static because the installed interface is used long after this function has returned.
  static elf_ifunc operations;
  install_hooks<gnu_ifunc_interface>(operations);
}

// The default answers, used when no scripting layer is installed: the breakpoint stops, and there
// is no stop method to conflict with a condition.
bool breakpoint_script_interface::stops(breakpoint *) { return true; }
const char *breakpoint_script_interface::stop_method_title(breakpoint *) { return nullptr; }

breakpoint_script_interface &breakpoint_script_hooks() {
  return *installed_interface<breakpoint_script_interface>();
}

// A breakpoint may have a condition or a script stop method, not both. Raises an error naming the
// script's side when one exists, so call it before setting the condition.
void refuse_condition_beside_stop_method(breakpoint *b) {
  const char *title = breakpoint_script_hooks().stop_method_title(b);
  if (title != nullptr)
    raise_error(
        "Only one stop condition allowed.  There is currently a %s stop condition defined for "
        "this breakpoint.",
        title);
}

void breakpoint_jit_interface::event_hit(zekarch *) {}
void breakpoint_jit_interface::reset() {}

breakpoint_jit_interface &breakpoint_jit_hooks() {
  return *installed_interface<breakpoint_jit_interface>();
}

// Performs the internal work tied to special breakpoints, whether or not the entry stops: the stop
// flag is not consulted.
void bpstat_run_stop_hooks(bpstat *bs) {
  for (; bs != nullptr; bs = bs->next) {
    breakpoint *b = bs->breakpoint_at;
    if (b == nullptr) continue;
    if (is_jit_event_breakpoint(b)) {
      breakpoint_jit_hooks().event_hit(get_frame_arch(get_current_frame()));
    } else if (is_ifunc_resolver_breakpoint(b))
      gnu_ifunc_hooks().resolver_stop(b);
    else if (is_ifunc_resolver_return_breakpoint(b))
      gnu_ifunc_hooks().resolver_return_stop(b);
  }
}

// Writes the start of the stop line, for example Thread 2 "worker" hit, which
// announce_breakpoint_hit continues with Breakpoint 3 and a comma. With a single thread only the
// newline is written, and machine interface output gets nothing.
void print_thread_hit_prefix(ui_out *uiout) {
  if (uiout->is_mi_like_p()) return;
  uiout->output_text("\n");
  if (!several_threads_seen()) return;
  thread_info *thr = inferior_thread();
  uiout->output_text("Thread ");
  uiout->string_field("thread-id", thread_id_text(thr));
  if (thr->name) {
    uiout->output_text(" \"");
    uiout->string_field("name", thr->name->c_str());
    uiout->output_text("\"");
  }
  uiout->output_text(" hit ");
}

print_stop_action ordinary_breakpoint_kind::print_it(bpstat *bs) const {
  bp_location *bl = bs->bp_location_at;
  zek_assert_as(bl != nullptr, "bl != NULL");
  breakpoint *b = bs->breakpoint_at;
  // The architecture may not allow a breakpoint at the requested address; the user is reminded
  // that the stop is elsewhere than asked.
  if (bl->address != bl->requested_address)
    report_warning("Breakpoint %d address previously adjusted from %s to %s.", b->number,
                   hex_string_custom(bl->requested_address, 8), hex_string_custom(bl->address, 8));
  return announce_breakpoint_hit(
      b, b->disposition == disp_del ? "Temporary breakpoint " : "Breakpoint ");
}

print_stop_action announce_breakpoint_hit(breakpoint *b, const char *what) {
  annotation_breakpoint(b->number);
  ui_out *uiout = current_uiout;
  print_thread_hit_prefix(uiout);
  if (uiout->is_mi_like_p()) {
    uiout->string_field("reason", "breakpoint-hit");
    uiout->string_field("disp", disposition_label(b->disposition));
  }
  uiout->output_text(what);
  uiout->signed_field("bkptno", b->number);
  uiout->output_text(", ");
  return PRINT_STOP_SOURCE_AND_LOCATION;
}

// The first entry with a decided action speaks for the whole stop. The library event message is
// printed only when no entry has decided and the stop was a load event.
print_stop_action bpstat_print_reason(bpstat *bs, target_waitkind kind) {
  for (; bs != nullptr; bs = bs->next) {
    print_stop_action val = print_bp_stop_message(bs);
    if (val != PRINT_STOP_UNDECIDED) return val;
  }
  if (kind == TARGET_WAITKIND_LOADED) {
    print_shlib_event_stop(false);
    return PRINT_STOP_NOTHING;
  }
  return PRINT_STOP_UNDECIDED;
}

bool bpstat_any_stop(bpstat *bs) {
  for (; bs != nullptr; bs = bs->next)
    if (bs->stop) return true;
  return false;
}

bool bpstat_signal_explained(bpstat *bs, zek_signal sig) {
  for (; bs != nullptr; bs = bs->next) {
    // The breakpoint is gone, so its kind can no longer be asked; a trap is taken to have come
    // from it, other signals are not.
    if (bs->breakpoint_at == nullptr) {
      if (sig == ZEK_SIGNAL_TRAP) return true;
    } else if (bs->breakpoint_at->ops->accounts_for_signal(bs->breakpoint_at, sig)) {
      return true;
    }
  }
  return false;
}

// Steps through the chain one entry per call. Returns 1 with the number stored, -1 for an entry
// whose breakpoint was deleted, leaving the number untouched, and 0 at the end. The cursor
// advances in the -1 case too, so a caller can simply go on.
int bpstat_next_number(bpstat **bsp, int *num) {
  bpstat *bs = *bsp;
  if (bs == nullptr) return 0;
  *bsp = bs->next;
  if (bs->breakpoint_at == nullptr) return -1;
  *num = bs->breakpoint_at->number;
  return 1;
}

// Finds the first entry for the breakpoint; a breakpoint hit at several locations can have more.
// Passing null would match an entry whose breakpoint was forgotten.
bpstat *bpstat_entry_for(bpstat *bs, breakpoint *b) {
  for (; bs != nullptr; bs = bs->next)
    if (bs->breakpoint_at == b) return bs;
  return nullptr;
}

bpstat *bpstat_duplicate(bpstat *bs) {
  bpstat *head = nullptr, **tail = &head;
  for (; bs != nullptr; bs = bs->next) {
    bpstat *copy = new bpstat(*bs);
    *tail = copy;
    tail = &copy->next;
  }
  return head;
}

void bpstat_free_chain(bpstat **bsp) {
  bpstat *bs = *bsp;
  while (bs != nullptr) {
    // Read before the entry is deleted, as its link goes with it.
    bpstat *next = bs->next;
    delete bs;
    bs = next;
  }
  *bsp = nullptr;
}

// Keeps the current thread's entries, with their stop decisions, but drops their command lists and
// old values, so nothing is left to run for this stop.
void bpstat_drop_actions() {
  thread_info *tp = current_thread_or_null();
  if (tp == nullptr) return;
  for (bpstat *bs = tp->control.stop_bpstat; bs != nullptr; bs = bs->next) {
    bs->commands.reset();
    bs->old_value.reset();
  }
}

void run_breakpoint_command_lists() {
  // If a command fails, the lists still waiting for this stop are discarded instead of running
  // later.
  scope_exit drop_on_error([] { bpstat_drop_actions(); });
  for (;;) {
    // Looked up afresh on each round: a command that resumed the program can leave another thread
    // selected and a new stop chain, whose lists must run next. The loop ends once there is no
    // stopped thread to work on.
    thread_info *tp = current_thread_or_null();
    if (tp == nullptr || !target_supplies_execution_current() || tp->state == THREAD_EXITED ||
        tp->executing)
      break;
    if (run_chain_command_lists(tp->control.stop_bpstat) == 0) break;
  }
  drop_on_error.release();
}

// First deletes temporary breakpoints, but only those that really stopped in this chain; one whose
// condition failed stays. Then deletes those meant to go at any stop, hit or not.
void auto_delete_breakpoints(bpstat *bs) {
  for (; bs != nullptr; bs = bs->next)
    if (bs->breakpoint_at != nullptr && bs->breakpoint_at->disposition == disp_del && bs->stop)
      delete_breakpoint(bs->breakpoint_at);
  for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
    // Taken before the deletion, which unlinks b from the list.
    next = b->next;
    if (b->disposition == disp_del_at_stop) delete_breakpoint(b);
  }
}

// Asks the same hit test as the chain builder but creates no entries and changes no counts, so it
// can be used before a stop status exists.
bool shlib_event_breakpoint_hit(const address_space *aspace, CORE_ADDR addr,
                                const target_waitstatus &ws) {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (!is_shlib_event_breakpoint(b)) continue;
    for (bp_location *bl = b->loc; bl != nullptr; bl = bl->next)
      if (!bl->shlib_disabled && b->ops->breakpoint_hit(bl, aspace, addr, ws)) return true;
  }
  return false;
}

// Leaves the entry in the chain with a null breakpoint, so the stop remains explained:
// bpstat_next_number reports it as -1 and bpstat_signal_explained still accounts for a trap. The
// commands are kept, so a breakpoint deleted by its own list does not cut the others short.
int forget_deleted_breakpoint(thread_info *thread, breakpoint *b) {
  for (bpstat *bs = thread->control.stop_bpstat; bs != nullptr; bs = bs->next)
    if (bs->breakpoint_at == b) {
      bs->breakpoint_at = nullptr;
      bs->old_value.reset();
    }
  return 0;
}

void note_breakpoint_commands_resumed() {
  thread_info *tp = current_thread_or_null();
  // A function called from a command also runs the program, but returns to the same stop, so the
  // remaining commands are still valid and must not be abandoned.
  if (tp != nullptr && tp->control.in_inferior_call) return;
  breakpoint_commands_run.breakpoint_commands_resumed = true;
}

// The commands do the printing, so they run at once, while the chain is still being built, and the
// program does not stop for this entry.
void dprintf_breakpoint_kind::after_condition_holds(bpstat *bs) const {
  bs->stop = false;
  // A temporary one-entry chain carries the commands, so only this list runs and the real entry
  // keeps none to run again after the stop. If a command list is already running, the runner
  // returns at once and this one is dropped.
  bpstat tmp;
  tmp.commands = std::move(bs->commands);
  bs->commands.reset();
  run_chain_command_lists(&tmp);
}
