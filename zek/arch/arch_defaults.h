// The generic hook defaults a new architecture starts with, and small
// utilities for architecture initialisation: stack-direction comparisons,
// a prologue skipper that never throws, an address past the entry point.
#pragma once

#include "zek/arch/arch.h"

// Trivial defaults; each answers as an architecture with nothing special.
int same_register_number(zekarch *arch, int regnum);
int answer_zero_for_register(zekarch *arch, int regnum);
int answer_one_for_frame(zekarch *arch, frame_info *frame);
bool never_convert_register(zekarch *arch, int regnum, type *t);
int answer_zero_for_type(zekarch *arch, type *t);
CORE_ADDR same_function_address(zekarch *arch, CORE_ADDR addr, target_ops *targ);
CORE_ADDR same_address(zekarch *arch, CORE_ADDR addr);
CORE_ADDR no_trampoline_target(frame_info *frame, CORE_ADDR pc);
CORE_ADDR answer_zero_for_address(zekarch *arch, CORE_ADDR pc);
int never_in_return_trampoline(zekarch *arch, CORE_ADDR pc, const char *name);
bool never_in_branch_thunk(zekarch *arch, CORE_ADDR pc);
int answer_zero_for_pc(zekarch *arch, CORE_ADDR pc);
void ignore_coff_msymbol(int val, minimal_symbol *msym);
void ignore_symbol(symbol *sym, objfile *file);
CORE_ADDR same_dwarf2_address(CORE_ADDR pc);
CORE_ADDR same_dwarf2_line_address(CORE_ADDR addr, int rel);
bool refuse_vendor_cfa_op(zekarch *arch, zek_byte op, dwarf2_frame_state *fs);
int answer_zero_for_arch(zekarch *arch);
int no_vsyscall_range(zekarch *arch, mem_range *range);
void ignore_infcall_munmap(CORE_ADDR addr, CORE_ADDR size);
int one_byte_memory_unit(zekarch *arch);
unsigned long answer_zero_alignment(zekarch *arch, type *t);
// Nothing pending at a stop: the hardware's registers and memory are the
// program's.
int same_register_in_window(zekarch *arch, frame_info *frame, int regnum);
bool no_pending_register_write(zekarch *arch, frame_info *frame, int regnum, LONGEST offset,
                               zek_byte *buffer, LONGEST length);
void no_pending_memory_write(zekarch *arch, value *v, LONGEST bit_offset, CORE_ADDR memaddr,
                             zek_byte *buffer, LONGEST length);
void no_hardware_view(zekarch *arch, int step);
// The software breakpoints of memory writes.
int insert_breakpoint_in_memory(zekarch *arch, bp_target_info *bp);
int remove_breakpoint_from_memory(zekarch *arch, bp_target_info *bp);
std::string no_pc_address_flags(frame_info *frame, CORE_ADDR pc);

// Defaults with behaviour of their own.
// The register and floating-point printers, asked of the register display
// (zek/arch/register_display.h).
void print_registers_default(zekarch *arch, ui_file *file, frame_info *frame, int regnum, int all);
void print_float_info_default(zekarch *arch, ui_file *file, frame_info *frame, const char *args);
int legacy_register_sim_regno(zekarch *arch, int regnum);
void virtual_frame_pointer_default(zekarch *arch, CORE_ADDR pc, int *reg, LONGEST *offset);
zekarch_float_formats floatformat_for_type_default(zekarch *arch, const char *name, int length);
const zek_byte *breakpoint_from_pc_default(zekarch *arch, CORE_ADDR *pcptr, int *lenptr);
int breakpoint_kind_from_current_state_default(zekarch *arch, regcache *regs, CORE_ADDR *pcptr);
void skip_permanent_breakpoint_default(regcache *regs);
int displaced_step_hw_singlestep_default(zekarch *arch, displaced_step_closure *closure);
int return_in_first_hidden_param_p_default(zekarch *arch, type *t);
int fast_tracepoint_valid_at_default(zekarch *arch, CORE_ADDR addr, std::string *msg);
void guess_tracepoint_registers_default(zekarch *arch, regcache *regs, CORE_ADDR addr);
void gen_return_address_default(zekarch *arch, agent_expr *ax, axs_value *val, CORE_ADDR scope);
CORE_ADDR infcall_mmap_default(CORE_ADDR size, unsigned prot);
std::string ocra_target_options_default(zekarch *arch);
const char *tolk_triplet_regexp_default(zekarch *arch);
int default_print_insn(uint64_t vma, disassemble_info *info);
// The start-up target charset, and "UTF-32" for wide characters.
const char *default_auto_charset(zekarch *arch);
const char *default_auto_wide_charset(zekarch *arch);

// Stack directions for inner_than.
int address_less_than(CORE_ADDR lhs, CORE_ADDR rhs);
int address_greater_than(CORE_ADDR lhs, CORE_ADDR rhs);
// The end of the prologue, or pc itself when the analysis raises.
CORE_ADDR skip_prologue_no_throw(zekarch *arch, CORE_ADDR pc);

// Defaults whose bodies live with what they read: the dummy frames, the
// register groups, register values, the unwinders and typed addresses.
frame_id default_dummy_frame_id(zekarch *arch, frame_info *this_frame);
int default_register_group_membership(zekarch *arch, int regnum, const reggroup *group);
value *default_register_value_of_type(zekarch *arch, type *t, int regnum, frame_id id);
CORE_ADDR default_unwind_pc_hook(zekarch *arch, frame_info *next_frame);
CORE_ADDR default_unwind_sp_hook(zekarch *arch, frame_info *next_frame);
CORE_ADDR pointer_bytes_to_address_unsigned(zekarch *arch, type *t, const zek_byte *bytes);
void address_to_pointer_bytes_unsigned(zekarch *arch, type *t, zek_byte *buf, CORE_ADDR address);
