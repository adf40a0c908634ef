// The per-architecture frame-base table: sniffers in the order appended,
// and default methods that answer the stack address of the frame's id.
#include "zek/arch/frame_base.h"

#include "libmoru/obstack.h"
#include "zek/arch/arch.h"

namespace {

struct frame_base_table_entry {
  frame_base_sniffer_ftype sniffer;
  frame_base_table_entry *next;
};

struct frame_base_table {
  frame_base_table_entry *head;
  frame_base_table_entry **tail;
  const frame_base_methods *default_base;
};

CORE_ADDR default_frame_base_address(frame_info *this_frame, void **) {
  return frame_id_stack_address(this_frame);
}

constexpr frame_base_methods default_frame_base = {
    nullptr, default_frame_base_address, default_frame_base_address, default_frame_base_address};

void *frame_base_table_init(obstack *storage) {
  auto *table = static_cast<frame_base_table *>(obstack_alloc(storage, sizeof(frame_base_table)));
  table->head = nullptr;
  table->tail = &table->head;
  table->default_base = &default_frame_base;
  return table;
}

// Registered once, at start-up or on first use; fixed from then.
registry_data *frame_base_key() {
  static registry_data *const key = register_zekarch_data_pre_init(frame_base_table_init);
  return key;
}

frame_base_table *table_of(zekarch *arch) {
  return static_cast<frame_base_table *>(zekarch_data(arch, frame_base_key()));
}

}  // namespace

void append_frame_base_sniffer(zekarch *arch, frame_base_sniffer_ftype sniffer) {
  frame_base_table *table = table_of(arch);
  auto *entry = static_cast<frame_base_table_entry *>(
      obstack_alloc(zekarch_own_obstack(arch), sizeof(frame_base_table_entry)));
  entry->sniffer = sniffer;
  entry->next = nullptr;
  *table->tail = entry;
  table->tail = &entry->next;
}

void set_default_frame_base(zekarch *arch, const frame_base_methods *methods) {
  table_of(arch)->default_base = methods;
}

const frame_base_methods *find_frame_base_of(frame_info *this_frame) {
  frame_base_table *table = table_of(get_frame_arch(this_frame));
  for (frame_base_table_entry *entry = table->head; entry != nullptr; entry = entry->next)
    if (const frame_base_methods *methods = entry->sniffer(this_frame)) return methods;
  return table->default_base;
}

void _initialize_frame_base() { (void)frame_base_key(); }
