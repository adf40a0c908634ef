// The SPARC saved context of a Ravenscar task: g1-o7, the float and
// control registers in the task control block, l0-i7 in the window save
// area at the stack pointer the control block holds.
#include "zek/arch/sparc_ravenscar_thread.h"

#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/ravenscar_arch_ops.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_registers.h"
#include "zek/inferior/target_access.h"

const int sparc_task_context_offsets[72] = {
    -1,  36,  40,  44,  48,  52,  56,  60,   // g0-g7
    0,   4,   8,   12,  16,  20,  24,  28,   // o0-o7
    0,   4,   8,   12,  16,  20,  24,  28,   // l0-l7
    32,  36,  40,  44,  48,  52,  56,  60,   // i0-i7
    80,  84,  88,  92,  96,  100, 104, 108,  // f0-f7
    112, 116, 120, 124, 128, 132, 136, 140,  // f8-f15
    144, 148, 152, 156, 160, 164, 168, 172,  // f16-f23
    176, 180, 184, 188, 192, 196, 200, 204,  // f24-f31
    64,  32,  68,  -1,                       // y, psr, wim, tbr
    28,  -1,  76,  -1,                       // pc, npc, fsr, csr
};

namespace {

bool register_in_tcb(int regnum) {
  return (regnum >= SPARC_G1_REGNUM && regnum <= SPARC_O7_REGNUM) ||
         (regnum >= SPARC_F0_REGNUM && regnum <= SPARC32_WIM_REGNUM) ||
         regnum == SPARC32_PC_REGNUM || regnum == SPARC32_FSR_REGNUM;
}

bool register_in_window(int regnum) {
  return regnum >= SPARC_L0_REGNUM && regnum <= SPARC_I7_REGNUM;
}

void supply_register_from_memory(regcache *regs, int regnum, CORE_ADDR addr) {
  std::vector<zek_byte> buf(static_cast<size_t>(register_size(regs->arch(), regnum)));
  read_memory_or_error(addr, buf.data(), buf.size());
  regs->supply_raw_register(regnum, buf.data());
}

class sparc_ravenscar_ops final : public ravenscar_arch_ops {
 public:
  void fetch_registers(regcache *regs, int) override {
    CORE_ADDR tcb = static_cast<CORE_ADDR>(inferior_tcb(regs));
    supply_register_from_memory(regs, SPARC_SP_REGNUM,
                                tcb + sparc_task_context_offsets[SPARC_SP_REGNUM]);
    CORE_ADDR sp = regcache_raw_unsigned_or_error(regs, SPARC_SP_REGNUM);
    int num_regs = zekarch_num_regs(regs->arch());
    for (int regnum = 0; regnum < num_regs && regnum < 72; ++regnum) {
      if (register_in_tcb(regnum))
        supply_register_from_memory(regs, regnum, tcb + sparc_task_context_offsets[regnum]);
      else if (register_in_window(regnum))
        supply_register_from_memory(regs, regnum, sp + sparc_task_context_offsets[regnum]);
    }
  }

  void store_registers(regcache *regs, int regnum) override {
    if (regnum == -1) {
      for (int r = 0; r < 72; ++r) store_registers(regs, r);
      return;
    }
    if (!(regnum >= 0 && regnum < 72 && register_in_tcb(regnum)) && !register_in_window(regnum))
      return;
    // Collected before the stack pointer is read: reading it may fetch the
    // whole saved context into the cache over the bytes being stored.
    std::vector<zek_byte> buf(static_cast<size_t>(register_size(regs->arch(), regnum)));
    regs->raw_collect(regnum, buf.data());
    CORE_ADDR addr;
    if (register_in_window(regnum))
      addr = regcache_raw_unsigned_or_error(regs, SPARC_SP_REGNUM) +
             sparc_task_context_offsets[regnum];
    else
      addr = static_cast<CORE_ADDR>(inferior_tcb(regs)) + sparc_task_context_offsets[regnum];
    write_memory_or_error(addr, buf.data(), buf.size());
    regs->supply_raw_register(regnum, buf.data());
  }

 private:
  // The task's ptid carries the address of its control block.
  static unsigned long inferior_tcb(regcache *regs) {
    return static_cast<unsigned long>(regs->ptid().tid);
  }
};

}  // namespace

void register_sparc_ravenscar_ops(zekarch *arch) {
  static sparc_ravenscar_ops ops;
  set_zekarch_ravenscar_ops(arch, &ops);
}
