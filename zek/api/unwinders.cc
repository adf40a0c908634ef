// Frame unwinders a front end adds: see unwinders.h.
#include "zek/api/unwinders.h"

#include "zek/api/handles.h"
#include "zek/api/value_ref.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/unwind_values.h"
#include "zek/value/value_ref_record.h"
#include "zek/arch/arch_handles.h"

namespace {

// One architecture's entry: the record the frame search walks, and the
// unwinder and architecture its claims go to.
struct front_end_entry {
  frame_unwind table;
  front_end_unwinder *unwinder;
  zekarch *arch;
};

// What a claimed frame's slot holds: the unwinder's own record and who
// made it, as the later calls get only the slot.
struct claimed_cache {
  front_end_unwinder *unwinder;
  void *record;
};

bool claim(const frame_unwind *self, frame_info *this_frame, void **cache) {
  const auto *entry = static_cast<const front_end_entry *>(self->unwind_data);
  void *record = nullptr;
  if (!entry->unwinder->claim(handle_of(entry->arch), handle_of(this_frame), &record)) return false;
  *cache = new claimed_cache{entry->unwinder, record};
  return true;
}

void this_id(frame_info *, void **cache, frame_id *id) {
  auto *claimed = static_cast<claimed_cache *>(*cache);
  frame_key key;
  claimed->unwinder->frame_id_of(claimed->record, &key);
  *id = key.id();
}

value *prev_register(frame_info *frame, void **cache, int regnum) {
  auto *claimed = static_cast<claimed_cache *>(*cache);
  // A temporary of the command, which the chain keeps once the reference
  // goes.
  return record_of(claimed->unwinder->caller_register(handle_of(frame), claimed->record, regnum));
}

void release(frame_info *, void *cache) {
  auto *claimed = static_cast<claimed_cache *>(cache);
  claimed->unwinder->release_cache(claimed->record);
  delete claimed;
}

// Per architecture: whether its entry is in the list.
void *make_attached_flag(arch_handle arch) {
  auto *flag = static_cast<bool *>(arch.storage(sizeof(bool)));
  *flag = false;
  return flag;
}

}  // namespace

void prepend_front_end_unwinder(arch_handle arch, front_end_unwinder *unwinder) {
  static registry_data *const attached_slot = arch_handle::new_slot(make_attached_flag);
  auto *attached = static_cast<bool *>(arch.slot_value(attached_slot));
  if (!attached || *attached) return;
  auto *entry = static_cast<front_end_entry *>(arch.storage(sizeof(front_end_entry)));
  entry->table = frame_unwind{
      NORMAL_FRAME, default_unwind_stop_reason, this_id, prev_register, entry, claim, release,
      nullptr};
  entry->unwinder = unwinder;
  entry->arch = record_of(arch);
  prepend_frame_unwinder(record_of(arch), &entry->table);
  *attached = true;
}

value_ref frame_handle::saved_caller_register(int regnum, const zek_byte *bytes) const {
  return ref_of(unwind_value_from_bytes(record_or_raise(*this), regnum, bytes));
}

value_ref frame_handle::lost_caller_register(int regnum) const {
  return ref_of(unwind_value_optimized_out(record_or_raise(*this), regnum));
}
