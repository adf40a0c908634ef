// The prologue's remaining stores, followed instruction by instruction
// with every register and frame byte known by where it came from at the
// stop.
#include "zek/arch/sparc_prologue_stores.h"

#include "opcodes/sparc_effects.h"
#include "zek/arch/sparc_insn.h"

namespace {

using namespace sparc_insn;

constexpr int32_t simm13(uint32_t w) { return static_cast<int32_t>(x_simm13(w)); }

constexpr int sp = 14, fp = 30, first_fpr = 32, registers = 64;

// What a register holds, by where it came from.
struct word_source {
  enum kind_t { unknown, stop_register, frame_address, stop_memory };
  kind_t kind = unknown;
  int regnum = 0;      // stop_register
  int32_t offset = 0;  // frame_address: %fp + OFFSET; stop_memory: the word there
};

struct machine {
  word_source regs[registers];
  std::map<int32_t, sparc_prologue_byte> stored;
};

sparc_prologue_byte byte_of(const word_source &w, int index) {
  sparc_prologue_byte b;
  if (w.kind == word_source::stop_register) {
    b.kind = sparc_prologue_byte::stop_register;
    b.regnum = w.regnum;
    b.index = index;
  } else if (w.kind == word_source::stop_memory) {
    b.kind = sparc_prologue_byte::stop_memory;
    b.offset = w.offset + index;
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
    const sparc_prologue_byte b = byte_at(m, offset + i);
    if (b.kind != first.kind) return {};
    if (b.kind == sparc_prologue_byte::stop_register && (b.regnum != first.regnum || b.index != i))
      return {};
    if (b.kind == sparc_prologue_byte::stop_memory && b.offset != first.offset + i) return {};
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
  for (int i = 0; i < count; ++i) m.stored[offset + i] = byte_of(m.regs[regnum], first_byte + i);
}

// One memory instruction at a known frame offset; false when it stores
// where the plan cannot follow.
bool memory_step(machine &m, uint32_t w, const sparc_insn_effects &e) {
  const uint32_t op3 = x_op3(w);
  const int rd = static_cast<int>(x_rd(w));
  const int even = rd & ~1, odd = rd | 1;
  const word_source &base = m.regs[x_rs1(w)];
  const bool known = x_i(w) != 0 && base.kind == word_source::frame_address;
  const int32_t at = known ? base.offset + simm13(w) : 0;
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
      store(m, at + 4, odd, 0, 4);
      return true;
    case 0x24:  // stf
      store(m, at, first_fpr + rd, 0, 4);
      return true;
    case 0x27:  // stdf
      store(m, at, first_fpr + even, 0, 4);
      store(m, at + 4, first_fpr + odd, 0, 4);
      return true;
    case 0x00:  // ld
      if (rd != 0) m.regs[rd] = known ? word_at(m, at) : word_source{};
      return true;
    case 0x03:  // ldd
      if (even != 0) m.regs[even] = known ? word_at(m, at) : word_source{};
      m.regs[odd] = known ? word_at(m, at + 4) : word_source{};
      return true;
    case 0x20:  // ldf
      m.regs[first_fpr + rd] = known ? word_at(m, at) : word_source{};
      return true;
    case 0x23:  // lddf
      m.regs[first_fpr + even] = known ? word_at(m, at) : word_source{};
      m.regs[first_fpr + odd] = known ? word_at(m, at + 4) : word_source{};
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
  if (x_i(w) != 0 && rs1.kind == word_source::frame_address) {
    sum = rs1;
    sum.offset += simm13(w);
  }
  for (int r = 0; r < 8; ++r) {
    m.regs[24 + r] = m.regs[8 + r];
    m.regs[16 + r] = {};
    m.regs[8 + r] = {};
  }
  const int rd = static_cast<int>(x_rd(w));
  if (rd != 0) m.regs[rd] = sum;
}

}  // namespace

sparc_prologue_plan sparc_plan_prologue_stores(const std::vector<uint32_t> &words, bool save_done,
                                               int32_t sp_offset) {
  sparc_prologue_plan plan;
  bool save_seen = false;
  for (uint32_t w : words)
    if (x_is_save(w)) {
      save_seen = true;
      // A frame size from a register (a large frame's sethi) is not
      // followed: an unknown plan then hides 64 KiB below the frame's %fp.
      plan.lowest = x_i(w) != 0 ? simm13(w) : -65536;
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
  if (save_done) {
    m.regs[fp] = {word_source::frame_address, 0, 0};
    m.regs[sp] = {word_source::frame_address, 0, sp_offset};
  } else {
    m.regs[sp] = {word_source::frame_address, 0, 0};
  }

  for (uint32_t w : words) {
    const sparc_insn_effects e = sparc_effects_of(w);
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
    forget(m, e.may_write);
  }
  plan.stored = std::move(m.stored);
  plan.kind = plan.stored.empty() ? sparc_prologue_plan::none : sparc_prologue_plan::bytes;
  return plan;
}
