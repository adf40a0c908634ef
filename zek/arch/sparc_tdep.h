// The 32-bit SPARC architecture (V7, V8, LEON): register numbering, names
// and types, the double pseudo registers, the breakpoint, calling
// functions in the program, return values and register blocks.
#pragma once

#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/sparc_registers.h"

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
