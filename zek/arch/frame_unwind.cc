// The per-architecture list of unwinders (the dummy and inline unwinders
// first, then the prepended ones newest first, then the appended ones in
// order), the search that gives a frame its unwinder, the defaults most
// unwinders share and the values they report a caller's register with.
#include "zek/arch/frame_unwind.h"

#include "libmoru/obstack.h"
#include "zek/arch/arch.h"
#include "zek/arch/regcache.h"
#include "zek/inferior/target_access.h"
#include "zek/support/scope_exit.h"
#include "zek/value_record/value_record.h"
#include "zek/arch/arch_defaults.h"
#include "zek/value_record/value_contents.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/frame-unwind";

namespace {

struct frame_unwind_table_entry {
  const frame_unwind *unwinder;
  frame_unwind_table_entry *next;
};

struct frame_unwind_table {
  frame_unwind_table_entry *list;
  // The link after the built-in entries, where prepended unwinders go.
  frame_unwind_table_entry **osabi_head;
};

frame_unwind_table_entry *new_entry(obstack *storage, const frame_unwind *unwinder) {
  auto *entry = static_cast<frame_unwind_table_entry *>(
      obstack_alloc(storage, sizeof(frame_unwind_table_entry)));
  entry->unwinder = unwinder;
  entry->next = nullptr;
  return entry;
}

void *frame_unwind_table_init(obstack *storage) {
  auto *table =
      static_cast<frame_unwind_table *>(obstack_alloc(storage, sizeof(frame_unwind_table)));
  table->list = nullptr;
  table->osabi_head = &table->list;
  const builtin_frame_unwinders &builtins = frame_unwind_builtins();
  for (const frame_unwind *builtin : {builtins.dummy, builtins.inline_frames}) {
    if (builtin == nullptr) continue;
    *table->osabi_head = new_entry(storage, builtin);
    table->osabi_head = &(*table->osabi_head)->next;
  }
  return table;
}

// Registered once, at start-up or on first use; fixed from then.
registry_data *frame_unwind_key() {
  static registry_data *const key = register_zekarch_data_pre_init(frame_unwind_table_init);
  return key;
}

frame_unwind_table *table_of(zekarch *arch) {
  return static_cast<frame_unwind_table *>(zekarch_data(arch, frame_unwind_key()));
}

}  // namespace

builtin_frame_unwinders &frame_unwind_builtins() {
  static builtin_frame_unwinders builtins;
  return builtins;
}

void prepend_frame_unwinder(zekarch *arch, const frame_unwind *unwinder) {
  frame_unwind_table *table = table_of(arch);
  frame_unwind_table_entry *entry = new_entry(zekarch_own_obstack(arch), unwinder);
  entry->next = *table->osabi_head;
  *table->osabi_head = entry;
}

void append_frame_unwinder(zekarch *arch, const frame_unwind *unwinder) {
  frame_unwind_table *table = table_of(arch);
  frame_unwind_table_entry **ip = &table->list;
  while (*ip != nullptr) ip = &(*ip)->next;
  *ip = new_entry(zekarch_own_obstack(arch), unwinder);
}

bool try_frame_unwinder(frame_info *this_frame, void **this_cache, const frame_unwind *unwinder) {
  frame_prepare_for_sniffer(this_frame, unwinder);
  bool accepted;
  {
    // A half-made cache goes with the candidate.
    scope_exit drop_on_error([=] {
      *this_cache = nullptr;
      frame_cleanup_after_sniffer(this_frame);
    });
    try {
      accepted = unwinder->sniffer(unwinder, this_frame, this_cache);
    } catch (const zek_exception &ex) {
      if (ex.reason == RETURN_ERROR && ex.error == ERRCODE_UNAVAILABLE) return false;
      throw;
    }
    drop_on_error.release();
  }
  if (accepted) return true;
  frame_cleanup_after_sniffer(this_frame);
  return false;
}

void frame_unwind_find_by_frame(frame_info *this_frame, void **this_cache) {
  if (const frame_unwind *u = top_target_get_unwinder())
    if (try_frame_unwinder(this_frame, this_cache, u)) return;
  if (const frame_unwind *u = top_target_get_tailcall_unwinder())
    if (try_frame_unwinder(this_frame, this_cache, u)) return;
  frame_unwind_table *table = table_of(get_frame_arch(this_frame));
  for (frame_unwind_table_entry *entry = table->list; entry != nullptr; entry = entry->next)
    if (try_frame_unwinder(this_frame, this_cache, entry->unwinder)) return;
  raise_internal_error(zek_source_file, __LINE__, "frame_unwind_find_by_frame failed");
}

bool frame_sniffer_always(const frame_unwind *, frame_info *, void **) { return true; }

unwind_stop_reason default_unwind_stop_reason(frame_info *this_frame, void **) {
  return frame_id_eq(get_frame_id(this_frame), outer_frame_id) ? UNWIND_OUTERMOST
                                                               : UNWIND_NO_REASON;
}

CORE_ADDR default_unwind_pc_hook(zekarch *arch, frame_info *next_frame) {
  CORE_ADDR pc = frame_unwind_register_unsigned(next_frame, zekarch_pc_regnum(arch));
  return zekarch_addr_bits_remove(arch, pc);
}

CORE_ADDR default_unwind_sp_hook(zekarch *arch, frame_info *next_frame) {
  return frame_unwind_register_unsigned(next_frame, zekarch_sp_regnum(arch));
}

void _initialize_frame_unwind() { (void)frame_unwind_key(); }
