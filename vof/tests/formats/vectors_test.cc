// The text-format vectors in the target list: their place, family, masks
// and rank, and identification of each format by content alone.
#include <string>

#include "vof/tests/formats/text_fixtures.h"

using namespace vof_text_test;

namespace {

// `index` is the vector's fixed position in the target list, so inserting or moving a target ahead
// of these means updating the cases.
struct vector_case {
  const char *name;
  const vof_format_vector *vector;
  size_t index;
  vof_flavour family;
  uint32_t file_flags;
  uint32_t section_flags;
};

class TextVectors : public testing::TestWithParam<vector_case> {};

TEST_P(TextVectors, PlaceAndData) {
  const vector_case &c = GetParam();
  // An ASSERT, because the next line indexes the list with this value.
  ASSERT_LT(c.index, _vof_target_vector_entries);
  EXPECT_EQ(_vof_target_vector[c.index], c.vector);
  EXPECT_STREQ(c.vector->format_name, c.name);
  EXPECT_EQ(c.vector->format_family, c.family);
  EXPECT_EQ(c.vector->data_byte_order, ENDIAN_UNKNOWN);
  EXPECT_EQ(c.vector->header_byte_order, ENDIAN_UNKNOWN);
  EXPECT_EQ(c.vector->file_flag_mask, c.file_flags);
  EXPECT_EQ(c.vector->section_flag_mask, c.section_flags);
  EXPECT_EQ(c.vector->member_name_pad, ' ');
  EXPECT_EQ(c.vector->member_name_max, 16);
  EXPECT_EQ(c.vector->match_rank, 0);
  EXPECT_EQ(c.vector->leading_char, 0);
}

const vector_case vector_cases[] = {
    {"srec", &srec_vec, 5, FLAVOUR_SREC, 0x1BF, 0x177},
    {"symbolsrec", &symbolsrec_vec, 6, FLAVOUR_SREC, 0x1BF, 0x177},
    {"verilog", &verilog_vec, 7, FLAVOUR_VERILOG, 0x1BF, 0x177},
    {"tekhex", &tekhex_vec, 8, FLAVOUR_TEKHEX, 0x1BF, 0x177},
    {"ihex", &ihex_vec, 10, FLAVOUR_IHEX, 0, 0x103},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextVectors, testing::ValuesIn(vector_cases),
                         case_name<vector_case>);

// `text` is opened without naming a target, so the library has to find `vector` from the
// characters alone.
struct identify_case {
  const char *name;
  std::string text;
  const vof_format_vector *vector;
};

class TextIdentify : public testing::TestWithParam<identify_case> {};

TEST_P(TextIdentify, ByContent) {
  read_back r(GetParam().text);
  ASSERT_TRUE(r.identified()) << vof_error_text(r.error());
  EXPECT_EQ(r.file()->vector, GetParam().vector);
}

// The opening character separates the formats: `:`, `S`, `$` or `%`. Each text is a minimal file,
// a terminator record alone or, for symbolsrec, one after an empty symbol block.
const identify_case identify_cases[] = {
    {"Ihex", ":00000001FF\r\n", &ihex_vec},
    {"Srec", "S9030000FC\r\n", &srec_vec},
    {"Symbolsrec", "$$ m\r\n$$ \r\nS9030000FC\r\n", &symbolsrec_vec},
    {"Tekhex", "%0781010\n", &tekhex_vec},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextIdentify, testing::ValuesIn(identify_cases),
                         case_name<identify_case>);

// Serves two suites; TextWriteFailure uses the same cases but ignores `writes_archives`.
struct writer_case {
  const char *name;
  const vof_format_vector *vector;
  bool writes_archives;
};

class TextArchives : public testing::TestWithParam<writer_case> {};

// Archives of these formats are written (an empty one is just the magic)
// but never recognised through them.
TEST_P(TextArchives, WrittenNeverRead) {
  const writer_case &c = GetParam();
  vof_test::temp_file f;
  vof *out = vof_openw(f.path(), c.vector->format_name);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(vof_assign_format(out, vof_archive), c.writes_archives);
  EXPECT_EQ(vof_close_file(out), c.writes_archives);
  // A close that fails leaves the handle with the caller, so it still has to be released here.
  // After a successful close the handle must not be used again.
  if (!c.writes_archives) {
    EXPECT_TRUE(vof_close_without_writing(out));
  }
  EXPECT_EQ(f.read_all(), c.writes_archives ? "!<arch>\n" : "");

  vof *in = vof_open_for_reading(f.path(), c.vector->format_name);
  ASSERT_NE(in, nullptr);
  // Cleared first, so that the error checked below can only come from the probe.
  vof_set_error(vof_error_none);
  // Goes straight to the vector's archive probe. Even a file that this format wrote itself,
  // holding just the archive magic, must be turned down as the wrong format.
  EXPECT_EQ(c.vector->op_probe_format[vof_archive](in), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
  EXPECT_TRUE(vof_close_without_writing(in));
}

const writer_case writer_cases[] = {
    {"Ihex", &ihex_vec, true},
    {"Srec", &srec_vec, true},
    {"Symbolsrec", &symbolsrec_vec, true},
    {"Tekhex", &tekhex_vec, true},
    {"Verilog", &verilog_vec, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextArchives, testing::ValuesIn(writer_cases),
                         case_name<writer_case>);

class TextWriteFailure : public testing::TestWithParam<writer_case> {};

// A device that takes no bytes: the write-out reports the failure and the
// process goes on.
TEST_P(TextWriteFailure, ReportedNotAborted) {
  // Opening /dev/full succeeds on Linux, but every write to it fails for lack of space. Systems
  // without the device skip the test.
  vof *out = vof_openw("/dev/full", GetParam().vector->format_name);
  if (!out) GTEST_SKIP() << "no /dev/full";
  ASSERT_TRUE(vof_assign_format(out, vof_object));
  vof_section *s = vof_new_section_with_flags(out, ".data", loaded);
  ASSERT_NE(s, nullptr);
  std::string bytes = counting(96 * 1024, 1);
  ASSERT_TRUE(vof_set_section_size(s, bytes.size()));
  // Expected to succeed, so the device's failure has to surface in the close below, when the
  // records are written out.
  ASSERT_TRUE(vof_set_section_contents(out, s, bytes.data(), 0, bytes.size()));
  EXPECT_FALSE(vof_close_file(out));
  // Checked before the second close, which releases the handle that the failed one left open.
  EXPECT_EQ(vof_last_error(), vof_error_system_call);
  (void)vof_close_without_writing(out);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWriteFailure, testing::ValuesIn(writer_cases),
                         case_name<writer_case>);

TEST(TextIdentify, UnknownArchitectureIsAccepted) {
  // Never finished: the destructor closes the file without writing, and the test looks only at the
  // architecture settings.
  memory_output out(&srec_vec, "t");
  EXPECT_TRUE(vof_set_arch_mach(out.file(), vof_arch_unknown, 0));
  EXPECT_EQ(out.file()->architecture, &vof_default_arch_struct);
  EXPECT_TRUE(vof_set_arch_mach(out.file(), vof_arch_sparc, 0));
  EXPECT_EQ(vof_arch_of(out.file()), vof_arch_sparc);
  // A known architecture with a machine number it does not have is refused, whereas machine 0 is
  // accepted just above.
  EXPECT_FALSE(vof_set_arch_mach(out.file(), vof_arch_sparc, 99));
}

}  // namespace
