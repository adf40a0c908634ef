// IEEE-695 number and name encodings: the byte forms at each length
// boundary, and decoding that stops cleanly at the end of the data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitra/debug/ieee_records.h"
#include "tests/support/param_name.h"

namespace {

// Checks the IEEE number and name codecs by encoding a value, comparing the bytes and decoding
// those same bytes again. Each case struct pairs an input with the bytes expected for it.
// Hand-made byte vectors cover what the round trips do not reach: a lead byte that starts no
// number, and lengths that promise more than the data holds.
struct number_case {
  const char *name;
  uint64_t value;
  std::vector<uint8_t> bytes;
};

class IeeeNumber : public ::testing::TestWithParam<number_case> {};

TEST_P(IeeeNumber, EncodesShortestAndDecodesBack) {
  const number_case &c = GetParam();
  std::vector<uint8_t> out;
  ieee_encode_number(out, c.value);
  EXPECT_EQ(out, c.bytes);
  vof_cursor in(out.data(), out.size(), false);
  // Starts at 1 so that the zero case fails if the decoder reports ok without storing a value.
  uint64_t v = 1;
  ASSERT_EQ(ieee_decode_number(in, &v), ieee_decode::ok);
  EXPECT_EQ(v, c.value);
  EXPECT_TRUE(in.at_end());
}

// Up to 0x7F the value is its own byte. Above that comes 0x80 plus the byte count, then the value
// with its high byte first: 0x123 needs two bytes, giving 82 01 23.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, IeeeNumber,
    ::testing::Values(number_case{"zero", 0, {0x00}}, number_case{"max_one_byte", 0x7F, {0x7F}},
                      number_case{"x80", 0x80, {0x81, 0x80}},
                      number_case{"x123", 0x123, {0x82, 0x01, 0x23}},
                      number_case{"minus_one",
                                  ~uint64_t{0},
                                  {0x88, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}),
    [](const auto &p) { return testsupport::param_name(p.param.name); });

TEST(IeeeNumber, ByteAbove88IsAbsentAndLeftUnread) {
  std::vector<uint8_t> data = {0x89, 0x01};
  vof_cursor in(data.data(), data.size(), true);
  uint64_t v;
  EXPECT_EQ(ieee_decode_number(in, &v), ieee_decode::absent);
  EXPECT_EQ(in.pos(), 0u);
}

// 0x84 announces four bytes and only two follow. The return value alone tells of the shortage; the
// cursor itself stays ok.
TEST(IeeeNumber, TruncatedValueIsEndOfData) {
  std::vector<uint8_t> data = {0x84, 0x01, 0x02};
  vof_cursor in(data.data(), data.size(), true);
  uint64_t v;
  EXPECT_EQ(ieee_decode_number(in, &v), ieee_decode::end_of_data);
  EXPECT_TRUE(in.ok());
}

struct name_case {
  const char *name;
  size_t length;
  std::vector<uint8_t> header;
};

class IeeeName : public ::testing::TestWithParam<name_case> {};

TEST_P(IeeeName, LengthFormAndRoundTrip) {
  const name_case &c = GetParam();
  std::string text(c.length, 'n');
  std::vector<uint8_t> out;
  ASSERT_TRUE(ieee_encode_name(out, text));
  ASSERT_EQ(out.size(), c.header.size() + c.length);
  EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + c.header.size()), c.header);
  vof_cursor in(out.data(), out.size(), true);
  std::string_view back;
  ASSERT_EQ(ieee_decode_name(in, &back), ieee_decode::ok);
  EXPECT_EQ(back, text);
}

// A length up to 127 is a single byte, 128 takes DE and one length byte, and 300, which is 0x12C,
// takes DF and two.
INSTANTIATE_TEST_SUITE_P(Boundaries, IeeeName,
                         ::testing::Values(name_case{"empty", 0, {0x00}},
                                           name_case{"len127", 127, {0x7F}},
                                           name_case{"len128", 128, {0xDE, 0x80}},
                                           name_case{"len300", 300, {0xDF, 0x01, 0x2C}}),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

// 65536 is one more than the two length bytes after DF can hold.
TEST(IeeeName, OverlongNameIsRefused) {
  std::vector<uint8_t> out;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ieee_encode_name(out, std::string(65536, 'x')));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "IEEE string length overflow: 65536\n");
}

// DF 01 00 promises 256 characters where one is present; the lone DE lacks even its length byte.
TEST(IeeeName, LengthPastTheDataIsEndOfData) {
  std::vector<uint8_t> data = {0xDF, 0x01, 0x00, 'a'};
  vof_cursor in(data.data(), data.size(), true);
  std::string_view s;
  EXPECT_EQ(ieee_decode_name(in, &s), ieee_decode::end_of_data);
  std::vector<uint8_t> cut = {0xDE};
  vof_cursor in2(cut.data(), cut.size(), true);
  EXPECT_EQ(ieee_decode_name(in2, &s), ieee_decode::end_of_data);
}

}  // namespace
