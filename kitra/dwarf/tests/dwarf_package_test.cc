// Package indexes: the display, the unit sets and the section-index pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_display.h"
#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/tests/dwarf_test_host.h"

namespace {

// Feeds hand-built package indexes of versions 1 and 2 to the display and to read_package_index,
// and checks the text, the warnings and the lookups that work from what was read. The builders
// append little-endian words and the fixture selects the matching byte order. Display tests go
// through run_display; the others call load, which only places the bytes in memory, and then read
// the index or look something up. What a read leaves behind is global state, which end_file
// releases after every test.
void put(std::vector<uint8_t> &v, uint64_t value, unsigned n = 4) {
  for (unsigned i = 0; i < n; ++i) v.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Version 2, columns info abbrev line macro, two used rows in four slots.
std::vector<uint8_t> version2(uint32_t second_row = 2) {
  // After the 16-byte header come 4 signatures of 8 bytes, 4 row numbers, 4 column kinds, and then
  // the offset and size tables with 2 rows of 4 words each. Row numbers count from 1 and 0 marks
  // an unused slot, so slots 0 and 2 hold rows 1 and 2.
  std::vector<uint8_t> s;
  for (uint32_t v : {2u, 4u, 2u, 4u}) put(s, v);
  put(s, 0x1111, 8);
  put(s, 0, 8);
  put(s, 0, 8);  // a zero signature is still a row in version 2
  put(s, 0, 8);
  for (uint32_t v : {1u, 0u, second_row, 0u}) put(s, v);
  for (uint32_t v : {1u, 3u, 4u, 8u}) put(s, v);
  for (uint32_t v : {0u, 0x10u, 0x20u, 0x30u, 0x40u, 0x50u, 0x60u, 0x70u})  // offsets
    put(s, v);
  for (uint32_t v : {0x40u, 0x11u, 0x21u, 0x31u, 0x41u, 0x51u, 0x61u, 0x71u})  // sizes
    put(s, v);
  return s;
}

class DwarfPackage : public testing::Test {
 protected:
  void SetUp() override { dwarf_set_big_endian(false); }
  void TearDown() override { end_file(host); }
  dwarf_loaded_section *load(dwarf_section_id id, std::vector<uint8_t> bytes) {
    set_dwarf_host(&host);
    // The section's start points into this vector, so the bytes must stay in the host for as long
    // as the section is used.
    host.sections[id] = std::move(bytes);
    host.load_named_debug_section(id, nullptr, nullptr);
    return &dwarf_section(id);
  }
  memory_dwarf_host host;
};

TEST_F(DwarfPackage, EmptyVersion2ShowsHeaderAndHeadings) {
  std::vector<uint8_t> s;
  // The two extra zero words bring the section to 24 bytes, the smallest size that is accepted;
  // the 23-byte case below is refused.
  for (uint32_t v : {2u, 0u, 0u, 0u, 0u, 0u}) put(s, v);
  EXPECT_EQ(run_display(host, dwarf_cu_index, s),
            "Contents of the .debug_cu_index section:\n\n"
            "  Version:                 2\n"
            "  Number of columns:       0\n"
            "  Number of used entries:  0\n"
            "  Number of slots:         0\n\n"
            "  Offset table\n"
            "  slot  dwo_id            \n"
            "\n"
            "  Size table\n"
            "  slot  dwo_id            \n"
            "\n");
}

TEST_F(DwarfPackage, Version2Rows) {
  testing::internal::CaptureStderr();
  // Displayed as a type unit index, the signature column is headed "signature" where the unit
  // index says "dwo_id". Table values print in decimal, 0x10 as 16.
  std::string out = run_display(host, dwarf_tu_index, version2());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(out,
            "Contents of the .debug_tu_index section:\n\n"
            "  Version:                 2\n"
            "  Number of columns:       4\n"
            "  Number of used entries:  2\n"
            "  Number of slots:         4\n\n"
            "  Offset table\n"
            "  slot  signature              info   abbrev     line    macro\n"
            "  [  0] 0x1111        0       16       32       48\n"
            "  [  2] 0x0       64       80       96      112\n"
            "\n"
            "  Size table\n"
            "  slot  signature              info   abbrev     line    macro\n"
            "  [  0] 0x1111       64       17       33       49\n"
            "  [  2] 0x0       65       81       97      113\n"
            "\n");
}

TEST_F(DwarfPackage, SilentReadFillsSetsAndDropsOverlargeKind) {
  dwarf_loaded_section *sec = load(dwarf_cu_index, version2());
  testing::internal::CaptureStderr();
  EXPECT_EQ(read_package_index(sec, false), 1);
  std::string warnings = testing::internal::GetCapturedStderr();
  size_t first = warnings.find("Overlarge Dwarf section index detected: 8");
  ASSERT_NE(first, std::string::npos);
  size_t count = 0;
  // Searching again from one past the last match counts every warning: 2 rows in 2 tables make 4.
  for (size_t at = first; at != std::string::npos; at = warnings.find("Overlarge", at + 1)) ++count;
  EXPECT_EQ(count, 4u);  // each row, in both tables
  // A set is found by its offset in the info column: 0x40 is the first word of row 2, whose other
  // offsets are 0x50, 0x60 and 0x70. The macro offset stays 0 because kind 8 was dropped.
  const package_unit_set *set = find_package_set(0x40, false);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->offsets[pkg_abbrev], 0x50u);
  EXPECT_EQ(set->sizes[pkg_line], 0x61u);
  EXPECT_EQ(set->offsets[pkg_macro], 0u);
  // The row came from the unit index, so asking for a type unit set at the same offset finds
  // nothing.
  EXPECT_EQ(find_package_set(0x40, true), nullptr);
  EXPECT_EQ(find_package_set(0, false)->signature[0], 0x11);
}

TEST_F(DwarfPackage, RowPastUsedEntriesStops) {
  // Slot 2 now names row 3 while the header counts only 2 used rows.
  dwarf_loaded_section *sec = load(dwarf_cu_index, version2(3));
  testing::internal::CaptureStderr();
  EXPECT_EQ(read_package_index(sec, false), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "Row index (3) is larger than number of used entries (2)"),
            std::string::npos);
}

// Version 1, slots with lists 3 5 0 and 7 0.
std::vector<uint8_t> version1() {
  std::vector<uint8_t> s;
  for (uint32_t v : {1u, 0u, 2u, 3u}) put(s, v);
  put(s, 0xaa, 8);
  put(s, 0, 8);
  put(s, 0xbb, 8);
  // Positions in the pool that follows, counted in words: slot 0 starts at 3 5 0 and slot 2 at 7
  // 0. Slot 1 has a zero signature, which means unused in version 1.
  for (uint32_t v : {0u, 0u, 3u}) put(s, v);
  for (uint32_t v : {3u, 5u, 0u, 7u, 0u}) put(s, v);
  return s;
}

// The result is the pool position where the set's list starts, not the slot or the position of the
// match: section 5 sits at position 1 but gives 0, and section 7 gives 3. No read is requested
// here, so the first lookup has to bring the index in itself.
TEST_F(DwarfPackage, Version1PoolLookups) {
  load(dwarf_cu_index, version1());
  EXPECT_EQ(find_dwo_set_for_section(nullptr, 5), 0);
  EXPECT_EQ(find_dwo_set_for_section(nullptr, 3), 0);
  EXPECT_EQ(find_dwo_set_for_section(nullptr, 7), 3);
  EXPECT_EQ(find_dwo_set_for_section(nullptr, 4), -1);
  EXPECT_EQ(package_section_pool, (std::vector<uint32_t>{3, 5, 0, 7, 0}));
}

TEST_F(DwarfPackage, Version1Display) {
  EXPECT_EQ(run_display(host, dwarf_cu_index, version1()),
            "Contents of the .debug_cu_index section:\n\n"
            "  Version:                 1\n"
            "  Number of used entries:  2\n"
            "  Number of slots:         3\n\n"
            "  [  0] Signature:  0xaa  Sections:  3 5\n"
            "  [  2] Signature:  0xbb  Sections:  7\n"
            "\n");
}

// What one file's index held is gone for the next file.
TEST_F(DwarfPackage, IndexesBelongToOneFile) {
  load(dwarf_cu_index, version1());
  EXPECT_EQ(find_dwo_set_for_section(nullptr, 7), 3);
  end_file(host);
  EXPECT_EQ(find_dwo_set_for_section(nullptr, 7), -1);
}

struct bad_index {
  const char *name;
  std::vector<uint8_t> bytes;
  const char *warning;
};

class DwarfPackageRejects : public DwarfPackage, public testing::WithParamInterface<bad_index> {};

TEST_P(DwarfPackageRejects, Warned) {
  // The read runs with display on, so its standard output is captured and thrown away; only the
  // result and the warning count.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int r = read_package_index(load(dwarf_cu_index, GetParam().bytes), true);
  std::string warnings = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(r, 0);
  EXPECT_NE(warnings.find(GetParam().warning), std::string::npos) << warnings;
}

std::vector<uint8_t> header(uint32_t version, uint32_t columns, uint32_t used, uint32_t slots) {
  std::vector<uint8_t> s;
  // The last two words pad the section to 24 bytes. When there are slots, they are also the first
  // signature.
  for (uint32_t v : {version, columns, used, slots, 0u, 0u}) put(s, v);
  return s;
}

// One slot with a signature whose list starts at the section end.
std::vector<uint8_t> pool_past_end() {
  std::vector<uint8_t> s = header(1, 0, 1, 1);
  // Makes the only signature nonzero so that the slot is in use. With its pool position appended
  // the section is 28 bytes long, exactly where the pool would begin.
  s[16] = 1;
  put(s, 0);
  return s;
}

// Several sizes are chosen by arithmetic. 0x20000000 slots of 8 bytes make 2 to the power 32,
// which is 0 in 32 bits, and 0x40000004 slots wrap to 32 bytes, so a 32-bit check would see small
// tables. 0x40000000 columns of 4 bytes wrap to 0 as well. One column with 4 rows needs 16 + 4 + 2
// * 16 = 52 bytes, but there are 24.
INSTANTIATE_TEST_SUITE_P(
    Indexes, DwarfPackageRejects,
    testing::Values(bad_index{"Empty", {}, "Section .debug_cu_index is empty"},
                    bad_index{"Short", std::vector<uint8_t>(23, 0),
                              "Section .debug_cu_index is too small to contain a CU/TU header"},
                    bad_index{"SlotsWrap", header(2, 0, 0, 0x20000000),
                              "Section .debug_cu_index is too small for 536870912 slots"},
                    bad_index{"SlotsWrapIntoSection", header(2, 0, 0, 0x40000004),
                              "Section .debug_cu_index is too small for 1073741828 slots"},
                    bad_index{"SlotsPastEnd", header(2, 0, 0, 5),
                              "Section .debug_cu_index too small for 5 hash table entries"},
                    bad_index{"ManyColumns", header(2, 0x40000000, 0, 0),
                              "Overlarge number of columns: 40000000"},
                    bad_index{"TablesPastEnd", header(2, 1, 4, 0),
                              "Section .debug_cu_index too small for offset and size tables"},
                    bad_index{"PoolPastEnd", pool_past_end(),
                              "Section .debug_cu_index too small for shndx pool"}),
    [](const testing::TestParamInfo<bad_index> &p) { return p.param.name; });

}  // namespace
