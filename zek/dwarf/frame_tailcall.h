// Virtual frames for functions that were left by tail calls: the chain of
// call sites between a CFI frame and its real caller, shared by the
// virtual frames shown between them, and their unwinder.
#pragma once

#include <memory>
#include <vector>

#include "zek/arch/frame.h"
#include "zek/arch/frame_unwind.h"
#include "zek/dwarf/loc_entry.h"
#include "zek/support/installed_interface.h"

// The chains of tail calls, which the entry-value code (loc_entry.cc)
// installs at initialisation; until then no chain is found (the defaults
// raise, and the sniffer takes that for none).
class call_site_chain_interface {
 public:
  virtual ~call_site_chain_interface() = default;
  // The chain from the caller's pc to the callee's function; raises when
  // none is unambiguous.
  virtual std::unique_ptr<call_site_chain> find_chain(zekarch *arch, CORE_ADDR caller_pc,
                                                      CORE_ADDR callee_pc);
  // A site's pc: the resume address after its call.
  virtual CORE_ADDR site_pc(const call_site *site);
};

extern const frame_unwind dwarf2_tailcall_frame_unwind;

// Once per CFI frame, on its first register request: fills the slot when
// a chain is found above the frame.
void dwarf2_tailcall_sniffer_first(frame_info *this_frame, void **tailcall_cachep,
                                   const LONGEST *entry_cfa_sp_offsetp);
// The pretended pc or stack pointer of the frame's caller, or null for any
// other register.
value *tailcall_unwind_pc_or_sp(frame_info *this_frame, void **tailcall_cachep, int regnum);
void tailcall_frame_release_cache(frame_info *self, void *this_cache);
// How many chain records are live (none once every frame let go).
size_t tailcall_cache_count();

void _initialize_dwarf2_frame_tailcall();
