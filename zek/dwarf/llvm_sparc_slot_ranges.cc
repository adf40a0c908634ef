// Mending LLVM's SPARC location ranges across filled delay slots.  The
// filler takes an instruction from before a call or branch, skipping only
// instructions it does not depend on, into the slot after it; the labels
// stay where they were.  So a slot that writes a range's register is
//  - at the range's first instruction: the value's own store, which has
//    not run while the pc is at the transfer or its slot;
//  - further in, a copy from where the list had the value just before the
//    range, over nothing it depends on: the value's own move again; so is
//    a load from the frame word the list had it in, over no store;
//  - any other further in: the store of a later value, or one the range
//    missed.  The register does not hold the range's value wherever the
//    slot's store reaches (control from the slot on, around loops, up to
//    the slot of a return, which leaves the function), and from where the
//    instruction may have come (just after the last instruction it
//    depends on) up to the slot it may hold a newer one.  Elsewhere the
//    value is where the list says.  After a return's slot the frame is
//    gone.
// A lookup pc one past the slot's address is a caller's frame back from a
// call: the slot has run.
#include "zek/dwarf/llvm_sparc_slot_ranges.h"

#include <algorithm>
#include <cstring>

#include "libmoru/dwarf_constants.h"
#include "opcodes/sparc_effects.h"
#include "zek/arch/arch.h"
#include "zek/arch/symbols.h"
#include "zek/dwarf/expr.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loclist.h"
#include "zek/dwarf/units.h"
#include "zek/inferior/target_access.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zek/value/value.h"
#include "zek/value_record/value_contents.h"
#include "zeksupport/common_exceptions.h"

namespace {

// The most code one lookup reads (256 KiB): a function larger than that
// keeps what the scan found up to there.
constexpr unsigned scan_limit = 65536;

bool in_span(CORE_ADDR pc, CORE_ADDR low, CORE_ADDR high) { return pc >= low && pc < high; }

// Whether the filler could not have moved SLOT over X: X is a transfer or
// a transfer's slot, changes the window, or shares a register with SLOT
// that one of the two surely writes.
bool depends(const sparc_insn_effects &slot, const sparc_insn_effects &x) {
  return slot.window || x.window || (slot.writes & (x.reads | x.writes)) != 0 ||
         (slot.reads & x.writes) != 0;
}

// Where the slot's instruction at S may have stood before it was moved:
// just after the last instruction from LOW on that it depends on; LOW
// when there is none.  The filler stops at a transfer and its slot.
CORE_ADDR earliest_origin(CORE_ADDR s, CORE_ADDR low, const sparc_insn_effects &slot,
                          const code_word_reader &read) {
  if (s < low + 8) return low;
  // From the word before the slot's own transfer down.
  for (CORE_ADDR x = s - 8;; x -= 4) {
    uint32_t w, before;
    if (!read(x, &w)) return low;
    const sparc_insn_effects e = sparc_effects_of(w);
    if (e.transfer != sparc_transfer::none) return x + 8;
    const bool in_slot =
        x >= 4 && read(x - 4, &before) && sparc_effects_of(before).transfer != sparc_transfer::none;
    if (in_slot || depends(slot, e)) return x + 4;
    if (x < low + 4) return low;
  }
}

// The pcs of [CODE_LOW, CODE_HIGH) control may reach from the pcs
// FROM: straight on through calls and past conditional branches, to each
// branch's target, up to a return's slot or a branch always's (or the
// branch itself when it annuls its slot).  False when a jump through a
// register may go anywhere, or the code is larger than a scan reads.
bool reached_spans(std::vector<CORE_ADDR> from, CORE_ADDR code_low, CORE_ADDR code_high,
                   const code_word_reader &read, std::vector<pc_span> *out) {
  out->clear();
  if (code_high < code_low || (code_high - code_low) / 4 > scan_limit) return false;
  std::vector<bool> seen((code_high - code_low) / 4, false);
  unsigned words = 0;
  while (!from.empty()) {
    const CORE_ADDR start = from.back();
    from.pop_back();
    if (start < code_low || start >= code_high || (start - code_low) % 4 != 0) continue;
    CORE_ADDR x = start;
    for (; x < code_high && !seen[(x - code_low) / 4]; x += 4) {
      uint32_t w;
      if (++words > scan_limit || !read(x, &w)) return false;
      seen[(x - code_low) / 4] = true;
      const sparc_insn_effects e = sparc_effects_of(w);
      if (e.transfer == sparc_transfer::none || e.transfer == sparc_transfer::call) continue;
      if (e.transfer == sparc_transfer::jump) return false;
      const CORE_ADDR target = x + static_cast<CORE_ADDR>(e.displacement);
      if (e.transfer == sparc_transfer::conditional || e.transfer == sparc_transfer::always)
        from.push_back(target);
      if (e.transfer == sparc_transfer::conditional || e.transfer == sparc_transfer::never) {
        // The slot runs (or not) and control goes on past it.
        continue;
      }
      // A return or a branch always ends here, after its slot if it runs.
      if (sparc_slot_may_run(e) && x + 4 < code_high) {
        seen[(x + 4 - code_low) / 4] = true;
        x += 4;
      }
      x += 4;
      break;
    }
    if (x > start) out->push_back({start, std::min(x, code_high)});
  }
  return true;
}

// Whether E is `ld [BEFORE.base + BEFORE.disp]` into the one register
// REGS names.
bool loads_from_place(const sparc_insn_effects &e, const prior_place &before, uint64_t regs) {
  return before.base >= 0 && e.load_base == before.base && e.load_offset == before.disp &&
         e.writes != 0 && regs == e.writes;
}

}  // namespace

std::vector<pc_span> llvm_sparc_slot_spans(CORE_ADDR low, CORE_ADDR high, uint64_t regs,
                                           const prior_place &before, CORE_ADDR code_low,
                                           CORE_ADDR code_high, const code_word_reader &read) {
  CORE_ADDR start = low;
  std::vector<pc_span> holes;
  // Where control goes on from the slots that store a later value.
  std::vector<CORE_ADDR> overwritten;
  const CORE_ADDR first = (std::max(low, code_low) + 3) & ~CORE_ADDR{3};
  const CORE_ADDR limit = std::min(high, code_high);
  bool stored_to_memory = false;  // between LOW and the transfer looked at
  unsigned words = 0;
  for (CORE_ADDR a = first; a < limit && words < scan_limit; ++words) {
    uint32_t w, sw;
    if (!read(a, &w)) break;
    const sparc_insn_effects t = sparc_effects_of(w);
    if (t.transfer == sparc_transfer::none) {
      stored_to_memory = stored_to_memory || t.stores;
      a += 4;
      continue;
    }
    const CORE_ADDR s = a + 4;
    if (!read(s, &sw)) break;
    const sparc_insn_effects slot = sparc_effects_of(sw);
    // After a return's slot the frame is gone: only what the slot surely
    // stores there may be a value moved in from before.
    const uint64_t stored = t.transfer == sparc_transfer::ret ? slot.writes : slot.may_write;
    if (!sparc_slot_may_run(t) || (stored & regs) == 0) {
      stored_to_memory = stored_to_memory || slot.stores;
      a += 8;
      continue;
    }
    if (a == low) {
      // An annulled slot stores the value on the taken path only.
      if (t.annulled) return {};
      start = s + 1;
      stored_to_memory = stored_to_memory || slot.stores;
      a += 8;
      continue;
    }
    // Not before the function: a range that starts earlier is cut there.
    const CORE_ADDR doubt = earliest_origin(s, std::max(low, code_low), slot, read);
    // A copy from where the value was just before the range, which nothing
    // before the slot depends on: the value's own move, come from before
    // the range; the register holds the value once it has run.  A load
    // from the frame word the value was in, too, where nothing stored to
    // memory before it.
    const bool copied = before.reg >= 0 && slot.copy_of == before.reg && slot.writes == regs &&
                        (t.writes & (regs | uint64_t{1} << before.reg)) == 0;
    const bool loaded = !stored_to_memory && loads_from_place(slot, before, regs) &&
                        (t.writes & (regs | uint64_t{1} << before.base)) == 0;
    if (doubt == low && (copied || loaded)) {
      if (t.annulled) return {};
      holes.push_back({low, s + 1});
      a += 8;
      continue;
    }
    stored_to_memory = stored_to_memory || slot.stores;
    const CORE_ADDR target = a + static_cast<CORE_ADDR>(t.displacement);
    // The register may hold a newer value from where the instruction may
    // have come, and holds a later one wherever control goes on from the
    // slot: past it unless the branch goes away or annuls the slot on
    // that path, and to the branch's target.
    const bool falls = t.transfer == sparc_transfer::call ||
                       (t.transfer == sparc_transfer::conditional && !t.annulled);
    switch (t.transfer) {
      case sparc_transfer::ret:
        holes.push_back({doubt, s + 1});
        break;
      case sparc_transfer::jump:
        // Its targets are not known: any of them may lie in the range.
        return {};
      default:
        holes.push_back({doubt, falls ? s + 4 : s + 1});
        if (falls) overwritten.push_back(s + 4);
        if (t.transfer == sparc_transfer::conditional || t.transfer == sparc_transfer::always)
          overwritten.push_back(target);
        break;
    }
    a += 8;
  }
  if (!overwritten.empty()) {
    std::vector<pc_span> reached;
    if (!reached_spans(std::move(overwritten), code_low, code_high, read, &reached)) return {};
    holes.insert(holes.end(), reached.begin(), reached.end());
  }
  std::vector<pc_span> spans;
  CORE_ADDR from = start;
  std::sort(holes.begin(), holes.end(),
            [](const pc_span &x, const pc_span &y) { return x.low < y.low; });
  for (const pc_span &h : holes) {
    if (h.low > from) spans.push_back({from, std::min(h.low, high)});
    from = std::max(from, h.high);
  }
  if (from < high) spans.push_back({from, high});
  spans.erase(
      std::remove_if(spans.begin(), spans.end(), [](const pc_span &p) { return p.low >= p.high; }),
      spans.end());
  return spans;
}

namespace {

// The registers an expression names, found by running it over a frame of
// zeros; false when it does not run so.
class register_names_context : public dwarf_expr_context {
 public:
  uint64_t regs = 0;
  bool unknown = false;
  dwarf2_per_cu_data *per_cu = nullptr;

  void note(ULONGEST r) {
    if (r < 64)
      regs |= uint64_t{1} << r;
    else
      unknown = true;
  }
  CORE_ADDR register_as_address(int r) override {
    note(static_cast<ULONGEST>(r));
    return 0;
  }
  value *register_value(type *t, int r) override {
    note(static_cast<ULONGEST>(r));
    return value_zeroed(t, not_lval);
  }
  void read_target_memory(zek_byte *buf, CORE_ADDR, size_t length) override {
    std::memset(buf, 0, length);
  }
  void get_frame_base(const zek_byte **start, size_t *length) override {
    // The frame base is %fp, which only a window change writes.
    static const zek_byte lit0 = DW_OP_lit0;
    *start = &lit0;
    *length = 1;
  }
  CORE_ADDR frame_cfa() override { return 0; }
  CORE_ADDR frame_pc() override { return 0; }
  CORE_ADDR tls_address(CORE_ADDR) override { return 0; }
  void call_subroutine(uint32_t die) override { per_cu_dwarf_call(this, die, per_cu); }
  value *variable_value(ULONGEST) override {
    unknown = true;
    raise_error("no value here");
  }
  // The value at the function's entry is no register of the pc's.
  void push_entry_value(call_site_parameter_kind, call_site_parameter_u, int) override {
    push_address_value(0, false);
  }
  CORE_ADDR address_at_index(unsigned index) override {
    return unit_address_at_index(per_cu, index);
  }
  CORE_ADDR object_address() override { return 0; }
};

bool expression_registers(const zek_byte *data, size_t size, dwarf2_per_cu_data *per_cu,
                          uint64_t *regs) {
  register_names_context ctx;
  ctx.per_cu = per_cu;
  ctx.arch = per_cu_arch(per_cu);
  ctx.address_size = per_cu_addr_size(per_cu);
  ctx.reference_size = per_cu_ref_addr_size(per_cu);
  ctx.relocation_offset = per_cu_text_offset(per_cu);
  scoped_value_mark mark;
  try {
    ctx.eval(data, size);
  } catch (const zek_exception_error &) {
    return false;
  }
  if (ctx.result_kind == EXPR_LOC_REGISTER) ctx.note(ctx.address_at_depth(0));
  for (const expr_piece &p : ctx.piece_list)
    if (p.kind == EXPR_LOC_REGISTER) ctx.note(static_cast<ULONGEST>(p.dwarf_regnum));
  *regs = ctx.regs;
  return !ctx.unknown;
}

bool read_code_word(CORE_ADDR addr, uint32_t *word) {
  zek_byte buf[4];
  if (target_read_code_memory(addr, buf, 4) != 0) return false;
  *word = static_cast<uint32_t>(buf[0]) << 24 | static_cast<uint32_t>(buf[1]) << 16 |
          static_cast<uint32_t>(buf[2]) << 8 | buf[3];
  return true;
}

// The register of an expression that names one register and nothing
// else; -1 for any other.
int lone_register(const zek_byte *p, size_t size) {
  if (size == 1 && p[0] >= DW_OP_reg0 && p[0] <= DW_OP_reg31) return p[0] - DW_OP_reg0;
  uint64_t r;
  if (size > 1 && p[0] == DW_OP_regx && read_uleb128_bounded(p + 1, p + size, &r) == p + size &&
      r < 64)
    return static_cast<int>(r);
  return -1;
}

constexpr int sp_dwarf = 14, fp_dwarf = 30;

// The frame word an expression names alone (DW_OP_bregN over %fp or
// %sp, or DW_OP_fbreg where FN's frame base is one of them, and an
// offset), as the place a value was in; neither for any other.
prior_place frame_word(const zek_byte *p, size_t size, symbol *fn, CORE_ADDR pc) {
  prior_place place;
  if (size < 2) return place;
  int base = -1;
  if (p[0] == DW_OP_breg0 + fp_dwarf || p[0] == DW_OP_breg0 + sp_dwarf) {
    base = p[0] - DW_OP_breg0;
  } else if (p[0] == DW_OP_fbreg) {
    const zek_byte *frame_base = nullptr;
    size_t length = 0;
    try {
      function_frame_base_expression(fn, pc, &frame_base, &length);
    } catch (const zek_exception_error &) {
      return place;
    }
    if (length == 1 &&
        (frame_base[0] == DW_OP_reg0 + fp_dwarf || frame_base[0] == DW_OP_reg0 + sp_dwarf))
      base = frame_base[0] - DW_OP_reg0;
  }
  int64_t disp = 0;
  if (base < 0 || read_sleb128_bounded(p + 1, p + size, &disp) != p + size) return place;
  place.base = base;
  place.disp = disp;
  return place;
}

}  // namespace

bool llvm_sparc_slot_entry_holds(const dwarf2_loclist_baton *baton, const loclist_entry &entry,
                                 const loclist_entry *before, CORE_ADDR pc) {
  uint64_t regs = 0;
  // What cannot be told is read as written.
  if (!expression_registers(entry.expr, entry.expr_length, baton->per_cu, &regs)) return true;
  regs &= ~uint64_t{1};
  if (regs == 0) return true;
  const block *bl = block_at_pc(pc);
  symbol *fn = bl ? block_containing_function(bl) : nullptr;
  if (fn == nullptr || fn->value.blk == nullptr) return true;
  const block *code = fn->value.blk;
  prior_place place;
  if (before != nullptr && before->high == entry.low &&
      lone_register(entry.expr, entry.expr_length) >= 0) {
    place.reg = lone_register(before->expr, before->expr_length);
    if (place.reg < 0) place = frame_word(before->expr, before->expr_length, fn, pc);
  }
  for (const pc_span &p : llvm_sparc_slot_spans(entry.low, entry.high, regs, place, code->start,
                                                code->end, read_code_word))
    if (in_span(pc, p.low, p.high)) return true;
  return false;
}
