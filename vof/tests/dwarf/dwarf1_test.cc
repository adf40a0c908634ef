// DWARF version 1 lookups: units found by walking ".debug" from sibling to
// sibling, their ".line" tables and functions, and the damaged files that
// must end the walk: siblings pointing back, counts larger than the table.
#include "vof/tests/dwarf/dwarf_fixtures.h"

using namespace dwarftest;

namespace {

constexpr uint32_t T = kTextAddress;

// Writer of version 1 entries; each entry's length is patched on end.
class Entries {
 public:
  size_t begin(uint16_t tag) {
    size_t at = b.size();
    b.u32(0).u16(tag);
    return at;
  }
  void end(size_t at) { b.patch32(at, uint32_t(b.size() - at)); }
  Entries &sibling(uint32_t offset) {
    b.u16(0x0012).u32(offset);
    return *this;
  }
  Entries &name(const std::string &text) {
    b.u16(0x0038).str(text);
    return *this;
  }
  Entries &stmt_list(uint32_t offset) {
    b.u16(0x0106).u32(offset);
    return *this;
  }
  Entries &low_high(uint32_t low, uint32_t high) {
    b.u16(0x0111).u32(low).u16(0x0121).u32(high);
    return *this;
  }
  void null_entry() { b.u32(4); }
  Bytes b;
};

// A unit [low, high) named `file` with one function over all of it; the
// unit's sibling is the end of its entries.
size_t add_unit(Entries &e, const char *file, uint32_t low, uint32_t high, uint32_t line_offset,
                bool with_lines = true) {
  size_t unit = e.begin(0x11);
  size_t sibling_field = e.b.size() + 2;
  e.sibling(0).name(file);
  if (with_lines) e.stmt_list(line_offset);
  e.low_high(low, high);
  e.end(unit);
  size_t fn = e.begin(0x0006);
  e.sibling(0).name(std::string("fn_") + file).low_high(low, high);
  e.end(fn);
  e.null_entry();
  e.b.patch32(sibling_field, uint32_t(e.b.size()));
  return unit;
}

// A ".line" table at the base address: (line, address offset) pairs.
std::vector<uint8_t> line_table(uint32_t base,
                                const std::vector<std::pair<uint32_t, uint32_t>> &rows,
                                uint32_t length = 0) {
  Bytes b;
  b.u32(length != 0 ? length : uint32_t(8 + 10 * rows.size())).u32(base);
  for (auto [line, offset] : rows) b.u32(line).u16(0xffff).u32(offset);
  return b.bytes;
}

Executable with_dwarf1(const std::vector<uint8_t> &debug, const std::vector<uint8_t> &line) {
  Executable exe;
  testsupport::ElfSectionDesc d;
  d.name = ".debug";
  d.data = debug;
  d.addralign = 1;
  testsupport::ElfSectionDesc l;
  l.name = ".line";
  l.data = line;
  l.addralign = 1;
  exe.extra = {d, l};
  return exe;
}

TEST(Dwarf1, UnitsAnswerWithTheirLinesAndFunctions) {
  Entries e;
  std::vector<uint8_t> line = line_table(T, {{3, 0}, {4, 8}, {9, 0x20}});
  uint32_t second = uint32_t(line.size());
  std::vector<uint8_t> more = line_table(T + 0x20, {{7, 0}, {8, 0x10}, {1, 0x20}});
  line.insert(line.end(), more.begin(), more.end());
  add_unit(e, "a.c", T, T + 0x20, 0);
  add_unit(e, "b.c", T + 0x20, T + 0x40, second);
  Opened f(with_dwarf1(e.b.bytes, line).build().as_string());
  Answer a = f.at(T + 0xc);
  EXPECT_EQ(a.file, "a.c");
  EXPECT_EQ(a.line, 4u);
  EXPECT_EQ(a.function, "fn_a.c");
  Answer b = f.at(T + 0x34);
  EXPECT_EQ(b.file, "b.c");
  EXPECT_EQ(b.line, 8u);
  EXPECT_EQ(b.function, "fn_b.c");
  // Asked again after the walk went past it.
  EXPECT_EQ(f.at(T + 4).line, 3u);
}

TEST(Dwarf1, SingleEntryTableGivesNoLine) {
  Entries e;
  add_unit(e, "a.c", T, T + 0x20, 0);
  Opened f(with_dwarf1(e.b.bytes, line_table(T, {{3, 0}})).build().as_string());
  Answer a = f.at(T + 4);
  EXPECT_TRUE(a.found);
  EXPECT_EQ(a.line, 0u);
  EXPECT_EQ(a.function, "fn_a.c");
}

TEST(Dwarf1, UnitWithoutLineTableGivesNothing) {
  Entries e;
  add_unit(e, "a.c", T, T + 0x20, 0, false);
  Opened f(with_dwarf1(e.b.bytes, line_table(T, {{3, 0}, {4, 0x20}})).build().as_string());
  EXPECT_FALSE(f.at(T + 4).found);
}

TEST(Dwarf1, SiblingPointingBackEndsTheWalk) {
  Entries e;
  e.null_entry();
  size_t unit = e.begin(0x11);
  e.sibling(4).name("loop.c").low_high(T + 0x100, T + 0x120);
  e.end(unit);
  Opened f(with_dwarf1(e.b.bytes, line_table(T, {{1, 0}})).build().as_string());
  EXPECT_FALSE(f.at(T + 4).found);
  EXPECT_FALSE(f.at(T + 8).found);
}

TEST(Dwarf1, FunctionSiblingPointingBackEndsTheList) {
  Entries e;
  size_t unit = e.begin(0x11);
  size_t sibling_field = e.b.size() + 2;
  e.sibling(0).name("a.c").stmt_list(0).low_high(T, T + 0x20);
  e.end(unit);
  size_t fn = e.begin(0x0006);
  e.sibling(uint32_t(fn)).name("again").low_high(T, T + 0x20);
  e.end(fn);
  e.b.patch32(sibling_field, uint32_t(e.b.size()));
  Opened f(with_dwarf1(e.b.bytes, line_table(T, {{3, 0}, {4, 0x20}})).build().as_string());
  Answer a = f.at(T + 4);
  EXPECT_EQ(a.line, 3u);
  EXPECT_EQ(a.function, "again");
}

// A table length far past the section reads only the entries present.
TEST(Dwarf1, CountLargerThanTheTable) {
  Entries e;
  add_unit(e, "a.c", T, T + 0x20, 0);
  std::vector<uint8_t> line = line_table(T, {{3, 0}, {4, 0x20}}, 0xfffffff0);
  Opened f(with_dwarf1(e.b.bytes, line).build().as_string());
  EXPECT_EQ(f.at(T + 4).line, 3u);
}

TEST(Dwarf1, NameRunningPastItsEntryIsIgnored) {
  Entries e;
  size_t unit = e.begin(0x11);
  e.stmt_list(0).low_high(T, T + 0x20);
  e.b.u16(0x0038).u8('x');  // a name without its NUL: the entry ends here
  e.end(unit);
  e.b.u8('y').u8(0);
  Opened f(with_dwarf1(e.b.bytes, line_table(T, {{3, 0}, {4, 0x20}})).build().as_string());
  Answer a = f.at(T + 4);
  EXPECT_EQ(a.line, 3u);
  EXPECT_EQ(a.file, "");
}

}  // namespace
