// The frame and architecture floor's hooks into the floors above: see
// arch_upcalls.h.
#include "zek/arch/arch_upcalls.h"

arch_upcalls &arch_upcall_hooks() {
  static arch_upcalls hooks;
  return hooks;
}
