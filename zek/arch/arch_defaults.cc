// The generic hook defaults of a new architecture and the utilities that
// architecture initialisation functions share.
#include "zek/arch/arch_defaults.h"

#include <cstring>
#include <vector>

#include "opcodes/dis_asm.h"
#include "vof/arch.h"
#include "zek/arch/arch_language.h"
#include "zek/arch/bp_target_info.h"
#include "zek/inferior/target_access.h"
#include "zek/types/integer_bytes.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/arch-utils";

int same_register_number(zekarch *, int regnum) { return regnum; }
int answer_zero_for_register(zekarch *, int) { return 0; }
int answer_one_for_frame(zekarch *, frame_info *) { return 1; }
bool never_convert_register(zekarch *, int, type *) { return false; }
int same_register_in_window(zekarch *, frame_info *, int regnum) { return regnum; }
bool no_pending_register_write(zekarch *, frame_info *, int, LONGEST, zek_byte *, LONGEST) {
  return true;
}
void no_pending_memory_write(zekarch *, value *, LONGEST, CORE_ADDR, zek_byte *, LONGEST) {}
void no_hardware_view(zekarch *, int) {}
int answer_zero_for_type(zekarch *, type *) { return 0; }
CORE_ADDR same_function_address(zekarch *, CORE_ADDR addr, target_ops *) { return addr; }
CORE_ADDR same_address(zekarch *, CORE_ADDR addr) { return addr; }
CORE_ADDR no_trampoline_target(frame_info *, CORE_ADDR) { return 0; }
CORE_ADDR answer_zero_for_address(zekarch *, CORE_ADDR) { return 0; }
int never_in_return_trampoline(zekarch *, CORE_ADDR, const char *) { return 0; }
bool never_in_branch_thunk(zekarch *, CORE_ADDR) { return false; }
int answer_zero_for_pc(zekarch *, CORE_ADDR) { return 0; }
void ignore_coff_msymbol(int, minimal_symbol *) {}
void ignore_symbol(symbol *, objfile *) {}
CORE_ADDR same_dwarf2_address(CORE_ADDR pc) { return pc; }
CORE_ADDR same_dwarf2_line_address(CORE_ADDR addr, int) { return addr; }
bool refuse_vendor_cfa_op(zekarch *, zek_byte, dwarf2_frame_state *) { return false; }
int answer_zero_for_arch(zekarch *) { return 0; }
int no_vsyscall_range(zekarch *, mem_range *) { return 0; }
void ignore_infcall_munmap(CORE_ADDR, CORE_ADDR) {}
int one_byte_memory_unit(zekarch *) { return 1; }
unsigned long answer_zero_alignment(zekarch *, type *) { return 0; }
std::string no_pc_address_flags(frame_info *, CORE_ADDR) { return ""; }

int legacy_register_sim_regno(zekarch *arch, int regnum) {
  zek_assert_as(regnum >= 0 && regnum < zekarch_num_regs(arch),
                "regnum >= 0 && regnum < zekarch_num_regs (zekarch)");
  const char *name = zekarch_register_name(arch, regnum);
  if (name == nullptr || *name == '\0') return -2;
  return regnum;
}

void virtual_frame_pointer_default(zekarch *arch, CORE_ADDR, int *reg, LONGEST *offset) {
  int nregs = zekarch_num_regs(arch);
  int fp = zekarch_deprecated_fp_regnum(arch);
  int sp = zekarch_sp_regnum(arch);
  if (fp >= 0 && fp < nregs)
    *reg = fp;
  else if (sp >= 0 && sp < nregs)
    *reg = sp;
  else
    raise_internal_error(zek_source_file, __LINE__, "No virtual frame pointer available");
  *offset = 0;
}

zekarch_float_formats floatformat_for_type_default(zekarch *arch, const char *, int length) {
  if (length == zekarch_half_bit(arch)) return zekarch_half_format(arch);
  if (length == zekarch_float_bit(arch)) return zekarch_float_format(arch);
  if (length == zekarch_double_bit(arch)) return zekarch_double_format(arch);
  if (length == zekarch_long_double_bit(arch)) return zekarch_long_double_format(arch);
  zekarch_float_formats ld = zekarch_long_double_format(arch);
  if (ld != nullptr && length == static_cast<int>(ld[0]->totalsize)) return ld;
  return nullptr;
}

const zek_byte *breakpoint_from_pc_default(zekarch *arch, CORE_ADDR *pcptr, int *lenptr) {
  int kind = zekarch_breakpoint_kind_from_pc(arch, pcptr);
  return zekarch_sw_breakpoint_from_kind(arch, kind, lenptr);
}

int breakpoint_kind_from_current_state_default(zekarch *arch, regcache *, CORE_ADDR *pcptr) {
  return zekarch_breakpoint_kind_from_pc(arch, pcptr);
}

int displaced_step_hw_singlestep_default(zekarch *arch, displaced_step_closure *) {
  return zekarch_software_single_step_p(arch) ? 0 : 1;
}

int return_in_first_hidden_param_p_default(zekarch *, type *t) {
  return arch_language_hooks().pass_by_reference(t);
}

const char *default_auto_charset(zekarch *) { return arch_language_hooks().auto_target_charset(); }
const char *default_auto_wide_charset(zekarch *) { return "UTF-32"; }

int fast_tracepoint_valid_at_default(zekarch *, CORE_ADDR, std::string *msg) {
  if (msg != nullptr) msg->clear();
  return 1;
}

void gen_return_address_default(zekarch *, agent_expr *, axs_value *, CORE_ADDR) {
  raise_error("This architecture has no method to collect a return address.");
}

CORE_ADDR infcall_mmap_default(CORE_ADDR, unsigned) {
  raise_error("This target does not support inferior memory allocation by mmap.");
}

std::string ocra_target_options_default(zekarch *arch) {
  int bits = zekarch_ptr_bit(arch);
  return printf_to_string("-m%d%s", bits, bits == 64 ? " -mcmodel=large" : "");
}

const char *tolk_triplet_regexp_default(zekarch *arch) {
  return zekarch_vof_arch_info(arch)->arch_name;
}

int default_print_insn(uint64_t vma, disassemble_info *info) {
  disassembler_ftype fn =
      select_disassembler(info->arch, info->endian == ZEKARCH_BIG, info->mach, nullptr);
  zek_assert_as(fn != nullptr, "disassemble_fn != NULL");
  return fn(vma, info);
}

int address_less_than(CORE_ADDR lhs, CORE_ADDR rhs) { return lhs < rhs; }
int address_greater_than(CORE_ADDR lhs, CORE_ADDR rhs) { return lhs > rhs; }

CORE_ADDR skip_prologue_no_throw(zekarch *arch, CORE_ADDR pc) {
  try {
    return zekarch_skip_prologue(arch, pc);
  } catch (const zek_exception_error &) {
    return pc;
  }
}

// Software breakpoints by memory writes: the shadow of the replaced bytes
// is saved before the instruction goes in and written back on removal.
int insert_breakpoint_in_memory(zekarch *arch, bp_target_info *bp) {
  int len = 0;
  const zek_byte *insn = zekarch_sw_breakpoint_from_kind(arch, bp->kind, &len);
  zek_byte saved[sizeof bp->shadow_contents];
  if (len < 0 || static_cast<size_t>(len) > sizeof saved) return -1;
  int status = target_read_memory_exact(bp->placed_address, saved, len);
  if (status != 0) return status;
  // Length and contents together, so the shadow overlay never sees one
  // without the other.
  bp->shadow_len = len;
  std::memcpy(bp->shadow_contents, saved, len);
  return target_write_uncached_memory(bp->placed_address, insn, len) == 0 ? 0 : -1;
}

int remove_breakpoint_from_memory(zekarch *arch, bp_target_info *bp) {
  int len = 0;
  zekarch_sw_breakpoint_from_kind(arch, bp->kind, &len);
  if (len < 0 || static_cast<size_t>(len) > sizeof bp->shadow_contents) return -1;
  return target_write_uncached_memory(bp->placed_address, bp->shadow_contents, len) == 0 ? 0 : -1;
}
