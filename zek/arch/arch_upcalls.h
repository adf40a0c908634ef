// What the frames and architectures ask of the floors above them: the
// breakpoints of an inferior call, whether a user breakpoint explains a
// stop inside an inlined function, and the call-frame information rules of
// SPARC.  The floor that answers installs its hook when its module is
// loaded; until then each falls back on the plain behaviour its comment
// gives.
#pragma once

#include "zek/arch/frame.h"

class zekarch;
struct block;
struct bpstat;
struct thread_info;

struct arch_upcalls {
  // Deletes the breakpoint at the return of the call whose dummy frame ID
  // of THREAD is popped, with its related ones (breakpoint); nothing.
  void (*delete_call_breakpoints)(frame_id id, thread_info *thread) = nullptr;
  // Whether a user breakpoint in STOP_CHAIN stopped the thread in
  // FRAME_BLOCK's function (breakpoint); no.
  bool (*stopped_by_user_breakpoint)(const block *frame_block, bpstat *stop_chain) = nullptr;
  // Gives a new SPARC architecture its CFI register defaults and its
  // window-save operation (dwarf/frame_unwinder); nothing.
  void (*init_sparc32_cfi)(zekarch *arch) = nullptr;
};

// The installed hooks (one record for the process; main thread only).
arch_upcalls &arch_upcall_hooks();
