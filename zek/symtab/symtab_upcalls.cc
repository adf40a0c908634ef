// The symbol tables' hooks into the floors above: see symtab_upcalls.h.
#include "zek/symtab/symtab_upcalls.h"

#include "zek/symtab/symfile.h"

symtab_upcalls &symtab_upcall_hooks() {
  static symtab_upcalls hooks;
  return hooks;
}

void reset_all_breakpoint_locations() {
  if (symtab_upcall_hooks().reset_breakpoint_locations)
    symtab_upcall_hooks().reset_breakpoint_locations();
}
