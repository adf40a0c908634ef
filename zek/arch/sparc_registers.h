// The 32-bit SPARC register numbers and the per-architecture record of the
// SPARC modules: what the prologue analyser and the Ravenscar thread
// support read of the architecture without calling its functions.
#pragma once

#include <cstddef>

#include "zek/arch/arch.h"

enum sparc32_regnum {
  SPARC_G0_REGNUM = 0,
  SPARC_G1_REGNUM = 1,
  SPARC_O0_REGNUM = 8,
  SPARC_SP_REGNUM = 14,
  SPARC_O7_REGNUM = 15,
  SPARC_L0_REGNUM = 16,
  SPARC_I0_REGNUM = 24,
  SPARC_FP_REGNUM = 30,
  SPARC_I7_REGNUM = 31,
  SPARC_F0_REGNUM = 32,
  SPARC_F1_REGNUM = 33,
  SPARC_F31_REGNUM = 63,
  SPARC32_Y_REGNUM = 64,
  SPARC32_PSR_REGNUM = 65,
  SPARC32_WIM_REGNUM = 66,
  SPARC32_TBR_REGNUM = 67,
  SPARC32_PC_REGNUM = 68,
  SPARC32_NPC_REGNUM = 69,
  SPARC32_FSR_REGNUM = 70,
  SPARC32_CSR_REGNUM = 71,
  SPARC32_NUM_REGS = 72,
  SPARC32_D0_REGNUM = 72,
  SPARC32_D30_REGNUM = 87,
};

struct sparc_tdep {
  int pc_regnum;
  int npc_regnum;
  const char *const *fpu_register_names;
  int fpu_register_count;
  const char *const *cp0_register_names;
  int cp0_register_count;
  const regset *gregset;
  size_t sizeof_gregset;
  const regset *fpregset;
  size_t sizeof_fpregset;
  int jmp_buf_pc_offset;
  int plt_entry_size;
  CORE_ADDR (*step_trap)(frame_info *frame, unsigned long insn);
  type *psr_type;
  type *fsr_type;
  type *spare_types[4];
};
