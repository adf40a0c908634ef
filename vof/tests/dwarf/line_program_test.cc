// Line-number programs as the nearest-line query sees them: rows and
// sequences (out of order, repeated, nested, overlapping), operation
// indices, file names built from directories, and the header and program
// faults that make a table unusable.
#include <functional>

#include "tests/support/param_name.h"
#include "vof/tests/dwarf/dwarf_fixtures.h"

using namespace dwarftest;

namespace {

constexpr uint32_t T = kTextAddress;

// One C unit in /work whose line program is `line` (the whole section).
Executable unit_with_line_section(std::vector<uint8_t> line, const char *comp_dir = "/work") {
  Executable exe;
  // The attribute order here has to match the order in which the values are written to info below,
  // as the entry itself carries no tags for them.
  Abbrev cu{1,
            TAG_compile_unit,
            false,
            {{AT_name, FORM_string}, {AT_stmt_list, FORM_data4}, {AT_language, FORM_data1}}};
  // Added last because its string is also written last. A null comp_dir leaves out both the
  // attribute and the value, so the two conditions must stay in step.
  if (comp_dir != nullptr) cu.attributes.push_back({AT_comp_dir, FORM_string});
  exe.debug.abbrev = abbrev_table({cu});
  Bytes info;
  Unit u(&info);
  // After the abbreviation code 1 come the name, the line table offset and the language. The
  // offset is 0 because the section holds a single table at its start.
  info.uleb(1).str("a.c").u32(0).u8(LANG_C99);
  if (comp_dir != nullptr) info.str(comp_dir);
  // The unit is closed before its bytes are copied into the executable; anything written to info
  // after the copy would be lost.
  u.end();
  exe.debug.info = info.bytes;
  exe.debug.line = std::move(line);
  return exe;
}

Executable unit_with(const LineHeader &h, const LineProgram &p, const char *comp_dir = "/work") {
  return unit_with_line_section(line_unit(h, p), comp_dir);
}

LineHeader one_file(uint16_t version = 4) {
  LineHeader h;
  h.version = version;
  h.files = {{"a.c", 0}};
  return h;
}

TEST(LinePrograms, RowsCoverUpToTheNextRow) {
  LineProgram p;
  p.row(T, 10).row(T + 8, 12).row(T + 0x10, 11);
  // The last row needs an end address as well. This advance must carry it past T + 0x14, which is
  // still found, but no further than T + 0x18, which is not.
  p.advance_pc(2).end_sequence();
  Opened f(unit_with(one_file(), p).build().as_string());
  EXPECT_EQ(f.at(T).line, 10u);
  EXPECT_EQ(f.at(T + 4).line, 10u);
  EXPECT_EQ(f.at(T + 8).line, 12u);
  EXPECT_EQ(f.at(T + 0x14).line, 11u);
  EXPECT_EQ(f.at(T + 0x14).file, "/work/a.c");
  // The end of a sequence is not covered by it.
  EXPECT_FALSE(f.at(T + 0x18).found);
  // An address far beyond the sequence, T + 0x1fc, must not fall back to the last row.
  EXPECT_FALSE(f.at(T - 4 + 0x200).found);
}

TEST(LinePrograms, RepeatedAddressKeepsTheLaterRow) {
  LineProgram p;
  p.row(T, 10).row(T, 20).row(T + 8, 30);
  p.end_sequence();
  Opened f(unit_with(one_file(), p).build().as_string());
  EXPECT_EQ(f.at(T).line, 20u);
}

TEST(LinePrograms, RowsInDescendingOrderAreStillFound) {
  LineProgram p;
  p.row(T + 0x10, 4).row(T + 0xc, 3).row(T + 8, 2).row(T + 4, 1);
  p.set_address(T + 0x14).end_sequence();
  Opened f(unit_with(one_file(), p).build().as_string());
  EXPECT_EQ(f.at(T + 4).line, 1u);
  EXPECT_EQ(f.at(T + 8).line, 2u);
  EXPECT_EQ(f.at(T + 0xc).line, 3u);
  EXPECT_EQ(f.at(T + 0x10).line, 4u);
  EXPECT_FALSE(f.at(T + 0x14).found);
}

TEST(LinePrograms, NestedSequenceDropsAndOverlapTrims) {
  LineProgram p;
  // [T, T+0x20) line 1, then [T, T+8) line 2 nested at the same start, then
  // [T+0x18, T+0x30) line 3 overlapping the end of the first.
  p.row(T, 1).set_address(T + 0x20).end_sequence();
  p.row(T, 2).set_address(T + 8).end_sequence();
  p.row(T + 0x18, 3).set_address(T + 0x30).end_sequence();
  Opened f(unit_with(one_file(), p).build().as_string());
  EXPECT_EQ(f.at(T + 4).line, 1u);
  EXPECT_EQ(f.at(T + 0x1c).line, 1u);
  EXPECT_EQ(f.at(T + 0x20).line, 3u);
  EXPECT_EQ(f.at(T + 0x2c).line, 3u);
  EXPECT_FALSE(f.at(T + 0x30).found);
}

TEST(LinePrograms, OperationIndexCarriesIntoTheAddress) {
  LineHeader h = one_file();
  // With two operations to a 4-byte instruction, an advance adds to the operation index first and
  // moves the address by whole pairs.
  h.max_ops = 2;
  h.min_insn = 4;
  LineProgram p;
  p.set_address(T).advance_pc(1).copy();   // T, operation 1, line 1
  p.advance_pc(3).advance_line(1).copy();  // 1 + 3 = 4 operations: T + 8, operation 0
  // Four more operations from operation 0 are two instructions, 8 bytes, so the sequence ends at T
  // + 0x10.
  p.advance_pc(4).end_sequence();
  Opened f(unit_with(h, p).build().as_string());
  EXPECT_EQ(f.at(T + 4).line, 1u);
  EXPECT_EQ(f.at(T + 8).line, 2u);
  EXPECT_FALSE(f.at(T + 0x10).found);
}

TEST(LinePrograms, DiscriminatorBelongsToOneRow) {
  LineProgram p;
  // The value is set once, before the first copy. Emitting that row must clear it, or the row at T
  // + 4 would report 3 as well.
  p.set_address(T).discriminator(3).copy();
  p.set_address(T + 4).advance_line(1).copy();
  p.set_address(T + 8).end_sequence();
  Opened f(unit_with(one_file(), p).build().as_string());
  EXPECT_EQ(f.at(T).discriminator, 3u);
  EXPECT_EQ(f.at(T + 4).discriminator, 0u);
}

struct FileNameCase {
  const char *name;
  uint16_t version;
  std::vector<std::string> dirs;
  std::string file;
  // Index into dirs as the version counts it: in version 4, 1 is the first entry and 0 the
  // compilation directory; in version 5, 0 is the first entry.
  uint64_t dir;
  uint64_t file_index;  // DW_LNS_set_file operand
  // Null builds a unit with no compilation directory attribute, so a relative directory stays
  // relative: src/a.c.
  const char *comp_dir;
  std::string expected;
  // Not the same as an unknown name: index 0 in version 4 gives <unknown> in silence, while index
  // 5 in a one-entry table is also reported.
  bool reported;  // "bad file number"
};

class LineFileNames : public testing::TestWithParam<FileNameCase> {};

TEST_P(LineFileNames, Build) {
  const FileNameCase &c = GetParam();
  LineHeader h;
  h.version = c.version;
  h.dirs = c.dirs;
  h.files = {{c.file, c.dir}};
  // A version 5 program starts in file 1, which must exist as well.
  if (c.version >= 5) h.files.push_back({c.file, c.dir});
  LineProgram p;
  p.set_file(c.file_index).row(T, 7).set_address(T + 4).end_sequence();
  // Constructed before the file is opened, so that messages raised during opening or lookup fall
  // within its lifetime.
  Reports reports;
  Opened f(unit_with(h, p, c.comp_dir).build().as_string());
  Answer a = f.at(T);
  // The line must be found even when the file name cannot be, as in the <unknown> cases.
  EXPECT_EQ(a.line, 7u);
  EXPECT_EQ(a.file, c.expected);
  EXPECT_EQ(reports.text().find("bad file number") != std::string::npos, c.reported)
      << reports.text();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineFileNames,
    testing::Values(
        FileNameCase{"v4_relative_dir_under_comp_dir",
                     4,
                     {"src"},
                     "a.c",
                     1,
                     1,
                     "/work",
                     "/work/src/a.c",
                     false},
        FileNameCase{"v4_absolute_dir",
                     4,
                     {"/usr/include"},
                     "b.h",
                     1,
                     1,
                     "/work",
                     "/usr/include/b.h",
                     false},
        FileNameCase{"v4_no_dir", 4, {}, "a.c", 0, 1, "/work", "/work/a.c", false},
        FileNameCase{"v4_no_comp_dir", 4, {"src"}, "a.c", 1, 1, nullptr, "src/a.c", false},
        FileNameCase{"v4_absolute_name", 4, {"src"}, "/abs/a.c", 1, 1, "/work", "/abs/a.c", false},
        FileNameCase{"v4_index_0_is_unknown", 4, {}, "a.c", 0, 0, "/work", "<unknown>", false},
        FileNameCase{"v4_index_past_table", 4, {}, "a.c", 0, 5, "/work", "<unknown>", true},
        FileNameCase{"v5_index_0_is_first", 5, {"/work"}, "a.c", 0, 0, "/work", "/work/a.c", false},
        FileNameCase{
            "v5_dir_0_relative", 5, {"sub"}, "a.c", 0, 0, "/work", "/work/sub/a.c", false}),
    testsupport::param_names(&FileNameCase::name));

// A line section whose header or program is at fault: nothing is found and
// the report says why.
struct FaultCase {
  const char *name;
  // A function rather than ready bytes, so that each section is built when its own test runs.
  std::function<std::vector<uint8_t>()> section;
  // A part of the expected message is enough, as the test searches for it within the report text.
  const char *report;
};

class LineFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(LineFaults, TableIsRefused) {
  const FaultCase &c = GetParam();
  Reports reports;
  Opened f(unit_with_line_section(c.section()).build().as_string());
  EXPECT_FALSE(f.at(T).found);
  EXPECT_NE(reports.text().find(c.report), std::string::npos) << reports.text();
}

std::vector<uint8_t> good_program() {
  LineProgram p;
  p.row(T, 3).set_address(T + 8).end_sequence();
  return line_unit(one_file(), p);
}

// The change is applied before the section is encoded, so the fault ends up in otherwise
// well-formed bytes. With no program given, a valid one-row program is used, leaving the header as
// the sole cause of the refusal.
std::vector<uint8_t> with_header(std::function<void(LineHeader &)> change,
                                 std::function<void(LineProgram &)> program = nullptr) {
  LineHeader h = one_file();
  change(h);
  LineProgram p;
  if (program)
    program(p);
  else
    p.row(T, 3).set_address(T + 8).end_sequence();
  return line_unit(h, p);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineFaults,
    testing::Values(
        FaultCase{"section_too_small", [] { return std::vector<uint8_t>(12, 0); },
                  "DWARF error: line info section is too small (12)"},
        FaultCase{"length_past_section",
                  [] {
                    auto s = good_program();
                    // The section opens with a 4-byte big-endian length. Changing its top byte to
                    // 0x10 claims at least 0x10000000 bytes, far more than follow.
                    s[0] = 0x10;
                    return s;
                  },
                  "than the space remaining in the section"},
        FaultCase{"max_ops_0", [] { return with_header([](LineHeader &h) { h.max_ops = 0; }); },
                  "DWARF error: invalid maximum operations per instruction"},
        FaultCase{"line_range_0_special",
                  [] {
                    // Byte 20 lies above the standard opcodes and so is a special opcode, which
                    // needs line_range as a divisor.
                    return with_header([](LineHeader &h) { h.line_range = 0; },
                                       [](LineProgram &p) { p.set_address(T).byte(20); });
                  },
                  "line range of 0"},
        FaultCase{"line_range_0_const_add_pc",
                  [] {
                    // const_add_pc works out its advance as opcode 255 would, so it meets the same
                    // division without any special opcode in the program.
                    return with_header([](LineHeader &h) { h.line_range = 0; },
                                       [](LineProgram &p) { p.set_address(T).const_add_pc(); });
                  },
                  "line range of 0"},
        FaultCase{"unknown_extended_opcode",
                  [] {
                    // An extended opcode of length 1 whose sub-opcode is unknown. Its length would
                    // allow skipping it, but this reader refuses the table.
                    return with_header([](LineHeader &) {},
                                       [](LineProgram &p) { p.byte(0).byte(1).byte(0x33); });
                  },
                  "DWARF error: mangled line number section"},
        FaultCase{"extended_opcode_cut_off",
                  [] {
                    // The length promises one byte, but the program ends before the sub-opcode.
                    return with_header([](LineHeader &) {},
                                       [](LineProgram &p) { p.byte(0).byte(1); });
                  },
                  "DWARF error: mangled line number section"},
        FaultCase{"v5_md5_column",
                  [] {
                    return with_header([](LineHeader &h) {
                      h.version = 5;
                      // The form is what gets refused, not the MD5 content type: 0x1e in the
                      // message is the code of FORM_data16.
                      h.file_formats.push_back({LNCT_MD5, FORM_data16});
                    });
                  },
                  "DWARF error: invalid or unhandled FORM value: 0x1e"},
        FaultCase{"v5_unknown_content",
                  [] {
                    return with_header([](LineHeader &h) {
                      h.version = 5;
                      h.file_formats.push_back({9, FORM_udata});
                    });
                  },
                  "DWARF error: unknown format content type 9"},
        FaultCase{"v5_zero_format_count",
                  [] {
                    return with_header([](LineHeader &h) {
                      h.version = 5;
                      // With no formats left, the header declares files without saying how an
                      // entry is laid out.
                      h.file_formats.clear();
                    });
                  },
                  "DWARF error: zero format count"}),
    testsupport::param_names(&FaultCase::name));

// The version check reads the field itself; the builder writes only 2 to 5.
TEST(LinePrograms, UnhandledVersion) {
  std::vector<uint8_t> s = good_program();
  // The version is the big-endian 16-bit field after the 4-byte length, so bytes 0 and 6 read as
  // version 6.
  s[4] = 0;
  s[5] = 6;
  Reports reports;
  Opened f(unit_with_line_section(s).build().as_string());
  EXPECT_FALSE(f.at(T).found);
  EXPECT_NE(reports.text().find("DWARF error: unhandled .debug_line version 6"), std::string::npos);
}

TEST(LinePrograms, SegmentSelectorRefused) {
  LineProgram p;
  p.row(T, 3).set_address(T + 8).end_sequence();
  // Version 5 is needed here, because earlier headers have no segment selector field to change.
  std::vector<uint8_t> s = line_unit(one_file(5), p);
  s[7] = 2;  // segment selector size, after length, version and address size
  Reports reports;
  Opened f(unit_with_line_section(s).build().as_string());
  EXPECT_FALSE(f.at(T).found);
  EXPECT_NE(reports.text().find("DWARF error: line info unsupported segment selector size 2"),
            std::string::npos);
}

TEST(LinePrograms, EntryCountLargerThanTheTable) {
  LineHeader h = one_file(5);
  LineProgram p;
  std::vector<uint8_t> s = line_unit(h, p);
  // The file table's entry count is the byte before "a.c".
  for (size_t i = 0; i + 3 < s.size(); ++i)
    if (s[i] == 'a' && s[i + 1] == '.' && s[i + 2] == 'c') {
      // 0x7f is the largest count that fits in a single ULEB byte, so the layout after it does not
      // shift. A value with the high bit set would take the "a" of the name as part of the number.
      // The table then claims 127 entries with bytes for one.
      s[i - 1] = 0x7f;
      break;
    }
  Reports reports;
  Opened f(unit_with_line_section(s).build().as_string());
  EXPECT_FALSE(f.at(T).found);
  EXPECT_NE(reports.text().find("larger than buffer size"), std::string::npos) << reports.text();
}

}  // namespace
