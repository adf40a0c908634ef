// The synthetic set, setuw, setsw and setx forms: the shortest sequence of
// real instructions that loads the value into the destination register.
#include "assembler/assembly.h"
#include "assembler/config/sparc_internal.h"
#include "assembler/messages.h"

namespace {

// Constant forms put the immediate into the opcode beforehand and pass a default expression with
// VOF_RELOC_NONE; symbolic forms leave the field zero for the relocation to fill.
pending_insn word(uint32_t opcode, int reloc, const expression_value &e) {
  pending_insn w;
  w.opcode = opcode;
  w.reloc = reloc;
  w.exp = e;
  return w;
}

// or_imm and xor_imm have the immediate bit 0x2000 set, so their low 13 bits are a signed
// immediate. sra_g0 shifts by %g0, that is by zero, and sllx_32 already holds its count of 32.
constexpr uint32_t sethi_op = 0x01000000, or_imm = 0x80102000, or_reg = 0x80100000,
                   xor_imm = 0x80182000, sra_g0 = 0x81380000, sllx_32 = 0x81283020;

uint32_t rd_of(uint32_t rd) { return rd << 25; }
uint32_t rs1_of(uint32_t rs1) { return rs1 << 14; }

}  // namespace

void sparc_expand_set(const sparc_opcode_entry *row, pending_insn insn) {
  uint32_t rd = (insn.opcode >> 25) & 0x1f;
  expression_value e = insn.exp;
  // A symbol's value is not known yet, so both halves are emitted even if one turns out to be
  // unnecessary.
  if (e.op != expr_op::constant) {
    sparc_output_insn(row, word(sethi_op | rd_of(rd), VOF_RELOC_HI22, e));
    sparc_output_insn(row, word(or_imm | rd_of(rd) | rs1_of(rd), VOF_RELOC_LO10, e));
    return;
  }
  int64_t v = e.add_number;
  if (as_run().sparc->arch_ceiling >= sparc_arch_v9) {
    if (v < 0 || v > int64_t(0xffffffff)) as_warning("set: number not in 0..4294967295 range");
  } else {
    if (v < -int64_t(2147483648) || v > int64_t(0xffffffff))
      as_warning("set: number not in -2147483648..4294967295 range");
    // Below v9 the value is folded to a signed 32-bit number, so 0xffffffff becomes -1 and takes
    // the one-instruction path below.
    v = int64_t(int32_t(uint32_t(v)));
  }
  expression_value none;
  if (v >= -4096 && v <= 4095) {
    sparc_output_insn(row, word(or_imm | rd_of(rd) | (uint32_t(v) & 0x1fff), VOF_RELOC_NONE, none));
    return;
  }
  // sethi fills bits 10 to 31 and clears the low ten, so 0x12345678 becomes sethi 0x48d15 followed
  // by or 0x278. When the low ten bits are zero, as in 0x2000, the or is left out.
  sparc_output_insn(row, word(sethi_op | rd_of(rd) | ((uint32_t(uint64_t(v) >> 10)) & 0x3fffff),
                              VOF_RELOC_NONE, none));
  if ((v & 0x3ff) != 0)
    sparc_output_insn(
        row, word(or_imm | rd_of(rd) | rs1_of(rd) | (uint32_t(v) & 0x3ff), VOF_RELOC_NONE, none));
}

void sparc_expand_setsw(const sparc_opcode_entry *row, pending_insn insn) {
  uint32_t rd = (insn.opcode >> 25) & 0x1f;
  expression_value none;
  if (insn.exp.op != expr_op::constant) {
    sparc_expand_set(row, insn);
    // The set sequence leaves the upper word zero; an sra by zero copies bit 31 through the upper
    // word, giving the signed 64-bit value.
    sparc_output_insn(row, word(sra_g0 | rd_of(rd) | rs1_of(rd), VOF_RELOC_NONE, none));
    return;
  }
  int64_t v = insn.exp.add_number;
  if (v < -int64_t(2147483648) || v > int64_t(0xffffffff))
    as_warning("setsw: number not in -2147483648..4294967295 range");
  int32_t w = int32_t(uint32_t(v));
  if (w >= 0) {
    sparc_expand_set(row, insn);
  } else if (w >= -4096) {
    sparc_output_insn(row, word(or_imm | rd_of(rd) | (uint32_t(w) & 0x1fff), VOF_RELOC_NONE, none));
  } else {
    // sethi would clear the upper word, so the complement is loaded and the xor, whose immediate
    // is negative, flips bits 10 to 63 back. For -5000 (0xffffec78) sethi 4 gives 0x1000, and xor
    // with the sign-extended 0x1c78 gives -5000.
    sparc_output_insn(
        row, word(sethi_op | rd_of(rd) | ((~uint32_t(w) >> 10) & 0x3fffff), VOF_RELOC_NONE, none));
    sparc_output_insn(row, word(xor_imm | rd_of(rd) | rs1_of(rd) | ((uint32_t(w) & 0x3ff) | 0x1c00),
                                VOF_RELOC_NONE, none));
  }
}

// Only 32-bit objects exist in this configuration: setx of a symbol is the
// set expansion; a constant builds its upper and lower halves.
void sparc_expand_setx(const sparc_opcode_entry *row, pending_insn insn) {
  uint32_t rd = (insn.opcode >> 25) & 0x1f;
  uint32_t tmp = (insn.opcode >> 14) & 0x1f;
  if (tmp == rd) as_warning("setx: temporary register same as destination register");
  if (insn.exp.op != expr_op::constant) {
    insn.exp.add_number = int64_t(uint32_t(uint64_t(insn.exp.add_number)));
    sparc_expand_set(row, insn);
    return;
  }
  int64_t value = insn.exp.add_number;
  int32_t upper = int32_t(uint32_t(uint64_t(value) >> 32));
  int32_t lower = int32_t(uint32_t(uint64_t(value)));
  // hh and hm are the sethi and or for the upper word. An upper word of 0 or -1 needs neither,
  // because the lower word's instructions can extend into it.
  bool need_hh = upper < -4096 || upper > 4095;
  bool need_hm = (need_hh && (upper & 0x3ff) != 0) || (!need_hh && upper != 0 && upper != -1);
  bool need_hi = false, need_lo = false, need_xor = false;
  uint32_t upper_dst = tmp;
  // An or with a negative immediate sets the whole upper word, so a negative lower word uses sethi
  // unless the upper word is -1. A nonnegative lower word under an upper word of -1 needs the
  // sethi and xor pair.
  if (lower != 0 || (!need_hh && !need_hm)) {
    need_hi =
        lower < -4096 || lower > 4095 || (lower < 0 && upper != -1) || (lower >= 0 && upper == -1);
    if (need_hi && upper == -1)
      need_xor = true;
    else
      need_lo = (need_hi && (lower & 0x3ff) != 0) || (!need_hi && (lower & 0x1fff) != 0) ||
                (!need_hi && !need_hh && !need_hm);
  }
  // With a zero lower word nothing has to be merged, so the upper word is built and shifted in the
  // destination and the temporary stays untouched.
  if (lower == 0 && (need_hh || need_hm)) upper_dst = rd;
  if (upper_dst == 0 && rd != 0 && (need_hh || need_hm))
    as_warning("setx: illegal temporary register g0");
  expression_value none;
  if (need_hh)
    sparc_output_insn(row, word(sethi_op | rd_of(upper_dst) | ((uint32_t(upper) >> 10) & 0x3fffff),
                                VOF_RELOC_NONE, none));
  // Instructions for the two words alternate because they use separate registers; the shift must
  // follow the upper word's or, and the merge must come last. For 0x100000005 the result is or
  // tmp,1; or rd,5; sllx tmp,32; or rd,tmp.
  if (need_hi) {
    uint32_t half = need_xor ? ~uint32_t(lower) : uint32_t(lower);
    sparc_output_insn(row,
                      word(sethi_op | rd_of(rd) | ((half >> 10) & 0x3fffff), VOF_RELOC_NONE, none));
  }
  if (need_hm)
    sparc_output_insn(row, word(or_imm | rd_of(upper_dst) |
                                    (need_hh ? rs1_of(upper_dst) | (uint32_t(upper) & 0x3ff)
                                             : (uint32_t(upper) & 0x1fff)),
                                VOF_RELOC_NONE, none));
  if (need_lo)
    sparc_output_insn(row, word(or_imm | rd_of(rd) |
                                    (need_hi ? rs1_of(rd) | (uint32_t(lower) & 0x3ff)
                                             : (uint32_t(lower) & 0x1fff)),
                                VOF_RELOC_NONE, none));
  if (need_hh || need_hm)
    sparc_output_insn(row,
                      word(sllx_32 | rd_of(upper_dst) | rs1_of(upper_dst), VOF_RELOC_NONE, none));
  if (need_xor)
    sparc_output_insn(row,
                      word(xor_imm | rd_of(rd) | rs1_of(rd) | (0x1c00 | (uint32_t(lower) & 0x3ff)),
                           VOF_RELOC_NONE, none));
  else if ((need_hh || need_hm) && (need_hi || need_lo))
    sparc_output_insn(row, word(or_reg | rd_of(rd) | rs1_of(rd) | upper_dst, VOF_RELOC_NONE, none));
}
