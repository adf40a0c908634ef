// Intel hex: the records written for images (base records, 64 KiB limits,
// start addresses), reading records back into sections, and the messages
// for malformed files.
#include <cstdio>
#include <string>

#include "vof/tests/formats/text_fixtures.h"

using namespace vof_text_test;

namespace {

// Writes through the public calls directly. From 0xFFF8 only 8 bytes fit below 0x10000, so the
// first record stops there. A segment record with 0x1000 (times 16 is 0x10000) follows, then the
// other 12 bytes at offset 0. The first checksum: 08 + FF + F8 + 00 and the data bytes 0 to 7 sum
// to 0x21B, and negating the low byte 1B gives E5.
TEST(IhexWrite, TwentyBytesAcrossTheFirstSegmentBoundary) {
  vof_test::temp_file f;
  vof *file = vof_openw(f.path(), "ihex");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  vof_section *s = vof_new_section_with_flags(file, ".data", loaded);
  ASSERT_NE(s, nullptr);
  s->vma = s->lma = 0xFFF8;
  ASSERT_TRUE(vof_set_section_size(s, 20));
  std::string bytes = counting(20);
  ASSERT_TRUE(vof_set_section_contents(file, s, bytes.data(), 0, 20));
  ASSERT_TRUE(vof_close_file(file));
  EXPECT_EQ(f.read_all(), crlf_lines({":08FFF8000001020304050607E5", ":020000021000EC",
                                      ":0C00000008090A0B0C0D0E0F1011121352", ":00000001FF"}));
}

// One image and the exact text it must produce. In an image the sections come first and an
// optional start address second.
struct write_case {
  const char *name;
  image img;
  std::string expected;
};

class IhexWrite : public testing::TestWithParam<write_case> {};

TEST_P(IhexWrite, Records) {
  EXPECT_EQ(written_text(&ihex_vec, GetParam().img), GetParam().expected);
}

// Up to 0xFFFFF the base is a type 02 segment record; above that it is a type 04 record holding
// the upper 16 bits, so 0x40001234 becomes base 4000 and offset 1234. Readers add both bases, so
// crossing 1 MiB from segment F000 first needs a zero segment record, or the old 0xF0000 would
// still be added. Start addresses split the same way: 0x12345 is written as segment 1000 with
// offset 2345, while 0x40000010 goes out whole in a type 05 record.
const write_case write_cases[] = {
    {"OnlyTheEndRecord", {}, crlf_lines({":00000001FF"})},
    {"SixteenBytesPerRecord",
     {{{".text", 0, counting(20)}}},
     crlf_lines(
         {":10000000000102030405060708090A0B0C0D0E0F78", ":0400100010111213A6", ":00000001FF"})},
    {"LinearBaseAboveTheFirstMegabyte",
     {{{".text", 0x40001234, counting(4, 1)}}},
     crlf_lines({":020000044000BA", ":0412340001020304AC", ":00000001FF"})},
    {"RecordsStopAtEach64KiBBoundary",
     {{{".text", 0x1FFF8, counting(16)}}},
     crlf_lines({":020000021000EC", ":08FFF8000001020304050607E5", ":020000022000DC",
                 ":0800000008090A0B0C0D0E0F9C", ":00000001FF"})},
    // A run of one byte value is kept once and spelt out record by record.
    {"OneByteValueAcrossA64KiBBoundary",
     {{{".text", 0x1FFF8, std::string(16, '\x55')}}},
     crlf_lines({":020000021000EC", ":08FFF800555555555555555559", ":020000022000DC",
                 ":08000000555555555555555550", ":00000001FF"})},
    {"SegmentCancelledBeforeALinearBase",
     {{{".text", 0xFFFF8, counting(16)}}},
     crlf_lines({":02000002F0000C", ":08FFF8000001020304050607E5", ":020000020000FC",
                 ":020000040010EA", ":0800000008090A0B0C0D0E0F9C", ":00000001FF"})},
    {"StartInTheFirstMegabyteIsASegmentStart",
     {{}, 0x12345},
     crlf_lines({":040000031000234581", ":00000001FF"})},
    {"StartAboveIsALinearStart",
     {{}, 0x40000010},
     crlf_lines({":0400000540000010A7", ":00000001FF"})},
    {"SectionsInAddressOrder",
     {{{".b", 0x20, "\x22"}, {".a", 0x10, "\x11"}}},
     crlf_lines({":0100100011DE", ":0100200022BD", ":00000001FF"})},
    {"AllocatedButNotLoadedIsLeftOut",
     {{{".bss", 0x10, "\x11", HAS_CONTENTS | ALLOC}}},
     crlf_lines({":00000001FF"})},
    {"SignExtendedAddressUsesItsLow32Bits",
     {{{".text", 0xFFFFFFFF80000000ull, "\xAA\xBB"}}},
     crlf_lines({":0200000480007A", ":02000000AABB99", ":00000001FF"})},
};

// The name field becomes part of the test name, so it must be unique within its table and contain
// only characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Cases, IhexWrite, testing::ValuesIn(write_cases), case_name<write_case>);

// The message is stored without the "VOF: " prefix and the newline, which the test adds.
struct refused_case {
  const char *name;
  vof_vma lma;
  size_t size;
  const char *message;
};

class IhexWriteRefused : public testing::TestWithParam<refused_case> {};

// Nothing is written when an address cannot be represented: the file stays
// empty rather than holding part of the image.
TEST_P(IhexWriteRefused, BadValueAndNothingWritten) {
  const refused_case &c = GetParam();
  memory_output out(&ihex_vec, "t");
  // The section at 0x100 is valid and comes first in address order. A writer that emitted records
  // before checking every address would leave that one behind, and the empty-text check would
  // catch it.
  ASSERT_TRUE(out.add({{{".a", 0x100, "\x01"}, {".text", c.lma, counting(c.size)}}}));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(out.finish());
  // Comparing the whole captured text also proves that the problem is reported just once.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("VOF: ") + c.message + "\n");
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
  EXPECT_EQ(out.text(), "");
}

// An address must fit in 32 bits or be the sign extension of a 32-bit value. 0xFFFFFFFF7FFFFFFF is
// one below the lowest sign-extended address, 0xFFFFFFFF80000000. In the last case the start is
// valid, but 8 bytes reach 0xFFFFFFFF and the ninth would need 0x100000000, which is the address
// reported.
const refused_case refused_cases[] = {
    {"Beyond32Bits", 0x100000000ull, 4,
     "t 64-bit address 0x100000000 out of range for Intel Hex file"},
    {"NegativeBelowMinus2To31", 0xFFFFFFFF7FFFFFFFull, 1,
     "t 64-bit address 0xffffffff7fffffff out of range for Intel Hex file"},
    // The last bytes would wrap to address 0.
    {"RunningPastTheTopOfMemory", 0xFFFFFFF8, 16,
     "t: address 0x100000000 out of range for Intel Hex file"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IhexWriteRefused, testing::ValuesIn(refused_cases),
                         case_name<refused_case>);

// There is a single address field because the format carries one address per byte; the test
// expects it as both vma and lma.
struct section_expectation {
  const char *name;
  vof_vma vma;
  std::string bytes;
};

// The text to scan, the sections expected in file order, and the start address, which is 0 when no
// record supplies one.
struct read_case {
  const char *name;
  std::string text;
  std::vector<section_expectation> sections;
  vof_vma start;
};

class IhexRead : public testing::TestWithParam<read_case> {};

TEST_P(IhexRead, SectionsAndStart) {
  const read_case &c = GetParam();
  read_back r(c.text);
  ASSERT_TRUE(r.identified()) << vof_error_text(r.error());
  EXPECT_EQ(r.file()->vector, &ihex_vec);
  EXPECT_EQ(vof_start_address(r.file()), c.start);
  // This has to be an assertion that stops the test: the loop below follows the section list once
  // per expectation and would run off its end if there were fewer sections.
  ASSERT_EQ(r.file()->section_count, c.sections.size());
  vof_section *s = r.file()->first_section;
  for (const section_expectation &e : c.sections) {
    EXPECT_STREQ(s->name, e.name);
    EXPECT_EQ(s->vma, e.vma);
    EXPECT_EQ(s->lma, e.vma);
    // Intel hex does not tell code from data, so neither flag is expected.
    EXPECT_EQ(s->flags, HAS_CONTENTS | LOAD | ALLOC);
    EXPECT_EQ(r.contents(s), e.bytes) << e.name;
    s = s->next;
  }
}

// Data extends the open section only while its address equals the section's end: after 32 bytes
// from 0 the end is 0x20, so data at 0x30 opens .sec2. A base record closes the section even when
// the addresses continue, as at 0x10000. Bases add up without wrapping at 32 bits: 0xFFFF0000 +
// 0xFFFF0 + 0xFFFF = 0x1000FFFEF. A two-byte type 05 record adds its value as the upper half of a
// start already set: 0x12345 + 0x40000000 = 0x40012345. The end record's own address counts only
// if no start was set.
const read_case read_cases[] = {
    {"OnlyTheEndRecord", ":00000001FF\r\n", {}, 0},
    {"ContiguousRecordsFormOneSection",
     crlf_lines({":10000000000102030405060708090A0B0C0D0E0F78",
                 ":10001000101112131415161718191A1B1C1D1E1F68", ":01003000309F", ":00000001FF"}),
     {{".sec1", 0, counting(32)}, {".sec2", 0x30, "\x30"}},
     0},
    {"LowerCaseDigitsAndBareLineFeeds",
     ":02000000aabb99\n\n:0200020000cc30\n:00000001ff\n",
     {{".sec1", 0, std::string("\xAA\xBB\x00\xCC", 4)}},
     0},
    {"ZeroLengthRecordKeepsTheSectionOpen",
     crlf_lines({":0100000011EE", ":00123400BA", ":0100010022DC", ":00000001FF"}),
     {{".sec1", 0, "\x11\x22"}},
     0},
    {"BaseRecordEndsTheSection",
     crlf_lines({":08FFF8000001020304050607E5", ":020000021000EC",
                 ":0C00000008090A0B0C0D0E0F1011121352", ":00000001FF"}),
     {{".sec1", 0xFFF8, counting(8)}, {".sec2", 0x10000, counting(12, 8)}},
     0},
    {"LinearAndSegmentBasesAdd",
     crlf_lines({":020000044000BA", ":020000021000EC", ":0100020055A8", ":00000001FF"}),
     {{".sec1", 0x40010002, "\x55"}},
     0},
    {"AddressesBeyond4GiBNeedNoMemory",
     crlf_lines({":02000004FFFFFC", ":02000002FFFFFE", ":01FFFF00778A", ":00000001FF"}),
     {{".sec1", 0x1000FFFEF, "\x77"}},
     0},
    {"SegmentStartAddress", crlf_lines({":040000031000234581", ":00000001FF"}), {}, 0x12345},
    {"LinearStartAddress", crlf_lines({":0400000540000010A7", ":00000001FF"}), {}, 0x40000010},
    {"ShortLinearStartAddsTheUpperHalf",
     crlf_lines({":040000031000234581", ":020000054000B9", ":00000001FF"}),
     {},
     0x40012345},
    {"EndRecordAddressIsTheStartWhenNoneWasSet", ":00123401B9\r\n", {}, 0x1234},
    {"EndRecordEndsTheScan", crlf_lines({":00000001FF", "not read"}), {}, 0},
    {"TheEndOfTheFileEndsTheScan", ":0100000011EE", {{".sec1", 0, "\x11"}}, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, IhexRead, testing::ValuesIn(read_cases), case_name<read_case>);

// The report is the complete expected error output; an empty string means that the file must be
// refused silently.
struct malformed_case {
  const char *name;
  std::string text;
  vof_error_code error;
  const char *report;
};

class IhexMalformed : public testing::TestWithParam<malformed_case> {};

TEST_P(IhexMalformed, ReportedAndRefused) {
  const malformed_case &c = GetParam();
  // The outcome gathers the result, the error code and the captured output of one attempt, so the
  // three can be checked together.
  read_outcome o = try_read(c.text);
  EXPECT_FALSE(o.identified);
  EXPECT_EQ(o.error, c.error) << vof_error_text(o.error);
  EXPECT_EQ(o.report, c.report);
}

// Many cases open with a valid empty data record. Once the first record is accepted, a later fault
// is reported with its line number as a bad value, whereas the same unknown type 6 in the first
// record just means that the file is some other format. Checksums are shown in decimal: 01 + 00 +
// 00 + 00 + 01 = 2, whose negated byte is 254, against the 255 found. A length that overruns its
// line trips on the carriage return, octal 015, if enough text follows, and counts as truncation
// if the file ends first.
const malformed_case malformed_cases[] = {
    {"BadChecksum", crlf_lines({":0000000000", ":0100000001FF"}), vof_error_bad_value,
     "VOF: mem.hex:2: bad checksum in Intel Hex file (expected 254, found 255)\n"},
    {"UnexpectedCharacter", crlf_lines({":0000000000", "", "junk"}), vof_error_bad_value,
     "VOF: mem.hex:3: unexpected character `j' in Intel Hex file\n"},
    {"UnprintableCharacterInOctal", ":0000000000\r\n\x01", vof_error_bad_value,
     "VOF: mem.hex:2: unexpected character `\\001' in Intel Hex file\n"},
    {"NonHexInARecord", ":00000000G0\r\n", vof_error_bad_value,
     "VOF: mem.hex:1: unexpected character `G' in Intel Hex file\n"},
    {"LengthRunsPastTheLine",
     crlf_lines({":10000000AA", ":00000001FF", ":00000001FF", ":00000001FF"}), vof_error_bad_value,
     "VOF: mem.hex:1: unexpected character `\\015' in Intel Hex file\n"},
    {"TruncatedRecord", ":1000000000", vof_error_file_truncated, ""},
    {"SegmentRecordLength", crlf_lines({":0000000000", ":0100000201FC"}), vof_error_bad_value,
     "VOF: mem.hex:2: bad extended address record length in Intel Hex file\n"},
    {"SegmentStartLength", crlf_lines({":0000000000", ":020000030000FB"}), vof_error_bad_value,
     "VOF: mem.hex:2: bad extended start address length in Intel Hex file\n"},
    {"LinearRecordLength", crlf_lines({":0000000000", ":0100000401FA"}), vof_error_bad_value,
     "VOF: mem.hex:2: bad extended linear address record length in Intel Hex file\n"},
    {"LinearStartLength", crlf_lines({":0000000000", ":03000005000000F8"}), vof_error_bad_value,
     "VOF: mem.hex:2: bad extended linear start address length in Intel Hex file\n"},
    {"UnknownType", crlf_lines({":0000000000", ":00000006FA"}), vof_error_bad_value,
     "VOF: mem.hex:2: unrecognized ihex type 6 in Intel Hex file\n"},
    {"FirstRecordOfUnknownTypeIsNotIhex", ":00000006FA\r\n", vof_error_file_not_recognized, ""},
    {"ShortFileIsNotIhex", ":0000", vof_error_file_not_recognized, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, IhexMalformed, testing::ValuesIn(malformed_cases),
                         case_name<malformed_case>);

TEST(IhexRoundTrip, LargeImageAcrossReadBlocksAndBases) {
  // 200 KiB from just below 1 MiB: segment and linear bases, many read blocks.
  std::string bytes = counting(200 * 1024, 7);
  // The image covers 0xF8000 up to 0x12A000, so it starts under segment base F000, switches to
  // linear bases at 0x100000 and needs new ones at 0x110000 and 0x120000.
  memory_output out(&ihex_vec, "t");
  ASSERT_TRUE(out.add({{{".text", 0xF8000, bytes}}, 0xF8000}));
  ASSERT_TRUE(out.finish());
  // Once finished, the same handle can be read back, so this identifies the text that was just
  // written.
  ASSERT_TRUE(vof_test_format(out.file(), vof_object));
  EXPECT_EQ(out.file()->vector, &ihex_vec);
  EXPECT_EQ(vof_start_address(out.file()), 0xF8000u);
  // The segment records end the first section at 1 MiB.
  std::string read;
  for (vof_section *s = out.file()->first_section; s; s = s->next) {
    // The bytes gathered so far give the address where the next section must start, so a gap, an
    // overlap or a section out of order fails here even if the joined bytes happened to match.
    EXPECT_EQ(s->vma, 0xF8000 + read.size());
    std::string part(s->size, '\0');
    ASSERT_TRUE(vof_get_section_contents(out.file(), s, part.data(), 0, part.size()));
    read += part;
  }
  EXPECT_EQ(read, bytes);
}

TEST(IhexRead, SectionPartsReadFromTheKeptCopy) {
  read_back r(crlf_lines({":0400100001020304E2", ":00000001FF"}));
  ASSERT_TRUE(r.identified());
  vof_section *s = r.file()->first_section;
  char two[2];
  ASSERT_TRUE(vof_get_section_contents(r.file(), s, two, 1, 2));
  EXPECT_EQ(std::string(two, 2), "\x02\x03");
  // Offset 3 plus 2 bytes ends at 5, past the 4-byte section, so the request is refused as a whole
  // and not shortened.
  EXPECT_FALSE(vof_get_section_contents(r.file(), s, two, 3, 2));
  // The format has no symbols, and the size is 0 without even room for a terminator.
  EXPECT_EQ(vof_symtab_size(r.file()), 0);
}

TEST(IhexRead, FileChangedAfterTheScanIsAnErrorNotGarbage) {
  vof_test::temp_file f(crlf_lines({":0400100001020304E2", ":00000001FF"}));
  vof *file = vof_open_for_reading(f.path(), nullptr);
  // Identification fixes the section at 4 bytes, but the data itself is decoded only when contents
  // are requested, which leaves time for the file to change in between.
  ASSERT_TRUE(vof_test_format(file, vof_object));
  if (FILE *rewrite = fopen(f.path(), "w")) {
    // The replacement is a well-formed record at the same address with a correct checksum: 02 + 10
    // + AA + BB is 0x177, and negating 77 gives 89. It holds 2 bytes where the scan saw 4, so only
    // the length check can reject it.
    fputs(":02001000AABB89\r\n", rewrite);
    fclose(rewrite);
  }
  ASSERT_TRUE(vof_cache_release(file));  // no stale buffer: read what is there now
  char bytes[4];
  testing::internal::CaptureStderr();
  EXPECT_FALSE(vof_get_section_contents(file, file->first_section, bytes, 0, 4));
  std::string report = testing::internal::GetCapturedStderr();
  // Searches for the message instead of comparing the whole report, leaving the text around it
  // free to vary.
  EXPECT_NE(report.find("bad section length in ihex_read_section"), std::string::npos) << report;
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
  EXPECT_TRUE(vof_close_without_writing(file));
}

}  // namespace
