// What the frames and architectures ask of the floors above them: the
// breakpoints of an inferior call, whether a user breakpoint explains a
// stop inside an inlined function, the call-frame information rules of
// SPARC, and a standalone architecture for the registry.  Each floor that answers installs its
// interface once at load; until then each default gives the plain behaviour its comment names, or,
// where it names none, raises.
#pragma once

#include <memory>

#include "zek/inferior/frame_id.h"
#include "zek/support/installed_interface.h"

class zekarch;
struct block;
struct bpstat;
struct thread_info;

// The breakpoints the frames ask about (breakpoint).
class frame_breakpoint_interface {
 public:
  virtual ~frame_breakpoint_interface() = default;
  // Deletes the breakpoint at the return of the call whose dummy frame ID
  // of THREAD is popped, with its related ones.
  virtual void delete_call_breakpoints(frame_id id, thread_info *thread);
  // Whether a user breakpoint in STOP_CHAIN stopped the thread in
  // FRAME_BLOCK's function.
  virtual bool stopped_by_user_breakpoint(const block *frame_block, bpstat *stop_chain);
};
frame_breakpoint_interface &frame_breakpoint_hooks();

// Gives a new SPARC architecture its CFI register defaults and its
// window-save operation (dwarf/frame_unwinder); nothing.
class sparc_cfi_interface {
 public:
  virtual ~sparc_cfi_interface() = default;
  virtual void init_sparc32_cfi(zekarch *arch);
};
sparc_cfi_interface &sparc_cfi_hooks();

// The architecture the registry answers with before start-up picked one
// (early callers, and unit tests that run no initialisers): a fresh,
// complete one of the family the program debugs, apart from the registry
// (the SPARC module); raises.
class standalone_architecture_interface {
 public:
  virtual ~standalone_architecture_interface() = default;
  virtual std::unique_ptr<zekarch> make();
};
