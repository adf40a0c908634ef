// The targets' hooks into the breakpoints above: see target_upcalls.h.
#include "zek/target/target_upcalls.h"

target_upcalls &target_upcall_hooks() {
  static target_upcalls hooks;
  return hooks;
}
