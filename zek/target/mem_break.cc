// Software breakpoints at the target level: routed to the architecture's
// memory hooks (arch_defaults.h writes them), and the check that an
// inserted instruction is still there.
#include "zek/target/mem_break.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/bp_target_info.h"

int target_memory_insert_breakpoint(target_ops *, zekarch *arch, bp_target_info *bp) {
  return zekarch_memory_insert_breakpoint(arch, bp);
}

int target_memory_remove_breakpoint(target_ops *, zekarch *arch, bp_target_info *bp,
                                    remove_bp_reason) {
  return zekarch_memory_remove_breakpoint(arch, bp);
}

bool breakpoint_still_in_memory(zekarch *arch, bp_target_info *bp) {
  CORE_ADDR addr = bp->placed_address;
  int len = 0;
  const zek_byte *insn = zekarch_breakpoint_from_pc(arch, &addr, &len);
  if (insn == nullptr || len <= 0 || static_cast<size_t>(len) > sizeof bp->shadow_contents)
    return false;
  scoped_show_memory_breakpoints show(true);
  zek_byte now[sizeof bp->shadow_contents];
  return target_read_memory_exact(addr, now, len) == 0 && std::memcmp(now, insn, len) == 0;
}
