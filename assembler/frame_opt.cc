// Frame data optimisation.  Two watchers (one for .eh_frame, one for
// .debug_frame) follow the stream of data values through the length, CIE
// pointer, start address and augmentation of each entry, and rewrite the
// DW_CFA_advance_loc4 steps they find.
#include "assembler/frame_opt.h"

#include <string>

#include "assembler/assembly.h"
#include "assembler/config/sparc.h"
#include "assembler/dwarf_lines.h"
#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/symbols.h"
#include "libmoru/dwarf_constants.h"

namespace {

// Shortens advance steps in frame data either at once, when the operand is a constant, or during
// relaxation, when it is a distance between symbols. eh_frame_watch_data receives the data of a
// section in order, one datum per call, and moves a state machine along each entry until it meets
// an advance. Symbolic steps become cfa frags through frame_advance_frag. For these, the size
// estimate and growth hooks keep the operand size in the low three bits of subtype, and
// eh_frame_convert_frag afterwards writes the opcode and operand with that size.
enum class watch_state : uint8_t {
  idle,
  saw_size,
  saw_cie_offset,
  saw_start_address,
  reading_aug_size,
  skipping_aug,
  wait_loc4,
  saw_loc4,
  error,
};

// Progress through the entries of one section. The entry lasts until entry_end is defined. The CIE
// facts are kept across entries once read, while loc4_frag and loc4_offset matter only in
// saw_loc4.
struct frame_watcher {
  watch_state state = watch_state::idle;
  bool cie_info_ok = false;
  unsigned code_alignment = 0;
  bool z_augmentation = false;
  asm_symbol *entry_end = nullptr;
  frag *loc4_frag = nullptr;
  int64_t loc4_offset = 0;
  // Built up in reading_aug_size, then counted down to zero in skipping_aug.
  int64_t aug_size = 0;
  unsigned aug_shift = 0;
};

}  // namespace

struct frame_opt_state {
  frame_watcher eh_frame_watcher, debug_frame_watcher;
};

namespace {

frame_opt_state &run_state() { return *as_run().frame_opt; }

// Walks the fixed bytes of a chain of frags as one stream.
struct frag_walk {
  const std::vector<std::unique_ptr<frag>> &frags;
  size_t index = 0;
  int64_t offset = 0;

  // Moves to a byte that exists; false at the end of the frags.
  bool settle() {
    // An offset at or past a frag's end carries over, which also skips empty frags. Offset 10 over
    // frags of 4, 0 and 8 bytes settles at index 2, offset 6.
    while (index < frags.size() && offset >= int64_t(frags[index]->bytes.size())) {
      offset -= int64_t(frags[index]->bytes.size());
      ++index;
    }
    return index < frags.size();
  }
  uint8_t byte() const { return frags[index]->bytes[size_t(offset)]; }
  int64_t left_in_frag() const { return int64_t(frags[index]->bytes.size()) - offset; }
};

// The code alignment and augmentation of the CIE at the start of the
// current section's first subsection.
bool read_cie_info(frame_watcher *w, bool debug_frame) {
  if (as_run().frags->now_section->subsections.empty()) return false;
  subsection_chain &chain = as_run().frags->now_section->subsections.begin()->second;
  frag_walk walk{chain.frags};
  uint8_t id = debug_frame ? 0xff : 0;
  // Skips the four-byte length to reach the CIE id.
  walk.offset = 4;
  // The id must lie within one frag, because the loop below advances without settling again.
  if (!walk.settle() || walk.left_in_frag() < 4) return false;
  for (int i = 0; i < 4; ++i) {
    if (walk.byte() != id) return false;
    ++walk.offset;
  }
  if (!walk.settle() || walk.byte() != 1) return false;
  ++walk.offset;
  std::string augmentation;
  for (;;) {
    if (!walk.settle()) return false;
    uint8_t c = walk.byte();
    ++walk.offset;
    if (c == 0) break;
    // Nine characters are enough to tell "eh" and a leading 'z' apart from the rest; longer
    // strings are still read to their terminating zero.
    if (augmentation.size() < 9) augmentation.push_back(char(c));
  }
  if (!walk.settle()) return false;
  if (augmentation == "eh") {
    // A pointer of unknown size: that of a fixup recorded there.
    int64_t size = 4;
    const frag *here = chain.frags[walk.index].get();
    for (const auto &fx : chain.fixups)
      if (fx->where_frag == here && fx->where == walk.offset) {
        size = fx->size;
        break;
      }
    walk.offset += size;
    if (!walk.settle()) return false;
  } else if (!augmentation.empty() && augmentation[0] != 'z') {
    return false;
  }
  unsigned alignment = walk.byte();
  // The factor is a LEB128 value, and this bit says that it continues in another byte. Zero then
  // makes rewrite_advance refuse symbolic steps, while constant steps are still shortened.
  if (alignment & 0x80) alignment = 0;
  w->code_alignment = alignment;
  w->z_augmentation = !augmentation.empty() && augmentation[0] == 'z';
  return true;
}

bool constant_of(const asm_symbol *s, int64_t *value) {
  if (s == nullptr) return false;
  // A constant can be held in two ways: as a symbol of the absolute section tied to no frag, or as
  // an expression symbol whose expression is a constant.
  if (s->section == as_run().frags->absolute_section && s->at_frag == nullptr) {
    *value = s->value;
    return true;
  }
  if (s->section == as_run().frags->expression_section && s->expr.op == expr_op::constant) {
    *value = s->expr.add_number;
    return true;
  }
  return false;
}

// The advance a watcher found after DW_CFA_advance_loc4; true when the
// value was absorbed.
bool rewrite_advance(frame_watcher *w, const expression_value &e, int *size) {
  // The opcode byte has already been emitted, so it is patched in place at the position saved when
  // it was seen.
  uint8_t &opcode = w->loc4_frag->bytes[size_t(w->loc4_offset)];
  if (e.op == expr_op::constant) {
    // A negative step is left as written.
    if (e.add_number < 0) return false;
    // The step fits in the low six bits of the opcode, so no operand is left: 0x30 gives the
    // single byte 0x70.
    if (e.add_number < 0x40) {
      opcode = uint8_t(DW_CFA_advance_loc | e.add_number);
      return true;
    }
    // The caller still writes the operand, hence the false result, but with the lowered size. A
    // step of 300 becomes DW_CFA_advance_loc2 with two bytes; from 0x10000 on, opcode and size
    // stay as they are.
    if (e.add_number < 0x100) {
      opcode = DW_CFA_advance_loc1;
      *size = 1;
    } else if (e.add_number < 0x10000) {
      opcode = DW_CFA_advance_loc2;
      *size = 2;
    }
    return false;
  }
  if (e.op == expr_op::subtract && w->code_alignment == 1) {
    expression_value d = e;
    frame_advance_frag(make_expr_symbol(d), 1, w->loc4_frag, w->loc4_offset);
    return true;
  }
  // With a larger factor, only a difference scaled by exactly that factor qualifies: for 4, either
  // (b - a) / 4 or (b - a) >> 2.
  if ((e.op == expr_op::divide || e.op == expr_op::rshift) && w->code_alignment > 1) {
    int64_t by = 0;
    if (!constant_of(e.right_symbol, &by) || e.add_number != 0) return false;
    if (e.op == expr_op::rshift) {
      if (by < 0 || by > 31) return false;
      by = int64_t(1) << by;
    }
    if (by != int64_t(w->code_alignment)) return false;
    asm_symbol *inner = e.add_symbol;
    if (inner == nullptr || inner->section != as_run().frags->expression_section ||
        inner->expr.op != expr_op::subtract)
      return false;
    // The frag gets the undivided difference and the factor separately; frame_distance does the
    // division later.
    frame_advance_frag(make_expr_symbol(inner->expr), w->code_alignment, w->loc4_frag,
                       w->loc4_offset);
    return true;
  }
  return false;
}

// The distance of a cfa frag in code units; false when its symbols are
// not two places in one section.
bool frame_distance(frag *f, int64_t *units) {
  asm_symbol *s = f->symbol;
  // subtype holds the code alignment above its low three bits, which are kept for the operand
  // size.
  int64_t alignment = f->subtype >> 3;
  as_assert(alignment > 0);
  if (s->section == as_run().frags->expression_section && s->expr.op == expr_op::subtract) {
    asm_symbol *to = s->expr.add_symbol, *from = s->expr.right_symbol;
    if (to == nullptr || from == nullptr || to->section != from->section ||
        to->section == as_run().frags->undefined_section || to->section->pseudo)
      return false;
  }
  *units = frag_distance_value(s) / alignment;
  return true;
}

}  // namespace

// Zero means that the step fits inside the opcode itself. The sizes change at 0x40, 0x100 and
// 0x10000, and a negative distance keeps the four-byte form.
unsigned frame_advance_operand_size(int64_t distance) {
  if (distance < 0) return 4;
  if (distance < 0x40) return 0;
  if (distance < 0x100) return 1;
  if (distance < 0x10000) return 2;
  return 4;
}

void frame_advance_frag(asm_symbol *distance, unsigned code_alignment, frag *opcode_frag,
                        int64_t opcode_offset) {
  // For a cfa frag, offset holds the place of the opcode in opcode_frag, not a repeat count as in
  // a fill.
  frag *f = frag_var(frag_state::cfa, opcode_offset, {}, distance);
  f->opcode_frag = opcode_frag;
  f->var_size = 4;
  // The low three bits start at zero and receive the size later: factor 4 gives 32, and a two-byte
  // operand then makes it 34.
  f->subtype = int64_t(code_alignment) << 3;
}

bool eh_frame_watch_data(const expression_value &e, int *size) {
  if (as_run().settings->traditional_format || as_run().frags->now_section == nullptr) return false;
  const std::string &name = as_run().frags->now_section->name;
  frame_watcher *w;
  bool debug_frame = false;
  // A name that goes on with an underscore, such as .eh_frame_hdr, is not frame data of this kind,
  // but .eh_frame.x is accepted.
  if (name.compare(0, 9, ".eh_frame") == 0 && (name.size() == 9 || name[9] != '_')) {
    w = &run_state().eh_frame_watcher;
  } else if (name.compare(0, 12, ".debug_frame") == 0) {
    w = &run_state().debug_frame_watcher;
    debug_frame = true;
  } else {
    return false;
  }
  // Once its end symbol is defined, the entry is over, whatever state it reached, error included.
  // This comes before the switch so that the current datum can be taken as the next length.
  if (w->state != watch_state::idle && w->entry_end != nullptr && symbol_defined(w->entry_end))
    w->state = watch_state::idle;
  switch (w->state) {
    case watch_state::idle:
      // An entry is followed only if its length is a four-byte value leading to a symbol not yet
      // defined; that symbol later marks the end.
      if (*size == 4 && (e.op == expr_op::symbol || e.op == expr_op::subtract) &&
          e.add_symbol != nullptr && !symbol_defined(e.add_symbol)) {
        w->state = watch_state::saw_size;
        w->entry_end = e.add_symbol;
      }
      break;
    case watch_state::saw_size:
      w->state = watch_state::saw_cie_offset;
      break;
    case watch_state::saw_cie_offset:
      w->state = watch_state::saw_start_address;
      break;
    case watch_state::saw_start_address:
      // The datum arriving here is the one after the start address. A failed read stops work on
      // this entry only, since cie_info_ok stays false and a later entry tries again.
      if (!w->cie_info_ok) w->cie_info_ok = read_cie_info(w, debug_frame);
      if (!w->cie_info_ok) {
        w->state = watch_state::error;
      } else if (w->z_augmentation) {
        w->state = watch_state::reading_aug_size;
        w->aug_size = 0;
        w->aug_shift = 0;
      } else {
        w->state = watch_state::wait_loc4;
      }
      break;
    case watch_state::reading_aug_size:
      // The augmentation size may come whole as a LEB128 value or byte by byte, seven bits at a
      // time from the lowest: 0x85 then 0x01 gives 5 + 128 = 133.
      if (*size == -1 && e.op == expr_op::constant) {
        w->aug_size = e.add_number;
        w->state = watch_state::skipping_aug;
      } else if (*size == 1 && e.op == expr_op::constant) {
        if (w->aug_shift < 56) w->aug_size |= int64_t(e.add_number & 0x7f) << w->aug_shift;
        w->aug_shift += 7;
        if ((e.add_number & 0x80) == 0) w->state = watch_state::skipping_aug;
      } else {
        w->state = watch_state::error;
      }
      // An empty augmentation must bypass skipping_aug, where the next datum would take the count
      // below zero and end in error.
      if (w->state == watch_state::skipping_aug && w->aug_size == 0)
        w->state = watch_state::wait_loc4;
      break;
    case watch_state::skipping_aug:
      // The byte length of a LEB128 value is not given here, so the rest of the augmentation could
      // not be counted.
      if (*size < 0) {
        w->state = watch_state::error;
      } else {
        w->aug_size -= *size;
        if (w->aug_size == 0)
          w->state = watch_state::wait_loc4;
        else if (w->aug_size < 0)
          w->state = watch_state::error;
      }
      break;
    case watch_state::wait_loc4:
      if (*size == 1 && e.op == expr_op::constant && e.add_number == DW_CFA_advance_loc4) {
        w->state = watch_state::saw_loc4;
        // The opcode has not been written yet, so the current end of the frag is where it will
        // land.
        w->loc4_frag = frag_now();
        w->loc4_offset = int64_t(frag_now_fix());
      }
      break;
    case watch_state::saw_loc4:
      // The state goes back first, so one operand is examined per opcode, whether or not it can be
      // shortened.
      w->state = watch_state::wait_loc4;
      if (*size == 4) return rewrite_advance(w, e, size);
      break;
    case watch_state::error:
      break;
  }
  return false;
}

int64_t eh_frame_estimate_size_before_relax(frag *f) {
  int64_t units = 0;
  // A distance that cannot be worked out gets four bytes, which leaves the opcode as written.
  unsigned size = frame_distance(f, &units) ? frame_advance_operand_size(units) : 4;
  f->subtype = (f->subtype & ~int64_t(7)) | size;
  return size;
}

int64_t eh_frame_frag_growth(frag *f) {
  // The old size must be read first, because the estimate overwrites it. The result is negative
  // when the operand shrinks.
  int64_t old = f->subtype & 7;
  return eh_frame_estimate_size_before_relax(f) - old;
}

void eh_frame_convert_frag(frag *f) {
  int64_t units = 0;
  if (!frame_distance(f, &units)) {
    asm_symbol *s = f->symbol;
    as_error_at(f->file.c_str(), f->line, "can't resolve `%s' {%s section} - `%s' {%s section}",
                s->expr.add_symbol ? s->expr.add_symbol->name.c_str() : "0",
                s->expr.add_symbol ? s->expr.add_symbol->section->name.c_str() : "*ABS*",
                s->expr.right_symbol ? s->expr.right_symbol->name.c_str() : "0",
                s->expr.right_symbol ? s->expr.right_symbol->section->name.c_str() : "*ABS*");
    units = 0;
  }
  // The size settled in relaxation is used, not a new one, since the layout rests on it; the
  // assertions check that the distance still fits.
  unsigned size = unsigned(f->subtype & 7);
  uint8_t &opcode = f->opcode_frag->bytes[size_t(f->offset)];
  switch (size) {
    case 0:
      as_assert(units >= 0 && units < 0x40);
      opcode = uint8_t(DW_CFA_advance_loc | units);
      break;
    case 1:
      as_assert(units >= 0 && units < 0x100);
      opcode = DW_CFA_advance_loc1;
      break;
    case 2:
      as_assert(units >= 0 && units < 0x10000);
      opcode = DW_CFA_advance_loc2;
      break;
    default:
      break;
  }
  size_t at = f->bytes.size();
  f->bytes.resize(at + size);
  if (size != 0) sparc_number_to_chars(f->bytes.data() + at, uint64_t(units), size);
  // The operand is now among the fixed bytes, so the frag becomes a fill that repeats nothing.
  // offset has to be cleared because a fill takes it as a repeat count.
  f->state = frag_state::fill;
  f->offset = 0;
  f->pattern.clear();
  f->symbol = nullptr;
  f->opcode_frag = nullptr;
}

// frame_opt_state is defined in this file, so the code that creates and deletes it is instantiated
// here, where the type is complete.
template struct state_deleter<frame_opt_state>;
template owned_state<frame_opt_state> make_state<frame_opt_state>();
