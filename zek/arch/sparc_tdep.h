// The 32-bit SPARC architecture (V7, V8, LEON): register numbering, names
// and types, the double pseudo registers, the breakpoint, calling
// functions in the program, return values and register blocks.
#pragma once

#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"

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

// Offsets of registers inside a foreign general-register block (-1: absent).
struct sparc_gregs_layout {
  int r_psr_offset, r_pc_offset, r_npc_offset, r_y_offset, r_wim_offset, r_tbr_offset;
  int r_g1_offset, r_l0_offset, r_fsr_offset;
};

struct sparc_fpregs_layout {
  int r_f0_offset, r_fsr_offset;
};

extern const sparc_gregs_layout sparc32_sunos4_gregmap;
extern const sparc_fpregs_layout sparc32_sunos4_fpregmap;
extern const sparc_fpregs_layout sparc32_bsd_fpregmap;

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

zekarch *sparc32_zekarch_init(zekarch_info info, zekarch_list *arches);
void _initialize_sparc_tdep();

// The bytes of the breakpoint instruction, "ta 1".
extern const zek_byte sparc_break_insn[4];

bool sparc_integral_or_pointer_p(const type *t);
bool sparc_floating_p(const type *t);
bool sparc_complex_floating_p(const type *t);
bool sparc_structure_or_union_p(const type *t);
bool sparc_structure_return_p(const type *t);
bool sparc_arg_by_memory_p(const type *t);
// Whether the function the symbol names returns its value in memory.
bool sparc32_struct_return_from_symbol(const symbol *sym);

CORE_ADDR sparc32_reserve_call_dummy(zekarch *arch, CORE_ADDR sp, CORE_ADDR funcaddr, value **args,
                                     int nargs, type *value_type, CORE_ADDR *real_pc,
                                     CORE_ADDR *bp_addr, regcache *regs);
// Before a call: the callers' live windows to their save areas, WIM to
// the current window alone.
void sparc32_flush_register_windows(zekarch *arch, regcache *regs);
// CWP and WIM after COUNT restores, each landing on the invalid window
// taking the underflow trap of the LEON3 run time (WIM turned left by one).
struct sparc_window_state {
  unsigned cwp;
  ULONGEST wim;
};
sparc_window_state sparc32_after_restores(sparc_window_state state, unsigned count);
void sparc32_pop_frame_registers(zekarch *arch, frame_info *frame, regcache *regs,
                                 readonly_detached_regcache *caller);
CORE_ADDR sparc32_push_call(zekarch *arch, value *function, regcache *regs, CORE_ADDR bp_addr,
                            int nargs, value **args, CORE_ADDR sp,
                            function_call_return_method method, CORE_ADDR struct_addr);
return_value_kind sparc32_return_value(zekarch *arch, value *function, type *t, regcache *regs,
                                       zek_byte *readbuf, const zek_byte *writebuf);

ULONGEST sparc_fetch_wcookie(zekarch *arch);
void sparc_supply_register_window(regcache *regs, CORE_ADDR sp, int regnum);
void sparc_collect_register_window(const regcache *regs, CORE_ADDR sp, int regnum);
void sparc32_supply_gregs(const sparc_gregs_layout *layout, regcache *regs, int regnum,
                          const void *gregs);
void sparc32_collect_gregs(const sparc_gregs_layout *layout, const regcache *regs, int regnum,
                           void *gregs);
void sparc32_supply_fpregs(const sparc_fpregs_layout *layout, regcache *regs, int regnum,
                           const void *fpregs);
void sparc32_collect_fpregs(const sparc_fpregs_layout *layout, const regcache *regs, int regnum,
                            void *fpregs);
