// The debugger's name index on hand-built sections (little-endian always).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_display.h"
#include "kitra/dwarf/tests/dwarf_test_host.h"

namespace {

// Builds a small index section byte by byte, runs the name index display over it and checks the
// printed text, the warnings and the result. The sample is well formed apart from one name offset,
// and the other tests change its version, a header word or single pool bytes. They reach the
// display through the fixture's show, which captures standard error around run_display, while
// run_display captures standard output itself. Every test ends with end_file, so no section bytes
// pass to the next one.
void put(std::vector<uint8_t> &v, uint64_t value, unsigned n) {
  for (unsigned i = 0; i < n; ++i) v.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Five units of 0x20 bytes, no type units, one address range, five symbol
// slots ("f" static function in unit 3; an empty slot; "g" in type unit 1
// and unit 0; "h" in no unit; a name offset past the section) and a pool.
std::vector<uint8_t> sample_index(uint32_t version) {
  std::vector<uint8_t> s;
  // The words after the version are byte offsets of the areas, and each follows from the sizes
  // before it: a 24-byte header, 5 units of 16 bytes up to 104, no type units, one 20-byte address
  // range up to 124, and 5 slots of 8 bytes up to 164. Resizing an area moves all later offsets.
  for (uint32_t v : {version, 24u, 104u, 104u, 124u, 164u}) put(s, v, 4);
  for (uint64_t i = 0; i < 5; ++i) {
    put(s, 0x20 * i, 8);
    put(s, 0x20, 8);
  }
  put(s, 0x1000, 8);
  put(s, 0x1100, 8);
  put(s, 2, 4);
  // Pairs of name offset and vector offset, both counted from the pool at 164. Slot 0 has name
  // offset 0 but vector offset 8, so it is in use; slot 1 is empty because both are 0.
  for (uint32_t v : {0u, 8u, 0u, 0u, 2u, 16u, 4u, 28u, 0x1000u, 28u}) put(s, v, 4);
  for (char c : std::string("f\0g\0h\0\0\0", 8)) s.push_back(static_cast<uint8_t>(c));
  // Vectors at pool offsets 8, 16 and 28, each a count followed by its entries. In 0xb0000003 the
  // top bit means static, the next three bits give kind 3, function, and the low bits unit 3. In
  // 0x20000006 the unit number 6 lies past the 5 units, so it prints as T1.
  for (uint32_t v : {1u, 0xb0000003u, 2u, 0x20000006u, 0x10000000u, 0u, 0u}) put(s, v, 4);
  return s;
}

class DwarfNameIndex : public testing::Test {
 protected:
  // Big-endian is selected although the bytes are little-endian, so the expected text appears only
  // if the display ignores the global order.
  void SetUp() override { dwarf_set_big_endian(true); }
  void TearDown() override { end_file(host); }
  std::string show(std::vector<uint8_t> bytes, int *result, std::string *warnings) {
    testing::internal::CaptureStderr();
    std::string out = run_display(host, dwarf_zek_index, std::move(bytes), result);
    *warnings = testing::internal::GetCapturedStderr();
    return out;
  }
  memory_dwarf_host host;
};

TEST_F(DwarfNameIndex, AllAreasOfVersion7) {
  int result = -1;
  std::string warnings;
  EXPECT_EQ(show(sample_index(7), &result, &warnings),
            "Contents of the .zek_index section:\n"
            "Version 7\n"
            "\nCU table:\n"
            "[  0] 0x0 - 0x1f\n"
            "[  1] 0x20 - 0x3f\n"
            "[  2] 0x40 - 0x5f\n"
            "[  3] 0x60 - 0x7f\n"
            "[  4] 0x80 - 0x9f\n"
            "\nTU table:\n"
            "\nAddress table:\n"
            "0000000000001000 0000000000001100 2\n"
            "\nSymbol table:\n"
            "[  0] f: 3 [static, function]\n"
            "[  2] g:\n"
            "\tT1 [global, variable]\n"
            "\t0 [global, type]\n"
            "[  3] h:\n"
            "[  4] <corrupt offset: 1000>\n");
  // A bad name marks its slot and warns, but the display as a whole still succeeds.
  EXPECT_EQ(result, 1);
  EXPECT_NE(warnings.find("Corrupt name offset of 0x1000 found for symbol table slot 4"),
            std::string::npos);
  EXPECT_EQ(warnings.find("Version"), std::string::npos);
}

TEST_F(DwarfNameIndex, OlderVersionsWarnCumulatively) {
  int result = -1;
  std::string warnings;
  show(sample_index(5), &result, &warnings);
  EXPECT_NE(warnings.find("Version 5 does not include inlined functions."), std::string::npos);
  EXPECT_NE(warnings.find("Version 6 does not include symbol attributes."), std::string::npos);
  EXPECT_EQ(warnings.find("Version 4 does not"), std::string::npos);
  EXPECT_EQ(result, 1);
}

struct bad_header {
  const char *name;
  std::vector<uint8_t> bytes;
  const char *output;
  const char *warning;
};

class DwarfNameIndexHeaders : public DwarfNameIndex,
                              public testing::WithParamInterface<bad_header> {};

TEST_P(DwarfNameIndexHeaders, WarnAndStop) {
  int result = -1;
  std::string warnings;
  EXPECT_EQ(show(GetParam().bytes, &result, &warnings), GetParam().output);
  EXPECT_NE(warnings.find(GetParam().warning), std::string::npos) << warnings;
  EXPECT_EQ(result, 0);
}

std::vector<uint8_t> with_field(uint32_t version, unsigned field, uint32_t value) {
  std::vector<uint8_t> s = sample_index(version);
  // Fields count header words from 0, so 2 is the type unit offset and 5 the pool offset.
  for (unsigned i = 0; i < 4; ++i) s[4 * field + i] = static_cast<uint8_t>(value >> (8 * i));
  return s;
}

// The messages give offsets in hexadecimal: 24 appears as 18, 120 as 78 and 124 as 7c.
INSTANTIATE_TEST_SUITE_P(
    Headers, DwarfNameIndexHeaders,
    testing::Values(bad_header{"Truncated", std::vector<uint8_t>(23, 0),
                               "Contents of the .zek_index section:\n",
                               "Truncated header in the .zek_index section."},
                    bad_header{"Version2", sample_index(2),
                               "Contents of the .zek_index section:\nVersion 2\n",
                               "Unsupported version 2."},
                    bad_header{"Version9", sample_index(9),
                               "Contents of the .zek_index section:\nVersion 9\n",
                               "Unsupported version 9."},
                    bad_header{"OffsetPastEnd", with_field(7, 5, 0x1000),
                               "Contents of the .zek_index section:\nVersion 7\n",
                               "Corrupt header in the .zek_index section."},
                    bad_header{"TypeUnitsBeforeUnits", with_field(7, 2, 8),
                               "Contents of the .zek_index section:\nVersion 7\n",
                               "TU offset (8) is less than CU offset (18)"},
                    bad_header{"PoolBeforeSymbols", with_field(7, 5, 120),
                               "Contents of the .zek_index section:\nVersion 7\n",
                               "Constant pool offset (78) is less than symbol table offset (7c)"}),
    [](const testing::TestParamInfo<bad_header> &p) { return p.param.name; });

TEST_F(DwarfNameIndex, BadVectorsAreMarkedPerSlot) {
  std::vector<uint8_t> s = sample_index(7);
  // Slot 0's vector offset near the end, slot 2's count past it.
  s[124 + 4] = 0xc4 - 0xa4 + 2;  // 2 bytes before the end: invalid
  s[164 + 16] = 0xff;            // count 0xff
  int result = -1;
  std::string warnings;
  std::string out = show(s, &result, &warnings);
  // The offset prints in hexadecimal, 34 as 22, while the count below prints in decimal.
  EXPECT_NE(out.find("[  0] f:<invalid CU vector offset: 22>\n"), std::string::npos) << out;
  EXPECT_NE(out.find("[  2] g:<invalid number of CUs: 255>\n"), std::string::npos) << out;
  EXPECT_NE(out.find("[  3] h:\n"), std::string::npos);
  EXPECT_EQ(result, 1);
}

}  // namespace
