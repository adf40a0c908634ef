// What the targets ask of the breakpoints above them: the program's bytes
// under inserted breakpoint instructions, and the news that no location
// is in the program any more.  The breakpoints install their hooks when
// their module is loaded; until then there are no inserted breakpoints
// and each hook does nothing.
#pragma once

#include <cstdint>

#include "zeksupport/common_types.h"

struct target_upcalls {
  // Reads see the program's bytes under inserted breakpoints, writes
  // under them go to the shadows (breakpoint/breakpoint_insert).
  void (*overlay_breakpoint_shadows)(zek_byte *readbuf, zek_byte *writebuf,
                                     const zek_byte *writebuf_org, CORE_ADDR memaddr,
                                     uint64_t len) = nullptr;
  // Every location is out of the program, as after it was started afresh
  // (breakpoint/breakpoint_insert).
  void (*mark_locations_not_inserted)() = nullptr;
  // Whether the in-process agent's library is in the program, and the
  // "agent" setting's new value (the agent module); without them there is
  // no agent to use.
  bool (*agent_library_loaded)() = nullptr;
  void (*set_use_agent)(bool use) = nullptr;
};

// The installed hooks (one record for the process; main thread only).
target_upcalls &target_upcall_hooks();
