// Breakpoints the debugger plants for itself: internal event breakpoints,
// the disabled master breakpoints at the runtime's longjmp, terminate and
// unwind hooks with their per-thread copies, momentary breakpoints for one
// command, single-step breakpoints, and the until/advance state machine.
#include <memory>

#include "zek/arch/arch.h"
#include "zek/arch/dummy_frame.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/breakpoint/break_catch.h"
#include "zek/inferior/inferior_hooks.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/lang/language.h"
#include "zek/support/scope_exit.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/symtab.h"
#include "zek/support/ui_out.h"
#include "zek/support/session_flags.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/errors.h"
#include "zek/symtab/line_table.h"

// Disabled masters are found by symbol name in the object files, with lookups cached per object
// file, and act as templates: when a command or an inferior call needs an unwind watched, enabled
// copies are taken from the masters of the current program space. So the masters must exist first,
// since a missing one simply yields no copy. Copies live on the shared breakpoint chain and are
// found again by type and, for longjmp, by thread, whereas set_momentary_breakpoint hands back an
// owning pointer. Planting a breakpoint and inserting it are separate steps: the mode given to the
// location list update decides whether insertion is tried.
static const char zek_source_file[] = "zek/breakpoint";

namespace {

// What an object file was searched for, so that it is searched once.
struct objfile_master_cache {
  // In each slot a null minsym means not searched yet, the marker means searched and absent, and
  // anything else is the symbol found.
  bound_minimal_symbol overlay_hook_symbol;
  // Indexed in step with the names array in make_longjmp_masters, so both must keep the same
  // length and order.
  bound_minimal_symbol longjmp_symbols[4];
  bound_minimal_symbol terminate_symbol;
  bound_minimal_symbol unwind_hook_symbol;
};

// A failed lookup is remembered as this marker.
minimal_symbol *symbol_not_found_marker() {
  // The variable holds its own address, which is non-null and can't be the address of a real
  // symbol. It is only compared, never dereferenced.
  static minimal_symbol *marker = reinterpret_cast<minimal_symbol *>(&marker);
  return marker;
}

// Registers the key on the first call and returns the same one afterwards. The callback frees the
// cache when the registry drops an object file's data.
registry_data *master_cache_key() {
  static registry_data *key = registry_register_data(
      &objfile_data_registry(), nullptr,
      [](void *, void *data) { delete static_cast<objfile_master_cache *>(data); });
  return key;
}

objfile_master_cache *master_cache_of(objfile *of) {
  // The key is registered at first use, after object files already made.
  registry_data *key = master_cache_key();
  // An object file made before the key was registered may have no room for it, so its data is
  // grown before the slot is read or written.
  registry_grow_data(&objfile_data_registry(), &of->data);
  auto *cache = static_cast<objfile_master_cache *>(registry_data_get(&of->data, key));
  if (cache == nullptr) {
    cache = new objfile_master_cache;
    registry_set_data(&of->data, key, cache);
  }
  return cache;
}

// The text minimal symbol, looked up once per object file.
bool cached_text_symbol(objfile *of, bound_minimal_symbol *slot, const char *name,
                        CORE_ADDR *address) {
  // Only an unsearched slot costs a lookup. If "_longjmp" is absent, the first call stores the
  // marker and returns false; the second skips the search and returns false from the marker test.
  // A symbol that isn't plain text counts as absent too.
  if (slot->minsym == nullptr) {
    bound_minimal_symbol found = lookup_minimal_symbol(name, nullptr, of);
    if (found.minsym == nullptr || found.minsym->type != mst_text)
      slot->minsym = symbol_not_found_marker();
    else
      *slot = found;
  }
  // Must come before the address is computed, because the marker doesn't point at a symbol. On
  // false, *address is left unset.
  if (slot->minsym == symbol_not_found_marker()) return false;
  *address = get_msymbol_address(slot->of, slot->minsym);
  return true;
}

// Builds the explicit form, for example "-function longjmp", so that the name is parsed as a
// function and not as some other kind of location.
event_location_up function_location(const char *name) {
  std::string text = std::string("-function ") + name;
  // The cursor points into text, so text has to stay alive and unchanged until the parse is done.
  const char *cursor = text.c_str();
  return parse_event_location(&cursor, current_language());
}

// Plants nothing when the object file lacks the symbol. The caller must already have made the
// object file's program space current, since make_internal_breakpoint takes it from there.
void make_master(objfile *of, bound_minimal_symbol *slot, const char *name, bptype type) {
  CORE_ADDR address;
  if (!cached_text_symbol(of, slot, name, &address)) return;
  zekarch *arch = objfile_architecture(of);
  breakpoint *b = make_internal_breakpoint(arch, address, type, &internal_breakpoint_ops);
  b->location = function_location(name);
  // Overrides the enabled state that make_internal_breakpoint sets. A master is only a template;
  // momentary_copy_of_master enables the copies.
  b->enable_state = bp_disabled;
}

// The state of until and advance: the location breakpoint and, when the
// caller is known, the caller breakpoint.
class until_break_fsm : public thread_fsm {
 public:
  // Takes over both breakpoints. The caller breakpoint may be null, and the thread is kept by
  // global number, the form in which breakpoints record it.
  until_break_fsm(int thread, momentary_breakpoint_up location_bp,
                  momentary_breakpoint_up caller_bp)
      : m_thread(thread),
        m_location_breakpoint(std::move(location_bp)),
        m_caller_breakpoint(std::move(caller_bp)) {}

  // The two breakpoints go through their owning pointers, but the longjmp copies have no owner
  // here and must be looked up by thread number.
  void tear_down(thread_info *) override {
    m_location_breakpoint.reset();
    m_caller_breakpoint.reset();
    delete_thread_longjmp_breakpoints(m_thread);
  }

  // Any stop ends the command (a breakpoint on the way, a signal); it is
  // finished only at one of its own breakpoints.
  bool check_stop(thread_info *tp) override {
    // The stop chain is searched for these exact breakpoints, so a user breakpoint at the same
    // address doesn't by itself finish the command.
    if (bpstat_entry_for(tp->control.stop_bpstat, m_location_breakpoint.get()) != nullptr ||
        (m_caller_breakpoint != nullptr &&
         bpstat_entry_for(tp->control.stop_bpstat, m_caller_breakpoint.get()) != nullptr))
      mark_finished();
    return true;
  }

  async_reply_reason do_async_reply_reason() override { return EXEC_ASYNC_LOCATION_REACHED; }

 private:
  int m_thread;
  momentary_breakpoint_up m_location_breakpoint;
  momentary_breakpoint_up m_caller_breakpoint;
};

}  // namespace

// The masters and the overlay breakpoint are made again for the new
// symbols.
void internal_breakpoint_kind::re_set(breakpoint *b) const {
  // Deletes only the types whose table row carries the flag; other internal breakpoints stay as
  // they are.
  if (bptype_row_of(b->type).has(bpf_re_set_deletes)) delete_breakpoint(b);
}

// A shared library event stops the user only if stop_on_solib_events is set, and is printed only
// if it stops. The other internal types never cause a stop: they exist for the debugger's own
// bookkeeping.
void internal_breakpoint_kind::check_stop_status(bpstat *bs) const {
  if (is_shlib_event_breakpoint(bs->breakpoint_at)) {
    if (!run_control.stop_on_solib_events) bs->stop = false;
    bs->print = bs->stop;
    return;
  }
  bs->stop = false;
}

print_stop_action internal_breakpoint_kind::print_it(bpstat *bs) const {
  if (is_shlib_event_breakpoint(bs->breakpoint_at)) {
    print_shlib_event_stop(false);
    return PRINT_STOP_NOTHING;
  }
  // The row's text is null for types that have nothing to say, and then nothing is printed.
  if (const char *text = bptype_row_of(bs->breakpoint_at->type).stray_stop_text)
    current_uiout->output_text(text);
  return PRINT_STOP_NOTHING;
}

// Enabled and kept by default, in the current program space. It doesn't update the global location
// list, so that a caller can first change the state or location, or make several breakpoints and
// update once.
breakpoint *make_internal_breakpoint(zekarch *arch, CORE_ADDR address, bptype type,
                                     const breakpoint_ops *ops) {
  symtab_and_line sal;
  sal.pspace = current_program_space();
  sal.pc = address;
  sal.section = overlay_section_at_pc(address);
  breakpoint *b = make_raw_breakpoint(arch, sal, type, ops);
  number_breakpoint(b, 1);
  b->enable_state = bp_enabled;
  b->disposition = disp_keep;
  return b;
}

breakpoint *make_shlib_event_breakpoint(zekarch *arch, CORE_ADDR address) {
  breakpoint *b = make_internal_breakpoint(arch, address, bp_shlib_event, &internal_breakpoint_ops);
  update_global_location_list_quietly(ugll_insert_if_wanted);
  return b;
}

// Unlike make_shlib_event_breakpoint, tries insertion at once and reports whether it worked: null
// means that the target didn't take the breakpoint and none is left behind.
breakpoint *make_and_insert_shlib_event_breakpoint(zekarch *arch, CORE_ADDR address) {
  breakpoint *b = make_internal_breakpoint(arch, address, bp_shlib_event, &internal_breakpoint_ops);
  update_global_location_list_quietly(ugll_insert_now);
  // The inserted flag means something only after the update above has run.
  if (b->loc == nullptr || !b->loc->inserted) {
    delete_breakpoint(b);
    return nullptr;
  }
  return b;
}

breakpoint *make_thread_event_breakpoint(zekarch *arch, CORE_ADDR address) {
  breakpoint *b =
      make_internal_breakpoint(arch, address, bp_thread_event, &internal_breakpoint_ops);
  b->enable_state = bp_enabled;
  // Gives the breakpoint a location spec made from the address itself, so no symbol name is
  // needed.
  b->location = make_address_location(address, nullptr, 0);
  update_global_location_list_quietly(ugll_insert_if_wanted);
  return b;
}

// Leaves the global location list alone, so insertion waits for a later update.
breakpoint *make_jit_event_breakpoint(zekarch *arch, CORE_ADDR address) {
  return make_internal_breakpoint(arch, address, bp_jit_event, &internal_breakpoint_ops);
}

namespace {

void delete_of_type_in_current_pspace(bptype type, bool at_stop) {
  for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
    // Read before b can be deleted, since its next link is gone afterwards.
    next = b->next;
    // The program space is taken from the location, so a breakpoint without one is passed over.
    if (b->type != type || b->loc == nullptr || b->loc->pspace != current_program_space()) continue;
    // Marking leaves the breakpoint on the chain until the next stop, for callers that can't have
    // it removed right away.
    if (at_stop)
      b->disposition = disp_del_at_stop;
    else
      delete_breakpoint(b);
  }
}

void set_overlay_event_state(bool enabled) {
  bool any = false;
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (!is_overlay_event_breakpoint(b)) continue;
    any = true;
    b->enable_state = enabled ? bp_enabled : bp_disabled;
    update_global_location_list(enabled ? ugll_insert_if_wanted : ugll_no_insertion);
  }
  // With no overlay breakpoint found, the flag keeps its old value, so it doesn't claim a state
  // that was applied to nothing.
  if (any) location_config.overlay_event_breakpoints_enabled = enabled;
}

}  // namespace

void delete_shlib_event_breakpoints() { delete_of_type_in_current_pspace(bp_shlib_event, false); }
void delete_jit_event_breakpoints() { delete_of_type_in_current_pspace(bp_jit_event, false); }
void delete_shlib_event_breakpoints_at_stop() {
  delete_of_type_in_current_pspace(bp_shlib_event, true);
}
void enable_overlay_event_breakpoints() { set_overlay_event_state(true); }
void disable_overlay_event_breakpoints() { set_overlay_event_state(false); }

// Covers the current program space only. Object files without the hook symbol are skipped.
void make_overlay_event_breakpoints() {
  for (objfile *of : current_program_space()->objfiles) {
    objfile_master_cache *cache = master_cache_of(of);
    CORE_ADDR address;
    if (!cached_text_symbol(of, &cache->overlay_hook_symbol, "_ovly_debug_event", &address))
      continue;
    breakpoint *b = make_internal_breakpoint(objfile_architecture(of), address, bp_overlay_event,
                                             &internal_breakpoint_ops);
    b->location = function_location("_ovly_debug_event");
    // Only the value 2 of overlay_debugging counts as automatic; with any other value the
    // breakpoint is planted but disabled, until enable_overlay_event_breakpoints turns it on.
    bool automatic = overlay_config.overlay_debugging == 2;
    b->enable_state = automatic ? bp_enabled : bp_disabled;
    location_config.overlay_event_breakpoints_enabled = automatic;
  }
  update_global_location_list(ugll_insert_if_wanted);
}

void make_longjmp_masters() {
  static const char *const names[] = {"longjmp", "_longjmp", "siglongjmp", "_siglongjmp"};
  // The loop switches the current program space, because make_internal_breakpoint reads it for
  // each new breakpoint. The caller's choice is put back at the end.
  program_space *saved = current_program_space();
  for (program_space *pspace : all_program_spaces()) {
    set_current_program_space(pspace);
    for (objfile *of : pspace->objfiles) {
      zekarch *arch = objfile_architecture(of);
      // Probes at longjmp come with the probe layer; without them the
      // architecture must know how to find a longjmp target.
      if (arch == nullptr || !zekarch_get_longjmp_target_p(arch)) continue;
      objfile_master_cache *cache = master_cache_of(of);
      for (int i = 0; i < 4; ++i)
        make_master(of, &cache->longjmp_symbols[i], names[i], bp_longjmp_master);
    }
  }
  set_current_program_space(saved);
}

// Walks the program spaces as make_longjmp_masters does, but without an architecture test, as no
// jump target has to be worked out.
void make_std_terminate_masters() {
  program_space *saved = current_program_space();
  for (program_space *pspace : all_program_spaces()) {
    set_current_program_space(pspace);
    for (objfile *of : pspace->objfiles)
      make_master(of, &master_cache_of(of)->terminate_symbol, "std::terminate()",
                  bp_std_terminate_master);
  }
  set_current_program_space(saved);
}

// No switching here: masters are made for the current program space alone.
void make_exception_masters() {
  for (objfile *of : current_program_space()->objfiles)
    make_master(of, &master_cache_of(of)->unwind_hook_symbol, "_Unwind_DebugHook",
                bp_exception_master);
}

// The frame id limits the breakpoint to one frame, and null_frame_id leaves it unlimited. An
// artificial id is refused by the assertion, so callers strip such frames first, as
// run_until_location_command does.
momentary_breakpoint_up set_momentary_breakpoint(zekarch *arch, symtab_and_line sal,
                                                 struct frame_id frame_id, bptype type) {
  zek_assert_as(!frame_id_artificial_p(frame_id), "!frame_id_artificial_p (frame_id)");
  breakpoint *b = make_raw_breakpoint(arch, sal, type, &momentary_breakpoint_ops);
  b->enable_state = bp_enabled;
  b->disposition = disp_keep;
  b->frame_id = frame_id;
  thread_info *tp = current_thread_or_null();
  // Tied to the thread current at this moment, so the right thread must be selected before the
  // call. Without one the value is -1.
  b->thread = tp != nullptr ? tp->global_num : -1;
  update_global_location_list_quietly(ugll_insert_if_wanted);
  // The caller now owns the breakpoint and must keep the pointer for as long as it is wanted, or
  // release it to the chain.
  return momentary_breakpoint_up(b);
}

momentary_breakpoint_up set_momentary_breakpoint_at_address(zekarch *arch, CORE_ADDR pc,
                                                            bptype type) {
  symtab_and_line sal = find_line_at_pc_in_section(pc, overlay_section_at_pc(pc), 0);
  // The line lookup serves for the symbol information; whatever address it returned, the
  // breakpoint goes at exactly pc.
  sal.pc = pc;
  sal.section = overlay_section_at_pc(pc);
  sal.pc_is_explicit = true;
  if (sal.pspace == nullptr) sal.pspace = current_program_space();
  return set_momentary_breakpoint(arch, sal, null_frame_id, type);
}

// Copies the first location only, and the master must have one. Frame and thread come from the
// master too, so a caller that wants a copy for one thread sets the thread afterwards.
breakpoint *momentary_copy_of_master(breakpoint *master, bptype type, const breakpoint_ops *ops,
                                     bool loc_enabled) {
  zek_assert_as(ops != nullptr, "ops != NULL");
  std::unique_ptr<breakpoint> owned = allocate_breakpoint_of_type(type);
  breakpoint *b = owned.get();
  init_raw_breakpoint_without_location(b, master->arch, type, ops);
  bp_location *loc = ops->make_location(b);
  bp_location *from = master->loc;
  loc->arch = from->arch;
  loc->requested_address = from->requested_address;
  loc->address = from->address;
  loc->section = from->section;
  loc->pspace = from->pspace;
  loc->probe = from->probe;
  loc->probe_objfile = from->probe_objfile;
  loc->line_number = from->line_number;
  loc->symtab = from->symtab;
  // Separate from the breakpoint's own state: a copy can be enabled while its location is held
  // disabled, as copy_momentary_breakpoint asks.
  loc->enabled = loc_enabled;
  b->loc = loc;
  b->frame_id = master->frame_id;
  b->thread = master->thread;
  b->pspace = master->pspace;
  // Not copied from the master, which is normally disabled.
  b->enable_state = bp_enabled;
  b->disposition = disp_keep;
  number_breakpoint(b, 1);
  // The chain takes ownership here; b stays valid as a plain pointer.
  append_breakpoint_to_chain(std::move(owned));
  // Records the new location without asking for insertion, which is left to a later update.
  update_global_location_list_quietly(ugll_no_insertion);
  return b;
}

// Null in gives null out. The copy keeps the original's type, operations, frame and thread, but
// its location starts disabled.
breakpoint *copy_momentary_breakpoint(breakpoint *orig) {
  if (orig == nullptr) return nullptr;
  return momentary_copy_of_master(orig, orig->type, orig->ops, false);
}

void set_thread_longjmp_breakpoints(thread_info *thread, struct frame_id frame_id) {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    // Either the breakpoint or its location may name the current program space; one match is
    // enough.
    if (b->pspace != current_program_space() &&
        !(b->loc && b->loc->pspace == current_program_space()))
      continue;
    if (!is_unwind_master(b)) continue;
    // The copy joins the chain being walked. It must have a type that is_unwind_master rejects, or
    // the walk would go on copying its own copies.
    breakpoint *copy =
        momentary_copy_of_master(b, unwind_copy_type(b), &momentary_breakpoint_ops, true);
    copy->thread = thread->global_num;
  }
  // Remembers the frame the command started from, for comparison when a longjmp or exception is
  // caught.
  thread->longjmp_origin_frame_id = frame_id;
}

void delete_thread_longjmp_breakpoints(int thread) {
  for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
    next = b->next;
    if (is_unwind_copy(b) && b->thread == thread) delete_breakpoint(b);
  }
}

// Only marks, so the chain doesn't change under the walk and no next pointer need be saved.
void delete_thread_longjmp_breakpoints_at_stop(int thread) {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (is_unwind_copy(b) && b->thread == thread) b->disposition = disp_del_at_stop;
}

// Joins the copies into a ring through related_breakpoint and returns the last one made, or null
// when there are no longjmp masters in this program space.
breakpoint *set_longjmp_breakpoint_for_call_dummy() {
  breakpoint *ring = nullptr;
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
    if (!is_longjmp_master(b) || b->loc == nullptr || b->loc->pspace != current_program_space())
      continue;
    breakpoint *new_b =
        momentary_copy_of_master(b, bp_longjmp_call_dummy, &momentary_breakpoint_ops, true);
    new_b->thread = inferior_thread()->global_num;
    zek_assert_as(new_b->related_breakpoint == new_b, "new_b->related_breakpoint == new_b");
    if (ring != nullptr) {
      // Inserts after the last member. A alone points to itself; adding B gives A to B to A;
      // adding C gives A to B to C to A.
      new_b->related_breakpoint = ring->related_breakpoint;
      ring->related_breakpoint = new_b;
    }
    ring = new_b;
  }
  return ring;
}

// Drops the longjmp breakpoints of calls whose dummy frame is no longer on the stack, for instance
// after a longjmp out of the called function. The call dummy's own breakpoint is expected in the
// same ring.
void drop_stale_call_dummy_longjmp_breakpoints(thread_info *thread) {
  for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
    next = b->next;
    if (!is_call_dummy_longjmp(b) || b->thread != thread->global_num) continue;
    // Goes round the ring until a call dummy breakpoint turns up. Coming back to b means there is
    // none, and the ring is left alone.
    breakpoint *dummy = b->related_breakpoint;
    while (dummy != b && !is_call_dummy_breakpoint(dummy)) dummy = dummy->related_breakpoint;
    if (dummy == b || find_frame_by_id(dummy->frame_id) != nullptr) continue;
    // Comes before the deletions because dummy is a ring member itself, and its frame id couldn't
    // be read afterwards.
    discard_dummy_frame(dummy->frame_id, thread);
    // Relies on delete_breakpoint taking the member out of the ring, so that b ends up pointing at
    // itself.
    while (b->related_breakpoint != b) {
      breakpoint *member = b->related_breakpoint;
      // The saved next may be the very member about to go. Moving it on first keeps the outer walk
      // off a deleted breakpoint.
      if (next == member) next = member->next;
      delete_breakpoint(member);
    }
    delete_breakpoint(b);
  }
}

// Unlike the longjmp copies, these keep the master's thread, and delete_std_terminate_copies finds
// them by type alone.
void set_std_terminate_copies() {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (is_std_terminate_master(b) && b->loc != nullptr &&
        b->loc->pspace == current_program_space())
      momentary_copy_of_master(b, bp_std_terminate, &momentary_breakpoint_ops, true);
}

void delete_std_terminate_copies() {
  for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
    next = b->next;
    if (is_std_terminate_copy(b)) delete_breakpoint(b);
  }
}

// False means nothing was planted: either no entries were given or a set is already in place, as
// in a nested call. True tells the caller that this set is its own to delete, even if no entry
// could be inserted.
bool set_call_fault_breakpoints(zekarch *arch, const std::vector<CORE_ADDR> &entries) {
  if (entries.empty()) return false;
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (is_call_fault_breakpoint(b)) return false;
  std::vector<breakpoint *> made;
  // Released from the owning pointer, which would otherwise remove each breakpoint at the end of
  // the statement. From here delete_call_fault_breakpoints finds them by type.
  for (CORE_ADDR pc : entries)
    made.push_back(set_momentary_breakpoint_at_address(arch, pc, bp_call_fault).release());
  // Inserted now, so that an entry the target cannot take a breakpoint at
  // (read-only memory) is passed over rather than failing the call.
  update_global_location_list_quietly(ugll_insert_now);
  for (breakpoint *b : made)
    if (b->loc == nullptr || !b->loc->inserted) delete_breakpoint(b);
  return true;
}

void delete_call_fault_breakpoints() {
  for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
    next = b->next;
    if (is_call_fault_breakpoint(b)) delete_breakpoint(b);
  }
}

// A thread has one single-step breakpoint with a location for each possible next address. A branch
// with two successors gives two calls: the first creates the breakpoint, the second only adds a
// location.
void add_single_step_location(zekarch *arch, const address_space *, CORE_ADDR pc) {
  thread_info *tp = inferior_thread();
  breakpoint *b = tp->control.single_step_breakpoints;
  if (b == nullptr) {
    std::unique_ptr<breakpoint> owned = std::make_unique<breakpoint>();
    b = owned.get();
    init_raw_breakpoint_without_location(b, arch, bp_single_step, &momentary_breakpoint_ops);
    b->disposition = disp_keep;
    b->frame_id = null_frame_id;
    b->thread = tp->global_num;
    zek_assert_as(b->thread != 0, "b->thread != 0");
    append_breakpoint_to_chain(std::move(owned));
    // The thread keeps a plain pointer while the chain owns the breakpoint, so the pointer must be
    // cleared when the breakpoint goes.
    tp->control.single_step_breakpoints = b;
  }
  symtab_and_line sal = find_line_at_pc_in_section(pc, overlay_section_at_pc(pc), 0);
  sal.pc = pc;
  sal.section = overlay_section_at_pc(pc);
  sal.pc_is_explicit = true;
  if (sal.pspace == nullptr) sal.pspace = current_program_space();
  add_location_to_breakpoint(b, &sal);
  // Inserted at once, since the thread is about to be resumed and would run past a location not
  // yet in place.
  update_global_location_list(ugll_insert_now);
}

// Returns 1 when breakpoints were planted, and 0 when the architecture has no software single-step
// or offers no addresses, so that the caller can step another way.
int plant_software_single_step_breakpoints(zekarch *arch) {
  if (!zekarch_software_single_step_p(arch)) return 0;
  std::vector<CORE_ADDR> pcs =
      zekarch_software_single_step(arch, thread_regcache(inferior_thread()));
  if (pcs.empty()) return 0;
  const address_space *aspace = frame_address_space(get_current_frame());
  for (CORE_ADDR pc : pcs) add_single_step_location(arch, aspace, pc);
  return 1;
}

// Errors in the argument are raised before any breakpoint is planted. With anywhere nonzero the
// location counts in any frame, otherwise only in the selected one.
void run_until_location_command(const char *arg, int from_tty, int anywhere) {
  (void)from_tty;
  clear_proceed_status(0);
  const char *cursor = arg != nullptr ? arg : "";
  event_location_up location = parse_event_location(&cursor, current_language());
  linespec_result canonical;
  decode_line_full(location.get(), DECODE_LINE_FUNFIRSTLINE, nullptr, nullptr, 0, &canonical,
                   nullptr, nullptr);
  // Exactly one address is required: a name that resolves to two places is refused, not narrowed
  // to the first.
  if (canonical.lsals.size() != 1 || canonical.lsals[0].sals.size() != 1)
    raise_error("Couldn't get information on specified line.");
  if (*cursor != '\0') raise_error("Junk at end of arguments.");
  symtab_and_line sal = canonical.lsals[0].sals[0];
  resolve_position_pc(&sal);

  thread_info *tp = inferior_thread();
  int thread = tp->global_num;
  frame_info *frame = get_selected_frame(nullptr);
  zekarch *frame_arch = get_frame_arch(frame);
  // Inline and similar artificial frames are skipped, because set_momentary_breakpoint asserts
  // against their ids.
  struct frame_id stack_frame_id = non_artificial_frame_id(frame);
  struct frame_id caller_frame_id = frame_unwind_caller_id(frame);

  momentary_breakpoint_up caller_breakpoint;
  bool longjmp_set = false;
  // The longjmp copies have no owning pointer, so if a later step raises an error this guard
  // deletes them. The caller breakpoint is covered by its own pointer.
  scope_exit drop_longjmp_on_error([&] {
    if (longjmp_set) delete_thread_longjmp_breakpoints(thread);
  });
  {
    // An outermost frame has no caller, so neither the caller breakpoint nor the longjmp copies
    // are made.
    if (frame_id_p(caller_frame_id)) {
      CORE_ADDR caller_pc = frame_unwind_caller_pc(frame);
      symtab_and_line caller_sal = find_line_at_pc_in_section(caller_pc, nullptr, 0);
      caller_sal.pc = caller_pc;
      if (caller_sal.pspace == nullptr) caller_sal.pspace = current_program_space();
      caller_breakpoint = set_momentary_breakpoint(frame_unwind_caller_arch(frame), caller_sal,
                                                   caller_frame_id, bp_until);
      set_thread_longjmp_breakpoints(tp, caller_frame_id);
      longjmp_set = true;
    }
    // In a recursive function the frame id keeps a deeper call that reaches the same line from
    // ending the command.
    momentary_breakpoint_up location_breakpoint = set_momentary_breakpoint(
        frame_arch, sal, anywhere ? null_frame_id : stack_frame_id, bp_until);
    // Ownership of both breakpoints passes to the thread, so they outlive this function while the
    // inferior runs.
    tp->fsm = std::make_unique<until_break_fsm>(thread, std::move(location_breakpoint),
                                                std::move(caller_breakpoint));
  }
  // From here tear_down deletes the longjmp copies. Releasing the guard any earlier would leave
  // them behind on an error; not releasing it would delete them as the command returns.
  drop_longjmp_on_error.release();
  proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
}

// Only the thread changes; the locations keep their program space.
void rebind_breakpoint_to_fork_child(breakpoint *b, thread_info *child) {
  b->thread = child->global_num;
}

namespace {

// The inferior may be running when a thread exits: the thread's
// breakpoints go at the next stop, not now.
void release_exited_thread_breakpoints(thread_info *tp) {
  for (breakpoint **slot :
       {&tp->control.step_resume_breakpoint, &tp->control.exception_resume_breakpoint,
        &tp->control.single_step_breakpoints}) {
    // Marked before the slot is cleared, which is the thread's last link to it. Clearing keeps the
    // exiting thread from pointing at a breakpoint that the next stop deletes.
    if (*slot != nullptr) (*slot)->disposition = disp_del_at_stop;
    *slot = nullptr;
  }
  delete_thread_longjmp_breakpoints_at_stop(tp->global_num);
}

// The thread records leave an exiting thread's breakpoints here, and free
// their stop chains.
class thread_breakpoints final : public thread_breakpoint_interface {
 public:
  // The leading :: picks the free function above; the bare name would find this method and call
  // itself without end.
  void release_exited_thread_breakpoints(thread_info *thread) override {
    ::release_exited_thread_breakpoints(thread);
  }
  void free_bpstat_chain(bpstat **chain) override { bpstat_free_chain(chain); }
};

}  // namespace

void _install_breakpoint_momentary() {
  // Static, so that the object is still there for calls made through the hook after this function
  // returns.
  static thread_breakpoints answers;
  install_hooks<thread_breakpoint_interface>(answers);
}
