// The target stack's answers to the floors beneath it (target_access.h):
// each method is defined beside the code it stands for.
#pragma once

#include "zek/inferior/target_access.h"

class target_stack_access final : public target_access {
 public:
  target_ops *top() override;
  target_xfer_status xfer_partial(target_ops *ops, target_object object, const char *annex,
                                  zek_byte *readbuf, const zek_byte *writebuf, ULONGEST offset,
                                  ULONGEST len, ULONGEST *xfered_len) override;
  int read_memory(CORE_ADDR addr, zek_byte *buf, size_t len) override;
  int read_code_memory(CORE_ADDR addr, zek_byte *buf, size_t len) override;
  bool code_cache_in_effect() override;
  int write_uncached_memory(CORE_ADDR addr, const zek_byte *buf, size_t len) override;
  void raise_memory_error(target_xfer_status status, CORE_ADDR addr) override;
  void read_memory_or_error(CORE_ADDR addr, zek_byte *buf, size_t len) override;
  void read_code_or_error(CORE_ADDR addr, zek_byte *buf, size_t len) override;
  CORE_ADDR read_address_of_type(CORE_ADDR addr, type *t) override;
  void write_memory_or_error(CORE_ADDR addr, const zek_byte *buf, size_t len) override;
  void write_memory_and_notify(CORE_ADDR addr, const zek_byte *buf, size_t len) override;
  bool supplies_memory() override;
  bool supplies_stack() override;
  bool supplies_registers() override;
  bool supplies_execution_current() override;
  const frame_unwind *unwinder() override;
  const frame_unwind *tailcall_unwinder() override;
  void fetch_registers(regcache *regs, int regno) override;
  void prepare_to_store(regcache *regs) override;
  void store_registers(regcache *regs, int regno) override;
  address_space *thread_address_space(ptid_t ptid) override;
  bool filesystem_is_local() override;
  void load(const char *args, int from_tty) override;
};

// Puts the answers in; done by the target front end's installer.  A
// program that links the debugger without running its modules' start-up
// (a bench) calls it, which also links the answers in.
void install_target_stack_access();
