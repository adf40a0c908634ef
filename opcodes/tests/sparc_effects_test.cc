// The register and control effects of SPARC V8 words: every V8 row of the
// opcode table decodes and agrees with the row's transfer flags, and a
// table of words shows the registers each kind reads and writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "opcodes/sparc_effects.h"
#include "opcodes/sparc_opcodes.h"

namespace {

constexpr bool usable_on_v8(const sparc_opcode_entry &row) {
  return (row.arch_mask & (1 << sparc_arch_v8)) != 0;
}

TEST(SparcEffects, EveryV8RowDecodesWithItsTransfer) {
  int rows = 0;
  for (int i = 0; i < sparc_num_opcodes; ++i) {
    const sparc_opcode_entry &row = sparc_opcodes[i];
    if (!usable_on_v8(row)) continue;
    ++rows;
    // The row's fixed bits, every operand field zero.
    const uint32_t word = static_cast<uint32_t>(row.match_bits);
    const sparc_insn_effects e = sparc_effects_of(word);
    SCOPED_TRACE(std::string(row.name) + " " + row.operands);
    EXPECT_TRUE(e.known);
    EXPECT_EQ((row.flags & SPARC_DELAY_SLOT) != 0, e.transfer != sparc_transfer::none);
    // jmpl with its rd an operand links when rd is not %g0.
    if (row.flags & SPARC_CALL)
      EXPECT_EQ(sparc_effects_of(word | 15u << 25).transfer, sparc_transfer::call);
    // The table counts branch never among both kinds.
    const bool never = e.transfer == sparc_transfer::never;
    if (row.flags & SPARC_COND_BRANCH)
      EXPECT_TRUE(e.transfer == sparc_transfer::conditional || never);
    if (row.flags & SPARC_UNCOND_BRANCH)
      EXPECT_TRUE(e.transfer == sparc_transfer::always || e.transfer == sparc_transfer::ret ||
                  e.transfer == sparc_transfer::jump || never);
    EXPECT_EQ(e.writes & ~e.may_write, 0u);
    EXPECT_EQ(e.may_write & 1, 0u);
  }
  EXPECT_GT(rows, 300);
}

// Register bits as DWARF numbers them.
constexpr uint64_t r(int n) { return uint64_t{1} << n; }
constexpr int g1 = 1, o0 = 8, o1 = 9, o2 = 10, o7 = 15, l0 = 16, i0 = 24, i1 = 25, i3 = 27, i4 = 28,
              i5 = 29, i7 = 31;
constexpr int f(int n) { return 32 + n; }
constexpr uint64_t windowed = 0xffffff00u;

constexpr uint32_t f3(uint32_t op, int rd, uint32_t op3, int rs1, int rs2) {
  return op << 30 | uint32_t(rd) << 25 | op3 << 19 | uint32_t(rs1) << 14 | uint32_t(rs2);
}
constexpr uint32_t f3i(uint32_t op, int rd, uint32_t op3, int rs1, int simm) {
  return op << 30 | uint32_t(rd) << 25 | op3 << 19 | uint32_t(rs1) << 14 | 1u << 13 |
         (uint32_t(simm) & 0x1fff);
}
constexpr uint32_t fpop(uint32_t op3, uint32_t opf, int rd, int rs1, int rs2) {
  return 2u << 30 | uint32_t(rd) << 25 | op3 << 19 | uint32_t(rs1) << 14 | opf << 5 | uint32_t(rs2);
}
constexpr uint32_t bicc(uint32_t cond, bool annul, int disp) {
  return uint32_t(annul) << 29 | cond << 25 | 2u << 22 | (uint32_t(disp / 4) & 0x3fffff);
}

struct effects_case {
  const char *name;
  uint32_t word;
  sparc_transfer transfer;
  bool annulled;
  uint64_t reads, writes, may_write;
  int64_t displacement;
};

void PrintTo(const effects_case &c, std::ostream *os) { *os << c.name; }

class SparcEffectsTable : public ::testing::TestWithParam<effects_case> {};

TEST_P(SparcEffectsTable, Fields) {
  const effects_case &c = GetParam();
  const sparc_insn_effects e = sparc_effects_of(c.word);
  EXPECT_TRUE(e.known);
  EXPECT_EQ(e.transfer, c.transfer);
  EXPECT_EQ(e.annulled, c.annulled);
  EXPECT_EQ(e.reads, c.reads);
  EXPECT_EQ(e.writes, c.writes);
  EXPECT_EQ(e.may_write, c.may_write);
  EXPECT_EQ(e.displacement, c.displacement);
}

using T = sparc_transfer;
INSTANTIATE_TEST_SUITE_P(
    Words, SparcEffectsTable,
    ::testing::Values(
        effects_case{"call_back", 0x40000000u | 0x3ffffffcu, T::call, false, 0, r(o7), r(o7), -16},
        effects_case{"mov_i3_i4", f3(2, i4, 0x02, 0, i3), T::none, false, r(i3), r(i4), r(i4), 0},
        effects_case{"xor_imm_to_g0", f3i(2, 0, 0x03, i1, 5), T::none, false, r(i1), 0, 0, 0},
        effects_case{"sethi", 0x03000000u | 0x1234u, T::none, false, 0, r(g1), r(g1), 0},
        effects_case{"ldd_pair", f3i(3, i4, 0x03, 30, -8), T::none, false, r(30), r(i4) | r(i5),
                     r(i4) | r(i5), 0},
        effects_case{"std_stores", f3(3, i0, 0x07, 14, g1), T::none, false,
                     r(14) | r(g1) | r(i0) | r(i1), 0, 0, 0},
        effects_case{"swapa", f3(3, o0, 0x1f, o1, 0), T::none, false, r(o1) | r(o0), r(o0), r(o0),
                     0},
        effects_case{"lddf", f3i(3, 4, 0x23, 30, -16), T::none, false, r(30), r(f(4)) | r(f(5)),
                     r(f(4)) | r(f(5)), 0},
        effects_case{"faddd", fpop(0x34, 0x42, 0, 2, 4), T::none, false,
                     r(f(2)) | r(f(3)) | r(f(4)) | r(f(5)), r(f(0)) | r(f(1)), r(f(0)) | r(f(1)),
                     0},
        effects_case{"fitod_one_operand", fpop(0x34, 0xc8, 6, 0, 3), T::none, false, r(f(3)),
                     r(f(6)) | r(f(7)), r(f(6)) | r(f(7)), 0},
        effects_case{"fcmpd_writes_none", fpop(0x35, 0x52, 0, 2, 4), T::none, false,
                     r(f(2)) | r(f(3)) | r(f(4)) | r(f(5)), 0, 0, 0},
        effects_case{"bne", bicc(9, false, 12), T::conditional, false, 0, 0, 0, 12},
        effects_case{"bne_annulled", bicc(9, true, -8), T::conditional, true, 0, 0, 0, -8},
        effects_case{"ba_annulled", bicc(8, true, 40), T::always, true, 0, 0, 0, 40},
        effects_case{"bn", bicc(0, false, 8), T::never, false, 0, 0, 0, 8},
        effects_case{"fbne", bicc(1, false, 8) | 4u << 22, T::conditional, false, 0, 0, 0, 8},
        effects_case{"ret", f3i(2, 0, 0x38, i7, 8), T::ret, false, r(i7), 0, 0, 0},
        effects_case{"retl_struct", f3i(2, 0, 0x38, o7, 12), T::ret, false, r(o7), 0, 0, 0},
        effects_case{"jmp_register", f3(2, 0, 0x38, g1, 0), T::jump, false, r(g1), 0, 0, 0},
        effects_case{"jmpl_links", f3(2, o7, 0x38, g1, 0), T::call, false, r(g1), r(o7), r(o7), 0},
        // restore's rd is the caller's: %o0 there is %i0 here; %l0 there is no register here.
        effects_case{"restore_into_o0", f3i(2, o0, 0x3d, i0, 1), T::none, false, r(i0), r(i0),
                     windowed, 0},
        effects_case{"restore_into_l0", f3i(2, l0, 0x3d, i0, 1), T::none, false, r(i0), 0, windowed,
                     0},
        effects_case{"save_into_i1", f3i(2, i1, 0x3c, 14, -96), T::none, false, r(14), r(o1),
                     windowed, 0},
        effects_case{"plain_restore", f3(2, 0, 0x3d, 0, 0), T::none, false, 0, 0, windowed, 0},
        effects_case{"wr_y", f3(2, 0, 0x30, o2, 0), T::none, false, r(o2), 0, 0, 0}),
    [](const ::testing::TestParamInfo<effects_case> &p) { return std::string(p.param.name); });

TEST(SparcEffects, UndefinedWordsMayWriteEverything) {
  // A V9 branch on %icc/%xcc, V9's mulx, and op3 0x3f of format 2.
  for (uint32_t word : {0x10680002u, f3(2, i0, 0x09, i1, i3), f3(2, i0, 0x3f, i1, i3)}) {
    const sparc_insn_effects e = sparc_effects_of(word);
    EXPECT_FALSE(e.known) << std::hex << word;
    EXPECT_EQ(e.transfer, sparc_transfer::none);
    EXPECT_EQ(e.writes, 0u);
    EXPECT_EQ(e.may_write, ~uint64_t{1});
  }
}

// Which memory words may store, in every address space and with the
// undefined words that share a store's low opcode bits, and which are a
// word load at a constant offset.
TEST(SparcEffects, MemoryStoresAndWordLoads) {
  const struct {
    const char *name;
    uint32_t word;
    bool stores;
    int load_base;
    int64_t load_offset;
  } cases[] = {
      {"st", f3i(3, o0, 0x04, 30, -4), true, -1, 0},
      {"stb", f3(3, o0, 0x05, o1, o2), true, -1, 0},
      {"std", f3i(3, i0, 0x07, 14, 64), true, -1, 0},
      {"stf", f3i(3, 2, 0x24, 30, -8), true, -1, 0},
      {"stda", f3(3, i0, 0x17, o1, 0), true, -1, 0},
      {"ldstub", f3i(3, o0, 0x0d, o1, 0), true, -1, 0},
      {"swapa", f3(3, o0, 0x1f, o1, 0), true, -1, 0},
      {"undefined_2d", f3(3, o0, 0x2d, o1, 0), true, -1, 0},
      {"ld_frame_word", f3i(3, o0, 0x00, 30, -8), false, 30, -8},
      {"ld_high_offset", f3i(3, i1, 0x00, 14, 4095), false, 14, 4095},
      {"ld_registers", f3(3, o0, 0x00, 30, g1), false, -1, 0},
      {"lduh", f3i(3, o0, 0x02, 30, -8), false, -1, 0},
      {"ldf", f3i(3, 2, 0x20, 30, -8), false, -1, 0},
      {"lda", f3(3, o0, 0x10, o1, 0), false, -1, 0},
      {"sub_not_memory", f3i(2, o0, 0x04, 30, -8), false, -1, 0},
  };
  for (const auto &c : cases) {
    const sparc_insn_effects e = sparc_effects_of(c.word);
    EXPECT_EQ(e.stores, c.stores) << c.name;
    EXPECT_EQ(e.load_base, c.load_base) << c.name;
    EXPECT_EQ(e.load_offset, c.load_offset) << c.name;
  }
}

TEST(SparcEffects, SlotsThatRun) {
  EXPECT_TRUE(sparc_slot_may_run(sparc_effects_of(bicc(9, true, 8))));
  EXPECT_TRUE(sparc_slot_may_run(sparc_effects_of(bicc(8, false, 8))));
  EXPECT_FALSE(sparc_slot_may_run(sparc_effects_of(bicc(8, true, 8))));
  EXPECT_FALSE(sparc_slot_may_run(sparc_effects_of(bicc(0, true, 8))));
  EXPECT_FALSE(sparc_slot_may_run(sparc_effects_of(f3(2, i4, 0x02, 0, i3))));
}

}  // namespace
