// S-records: record types chosen by address and settings, the symbol block
// of symbolsrec, reading records and symbol lines back, and the messages
// for malformed files.
#include <string>

#include "vof/tests/formats/text_fixtures.h"

using namespace vof_text_test;

namespace {

// The header record of a file named "t".
constexpr const char *header_t = "S00400007487";

// Restores the process-wide output settings after a test changes them.
class srec_settings {
 public:
  // Saving happens in the member initialisers, before the body overwrites the globals, so the
  // destructor can put the old values back even when an ASSERT leaves a test early. Keep the guard
  // a named object: a temporary would be destroyed before the write it is meant to affect.
  srec_settings(unsigned length, bool force_s3)
      : length_(_vof_srec_len), force_(_vof_srec_forceS3) {
    _vof_srec_len = length;
    _vof_srec_forceS3 = force_s3;
  }
  ~srec_settings() {
    _vof_srec_len = length_;
    _vof_srec_forceS3 = force_;
  }

 private:
  unsigned length_;
  // Holds the previous value of _vof_srec_forceS3 as an int, although callers pass a bool.
  int force_;
};

// One image written under `length` and `force_s3`; `expected` is the complete output, CRLF line
// ends included. In the case list an omitted start address is 0, which still shows up in the
// closing record.
struct write_case {
  // Becomes part of the test's name through case_name, so GoogleTest needs it unique within the
  // list and free of spaces and punctuation.
  const char *name;
  image img;
  unsigned length;
  bool force_s3;
  std::string expected;
};

class SrecWrite : public testing::TestWithParam<write_case> {};

TEST_P(SrecWrite, Records) {
  const write_case &c = GetParam();
  srec_settings settings(c.length, c.force_s3);
  // A failed write comes back as "<write failed>", so it shows up here as a mismatch.
  EXPECT_EQ(written_text(&srec_vec, c.img), c.expected);
}

// The count byte covers address, data and checksum, and the checksum is the complement of the low
// byte of the sum. In S107100000010203E2 the count is 2 + 4 + 1 = 7, and 07+10+00+00+01+02+03 =
// 1D, whose complement is E2. A section's last byte decides the type: 17 bytes from FFF0 end at
// 10000, so even the record at FFF0 is S2. Data types S1, S2 and S3 close with S9, S8 and S7.
const write_case write_cases[] = {
    {"HeaderAndTerminatorOnly", {}, 16, false, crlf_lines({header_t, "S9030000FC"})},
    {"S1WithTheStartInS9",
     {{{".text", 0x1000, counting(4)}}, 0x1234},
     16,
     false,
     crlf_lines({header_t, "S107100000010203E2", "S9031234B6"})},
    {"LastByteAt64KiBMakesS2",
     {{{".text", 0xFFF0, counting(17)}}},
     16,
     false,
     crlf_lines({header_t, "S21400FFF0000102030405060708090A0B0C0D0E0F84", "S20501000010E9",
                 "S804000000FB"})},
    {"AboveSixteenMegabytesMakesS3",
     {{{".text", 0x1000000, counting(2)}}},
     16,
     false,
     crlf_lines({header_t, "S307010000000001F6", "S70500000000FA"})},
    {"ForcedS3",
     {{{".text", 0x10, "\xAA"}}, 0x10},
     16,
     true,
     crlf_lines({header_t, "S30600000010AA3F", "S70500000010EA"})},
    {"LengthZeroMeansOneBytePerRecord",
     {{{".text", 0, counting(3, 1)}}},
     0,
     false,
     crlf_lines({header_t, "S104000001FA", "S104000102F8", "S104000203F6", "S9030000FC"})},
    // A run of one byte value is kept once and spelt out record by record.
    {"OneByteValueOverTwoRecords",
     {{{".text", 0x1000, std::string(20, '\xAA')}}},
     16,
     false,
     crlf_lines({header_t, "S1131000AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA3C", "S1071010AAAAAAAA30",
                 "S9030000FC"})},
    {"NotLoadedIsLeftOut",
     {{{".bss", 0x1000, "\x01", HAS_CONTENTS | ALLOC}}},
     16,
     false,
     crlf_lines({header_t, "S9030000FC"})},
};

INSTANTIATE_TEST_SUITE_P(Cases, SrecWrite, testing::ValuesIn(write_cases), case_name<write_case>);

// Plain tests can share the name SrecWrite with the parameterised ones because those are
// registered as Cases/SrecWrite. The count here is 2B, or 43: two address bytes, 40 name bytes and
// the checksum, so XYZ is dropped.
TEST(SrecWrite, HeaderHoldsTheFirst40BytesOfTheName) {
  std::string text = written_text(&srec_vec, {}, "abcdefghijabcdefghijabcdefghijabcdefghijXYZ");
  EXPECT_EQ(text, crlf_lines({"S02B00006162636465666768696A6162636465666768696A6162636465666768"
                              "696A6162636465666768696AF8",
                              "S9030000FC"}));
}

TEST(SrecWrite, TheTypeNeverGoesDown) {
  // A high section first, then a low one: both are written as S2.
  std::string text =
      written_text(&srec_vec, {{{".high", 0x20000, "\x01"}, {".low", 0x10, "\x02"}}});
  // Records come out by ascending address, not in the order the sections were added: 10 precedes
  // 20000. The record at 10 would fit S1 but is S2 because of the other section, and S8 matches
  // that type.
  EXPECT_EQ(text, crlf_lines({header_t, "S20500001002E8", "S20502000001F7", "S804000000FB"}));
}

TEST(SrecWrite, LongestRecordsHold255Bytes) {
  // The count is a single byte, so a request for 255 data bytes cannot be met in full. With four
  // address bytes and a checksum, 255 - 5 = 250 remain for data.
  srec_settings settings(255, true);
  std::string text = written_text(&srec_vec, {{{".text", 0, counting(260)}}});
  std::vector<std::string> lines;
  // Splits at CRLF; text after the last CRLF would not become a line.
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].substr(0, 12), "S3FF00000000");
  // Two characters of type, two of count, then two digits for each of the 255 counted bytes.
  EXPECT_EQ(lines[1].size(), 4 + 2 * 255u);
  // The remaining 260 - 250 = 10 bytes start at FA, and their count is 4 + 10 + 1 = 0F.
  EXPECT_EQ(lines[2].substr(0, 12), "S30F000000FA");
  EXPECT_EQ(lines[3], "S70500000000FA");
}

TEST(SymbolsrecWrite, SymbolBlockLeavesOutLocalLabelsAndDebugging) {
  image img{{{".text", 0x1000, "\x90\x10"}},
            0,
            {{"main", ".text", 0},
             {".L1", ".text", 1, SYM_LOCAL},
             {"dbg", ".text", 0, SYM_DEBUGGING},
             {"limit", "*ABS*", 0xABC}}};
  std::string text = written_text(&symbolsrec_vec, img);
  // Symbol values are absolute addresses in lower-case hex without padding: main is the section's
  // 1000 plus its own 0. The symbol block stands before the header record.
  EXPECT_EQ(text, crlf_lines({"$$ t", "  main $1000", "  limit $abc", "$$ ", header_t,
                              "S105100090104A", "S9030000FC"}));

  read_back r(text);
  ASSERT_TRUE(r.identified()) << vof_error_text(r.error());
  EXPECT_EQ(r.file()->vector, &symbolsrec_vec);
  EXPECT_TRUE(r.file()->flags & HAS_SYMS);
  // The size is in bytes and includes a slot for the closing null pointer, so two symbols need
  // three pointers.
  ASSERT_EQ(vof_symtab_size(r.file()), 3 * static_cast<int64_t>(sizeof(asymbol *)));
  asymbol *symbols[3];
  ASSERT_EQ(vof_read_symtab(r.file(), symbols), 2);
  EXPECT_STREQ(symbols[0]->name, "main");
  EXPECT_EQ(symbols[0]->value, 0x1000u);
  EXPECT_EQ(symbols[0]->flags, SYM_GLOBAL);
  // Symbol lines carry no section, so main comes back as an absolute symbol with the full address
  // 1000 rather than as offset 0 in .text.
  EXPECT_EQ(symbols[0]->section, vof_abs_section_ptr);
  EXPECT_EQ(vof_symbol_class_letter(symbols[0]), 'A');
  EXPECT_STREQ(symbols[1]->name, "limit");
  EXPECT_EQ(symbols[2], nullptr);
  ASSERT_EQ(r.file()->section_count, 1u);
  EXPECT_EQ(r.contents(r.file()->first_section), "\x90\x10");
}

struct section_expectation {
  const char *name;
  vof_vma vma;
  std::string bytes;
};

struct symbol_expectation {
  const char *name;
  vof_vma value;
};

// `sections` and `symbols` are compared in file order. `symbols` has a default so that cases
// without a symbol block can leave it out.
struct read_case {
  const char *name;
  std::string text;
  std::vector<section_expectation> sections;
  vof_vma start;
  std::vector<symbol_expectation> symbols = {};
};

class SrecRead : public testing::TestWithParam<read_case> {};

TEST_P(SrecRead, SectionsSymbolsAndStart) {
  const read_case &c = GetParam();
  read_back r(c.text);
  ASSERT_TRUE(r.identified()) << vof_error_text(r.error());
  EXPECT_EQ(vof_start_address(r.file()), c.start);
  // An ASSERT, because the loop below follows one `next` pointer for each expected section and
  // would run off a shorter list.
  ASSERT_EQ(r.file()->section_count, c.sections.size());
  vof_section *s = r.file()->first_section;
  for (const section_expectation &e : c.sections) {
    EXPECT_STREQ(s->name, e.name);
    EXPECT_EQ(s->vma, e.vma);
    EXPECT_EQ(s->lma, e.vma);
    EXPECT_EQ(r.contents(s), e.bytes) << e.name;
    s = s->next;
  }
  // Sized from what the library asks for rather than from the expected count, so that the closing
  // null pointer has room too.
  std::vector<asymbol *> symbols(static_cast<size_t>(vof_symtab_size(r.file())) /
                                 sizeof(asymbol *));
  ASSERT_EQ(vof_read_symtab(r.file(), symbols.data()), static_cast<int64_t>(c.symbols.size()));
  for (size_t i = 0; i < c.symbols.size(); ++i) {
    EXPECT_STREQ(symbols[i]->name, c.symbols[i].name);
    EXPECT_EQ(symbols[i]->value, c.symbols[i].value);
  }
}

const read_case read_cases[] = {
    {"HeaderAndTerminatorOnly", crlf_lines({header_t, "S9031234B6"}), {}, 0x1234},
    {"ContiguousRecordsOfAnyTypeFormOneSection",
     crlf_lines({"S1051000AABB85", "S2060010020102E4", "S9030000FC"}),
     {{".sec1", 0x1000, "\xAA\xBB\x01\x02"}},
     0},
    {"GapStartsANewSection",
     crlf_lines({"S1051000AABB85", "S107100000010203E2", "S9030000FC"}),
     {{".sec1", 0x1000, "\xAA\xBB"}, {".sec2", 0x1000, counting(4)}},
     0},
    {"CountRecordEndsTheSection",
     crlf_lines({"S1051000AABB85", "S5030003F9", "S1041002CC1D", "S9030000FC"}),
     {{".sec1", 0x1000, "\xAA\xBB"}, {".sec2", 0x1002, "\xCC"}},
     0},
    {"S3AndS7",
     crlf_lines({"S307010000000001F6", "S70500000010EA"}),
     {{".sec1", 0x1000000, counting(2)}},
     0x10},
    {"TerminatorEndsReading", crlf_lines({"S9030000FC", "garbage"}), {}, 0},
    {"SymbolLinesWithTabsAndSeveralDefinitions",
     "$$ mod\r\n  a $10\tb 2F  c\r\n$$ \r\n" + crlf_lines({header_t, "S9030000FC"}),
     {},
     0,
     {{"a", 0x10}, {"b", 0x2F}, {"c", 0}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SrecRead, testing::ValuesIn(read_cases), case_name<read_case>);

// `report` is everything expected on standard error, line number included; an empty string means
// that the failure must be silent.
struct malformed_case {
  const char *name;
  std::string text;
  vof_error_code error;
  const char *report;
};

class SrecMalformed : public testing::TestWithParam<malformed_case> {};

TEST_P(SrecMalformed, ReportedAndRefused) {
  const malformed_case &c = GetParam();
  read_outcome o = try_read(c.text);
  EXPECT_FALSE(o.identified);
  EXPECT_EQ(o.error, c.error) << vof_error_text(o.error);
  EXPECT_EQ(o.report, c.report);
}

const malformed_case malformed_cases[] = {
    {"ByteCountTooSmall", crlf_lines({header_t, "S1020000FD"}), vof_error_bad_value,
     "VOF: mem.hex:2: byte count 2 too small\n"},
    {"S3CountTooSmall", "S3040000000000\r\n", vof_error_bad_value,
     "VOF: mem.hex:1: byte count 4 too small\n"},
    {"BadChecksum", crlf_lines({header_t, "S1051000AABB86"}), vof_error_bad_value,
     "VOF: mem.hex:2: bad checksum in S-record file\n"},
    {"BadTerminatorChecksum", "S9030000FD\r\n", vof_error_bad_value,
     "VOF: mem.hex:1: bad checksum in S-record file\n"},
    {"UnexpectedCharacter", crlf_lines({header_t, "", "x"}), vof_error_bad_value,
     "VOF: mem.hex:3: unexpected character `x' in S-record file\n"},
    {"NonHexCount", crlf_lines({header_t, "S1G5"}), vof_error_bad_value,
     "VOF: mem.hex:2: unexpected character `G' in S-record file\n"},
    {"NonHexData", crlf_lines({header_t, "S1051000AXBB85"}), vof_error_bad_value,
     "VOF: mem.hex:2: unexpected character `X' in S-record file\n"},
    {"CountRunsPastTheLine", crlf_lines({"S1FF1000", "S9030000FC", "S9030000FC"}),
     vof_error_file_truncated, ""},
    {"SymbolLineJunk", "$$ m\r\n  a $10\x01\r\n", vof_error_bad_value,
     "VOF: mem.hex:2: unexpected character `\\001' in S-record file\n"},
    {"SymbolAtTheEndOfTheFile", "$$ m\r\n  abc", vof_error_file_truncated, ""},
    {"CommentAtTheEndOfTheFile", "$$ module", vof_error_file_truncated, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, SrecMalformed, testing::ValuesIn(malformed_cases),
                         case_name<malformed_case>);

// Too short for a record's head: not an S-record file, so that empty and
// tiny files read as unrecognised rather than truncated.
TEST(SrecRead, FileShorterThanARecordHeadIsNotSrec) {
  // The three texts cover no input at all and a cut-off start of each of the two kinds of file,
  // `S` and `$`.
  for (const char *text : {"", "S1", "$"}) {
    vof_test::temp_file f(text);
    vof *file = vof_open_for_reading(f.path(), nullptr);
    EXPECT_FALSE(vof_test_format(file, vof_object));
    EXPECT_EQ(vof_last_error(), vof_error_file_not_recognized) << text;
    EXPECT_TRUE(vof_close_without_writing(file));
  }
}

TEST(SrecRoundTrip, SectionsAndStartComeBack) {
  memory_output out(&srec_vec, "t");
  // Both strings run past 255 and wrap to 0. The code ends at 400003E8, well below 40001000, so
  // the gap splits the data into two sections on reading.
  std::string code = counting(1000, 3), data = counting(70, 200);
  ASSERT_TRUE(out.add({{{".text", 0x40000000, code}, {".data", 0x40001000, data}}, 0x40000010}));
  ASSERT_TRUE(out.finish());
  ASSERT_TRUE(vof_test_format(out.file(), vof_object));
  EXPECT_EQ(out.file()->vector, &srec_vec);
  EXPECT_EQ(vof_start_address(out.file()), 0x40000010u);
  ASSERT_EQ(out.file()->section_count, 2u);
  // Fetched only after finish(), which turns the file into a freshly read object. Section names
  // are not compared, since S-records do not store them.
  vof_section *text = out.file()->first_section;
  vof_section *rest = text->next;
  EXPECT_EQ(text->vma, 0x40000000u);
  EXPECT_EQ(rest->vma, 0x40001000u);
  std::string back(code.size(), '\0');
  ASSERT_TRUE(vof_get_section_contents(out.file(), text, back.data(), 0, back.size()));
  EXPECT_EQ(back, code);
  back.assign(data.size(), '\0');
  ASSERT_TRUE(vof_get_section_contents(out.file(), rest, back.data(), 0, back.size()));
  EXPECT_EQ(back, data);
}

TEST(SrecRead, PrintsSymbolsInTheTwoStyles) {
  read_back r("$$ m\r\n  main $1000\r\n$$ \r\nS9030000FC\r\n");
  ASSERT_TRUE(r.identified());
  // One symbol plus the closing null pointer.
  asymbol *symbols[2];
  ASSERT_EQ(vof_read_symtab(r.file(), symbols), 1);
  char *text = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&text, &size);
  vof_print_symbol(r.file(), stream, symbols[0], vof_print_symbol_name);
  fputc('|', stream);
  vof_print_symbol(r.file(), stream, symbols[0], vof_print_symbol_all);
  // `text` and `size` are dependable only after a flush or close of the memory stream, and the
  // buffer then belongs to the caller, hence the free below.
  fclose(stream);
  EXPECT_EQ(std::string(text), "main|00001000 g       *ABS* main");
  free(text);
}

}  // namespace
