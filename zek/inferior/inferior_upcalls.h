// What the execution records ask of the floors above them: the frame and
// register caches to forget when the selection or a process goes, the
// target's name for a process, the architecture's address-space sharing,
// the symbol tables of a program space going away, a thread's breakpoints
// and inline-frame state when it exits, and the new-thread annotation.
// Each answering file installs its hook when it is loaded; until then (the
// answering code is not linked, so it holds nothing) each falls back on
// the plain behaviour its comment gives.
#pragma once

#include <string>

#include "zeksupport/ptid.h"

struct bpstat;
struct thread_info;

struct inferior_upcalls {
  // Forgets the frames of the previous selection (arch/frame); nothing.
  void (*reinit_frame_cache)() = nullptr;
  // Forgets every register cache (arch/regcache); nothing.
  void (*invalidate_all_regcaches)() = nullptr;
  // The target's text for a process or thread (target); "process PID".
  std::string (*pid_to_str)(ptid_t ptid) = nullptr;
  // Whether the current architecture shares one address space among all
  // processes, and whether its shared libraries are global (arch); no.
  bool (*shared_address_space)() = nullptr;
  bool (*global_solist)() = nullptr;
  // Forgets the shared libraries and frees the object files of the
  // current program space, in that order, while it is destroyed (symtab);
  // nothing.
  void (*forget_shared_libraries)() = nullptr;
  void (*free_all_objfiles)() = nullptr;
  // Leaves the momentary breakpoints of an exiting thread for deletion at
  // the next stop (breakpoint); nothing.
  void (*release_exited_thread_breakpoints)(thread_info *thread) = nullptr;
  // Frees a chain of stop records (breakpoint); nothing.
  void (*free_bpstat_chain)(bpstat **chain) = nullptr;
  // Forgets the inline frames a thread was stepped into (arch/inline_frame);
  // nothing.
  void (*clear_inline_frame_state)(ptid_t ptid) = nullptr;
};

// The installed hooks (one record for the process; main thread only).
inferior_upcalls &inferior_upcall_hooks();

// The hooks called with their fallbacks.
void upcall_reinit_frame_cache();
void upcall_invalidate_all_regcaches();
std::string upcall_pid_to_str(ptid_t ptid);
bool upcall_shared_address_space();
bool upcall_global_solist();
