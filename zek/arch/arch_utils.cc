// The default architecture and the register-name lookup, in their least form.
#include "zek/arch/arch_utils.h"

#include <memory>

#include "zek/arch/arch.h"

zekarch *current_architecture() {
  static std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  return arch.get();
}

int register_number_by_name(zekarch *, const char *, int) { return -1; }
