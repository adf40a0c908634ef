// The architectures as the front ends see them: see architectures.h.
#include "zek/api/architectures.h"

#include "vof/arch.h"
#include "zek/arch/arch_utils.h"

zekarch *selected_architecture() { return current_architecture(); }

zekarch *program_architecture() { return target_zekarch(); }

const char *architecture_name(zekarch *arch) { return zekarch_vof_arch_info(arch)->printable_name; }

registry_data *new_architecture_slot(void *(*make)(zekarch *arch)) {
  return register_zekarch_data_post_init(make);
}

void *architecture_slot_value(zekarch *arch, registry_data *slot) {
  return zekarch_data(arch, slot);
}

void *architecture_storage(zekarch *arch, unsigned bytes) {
  return obstack_alloc(zekarch_own_obstack(arch), bytes);
}
