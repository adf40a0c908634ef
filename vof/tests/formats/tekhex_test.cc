// Tektronix hex: records written for data spans, section ranges and
// symbols; reading them back into sections, symbols and the sparse image;
// malformed and hostile files.
#include <cstdio>
#include <string>

#include "vof/tests/formats/text_fixtures.h"

using namespace vof_text_test;

namespace {

// Tekhex lines end in a bare newline, so this passes crlf_lines its other line end.
std::string lf_lines(std::initializer_list<const char *> lines) { return crlf_lines(lines, "\n"); }

constexpr uint32_t code = loaded | CODE;
constexpr uint32_t data = loaded | DATA;

// Symbol values are offsets within their section. The .data bytes are all zero on purpose, to show
// that a section can survive without a data record.
const image sample{
    {{".text", 0x1000, counting(32, 1), code}, {".data", 0x2000, std::string(4, '\0'), data}},
    0,
    {{"main", ".text", 4}, {"count", ".data", 0, SYM_LOCAL}, {"limit", "*ABS*", 0xABC}}};

// After `%` come a two-digit length that counts everything behind the `%`, a type digit and a
// two-digit checksum. A number is a digit count followed by its digits: 41000 is 1000. In
// 5.text14100041020 the name has 5 characters, 1 marks a range, and the end 1020 is exclusive. In
// 34main41004 the 3 stands for global code and the value is 1000 + 4. For the last line the
// checksum is 0+7+8+1+0 = 16, or 10 in hex.
const std::string sample_text = lf_lines({
    "%4A61B410000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F20",
    "%163235.text14100041020",
    "%163FC5.data14200042004",
    "%163E75.text34main41004",
    "%1730B5.data85count42000",
    "%1636D5*ABS*25limit3ABC",
    "%0781010",
});

TEST(TekhexWrite, DataSpansSectionsSymbolsAndTerminator) {
  // The zeros of .data make no data record.
  EXPECT_EQ(written_text(&tekhex_vec, sample), sample_text);
}

TEST(TekhexWrite, NumbersAndNames) {
  // Five zero bytes and an empty section, so only ranges are written. Zero itself takes one digit,
  // 10, and the range 0 to 5 reads 1 10 15. The 20-character name is cut to 16, a length written
  // as the digit 0.
  image img{{{".s", 0, std::string(5, '\0')}, {"abcdefghijklmnopqrst", 0x10, ""}}};
  EXPECT_EQ(written_text(&tekhex_vec, img),
            lf_lines({"%0D37A2.s11015", "%1D3100abcdefghijklmnop1210210", "%0781010"}));
}

struct refused_case {
  const char *name;
  symbol_desc symbol;
};

class TekhexWriteRefused : public testing::TestWithParam<refused_case> {};

TEST_P(TekhexWriteRefused, WrongFormatAndNothingWritten) {
  memory_output out(&tekhex_vec, "t");
  // The acceptable symbol main stands before the refused one, so the empty text below shows that
  // nothing goes out before the whole symbol table has been accepted.
  image img{{{".text", 0x1000, "\x01", code}}, 0, {{"main", ".text", 0}, GetParam().symbol}};
  ASSERT_TRUE(out.add(img));
  EXPECT_FALSE(out.finish());
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
  EXPECT_EQ(out.text(), "");
}

const refused_case refused_cases[] = {
    {"Undefined", {"printf", "*UND*", 0}},
    {"Common", {"buffer", "*COM*", 64}},
    {"WeakUndefined", {"hook", "*UND*", 0, SYM_WEAK}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TekhexWriteRefused, testing::ValuesIn(refused_cases),
                         case_name<refused_case>);

TEST(TekhexWrite, OtherClassesGoByBindingAndSection) {
  image img{{{".text", 0x100, "\x01", code}, {".rodata", 0x200, "\x02", loaded | DATA | READONLY}},
            0,
            {{"w", ".text", 0, SYM_WEAK},
             {"ro", ".rodata", 1, SYM_LOCAL},
             {"dbg", ".text", 0, SYM_DEBUGGING}}};
  std::string text = written_text(&tekhex_vec, img);
  // Matches only the tail of the record, which leaves length and checksum out of the test. A weak
  // symbol gets the same digit 3 as a global one in code; the local one in .rodata gets 8, like
  // local data.
  EXPECT_NE(text.find("5.text31w3100\n"), std::string::npos) << text;
  EXPECT_NE(text.find("7.rodata82ro3201\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("dbg"), std::string::npos) << text;
}

TEST(TekhexRoundTrip, SectionsSymbolsAndContents) {
  read_back r(sample_text);
  ASSERT_TRUE(r.identified()) << vof_error_text(r.error());
  EXPECT_EQ(r.file()->vector, &tekhex_vec);
  EXPECT_TRUE(r.file()->flags & HAS_SYMS);
  ASSERT_EQ(r.file()->section_count, 2u);
  vof_section *text = r.file()->first_section;
  vof_section *rest = text->next;
  EXPECT_STREQ(text->name, ".text");
  EXPECT_EQ(text->vma, 0x1000u);
  EXPECT_EQ(text->lma, 0x1000u);
  EXPECT_EQ(text->size, 0x20u);
  // The range record has no field for CODE or DATA. The flag comes from the kind of the symbols in
  // the section: 3 for main makes this one CODE, and 8 for count makes the other DATA.
  EXPECT_EQ(text->flags, HAS_CONTENTS | LOAD | ALLOC | CODE);
  EXPECT_EQ(r.contents(text), counting(32, 1));
  EXPECT_STREQ(rest->name, ".data");
  EXPECT_EQ(rest->flags, HAS_CONTENTS | LOAD | ALLOC | DATA);
  // No record supplied these bytes; places in the range that were never written read as zero.
  EXPECT_EQ(r.contents(rest), std::string(4, '\0'));

  ASSERT_EQ(vof_symtab_size(r.file()), 4 * static_cast<int64_t>(sizeof(asymbol *)));
  asymbol *symbols[4];
  ASSERT_EQ(vof_read_symtab(r.file(), symbols), 3);
  EXPECT_STREQ(symbols[0]->name, "main");
  EXPECT_EQ(symbols[0]->section, text);
  // The file holds 1004, and the reader subtracts the section's 1000 again.
  EXPECT_EQ(symbols[0]->value, 4u);
  EXPECT_EQ(vof_symbol_class_letter(symbols[0]), 'T');
  EXPECT_STREQ(symbols[1]->name, "count");
  EXPECT_EQ(vof_symbol_class_letter(symbols[1]), 'd');
  EXPECT_STREQ(symbols[2]->name, "limit");
  EXPECT_EQ(symbols[2]->section, vof_abs_section_ptr);
  EXPECT_EQ(symbols[2]->value, 0xABCu);
  EXPECT_EQ(symbols[3], nullptr);
}

TEST(TekhexRoundTrip, LongNamesComeBackCutTo16) {
  read_back r(written_text(&tekhex_vec, {{{"abcdefghijklmnopqrst", 0x10, "\x05"}}}));
  ASSERT_TRUE(r.identified());
  ASSERT_EQ(r.file()->section_count, 1u);
  EXPECT_STREQ(r.file()->first_section->name, "abcdefghijklmnop");
  EXPECT_EQ(r.contents(r.file()->first_section), "\x05");
}

TEST(TekhexRoundTrip, ImageAcrossManyChunks) {
  // Non-zero bytes spread over 40 KiB, two sections and a partial span.
  std::string low = counting(40000, 1), high = counting(33, 9);
  // Puts single zeros among the data, so that zero bytes inside written spans are covered as well.
  for (size_t i = 0; i < low.size(); i += 256) low[i] = 0;
  memory_output out(&tekhex_vec, "t");
  ASSERT_TRUE(out.add({{{".a", 0x40000000, low}, {".b", 0x40100010, high}}}));
  ASSERT_TRUE(out.finish());
  ASSERT_TRUE(vof_test_format(out.file(), vof_object));
  vof_section *a = out.file()->first_section;
  vof_section *b = a->next;
  std::string back(low.size(), '\0');
  ASSERT_TRUE(vof_get_section_contents(out.file(), a, back.data(), 0, back.size()));
  EXPECT_EQ(back, low);
  back.assign(5, '\0');
  // Offset 28 plus 5 is exactly the section's 33 bytes, so this reads its tail from a start that
  // is not aligned.
  ASSERT_TRUE(vof_get_section_contents(out.file(), b, back.data(), 28, 5));
  EXPECT_EQ(back, high.substr(28));
}

TEST(TekhexRead, SymbolOfTheOtherKindGetsASectionOfItsOwn) {
  // The first record gives .x the range 10 to 20, the second adds data symbol d (kind 4) at 10,
  // and the third adds code symbol c (kind 3) at 14. Since .x is DATA by then, c moves to a second
  // .x with the same address, where its value is 14 - 10 = 4.
  read_back r(lf_lines({"%0F3812.x1210220", "%0E3AB2.x41d210", "%0E3AD2.x31c214"}));
  ASSERT_TRUE(r.identified()) << vof_error_text(r.error());
  ASSERT_EQ(r.file()->section_count, 2u);
  vof_section *first = r.file()->first_section;
  vof_section *second = first->next;
  EXPECT_EQ(first->flags & (CODE | DATA), DATA);
  EXPECT_STREQ(second->name, ".x");
  EXPECT_EQ(second->flags & (CODE | DATA), CODE);
  EXPECT_EQ(second->vma, 0x10u);
  asymbol *symbols[3];
  ASSERT_EQ(vof_read_symtab(r.file(), symbols), 2);
  EXPECT_EQ(symbols[0]->section, first);
  EXPECT_EQ(symbols[1]->section, second);
  EXPECT_EQ(symbols[1]->value, 4u);
}

struct malformed_case {
  const char *name;
  std::string text;
};

class TekhexMalformed : public testing::TestWithParam<malformed_case> {};

TEST_P(TekhexMalformed, NotRecognised) {
  // A copy of the struct, not of the pointer, so that changes made through the pointer can be
  // detected afterwards.
  const vof_section saved = *vof_abs_section_ptr;
  read_outcome o = try_read(GetParam().text);
  EXPECT_FALSE(o.identified);
  EXPECT_EQ(o.error, vof_error_file_not_recognized) << vof_error_text(o.error);
  EXPECT_EQ(o.report, "");
  // Nothing in a file may alter the sections every file shares.
  EXPECT_EQ(vof_abs_section_ptr->vma, saved.vma);
  EXPECT_EQ(vof_abs_section_ptr->size, saved.size);
  EXPECT_EQ(vof_abs_section_ptr->flags, saved.flags);
}

// The complete records carry correct checksums, so each is refused for the error in its name. The
// name in NameLongerThanTheRecord claims 9 characters where 5 are left. LengthBelowTheHeader gives
// 3, although length, type and checksum alone take 5. NegativeSize spans 0 to 80000000, which is
// negative as a signed 32-bit number.
const malformed_case malformed_cases[] = {
    {"SymbolDigitFive", "%0D3A22.t51a10\n"},
    {"NumberWithNonHexDigits", "%0D3882.t11G12\n"},
    {"NameLongerThanTheRecord", "%0B31E9.text\n"},
    {"DataDigitsNotHex", "%0C65D41000ZZ\n"},
    {"LengthBelowTheHeader", "%033000\n"},
    {"RecordLongerThanTheFile", "%FF6001000"},
    {"RangeOfTheAbsoluteSection", "%123445*ABS*1210220\n"},
    {"SymbolInTheUndefinedSection", "%143135*UND*04name210\n"},
    {"NegativeSize", "%1437D2.t110880000000\n"},
    {"ShortFile", "%0"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TekhexMalformed, testing::ValuesIn(malformed_cases),
                         case_name<malformed_case>);

TEST(TekhexRead, AbsoluteSymbolsMayNameTheAbsoluteSection) {
  // Here the symbol's kind digit is 0, where the writer uses 2 for a global absolute symbol.
  // Naming *ABS* this way adds no section to the file.
  read_back r("%1636B5*ABS*05limit3ABC\n");
  ASSERT_TRUE(r.identified()) << vof_error_text(r.error());
  EXPECT_EQ(r.file()->section_count, 0u);
  asymbol *symbols[2];
  ASSERT_EQ(vof_read_symtab(r.file(), symbols), 1);
  EXPECT_EQ(symbols[0]->section, vof_abs_section_ptr);
  EXPECT_EQ(symbols[0]->value, 0xABCu);
}

// A dozen characters of data record may ask for 8 KiB of image each: a
// file whose image grows far beyond its own size is refused.
TEST(TekhexRead, ScatteredBytesCannotClaimMemoryOutOfProportion) {
  std::string text;
  char line[40];
  for (unsigned k = 0; k < 4000; ++k) {
    // The address always takes eight digits, so each line is 18 characters long. With a step of
    // 2000 hex, 4000 lines make 72,000 characters of text that spread over about 31 MiB of
    // addresses.
    snprintf(line, sizeof line, "%%106008%08X01\n", k * 0x2000);
    text += line;
  }
  read_outcome o = try_read(text);
  EXPECT_FALSE(o.identified);
  EXPECT_EQ(o.error, vof_error_file_too_big);

  // The same layout with a hundred chunks is an ordinary sparse file.
  text.resize(100 * std::string(line).size());
  read_back r(text);
  EXPECT_TRUE(r.identified()) << vof_error_text(r.error());
}

TEST(TekhexRead, ContentsOnlyForLoadedOrAllocatedSections) {
  // The symbol s names a section .y that has no range record, so .y exists without being loaded or
  // allocated.
  read_back r("%0F3812.x1210220\n%0D3B42.y01s10\n");
  ASSERT_TRUE(r.identified()) << vof_error_text(r.error());
  vof_section *y = r.file()->first_section->next;
  ASSERT_NE(y, nullptr);
  char byte;
  // Calls the vector's own routine directly, so that its refusal is tested and not a check made
  // earlier in vof_get_section_contents.
  EXPECT_FALSE(r.file()->vector->op_read_section(r.file(), y, &byte, 0, 1));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
}

}  // namespace
