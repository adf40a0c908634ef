// Macro records of .debug_macinfo and units of .debug_macro, hand-built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_display.h"
#include "kitra/dwarf/tests/dwarf_test_host.h"

namespace {

class DwarfMacros : public testing::Test {
 protected:
  void SetUp() override { dwarf_set_big_endian(false); }
  void TearDown() override { end_file(host); }
  // Runs the .debug_macro display; `errors` receives standard error.
  std::string macro(std::vector<uint8_t> bytes, int *result, std::string *errors) {
    testing::internal::CaptureStderr();
    std::string out = run_display(host, dwarf_macro, std::move(bytes), result);
    *errors = testing::internal::GetCapturedStderr();
    return out;
  }
  memory_dwarf_host host;
};

void add_text(std::vector<uint8_t> &v, const char *text) {
  for (; *text; ++text) v.push_back(static_cast<uint8_t>(*text));
  v.push_back(0);
}

TEST_F(DwarfMacros, MacinfoRecordsAndSkippedZero) {
  std::vector<uint8_t> s = {1, 3};
  add_text(s, "N 1");
  s.insert(s.end(), {3, 0, 1, 4, 0, 2, 7});
  add_text(s, "N");
  s.push_back(0xff);
  s.push_back(9);
  add_text(s, "x");
  EXPECT_EQ(run_display(host, dwarf_macinfo, s),
            "Contents of the .debug_macinfo section:\n\n"
            " DW_MACINFO_define - lineno : 3 macro : N 1\n"
            " DW_MACINFO_start_file - lineno: 0 filenum: 1\n"
            " DW_MACINFO_end_file\n"
            " DW_MACINFO_undef - lineno : 7 macro : N\n"
            " DW_MACINFO_vendor_ext - constant : 9 string : x\n");
}

TEST_F(DwarfMacros, MacinfoTextCutAtSectionEnd) {
  EXPECT_EQ(run_display(host, dwarf_macinfo, {1, 2, 'A', 'B'}),
            "Contents of the .debug_macinfo section:\n\n"
            " DW_MACINFO_define - lineno : 2 macro : AB\n");
}

TEST_F(DwarfMacros, UnitWithInlineRecords) {
  std::vector<uint8_t> s = {4, 0, 0, 1, 5};
  add_text(s, "A 2");
  s.insert(s.end(), {2, 6});
  add_text(s, "A");
  s.insert(s.end(), {7, 0x20, 0, 0, 0, 0});
  int result = -1;
  std::string errors;
  EXPECT_EQ(macro(s, &result, &errors),
            "Contents of the .debug_macro section:\n\n"
            "  Offset:                      0x0\n"
            "  Version:                     4\n"
            "  Offset size:                 4\n"
            "\n"
            " DW_MACRO_GNU_define - lineno : 5 macro : A 2\n"
            " DW_MACRO_GNU_undef - lineno : 6 macro : A\n"
            " DW_MACRO_GNU_transparent_include - offset : 0x20\n"
            "\n");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(errors, "");
}

// A line unit (version 2) with directory "inc" and files "a.h" (directory
// 1) and "b.h" (directory 0).
std::vector<uint8_t> line_unit() {
  std::vector<uint8_t> body = {2, 0, 0, 0, 0, 0, 1, 1, 0xfb, 14, 1};
  add_text(body, "inc");
  body.push_back(0);
  add_text(body, "a.h");
  body.insert(body.end(), {1, 0, 0});
  add_text(body, "b.h");
  body.insert(body.end(), {0, 0, 0});
  body.push_back(0);
  std::vector<uint8_t> unit = {static_cast<uint8_t>(body.size()), 0, 0, 0};
  unit.insert(unit.end(), body.begin(), body.end());
  return unit;
}

TEST_F(DwarfMacros, StartFileNamesFromLineTable) {
  host.sections[dwarf_line] = line_unit();
  std::vector<uint8_t> s = {4, 0, 2, 0, 0, 0, 0, 3, 0, 1, 3, 4, 2, 3, 9, 3, 4, 4, 0};
  int result = -1;
  std::string errors;
  EXPECT_EQ(macro(s, &result, &errors),
            "Contents of the .debug_macro section:\n\n"
            "  Offset:                      0x0\n"
            "  Version:                     4\n"
            "  Offset size:                 4\n"
            "  Offset into .debug_line:     0x0\n"
            "\n"
            " DW_MACRO_GNU_start_file - lineno: 0 filenum: 1 filename: inc/a.h\n"
            " DW_MACRO_GNU_start_file - lineno: 4 filenum: 2 filename: b.h\n"
            " DW_MACRO_GNU_start_file - lineno: 9 filenum: 3\n"
            " DW_MACRO_GNU_end_file\n"
            " DW_MACRO_GNU_end_file\n"
            "\n");
  EXPECT_EQ(result, 1);
}

TEST_F(DwarfMacros, StartFileWithoutLineOffsetIsReportedAndShort) {
  int result = -1;
  std::string errors;
  std::string out = macro({4, 0, 0, 3, 1, 1, 0}, &result, &errors);
  EXPECT_NE(out.find(" DW_MACRO_GNU_start_file - lineno: 1 filenum: 1\n"), std::string::npos);
  EXPECT_NE(errors.find("DW_MACRO_GNU_start_file used, but no .debug_line offset provided."),
            std::string::npos);
  EXPECT_EQ(result, 1);
}

TEST_F(DwarfMacros, VendorOpcodeDescribedByOperandTable) {
  std::vector<uint8_t> s = {4, 0, 4, 2, 0xe0, 1, 0x0f, 0xe1, 0, 0xe0, 0x85, 0x01, 0xe1, 0};
  int result = -1;
  std::string errors;
  EXPECT_EQ(macro(s, &result, &errors),
            "Contents of the .debug_macro section:\n\n"
            "  Offset:                      0x0\n"
            "  Version:                     4\n"
            "  Offset size:                 4\n"
            "  Extension opcode arguments:\n"
            "    DW_MACRO_GNU_e0 arguments: DW_FORM_udata\n"
            "    DW_MACRO_GNU_e1 has no arguments\n"
            "\n"
            " DW_MACRO_GNU_e0 - 133\n"
            " DW_MACRO_GNU_e1\n"
            "\n");
  EXPECT_EQ(result, 1);
}

TEST_F(DwarfMacros, DefineIndirectReadsDebugStr) {
  host.sections[dwarf_str] = {'X', 0, 'Y', ' ', '2', 0};
  int result = -1;
  std::string errors;
  std::string out = macro({4, 0, 0, 5, 1, 2, 0, 0, 0, 6, 1, 0x40, 0, 0, 0, 0}, &result, &errors);
  EXPECT_NE(out.find(" DW_MACRO_GNU_define_indirect - lineno : 1 macro : Y 2\n"),
            std::string::npos);
  EXPECT_NE(out.find(" DW_MACRO_GNU_undef_indirect - lineno : 1 macro : <offset is too big>\n"),
            std::string::npos);
  EXPECT_NE(errors.find("DW_FORM_strp offset too big: 40"), std::string::npos);
  EXPECT_EQ(result, 1);
}

struct macro_failure {
  const char *name;
  std::vector<uint8_t> bytes;
  const char *error;
};

class DwarfMacroFailures : public DwarfMacros, public testing::WithParamInterface<macro_failure> {};

TEST_P(DwarfMacroFailures, ReportedAndDisplayFails) {
  int result = -1;
  std::string errors;
  macro(GetParam().bytes, &result, &errors);
  EXPECT_NE(errors.find(GetParam().error), std::string::npos) << errors;
  EXPECT_EQ(result, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Units, DwarfMacroFailures,
    testing::Values(
        macro_failure{"Version5",
                      {5, 0, 0, 0},
                      "Only TOLK extension to DWARF 4 of .debug_macro is currently supported."},
        macro_failure{"AddressFormInTable",
                      {4, 0, 4, 1, 0xe0, 1, 0x01, 0},
                      "Invalid extension opcode form DW_FORM_addr"},
        macro_failure{
            "VendorOpcodeWithoutTable", {4, 0, 0, 0xe0, 1, 0}, " Unknown macro opcode e0 seen"},
        macro_failure{"NoTerminator", {4, 0, 0, 4}, ".debug_macro section not zero terminated"}),
    [](const testing::TestParamInfo<macro_failure> &p) { return p.param.name; });

TEST_F(DwarfMacros, Version5PrintsOnlyTheHeading) {
  int result = -1;
  std::string errors;
  EXPECT_EQ(macro({5, 0, 0, 0}, &result, &errors), "Contents of the .debug_macro section:\n\n");
}

TEST_F(DwarfMacros, DefineIndirectWithoutDebugStr) {
  int result = -1;
  std::string errors;
  std::string out = macro({4, 0, 0, 5, 1, 0, 0, 0, 0, 0}, &result, &errors);
  EXPECT_NE(
      out.find(" DW_MACRO_GNU_define_indirect - lineno : 1 macro : <no .debug_str section>\n"),
      std::string::npos);
}

}  // namespace
