// The fields of a SPARC instruction word, shared by the prologue scans,
// software single-stepping, the reader's look at argument registers and
// the delay-slot store analysis.
#pragma once

namespace sparc_insn {

constexpr unsigned long field(unsigned long insn, int hi, int lo) {
  return (insn >> lo) & ((1UL << (hi - lo + 1)) - 1);
}

constexpr long sign_extend(unsigned long v, int bits) {
  const unsigned long m = 1UL << (bits - 1);
  return static_cast<long>((v ^ m) - m);
}

constexpr unsigned long x_op(unsigned long i) { return field(i, 31, 30); }
constexpr unsigned long x_op2(unsigned long i) { return field(i, 24, 22); }
constexpr unsigned long x_op3(unsigned long i) { return field(i, 24, 19); }
constexpr unsigned long x_rd(unsigned long i) { return field(i, 29, 25); }
constexpr unsigned long x_a(unsigned long i) { return field(i, 29, 29); }
constexpr unsigned long x_cond(unsigned long i) { return field(i, 28, 25); }
constexpr unsigned long x_rs1(unsigned long i) { return field(i, 18, 14); }
constexpr unsigned long x_i(unsigned long i) { return field(i, 13, 13); }
constexpr unsigned long x_rs2(unsigned long i) { return field(i, 4, 0); }
constexpr long x_simm13(unsigned long i) { return sign_extend(field(i, 12, 0), 13); }
constexpr long x_disp22(unsigned long i) { return sign_extend(field(i, 21, 0), 22); }
constexpr long x_disp19(unsigned long i) { return sign_extend(field(i, 18, 0), 19); }
constexpr long x_disp30(unsigned long i) { return sign_extend(field(i, 29, 0), 30); }
// save, which opens a function's register window.
constexpr bool x_is_save(unsigned long i) { return x_op(i) == 2 && x_op3(i) == 0x3c; }
constexpr long x_disp10(unsigned long i) {
  return sign_extend((field(i, 20, 19) << 8) | field(i, 12, 5), 10);
}

}  // namespace sparc_insn
