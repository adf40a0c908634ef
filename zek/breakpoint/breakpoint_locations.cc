// The global location list: every location of every breakpoint in one
// vector sorted by address, duplicates folded so one location per address
// is inserted, vanished locations taken out of the target (or kept a while
// as moribund ones), and the target-side condition bookkeeping.
#include <algorithm>

#include "zek/arch/arch.h"
#include "zek/support/session_reset.h"
#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/symtab/symtab.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

// Keeps the sorted global list of locations in step with the breakpoints that own them, and the
// target in step with that list. An update rebuilds the list, hands over or removes what no longer
// belongs in the target, folds duplicates, and then inserts or refreshes as its mode asks. Code
// that changes breakpoints or conditions first flags the locations concerned, and the next update
// acts on the flags. The address lookups rely on the sort order, so whatever unlinks or adds
// locations must be followed by an update.
static const char zek_source_file[] = "zek/breakpoint";

location_settings location_config;
const char condition_evaluation_auto[] = "auto";
const char condition_evaluation_host[] = "host";
const char condition_evaluation_target[] = "target";

namespace {

bool global_breakpoints() {
  zekarch *arch = target_zekarch();
  return arch != nullptr && zekarch_has_global_breakpoints(arch) != 0;
}

// A location without a program space sorts and compares as number 0.
int pspace_number(const program_space *pspace) { return pspace != nullptr ? pspace->number : 0; }

bool target_evaluates_conditions() {
  return effective_condition_evaluation_mode(location_config.condition_evaluation_in_force) ==
             condition_evaluation_target &&
         top_of_target_stack() != nullptr &&
         top_of_target_stack()->supports_evaluation_of_breakpoint_conditions();
}

// The duplicate flag is cleared just for the question and then restored, because a duplicate may
// be about to take over an insertion or become the first of its group.
bool location_wants_insertion_ignoring_duplicate(bp_location *loc) {
  bool saved = loc->duplicate;
  loc->duplicate = false;
  int wanted = location_wants_insertion(loc);
  loc->duplicate = saved;
  return wanted != 0;
}

// The target is not touched: the other location takes over what was
// inserted, so there is no moment without a breakpoint there.
void swap_insertion(bp_location *left, bp_location *right) {
  // Folding skips tracepoint locations, so they are never marked as duplicates there; a set flag
  // here would mean the bookkeeping is broken.
  if (breakpoint_is_tracepoint_kind(left->owner))
    zek_assert_as(!left->duplicate, "!left->duplicate");
  if (breakpoint_is_tracepoint_kind(right->owner))
    zek_assert_as(!right->duplicate, "!right->duplicate");
  std::swap(left->inserted, right->inserted);
  std::swap(left->duplicate, right->duplicate);
  std::swap(left->needs_update, right->needs_update);
  // What was placed in the target goes with the inserted flag, so a later removal by the new
  // holder undoes exactly that insertion.
  std::swap(left->target_info, right->target_info);
}

// Records how far the saved memory of inserted software breakpoints reaches before and after their
// addresses, at most. With address 0x1001 placed at 0x1000 and a 4-byte shadow, the lead is 1 and
// the tail 0x1004 - 0x1001 = 3.
void update_shadow_extents() {
  bp_chain.max_shadow_lead = bp_chain.max_shadow_tail = 0;
  for (bp_location *bl : bp_chain.global_locations) {
    if (bl->loc_type != bp_loc_software_breakpoint || !bl->inserted ||
        bl->target_info.shadow_len == 0)
      continue;
    CORE_ADDR start = bl->target_info.placed_address;
    CORE_ADDR end = start + bl->target_info.shadow_len;
    zek_assert_as(bl->address >= start, "bl->address >= start");
    zek_assert_as(bl->address < end, "bl->address < end");
    bp_chain.max_shadow_lead = std::max(bp_chain.max_shadow_lead, bl->address - start);
    bp_chain.max_shadow_tail = std::max(bp_chain.max_shadow_tail, end - bl->address);
  }
}

// The first new entry whose address is not below the given one.
size_t lower_bound_by_address(const std::vector<bp_location *> &v, CORE_ADDR addr) {
  return std::lower_bound(v.begin(), v.end(), addr,
                          [](const bp_location *l, CORE_ADDR a) { return l->address < a; }) -
         v.begin();
}

void download_new_tracepoint_locations() {
  // Tracepoints are downloaded by the tracing target; none can download yet.
}

}  // namespace

// Without an architecture the address is shown as a 32-bit one.
const char *bp_paddress(zekarch *arch, CORE_ADDR addr) {
  return target_address_string(arch != nullptr ? zekarch_addr_bit(arch) : 32, addr);
}

address_space *location_address_space(const bp_location *loc) {
  return loc->pspace != nullptr ? loc->pspace->aspace : nullptr;
}

// Turns "auto" into what the current target can do, so the answer may change with the target.
// Modes are compared by pointer: callers must pass one of the three condition_evaluation arrays,
// not another string with the same text.
const char *effective_condition_evaluation_mode(const char *mode) {
  if (mode == condition_evaluation_auto) {
    target_ops *top = top_of_target_stack();
    return top != nullptr && top->supports_evaluation_of_breakpoint_conditions()
               ? condition_evaluation_target
               : condition_evaluation_host;
  }
  return mode;
}

// Address comes first because lookups search by it. At one address and program space, permanent
// locations precede others, so one of them becomes the first that folding keeps. The final pointer
// comparison makes distinct locations never tie, as both the sort and the merge use this order.
bool location_order_less(const bp_location *a, const bp_location *b) {
  if (a->address != b->address) return a->address < b->address;
  int pa = pspace_number(a->pspace), pb = pspace_number(b->pspace);
  if (pa != pb) return pa < pb;
  if (a->permanent != b->permanent) return a->permanent;
  int na = a->owner != nullptr ? a->owner->number : 0;
  int nb = b->owner != nullptr ? b->owner->number : 0;
  if (na != nb) return na < nb;
  return std::less<const bp_location *>()(a, b);
}

int addresses_match_in_space(const address_space *s1, CORE_ADDR a1, const address_space *s2,
                             CORE_ADDR a2) {
  return a1 == a2 && (s1 == s2 || global_breakpoints());
}

// A location with a length covers a half-open range: 4 bytes at 0x1000 cover 0x1000 to 0x1003 but
// not 0x1004. With length zero only the exact address matches.
int location_covers_address(const bp_location *loc, const address_space *s, CORE_ADDR a) {
  const address_space *ls = location_address_space(loc);
  if (addresses_match_in_space(ls, loc->address, s, a)) return 1;
  return loc->length != 0 && (ls == s || global_breakpoints()) && loc->address <= a &&
         a < loc->address + loc->length;
}

// Unlike code breakpoints, watchpoints must share the address space even where breakpoints are
// global. The type has to be equal too, so a read and an access watchpoint on the same bytes do
// not match.
int watchpoint_locations_match(const bp_location *loc1, const bp_location *loc2) {
  zek_assert_as(loc1->owner != nullptr, "w1 != NULL");
  zek_assert_as(loc2->owner != nullptr, "w2 != NULL");
  return loc1->owner->type == loc2->owner->type &&
         location_address_space(loc1) == location_address_space(loc2) &&
         loc1->address == loc2->address && loc1->length == loc2->length;
}

int breakpoint_locations_match(const bp_location *loc1, const bp_location *loc2) {
  zek_assert_as(loc1->owner != nullptr, "loc1->owner != NULL");
  zek_assert_as(loc2->owner != nullptr, "loc2->owner != NULL");
  bool hw1 = is_hardware_watchpoint(loc1->owner), hw2 = is_hardware_watchpoint(loc2->owner);
  // A hardware watchpoint never matches a code location, even at the same address; neither could
  // stand in for the other in the target.
  if (hw1 != hw2) return 0;
  if (hw1) return watchpoint_locations_match(loc1, loc2);
  bool tp1 = breakpoint_is_tracepoint_kind(loc1->owner);
  bool tp2 = breakpoint_is_tracepoint_kind(loc2->owner);
  // Tracepoints of different owners stay apart even at one address, since each collects for
  // itself.
  if (tp1 && tp2) return loc1->owner == loc2->owner && loc1->address == loc2->address;
  if (tp1 != tp2) return 0;
  return addresses_match_in_space(location_address_space(loc1), loc1->address,
                                  location_address_space(loc2), loc2->address) &&
         loc1->length == loc2->length;
}

int location_wants_insertion(bp_location *loc) {
  breakpoint *b = loc->owner;
  // A location whose owner was cleared, as for a moribund one, is never wanted.
  if (b == nullptr || b->enable_state != bp_enabled || b->disposition == disp_del_at_stop) return 0;
  // One being deleted stops nothing any more: a call its deletion's
  // observers make must not trap there.
  if (b->deleting) return 0;
  if (!loc->enabled || loc->shlib_disabled || loc->duplicate) return 0;
  if (b->number > 0 && loc->pspace != nullptr && loc->pspace->executing_startup) return 0;
  if (loc->pspace != nullptr && loc->pspace->breakpoints_blocked) return 0;
  // While a thread steps past this address, a breakpoint here would trap it again at once. The
  // exception is the single-step breakpoint of the very thread that is stepping, which is needed
  // to end the step.
  if ((loc->loc_type == bp_loc_software_breakpoint ||
       loc->loc_type == bp_loc_hardware_breakpoint) &&
      step_over_covers_address(location_address_space(loc), loc->address) &&
      !(is_single_step_breakpoint(b) && thread_steps_over_breakpoint(b->thread))) {
    if (run_control.debug_infrun)
      debug_log_printf("infrun: skipping breakpoint: stepping past insn at: %s\n",
                       bp_paddress(loc->arch, loc->address));
    return 0;
  }
  if (loc->loc_type == bp_loc_hardware_watchpoint && step_over_removes_watchpoints()) {
    if (run_control.debug_infrun)
      debug_log_printf(
          "infrun: stepping past non-steppable watchpoint. skipping watchpoint at %s:%d\n",
          bp_paddress(loc->arch, loc->address), loc->length);
    return 0;
  }
  return 1;
}

// Where the target cannot itself say that a stop came from a breakpoint, a late stop at a removed
// one would look like a plain trap, so the location is remembered for a while. Watchpoints are not
// kept this way.
bool location_needs_moribund_period(const bp_location *loc) {
  target_ops *top = top_of_target_stack();
  if (loc->loc_type == bp_loc_software_breakpoint)
    return top == nullptr || !top->supports_stopped_by_sw_breakpoint();
  if (loc->loc_type == bp_loc_hardware_breakpoint)
    return top == nullptr || !top->supports_stopped_by_hw_breakpoint();
  return false;
}

// The result points into the vector itself: callers may step forward from it through equal
// addresses, but it is invalid once the list is rebuilt.
bp_location **first_location_at_address(CORE_ADDR addr) {
  size_t i = lower_bound_by_address(bp_chain.global_locations, addr);
  if (i == bp_chain.global_locations.size() || bp_chain.global_locations[i]->address != addr)
    return nullptr;
  return &bp_chain.global_locations[i];
}

// The callback must not cause an update of the list, which would invalidate this iteration.
void for_each_location(const std::function<void(bp_location *)> &fn) {
  for (bp_location *bl : bp_chain.global_locations) fn(bl);
}

int moribund_location_here(const address_space *s, CORE_ADDR addr) {
  for (bp_location *loc : bp_chain.moribund_locations)
    if (location_covers_address(loc, s, addr)) return 1;
  return 0;
}

void retire_moribund_locations() {
  // The last entry fills the gap of a retired one, and i stays put so that the moved entry is
  // counted down in this same round. The order of this vector does not matter.
  for (size_t i = 0; i < bp_chain.moribund_locations.size();) {
    bp_location *loc = bp_chain.moribund_locations[i];
    if (--loc->events_till_retirement == 0) {
      decref_bp_location(&loc);
      bp_chain.moribund_locations[i] = bp_chain.moribund_locations.back();
      bp_chain.moribund_locations.pop_back();
    } else {
      ++i;
    }
  }
}

void flag_location_condition_changed(bp_location *loc) {
  if (!target_evaluates_conditions()) return;
  if (loc->owner != nullptr && is_code_breakpoint_kind(loc->owner))
    loc->condition_changed = condition_modified;
}

// Only the flag is set here; the next update of the global list carries the change to the target.
void mark_breakpoint_conditions_modified(breakpoint *b) {
  if (!target_evaluates_conditions() || !is_code_breakpoint_kind(b)) return;
  for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next)
    loc->condition_changed = condition_modified;
}

void force_target_condition_resend(program_space *pspace, CORE_ADDR addr) {
  if (!target_evaluates_conditions()) return;
  bp_location **first = first_location_at_address(addr);
  if (first == nullptr) return;
  for (bp_location **p = first;
       p != bp_chain.global_locations.data() + bp_chain.global_locations.size() &&
       (*p)->address == addr;
       ++p) {
    bp_location *loc = *p;
    if (is_code_breakpoint_kind(loc->owner) &&
        pspace_number(loc->pspace) == pspace_number(pspace)) {
      // The state becomes updated, not modified, so the update loop does not start the same resend
      // again. Dropping the bytecode keeps an old condition from being reused.
      loc->condition_changed = condition_updated;
      loc->cond_bytecode = nullptr;
    }
  }
}

// Global breakpoints count as wanted even with nothing running. Otherwise the target must have
// execution, and either a setting, the target's way of hiding breakpoints, or a thread that runs
// or has an unreported stop must call for them.
int breakpoints_wanted_in_target_now() {
  if (global_breakpoints()) return 1;
  if (!target_supplies_execution_current()) return 0;
  if (location_config.keep_breakpoints_inserted) return 1;
  if (top_of_target_stack()->keeps_breakpoints_unseen()) return 1;
  for (thread_info *tp : all_threads_list()) {
    if (tp->executing) return 1;
    if (tp->state != THREAD_EXITED && tp->resumed && tp->suspend.waitstatus_pending_p) return 1;
  }
  return 0;
}

void update_global_location_list(ugll_insert_mode mode) {
  // The old list is kept aside because it alone still knows locations whose breakpoint has dropped
  // them, and those may be in the target.
  std::vector<bp_location *> old_locations = std::move(bp_chain.global_locations);
  bp_chain.global_locations.clear();
  // The old list is sorted already (a location's address, program space,
  // permanence and owner never change while it is listed): only the
  // locations new to it are sorted, then merged with those that stay, so
  // that an update after one creation does not sort every location again.
  static unsigned update_mark = 0;
  ++update_mark;
  std::vector<bp_location *> added;
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) {
      // The mark tells in one pass which old entries still have an owner's link: those without
      // this round's value have left.
      loc->location_list_mark = update_mark;
      if (!loc->in_location_list) added.push_back(loc);
    }
  std::vector<bp_location *> staying;
  staying.reserve(old_locations.size());
  // Picked in their old order, so staying is sorted as the merge requires.
  for (bp_location *loc : old_locations)
    if (loc->location_list_mark == update_mark)
      staying.push_back(loc);
    else
      loc->in_location_list = false;
  std::sort(added.begin(), added.end(), location_order_less);
  bp_chain.global_locations.resize(staying.size() + added.size());
  std::merge(staying.begin(), staying.end(), added.begin(), added.end(),
             bp_chain.global_locations.begin(), location_order_less);
  for (bp_location *loc : added) loc->in_location_list = true;
  update_shadow_extents();

  // Old and new are both sorted: one forward cursor pairs them.
  size_t cursor = 0;
  CORE_ADDR last_addr = 0;
  int last_pspace_num = -1;
  for (bp_location *old_loc : old_locations) {
    // The entries from cursor up to run_end share the old location's address. With old 0x10, 0x20
    // and new 0x10, 0x18, 0x20, the second round moves the cursor to index 2 and ends the run at
    // 3. The cursor stays at the run's start, so a second old entry at that address sees it whole.
    while (cursor < bp_chain.global_locations.size() &&
           bp_chain.global_locations[cursor]->address < old_loc->address)
      ++cursor;
    size_t run_end = cursor;
    while (run_end < bp_chain.global_locations.size() &&
           bp_chain.global_locations[run_end]->address == old_loc->address)
      ++run_end;

    bool found = false;
    for (size_t i = cursor; i < run_end; ++i) {
      bp_location *e = bp_chain.global_locations[i];
      // One resend covers the code locations of that address and program space, so following old
      // entries with the same pair need not repeat it.
      if (e->condition_changed == condition_modified &&
          (last_addr != old_loc->address || last_pspace_num != pspace_number(old_loc->pspace))) {
        force_target_condition_resend(e->pspace, e->address);
        last_pspace_num = pspace_number(old_loc->pspace);
      }
      if (e == old_loc) found = true;
    }
    last_addr = old_loc->address;
    // The conditions of a vanished location may have been merged into what the target holds for
    // this address, so those left there have to be sent anew.
    if (!found) force_target_condition_resend(old_loc->pspace, old_loc->address);

    bool removed = false;
    if (old_loc->inserted) {
      // An inserted location stays as it is only if it is still listed and still wanted; being
      // disabled is enough to lose its place.
      if (!(found && location_wants_insertion(old_loc))) {
        bool kept = false;
        if (old_loc->loc_type != bp_loc_other && old_loc->owner != nullptr) {
          for (size_t i = cursor; i < run_end && !kept; ++i) {
            bp_location *e = bp_chain.global_locations[i];
            if (!breakpoint_locations_match(e, old_loc)) continue;
            if (is_hardware_watchpoint(old_loc->owner)) {
              zek_assert_as(is_hardware_watchpoint(e->owner),
                            "is_hardware_watchpoint (loc2->owner)");
              // swap_insertion does not carry the access type, so it is copied here for the entry
              // that may take the insertion over.
              e->watchpoint_type = old_loc->watchpoint_type;
            }
            // The other entry is probably marked as a duplicate of this one, which must not keep
            // it from being chosen.
            if (e != old_loc && location_wants_insertion_ignoring_duplicate(e)) {
              swap_insertion(old_loc, e);
              kept = true;
            }
          }
        }
        if (!kept) {
          int failed = 0;
          try {
            failed = remove_breakpoint(old_loc);
          } catch (const zek_exception_error &ex) {
            // A lost line holds nothing any more; raising here would leave
            // the list half rebuilt and a deleted owner unfreed.
            if (ex.error != ERRCODE_TARGET_CLOSED) throw;
            old_loc->inserted = false;
          }
          // A failed removal is only reported; the rest of the list still has to be processed.
          if (failed != 0)
            stdout_printf_paged("warning: Error removing breakpoint %d\n",
                                old_loc->owner != nullptr ? old_loc->owner->number : 0);
          removed = true;
        }
      }
    }

    if (!found) {
      if (removed && target_is_non_stop_p() && location_needs_moribund_period(old_loc)) {
        // The waiting time grows with the threads that may still have a stop to report: 4 threads
        // give 3 * (4 + 1) = 15 events.
        old_loc->events_till_retirement = 3 * (count_all_threads() + 1);
        old_loc->owner = nullptr;
        // The list's reference passes to the moribund vector and is dropped on retirement; in the
        // other branch it is dropped at once.
        bp_chain.moribund_locations.push_back(old_loc);
      } else {
        old_loc->owner = nullptr;
        decref_bp_location(&old_loc);
      }
    }
  }

  // Fold duplicates: the first matching location of each run is the one
  // that may be inserted.
  bp_location *first_hw_watch = nullptr, *first_read_watch = nullptr;
  bp_location *first_access_watch = nullptr, *first_other = nullptr;
  for (bp_location *e : bp_chain.global_locations) {
    breakpoint *b = e->owner;
    // Unwanted locations are passed over and never become the first of a group, so a disabled one
    // cannot turn an enabled one at its address into a duplicate.
    if (!location_wants_insertion_ignoring_duplicate(e) || e->loc_type == bp_loc_other ||
        breakpoint_is_tracepoint_kind(b)) {
      e->condition_changed = condition_unchanged;
      continue;
    }
    // Watchpoints of different accesses are inserted apart.
    bp_location **const watch_firsts[] = {&first_hw_watch, &first_read_watch, &first_access_watch};
    // Comparing with the latest first of each class is enough because equal addresses are
    // adjacent. Separate firsts keep a watchpoint in between from breaking up a group of code
    // breakpoints.
    bp_location **first =
        is_hardware_watchpoint(b) ? watch_firsts[watchpoint_access_of(b->type)] : &first_other;
    if (*first == nullptr || !breakpoint_locations_match(e, *first)) {
      *first = e;
      e->duplicate = false;
      if (is_code_breakpoint_kind(b) && e->condition_changed != condition_unchanged) {
        // The condition state is used up here and becomes needs_update on the one location that
        // stands for the group in the target.
        e->needs_update = true;
        e->condition_changed = condition_unchanged;
      }
      continue;
    }
    // If the later one is in the target, its insertion moves to the first without touching the
    // target. With breakpoints 1 and 2 at one address and only 2 inserted, 1 becomes the inserted
    // one and 2 its duplicate.
    if (e->inserted) swap_insertion(e, *first);
    e->duplicate = true;
    e->condition_changed = condition_unchanged;
  }

  switch (mode) {
    case ugll_insert_now:
      insert_pending_locations();
      download_new_tracepoint_locations();
      break;
    case ugll_insert_if_wanted:
      if (breakpoints_wanted_in_target_now()) insert_pending_locations();
      download_new_tracepoint_locations();
      break;
    case ugll_no_insertion:
      // Nothing new is inserted in this mode, but locations already in the target still receive
      // changed conditions.
      if (breakpoints_wanted_in_target_now()) resend_inserted_locations();
      break;
  }
}

// Only zek_exception_error is swallowed, and steps done before the error are not undone.
void update_global_location_list_quietly(ugll_insert_mode mode) {
  try {
    update_global_location_list(mode);
  } catch (const zek_exception_error &) {
  }
}

void apply_condition_evaluation_choice() {
  target_ops *top = top_of_target_stack();
  if (location_config.condition_evaluation_choice == condition_evaluation_target &&
      (top == nullptr || !top->supports_evaluation_of_breakpoint_conditions())) {
    // The refused choice is set back, so the setting shown to the user matches what is in force.
    location_config.condition_evaluation_choice = location_config.condition_evaluation_in_force;
    report_warning(
        "Target does not support breakpoint condition evaluation.\nUsing host evaluation mode "
        "instead.");
    return;
  }
  const char *new_mode =
      effective_condition_evaluation_mode(location_config.condition_evaluation_choice);
  const char *old_mode =
      effective_condition_evaluation_mode(location_config.condition_evaluation_in_force);
  // Has to be set before the loop, because flag_location_condition_changed asks
  // target_evaluates_conditions, which reads the mode in force.
  location_config.condition_evaluation_in_force = location_config.condition_evaluation_choice;
  // Going from "auto" to "target" on a target that evaluates conditions ends here: the name
  // changes, but both mean the same and nothing has to be resent.
  if (new_mode == old_mode) return;
  for (bp_location *loc : bp_chain.global_locations) {
    // Towards the host the flagging call would return at once, so inserted locations are marked
    // directly to have their target-side conditions refreshed.
    if (new_mode == condition_evaluation_target)
      flag_location_condition_changed(loc);
    else if (loc->inserted && is_code_breakpoint_kind(loc->owner))
      loc->needs_update = true;
  }
  update_global_location_list(ugll_insert_if_wanted);
}

// Clears the pointers before they dangle. Such a location is afterwards printed by its symbolic
// address instead of file and line.
void locations_forget_objfile(objfile *objf) {
  for (bp_location *loc : bp_chain.global_locations)
    if (loc->symtab != nullptr && loc->symtab->compunit != nullptr &&
        loc->symtab->compunit->objfile_owner == objf) {
      loc->symtab = nullptr;
      // The function symbol goes with the object file's symbols.
      loc->symbol = nullptr;
    }
}

void forget_program_space_breakpoints(program_space *pspace) {
  for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
    // Read before the deletion, after which b may no longer be used.
    next = b->next;
    if (b->pspace == pspace) delete_breakpoint(b);
  }
  // Breakpoints not tied to this program space survive but lose their locations in it. Those are
  // only unlinked here and stay in the global list until the update below removes and releases
  // them.
  for (bp_location *loc : bp_chain.global_locations) {
    if (loc->pspace != pspace) continue;
    breakpoint *b = loc->owner;
    for (bp_location **link = &b->loc; *link != nullptr; link = &(*link)->next)
      if (*link == loc) {
        *link = loc->next;
        break;
      }
  }
  update_global_location_list(ugll_no_insertion);
}

// Moves the locations of one program space, or all of them if pspace is null, to a separate chain
// in their old order. The global list is not touched, so the caller has to follow up with an
// update.
bp_location *detach_locations_of_program_space(breakpoint *b, program_space *pspace) {
  bp_location *head = nullptr, **tail = &head;
  for (bp_location **link = &b->loc; *link != nullptr;) {
    bp_location *loc = *link;
    if (pspace == nullptr || loc->pspace == pspace) {
      *link = loc->next;
      // Cut from the old chain after its successor has been linked in, so the returned chain ends
      // at the last location moved.
      loc->next = nullptr;
      *tail = loc;
      tail = &loc->next;
    } else {
      link = &loc->next;
    }
  }
  return head;
}

void _install_breakpoint_locations() { register_session_snapshot(location_config); }
