// The indirect-function (STT_GNU_IFUNC) operations the symbol tables and
// the layers above go through: resolving a resolver's address or a name,
// and the stop actions of the resolver breakpoints.  The ELF support
// above installs the real table when its module loads.
#pragma once

#include <cstdint>

struct breakpoint;
class zekarch;

// The defaults fail every operation.
class gnu_ifunc_interface {
 public:
  virtual ~gnu_ifunc_interface() = default;
  virtual uint64_t resolve_addr(zekarch *arch, uint64_t pc);
  virtual bool resolve_name(const char *name, uint64_t *address);
  virtual void resolver_stop(breakpoint *b);
  virtual void resolver_return_stop(breakpoint *b);
};
gnu_ifunc_interface &gnu_ifunc_hooks();

// The target of the indirect function whose resolver is at PC (the
// resolver may run in the program).
uint64_t ifunc_resolve_address(zekarch *arch, uint64_t pc);
// The target of a named indirect function without running anything;
// false when it is not known.
bool ifunc_resolve_name(const char *name, uint64_t *address);
