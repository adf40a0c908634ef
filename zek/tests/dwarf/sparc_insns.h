// SPARC instruction words for the tests of the argument-word walk and of
// clang's word order: the few encodings the cases use.
#pragma once

#include <cstdint>
#include <vector>

namespace sparctest {

// Register numbers as the instructions and DWARF number them.
constexpr int g0 = 0, g1 = 1, o0 = 8, o1 = 9, o2 = 10, o7 = 15, sp = 14, l0 = 16, l1 = 17, l2 = 18,
              l3 = 19, i0 = 24, i1 = 25, i2 = 26, i3 = 27, i4 = 28, i5 = 29, fp = 30, i7 = 31;

// Bit 13 marks the immediate form. Only simm is masked, to 13 bits, so it must lie in -4096..4095;
// an oversized register number would spill into the neighbouring field.
constexpr uint32_t format3(int op, int rd, int op3, int rs1, int simm) {
  return (uint32_t(op) << 30) | (uint32_t(rd) << 25) | (uint32_t(op3) << 19) |
         (uint32_t(rs1) << 14) | (1u << 13) | (uint32_t(simm) & 0x1fff);
}
constexpr uint32_t format3_reg(int op, int rd, int op3, int rs1, int rs2) {
  return (uint32_t(op) << 30) | (uint32_t(rd) << 25) | (uint32_t(op3) << 19) |
         (uint32_t(rs1) << 14) | uint32_t(rs2);
}

// The frame size is passed positive and negated here: save(96) stores -96 as 0x1fa0, giving the
// word 0x9de3bfa0.
constexpr uint32_t save(int frame) { return format3(2, sp, 0x3c, sp, -frame); }
constexpr uint32_t restore() { return format3_reg(2, g0, 0x3d, g0, g0); }
// An "or" with g0, which reads as zero. The source comes first, unlike in format3_reg.
constexpr uint32_t mov(int from, int to) { return format3_reg(2, to, 0x02, g0, from); }
constexpr uint32_t add_imm(int rs1, int imm, int rd) { return format3(2, rd, 0x00, rs1, imm); }
constexpr uint32_t add(int rs1, int rs2, int rd) { return format3_reg(2, rd, 0x00, rs1, rs2); }
// A subtraction whose result g0 discards, leaving just the condition codes.
constexpr uint32_t cmp_imm(int rs1, int imm) { return format3(2, g0, 0x14, rs1, imm); }
// imm22 is the value already shifted right by 10: sethi(1, g1) puts 0x400 in g1.
constexpr uint32_t sethi(uint32_t imm22, int rd) {
  return (uint32_t(rd) << 25) | (4u << 22) | (imm22 & 0x3fffff);
}
constexpr uint32_t nop() { return sethi(0, g0); }
constexpr uint32_t st(int rd, int base, int off) { return format3(3, rd, 0x04, base, off); }
// rd names the even register of the pair stored.
constexpr uint32_t std_(int rd, int base, int off) { return format3(3, rd, 0x07, base, off); }
constexpr uint32_t ld(int base, int off, int rd) { return format3(3, rd, 0x00, base, off); }
constexpr uint32_t ldd(int base, int off, int rd) { return format3(3, rd, 0x03, base, off); }
// bCOND,a? by DISP instructions: 8 always, 9 not equal.
constexpr uint32_t branch(int cond, bool annul, int disp) {
  // The mask keeps a backward displacement out of the condition bits: -1 becomes 0x3fffff.
  return (uint32_t(annul) << 29) | (uint32_t(cond) << 25) | (2u << 22) |
         (uint32_t(disp) & 0x3fffff);
}
constexpr uint32_t call(int disp) { return (1u << 30) | (uint32_t(disp) & 0x3fffffff); }
// i7 holds the call's own address, so 8 skips the call and its delay slot.
constexpr uint32_t ret() { return format3(2, g0, 0x38, i7, 8); }
// Without a save the window has not moved, so the call's address is still in o7.
constexpr uint32_t retl() { return format3(2, g0, 0x38, o7, 8); }
constexpr uint32_t jmp(int rs1) { return format3(2, g0, 0x38, rs1, 0); }

// The words as .text bytes, most significant first.
inline std::vector<uint8_t> text_of(const std::vector<uint32_t> &code) {
  std::vector<uint8_t> out;
  // Shifting makes the byte order independent of the host: nop() becomes 01 00 00 00.
  for (uint32_t w : code)
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(w >> shift));
  return out;
}

}  // namespace sparctest
