// Watchpoint stops: which hardware watchpoints the target says triggered,
// the value check that decides whether a watchpoint really stops, the
// "Old value"/"New value" reports, scope exits, and the housekeeping run
// control asks for (writes by the debugger, inferior calls, single-stepping).
#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/cli/cli_style.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/exceptions.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/types/types.h"
#include "zek/support/annotate.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_fetch.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

// When the target stops, note_triggered_watchpoints marks every hardware watchpoint as triggered,
// not triggered or unknown, and breakpoint_hit and check_stop_status then act on that mark.
// check_stop_status has check_watchpoint_value evaluate the expression again and, if the value
// changed, move the previous value into the bpstat, from which print_it later prints it beside the
// watchpoint's current one. The order must therefore be mark, check, print. The remaining
// functions walk the same global breakpoint list to drop cached values after a debugger write, to
// suspend watchpoints around a call and to answer queries about active ones.
static const char zek_source_file[] = "zek/breakpoint";

namespace {

enum class watch_check { ignore, changed, not_changed, deleted };

// A null value stands for one that could not be read, so two nulls are equal and a null against a
// real value is a change. Lengths are compared before bytes so that the byte comparison stays
// inside both values.
bool values_differ(value *old_val, value *new_val) {
  if ((old_val == nullptr) != (new_val == nullptr)) return true;
  if (old_val == nullptr) return false;
  LONGEST len = static_cast<LONGEST>(TYPE_LENGTH(value_type(old_val)));
  if (len != static_cast<LONGEST>(TYPE_LENGTH(value_type(new_val)))) return true;
  return !value_byte_ranges_equal(old_val, 0, new_val, 0, len);
}

// Errors from evaluating the expression pass through to check_stop_status, which deletes the
// watchpoint.
watch_check check_watchpoint_value(bpstat *bs) {
  watchpoint *w = static_cast<watchpoint *>(bs->breakpoint_at);
  if (!watchpoint_thread_in_scope(w)) return watch_check::ignore;

  bool within_current_scope = true;
  // A null exp_block means the expression uses no locals, so it has no scope to leave and the
  // frame checks are skipped.
  if (w->exp_block != nullptr) {
    frame_info *frame = get_current_frame();
    // While the current function's frame is already torn down, the scope frame may not be found by
    // unwinding. Ignoring this stop keeps the watchpoint from being deleted as out of scope too
    // early.
    if (zekarch_stack_frame_destroyed_p(get_frame_arch(frame), get_frame_pc(frame)))
      return watch_check::ignore;
    frame_info *fr = find_frame_by_id(w->scope_frame);
    within_current_scope = false;
    if (fr != nullptr) {
      symbol *function = get_frame_function_symbol(fr);
      const block *fn_block = function != nullptr ? function->value.blk : nullptr;
      // A frame without a function symbol is accepted, since there is no block that could
      // contradict the match by frame id.
      if (fn_block == nullptr || block_contained_in(w->exp_block, fn_block, true)) {
        within_current_scope = true;
        // Locals in the expression are looked up in the selected frame, so the scope frame has to
        // be selected before the evaluation, even when the program stopped in a deeper call.
        make_frame_selected(fr);
      }
    }
  }

  if (within_current_scope) {
    // Kinds that do not compare values report a change at once, leaving w->value as it is and
    // bs->old_value empty.
    if (!watchpoint_kind_of(w).compares_values()) return watch_check::changed;
    value *new_val = nullptr, *result = nullptr;
    // A watchpoint follows memory as it changes: a store pending in a
    // delay slot counts once it has run, as the hardware sees it.
    hardware_view_scope hardware;
    int pc = 0;
    fetch_expression_value(w->parsed_exp.get(), &pc, &new_val, &result, nullptr, false);
    value_counted_ref fresh;
    if (w->value_bitsize != 0)
      fresh = extract_watched_bitfield(w, new_val);
    else if (new_val != nullptr)
      fresh = value_counted_ref::new_reference(new_val);
    if (!values_differ(w->value.get(), fresh.get())) return watch_check::not_changed;
    // The old value has to be moved out before the next line overwrites it. The fresh value then
    // serves as the baseline for the next check: going from 5 to 7 leaves 5 in bs and 7 in w.
    bs->old_value = std::move(w->value);
    w->value = std::move(fresh);
    // This is set even when the fresh value is null, so that a value known to be unreadable
    // differs from one that has been dropped.
    w->value_valid = true;
    return watch_check::changed;
  }

  ui_out *uiout = current_uiout;
  if (uiout->is_mi_like_p()) uiout->string_field("reason", "watchpoint-scope");
  uiout->output_text("\nWatchpoint ");
  uiout->signed_field("wpnum", w->number);
  uiout->output_text(
      " deleted because the program has left the block in\n"
      "which its expression is valid.\n");
  // Only the commands go now. The watchpoint itself has to last until the next stop because bs
  // still points to it.
  w->commands.reset();
  watchpoint_del_at_next_stop(w);
  return watch_check::deleted;
}

// Access watchpoints count here too, as the test only leaves out read watchpoints.
bool some_write_watchpoint_triggered() {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (is_hardware_watchpoint(b) && !is_read_watchpoint(b) &&
        static_cast<watchpoint *>(b)->watchpoint_triggered == watch_triggered_yes)
      return true;
  return false;
}

void begin_watch_report(bpstat *bs) {
  annotation_watchpoint(bs->breakpoint_at->number);
  print_thread_hit_prefix(current_uiout);
}

}  // namespace

bool watchpoint_kind::reported_access_hits(const bp_location *loc, CORE_ADDR addr) const {
  return top_of_target_stack()->watchpoint_addr_within_range(addr, loc->address, loc->length);
}

// Both addresses are compared under the mask. With mask 0xffffff00 and a location at 0x1000, an
// access at 0x1034 reduces to 0x1000 and hits, while 0x1134 reduces to 0x1100 and does not.
bool masked_watchpoint_kind::reported_access_hits(const bp_location *loc, CORE_ADDR addr) const {
  const CORE_ADDR mask = static_cast<const watchpoint *>(loc->owner)->hw_mask;
  return (addr & mask) == (loc->address & mask);
}

// The result says whether a watchpoint caused the stop, not whether a known one matched: it is
// true even if the reported address hits no location and every mark ends up as not triggered.
bool note_triggered_watchpoints(const target_waitstatus &) {
  target_ops *top = top_of_target_stack();
  auto set_all = [](watch_triggered state) {
    for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
      if (is_hardware_watchpoint(b)) static_cast<watchpoint *>(b)->watchpoint_triggered = state;
  };
  if (top == nullptr || !top->stopped_by_watchpoint()) {
    set_all(watch_triggered_no);
    return false;
  }
  CORE_ADDR addr = 0;
  if (!top->stopped_data_address(&addr)) {
    // Without a data address no watchpoint can be ruled out, so the decision is left to the value
    // check.
    set_all(watch_triggered_unknown);
    return true;
  }
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (!is_hardware_watchpoint(b)) continue;
    watchpoint *w = static_cast<watchpoint *>(b);
    // The mark from the previous stop is cleared first, because the loop below only ever sets it
    // to yes.
    w->watchpoint_triggered = watch_triggered_no;
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) {
      if (watchpoint_kind_of(w).reported_access_hits(loc, addr)) {
        w->watchpoint_triggered = watch_triggered_yes;
        break;
      }
    }
  }
  return true;
}

// Only a definite "not triggered" rules out a hit. An unknown mark passes, and so do software
// watchpoints, which get no mark from the target.
int watchpoint_kind::breakpoint_hit(const bp_location *bl, const address_space *, CORE_ADDR,
                                    const target_waitstatus &) const {
  const breakpoint *b = bl->owner;
  if (is_hardware_watchpoint(b) &&
      static_cast<const watchpoint *>(b)->watchpoint_triggered == watch_triggered_no)
    return 0;
  return 1;
}

void watchpoint_kind::check_stop_status(bpstat *bs) const {
  breakpoint *b = bs->breakpoint_at;
  zek_assert_as(b != nullptr && is_watchpoint(b), "is_watchpoint (bs->breakpoint_at)");
  zek_assert_as(bs->bp_location_at != nullptr, "bl != NULL");
  watchpoint *w = static_cast<watchpoint *>(b);

  // With an unknown trigger, comparing values can still settle a write watchpoint. It cannot show
  // whether memory was merely read, so read and access watchpoints do not stop in that case.
  bool must_check = is_software_watchpoint(b) || w->watchpoint_triggered == watch_triggered_yes ||
                    (w->watchpoint_triggered == watch_triggered_unknown && is_write_watchpoint(b) &&
                     is_hardware_watchpoint(b));
  if (!must_check) {
    bs->print_how = PRINT_HOW_NOTHING;
    bs->stop = false;
    return;
  }

  watch_check e;
  try {
    e = check_watchpoint_value(bs);
  } catch (const zek_exception_error &ex) {
    report_exception_prefixed(zek_stderr, ex, "Error evaluating expression for watchpoint %d\n",
                              b->number);
    stdout_printf_paged("Watchpoint %d deleted.\n", b->number);
    watchpoint_del_at_next_stop(w);
    e = watch_check::deleted;
  }

  switch (e) {
    case watch_check::ignore:
      bs->print_how = PRINT_HOW_NOTHING;
      bs->stop = false;
      break;
    case watch_check::deleted:
      // The message is already out, so nothing more is printed; bs->stop keeps the value it came
      // in with.
      bs->print_how = PRINT_HOW_DONE;
      break;
    case watch_check::not_changed:
      // An unchanged value silences only write watchpoints. For read and access watchpoints the
      // access itself is the event, so the stop stands.
      if (is_write_watchpoint(b)) {
        bs->print_how = PRINT_HOW_NOTHING;
        bs->stop = false;
      }
      break;
    case watch_check::changed:
      // A changed value under a read watchpoint points to a write. For location type 1 the stop is
      // dropped only if some other write or access watchpoint also triggered.
      if (is_read_watchpoint(b)) {
        int wp_type = bs->bp_location_at->watchpoint_type;
        if (wp_type == 2 || (wp_type == 1 && some_write_watchpoint_triggered())) {
          // Taken for a write: a read watchpoint does not stop on it.
          bs->print_how = PRINT_HOW_NOTHING;
          bs->stop = false;
        }
      }
      break;
  }
}

void print_watchpoint_value(value *val, ui_file *stream) {
  if (val == nullptr) {
    puts_styled_unpaged("<unreadable>", metadata_style().style(), stream);
    return;
  }
  value_print_options opts;
  copy_user_print_options(&opts);
  print_value_top_level(val, stream, &opts);
}

void mention_breakpoint(breakpoint *b) {
  b->ops->print_mention(b);
  current_uiout->output_text("\n");
}

print_stop_action watchpoint_kind::print_it(bpstat *bs) const {
  zek_assert_as(bs->bp_location_at != nullptr, "bs->bp_location_at != NULL");
  breakpoint *b = bs->breakpoint_at;
  watchpoint *w = static_cast<watchpoint *>(b);
  ui_out *uiout = current_uiout;
  begin_watch_report(bs);
  bool mi = uiout->is_mi_like_p();
  string_file stb;
  auto value_line = [&](const char *label, value *v, const char *field) {
    uiout->output_text(label);
    // The buffer is shared by both value lines; without clearing it, the new value would be
    // printed after the old one's text.
    stb.clear();
    print_watchpoint_value(v, &stb);
    uiout->stream_field(field, stb);
  };
  // The reason (machine interface only), the mention and the value lines;
  // an access watchpoint without an old value names its reason after the
  // mention.
  auto report = [&](const char *reason, bool reason_first, bool old_and_new,
                    const char *single_field) {
    if (mi && reason_first) uiout->string_field("reason", reason);
    mention_breakpoint(b);
    if (mi && !reason_first) uiout->string_field("reason", reason);
    ui_out_emit_tuple tuple(uiout, "value");
    if (old_and_new) {
      value_line("\nOld value = ", bs->old_value.get(), "old");
      value_line("\nNew value = ", w->value.get(), "new");
    } else {
      value_line("\nValue = ", w->value.get(), single_field);
    }
    uiout->output_text("\n");
  };
  if (is_read_watchpoint(b)) {
    report("read-watchpoint-trigger", true, false, "value");
  } else if (is_access_watchpoint(b)) {
    // An old value is present only if the check found a change. A read of 5 prints one "Value"
    // line, a write from 5 to 7 prints both, and a change from an unreadable value prints one line
    // because its old value is null.
    if (bs->old_value)
      report("access-watchpoint-trigger", true, true, nullptr);
    else
      report("access-watchpoint-trigger", false, false, "new");
  } else if (is_write_watchpoint(b)) {
    report("watchpoint-trigger", true, true, nullptr);
  }
  return PRINT_STOP_UNDECIDED;
}

// The report gives no values, only the advice to look at the instruction. The watchpoint must have
// exactly one location.
print_stop_action masked_watchpoint_kind::print_it(bpstat *bs) const {
  breakpoint *b = bs->breakpoint_at;
  zek_assert_as(b->loc != nullptr && b->loc->next == nullptr, "b->loc && b->loc->next == NULL");
  ui_out *uiout = current_uiout;
  begin_watch_report(bs);
  if (!is_hardware_watchpoint(b))
    raise_internal_error(zek_source_file, __LINE__, "Invalid hardware watchpoint type.");
  const char *reason = is_read_watchpoint(b)     ? "read-watchpoint-trigger"
                       : is_access_watchpoint(b) ? "access-watchpoint-trigger"
                                                 : "watchpoint-trigger";
  if (uiout->is_mi_like_p()) uiout->string_field("reason", reason);
  mention_breakpoint(b);
  uiout->output_text(
      "\nCheck the underlying instruction at PC for the memory\n"
      "address and value which triggered this watchpoint.\n");
  uiout->output_text("\n");
  return PRINT_STOP_UNDECIDED;
}

// Drops the cached value of each enabled hardware write watchpoint that overlaps the LEN bytes at
// ADDR, since that value no longer describes memory after the write.
void invalidate_watched_values(inferior *, CORE_ADDR addr, ssize_t len, const zek_byte *) {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (!is_write_watchpoint(b) || !is_hardware_watchpoint(b) || b->enable_state != bp_enabled)
      continue;
    watchpoint *w = static_cast<watchpoint *>(b);
    if (!w->value_valid || !w->value) continue;
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) {
      if (loc->loc_type != bp_loc_hardware_watchpoint) continue;
      // Both ranges are half-open. For a 4-byte location at 0x1000, a 4-byte write at 0x1002
      // overlaps, while one at 0x1004 only touches the end and leaves the value alone.
      if (loc->address + static_cast<CORE_ADDR>(loc->length) > addr &&
          addr + static_cast<CORE_ADDR>(len) > loc->address) {
        w->value.reset();
        w->value_valid = false;
        break;
      }
    }
  }
}

void disable_watchpoints_for_call() {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (is_watchpoint(b) && b->enable_state == bp_enabled) {
      // A state of its own, rather than plain disabled, lets enable_watchpoints_after_call restore
      // exactly these and leave alone those that were disabled before the call.
      b->enable_state = bp_disabled_for_call;
      update_global_location_list(ugll_no_insertion);
    }
}

void enable_watchpoints_after_call() {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (is_watchpoint(b) && b->enable_state == bp_disabled_for_call) {
      b->enable_state = bp_enabled;
      update_global_location_list(ugll_insert_if_wanted);
    }
}

bool software_watchpoint_active() {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (is_software_watchpoint(b) && b->enable_state == bp_enabled && b->loc != nullptr)
      return true;
  return false;
}

// Read watchpoints are passed over, so a true result means an inserted watchpoint that a write can
// trigger.
bool hw_watchpoint_inserted_in_range(const address_space *aspace, CORE_ADDR addr, ULONGEST len) {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (!is_hardware_watchpoint(b) || is_read_watchpoint(b)) continue;
    if (b->enable_state != bp_enabled) continue;
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) {
      if (!loc->inserted || location_address_space(loc) != aspace) continue;
      CORE_ADDR l = std::max(loc->address, addr);
      CORE_ADDR h = std::min(loc->address + static_cast<CORE_ADDR>(loc->length), addr + len);
      // The intersection is non-empty only if l is below h. Location 0x1000 to 0x1008 against 4
      // bytes at 0x1006 gives 0x1006 < 0x1008, so true; a query starting at 0x1008 or with length
      // 0 gives false.
      if (l < h) return true;
    }
  }
  return false;
}
