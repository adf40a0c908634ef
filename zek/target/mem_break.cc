// Software breakpoints by memory writes: the shadow of the replaced bytes
// is saved before the instruction goes in and written back on removal.
#include "zek/target/mem_break.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/target/bp_target_info.h"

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
