// Memory regions: the sizes of the usage report, the report itself, the
// default region of a section, the fit check, and the segment override
// that keeps sections of different regions apart.
#include <gtest/gtest.h>

#include <string>

#include "ld/lang/regions.h"
#include "ld/link_run.h"
#include "ld/tests/script/script_test_support.h"
#include "tests/support/param_name.h"
#include "vof/section.h"

namespace {

using ldtest::parse_script_string;
using ldtest::run_capturing;

struct scaled_case {
  const char *name;
  uint64_t value;
  // The expected text is 13 characters long for each unit: the number is right-aligned in 10
  // columns before " KB", " MB" or " GB" and in 11 before " B", so the report's columns line up.
  const char *text;
};

// 0 is a multiple of 2^30, so an unused region shows 0 GB.
const scaled_case scaled_cases[] = {
    {"zero", 0, "         0 GB"},
    {"one_gigabyte", uint64_t{1} << 30, "         1 GB"},
    {"three_megabytes", uint64_t{3} << 20, "         3 MB"},
    {"sixty_four_k", 64 * 1024, "        64 KB"},
    {"bytes", 24, "         24 B"},
    {"kilobyte_and_one", 1025, "       1025 B"},
};

class size_scaled : public ::testing::TestWithParam<scaled_case> {};

// The unit is the largest one that divides the value exactly, and nothing is rounded. 64 * 1024
// gives 64 KB, while 1025 is no multiple of 1024 and stays in bytes.
TEST_P(size_scaled, Text) { EXPECT_EQ(size_scaled_text(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(ld, size_scaled, ::testing::ValuesIn(scaled_cases),
                         [](const auto &c) { return std::string(c.param.name); });

class regions : public ldtest::script_test {
 protected:
  // Returns void because ASSERT_FALSE needs a void function. A failed parse ends this helper alone
  // and leaves rom and ram null in the calling test.
  void declare() {
    auto r = parse_script_string(
        "MEMORY { rom (rx) : ORIGIN = 0, LENGTH = 64K\n"
        "         ram (!rx) : ORIGIN = 0x40000000, LENGTH = 16K }");
    ASSERT_FALSE(r.fatal) << r.err;
    // Has to follow the parse and come before the tests, which compute with rom->origin and
    // rom->length.
    evaluate_region_bounds();
    rom = memory_region_get("rom", false);
    ram = memory_region_get("ram", false);
  }

  // The report goes to standard output and is not returned, so it is captured here. A capture must
  // be ended before another starts, so nothing may return between the two calls.
  static std::string usage() {
    ::testing::internal::CaptureStdout();
    print_memory_usage();
    return ::testing::internal::GetCapturedStdout();
  }

  memory_region *rom = nullptr;
  memory_region *ram = nullptr;
};

TEST_F(regions, UsageLeavesOutTheLastRegion) {
  declare();
  // Puts one more region behind rom and ram. The report below shows those two and not this one;
  // without the call ram would be the last region.
  memory_region_get("*default*", false);
  // 0x400 of 0x10000 bytes is 1.5625 %, which the report prints as 1.56%. ram keeps its current
  // address at its origin and shows as unused.
  rom->current = rom->origin + 0x400;
  EXPECT_EQ(usage(),
            "Memory region         Used Size  Region Size  %age Used\n"
            "             rom:          1 KB        64 KB      1.56%\n"
            "             ram:          0 GB        16 KB      0.00%\n");
}

TEST_F(regions, UsageOfNoRegionsIsTheHeader) {
  EXPECT_EQ(usage(), "Memory region         Used Size  Region Size  %age Used\n");
}

TEST_F(regions, ZeroLengthRegionIsReportedFull) {
  // The region rest follows none so that none is not the last region, which the report leaves out.
  auto r = parse_script_string(
      "MEMORY { none : ORIGIN = 0, LENGTH = 0  rest : ORIGIN = 0, LENGTH = 4 }");
  ASSERT_FALSE(r.fatal) << r.err;
  evaluate_region_bounds();
  // A length of 0 cannot be the divisor of a percentage, so the row needs a fixed answer, 100.00%,
  // although no byte is used. Searching for a substring leaves the header and the padding before
  // the name unchecked.
  EXPECT_NE(usage().find("none:          0 GB         0 GB    100.00%"), std::string::npos);
}

struct default_case {
  const char *name;
  uint32_t flags;
  const char *region;
};

// rom takes sections with r or x, ram those with neither. READONLY alone is enough for rom, as
// rodata shows without CODE; data and bss have neither flag and go to ram.
const default_case default_cases[] = {
    {"text", ALLOC | LOAD | READONLY | CODE | HAS_CONTENTS, "rom"},
    {"rodata", ALLOC | LOAD | READONLY | HAS_CONTENTS, "rom"},
    {"data", ALLOC | LOAD | DATA | HAS_CONTENTS, "ram"},
    {"bss", ALLOC, "ram"},
};

// WithParamInterface and not TestWithParam, since regions already brings in ::testing::Test and a
// second copy of that base would be ambiguous.
class default_regions : public regions, public ::testing::WithParamInterface<default_case> {};

TEST_P(default_regions, Chosen) {
  declare();
  EXPECT_STREQ(default_region_for(GetParam().flags)->names.name, GetParam().region);
}

INSTANTIATE_TEST_SUITE_P(ld, default_regions, ::testing::ValuesIn(default_cases),
                         [](const auto &c) { return std::string(c.param.name); });

TEST_F(regions, SectionEndingAtTheRegionEndFits) {
  declare();
  output_section_statement os;
  os.name = ".text";
  // 0x10000 is one past the last byte of rom, so a section that ends exactly there still fits.
  rom->current = rom->origin + rom->length;
  auto r = run_capturing([&] { check_region_fit(&os, rom, nullptr, 0); });
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(the_link().config.make_executable);
}

TEST_F(regions, WillNotFitIsReportedOncePerRegion) {
  declare();
  output_section_statement text;
  text.name = ".text";
  output_section_statement rodata;
  rodata.name = ".rodata";
  // One byte more than in the test above is enough to overflow.
  rom->current = rom->origin + rom->length + 1;
  auto r = run_capturing([&] {
    check_region_fit(&text, rom, nullptr, 0);
    // The second section overflows the same region and adds no message, so the error names .text
    // alone.
    check_region_fit(&rodata, rom, nullptr, 0);
  });
  EXPECT_EQ(r.err, "ld: ld generated section `.text' will not fit in region `rom'\n");
  EXPECT_FALSE(the_link().config.make_executable);
}

TEST_F(regions, AddressOutsideRegionNamesTheAddress) {
  declare();
  output_section_statement os;
  os.name = ".data";
  ram->current = 0x10;
  // The address expression passed here selects the message that names the address; the calls above
  // pass null and get "will not fit". 0x10 lies below ram's origin, 0x40000000.
  auto r = run_capturing([&] { check_region_fit(&os, ram, new_int_node(0x10), 0x10); });
  EXPECT_EQ(r.err, "ld: address 0x10 of ld generated section `.data' is not within region `ram'\n");
}

TEST_F(regions, SectionsOfDifferentRegionsGetTheirOwnSegment) {
  auto r = parse_script_string(
      "MEMORY { rom : ORIGIN = 0, LENGTH = 64K  ram : ORIGIN = 0x40000000, LENGTH = 16K }\n"
      "SECTIONS { .text : { *(.text) } > rom  .rodata : { *(.rodata) } > rom\n"
      "           .data : { *(.data) } > ram }");
  ASSERT_FALSE(r.fatal) << r.err;
  // These sections carry nothing but a name, so the name is what leads from a section to its
  // output section statement and from there to its region.
  vof_section text{}, rodata{}, data{};
  text.name = ".text";
  rodata.name = ".rodata";
  data.name = ".data";
  // The section being placed comes first, the one before it second. Both are in rom here, so they
  // may share a segment; .data in ram after .rodata may not.
  EXPECT_FALSE(segment_assignment_override(&the_link().link_info, nullptr, &rodata, &text, false));
  EXPECT_TRUE(segment_assignment_override(&the_link().link_info, nullptr, &data, &rodata, false));
  // The same pair as in the first check, but with true as the last argument: a shared region does
  // not turn that answer back to false.
  EXPECT_TRUE(segment_assignment_override(&the_link().link_info, nullptr, &rodata, &text, true));
  vof_section orphan{};
  orphan.name = ".orphan";
  // The script has no .orphan statement, so there is no region to compare and the answer passed in
  // stands. The same holds for a null section.
  EXPECT_FALSE(segment_assignment_override(&the_link().link_info, nullptr, &orphan, &text, false));
  EXPECT_FALSE(segment_assignment_override(&the_link().link_info, nullptr, nullptr, &text, false));
}

TEST_F(regions, SeparateCodeSplitsCodeFromData) {
  vof_section text{}, rodata{};
  text.name = ".text";
  text.flags = CODE;
  rodata.name = ".rodata";
  // No regions are declared and the last argument is false, so the split comes from this setting
  // together with the CODE flag, which .text has and .rodata lacks.
  the_link().config.separate_code = true;
  EXPECT_TRUE(segment_assignment_override(&the_link().link_info, nullptr, &rodata, &text, false));
}

}  // namespace
