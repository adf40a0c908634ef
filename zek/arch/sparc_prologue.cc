// SPARC prologue scans (stack probes, register stores before SAVE, SAVE or
// a frameless stack adjustment), the end of a prologue and software
// single-stepping over delay slots.
#include "zek/arch/sparc_prologue.h"

#include <cstring>
#include <unordered_map>

#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_insn.h"
#include "zek/arch/memory_writes.h"
#include "zek/arch/sparc_insn.h"
#include "zek/arch/sparc_registers.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/target_access.h"
#include "zek/support/observable.h"
#include "zek/support/session_reset.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/sparc-tdep";

namespace {

using namespace sparc_insn;

bool is_sethi(unsigned long i, unsigned long rd) {
  return x_op(i) == 0 && x_op2(i) == 4 && x_rd(i) == rd;
}

// clr [%rs1 - imm] or clr [%rs1] (st %g0).
bool is_clr(unsigned long i, unsigned long rs1, bool with_imm) {
  return x_op(i) == 3 && x_op3(i) == 4 && x_rd(i) == 0 && x_rs1(i) == rs1 &&
         x_i(i) == (with_imm ? 1UL : 0UL);
}

bool is_add_g1_imm(unsigned long i) {
  return x_op(i) == 2 && x_op3(i) == 0 && x_i(i) == 1 && x_rs1(i) == 1 && x_rd(i) == 1;
}

void record_save(sparc_frame_record *cache) {
  cache->frameless = 0;
  cache->frame_offset = 0;
  cache->saved_mask = 0xffff;
  cache->copied_mask = 0xff;
}

// Where a function's stack probe ends and, once a pc past it was seen, its
// prologue as a scan with no current pc found it: the scan gives the same
// record for every pc past the probe, so a stop in a function seen before
// reads none of its code.
struct prologue_memo {
  CORE_ADDR probe_end = 0;
  bool scanned_valid = false;
  sparc_frame_record scanned;
  // Where the whole scan ended: past the save and what follows it.
  CORE_ADDR scanned_end = 0;
};

// The scans remembered, by function start, for one architecture and
// program; kept while the program's code and symbols and the target stay
// as they were.
struct prologue_memo_record {
  std::unordered_map<CORE_ADDR, prologue_memo> by_start;
  // Whether a frame stopped at each pc seen is past its restore.
  std::unordered_map<CORE_ADDR, bool> destroyed_at;
  zekarch *arch = nullptr;
  program_space *space = nullptr;
  unsigned long memory_writes = 0;
  // Words that could not be read: a scan that met one is not remembered.
  unsigned long unreadable = 0;
};
prologue_memo_record prologue_memos;

void forget_prologues() {
  prologue_memos.by_start.clear();
  prologue_memos.destroyed_at.clear();
  prologue_memos.arch = nullptr;
  prologue_memos.space = nullptr;
}

}  // namespace

// Through the code cache, so that a step's decode and the frame analysis
// at the stop share one read of the line.
unsigned long sparc_read_instruction(CORE_ADDR pc) {
  zek_byte buf[4];
  if (target_read_code_memory(pc, buf, 4) != 0) {
    ++prologue_memos.unreadable;
    return 0;
  }
  return (static_cast<unsigned long>(buf[0]) << 24) | (static_cast<unsigned long>(buf[1]) << 16) |
         (static_cast<unsigned long>(buf[2]) << 8) | buf[3];
}

CORE_ADDR sparc_skip_stack_probe(CORE_ADDR start_pc) {
  CORE_ADDR pc = start_pc;
  bool probing_loop = false;
  unsigned long insn = sparc_read_instruction(pc);
  if (!is_sethi(insn, 1)) return start_pc;
  // An optional sethi imm, %g4 may follow; it announces a probing loop.
  auto next_skipping_sethi_g4 = [&] {
    pc += 4;
    insn = sparc_read_instruction(pc);
    if (is_sethi(insn, 4)) {
      probing_loop = true;
      pc += 4;
      insn = sparc_read_instruction(pc);
    }
  };
  next_skipping_sethi_g4();
  if (!(x_op(insn) == 2 && x_op3(insn) == 4 && x_i(insn) == 0 && x_rd(insn) == 1 &&
        x_rs1(insn) == 14 && x_rs2(insn) == 1))
    return start_pc;
  next_skipping_sethi_g4();
  if (is_clr(insn, 1, true)) return pc + 4;
  if (is_clr(insn, 1, false)) {
    pc += 4;
    for (;;) {
      insn = sparc_read_instruction(pc);
      if (!is_add_g1_imm(insn)) break;
      if (!is_clr(sparc_read_instruction(pc + 4), 1, false)) return start_pc;
      pc += 8;
    }
    return is_clr(insn, 1, true) ? pc + 4 : start_pc;
  }
  if (probing_loop) {
    unsigned long seq[6];
    for (int k = 0; k < 6; ++k) seq[k] = sparc_read_instruction(pc + 4 * static_cast<CORE_ADDR>(k));
    bool ok = x_op(seq[0]) == 2 && x_op3(seq[0]) == 4 && x_i(seq[0]) == 0 && x_rd(seq[0]) == 4 &&
              x_rs1(seq[0]) == 1 && x_rs2(seq[0]) == 4;
    ok = ok && x_op(seq[1]) == 2 && x_op3(seq[1]) == 0x14 && x_i(seq[1]) == 0 &&
         x_rd(seq[1]) == 0 && x_rs1(seq[1]) == 1 && x_rs2(seq[1]) == 4;
    ok = ok && x_op(seq[2]) == 0 && x_cond(seq[2]) == 1;
    ok = ok && is_add_g1_imm(seq[3]);
    ok = ok && x_op(seq[4]) == 0 && x_cond(seq[4]) == 8;
    ok = ok && x_op(seq[5]) == 3 && x_op3(seq[5]) == 4 && x_rd(seq[5]) == 0 && x_rs1(seq[5]) == 1 &&
         (x_i(seq[5]) == 0 || x_simm13(seq[5]) == 0);
    if (!ok) return start_pc;
    pc += 24;
    insn = sparc_read_instruction(pc);
    return is_clr(insn, 4, true) ? pc + 4 : pc;
  }
  return start_pc;
}

CORE_ADDR sparc_scan_prologue(zekarch *arch, CORE_ADDR pc, CORE_ADDR current_pc,
                              sparc_frame_record *cache) {
  pc = sparc_skip_stack_probe(pc);
  if (current_pc <= pc) return current_pc;
  // Inside the procedure linkage table the code to scan is the entry the
  // pc is in.
  auto *tdep = static_cast<sparc_tdep *>(zekarch_tdep(arch));
  if (tdep->plt_entry_size > 0) {
    obj_section *section = symbol_lookup_hooks().find_pc_section(current_pc);
    if (section != nullptr && section->name != nullptr && std::strcmp(section->name, ".plt") == 0)
      pc = current_pc - ((current_pc - pc) % static_cast<CORE_ADDR>(tdep->plt_entry_size));
  }

  unsigned long insn = sparc_read_instruction(pc);
  while (x_op(insn) == 3 && (x_op3(insn) == 4 || x_op3(insn) == 7 || x_op3(insn) == 0xe) &&
         x_rs1(insn) == 14) {
    unsigned long rd = x_rd(insn);
    if (rd >= 16 && rd <= 31) {
      long want = x_op3(insn) == 0xe ? static_cast<long>(rd - 16) * 8 + 2047
                                     : static_cast<long>(rd - 16) * 4;
      if ((x_i(insn) == 1 && x_simm13(insn) == want) || (x_i(insn) == 0 && rd == 16)) {
        cache->saved_mask |= static_cast<uint16_t>(1U << (rd - 16));
        if (x_op3(insn) == 7) cache->saved_mask |= static_cast<uint16_t>(1U << (rd - 15));
      }
    }
    pc += 4;
    insn = sparc_read_instruction(pc);
  }

  unsigned long dest = ~0UL;
  if (x_op(insn) == 0 && x_op2(insn) == 4) {
    dest = x_rd(insn);
    pc += 4;
    insn = sparc_read_instruction(pc);
  }
  if (x_op(insn) == 2 && x_i(insn) == 1 && (x_rd(insn) == 1 || x_rd(insn) == dest)) {
    pc += 4;
    insn = sparc_read_instruction(pc);
  }
  if (x_is_save(insn)) {
    // Stopped on the save, or on the frame size's sethi before it: the
    // window is still the caller's.
    if (current_pc <= pc) return current_pc;
    record_save(cache);
    return pc + 4;
  }
  if (x_op(insn) == 2 && (x_op3(insn) == 0 || x_op3(insn) == 4) && x_rs1(insn) == 14 &&
      x_rd(insn) == 14) {
    if (x_i(insn) == 1) {
      long imm = x_simm13(insn);
      cache->frame_offset = static_cast<int>(x_op3(insn) == 4 ? imm : -imm);
    }
    pc += 4;
    insn = sparc_read_instruction(pc);
    if (x_op(insn) == 2 && (x_op3(insn) == 0 || x_op3(insn) == 4) && x_rs1(insn) == 14 &&
        x_rd(insn) == 30) {
      cache->frameless = 0;
      cache->frame_offset = 0;
      cache->copied_mask |= 1U << 6;
      pc += 4;
      insn = sparc_read_instruction(pc);
    }
    if (x_op(insn) == 2 && x_op3(insn) == 2 && x_i(insn) == 0 && x_rs1(insn) == 0 &&
        x_rs2(insn) == 15 && x_rd(insn) == 31) {
      cache->copied_mask |= 1U << 7;
      pc += 4;
    }
    return pc;
  }
  return pc;
}

namespace {

// The memos, forgotten first when they were made for another architecture,
// program or memory.
prologue_memo_record &memos_for(zekarch *arch) {
  prologue_memo_record &r = prologue_memos;
  if (r.arch != arch || r.space != current_program_space() ||
      r.memory_writes != program_memory_writes()) {
    forget_prologues();
    r.arch = arch;
    r.space = current_program_space();
    r.memory_writes = program_memory_writes();
  }
  return r;
}

// Whether the code may be remembered: inside the procedure linkage table
// the scan depends on the entry, and with the code cache off every scan
// reads the code again.
bool memos_in_effect(zekarch *arch) {
  return static_cast<sparc_tdep *>(zekarch_tdep(arch))->plt_entry_size == 0 &&
         code_cache_in_effect();
}

}  // namespace

void sparc_scan_frame_prologue(zekarch *arch, CORE_ADDR func_pc, CORE_ADDR current_pc,
                               sparc_frame_record *cache) {
  if (!memos_in_effect(arch)) {
    sparc_scan_prologue(arch, func_pc, current_pc, cache);
    return;
  }
  prologue_memo_record &r = memos_for(arch);
  // Each step reads what the scan itself would read first, and only that.
  unsigned long unreadable = r.unreadable;
  auto it = r.by_start.find(func_pc);
  prologue_memo memo = it != r.by_start.end() ? it->second : prologue_memo{};
  if (it == r.by_start.end()) memo.probe_end = sparc_skip_stack_probe(func_pc);
  if (current_pc > memo.probe_end && !memo.scanned_valid) {
    memo.scanned_end =
        sparc_scan_prologue(arch, func_pc, ~static_cast<CORE_ADDR>(0), &memo.scanned);
    memo.scanned_valid = true;
  }
  if (unreadable == r.unreadable) r.by_start[func_pc] = memo;
  if (current_pc <= memo.probe_end) return;
  // Stopped inside the scanned code (a large frame's size set before its
  // save): only what ran before the pc counts.
  if (current_pc < memo.scanned_end) {
    sparc_scan_prologue(arch, func_pc, current_pc, cache);
    return;
  }
  cache->frameless = memo.scanned.frameless;
  cache->frame_offset = memo.scanned.frame_offset;
  cache->saved_mask = memo.scanned.saved_mask;
  cache->copied_mask = memo.scanned.copied_mask;
}

void sparc_attach_prologue_memo_observers() {
  namespace obs = zek::observers;
  obs::events.new_objfile.add_observer([](objfile *) { forget_prologues(); });
  obs::events.free_objfile.add_observer([](objfile *) { forget_prologues(); });
  obs::events.target_changed.add_observer([](target_ops *) { forget_prologues(); });
  obs::events.inferior_created.add_observer([](target_ops *, int) { forget_prologues(); });
  obs::events.inferior_exit.add_observer([](inferior *) { forget_prologues(); });
  obs::events.executable_changed.add_observer(forget_prologues);
  obs::events.traceframe_changed.add_observer([](int, int) { forget_prologues(); });
  obs::events.record_changed.add_observer(
      [](inferior *, int, const char *, const char *) { forget_prologues(); });
}

CORE_ADDR sparc32_prologue_end(zekarch *arch, CORE_ADDR start_pc) {
  // The line table knows where the body starts when the function's first
  // line ends inside it.
  CORE_ADDR func_start, func_end;
  if (find_pc_partial_function(start_pc, nullptr, &func_start, &func_end)) {
    symtab_and_line sal = symbol_lookup_hooks().find_line_at_pc_in_section(
        func_start, symbol_lookup_hooks().find_pc_section(func_start), 0);
    if (sal.end != 0 && sal.end < func_end && start_pc <= sal.end) return sal.end;
  }
  sparc_frame_record cache;
  CORE_ADDR pc = sparc_scan_prologue(arch, start_pc, 0xffffffff, &cache);
  for (;;) {
    unsigned long insn = sparc_read_instruction(pc);
    if (!(x_op(insn) == 3 && (x_op3(insn) & 0x3c) == 4 && x_i(insn) == 1 && x_rs1(insn) == 30))
      break;
    unsigned long rd = x_rd(insn);
    long off = x_simm13(insn);
    bool out_spill = rd >= 8 && rd <= 13 && (cache.copied_mask & (1U << (rd - 8))) == 0 &&
                     off == 68 + static_cast<long>(rd - 8) * 4;
    bool in_spill = rd >= 24 && rd <= 29 && (cache.copied_mask & (1U << (rd - 24))) != 0 &&
                    off == 68 + static_cast<long>(rd - 24) * 4;
    if (!out_spill && !in_spill) break;
    pc += 4;
  }
  return pc;
}

std::vector<CORE_ADDR> sparc_software_single_step(regcache *regs) {
  zekarch *arch = regs->arch();
  auto *tdep = static_cast<sparc_tdep *>(zekarch_tdep(arch));
  CORE_ADDR pc = regcache_raw_unsigned_or_error(regs, tdep->pc_regnum);
  CORE_ADDR npc = regcache_raw_unsigned_or_error(regs, tdep->npc_regnum);
  CORE_ADDR orig_npc = npc;
  CORE_ADDR nnpc = 0;
  unsigned long insn = sparc_read_instruction(pc);
  bool branch = false;
  long offset = 0;
  if (x_op(insn) == 0 && x_op2(insn) == 3) {
    if (field(insn, 28, 28) == 0) {
      // Branch on register contents: always conditional.
      if (x_a(insn)) nnpc = npc + 4;
    } else {
      nnpc = pc + static_cast<CORE_ADDR>(x_disp10(insn) * 4);
    }
  } else if (x_op(insn) == 0 && (x_op2(insn) == 6 || x_op2(insn) == 2)) {
    branch = true;
    offset = x_disp22(insn) * 4;
  } else if (x_op(insn) == 0 && (x_op2(insn) == 5 || x_op2(insn) == 1)) {
    branch = true;
    offset = x_disp19(insn) * 4;
  } else if (x_op(insn) == 2 && x_op3(insn) == 0x3a) {
    nnpc = tdep->step_trap(frames_available() ? get_current_frame() : nullptr, insn);
  }
  if (branch) {
    if ((x_cond(insn) & 7) != 0) {
      if (x_a(insn)) nnpc = npc + 4;
    } else {
      nnpc = x_cond(insn) == 0 ? npc + 4 : pc + static_cast<CORE_ADDR>(offset);
      if (x_a(insn)) npc = 0;
    }
  }
  zek_assert_as(npc != 0 || nnpc != 0 || orig_npc == 0, "npc != 0 || nnpc != 0 || orig_npc == 0");
  zek_assert_as(nnpc != npc || orig_npc == 0, "nnpc != npc || orig_npc == 0");
  std::vector<CORE_ADDR> next;
  if (npc != 0) next.push_back(npc);
  if (nnpc != 0) next.push_back(nnpc);
  return next;
}

bool sparc_annulled_branch_p(CORE_ADDR pc) {
  unsigned long insn = sparc_read_instruction(pc);
  if (x_op(insn) != 0) return false;
  unsigned long op2 = x_op2(insn);
  if (op2 == 1 || op2 == 2 || op2 == 5 || op2 == 6 || (op2 == 3 && field(insn, 28, 28) == 0))
    return x_a(insn) != 0;
  return false;
}

namespace {

bool is_restore(unsigned long i) { return x_op(i) == 2 && x_op3(i) == 0x3d; }

// jmpl %o7+8, %g0 (retl), or %o7+12 past a caller's unimp word.
bool is_leaf_return(unsigned long i) {
  return x_op(i) == 2 && x_op3(i) == 0x38 && x_rd(i) == 0 && x_rs1(i) == 15 && x_i(i) == 1 &&
         (x_simm13(i) == 8 || x_simm13(i) == 12);
}

bool frame_destroyed_at(CORE_ADDR pc) {
  CORE_ADDR start = 0;
  if (!find_pc_partial_function(pc, nullptr, &start, nullptr)) return false;
  // The restore must lie in the function and leave %sp and %o7, which
  // the caller's frame is found from, as the caller had them.
  auto restored_before = [pc, start](CORE_ADDR ret) {
    if (ret > pc || ret < start + 4) return false;
    unsigned long restore = sparc_read_instruction(ret - 4);
    return is_restore(restore) && x_rd(restore) != SPARC_SP_REGNUM &&
           x_rd(restore) != SPARC_O7_REGNUM && is_leaf_return(sparc_read_instruction(ret));
  };
  // On the return itself, or in its delay slot.
  return restored_before(pc) || restored_before(pc - 4);
}

}  // namespace

// Remembered by pc like the prologues, so that a stop where one was
// before reads no code.
int sparc_stack_frame_destroyed_p(zekarch *arch, CORE_ADDR pc) {
  if (!memos_in_effect(arch)) return frame_destroyed_at(pc);
  prologue_memo_record &r = memos_for(arch);
  if (auto it = r.destroyed_at.find(pc); it != r.destroyed_at.end()) return it->second;
  unsigned long unreadable = r.unreadable;
  bool destroyed = frame_destroyed_at(pc);
  if (unreadable == r.unreadable) r.destroyed_at[pc] = destroyed;
  return destroyed;
}

bool sparc_after_return_insn_p(CORE_ADDR pc) {
  unsigned long insn = sparc_read_instruction(pc - 4);
  return x_op(insn) == 2 && x_op3(insn) == 0x39;
}

void _install_sparc_prologue() { register_session_reset(forget_prologues); }
