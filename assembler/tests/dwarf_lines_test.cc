// The line-program advance (each form of line and address step, and the end
// of a sequence), the source-file table and the debug prefix map.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assembler/as.h"
#include "assembler/assembly.h"
#include "assembler/dwarf_lines.h"

namespace {

struct advance_case {
  const char *name;
  int64_t line_delta;
  int64_t addr_delta;  // bytes
  std::vector<uint8_t> bytes;
};

// Worked out from the rules: line base -5, line range 14, opcode base 13,
// addresses in units of 4 bytes.
const advance_case advance_cases[] = {
    {"copy_when_nothing_moves", 0, 0, {0x01}},
    {"special_line_3_one_insn", 3, 4, {0x23}},
    {"lowest_special_opcode", -5, 0, {0x0d}},
    {"line_8_is_still_special", 8, 0, {0x1a}},
    {"line_9_needs_advance_line", 9, 4, {0x03, 0x09, 0x20}},
    {"line_minus_6_then_copy", -6, 0, {0x03, 0x7a, 0x01}},
    {"const_add_pc_then_special", 1, 68, {0x08, 0x13}},
    {"const_add_pc_for_20_units", 0, 80, {0x08, 0x3c}},
    {"advance_pc_at_272_units", 0, 1088, {0x02, 0x90, 0x02, 0x12}},
    {"advance_line_pc_and_copy", 20, 4000, {0x03, 0x14, 0x02, 0xe8, 0x07, 0x01}},
    {"end_after_17_units", line_end_sequence, 68, {0x08, 0x00, 0x01, 0x01}},
    {"end_after_2_units", line_end_sequence, 8, {0x02, 0x02, 0x00, 0x01, 0x01}},
    {"end_at_same_address", line_end_sequence, 0, {0x02, 0x00, 0x00, 0x01, 0x01}},
};

class LineAdvance : public testing::TestWithParam<advance_case> {};

TEST_P(LineAdvance, SizeAndBytes) {
  const advance_case &c = GetParam();
  size_t n = line_advance_size(c.line_delta, c.addr_delta);
  ASSERT_EQ(n, c.bytes.size());
  std::vector<uint8_t> out(n);
  emit_inc_line_addr(c.line_delta, c.addr_delta, out.data(), n);
  EXPECT_EQ(out, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Steps, LineAdvance, testing::ValuesIn(advance_cases),
                         [](const testing::TestParamInfo<advance_case> &p) {
                           return std::string(p.param.name);
                         });

// One table for the whole run: the entries below follow one another.
TEST(LineFiles, NumbersAndLookups) {
  EXPECT_EQ(line_file_number("src/a.c", 0), 1u);
  EXPECT_EQ(line_file_number("src/a.c", 0), 1u);  // the remembered entry
  EXPECT_EQ(line_file_number("src/b.c", 0), 2u);
  EXPECT_EQ(line_file_number("src/a.c", 0), 1u);  // found by search
  EXPECT_EQ(line_file_number("a.c", 0), 3u);      // no directory: another file
  EXPECT_EQ(line_file_number("/x.c", 0), 4u);     // a lone leading "/" is no directory
  EXPECT_EQ(line_file_number("/x.c", 0), 4u);
  EXPECT_EQ(line_file_number("other/c.c", 9), 9u);
  EXPECT_EQ(line_file_number("other/c.c", 0), 9u);
  EXPECT_EQ(line_file_number("new.c", 0), 10u);  // after the highest in use
}

TEST(DebugPrefixMap, NewestMappingFirst) {
  as_run().settings->prefix_mappings.clear();
  add_prefix_mapping("/build/src=/src");
  add_prefix_mapping("/build=/b");
  EXPECT_EQ(map_debug_file_name("/build/src/x.c"), "/b/src/x.c");
  EXPECT_EQ(map_debug_file_name("/elsewhere/x.c"), "/elsewhere/x.c");
  add_prefix_mapping("/build/src=");
  EXPECT_EQ(map_debug_file_name("/build/src/x.c"), "/x.c");
  as_run().settings->prefix_mappings.clear();
}

}  // namespace
