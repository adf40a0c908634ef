// Putting locations into the target and taking them out: one location at
// a time with its failure report, the passes over the global list, the
// queries of what is inserted where, and the overlay that keeps inserted
// instructions out of the debugger's memory reads and writes.
#include <cstring>
#include <functional>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/solib.h"
#include "zek/target/memattr.h"
#include "zek/target/mem_break.h"
#include "zek/target/target.h"
#include "zek/target/target_terminal.h"
#include "zek/target/target_hooks.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

// Places breakpoint locations in the target, takes them out again, and answers what is inserted at
// an address. The insertion passes walk the address-ordered global list, select each accepted
// location's program space, and hand it to insert_bp_location, which fills in target_info and
// calls the owner's insert_location. Removal runs through remove_breakpoint_1, which depends on
// the target_info left by insertion. The two share the location's inserted flag, which the queries
// and the shadow overlay read as well. Error text gathers in one string during a pass and is
// raised once at its end, so one bad location does not keep the others from being tried.
static const char zek_source_file[] = "zek/breakpoint";

namespace {

bool global_breakpoints(zekarch *arch) {
  return arch != nullptr && zekarch_has_global_breakpoints(arch) != 0;
}

bool in_overlay(const bp_location *bl) {
  return overlay_config.overlay_debugging && bl->section != nullptr &&
         is_overlay_section(bl->section);
}

bool in_unmapped_overlay(const bp_location *bl) {
  return in_overlay(bl) && !overlay_section_is_mapped(bl->section);
}

bool in_shared_library(const bp_location *bl) {
  return shared_library_name_at(bl->pspace, bl->address) != nullptr;
}

// Selects the location's program space and one of its threads for a scope.
class location_selection {
 public:
  // The thread selection is saved first, by the member declared first, and then the program space,
  // both before anything is switched. Reordering the members would change the order in which they
  // are saved and restored.
  explicit location_selection(const bp_location *bl) : m_pspace(current_program_space()) {
    if (bl->pspace != nullptr) select_program_space_and_thread(bl->pspace);
  }
  // The program space goes back here, and the thread selection afterwards, when m_threads is
  // destroyed.
  ~location_selection() { set_current_program_space(m_pspace); }
  location_selection(const location_selection &) = delete;
  location_selection &operator=(const location_selection &) = delete;

 private:
  saved_thread_selection m_threads;
  program_space *m_pspace;
};

// The error text's final form: a hardware note, then the one error.
[[noreturn]] void raise_insertion_errors(const std::string &errors) {
  raise_error("%s", errors.c_str());
}

}  // namespace

// ADDR goes in as the requested address and may come back adjusted by the architecture; callers
// store the result as the placed address. For a single-step breakpoint whose thread still exists,
// the kind comes from that thread's registers, otherwise from the address alone.
int breakpoint_kind_for_location(bp_location *bl, CORE_ADDR *addr) {
  if (is_single_step_breakpoint(bl->owner)) {
    thread_info *tp = thread_by_global_number(bl->owner->thread);
    if (tp != nullptr)
      return zekarch_breakpoint_kind_from_current_state(bl->arch, thread_regcache(tp), addr);
  }
  return zekarch_breakpoint_kind_from_pc(bl->arch, addr);
}

// Needs target_info.reqstd_address to be set already, which insert_bp_location does. Kind and
// placed address are worked out afresh on each insertion, and remove_location later relies on
// them.
int code_breakpoint_kind::insert_location(bp_location *bl) const {
  CORE_ADDR addr = bl->target_info.reqstd_address;
  bl->target_info.kind = breakpoint_kind_for_location(bl, &addr);
  bl->target_info.placed_address = addr;
  if (bl->loc_type == bp_loc_hardware_breakpoint)
    return top_of_target_stack()->insert_hw_breakpoint(bl->arch, &bl->target_info);
  return top_target_insert_breakpoint(bl->arch, &bl->target_info);
}

int code_breakpoint_kind::remove_location(bp_location *bl, remove_bp_reason reason) const {
  if (bl->loc_type == bp_loc_hardware_breakpoint)
    return top_of_target_stack()->remove_hw_breakpoint(bl->arch, &bl->target_info);
  return top_target_remove_breakpoint(bl->arch, &bl->target_info, reason);
}

// Returns 0 when the location is inserted, when there is nothing to do, and also for failures that
// are handled elsewhere: a location disabled with its shared library, a watchpoint, a catchpoint.
// It returns 1 for a breakpoint failure that the whole pass must report, with the text appended to
// ERRORS. An inserted location gets past the first test only if needs_update is set.
int insert_bp_location(bp_location *bl, std::string *errors, int *disabled_breaks, int *hw_error,
                       int *hw_explained) {
  if (!location_wants_insertion(bl) || (bl->inserted && !bl->needs_update)) return 0;
  breakpoint *b = bl->owner;
  bl->target_info.reqstd_address = bl->address;
  bl->target_info.placed_space = location_address_space(bl);
  bl->target_info.length = bl->length;
  if (is_code_breakpoint_kind(b)) {
    // Conditions and commands are evaluated by the debugger: the target
    // gets none of either.
    bl->target_info.target_conditions.clear();
    bl->target_info.target_commands.clear();
    bl->needs_update = false;
  }

  if (bl->loc_type == bp_loc_software_breakpoint || bl->loc_type == bp_loc_hardware_breakpoint) {
    // A breakpoint the user asked to be a hardware one keeps its type; the memory map decides only
    // for the others, and only where it has a region for the address.
    if (!is_hardware_breakpoint(b)) {
      if (memory_region *region = lookup_memory_region(bl->target_info.reqstd_address)) {
        if (location_config.auto_hw_for_read_only) {
          // This works in both directions: a location switched to hardware earlier goes back to
          // software when its region is now read-write. Any mode other than MEM_RW counts as
          // needing hardware.
          bp_loc_type wanted = region->attrib.mode != MEM_RW ? bp_loc_hardware_breakpoint
                                                             : bp_loc_software_breakpoint;
          if (wanted != bl->loc_type) {
            bl->loc_type = wanted;
            if (!location_config.auto_hw_note_printed) {
              stdout_puts_paged(
                  "Note: automatically using hardware breakpoints for read-only addresses.\n");
              location_config.auto_hw_note_printed = true;
            }
          }
        } else if (bl->loc_type == bp_loc_software_breakpoint && region->attrib.mode != MEM_RW) {
          *errors += printf_to_string(
              "Cannot insert breakpoint %d.\nCannot set software breakpoint at read-only "
              "address %s\n",
              b->number, bp_paddress(bl->arch, bl->address));
          return 1;
        }
      }
    }

    zek_exception failure;
    bool failed = false;
    // Folds the two ways an insertion can fail, a nonzero result and an exception, into failure
    // and failed. A bare nonzero result becomes a generic error without a message, which the
    // report below tells apart from one with text.
    auto try_insert = [&]() {
      try {
        if (b->ops->insert_location(bl) != 0) {
          failure = zek_exception(RETURN_ERROR, ERRCODE_GENERIC);
          failed = true;
        }
      } catch (const zek_exception_error &ex) {
        // A broken line ends the command, not just this breakpoint.
        if (ex.error == ERRCODE_TARGET_CLOSED) throw;
        failure = ex;
        failed = true;
      }
    };

    if (!in_overlay(bl)) {
      try_insert();
    } else {
      // Without overlay event breakpoints the debugger is not told when a section gets mapped, so
      // a second copy goes in at the load address, to be carried along when the program copies the
      // section into place.
      if (!location_config.overlay_event_breakpoints_enabled) {
        if (bl->loc_type == bp_loc_hardware_breakpoint) {
          report_warning("hardware breakpoint %d not supported in overlay!", b->number);
        } else {
          CORE_ADDR load = overlay_load_address(bl->address, bl->section);
          // The copy starts from the mapped address's record, so that it has the same address
          // space and length, and then gets its own requested address, kind and placed address.
          // Keeping a separate record lets each copy be removed by itself.
          bl->overlay_target_info = bl->target_info;
          bl->overlay_target_info.reqstd_address = load;
          CORE_ADDR placed = load;
          bl->overlay_target_info.kind = breakpoint_kind_for_location(bl, &placed);
          bl->overlay_target_info.placed_address = placed;
          bool load_failed = false;
          try {
            load_failed = top_target_insert_breakpoint(bl->arch, &bl->overlay_target_info) != 0;
          } catch (const zek_exception_error &) {
            load_failed = true;
          }
          if (load_failed) {
            *errors += printf_to_string("Overlay breakpoint %d failed: in ROM?\n", b->number);
            failure = zek_exception(RETURN_ERROR, ERRCODE_GENERIC);
            failed = true;
          }
        }
      }
      // With the section unmapped there is nothing to place at the mapped address, so the result
      // is that of the load address alone.
      if (!overlay_section_is_mapped(bl->section)) return failed ? 1 : 0;
      // The load address's result is put aside and failed is cleared, so that the next attempt
      // speaks for the mapped address only. If the load address failed and the mapped one
      // succeeds, the location is recorded as inserted and 1 is still returned.
      bool load_failed = failed;
      failed = false;
      try_insert();
      // An instruction placed at the mapped address stays recorded so that
      // it is removed later, whatever the load address did.
      if (!failed) {
        bl->inserted = true;
        return load_failed ? 1 : 0;
      }
    }

    if (!failed) {
      bl->inserted = true;
      return 0;
    }

    // A software breakpoint that cannot be written inside a shared library is taken to mean that
    // the library's memory is not available. The location is marked shlib_disabled and 0 is
    // returned, so this alone does not make the pass raise an error. The heading is added once per
    // pass, which is what disabled_breaks records.
    if ((failure.error == ERRCODE_GENERIC || failure.error == ERRCODE_MEMORY) &&
        bl->loc_type == bp_loc_software_breakpoint && in_shared_library(bl)) {
      bl->shlib_disabled = true;
      zek::observers::events.breakpoint_modified.notify(b);
      if (!*disabled_breaks) {
        *errors += printf_to_string("Cannot insert breakpoint %d.\n", b->number);
        *errors += "Temporarily disabling shared library breakpoints:\n";
      }
      *disabled_breaks = 1;
      *errors += printf_to_string("breakpoint #%d\n", b->number);
      return 0;
    }

    // A hardware failure that carries its own message sets hw_explained, which keeps
    // insert_pending_locations from adding its general hint about too many hardware breakpoints.
    bool has_message = failure.message != nullptr && !failure.message->empty();
    if (bl->loc_type == bp_loc_hardware_breakpoint) {
      *hw_error = 1;
      *hw_explained = has_message;
      *errors += printf_to_string("Cannot insert hardware breakpoint %d%s", b->number,
                                  has_message ? ":" : ".\n");
      if (has_message) *errors += printf_to_string("%s.\n", failure.what());
    } else if (has_message) {
      *errors += printf_to_string("Cannot insert breakpoint %d: %s\n", b->number, failure.what());
    } else {
      *errors +=
          printf_to_string("Cannot insert breakpoint %d.\n%s\n", b->number,
                           memory_error_text(TARGET_XFER_E_IO, bl->arch, bl->address).c_str());
    }
    return 1;
  }

  if (bl->loc_type == bp_loc_hardware_watchpoint && b->disposition != disp_del_at_stop) {
    zek_assert_as(b->ops != nullptr, "bl->owner->ops != NULL");
    int val = b->ops->insert_location(bl);
    // A result of 1 for a type 1 location leads to a second try as type 2. If a matching type 2
    // location is already in the list, this one shares its target record and is marked a
    // duplicate, with no further request to the target. Otherwise it is inserted as type 2 itself.
    if (val == 1 && bl->watchpoint_type == 1) {
      bp_location *access = nullptr;
      for (bp_location *other : bp_chain.global_locations)
        if (other != bl && other->watchpoint_type == 2 && other->owner != nullptr &&
            watchpoint_locations_match(bl, other)) {
          access = other;
          break;
        }
      if (access != nullptr) {
        bl->duplicate = true;
        bl->inserted = true;
        bl->target_info = access->target_info;
        bl->watchpoint_type = 2;
        val = 0;
      } else {
        bl->watchpoint_type = 2;
        val = b->ops->insert_location(bl);
        // The type goes back to 1 when the second try fails too, so that a later insertion starts
        // from the original request.
        if (val != 0) bl->watchpoint_type = 1;
      }
    }
    bl->inserted = val == 0;
    // Failure shows only in the inserted flag; insert_pending_locations looks for watchpoints with
    // missing locations after its pass and reports them there.
    return 0;
  }

  if (b->ops->is_catchpoint()) {
    zek_assert_as(b->ops != nullptr, "bl->owner->ops != NULL");
    int val = b->ops->insert_location(bl);
    if (val != 0) {
      // Disabling the catchpoint keeps the same failure from being repeated at each later
      // insertion, and the warning takes the place of an error for the pass.
      b->enable_state = bp_disabled;
      if (val == 1)
        report_warning(
            "Error inserting catchpoint %d: Your system does not support this type\nof "
            "catchpoint.",
            b->number);
      else
        report_warning("Error inserting catchpoint %d.", b->number);
    }
    bl->inserted = val == 0;
    return 0;
  }
  return 0;
}

namespace {

// Inserts each location the filter accepts, with its program space and a
// thread of it selected; the selection is restored, also on error.
int insert_selected_locations(const std::function<bool(bp_location *)> &wanted, std::string *errors,
                              int *hw_error, int *hw_explained) {
  int disabled_breaks = 0;
  int error_flag = 0;
  saved_thread_selection threads;
  program_space *saved_pspace = current_program_space();
  // Runs before the saved thread selection is restored, since locals are destroyed in reverse
  // order of declaration, and also when an exception leaves the loop.
  scope_exit restore_pspace([saved_pspace] { set_current_program_space(saved_pspace); });
  for (bp_location *bl : bp_chain.global_locations) {
    if (!wanted(bl)) continue;
    if (bl->pspace != nullptr) select_program_space_and_thread(bl->pspace);
    // With no process selected there is no memory to write to, unless the architecture's
    // breakpoints are global and do not belong to a process. The test comes after the selection
    // above because that may change inferior_ptid.
    if (!global_breakpoints(bl->arch) && inferior_ptid == null_ptid) continue;
    int val = insert_bp_location(bl, errors, &disabled_breaks, hw_error, hw_explained);
    // The loop goes on after a failure, so the error raised at the end covers each location that
    // failed.
    if (val != 0) error_flag = val;
  }
  return error_flag;
}

}  // namespace

// Inserts what is wanted but not yet in place, then raises one error for the pass. Locations
// inserted before the failure stay inserted. A breakpoint tied to a thread that no longer exists
// is left out.
void insert_pending_locations() {
  std::string errors = "Warning:\n";
  int hw_error = 0, hw_explained = 0;
  int error_flag = insert_selected_locations(
      [](bp_location *bl) {
        return location_wants_insertion(bl) && (!bl->inserted || bl->needs_update) &&
               (bl->owner->thread == -1 || thread_by_global_number(bl->owner->thread) != nullptr);
      },
      &errors, &hw_error, &hw_explained);

  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (!is_hardware_watchpoint(b) || b->enable_state != bp_enabled ||
        b->disposition == disp_del_at_stop)
      continue;
    // A hardware watchpoint is kept whole or not at all, since a partly inserted one would miss
    // changes to some of what it watches. With three locations of which the third was refused, the
    // first two are removed again and the watchpoint is reported once.
    bool missing = false;
    for (bp_location *bl = b->loc; bl != nullptr; bl = bl->next)
      if (!bl->inserted && location_wants_insertion(bl)) missing = true;
    if (!missing) continue;
    for (bp_location *bl = b->loc; bl != nullptr; bl = bl->next)
      if (bl->inserted) remove_breakpoint(bl);
    hw_error = 1;
    errors += printf_to_string("Could not insert hardware watchpoint %d.\n", b->number);
    error_flag = -1;
  }

  if (error_flag != 0) {
    // The general hint is added only if a hardware request failed without giving a reason of its
    // own.
    if (hw_error && !hw_explained)
      errors +=
          "Could not insert hardware breakpoints:\nYou may have requested too many hardware "
          "breakpoints/watchpoints.\n";
    // The debugger must own the terminal before the error is printed, as the program may be
    // holding it.
    target_terminal::take_for_output();
    raise_insertion_errors(errors);
  }
}

// Covers locations already in the target whose needs_update flag is set. Going through
// insert_bp_location again is what clears the flag and sends the location anew.
void resend_inserted_locations() {
  std::string errors = "Warning:\n";
  int hw_error = 0, hw_explained = 0;
  int error_flag = insert_selected_locations(
      [](bp_location *bl) {
        return is_code_breakpoint_kind(bl->owner) && bl->inserted && bl->needs_update;
      },
      &errors, &hw_error, &hw_explained);
  if (error_flag != 0) {
    target_terminal::take_for_output();
    raise_insertion_errors(errors);
  }
}

// Expects the right program space and thread to be selected by the caller, as remove_breakpoint
// does. Returns nonzero when the target refused and the location must still be counted as
// inserted.
int remove_breakpoint_1(bp_location *bl, remove_bp_reason reason) {
  zek_assert_as(bl->owner != nullptr, "bl->owner != NULL");
  zek_assert_as(!breakpoint_is_deleted(bl->owner), "!breakpoint_is_deleted (bl->owner)");
  breakpoint *b = bl->owner;
  // Detaching takes the instruction out of another process that has a copy of it, while the
  // location stays in place in the current one. That is why inserted ends up true for a detach and
  // false for an ordinary removal.
  bool detaching = reason == remove_bp_reason::DETACH_BREAKPOINT;

  if (bl->loc_type == bp_loc_software_breakpoint || bl->loc_type == bp_loc_hardware_breakpoint) {
    int val = 0;
    if (!in_overlay(bl)) {
      // If the library is gone and memory no longer holds the breakpoint instruction, there is
      // nothing to take out, and the target is not asked to restore old bytes over what is there
      // now.
      if (bl->shlib_disabled && bl->target_info.shadow_len != 0 &&
          !breakpoint_still_in_memory(bl->arch, &bl->target_info))
        val = 0;
      else
        val = b->ops->remove_location(bl, reason);
    } else {
      // The load address's copy is removed on a best-effort basis: an error is dropped, because
      // that address may be in ROM, where the insertion would have failed too.
      if (!location_config.overlay_event_breakpoints_enabled) {
        try {
          if (bl->loc_type == bp_loc_hardware_breakpoint)
            top_of_target_stack()->remove_hw_breakpoint(bl->arch, &bl->overlay_target_info);
          else
            top_target_remove_breakpoint(bl->arch, &bl->overlay_target_info, reason);
        } catch (const zek_exception_error &) {
        }
      }
      // A software breakpoint in an unmapped section is left alone, since the memory at its mapped
      // address may now hold a different overlay. A hardware one does not live in that memory and
      // is removed either way.
      if (bl->inserted &&
          (bl->loc_type == bp_loc_hardware_breakpoint || overlay_section_is_mapped(bl->section)))
        val = b->ops->remove_location(bl, reason);
    }
    // The library may have been unmapped together with the instruction, so a software removal that
    // fails there counts as done. Otherwise the location would stay marked as inserted with no way
    // to remove it.
    if (val != 0 && bl->loc_type == bp_loc_software_breakpoint &&
        (bl->shlib_disabled || in_shared_library(bl)))
      val = 0;
    if (val != 0) return val;
    bl->inserted = detaching;
    return 0;
  }

  if (bl->loc_type == bp_loc_hardware_watchpoint) {
    zek_assert_as(b->ops != nullptr, "bl->owner->ops != NULL");
    // The flag is set before the request and 0 is returned whatever the target answers, so a
    // failed watchpoint removal gives a warning but does not stop the caller.
    bl->inserted = detaching;
    int val = b->ops->remove_location(bl, reason);
    if (!detaching && val != 0)
      report_warning("Could not remove hardware watchpoint %d.", b->number);
    return 0;
  }

  // A catchpoint disabled while inserted still gives back what it holds
  // in the target (signal and system-call counts).
  if (b->ops->is_catchpoint() && (b->enable_state == bp_enabled || bl->inserted) &&
      !bl->duplicate) {
    zek_assert_as(b->ops != nullptr, "bl->owner->ops != NULL");
    int val = b->ops->remove_location(bl, reason);
    if (val != 0) return val;
    bl->inserted = detaching;
  }
  return 0;
}

int remove_breakpoint(bp_location *bl) {
  zek_assert_as(bl->owner != nullptr, "bl->owner != NULL");
  zek_assert_as(!breakpoint_is_deleted(bl->owner), "!breakpoint_is_deleted (bl->owner)");
  location_selection selection(bl);
  return remove_breakpoint_1(bl, remove_bp_reason::REMOVE_BREAKPOINT);
}

void insert_all_breakpoints() {
  refresh_hardware_watchpoints();
  update_global_location_list(ugll_insert_now);
}

int remove_all_breakpoints() {
  int val = 0;
  // Walks a copy of the list, so that a change to the global list during a removal cannot
  // invalidate the iteration. Results are or-ed together, and a failure does not keep the
  // remaining locations from being removed.
  for (bp_location *bl : std::vector<bp_location *>(bp_chain.global_locations))
    if (bl->inserted && !breakpoint_is_tracepoint_kind(bl->owner)) val |= remove_breakpoint(bl);
  return val;
}

// Unlike remove_all_breakpoints, this stops at the first failure and returns its value. Locations
// marked keep_after_disconnect stay in the target on purpose.
int remove_breakpoints_of_inferior(inferior *inf) {
  for (bp_location *bl : std::vector<bp_location *>(bp_chain.global_locations)) {
    if (bl->pspace != inf->pspace || !bl->inserted || bl->target_info.keep_after_disconnect)
      continue;
    if (int val = remove_breakpoint(bl)) return val;
  }
  return 0;
}

// PTID must be a process other than the selected one, yet the locations used are those of the
// current inferior's program space. This fits a process that holds a copy of that memory, such as
// a forked child.
int detach_breakpoints_for_ptid(ptid_t ptid) {
  if (ptid.pid == inferior_ptid.pid) raise_error("Cannot detach breakpoints of inferior_ptid");
  program_space *pspace = current_inferior()->pspace;
  int val = 0;
  // Target requests act on inferior_ptid, so it points at PTID during the loop and is restored on
  // leaving, also on error. remove_breakpoint_1 is called directly because remove_breakpoint makes
  // a selection of its own and does not detach.
  scoped_restore_value restore_ptid(inferior_ptid, ptid);
  for (bp_location *bl : bp_chain.global_locations)
    if (bl->pspace == pspace && bl->inserted && bl->loc_type != bp_loc_other)
      val |= remove_breakpoint_1(bl, remove_bp_reason::DETACH_BREAKPOINT);
  return val;
}

// Changes only the records and sends nothing to the target; it is for a program space whose
// process, and the instructions in it, are gone.
void mark_locations_not_inserted() {
  for (bp_location *bl : bp_chain.global_locations)
    if (bl->pspace == current_program_space()) bl->inserted = false;
}

// Asks whether a breakpoint is set at PC, not whether it is in the target. A permanent one wins
// over ordinary ones, so it returns at once, while an ordinary match only sets a flag and the
// search goes on. Permanent locations count even if their owner is disabled.
breakpoint_presence breakpoint_presence_at(const address_space *aspace, CORE_ADDR pc) {
  bool any = false;
  for (bp_location *bl : bp_chain.global_locations) {
    if (bl->loc_type != bp_loc_software_breakpoint && bl->loc_type != bp_loc_hardware_breakpoint)
      continue;
    if (bl->owner->enable_state != bp_enabled && !bl->permanent) continue;
    if (!location_covers_address(bl, aspace, pc) || in_unmapped_overlay(bl)) continue;
    if (bl->permanent) return permanent_breakpoint_present;
    any = true;
  }
  return any ? ordinary_breakpoint_present : no_breakpoint_present;
}

int breakpoint_in_address_range(const address_space *aspace, CORE_ADDR addr, uint64_t len) {
  for (bp_location *bl : bp_chain.global_locations) {
    if (bl->loc_type != bp_loc_software_breakpoint && bl->loc_type != bp_loc_hardware_breakpoint)
      continue;
    if (bl->owner->enable_state != bp_enabled && !bl->permanent) continue;
    if (location_address_space(bl) != aspace && !global_breakpoints(bl->arch)) continue;
    // A location without a length covers one byte. For a range at 0x1000 of length 4, such a
    // location at 0x1003 overlaps, while one at 0x1004 does not, because both ranges exclude their
    // end.
    CORE_ADDR length = bl->length == 0 ? 1 : static_cast<CORE_ADDR>(bl->length);
    if (bl->address < addr + len && addr < bl->address + length && !in_unmapped_overlay(bl))
      return 1;
  }
  return 0;
}

int location_inserted_at(const bp_location *bl, const address_space *aspace, CORE_ADDR pc) {
  return bl->inserted &&
         addresses_match_in_space(location_address_space(bl), bl->address, aspace, pc) &&
         !in_unmapped_overlay(bl);
}

namespace {

int inserted_of_kind_at(const address_space *aspace, CORE_ADDR pc, bool software, bool hardware) {
  bp_location **p = first_location_at_address(pc);
  if (p == nullptr) return 0;
  // Locations at the same address are neighbours in the sorted list, so the walk can stop at the
  // first different address. Several may share PC, for instance duplicates or ones from other
  // address spaces, so each is tested until one matches.
  for (bp_location **end = bp_chain.global_locations.data() + bp_chain.global_locations.size();
       p != end && (*p)->address == pc; ++p) {
    bp_location *bl = *p;
    bool kind_ok = (software && bl->loc_type == bp_loc_software_breakpoint) ||
                   (hardware && bl->loc_type == bp_loc_hardware_breakpoint);
    if (kind_ok && location_inserted_at(bl, aspace, pc)) return 1;
  }
  return 0;
}

}  // namespace

int inserted_breakpoint_at(const address_space *aspace, CORE_ADDR pc) {
  return inserted_of_kind_at(aspace, pc, true, true);
}
int software_breakpoint_inserted_at(const address_space *aspace, CORE_ADDR pc) {
  return inserted_of_kind_at(aspace, pc, true, false);
}
int hardware_breakpoint_inserted_at(const address_space *aspace, CORE_ADDR pc) {
  return inserted_of_kind_at(aspace, pc, false, true);
}

// Tests with location_covers_address, so PC may match a ranged location away from its first
// address, unlike location_inserted_at, which compares the location's own address.
int breakpoint_has_location_inserted_at(breakpoint *b, const address_space *aspace, CORE_ADDR pc) {
  for (bp_location *bl = b->loc; bl != nullptr; bl = bl->next)
    if (bl->inserted && location_covers_address(bl, aspace, pc)) return 1;
  return 0;
}

int single_step_breakpoint_inserted_at(const address_space *aspace, CORE_ADDR pc) {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (is_single_step_breakpoint(b) && breakpoint_has_location_inserted_at(b, aspace, pc))
      return 1;
  return 0;
}

int program_has_breakpoint_at(zekarch *arch, CORE_ADDR address) {
  CORE_ADDR addr = address;
  int len = 0;
  const zek_byte *insn = zekarch_breakpoint_from_pc(arch, &addr, &len);
  // The upper limit matches the size of the local buffer. An architecture with no instruction to
  // offer, or unreadable memory below, gives the answer no.
  if (insn == nullptr || len <= 0 || len > 16) return 0;
  zek_byte bytes[16];
  // Code, read through the code cache: a single-step location costs no
  // request of its own when the instruction's line is already there.
  if (target_read_code_memory(address, bytes, static_cast<size_t>(len)) != 0) return 0;
  return std::memcmp(bytes, insn, static_cast<size_t>(len)) == 0;
}

namespace {

// Handles the overlap of one location's shadow with the transfer at MEMADDR. For a read, the saved
// bytes replace the breakpoint instruction in READBUF. For a write, which is the case when READBUF
// is null, the new bytes go into the shadow and the instruction into WRITEBUF.
void one_breakpoint_xfer_memory(zek_byte *readbuf, zek_byte *writebuf, const zek_byte *writebuf_org,
                                CORE_ADDR memaddr, uint64_t len, bp_target_info *info,
                                zekarch *arch) {
  if (info->placed_space != current_program_space()->aspace && !global_breakpoints(arch)) return;
  CORE_ADDR bp = info->placed_address;
  uint64_t size = static_cast<uint64_t>(info->shadow_len);
  uint64_t offset = 0;
  if (bp + size <= memaddr || bp >= memaddr + len) return;
  // Clips the front: a 4-byte shadow at 0x0ffe against a transfer starting at 0x1000 gives offset
  // 2, size 2 and bp 0x1000, so shadow bytes 2 and 3 land at the start of the buffer.
  if (bp < memaddr) {
    offset = memaddr - bp;
    size -= offset;
    bp = memaddr;
  }
  // Clips the end: with the transfer ending at 0x1010, a 4-byte shadow at 0x100e keeps size 2.
  if (bp + size > memaddr + len) size = memaddr + len - bp;
  if (readbuf != nullptr) {
    // The shadow must not lie inside the buffer being read into; memcpy does not allow overlapping
    // ranges.
    zek_assert_as(info->shadow_contents >= readbuf + len ||
                      readbuf >= info->shadow_contents + info->shadow_len,
                  "target_info->shadow_contents >= readbuf + len || readbuf >= "
                  "(target_info->shadow_contents + target_info->shadow_len)");
    std::memcpy(readbuf + (bp - memaddr), info->shadow_contents + offset, size);
    return;
  }
  // The shadow takes the caller's untouched data from WRITEBUF_ORG, so a later removal restores
  // what was just written and not the older bytes. WRITEBUF then gets the instruction back, so the
  // write does not knock out the breakpoint.
  std::memcpy(info->shadow_contents + offset, writebuf_org + (bp - memaddr), size);
  CORE_ADDR asked = info->reqstd_address;
  int insn_len = 0;
  const zek_byte *insn = zekarch_breakpoint_from_pc(arch, &asked, &insn_len);
  if (insn != nullptr && offset + size <= static_cast<uint64_t>(insn_len))
    std::memcpy(writebuf + (bp - memaddr), insn + offset, size);
}

}  // namespace

// Relies on the list being sorted by address and on max_shadow_lead and max_shadow_tail bounding
// how far a shadow reaches either side of its location's address. They let both the search and the
// scan skip locations that cannot touch the transfer.
void overlay_breakpoint_shadows(zek_byte *readbuf, zek_byte *writebuf, const zek_byte *writebuf_org,
                                CORE_ADDR memaddr, uint64_t len) {
  size_t count = bp_chain.global_locations.size();
  if (count == 0) return;
  size_t lo = 0, hi = count;
  while (lo + 1 < hi) {
    size_t mid = (lo + hi) / 2;
    CORE_ADDR a = bp_chain.global_locations[mid]->address;
    // Moves lo up only past locations whose widest possible shadow ends at or before MEMADDR; the
    // first comparison rejects a sum that wrapped round. With locations at 0x100, 0x200, 0x300 and
    // 0x400, a tail of 4 and MEMADDR 0x300, the search ends with lo at 0x200, just before the
    // first one that matters.
    if (a + bp_chain.max_shadow_tail >= a && a + bp_chain.max_shadow_tail <= memaddr)
      lo = mid;
    else
      hi = mid;
  }
  // Steps back to the first location at this address, because any one of those sharing it may be
  // the one that is inserted and holds the shadow.
  while (lo > 0 &&
         bp_chain.global_locations[lo - 1]->address == bp_chain.global_locations[lo]->address)
    --lo;
  for (size_t i = lo; i < count; ++i) {
    bp_location *bl = bp_chain.global_locations[i];
    if (breakpoint_is_deleted(bl->owner))
      report_warning("reading through apparently deleted breakpoint #%d?", bl->owner->number);
    // From here on, each location starts too far above the transfer for its shadow to reach it, so
    // the scan ends. The first comparison keeps the subtraction from wrapping at low addresses.
    if (bl->address >= bp_chain.max_shadow_lead &&
        memaddr + len <= bl->address - bp_chain.max_shadow_lead)
      break;
    // Hardware breakpoints and locations not inserted leave memory unchanged, and an empty shadow
    // has no bytes to give back.
    if (bl->loc_type != bp_loc_software_breakpoint || !bl->inserted ||
        bl->target_info.shadow_len == 0)
      continue;
    one_breakpoint_xfer_memory(readbuf, writebuf, writebuf_org, memaddr, len, &bl->target_info,
                               bl->arch);
  }
}

namespace {
// Memory transfers and a mourned inferior reach the locations here.
class inserted_breakpoints final : public breakpoint_shadow_interface {
 public:
  void overlay_breakpoint_shadows(zek_byte *readbuf, zek_byte *writebuf,
                                  const zek_byte *writebuf_org, CORE_ADDR memaddr,
                                  uint64_t len) override {
    ::overlay_breakpoint_shadows(readbuf, writebuf, writebuf_org, memaddr, len);
  }
  // The leading :: names the function outside the class; without it the method would call itself.
  void mark_locations_not_inserted() override { ::mark_locations_not_inserted(); }
};

}  // namespace

void _install_breakpoint_insert() {
  // Static, so that the object handed to the hooks still exists after this function returns.
  static inserted_breakpoints answers;
  install_hooks<breakpoint_shadow_interface>(answers);
}
