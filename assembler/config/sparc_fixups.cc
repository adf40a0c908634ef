// SPARC fixups: data-value syntax (%r_disp32 and friends), putting settled
// values into instruction fields and data, turning the rest into ELF SPARC
// relocations, and the padding of code alignment.
#include <cstring>

#include "assembler/assembly.h"
#include "assembler/config/sparc.h"
#include "assembler/expr.h"
#include "assembler/fixups.h"
#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/read.h"
#include "assembler/symbols.h"
#include "opcodes/sparc_opcodes.h"

namespace {

// Looks the state up on each call, so as_run().sparc must be set before any function here runs.
sparc_state &run_state() { return *as_run().sparc; }

// The values travel as plain ints from sparc_parse_cons_expression to cons_fix_new_sparc; 0 stands
// for an expression without a %r_ operator.
enum cons_special : int { cons_none = 0, cons_disp = 1, cons_plt = 2, cons_tls_dtpoff = 3 };

uint64_t fix_address(const fixup *fx) { return fx->where_frag->address + uint64_t(fx->where); }

// Accepts -(n + 1) to n after keeping only the low 32 bits: with n = 0x3ff, 0xfffffffe counts as
// -2 and passes.
bool in_range(int64_t v, int64_t n) {
  int64_t s = int64_t(int32_t(uint32_t(uint64_t(v))));  // 32-bit objects sign-extend
  return s >= -(n + 1) && s <= n;
}
// Admits a value that fits the field as either signed or unsigned, so n = 0x1f allows -16 to 31.
// Unlike in_range it judges all 64 bits.
bool in_field_range(int64_t v, int64_t n) { return v >= -((n + 1) / 2) && v <= n; }

uint32_t read_word(const uint8_t *p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Only reports. patch_instruction carries on afterwards and stores the truncated field.
void overflow(const fixup *fx) { as_error_at(fixup_file(fx), fx->line, "relocation overflow"); }

bool is_tls_kind(int kind) {
  return kind >= VOF_RELOC_SPARC_TLS_GD_HI22 && kind <= VOF_RELOC_SPARC_TLS_TPOFF64;
}

// The call-to-branch rewrite of -relax, on the patched call word.
void relax_call(fixup *fx, uint8_t *p, uint32_t w) {
  // The call and its delay slot must lie in the same frag, because the next word is read through
  // p.
  if (fx->where + 8 > int64_t(fx->where_frag->bytes.size())) return;
  uint32_t call = read_word(p), delay = read_word(p + 4);
  if ((call >> 30) != 1 || (delay >> 30) != 2) return;
  uint32_t op3 = (delay >> 19) & 0x3f, rd = (delay >> 25) & 0x1f, rs1 = (delay >> 14) & 0x1f;
  bool is_restore = op3 == 0x3d;
  // A call writes its own address to %o7 (register 15) and a branch does not. The rewrite
  // therefore needs a delay slot after which that value no longer matters: a restore, or an
  // arithmetic instruction that overwrites %o7.
  if (!is_restore && !(rd == 15 && (op3 & 0x28) == 0)) return;
  // The delay slot must not read %o7 either, as rs1 or, when bit 13 is clear, as rs2; after a
  // branch it would find the old value there.
  if (rs1 == 15) return;
  if ((delay & (1u << 13)) == 0 && (delay & 0x1f) == 15) return;
  // Bits 21 to 29 of the word displacement must all be equal for it to fit a signed 22-bit field:
  // 0x3ffffff0 (-16 words) qualifies, 0x00200000 does not.
  uint32_t top = (w >> 21) & 0x1ff;
  if (top != 0 && top != 0x1ff) return;
  // When bits 18 to 21 agree as well, 19 signed bits are enough and a v9 target gets the predicted
  // branch; otherwise the plain ba is used.
  uint32_t mid = (w >> 18) & 0xf;
  uint32_t branch = ((mid == 0 || mid == 0xf) && run_state().arch_current >= sparc_arch_v9)
                        ? 0x10680000 | (w & 0x7ffff)
                        : 0x10800000 | (w & 0x3fffff);
  number_to_chars_bigendian(p, branch, 4);
  // Looks for mov %o7,%rN before the call and mov %rN,%o7 in the delay slot. The branch leaves %o7
  // intact, so the second move can become a nop. The test on where keeps p - 4 inside the frag.
  if (fx->where >= 4 && (delay & ~(0x1fu << 14)) == 0x9e100000) {
    uint32_t before = read_word(p - 4);
    uint32_t before_rd = (before >> 25) & 0x1f;
    if ((before & ~(0x1fu << 25)) == 0x8013c000 && before_rd == rs1 && before_rd != 0 &&
        before_rd != 15)
      number_to_chars_bigendian(p + 4, 0x01000000, 4);
  }
}

// The instruction field of KIND for V; false for a kind that has none.
bool patch_instruction(fixup *fx, int64_t v, uint32_t *field) {
  // u gives logical shifts for the high-part kinds, v arithmetic shifts for displacements. An
  // overflow still ends in true, so false means only that the kind is not handled here.
  uint64_t u = uint64_t(v);
  switch (fx->reloc_kind) {
    // Displacements are measured from the end of the word (see sparc_pcrel_base), hence the + 1. A
    // call at 0x100 to 0x140 has v = 0x140 - 0x104 = 0x3c, and (0x3c >> 2) + 1 = 0x10 words, or
    // 0x40 bytes from the call itself.
    case VOF_RELOC_32_PCREL_S2:
      *field = uint32_t((v >> 2) + 1) & 0x3fffffff;
      return true;
    case VOF_RELOC_SPARC_11:
      if (!in_range(v, 0x7ff)) overflow(fx);
      *field = uint32_t(v) & 0x7ff;
      return true;
    case VOF_RELOC_SPARC_10:
      if (!in_range(v, 0x3ff)) overflow(fx);
      *field = uint32_t(v) & 0x3ff;
      return true;
    case VOF_RELOC_SPARC_7:
      if (!in_field_range(v, 0x7f)) overflow(fx);
      *field = uint32_t(v) & 0x7f;
      return true;
    case VOF_RELOC_SPARC_6:
      if (!in_field_range(v, 0x3f)) overflow(fx);
      *field = uint32_t(v) & 0x3f;
      return true;
    case VOF_RELOC_SPARC_5:
      if (!in_field_range(v, 0x1f)) overflow(fx);
      *field = uint32_t(v) & 0x1f;
      return true;
    case VOF_RELOC_SPARC_WDISP10: {
      // The limits allow for the + 1 below: v = 0x7f8 gives 0x1ff and v = -0x804 gives -0x200, the
      // two ends of a signed 10-bit count.
      if ((v & 3) != 0 || v < -0x807 || v > 0x7fb) overflow(fx);
      // The field is split: count bits 8 and 9 go to instruction bits 19 and 20, the low eight to
      // bits 5 to 12.
      uint32_t w = uint32_t((v >> 2) + 1);
      *field = ((w & 0x300) << 11) | ((w & 0xff) << 5);
      return true;
    }
    case VOF_RELOC_SPARC_WDISP16: {
      if ((v & 3) != 0 || v < -0x20007 || v > 0x1fffb) overflow(fx);
      // Count bits 14 and 15 move to instruction bits 20 and 21, while the low 14 stay at the
      // bottom.
      uint32_t w = uint32_t((v >> 2) + 1);
      *field = ((w & 0xc000) << 6) | (w & 0x3fff);
      return true;
    }
    case VOF_RELOC_SPARC_WDISP19:
      if ((v & 3) != 0 || v < -0x100007 || v > 0xffffb) overflow(fx);
      *field = uint32_t((v >> 2) + 1) & 0x7ffff;
      return true;
    case VOF_RELOC_SPARC_WDISP22:
      *field = uint32_t((v >> 2) + 1) & 0x3fffff;
      return true;
    case VOF_RELOC_SPARC_BASE22:
      *field = uint32_t(v) & 0x3fffff;
      return true;
    // These take bits 10 to 31. HH22 (42 to 63), HM10 (32 to 41) and LO10 (0 to 9) supply the rest
    // of a 64-bit value without overlap.
    case VOF_RELOC_HI22:
    case VOF_RELOC_SPARC_LM22:
      *field = uint32_t(u >> 10) & 0x3fffff;
      return true;
    case VOF_RELOC_SPARC_HH22:
      *field = uint32_t(u >> 42);
      return true;
    case VOF_RELOC_SPARC22:
      if (u > 0x3fffff) overflow(fx);
      *field = uint32_t(v) & 0x3fffff;
      return true;
    case VOF_RELOC_LO10:
      *field = uint32_t(v) & 0x3ff;
      return true;
    case VOF_RELOC_SPARC_HM10:
      *field = uint32_t(u >> 32) & 0x3ff;
      return true;
    case VOF_RELOC_SPARC_OLO10:
      // Only the low ten bits of the value count, and the second addend is added before the range
      // check: v = 0x1234 with addend2 = 8 stores 0x234 + 8 = 0x23c.
      v = (v & 0x3ff) + fx->addend2;
      [[fallthrough]];
    case VOF_RELOC_SPARC13:
      if (!in_range(v, 0x1fff)) overflow(fx);
      *field = uint32_t(v) & 0x1fff;
      return true;
    case VOF_RELOC_SPARC_H34:
      *field = uint32_t(u >> 12) & 0x3fffff;
      return true;
    // H44, M44 and L44 cut a 44-bit value into bits 22 to 43, 12 to 21 and 0 to 11.
    case VOF_RELOC_SPARC_H44:
      *field = uint32_t(u >> 22) & 0x3fffff;
      return true;
    case VOF_RELOC_SPARC_M44:
      *field = uint32_t(u >> 12) & 0x3ff;
      return true;
    case VOF_RELOC_SPARC_L44:
      *field = uint32_t(u) & 0xfff;
      return true;
    // HIX22 and LOX10 make a negative value by xor of an inverted high part and a sign-extended
    // low part. For -4, ~u is 3, so the high field is 0; the low field is 0x1c00 | 0x3fc = 0x1ffc,
    // which is -4 in 13 signed bits.
    case VOF_RELOC_SPARC_HIX22:
      *field = uint32_t(~u >> 10) & 0x3fffff;
      return true;
    case VOF_RELOC_SPARC_LOX10:
      *field = 0x1c00 | (uint32_t(u) & 0x3ff);
      return true;
    default:
      return false;
  }
}

// A result of 0 marks a kind that is not plain data and sends md_apply_fix on to
// patch_instruction.
unsigned data_size_of(int kind) {
  switch (kind) {
    case VOF_RELOC_8:
      return 1;
    case VOF_RELOC_16:
    case VOF_RELOC_SPARC_UA16:
      return 2;
    case VOF_RELOC_32:
    case VOF_RELOC_SPARC_UA32:
    case VOF_RELOC_SPARC_REV32:
      return 4;
    case VOF_RELOC_64:
    case VOF_RELOC_SPARC_UA64:
      return 8;
    default:
      return 0;
  }
}

// tc_gen_reloc fails an assertion for a kind that is not accepted here. The default case tests two
// numeric ranges, so it depends on the order of the enumeration.
bool exportable(int kind) {
  switch (kind) {
    case VOF_RELOC_64:
    case VOF_RELOC_32:
    case VOF_RELOC_16:
    case VOF_RELOC_8:  // `.byte sym`, and symbols in .cfi_escape
    case VOF_RELOC_64_PCREL:
    case VOF_RELOC_32_PCREL:
    case VOF_RELOC_16_PCREL:
    case VOF_RELOC_8_PCREL:
    case VOF_RELOC_32_PCREL_S2:
    case VOF_RELOC_HI22:
    case VOF_RELOC_LO10:
    case VOF_RELOC_SPARC_WDISP22:
    case VOF_RELOC_SPARC22:
    case VOF_RELOC_SPARC13:
    case VOF_RELOC_SPARC_PC10:
    case VOF_RELOC_SPARC_PC22:
    case VOF_RELOC_SPARC_UA16:
    case VOF_RELOC_SPARC_UA32:
    case VOF_RELOC_SPARC_UA64:
    case VOF_RELOC_SPARC_GOTDATA_OP_HIX22:
    case VOF_RELOC_SPARC_GOTDATA_OP_LOX10:
    case VOF_RELOC_SPARC_GOTDATA_OP:
    case VOF_RELOC_SPARC_BASE13:
    case VOF_RELOC_SPARC_H34:
    case VOF_RELOC_SPARC_WDISP10:
    case VOF_RELOC_SPARC_REV32:
    case VOF_RELOC_SPARC_TLS_DTPOFF32:
    case VOF_RELOC_SPARC_TLS_DTPOFF64:
    case VOF_RELOC_VTABLE_INHERIT:
    case VOF_RELOC_VTABLE_ENTRY:
      return true;
    default:
      return (kind >= VOF_RELOC_SPARC_10 && kind <= VOF_RELOC_SPARC_L44) ||
             (kind >= VOF_RELOC_SPARC_TLS_GD_HI22 && kind <= VOF_RELOC_SPARC_TLS_LE_LOX10);
  }
}

// For these kinds tc_gen_reloc rebuilds the addend instead of passing addnumber through.
bool branch_kind(int kind) {
  switch (kind) {
    case VOF_RELOC_32_PCREL_S2:
    case VOF_RELOC_SPARC_WDISP22:
    case VOF_RELOC_SPARC_WDISP16:
    case VOF_RELOC_SPARC_WDISP19:
    case VOF_RELOC_SPARC_WDISP10:
    case VOF_RELOC_SPARC_WPLT30:
    case VOF_RELOC_SPARC_TLS_GD_CALL:
    case VOF_RELOC_SPARC_TLS_LDM_CALL:
      return true;
    default:
      return false;
  }
}

// Returns the address of a symbol pointer, which is what a relocation entry stores. A section
// symbol uses its output section's slot if there is one, and its own vsym otherwise.
asymbol **library_symbol_slot(asm_symbol *s) {
  if (s->is_section_symbol && s->section == as_run().frags->absolute_section)
    return &vof_abs_section_ptr->symbol;
  if (s->is_section_symbol && s->section->vsec != nullptr) return &s->section->vsec->symbol;
  return &s->vsym;
}

}  // namespace

void sparc_number_to_chars(uint8_t *bytes, uint64_t value, unsigned n) {
  number_to_chars_bigendian(bytes, value, n);
}

int sparc_parse_cons_expression(expression_value *e, unsigned size) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  char *start = line_cursor;
  const char *kind = nullptr;
  int special = cons_none;
  if (std::strncmp(line_cursor, "%r_disp", 7) == 0) {
    kind = "disp";
    special = cons_disp;
  } else if (std::strncmp(line_cursor, "%r_plt", 6) == 0) {
    kind = "plt";
    special = cons_plt;
  } else if (std::strncmp(line_cursor, "%r_tls_dtpoff", 13) == 0) {
    kind = "tls_dtpoff";
    special = cons_tls_dtpoff;
  }
  if (kind == nullptr) {
    expr(0, e);
    return cons_none;
  }
  if (special == cons_plt && size != 4 && size != 8) {
    as_error("Illegal operands: %%r_plt in %d-byte data field", int(size));
    // The cursor still stands at the '%', so expr receives the operator text itself, and cons_none
    // makes the field an ordinary one.
    expr(0, e);
    return cons_none;
  }
  if (special == cons_tls_dtpoff && size != 4 && size != 8) {
    as_error("Illegal operands: %%r_tls_dtpoff in %d-byte data field", int(size));
    expr(0, e);
    return cons_none;
  }
  char *p = line_cursor + 3 + std::strlen(kind);  // past "%r_" and the kind
  // The digits must match the field's own width: %r_disp32 is accepted in a 4-byte field,
  // %r_disp16 is not.
  int width = size == 1 ? 8 : size == 2 ? 16 : size == 4 ? 32 : 64;
  std::string digits = std::to_string(width);
  bool width_ok =
      (size != 1 || special == cons_disp) && std::strncmp(p, digits.c_str(), digits.size()) == 0;
  if (!width_ok) {
    as_error("Illegal operands: Only %%r_%s%d allowed in %d-byte data fields", kind, width,
             int(size));
    expr(0, e);
    return cons_none;
  }
  p += digits.size();
  auto bad_arguments = [&] {
    as_error("Illegal operands: %%r_%s%d requires arguments in ()", kind, width);
    line_cursor = start;
    expr(0, e);
  };
  if (*p != '(') {
    bad_arguments();
    return cons_none;
  }
  char *close = p + 1;
  // Finds the parenthesis that matches the opening one, counting nested pairs: in (a+(b)) it stops
  // at the last ')'. The end of the statement also stops the walk, which leaves close on some
  // other character.
  for (int depth = 1; depth > 0; ++close) {
    if (is_end_of_statement(*close)) break;
    if (*close == '(')
      ++depth;
    else if (*close == ')' && --depth == 0)
      break;
  }
  if (*close != ')') {
    bad_arguments();
    return special;
  }
  line_cursor = p + 1;
  expr(0, e);
  if (line_cursor != close) {
    as_error("Illegal operands: %%r_%s%d requires arguments in ()", kind, width);
  }
  // Resumes after the matching parenthesis even if expr stopped elsewhere, so the check for
  // trailing garbage starts from a known place.
  line_cursor = close + 1;
  if (*line_cursor == ' ') ++line_cursor;
  if (!is_end_of_statement(*line_cursor) && *line_cursor != ',')
    as_error("Illegal operands: garbage after %%r_%s%d()", kind, width);
  return special;
}

void sparc_cons_align(unsigned size) {
  if (!run_state().aligned_data_check || run_state().unaligned_data_mode || size == 1) return;
  as_assert(size != 0 && (size & (size - 1)) == 0);
  unsigned power = 0;
  while ((1u << power) < size) ++power;
  // In the absolute section the offset is already the address, so the check is made at once:
  // offset 6 with size 4 leaves 2 and is reported.
  if (as_run().frags->now_section == as_run().frags->absolute_section) {
    if (as_run().frags->absolute_offset % int64_t(size) != 0) as_error("misaligned data");
    return;
  }
  // Sized like an alignment, so a value that is off its size is reported
  // with the final addresses.
  frag_var(frag_state::align_test, power, {0}, nullptr);
  // Without this the section itself could be placed on a weaker boundary than the datum needs.
  raise_section_alignment(as_run().frags->now_section, power);
}

void cons_fix_new_sparc(frag *f, int64_t where, unsigned size, const expression_value &e,
                        int special) {
  int kind = size == 1   ? VOF_RELOC_8
             : size == 2 ? VOF_RELOC_16
             : size == 4 ? VOF_RELOC_32
                         : VOF_RELOC_64;
  if (special == cons_disp) {
    kind = size == 1   ? VOF_RELOC_8_PCREL
           : size == 2 ? VOF_RELOC_16_PCREL
           : size == 4 ? VOF_RELOC_32_PCREL
                       : VOF_RELOC_64_PCREL;
  } else if (special == cons_plt) {
    kind = size == 4 ? VOF_RELOC_SPARC_PLT32 : VOF_RELOC_SPARC_PLT64;
  } else if (special == cons_tls_dtpoff) {
    kind = size == 4 ? VOF_RELOC_SPARC_TLS_DTPOFF32 : VOF_RELOC_SPARC_TLS_DTPOFF64;
  } else if ((run_state().unaligned_data_mode ||
              as_run().frags->now_section->name == ".eh_frame") &&
             size > 1) {
    // Reached only without a %r_ operator. .eh_frame gets these kinds even outside unaligned mode,
    // and single bytes keep VOF_RELOC_8.
    kind = size == 2   ? VOF_RELOC_SPARC_UA16
           : size == 4 ? VOF_RELOC_SPARC_UA32
                       : VOF_RELOC_SPARC_UA64;
  }
  fix_new_expression(f, where, size, e, false, kind);
}

void md_apply_fix(fixup *fx, int64_t value, section_info *) {
  as_assert(fx->reloc_kind >= 0 && fx->reloc_kind < VOF_RELOC_UNUSED);
  // Kept for tc_gen_reloc, which derives the addend from it.
  fx->addnumber = value;
  // While a symbol remains, the bytes are left alone and the value goes out with the relocation.
  if (fx->add_symbol != nullptr) {
    if (is_tls_kind(fx->reloc_kind)) symbol_make_thread_local(fx->add_symbol);
    return;
  }
  uint8_t *p = fx->where_frag->bytes.data() + fx->where;
  if (fx->reloc_kind == VOF_RELOC_VTABLE_INHERIT || fx->reloc_kind == VOF_RELOC_VTABLE_ENTRY) {
    fx->done = false;
    return;
  }
  if (unsigned n = data_size_of(fx->reloc_kind)) {
    sparc_number_to_chars(p, uint64_t(value), n);
  } else {
    uint32_t field = 0;
    if (!patch_instruction(fx, value, &field)) {
      as_error_at(fixup_file(fx), fx->line, "bad or unhandled relocation type: 0x%02x",
                  unsigned(fx->reloc_kind));
    } else {
      // The field is or-ed in, so its bits must still be zero in the assembled word. The store has
      // to precede relax_call, which reads the call back from the frag.
      number_to_chars_bigendian(p, read_word(p) | field, 4);
      if (fx->reloc_kind == VOF_RELOC_32_PCREL_S2 && run_state().relax_calls)
        relax_call(fx, p, field);
    }
  }
  if (!fx->pcrel) fx->done = true;
}

// Normally the end of the field, which the + 1 in patch_instruction makes up for. Under PIC an
// ordinary symbol is measured from the field itself.
int64_t sparc_pcrel_base(const fixup *fx) {
  int64_t at = int64_t(fix_address(fx));
  if (run_state().sparc_pic && fx->add_symbol != nullptr && !fx->add_symbol->is_section_symbol)
    return at;
  return at + fx->size;
}

bool fixup_forces_reloc(const fixup *fx) {
  if (fx->reloc_kind == VOF_RELOC_VTABLE_INHERIT || fx->reloc_kind == VOF_RELOC_VTABLE_ENTRY)
    return true;
  return fx->add_symbol != nullptr && symbol_needs_reloc(fx->add_symbol, fx->sub_symbol == nullptr);
}

// Returns the number of entries written: 0 after an error, 2 for OLO10, otherwise 1. The caller
// must provide room for two.
int tc_gen_reloc(section_info *section, fixup *fx, vof_reloc_entry *out) {
  int original = fx->reloc_kind;
  int kind = original;
  if (!exportable(kind)) as_assertion_failed(__FILE__, __LINE__, __func__);
  const char *name = fx->add_symbol != nullptr ? fx->add_symbol->name.c_str() : "";
  if (run_state().sparc_pic && kind == VOF_RELOC_32_PCREL_S2 && fixup_forces_reloc(fx)) {
    kind = VOF_RELOC_SPARC_WPLT30;
  } else if (run_state().sparc_pic && kind == VOF_RELOC_HI22) {
    // A reference to the GOT symbol itself serves to compute the table's address, so it becomes
    // pc-relative; other symbols go through their GOT entry.
    kind = std::strcmp(name, "_GLOBAL_OFFSET_TABLE_") == 0 ? VOF_RELOC_SPARC_PC22
                                                           : VOF_RELOC_SPARC_GOT22;
  } else if (run_state().sparc_pic && kind == VOF_RELOC_LO10) {
    kind = std::strcmp(name, "_GLOBAL_OFFSET_TABLE_") == 0 ? VOF_RELOC_SPARC_PC10
                                                           : VOF_RELOC_SPARC_GOT10;
  } else if (run_state().sparc_pic && kind == VOF_RELOC_SPARC13) {
    kind = VOF_RELOC_SPARC_GOT13;
  } else if ((section->flags & DEBUGGING) != 0) {
    if (kind == VOF_RELOC_16)
      kind = VOF_RELOC_SPARC_UA16;
    else if (kind == VOF_RELOC_32)
      kind = VOF_RELOC_SPARC_UA32;
    else if (kind == VOF_RELOC_64)
      kind = VOF_RELOC_SPARC_UA64;
  }
  // OLO10 is exported as a pair at one address: LO10 against the symbol, then SPARC13 against the
  // absolute section with addend2.
  int lookup = kind == VOF_RELOC_SPARC_OLO10 ? VOF_RELOC_LO10 : kind;
  const vof_reloc_howto *howto =
      vof_howto_for_reloc_code(as_run().frags->output_file, vof_reloc_code(lookup));
  if (howto == nullptr) {
    as_error_at(fixup_file(fx), fx->line, "internal error: can't export reloc type %d (`%s')",
                original, vof_reloc_code_name(lookup));
    return 0;
  }
  asm_symbol *sym = fx->add_symbol;
  as_assert(sym != nullptr);
  out[0].symbol_ref = library_symbol_slot(sym);
  out[0].address = fix_address(fx);
  out[0].howto = howto;
  if (branch_kind(kind)) {
    // The absolute section (a branch to a fixed address) has no library
    // section of its own; its addresses start at 0.
    vof_vma base = sym->section->vsec != nullptr ? sym->section->vsec->vma : 0;
    // Adding the base back turns the displacement into the target address: with vma 0, a branch at
    // 0x20 to 0x80 has addnumber 0x80 - 0x24 = 0x5c, and 0x5c + 0x24 = 0x80. Ordinary symbols
    // carry just the fixup's offset.
    out[0].addend = sym->is_section_symbol
                        ? vof_vma(int64_t(base) + fx->addnumber + sparc_pcrel_base(fx))
                        : vof_vma(fx->offset);
  } else {
    out[0].addend = vof_vma(fx->addnumber);
  }
  if (kind != VOF_RELOC_SPARC_OLO10) return 1;
  out[1].symbol_ref = library_symbol_slot(section_symbol(as_run().frags->absolute_section));
  out[1].address = out[0].address;
  out[1].addend = vof_vma(fx->addend2);
  out[1].howto = vof_howto_for_reloc_code(as_run().frags->output_file, VOF_RELOC_SPARC13);
  return 2;
}

void sparc_fill_alignment(frag *f, uint64_t gap) {
  // Such a frag comes from sparc_cons_align; any gap means the datum is off its boundary.
  if (f->state == frag_state::align_test) {
    if (gap != 0) as_error_at(f->file.c_str(), f->line, "misaligned data");
    return;
  }
  if (f->state != frag_state::align_code) return;
  // Bytes that cannot form an instruction go first, so the words after them end exactly at the
  // boundary. A gap of 18 gives 2 zero bytes and rest = 16.
  uint64_t odd = gap % 4;
  f->bytes.insert(f->bytes.end(), size_t(odd), 0);
  uint64_t rest = gap - odd;
  // Longer padding is skipped by an annulled branch, which counts words from its own address: rest
  // = 16 gives 4, landing on the boundary. The nop pattern serves for what remains.
  if (run_state().arch_ceiling >= sparc_arch_v9 && rest > 8) {
    uint8_t w[4];
    number_to_chars_bigendian(w, 0x30680000 | uint32_t(rest >> 2), 4);
    f->bytes.insert(f->bytes.end(), w, w + 4);
  }
  f->pattern = {0x01, 0x00, 0x00, 0x00};
}
