// Call-frame pieces that stand alone: SPARC register numbers, the pointer
// encodings the directives accept and their sizes, and the operand size a
// frame advance needs.
#include <gtest/gtest.h>

#include <string>

#include "assembler/assembly.h"
#include "assembler/cfi.h"
#include "assembler/config/sparc.h"
#include "assembler/config/sparc_cfi.h"
#include "assembler/frame_opt.h"
#include "opcodes/sparc_opcodes.h"
#include "tests/support/param_name.h"

namespace {

// One register name with the number expected under two architecture ceilings. A value of -1 means
// the name must be rejected at that ceiling.
struct register_case {
  const char *name;
  int v8, v9;  // DWARF number below and at a v9 ceiling
};

// Integer registers number g, o, l and i in blocks of eight from 0, so sp equals o6 at 14 and fp
// equals i6 at 30. Floating register n maps to n + 32: f31 gives 63, and f62 gives 94. Above f31
// only even names are valid, and only at the v9 ceiling, so f33 fails at both. The remaining rows
// cover out-of-range numbers, a missing number and trailing characters.
const register_case register_cases[] = {
    {"g0", 0, 0},    {"g7", 7, 7},    {"o6", 14, 14},  {"o7", 15, 15},  {"l0", 16, 16},
    {"i7", 31, 31},  {"sp", 14, 14},  {"fp", 30, 30},  {"r0", 0, 0},    {"r31", 31, 31},
    {"r32", -1, -1}, {"f0", 32, 32},  {"f31", 63, 63}, {"f32", -1, 64}, {"f33", -1, -1},
    {"f62", -1, 94}, {"f64", -1, -1}, {"g8", -1, -1},  {"o", -1, -1},   {"r", -1, -1},
    {"x1", -1, -1},  {"r1x", -1, -1}, {"f", -1, -1},   {"i", -1, -1},
};

class RegisterToDwarf : public testing::TestWithParam<register_case> {};

TEST_P(RegisterToDwarf, ByCeiling) {
  const register_case &c = GetParam();
  // The lookup reads the ceiling from the run's state, so it must be set before each call; f32
  // gives -1 here and 64 after the switch to v9.
  as_run().sparc->arch_ceiling = sparc_arch_v8;
  EXPECT_EQ(sparc_register_to_dwarf(c.name), c.v8);
  as_run().sparc->arch_ceiling = sparc_arch_v9;
  EXPECT_EQ(sparc_register_to_dwarf(c.name), c.v9);
}

INSTANTIATE_TEST_SUITE_P(Names, RegisterToDwarf, testing::ValuesIn(register_cases),
                         [](const testing::TestParamInfo<register_case> &p) {
                           return testsupport::param_name(p.param.name);
                         });

struct encoding_case {
  unsigned encoding;
  bool supported;
  unsigned size;  // when supported
};

// The low four bits choose the format and the higher bits how it is applied, so 0x0b, 0x1b and
// 0x9b all take 4 bytes. 0x100 has a zero low byte, so it would pass as 0x00 if the value were cut
// to a byte.
const encoding_case encoding_cases[] = {
    {0x00, true, 4},   // absolute pointer
    {0x02, true, 2},   // udata2
    {0x03, true, 4},   // udata4
    {0x04, true, 8},   // udata8
    {0x0b, true, 4},   // sdata4
    {0x1b, true, 4},   // pc-relative sdata4
    {0x9b, true, 4},   // indirect pc-relative sdata4
    {0x01, false, 0},  // ULEB128
    {0x09, false, 0},  // SLEB128
    {0x05, false, 0},  // no such format
    {0x20, false, 0},  // text-relative
    {0x30, false, 0},  // data-relative
    {0x50, false, 0},  // aligned
    {0x100, false, 0},
};

class Encodings : public testing::TestWithParam<encoding_case> {};

TEST_P(Encodings, AcceptedAndSized) {
  const encoding_case &c = GetParam();
  EXPECT_EQ(cfi_encoding_supported(c.encoding), c.supported);
  // The size is compared only for accepted encodings; the 0 in the other rows is a filler.
  if (c.supported) {
    EXPECT_EQ(encoded_value_size(c.encoding), c.size);
  }
}

INSTANTIATE_TEST_SUITE_P(Pointer, Encodings, testing::ValuesIn(encoding_cases),
                         [](const testing::TestParamInfo<encoding_case> &p) {
                           char name[16];
                           // The table has no name column, so the hex value gives each case a
                           // unique name, such as x1b.
                           std::snprintf(name, sizeof name, "x%02x", p.param.encoding);
                           return std::string(name);
                         });

// Each pair of values straddles a limit. Up to 0x3f the distance fits in the low six bits of the
// advance opcode itself, hence 0 operand bytes.
TEST(FrameAdvance, OperandSizeByDistance) {
  EXPECT_EQ(frame_advance_operand_size(0), 0u);
  EXPECT_EQ(frame_advance_operand_size(0x3f), 0u);
  EXPECT_EQ(frame_advance_operand_size(0x40), 1u);
  EXPECT_EQ(frame_advance_operand_size(0xff), 1u);
  EXPECT_EQ(frame_advance_operand_size(0x100), 2u);
  EXPECT_EQ(frame_advance_operand_size(0xffff), 2u);
  EXPECT_EQ(frame_advance_operand_size(0x10000), 4u);
  // A negative step keeps the four-byte form it was written in.
  EXPECT_EQ(frame_advance_operand_size(-1), 4u);
}

TEST(CfiTable, EveryDirectiveOnce) {
  int rows = 0;
  for (const pseudo_op_entry *e = cfi_pseudo_table; e->name != nullptr; ++e) {
    // A search limited to position 0 matches only a prefix, so the result is 0 or npos.
    EXPECT_EQ(std::string(e->name).rfind("cfi_", 0), 0u) << e->name;
    ++rows;
  }
  // The loop stops at the entry with a null name, which isn't counted. Adding or removing a
  // directive means changing this number.
  EXPECT_EQ(rows, 26);
}

}  // namespace
