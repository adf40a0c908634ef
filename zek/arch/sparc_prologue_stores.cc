// The prologue's remaining stores, followed instruction by instruction
// with every register and frame byte known by where it came from at the
// stop.
#include "zek/arch/sparc_prologue_stores.h"

#include <algorithm>

#include "opcodes/sparc_effects.h"
#include "zek/arch/sparc_insn.h"

namespace {

using namespace sparc_insn;

constexpr int32_t simm13(uint32_t w) { return static_cast<int32_t>(x_simm13(w)); }

// Offsets from the frame's %fp wrap as the addresses do.
constexpr int32_t wrapped(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int sp = 14, fp = 30, first_fpr = 32, registers = 64;

// What a register holds, by where it came from, and whether it is an
// address at a known offset from the frame's %fp (in the frame or not).
struct word_source {
  enum kind_t { unknown, stop_register, stop_memory };
  kind_t kind = unknown;
  int regnum = 0;      // stop_register
  int32_t offset = 0;  // stop_memory: the word at %fp + OFFSET
  bool known_address = false;
  int32_t address = 0;  // known_address: %fp + ADDRESS
};

word_source frame_address(int32_t address) {
  word_source w;
  w.known_address = true;
  w.address = address;
  return w;
}

struct machine {
  word_source regs[registers];
  std::map<int32_t, sparc_prologue_byte> stored;
  // The frame's %fp's value at the stop, when the stop's values are known.
  bool base_known = false;
  uint32_t base = 0;
};

sparc_prologue_byte byte_of(const word_source &w, int index) {
  sparc_prologue_byte b;
  if (w.kind == word_source::stop_register) {
    b.kind = sparc_prologue_byte::stop_register;
    b.regnum = w.regnum;
    b.index = index;
  } else if (w.kind == word_source::stop_memory) {
    b.kind = sparc_prologue_byte::stop_memory;
    b.offset = wrapped(w.offset, index);
  }
  return b;
}

sparc_prologue_byte byte_at(const machine &m, int32_t offset) {
  auto it = m.stored.find(offset);
  if (it != m.stored.end()) return it->second;
  sparc_prologue_byte b;
  b.kind = sparc_prologue_byte::stop_memory;
  b.offset = offset;
  return b;
}

// The word a load of the four bytes at OFFSET gives: one register's or one
// older word's, whole and in order, or unknown.
word_source word_at(const machine &m, int32_t offset) {
  const sparc_prologue_byte first = byte_at(m, offset);
  for (int i = 0; i < 4; ++i) {
    const sparc_prologue_byte b = byte_at(m, wrapped(offset, i));
    if (b.kind != first.kind) return {};
    if (b.kind == sparc_prologue_byte::stop_register && (b.regnum != first.regnum || b.index != i))
      return {};
    if (b.kind == sparc_prologue_byte::stop_memory && b.offset != wrapped(first.offset, i))
      return {};
    if (b.kind == sparc_prologue_byte::unknown) return {};
  }
  word_source w;
  if (first.kind == sparc_prologue_byte::stop_register) {
    w.kind = word_source::stop_register;
    w.regnum = first.regnum;
  } else {
    w.kind = word_source::stop_memory;
    w.offset = first.offset;
  }
  return w;
}

void forget(machine &m, uint64_t regs) {
  for (int r = 1; r < registers; ++r)
    if (regs & (uint64_t{1} << r)) m.regs[r] = {};
}

// The register of the bit WRITES has, the lowest.
int only_register(uint64_t writes) {
  for (int r = 0; r < registers; ++r)
    if (writes & (uint64_t{1} << r)) return r;
  return -1;
}

void store(machine &m, int32_t offset, int regnum, int first_byte, int count) {
  for (int i = 0; i < count; ++i)
    m.stored[wrapped(offset, i)] = byte_of(m.regs[regnum], first_byte + i);
}

// The address of the memory word W, when known: [rs1 + simm13] or
// [rs1 + %g0] with rs1 in the frame.
bool memory_address(const machine &m, uint32_t w, int32_t *at) {
  const word_source &base = m.regs[x_rs1(w)];
  if (!base.known_address || (x_i(w) == 0 && x_rs2(w) != 0)) return false;
  *at = wrapped(base.address, x_i(w) != 0 ? simm13(w) : 0);
  return true;
}

// One memory instruction at a known frame offset; false when it stores
// where the plan cannot follow.
bool memory_step(machine &m, uint32_t w, const sparc_insn_effects &e) {
  const uint32_t op3 = x_op3(w);
  const int rd = static_cast<int>(x_rd(w));
  const int even = rd & ~1, odd = rd | 1;
  int32_t at = 0;
  const bool known = memory_address(m, w, &at);
  // V8's stores all have bit 2 of op3 set (ldstub and swap store too).
  const bool stores = (op3 & 0x04) != 0;
  if (stores && !known) return false;
  switch (op3) {
    case 0x04:  // st
      store(m, at, rd, 0, 4);
      return true;
    case 0x05:  // stb
      store(m, at, rd, 3, 1);
      return true;
    case 0x06:  // sth
      store(m, at, rd, 2, 2);
      return true;
    case 0x07:  // std
      store(m, at, even, 0, 4);
      store(m, wrapped(at, 4), odd, 0, 4);
      return true;
    case 0x24:  // stf
      store(m, at, first_fpr + rd, 0, 4);
      return true;
    case 0x27:  // stdf
      store(m, at, first_fpr + even, 0, 4);
      store(m, wrapped(at, 4), first_fpr + odd, 0, 4);
      return true;
    case 0x00:  // ld
      if (rd != 0) m.regs[rd] = known ? word_at(m, at) : word_source{};
      return true;
    case 0x03:  // ldd
      if (even != 0) m.regs[even] = known ? word_at(m, at) : word_source{};
      m.regs[odd] = known ? word_at(m, wrapped(at, 4)) : word_source{};
      return true;
    case 0x20:  // ldf
      m.regs[first_fpr + rd] = known ? word_at(m, at) : word_source{};
      return true;
    case 0x23:  // lddf
      m.regs[first_fpr + even] = known ? word_at(m, at) : word_source{};
      m.regs[first_fpr + odd] = known ? word_at(m, wrapped(at, 4)) : word_source{};
      return true;
    default:
      if (stores) return false;
      forget(m, e.may_write);
      return true;
  }
}

// save: the new window's %i registers are the old %o ones, its %l and %o
// registers nothing known, and rd (in the new window) the sum.
void save_step(machine &m, uint32_t w) {
  const word_source &rs1 = m.regs[x_rs1(w)];
  word_source sum;
  if (x_i(w) != 0 && rs1.known_address) sum = frame_address(wrapped(rs1.address, simm13(w)));
  for (int r = 0; r < 8; ++r) {
    m.regs[24 + r] = m.regs[8 + r];
    m.regs[16 + r] = {};
    m.regs[8 + r] = {};
  }
  const int rd = static_cast<int>(x_rd(w));
  if (rd != 0) m.regs[rd] = sum;
}

// Address arithmetic: rd from an address in the frame and a constant
// (add, and, or, xor, sub, andn); false for anything else.  The bitwise
// forms need the frame's %fp's value.
bool address_step(machine &m, uint32_t w) {
  if (x_op(w) != 2 || x_op3(w) > 0x05) return false;
  const word_source &rs1 = m.regs[x_rs1(w)];
  if (!rs1.known_address || (x_i(w) == 0 && x_rs2(w) != 0)) return false;
  const uint32_t k = x_i(w) != 0 ? static_cast<uint32_t>(simm13(w)) : 0;
  const uint32_t op3 = x_op3(w);
  int32_t address = 0;
  if (op3 == 0x00 || op3 == 0x04) {
    address = static_cast<int32_t>(static_cast<uint32_t>(rs1.address) + (op3 == 0 ? k : 0 - k));
  } else {
    if (!m.base_known) return false;
    const uint32_t v = m.base + static_cast<uint32_t>(rs1.address);
    const uint32_t r = op3 == 0x01 ? v & k : op3 == 0x02 ? v | k : op3 == 0x03 ? v ^ k : v & ~k;
    address = static_cast<int32_t>(r - m.base);
  }
  const int rd = static_cast<int>(x_rd(w));
  if (rd != 0) m.regs[rd] = frame_address(address);
  return true;
}

// The bytes a plain integer store writes; 0 for any other word.
int store_width(uint32_t w) {
  if (x_op(w) != 3) return 0;
  switch (x_op3(w)) {
    case 0x04:
      return 4;
    case 0x05:
      return 1;
    case 0x06:
      return 2;
    case 0x07:
      return 8;
    default:
      return 0;
  }
}

// One word of the run of home stores past the body's start: false where
// the run ends, UNKNOWN set where it stores an argument's word the plan
// cannot place.
bool homes_run_step(machine &m, uint32_t w, const sparc_insn_effects &e, uint64_t arguments,
                    int32_t lowest, bool *unknown) {
  if (!sparc_homes_run_word(w)) return false;
  if (x_op(w) == 2) {
    if (e.copy_of >= 0) {
      const word_source from = m.regs[e.copy_of];
      const int to = only_register(e.writes);
      forget(m, e.may_write);
      if (to > 0) m.regs[to] = from;
      return true;
    }
    // Other arithmetic makes words no home takes from the run.
    if (!address_step(m, w)) forget(m, e.may_write);
    return true;
  }
  const int width = store_width(w);
  const int rd = static_cast<int>(x_rd(w));
  const int from[2] = {width == 8 ? (rd & ~1) : rd, rd | 1};
  for (int i = 0; i < (width == 8 ? 2 : 1); ++i) {
    const word_source &r = m.regs[from[i]];
    if (r.kind != word_source::stop_register || (arguments & (uint64_t{1} << r.regnum)) == 0)
      return false;
  }
  int32_t at = 0;
  if (!memory_address(m, w, &at)) {
    *unknown = true;
    return false;
  }
  // Into the frame, and no home stored twice: a second store changes a
  // value the stop already has.
  if (at < lowest || int64_t{at} + width > 92) return false;
  for (int i = 0; i < width; ++i)
    if (m.stored.count(at + i) != 0) return false;
  return memory_step(m, w, e);
}

}  // namespace

sparc_prologue_plan sparc_plan_prologue_stores(const std::vector<uint32_t> &words, bool save_done,
                                               int32_t sp_offset) {
  sparc_prologue_stop stop;
  stop.save_done = save_done;
  stop.sp_offset = sp_offset;
  return sparc_plan_prologue_stores(words, stop);
}

sparc_prologue_plan sparc_plan_prologue_stores(const std::vector<uint32_t> &words,
                                               const sparc_prologue_stop &stop) {
  const bool save_done = stop.save_done;
  sparc_prologue_plan plan;
  bool save_seen = false;
  for (size_t i = 0; i < words.size() && i < stop.body; ++i)
    if (x_is_save(words[i])) {
      save_seen = true;
      // A frame size from a register (a large frame's sethi) is not
      // followed: an unknown plan then hides 64 KiB below the frame's %fp.
      plan.lowest = x_i(words[i]) != 0 ? simm13(words[i]) : -65536;
      break;
    }
  if (!save_done && !save_seen) return plan;
  plan.save_ahead = !save_done;

  machine m;
  for (int r = 0; r < registers; ++r) {
    m.regs[r].kind = word_source::stop_register;
    m.regs[r].regnum = r;
  }
  // The frame's %fp: %sp until the save makes it so.
  const int32_t lowest = save_done ? std::min<int32_t>(stop.sp_offset, 0) : plan.lowest;
  if (save_done) {
    m.regs[fp].known_address = true;
    m.regs[sp].known_address = true;
    m.regs[sp].address = stop.sp_offset;
  } else {
    m.regs[sp].known_address = true;
  }
  if (stop.values_known) {
    m.base_known = true;
    m.base = stop.values[save_done ? fp : sp];
    // Every register's value is an address by the frame's %fp.
    for (int r = 1; r < 32; ++r)
      if (!m.regs[r].known_address) {
        m.regs[r].known_address = true;
        m.regs[r].address = static_cast<int32_t>(stop.values[r] - m.base);
      }
  }

  for (size_t i = 0; i < words.size(); ++i) {
    const uint32_t w = words[i];
    const sparc_insn_effects e = sparc_effects_of(w);
    if (i >= stop.body) {
      bool unknown = false;
      if (e.known && homes_run_step(m, w, e, stop.arguments, lowest, &unknown)) continue;
      if (unknown) {
        plan.kind = sparc_prologue_plan::unknown;
        return plan;
      }
      break;
    }
    if (!e.known || e.transfer != sparc_transfer::none) {
      plan.kind = sparc_prologue_plan::unknown;
      return plan;
    }
    if (x_is_save(w)) {
      save_step(m, w);
      continue;
    }
    if (e.window) {  // restore: the frame goes before it was used
      plan.kind = sparc_prologue_plan::unknown;
      return plan;
    }
    if (x_op(w) == 3) {
      // The alternate spaces' forms reach memory the frame is not in.
      if (x_op3(w) >= 0x10 && x_op3(w) < 0x20) {
        plan.kind = sparc_prologue_plan::unknown;
        return plan;
      }
      if (!memory_step(m, w, e)) {
        plan.kind = sparc_prologue_plan::unknown;
        return plan;
      }
      continue;
    }
    if (e.copy_of >= 0) {
      const word_source from = m.regs[e.copy_of];
      const int to = only_register(e.writes);
      forget(m, e.may_write);
      if (to > 0) m.regs[to] = from;
      continue;
    }
    if (address_step(m, w)) continue;
    forget(m, e.may_write);
  }
  plan.stored = std::move(m.stored);
  plan.kind = plan.stored.empty() ? sparc_prologue_plan::none : sparc_prologue_plan::bytes;
  return plan;
}

uint64_t sparc_argument_registers(const std::vector<uint32_t> &before) {
  constexpr uint64_t outs = uint64_t{0x3f} << 8;
  uint64_t held = outs;
  for (uint32_t w : before) {
    const sparc_insn_effects e = sparc_effects_of(w);
    if (!e.known || e.transfer != sparc_transfer::none) return 0;
    if (x_is_save(w)) {
      // The new window's ins are the old outs; its locals and outs hold
      // nothing of the caller's.
      held = (held & ~(uint64_t{0xffffff} << 8)) | ((held & (uint64_t{0xff} << 8)) << 16);
      const int rd = static_cast<int>(x_rd(w));
      if (rd != 0) held &= ~(uint64_t{1} << rd);
      continue;
    }
    if (e.window) return 0;
    const bool copied = e.copy_of >= 0 && (held & (uint64_t{1} << e.copy_of)) != 0;
    const int to = only_register(e.writes);
    held &= ~e.may_write;
    if (copied && to > 0) held |= uint64_t{1} << to;
  }
  return held;
}

bool sparc_homes_run_word(uint32_t word) {
  return (x_op(word) == 2 && x_op3(word) <= 0x05) || store_width(word) != 0;
}
