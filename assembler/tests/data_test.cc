// The byte-level pieces of the data directives: LEB128 of 64-bit values
// and of bignums, string escapes, and the «:hex» form of floating data.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assembler/assembly.h"
#include "assembler/expr.h"
#include "assembler/read.h"

namespace {

// A value as 16-bit digits and the exact bytes expected for it. is_signed decides how the top
// digit is read: 0xffff there means a negative number when signed, but just more magnitude when
// unsigned.
struct leb_case {
  const char *name;
  std::vector<uint16_t> digits;  // least significant first
  bool is_signed;
  std::vector<uint8_t> bytes;
};

// Worked out by hand: 7 bits a byte, low bits first.
const leb_case leb_cases[] = {
    {"unsigned_127_one_byte", {127}, false, {0x7f}},
    {"unsigned_128_two_bytes", {128}, false, {0x80, 0x01}},
    {"signed_minus_64_one_byte", {0xffc0, 0xffff, 0xffff, 0xffff}, true, {0x40}},
    {"signed_64_two_bytes", {64}, true, {0xc0, 0x00}},
    {"unsigned_2_to_64",
     {0, 0, 0, 0, 1},
     false,
     {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x02}},
    {"signed_2_to_64_minus_1",
     {0xffff, 0xffff, 0xffff, 0xffff, 0},
     true,
     {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}},
    // High zero digits do not count for unsigned output.
    {"unsigned_high_zeros_dropped", {5, 0, 0, 0, 0, 0}, false, {0x05}},
    // Signed output drops 0xffff digits above a digit with its top bit set.
    {"signed_all_ones_is_minus_1", {0xffff, 0xffff, 0xffff, 0xffff, 0xffff}, true, {0x7f}},
    {"signed_minus_2_to_68",
     {0, 0, 0, 0, 0xfff0, 0xffff},
     true,
     {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x60}},
};

class BigLeb128 : public testing::TestWithParam<leb_case> {};

// The writer is called twice: with a null output it only returns the byte count, which sizes the
// buffer exactly, and the second call must fill it and report the same count. A wrong size stops
// the test before anything is written.
TEST_P(BigLeb128, SizeThenBytes) {
  const leb_case &c = GetParam();
  size_t n = write_big_leb128(nullptr, c.digits.data(), c.digits.size(), c.is_signed);
  ASSERT_EQ(n, c.bytes.size());
  std::vector<uint8_t> out(n);
  EXPECT_EQ(write_big_leb128(out.data(), c.digits.data(), c.digits.size(), c.is_signed), n);
  EXPECT_EQ(out, c.bytes);
}

// The name field becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Values, BigLeb128, testing::ValuesIn(leb_cases),
                         [](const testing::TestParamInfo<leb_case> &p) {
                           return std::string(p.param.name);
                         });

// The 64-bit writer agrees with the bignum one wherever both apply.
TEST(Leb128, SmallAndBigAgree) {
  // The values sit on both sides of size steps: signed output grows to two bytes between 63 and 64
  // and between -64 and -65, unsigned output between 127 and 128.
  const int64_t values[] = {0, 1, 63, 64, 127, 128, -1, -64, -65, 0x7fffffffffffffff, INT64_MIN};
  for (int64_t v : values) {
    for (bool is_signed : {false, true}) {
      // Five 16-bit digits make 80 bits, at most 12 bytes at 7 bits each, so 16 is enough.
      uint8_t small[16], big[16];
      uint64_t u = uint64_t(v);
      // The fifth digit extends the sign. Without it, signed -1 would be four 0xffff digits under
      // a 0, which is 2^64 - 1 and takes ten bytes instead of the single 0x7f.
      uint16_t fill = is_signed && v < 0 ? 0xffff : 0;
      uint16_t digits[5] = {uint16_t(u), uint16_t(u >> 16), uint16_t(u >> 32), uint16_t(u >> 48),
                            fill};
      size_t a = write_leb128(small, v, is_signed);
      size_t b = write_big_leb128(big, digits, 5, is_signed);
      // Equal lengths are required first, since the comparison below takes each buffer up to its
      // own count.
      ASSERT_EQ(a, b) << v << (is_signed ? " signed" : " unsigned");
      EXPECT_EQ(std::vector<uint8_t>(small, small + a), std::vector<uint8_t>(big, big + b)) << v;
    }
  }
}

// Characters are kept as ints so that a byte such as 0xe9 stays positive and apart from 256, the
// end marker.
struct escape_case {
  const char *name;
  const char *text;  // after the opening quote
  std::vector<int> chars;
};

// Octal digits are weighted by 8 even when they are 8 or 9, so \18 is 1 * 8 + 8 = 16; \777 is 511,
// of which the low byte 0xff remains.
const escape_case escape_cases[] = {
    {"plain", "ab\"", {'a', 'b'}},
    {"letters", "\\b\\f\\n\\r\\t\\v\"", {8, 12, 10, 13, 9, 11}},
    {"octal_three_digits", "\\101\\0\"", {'A', 0}},
    {"octal_takes_8_and_9", "\\9\\18\"", {9, 16}},
    {"octal_wraps_at_256", "\\777\"", {0xff}},
    {"hex_any_length_low_byte", "\\x4142\\X7\"", {0x42, 7}},
    {"other_is_itself", "\\\"\\\\\\q\"", {'"', '\\', 'q'}},
    {"high_bytes_unsigned", "\xe9\"", {0xe9}},
    {"a_and_e_are_themselves", "\\a\\e\"", {'a', 'e'}},
    {"hex_without_digits_is_0", "\\xg\"", {0, 'g'}},
    {"octal_three_digits_most", "\\1012\"", {'A', '2'}},
};

class StringEscapes : public testing::TestWithParam<escape_case> {};

TEST_P(StringEscapes, Decoded) {
  // A reference to the reader's own pointer, so setting it here moves the cursor that
  // next_string_char reads from.
  char *&line_cursor = as_run().reader->line_cursor;
  const escape_case &c = GetParam();
  std::string text = c.text;
  line_cursor = text.data();
  std::vector<int> got;
  // Reading ends at 256; the limit of 64, well above the longest case, keeps the loop finite if
  // that marker never comes.
  for (int ch; (ch = next_string_char()) != 256 && got.size() < 64;) got.push_back(ch);
  EXPECT_EQ(got, c.chars);
  EXPECT_EQ(*line_cursor, '\0');  // the closing quote was consumed
}

INSTANTIATE_TEST_SUITE_P(Strings, StringEscapes, testing::ValuesIn(escape_cases),
                         [](const testing::TestParamInfo<escape_case> &p) {
                           return std::string(p.param.name);
                         });

// A length of -1 means the literal is rejected, and bytes is then empty.
struct hex_float_case {
  const char *name;
  char type;
  const char *digits;
  int length;
  std::vector<uint8_t> bytes;  // the first LENGTH bytes
};

// Digits fill bytes from the most significant end and the rest is zero: 3f8 gives 3f 80 00 00. Ten
// digits would need five bytes, one more than type f holds.
const hex_float_case hex_float_cases[] = {
    {"single_exact", 'f', "3f800000", 4, {0x3f, 0x80, 0, 0}},
    {"short_fills_from_start", 's', "3f8", 4, {0x3f, 0x80, 0, 0}},
    {"underscores_ignored", 'd', "3ff8_0000_0000_0000", 8, {0x3f, 0xf8, 0, 0, 0, 0, 0, 0}},
    {"extended_is_12_bytes", 'x', "3fff8", 12, {0x3f, 0xff, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"too_long", 'f', "3f80000000", -1, {}},
    {"unknown_type", 'q', "00", -1, {}},
};

class HexFloat : public testing::TestWithParam<hex_float_case> {};

TEST_P(HexFloat, Bytes) {
  const hex_float_case &c = GetParam();
  std::string text = c.digits;
  // The cursor points into text, which therefore has to live until the literal has been read.
  as_run().reader->line_cursor = text.data();
  uint8_t out[16];
  int n = hex_float_literal(c.type, out);
  ASSERT_EQ(n, c.length);
  // With n at -1 the range out to out + n would end before it starts, so rejected literals are
  // checked by length alone.
  if (n > 0) {
    EXPECT_EQ(std::vector<uint8_t>(out, out + n), c.bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Literals, HexFloat, testing::ValuesIn(hex_float_cases),
                         [](const testing::TestParamInfo<hex_float_case> &p) {
                           return std::string(p.param.name);
                         });

}  // namespace
