// The fields of a SPARC instruction word, shared by the prologue scans, the
// single-step decoder and the delay-slot store analysis.
#pragma once

namespace sparc_insn {

inline unsigned long field(unsigned long insn, int hi, int lo) {
  return (insn >> lo) & ((1UL << (hi - lo + 1)) - 1);
}

inline long sign_extend(unsigned long v, int bits) {
  unsigned long m = 1UL << (bits - 1);
  return static_cast<long>((v ^ m) - m);
}

inline unsigned long x_op(unsigned long i) { return field(i, 31, 30); }
inline unsigned long x_op2(unsigned long i) { return field(i, 24, 22); }
inline unsigned long x_op3(unsigned long i) { return field(i, 24, 19); }
inline unsigned long x_rd(unsigned long i) { return field(i, 29, 25); }
inline unsigned long x_a(unsigned long i) { return field(i, 29, 29); }
inline unsigned long x_cond(unsigned long i) { return field(i, 28, 25); }
inline unsigned long x_rs1(unsigned long i) { return field(i, 18, 14); }
inline unsigned long x_i(unsigned long i) { return field(i, 13, 13); }
inline unsigned long x_rs2(unsigned long i) { return field(i, 4, 0); }
inline long x_simm13(unsigned long i) { return sign_extend(field(i, 12, 0), 13); }
inline long x_disp22(unsigned long i) { return sign_extend(field(i, 21, 0), 22); }
inline long x_disp19(unsigned long i) { return sign_extend(field(i, 18, 0), 19); }
inline long x_disp10(unsigned long i) {
  return sign_extend((field(i, 20, 19) << 8) | field(i, 12, 5), 10);
}

}  // namespace sparc_insn
