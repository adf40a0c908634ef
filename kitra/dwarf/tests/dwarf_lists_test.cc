// Location lists, range lists and the address table on hand-built sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_display.h"
#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/tests/dwarf_test_host.h"

namespace {

// One compile unit, version 2, 4-byte pointers, with only a DW_AT_name.
const std::vector<uint8_t> abbrev_bytes = {0x01, 0x11, 0x00, 0x03, 0x08, 0x00, 0x00, 0x00};
const std::vector<uint8_t> info_bytes = {0x00, 0x00, 0x00, 0x0a, 0x00, 0x02, 0x00,
                                         0x00, 0x00, 0x00, 0x04, 0x01, 'a',  0x00};

class DwarfLists : public testing::Test {
 protected:
  void SetUp() override {
    dwarf_set_big_endian(true);
    host.sections[dwarf_abbrev] = abbrev_bytes;
    host.sections[dwarf_info] = info_bytes;
  }
  void TearDown() override { end_file(host); }
  memory_dwarf_host host;
};

TEST_F(DwarfLists, UnreferencedLocationListsAreAllUnused) {
  std::vector<uint8_t> loc(16, 0);
  testing::internal::CaptureStderr();
  std::string out = run_display(host, dwarf_loc, loc);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out,
            "Contents of the .debug_loc section:\n\n"
            "    Offset   Begin            End              Expression\n"
            "\n");
  EXPECT_NE(err.find("No location lists in .debug_info section!"), std::string::npos);
  EXPECT_NE(err.find("There are 16 unused bytes at the end of section .debug_loc"),
            std::string::npos);
}

TEST_F(DwarfLists, NoRangeListsIsSaid) {
  EXPECT_EQ(run_display(host, dwarf_ranges, std::vector<uint8_t>(8, 0)),
            "No range lists in .debug_info section.\n");
}

TEST_F(DwarfLists, WithoutUnitsNothingIsInterpreted) {
  host.sections.erase(dwarf_info);
  testing::internal::CaptureStderr();
  int result = 1;
  std::string out = run_display(host, dwarf_addr, std::vector<uint8_t>(8, 0), &result);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot interpret the .debug_addr"),
            std::string::npos);
  EXPECT_EQ(out, "");
  EXPECT_EQ(result, 0);
}

}  // namespace
