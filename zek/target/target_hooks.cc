// The targets' hooks into the floors above: see target_hooks.h.
#include "zek/target/target_hooks.h"

#include "zek/support/installed_interface.h"

// Supplies the do-nothing answers of both interfaces and hands a caller the object that
// installed_interface yields at the moment of the call, so a target calls its hooks the same way
// whether or not a floor has answered.
void breakpoint_shadow_interface::overlay_breakpoint_shadows(zek_byte *, zek_byte *,
                                                             const zek_byte *, CORE_ADDR,
                                                             uint64_t) {}
void breakpoint_shadow_interface::mark_locations_not_inserted() {}
breakpoint_shadow_interface &breakpoint_shadow_hooks() {
  return *installed_interface<breakpoint_shadow_interface>();
}

bool agent_interface::agent_library_loaded() { return false; }
void agent_interface::set_use_agent(bool) {}
agent_interface &agent_hooks() { return *installed_interface<agent_interface>(); }
