// Units, abbreviations, attribute forms and range lists of .debug_info as
// the lookups read them: padding and versions that end the reading, 64-bit
// DWARF, strings out of range, unterminated abbreviation lists, base
// address entries, and files whose units would make the reader go over the
// same bytes without end.
#include "tests/support/param_name.h"
#include "vof/tests/dwarf/dwarf_fixtures.h"

using namespace dwarftest;

namespace {

// Start of the code in the built executables; the tests place their functions and line rows at
// offsets from it.
constexpr uint32_t T = kTextAddress;

// The order and forms must match what add_unit writes: string, 4 bytes, 1 byte, address, 4 bytes.
// The flag true says that the entry has children, so a unit using it must close them with a 0
// byte. AT_high_pc in a data form is a size, not an address.
const Abbrev kUnitAbbrev{1,
                         TAG_compile_unit,
                         true,
                         {{AT_name, FORM_string},
                          {AT_stmt_list, FORM_data4},
                          {AT_language, FORM_data1},
                          {AT_low_pc, FORM_addr},
                          {AT_high_pc, FORM_data4}}};
const Abbrev kFunctionAbbrev{
    2,
    TAG_subprogram,
    false,
    {{AT_name, FORM_string}, {AT_low_pc, FORM_addr}, {AT_high_pc, FORM_data4}}};

// A line program with one row per 0x10 bytes over [low, low + size), on
// lines first_line, first_line + 1, ...
std::vector<uint8_t> lines_over(uint32_t low, uint32_t size, int first_line) {
  LineHeader h;
  h.files = {{"a.c", 0}};
  LineProgram p;
  for (uint32_t a = 0; a < size; a += 0x10) p.row(low + a, first_line + int(a / 0x10));
  // The end of the sequence bounds the last row; low + size itself is no longer covered.
  p.set_address(low + size).end_sequence();
  return line_unit(h, p);
}

// One unit covering [low, low + size) with one function over all of it.
void add_unit(Bytes &info, uint32_t low, uint32_t size, uint32_t line_offset,
              const char *function = "f", uint16_t version = 4) {
  // The header is written here and u.end() completes the unit, so the entries have to be written
  // between the two.
  Unit u(&info, version);
  info.uleb(1).str("a.c").u32(line_offset).u8(LANG_C99).u32(low).u32(size);
  info.uleb(2).str(function).u32(low).u32(size);
  // Closes the children of the unit entry.
  info.u8(0);
  u.end();
}

Executable one_unit() {
  Executable exe;
  exe.debug.abbrev = abbrev_table({kUnitAbbrev, kFunctionAbbrev});
  Bytes info;
  add_unit(info, T, 0x40, 0);
  exe.debug.info = info.bytes;
  exe.debug.line = lines_over(T, 0x40, 10);
  return exe;
}

TEST(InfoUnits, ZeroPaddingEndsTheUnitsQuietly) {
  Executable exe = one_unit();
  // A unit whose length is read as 0 is taken for padding: no unit and no report.
  exe.debug.info.resize(exe.debug.info.size() + 16, 0);
  Reports reports;
  Opened f(exe.build().as_string());
  EXPECT_EQ(f.at(T + 0x10).line, 11u);
  EXPECT_EQ(f.at(T + 0x10).function, "f");
  // An address outside the first unit makes the lookup go on into the padding.
  EXPECT_FALSE(f.at(T + 0x80).found);
  EXPECT_EQ(reports.text(), "");
}

// A patch that damages the header or first entry of the second unit, and the report it must cause.
struct HeaderCase {
  const char *name;
  size_t offset;  // into the second unit
  std::vector<uint8_t> bytes;
  const char *report;  // empty: quietly
};

class InfoUnitHeaders : public testing::TestWithParam<HeaderCase> {};

// A damaged second unit ends the reading; the first still answers.
TEST_P(InfoUnitHeaders, EndTheReading) {
  const HeaderCase &c = GetParam();
  Executable exe;
  exe.debug.abbrev = abbrev_table({kUnitAbbrev, kFunctionAbbrev});
  Bytes info;
  add_unit(info, T, 0x40, 0);
  // Taken before the second unit is appended, so it is that unit's start and the base for the
  // patch offsets.
  size_t second = info.size();
  add_unit(info, T + 0x40, 0x40, 0, "g");
  // Overwrites in place, so the size of the section and the first unit stay as they were.
  for (size_t i = 0; i < c.bytes.size(); ++i) info.bytes[second + c.offset + i] = c.bytes[i];
  exe.debug.info = info.bytes;
  // Lines only for the first unit, so that the second must be read.
  exe.debug.line = lines_over(T, 0x40, 10);
  Reports reports;
  Opened f(exe.build().as_string());
  EXPECT_EQ(f.at(T + 0x10).function, "f");
  // Lies in the second unit's range, 0x10 past its start, so an undamaged unit would answer "g".
  Answer a = f.at(T + 0x50);
  EXPECT_NE(a.function, "g");
  if (c.report[0] == '\0')
    EXPECT_EQ(reports.text(), "");
  else
    EXPECT_NE(reports.text().find(c.report), std::string::npos) << reports.text();
}

// The offsets follow the 11-byte header of a 32-bit version 4 unit: length at 0, version at 4,
// abbreviation offset at 6, address size at 10, and then the first entry's abbreviation number at
// 11. Values are big-endian, so {0, 6} is version 6 and {0, 0, 0x10, 0} is offset 4096. Version 0
// and a length past the buffer end the reading without a report; the other cases are reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoUnitHeaders,
    testing::Values(
        HeaderCase{"version_0", 4, {0, 0}, ""},
        HeaderCase{"version_6",
                   4,
                   {0, 6},
                   "DWARF error: found dwarf version '6', this reader only handles version 2, "
                   "3, 4 and 5 information"},
        HeaderCase{"address_size_3",
                   10,
                   {3},
                   "DWARF error: found address size '3', this reader can only handle address "
                   "sizes '2', '4' and '8'"},
        HeaderCase{"address_size_16",
                   10,
                   {16},
                   "DWARF error: found address size '16', this reader can not handle sizes "
                   "greater than '8'"},
        HeaderCase{"length_past_buffer", 0, {0x7f, 0, 0, 0}, ""},
        HeaderCase{"unknown_abbrev", 11, {9}, "DWARF error: could not find abbrev number 9"},
        HeaderCase{"abbrev_offset_past_section",
                   6,
                   {0, 0, 0x10, 0},
                   "DWARF error: offset (4096) greater than or equal to .debug_abbrev size"}),
    testsupport::param_names(&HeaderCase::name));

TEST(InfoUnits, Dwarf64ReadsEightByteOffsets) {
  Executable exe;
  exe.debug.abbrev = abbrev_table(
      {{1,
        TAG_compile_unit,
        true,
        {{AT_name, FORM_strp}, {AT_stmt_list, FORM_sec_offset}, {AT_language, FORM_data1}}},
       {2,
        TAG_subprogram,
        false,
        {{AT_name, FORM_strp}, {AT_low_pc, FORM_addr}, {AT_high_pc, FORM_data4}}}});
  Bytes str;
  str.str("a.c").str("wide");
  exe.debug.str = str.bytes;
  Bytes info;
  // The escape 0xffffffff announces an 8-byte length, which makes the abbreviation offset 8 bytes
  // wide as well. The address size stays 4, so the width of offsets and that of addresses are
  // independent.
  info.u32(0xffffffff).u64(0).u16(4).u64(0).u8(4);
  info.uleb(1).u64(0).u64(0).u8(LANG_C99);
  // "a.c" and its terminator fill 4 bytes, so "wide" is at string offset 4.
  info.uleb(2).u64(4).u32(T).u32(0x40);
  info.u8(0);
  // Fills in the length, left 0 until now, through the last byte of the big-endian field at 4 to
  // 11. It counts from 12, after the field itself, and one byte is enough: 59 - 12 = 47.
  info.bytes[11] = uint8_t(info.size() - 12);
  exe.debug.info = info.bytes;
  exe.debug.line = lines_over(T, 0x40, 10);
  Reports reports;
  Opened f(exe.build().as_string());
  Answer a = f.at(T + 0x20);
  EXPECT_EQ(a.function, "wide");
  EXPECT_EQ(a.line, 12u);
  EXPECT_EQ(reports.text(), "");
}

TEST(InfoUnits, StringOffsetAtTheEndIsReportedAndTheUnitStillRead) {
  Executable exe;
  exe.debug.abbrev =
      abbrev_table({{1, TAG_compile_unit, true, {{AT_name, FORM_strp}, {AT_stmt_list, FORM_data4}}},
                    {2,
                     TAG_subprogram,
                     false,
                     {{AT_name, FORM_string}, {AT_low_pc, FORM_addr}, {AT_high_pc, FORM_data4}}}});
  exe.debug.str = {'a', 0, 'b', 0};
  Bytes info;
  Unit u(&info);
  // The section holds 4 bytes, at 0 to 3, so 4 is the smallest offset out of range. The unit
  // merely goes without a name; its line offset and function are still used.
  info.uleb(1).u32(4).u32(0);
  info.uleb(2).str("f").u32(T).u32(0x40).u8(0);
  u.end();
  exe.debug.info = info.bytes;
  exe.debug.line = lines_over(T, 0x40, 10);
  Reports reports;
  Opened f(exe.build().as_string());
  EXPECT_EQ(f.at(T + 0x30).line, 13u);
  EXPECT_NE(
      reports.text().find("DWARF error: offset (4) greater than or equal to .debug_str size (4)"),
      std::string::npos)
      << reports.text();
}

// Without a terminator something else has to end the list. Meeting number 1 again does, and the
// first definition of it stays in force.
TEST(InfoAbbrevs, ListWithoutEndStopsAtARepeatedNumber) {
  Executable exe = one_unit();
  // A second abbreviation 1 that would misread the unit entry if it were
  // taken.
  exe.debug.abbrev = abbrev_table(
      {kUnitAbbrev, kFunctionAbbrev, {1, TAG_compile_unit, true, {{AT_name, FORM_data8}}}}, false);
  Opened f(exe.build().as_string());
  EXPECT_EQ(f.at(T + 0x10).function, "f");
}

// Numbers far from 1, and a table that starts high and then fills in
// lower ones, are all found.
TEST(InfoAbbrevs, NumbersNeedNotStartAtOne) {
  Executable exe;
  Abbrev unit_abbrev = kUnitAbbrev, function_abbrev = kFunctionAbbrev;
  // The two numbers must be the ones written into the entries below, where 100000 takes three
  // LEB128 bytes.
  unit_abbrev.code = 20;
  function_abbrev.code = 100000;
  exe.debug.abbrev = abbrev_table({unit_abbrev,
                                   {1, TAG_lexical_block, false, {}},
                                   {21, TAG_lexical_block, false, {}},
                                   function_abbrev});
  Bytes info;
  Unit u(&info);
  info.uleb(20).str("a.c").u32(0).u8(LANG_C99).u32(T).u32(0x40);
  info.uleb(100000).str("f").u32(T).u32(0x40);
  info.u8(0);
  u.end();
  exe.debug.info = info.bytes;
  exe.debug.line = lines_over(T, 0x40, 10);
  Opened f(exe.build().as_string());
  EXPECT_EQ(f.at(T + 0x10).function, "f");
}

TEST(InfoAbbrevs, UnitsShareATable) {
  Executable exe;
  exe.debug.abbrev = abbrev_table({kUnitAbbrev, kFunctionAbbrev});
  Bytes info;
  add_unit(info, T, 0x40, 0, "f");
  add_unit(info, T + 0x40, 0x40, 0, "g");
  exe.debug.info = info.bytes;
  // Both units name line offset 0, so one program has to span both ranges, 0x80 bytes.
  exe.debug.line = lines_over(T, 0x80, 10);
  Opened f(exe.build().as_string());
  // The second unit is asked first, and the first one must still answer afterwards from the same
  // table.
  EXPECT_EQ(f.at(T + 0x50).function, "g");
  EXPECT_EQ(f.at(T + 0x10).function, "f");
}

TEST(InfoAttributes, UnhandledFormFailsTheUnit) {
  Executable exe = one_unit();
  // The size of a value in an unknown form can't be known, so nothing after it in the entry can be
  // found and the whole unit is given up, not just its name.
  exe.debug.abbrev =
      abbrev_table({{1, TAG_compile_unit, true, {{AT_name, 0x7f}, {AT_stmt_list, FORM_data4}}}});
  Reports reports;
  Opened f(exe.build().as_string());
  EXPECT_FALSE(f.at(T).found);
  EXPECT_NE(reports.text().find("DWARF error: invalid or unhandled FORM value: 0x7f"),
            std::string::npos);
}

// A long chain of DW_FORM_indirect is followed without recursion.
TEST(InfoAttributes, IndirectionChainIsFollowedInALoop) {
  Executable exe;
  exe.debug.abbrev = abbrev_table(
      {{1, TAG_compile_unit, true, {{AT_stmt_list, FORM_data4}, {AT_language, FORM_data1}}},
       {2,
        TAG_subprogram,
        false,
        {{AT_name, FORM_indirect}, {AT_low_pc, FORM_addr}, {AT_high_pc, FORM_data4}}}});
  Bytes info;
  Unit u(&info);
  info.uleb(1).u32(0).u8(LANG_C99);
  info.uleb(2);
  // Each form read from the entry says that the form is yet again in the next byte. Only the last
  // one names FORM_string, and the value "deep" follows it. A reader calling itself once per step
  // would go 200000 calls deep.
  for (int i = 0; i < 200000; ++i) info.uleb(FORM_indirect);
  info.uleb(FORM_string).str("deep").u32(T).u32(0x40).u8(0);
  u.end();
  exe.debug.info = info.bytes;
  exe.debug.line = lines_over(T, 0x40, 10);
  Opened f(exe.build().as_string());
  EXPECT_EQ(f.at(T + 4).function, "deep");
}

TEST(InfoAttributes, EntryCutShortByTheUnitEnd) {
  Executable exe = one_unit();
  Bytes info;
  Unit u(&info);
  info.uleb(1).str("a.c").u32(0).u8(LANG_C99).u32(T).u32(0x40);
  info.uleb(2).str("f");
  // Ends the unit straight after the function's name, so its two addresses and the closing 0 are
  // absent.
  u.end();
  exe.debug.info = info.bytes;
  Reports reports;
  Opened f(exe.build().as_string());
  // The unit runs out before its entries are closed, so it is in error.
  EXPECT_FALSE(f.at(T + 0x10).found);
  EXPECT_NE(reports.text().find("DWARF error: info pointer extends beyond end of attributes"),
            std::string::npos);
}

TEST(InfoAttributes, CompilationDirectoryMustBeAString) {
  Executable exe = one_unit();
  exe.debug.abbrev = abbrev_table(
      {{1, TAG_compile_unit, false, {{AT_stmt_list, FORM_data4}, {AT_comp_dir, FORM_data4}}}});
  Bytes info;
  Unit u(&info);
  info.uleb(1).u32(0).u32(7);
  u.end();
  exe.debug.info = info.bytes;
  Reports reports;
  Opened f(exe.build().as_string());
  Answer a = f.at(T + 0x10);
  // The bad directory costs the unit only its directory: the line is still found, and the file is
  // given as the bare name from the line table.
  EXPECT_EQ(a.line, 11u);
  EXPECT_EQ(a.file, "a.c");
  EXPECT_NE(reports.text().find(
                "DWARF error: DW_AT_comp_dir attribute encountered with a non-string form"),
            std::string::npos);
}

TEST(InfoAttributes, Version5UnitWithLineStrings) {
  Executable exe;
  exe.debug.abbrev = abbrev_table({{1,
                                    TAG_compile_unit,
                                    true,
                                    {{AT_name, FORM_line_strp},
                                     {AT_stmt_list, FORM_sec_offset},
                                     {AT_language, FORM_data1},
                                     {AT_comp_dir, FORM_line_strp}}},
                                   kFunctionAbbrev});
  Bytes line_str;
  line_str.str("a.c").str("/five");
  exe.debug.line_str = line_str.bytes;
  Bytes info;
  Unit u(&info, 5);
  // The last value is the directory's offset in .debug_line_str: "a.c" with its terminator takes 4
  // bytes, so "/five" starts at 4.
  info.uleb(1).u32(0).u32(0).u8(LANG_C99).u32(4);
  info.uleb(2).str("v5").u32(T).u32(0x40).u8(0);
  u.end();
  exe.debug.info = info.bytes;
  LineHeader h;
  h.version = 5;
  h.dirs = {"/five"};
  // Version 5 counts files from 0, while the line program's file register still starts at 1. With
  // the name listed twice, file 1 exists for rows that set no file.
  h.files = {{"a.c", 0}, {"a.c", 0}};
  LineProgram p;
  p.row(T, 4).set_address(T + 0x40).end_sequence();
  exe.debug.line = line_unit(h, p);
  Reports reports;
  Opened f(exe.build().as_string());
  Answer a = f.at(T + 8);
  EXPECT_EQ(a.function, "v5");
  EXPECT_EQ(a.file, "/five/a.c");
  EXPECT_EQ(a.line, 4u);
  EXPECT_EQ(reports.text(), "");
}

// ---------------------------------------------------------------------------
// Range lists
// ---------------------------------------------------------------------------

Executable function_with_ranges(const std::vector<uint8_t> &ranges) {
  Executable exe;
  exe.debug.abbrev = abbrev_table(
      {{1,
        TAG_compile_unit,
        true,
        {{AT_stmt_list, FORM_data4}, {AT_language, FORM_data1}, {AT_low_pc, FORM_addr}}},
       {2, TAG_subprogram, false, {{AT_name, FORM_string}, {AT_ranges, FORM_sec_offset}}}});
  Bytes info;
  Unit u(&info);
  // The last value is the unit's low_pc, the base that range pairs are added to. At 0 it makes
  // them absolute addresses until a base address entry changes it.
  info.uleb(1).u32(0).u8(LANG_C99).u32(0);
  // The ranges offset is 0, so the list under test must be at the start of the section.
  info.uleb(2).str("split").u32(0).u8(0);
  u.end();
  exe.debug.info = info.bytes;
  exe.debug.line = lines_over(T, 0x100, 10);
  exe.debug.ranges = ranges;
  return exe;
}

TEST(InfoRanges, BaseAddressEntryMovesTheFollowingPairs) {
  Bytes ranges;
  ranges.u32(T).u32(T + 4);
  // A pair that starts with all ones is no range; its second value becomes the new base.
  ranges.u32(0xffffffff).u32(T + 0x40);
  // With base T + 0x40 these are [T + 0x40, T + 0x48) and [T + 0x50, T + 0x58). The first starts
  // with 0 and must not be taken for the end of the list, which needs both values to be 0.
  ranges.u32(0).u32(8).u32(0x10).u32(0x18);
  ranges.u32(0).u32(0);
  Opened f(function_with_ranges(ranges.bytes).build().as_string());
  EXPECT_EQ(f.at(T).function, "split");
  EXPECT_EQ(f.at(T + 0x44).function, "split");
  EXPECT_EQ(f.at(T + 0x54).function, "split");
  EXPECT_EQ(f.at(T + 0x48).function, "");
  EXPECT_EQ(f.at(T + 0x48).line, 14u);
}

TEST(InfoRanges, ListRunningOffTheSectionFailsTheUnit) {
  Bytes ranges;
  // The section stops in the middle of the second pair. The first one covers T, but the unit is
  // refused as a whole and T is not found.
  ranges.u32(T).u32(T + 4).u32(0);
  Opened f(function_with_ranges(ranges.bytes).build().as_string());
  EXPECT_FALSE(f.at(T).found);
}

// ---------------------------------------------------------------------------
// Files whose units make the reader go over the same bytes again and again
// are refused before they cost unbounded memory or time.
// ---------------------------------------------------------------------------

TEST(InfoBudgets, ManyFunctionsSharingOneLongRangeList) {
  Bytes ranges;
  // One-byte ranges with a one-byte gap after each, [T, T + 1), [T + 2, T + 3) and so on, so no
  // two of them touch and could be joined.
  for (uint32_t i = 0; i < 2000; ++i) ranges.u32(T + 2 * i).u32(T + 2 * i + 1);
  ranges.u32(0).u32(0);
  Executable exe = function_with_ranges(ranges.bytes);
  Bytes info;
  Unit u(&info);
  info.uleb(1).u32(0).u8(LANG_C99).u32(0);
  // Each function names the same list at offset 0: 1000 functions times 2000 pairs would be
  // 2,000,000 pairs from one short section.
  for (int i = 0; i < 1000; ++i) info.uleb(2).str("f").u32(0);
  info.u8(0);
  u.end();
  exe.debug.info = info.bytes;
  Reports reports;
  Opened f(exe.build().as_string());
  // T is in the first pair of the list, yet once the reading is refused the unit gives no answer.
  EXPECT_FALSE(f.at(T).found);
  EXPECT_NE(reports.text().find("DWARF error: range lists are read over and over"),
            std::string::npos);
}

TEST(InfoBudgets, ManyUnitsSharingOneLongLineProgram) {
  Executable exe;
  exe.debug.abbrev = abbrev_table({{1, TAG_compile_unit, false, {{AT_stmt_list, FORM_data4}}}});
  std::vector<uint8_t> first = lines_over(T, 0x10, 1);
  // 0x10000 bytes at one row per 0x10 make 4096 rows. Decoding them for 1200 units would come to
  // 4,915,200.
  std::vector<uint8_t> big = lines_over(T + 0x1000, 0x10000, 1);
  exe.debug.line = first;
  exe.debug.line.insert(exe.debug.line.end(), big.begin(), big.end());
  Bytes info;
  for (int i = 0; i < 1200; ++i) {
    Unit u(&info);
    // The size of the first program is the offset of the second, so each unit points at the long
    // one.
    info.uleb(1).u32(uint32_t(first.size()));
    u.end();
  }
  exe.debug.info = info.bytes;
  Reports reports;
  Opened f(exe.build().as_string());
  EXPECT_EQ(f.at(T + 0x1010).line, 2u);
  // Past the program's end at T + 0x11000, so no unit can answer and the lookup goes on through
  // them until the line programs are refused.
  EXPECT_FALSE(f.at(T + 0x20000).found);
  EXPECT_NE(reports.text().find("DWARF error: line programs are read over and over"),
            std::string::npos);
}

TEST(InfoBudgets, ManyUnitsReadingOneLongAbbreviationList) {
  Executable exe;
  // Abbreviations 1, 2, ... with no terminator: a table read from the
  // offset of abbreviation k runs to the end of the section.
  std::vector<Abbrev> list;
  for (uint64_t k = 1; k <= 3000; ++k) list.push_back({k, TAG_compile_unit, false, {}});
  exe.debug.abbrev = abbrev_table(list, false);
  Bytes info;
  size_t offset = 0;
  for (uint64_t k = 1; k <= 3000; ++k) {
    // The unit's table starts at its own abbreviation k and runs on to number 3000. Together the
    // tables would come to 3000 + 2999 + ... + 1 = 4,501,500 abbreviations.
    Unit u(&info, 4, uint32_t(offset));
    // Number k is the first in the table at this offset, so the entry itself is valid and only the
    // repeated reading is at issue.
    info.uleb(k);
    u.end();
    // Each abbreviation is encoded alone, without a terminator, to learn its length. The lengths
    // differ, since a number takes one LEB128 byte up to 127 and two from 128 on.
    offset += abbrev_table({list[k - 1]}, false).size();
  }
  exe.debug.info = info.bytes;
  Reports reports;
  Opened f(exe.build().as_string());
  EXPECT_FALSE(f.at(T).found);
  EXPECT_NE(reports.text().find("DWARF error: abbreviation tables are read over and over"),
            std::string::npos);
}

}  // namespace
