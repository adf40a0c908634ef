// How an architecture reaches the saved registers of an Ada task that is
// not running on a processor, for the Ravenscar task threads (the thread
// target, zek/target/ravenscar_thread.h).
#pragma once

class regcache;

class ravenscar_arch_ops {
 public:
  virtual ~ravenscar_arch_ops() = default;
  virtual void fetch_registers(regcache *regs, int regnum) = 0;
  virtual void store_registers(regcache *regs, int regnum) = 0;
};
