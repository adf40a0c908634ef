// Re-setting breakpoint locations when the program's symbols change: every
// breakpoint re-resolves its location and its locations are replaced, so
// pending breakpoints resolve; and the clean-ups of an exec and of a new
// run of the inferior.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/lang/language.h"
#include "zek/support/exceptions.h"
#include "zek/support/installed_interface.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/solib.h"
#include "zek/target/target_terminal.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab_hooks.h"
#include "zek/support/ui.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

// Resolves each breakpoint's location again and swaps the new locations in, while carrying over
// what the user disabled. A re-set runs through the breakpoint's ops to default_location_re_set,
// which decodes the start and any range end and hands both to replace_breakpoint_locations. While
// a library or program space is unavailable, a failed lookup keeps the old locations instead of
// dropping them. The remaining functions mark, delete or hide breakpoints on exec, a new run,
// library unload, startup, fork and thread exit. They share the breakpoint chain and the global
// location list, which must be updated after locations are replaced.
static const char zek_source_file[] = "zek/breakpoint-reset";

namespace {

// A location whose resolution may fail without that being a fault: its
// program space is filtered out, its library is gone or starting up.
bool location_is_pending(const bp_location *loc, program_space *filter) {
  return (filter != nullptr && loc->pspace != filter) || loc->shlib_disabled ||
         (loc->pspace != nullptr && loc->pspace->executing_startup);
}

// Tells whether two locations share a function name, which makes the name useless for matching old
// locations to new. Sorting puts equal names side by side: b, a, b becomes a, b, b, and the
// adjacent pair is found. Unnamed locations are left out.
bool ambiguous_names_p(const bp_location *locs) {
  std::vector<const char *> names;
  for (const bp_location *l = locs; l != nullptr; l = l->next)
    if (!l->function_name.empty()) names.push_back(l->function_name.c_str());
  std::sort(names.begin(), names.end(),
            [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
  return std::adjacent_find(names.begin(), names.end(), [](const char *a, const char *b) {
           return std::strcmp(a, b) == 0;
         }) != names.end();
}

// Compares the lists in step, so order matters. A leftover on either side means the lengths
// differ.
bool location_lists_differ(const bp_location *a, const bp_location *b) {
  for (; a != nullptr && b != nullptr; a = a->next, b = b->next)
    if (a->address != b->address || a->shlib_disabled != b->shlib_disabled ||
        a->enabled != b->enabled)
      return true;
  return a != nullptr || b != nullptr;
}

// An empty result with found unset means the lookup failed in an expected way;
// replace_breakpoint_locations then decides whether the old locations stay.
void default_location_re_set(breakpoint *b) {
  program_space *filter = current_program_space();
  int found = 0;
  std::vector<symtab_and_line> sals = location_to_sals(b, b->location.get(), filter, &found);
  std::vector<symtab_and_line> sals_end;
  if (b->location_range_end != nullptr) {
    int found_end = 0;
    std::vector<symtab_and_line> ends =
        location_to_sals(b, b->location_range_end.get(), filter, &found_end);
    if (found_end) sals_end = std::move(ends);
  }
  replace_breakpoint_locations(b, filter, found ? sals : std::vector<symtab_and_line>{}, sals_end);
}

}  // namespace

std::vector<symtab_and_line> located_kind::decode_location(breakpoint *b,
                                                           const event_location *location,
                                                           program_space *search_pspace) const {
  linespec_result canonical;
  decode_line_full(const_cast<event_location *>(location), DECODE_LINE_FUNFIRSTLINE, search_pspace,
                   nullptr, 0, &canonical, multiple_symbols_all,
                   b->filter.empty() ? nullptr : b->filter.c_str());
  // A breakpoint may resolve to many positions, but they must all belong to one canonical
  // location, as only the first group is returned.
  zek_assert_as(canonical.lsals.size() < 2, "canonical.lsals.size () < 2");
  if (canonical.lsals.empty()) return {};
  return std::move(canonical.lsals[0].sals);
}

std::vector<symtab_and_line> location_to_sals(breakpoint *b, const event_location *location,
                                              program_space *filter, int *found) {
  zek_assert_as(b->ops != nullptr, "b->ops != NULL");
  *found = 0;
  std::vector<symtab_and_line> sals;
  try {
    sals = b->ops->decode_location(b, location, filter);
  } catch (const zek_exception_error &ex) {
    // Not finding the location is tolerated when the breakpoint is still pending, its first
    // location is unavailable or outside the filter, or the user has disabled it. Other errors
    // disable the breakpoint and go on to the caller, so it does not fail again at each re-set.
    const bool expected =
        ex.error == ERRCODE_NOT_FOUND &&
        (b->condition_not_parsed || (b->loc != nullptr && location_is_pending(b->loc, filter)) ||
         b->enable_state == bp_disabled);
    if (!expected) {
      b->enable_state = bp_disabled;
      throw;
    }
    return {};
  }

  for (symtab_and_line &sal : sals) resolve_position_pc(&sal);
  // A pending breakpoint keeps its condition text unparsed because parsing needs a scope. The
  // first successful lookup supplies one, from the first position, and the text is split into
  // condition, thread, task and the rest. Clearing the flag makes this happen once.
  if (b->condition_not_parsed && !b->extra_string.empty() && !sals.empty()) {
    std::string cond, rest;
    int thread = -1, task = 0;
    split_condition_and_thread(b->extra_string.c_str(), sals[0].pc, sals[0].sym, &cond, &thread,
                               &task, &rest);
    zek_assert_as(b->cond_string.empty(), "b->cond_string == NULL");
    b->cond_string = cond;
    b->thread = thread;
    b->task = task;
    if (!rest.empty()) b->extra_string = rest;
    b->condition_not_parsed = 0;
  }
  *found = 1;
  return sals;
}

// Swaps the breakpoint's locations within the filter for new ones built from sals. The old ones
// are detached first but kept in hand, so their disabled state can be copied and the two lists
// compared at the end.
void replace_breakpoint_locations(breakpoint *b, program_space *filter,
                                  const std::vector<symtab_and_line> &sals,
                                  const std::vector<symtab_and_line> &sals_end) {
  // A range needs exactly one start and one end. Otherwise the breakpoint is disabled and its old
  // locations are left in place.
  if (!sals_end.empty() && (sals.size() != 1 || sals_end.size() != 1)) {
    b->enable_state = bp_disabled;
    printf_unpaged(zek_stdout, "Could not reset ranged breakpoint %d: multiple locations found\n",
                   b->number);
    return;
  }
  // With nothing found, the old locations stay if every one of them is merely pending; they are
  // needed again when the library returns. A single location that is not pending lets the
  // replacement go ahead.
  if (sals.empty()) {
    bool all_pending = true;
    for (bp_location *l = b->loc; l != nullptr; l = l->next)
      all_pending &= location_is_pending(l, filter);
    if (all_pending) return;
  }

  bp_location *existing = detach_locations_of_program_space(b, filter);
  program_space *saved_pspace = current_program_space();
  for (const symtab_and_line &sal : sals) {
    // The condition below is parsed in the current program space, so it has to be the position's
    // own.
    if (sal.pspace != nullptr && sal.pspace != current_program_space())
      set_current_program_space(sal.pspace);
    bp_location *loc = add_location_to_breakpoint(b, &sal);
    // Each location gets its own parsed condition, since the same names can mean different things
    // at different addresses. If parsing fails, only that location is disabled, and the
    // breakpoint's others keep working.
    if (!b->cond_string.empty()) {
      const char *arg = b->cond_string.c_str();
      try {
        loc->cond = parse_expression_prefix(&arg, sal.pc, condition_scope(sal.pc, sal.sym), 0);
      } catch (const zek_exception_error &ex) {
        report_warning("failed to reevaluate condition for breakpoint %d: %s", b->number,
                       ex.what());
        loc->enabled = false;
      }
    }
    if (!sals_end.empty()) {
      symtab_and_line end = sals_end[0];
      resolve_position_pc(&end);
      loc->length = static_cast<int>(end.pc - sals[0].pc + 1);
    }
  }
  if (current_program_space() != saved_pspace) set_current_program_space(saved_pspace);

  // A location the user disabled stays disabled when it comes back.
  const bool ambiguous = ambiguous_names_p(b->loc);
  for (bp_location *e = existing; e != nullptr; e = e->next) {
    if (e->enabled || e->function_name.empty()) continue;
    for (bp_location *l = b->loc; l != nullptr; l = l->next) {
      // Names are preferred because addresses move when a program is rebuilt. If two new locations
      // share a name, the locations themselves are compared instead, so that disabling one does
      // not disable its namesake.
      const bool same =
          ambiguous ? breakpoint_locations_match(e, l) != 0 : l->function_name == e->function_name;
      if (same) {
        l->enabled = false;
        break;
      }
    }
  }
  // Compared after the disabled flags are copied; earlier, a location the user had disabled would
  // look like a change at each re-set.
  if (location_lists_differ(existing, b->loc)) zek::observers::events.breakpoint_modified.notify(b);
}

void code_breakpoint_kind::re_set(breakpoint *b) const {
  // A breakpoint made without a location cannot be re-set.
  if (b->location != nullptr && event_location_empty_p(b->location.get())) {
    delete_breakpoint(b);
    return;
  }
  default_location_re_set(b);
}

void tracepoint_kind::re_set(breakpoint *b) const { default_location_re_set(b); }

// The command list is rebuilt last because re-setting can replace extra_string, when a pending
// breakpoint's text is first split.
void dprintf_breakpoint_kind::re_set(breakpoint *b) const {
  default_location_re_set(b);
  zek_assert_as(!b->extra_string.empty(), "b->extra_string != NULL");
  update_dprintf_command_list(b);
}

namespace {

// Re-sets the whole chain, each breakpoint under its own language and input radix, then puts the
// user's settings back. The internal breakpoints are remade afterwards, and one update of the
// global list at the end covers all of it.
void reset_every_breakpoint_location() {
  const language saved_language = current_language()->la_language;
  const unsigned int saved_radix = radix_config.input_radix;
  program_space *saved_pspace = current_program_space();
  // Each breakpoint's own language holds while it is re-set.
  const language_selection_mode saved_mode = set_language_mode(language_mode_manual);
  {
    saved_thread_selection selection;
    for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
      // Taken before the re-set, which deletes a breakpoint whose location is empty.
      next = b->next;
      radix_config.input_radix = static_cast<unsigned int>(b->input_radix);
      select_language(b->language);
      try {
        b->ops->re_set(b);
      } catch (const zek_exception &ex) {
        report_exception_prefixed(zek_stderr, ex, "Error in re-setting breakpoint %d: ", b->number);
      }
    }
    select_language(saved_language);
    set_language_mode(saved_mode);
    radix_config.input_radix = saved_radix;
    // Needed even though replace_breakpoint_locations restores the program space itself: an
    // exception can leave it before that point.
    if (current_program_space() != saved_pspace) set_current_program_space(saved_pspace);
  }
  make_overlay_event_breakpoints();
  make_longjmp_masters();
  make_std_terminate_masters();
  make_exception_masters();
  breakpoint_jit_hooks().reset();
  update_global_location_list(ugll_insert_if_wanted);
}

// The symbol tables re-set breakpoints through here when their symbols
// change.
class symbol_change_reset final : public breakpoint_reset_interface {
 public:
  void reset_breakpoint_locations() override { reset_every_breakpoint_location(); }
};

}  // namespace

void _install_breakpoint_reset() {
  // Static because the installed hook goes on referring to it after this function returns.
  static symbol_change_reset answers;
  install_hooks<breakpoint_reset_interface>(answers);
}

// Deletes the current program space's breakpoints that cannot outlive an exec. Locations there
// must already be marked as not inserted, which the assertion checks before anything is deleted.
void update_breakpoints_after_exec() {
  for (bp_location *loc : bp_chain.global_locations)
    if (loc->pspace == current_program_space()) zek_assert_as(!loc->inserted, "!bploc->inserted");
  for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
    next = b->next;
    if (b->pspace != current_program_space()) continue;
    if (exec_deletes(b)) delete_breakpoint(b);
  }
}

// Clears what belonged to the previous run in the current program space. Where the architecture's
// breakpoints are global, nothing is touched, and insertion marks stay as they are.
void reset_breakpoints_for_new_inferior(int context) {
  zekarch *arch = target_zekarch();
  if (arch != nullptr && zekarch_has_global_breakpoints(arch)) return;
  // Only the marks are cleared; nothing is removed from the target here.
  for (bp_location *loc : bp_chain.global_locations)
    if (loc->pspace == current_program_space()) loc->inserted = false;
  bool dropped_locations = false;
  for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
    next = b->next;
    if (b->loc != nullptr && b->loc->pspace != current_program_space()) continue;
    if (new_inferior_deletes(b)) {
      delete_breakpoint(b);
    } else if (is_watchpoint(b)) {
      // Watchpoints of locals go with their frames; the others find
      // their locations again at the next list update.
      auto *w = static_cast<watchpoint *>(b);
      if (w->exp_block != nullptr) {
        delete_breakpoint(b);
      } else {
        dropped_locations = dropped_locations || w->loc != nullptr;
        drop_watch_locations(w);
        // The last seen value is forgotten only when context is 0; with other contexts it is kept
        // for the next comparison.
        if (context == 0) {
          w->value = {};
          w->value_valid = false;
        }
      }
    }
  }
  // Each entry holds a counted reference, so it is released first; clearing the vector alone would
  // just discard the pointers.
  for (bp_location *&loc : bp_chain.moribund_locations) decref_bp_location(&loc);
  bp_chain.moribund_locations.clear();
  // The global list holds the dropped locations until it is next rebuilt.
  if (dropped_locations) update_global_location_list(ugll_no_insertion);
}

// Marks the locations inside the object as disabled without touching their inserted flag, unlike
// the unload path below. Observers hear once per changed breakpoint, however many locations it has
// there.
void shlib_disable_on_objfile_free(objfile *objf) {
  // Only a shared object the user loaded (and now removes) by hand.
  if ((objf->flags & OBJF_FROM_SHLIB) == 0 || (objf->flags & OBJF_BY_USER) == 0) return;
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (!is_code_breakpoint_kind(b) && !breakpoint_is_tracepoint_kind(b)) continue;
    bool changed = false;
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) {
      if (loc->loc_type != bp_loc_software_breakpoint &&
          loc->loc_type != bp_loc_hardware_breakpoint)
        continue;
      if (loc->shlib_disabled || loc->pspace != objf->pspace) continue;
      if (!objfile_contains_address(objf, loc->address)) continue;
      loc->shlib_disabled = true;
      flag_location_condition_changed(loc);
      changed = true;
    }
    if (changed) zek::observers::events.breakpoint_modified.notify(b);
  }
}

namespace {

bool library_location_owner_p(const breakpoint *b) {
  return is_plain_breakpoint(b) || is_hardware_breakpoint(b) || is_jit_event_breakpoint(b) ||
         breakpoint_is_tracepoint_kind(b);
}

bool breakpoint_location_kind_p(const bp_location *loc) {
  return loc->loc_type == bp_loc_software_breakpoint || loc->loc_type == bp_loc_hardware_breakpoint;
}

}  // namespace

// Disables each location inside the unloaded library and clears its inserted mark, as the code it
// was written into is gone. The warning appears once per library, before which the terminal is
// taken for output.
void shlib_disable_on_library_unload(so_list *solib) {
  bool warned = false;
  for (bp_location *loc : bp_chain.global_locations) {
    breakpoint *b = loc->owner;
    if (loc->pspace != solib->pspace || loc->shlib_disabled) continue;
    if (!library_location_owner_p(b) || !breakpoint_location_kind_p(loc)) continue;
    if (!library_contains_address(solib, loc->address)) continue;
    loc->shlib_disabled = true;
    loc->inserted = false;
    zek::observers::events.breakpoint_modified.notify(b);
    if (!warned) {
      target_terminal::take_for_output();
      report_warning("Temporarily disabling breakpoints for unloaded shared library \"%s\"",
                     solib->reported_name);
      warned = true;
    }
  }
}

// Marks locations in all libraries of the current program space at once, without a warning or a
// notification.
void shlib_disable_all_in_libraries() {
  program_space *pspace = current_program_space();
  for (bp_location *loc : bp_chain.global_locations) {
    if (loc->pspace != pspace || loc->shlib_disabled || !library_location_owner_p(loc->owner))
      continue;
    if (shared_library_name_at(pspace, loc->address) != nullptr) loc->shlib_disabled = true;
  }
}

void suspend_insertion_for_startup() {
  // Set before the update, and it also makes location_is_pending true, so failed lookups during
  // startup do not drop locations.
  current_program_space()->executing_startup = 1;
  update_global_location_list(ugll_no_insertion);
}

void resume_after_startup() {
  // Must be cleared before the re-set, or locations that cannot be found would still count as
  // pending.
  current_program_space()->executing_startup = 0;
  reset_all_breakpoint_locations();
}

// Does nothing for a breakpoint not tied to a thread (-1). Otherwise it is tied to the current
// thread, so the child must already be selected.
void rebind_breakpoint_to_fork_child(breakpoint *b) {
  if (b->thread == -1) return;
  b->thread = inferior_thread()->global_num;
  if (b->loc != nullptr) b->loc->pspace = current_program_space();
}

void hide_breakpoints_of_exited_thread(thread_info *tp, int) {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (b->thread != tp->global_num || !breakpoint_is_user_visible(b)) continue;
    b->disposition = disp_del_at_stop;
    // Printed before the number is cleared, as the message shows it.
    printf_unpaged(zek_stdout,
                   "Thread-specific breakpoint %d deleted - thread %s no longer in the "
                   "thread list.\n",
                   b->number, thread_id_text(tp));
    // Hidden from the user until the next stop deletes it.
    b->number = 0;
  }
}
