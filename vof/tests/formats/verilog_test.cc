// Verilog hex: address lines and data lines for each block, grouped by the
// word width; the format is never read.
#include <string>

#include "vof/tests/formats/text_fixtures.h"

using namespace vof_text_test;

namespace {

struct write_case {
  const char *name;
  image img;
  unsigned width;
  std::string expected;
};

class VerilogWrite : public testing::TestWithParam<write_case> {};

TEST_P(VerilogWrite, Lines) {
  const write_case &c = GetParam();
  unsigned saved = VerilogDataWidth;
  VerilogDataWidth = c.width;
  EXPECT_EQ(written_text(&verilog_vec, c.img), c.expected);
  VerilogDataWidth = saved;
}

const write_case write_cases[] = {
    {"TwentyBytesMakeALineOf16AndOneOf4",
     {{{".data", 0x1000, counting(20)}}},
     1,
     crlf_lines({"@00001000", "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F", "10 11 12 13"})},
    {"WidthTwoEndsEachWordWithABlank",
     {{{".data", 0, counting(4)}}},
     2,
     crlf_lines({"@00000000", "0001 0203 "})},
    {"WidthFourOnAFullLine",
     {{{".data", 0, counting(16)}}},
     4,
     crlf_lines({"@00000000", "00010203 04050607 08090A0B 0C0D0E0F "})},
    {"PartWordHasNoBlank",
     {{{".data", 0, counting(4)}}},
     3,
     crlf_lines({"@00000000", "000102 03"})},
    {"WidthZeroIsOne", {{{".data", 0, counting(3)}}}, 0, crlf_lines({"@00000000", "00 01 02"})},
    {"BlocksInAddressOrderWithLow32BitAddresses",
     {{{".b", 0x123456789ull, "\xAB"}, {".a", 0x10, "\xCD"}}},
     1,
     crlf_lines({"@00000010", "CD", "@23456789", "AB"})},
    {"AllocatedButNotLoadedWritesNothing",
     {{{".bss", 0x1000, counting(4), HAS_CONTENTS | ALLOC}}},
     1,
     ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, VerilogWrite, testing::ValuesIn(write_cases),
                         case_name<write_case>);

TEST(VerilogRead, NeverRecognised) {
  read_back r("@00001000\r\n00 01\r\n", "verilog");
  EXPECT_FALSE(r.identified());
  vof_set_error(vof_error_none);
  EXPECT_EQ(verilog_vec.op_probe_format[vof_object](r.file()), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
}

}  // namespace
