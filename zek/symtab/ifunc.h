// The indirect-function (STT_GNU_IFUNC) operations the symbol tables and
// the layers above go through: resolving a resolver's address or a name,
// and the stop actions of the resolver breakpoints.  The ELF support
// above installs the real table when its module loads.
#pragma once

#include <cstdint>

struct breakpoint;
class zekarch;

struct gnu_ifunc_fns {
  uint64_t (*resolve_addr)(zekarch *arch, uint64_t pc);
  bool (*resolve_name)(const char *name, uint64_t *address);
  void (*resolver_stop)(breakpoint *b);
  void (*resolver_return_stop)(breakpoint *b);
};

// The table in use; its first value fails every operation.
const gnu_ifunc_fns *&gnu_ifunc_fns_p();

// The target of the indirect function whose resolver is at PC (the
// resolver may run in the program).
uint64_t ifunc_resolve_address(zekarch *arch, uint64_t pc);
// The target of a named indirect function without running anything;
// false when it is not known.
bool ifunc_resolve_name(const char *name, uint64_t *address);
