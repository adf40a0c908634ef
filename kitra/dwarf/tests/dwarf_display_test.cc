// The framework: option syntax, the bounded readers, the formatters, the
// register names and the plain hex dump.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_display.h"
#include "kitra/dwarf/tests/dwarf_test_host.h"
#include "kitra/dwarf/elf_support.h"

namespace {

// Every display off and every setting at its default, as at start-up.
void clear_flags() { dwarf_options = {}; }

class DwarfSelection : public testing::Test {
 protected:
  void SetUp() override { clear_flags(); }
  void TearDown() override { clear_flags(); }
};

TEST_F(DwarfSelection, LettersCombine) {
  testing::internal::CaptureStderr();
  enable_dwarf_displays_by_letter("lLF");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(dwarf_options.show_debug_lines, 3);
  EXPECT_EQ(dwarf_options.show_frames_interpreted, 1);
  EXPECT_EQ(dwarf_options.show_debug_frames, 1);
}

TEST_F(DwarfSelection, UnknownLetterWarnsWithWholeText) {
  testing::internal::CaptureStderr();
  enable_dwarf_displays_by_letter("ix");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Warning: Unrecognized debug option 'ix'\n"), std::string::npos);
  EXPECT_EQ(dwarf_options.show_debug_info, 1);
}

TEST_F(DwarfSelection, NamesNeedAWholeItem) {
  testing::internal::CaptureStderr();
  enable_dwarf_displays_by_name("infox,rawline,decodedline,frames-interp,");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Unrecognized debug option 'infox,rawline,decodedline,frames-interp,'"),
            std::string::npos);
  EXPECT_EQ(dwarf_options.show_debug_info, 0);
  EXPECT_EQ(dwarf_options.show_debug_lines, 3);
  EXPECT_EQ(dwarf_options.show_debug_frames, 1);
  EXPECT_EQ(dwarf_options.show_frames_interpreted, 1);
}

TEST_F(DwarfSelection, AllLeavesInterpretedFramesAndDecodedLinesOff) {
  enable_all_dwarf_displays();
  EXPECT_EQ(dwarf_options.show_debug_lines, 1);
  EXPECT_EQ(dwarf_options.show_frames_interpreted, 0);
  EXPECT_EQ(dwarf_options.show_cu_tu_index, 1);
}

struct leb_case {
  const char *name;
  std::vector<uint8_t> bytes;
  bool is_signed;
  uint64_t value;
  unsigned count;
};

class Leb128 : public testing::TestWithParam<leb_case> {};

TEST_P(Leb128, ReadsBoundedByTheEnd) {
  const leb_case &c = GetParam();
  unsigned count = 99;
  EXPECT_EQ(dwarf_read_leb128(c.bytes.data(), 0, c.bytes.size(), &count, c.is_signed), c.value);
  EXPECT_EQ(count, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Leb128,
    testing::Values(leb_case{"two_bytes", {0x80, 0x01}, false, 128, 2},
                    leb_case{"signed_minus_one", {0x7f}, true, ~uint64_t{0}, 1},
                    leb_case{"stops_after_ten", std::vector<uint8_t>(11, 0x80), false, 0, 10},
                    leb_case{"cut_at_end", {0x81, 0x81}, false, 0x81, 2},
                    leb_case{"empty", {}, false, 0, 0}),
    [](const testing::TestParamInfo<leb_case> &i) { return std::string(i.param.name); });

TEST(EncodedValue, ValueEndingAtTheEndIsRead) {
  dwarf_set_big_endian(true);
  const uint8_t bytes[] = {0, 0, 0, 0, 0x12, 0x34, 0x56, 0x78};
  vof_cursor r = dwarf_cursor(bytes, sizeof bytes);
  r.set_pos(4);
  testing::internal::CaptureStderr();
  EXPECT_EQ(read_encoded_value(r, 0x03, nullptr), 0x12345678u);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(r.pos(), 8u);
}

TEST(EncodedValue, PcRelativeAddsSectionAddressAndOffset) {
  dwarf_set_big_endian(true);
  std::vector<uint8_t> bytes(0x24, 0);
  bytes[0x23] = 0x10;
  dwarf_loaded_section sec{".eh_frame", ""};
  sec.start = bytes.data();
  sec.size = bytes.size();
  sec.address = 0x1000;
  vof_cursor r = dwarf_cursor(sec);
  r.set_pos(0x20);
  EXPECT_EQ(read_encoded_value(r, 0x1b, &sec), 0x1030u);
}

TEST(EncodedValue, PastTheEndWarnsAndYieldsZero) {
  const uint8_t bytes[] = {1, 2, 3};
  vof_cursor r = dwarf_cursor(bytes, sizeof bytes);
  testing::internal::CaptureStderr();
  EXPECT_EQ(read_encoded_value(r, 0x03, nullptr), 0u);
  EXPECT_NE(
      testing::internal::GetCapturedStderr().find("Encoded value extends past end of section"),
      std::string::npos);
  EXPECT_EQ(r.pos(), 3u);
}

TEST(BoundedRead, ShortFieldNearTheEndAndZeroBeyond) {
  dwarf_set_big_endian(true);
  const uint8_t bytes[] = {0xaa, 0xbb, 0xcc};
  vof_cursor r = dwarf_cursor(bytes, sizeof bytes);
  r.set_pos(1);
  EXPECT_EQ(r.field(4), 0xbbccu);
  EXPECT_EQ(r.pos(), 5u);
  EXPECT_EQ(r.field(4), 0u);
  EXPECT_FALSE(r.more());
}

TEST(ValueText, WidthsAndConversions) {
  EXPECT_STREQ(dwarf_value_text('x', 255, 2), "00ff");
  EXPECT_STREQ(dwarf_value_text('x', 1, 12), "0000000000000001");
  EXPECT_STREQ(dwarf_value_text('d', ~uint64_t{0}, 0), "-1");
  char buf[64];
  EXPECT_STREQ(dwarf_value64_text(1, 2, buf), "100000002");
}

TEST(RegisterNames, TablesAndFallback) {
  clear_dwarf_register_names();
  EXPECT_STREQ(dwarf_register_name(5, false), "r5");
  select_x86_64_register_names();
  EXPECT_STREQ(dwarf_register_name(5, false), "r5 (rdi)");
  EXPECT_STREQ(dwarf_register_name(5, true), "rdi");
  EXPECT_STREQ(dwarf_register_name(56, false), "r56");
  EXPECT_STREQ(dwarf_register_name(200, false), "r200");
  choose_dwarf_register_names(2);  // SPARC keeps the selection
  EXPECT_STREQ(dwarf_register_name(7, true), "rsp");
  clear_dwarf_register_names();
}

TEST(HexDump, SeventeenBytesMakeTwoLines) {
  memory_dwarf_host host;
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 16; ++i) bytes.push_back(static_cast<uint8_t>(i == 0 ? 0x7f : 0x41 + i));
  bytes.push_back(0x80);
  std::string out = run_display(host, dwarf_str, bytes);
  EXPECT_EQ(out,
            "Contents of the .debug_str section:\n\n"
            "  0x00000000 7f424344 45464748 494a4b4c 4d4e4f50 \x7f"
            "BCDEFGHIJKLMNOP\n"
            "  0x00000010 80                                  .\n\n");
  end_file(host);
}

TEST(HexDump, EmptySectionSaysSo) {
  memory_dwarf_host host;
  int result = 1;
  EXPECT_EQ(run_display(host, dwarf_str, {}, &result), "\nThe .debug_str section is empty.\n");
  EXPECT_EQ(result, 0);
  end_file(host);
}

}  // namespace
