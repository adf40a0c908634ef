// The base of targets that own a process: the process stratum's shared
// answers, and software breakpoints by memory writes on top of it.
#pragma once

#include "zek/target/mem_break.h"
#include "zek/target/target.h"

class process_stratum_target : public target_ops {
 public:
  ~process_stratum_target() override = 0;
  strata stratum() const final { return process_stratum; }
  bool supplies_all_memory() override;
  bool supplies_memory() override;
  bool supplies_stack() override;
  bool supplies_registers() override;
  bool supplies_execution(ptid_t ptid) override { return !(ptid == null_ptid); }
  bool can_async_p() override { return false; }
  bool supports_non_stop() override { return false; }
  bool supports_disable_randomization() override { return false; }
  zekarch *thread_architecture(ptid_t ptid) override;
  address_space *thread_address_space(ptid_t ptid) override;
};

template <typename Base>
class memory_breakpoint_target : public Base {
 public:
  int insert_breakpoint(zekarch *arch, bp_target_info *bp) override {
    return target_memory_insert_breakpoint(this, arch, bp);
  }
  int remove_breakpoint(zekarch *arch, bp_target_info *bp, remove_bp_reason reason) override {
    return target_memory_remove_breakpoint(this, arch, bp, reason);
  }
};

// Routines process-stratum targets share: "Detaching from program: FILE,
// process N" when from_tty; and the mourning of an inferior whose process
// is gone (no current thread, locations out, the inferior exited, caches
// and frames dropped).
void announce_detach(int from_tty);
void standard_mourn_inferior();

// The one address space of the one program this debugger runs.
address_space *current_address_space();
