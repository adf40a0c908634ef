// The call-frame information rules of SPARC: the registers' defaults and
// DW_CFA_GNU_window_save, given to each new SPARC architecture, and the
// unwinder of trap windows.
#include "libmoru/dwarf_constants.h"
#include "zek/arch/arch.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/dwarf/frame.h"

// The CFI defaults: %g0 is always zero, the stack pointer is the CFA, and
// the return lands 8 bytes past the call (12 when the caller left an
// unimp word for a returned structure), npc 4 further.
void sparc32_cfi_init_register(zekarch *, int regnum, dwarf2_register_rule *rule,
                               frame_info *this_frame) {
  if (regnum == SPARC_G0_REGNUM) {
    rule->kind = RULE_SAME_VALUE;
  } else if (regnum == SPARC_SP_REGNUM) {
    rule->kind = RULE_CFA;
  } else if (regnum == SPARC32_PC_REGNUM || regnum == SPARC32_NPC_REGNUM) {
    int offset = regnum == SPARC32_PC_REGNUM ? 8 : 12;
    symbol *fn = find_function_at_pc(frame_block_lookup_pc(this_frame));
    if (fn != nullptr && sparc32_struct_return_from_symbol(fn)) offset += 4;
    rule->kind = RULE_RETURN_ADDRESS_OFFSET;
    rule->offset = offset;
  }
}

// DW_CFA_GNU_window_save: the outs become the caller's ins, and the locals
// and ins lie in the register window's save area at the CFA.
bool sparc_cfa_window_save(zekarch *arch, zek_byte op, dwarf2_frame_state *fs) {
  if (op != DW_CFA_GNU_window_save) return false;
  fs->alloc_regs(32);
  for (int reg = 8; reg < 16; ++reg) fs->set_rule(uint64_t(reg), RULE_SAVED_REG, reg + 16);
  const int size = register_size(arch, 0);
  for (int reg = 16; reg < 32; ++reg)
    fs->set_rule(uint64_t(reg), RULE_SAVED_OFFSET, int64_t(reg - 16) * size);
  return true;
}

void dwarf2_init_sparc32_cfi(zekarch *arch) {
  dwarf2_frame_set_init_register(arch, sparc32_cfi_init_register);
  set_zekarch_execute_dwarf_cfa_vendor_op(arch, sparc_cfa_window_save);
  // Frames are unwound from the prologues, except a trap window, which has
  // none: its code marks its CFI as a signal frame's, and only such frames
  // take the CFI unwinder.
  append_frame_unwinder(arch, &dwarf2_cfi_sigtramp_frame_unwind);
}
