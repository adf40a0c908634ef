// Units, abbreviations, line programs and the per-file state of the display
// on small hand-built sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_display.h"
#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/tests/dwarf_test_host.h"

namespace {

// One compile unit, version 2, 4-byte pointers, with a DW_AT_name string.
const std::vector<uint8_t> abbrev_bytes = {0x01, 0x11, 0x00, 0x03, 0x08, 0x00, 0x00, 0x00};
const std::vector<uint8_t> info_bytes = {0x00, 0x00, 0x00, 0x0a, 0x00, 0x02, 0x00,
                                         0x00, 0x00, 0x00, 0x04, 0x01, 'a',  0x00};

class DwarfUnits : public testing::Test {
 protected:
  void SetUp() override { dwarf_set_big_endian(true); }
  void TearDown() override { end_file(host); }
  memory_dwarf_host host;
};

TEST_F(DwarfUnits, InfoPrintsHeaderAndEntries) {
  host.sections[dwarf_abbrev] = abbrev_bytes;
  EXPECT_EQ(run_display(host, dwarf_info, info_bytes),
            "Contents of the .debug_info section:\n\n"
            "  Compilation Unit @ offset 0x0:\n"
            "   Length:        0xa (32-bit)\n"
            "   Version:       2\n"
            "   Abbrev Offset: 0x0\n"
            "   Pointer Size:  4\n"
            " <0><b>: Abbrev Number: 1 (DW_TAG_compile_unit)\n"
            "    <c>   DW_AT_name        : a\n"
            "\n");
}

TEST_F(DwarfUnits, AbbreviationsEndWithTheZeroPair) {
  EXPECT_EQ(run_display(host, dwarf_abbrev, abbrev_bytes),
            "Contents of the .debug_abbrev section:\n\n"
            "  Number TAG (0x0)\n"
            "   1      DW_TAG_compile_unit    [no children]\n"
            "    DW_AT_name         DW_FORM_string\n"
            "    DW_AT value: 0     DW_FORM value: 0\n"
            "\n");
}

TEST_F(DwarfUnits, MissingAbbreviationsWarn) {
  testing::internal::CaptureStderr();
  int result = 1;
  std::string out = run_display(host, dwarf_info, info_bytes, &result);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Unable to locate .debug_abbrev section!"),
            std::string::npos);
  EXPECT_EQ(out, "Contents of the .debug_info section:\n\n");
  EXPECT_EQ(result, 0);
}

TEST_F(DwarfUnits, HugeUnitLengthIsRefusedNotFollowed) {
  host.sections[dwarf_abbrev] = abbrev_bytes;
  std::vector<uint8_t> bad = info_bytes;
  bad[0] = 0x7f;  // a length far past the section
  testing::internal::CaptureStderr();
  run_display(host, dwarf_info, bad);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("extends beyond end of section"),
            std::string::npos);
}

// A failed summary build belongs to its file: the next file builds its own.
TEST_F(DwarfUnits, FailedSummariesDoNotOutliveTheirFile) {
  set_dwarf_host(&host);
  EXPECT_EQ(ensure_unit_summaries(nullptr), 0u);
  EXPECT_EQ(unit_summary_count, unit_summaries_failed);
  end_file(host);
  host.sections[dwarf_abbrev] = abbrev_bytes;
  host.sections[dwarf_info] = info_bytes;
  EXPECT_EQ(ensure_unit_summaries(nullptr), 1u);
}

// A DW_OP_fbreg is flagged only in a subprogram that shows no frame base;
// the units display alone (no list display wanting the summaries) must see
// DW_AT_frame_base as well.
TEST_F(DwarfUnits, FrameBaseSeenByTheDisplayItself) {
  host.sections[dwarf_abbrev] = {
      0x01, 0x11, 0x01, 0x00, 0x00,              // 1: compile unit, children
      0x02, 0x2e, 0x01, 0x40, 0x0a, 0x00, 0x00,  // 2: subprogram, frame base block1
      0x03, 0x34, 0x00, 0x02, 0x0a, 0x00, 0x00,  // 3: variable, location block1
      0x04, 0x2e, 0x01, 0x00, 0x00,              // 4: subprogram without frame base
      0x00};
  const std::vector<uint8_t> info = {0x00, 0x00, 0x00, 0x17, 0x00, 0x02,
                                     0x00, 0x00, 0x00, 0x00, 0x04,
                                     0x01,              // <0><b> compile unit
                                     0x02, 0x01, 0x9c,  // <1><c> subprogram, DW_OP_call_frame_cfa
                                     0x03, 0x02, 0x91, 0x7c,  // <2><f> variable at fbreg -4
                                     0x00,                    // <2><13>
                                     0x04,                    // <1><14> subprogram
                                     0x03, 0x02, 0x91, 0x7c,  // <2><15> variable at fbreg -4
                                     0x00, 0x00};             // <2><19>, <1><1a>
  dwarf_options.show_debug_loc = 0;
  dwarf_options.show_debug_ranges = 0;
  EXPECT_EQ(run_display(host, dwarf_info, info),
            "Contents of the .debug_info section:\n\n"
            "  Compilation Unit @ offset 0x0:\n"
            "   Length:        0x17 (32-bit)\n"
            "   Version:       2\n"
            "   Abbrev Offset: 0x0\n"
            "   Pointer Size:  4\n"
            " <0><b>: Abbrev Number: 1 (DW_TAG_compile_unit)\n"
            " <1><c>: Abbrev Number: 2 (DW_TAG_subprogram)\n"
            "    <d>   DW_AT_frame_base  : 1 byte block: 9c \t\t(DW_OP_call_frame_cfa)\n"
            " <2><f>: Abbrev Number: 3 (DW_TAG_variable)\n"
            "    <10>   DW_AT_location    : 2 byte block: 91 7c \t\t(DW_OP_fbreg: -4)\n"
            " <2><13>: Abbrev Number: 0\n"
            " <1><14>: Abbrev Number: 4 (DW_TAG_subprogram)\n"
            " <2><15>: Abbrev Number: 3 (DW_TAG_variable)\n"
            "    <16>   DW_AT_location    : 2 byte block: 91 7c \t\t(DW_OP_fbreg: -4) [without "
            "DW_AT_frame_base]\n"
            " <2><19>: Abbrev Number: 0\n"
            " <1><1a>: Abbrev Number: 0\n"
            "\n");
}

std::vector<uint8_t> line_unit(uint8_t line_range) {
  // Version 2, no standard opcodes, empty tables, then a special opcode and
  // an end of sequence.
  std::vector<uint8_t> body = {0x00,       0x02, 0x00, 0x00, 0x00, 0x06, 0x01, 0x01, 0xfb,
                               line_range, 0x01, 0x00, 0x00, 0x20, 0x00, 0x01, 0x01};
  std::vector<uint8_t> unit = {0, 0, 0, static_cast<uint8_t>(body.size())};
  unit.insert(unit.end(), body.begin(), body.end());
  return unit;
}

TEST_F(DwarfUnits, LineRangeZeroIsReplacedNotDividedBy) {
  dwarf_options.show_debug_lines = 3;
  testing::internal::CaptureStderr();
  std::string out = run_display(host, dwarf_line, line_unit(0));
  std::string err = testing::internal::GetCapturedStderr();
  dwarf_options.show_debug_lines = 0;
  EXPECT_NE(err.find("Line range of 0 is invalid, using 1 instead"), std::string::npos);
  EXPECT_NE(out.find("Special opcode 31: advance Address by 31 to 0x1f and Line by -5 to -4"),
            std::string::npos);
}

// A header saved from one file must not decode a fragment of the next.
TEST_F(DwarfUnits, SavedLineHeadersBelongToTheirFile) {
  dwarf_options.show_debug_lines = 1;
  run_display(host, dwarf_line, line_unit(14));
  end_file(host);
  set_dwarf_host(&host);
  host.sections[dwarf_line] = {0x01};
  host.load_named_debug_section(dwarf_line, nullptr, nullptr);
  dwarf_section(dwarf_line).name = ".debug_line.text.f";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int result = show_line_section(&dwarf_section(dwarf_line), nullptr);
  testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  dwarf_options.show_debug_lines = 0;
  EXPECT_EQ(result, 0);
  EXPECT_NE(err.find("Partial .debug_line. section encountered"), std::string::npos);
}

TEST_F(DwarfUnits, FrameWithZeroTerminator) {
  // An .eh_frame holding only a zero terminator.
  dwarf_options.show_frames_interpreted = 0;
  EXPECT_EQ(run_display(host, dwarf_eh_frame, {0, 0, 0, 0, 0, 0}),
            "Contents of the .eh_frame section:\n\n00000000 ZERO terminator\n\n\n");
}

}  // namespace
