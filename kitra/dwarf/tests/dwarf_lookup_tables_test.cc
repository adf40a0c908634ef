// Public-name and address-range sets on small hand-built sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_display.h"
#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/tests/dwarf_test_host.h"

namespace {

class DwarfLookupTables : public testing::Test {
 protected:
  void SetUp() override { dwarf_set_big_endian(true); }
  void TearDown() override { end_file(host); }
  memory_dwarf_host host;
};

// One set of the kind-byte form: a global function and a static variable.
const std::vector<uint8_t> gnu_pubnames = {0x00, 0x00, 0x00, 0x1c, 0x00, 0x02, 0x00,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20,
                                           0x00, 0x00, 0x00, 0x26, 0x30, 'f',  0x00,  // g function
                                           0x00, 0x00, 0x00, 0x3e, 0xa0, 'v',  0x00,  // s variable
                                           0x00, 0x00, 0x00, 0x00};

TEST_F(DwarfLookupTables, KindByteNamesGlobalAndStatic) {
  EXPECT_EQ(run_display(host, dwarf_gnu_pubnames, gnu_pubnames),
            "Contents of the .debug_gnu_pubnames section:\n\n"
            "  Length:                              28\n"
            "  Version:                             2\n"
            "  Offset into .debug_info section:     0x0\n"
            "  Size of area in .debug_info section: 32\n"
            "\n"
            "    Offset  Kind          Name\n"
            "    26      g,function    f\n"
            "    3e      s,variable    v\n"
            "\n");
}

TEST_F(DwarfLookupTables, PlainNamesAndUnsupportedVersionWarnedOnce) {
  std::vector<uint8_t> plain = {0x00, 0x00, 0x00, 0x13, 0x00, 0x02, 0x00, 0x00,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00,
                                0x00, 0x26, 'm',  'a',  'i',  'n',  0x00};
  EXPECT_EQ(run_display(host, dwarf_pubnames, plain),
            "Contents of the .debug_pubnames section:\n\n"
            "  Length:                              19\n"
            "  Version:                             2\n"
            "  Offset into .debug_info section:     0x0\n"
            "  Size of area in .debug_info section: 32\n"
            "\n"
            "    Offset\tName\n"
            "    26    \tmain\n"
            "\n");
  std::vector<uint8_t> v4 = plain;
  v4[5] = 4;
  for (int file = 0; file < 2; ++file) {
    end_file(host);
    testing::internal::CaptureStderr();
    std::string out = run_display(host, dwarf_pubnames, v4);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.find("Offset\t"), std::string::npos);
    EXPECT_NE(out.find("  Size of area in .debug_info section: 32\n"), std::string::npos);
    // Only DWARF 2 and 3 sets are read; the warning is given once a run.
    if (file == 1) {
      EXPECT_EQ(err.find("Only DWARF 2 and 3 pubnames"), std::string::npos);
    }
  }
}

// Header of 12 bytes with 4-byte addresses: the pairs start at byte 16.
const std::vector<uint8_t> aranges = {
    0x00, 0x00, 0x00, 0x1c, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0xff, 0xff, 0xff, 0xff,
    0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x4c, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

TEST_F(DwarfLookupTables, AddressRangesSkipThePadding) {
  EXPECT_EQ(run_display(host, dwarf_aranges, aranges),
            "Contents of the .debug_aranges section:\n\n"
            "  Length:                   28\n"
            "  Version:                  2\n"
            "  Offset into .debug_info:  0x0\n"
            "  Pointer Size:             4\n"
            "  Segment Size:             0\n"
            "\n"
            "    Address    Length\n"
            "    00001000 0000004c \n"
            "    00000000 00000000 \n"
            "\n");
}

struct bad_aranges_case {
  const char *name;
  size_t at;
  uint8_t value;
  const char *message;
};

class DwarfBadAranges : public DwarfLookupTables,
                        public testing::WithParamInterface<bad_aranges_case> {};

TEST_P(DwarfBadAranges, StopBeforeThePairs) {
  std::vector<uint8_t> bad = aranges;
  bad[GetParam().at] = GetParam().value;
  testing::internal::CaptureStderr();
  std::string out = run_display(host, dwarf_aranges, bad);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(GetParam().message), std::string::npos);
  EXPECT_EQ(out.find("0000004c"), std::string::npos);  // no pair is shown
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DwarfBadAranges,
    testing::Values(bad_aranges_case{"SegmentMakesSix", 11, 2, "not a power of two"},
                    bad_aranges_case{"AddressSizeZero", 10, 0,
                                     "Invalid address size in .debug_aranges"},
                    bad_aranges_case{"LengthPastSection", 2, 0x10, "Excessive header length: 101c"},
                    bad_aranges_case{"VersionFour", 5, 4, "Only DWARF 2 and 3 aranges"}),
    [](const testing::TestParamInfo<bad_aranges_case> &p) { return p.param.name; });

}  // namespace
