// What the targets ask of the floors above them: the program's bytes under
// inserted breakpoint instructions, the news that no location is in the
// program any more, and the in-process agent.  Each floor that answers
// installs its interface once at load; until then there are no inserted
// breakpoints and no agent, and each default does nothing.
#pragma once

#include <cstdint>

#include "zek/support/installed_interface.h"
#include "zeksupport/common_types.h"

// The inserted breakpoints (breakpoint/breakpoint_insert).
class breakpoint_shadow_interface {
 public:
  virtual ~breakpoint_shadow_interface() = default;
  // Reads see the program's bytes under inserted breakpoints, writes under
  // them go to the shadows.
  virtual void overlay_breakpoint_shadows(zek_byte *readbuf, zek_byte *writebuf,
                                          const zek_byte *writebuf_org, CORE_ADDR memaddr,
                                          uint64_t len);
  // Every location is out of the program, as after it was started afresh.
  virtual void mark_locations_not_inserted();
};
breakpoint_shadow_interface &breakpoint_shadow_hooks();

// The in-process agent (the agent module); without it there is no agent
// to use.
class agent_interface {
 public:
  virtual ~agent_interface() = default;
  // Whether the agent's library is in the program; no.
  virtual bool agent_library_loaded();
  // The "agent" setting's new value; nothing.
  virtual void set_use_agent(bool use);
};
agent_interface &agent_hooks();
