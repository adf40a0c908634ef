// Floating-point formats: decoding and encoding of known images, the bit
// routines in each byte order, and the i387 and double-double validity
// checks on the boundary cases that separate valid from invalid images.
#include "libmoru/floatformat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using bytes = std::vector<unsigned char>;

// One image in memory order and the double it stands for.
struct decode_case {
  const floatformat *format;
  bytes image;
  double expected;
};

// Worked rows: half 0xc000 has exponent field 16, less the bias 15, so it is -2.0. The m68881
// image has exponent 0x4000, two unused bytes, then mantissa 0xc0..., which gives 1.5 * 2 = 3.0.
// In the big double-double, 0x3c9 is 969 and 969 - 1023 = -54; the low part is under half an ulp
// of 1.0, so the expected sum itself rounds to 1.0.
const decode_case decode_cases[] = {
    {&floatformat_ieee_single_big, {0x3f, 0x80, 0x00, 0x00}, 1.0},
    {&floatformat_ieee_single_little, {0x00, 0x00, 0x80, 0x3f}, 1.0},
    {&floatformat_ieee_single_big, {0xc0, 0x49, 0x0f, 0xdb}, -3.1415927410125732},
    // Exponent 0, mantissa 1: the smallest denormal.
    {&floatformat_ieee_single_big, {0x00, 0x00, 0x00, 0x01}, std::ldexp(1.0, -149)},
    {&floatformat_ieee_half_big, {0x3c, 0x00}, 1.0},
    {&floatformat_ieee_half_little, {0x00, 0xc0}, -2.0},
    {&floatformat_ieee_double_big,
     {0x40, 0x09, 0x21, 0xfb, 0x54, 0x44, 0x2d, 0x18},
     3.141592653589793},
    {&floatformat_ieee_double_little, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xe0, 0x3f}, 0.5},
    {&floatformat_ieee_double_big, {0x80, 0, 0, 0, 0, 0, 0, 0}, -0.0},
    // Explicit integer bit: 1.0 is exponent 0x3fff with the top mantissa bit.
    {&floatformat_i387_ext, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xff, 0x3f}, 1.0},
    {&floatformat_m68881_ext, {0x40, 0x00, 0, 0, 0xc0, 0, 0, 0, 0, 0, 0, 0}, 3.0},
    {&floatformat_ia64_quad_big, {0x3f, 0xff, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1.5},
    // A format without a special exponent reads an all-zero image as zero.
    {&floatformat_vax_f, {0, 0, 0, 0}, 0.0},
    {&floatformat_ibm_long_double_big,
     {0x3f, 0xf0, 0, 0, 0, 0, 0, 0, 0x3c, 0x90, 0, 0, 0, 0, 0, 0},
     1.0 + std::ldexp(1.0, -54)},
    // Little-endian double-double: the high double comes first in memory.
    {&floatformat_ibm_long_double_little,
     {0, 0, 0, 0, 0, 0, 0xf0, 0x3f, 0, 0, 0, 0, 0, 0, 0, 0},
     1.0},
};

TEST(FloatFormat, DecodesKnownImages) {
  for (const decode_case &c : decode_cases) {
    SCOPED_TRACE(c.format->label);
    double got = 0;
    floatformat_decode_double(c.format, c.image.data(), &got);
    EXPECT_EQ(got, c.expected);
    // 0.0 and -0.0 compare equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected));
  }
}

TEST(FloatFormat, DecodesSpecialExponent) {
  double got = 0;
  const unsigned char inf[] = {0xff, 0x80, 0, 0};
  floatformat_decode_double(&floatformat_ieee_single_big, inf, &got);
  EXPECT_EQ(got, -std::numeric_limits<double>::infinity());

  const unsigned char nan[] = {0x7f, 0x80, 0, 0x01};
  floatformat_decode_double(&floatformat_ieee_single_big, nan, &got);
  // A NaN is unequal even to itself, so the bit pattern is compared. The mantissa value 1 of the
  // image does not carry over: the result is the plain quiet NaN.
  uint64_t pattern;
  std::memcpy(&pattern, &got, sizeof pattern);
  EXPECT_EQ(pattern, 0x7ff8000000000000ull);
}

// One double and the exact bytes it must become.
struct encode_case {
  const floatformat *format;
  double value;
  bytes expected;
};

// Worked rows: -2.5 is -1.25 * 2, so the single has exponent field 128 and reads 0xc0200000,
// stored low byte first. -0.75 is -1.5 * 2^-1, so the i387 exponent 0x3ffe gains the sign bit and
// becomes 0xbffe. 65504 is the largest finite half. In the double NaN, 20 of the 52 mantissa bits
// lie below the first 32, so the value 1 lands at bit 20, the 0x10 byte.
const encode_case encode_cases[] = {
    {&floatformat_ieee_single_big, 1.0, {0x3f, 0x80, 0x00, 0x00}},
    {&floatformat_ieee_single_little, -2.5, {0x00, 0x00, 0x20, 0xc0}},
    {&floatformat_ieee_single_big, std::ldexp(1.0, -149), {0x00, 0x00, 0x00, 0x01}},
    {&floatformat_ieee_double_big,
     3.141592653589793,
     {0x40, 0x09, 0x21, 0xfb, 0x54, 0x44, 0x2d, 0x18}},
    {&floatformat_ieee_double_big, -0.0, {0x80, 0, 0, 0, 0, 0, 0, 0}},
    {&floatformat_ieee_double_big,
     -std::numeric_limits<double>::infinity(),
     {0xff, 0xf0, 0, 0, 0, 0, 0, 0}},
    // NaN: the first 32 mantissa bits hold the value 1.
    {&floatformat_ieee_double_big,
     std::numeric_limits<double>::quiet_NaN(),
     {0x7f, 0xf0, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00}},
    {&floatformat_ieee_single_big,
     std::numeric_limits<double>::quiet_NaN(),
     {0x7f, 0x80, 0x00, 0x01}},
    {&floatformat_i387_ext, 1.0, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xff, 0x3f}},
    {&floatformat_i387_ext, -0.75, {0, 0, 0, 0, 0, 0, 0, 0xc0, 0xfe, 0xbf}},
    {&floatformat_ieee_half_big, 65504.0, {0x7b, 0xff}},
    {&floatformat_ibm_long_double_little,
     1.0,
     {0, 0, 0, 0, 0, 0, 0xf0, 0x3f, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// The image must be exact, and nothing past the format's size may change.
TEST(FloatFormat, EncodesKnownValues) {
  for (const encode_case &c : encode_cases) {
    SCOPED_TRACE(c.format->label);
    // The four extra bytes keep the 0xa5 fill unless the encoder writes past the end of its
    // format.
    bytes image(c.expected.size() + 4, 0xa5);
    floatformat_encode_double(c.format, &c.value, image.data());
    EXPECT_EQ(bytes(image.begin(), image.begin() + c.expected.size()), c.expected);
    for (size_t i = c.expected.size(); i < image.size(); i++)
      EXPECT_EQ(image[i], 0xa5) << "byte " << i;
  }
}

// Every format carries these values exactly, whatever its byte order.
TEST(FloatFormat, RoundTripsThroughEveryFormat) {
  const double values[] = {1.0, -1.0, 0.5, 3.25, -1024.0, 0.0};
  for (const floatformat *format : floatformat_all) {
    SCOPED_TRACE(format->label);
    for (double v : values) {
      // Has to hold totalsize / 8 bytes of each listed format.
      unsigned char image[16];
      // 42 is not among the values, so a decoder that stores nothing is noticed.
      double back = 42;
      floatformat_encode_double(format, &v, image);
      floatformat_decode_double(format, image, &back);
      EXPECT_EQ(back, v);
      // Whatever the encoder writes must also pass the validity check, including the i387 integer
      // bit and the double-double low part.
      EXPECT_NE(floatformat_check(format, image), 0);
    }
  }
}

// Positions count from the most significant bit of the whole number, in either byte order. For
// example, {0x50, 0x03} in little-endian order is 0x0350; skipping 4 bits and taking 8 gives 0x35.
TEST(FloatFormat, BitFieldsFollowTheByteOrder) {
  struct bits_case {
    floatformat_byteorders order;
    unsigned int total, pos, width;
    bytes image;
    uint64_t value;
  };
  const bits_case cases[] = {
      {floatformat_big_endian, 32, 1, 8, {0x3f, 0x80, 0, 0}, 0x7f},
      {floatformat_little_endian, 32, 1, 8, {0, 0, 0x80, 0x3f}, 0x7f},
      {floatformat_big_endian, 32, 28, 4, {0, 0, 0, 0x0b}, 0xb},
      {floatformat_little_endian, 16, 4, 8, {0x50, 0x03}, 0x35},
      // Other orders are addressed as big-endian.
      {floatformat_littlebyte_bigword, 32, 4, 12, {0x01, 0x23, 0x40, 0}, 0x123},
      {floatformat_big_endian, 64, 0, 64, {1, 2, 3, 4, 5, 6, 7, 8}, 0x0102030405060708ull},
  };
  for (const bits_case &c : cases) {
    SCOPED_TRACE(testing::Message() << "pos " << c.pos << " width " << c.width);
    EXPECT_EQ(floatformat_get_bits(c.image.data(), c.order, c.total, c.pos, c.width), c.value);
    // Writing the field into a full image leaves every other bit set.
    bytes ones(c.image.size(), 0xff);
    // Starting from all ones shows whether the write clears the old bits of the field and leaves
    // its neighbours alone.
    floatformat_put_bits(ones.data(), c.order, c.total, c.pos, c.width, c.value);
    EXPECT_EQ(floatformat_get_bits(ones.data(), c.order, c.total, c.pos, c.width), c.value);
    // At position 0 there is no field in front to read. In the rows that get here the position is
    // at most 28, so the shift stays within 64 bits.
    if (c.pos > 0) {
      EXPECT_EQ(floatformat_get_bits(ones.data(), c.order, c.total, 0, c.pos),
                (uint64_t{1} << c.pos) - 1);
    }
    // Bits behind the field, for example 32 - 4 - 12 = 16. The 64-bit row has none, which avoids a
    // shift by the full width.
    unsigned int after = c.total - c.pos - c.width;
    if (after > 0) {
      EXPECT_EQ(floatformat_get_bits(ones.data(), c.order, c.total, c.pos + c.width, after),
                (uint64_t{1} << after) - 1);
    }
  }
}

// Bytes 0 to 7 hold the mantissa, low byte first, so the 0x80 in byte 7 is the integer bit. Bytes
// 8 and 9 hold sign and exponent. The bit must be set when the exponent is nonzero and clear when
// it is zero.
TEST(FloatFormat, I387IntegerBitMustMatchExponent) {
  struct check_case {
    bytes image;
    int valid;
  };
  const check_case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0x80, 0xff, 0x3f}, 1},
      {{0, 0, 0, 0, 0, 0, 0, 0x00, 0xff, 0x3f}, 0},  // normal without the bit
      {{0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00}, 1},  // zero
      {{0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x00}, 0},  // pseudo-denormal
      {{0, 0, 0, 0, 0, 0, 0, 0x80, 0xff, 0x7f}, 1},  // infinity
  };
  for (const check_case &c : cases)
    EXPECT_EQ(floatformat_check(&floatformat_i387_ext, c.image.data()), c.valid);
}

// Builds a big-endian pair with a freely chosen low part, which encoding a single double into the
// pair format could not give. The high double fills bytes 0 to 7, the low one bytes 8 to 15.
bytes double_double(double high, double low) {
  bytes image(16);
  floatformat_encode_double(&floatformat_ieee_double_big, &high, image.data());
  floatformat_encode_double(&floatformat_ieee_double_big, &low, image.data() + 8);
  return image;
}

TEST(FloatFormat, DoubleDoubleLowPartStaysBelowHalfAnUlp) {
  const double ulp_of_one = std::ldexp(1.0, -52);
  // The last mantissa bit is set here and clear in 1.0. Exactly half an ulp is a tie, and ties
  // round to even: 1.0 + 2^-53 rounds back to 1.0, but odd + 2^-53 rounds up to 1 + 2^-51, so that
  // pair no longer has its high part as the rounded sum.
  const double odd = 1.0 + ulp_of_one;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct check_case {
    const char *what;
    bytes image;
    int valid;
  };
  // For the tiny rows, the ulp of 2^-1000 is 2^-1052 and half of it is 2^-1053. That is below
  // 2^-1022, the smallest normal double, so the low parts have exponent field 0 and their size has
  // to be found from the mantissa bits. 1.5 * 2^-1053 has the half-ulp bit and one more below it,
  // so it is too large even for an even high part.
  const check_case cases[] = {
      {"exact half ulp, odd high", double_double(odd, ulp_of_one / 2), 0},
      {"exact half ulp, even high", double_double(1.0, ulp_of_one / 2), 1},
      {"half ulp, negative low", double_double(1.0, -ulp_of_one / 2), 1},
      {"below half ulp", double_double(odd, ulp_of_one / 4), 1},
      {"above half ulp", double_double(1.0, ulp_of_one), 0},
      {"zero low", double_double(odd, 0.0), 1},
      {"NaN high, any low", double_double(nan, 5.0), 1},
      {"infinite high, zero low", double_double(inf, 0.0), 1},
      {"infinite high, nonzero low", double_double(inf, 1.0), 0},
      {"zero high, nonzero low", double_double(0.0, ulp_of_one), 0},
      // A tiny high part: the low part is denormal; its first set bit
      // decides, and a second set bit at exactly half an ulp is too much.
      {"denormal low below", double_double(std::ldexp(1.0, -1000), std::ldexp(1.0, -1060)), 1},
      {"denormal low at half, even", double_double(std::ldexp(1.0, -1000), std::ldexp(1.0, -1053)),
       1},
      {"denormal low at half, odd",
       double_double(std::ldexp(1.0 + ulp_of_one, -1000), std::ldexp(1.0, -1053)), 0},
      {"denormal low above half, two bits",
       double_double(std::ldexp(1.0, -1000), std::ldexp(1.5, -1053)), 0},
      {"denormal low above", double_double(std::ldexp(1.0, -1000), std::ldexp(1.0, -1050)), 0},
  };
  for (const check_case &c : cases)
    EXPECT_EQ(floatformat_check(&floatformat_ibm_long_double_big, c.image.data()), c.valid)
        << c.what;
}

TEST(FloatFormat, DescriptionsMatchTheirNames) {
  // The label puts the words in another order than the variable does, so a label cannot be derived
  // from its identifier.
  EXPECT_STREQ(floatformat_m88110_harris_ext.label, "floatformat_m88110_ext_harris");
  // In the pairs tested here, index 0 is the big-endian entry and index 1 the other order. The VAX
  // D pair holds the same format twice.
  EXPECT_EQ(floatformats_ieee_double_littlebyte_bigword[0], &floatformat_ieee_double_big);
  EXPECT_EQ(floatformats_vax_d[0], floatformats_vax_d[1]);
  EXPECT_EQ(floatformats_arm_ext[1], &floatformat_arm_ext_littlebyte_bigword);
  // Each half is read in the byte order of the whole, so the little-endian pair must point to the
  // little-endian double.
  EXPECT_EQ(floatformat_ibm_long_double_little.half_format, &floatformat_ieee_double_little);
  for (const floatformat *format : floatformat_all) {
    // Sizes are in bits. Images are handled as byte arrays, so a format has to fill whole bytes,
    // and its mantissa field must end inside them.
    EXPECT_EQ(format->totalsize % 8, 0u) << format->label;
    EXPECT_LE(format->man_pos + format->man_len, format->totalsize) << format->label;
  }
}

}  // namespace
