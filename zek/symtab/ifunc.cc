// The indirect-function table and its fallback, which refuses each
// operation until the ELF support installs its own.
#include "zek/symtab/ifunc.h"

#include "zek/arch/arch.h"
#include "zek/support/utils.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/ifunc";

uint64_t unsupported_resolve_addr(zekarch *arch, uint64_t pc) {
  raise_error(
      "ZEK cannot resolve STT_GNU_IFUNC symbol at address %s without the ELF support compiled in.",
      target_address_string(arch != nullptr ? zekarch_addr_bit(arch) : 32, pc));
}

bool unsupported_resolve_name(const char *name, uint64_t *) {
  raise_error("ZEK cannot resolve STT_GNU_IFUNC symbol \"%s\" without the ELF support compiled in.",
              name);
}

void unsupported_resolver_stop(breakpoint *) {
  raise_internal_error(zek_source_file, __LINE__, "elf_gnu_ifunc_resolver_stop cannot be reached.");
}

void unsupported_resolver_return_stop(breakpoint *) {
  raise_internal_error(zek_source_file, __LINE__,
                       "elf_gnu_ifunc_resolver_return_stop cannot be reached.");
}

}  // namespace

const gnu_ifunc_fns *&gnu_ifunc_fns_p() {
  static const gnu_ifunc_fns unsupported = {unsupported_resolve_addr, unsupported_resolve_name,
                                            unsupported_resolver_stop,
                                            unsupported_resolver_return_stop};
  static const gnu_ifunc_fns *table = &unsupported;
  return table;
}

uint64_t ifunc_resolve_address(zekarch *arch, uint64_t pc) {
  return gnu_ifunc_fns_p()->resolve_addr(arch, pc);
}

bool ifunc_resolve_name(const char *name, uint64_t *address) {
  return gnu_ifunc_fns_p()->resolve_name(name, address);
}
