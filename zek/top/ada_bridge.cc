// The top floor's passage from the front ends to the Ada support.
#include "zek/top/ada_bridge.h"

#include "zek/ada/ada_exceptions.h"
#include "zek/ada/ada_tasks.h"

// Passes the front ends' requests on to the Ada support, one call each, and turns what comes back
// into plain types. KIND is cast directly, so its numbers must stay in step with the Ada
// enumeration.
void ada_bridge_new_exception_catchpoint(zekarch *arch, int kind, const std::string &exception_name,
                                         const std::string &condition, bool temporary,
                                         bool enabled) {
  new_ada_exception_catchpoint(arch, static_cast<ada_exception_catchpoint_kind>(kind),
                               exception_name, condition, temporary, enabled, 0);
}

std::vector<ada_bridge_exception> ada_bridge_exceptions_matching(const char *regexp) {
  std::vector<ada_bridge_exception> out;
  // Copies name and address in list order, so callers need no Ada header.
  for (const ada_exception_info &e : ada_list_exceptions(regexp))
    out.push_back({e.name, static_cast<CORE_ADDR>(e.address)});
  return out;
}

void ada_bridge_print_task_info(ui_out *uiout, const char *arg, inferior *inf) {
  print_ada_task_info(uiout, arg, inf);
}
