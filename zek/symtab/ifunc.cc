// The indirect-function operations and their defaults, which refuse each
// operation until the ELF support installs its own.
#include "zek/symtab/ifunc.h"

#include "zek/arch/arch.h"
#include "zek/support/installed_interface.h"
#include "zek/support/utils.h"
#include "zeksupport/errors.h"

namespace {
// Sends each indirect-function request through whichever operations table is installed:
// ifunc_resolve_address and ifunc_resolve_name fetch it with gnu_ifunc_hooks on every call and
// forward their arguments unchanged. The base-class methods answer while no other table is
// installed. The two that resolve raise an error naming the address or symbol, and the two stop
// actions raise an internal error.
constexpr char zek_source_file[] = "zek/ifunc";
}  // namespace

uint64_t gnu_ifunc_interface::resolve_addr(zekarch *arch, uint64_t pc) {
  // Without an architecture the address is printed as a 32-bit one; the error ends the call, so no
  // address is returned.
  raise_error(
      "ZEK cannot resolve STT_GNU_IFUNC symbol at address %s without the ELF support compiled in.",
      target_address_string(arch != nullptr ? zekarch_addr_bit(arch) : 32, pc));
}

bool gnu_ifunc_interface::resolve_name(const char *name, uint64_t *) {
  raise_error("ZEK cannot resolve STT_GNU_IFUNC symbol \"%s\" without the ELF support compiled in.",
              name);
}

void gnu_ifunc_interface::resolver_stop(breakpoint *) {
  raise_internal_error(zek_source_file, __LINE__, "elf_gnu_ifunc_resolver_stop cannot be reached.");
}

void gnu_ifunc_interface::resolver_return_stop(breakpoint *) {
  raise_internal_error(zek_source_file, __LINE__,
                       "elf_gnu_ifunc_resolver_return_stop cannot be reached.");
}

gnu_ifunc_interface &gnu_ifunc_hooks() { return *installed_interface<gnu_ifunc_interface>(); }

uint64_t ifunc_resolve_address(zekarch *arch, uint64_t pc) {
  return gnu_ifunc_hooks().resolve_addr(arch, pc);
}

bool ifunc_resolve_name(const char *name, uint64_t *address) {
  return gnu_ifunc_hooks().resolve_name(name, address);
}
