// The default architecture and the register-name lookup, in their least form.
#include "zek/arch/arch_utils.h"

#include <memory>

#include "zek/arch/arch.h"

zekarch *target_zekarch() {
  static const std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  return arch.get();
}

// No frames exist yet, so the selected frame never overrides the target.
zekarch *current_architecture() { return target_zekarch(); }

int register_number_by_name(zekarch *, const char *, int) { return -1; }
