// One section relocated without a link: debugging sections of a relocatable
// object resolved as if each sat at address 0 of itself, references to
// undefined symbols neutralised, executables returned as they are, and the
// file's placements left as they were found.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "vof/tests/dwarf/dwarf_fixtures.h"

using namespace dwarftest;

namespace {

constexpr uint8_t R_SPARC_32 = 3;

uint32_t word_at(const uint8_t *bytes, size_t offset) {
  return uint32_t(bytes[offset]) << 24 | uint32_t(bytes[offset + 1]) << 16 |
         uint32_t(bytes[offset + 2]) << 8 | bytes[offset + 3];
}

// .debug_info of three words relocated against .debug_abbrev + 8, against
// a function 4 bytes into .text, and against an undefined symbol; and
// .debug_ranges with a pair against the undefined symbol.
std::string relocatable(uint16_t type = 1) {
  testsupport::ElfBuilder b(true, 2, type);
  int text = b.add_progbits(".text", 6, std::vector<uint8_t>(16, 0));
  int info = b.add_progbits(".debug_info", 0, std::vector<uint8_t>(12, 0xee), 1);
  int abbrev = b.add_progbits(".debug_abbrev", 0, std::vector<uint8_t>(16, 0), 1);
  int ranges = b.add_progbits(".debug_ranges", 0, std::vector<uint8_t>(8, 0xff), 1);
  b.add_symbol({".debug_abbrev", 0, 0, 0, 3, 0, uint16_t(abbrev)});
  b.add_symbol({"func", 4, 4, 1, 2, 0, uint16_t(text)});
  b.add_symbol({"missing", 0, 0, 1, 0, 0, 0});
  b.add_reloc(info, {0, b.symbol_index(".debug_abbrev"), R_SPARC_32, 8});
  b.add_reloc(info, {4, b.symbol_index("func"), R_SPARC_32, 0});
  b.add_reloc(info, {8, b.symbol_index("missing"), R_SPARC_32, 0});
  b.add_reloc(ranges, {0, b.symbol_index("missing"), R_SPARC_32, 0});
  return b.build().as_string();
}

struct Relocated {
  explicit Relocated(vof *file, const char *name, asymbol **symbols) {
    vof_section *s = vof_section_by_name(file, name);
    EXPECT_NE(s, nullptr);
    if (s != nullptr) bytes.reset(vof_relocated_section_contents_simple(file, s, nullptr, symbols));
  }
  std::unique_ptr<uint8_t, decltype(&std::free)> bytes{nullptr, &std::free};
};

TEST(SimpleRelocation, DebugSectionsSitAtZeroOfThemselves) {
  Opened f(relocatable());
  Relocated info(f.file, ".debug_info", f.syms());
  ASSERT_NE(info.bytes, nullptr);
  EXPECT_EQ(word_at(info.bytes.get(), 0), 8u);
  EXPECT_EQ(word_at(info.bytes.get(), 4), 4u);
  EXPECT_EQ(word_at(info.bytes.get(), 8), 0u);  // undefined: neutralised
}

TEST(SimpleRelocation, UndefinedInRangesKeepsTheListGoing) {
  Opened f(relocatable());
  Relocated ranges(f.file, ".debug_ranges", f.syms());
  ASSERT_NE(ranges.bytes, nullptr);
  EXPECT_EQ(word_at(ranges.bytes.get(), 0), 1u);
  EXPECT_EQ(word_at(ranges.bytes.get(), 4), 0xffffffffu);
}

TEST(SimpleRelocation, ReadsTheFilesOwnSymbolsWhenGivenNone) {
  Opened f(relocatable());
  Relocated info(f.file, ".debug_info", nullptr);
  ASSERT_NE(info.bytes, nullptr);
  EXPECT_EQ(word_at(info.bytes.get(), 0), 8u);
  EXPECT_EQ(word_at(info.bytes.get(), 4), 4u);
}

// The section keeps the relocations read the first time, with their
// symbols: a second read (a file loaded again) uses them as they are and
// gives the same bytes.
TEST(SimpleRelocation, ReadingAgainGivesTheSameBytes) {
  Opened f(relocatable());
  for (const char *name : {".debug_info", ".debug_ranges"}) {
    Relocated first(f.file, name, nullptr);
    Relocated second(f.file, name, nullptr);
    ASSERT_NE(first.bytes, nullptr);
    ASSERT_NE(second.bytes, nullptr);
    size_t size = f.section(name)->size;
    EXPECT_EQ(std::memcmp(first.bytes.get(), second.bytes.get(), size), 0) << name;
  }
  Relocated info(f.file, ".debug_info", nullptr);
  ASSERT_NE(info.bytes, nullptr);
  EXPECT_EQ(word_at(info.bytes.get(), 0), 8u);
  EXPECT_EQ(word_at(info.bytes.get(), 4), 4u);
  EXPECT_EQ(word_at(info.bytes.get(), 8), 0u);
}

TEST(SimpleRelocation, ExecutableIsReturnedAsRead) {
  Opened f(relocatable(2));
  Relocated info(f.file, ".debug_info", f.syms());
  ASSERT_NE(info.bytes, nullptr);
  EXPECT_EQ(word_at(info.bytes.get(), 0), 0xeeeeeeeeu);
}

TEST(SimpleRelocation, PlacementsAndLinkSlotAreRestored) {
  Opened f(relocatable());
  vof_section *text = f.section(".text");
  vof_section *info = f.section(".debug_info");
  text->output_offset = 0x40;
  text->output_section = text;
  void *slot_before = f.file->link_slot;
  Relocated relocated(f.file, ".debug_info", f.syms());
  ASSERT_NE(relocated.bytes, nullptr);
  // .text keeps its own placement: the function is at 0x40 + 4.
  EXPECT_EQ(word_at(relocated.bytes.get(), 4), 0x44u);
  EXPECT_EQ(text->output_offset, 0x40u);
  EXPECT_EQ(text->output_section, text);
  EXPECT_EQ(info->output_offset, 0u);
  EXPECT_EQ(info->output_section, nullptr);
  EXPECT_EQ(f.file->link_slot, slot_before);
  EXPECT_EQ(f.file->linker_output, 0u);
}

// A file whose symbols clash (two commons of one name) goes through the
// staged link's callbacks without calling through an empty slot.
TEST(SimpleRelocation, ClashingSymbolsAreSwallowed) {
  testsupport::ElfBuilder b(true, 2, 1);
  int text = b.add_progbits(".text", 6, std::vector<uint8_t>(8, 0));
  int info = b.add_progbits(".debug_info", 0, std::vector<uint8_t>(4, 0), 1);
  b.add_symbol({"common", 4, 4, 1, 1, 0, 0xfff2});
  b.add_symbol({"common", 8, 4, 1, 1, 0, 0xfff2});
  b.add_symbol({"twice", 0, 4, 1, 2, 0, uint16_t(text)});
  b.add_symbol({"twice", 4, 4, 1, 2, 0, uint16_t(text)});
  b.add_reloc(info, {0, 3, R_SPARC_32, 0});
  Opened f(b.build().as_string());
  Relocated relocated(f.file, ".debug_info", nullptr);
  EXPECT_NE(relocated.bytes, nullptr);
}

}  // namespace
