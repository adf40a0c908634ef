// SPARC prologue analysis and software single-stepping: the instruction
// fields, the stack-probe and prologue scans, the end of a prologue, and
// the breakpoints that step one instruction with delay slots and annulled
// branches.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/arch/arch.h"

// What a prologue scan learnt of a frame.
struct sparc_frame_record {
  CORE_ADDR base = 0;
  CORE_ADDR pc = 0;
  int frameless = 1;
  int frame_offset = 0;
  uint16_t saved_mask = 0;
  uint8_t copied_mask = 0;
  int struct_return = 0;
};

// The instruction word at pc, most significant byte first; 0 when unreadable.
unsigned long sparc_read_instruction(CORE_ADDR pc);
CORE_ADDR sparc_skip_stack_probe(CORE_ADDR start_pc);
CORE_ADDR sparc_scan_prologue(zekarch *arch, CORE_ADDR pc, CORE_ADDR current_pc,
                              sparc_frame_record *cache);
// The scan of a frame's function, from what an earlier scan of the same
// function found when it can: only the code a frame's record needs.
void sparc_scan_frame_prologue(zekarch *arch, CORE_ADDR func_pc, CORE_ADDR current_pc,
                               sparc_frame_record *cache);
// Forgets those scans whenever the symbols, the target or the view of
// memory change; a write to memory forgets them too.
void sparc_attach_prologue_memo_observers();
CORE_ADDR sparc32_prologue_end(zekarch *arch, CORE_ADDR start_pc);
std::vector<CORE_ADDR> sparc_software_single_step(regcache *regs);
bool sparc_annulled_branch_p(CORE_ADDR pc);
// Whether pc is on a leaf-style return (retl) right after the function's
// restore, or in that return's delay slot: the window is the caller's
// again and the frame is gone.
int sparc_stack_frame_destroyed_p(zekarch *arch, CORE_ADDR pc);
bool sparc_after_return_insn_p(CORE_ADDR pc);
