// Decimal library: encodings checked against images worked out by hand from
// the densely packed decimal rules, text forms, rounding at each format's
// precision and range, invalid operations and comparison.
#include "platform/decnumber/decnumber.h"

#include "tests/support/param_name.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace decnumber;

// Checks the library from the outside, with tables of literal cases for the forms and edge values
// and loops for exhaustive or pseudo-random coverage. Numbers start as text, integers or raw
// images, pass through an operation or an encoding, and are judged by their printed text, their
// image bytes and their status bits. Comparing printed text brings sign, digits and exponent into
// one check, so 1 and 1.0 count as different results. Status bits accumulate in a context, so a
// test builds a new one wherever it must see the conditions of a single step or case.
constexpr decimal_format d32 = decimal_format::decimal32;
constexpr decimal_format d64 = decimal_format::decimal64;
constexpr decimal_format d128 = decimal_format::decimal128;

// The result goes into generated test names, where googletest accepts letters, digits and
// underscores.
const char *format_name(decimal_format f) { return f == d32 ? "d32" : (f == d64 ? "d64" : "d128"); }

// Image as hex digits, most significant byte first.
std::string hex_of(const unsigned char *image, std::size_t length) {
  std::string text;
  // Two hex digits and the terminating null that snprintf writes.
  char byte[3];
  // Counts down because images are stored least significant byte first. The decrement inside the
  // test keeps the unsigned index from wrapping, and a length of 0 skips the loop.
  for (std::size_t i = length; i-- > 0;) {
    std::snprintf(byte, sizeof byte, "%02x", image[i]);
    text += byte;
  }
  return text;
}

// Inverse of hex_of: the first pair of digits lands in the last byte, so "22500001" becomes the
// bytes 01 00 50 22. Two digits make a byte, so the string needs an even length.
std::vector<unsigned char> image_of(const std::string &hex) {
  std::vector<unsigned char> image(hex.size() / 2);
  for (std::size_t i = 0; i < image.size(); ++i)
    image[image.size() - 1 - i] =
        static_cast<unsigned char>(std::stoul(hex.substr(2 * i, 2), nullptr, 16));
  return image;
}

// Reads an operand in a context of its own and drops that context's status. Conditions raised
// while reading therefore cannot mix with those of the operation under test.
decimal_number parse(decimal_format f, const std::string &text) {
  decimal_context c = decimal_context_for(f);
  return decimal_from_text(text, c);
}

// ---- encodings ----------------------------------------------------------

struct encoding_case {
  decimal_format format;
  const char *text;  // read under the format's context
  // For decimal32 "1" the exponent 0 is biased to 101, binary 01 100101. Sign 0, combination 01000
  // (top bits 01, leading digit 0), continuation 100101 and two declets holding 000 001 make
  // 22500001.
  const char *hex;   // the image, most significant byte first
  const char *back;  // text of the decoded image
};

// The largest finite values take the other combination form, used when the leading digit is 8 or
// 9. For 9.999999E+96 the coefficient is 9999999 and the exponent 90, biased to 191, binary 10
// 111111. The combination is 11, then 10, then the digit's low bit 1, giving 11101; the
// continuation is 111111 and each declet of 999 is 0ff, which together make 77f3fcff.
const encoding_case encoding_cases[] = {
    {d32, "1", "22500001", "1"},
    {d32, "0", "22500000", "0"},
    {d32, "-1", "a2500001", "-1"},
    {d32, "9.999999E+96", "77f3fcff", "9.999999E+96"},  // largest finite
    {d32, "1E-95", "00600001", "1E-95"},                // smallest normal
    {d32, "1E-101", "00000001", "1E-101"},              // smallest subnormal
    {d32, "Infinity", "78000000", "Infinity"},
    {d32, "-Infinity", "f8000000", "-Infinity"},
    {d32, "NaN", "7c000000", "NaN"},
    {d32, "sNaN", "7e000000", "sNaN"},
    {d32, "NaN42", "7c000042", "NaN42"},
    {d64, "1", "2238000000000001", "1"},
    {d64, "0", "2238000000000000", "0"},
    {d64, "-0", "a238000000000000", "-0"},
    {d64, "-1", "a238000000000001", "-1"},
    {d64, "3.75", "22300000000001f5", "3.75"},
    {d64, "888", "223800000000006e", "888"},  // three large digits share a declet
    {d64, "999", "22380000000000ff", "999"},
    {d64, "9.999999999999999E+384", "77fcff3fcff3fcff", "9.999999999999999E+384"},
    {d64, "1E-383", "003c000000000001", "1E-383"},
    {d64, "1E-398", "0000000000000001", "1E-398"},
    {d64, "Infinity", "7800000000000000", "Infinity"},
    {d64, "NaN", "7c00000000000000", "NaN"},
    {d64, "-sNaN", "fe00000000000000", "-sNaN"},
    {d128, "1", "22080000000000000000000000000001", "1"},
    {d128, "9.999999999999999999999999999999999E+6144", "77ffcff3fcff3fcff3fcff3fcff3fcff",
     "9.999999999999999999999999999999999E+6144"},
    {d128, "1E-6143", "00084000000000000000000000000001", "1E-6143"},
    {d128, "Infinity", "78000000000000000000000000000000", "Infinity"},
    {d128, "NaN", "7c000000000000000000000000000000", "NaN"},
};

// Instantiated below under the prefix Vectors, so these cases run as Vectors/Encoding, apart from
// the plain Encoding tests.
class Encoding : public ::testing::TestWithParam<encoding_case> {};

TEST_P(Encoding, EncodesAndDecodes) {
  const encoding_case &t = GetParam();
  decimal_context c = decimal_context_for(t.format);
  decimal_number n = decimal_from_text(t.text, c);
  // Just the conditions that yield a NaN are ruled out here, because cases at the ends of the
  // range may rightly set others, such as subnormal.
  EXPECT_EQ(c.status & decimal_invalid_conditions, 0u);
  unsigned char image[16] = {};
  std::size_t length = decimal_format_length(t.format);
  decimal_encode(t.format, n, c, image);
  EXPECT_EQ(hex_of(image, length), t.hex);
  // Decoding starts from the expected image, not from the encoder's output, so matching mistakes
  // in the two directions cannot cancel out.
  std::vector<unsigned char> stored = image_of(t.hex);
  EXPECT_EQ(decimal_to_text(decimal_decode(t.format, stored.data())), t.back);
}

// The index keeps the names unique, as googletest requires: the text "1" occurs once for each of
// the three formats.
INSTANTIATE_TEST_SUITE_P(Vectors, Encoding, ::testing::ValuesIn(encoding_cases),
                         [](const auto &case_info) {
                           return std::to_string(case_info.index) + "_" +
                                  format_name(case_info.param.format) + "_" +
                                  testsupport::param_name(case_info.param.text);
                         });

// Values below 1000 fill just the lowest declet. They run through the eight arrangements in
// encode_declet, since each digit occurs both as 0-7 and as 8 or 9.
TEST(Encoding, EveryThreeDigitsRoundTrip) {
  for (int v = 0; v < 1000; ++v) {
    decimal_context c = decimal_context_for(d32);
    // Needs no initial value, because decimal_encode writes the format's full length, 4 bytes
    // here.
    unsigned char image[4];
    decimal_encode(d32, decimal_from_int32(v), c, image);
    EXPECT_EQ(decimal_to_text(decimal_decode(d32, image)), std::to_string(v));
  }
}

TEST(Encoding, NonCanonicalPatternsDecode) {
  // Declet 0x3ff is a redundant spelling of 999; combination 11110 with
  // nonzero trailing bits is still Infinity.
  std::vector<unsigned char> declet = image_of("225003ff");
  // With 0x3ff the bits v, w, x, s and t are all set, so decode_declet takes each digit as 8 plus
  // one low bit and ignores p and q. The encoder writes 999 as 0x0ff, with p and q zero.
  EXPECT_EQ(decimal_to_text(decimal_decode(d32, declet.data())), "999");
  // The leading bits are sign 0 and combination 11110. decimal_decode returns as soon as it sees
  // that combination, leaving the exponent continuation and the trailing digits unread.
  std::vector<unsigned char> infinity = image_of("7a0fffff");
  EXPECT_EQ(decimal_to_text(decimal_decode(d32, infinity.data())), "Infinity");
}

TEST(Encoding, ExactlyTwentyFourDecletsAreRedundant) {
  // Re-encoding a decoded declet changes it only for the 24 redundant
  // spellings of 8xx/9xx digits: bits pq1 1u1 11y with pq not 00.
  int redundant = 0;
  for (unsigned declet = 0; declet < 1024; ++declet) {
    // The 10 declet bits go into byte 0 and the low two bits of byte 1. The bytes 0x50 and 0x22
    // are the header of "1" from the table above: positive, exponent 0, leading digit 0.
    unsigned char image[4] = {static_cast<unsigned char>(declet & 0xff),
                              static_cast<unsigned char>(declet >> 8), 0x50, 0x22};
    decimal_context c = decimal_context_for(d32);
    unsigned char again[4];
    decimal_encode(d32, decimal_decode(d32, image), c, again);
    // Mask 0x6e picks out s, t, v, w and x, which together mean three digits of 8 or 9; 0x300
    // picks out p and q, which the decoder then ignores. Three nonzero values of pq times eight
    // choices of r, u and y give 24.
    bool expected = (declet & 0x6e) == 0x6e && (declet & 0x300) != 0;
    // The whole image is compared, so the sign, exponent and upper declet must also come back
    // unchanged. A failure prints the declet.
    EXPECT_EQ(std::memcmp(image, again, 4) != 0, expected) << declet;
    // Counts the prediction, which the line above has just tied to the observed behaviour for this
    // declet.
    redundant += expected;
  }
  EXPECT_EQ(redundant, 24);
}

// Any image decodes; its text reads back to the same number.
TEST(Encoding, ArbitraryImagesReadBackThroughText) {
  // A fixed seed makes the images the same on each run, so a failure can be repeated. It must not
  // be zero: the shifts and exclusive-ors below would then yield zero forever.
  std::uint64_t state = 0x9e3779b97f4a7c15u;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (decimal_format f : {d32, d64, d128}) {
    std::size_t length = decimal_format_length(f);
    for (int i = 0; i < 3000; ++i) {
      unsigned char image[16];
      // One 64-bit draw is spent on each byte, of which the low eight bits are kept.
      for (std::size_t b = 0; b < length; ++b) image[b] = static_cast<unsigned char>(next());
      std::string text = decimal_to_text(decimal_decode(f, image));
      // Made anew for each image, since a bit left by an earlier one would stay set and fail the
      // checks below.
      decimal_context c = decimal_context_for(f);
      decimal_number n = decimal_from_text(text, c);
      EXPECT_EQ(c.status & decimal_invalid_conditions, 0u) << text;
      unsigned char again[16];
      decimal_encode(f, n, c, again);
      // Text is compared, not bytes. A random image may hold redundant declets, or stray bits
      // after an Infinity mark, which encoding does not reproduce.
      EXPECT_EQ(decimal_to_text(decimal_decode(f, again)), text);
      EXPECT_EQ(c.status & ~decimal_clamped, 0u) << text;
    }
  }
}

TEST(Encoding, RoundsToTheFormat) {
  // Eight digits stored in decimal32: rounded half to even, then clamped.
  decimal_context c = decimal_context_for(d64);
  // Read as decimal64 so that the eight digits survive until encoding. There 1234568|5 is a tie
  // and the 8 is even, so the coefficient stays 1234568 with exponent 1.
  decimal_number n = decimal_from_text("12345685", c);
  decimal_context narrow = decimal_context_for(d32);
  unsigned char image[4];
  decimal_encode(d32, n, narrow, image);
  EXPECT_EQ(decimal_to_text(decimal_decode(d32, image)), "1.234568E+7");
  // decimal_encode rounds in a private context for the format and then adds those bits to the
  // caller's, so they appear here.
  EXPECT_TRUE(narrow.status & decimal_inexact);
  // The largest exponent needs the coefficient padded with zeros.
  decimal_context c32 = decimal_context_for(d32);
  decimal_number big = decimal_from_text("1E+96", c32);
  // Clamping already happens while reading. A 7-digit coefficient allows exponents up to 96 - 6 =
  // 90, so 1E+96 becomes 1000000 with exponent 90, which prints as 1.000000E+96.
  EXPECT_TRUE(c32.status & decimal_clamped);
  decimal_encode(d32, big, c32, image);
  EXPECT_EQ(decimal_to_text(decimal_decode(d32, image)), "1.000000E+96");
}

// ---- text ---------------------------------------------------------------

struct text_case {
  decimal_format format;
  const char *in;
  // The form printed depends on the adjusted exponent. 0.000001 has -6 and stays plain, while
  // 0.0000001 has -7 and becomes 1E-7.
  const char *out;       // after encoding and decoding
  std::uint32_t status;  // exact status expected from the reading and encoding
};

// Several rows sit on a limit. 12345678901234567 has 17 digits, so the last 7 is dropped and
// rounds the 16 kept up to 1234567890123457, with exponent 1. 1E-399 is a tenth of the smallest
// decimal64 step, 1E-398, and rounds to zero at that exponent. 1E+4000000000000 has an exponent
// too large for 32 bits and must still count as an overflow, not as a syntax error.
const text_case text_cases[] = {
    {d64, "3.75", "3.75", 0},
    {d64, "+1.5E+3", "1.5E+3", 0},
    {d64, "123E+1", "1.23E+3", 0},
    {d64, "0.000001", "0.000001", 0},
    {d64, "0.0000001", "1E-7", 0},
    {d64, "-0.00", "-0.00", 0},
    {d64, "0E+2", "0E+2", 0},
    {d64, "1.", "1", 0},
    {d64, ".5", "0.5", 0},
    {d64, "100", "100", 0},
    {d64, "1e-3", "0.001", 0},
    {d64, "12345678901234567", "1.234567890123457E+16", decimal_inexact | decimal_rounded},
    {d64, "1E+385", "Infinity", decimal_overflow | decimal_inexact | decimal_rounded},
    {d64, "1E-399", "0E-398",
     decimal_underflow | decimal_subnormal | decimal_inexact | decimal_rounded | decimal_clamped},
    {d64, "inf", "Infinity", 0},
    {d64, "-INFINITY", "-Infinity", 0},
    {d64, "nan123", "NaN123", 0},
    {d64, "SNAN", "sNaN", 0},
    {d32, "1E+4000000000000", "Infinity", decimal_overflow | decimal_inexact | decimal_rounded},
    {d32, "abc", "NaN", decimal_conversion_syntax},
    {d32, "1.5e", "NaN", decimal_conversion_syntax},
    {d32, ".", "NaN", decimal_conversion_syntax},
    {d32, "", "NaN", decimal_conversion_syntax},
    {d32, "1.5dd", "NaN", decimal_conversion_syntax},
    {d32, "1 ", "NaN", decimal_conversion_syntax},
    {d32, "NaN1234567", "NaN", decimal_conversion_syntax},  // payload wider than 6 digits
    {d32, "Infinit", "NaN", decimal_conversion_syntax},
};

class Text : public ::testing::TestWithParam<text_case> {};

TEST_P(Text, ReadsEncodesDecodesAndPrints) {
  const text_case &t = GetParam();
  decimal_context c = decimal_context_for(t.format);
  decimal_number n = decimal_from_text(t.in, c);
  unsigned char image[16];
  // Shares the context with the reading, so the expected status is the union of both steps. A
  // number already rounded while reading should add nothing new here.
  decimal_encode(t.format, n, c, image);
  EXPECT_EQ(decimal_to_text(decimal_decode(t.format, image)), t.out);
  // Compares the whole word, so an extra condition fails the case just as a missing one does.
  EXPECT_EQ(c.status, t.status) << decimal_status_text(c.status);
}

INSTANTIATE_TEST_SUITE_P(Forms, Text, ::testing::ValuesIn(text_cases), [](const auto &case_info) {
  return std::to_string(case_info.index) + "_" + testsupport::param_name(case_info.param.in);
});

// ---- arithmetic -----------------------------------------------------------

enum class op { add, sub, mul, div, pow };

struct arith_case {
  decimal_format format;
  op operation;
  const char *x;
  const char *y;
  // Compared as text, so the exponent of an exact result matters: 1.0 - 1 must give 0.0, keeping
  // the smaller exponent of the two operands, and 1E+2 + 0E-5 must give 100.00000.
  const char *result;
  std::uint32_t status;  // exact status
};

// Both bits are expected when nonzero digits are lost. Dropping just zeros sets decimal_rounded
// alone: 9999999999999999 + 1 is exactly 1 followed by 16 zeros, one digit too long for decimal64,
// and losing a zero changes nothing.
constexpr std::uint32_t inexact = decimal_inexact | decimal_rounded;

// Rows worth tracing: 1E+16 - 0.6 is 9999999999999999.4, which rounds down to sixteen nines, while
// 1E+16 - 1E-300 lies so close below 1E+16 that it rounds back up yet must still be inexact. At
// the bottom of the range, 3E-398 / 2 is 1.5 steps and goes to the even 2, and 1E-398 / 2 is half
// a step and goes to the even 0. 100 to the power 1.5 is exactly 1000 but is reported inexact,
// because non-integral powers go through logarithms.
const arith_case arith_cases[] = {
    {d64, op::add, "1.5", "2.25", "3.75", 0},
    {d64, op::add, "9999999999999999", "1", "1.000000000000000E+16", decimal_rounded},
    {d64, op::add, "1234567890123456", "0.5", "1234567890123456", inexact},  // tie to even
    {d64, op::add, "1234567890123457", "0.5", "1234567890123458", inexact},  // tie to even
    {d64, op::add, "1234567890123456", "0.51", "1234567890123457", inexact},
    {d64, op::add, "1234567890123456", "0.49", "1234567890123456", inexact},
    {d64, op::add, "1E+20", "1E-20", "1.000000000000000E+20", inexact},
    {d64, op::sub, "1E+20", "1E-20", "1.000000000000000E+20", inexact},
    {d64, op::sub, "1E+16", "1E-300", "1.000000000000000E+16", inexact},
    {d64, op::sub, "1E+16", "0.6", "9999999999999999", inexact},
    {d64, op::sub, "1000000000000000", "0.4", "999999999999999.6", 0},
    {d64, op::sub, "1", "1", "0", 0},
    {d64, op::sub, "1.0", "1", "0.0", 0},
    {d64, op::add, "-0", "-0", "-0", 0},
    {d64, op::add, "-0", "0", "0", 0},
    {d64, op::add, "1E+2", "0E-5", "100.00000", 0},
    {d64, op::add, "Infinity", "-1", "Infinity", 0},
    {d64, op::sub, "Infinity", "Infinity", "NaN", decimal_invalid_operation},
    {d64, op::add, "sNaN7", "1", "NaN7", decimal_invalid_operation},
    {d64, op::add, "1", "NaN3", "NaN3", 0},
    {d32, op::add, "9999999", "1", "1.000000E+7", decimal_rounded},
    {d32, op::add, "1234567", "0.5", "1234568", inexact},  // tie, odd goes up
    {d32, op::sub, "1E-95", "9E-96", "1E-96", decimal_subnormal},
    {d128, op::add, "9999999999999999999999999999999999", "0.5",
     "1.000000000000000000000000000000000E+34", inexact},
    {d128, op::add, "1234567890123456789012345678901234", "0.5",
     "1234567890123456789012345678901234", inexact},
    {d128, op::mul, "1234567890123456789012345678901234", "1234567890123456789012345678901234",
     "1.524157875323883675049535156256667E+66", inexact},  // 1524...6666|7923...
    {d32, op::mul, "1234567", "3", "3703701", 0},
    {d32, op::mul, "9999999", "9999999", "9.999998E+13", inexact},
    {d32, op::mul, "-2.5", "4", "-10.0", 0},
    {d64, op::mul, "Infinity", "0", "NaN", decimal_invalid_operation},
    {d64, op::mul, "-Infinity", "2", "-Infinity", 0},
    {d64, op::mul, "9E+384", "10", "Infinity", decimal_overflow | inexact},
    {d64, op::mul, "-9E+384", "10", "-Infinity", decimal_overflow | inexact},
    {d64, op::div, "1", "3", "0.3333333333333333", inexact},
    {d64, op::div, "2", "3", "0.6666666666666667", inexact},
    {d64, op::div, "1", "4", "0.25", 0},
    {d64, op::div, "6", "2", "3", 0},
    {d64, op::div, "1.20", "2", "0.60", 0},
    {d64, op::div, "1000", "10", "100", 0},
    {d64, op::div, "1", "0", "Infinity", decimal_division_by_zero},
    {d64, op::div, "-1", "0", "-Infinity", decimal_division_by_zero},
    {d64, op::div, "0", "0", "NaN", decimal_division_undefined},
    {d64, op::div, "Infinity", "Infinity", "NaN", decimal_invalid_operation},
    {d64, op::div, "1", "-Infinity", "-0E-398", decimal_clamped},
    {d64, op::div, "1E-383", "10", "1E-384", decimal_subnormal},
    {d64, op::div, "1E-398", "2", "0E-398",
     decimal_underflow | decimal_subnormal | decimal_clamped | inexact},
    {d64, op::div, "3E-398", "2", "2E-398", decimal_underflow | decimal_subnormal | inexact},
    {d128, op::div, "1", "7", "0.1428571428571428571428571428571429", inexact},
    {d32, op::pow, "2", "10", "1024", 0},
    {d64, op::pow, "2", "-2", "0.25", 0},
    {d32, op::pow, "3", "-1", "0.3333333", inexact},
    {d64, op::pow, "-2", "3", "-8", 0},
    {d64, op::pow, "1.1", "2", "1.21", 0},
    {d64, op::pow, "10", "400", "Infinity", decimal_overflow | inexact},
    {d64, op::pow, "0", "0", "NaN", decimal_invalid_operation},
    {d64, op::pow, "0", "-1", "Infinity", decimal_division_by_zero},
    {d64, op::pow, "-2", "0.5", "NaN", decimal_invalid_operation},
    {d64, op::pow, "2", "0.5", "1.414213562373095", inexact},
    {d64, op::pow, "2", "1E+10", "NaN", decimal_invalid_operation},  // exponent over nine digits
    {d64, op::pow, "100", "1.5", "1000.000000000000", inexact},
    {d64, op::pow, "1E+300", "1.3", "Infinity", decimal_overflow | inexact},
    {d128, op::pow, "1E-6000", "0.5", "1.000000000000000000000000000000000E-3000", inexact},
    {d64, op::pow, "0.5", "2000.5", "0E-398",
     decimal_underflow | decimal_subnormal | decimal_clamped | inexact},
    // Square roots to 34 digits (digits from integer square roots of 2, 10 and 1/2 scaled by
    // 10^100).
    {d128, op::pow, "2", "0.5", "1.414213562373095048801688724209698", inexact},
    {d128, op::pow, "10", "0.5", "3.162277660168379331998893544432719", inexact},
    {d128, op::pow, "2", "-0.5", "0.7071067811865475244008443621048490", inexact},
    {d128, op::pow, "0.01", "1.5", "0.001000000000000000000000000000000000", inexact},
    {d64, op::pow, "10", "1234567.5", "Infinity", decimal_overflow | inexact},
    {d64, op::pow, "10", "-1234567.5", "0E-398",
     decimal_underflow | decimal_subnormal | decimal_clamped | inexact},
    {d64, op::pow, "1", "0.5", "1", 0},
    {d32, op::pow, "7", "20", "7.979227E+16", inexact},  // 79792266297612001
};

// The pow case leaves the switch for the final return, so control cannot reach the end without a
// value.
decimal_number apply(op o, const decimal_number &x, const decimal_number &y, decimal_context &c) {
  switch (o) {
    case op::add:
      return decimal_add(x, y, c);
    case op::sub:
      return decimal_subtract(x, y, c);
    case op::mul:
      return decimal_multiply(x, y, c);
    case op::div:
      return decimal_divide(x, y, c);
    case op::pow:
      break;
  }
  return decimal_power(x, y, c);
}

class Arithmetic : public ::testing::TestWithParam<arith_case> {};

TEST_P(Arithmetic, RoundsHalfEvenAndFlags) {
  const arith_case &t = GetParam();
  decimal_number x = parse(t.format, t.x);
  decimal_number y = parse(t.format, t.y);
  // Starts clear after both operands are read, so its status holds what the operation alone
  // reported.
  decimal_context c = decimal_context_for(t.format);
  decimal_number r = apply(t.operation, x, y, c);
  // The result is checked as returned, without an encoding step, so the rounding seen here is the
  // operation's own.
  EXPECT_EQ(decimal_to_text(r), t.result);
  EXPECT_EQ(c.status, t.status) << decimal_status_text(c.status);
}

std::string arith_name(const ::testing::TestParamInfo<arith_case> &case_info) {
  // Indexed by the numeric value of op, so the order must match the enumerators, and a new
  // operation needs an entry here.
  static const char *const op_names[] = {"add", "sub", "mul", "div", "pow"};
  return std::to_string(case_info.index) + "_" +
         op_names[static_cast<int>(case_info.param.operation)];
}

INSTANTIATE_TEST_SUITE_P(Table, Arithmetic, ::testing::ValuesIn(arith_cases), arith_name);

// ---- comparison, integers, status text ---------------------------------------

struct compare_case {
  const char *x;
  const char *y;
  const char *result;
  std::uint32_t status;
};

// Order goes by value, not by representation: 1.0 and 1 differ in digits and exponent but give 0,
// as do -0 and 0. 1E-398, the smallest positive decimal64 value, must still rank above zero.
const compare_case compare_cases[] = {
    {"1", "2", "-1", 0},         {"2", "1", "1", 0},
    {"1.0", "1", "0", 0},        {"-0", "0", "0", 0},
    {"1E+1", "9", "1", 0},       {"-3", "-2", "-1", 0},
    {"-Infinity", "1", "-1", 0}, {"Infinity", "Infinity", "0", 0},
    {"1E-398", "0", "1", 0},     {"NaN", "1", "NaN", 0},
    {"1", "NaN", "NaN", 0},      {"sNaN", "1", "NaN", decimal_invalid_operation},
};

class Compare : public ::testing::TestWithParam<compare_case> {};

TEST_P(Compare, OrdersOrGivesNaN) {
  const compare_case &t = GetParam();
  decimal_context c = decimal_context_for(d64);
  // parse discards the status of reading, so the invalid operation bit expected for sNaN has to
  // come from the comparison itself.
  decimal_number r = decimal_compare(parse(d64, t.x), parse(d64, t.y), c);
  EXPECT_EQ(decimal_to_text(r), t.result);
  EXPECT_EQ(c.status, t.status);
}

INSTANTIATE_TEST_SUITE_P(Table, Compare, ::testing::ValuesIn(compare_cases),
                         [](const auto &case_info) {
                           return std::to_string(case_info.index) + "_" +
                                  testsupport::param_name(std::string(case_info.param.x) + " vs " +
                                                          case_info.param.y);
                         });

TEST(Integers, ConvertExactly) {
  // The magnitude 2147483648 is one more than an int32 can hold, so this case fails if the
  // conversion simply negates the value in 32 bits.
  EXPECT_EQ(decimal_to_text(decimal_from_int32(INT32_MIN)), "-2147483648");
  EXPECT_EQ(decimal_to_text(decimal_from_int32(INT32_MAX)), "2147483647");
  EXPECT_EQ(decimal_to_text(decimal_from_int32(0)), "0");
  EXPECT_EQ(decimal_to_text(decimal_from_int32(-7)), "-7");
  EXPECT_EQ(decimal_to_text(decimal_from_uint32(UINT32_MAX)), "4294967295");
  // Stored into decimal32, ten digits round to seven.
  decimal_context c = decimal_context_for(d32);
  unsigned char image[4];
  decimal_encode(d32, decimal_from_uint32(UINT32_MAX), c, image);
  // The digits split as 4294967|295. The dropped part is below half, so the coefficient stays
  // 4294967 with exponent 3.
  EXPECT_EQ(decimal_to_text(decimal_decode(d32, image)), "4.294967E+9");
  decimal_context c64 = decimal_context_for(d64);
  unsigned char image64[8];
  decimal_encode(d64, decimal_from_int32(1), c64, image64);
  // Exponent 0 is biased to 398, binary 01 10001110. After the sign come 01000 and 10001110, which
  // fill the leading digits 2238.
  EXPECT_EQ(hex_of(image64, 8), "2238000000000001");
}

TEST(Contexts, PerFormat) {
  struct {
    decimal_format format;
    std::size_t length;
    int digits, emax, emin;
  } const rows[] = {{d32, 4, 7, 96, -95}, {d64, 8, 16, 384, -383}, {d128, 16, 34, 6144, -6143}};
  for (const auto &r : rows) {
    decimal_context c = decimal_context_for(r.format);
    EXPECT_EQ(c.digits, r.digits);
    EXPECT_EQ(c.emax, r.emax);
    EXPECT_EQ(c.emin, r.emin);
    EXPECT_TRUE(c.clamp);
    EXPECT_EQ(c.status, 0u);
    EXPECT_EQ(decimal_format_length(r.format), r.length);
    // The two length functions must be inverses of each other over the three formats.
    EXPECT_EQ(decimal_format_for_length(r.length), r.format);
  }
  // A length between two valid sizes must give no format, not the nearest one.
  EXPECT_FALSE(decimal_format_for_length(12).has_value());
}

TEST(Contexts, UnusableContextIsInvalid) {
  decimal_context c = decimal_context_for(d64);
  // A precision of zero leaves no digit to round to, so the addition must refuse the context
  // although both operands are ordinary.
  c.digits = 0;
  decimal_number r = decimal_add(decimal_from_int32(1), decimal_from_int32(1), c);
  EXPECT_TRUE(r.is_nan());
  // Exact equality: the refused operation must not report rounding or any other condition as well.
  EXPECT_EQ(c.status, decimal_invalid_context);
}

TEST(StatusText, NamesEachCondition) {
  struct {
    std::uint32_t status;
    const char *text;
  } const rows[] = {
      {decimal_conversion_syntax, "Conversion syntax"},
      {decimal_division_by_zero, "Division by zero"},
      {decimal_division_impossible, "Division impossible"},
      {decimal_division_undefined, "Division undefined"},
      {decimal_insufficient_storage, "Insufficient storage"},
      {decimal_invalid_context, "Invalid context"},
      {decimal_invalid_operation, "Invalid operation"},
      {decimal_inexact, "Inexact"},
      {decimal_overflow, "Overflow"},
      {0, "No status"},
      {decimal_invalid_operation | decimal_division_undefined, "Multiple status"},
  };
  // Compares the characters, since the function returns a C string and comparing pointers would
  // test identity instead.
  for (const auto &r : rows) EXPECT_STREQ(decimal_status_text(r.status), r.text);
  // The six conditions that make a result invalid, and nothing else.
  EXPECT_EQ(decimal_invalid_conditions &
                (decimal_inexact | decimal_overflow | decimal_division_by_zero | decimal_underflow |
                 decimal_subnormal | decimal_rounded | decimal_clamped),
            0u);
  // The check above shows that no other condition is in the mask; this one shows that six separate
  // bits are, so dropping one from the mask is caught too.
  EXPECT_EQ(__builtin_popcount(decimal_invalid_conditions), 6);
}

}  // namespace
