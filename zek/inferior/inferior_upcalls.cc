// The execution records' hooks into the floors above: see inferior_upcalls.h.
#include "zek/inferior/inferior_upcalls.h"

// Holds one record of function pointers, null until set, and wraps five of them for callers. Each
// wrapper tests its pointer before calling through it, so an unset hook means no action, false or
// a plain text.
inferior_upcalls &inferior_upcall_hooks() {
  static inferior_upcalls hooks;
  return hooks;
}

void upcall_reinit_frame_cache() {
  if (inferior_upcall_hooks().reinit_frame_cache) inferior_upcall_hooks().reinit_frame_cache();
}

void upcall_invalidate_all_regcaches() {
  if (inferior_upcall_hooks().invalidate_all_regcaches)
    inferior_upcall_hooks().invalidate_all_regcaches();
}

// The fallback uses the pid field alone: a ptid whose pid is 42 gives "process 42", whichever
// thread it names.
std::string upcall_pid_to_str(ptid_t ptid) {
  if (inferior_upcall_hooks().pid_to_str) return inferior_upcall_hooks().pid_to_str(ptid);
  return "process " + std::to_string(ptid.pid);
}

bool upcall_shared_address_space() {
  return inferior_upcall_hooks().shared_address_space &&
         inferior_upcall_hooks().shared_address_space();
}

bool upcall_global_solist() {
  return inferior_upcall_hooks().global_solist && inferior_upcall_hooks().global_solist();
}
