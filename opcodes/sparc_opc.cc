// The SPARC opcode table: one row per mnemonic and operand spelling, rows
// of one mnemonic adjacent.  Families of rows (memory spellings, branch
// predictions, trap and conditional-move forms) come from small macros so
// that each instruction is one line.
#include "opcodes/sparc_opcodes.h"

namespace {

// Bits 31-30, which set the format of a word: op(2) is 0x80000000 and op(3) is 0xc0000000. None of
// these field helpers masks its argument, so a value too wide for its field spills into the bits
// above it; here it falls off the top and op(4) is 0. The unsigned type keeps a shift into bit 31
// well defined.
constexpr uint32_t op(uint32_t x) { return x << 30; }
// Bits 24-22, which tell the op 0 words apart. op2(4) is 0x01000000, the literal that the nop, set
// and sethi rows spell out. These three bits lie inside the six of op3, so a match takes one
// helper or the other according to its op.
constexpr uint32_t op2(uint32_t x) { return x << 22; }
// Bits 24-19, the operation within op 2 and op 3. op3(0x38) is 0x01c00000, which with op(2) gives
// the 0x81c00000 that the ret and retl literals start from. The same number names unrelated
// operations under the two op values: 0x04 is sub under op 2 and st under op 3.
constexpr uint32_t op3(uint32_t x) { return x << 19; }
// Bits 29-25. Putting rd(n) into a match is half of fixing the field, since a match only says
// which bits are set; the row must also put ~rd(n) & RD_ALL among the zero bits. For rd(1), which
// is 0x02000000, that complement is 0x3c000000, the literal in the ldx and stx rows for the state
// register.
constexpr uint32_t rd(uint32_t x) { return x << 25; }
// Bits 18-14. As with rd, a fixed value needs its clear bits listed too. The stbar row wants 15:
// its match holds 0x3c000 and its zero bits hold rs1(16), 0x40000, the one bit of the field that
// 15 leaves clear.
constexpr uint32_t rs1(uint32_t x) { return x << 14; }
// Bits 12-5, the address space identifier of a register-form memory word. The cas row fixes it at
// 0x80 by matching asi(0x80), 0x1000, and forbidding asi(0x7f), 0xfe0; the two add up to ASI_ALL,
// so no bit of the field is left open. casl does the same with 0x88 and 0x77.
constexpr uint32_t asi(uint32_t x) { return x << 5; }
// The same shift as asi, but the field is nine bits wide, 13-5, and so takes in the immediate bit.
// An opf of 0x100 or more sets bit 13: opf(0x151) is 0x2a20. A row that fixes opf therefore has no
// separate register and immediate forms.
constexpr uint32_t opf(uint32_t x) { return x << 5; }
// Bits 28-25 of branches and traps, sharing the shift of rd but one bit narrower. The value must
// stay below 16, because cond(16) would be 0x20000000, the annul bit. Condition 8, used by the ba
// and ta rows, gives 0x10000000.
constexpr uint32_t cond(uint32_t x) { return x << 25; }
// Bit 13, which says that the low 13 bits hold an immediate and not a second register. Immediate
// rows carry it in the match; in register rows L3 finds it missing from the match and puts it
// among the bits that must be zero, so the two forms of one op3 cannot both fit a word.
constexpr uint32_t IMM = 0x2000;
// Bit 29, just above the condition. The branch masks LBR, LBPX, LBPI, LFBP and LBPR all cover it,
// so a row that leaves it out of the match demands a branch without annulment. CBC uses the same
// bit for something else, the top bit of its comparison number.
constexpr uint32_t ANNUL = 0x20000000;
// Bit 19, the prediction bit of the v9 branches. Rows with no prediction suffix and rows with ",T"
// both have it in the match and so have equal bits, differing in text alone; rows with ",N" leave
// it out, and the zero masks then demand it clear.
constexpr uint32_t BPRED = 0x00080000;
// Whole operand fields, or-ed into the zero bits of a row that doesn't print them, so that a word
// with something in an unprinted field does not match and lose it in the output. SIMM_ALL, 0x1fff,
// is ASI_ALL and RS2_ALL together: in an immediate row it asks for the immediate 0, in a register
// row for neither an identifier nor a second register.
constexpr uint32_t RD_ALL = 0x3e000000, RS1_ALL = 0x7c000, RS2_ALL = 0x1f, ASI_ALL = 0x1fe0,
                   SIMM_ALL = 0x1fff;

// Match bits of a format 3 word before any register is filled in: F3(2, 0x02, 0) is 0x80100000,
// the literal of the register mov rows, and F3(2, 0x02, 1) is 0x80102000. The row macros pass the
// result to L3 as well, so match and zero bits come from one value and cannot contradict each
// other in the fixed fields.
constexpr uint32_t F3(uint32_t o, uint32_t o3, uint32_t i) {
  // i is tested, not shifted, so whatever nonzero value is passed sets bit 13 and nothing else.
  return op(o) | op3(o3) | (i ? IMM : 0);
}
// Match bits of an op 0 word. The condition, annul and prediction bits are or-ed on by the branch
// macros: F2(0, 2) | cond(8) is 0x10800000, a plain ba with displacement 0.
constexpr uint32_t F2(uint32_t o, uint32_t o2) { return op(o) | op2(o2); }
// Match bits of a word told apart by opf. There is no i argument because opf covers bit 13. F3F(2,
// 0x34, 0x42) is 0x80000000 | 0x01a00000 | 0x840 = 0x81a00840, the value that the faddd row writes
// as a literal.
constexpr uint32_t F3F(uint32_t o, uint32_t o3, uint32_t f) { return op(o) | op3(o3) | opf(f); }

// Bits of the fixed fields that the match leaves clear must be zero.
constexpr uint32_t L3(uint32_t m) { return ~m & 0xc1f82000u; }
// L3 widened by the opf field, bits 13-5. For 0x81a00840 it gives 0x405837a0, the second literal
// of the faddd row. The three register fields stay free; a row that uses fewer of them must add
// the unused ones itself through its z argument.
constexpr uint32_t L3F(uint32_t m) { return ~m & 0xc1f83fe0u; }
// The mask is L3's with 0x1e000000, the four condition bits, added. Without them the row for
// condition 8 would also fit conditions 9 to 15, which have the same bit set. For the register
// form of ta, 0x91d00000, the result is 0x4e282000. Bit 29 is left untested, as are bits 12-0
// apart from what each row adds.
constexpr uint32_t LT(uint32_t m) { return ~m & 0xdff82000u; }  // traps: cond too
// Covers bits 31-22, that is op, annul, condition and op2, and leaves the 22 displacement bits
// free. For ba, 0x10800000, it gives 0xef400000, which includes bit 29 and so turns away the
// annulled form.
constexpr uint32_t LBR(uint32_t m) { return ~m & 0xffc00000u; }
// Covers bits 31-21 and 19. The match supplies bit 21, which separates these rows from the %icc
// ones; bit 20 may have either value, and the 19 bits below the prediction bit are the
// displacement.
constexpr uint32_t LBPX(uint32_t m) { return ~m & 0xffe80000u; }  // %xcc: cc0 left free
// Covers bits 31-19, both condition-code selector bits 21 and 20 included. The %icc rows set
// neither in the match, so both land among the zero bits and a word selecting %xcc is refused.
constexpr uint32_t LBPI(uint32_t m) { return ~m & 0xfff80000u; }
// Here the selector is part of the match, as cc << 20, so covering bits 21-20 pins it exactly: for
// cc 2 the match holds 0x200000 and this adds 0x100000 to the zero bits. With either bit
// uncovered, a row for %fcc0 would also accept words for another %fcc.
constexpr uint32_t LFBP(uint32_t m) { return ~m & 0xfff80000u; }
// Covers bits 31-22 and 19. Bits 21-20 and 13-0 stay free because the displacement is split
// between them, and bits 18-14 hold the register tested. Bit 28 has to be covered:
// compare-and-branch shares op2 3 and sets that bit, so demanding it clear here keeps the two
// families apart. For brz, 0x02c80000, the result is 0xfd000000.
constexpr uint32_t LBPR(uint32_t m) { return ~m & 0xffc80000u; }

// Architecture sets, one bit each, for the last column of a row. From V9 to M8 each step drops the
// lowest remaining bit, so a later name means that architecture and those after it: V9A is 0x7f80
// and V9B 0x7f00. V32 and V9 share no bit, which lets the table reuse an encoding on either side,
// as op3 0x34 is st of a coprocessor register under V32 and sta of a floating register under V9.
// The 15 bits fill the positive range of int16_t.
constexpr int16_t ALL = 0x7fff, V7 = 0x7ffe, V8 = 0x7ffc, V32 = 0x003f, NOTLET = 0x7fef,
                  LEONV9 = 0x7fc8, LETLEON = 0x0018, LET = 0x0010, LITE = 0x0020, V9 = 0x7fc0,
                  V9A = 0x7f80, V9B = 0x7f00, V9C = 0x7e00, V9D = 0x7c00, V9E = 0x7800,
                  V9V = 0x7000, V9M = 0x6000, M8 = 0x4000, LETLITE = 0x0030, V9ONLY = 0x0040;

// Short names so that a row fits on a line; a row or-s together those that apply. In the table P
// appears only beside A. The macros for floating-point operations add FP themselves, so their
// callers pass just what comes on top of it, whereas the branch macros add nothing and take FB and
// the rest from the caller, apart from BPR1 and CBLET, which fix D | C.
constexpr uint32_t D = SPARC_DELAY_SLOT, A = SPARC_ALIAS, U = SPARC_UNCOND_BRANCH,
                   C = SPARC_COND_BRANCH, J = SPARC_CALL, FP = SPARC_FP_OP, FB = SPARC_FP_BRANCH,
                   P = SPARC_PREFERRED_ALIAS;

// hw_caps bits used below.
constexpr uint32_t HW_MUL32 = 0x1, HW_DIV32 = 0x2, HW_FSMULD = 0x4, HW_POPC = 0x10, HW_VIS = 0x20,
                   HW_VIS2 = 0x40, HW_FMAF = 0x100, HW_VIS3 = 0x400, HW_HPC = 0x800,
                   HW_FJFMAU = 0x4000, HW_IMA = 0x8000, HW_AES = 0x20000, HW_DES = 0x40000,
                   HW_KASUMI = 0x80000, HW_CAMELLIA = 0x100000, HW_MD5 = 0x200000,
                   HW_SHA1 = 0x400000, HW_SHA256 = 0x800000, HW_SHA512 = 0x1000000,
                   HW_MPMUL = 0x2000000, HW_MONT = 0x4000000, HW_PAUSE = 0x8000000,
                   HW_CBCOND = 0x10000000, HW_CRC32C = 0x20000000;
// Bits of the second capability column, a separate word from the HW_ ones. The two sets reuse the
// same values: 0x20000 is HW_AES in the first column and HW2_M8 in the second. Both columns are
// plain integers, so a constant put in the wrong one compiles and names another capability.
constexpr uint32_t HW2_VIS3B = 0x2, HW2_ADP = 0x4, HW2_SPARC5 = 0x8, HW2_MWAIT = 0x10,
                   HW2_XMPMUL = 0x20, HW2_XMONT = 0x40, HW2_M8 = 0x20000, HW2_NUM_ADDSUB = 0x40000,
                   HW2_NUM_MUL = 0x80000, HW2_NUM_DIV = 0x100000, HW2_DICT_UNPACK = 0x200000,
                   HW2_FP_CMP_SHIFT = 0x400000, HW2_RLE = 0x800000, HW2_SHA3 = 0x1000000;

}  // namespace

// Six memory spellings; L and R are the operand text before and after the
// address ("" and ",d" for loads, "d," and "" for stores).
#define MEM6(n, m, z, L, R, fl, hw, hw2, ar)                                       \
  {n, (m), L3(m) | (z), L "[1+2]" R, fl, hw, hw2, ar},                             \
      {n, (m), L3(m) | (z) | RS2_ALL, L "[1]" R, fl, hw, hw2, ar},                 \
      {n, (m) | IMM, L3((m) | IMM) | (z), L "[1+i]" R, fl, hw, hw2, ar},           \
      {n, (m) | IMM, L3((m) | IMM) | (z), L "[i+1]" R, fl, hw, hw2, ar},           \
      {n, (m) | IMM, L3((m) | IMM) | (z) | RS1_ALL, L "[i]" R, fl, hw, hw2, ar}, { \
    n, (m) | IMM, L3((m) | IMM) | (z) | SIMM_ALL, L "[1]" R, fl, hw, hw2, ar       \
  }

// A load prints the address first, so R follows it: LD("ld", 0x00, "d", ...) makes the texts
// "[1+2],d", "[1],d", "[1+i],d" and so on. Its register rows match 0xc0000000 with zero bits
// 0x01f82000, its immediate rows 0xc0002000 with 0x01f80000. R must be a string literal because it
// is joined to its neighbours. No extra zero bits are passed, so a load that fixes rd calls MEM6
// directly, as the ones into the state register do.
#define LD(n, o3, R, fl, ar) MEM6(n, F3(3, o3, 0), 0, "", "," R, fl, 0, 0, ar)
// The mirror of LD: R comes before the address, so "d" gives "d,[1+2]". The register is the source
// here, but it sits in the rd field all the same, which is why no zero bits are asked of that
// field. The clr family calls MEM6 on the same op3 values with RD_ALL, since it prints no register
// and fits only a store of %g0.
#define ST(n, o3, R, fl, ar) MEM6(n, F3(3, o3, 0), 0, R ",", "", fl, 0, 0, ar)

// Alternate space: the identifier in the word (i = 0) everywhere, from %asi
// (i = 1) from v9 on.
#define MEMA(n, m, z, L, R, fl, ar)                                                   \
  {n, (m), L3(m) | (z), L "[1+2]A" R, fl, 0, 0, ar},                                  \
      {n, (m), L3(m) | (z) | RS2_ALL, L "[1]A" R, fl, 0, 0, ar},                      \
      {n, (m) | IMM, L3((m) | IMM) | (z), L "[1+i]o" R, fl, 0, 0, (ar)&V9},           \
      {n, (m) | IMM, L3((m) | IMM) | (z), L "[i+1]o" R, fl, 0, 0, (ar)&V9},           \
      {n, (m) | IMM, L3((m) | IMM) | (z) | RS1_ALL, L "[i]o" R, fl, 0, 0, (ar)&V9}, { \
    n, (m) | IMM, L3((m) | IMM) | (z) | SIMM_ALL, L "[1]o" R, fl, 0, 0, (ar)&V9       \
  }
// One load makes rows with two architecture sets. For lda, given ALL, the two register rows keep
// 0x7fff, while the four immediate rows get ALL & V9, 0x7fc0. The identifier field is left free in
// the register rows because the text prints it, and in the immediate rows those bits belong to the
// offset.
#define LDA(n, o3, R, fl, ar) MEMA(n, F3(3, o3, 0), 0, "", "," R, fl, ar)
// Store order of the alternate-space forms: "d,[1+2]A" with the identifier in the word, "d,[1+i]o"
// with it in %asi. For sta the matches are 0xc0a00000 and 0xc0a02000. An ar with no V9 bit in it
// would leave the four immediate rows with an empty set.
#define STA(n, o3, R, fl, ar) MEMA(n, F3(3, o3, 0), 0, R ",", "", fl, ar)

// Register-and-immediate operations.
#define ALU(n, o3, fl, hw, ar)                                           \
  {n, F3(2, o3, 0), L3(F3(2, o3, 0)) | ASI_ALL, "1,2,d", fl, hw, 0, ar}, \
      {n, F3(2, o3, 1), L3(F3(2, o3, 1)), "1,i,d", fl, hw, 0, ar}, {     \
    n, F3(2, o3, 1), L3(F3(2, o3, 1)), "i,1,d", fl, hw, 0, ar            \
  }

// Synthetic two-operand forms where the source register is also the target.
#define ALU_R(n, o3, fl, ar)                                            \
  {n, F3(2, o3, 0), L3(F3(2, o3, 0)) | ASI_ALL, "2,r", fl, 0, 0, ar}, { \
    n, F3(2, o3, 1), L3(F3(2, o3, 1)), "i,r", fl, 0, 0, ar              \
  }

// Jump-like forms: register pair, immediate sums, single register.
#define JMP6(n, m, z, R, fl, ar)                                            \
  {n, (m), L3(m) | (z) | ASI_ALL, "1+2" R, fl, 0, 0, ar},                   \
      {n, (m), L3(m) | (z) | ASI_ALL | RS2_ALL, "1" R, fl, 0, 0, ar},       \
      {n, (m) | IMM, L3((m) | IMM) | (z), "1+i" R, fl, 0, 0, ar},           \
      {n, (m) | IMM, L3((m) | IMM) | (z), "i+1" R, fl, 0, 0, ar},           \
      {n, (m) | IMM, L3((m) | IMM) | (z) | RS1_ALL, "i" R, fl, 0, 0, ar}, { \
    n, (m) | IMM, L3((m) | IMM) | (z) | SIMM_ALL, "1" R, fl, 0, 0, ar       \
  }

// Both rows want bits 12-5 clear. In the immediate row that leaves bits 4-0 for the count, 0 to
// 31, where an ALU row would take a full 13-bit immediate. Bit 12 clear also keeps these rows off
// the 64-bit shifts, which use the same op3 with that bit set.
#define SHIFT(n, o3)                                                      \
  {n, F3(2, o3, 0), L3(F3(2, o3, 0)) | ASI_ALL, "1,2,d", 0, 0, 0, ALL}, { \
    n, F3(2, o3, 1), L3(F3(2, o3, 1)) | ASI_ALL, "1,X,d", 0, 0, 0, ALL    \
  }
// The 64-bit shifts add bit 12, 0x1000, to the match; L3 does not cover that bit, so it does not
// turn up in the zero bits too. The register row clears bits 11-5. The immediate row clears only
// bits 11-6, which leaves six bits for a count of 0 to 63: a count of 33 has bit 5 set and passes
// here, but would fail the zero bits of SHIFT.
#define SHIFTX(n, o3)                                                           \
  {n, F3(2, o3, 0) | 0x1000, L3(F3(2, o3, 0)) | 0xfe0, "1,2,d", 0, 0, 0, V9}, { \
    n, F3(2, o3, 1) | 0x1000, L3(F3(2, o3, 1)) | 0xfc0, "1,Y,d", 0, 0, 0, V9    \
  }

// Integer branches: the v8 forms, then the predicted v9 forms on %icc/%xcc.
#define BPX(n, c, fl, ps, ops)                                                                    \
  {                                                                                               \
    n, F2(0, 1) | cond(c) | 0x00200000 | (ps), LBPX(F2(0, 1) | cond(c) | 0x00200000 | (ps)), ops, \
        fl, 0, 0, V9                                                                              \
  }
// One predicted branch on %icc. ps holds the annul and prediction bits that are set, and whichever
// of the two is missing becomes a zero bit through LBPI. For bne with BPRED the match is
// 0x12480000 and the zero bits 0xedb00000, which include bit 29 and both selector bits.
#define BPI(n, c, fl, ps, ops) \
  { n, F2(0, 1) | cond(c) | (ps), LBPI(F2(0, 1) | cond(c) | (ps)), ops, fl, 0, 0, V9 }
// Fourteen rows for each mnemonic: two plain ones, six on %xcc and six on %icc. The six spellings
// of a set cover four encodings, since no suffix and ",T" have the same bits, with and without
// ",a". n and fl go to all fourteen, so an alias such as blu passes A once. The plain rows have
// op2 2 and the predicted ones op2 1, so a word never fits both kinds.
#define BR(n, c, fl)                                                                             \
  {n, F2(0, 2) | cond(c), LBR(F2(0, 2) | cond(c)), "l", fl, 0, 0, ALL},                          \
      {n, F2(0, 2) | cond(c) | ANNUL, LBR(F2(0, 2) | cond(c) | ANNUL), ",a l", fl, 0, 0, ALL},   \
      BPX(n, c, fl, BPRED, "Z,G"), BPX(n, c, fl, BPRED, ",T Z,G"),                               \
      BPX(n, c, fl, BPRED | ANNUL, ",a Z,G"), BPX(n, c, fl, BPRED | ANNUL, ",a,T Z,G"),          \
      BPX(n, c, fl, 0, ",N Z,G"), BPX(n, c, fl, ANNUL, ",a,N Z,G"), BPI(n, c, fl, BPRED, "z,G"), \
      BPI(n, c, fl, BPRED, ",T z,G"), BPI(n, c, fl, BPRED | ANNUL, ",a z,G"),                    \
      BPI(n, c, fl, BPRED | ANNUL, ",a,T z,G"), BPI(n, c, fl, 0, ",N z,G"),                      \
      BPI(n, c, fl, ANNUL, ",a,N z,G")

// Floating-point branches: v8 forms, then predicted forms per %fccN.
#define FBP1(n, c, fl, cc, ps, ops)                                                              \
  {                                                                                              \
    n, F2(0, 5) | cond(c) | ((cc) << 20) | (ps), LFBP(F2(0, 5) | cond(c) | ((cc) << 20) | (ps)), \
        ops, fl, 0, 0, V9                                                                        \
  }
// The six spellings of a predicted floating branch on one %fccN. cc and R say the same thing
// twice, once for the bits and once for the text, and must be changed together: 0 goes with "6", 1
// with "7", 2 with "8" and 3 with "9". For fbe, condition 9, on cc 2 the predicted match is
// 0x13680000 and the zero bits 0xec900000.
#define FBP6(n, c, fl, cc, R)                                                                 \
  FBP1(n, c, fl, cc, BPRED, R ",G"), FBP1(n, c, fl, cc, BPRED, ",T " R ",G"),                 \
      FBP1(n, c, fl, cc, BPRED | ANNUL, ",a " R ",G"),                                        \
      FBP1(n, c, fl, cc, BPRED | ANNUL, ",a,T " R ",G"), FBP1(n, c, fl, cc, 0, ",N " R ",G"), \
      FBP1(n, c, fl, cc, ANNUL, ",a,N " R ",G")
// Twenty-six rows: two plain ones under op2 6, which name no condition-code set, and six for each
// of the four sets under op2 5. The condition numbers are not those of the integer branches: equal
// is 0x9 here and 0x1 in BR.
#define FBR(n, c, fl)                                                                          \
  {n, F2(0, 6) | cond(c), LBR(F2(0, 6) | cond(c)), "l", fl, 0, 0, ALL},                        \
      {n, F2(0, 6) | cond(c) | ANNUL, LBR(F2(0, 6) | cond(c) | ANNUL), ",a l", fl, 0, 0, ALL}, \
      FBP6(n, c, fl, 0, "6"), FBP6(n, c, fl, 1, "7"), FBP6(n, c, fl, 2, "8"),                  \
      FBP6(n, c, fl, 3, "9")
// Coprocessor branches for every architecture but the one with bit 0x10, whose own names for the
// same words come from CBLET. cb123 and cbe both match 0x03c00000 with equal zero bits, so NOTLET
// and LET having no bit in common is all that separates them. A change to one mask needs the other
// checked.
#define CBR(n, c, fl)                                                                        \
  {n, F2(0, 7) | cond(c), LBR(F2(0, 7) | cond(c)), "l", fl, 0, 0, NOTLET}, {                 \
    n, F2(0, 7) | cond(c) | ANNUL, LBR(F2(0, 7) | cond(c) | ANNUL), ",a l", fl, 0, 0, NOTLET \
  }
// The SPARClet names for op2 7. The flags are fixed at D | C because the macro is used with
// conditions 1 to 7 and 9 to 15 alone; conditions 0 and 8 have no row here. As in CBR, the second
// row differs from the first by the annul bit, which moves from the zero bits to the match.
#define CBLET(n, c)                                                                          \
  {n, F2(0, 7) | cond(c), LBR(F2(0, 7) | cond(c)), "l", D | C, 0, 0, LET}, {                 \
    n, F2(0, 7) | cond(c) | ANNUL, LBR(F2(0, 7) | cond(c) | ANNUL), ",a l", D | C, 0, 0, LET \
  }

// Traps: the v8 forms, then the v9 forms naming %icc or %xcc; like the
// jump addresses, each has a register-only form with a zero immediate.
#define TRAPM(c) (F3(2, 0x3a, 0) | cond(c))
// The v9 forms: the selector cc (bits 12-11) fixed, the reserved bits of
// the immediate form (10-7) zero.
#define TRM9(c, cc, i) (TRAPM(c) | (i) | (cc))
// Zero bits that go with TRM9. LT does not look at bits 12-11, so the selector bits that cc leaves
// clear are added by hand: cc 0 adds 0x1800 and cc 0x1000 adds 0x800. Without this the %icc rows
// would also fit words that select %xcc. LT is applied before cc is or-ed in, which does no harm
// as the two cover different bits.
#define TRZ9(c, cc, i) (LT(TRAPM(c) | (i)) | (~(cc)&0x1800))
// Six address spellings for one condition-code set, with R as "z," or "Z,". Register rows clear
// bits 10-5 (0x7e0). Immediate rows clear bits 10-7 (0x780) and so leave bits 6-0, a trap number
// of 0 to 127; the last row clears all of 10-0 (0x7ff) and prints the register alone. ta 5 on %icc
// is 0x91d02005, which fits match 0x91d02000 and zero bits 0x4e281f80; on %xcc the match is
// 0x91d03000.
#define TRV9(n, c, fl, cc, R)                                                           \
  {n, TRM9(c, cc, 0), TRZ9(c, cc, 0) | 0x7e0, R "1+2", fl, 0, 0, V9},                   \
      {n, TRM9(c, cc, 0), TRZ9(c, cc, 0) | 0x7e0 | RS2_ALL, R "1", fl, 0, 0, V9},       \
      {n, TRM9(c, cc, IMM), TRZ9(c, cc, IMM) | 0x780, R "1+i", fl, 0, 0, V9},           \
      {n, TRM9(c, cc, IMM), TRZ9(c, cc, IMM) | 0x780, R "i+1", fl, 0, 0, V9},           \
      {n, TRM9(c, cc, IMM), TRZ9(c, cc, IMM) | 0x780 | RS1_ALL, R "i", fl, 0, 0, V9}, { \
    n, TRM9(c, cc, IMM), TRZ9(c, cc, IMM) | 0x7ff, R "1", fl, 0, 0, V9                  \
  }
// Eighteen rows: six that name no condition codes, then six for %icc and six for %xcc. The first
// six are open to ALL, and their immediate rows leave bits 12-0 free, so 0x91d03005 fits both the
// plain "i" row of ta and its %xcc row. The bits alone do not choose between the two. The plain
// register rows clear bits 12-5 and so do not take a word that selects %xcc.
#define TR(n, c, fl)                                                          \
  {n, TRAPM(c) | IMM, LT(TRAPM(c) | IMM) | RS1_ALL, "i", fl, 0, 0, ALL},      \
      {n, TRAPM(c), LT(TRAPM(c)) | ASI_ALL, "1+2", fl, 0, 0, ALL},            \
      {n, TRAPM(c), LT(TRAPM(c)) | ASI_ALL | RS2_ALL, "1", fl, 0, 0, ALL},    \
      {n, TRAPM(c) | IMM, LT(TRAPM(c) | IMM), "1+i", fl, 0, 0, ALL},          \
      {n, TRAPM(c) | IMM, LT(TRAPM(c) | IMM), "i+1", fl, 0, 0, ALL},          \
      {n, TRAPM(c) | IMM, LT(TRAPM(c) | IMM) | SIMM_ALL, "1", fl, 0, 0, ALL}, \
      TRV9(n, c, fl, 0, "z,"), TRV9(n, c, fl, 0x1000, "Z,")

// Register-condition branches.
#define BPR1(n, rc, ps, ops) \
  { n, F2(0, 3) | cond(rc) | (ps), LBPR(F2(0, 3) | cond(rc) | (ps)), ops, D | C, 0, 0, V9 }
// rc is a three-bit register condition placed where other branches have cond. The table uses 1, 2,
// 3, 5, 6 and 7; a value of 8 or more would set bit 28 and land on the compare-and-branch words.
// As in BR, the bare and ",T" spellings have equal bits, so the six rows cover four encodings.
#define BRR(n, rc)                                                                               \
  BPR1(n, rc, BPRED, "1,k"), BPR1(n, rc, BPRED, ",T 1,k"), BPR1(n, rc, BPRED | ANNUL, ",a 1,k"), \
      BPR1(n, rc, BPRED | ANNUL, ",a,T 1,k"), BPR1(n, rc, 0, ",N 1,k"),                          \
      BPR1(n, rc, ANNUL, ",a,N 1,k")

// Compare-and-branch: 32-bit (w) and 64-bit (x) comparisons, no delay slot.
#define CBC(c, x) \
  (F2(0, 3) | 0x10000000 | (((c)&8) ? ANNUL : 0) | cond((c)&7) | ((x) ? 0x00200000 : 0))
// The mask 0xffe02000 covers bits 31-21 and the immediate bit. Bits 20-19 and 12-5 stay free for
// the split displacement, and the rest are the two operands, the second being a register or the
// five low bits as an immediate. For cwbe, 0x12c00000, the register row's zero bits are
// 0xed202000. fl carries no D, since nothing follows these branches in a delay slot.
#define CB2(n, m, fl)                                                       \
  {n, (m), ~(m)&0xffe02000, "1,2,=", fl, HW_CBCOND, 0, V9E}, {              \
    n, (m) | IMM, ~((m) | IMM) & 0xffe02000, "1,X,=", fl, HW_CBCOND, 0, V9E \
  }
// 32-bit comparison: bit 21 stays out of the match, so the mask in CB2 demands it clear. CBC
// splits the four-bit condition because bit 28 is taken by the family's own marker: the low three
// bits go to bits 27-25 and the top one to bit 29. cwbne, condition 9, becomes 0x32c00000.
#define CWB(n, c, fl) CB2(n, CBC(c, 0), fl)
// 64-bit comparison: the same word with bit 21 set, so cxbne is 0x32e00000 beside 0x32c00000 for
// cwbne.
#define CXB(n, c, fl) CB2(n, CBC(c, 1), fl)

// Moves on register condition.
#define MOVR(n, rc, fl)                                                                           \
  {n,                                                                                             \
   F3(2, 0x2f, 0) | ((rc) << 10),                                                                 \
   (~(F3(2, 0x2f, 0) | ((rc) << 10)) & 0xc1f83c00) | 0x3e0,                                       \
   "1,2,d",                                                                                       \
   fl,                                                                                            \
   0,                                                                                             \
   0,                                                                                             \
   V9},                                                                                           \
  {                                                                                               \
    n, F3(2, 0x2f, 1) | ((rc) << 10), ~(F3(2, 0x2f, 1) | ((rc) << 10)) & 0xc1f83c00, "1,j,d", fl, \
        0, 0, V9                                                                                  \
  }
// The tested integer register is rs1, printed first as "1,", and so stays free. Bits 13-5, which
// hold a plain opf elsewhere, are split here: rc in bits 12-10 and lo in bits 9-5, with lo 1 for
// single, 2 for double and 3 for quad. R must name registers of that same size. fmovrdne, rc 5 and
// lo 2, matches 0x81a81440 with zero bits 0x40502ba0.
#define FMOVR(n, rc, lo, R, fl)                                                                  \
  {                                                                                              \
    n, F3(2, 0x35, 0) | ((rc) << 10) | ((lo) << 5),                                              \
        ~(F3(2, 0x35, 0) | ((rc) << 10) | ((lo) << 5)) & 0xc1f83fe0, "1," R, (fl) | FP, 0, 0, V9 \
  }

// Moves on condition codes: integer conditions on %icc/%xcc, floating ones
// on %fccN.
#define MOVCC1(n, cbits, ccsel, ops, fl)                                                     \
  {n,                                                                                        \
   F3(2, 0x2c, 0) | ((cbits) << 14) | (ccsel),                                               \
   (~(F3(2, 0x2c, 0) | ((cbits) << 14) | (ccsel)) & 0xc1fff800) | 0x7e0,                     \
   ops ",2,d",                                                                               \
   fl,                                                                                       \
   0,                                                                                        \
   0,                                                                                        \
   V9},                                                                                      \
  {                                                                                          \
    n, F3(2, 0x2c, 1) | ((cbits) << 14) | (ccsel),                                           \
        ~(F3(2, 0x2c, 1) | ((cbits) << 14) | (ccsel)) & 0xc1fff800, ops ",I,d", fl, 0, 0, V9 \
  }
// Bit 18 (0x40000) marks the integer condition codes and bit 12 chooses %xcc, which gives the
// 0x40000 and 0x41000 here. Each MOVCC1 makes a register and an immediate row, so this is four
// rows. movne, condition 9, on %icc has the register match 0x81600000 | 0x24000 | 0x40000 =
// 0x81664000. The condition sits just below bit 18, so it has to stay under 16.
#define MOVI(n, c, fl) MOVCC1(n, c, 0x40000, "z", fl), MOVCC1(n, c, 0x41000, "Z", fl)
// Floating conditions leave bit 18 clear, and bits 12-11 hold N of %fccN, in steps of 0x800. The
// MOVCC1 mask covers all three selector bits, so these eight rows and those of MOVI do not meet.
// Where a mnemonic exists on both sides it may need two numbers: move is condition 0x1 in MOVI and
// 0x9 here, the latter on %fcc1 being 0x81624800.
#define MOVF(n, c, fl)                                                                   \
  MOVCC1(n, c, 0, "6", fl), MOVCC1(n, c, 0x800, "7", fl), MOVCC1(n, c, 0x1000, "8", fl), \
      MOVCC1(n, c, 0x1800, "9", fl)

// Floating-point moves on condition codes (opf_cc in bits 13-11).
#define FMOVCC1(n, cbits, occ, lo, ops, fl)                                                  \
  {                                                                                          \
    n, F3(2, 0x35, 0) | ((cbits) << 14) | ((occ) << 11) | ((lo) << 5),                       \
        ~(F3(2, 0x35, 0) | ((cbits) << 14) | ((occ) << 11) | ((lo) << 5)) & 0xc1ffffe0, ops, \
        (fl) | FP, 0, 0, V9                                                                  \
  }
// The selector of the floating moves is in bits 13-11: 4 for %icc (0x2000) and 6 for %xcc
// (0x3000). lo gives the operand size in the bits below and has to agree with the registers in R.
// fmovdne on %xcc is 0x81a80000 | 0x24000 | 0x3000 | 0x40 = 0x81aa7040. FMOVCC1 fixes all bits
// except rd and rs2.
#define FMOVI(n, c, lo, R, fl) FMOVCC1(n, c, 4, lo, "z," R, fl), FMOVCC1(n, c, 6, lo, "Z," R, fl)
// Selectors 0 to 3 in bits 13-11 stand for %fcc0 to %fcc3, printed by "6" to "9". c is a floating
// condition number, so the FMOVSZ callers pass two conditions, the integer one for FMOVI and this
// one. fmovde on %fcc2, condition 9, is 0x81aa5040.
#define FMOVF(n, c, lo, R, fl)                                        \
  FMOVCC1(n, c, 0, lo, "6," R, fl), FMOVCC1(n, c, 1, lo, "7," R, fl), \
      FMOVCC1(n, c, 2, lo, "8," R, fl), FMOVCC1(n, c, 3, lo, "9," R, fl)

// One row of op3 0x34. z lists the register fields the operation does not use: conversions, moves
// and square roots pass RS1_ALL, two-operand arithmetic passes 0. fitod matches 0x81a01900 and its
// zero bits grow from 0x405826e0 to 0x405fe6e0 by RS1_ALL. The second capability column is fixed
// at 0, so an operation that needs it has to use another macro.
#define FPOP1(n, f, ops, z, fl, hw, ar) \
  { n, F3F(2, 0x34, f), L3F(F3F(2, 0x34, f)) | (z), ops, FP | (fl), hw, 0, ar }
// The op3 0x35 counterpart, reached through FCMPF, which passes RD_ALL because a compare has no
// result register to print.
#define FPOP2(n, f, ops, z, fl, hw, ar) \
  { n, F3F(2, 0x35, f), L3F(F3F(2, 0x35, f)) | (z), ops, FP | (fl), hw, 0, ar }
// A compare whose rd field holds the number k of the %fcc it sets. Bits 29-27 must be clear, and
// so must whichever of bits 26-25 k leaves clear: for k = 2 the match gains 0x04000000 and the
// zero bits 0x3a000000. L3F is given the word without rd, as its mask does not reach that field.
// For k = 0 the zero bits add up to RD_ALL.
#define FCMPN(n, f, k, ops, fl)                                                                 \
  {                                                                                             \
    n, F3F(2, 0x35, f) | rd(k), L3F(F3F(2, 0x35, f)) | 0x38000000 | (~rd(k) & 0x06000000), ops, \
        FP | (fl), 0, 0, V9                                                                     \
  }
// Five rows for each compare. The first has no condition-code operand and is open to ALL; the
// other four name %fcc0 to %fcc3 and are V9 only. The first row and the "6," row have identical
// bits, since %fcc0 is rd = 0, and differ in text and architecture set.
#define FCMPF(n, f, R1, R2, fl)                                                   \
  FPOP2(n, f, R1 "," R2, RD_ALL, fl, 0, ALL), FCMPN(n, f, 0, "6," R1 "," R2, fl), \
      FCMPN(n, f, 1, "7," R1 "," R2, fl), FCMPN(n, f, 2, "8," R1 "," R2, fl),     \
      FCMPN(n, f, 3, "9," R1 "," R2, fl)
// Compares under their main name, with no flag beyond the FP that the row macros add.
#define FCMP(n, f, R1, R2) FCMPF(n, f, R1, R2, 0)
// The same five rows marked as aliases, for second names of an existing opf: fcmpx repeats 0x53 of
// fcmpq, and fcmpex repeats 0x57 of fcmpeq.
#define FCMPA(n, f, R1, R2) FCMPF(n, f, R1, R2, A)
// One row of op3 0x36 with the flags and the second capability column fixed at 0, so FP is not set
// for these. An alias, or a row that needs the second column, goes through VISX. fpadd16, opf
// 0x50, matches 0x81b00a00. Other architecture sets put coprocessor operations in the same op3, so
// ar matters as much as the bits.
#define VIS(n, f, ops, z, hw, ar) \
  { n, F3F(2, 0x36, f), L3F(F3F(2, 0x36, f)) | (z), ops, 0, hw, 0, ar }
// Visual-instruction space with every column given.
#define VISX(n, f, ops, z, fl, hw, hw2, ar) \
  { n, F3F(2, 0x36, f), L3F(F3F(2, 0x36, f)) | (z), ops, fl, hw, hw2, ar }
// Floating-point compares of the visual space into %fccN (rd = N).
#define VISFCC(n, f, R, hw2, ar)                                                                 \
  {n, F3F(2, 0x36, f) | rd(0), L3F(F3F(2, 0x36, f)) | RD_ALL, "6," R, FP, 0, hw2, ar},           \
      {n, F3F(2, 0x36, f) | rd(1), L3F(F3F(2, 0x36, f)) | (~rd(1) & RD_ALL), "7," R, FP, 0, hw2, \
       ar},                                                                                      \
      {n, F3F(2, 0x36, f) | rd(2), L3F(F3F(2, 0x36, f)) | (~rd(2) & RD_ALL), "8," R, FP, 0, hw2, \
       ar},                                                                                      \
  {                                                                                              \
    n, F3F(2, 0x36, f) | rd(3), L3F(F3F(2, 0x36, f)) | (~rd(3) & RD_ALL), "9," R, FP, 0, hw2, ar \
  }
// Embedded floating point in the coprocessor space: FPop1 forms in op3 0x36,
// compares in op3 0x37, with the same opf values as the FPU instructions.
#define EF1(n, f, ops, z) \
  { n, F3F(2, 0x36, f), L3F(F3F(2, 0x36, f)) | (z), ops, FP, 0, 0, LETLITE }
// Compares of the embedded unit, with RD_ALL because they print no result. efcmpd matches
// 0x81b80a40. LETLITE, 0x30, shares no bit with the sets of the multiply-add rows in the same op3,
// but it lies inside V32, so cpop2 fits these words on the same machines with far fewer bits
// fixed.
#define EF2(n, f, ops) \
  { n, F3F(2, 0x37, f), L3F(F3F(2, 0x37, f)) | RD_ALL, ops, FP, 0, 0, LETLITE }
// Four-register and register-immediate crypto operations (op3 0x19, op5 in
// bits 8-5).
#define CRYPTO4(n, o5, ops, hw, ar)                                                                \
  {                                                                                                \
    n, F3(2, 0x19, 0) | ((o5) << 5), ~(F3(2, 0x19, 0) | ((o5) << 5)) & 0xc1f801e0, ops, FP, hw, 0, \
        ar                                                                                         \
  }
// Four registers leave just bits 8-5 to tell the operations apart, so the mask is 0xc1f801e0 and
// o5 must be below 16. L3 would be wrong here: bit 13 is the top bit of the third source in bits
// 13-9, not an immediate flag, and L3 would force it to zero. fmaddd, o5 2, matches 0x81b80040
// with zero bits 0x404001a0.
#define FMA(n, o5, ops, hw, ar)                                                                    \
  {                                                                                                \
    n, F3(2, 0x37, 0) | ((o5) << 5), ~(F3(2, 0x37, 0) | ((o5) << 5)) & 0xc1f801e0, ops, FP, hw, 0, \
        ar                                                                                         \
  }
// Unfused multiply-add (op3 0x3f).
#define FUMA(n, o5, ops)                                                                    \
  {                                                                                         \
    n, F3(2, 0x3f, 0) | ((o5) << 5), ~(F3(2, 0x3f, 0) | ((o5) << 5)) & 0xc1f801e0, ops, FP, \
        HW_FJFMAU, 0, V9V                                                                   \
  }

// Single-opf rows of the visual space by extension.
#define VIS3(n, f, ops, z) VISX(n, f, ops, z, 0, HW_VIS3, 0, V9D)
// A second name for an opf that another VIS3 row already has, such as lzd beside lzcnt at 0x017.
// The bits, z and capability must repeat those of that row; the flag is the one difference.
#define VIS3A(n, f, ops, z) VISX(n, f, ops, z, A, HW_VIS3, 0, V9D)
// The form for rows that need other flags than 0 or A. The table passes A | P for fpcmpne8 and
// fpcmpeq8, whose opf values 0x122 and 0x12a each have two further names marked A alone.
#define VIS3X(n, f, ops, z, fl) VISX(n, f, ops, z, fl, HW_VIS3, 0, V9D)
// No z argument: each of these operations uses rd, rs1 and rs2, so there is no field to hold at
// zero. The requirement sits in the second capability column, with 0 in the first.
#define VIS4(n, f, ops) VISX(n, f, ops, 0, 0, 0, HW2_SPARC5, V9M)
// VISX with the FP flag built in. Both capability columns stay arguments because sha3 is listed in
// the second and the rest in the first. The hash steps pass all three register fields as z, so
// each fits a single word: sha1, opf 0x141, is 0x81b02820 and nothing else.
#define CRYPTO2(n, f, ops, z, hw, hw2, ar) VISX(n, f, ops, z, FP, hw, hw2, ar)
// rd must be zero and rs1 must equal r1, which splits one opf between two instructions. For 0x148,
// mpmul has r1 0 and all of RS1_ALL among its zero bits, while xmpmul has r1 1, matches 0x81b06900
// and clears 0x78000. The rs2 field stays free for the size, 0 to 31.
#define MPOP(n, f, r1, hw, hw2, ar)                                                             \
  {                                                                                             \
    n, F3F(2, 0x36, f) | rs1(r1), L3F(F3F(2, 0x36, f)) | RD_ALL | (~rs1(r1) & RS1_ALL), "X", 0, \
        hw, hw2, ar                                                                             \
  }
// The operand text and the requirement are the same for the whole family, so a row is a name and
// an opf. No zero bits are added for rs2: its bits 4 and 0 are the shift count, and the three
// between them are enough for the eight even registers f48 to f62.
#define FPCSHL(n, f) \
  { n, F3F(2, 0x36, f), L3F(F3F(2, 0x36, f)), "v,',|,d", 0, 0, HW2_FP_CMP_SHIFT, M8 }
// FPOP1 for operations that use all three registers and need no flag beyond FP. Some opf values
// here are also those of compares, for example 0x051 of fnadds and fcmps, but the compares are in
// op3 0x35 and these in 0x34.
#define FPOP1X(n, f, ops, hw) FPOP1(n, f, ops, 0, 0, hw, V9D)

// Monitored memory access: the plain forms keep the identifier field zero
// so that the alternate-space forms of the same op3 stay distinct.
#define MEMM(n, m, L, R, fl)                                                   \
  {n, (m), L3(m) | ASI_ALL, L "[1+2]" R, fl, 0, HW2_M8, M8},                   \
      {n, (m), L3(m) | ASI_ALL | RS2_ALL, L "[1]" R, fl, 0, HW2_M8, M8},       \
      {n, (m) | IMM, L3((m) | IMM), L "[1+i]" R, fl, 0, HW2_M8, M8},           \
      {n, (m) | IMM, L3((m) | IMM), L "[i+1]" R, fl, 0, HW2_M8, M8},           \
      {n, (m) | IMM, L3((m) | IMM) | RS1_ALL, L "[i]" R, fl, 0, HW2_M8, M8}, { \
    n, (m) | IMM, L3((m) | IMM) | SIMM_ALL, L "[1]" R, fl, 0, HW2_M8, M8       \
  }
// Register addresses only, as L3 keeps bit 13 clear; the immediate encodings of these op3 values
// belong to MEMM. The identifier field is left free and printed. A word with identifier 0 fits the
// plain rows as well, which demand that field zero, while one with any other identifier fits these
// rows alone.
#define MEMMA(n, m, L, R, fl)                              \
  {n, (m), L3(m), L "[1+2]A" R, fl, 0, HW2_M8, M8}, {      \
    n, (m), L3(m) | RS2_ALL, L "[1]A" R, fl, 0, HW2_M8, M8 \
  }
// Load order for the monitored forms, six rows each. ldmsh, op3 0x28, matches 0xc1400000 in its
// register rows and 0xc1402000 in its immediate ones. fl is an argument so that ldmux can be
// marked as another name for ldmx.
#define LDM(n, o3, R, fl) MEMM(n, F3(3, o3, 0), "", "," R, fl)
// The alternate-space partner of LDM, called with the same op3 and register text: ldmsha is 0x28
// again. Nothing in the op3 tells the pair apart, so a new load added to one of the two macros
// should use the same number in the other.
#define LDMA(n, o3, R, fl) MEMMA(n, F3(3, o3, 0), "", "," R, fl)
// Store order, with the register before the address. The flags are fixed at 0 because no monitored
// store in the table has a second name; one that did would need a flag argument like LDM's.
#define STM(n, o3, R) MEMM(n, F3(3, o3, 0), R ",", "", 0)
// The alternate-space partner of STM, again sharing its op3: stmha and stmh are both 0x38. Each
// name makes two rows, against six for the plain store.
#define STMA(n, o3, R) MEMMA(n, F3(3, o3, 0), R ",", "", 0)

// One row with no operands. Because the text is empty, z has to cover every field that is not in
// the match, or a stray register or immediate would be dropped from the output. done matches
// 0x81f00000 with zero bits 0x7e0fffff, which together make 0xffffffff, so exactly one word fits.
// retry is the same word with rd 1 and must therefore list the other rd bits in z.
#define TRIO(n, m, z, fl, ar) \
  { n, (m), L3(m) | (z), "", fl, 0, 0, ar }

// Columns are name, match bits, zero bits, operand text, flags, two capability words and
// architecture set. A word fits a row when it has all the match bits and none of the zero bits, so
// a bit in both would make the row fit nothing. Many words fit several rows: 0x01000000 fits nop,
// which fixes all 32 bits, and also set and sethi, which fix four. When an encoding is reused for
// another instruction, keep the architecture sets disjoint. extern gives the constant external
// linkage, which constexpr alone would not.
extern constexpr sparc_opcode_entry sparc_opcodes[] = {
    // Loads.
    LD("ld", 0x00, "d", 0, ALL),
    LD("ld", 0x20, "g", 0, ALL),
    MEM6("ld", F3(3, 0x21, 0), RD_ALL, "", ",F", 0, 0, 0, ALL),
    LD("ld", 0x30, "D", 0, V32),
    MEM6("ld", F3(3, 0x31, 0), 0, "", ",C", 0, 0, 0, V32),
    LD("lduw", 0x00, "d", A, V9),
    LD("ldtw", 0x03, "d", A, V9),
    LD("ldd", 0x03, "d", 0, ALL),
    LD("ldd", 0x23, "H", 0, ALL),
    LD("ldd", 0x33, "D", 0, V32),
    LD("ldq", 0x22, "J", 0, V9),
    LD("ldsb", 0x09, "d", 0, ALL),
    LD("ldsh", 0x0a, "d", 0, ALL),
    LD("ldstub", 0x0d, "d", 0, ALL),
    LD("ldsw", 0x08, "d", 0, V9),
    LD("ldub", 0x01, "d", 0, ALL),
    LD("lduh", 0x02, "d", 0, ALL),
    LD("ldx", 0x0b, "d", 0, V9),
    MEM6("ldx", F3(3, 0x21, 0) | rd(1), 0x3c000000, "", ",F", 0, 0, 0, V9),
    MEM6("ldx", F3(3, 0x21, 0) | rd(3), 0x38000000, "", ",(", 0, HW_VIS3, HW2_VIS3B, V9D),
    LDA("lda", 0x10, "d", 0, ALL),
    LDA("lda", 0x30, "g", 0, V9),
    LDA("ldtxa", 0x13, "d", A, V9C),
    LDA("ldtwa", 0x13, "d", A, V9),
    LDA("ldda", 0x13, "d", 0, ALL),
    LDA("ldda", 0x33, "H", 0, V9),
    LDA("ldqa", 0x32, "J", 0, V9),
    LDA("ldsba", 0x19, "d", 0, ALL),
    LDA("ldsha", 0x1a, "d", 0, ALL),
    LDA("ldstuba", 0x1d, "d", 0, ALL),
    LDA("ldswa", 0x18, "d", 0, V9),
    LDA("lduba", 0x11, "d", 0, ALL),
    LDA("lduha", 0x12, "d", 0, ALL),
    LDA("lduwa", 0x10, "d", A, V9),
    LDA("ldxa", 0x1b, "d", 0, V9),

    // Stores.
    ST("st", 0x04, "d", 0, ALL),
    ST("st", 0x24, "g", 0, ALL),
    MEM6("st", F3(3, 0x25, 0), RD_ALL, "F,", "", 0, 0, 0, ALL),
    ST("st", 0x34, "D", 0, V32),
    MEM6("st", F3(3, 0x35, 0), 0, "C,", "", 0, 0, 0, V32),
    ST("stw", 0x04, "d", A, V9),
    ST("stsw", 0x04, "d", A, V9),
    ST("stuw", 0x04, "d", A, V9),
    ST("spill", 0x04, "d", A, ALL),
    STA("sta", 0x14, "d", 0, ALL),
    STA("sta", 0x34, "g", 0, V9),
    STA("stwa", 0x14, "d", A, V9),
    STA("stswa", 0x14, "d", A, V9),
    STA("stuwa", 0x14, "d", A, V9),
    ST("stb", 0x05, "d", 0, ALL),
    ST("stsb", 0x05, "d", A, ALL),
    ST("stub", 0x05, "d", A, ALL),
    STA("stba", 0x15, "d", 0, ALL),
    STA("stsba", 0x15, "d", A, ALL),
    STA("stuba", 0x15, "d", A, ALL),
    ST("sttw", 0x07, "d", A, V9),
    ST("std", 0x07, "d", A | P, ALL),
    ST("std", 0x27, "H", 0, ALL),
    ST("std", 0x26, "q", 0, V32),
    ST("std", 0x36, "Q", 0, V32),
    ST("std", 0x37, "D", 0, V32),
    ST("spilld", 0x07, "d", A, ALL),
    STA("sttwa", 0x17, "d", A, V9),
    STA("stda", 0x17, "d", 0, ALL),
    STA("stda", 0x37, "H", 0, V9),
    ST("sth", 0x06, "d", 0, ALL),
    ST("stsh", 0x06, "d", A, ALL),
    ST("stuh", 0x06, "d", A, ALL),
    STA("stha", 0x16, "d", 0, ALL),
    STA("stsha", 0x16, "d", A, ALL),
    STA("stuha", 0x16, "d", A, ALL),
    ST("stx", 0x0e, "d", 0, V9),
    MEM6("stx", F3(3, 0x25, 0) | rd(1), 0x3c000000, "F,", "", 0, 0, 0, V9),
    STA("stxa", 0x1e, "d", 0, V9),
    ST("stq", 0x26, "J", 0, V9),
    STA("stqa", 0x36, "J", 0, V9),
    LD("swap", 0x0f, "d", 0, V8),
    LDA("swapa", 0x1f, "d", 0, V8),

    // Windows, returns and jumps.
    ALU("restore", 0x3d, 0, 0, ALL),
    {"restore", F3(2, 0x3d, 0), L3(F3(2, 0x3d, 0)) | RD_ALL | RS1_ALL | 0x1fff, "", 0, 0, 0, ALL},
    JMP6("rett", F3(2, 0x39, 0), RD_ALL, "", D | U, V32),
    ALU("save", 0x3c, 0, 0, ALL),
    {"save", F3(2, 0x3c, 0), L3(F3(2, 0x3c, 0)) | RD_ALL | RS1_ALL | 0x1fff, "", 0, 0, 0, ALL},
    {"ret", 0x81c7e008, 0x40381ff7, "", D | U, 0, 0, ALL},
    {"retl", 0x81c3e008, 0x403c1ff7, "", D | U, 0, 0, ALL},
    JMP6("jmpl", F3(2, 0x38, 0), 0, ",d", D | J, ALL),
    TRIO("done", F3(2, 0x3e, 0) | rd(0), RD_ALL | RS1_ALL | 0x1fff, 0, V9),
    TRIO("retry", F3(2, 0x3e, 0) | rd(1), (~rd(1) & RD_ALL) | RS1_ALL | 0x1fff, 0, V9),
    TRIO("saved", F3(2, 0x31, 0) | rd(0), RD_ALL | RS1_ALL | 0x1fff, 0, V9),
    TRIO("restored", F3(2, 0x31, 0) | rd(1), (~rd(1) & RD_ALL) | RS1_ALL | 0x1fff, 0, V9),
    TRIO("allclean", F3(2, 0x31, 0) | rd(2), (~rd(2) & RD_ALL) | RS1_ALL | 0x1fff, 0, V9C),
    TRIO("otherw", F3(2, 0x31, 0) | rd(3), (~rd(3) & RD_ALL) | RS1_ALL | 0x1fff, 0, V9C),
    TRIO("normalw", F3(2, 0x31, 0) | rd(4), (~rd(4) & RD_ALL) | RS1_ALL | 0x1fff, 0, V9C),
    TRIO("invalw", F3(2, 0x31, 0) | rd(5), (~rd(5) & RD_ALL) | RS1_ALL | 0x1fff, 0, V9C),
    {"sir", F3(2, 0x30, 1) | rd(15), L3(F3(2, 0x30, 1)) | (~rd(15) & RD_ALL) | RS1_ALL, "i", 0, 0,
     0, V9},
    JMP6("flush", F3(2, 0x3b, 0), RD_ALL, "", 0, V8),
    JMP6("iflush", F3(2, 0x3b, 0), RD_ALL, "", A, V8),
    JMP6("return", F3(2, 0x39, 0), RD_ALL, "", 0, V9),
    TRIO("flushw", F3(2, 0x2b, 0), RD_ALL | RS1_ALL | 0x1fff, 0, V9),
    {"membar", 0x8143e000, 0x7ebc1f80, "K", 0, 0, 0, V9},
    {"stbar", 0x8143c000, L3(0x81400000) | RD_ALL | rs1(16) | 0x1fff, "", 0, 0, 0, V8},
    MEM6("prefetch", F3(3, 0x2d, 0), 0, "", ",*", 0, 0, 0, V9),
    MEMA("prefetcha", F3(3, 0x3d, 0), 0, "", ",*", 0, V9),

    // Shifts and arithmetic.
    SHIFT("sll", 0x25),
    SHIFT("sra", 0x27),
    SHIFT("srl", 0x26),
    SHIFTX("sllx", 0x25),
    SHIFTX("srax", 0x27),
    SHIFTX("srlx", 0x26),
    ALU("mulscc", 0x24, 0, 0, ALL),
    ALU("divscc", 0x1d, 0, 0, LITE),
    {"scan", F3(2, 0x2c, 0), L3(F3(2, 0x2c, 0)) | ASI_ALL, "1,2,d", 0, 0, 0, LITE},
    {"scan", F3(2, 0x2c, 1), L3(F3(2, 0x2c, 1)), "1,i,d", 0, 0, 0, LITE},
    {"scan", F3(2, 0x2c, 1), L3(F3(2, 0x2c, 1)), "i,1,d", 0, 0, 0, LITE},
    {"popc", F3(2, 0x2e, 0), L3(F3(2, 0x2e, 0)) | RS1_ALL | ASI_ALL, "2,d", 0, HW_POPC, 0, V9},
    {"popc", F3(2, 0x2e, 1), L3(F3(2, 0x2e, 1)) | RS1_ALL, "i,d", 0, HW_POPC, 0, V9},
    {"clr", F3(2, 0x02, 0), L3(F3(2, 0x02, 0)) | RS1_ALL | ASI_ALL | RS2_ALL, "d", A, 0, 0, ALL},
    {"clr", F3(2, 0x02, 1), L3(F3(2, 0x02, 1)) | RS1_ALL | SIMM_ALL, "d", A, 0, 0, ALL},
    MEM6("clr", F3(3, 0x04, 0), RD_ALL, "", "", A, 0, 0, ALL),
    MEM6("clrb", F3(3, 0x05, 0), RD_ALL, "", "", A, 0, 0, ALL),
    MEM6("clrh", F3(3, 0x06, 0), RD_ALL, "", "", A, 0, 0, ALL),
    MEM6("clrx", F3(3, 0x0e, 0), RD_ALL, "", "", A, 0, 0, V9),
    ALU("orcc", 0x12, 0, 0, ALL),
    ALU("orncc", 0x16, 0, 0, ALL),
    ALU("orn", 0x06, 0, 0, ALL),
    {"tst", F3(2, 0x12, 0), L3(F3(2, 0x12, 0)) | RD_ALL | RS1_ALL | ASI_ALL, "2", A, 0, 0, ALL},
    {"tst", F3(2, 0x12, 0), L3(F3(2, 0x12, 0)) | RD_ALL | ASI_ALL | RS2_ALL, "1", A, 0, 0, ALL},
    {"tst", F3(2, 0x12, 1), L3(F3(2, 0x12, 1)) | RD_ALL | SIMM_ALL, "1", A, 0, 0, ALL},

    // State registers.
    {"wr", F3(2, 0x30, 0), L3(F3(2, 0x30, 0)) | RD_ALL | ASI_ALL, "1,2,y", 0, 0, 0, ALL},
    {"wr", F3(2, 0x30, 1), L3(F3(2, 0x30, 1)) | RD_ALL, "1,i,y", 0, 0, 0, ALL},
    {"wr", F3(2, 0x30, 0), L3(F3(2, 0x30, 0)) | RD_ALL | ASI_ALL | RS2_ALL, "1,y", A | P, 0, 0,
     ALL},
    {"wr", F3(2, 0x30, 0), L3(F3(2, 0x30, 0)) | ASI_ALL, "1,2,m", 0, 0, 0, V8},
    {"wr", F3(2, 0x30, 1), L3(F3(2, 0x30, 1)), "1,i,m", 0, 0, 0, V8},
    {"wr", F3(2, 0x30, 0), L3(F3(2, 0x30, 0)) | ASI_ALL | RS2_ALL, "1,m", A | P, 0, 0, V8},
    {"wr", F3(2, 0x31, 0), L3(F3(2, 0x31, 0)) | RD_ALL | ASI_ALL, "1,2,p", 0, 0, 0, V32},
    {"wr", F3(2, 0x31, 1), L3(F3(2, 0x31, 1)) | RD_ALL, "1,i,p", 0, 0, 0, V32},
    {"wr", F3(2, 0x31, 0), L3(F3(2, 0x31, 0)) | RD_ALL | ASI_ALL | RS2_ALL, "1,p", A | P, 0, 0,
     V32},
    {"wr", F3(2, 0x32, 0), L3(F3(2, 0x32, 0)) | RD_ALL | ASI_ALL, "1,2,w", 0, 0, 0, V32},
    {"wr", F3(2, 0x32, 1), L3(F3(2, 0x32, 1)) | RD_ALL, "1,i,w", 0, 0, 0, V32},
    {"wr", F3(2, 0x32, 0), L3(F3(2, 0x32, 0)) | RD_ALL | ASI_ALL | RS2_ALL, "1,w", A | P, 0, 0,
     V32},
    {"wr", F3(2, 0x33, 0), L3(F3(2, 0x33, 0)) | RD_ALL | ASI_ALL, "1,2,t", 0, 0, 0, V32},
    {"wr", F3(2, 0x33, 1), L3(F3(2, 0x33, 1)) | RD_ALL, "1,i,t", 0, 0, 0, V32},
    {"wr", F3(2, 0x33, 0), L3(F3(2, 0x33, 0)) | RD_ALL | ASI_ALL | RS2_ALL, "1,t", A | P, 0, 0,
     V32},
    {"wr", F3(2, 0x30, 0) | rd(2), L3(F3(2, 0x30, 0)) | (~rd(2) & RD_ALL) | ASI_ALL, "1,2,E", 0, 0,
     0, V9},
    {"wr", F3(2, 0x30, 1) | rd(2), L3(F3(2, 0x30, 1)) | (~rd(2) & RD_ALL), "1,i,E", 0, 0, 0, V9},
    {"wr", F3(2, 0x30, 0) | rd(3), L3(F3(2, 0x30, 0)) | (~rd(3) & RD_ALL) | ASI_ALL, "1,2,o", 0, 0,
     0, V9},
    {"wr", F3(2, 0x30, 1) | rd(3), L3(F3(2, 0x30, 1)) | (~rd(3) & RD_ALL), "1,i,o", 0, 0, 0, V9},
    {"wr", F3(2, 0x30, 0) | rd(6), L3(F3(2, 0x30, 0)) | (~rd(6) & RD_ALL) | ASI_ALL, "1,2,s", 0, 0,
     0, V9},
    {"wr", F3(2, 0x30, 1) | rd(6), L3(F3(2, 0x30, 1)) | (~rd(6) & RD_ALL), "1,i,s", 0, 0, 0, V9},
    {"wr", F3(2, 0x30, 0) | rd(16), L3(F3(2, 0x30, 0)) | ASI_ALL, "1,2,_", 0, 0, 0, V9},
    {"wr", F3(2, 0x30, 1) | rd(16), L3(F3(2, 0x30, 1)), "1,i,_", 0, 0, 0, V9},
    {"wr", F3(2, 0x30, 0) | rd(14), L3(F3(2, 0x30, 0)) | (~rd(14) & RD_ALL) | ASI_ALL, "1,2,{", 0,
     0, HW2_ADP, V9M},
    {"wr", F3(2, 0x30, 1) | rd(14), L3(F3(2, 0x30, 1)) | (~rd(14) & RD_ALL), "1,i,{", 0, 0, HW2_ADP,
     V9M},
    // Writes of the named ancillary registers under their own name; wr
    // keeps the three-operand forms.
    {"pwr", F3(2, 0x30, 0) | rd(16), L3(F3(2, 0x30, 0)) | ASI_ALL, "1,2,_", A, 0, 0, V9M},
    {"pwr", F3(2, 0x30, 1) | rd(16), L3(F3(2, 0x30, 1)), "1,i,_", A, 0, 0, V9M},
    {"pwr", F3(2, 0x30, 0) | rd(16), L3(F3(2, 0x30, 0)) | ASI_ALL | RS2_ALL, "1,_", A | P, 0, 0,
     V9M},
    {"pause", F3(2, 0x30, 0) | rd(27), L3(F3(2, 0x30, 0)) | (~rd(27) & RD_ALL) | RS1_ALL | ASI_ALL,
     "2", 0, HW_PAUSE, 0, V9V},
    {"pause", F3(2, 0x30, 1) | rd(27), L3(F3(2, 0x30, 1)) | (~rd(27) & RD_ALL) | RS1_ALL, "i", 0,
     HW_PAUSE, 0, V9V},
    {"rd", F3(2, 0x28, 0), 0x40bfffff, "y,d", 0, 0, 0, ALL},
    {"rd", F3(2, 0x28, 0), 0x40b83fff, "M,d", 0, 0, 0, V8},
    {"rd", F3(2, 0x29, 0), L3(F3(2, 0x29, 0)) | RS1_ALL | 0x1fff, "p,d", 0, 0, 0, V32},
    {"rd", F3(2, 0x2a, 0), L3(F3(2, 0x2a, 0)) | RS1_ALL | 0x1fff, "w,d", 0, 0, 0, V32},
    {"rd", F3(2, 0x2b, 0), L3(F3(2, 0x2b, 0)) | RS1_ALL | 0x1fff, "t,d", 0, 0, 0, V32},
    {"rd", F3(2, 0x28, 0) | rs1(2), L3(F3(2, 0x28, 0)) | (~rs1(2) & RS1_ALL) | 0x1fff, "E,d", 0, 0,
     0, V9},
    {"rd", F3(2, 0x28, 0) | rs1(3), L3(F3(2, 0x28, 0)) | (~rs1(3) & RS1_ALL) | 0x1fff, "o,d", 0, 0,
     0, V9},
    {"rd", F3(2, 0x28, 0) | rs1(4), L3(F3(2, 0x28, 0)) | (~rs1(4) & RS1_ALL) | 0x1fff, "W,d", 0, 0,
     0, V9},
    {"rd", F3(2, 0x28, 0) | rs1(5), L3(F3(2, 0x28, 0)) | (~rs1(5) & RS1_ALL) | 0x1fff, "P,d", 0, 0,
     0, V9},
    {"rd", F3(2, 0x28, 0) | rs1(6), L3(F3(2, 0x28, 0)) | (~rs1(6) & RS1_ALL) | 0x1fff, "s,d", 0, 0,
     0, V9},
    {"rd", F3(2, 0x28, 0) | rs1(16), L3(F3(2, 0x28, 0)) | 0x1fff, "/,d", 0, 0, 0, V9},
    {"rd", F3(2, 0x28, 0) | rs1(13), L3(F3(2, 0x28, 0)) | (~rs1(13) & RS1_ALL) | 0x1fff, "&,d", 0,
     0, 0, M8},
    {"rd", F3(2, 0x28, 0) | rs1(14), L3(F3(2, 0x28, 0)) | (~rs1(14) & RS1_ALL) | 0x1fff, "{,d", 0,
     0, HW2_ADP, V9M},
    // The privileged register is the printed operand, so rs1 stays free.
    {"rdpr", F3(2, 0x2a, 0), 0x40a83fff, "?,d", 0, 0, 0, V9},
    {"wrpr", F3(2, 0x32, 0), L3(F3(2, 0x32, 0)) | ASI_ALL, "1,2,!", 0, 0, 0, V9},
    {"wrpr", F3(2, 0x32, 1), L3(F3(2, 0x32, 1)), "1,i,!", 0, 0, 0, V9},
    {"wrpr", F3(2, 0x32, 0), L3(F3(2, 0x32, 0)) | ASI_ALL | RS2_ALL, "1,!", 0, 0, 0, V9},
    {"rdhpr", F3(2, 0x29, 0), L3(F3(2, 0x29, 0)) | 0x1fff, "$,d", 0, 0, 0, V9C},
    {"wrhpr", F3(2, 0x33, 0), L3(F3(2, 0x33, 0)) | ASI_ALL, "1,2,%", 0, 0, 0, V9C},
    {"wrhpr", F3(2, 0x33, 1), L3(F3(2, 0x33, 1)), "1,i,%", 0, 0, 0, V9C},
    {"wrhpr", F3(2, 0x33, 0), L3(F3(2, 0x33, 0)) | ASI_ALL | RS2_ALL, "1,%", 0, 0, 0, V9C},

    // Moves and logic.
    {"mov", 0x80100000, 0x41efffe0, "2,d", A, 0, 0, ALL},
    {"mov", F3(2, 0x02, 1), L3(F3(2, 0x02, 1)) | RS1_ALL, "i,d", A, 0, 0, ALL},
    {"mov", 0x80100000, 0x41e83fff, "1,d", A, 0, 0, ALL},
    {"mov", F3(2, 0x28, 0), 0x40bfffff, "y,d", A, 0, 0, ALL},
    {"mov", F3(2, 0x30, 0), L3(F3(2, 0x30, 0)) | RD_ALL | RS1_ALL | ASI_ALL, "2,y", A, 0, 0, ALL},
    {"mov", F3(2, 0x30, 1), L3(F3(2, 0x30, 1)) | RD_ALL | RS1_ALL, "i,y", A, 0, 0, ALL},
    // The remaining state-register moves: reads, then writes from %g0 and a
    // register or an immediate.
    {"mov", F3(2, 0x28, 0), 0x40b83fff, "M,d", A, 0, 0, V8},
    {"mov", F3(2, 0x29, 0), L3(F3(2, 0x29, 0)) | RS1_ALL | 0x1fff, "p,d", A, 0, 0, V32},
    {"mov", F3(2, 0x2a, 0), L3(F3(2, 0x2a, 0)) | RS1_ALL | 0x1fff, "w,d", A, 0, 0, V32},
    {"mov", F3(2, 0x2b, 0), L3(F3(2, 0x2b, 0)) | RS1_ALL | 0x1fff, "t,d", A, 0, 0, V32},
    {"mov", F3(2, 0x30, 0), L3(F3(2, 0x30, 0)) | RS1_ALL | ASI_ALL, "2,m", A, 0, 0, V8},
    {"mov", F3(2, 0x30, 1), L3(F3(2, 0x30, 1)) | RS1_ALL, "i,m", A, 0, 0, V8},
    {"mov", F3(2, 0x31, 0), L3(F3(2, 0x31, 0)) | RD_ALL | RS1_ALL | ASI_ALL, "2,p", A, 0, 0, V32},
    {"mov", F3(2, 0x31, 1), L3(F3(2, 0x31, 1)) | RD_ALL | RS1_ALL, "i,p", A, 0, 0, V32},
    {"mov", F3(2, 0x32, 0), L3(F3(2, 0x32, 0)) | RD_ALL | RS1_ALL | ASI_ALL, "2,w", A, 0, 0, V32},
    {"mov", F3(2, 0x32, 1), L3(F3(2, 0x32, 1)) | RD_ALL | RS1_ALL, "i,w", A, 0, 0, V32},
    {"mov", F3(2, 0x33, 0), L3(F3(2, 0x33, 0)) | RD_ALL | RS1_ALL | ASI_ALL, "2,t", A, 0, 0, V32},
    {"mov", F3(2, 0x33, 1), L3(F3(2, 0x33, 1)) | RD_ALL | RS1_ALL, "i,t", A, 0, 0, V32},
    ALU("or", 0x02, 0, 0, ALL),
    ALU_R("bset", 0x02, A, ALL),
    ALU("andn", 0x05, 0, 0, ALL),
    ALU("andncc", 0x15, 0, 0, ALL),
    ALU_R("bclr", 0x05, A, ALL),
    {"cmp", F3(2, 0x14, 0), L3(F3(2, 0x14, 0)) | RD_ALL | ASI_ALL, "1,2", 0, 0, 0, ALL},
    {"cmp", 0x80a02000, 0x7f580000, "1,i", 0, 0, 0, ALL},
    ALU("sub", 0x04, 0, 0, ALL),
    ALU("subcc", 0x14, 0, 0, ALL),
    ALU("subx", 0x0c, 0, 0, V7),
    ALU("subc", 0x0c, A, 0, V9),
    ALU("subxcc", 0x1c, 0, 0, V7),
    ALU("subccc", 0x1c, A, 0, V9),
    ALU("and", 0x01, 0, 0, ALL),
    ALU("andcc", 0x11, 0, 0, ALL),
    {"dec", F3(2, 0x04, 1) | 1, L3(F3(2, 0x04, 1)) | 0x1ffe, "r", A, 0, 0, ALL},
    {"dec", F3(2, 0x04, 1), L3(F3(2, 0x04, 1)), "i,r", A, 0, 0, ALL},
    {"deccc", F3(2, 0x14, 1) | 1, L3(F3(2, 0x14, 1)) | 0x1ffe, "r", A, 0, 0, ALL},
    {"deccc", F3(2, 0x14, 1), L3(F3(2, 0x14, 1)), "i,r", A, 0, 0, ALL},
    {"inc", 0x80002001, 0x41f81ffe, "r", A, 0, 0, ALL},
    {"inc", F3(2, 0x00, 1), L3(F3(2, 0x00, 1)), "i,r", A, 0, 0, ALL},
    {"inccc", F3(2, 0x10, 1) | 1, L3(F3(2, 0x10, 1)) | 0x1ffe, "r", A, 0, 0, ALL},
    {"inccc", F3(2, 0x10, 1), L3(F3(2, 0x10, 1)), "i,r", A, 0, 0, ALL},
    {"btst", F3(2, 0x11, 0), L3(F3(2, 0x11, 0)) | RD_ALL | ASI_ALL, "2,1", A, 0, 0, ALL},
    {"btst", F3(2, 0x11, 1), L3(F3(2, 0x11, 1)) | RD_ALL, "i,1", A, 0, 0, ALL},
    {"neg", 0x80200000, 0x41dfffe0, "O", A, 0, 0, ALL},
    {"neg", F3(2, 0x04, 0), L3(F3(2, 0x04, 0)) | RS1_ALL | ASI_ALL, "2,d", A, 0, 0, ALL},
    ALU("add", 0x00, 0, 0, ALL),
    ALU("addcc", 0x10, 0, 0, ALL),
    ALU("addx", 0x08, 0, 0, V7),
    ALU("addc", 0x08, A, 0, V9),
    ALU("addxcc", 0x18, 0, 0, V7),
    ALU("addccc", 0x18, A, 0, V9),
    ALU("smul", 0x0b, 0, HW_MUL32, V8),
    ALU("smulcc", 0x1b, 0, HW_MUL32, V8),
    ALU("umul", 0x0a, 0, HW_MUL32, V8),
    ALU("umulcc", 0x1a, 0, HW_MUL32, V8),
    ALU("sdiv", 0x0f, 0, HW_DIV32, V8),
    ALU("sdivcc", 0x1f, 0, HW_DIV32, V8),
    ALU("udiv", 0x0e, 0, HW_DIV32, V8),
    ALU("udivcc", 0x1e, 0, HW_DIV32, V8),
    ALU("mulx", 0x09, 0, 0, V9),
    ALU("sdivx", 0x2d, 0, 0, V9),
    ALU("udivx", 0x0d, 0, 0, V9),

    // Calls.
    {"call", 0x40000000, 0x80000000, "L", D | J, 0, 0, ALL},
    {"call", 0x40000000, 0x80000000, "L,#", D | J, 0, 0, ALL},
    {"call", 0x9fc00000, 0x60383fe0, "1+2", D | J, 0, 0, ALL},
    {"call", 0x9fc00000, 0x60383fff, "1", D | J, 0, 0, ALL},
    {"call", 0x9fc02000, 0x60380000, "1+i", D | J, 0, 0, ALL},
    {"call", 0x9fc02000, 0x60380000, "i+1", D | J, 0, 0, ALL},
    {"call", 0x9fc02000, 0x60380000 | RS1_ALL, "i", D | J, 0, 0, ALL},
    {"call", 0x9fc02000, 0x60381fff, "1", D | J, 0, 0, ALL},
    // The register forms also take the register-count operand.
    {"call", 0x9fc00000, 0x60383fe0, "1+2,#", D | J, 0, 0, ALL},
    {"call", 0x9fc00000, 0x60383fff, "1,#", D | J, 0, 0, ALL},
    {"call", 0x9fc02000, 0x60380000, "1+i,#", D | J, 0, 0, ALL},
    {"call", 0x9fc02000, 0x60380000, "i+1,#", D | J, 0, 0, ALL},
    {"call", 0x9fc02000, 0x60380000 | RS1_ALL, "i,#", D | J, 0, 0, ALL},
    {"call", 0x9fc02000, 0x60381fff, "1,#", D | J, 0, 0, ALL},

    // Branches and traps, interleaved in condition order.
    BR("b", 0x8, D | U),
    TR("ta", 0x8, 0),
    BR("ba", 0x8, D | A | U),
    TR("t", 0x8, A),
    BR("bcc", 0xd, D | C),
    TR("tcc", 0xd, 0),
    BR("bcs", 0x5, D | C),
    TR("tcs", 0x5, 0),
    BR("be", 0x1, D | C),
    TR("te", 0x1, 0),
    BR("beq", 0x1, D | A | C),
    TR("teq", 0x1, A),
    BR("bg", 0xa, D | C),
    TR("tg", 0xa, 0),
    BR("bgt", 0xa, D | A | C),
    TR("tgt", 0xa, A),
    BR("bge", 0xb, D | C),
    TR("tge", 0xb, 0),
    BR("bgeu", 0xd, D | A | C),
    TR("tgeu", 0xd, A),
    BR("bgu", 0xc, D | C),
    TR("tgu", 0xc, 0),
    BR("bl", 0x3, D | C),
    TR("tl", 0x3, 0),
    BR("blt", 0x3, D | A | C),
    TR("tlt", 0x3, A),
    BR("ble", 0x2, D | C),
    TR("tle", 0x2, 0),
    BR("bleu", 0x4, D | C),
    TR("tleu", 0x4, 0),
    BR("blu", 0x5, D | A | C),
    TR("tlu", 0x5, A),
    BR("bn", 0x0, D | C),
    TR("tn", 0x0, 0),
    BR("bne", 0x9, D | C),
    TR("tne", 0x9, 0),
    BR("bneg", 0x6, D | C),
    TR("tneg", 0x6, 0),
    BR("bnz", 0x9, D | A | C),
    TR("tnz", 0x9, A),
    BR("bpos", 0xe, D | C),
    TR("tpos", 0xe, 0),
    BR("bvc", 0xf, D | C),
    TR("tvc", 0xf, 0),
    BR("bvs", 0x7, D | C),
    TR("tvs", 0x7, 0),
    BR("bz", 0x1, D | A | C),
    TR("tz", 0x1, A),
    BRR("brnz", 5),
    BRR("brz", 1),
    BRR("brgez", 7),
    BRR("brlz", 3),
    BRR("brlez", 2),
    BRR("brgz", 6),
    CWB("cwbe", 0x1, C),
    CXB("cxbe", 0x1, C),
    CWB("cwbz", 0x1, C | A),
    CXB("cxbz", 0x1, C | A),
    CWB("cwble", 0x2, C),
    CXB("cxble", 0x2, C),
    CWB("cwbl", 0x3, C),
    CXB("cxbl", 0x3, C),
    CWB("cwbleu", 0x4, C),
    CXB("cxbleu", 0x4, C),
    CWB("cwbcs", 0x5, C),
    CXB("cxbcs", 0x5, C),
    CWB("cwblu", 0x5, C | A),
    CXB("cxblu", 0x5, C | A),
    CWB("cwbneg", 0x6, C),
    CXB("cxbneg", 0x6, C),
    CWB("cwbvs", 0x7, C),
    CXB("cxbvs", 0x7, C),
    CWB("cwbne", 0x9, C),
    CXB("cxbne", 0x9, C),
    CWB("cwbnz", 0x9, C | A),
    CXB("cxbnz", 0x9, C | A),
    CWB("cwbg", 0xa, C),
    CXB("cxbg", 0xa, C),
    CWB("cwbge", 0xb, C),
    CXB("cxbge", 0xb, C),
    CWB("cwbgu", 0xc, C),
    CXB("cxbgu", 0xc, C),
    CWB("cwbcc", 0xd, C),
    CXB("cxbcc", 0xd, C),
    CWB("cwbgeu", 0xd, C | A),
    CXB("cxbgeu", 0xd, C | A),
    CWB("cwbpos", 0xe, C),
    CXB("cxbpos", 0xe, C),
    CWB("cwbvc", 0xf, C),
    CXB("cxbvc", 0xf, C),

    // Conditional moves.
    MOVR("movrne", 5, 0),
    MOVR("movre", 1, 0),
    MOVR("movrgez", 7, 0),
    MOVR("movrlz", 3, 0),
    MOVR("movrlez", 2, 0),
    MOVR("movrgz", 6, 0),
    MOVR("movrnz", 5, A),
    MOVR("movrz", 1, A),
    FMOVR("fmovrsne", 5, 1, "f,g", 0),
    FMOVR("fmovrse", 1, 1, "f,g", 0),
    FMOVR("fmovrsgez", 7, 1, "f,g", 0),
    FMOVR("fmovrslz", 3, 1, "f,g", 0),
    FMOVR("fmovrslez", 2, 1, "f,g", 0),
    FMOVR("fmovrsgz", 6, 1, "f,g", 0),
    FMOVR("fmovrsnz", 5, 1, "f,g", A),
    FMOVR("fmovrsz", 1, 1, "f,g", A),
    FMOVR("fmovrdne", 5, 2, "B,H", 0),
    FMOVR("fmovrde", 1, 2, "B,H", 0),
    FMOVR("fmovrdgez", 7, 2, "B,H", 0),
    FMOVR("fmovrdlz", 3, 2, "B,H", 0),
    FMOVR("fmovrdlez", 2, 2, "B,H", 0),
    FMOVR("fmovrdgz", 6, 2, "B,H", 0),
    FMOVR("fmovrdnz", 5, 2, "B,H", A),
    FMOVR("fmovrdz", 1, 2, "B,H", A),
    FMOVR("fmovrqne", 5, 3, "R,J", 0),
    FMOVR("fmovrqe", 1, 3, "R,J", 0),
    FMOVR("fmovrqgez", 7, 3, "R,J", 0),
    FMOVR("fmovrqlz", 3, 3, "R,J", 0),
    FMOVR("fmovrqlez", 2, 3, "R,J", 0),
    FMOVR("fmovrqgz", 6, 3, "R,J", 0),
    FMOVR("fmovrqnz", 5, 3, "R,J", A),
    FMOVR("fmovrqz", 1, 3, "R,J", A),
    MOVI("mova", 0x8, 0),
    MOVF("mova", 0x8, 0),
    MOVI("movcc", 0xd, 0),
    MOVI("movgeu", 0xd, A),
    MOVI("movcs", 0x5, 0),
    MOVI("movlu", 0x5, A),
    MOVI("move", 0x1, 0),
    MOVF("move", 0x9, 0),
    MOVI("movg", 0xa, 0),
    MOVF("movg", 0x6, 0),
    MOVI("movge", 0xb, 0),
    MOVF("movge", 0xb, 0),
    MOVI("movgu", 0xc, 0),
    MOVI("movl", 0x3, 0),
    MOVF("movl", 0x4, 0),
    MOVI("movle", 0x2, 0),
    MOVF("movle", 0xd, 0),
    MOVI("movleu", 0x4, 0),
    MOVF("movlg", 0x2, 0),
    MOVI("movn", 0x0, 0),
    MOVF("movn", 0x0, 0),
    MOVI("movne", 0x9, 0),
    MOVF("movne", 0x1, 0),
    MOVI("movneg", 0x6, 0),
    MOVI("movnz", 0x9, A),
    MOVF("movnz", 0x1, A),
    MOVF("movo", 0xf, 0),
    MOVI("movpos", 0xe, 0),
    MOVF("movu", 0x7, 0),
    MOVF("movue", 0xa, 0),
    MOVF("movug", 0x5, 0),
    MOVF("movuge", 0xc, 0),
    MOVF("movul", 0x3, 0),
    MOVF("movule", 0xe, 0),
    MOVI("movvc", 0xf, 0),
    MOVI("movvs", 0x7, 0),
    MOVI("movz", 0x1, A),
    MOVF("movz", 0x9, A),
#define FMOVSZ(n, ci, cf, fl)                                                 \
  FMOVI("fmovd" n, ci, 2, "B,H", fl), FMOVF("fmovd" n, cf, 2, "B,H", fl),     \
      FMOVI("fmovq" n, ci, 3, "R,J", fl), FMOVF("fmovq" n, cf, 3, "R,J", fl), \
      FMOVI("fmovs" n, ci, 1, "f,g", fl), FMOVF("fmovs" n, cf, 1, "f,g", fl)
#define FMOVSZI(n, ci, fl)                                                \
  FMOVI("fmovd" n, ci, 2, "B,H", fl), FMOVI("fmovq" n, ci, 3, "R,J", fl), \
      FMOVI("fmovs" n, ci, 1, "f,g", fl)
#define FMOVSZF(n, cf, fl)                                                \
  FMOVF("fmovd" n, cf, 2, "B,H", fl), FMOVF("fmovq" n, cf, 3, "R,J", fl), \
      FMOVF("fmovs" n, cf, 1, "f,g", fl)
    FMOVSZ("a", 0x8, 0x8, 0),
    FMOVSZI("cc", 0xd, 0),
    FMOVSZI("cs", 0x5, 0),
    FMOVSZ("e", 0x1, 0x9, 0),
    FMOVSZ("g", 0xa, 0x6, 0),
    FMOVSZ("ge", 0xb, 0xb, 0),
    FMOVSZI("geu", 0xd, A),
    FMOVSZI("gu", 0xc, 0),
    FMOVSZ("l", 0x3, 0x4, 0),
    FMOVSZ("le", 0x2, 0xd, 0),
    FMOVSZI("leu", 0x4, 0),
    FMOVSZF("lg", 0x2, 0),
    FMOVSZI("lu", 0x5, A),
    FMOVSZ("n", 0x0, 0x0, 0),
    FMOVSZ("ne", 0x9, 0x1, 0),
    FMOVSZI("neg", 0x6, 0),
    FMOVSZ("nz", 0x9, 0x1, A),
    FMOVSZF("o", 0xf, 0),
    FMOVSZI("pos", 0xe, 0),
    FMOVSZF("u", 0x7, 0),
    FMOVSZF("ue", 0xa, 0),
    FMOVSZF("ug", 0x5, 0),
    FMOVSZF("uge", 0xc, 0),
    FMOVSZF("ul", 0x3, 0),
    FMOVSZF("ule", 0xe, 0),
    FMOVSZI("vc", 0xf, 0),
    FMOVSZI("vs", 0x7, 0),
    FMOVSZ("z", 0x1, 0x9, A),

    // Floating-point and coprocessor branches, interleaved in condition order.
    FBR("fb", 0x8, D | U | FB),
    CBR("cb", 0x8, D | U),
    FBR("fba", 0x8, D | A | U | FB),
    CBR("cba", 0x8, D | A | U),
    FBR("fbe", 0x9, D | C | FB),
    CBR("cb0", 0x9, D | C),
    FBR("fbz", 0x9, D | A | C | FB),
    FBR("fbg", 0x6, D | C | FB),
    CBR("cb2", 0x6, D | C),
    FBR("fbge", 0xb, D | C | FB),
    CBR("cb02", 0xb, D | C),
    FBR("fbl", 0x4, D | C | FB),
    CBR("cb1", 0x4, D | C),
    FBR("fble", 0xd, D | C | FB),
    CBR("cb01", 0xd, D | C),
    FBR("fblg", 0x2, D | C | FB),
    CBR("cb12", 0x2, D | C),
    FBR("fbn", 0x0, D | U | FB),
    CBR("cbn", 0x0, D | U),
    FBR("fbne", 0x1, D | C | FB),
    CBR("cb123", 0x1, D | C),
    FBR("fbnz", 0x1, D | A | C | FB),
    FBR("fbo", 0xf, D | C | FB),
    CBR("cb012", 0xf, D | C),
    FBR("fbu", 0x7, D | C | FB),
    CBR("cb3", 0x7, D | C),
    FBR("fbue", 0xa, D | C | FB),
    CBR("cb03", 0xa, D | C),
    FBR("fbug", 0x5, D | C | FB),
    CBR("cb23", 0x5, D | C),
    FBR("fbuge", 0xc, D | C | FB),
    CBR("cb023", 0xc, D | C),
    FBR("fbul", 0x3, D | C | FB),
    CBR("cb13", 0x3, D | C),
    FBR("fbule", 0xe, D | C | FB),
    CBR("cb013", 0xe, D | C),

    JMP6("jmp", F3(2, 0x38, 0), RD_ALL, "", D | U, ALL),
    {"nop", 0x01000000, 0xfeffffff, "", 0, 0, 0, ALL},
    {"set", 0x01000000, 0xc0c00000, "S0,d", A, 0, 0, ALL},
    {"setuw", 0x01000000, 0xc0c00000, "S0,d", A, 0, 0, ALL},
    {"setsw", 0x01000000, 0xc0c00000, "S0,d", A, 0, 0, ALL},
    {"setx", 0x01000000, 0xc0c00000, "S0,1,d", A, 0, 0, V9},
    {"sethi", 0x01000000, 0xc0c00000, "h,d", 0, 0, 0, ALL},
    ALU("taddcc", 0x20, 0, 0, ALL),
    ALU("taddcctv", 0x22, 0, 0, ALL),
    ALU("tsubcc", 0x21, 0, 0, ALL),
    ALU("tsubcctv", 0x23, 0, 0, ALL),
    {"unimp", 0x00000000, 0xffc00000, "n", 0, 0, 0, V32},
    {"illtrap", 0x00000000, 0xffc00000, "n", 0, 0, 0, V9},
    ALU("xnor", 0x07, 0, 0, ALL),
    ALU("xnorcc", 0x17, 0, 0, ALL),
    ALU("xor", 0x03, 0, 0, ALL),
    ALU("xorcc", 0x13, 0, 0, ALL),
    {"not", F3(2, 0x07, 0), L3(F3(2, 0x07, 0)) | ASI_ALL | RS2_ALL, "1,d", A, 0, 0, ALL},
    {"not", F3(2, 0x07, 0), L3(F3(2, 0x07, 0)) | ASI_ALL | RS2_ALL, "r", A, 0, 0, ALL},
    ALU_R("btog", 0x03, A, ALL),

    // Floating point.
    FPOP1("fdtoi", 0xd2, "B,g", RS1_ALL, 0, 0, ALL),
    FPOP1("fstoi", 0xd1, "f,g", RS1_ALL, 0, 0, ALL),
    FPOP1("fqtoi", 0xd3, "R,g", RS1_ALL, 0, 0, ALL),
    FPOP1("fdtox", 0x82, "B,H", RS1_ALL, 0, 0, V9),
    FPOP1("fstox", 0x81, "f,H", RS1_ALL, 0, 0, V9),
    FPOP1("fqtox", 0x83, "R,H", RS1_ALL, 0, 0, V9),
    FPOP1("fitod", 0xc8, "f,H", RS1_ALL, 0, 0, ALL),
    FPOP1("fitos", 0xc4, "f,g", RS1_ALL, 0, 0, ALL),
    FPOP1("fitoq", 0xcc, "f,J", RS1_ALL, 0, 0, ALL),
    FPOP1("fxtod", 0x88, "B,H", RS1_ALL, 0, 0, V9),
    FPOP1("fxtos", 0x84, "B,g", RS1_ALL, 0, 0, V9),
    FPOP1("fxtoq", 0x8c, "B,J", RS1_ALL, 0, 0, V9),
    FPOP1("fdtoq", 0xce, "B,J", RS1_ALL, 0, 0, ALL),
    FPOP1("fdtos", 0xc6, "B,g", RS1_ALL, 0, 0, ALL),
    FPOP1("fqtod", 0xcb, "R,H", RS1_ALL, 0, 0, ALL),
    FPOP1("fqtos", 0xc7, "R,g", RS1_ALL, 0, 0, ALL),
    FPOP1("fstod", 0xc9, "f,H", RS1_ALL, 0, 0, ALL),
    FPOP1("fstoq", 0xcd, "f,J", RS1_ALL, 0, 0, ALL),
    FPOP1("fdivd", 0x4e, "v,B,H", 0, 0, 0, ALL),
    FPOP1("fdivq", 0x4f, "V,R,J", 0, 0, 0, ALL),
    FPOP1("fdivx", 0x4f, "V,R,J", 0, A, 0, ALL),
    FPOP1("fdivs", 0x4d, "e,f,g", 0, 0, 0, ALL),
    FPOP1("fmuld", 0x4a, "v,B,H", 0, 0, 0, ALL),
    FPOP1("fmulq", 0x4b, "V,R,J", 0, 0, 0, ALL),
    FPOP1("fmulx", 0x4b, "V,R,J", 0, A, 0, ALL),
    FPOP1("fmuls", 0x49, "e,f,g", 0, 0, 0, ALL),
    FPOP1("fdmulq", 0x6e, "v,B,J", 0, 0, 0, ALL),
    FPOP1("fdmulx", 0x6e, "v,B,J", 0, A, 0, ALL),
    FPOP1("fsmuld", 0x69, "e,f,H", 0, 0, HW_FSMULD, V8),
    FPOP1("fsqrtd", 0x2a, "B,H", RS1_ALL, 0, 0, V7),
    FPOP1("fsqrtq", 0x2b, "R,J", RS1_ALL, 0, 0, V7),
    FPOP1("fsqrtx", 0x2b, "R,J", RS1_ALL, A, 0, V7),
    FPOP1("fsqrts", 0x29, "f,g", RS1_ALL, 0, 0, V7),
    FPOP1("fabsd", 0x0a, "B,H", RS1_ALL, 0, 0, V9),
    FPOP1("fabsq", 0x0b, "R,J", RS1_ALL, 0, 0, V9),
    FPOP1("fabsx", 0x0b, "R,J", RS1_ALL, A, 0, V9),
    FPOP1("fabss", 0x09, "f,g", RS1_ALL, 0, 0, ALL),
    FPOP1("fmovd", 0x02, "B,H", RS1_ALL, 0, 0, V9),
    FPOP1("fmovq", 0x03, "R,J", RS1_ALL, 0, 0, V9),
    FPOP1("fmovx", 0x03, "R,J", RS1_ALL, A, 0, V9),
    FPOP1("fmovs", 0x01, "f,g", RS1_ALL, 0, 0, ALL),
    FPOP1("fnegd", 0x06, "B,H", RS1_ALL, 0, 0, V9),
    FPOP1("fnegq", 0x07, "R,J", RS1_ALL, 0, 0, V9),
    FPOP1("fnegx", 0x07, "R,J", RS1_ALL, A, 0, V9),
    FPOP1("fnegs", 0x05, "f,g", RS1_ALL, 0, 0, ALL),
    {"faddd", 0x81a00840, 0x405837a0, "v,B,H", FP, 0, 0, ALL},
    FPOP1("faddq", 0x43, "V,R,J", 0, 0, 0, ALL),
    FPOP1("faddx", 0x43, "V,R,J", 0, A, 0, ALL),
    FPOP1("fadds", 0x41, "e,f,g", 0, 0, 0, ALL),
    FPOP1("fsubd", 0x46, "v,B,H", 0, 0, 0, ALL),
    FPOP1("fsubq", 0x47, "V,R,J", 0, 0, 0, ALL),
    FPOP1("fsubx", 0x47, "V,R,J", 0, A, 0, ALL),
    FPOP1("fsubs", 0x45, "e,f,g", 0, 0, 0, ALL),
    FCMP("fcmpd", 0x52, "v", "B"),
    FCMP("fcmped", 0x56, "v", "B"),
    FCMP("fcmpq", 0x53, "V", "R"),
    FCMP("fcmpeq", 0x57, "V", "R"),
    FCMPA("fcmpx", 0x53, "V", "R"),
    FCMPA("fcmpex", 0x57, "V", "R"),
    FCMP("fcmps", 0x51, "e", "f"),
    FCMP("fcmpes", 0x55, "e", "f"),

    // Embedded floating point (coprocessor space).
    EF1("efitod", 0xc8, "f,H", RS1_ALL),
    EF1("efitos", 0xc4, "f,g", RS1_ALL),
    EF1("efdtoi", 0xd2, "B,g", RS1_ALL),
    EF1("efstoi", 0xd1, "f,g", RS1_ALL),
    EF1("efstod", 0xc9, "f,H", RS1_ALL),
    EF1("efdtos", 0xc6, "B,g", RS1_ALL),
    EF1("efmovs", 0x01, "f,g", RS1_ALL),
    EF1("efnegs", 0x05, "f,g", RS1_ALL),
    EF1("efabss", 0x09, "f,g", RS1_ALL),
    EF1("efsqrtd", 0x2a, "B,H", RS1_ALL),
    EF1("efsqrts", 0x29, "f,g", RS1_ALL),
    EF1("efaddd", 0x42, "v,B,H", 0),
    EF1("efadds", 0x41, "e,f,g", 0),
    EF1("efsubd", 0x46, "v,B,H", 0),
    EF1("efsubs", 0x45, "e,f,g", 0),
    EF1("efdivd", 0x4e, "v,B,H", 0),
    EF1("efdivs", 0x4d, "e,f,g", 0),
    EF1("efmuld", 0x4a, "v,B,H", 0),
    EF1("efmuls", 0x49, "e,f,g", 0),
    EF1("efsmuld", 0x69, "e,f,H", 0),
    EF2("efcmpd", 0x52, "v,B"),
    EF2("efcmped", 0x56, "v,B"),
    EF2("efcmps", 0x51, "e,f"),
    EF2("efcmpes", 0x55, "e,f"),

    // Coprocessor operate and the SPARClet/LEON multiply-accumulate.
    {"cpop1", F3(2, 0x36, 0), L3(F3(2, 0x36, 0)) & ~IMM, "x,1,2,D", 0, 0, 0, V32},
    {"cpop2", F3(2, 0x37, 0), L3(F3(2, 0x37, 0)) & ~IMM, "x,1,2,D", 0, 0, 0, V32},
    ALU("umac", 0x3e, 0, 0, LETLEON),
    ALU("smac", 0x3f, 0, 0, LETLEON),
    ALU("umacd", 0x2e, 0, 0, LET),
    ALU("smacd", 0x2f, 0, 0, LET),
    ALU("umuld", 0x09, 0, 0, LET),
    ALU("smuld", 0x0d, 0, 0, LET),
    ALU("shuffle", 0x2d, 0, 0, LET),

    // SPARClet coprocessor: context registers, the data queue and branches on
    // its e, f and r conditions (bits 1, 2 and 4 of cond; bit 8 negates).
    {"crdcxt", F3F(2, 0x36, 4), L3F(F3F(2, 0x36, 4)) | RS2_ALL, "U,d", 0, 0, 0, LET},
    {"cwrcxt", F3F(2, 0x36, 3), L3F(F3F(2, 0x36, 3)) | RS2_ALL, "1,u", 0, 0, 0, LET},
    {"cpush", F3F(2, 0x36, 0), L3F(F3F(2, 0x36, 0)) | RD_ALL, "1,2", 0, 0, 0, LET},
    {"cpush", F3F(2, 0x36, 0), L3F(F3F(2, 0x36, 0)) | RD_ALL | RS2_ALL, "1", 0, 0, 0, LET},
    {"cpusha", F3F(2, 0x36, 1), L3F(F3F(2, 0x36, 1)) | RD_ALL, "1,2", 0, 0, 0, LET},
    {"cpusha", F3F(2, 0x36, 1), L3F(F3F(2, 0x36, 1)) | RD_ALL | RS2_ALL, "1", 0, 0, 0, LET},
    {"cpull", F3F(2, 0x36, 2), L3F(F3F(2, 0x36, 2)) | RS1_ALL | RS2_ALL, "d", 0, 0, 0, LET},
    CBLET("cbe", 0x1),
    CBLET("cbf", 0x2),
    CBLET("cbef", 0x3),
    CBLET("cbr", 0x4),
    CBLET("cber", 0x5),
    CBLET("cbfr", 0x6),
    CBLET("cbefr", 0x7),
    CBLET("cbne", 0x9),
    CBLET("cbnf", 0xa),
    CBLET("cbnef", 0xb),
    CBLET("cbnr", 0xc),
    CBLET("cbner", 0xd),
    CBLET("cbnfr", 0xe),
    CBLET("cbnefr", 0xf),

    // Compare and swap.
    {"casa", 0xc1e00000, 0x00182000, "[1]A,2,d", 0, 0, 0, LEONV9},
    {"casa", F3(3, 0x3c, 1), L3(F3(3, 0x3c, 1)), "[1]o,2,d", 0, 0, 0, V9},
    {"casxa", F3(3, 0x3e, 0), L3(F3(3, 0x3e, 0)), "[1]A,2,d", 0, 0, 0, V9},
    {"casxa", F3(3, 0x3e, 1), L3(F3(3, 0x3e, 1)), "[1]o,2,d", 0, 0, 0, V9},
    // Instruction prefetch is bn,a,pt %xcc.
    {"iprefetch", F2(0, 1) | 0x00200000 | BPRED | ANNUL,
     LBPX(F2(0, 1) | 0x00200000 | BPRED | ANNUL), "G", A, 0, 0, V9},
    {"signx", F3(2, 0x27, 0), L3(F3(2, 0x27, 0)) | ASI_ALL | RS2_ALL, "1,d", A, 0, 0, V9},
    {"signx", F3(2, 0x27, 0), L3(F3(2, 0x27, 0)) | ASI_ALL | RS2_ALL, "r", A, 0, 0, V9},
    {"clruw", F3(2, 0x26, 0), L3(F3(2, 0x26, 0)) | ASI_ALL | RS2_ALL, "1,d", A, 0, 0, V9},
    {"clruw", F3(2, 0x26, 0), L3(F3(2, 0x26, 0)) | ASI_ALL | RS2_ALL, "r", A, 0, 0, V9},
    {"cas", F3(3, 0x3c, 0) | asi(0x80), L3(F3(3, 0x3c, 0)) | asi(0x7f), "[1],2,d", A, 0, 0, V9},
    {"casl", F3(3, 0x3c, 0) | asi(0x88), L3(F3(3, 0x3c, 0)) | asi(0x77), "[1],2,d", A, 0, 0, V9},
    {"casx", F3(3, 0x3e, 0) | asi(0x80), L3(F3(3, 0x3e, 0)) | asi(0x7f), "[1],2,d", A, 0, 0, V9},
    {"casxl", F3(3, 0x3e, 0) | asi(0x88), L3(F3(3, 0x3e, 0)) | asi(0x77), "[1],2,d", A, 0, 0, V9},
    VIS("shutdown", 0x080, "", RD_ALL | RS1_ALL | RS2_ALL, HW_VIS, V9A),

    // Visual instructions.
    VIS("fpadd16", 0x050, "v,B,H", 0, HW_VIS, V9A),
    VIS("fpadd16s", 0x051, "e,f,g", 0, HW_VIS, V9A),
    VIS("fpadd32", 0x052, "v,B,H", 0, HW_VIS, V9A),
    VIS("fpadd32s", 0x053, "e,f,g", 0, HW_VIS, V9A),
    VIS("fpsub16", 0x054, "v,B,H", 0, HW_VIS, V9A),
    VIS("fpsub16s", 0x055, "e,f,g", 0, HW_VIS, V9A),
    VIS("fpsub32", 0x056, "v,B,H", 0, HW_VIS, V9A),
    VIS("fpsub32s", 0x057, "e,f,g", 0, HW_VIS, V9A),
    VIS("fpack32", 0x03a, "v,B,H", 0, HW_VIS, V9A),
    VIS("fpack16", 0x03b, "B,g", RS1_ALL, HW_VIS, V9A),
    VIS("fpackfix", 0x03d, "B,g", RS1_ALL, HW_VIS, V9A),
    VIS("fexpand", 0x04d, "f,H", RS1_ALL, HW_VIS, V9A),
    VIS("fpmerge", 0x04b, "e,f,H", 0, HW_VIS, V9A),
    VIS("fmul8x16", 0x031, "e,B,H", 0, HW_VIS, V9A),
    VIS("fmul8x16au", 0x033, "e,f,H", 0, HW_VIS, V9A),
    VIS("fmul8x16al", 0x035, "e,f,H", 0, HW_VIS, V9A),
    VIS("fmul8sux16", 0x036, "v,B,H", 0, HW_VIS, V9A),
    VIS("fmul8ulx16", 0x037, "v,B,H", 0, HW_VIS, V9A),
    VIS("fmuld8sux16", 0x038, "e,f,H", 0, HW_VIS, V9A),
    VIS("fmuld8ulx16", 0x039, "e,f,H", 0, HW_VIS, V9A),
    VIS("alignaddr", 0x018, "1,2,d", 0, HW_VIS, V9A),
    VIS("alignaddrl", 0x01a, "1,2,d", 0, HW_VIS, V9A),
    VIS("faligndata", 0x048, "v,B,H", 0, HW_VIS, V9A),
    // The third source is rs3 (bits 13-9), so only bits 8-5 of opf are
    // fixed; fixing all of opf would pin rs3 to %f4.
    {"faligndata", 0x81b00120, 0x404800c0, "v,B,5,}", 0, 0, HW2_SPARC5, V9M},
    VISX("fzerod", 0x060, "H", RS1_ALL | RS2_ALL, A, HW_VIS, 0, V9A),
    VIS("fzero", 0x060, "H", RS1_ALL | RS2_ALL, HW_VIS, V9A),
    VIS("fzeros", 0x061, "g", RS1_ALL | RS2_ALL, HW_VIS, V9A),
    VISX("foned", 0x07e, "H", RS1_ALL | RS2_ALL, A, HW_VIS, 0, V9A),
    VIS("fone", 0x07e, "H", RS1_ALL | RS2_ALL, HW_VIS, V9A),
    VIS("fones", 0x07f, "g", RS1_ALL | RS2_ALL, HW_VIS, V9A),
    VISX("fsrc1d", 0x074, "v,H", RS2_ALL, A, HW_VIS, 0, V9A),
    VIS("fsrc1", 0x074, "v,H", RS2_ALL, HW_VIS, V9A),
    VIS("fsrc1s", 0x075, "e,g", RS2_ALL, HW_VIS, V9A),
    VISX("fsrc2d", 0x078, "B,H", RS1_ALL, A, HW_VIS, 0, V9A),
    VIS("fsrc2", 0x078, "B,H", RS1_ALL, HW_VIS, V9A),
    VIS("fsrc2s", 0x079, "f,g", RS1_ALL, HW_VIS, V9A),
    VISX("fnot1d", 0x06a, "v,H", RS2_ALL, A, HW_VIS, 0, V9A),
    VIS("fnot1", 0x06a, "v,H", RS2_ALL, HW_VIS, V9A),
    VIS("fnot1s", 0x06b, "e,g", RS2_ALL, HW_VIS, V9A),
    VISX("fnot2d", 0x066, "B,H", RS1_ALL, A, HW_VIS, 0, V9A),
    VIS("fnot2", 0x066, "B,H", RS1_ALL, HW_VIS, V9A),
    VIS("fnot2s", 0x067, "f,g", RS1_ALL, HW_VIS, V9A),
    VISX("ford", 0x07c, "v,B,H", 0, A, HW_VIS, 0, V9A),
    VIS("for", 0x07c, "v,B,H", 0, HW_VIS, V9A),
    VIS("fors", 0x07d, "e,f,g", 0, HW_VIS, V9A),
    VISX("fnord", 0x062, "v,B,H", 0, A, HW_VIS, 0, V9A),
    VIS("fnor", 0x062, "v,B,H", 0, HW_VIS, V9A),
    VIS("fnors", 0x063, "e,f,g", 0, HW_VIS, V9A),
    VISX("fandd", 0x070, "v,B,H", 0, A, HW_VIS, 0, V9A),
    VIS("fand", 0x070, "v,B,H", 0, HW_VIS, V9A),
    VIS("fands", 0x071, "e,f,g", 0, HW_VIS, V9A),
    VISX("fnandd", 0x06e, "v,B,H", 0, A, HW_VIS, 0, V9A),
    VIS("fnand", 0x06e, "v,B,H", 0, HW_VIS, V9A),
    VIS("fnands", 0x06f, "e,f,g", 0, HW_VIS, V9A),
    VISX("fxord", 0x06c, "v,B,H", 0, A, HW_VIS, 0, V9A),
    VIS("fxor", 0x06c, "v,B,H", 0, HW_VIS, V9A),
    VIS("fxors", 0x06d, "e,f,g", 0, HW_VIS, V9A),
    VISX("fxnord", 0x072, "v,B,H", 0, A, HW_VIS, 0, V9A),
    VIS("fxnor", 0x072, "v,B,H", 0, HW_VIS, V9A),
    VIS("fxnors", 0x073, "e,f,g", 0, HW_VIS, V9A),
    VISX("fornot1d", 0x07a, "v,B,H", 0, A, HW_VIS, 0, V9A),
    VIS("fornot1", 0x07a, "v,B,H", 0, HW_VIS, V9A),
    VIS("fornot1s", 0x07b, "e,f,g", 0, HW_VIS, V9A),
    VISX("fornot2d", 0x076, "v,B,H", 0, A, HW_VIS, 0, V9A),
    VIS("fornot2", 0x076, "v,B,H", 0, HW_VIS, V9A),
    VIS("fornot2s", 0x077, "e,f,g", 0, HW_VIS, V9A),
    VISX("fandnot1d", 0x068, "v,B,H", 0, A, HW_VIS, 0, V9A),
    VIS("fandnot1", 0x068, "v,B,H", 0, HW_VIS, V9A),
    VIS("fandnot1s", 0x069, "e,f,g", 0, HW_VIS, V9A),
    VISX("fandnot2d", 0x064, "v,B,H", 0, A, HW_VIS, 0, V9A),
    VIS("fandnot2", 0x064, "v,B,H", 0, HW_VIS, V9A),
    VIS("fandnot2s", 0x065, "e,f,g", 0, HW_VIS, V9A),
    VISX("fpcmpgt16", 0x028, "v,B,d", 0, A, HW_VIS, 0, V9A),
    VIS("fcmpgt16", 0x028, "v,B,d", 0, HW_VIS, V9A),
    VISX("fpcmpgt32", 0x02c, "v,B,d", 0, A, HW_VIS, 0, V9A),
    VIS("fcmpgt32", 0x02c, "v,B,d", 0, HW_VIS, V9A),
    VISX("fpcmple16", 0x020, "v,B,d", 0, A, HW_VIS, 0, V9A),
    VIS("fcmple16", 0x020, "v,B,d", 0, HW_VIS, V9A),
    VISX("fpcmple32", 0x024, "v,B,d", 0, A, HW_VIS, 0, V9A),
    VIS("fcmple32", 0x024, "v,B,d", 0, HW_VIS, V9A),
    VISX("fpcmpne16", 0x022, "v,B,d", 0, A, HW_VIS, 0, V9A),
    VISX("fpcmpune16", 0x022, "v,B,d", 0, A, HW_VIS, 0, V9A),
    VIS("fcmpne16", 0x022, "v,B,d", 0, HW_VIS, V9A),
    VISX("fpcmpne32", 0x026, "v,B,d", 0, A, HW_VIS, 0, V9A),
    VISX("fpcmpune32", 0x026, "v,B,d", 0, A, HW_VIS, 0, V9A),
    VIS("fcmpne32", 0x026, "v,B,d", 0, HW_VIS, V9A),
    VISX("fpcmpeq16", 0x02a, "v,B,d", 0, A, HW_VIS, 0, V9A),
    VISX("fpcmpueq16", 0x02a, "v,B,d", 0, A, HW_VIS, 0, V9A),
    VIS("fcmpeq16", 0x02a, "v,B,d", 0, HW_VIS, V9A),
    VISX("fpcmpeq32", 0x02e, "v,B,d", 0, A, HW_VIS, 0, V9A),
    VISX("fpcmpueq32", 0x02e, "v,B,d", 0, A, HW_VIS, 0, V9A),
    VIS("fcmpeq32", 0x02e, "v,B,d", 0, HW_VIS, V9A),
    VIS("edge8cc", 0x000, "1,2,d", 0, HW_VIS, V9A),
    VIS("edge8lcc", 0x002, "1,2,d", 0, HW_VIS, V9A),
    VIS("edge16cc", 0x004, "1,2,d", 0, HW_VIS, V9A),
    VIS("edge16lcc", 0x006, "1,2,d", 0, HW_VIS, V9A),
    VIS("edge32cc", 0x008, "1,2,d", 0, HW_VIS, V9A),
    VIS("edge32lcc", 0x00a, "1,2,d", 0, HW_VIS, V9A),
    VISX("edge8", 0x000, "1,2,d", 0, A, HW_VIS, 0, V9A),
    VISX("edge8l", 0x002, "1,2,d", 0, A, HW_VIS, 0, V9A),
    VISX("edge16", 0x004, "1,2,d", 0, A, HW_VIS, 0, V9A),
    VISX("edge16l", 0x006, "1,2,d", 0, A, HW_VIS, 0, V9A),
    VISX("edge32", 0x008, "1,2,d", 0, A, HW_VIS, 0, V9A),
    VISX("edge32l", 0x00a, "1,2,d", 0, A, HW_VIS, 0, V9A),
    VIS("pdist", 0x03e, "v,B,H", 0, HW_VIS, V9A),
    VIS("array8", 0x010, "1,2,d", 0, HW_VIS, V9A),
    VIS("array16", 0x012, "1,2,d", 0, HW_VIS, V9A),
    VIS("array32", 0x014, "1,2,d", 0, HW_VIS, V9A),
    VIS("edge8n", 0x001, "1,2,d", 0, HW_VIS2, V9B),
    VIS("edge8ln", 0x003, "1,2,d", 0, HW_VIS2, V9B),
    VIS("edge16n", 0x005, "1,2,d", 0, HW_VIS2, V9B),
    VIS("edge16ln", 0x007, "1,2,d", 0, HW_VIS2, V9B),
    VIS("edge32n", 0x009, "1,2,d", 0, HW_VIS2, V9B),
    VIS("edge32ln", 0x00b, "1,2,d", 0, HW_VIS2, V9B),
    VIS("bmask", 0x019, "1,2,d", 0, HW_VIS2, V9B),
    VIS("bshuffle", 0x04c, "v,B,H", 0, HW_VIS2, V9B),
    {"siam", 0x81b01020, 0x7e4fefd8, "3", 0, HW_VIS2, 0, V9B},
    // Floating-point additions of the HPC extension.
    FPOP1X("fnadds", 0x051, "e,f,g", HW_HPC),
    FPOP1X("fnaddd", 0x052, "v,B,H", HW_HPC),
    FPOP1X("fnmuls", 0x059, "e,f,g", HW_HPC),
    FPOP1X("fnmuld", 0x05a, "v,B,H", HW_HPC),
    FPOP1X("fhadds", 0x061, "e,f,g", HW_HPC),
    FPOP1X("fhaddd", 0x062, "v,B,H", HW_HPC),
    FPOP1X("fhsubs", 0x065, "e,f,g", HW_HPC),
    FPOP1X("fhsubd", 0x066, "v,B,H", HW_HPC),
    FPOP1X("fnhadds", 0x071, "e,f,g", HW_HPC),
    FPOP1X("fnhaddd", 0x072, "v,B,H", HW_HPC),
    FPOP1X("fnsmuld", 0x079, "e,f,H", HW_HPC),
    FMA("fpmaddx", 0x0, "v,B,5,H", HW_IMA, V9V),
    FMA("fmadds", 0x1, "e,f,4,g", HW_FMAF, V9D),
    FMA("fmaddd", 0x2, "v,B,5,H", HW_FMAF, V9D),
    FMA("fpmaddxhi", 0x4, "v,B,5,H", HW_IMA, V9V),
    FMA("fmsubs", 0x5, "e,f,4,g", HW_FMAF, V9D),
    FMA("fmsubd", 0x6, "v,B,5,H", HW_FMAF, V9D),
    FMA("fnmsubs", 0x9, "e,f,4,g", HW_FMAF, V9D),
    FMA("fnmsubd", 0xa, "v,B,5,H", HW_FMAF, V9D),
    FMA("fnmadds", 0xd, "e,f,4,g", HW_FMAF, V9D),
    FMA("fnmaddd", 0xe, "v,B,5,H", HW_FMAF, V9D),
    FUMA("fumadds", 0x1, "e,f,4,g"),
    FUMA("fumaddd", 0x2, "v,B,5,H"),
    FUMA("fumsubs", 0x5, "e,f,4,g"),
    FUMA("fumsubd", 0x6, "v,B,5,H"),
    FUMA("fnumsubs", 0x9, "e,f,4,g"),
    FUMA("fnumsubd", 0xa, "v,B,5,H"),
    FUMA("fnumadds", 0xd, "e,f,4,g"),
    FUMA("fnumaddd", 0xe, "v,B,5,H"),

    // Third visual instruction set.
    VIS3("addxc", 0x011, "1,2,d", 0),
    VIS3("addxccc", 0x013, "1,2,d", 0),
    VIS3("umulxhi", 0x016, "1,2,d", 0),
    VIS3("lzcnt", 0x017, "2,d", RS1_ALL),
    VIS3A("lzd", 0x017, "2,d", RS1_ALL),
    VIS3("cmask8", 0x01b, "2", RD_ALL | RS1_ALL),
    VIS3("cmask16", 0x01d, "2", RD_ALL | RS1_ALL),
    VIS3("cmask32", 0x01f, "2", RD_ALL | RS1_ALL),
    VIS3("fsll16", 0x021, "v,B,H", 0),
    VIS3("fsrl16", 0x023, "v,B,H", 0),
    VIS3("fsll32", 0x025, "v,B,H", 0),
    VIS3("fsrl32", 0x027, "v,B,H", 0),
    VIS3("fslas16", 0x029, "v,B,H", 0),
    VIS3("fsra16", 0x02b, "v,B,H", 0),
    VIS3("fslas32", 0x02d, "v,B,H", 0),
    VIS3("fsra32", 0x02f, "v,B,H", 0),
    VIS3("pdistn", 0x03f, "v,B,d", 0),
    VIS3("fmean16", 0x040, "v,B,H", 0),
    VIS3("fpadd64", 0x042, "v,B,H", 0),
    VIS3("fchksm16", 0x044, "v,B,H", 0),
    VIS3("fpsub64", 0x046, "v,B,H", 0),
    VIS3("fpadds16", 0x058, "v,B,H", 0),
    VIS3("fpadds16s", 0x059, "e,f,g", 0),
    VIS3("fpadds32", 0x05a, "v,B,H", 0),
    VIS3("fpadds32s", 0x05b, "e,f,g", 0),
    VIS3("fpsubs16", 0x05c, "v,B,H", 0),
    VIS3("fpsubs16s", 0x05d, "e,f,g", 0),
    VIS3("fpsubs32", 0x05e, "v,B,H", 0),
    VIS3("fpsubs32s", 0x05f, "e,f,g", 0),
    VIS3("movdtox", 0x110, "B,d", RS1_ALL),
    VIS3("movstouw", 0x111, "f,d", RS1_ALL),
    VIS3("movstosw", 0x113, "f,d", RS1_ALL),
    VIS3("movxtod", 0x118, "2,H", RS1_ALL),
    VIS3("movwtos", 0x119, "2,g", RS1_ALL),
    VIS3("xmulx", 0x115, "1,2,d", 0),
    VIS3("xmulxhi", 0x116, "1,2,d", 0),
    // Unsigned byte compares: the newer names are printed for equal and
    // not-equal, where signedness makes no difference.
    VIS3("fpcmpule8", 0x120, "v,B,d", 0),
    VIS3A("fucmple8", 0x120, "v,B,d", 0),
    VIS3A("fpcmpune8", 0x122, "v,B,d", 0),
    VIS3X("fpcmpne8", 0x122, "v,B,d", 0, A | P),
    VIS3A("fucmpne8", 0x122, "v,B,d", 0),
    VIS3("fpcmpugt8", 0x128, "v,B,d", 0),
    VIS3A("fucmpgt8", 0x128, "v,B,d", 0),
    VIS3A("fpcmpueq8", 0x12a, "v,B,d", 0),
    VIS3X("fpcmpeq8", 0x12a, "v,B,d", 0, A | P),
    VIS3A("fucmpeq8", 0x12a, "v,B,d", 0),

    // Cryptographic operations.
    CRYPTO2("aes_kexpand0", 0x130, "v,B,H", 0, HW_AES, 0, V9E),
    CRYPTO2("aes_kexpand2", 0x131, "v,B,H", 0, HW_AES, 0, V9E),
    CRYPTO2("des_ip", 0x134, "v,H", RS2_ALL, HW_DES, 0, V9E),
    CRYPTO2("des_iip", 0x135, "v,H", RS2_ALL, HW_DES, 0, V9E),
    CRYPTO2("des_kexpand", 0x136, "v,X,H", 0, HW_DES, 0, V9E),
    CRYPTO2("kasumi_fi_fi", 0x138, "v,B,H", 0, HW_KASUMI, 0, V9E),
    CRYPTO2("camellia_fl", 0x13c, "v,B,H", 0, HW_CAMELLIA, 0, V9E),
    CRYPTO2("camellia_fli", 0x13d, "v,B,H", 0, HW_CAMELLIA, 0, V9E),
    CRYPTO2("md5", 0x140, "", RD_ALL | RS1_ALL | RS2_ALL, HW_MD5, 0, V9E),
    CRYPTO2("sha1", 0x141, "", RD_ALL | RS1_ALL | RS2_ALL, HW_SHA1, 0, V9E),
    CRYPTO2("sha256", 0x142, "", RD_ALL | RS1_ALL | RS2_ALL, HW_SHA256, 0, V9E),
    CRYPTO2("sha512", 0x143, "", RD_ALL | RS1_ALL | RS2_ALL, HW_SHA512, 0, V9E),
    CRYPTO2("sha3", 0x145, "", RD_ALL | RS1_ALL | RS2_ALL, 0, HW2_SHA3, M8),
    CRYPTO2("crc32c", 0x147, "v,B,H", 0, HW_CRC32C, 0, V9E),
    // Multiple-precision operations: the size is the immediate in rs2; the
    // extended forms set rs1 to 1.
    MPOP("xmpmul", 0x148, 1, 0, HW2_XMPMUL, V9M),
    MPOP("mpmul", 0x148, 0, HW_MPMUL, 0, V9E),
    MPOP("xmontmul", 0x149, 1, 0, HW2_XMONT, V9M),
    MPOP("montmul", 0x149, 0, HW_MONT, 0, V9E),
    MPOP("xmontsqr", 0x14a, 1, 0, HW2_XMONT, V9M),
    MPOP("montsqr", 0x14a, 0, HW_MONT, 0, V9E),
    CRYPTO4("aes_eround01", 0x0, "v,B,5,H", HW_AES, V9E),
    CRYPTO4("aes_eround23", 0x1, "v,B,5,H", HW_AES, V9E),
    CRYPTO4("aes_dround01", 0x2, "v,B,5,H", HW_AES, V9E),
    CRYPTO4("aes_dround23", 0x3, "v,B,5,H", HW_AES, V9E),
    CRYPTO4("aes_eround01_l", 0x4, "v,B,5,H", HW_AES, V9E),
    CRYPTO4("aes_eround23_l", 0x5, "v,B,5,H", HW_AES, V9E),
    CRYPTO4("aes_dround01_l", 0x6, "v,B,5,H", HW_AES, V9E),
    CRYPTO4("aes_dround23_l", 0x7, "v,B,5,H", HW_AES, V9E),
    {"aes_kexpand1", 0x80c80100, 0x413000e0, "v,B,),H", FP, HW_AES, 0, V9E},
    CRYPTO4("des_round", 0x9, "v,B,5,H", HW_DES, V9E),
    CRYPTO4("kasumi_fl_xor", 0xa, "v,B,5,H", HW_KASUMI, V9E),
    CRYPTO4("kasumi_fi_xor", 0xb, "v,B,5,H", HW_KASUMI, V9E),
    CRYPTO4("camellia_f", 0xc, "v,B,5,H", HW_CAMELLIA, V9E),
    VISFCC("flcmps", 0x151, "e,f", 0, V9D),
    VISFCC("flcmpd", 0x152, "v,B", 0, V9D),

    // Monitor wait: a write of ancillary state register 28.
    {"mwait", F3(2, 0x30, 0) | rd(28), L3(F3(2, 0x30, 0)) | (~rd(28) & RD_ALL) | RS1_ALL | ASI_ALL,
     "2", 0, 0, HW2_MWAIT, V9M},
    {"mwait", F3(2, 0x30, 1) | rd(28), L3(F3(2, 0x30, 1)) | (~rd(28) & RD_ALL) | RS1_ALL, "i", 0, 0,
     HW2_MWAIT, V9M},

    // Fourth visual instruction set.
    VIS4("subxc", 0x041, "1,2,d"),
    VIS4("subxccc", 0x043, "1,2,d"),
    VIS4("fpadd8", 0x124, "v,B,H"),
    VIS4("fpadds8", 0x126, "v,B,H"),
    VIS4("fpaddus8", 0x127, "v,B,H"),
    VIS4("fpaddus16", 0x123, "v,B,H"),
    VIS4("fpcmple8", 0x0a0, "v,B,d"),
    VIS4("fpcmpgt8", 0x0a8, "v,B,d"),
    VIS4("fpcmpule16", 0x12c, "v,B,d"),
    VIS4("fpcmpugt16", 0x12e, "v,B,d"),
    VIS4("fpcmpule32", 0x12d, "v,B,d"),
    VIS4("fpcmpugt32", 0x12f, "v,B,d"),
    VIS4("fpmax8", 0x11d, "v,B,H"),
    VIS4("fpmax16", 0x11e, "v,B,H"),
    VIS4("fpmax32", 0x11f, "v,B,H"),
    VIS4("fpmaxu8", 0x15d, "v,B,H"),
    VIS4("fpmaxu16", 0x15e, "v,B,H"),
    VIS4("fpmaxu32", 0x15f, "v,B,H"),
    VIS4("fpmin8", 0x11a, "v,B,H"),
    VIS4("fpmin16", 0x11b, "v,B,H"),
    VIS4("fpmin32", 0x11c, "v,B,H"),
    VIS4("fpminu8", 0x15a, "v,B,H"),
    VIS4("fpminu16", 0x15b, "v,B,H"),
    VIS4("fpminu32", 0x15c, "v,B,H"),
    VIS4("fpsub8", 0x154, "v,B,H"),
    VIS4("fpsubs8", 0x156, "v,B,H"),
    VIS4("fpsubus8", 0x157, "v,B,H"),
    VIS4("fpsubus16", 0x153, "v,B,H"),

    // m8 additions.
    VISX("dictunpack", 0x0b0, "v,X,H", 0, 0, 0, HW2_DICT_UNPACK, M8),
    // Partitioned compares with a shift: the second source is one of the
    // registers f48-f62, whose field bits 4 and 0 carry the shift count.
    FPCSHL("fpcmpule8shl", 0x0c0),
    FPCSHL("fpcmpugt8shl", 0x0c1),
    FPCSHL("fpcmpeq8shl", 0x0c2),
    FPCSHL("fpcmpne8shl", 0x0c3),
    FPCSHL("fpcmpule16shl", 0x0c4),
    FPCSHL("fpcmpugt16shl", 0x0c5),
    FPCSHL("fpcmpeq16shl", 0x0c6),
    FPCSHL("fpcmpne16shl", 0x0c7),
    FPCSHL("fpcmpule32shl", 0x0c8),
    FPCSHL("fpcmpugt32shl", 0x0c9),
    FPCSHL("fpcmpeq32shl", 0x0ca),
    FPCSHL("fpcmpne32shl", 0x0cb),
    FPCSHL("fpcmpde8shl", 0x0cc),
    FPCSHL("fpcmpde16shl", 0x0cd),
    FPCSHL("fpcmpde32shl", 0x0ce),
    FPCSHL("fpcmpur8shl", 0x0cf),
    FPCSHL("fpcmpur16shl", 0x0d0),
    FPCSHL("fpcmpur32shl", 0x0d1),
    VISX("fpsll64x", 0x0e0, "v,B,H", 0, 0, 0, HW2_M8, M8),
    VISX("fpsra64x", 0x0e2, "v,B,H", 0, 0, 0, HW2_M8, M8),
    VISX("fpsrl64x", 0x0e4, "v,B,H", 0, 0, 0, HW2_M8, M8),
    // Monitored loads and stores; the alternate-space forms take the
    // identifier from the word only.
    LDM("ldmsh", 0x28, "d", 0),
    LDM("ldmuh", 0x29, "d", 0),
    LDM("ldmsw", 0x2a, "d", 0),
    LDM("ldmuw", 0x2b, "d", 0),
    LDM("ldmx", 0x2c, "d", 0),
    LDM("ldmux", 0x2c, "d", A),
    LDMA("ldmsha", 0x28, "d", 0),
    LDMA("ldmuha", 0x29, "d", 0),
    LDMA("ldmswa", 0x2a, "d", 0),
    LDMA("ldmuwa", 0x2b, "d", 0),
    LDMA("ldmxa", 0x2c, "d", 0),
    LDMA("ldmuxa", 0x2c, "d", A),
    LDM("ldmfs", 0x2e, "g", 0),
    LDM("ldmfd", 0x2f, "H", 0),
    LDMA("ldmfsa", 0x2e, "g", 0),
    LDMA("ldmfda", 0x2f, "H", 0),
    STM("stmh", 0x38, "d"),
    STM("stmw", 0x39, "d"),
    STM("stmx", 0x3a, "d"),
    STMA("stmha", 0x38, "d"),
    STMA("stmwa", 0x39, "d"),
    STMA("stmxa", 0x3a, "d"),
    STM("stmfs", 0x3b, "g"),
    STM("stmfd", 0x3f, "H"),
    STMA("stmfsa", 0x3b, "g"),
    STMA("stmfda", 0x3f, "H"),
    VISX("onadd", 0x0f0, "1,2,d", 0, 0, 0, HW2_NUM_ADDSUB, M8),
    VISX("onsub", 0x0f1, "1,2,d", 0, 0, 0, HW2_NUM_ADDSUB, M8),
    VISX("onmul", 0x0f2, "1,2,d", 0, 0, 0, HW2_NUM_MUL, M8),
    VISX("ondiv", 0x0f3, "1,2,d", 0, 0, 0, HW2_NUM_DIV, M8),
    VISX("revbitsb", 0x0f4, "2,d", RS1_ALL, 0, 0, HW2_M8, M8),
    VISX("revbytesh", 0x0f5, "2,d", RS1_ALL, 0, 0, HW2_M8, M8),
    VISX("revbytesw", 0x0f6, "2,d", RS1_ALL, 0, 0, HW2_M8, M8),
    VISX("revbytesx", 0x0f7, "2,d", RS1_ALL, 0, 0, HW2_M8, M8),
    VISX("rle_burst", 0x0f8, "v,B,^", 0, 0, 0, HW2_RLE, M8),
    VISX("rle_length", 0x0f9, "v,d", RS2_ALL, 0, 0, HW2_RLE, M8),
    // Plain v9 only: from v9a on these spaces hold the visual and
    // multiply-add instructions.
    {"impdep1", F3(2, 0x36, 0), L3(F3(2, 0x36, 0)) & ~IMM, "x,1,2,d", 0, 0, 0, V9ONLY},
    {"impdep2", F3(2, 0x37, 0), L3(F3(2, 0x37, 0)) & ~IMM, "x,1,2,d", 0, 0, 0, V9ONLY},
};

// Taken from the array itself, so adding or removing a row needs no change here. It must come
// after the table, where the number of rows is known. The table has no end marker, so this count
// is what bounds a loop over it: valid indexes run from 0 to one less.
extern constexpr int sparc_num_opcodes = sizeof sparc_opcodes / sizeof sparc_opcodes[0];
