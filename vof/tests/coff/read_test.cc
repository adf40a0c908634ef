// Reading COFF objects: sections from their headers, the native table with
// its names and references, the symbol cache and its classes, the string
// table's failures, the line-number caches, and every damaged prefix of a
// sample object refused before any reader walks past its end.
#include <cstring>

#include "tests/support/param_name.h"
#include "vof/tests/coff/coff_fixtures.h"

using namespace coff_test;

namespace {

// Section indexes count from 1 in header order, so .text is 1 and .bss is 3. The .bss section
// keeps its size of 16 but carries neither LOAD nor HAS_CONTENTS, because no bytes in the file
// stand behind it.
TEST(CoffRead, SectionsFromHeaders) {
  opened f(sample_object().build());
  ASSERT_TRUE(f.identified());
  vof_section *text = f.section(".text");
  vof_section *data = f.section(".data");
  vof_section *bss = f.section(".bss");
  ASSERT_TRUE(text && data && bss);
  EXPECT_EQ(text->target_index, 1);
  EXPECT_EQ(bss->target_index, 3);
  EXPECT_EQ(text->flags, CODE | LOAD | ALLOC | RELOC | HAS_CONTENTS);
  EXPECT_EQ(data->vma, 0x20u);
  EXPECT_EQ(bss->flags, ALLOC);
  EXPECT_EQ(bss->size, 16u);
  EXPECT_EQ(text->reloc_count, 1u);
  EXPECT_TRUE(vof_file_flags(f.file()) & HAS_SYMS);
  EXPECT_TRUE(vof_file_flags(f.file()) & HAS_RELOC);
}

TEST(CoffRead, SymbolClasses) {
  opened f(sample_object().build());
  ASSERT_TRUE(f.read_symbols());
  // Auxiliary entries take up places in the native table but get no symbol of their own. The
  // sample has 13 native entries (0 to 12): main is entry 2, helper_function 6, counter 10, printf
  // 11 and buffer 12. Tests that use raw indexes depend on that numbering.
  ASSERT_EQ(f.symbols().size(), 9u);  // eight symbols and the null
  asymbol *file = f.symbol("sample.c");
  asymbol *main = f.symbol("main");
  asymbol *helper = f.symbol("helper_function");
  asymbol *counter = f.symbol("counter");
  asymbol *printf_ = f.symbol("printf");
  asymbol *buffer = f.symbol("buffer");
  ASSERT_TRUE(file && main && helper && counter && printf_ && buffer);
  EXPECT_EQ(file->flags, SYM_DEBUGGING);
  EXPECT_EQ(main->flags, SYM_GLOBAL | SYM_FUNCTION | SYM_NOT_AT_END);
  // helper_function has a function type as main does, but its static storage class leaves it with
  // SYM_LOCAL alone.
  EXPECT_EQ(helper->flags, SYM_LOCAL);
  EXPECT_EQ(helper->value, 0x10u);
  // A data symbol's value is relative to its section.
  EXPECT_EQ(counter->value, 0u);
  // The native value of counter is 0x20 and .data starts at 0x20, which leaves 0.
  EXPECT_EQ(counter->section, f.section(".data"));
  EXPECT_EQ(printf_->section, vof_und_section_ptr);
  EXPECT_TRUE(vof_is_com_section(buffer->section));
  // For a common symbol the value is the size to reserve, here 64 bytes, and not an address.
  EXPECT_EQ(buffer->value, 64u);
}

// A file with no symbols still reads successfully. The list then holds just its closing null, so
// its size is 1 and not 0.
TEST(CoffRead, NoSymbolsNoStringTable) {
  image img;
  img.sections.push_back({".text", 0x20, 0, {0, 0, 0, 0}});
  opened f(img.build());
  ASSERT_TRUE(f.identified());
  ASSERT_TRUE(f.read_symbols());
  ASSERT_EQ(f.symbols().size(), 1u);
  EXPECT_EQ(f.symbols()[0], nullptr);
}

TEST(CoffRead, StringTableTooShortFails) {
  image img = sample_object();
  std::string bytes = img.build();
  // The length field follows the symbol table; make it 3.
  size_t strings = bytes.size() - (4 + std::strlen("helper_function") + 1);
  // The length field counts its own four bytes, so 3 is smaller than the least possible value.
  // helper_function is the one name in the table, and 4 + 15 + 1 = 20 bytes back from the end of
  // the file is where the field starts. Opening still succeeds; the size is refused when the
  // symbols are read.
  put32(bytes, strings, 3);
  opened f(bytes);
  ASSERT_TRUE(f.identified());
  std::string reports = reports_of([&] { EXPECT_FALSE(f.read_symbols()); });
  EXPECT_NE(reports.find("bad string table size 3"), std::string::npos) << reports;
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
}

// Four zero bytes at the start of a raw name say that the other four are a big-endian offset into
// the string table. The table is 4 + 12 = 16 bytes long, so its last valid offset is 15 and 16 is
// the first one outside. The bad name is replaced by a marker and the rest of the load goes on.
TEST(CoffRead, NameOffsetAtTableEndIsCorrupt) {
  image img;
  img.sections.push_back({".text", 0x20, 0, {0, 0, 0, 0}});
  // The table holds one string "a_long_name\0" (16 bytes with the length).
  static const uint8_t raw[8] = {0, 0, 0, 0, 0, 0, 0, 16};
  img.symbols.push_back({"a_long_name", 0, 1, 0, 2});
  img.symbols.push_back({"", 0, 1, 0, 2, {}, raw});
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  EXPECT_STREQ(f.symbols()[1]->name, "<corrupt>");
}

TEST(CoffRead, AuxEndIndexBecomesReferenceOnlyInsideTable) {
  image img;
  img.sections.push_back({".text", 0x20, 0, {0, 0, 0, 0}});
  // Entries: f0+aux (end 0), f1+aux (end 4 = entry count), f2+aux (end 1).
  img.symbols.push_back({"f0", 0, 1, 0x20, 2, {aux_function(0, 0, 0, 0)}});
  // Three functions with one auxiliary entry each make six entries, so an end index of 6 equals
  // the entry count and is the first one outside the table.
  img.symbols.push_back({"f1", 0, 1, 0x20, 2, {aux_function(0, 0, 0, 6)}});
  img.symbols.push_back({"f2", 0, 1, 0x20, 2, {aux_function(0, 0, 0, 1)}});
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  coff_native_entry *native = f.data()->native;
  // An end index of 0 stays a plain number, as does one at or past the entry count. Code that uses
  // the end must test end_is_reference first to know whether to take end_index or end_ref.
  EXPECT_FALSE(native[1].end_is_reference);
  EXPECT_FALSE(native[3].end_is_reference);
  EXPECT_EQ(native[3].aux.end_index, 6u);
  EXPECT_TRUE(native[5].end_is_reference);
  // Index 1 is inside the table and becomes a pointer to that entry, even though the entry is
  // itself an auxiliary one.
  EXPECT_EQ(native[5].aux.end_ref, &native[1]);
}

// The count at offset 12 of the file header is lowered to 1 while f0 still claims one auxiliary
// entry, so reading that entry would leave the table. The file itself is long enough to be opened,
// and the mismatch comes out when the symbols are read.
TEST(CoffRead, AuxEntriesPastTableEndFail) {
  image img;
  img.sections.push_back({".text", 0x20, 0, {0, 0, 0, 0}});
  img.symbols.push_back({"f0", 0, 1, 0x20, 2, {aux_function(0, 0, 0, 0)}});
  std::string bytes = img.build();
  // The header counts only the symbol entry, not its auxiliary one.
  put32(bytes, 12, 1);
  opened f(bytes);
  ASSERT_TRUE(f.identified());
  std::string reports = reports_of([&] { EXPECT_FALSE(f.read_symbols()); });
  EXPECT_NE(reports.find("more auxiliary entries"), std::string::npos) << reports;
}

// One symbol with an unknown class makes the whole symbol read fail, and the report names the
// class, the section and the symbol.
TEST(CoffRead, UnrecognisedStorageClassFailsTheLoad) {
  image img;
  img.sections.push_back({".text", 0x20, 0, {0, 0, 0, 0}});
  img.symbols.push_back({"odd", 4, 1, 0, 77});
  opened f(img.build());
  std::string reports = reports_of([&] { EXPECT_FALSE(f.read_symbols()); });
  EXPECT_NE(reports.find("Unrecognized storage class 77 for .text symbol `odd'"), std::string::npos)
      << reports;
}

// Both symbols have section number 0, so the value helps to tell them apart: lonely has value 4
// and becomes common, while stray has value 0 and the weak class and stays undefined.
TEST(CoffRead, ExternalWithoutSectionIsCommonOrUndefined) {
  image img;
  img.sections.push_back({".text", 0x20, 0, {0, 0, 0, 0}});
  img.symbols.push_back({"lonely", 4, 0, 0, 2});
  img.symbols.push_back({"stray", 0, 0, 0, 127});
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  EXPECT_EQ(f.symbol("lonely")->section, vof_com_section_ptr);
  EXPECT_EQ(f.symbol("stray")->flags, SYM_WEAK);
  EXPECT_EQ(f.symbol("stray")->section, vof_und_section_ptr);
}

TEST(CoffLines, FunctionBlocksCached) {
  opened f(sample_object().build());
  ASSERT_TRUE(f.read_symbols());
  vof_section *text = f.section(".text");
  ASSERT_EQ(text->line_count, 6u);
  auto *lines = static_cast<coff_line_entry *>(text->line_numbers);
  coff_symbol *main = coff_symbol_from(f.symbol("main"));
  coff_symbol *helper = coff_symbol_from(f.symbol("helper_function"));
  EXPECT_EQ(main->lines, &lines[0]);
  EXPECT_EQ(helper->lines, &lines[3]);
  EXPECT_EQ(lines[4].offset, 0x10u);
  EXPECT_EQ(lines[5].line, 2);
  // One entry past line_count closes the table. Its line is 0 like that of a block's opening
  // entry, but its function is null, so a walk over the blocks has to check both.
  EXPECT_EQ(lines[6].line, 0);
  EXPECT_EQ(lines[6].function, nullptr);
}

// Blocks move as a whole, each opening entry together with its lines, and the function pointers
// are set to the new places. The lookup by offset depends on this order, since its walk stops once
// an entry lies beyond the offset.
TEST(CoffLines, BlocksSortedByFunctionValue) {
  image img = sample_object();
  // helper's block (value 0x10) first, then main's (value 0).
  img.sections[0].lines = {{6, 0}, {0x10, 1}, {0x18, 2}, {2, 0}, {0, 1}, {8, 2}};
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  auto *lines = static_cast<coff_line_entry *>(f.section(".text")->line_numbers);
  coff_symbol *main = coff_symbol_from(f.symbol("main"));
  coff_symbol *helper = coff_symbol_from(f.symbol("helper_function"));
  EXPECT_EQ(lines[0].function, main);
  EXPECT_EQ(main->lines, &lines[0]);
  EXPECT_EQ(lines[2].offset, 8u);
  EXPECT_EQ(lines[3].function, helper);
  EXPECT_EQ(helper->lines, &lines[3]);
}

// Index 1000 (0x3e8) is past the 13 entries, so its opening entry and the two lines after it are
// dropped. The read reports failure, yet the good block stays in place: five raw entries leave
// two.
TEST(CoffLines, IllegalSymbolIndexDropsItsBlock) {
  image img = sample_object();
  img.sections[0].lines = {{1000, 0}, {0, 1}, {8, 2}, {6, 0}, {0x10, 1}};
  opened f(img.build());
  std::string reports = reports_of([&] { EXPECT_FALSE(f.read_symbols()); });
  EXPECT_NE(reports.find("illegal symbol index 0x3e8 in line number entry 0"), std::string::npos)
      << reports;
  vof_section *text = f.section(".text");
  ASSERT_EQ(text->line_count, 2u);
  auto *lines = static_cast<coff_line_entry *>(text->line_numbers);
  // helper_function is native entry 6. Its symbol is taken from the native table, so the check
  // does not depend on the symbol list of a read that failed.
  EXPECT_EQ(lines[0].function, f.data()->native[6].symbol.cached);
}

TEST(CoffLines, LinesBeforeTheFirstFunctionAreDropped) {
  image img = sample_object();
  img.sections[0].lines = {{0, 7}, {4, 8}, {2, 0}, {0, 1}, {8, 2}, {6, 0}, {0x10, 1}, {0x18, 2}};
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  vof_section *text = f.section(".text");
  ASSERT_EQ(text->line_count, 6u);
  auto *lines = static_cast<coff_line_entry *>(text->line_numbers);
  EXPECT_EQ(lines[0].function, coff_symbol_from(f.symbol("main")));
  EXPECT_EQ(lines[1].line, 1);
}

// Index 3 is within the table but is main's auxiliary entry, so a range check alone would not
// catch it.
TEST(CoffLines, AuxiliaryIndexIsRejected) {
  image img = sample_object();
  img.sections[0].lines = {{3, 0}, {0, 1}};
  opened f(img.build());
  std::string reports = reports_of([&] { EXPECT_FALSE(f.read_symbols()); });
  EXPECT_NE(reports.find("illegal symbol index 0x3"), std::string::npos) << reports;
}

// A second block for the same function is reported but is not an error. The function ends up
// pointing at the later block, whose opening entry is at index 2.
TEST(CoffLines, DuplicateFunctionBlockReported) {
  image img = sample_object();
  img.sections[0].lines = {{2, 0}, {0, 1}, {2, 0}, {8, 2}};
  opened f(img.build());
  std::string reports = reports_of([&] { EXPECT_TRUE(f.read_symbols()); });
  EXPECT_NE(reports.find("duplicate line number information for `main'"), std::string::npos)
      << reports;
  auto *lines = static_cast<coff_line_entry *>(f.section(".text")->line_numbers);
  EXPECT_EQ(coff_symbol_from(f.symbol("main"))->lines, &lines[2]);
}

// Every table the headers place must lie in the file: a cut anywhere after
// the headers is refused when the file is opened, and a cut inside the
// headers is not COFF at all.  Nothing reads past the end.
class CoffPrefix : public testing::TestWithParam<size_t> {};

// The expected error depends on where the cut falls, so three codes are accepted. What matters is
// that the open fails and no later reader gets to see the file.
TEST_P(CoffPrefix, RefusedAtOpen) {
  std::string bytes = sample_object().build();
  size_t length = GetParam();
  ASSERT_LT(length, bytes.size());
  opened f(bytes.substr(0, length));
  EXPECT_FALSE(f.identified()) << "prefix of " << length << " bytes";
  EXPECT_TRUE(f.error() == vof_error_file_truncated || f.error() == vof_error_wrong_format ||
              f.error() == vof_error_file_not_recognized)
      << vof_error_text(f.error());
}

// Lengths run from 0 to one less than the full size, as the whole file would be accepted. The list
// is made before the test bodies run and each body builds the sample again, so both builds must
// give the same size.
std::vector<size_t> prefix_lengths() {
  std::vector<size_t> out;
  size_t size = sample_object().build().size();
  for (size_t n = 0; n < size; ++n) out.push_back(n);
  return out;
}

INSTANTIATE_TEST_SUITE_P(AllLengths, CoffPrefix, testing::ValuesIn(prefix_lengths()),
                         [](const testing::TestParamInfo<size_t> &p) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter's name and needs each name to be unique, so length 17
                           // becomes bytes_17.
                           return "bytes_" + std::to_string(p.param);
                         });

// A name of at most eight bytes is stored in the symbol entry itself, so a file that ends right
// after its symbol table lacks nothing. This plain test does not clash with the parameterised one,
// which runs under the suite name AllLengths/CoffPrefix.
TEST(CoffPrefix, EndingAtSymbolTableWithoutStringsIsWhole) {
  image img;
  img.sections.push_back({".text", 0x20, 0, {0, 0, 0, 0}});
  img.symbols.push_back({"short", 0, 1, 0, 2});
  img.string_table = false;
  opened f(img.build());
  ASSERT_TRUE(f.identified());
  ASSERT_TRUE(f.read_symbols());
  EXPECT_STREQ(f.symbols()[0]->name, "short");
}

// This name has 13 letters and can only live in the string table. The missing table is therefore a
// truncation, and it is found while opening, before any symbols are asked for.
TEST(CoffPrefix, MissingStringTableNamedByASymbolIsTruncation) {
  image img;
  img.sections.push_back({".text", 0x20, 0, {0, 0, 0, 0}});
  img.symbols.push_back({"a_long_symbol", 0, 1, 0, 2});
  img.string_table = false;
  opened f(img.build());
  EXPECT_FALSE(f.identified());
  EXPECT_EQ(f.error(), vof_error_file_truncated);
}

}  // namespace
