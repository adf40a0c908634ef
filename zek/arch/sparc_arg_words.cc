// The walk over a SPARC function's code that follows its incoming argument
// words through register copies, the SAVE's window shift and frame slots
// (see sparc_arg_words.h).  Anything else that writes a register makes it
// hold no argument word; where paths meet with different contents, it
// holds no one argument word on all of them.
#include "zek/arch/sparc_arg_words.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "zek/arch/sparc_insn.h"

using namespace sparc_insn;

namespace {

using state = sparc_arg_words::state;
using slot = sparc_arg_words::slot;

constexpr int g0 = 0, o0 = 8, o7 = 15, sp = 14, fp = 30, i0 = 24, i7 = 31;
// The caller's frame holds the 7th argument word on at %sp+92.
constexpr int stack_words_offset = 92, register_words = 6;

sparc_word word_of(sparc_word::kind_t kind, int word = 0) {
  sparc_word w;
  w.kind = kind;
  w.word = static_cast<uint8_t>(word);
  return w;
}

sparc_word join_contents(const sparc_word &a, const sparc_word &b) {
  if (a.kind == b.kind && (a.kind != sparc_word::argument || a.word == b.word)) return a;
  if (a.kind == sparc_word::unknown || b.kind == sparc_word::unknown ||
      a.kind == sparc_word::frame || b.kind == sparc_word::frame)
    return word_of(sparc_word::unknown);
  return word_of(sparc_word::mixed);
}

sparc_word join(const sparc_word &a, const sparc_word &b) {
  if (a.kind == sparc_word::unreached) return b;
  if (b.kind == sparc_word::unreached || a == b) return a;
  sparc_word w = join_contents(a, b);
  w.half = a.half == b.half ? a.half : sparc_word::some_pair;
  return w;
}

// A slot's word as a register holds it once loaded.
sparc_word loaded(sparc_word w) {
  w.half = sparc_word::no_pair;
  return w;
}

sparc_word stored_as(sparc_word w, sparc_word::half_t half) {
  w.half = half;
  return w;
}

// What a slot not written holds: an argument word in the caller's frame,
// or nothing of the arguments.
sparc_word entry_slot(int offset) {
  const int rel = offset - stack_words_offset;
  if (rel >= 0 && rel % 4 == 0 && rel / 4 < 200)
    return word_of(sparc_word::argument, register_words + rel / 4);
  return word_of(sparc_word::other);
}

sparc_word slot_at(const state &s, int offset) {
  auto it = std::lower_bound(s.slots.begin(), s.slots.end(), offset,
                             [](const slot &x, int off) { return x.offset < off; });
  if (it != s.slots.end() && it->offset == offset) return it->held;
  return s.slots_unknown ? word_of(sparc_word::unknown) : entry_slot(offset);
}

void set_slot(state *s, int offset, sparc_word w) {
  auto it = std::lower_bound(s->slots.begin(), s->slots.end(), offset,
                             [](const slot &x, int off) { return x.offset < off; });
  if (it != s->slots.end() && it->offset == offset)
    it->held = w;
  else
    s->slots.insert(it, slot{offset, w});
}

// Every slot may have been written: unknown from now on.
void clobber_slots(state *s) {
  s->slots.clear();
  s->slots_unknown = true;
}

sparc_word read(const state &s, int r) {
  if (r == g0) return word_of(sparc_word::other);
  if (r == sp) return word_of(s.sp_known ? sparc_word::frame : sparc_word::unknown);
  if (r == fp && s.fp_known) return word_of(sparc_word::frame);
  return s.regs[r];
}

void write(state *s, int r, sparc_word w) {
  if (r == g0) return;
  if (r == sp) s->sp_known = false;
  if (r == fp) s->fp_known = false;
  s->regs[r] = w;
}

bool address_like(const sparc_word &w) {
  return w.kind == sparc_word::frame || w.kind == sparc_word::unknown;
}

// Whether two words are the same, field by field: a word that is no
// argument's has word 0, so this is their equality.
// (Its bytes are its fields, so whole register files compare as bytes.)
static_assert(sizeof(sparc_word) == 3);
bool same_word(const sparc_word &a, const sparc_word &b) {
  return a.kind == b.kind && a.word == b.word && a.half == b.half;
}

bool same_slots(const std::vector<slot> &a, const std::vector<slot> &b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (a[k].offset != b[k].offset || !same_word(a[k].held, b[k].held)) return false;
  return true;
}

// Joins the frame facts of FROM (all but the registers) into *TO; true
// when *TO changed.
bool join_frame_into(state *to, const state &from) {
  const bool sp_known = to->sp_known && from.sp_known && to->sp_offset == from.sp_offset;
  const bool fp_known = to->fp_known && from.fp_known && to->fp_offset == from.fp_offset;
  const bool slots_unknown = to->slots_unknown || from.slots_unknown;
  const bool frame_escaped = to->frame_escaped || from.frame_escaped;
  bool changed = sp_known != to->sp_known || fp_known != to->fp_known ||
                 slots_unknown != to->slots_unknown || frame_escaped != to->frame_escaped;
  to->sp_known = sp_known;
  to->fp_known = fp_known;
  to->frame_escaped = frame_escaped;
  if (slots_unknown) {
    changed = changed || !to->slots.empty();
    to->slots.clear();
    to->slots_unknown = true;
    return changed;
  }
  if (same_slots(to->slots, from.slots)) return changed;
  // Both lists are sorted by offset: a slot one of them lacks holds what
  // it held at the entry.  Where the join keeps every slot of *TO and adds
  // none, *TO stays as it is.
  auto joined = [&](auto &&visit) {
    size_t a = 0, b = 0;
    while (a < to->slots.size() || b < from.slots.size()) {
      const bool in_to = a < to->slots.size(), in_from = b < from.slots.size();
      const int off = !in_from ? to->slots[a].offset
                      : !in_to ? from.slots[b].offset
                               : std::min(to->slots[a].offset, from.slots[b].offset);
      const bool here_to = in_to && to->slots[a].offset == off;
      const bool here_from = in_from && from.slots[b].offset == off;
      const sparc_word x = here_to ? to->slots[a].held : entry_slot(off);
      const sparc_word y = here_from ? from.slots[b].held : entry_slot(off);
      if (!visit(off, join(x, y), here_to)) return false;
      a += here_to;
      b += here_from;
    }
    return true;
  };
  size_t index = 0;
  const bool kept = joined([&](int, const sparc_word &w, bool here_to) {
    return here_to && same_word(w, to->slots[index++].held);
  });
  if (kept) return changed;
  std::vector<slot> merged;
  merged.reserve(to->slots.size() + from.slots.size());
  joined([&](int off, const sparc_word &w, bool) {
    merged.push_back({off, w});
    return true;
  });
  to->slots = std::move(merged);
  return true;
}

[[gnu::always_inline]] inline bool join_register_into(state *to, const state &from, int r) {
  if (same_word(to->regs[r], from.regs[r])) return false;
  const sparc_word w = join(to->regs[r], from.regs[r]);
  if (same_word(w, to->regs[r])) return false;
  to->regs[r] = w;
  return true;
}

// Whether joining FROM's frame facts into *TO leaves *TO as it is, told
// cheaply for the usual case of no slots on either side.
bool frame_kept(const state &to, const state &from) {
  return (!to.sp_known || (from.sp_known && to.sp_offset == from.sp_offset)) &&
         (!to.fp_known || (from.fp_known && to.fp_offset == from.fp_offset)) &&
         (to.frame_escaped || !from.frame_escaped) && to.slots.empty() &&
         (to.slots_unknown || (!from.slots_unknown && from.slots.empty()));
}

// Copies FROM into *TO, keeping *TO's slot storage.
void copy_state(state *to, const state &from) {
  to->reached = from.reached;
  std::memcpy(to->regs, from.regs, sizeof to->regs);
  to->sp_known = from.sp_known;
  to->fp_known = from.fp_known;
  to->sp_offset = from.sp_offset;
  to->fp_offset = from.fp_offset;
  if (!to->slots.empty() || !from.slots.empty()) to->slots = from.slots;
  to->slots_unknown = from.slots_unknown;
  to->frame_escaped = from.frame_escaped;
}

// The registers go by groups of eight: a group the same on both sides
// needs no join, and most are.
constexpr int group_registers = 8;

// Joins FROM into *TO; true when *TO changed.  The walk joins at every
// instruction it reaches again, and most joins change little: those are
// made in place, without a merged state.
bool join_into(state *to, const state &from) {
  if (!to->reached) {
    copy_state(to, from);
    return true;
  }
  bool changed = false;
  for (int g = 0; g < 32; g += group_registers)
    if (std::memcmp(to->regs + g, from.regs + g, sizeof(sparc_word) * group_registers) != 0)
      for (int r = g; r < g + group_registers; ++r)
        changed = join_register_into(to, from, r) || changed;
  if (frame_kept(*to, from)) return changed;
  return join_frame_into(to, from) || changed;
}

// What a join into a state changes: the registers, and whether anything
// else did.
struct join_change {
  std::vector<int> registers;
  bool frame = false;
};

// Joins FROM into *TO, which holds at least what FROM held before
// CHANGE: only what changed then needs joining again.
bool join_change_into(state *to, const state &from, const join_change &change) {
  if (!to->reached) {
    copy_state(to, from);
    return true;
  }
  bool changed = false;
  for (int r : change.registers) changed = join_register_into(to, from, r) || changed;
  return (change.frame && join_frame_into(to, from)) || changed;
}

// Joins FROM into *TO, adding to *CHANGE what changed.
void join_noting(state *to, const state &from, join_change *change) {
  if (!to->reached) {
    *to = from;
    change->frame = true;
    for (int r = 0; r < 32; ++r) change->registers.push_back(r);
    return;
  }
  for (int r = 0; r < 32; ++r)
    if (join_register_into(to, from, r) &&
        std::find(change->registers.begin(), change->registers.end(), r) == change->registers.end())
      change->registers.push_back(r);
  if (join_frame_into(to, from)) change->frame = true;
}

// The register an instruction's operands pass on unchanged, added to %g0
// or 0, or -1; SUBTRACT refuses %g0 - %rs2.
int passed_register(uint32_t insn, bool subtract) {
  if (x_i(insn)) return x_simm13(insn) == 0 ? static_cast<int>(x_rs1(insn)) : -1;
  if (x_rs2(insn) == g0) return static_cast<int>(x_rs1(insn));
  if (x_rs1(insn) == g0 && !subtract) return static_cast<int>(x_rs2(insn));
  return -1;
}

// The source register of a copy (or, add, xor or sub with %g0 or 0), or -1.
int copy_source(uint32_t insn) {
  if (x_op(insn) != 2) return -1;
  const unsigned long op3 = x_op3(insn);
  if (op3 != 0x00 && op3 != 0x02 && op3 != 0x03 && op3 != 0x04) return -1;
  return passed_register(insn, op3 == 0x04);
}

// Arithmetic instructions that write no integer register: the state
// register writes, the floating-point and coprocessor operations, traps,
// RETT and FLUSH (SAVE and RESTORE are seen to apart).
bool writes_no_register(unsigned long op3) {
  return (op3 >= 0x30 && op3 <= 0x37) || op3 == 0x39 || op3 == 0x3a || op3 == 0x3b || op3 == 0x3e ||
         op3 == 0x3f;
}

// The frame offset a memory instruction addresses, when its address is
// %fp or %sp (known) plus a constant.
bool frame_slot_address(const state &s, uint32_t insn, int *offset) {
  const long disp = x_i(insn) ? x_simm13(insn) : 0;
  if (!x_i(insn) && x_rs2(insn) != g0) return false;
  if (x_rs1(insn) == fp && s.fp_known) {
    *offset = s.fp_offset + static_cast<int>(disp);
    return true;
  }
  if (x_rs1(insn) == sp && s.sp_known) {
    *offset = s.sp_offset + static_cast<int>(disp);
    return true;
  }
  return false;
}

bool points_into_frame(const state &s, uint32_t insn) {
  return address_like(read(s, static_cast<int>(x_rs1(insn)))) ||
         (!x_i(insn) && address_like(read(s, static_cast<int>(x_rs2(insn)))));
}

void memory_step(state *s, uint32_t insn) {
  const unsigned long op3 = x_op3(insn);
  const int rd = static_cast<int>(x_rd(insn));
  int off = 0;
  const bool in_frame = frame_slot_address(*s, insn, &off);
  const bool through_pointer = !in_frame && points_into_frame(*s, insn);
  const bool alternate = op3 >= 0x10 && op3 < 0x20;
  const unsigned long base = op3 < 0x20 ? (op3 & 0x0f) : op3;
  const bool is_store = base == 0x04 || base == 0x05 || base == 0x06 || base == 0x07 ||
                        base == 0x0d || base == 0x0f || (op3 >= 0x24 && op3 <= 0x27) ||
                        (op3 >= 0x34 && op3 <= 0x37);
  // Storing a frame address lets others write the frame later.
  if (is_store && op3 < 0x20 &&
      (address_like(read(*s, rd)) ||
       ((base == 0x07) && rd % 2 == 0 && address_like(read(*s, rd + 1)))))
    s->frame_escaped = true;
  if (is_store && (through_pointer || (!in_frame && s->frame_escaped))) clobber_slots(s);
  const sparc_word old_word =
      in_frame && !alternate ? loaded(slot_at(*s, off & ~3)) : word_of(sparc_word::other);
  if (in_frame && is_store && !alternate) {
    if (base == 0x04 && op3 < 0x20 && off % 4 == 0) {
      set_slot(s, off, read(*s, rd));
    } else if (base == 0x07 && op3 < 0x20 && off % 8 == 0 && rd % 2 == 0) {
      set_slot(s, off, stored_as(read(*s, rd), sparc_word::even_word));
      set_slot(s, off + 4, stored_as(read(*s, rd + 1), sparc_word::odd_word));
    } else if (base == 0x0f && op3 < 0x20) {
      set_slot(s, off & ~3, word_of(sparc_word::unknown));
    } else if (op3 == 0x27 || op3 == 0x26) {
      set_slot(s, off & ~3, word_of(sparc_word::other));
      set_slot(s, (off & ~3) + 4, word_of(sparc_word::other));
    } else {
      set_slot(s, off & ~3, word_of(sparc_word::other));
    }
  }
  if (op3 >= 0x20) return;  // floating-point and coprocessor registers
  if (base == 0x00) {
    write(s, rd, in_frame && !alternate && off % 4 == 0 ? old_word : word_of(sparc_word::other));
  } else if (base == 0x03) {
    const bool pair = in_frame && !alternate && off % 8 == 0 && rd % 2 == 0;
    const sparc_word low = pair ? loaded(slot_at(*s, off + 4)) : word_of(sparc_word::other);
    write(s, rd & ~1, pair ? old_word : word_of(sparc_word::other));
    write(s, (rd & ~1) + 1, low);
  } else if (base == 0x0f) {
    write(s, rd, in_frame && !alternate ? old_word : word_of(sparc_word::other));
  } else if (!is_store || base == 0x0d) {
    write(s, rd, word_of(sparc_word::other));
  }
}

void window_step(state *s, uint32_t insn, bool save) {
  const int rd = static_cast<int>(x_rd(insn));
  // The sum is computed in the old window, written in the new one.
  const int src = passed_register(insn, false);
  sparc_word result = src >= 0 ? read(*s, src) : word_of(sparc_word::other);
  bool sp_result = false;
  int sp_result_offset = 0;
  if (x_rs1(insn) == sp && s->sp_known && x_i(insn)) {
    sp_result = true;
    sp_result_offset = s->sp_offset + static_cast<int>(x_simm13(insn));
  }
  if (src < 0 && (address_like(read(*s, static_cast<int>(x_rs1(insn)))) ||
                  (!x_i(insn) && address_like(read(*s, static_cast<int>(x_rs2(insn)))))))
    result = word_of(sparc_word::frame);
  state next = *s;
  if (save) {
    for (int r = 0; r < 8; ++r) next.regs[i0 + r] = s->regs[o0 + r];
    for (int r = o0; r < i0; ++r) next.regs[r] = word_of(sparc_word::other);
    next.fp_known = s->sp_known;
    next.fp_offset = s->sp_offset;
  } else {
    for (int r = 0; r < 8; ++r) next.regs[o0 + r] = s->regs[i0 + r];
    for (int r = o0 + 8; r < 32; ++r) next.regs[r] = word_of(sparc_word::other);
    next.sp_known = s->fp_known;
    next.sp_offset = s->fp_offset;
    next.fp_known = false;
  }
  write(&next, rd, result);
  if (rd == sp && sp_result) {
    next.sp_known = true;
    next.sp_offset = sp_result_offset;
  }
  *s = std::move(next);
}

void arithmetic_step(state *s, uint32_t insn) {
  const unsigned long op3 = x_op3(insn);
  const int rd = static_cast<int>(x_rd(insn));
  if (op3 == 0x3c || op3 == 0x3d) return window_step(s, insn, op3 == 0x3c);
  if (writes_no_register(op3)) return;
  const int src = copy_source(insn);
  if (src >= 0) {
    write(s, rd, read(*s, src));
    return;
  }
  // A constant step of %sp keeps its offset known.
  if (rd == sp && x_rs1(insn) == sp && s->sp_known && x_i(insn) && (op3 == 0x00 || op3 == 0x04)) {
    const int step = static_cast<int>(x_simm13(insn));
    const int offset = s->sp_offset + (op3 == 0x00 ? step : -step);
    write(s, rd, word_of(sparc_word::other));
    s->sp_known = true;
    s->sp_offset = offset;
    return;
  }
  const bool from_frame = op3 != 0x38 && points_into_frame(*s, insn);
  write(s, rd, word_of(from_frame ? sparc_word::frame : sparc_word::other));
}

void step(state *s, uint32_t insn) {
  switch (x_op(insn)) {
    case 0:
      if (x_op2(insn) == 4) write(s, static_cast<int>(x_rd(insn)), word_of(sparc_word::other));
      return;
    case 1:
      write(s, o7, word_of(sparc_word::other));
      return;
    case 2:
      return arithmetic_step(s, insn);
    default:
      return memory_step(s, insn);
  }
}

// What a callee may change: the out and global registers, the words of
// our frame it may write (the outgoing argument area above %sp: the
// struct-return word, the home of the register arguments and the stack
// arguments, which end at OUTGOING_END from %sp), and any slot once the
// frame's address is about.
void call_clobber(state *s, int outgoing_end) {
  for (int r = 1; r < 16; ++r)
    if (r != sp) s->regs[r] = word_of(sparc_word::other);
  if (s->frame_escaped) return clobber_slots(s);
  if (!s->sp_known) return clobber_slots(s);
  for (slot &x : s->slots)
    if (x.offset >= s->sp_offset + 64 && x.offset < s->sp_offset + outgoing_end && x.offset < 0)
      x.held = word_of(sparc_word::other);
  // Slots never written but changed by the callee hold no argument word
  // either, which is what they read as.
}

// A control transfer, as far as the walk needs it.
struct transfer {
  enum kind_t { none, branch, call, ret, indirect } kind = none;
  bool always = false, never = false, annul = false;
  long target = 0;  // instruction index for a branch
};

transfer transfer_of(uint32_t insn, long index) {
  transfer t;
  if (x_op(insn) == 1) {
    t.kind = transfer::call;
    return t;
  }
  if (x_op(insn) == 0 && (x_op2(insn) == 2 || x_op2(insn) == 6 || x_op2(insn) == 7)) {
    t.kind = transfer::branch;
    const unsigned long cond = x_cond(insn);
    t.always = cond == 8;
    t.never = cond == 0;
    t.annul = x_a(insn) != 0;
    t.target = index + x_disp22(insn);
    return t;
  }
  if (x_op(insn) == 2 && x_op3(insn) == 0x38) {
    const unsigned long rs1 = x_rs1(insn);
    if (x_rd(insn) == o7)
      t.kind = transfer::call;
    else if (x_rd(insn) == g0 && x_i(insn) && (rs1 == i7 || rs1 == o7) &&
             (x_simm13(insn) == 8 || x_simm13(insn) == 12))
      t.kind = transfer::ret;
    else
      t.kind = transfer::indirect;
    return t;
  }
  if (x_op(insn) == 2 && x_op3(insn) == 0x39) t.kind = transfer::ret;
  return t;
}

// Whether the instruction is part of the argument setup at the start.
bool setup_instruction(uint32_t insn, bool saved) {
  if (x_op(insn) == 0) return x_op2(insn) == 4 && (x_rd(insn) == g0 || (!saved && x_rd(insn) == 1));
  if (x_op(insn) == 2) {
    const unsigned long op3 = x_op3(insn);
    if (op3 == 0x3c) return true;
    if (copy_source(insn) >= 0) return true;
    // A large frame's size put together in %g1 before the SAVE.
    return !saved && (op3 == 0x00 || op3 == 0x02) && x_rd(insn) == 1 && x_rs1(insn) == 1 &&
           x_i(insn);
  }
  if (x_op(insn) == 3) {
    const unsigned long op3 = x_op3(insn);
    const bool word_access = op3 == 0x00 || op3 == 0x03 || op3 == 0x04 || op3 == 0x07 ||
                             op3 == 0x20 || op3 == 0x23 || op3 == 0x24 || op3 == 0x27;
    return word_access && (x_rs1(insn) == fp || x_rs1(insn) == sp) &&
           (x_i(insn) || x_rs2(insn) == g0);
  }
  return false;
}

bool writes_register(uint32_t insn, int reg) {
  switch (x_op(insn)) {
    case 0:
      return x_op2(insn) == 4 && static_cast<int>(x_rd(insn)) == reg && reg != g0;
    case 1:
      return reg == o7;
    case 2: {
      const unsigned long op3 = x_op3(insn);
      if (op3 == 0x3c || op3 == 0x3d) return reg >= o0;
      return !writes_no_register(op3) && static_cast<int>(x_rd(insn)) == reg && reg != g0;
    }
    default: {
      const unsigned long op3 = x_op3(insn);
      if (op3 >= 0x20) return false;
      const unsigned long base = op3 & 0x0f;
      const int rd = static_cast<int>(x_rd(insn));
      if (base == 0x03) return reg != g0 && (reg == (rd & ~1) || reg == (rd & ~1) + 1);
      const bool load = base == 0x00 || base == 0x01 || base == 0x02 || base == 0x09 ||
                        base == 0x0a || base == 0x0d || base == 0x0f;
      return load && rd == reg && reg != g0;
    }
  }
}

}  // namespace

sparc_arg_words::sparc_arg_words(CORE_ADDR start, std::vector<uint32_t> code)
    : m_start(start), m_code(std::move(code)), m_in(m_code.size()) {
  const long n = static_cast<long>(m_code.size());
  bool saved = false;
  long setup = 0;
  m_after_save = m_start;
  for (; setup < n && setup_instruction(m_code[setup], saved); ++setup)
    if (!saved && x_op(m_code[setup]) == 2 && x_op3(m_code[setup]) == 0x3c) {
      saved = true;
      m_after_save = m_start + 4 * static_cast<CORE_ADDR>(setup + 1);
    }
  m_setup_end = m_start + 4 * static_cast<CORE_ADDR>(setup);
  if (n == 0) return;

  // A callee's stack arguments are the words stored at %sp+92 on: the
  // outgoing area ends past the highest of them.
  int outgoing_end = stack_words_offset;
  for (uint32_t insn : m_code)
    if (x_op(insn) == 3 && x_rs1(insn) == sp && x_i(insn) && x_op3(insn) < 0x20 &&
        x_simm13(insn) >= stack_words_offset && x_simm13(insn) < 4096)
      outgoing_end = std::max(outgoing_end, static_cast<int>(x_simm13(insn)) + 8);

  // Each instruction's transfer, decoded once: the walk visits most
  // instructions several times.
  std::vector<transfer> transfers(static_cast<size_t>(n));
  for (long i = 0; i < n; ++i) transfers[i] = transfer_of(m_code[i], i);
  const transfer no_transfer;

  state entry;
  entry.reached = true;
  for (sparc_word &w : entry.regs) w = word_of(sparc_word::other);
  for (int r = 0; r < register_words; ++r) entry.regs[o0 + r] = word_of(sparc_word::argument, r);
  std::vector<long> work;
  join_into(&m_in[0], entry);
  work.push_back(0);
  auto send = [&](long to, const state &s) {
    if (to >= 0 && to < n && join_into(&m_in[to], s)) work.push_back(to);
  };
  // What the jumps through a register carry, and the instructions they
  // were taken to reach: a jump table's targets are not known, so once the
  // other paths are followed, every instruction of the body they leave
  // unreached (and those reached so before) gets what the jumps carry.
  state through_register;
  join_change jumps_changed;
  std::vector<bool> via_jump(static_cast<size_t>(n), false);
  // Kept across steps so that its slot list keeps its storage.
  state out;
  for (;;) {
    if (work.empty() && (jumps_changed.frame || !jumps_changed.registers.empty())) {
      // Those reached so before hold what the jumps carried then.
      const join_change change = std::move(jumps_changed);
      jumps_changed = join_change();
      for (long j = setup; j < n; ++j) {
        const bool again = via_jump[j];
        if (!m_in[j].reached || again) {
          via_jump[j] = true;
          if (again ? join_change_into(&m_in[j], through_register, change)
                    : join_into(&m_in[j], through_register))
            work.push_back(j);
        }
      }
    }
    if (work.empty()) break;
    const long i = work.back();
    work.pop_back();
    copy_state(&out, m_in[i]);
    step(&out, m_code[i]);
    const transfer &own = transfers[i];
    if (own.kind == transfer::branch) {
      // The delay slot runs unless an annulled branch skips it.
      if (own.always && own.annul)
        send(own.target, out);
      else if (own.never && own.annul)
        send(i + 2, out);
      else {
        send(i + 1, out);
        if (own.annul) send(i + 2, out);
      }
      continue;
    }
    if (own.kind != transfer::none) {
      send(i + 1, out);
      continue;
    }
    // After a delay slot, where the transfer before it goes.
    const transfer &before = i > 0 ? transfers[i - 1] : no_transfer;
    const bool slot_runs =
        before.kind != transfer::none &&
        !(before.kind == transfer::branch && before.annul && (before.always || before.never));
    if (!slot_runs) {
      send(i + 1, out);
      continue;
    }
    switch (before.kind) {
      case transfer::branch:
        if (!before.never) send(before.target, out);
        if (!before.always && !before.annul) send(i + 1, out);
        if (before.never) send(i + 1, out);
        break;
      case transfer::call: {
        // The callee sees the out registers, frame addresses among them.
        for (int r = o0; r < o0 + register_words; ++r)
          if (address_like(out.regs[r])) out.frame_escaped = true;
        call_clobber(&out, outgoing_end);
        send(i + 1, out);
        break;
      }
      case transfer::indirect:
        join_noting(&through_register, out, &jumps_changed);
        break;
      default:
        break;
    }
  }
}

sparc_word sparc_arg_words::at(CORE_ADDR pc, int reg) const {
  if (pc < m_start || (pc - m_start) % 4 != 0 || (pc - m_start) / 4 >= m_code.size() || reg < 0 ||
      reg > 31)
    return word_of(sparc_word::unknown);
  const state &s = m_in[(pc - m_start) / 4];
  if (!s.reached) return word_of(sparc_word::unreached);
  return read(s, reg);
}

sparc_word sparc_arg_words::slot_word(CORE_ADDR pc, int base, long disp) const {
  if (pc < m_start || (pc - m_start) % 4 != 0 || (pc - m_start) / 4 >= m_code.size() ||
      disp % 4 != 0 || disp < -(1L << 20) || disp > (1L << 20))
    return word_of(sparc_word::unknown);
  const state &s = m_in[(pc - m_start) / 4];
  if (!s.reached) return word_of(sparc_word::unreached);
  if (base == fp && s.fp_known) return slot_at(s, s.fp_offset + static_cast<int>(disp));
  if (base == sp && s.sp_known) return slot_at(s, s.sp_offset + static_cast<int>(disp));
  return word_of(sparc_word::unknown);
}

bool sparc_arg_words::written_before(CORE_ADDR pc, int reg) const {
  if (pc < m_start + 4 || (pc - m_start) % 4 != 0) return false;
  const CORE_ADDR i = (pc - m_start) / 4;
  if (i > m_code.size()) return false;
  if (writes_register(m_code[i - 1], reg)) return true;
  if (i < 2) return false;
  const transfer t = transfer_of(m_code[i - 2], static_cast<long>(i - 2));
  return t.kind == transfer::call && reg >= 1 && reg < 16 && reg != sp;
}

bool sparc_arg_words::call_at(CORE_ADDR pc) const {
  if (pc < m_start || (pc - m_start) % 4 != 0 || (pc - m_start) / 4 >= m_code.size()) return false;
  const CORE_ADDR i = (pc - m_start) / 4;
  return transfer_of(m_code[i], static_cast<long>(i)).kind == transfer::call;
}
