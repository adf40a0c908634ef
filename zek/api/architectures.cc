// An architecture's name, slots and storage: see arch_handle in handles.h.
#include "vof/arch.h"
#include "zek/api/handles.h"
#include "zek/arch/arch_utils.h"
#include "zek/support/observable.h"
#include "zek/arch/arch_handles.h"

// Translates between the front ends' opaque arch_handle and the zekarch record behind it. Name,
// slot_value and storage unwrap the handle with record_of, while slot makers and change observers
// are given records wrapped by handle_of.
const char *arch_handle::name() const {
  return zekarch_vof_arch_info(record_of(*this))->printable_name;
}

arch_handle handle_of(zekarch *arch) { return handle_records::of<arch_handle>(arch); }

zekarch *record_of(arch_handle arch) { return static_cast<zekarch *>(handle_records::entry(arch)); }

registry_data *arch_handle::new_slot(void *(*make)(arch_handle arch)) {
  return register_zekarch_data_made_by([make](zekarch *arch) { return make(handle_of(arch)); });
}

void *arch_handle::slot_value(registry_data *slot) const {
  return zekarch_data(record_of(*this), slot);
}

// Taken from the architecture's own obstack, so a piece is not freed singly and no destructor runs
// for what is built in it.
void *arch_handle::storage(unsigned bytes) const {
  return obstack_alloc(zekarch_own_obstack(record_of(*this)), bytes);
}

void observe_architecture_changes(std::function<void(arch_handle)> f,
                                  const zek::observers::token *token) {
  zek::observers::events.architecture_changed.add_observer(
      [f = std::move(f)](zekarch *arch) { f(handle_of(arch)); }, token);
}
