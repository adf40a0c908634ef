// What the execution records ask of the floors above them: the frame,
// register and inline-frame caches to forget when the selection or a
// process goes, the target's name for a process, the architecture's
// address-space sharing, the symbol tables of a program space going away,
// and a thread's breakpoints when it exits.  Each floor that answers
// installs its interface once at load; until then (the answering code is
// not linked, so it holds nothing) each default gives the plain behaviour
// its comment names, or, where it names none, raises.
#pragma once

#include <string>

#include "zek/support/installed_interface.h"
#include "zeksupport/ptid.h"

struct bpstat;
struct thread_info;

// The caches of frames (arch/frame, arch/regcache, arch/inline_frame).
class frame_cache_interface {
 public:
  virtual ~frame_cache_interface() = default;
  // Forgets the frames of the previous selection.
  virtual void reinit_frame_cache();
  // Forgets every register cache.
  virtual void invalidate_all_regcaches();
  // Forgets the inline frames a thread was stepped into.
  virtual void clear_inline_frame_state(ptid_t ptid);
};
frame_cache_interface &frame_cache_hooks();

// The target's text for a process or thread (target).
class process_name_interface {
 public:
  virtual ~process_name_interface() = default;
  virtual std::string pid_to_str(ptid_t ptid);
};
process_name_interface &process_name_hooks();

// Whether the current architecture shares one address space among all
// processes, and whether its shared libraries are global (arch).
class address_space_interface {
 public:
  virtual ~address_space_interface() = default;
  virtual bool shared_address_space();
  virtual bool global_solist();
};
address_space_interface &address_space_hooks();

// The symbol tables of the current program space while it is destroyed
// (symtab).
class program_space_symbols_interface {
 public:
  virtual ~program_space_symbols_interface() = default;
  // Forgets the shared libraries; called before the object files go.
  virtual void forget_shared_libraries();
  virtual void free_all_objfiles();
};
program_space_symbols_interface &program_space_symbols_hooks();

// The breakpoints of threads (breakpoint); nothing.
class thread_breakpoint_interface {
 public:
  virtual ~thread_breakpoint_interface() = default;
  // Leaves the momentary breakpoints of an exiting thread for deletion at
  // the next stop.
  virtual void release_exited_thread_breakpoints(thread_info *thread);
  // Frees a chain of stop records.
  virtual void free_bpstat_chain(bpstat **chain);
};
thread_breakpoint_interface &thread_breakpoint_hooks();
