// The store pending in the delay slot of the instruction the current thread
// stopped on: the decode of the transfer and its slot, the stop's one
// decode kept until the target's state changes, and its overlay on values
// read from memory.
#include "zek/arch/sparc_slot_store.h"

#include <algorithm>

#include "opcodes/sparc_effects.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/arch/memory_writes.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_insn.h"
#include "zek/arch/sparc_prologue.h"
#include "zek/arch/sparc_prologue_stores.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/inferior/target_access.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/session_reset.h"
#include "zek/value_record/value_contents.h"
#include "zeksupport/common_exceptions.h"

namespace {

using namespace sparc_insn;

constexpr uint32_t psr_ef = 1u << 12;  // the FPU is enabled

// Whether the slot of a transfer runs: yes, no, or not known from here.
enum class slot_runs { yes, no, unknown };

// icc is PSR bits 23..20 (N Z V C); true when the Bicc condition holds.
bool integer_condition(unsigned long cond, uint32_t psr) {
  bool n = (psr >> 23) & 1, z = (psr >> 22) & 1, v = (psr >> 21) & 1, c = (psr >> 20) & 1;
  bool r = false;
  switch (cond & 7) {
    case 0:
      r = false;
      break;
    case 1:
      r = z;
      break;
    case 2:
      r = z || (n != v);
      break;
    case 3:
      r = n != v;
      break;
    case 4:
      r = c || z;
      break;
    case 5:
      r = c;
      break;
    case 6:
      r = n;
      break;
    case 7:
      r = v;
      break;
  }
  return (cond & 8) ? !r : r;
}

// The FBfcc conditions as the sets of fcc values (E, L, G, U as bits 0..3)
// that take them.
constexpr unsigned fcc_sets[16] = {0x0, 0xe, 0x6, 0xa, 0x2, 0xc, 0x4, 0x8,
                                   0xf, 0x1, 0x9, 0x5, 0xd, 0x3, 0xb, 0x7};

// The slot of an annulling conditional branch runs only when it is taken;
// ba,a and bn,a annul it always.
slot_runs annulled_slot_runs(unsigned long op2, unsigned long cond,
                             const sparc_register_reader &registers) {
  if (cond == 0 || cond == 8) return slot_runs::no;
  uint32_t status = 0;
  if (op2 == 2) {
    if (!registers(SPARC32_PSR_REGNUM, &status)) return slot_runs::unknown;
    return integer_condition(cond, status) ? slot_runs::yes : slot_runs::no;
  }
  if (op2 == 6) {
    uint32_t psr = 0;
    if (!registers(SPARC32_PSR_REGNUM, &psr) || (psr & psr_ef) == 0) return slot_runs::unknown;
    if (!registers(SPARC32_FSR_REGNUM, &status)) return slot_runs::unknown;
    return (fcc_sets[cond] >> ((status >> 10) & 3)) & 1 ? slot_runs::yes : slot_runs::no;
  }
  return slot_runs::unknown;  // the coprocessor's conditions are its own
}

// Whether CTI has a delay slot and whether it runs; LINK is the register
// the transfer writes before its slot runs (0 for none).
bool transfer_slot(uint32_t cti, const sparc_register_reader &registers, slot_runs *runs,
                   int *link) {
  *link = 0;
  *runs = slot_runs::yes;
  if (x_op(cti) == 1) {
    *link = SPARC_O7_REGNUM;
    return true;
  }
  if (x_op(cti) == 0) {
    unsigned long op2 = x_op2(cti);
    if (op2 != 2 && op2 != 6 && op2 != 7) return false;
    if (x_a(cti)) *runs = annulled_slot_runs(op2, x_cond(cti), registers);
    return true;
  }
  if (x_op(cti) == 2 && x_op3(cti) == 0x38) {
    *link = static_cast<int>(x_rd(cti));
    return true;
  }
  return false;  // rett returns from a trap: not the program's code
}

void put_word(zek_byte *at, uint32_t w) {
  at[0] = static_cast<zek_byte>(w >> 24);
  at[1] = static_cast<zek_byte>(w >> 16);
  at[2] = static_cast<zek_byte>(w >> 8);
  at[3] = static_cast<zek_byte>(w);
}

// The register's value as the slot reads it.
bool slot_register(const sparc_register_reader &registers, int regnum, int link, CORE_ADDR pc,
                   uint32_t *value) {
  if (regnum == SPARC_G0_REGNUM) {
    *value = 0;
    return true;
  }
  if (regnum == link) {
    *value = static_cast<uint32_t>(pc);
    return true;
  }
  return registers(regnum, value);
}

}  // namespace

namespace {

sparc_slot_store decode_store(uint32_t slot, slot_runs runs, int link, CORE_ADDR pc,
                              const sparc_register_reader &registers) {
  sparc_slot_store store;
  if (x_op(slot) != 3 || runs == slot_runs::no) return store;
  unsigned long op3 = x_op3(slot);
  // Stores, ldstub and swap (and their alternate-space forms), and casa.
  static constexpr unsigned store_lengths[64] = {
      0, 0, 0, 0, 4, 1, 2, 8, 0, 0, 0, 0, 0, 1, 0, 4,  // 0x00..0x0f
      0, 0, 0, 0, 4, 1, 2, 8, 0, 0, 0, 0, 0, 1, 0, 4,  // 0x10..0x1f
      0, 0, 0, 0, 4, 4, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x20..0x2f
      0, 0, 0, 0, 4, 4, 8, 8, 0, 0, 0, 0, 4, 0, 0, 0,  // 0x30..0x3f
  };
  unsigned length = store_lengths[op3];
  if (length == 0) return store;

  int rd = static_cast<int>(x_rd(slot));
  uint32_t base = 0, index = 0;
  if (!slot_register(registers, static_cast<int>(x_rs1(slot)), link, pc, &base)) return store;
  if (op3 == 0x3c) {
    index = 0;  // casa's rs2 is the value compared, not a part of the address
  } else if (x_i(slot)) {
    index = static_cast<uint32_t>(x_simm13(slot));
  } else if (!slot_register(registers, static_cast<int>(x_rs2(slot)), link, pc, &index)) {
    return store;
  }
  store.address = static_cast<CORE_ADDR>(static_cast<uint32_t>(base + index));
  store.length = length;
  store.kind = sparc_slot_store::unknown;
  // Alternate spaces (0x10..0x1f, casa) need not be the memory read here;
  // coprocessor state and the FPU's queue are not ours to read; a
  // misaligned store or an odd register pair traps instead of storing.
  bool alternate = (op3 & 0x30) == 0x10 || op3 == 0x3c;
  if (alternate || op3 >= 0x34 || op3 == 0x26) return store;
  if (store.address % length != 0) return store;
  if (length == 8 && (rd & 1)) return store;
  if (runs == slot_runs::unknown) return store;
  // With the FPU off, a float store traps instead of storing.
  uint32_t psr = 0;
  if (op3 >= 0x20 && (!registers(SPARC32_PSR_REGNUM, &psr) || (psr & psr_ef) == 0)) return store;

  uint32_t words[2] = {0, 0};
  if (op3 == 0x0d) {
    store.bytes[0] = 0xff;  // ldstub
  } else {
    int first = op3 >= 0x20 ? SPARC_F0_REGNUM + rd : rd;
    if (op3 == 0x25) first = SPARC32_FSR_REGNUM;
    bool ok = op3 >= 0x20 ? registers(first, &words[0])
                          : slot_register(registers, first, link, pc, &words[0]);
    if (ok && length == 8)
      ok = op3 >= 0x20 ? registers(first + 1, &words[1])
                       : slot_register(registers, first + 1, link, pc, &words[1]);
    if (!ok) return store;
    if (length == 1) {
      store.bytes[0] = static_cast<zek_byte>(words[0]);
    } else if (length == 2) {
      store.bytes[0] = static_cast<zek_byte>(words[0] >> 8);
      store.bytes[1] = static_cast<zek_byte>(words[0]);
    } else {
      put_word(store.bytes, words[0]);
      if (length == 8) put_word(store.bytes + 4, words[1]);
    }
  }
  store.kind = sparc_slot_store::exact;
  return store;
}

}  // namespace

namespace {

// The operations done here on A and B (and the carry), by op3 below 0x10
// (their cc forms alike) and the shifts; null for the rest.
using alu_op = uint32_t (*)(uint32_t a, uint32_t b, uint32_t carry);
constexpr alu_op alu_ops[16] = {
    [](uint32_t a, uint32_t b, uint32_t) { return a + b; },
    [](uint32_t a, uint32_t b, uint32_t) { return a & b; },
    [](uint32_t a, uint32_t b, uint32_t) { return a | b; },
    [](uint32_t a, uint32_t b, uint32_t) { return a ^ b; },
    [](uint32_t a, uint32_t b, uint32_t) { return a - b; },
    [](uint32_t a, uint32_t b, uint32_t) { return a & ~b; },
    [](uint32_t a, uint32_t b, uint32_t) { return a | ~b; },
    [](uint32_t a, uint32_t b, uint32_t) { return ~(a ^ b); },
    [](uint32_t a, uint32_t b, uint32_t c) { return a + b + c; },
    nullptr,
    [](uint32_t a, uint32_t b, uint32_t) {
      return static_cast<uint32_t>(static_cast<uint64_t>(a) * b);
    },
    [](uint32_t a, uint32_t b, uint32_t) {
      return static_cast<uint32_t>(static_cast<int64_t>(static_cast<int32_t>(a)) *
                                   static_cast<int32_t>(b));
    },
    [](uint32_t a, uint32_t b, uint32_t c) { return a - b - c; },
    nullptr,
    nullptr,  // the divisions read Y
    nullptr,
};
constexpr alu_op shift_ops[3] = {
    [](uint32_t a, uint32_t b, uint32_t) { return a << (b & 31); },
    [](uint32_t a, uint32_t b, uint32_t) { return a >> (b & 31); },
    [](uint32_t a, uint32_t b, uint32_t) {
      return static_cast<uint32_t>(static_cast<int32_t>(a) >> (b & 31));
    },
};

// The value of an arithmetic, logical or shift op3 on A and B, and of the
// sum save and restore make in the old window; false for those not done
// here and for a division that traps.
bool arithmetic(unsigned long op3, uint32_t a, uint32_t b, const sparc_register_reader &registers,
                uint32_t *r) {
  uint32_t psr = 0, y = 0;
  const unsigned long base = op3 < 0x20 ? (op3 & 0xf) : op3;
  if ((base == 0x8 || base == 0xc) && !registers(SPARC32_PSR_REGNUM, &psr)) return false;
  const uint32_t carry = (psr >> 20) & 1;
  alu_op op = nullptr;
  if (op3 < 0x20) op = alu_ops[base];
  if (op3 >= 0x25 && op3 <= 0x27) op = shift_ops[op3 - 0x25];
  if (op3 == 0x3c || op3 == 0x3d) op = alu_ops[0];
  if (op != nullptr) {
    *r = op(a, b, carry);
    return true;
  }
  // udiv and sdiv divide Y:rs1; an overflow saturates, zero traps.
  if ((base != 0xe && base != 0xf) || op3 >= 0x20 || b == 0) return false;
  if (!registers(SPARC32_Y_REGNUM, &y)) return false;
  const uint64_t dividend = static_cast<uint64_t>(y) << 32 | a;
  if (base == 0xe) {
    const uint64_t q = dividend / b;
    *r = q > 0xffffffffu ? 0xffffffffu : static_cast<uint32_t>(q);
    return true;
  }
  const __int128 q =
      static_cast<__int128>(static_cast<int64_t>(dividend)) / static_cast<int32_t>(b);
  const __int128 lo = INT32_MIN, hi = INT32_MAX;
  *r = static_cast<uint32_t>(static_cast<int32_t>(q < lo ? lo : q > hi ? hi : q));
  return true;
}

// The loads that write an integer or FP register: their lengths, and
// whether they sign-extend.  ldstub and swap give rd the old contents.
struct load_form {
  unsigned length;
  bool is_signed, fpu;
};
bool load_of(unsigned long op3, load_form *f) {
  switch (op3) {
    case 0x00:
    case 0x0f:
      *f = {4, false, false};
      return true;
    case 0x01:
    case 0x0d:
      *f = {1, false, false};
      return true;
    case 0x02:
      *f = {2, false, false};
      return true;
    case 0x03:
      *f = {8, false, false};
      return true;
    case 0x09:
      *f = {1, true, false};
      return true;
    case 0x0a:
      *f = {2, true, false};
      return true;
    case 0x20:
      *f = {4, false, true};
      return true;
    case 0x23:
      *f = {8, false, true};
      return true;
    default:
      return false;  // alternate spaces, the FSR, the coprocessor
  }
}

bool fpu_enabled(const sparc_register_reader &registers) {
  uint32_t psr = 0;
  return registers(SPARC32_PSR_REGNUM, &psr) && (psr & psr_ef) != 0;
}

sparc_slot_write decode_write(uint32_t slot, slot_runs runs, int link, CORE_ADDR pc,
                              const sparc_register_reader &registers) {
  sparc_slot_write w;
  if (runs == slot_runs::no) return w;
  const sparc_insn_effects e = sparc_effects_of(slot);
  w.regs = e.may_write & ~uint64_t{1};
  if (w.regs == 0) return w;
  w.kind = sparc_slot_write::unknown;
  if (runs == slot_runs::unknown || !e.known || e.transfer != sparc_transfer::none) return w;
  const uint64_t writes = e.writes & ~uint64_t{1};
  auto exact = [&](int first, uint32_t v) {
    w.kind = writes == 0 ? sparc_slot_write::none : sparc_slot_write::exact;
    w.regs = writes;
    w.first = first;
    w.values[0] = v;
    return w;
  };
  auto reg = [&](unsigned long r, uint32_t *v) {
    return slot_register(registers, static_cast<int>(r), link, pc, v);
  };
  uint32_t a = 0, b = 0;
  auto operands = [&] {
    if (!reg(x_rs1(slot), &a)) return false;
    if (x_i(slot)) {
      b = static_cast<uint32_t>(x_simm13(slot));
      return true;
    }
    return reg(x_rs2(slot), &b);
  };
  const int first = writes != 0 ? __builtin_ctzll(writes) : 0;
  const unsigned long op3 = x_op3(slot);
  if (x_op(slot) == 0) {
    if (x_op2(slot) == 4) return exact(first, static_cast<uint32_t>(field(slot, 21, 0) << 10));
    return w;
  }
  if (x_op(slot) == 2) {
    if (op3 == 0x28 && x_rs1(slot) == 0) {  // rd %y
      uint32_t y = 0;
      return registers(SPARC32_Y_REGNUM, &y) ? exact(first, y) : w;
    }
    if (op3 == 0x34) {  // fmovs, fnegs and fabss move the bits exactly
      const unsigned long opf = field(slot, 13, 5);
      uint32_t f = 0;
      if ((opf != 0x01 && opf != 0x05 && opf != 0x09) || !fpu_enabled(registers) ||
          !registers(SPARC_F0_REGNUM + static_cast<int>(x_rs2(slot)), &f))
        return w;
      if (opf == 0x05) f ^= 0x80000000u;
      if (opf == 0x09) f &= 0x7fffffffu;
      return exact(first, f);
    }
    uint32_t r = 0;
    if (op3 > 0x27 && op3 != 0x3c && op3 != 0x3d) return w;
    if (!operands() || !arithmetic(op3, a, b, registers, &r)) return w;
    return exact(first, r);
  }
  load_form f;
  if (x_op(slot) != 3 || !load_of(op3, &f) || !operands()) return w;
  const uint32_t address = a + b;
  // A misaligned load, an odd pair or a float load with the FPU off traps.
  if (address % std::min(f.length, 4u) != 0 || (f.length == 8 && (x_rd(slot) & 1)) ||
      (f.length == 8 && address % 8 != 0) || (f.fpu && !fpu_enabled(registers)))
    return w;
  w.kind = writes == 0 ? sparc_slot_write::none : sparc_slot_write::load;
  w.regs = writes;
  w.first = (f.fpu ? SPARC_F0_REGNUM : 0) + static_cast<int>(x_rd(slot));
  w.address = address;
  w.length = f.length;
  w.is_signed = f.is_signed;
  return w;
}

}  // namespace

sparc_slot_write sparc_decode_slot_write(uint32_t cti, uint32_t slot, CORE_ADDR pc,
                                         const sparc_register_reader &registers) {
  slot_runs runs;
  int link;
  if (!transfer_slot(cti, registers, &runs, &link)) return {};
  return decode_write(slot, runs, link, pc, registers);
}

sparc_slot_write sparc_decode_write_in_slot(uint32_t insn, const sparc_register_reader &registers) {
  return decode_write(insn, slot_runs::yes, 0, 0, registers);
}

sparc_slot_register sparc_slot_register_value(const sparc_slot_write &w, int regnum,
                                              const sparc_memory_reader &memory, uint32_t *value) {
  if (regnum < 0 || regnum >= 64 || ((w.regs >> regnum) & 1) == 0)
    return sparc_slot_register::untouched;
  const unsigned word = static_cast<unsigned>(regnum - w.first);
  if (w.kind == sparc_slot_write::unknown || word > 1) return sparc_slot_register::unknown;
  if (w.kind == sparc_slot_write::exact) {
    *value = w.values[word];
    return sparc_slot_register::known;
  }
  zek_byte bytes[8] = {};
  if (w.kind != sparc_slot_write::load || !memory(w.address, bytes, w.length))
    return sparc_slot_register::unknown;
  uint32_t v = 0;
  const unsigned from = w.length == 8 ? word * 4 : 0, count = std::min(w.length, 4u);
  for (unsigned i = 0; i < count; ++i) v = v << 8 | bytes[from + i];
  if (w.is_signed && count < 4 && (v >> (count * 8 - 1)) & 1) v |= ~0u << (count * 8);
  *value = v;
  return sparc_slot_register::known;
}

sparc_slot_store sparc_decode_slot_store(uint32_t cti, uint32_t slot, CORE_ADDR pc,
                                         const sparc_register_reader &registers) {
  slot_runs runs;
  int link;
  if (!transfer_slot(cti, registers, &runs, &link)) return {};
  return decode_store(slot, runs, link, pc, registers);
}

sparc_slot_store sparc_decode_store_in_slot(uint32_t insn, const sparc_register_reader &registers) {
  return decode_store(insn, slot_runs::yes, 0, 0, registers);
}

namespace {

// The stop's pending store, decoded once per state of the target, and the
// hardware views alive (scoped, so no reset touches them).
struct pending_record {
  bool valid = false;
  unsigned long frames = 0;
  unsigned long memory_writes = 0;
  sparc_slot_store store;
  sparc_slot_write write;
  // Stopped before the function's save: the window its locations name
  // (%i0-%i7 its arguments) is still the caller's %o0-%o7.
  bool window_ahead = false;
  // Stopped inside the prologue: what it has still to store, by offset
  // from FP, the frame's own %fp; an unknown plan hides LOW..HIGH.
  sparc_prologue_plan prologue;
  CORE_ADDR fp = 0, low = 0, high = 0;
  bool deciding = false;
  int hardware_views = 0;
};

pending_record &pending() {
  static pending_record record;
  return record;
}

void forget_pending() { pending().valid = false; }

// What the slot pending at the stop stores and writes, and what the
// prologue the stop is in has still to store.
struct pending_slot {
  sparc_slot_store store;
  sparc_slot_write write;
  bool window_ahead = false;
  sparc_prologue_plan prologue;
  CORE_ADDR fp = 0, low = 0, high = 0;
};

// A prologue longer than this is not followed: its homes are unknown.
constexpr CORE_ADDR longest_prologue = 4 * 256;

// A copy between registers, or a load or store at a constant offset from
// %fp: what a prologue does to fill the arguments' homes.
bool homes_step(unsigned long insn) {
  if (x_op(insn) == 3)
    return x_op3(insn) < 0x10 && x_op3(insn) != 0x0d && x_op3(insn) != 0x0f && x_i(insn) == 1 &&
           x_rs1(insn) == 30;
  return x_op(insn) == 2 && x_op3(insn) == 0x02 && x_rs1(insn) == 0;  // mov
}

// Where the prologue's stores end when the body begins at BODY: some front
// ends (ldc) end the first row of the function's opening line at its save
// and fill the arguments' homes in a later row of that line.
CORE_ADDR homes_filled_at(CORE_ADDR start, CORE_ADDR body, CORE_ADDR end) {
  obj_section *section = symbol_lookup_hooks().find_pc_section(start);
  const symtab_and_line first = symbol_lookup_hooks().find_line_at_pc_in_section(start, section, 0);
  if (first.line == 0 || first.st == nullptr) return body;
  CORE_ADDR at = body;
  while (at + 4 <= end && at - start < longest_prologue && homes_step(sparc_read_instruction(at))) {
    const symtab_and_line row = symbol_lookup_hooks().find_line_at_pc_in_section(at, section, 0);
    if (row.line != first.line || row.st != first.st) break;
    at += 4;
  }
  return at;
}

// The stores still to come when PC (not in a delay slot) stands before
// the end of its function's prologue, or in the run of stores filling the
// arguments' homes that follows it (ldc's code fills them only there).
void decide_prologue(regcache *regs, const sparc_register_reader &registers, uint32_t pc,
                     pending_slot &slot) {
  CORE_ADDR start = 0, end = 0;
  if (!find_pc_partial_function(pc, nullptr, &start, &end)) return;
  const CORE_ADDR body = homes_filled_at(start, sparc32_prologue_end(regs->arch(), start), end);
  if (pc < start || body > end) return;
  const bool followed = body - start <= longest_prologue;
  if (pc >= body) {
    if (!followed || pc - body >= longest_prologue) return;
    for (CORE_ADDR at = body; at < pc; at += 4)
      if (!sparc_homes_run_word(static_cast<uint32_t>(sparc_read_instruction(at)))) return;
  }
  std::vector<uint32_t> words;
  sparc_prologue_stop stop;
  if (followed) {
    std::vector<uint32_t> before;
    for (CORE_ADDR at = start; at < pc; at += 4) {
      before.push_back(static_cast<uint32_t>(sparc_read_instruction(at)));
      stop.save_done = stop.save_done || sparc_insn::x_is_save(before.back());
    }
    stop.arguments = sparc_argument_registers(before);
    stop.body = pc < body ? static_cast<size_t>((body - pc) / 4) : 0;
    // The run past the body ends at its first word of another kind.
    for (CORE_ADDR at = pc; at < end && at - start < 2 * longest_prologue; at += 4) {
      words.push_back(static_cast<uint32_t>(sparc_read_instruction(at)));
      if (at >= body && !sparc_homes_run_word(words.back())) break;
    }
  } else {
    // Not followed: as a plan that meets what it cannot follow.
    if (pc >= body) return;
    words.push_back(0);
    stop.save_done = true;
  }
  stop.values_known = true;
  for (int r = 0; r < 32; ++r)
    if (!registers(r, &stop.values[r])) stop.values_known = false;
  uint32_t fp = 0, sp = 0;
  if (!registers(SPARC_FP_REGNUM, &fp) || !registers(SPARC_SP_REGNUM, &sp)) return;
  stop.sp_offset = static_cast<int32_t>(static_cast<int64_t>(sp) - static_cast<int64_t>(fp));
  sparc_prologue_plan plan = sparc_plan_prologue_stores(words, stop);
  // A save the prologue has still to make, past code the straight look
  // ahead does not cross (a store first): the frame is still to be made.
  if (plan.save_ahead) slot.window_ahead = true;
  if (plan.kind == sparc_prologue_plan::none) return;
  slot.fp = plan.save_ahead ? sp : fp;
  // The frame spans its %sp to the six words of its caller's it homes
  // arguments in.
  slot.low = plan.save_ahead ? slot.fp + static_cast<CORE_ADDR>(static_cast<int64_t>(plan.lowest))
                             : std::min(sp, fp);
  slot.high = slot.fp + 92;
  slot.prologue = std::move(plan);
}

// Whether the code at PC reaches a save in a few straight instructions
// (the frame size's sethi and or before a large frame's save).
bool save_ahead(CORE_ADDR pc) {
  for (int i = 0; i < 3; ++i) {
    const unsigned long insn = sparc_read_instruction(pc + 4 * static_cast<CORE_ADDR>(i));
    if (sparc_insn::x_is_save(insn)) return true;
    // Only arithmetic and sethi go on: a transfer, a restore, a load or
    // a store ends the straight run.
    const bool arithmetic = sparc_insn::x_op(insn) == 2 && sparc_insn::x_op3(insn) < 0x38;
    const bool sethi = sparc_insn::x_op(insn) == 0 && sparc_insn::x_op2(insn) == 4;
    if (!arithmetic && !sethi) return false;
  }
  return false;
}

pending_slot decide_pending() {
  pending_slot none;
  if (!frames_available()) return none;
  regcache *regs = current_thread_regcache();
  // Only the SPARC architecture's own register set numbers them so.
  if (regs == nullptr || zekarch_tdep(regs->arch()) == nullptr ||
      zekarch_num_regs(regs->arch()) < SPARC32_NUM_REGS)
    return none;
  sparc_register_reader registers = [regs](int regnum, uint32_t *v) {
    ULONGEST u = 0;
    if (regcache_raw_read_unsigned(regs, regnum, &u) != REG_VALID) return false;
    *v = static_cast<uint32_t>(u);
    return true;
  };
  uint32_t pc = 0, npc = 0;
  if (!registers(SPARC32_PC_REGNUM, &pc) || !registers(SPARC32_NPC_REGNUM, &npc)) return none;
  // Past pc the next instruction is elsewhere only in the slot of a
  // transfer already taken: the store there is as pending as before it.
  if (npc != pc + 4) {
    const uint32_t insn = static_cast<uint32_t>(sparc_read_instruction(pc));
    pending_slot r;
    r.store = sparc_decode_store_in_slot(insn, registers);
    r.write = sparc_decode_write_in_slot(insn, registers);
    return r;
  }
  uint32_t cti = static_cast<uint32_t>(sparc_read_instruction(pc));
  uint32_t slot = static_cast<uint32_t>(sparc_read_instruction(pc + 4));
  pending_slot r;
  r.store = sparc_decode_slot_store(cti, slot, pc, registers);
  r.write = sparc_decode_slot_write(cti, slot, pc, registers);
  r.window_ahead = save_ahead(pc);
  decide_prologue(regs, registers, pc, r);
  return r;
}

const pending_record &current_pending() {
  pending_record &r = pending();
  if (r.valid && r.frames == frame_cache_generation() && r.memory_writes == program_memory_writes())
    return r;
  // The decode reads registers and code, never a value from memory, but a
  // read made on its way must not ask for it again.
  struct deciding_scope {
    explicit deciding_scope(pending_record &rec) : held(rec) { held.deciding = true; }
    ~deciding_scope() { held.deciding = false; }
    pending_record &held;
  } scope(r);
  pending_slot slot;
  try {
    slot = decide_pending();
  } catch (const zek_exception_error &) {
    // Unreadable registers or code: nothing is known to be pending.
  }
  r.store = slot.store;
  r.write = slot.write;
  r.window_ahead = slot.window_ahead;
  r.prologue = std::move(slot.prologue);
  r.fp = slot.fp;
  r.low = slot.low;
  r.high = slot.high;
  r.valid = true;
  r.frames = frame_cache_generation();
  r.memory_writes = program_memory_writes();
  return r;
}

// Whether FRAME's registers are the stopped thread's own: frame 0 and the
// frames it is inlined into.
bool sees_stop_registers(frame_info *frame) {
  for (int level = get_frame_level(frame); level > 0; --level) {
    frame = get_next_frame(frame);
    if (frame == nullptr || get_frame_type(frame) != INLINE_FRAME) return false;
  }
  return true;
}

}  // namespace

namespace {

// Lays the prologue's stores still to come over BUFFER, as
// sparc_overlay_slot_store lays the slot's.
void overlay_prologue(const pending_record &r, value *v, LONGEST bit_offset, CORE_ADDR memaddr,
                      zek_byte *buffer, LONGEST length) {
  const sparc_prologue_plan &plan = r.prologue;
  if (plan.kind == sparc_prologue_plan::none) return;
  const CORE_ADDR end = memaddr + static_cast<CORE_ADDR>(length);
  if (end < memaddr || end <= r.low || memaddr >= r.high) return;
  if (plan.kind == sparc_prologue_plan::unknown) {
    const CORE_ADDR from = std::max(memaddr, r.low), to = std::min(end, r.high);
    value_mark_bits_optimized_out(v, bit_offset + static_cast<LONGEST>(from - memaddr) * 8,
                                  static_cast<LONGEST>(to - from) * 8);
    return;
  }
  regcache *regs = current_thread_regcache();
  for (LONGEST i = 0; i < length; ++i) {
    const CORE_ADDR at = memaddr + static_cast<CORE_ADDR>(i);
    if (at < r.low || at >= r.high) continue;
    const auto found = plan.stored.find(static_cast<int32_t>(at - r.fp));
    if (found == plan.stored.end()) continue;
    const sparc_prologue_byte &b = found->second;
    bool known = false;
    if (b.kind == sparc_prologue_byte::stop_register) {
      ULONGEST u = 0;
      if (regs != nullptr && regcache_raw_read_unsigned(regs, b.regnum, &u) == REG_VALID) {
        zek_byte word[4];
        put_word(word, static_cast<uint32_t>(u));
        buffer[i] = word[b.index];
        known = true;
      }
    } else if (b.kind == sparc_prologue_byte::stop_memory) {
      try {
        known =
            target_read_memory_exact(r.fp + static_cast<CORE_ADDR>(static_cast<int64_t>(b.offset)),
                                     &buffer[i], 1) == 0;
      } catch (const zek_exception_error &) {
        known = false;
      }
    }
    if (!known) value_mark_bits_optimized_out(v, bit_offset + i * 8, 8);
  }
}

}  // namespace

void sparc_overlay_slot_store(zekarch *, value *v, LONGEST bit_offset, CORE_ADDR memaddr,
                              zek_byte *buffer, LONGEST length) {
  if (length <= 0 || pending().hardware_views > 0 || pending().deciding) return;
  const pending_record &r = current_pending();
  overlay_prologue(r, v, bit_offset, memaddr, buffer, length);
  const sparc_slot_store &s = r.store;
  if (s.kind == sparc_slot_store::none) return;
  CORE_ADDR end = memaddr + static_cast<CORE_ADDR>(length);
  CORE_ADDR from = std::max(memaddr, s.address);
  CORE_ADDR to = std::min(end, s.address + s.length);
  if (from >= to || end < memaddr) return;
  LONGEST at = static_cast<LONGEST>(from - memaddr);
  LONGEST count = static_cast<LONGEST>(to - from);
  if (s.kind == sparc_slot_store::exact)
    std::copy_n(s.bytes + (from - s.address), count, buffer + at);
  else
    value_mark_bits_optimized_out(v, bit_offset + at * 8, count * 8);
}

namespace {

// The bytes OFFSET.. of the register word V that BUFFER's LENGTH covers.
void copy_word(uint32_t v, LONGEST offset, zek_byte *buffer, LONGEST length) {
  zek_byte word[4];
  put_word(word, v);
  for (LONGEST i = 0; i < length; ++i)
    if (offset + i >= 0 && offset + i < 4) buffer[i] = word[offset + i];
}

}  // namespace

int sparc_register_in_window(zekarch *, frame_info *frame, int regnum) {
  if (frame == nullptr || pending().hardware_views > 0 || pending().deciding ||
      !sees_stop_registers(frame))
    return regnum;
  if (current_pending().window_ahead && regnum >= SPARC_I0_REGNUM && regnum <= SPARC_I7_REGNUM)
    return regnum - (SPARC_I0_REGNUM - SPARC_O0_REGNUM);
  return regnum;
}

bool sparc_slot_register_bytes(zekarch *arch, frame_info *frame, int regnum, LONGEST offset,
                               zek_byte *buffer, LONGEST length) {
  if (length <= 0 || frame == nullptr || pending().hardware_views > 0 || pending().deciding)
    return true;
  if (!sees_stop_registers(frame)) return true;
  const pending_record &r = current_pending();
  const int in_window = sparc_register_in_window(arch, frame, regnum);
  if (in_window != regnum) {
    ULONGEST u = 0;
    if (regcache_raw_read_unsigned(current_thread_regcache(), in_window, &u) != REG_VALID)
      return false;
    copy_word(static_cast<uint32_t>(u), offset, buffer, length);
    return true;
  }
  const sparc_slot_write &w = r.write;
  if (w.kind == sparc_slot_write::none) return true;
  const sparc_memory_reader memory = [](CORE_ADDR at, zek_byte *to, unsigned n) {
    try {
      return target_read_memory_exact(at, to, n) == 0;
    } catch (const zek_exception_error &) {
      return false;
    }
  };
  uint32_t v = 0;
  switch (sparc_slot_register_value(w, regnum, memory, &v)) {
    case sparc_slot_register::untouched:
      return true;
    case sparc_slot_register::unknown:
      return false;
    case sparc_slot_register::known:
      break;
  }
  copy_word(v, offset, buffer, length);
  return true;
}

void sparc_hardware_view(zekarch *, int step) { pending().hardware_views += step; }

void _install_sparc_slot_store() { register_session_reset(forget_pending); }
