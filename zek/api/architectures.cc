// An architecture's name, slots and storage: see arch_handle in handles.h.
#include "vof/arch.h"
#include "zek/api/handles.h"
#include "zek/arch/arch_utils.h"

const char *arch_handle::name() const { return zekarch_vof_arch_info(arch_)->printable_name; }

registry_data *arch_handle::new_slot(void *(*make)(zekarch *arch)) {
  return register_zekarch_data_post_init(make);
}

void *arch_handle::slot_value(registry_data *slot) const { return zekarch_data(arch_, slot); }

void *arch_handle::storage(unsigned bytes) const {
  return obstack_alloc(zekarch_own_obstack(arch_), bytes);
}
