// Binary floating-point formats: the exported descriptions and the
// conversions between their byte images and host doubles, built on two
// bit-field routines that address a field from the top of the image.
#include "libmoru/floatformat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Describes floating-point layouts as tables of bit positions and converts between their byte
// images and host doubles. Each description gives the byte order, the place of sign, exponent and
// mantissa, and a validity function. The decoder, the encoder and the checks reach the image
// through floatformat_get_bits and floatformat_put_bits, which use locate_field to turn a position
// counted from the top into a byte and a shift. A format with a half_format is a pair of doubles:
// decoding adds the two halves, encoding fills the first and leaves the second zero.
constexpr floatformat_byteorders big = floatformat_big_endian;
constexpr floatformat_byteorders little = floatformat_little_endian;
constexpr floatformat_byteorders lbbw = floatformat_littlebyte_bigword;
constexpr floatformat_byteorders vax = floatformat_vax_order;
constexpr floatformat_intbit hidden = floatformat_int_bit_hidden;
constexpr floatformat_intbit explicit_bit = floatformat_int_bit_explicit;

// The two halves of a double-double are eight bytes apart.
constexpr unsigned int half_bytes = 8;

}  // namespace

// The values are, in order: byte order, total bits, sign position, exponent position, width, bias
// and special value, mantissa position and length, integer-bit kind, name, validity function and
// half format. Position 0 is the top bit of the number, not of the first byte. Here the fields
// take 1 + 5 + 10 = 16 bits, and 1.0 is exponent 15 with a zero mantissa, bytes 3c 00.
const floatformat floatformat_ieee_half_big = {big,
                                               16,
                                               0,
                                               1,
                                               5,
                                               15,
                                               0x1f,
                                               6,
                                               10,
                                               hidden,
                                               "floatformat_ieee_half_big",
                                               floatformat_accept_all,
                                               nullptr};
const floatformat floatformat_ieee_half_little = {little,
                                                  16,
                                                  0,
                                                  1,
                                                  5,
                                                  15,
                                                  0x1f,
                                                  6,
                                                  10,
                                                  hidden,
                                                  "floatformat_ieee_half_little",
                                                  floatformat_accept_all,
                                                  nullptr};
const floatformat floatformat_ieee_single_big = {big,
                                                 32,
                                                 0,
                                                 1,
                                                 8,
                                                 127,
                                                 0xff,
                                                 9,
                                                 23,
                                                 hidden,
                                                 "floatformat_ieee_single_big",
                                                 floatformat_accept_all,
                                                 nullptr};
const floatformat floatformat_ieee_single_little = {little,
                                                    32,
                                                    0,
                                                    1,
                                                    8,
                                                    127,
                                                    0xff,
                                                    9,
                                                    23,
                                                    hidden,
                                                    "floatformat_ieee_single_little",
                                                    floatformat_accept_all,
                                                    nullptr};
const floatformat floatformat_ieee_double_big = {big,
                                                 64,
                                                 0,
                                                 1,
                                                 11,
                                                 1023,
                                                 0x7ff,
                                                 12,
                                                 52,
                                                 hidden,
                                                 "floatformat_ieee_double_big",
                                                 floatformat_accept_all,
                                                 nullptr};
const floatformat floatformat_ieee_double_little = {little,
                                                    64,
                                                    0,
                                                    1,
                                                    11,
                                                    1023,
                                                    0x7ff,
                                                    12,
                                                    52,
                                                    hidden,
                                                    "floatformat_ieee_double_little",
                                                    floatformat_accept_all,
                                                    nullptr};
const floatformat floatformat_ieee_double_littlebyte_bigword = {
    lbbw,
    64,
    0,
    1,
    11,
    1023,
    0x7ff,
    12,
    52,
    hidden,
    "floatformat_ieee_double_littlebyte_bigword",
    floatformat_accept_all,
    nullptr};
// The bias of 129 goes with a hidden leading 1, so 1.0 has exponent field 129. A special exponent
// of 0 turns off the infinity and NaN test in floatformat_decode_double.
const floatformat floatformat_vax_f = {
    vax, 32, 0, 1, 8, 129, 0, 9, 23, hidden, "floatformat_vax_f", floatformat_accept_all, nullptr};
const floatformat floatformat_vax_d = {
    vax, 64, 0, 1, 8, 129, 0, 9, 55, hidden, "floatformat_vax_d", floatformat_accept_all, nullptr};
const floatformat floatformat_vax_g = {
    vax,    64, 0, 1, 11, 1025, 0, 12, 52, hidden, "floatformat_vax_g", floatformat_accept_all,
    nullptr};
// The leading mantissa bit is stored, so the 64-bit mantissa of 1.0 is 8000000000000000 hex, with
// exponent 16383 (3fff hex).
const floatformat floatformat_i387_ext = {little,
                                          80,
                                          0,
                                          1,
                                          15,
                                          16383,
                                          0x7fff,
                                          16,
                                          64,
                                          explicit_bit,
                                          "floatformat_i387_ext",
                                          floatformat_i387_ext_check,
                                          nullptr};
const floatformat floatformat_m68881_ext = {big,
                                            96,
                                            0,
                                            1,
                                            15,
                                            16383,
                                            0x7fff,
                                            32,
                                            64,
                                            explicit_bit,
                                            "floatformat_m68881_ext",
                                            floatformat_accept_all,
                                            nullptr};
// The 16 unused bits lie at the top here, so sign and exponent start at 16 and 17; in the
// little-endian image they are the last two bytes.
const floatformat floatformat_i960_ext = {little,
                                          96,
                                          16,
                                          17,
                                          15,
                                          16383,
                                          0x7fff,
                                          32,
                                          64,
                                          explicit_bit,
                                          "floatformat_i960_ext",
                                          floatformat_accept_all,
                                          nullptr};
const floatformat floatformat_m88110_ext = {big,
                                            80,
                                            0,
                                            1,
                                            15,
                                            16383,
                                            0x7fff,
                                            16,
                                            64,
                                            explicit_bit,
                                            "floatformat_m88110_ext",
                                            floatformat_accept_all,
                                            nullptr};
const floatformat floatformat_m88110_harris_ext = {big,
                                                   128,
                                                   0,
                                                   1,
                                                   11,
                                                   1023,
                                                   0x7ff,
                                                   12,
                                                   52,
                                                   hidden,
                                                   "floatformat_m88110_ext_harris",
                                                   floatformat_accept_all,
                                                   nullptr};
const floatformat floatformat_arm_ext_big = {big,
                                             96,
                                             0,
                                             17,
                                             15,
                                             16383,
                                             0x7fff,
                                             32,
                                             64,
                                             explicit_bit,
                                             "floatformat_arm_ext_big",
                                             floatformat_accept_all,
                                             nullptr};
const floatformat floatformat_arm_ext_littlebyte_bigword = {
    lbbw,
    96,
    0,
    17,
    15,
    16383,
    0x7fff,
    32,
    64,
    explicit_bit,
    "floatformat_arm_ext_littlebyte_bigword",
    floatformat_accept_all,
    nullptr};
// 1 + 17 + 64 is 82 bits, so the lowest 46 of the 128 bits are outside the number. Encoding leaves
// them zero.
const floatformat floatformat_ia64_spill_big = {big,
                                                128,
                                                0,
                                                1,
                                                17,
                                                65535,
                                                0x1ffff,
                                                18,
                                                64,
                                                explicit_bit,
                                                "floatformat_ia64_spill_big",
                                                floatformat_accept_all,
                                                nullptr};
const floatformat floatformat_ia64_spill_little = {little,
                                                   128,
                                                   0,
                                                   1,
                                                   17,
                                                   65535,
                                                   0x1ffff,
                                                   18,
                                                   64,
                                                   explicit_bit,
                                                   "floatformat_ia64_spill_little",
                                                   floatformat_accept_all,
                                                   nullptr};
const floatformat floatformat_ia64_quad_big = {big,
                                               128,
                                               0,
                                               1,
                                               15,
                                               16383,
                                               0x7fff,
                                               16,
                                               112,
                                               hidden,
                                               "floatformat_ia64_quad_big",
                                               floatformat_accept_all,
                                               nullptr};
const floatformat floatformat_ia64_quad_little = {little,
                                                  128,
                                                  0,
                                                  1,
                                                  15,
                                                  16383,
                                                  0x7fff,
                                                  16,
                                                  112,
                                                  hidden,
                                                  "floatformat_ia64_quad_little",
                                                  floatformat_accept_all,
                                                  nullptr};
// The exponent and mantissa fields describe the high double alone; the conversions and the check
// work through half_format instead, which has the layout of one 8-byte half.
const floatformat floatformat_ibm_long_double_big = {big,
                                                     128,
                                                     0,
                                                     1,
                                                     11,
                                                     1023,
                                                     0x7ff,
                                                     12,
                                                     52,
                                                     hidden,
                                                     "floatformat_ibm_long_double_big",
                                                     floatformat_ibm_long_double_check,
                                                     &floatformat_ieee_double_big};
const floatformat floatformat_ibm_long_double_little = {little,
                                                        128,
                                                        0,
                                                        1,
                                                        11,
                                                        1023,
                                                        0x7ff,
                                                        12,
                                                        52,
                                                        hidden,
                                                        "floatformat_ibm_long_double_little",
                                                        floatformat_ibm_long_double_check,
                                                        &floatformat_ieee_double_little};

// The first element is the big-endian layout and the second the little-endian one, so the caller
// picks by byte order.
const floatformat *const floatformats_ieee_half[2] = {&floatformat_ieee_half_big,
                                                      &floatformat_ieee_half_little};
const floatformat *const floatformats_ieee_single[2] = {&floatformat_ieee_single_big,
                                                        &floatformat_ieee_single_little};
const floatformat *const floatformats_ieee_double[2] = {&floatformat_ieee_double_big,
                                                        &floatformat_ieee_double_little};
const floatformat *const floatformats_ieee_double_littlebyte_bigword[2] = {
    &floatformat_ieee_double_big, &floatformat_ieee_double_littlebyte_bigword};
// A format with a single layout fills both slots, so picking by byte order still finds it.
const floatformat *const floatformats_i387_ext[2] = {&floatformat_i387_ext, &floatformat_i387_ext};
const floatformat *const floatformats_m68881_ext[2] = {&floatformat_m68881_ext,
                                                       &floatformat_m68881_ext};
const floatformat *const floatformats_vax_f[2] = {&floatformat_vax_f, &floatformat_vax_f};
const floatformat *const floatformats_vax_d[2] = {&floatformat_vax_d, &floatformat_vax_d};
const floatformat *const floatformats_arm_ext[2] = {&floatformat_arm_ext_big,
                                                    &floatformat_arm_ext_littlebyte_bigword};
const floatformat *const floatformats_ia64_spill[2] = {&floatformat_ia64_spill_big,
                                                       &floatformat_ia64_spill_little};
const floatformat *const floatformats_ia64_quad[2] = {&floatformat_ia64_quad_big,
                                                      &floatformat_ia64_quad_little};
const floatformat *const floatformats_ibm_long_double[2] = {&floatformat_ibm_long_double_big,
                                                            &floatformat_ibm_long_double_little};

// Follows the order of the definitions above. The bound is written out: a further entry needs a
// larger number, while a missing one would leave a null pointer at the end.
const floatformat *const floatformat_all[23] = {
    &floatformat_ieee_half_big,
    &floatformat_ieee_half_little,
    &floatformat_ieee_single_big,
    &floatformat_ieee_single_little,
    &floatformat_ieee_double_big,
    &floatformat_ieee_double_little,
    &floatformat_ieee_double_littlebyte_bigword,
    &floatformat_vax_f,
    &floatformat_vax_d,
    &floatformat_vax_g,
    &floatformat_i387_ext,
    &floatformat_m68881_ext,
    &floatformat_i960_ext,
    &floatformat_m88110_ext,
    &floatformat_m88110_harris_ext,
    &floatformat_arm_ext_big,
    &floatformat_arm_ext_littlebyte_bigword,
    &floatformat_ia64_spill_big,
    &floatformat_ia64_spill_little,
    &floatformat_ia64_quad_big,
    &floatformat_ia64_quad_little,
    &floatformat_ibm_long_double_big,
    &floatformat_ibm_long_double_little,
};

namespace {

// Where the field's least significant byte lies and which way its higher
// bytes go.
struct field_walk {
  unsigned int byte;
  int step;
  unsigned int shift;
};

field_walk locate_field(floatformat_byteorders order, unsigned int total, unsigned int pos,
                        unsigned int width) {
  // from_low counts the bits below the field. For the exponent of a 64-bit double (position 1,
  // width 11) it is 64 - 12 = 52: little endian starts at byte 6 and steps up, big endian at byte
  // 1 and steps down, both with shift 4. The caller must keep pos + width within total, or the
  // unsigned subtraction wraps, and total must be a multiple of 8.
  unsigned int from_low = total - (pos + width);
  if (order == floatformat_little_endian) return {from_low / 8, 1, from_low % 8};
  return {(total - from_low - 1) / 8, -1, from_low % 8};
}

}  // namespace

// Gathers the field from its lowest byte upwards. For the exponent of -1.0 as a big-endian double
// (bf f0 ...), byte 1 gives f0 >> 4 = f and byte 0 adds bf << 4, making bff; the mask to 11 bits
// then drops the sign and leaves 3ff. Width may be 0 to 64.
uint64_t floatformat_get_bits(const unsigned char *image, floatformat_byteorders order,
                              unsigned int total, unsigned int pos, unsigned int width) {
  if (width == 0) return 0;
  field_walk walk = locate_field(order, total, pos, width);
  uint64_t value = image[walk.byte] >> walk.shift;
  unsigned int have = 8 - walk.shift;
  unsigned int byte = walk.byte;
  while (have < width) {
    byte += walk.step;
    value |= static_cast<uint64_t>(image[byte]) << have;
    have += 8;
  }
  // A width of 64 needs no mask, and shifting a 64-bit value by 64 would be undefined.
  if (width < 64) value &= (uint64_t{1} << width) - 1;
  return value;
}

// Writes the low width bits of value and leaves neighbouring bits alone. Putting 3ff into the
// exponent of a zeroed big-endian double sets the upper half of byte 1 to f, then the lower 7 bits
// of byte 0 to 3f, so the sign in the top bit survives.
void floatformat_put_bits(unsigned char *image, floatformat_byteorders order, unsigned int total,
                          unsigned int pos, unsigned int width, uint64_t value) {
  if (width == 0) return;
  field_walk walk = locate_field(order, total, pos, width);
  unsigned int byte = walk.byte;
  unsigned int shift = walk.shift;
  unsigned int done = 0;
  while (done < width) {
    unsigned int take = std::min(8 - shift, width - done);
    unsigned int mask = ((1u << take) - 1) << shift;
    unsigned int bits = static_cast<unsigned int>(value >> done) << shift;
    image[byte] = static_cast<unsigned char>((image[byte] & ~mask) | (bits & mask));
    done += take;
    // Only the lowest byte can start in the middle; the following ones are filled from bit 0.
    shift = 0;
    byte += walk.step;
  }
}

// Scans in pieces of up to 32 bits, as a mantissa can be 112 bits long and floatformat_get_bits
// returns 64 at most. A 52-bit mantissa is read as 32 and 20 bits.
int floatformat_mantissa_nonzero(const floatformat *format, const unsigned char *image) {
  unsigned int pos = format->man_pos;
  unsigned int left = format->man_len;
  while (left > 0) {
    unsigned int piece = std::min(left, 32u);
    if (floatformat_get_bits(image, format->byteorder, format->totalsize, pos, piece) != 0)
      return 1;
    pos += piece;
    left -= piece;
  }
  return 0;
}

// Each description in this file supplies a function, so the pointer is called untested; a new
// description has to supply one too.
int floatformat_check(const floatformat *format, const void *image) {
  return format->validity_check(format, image);
}

int floatformat_accept_all(const floatformat *, const void *) { return 1; }

// Accepts an image when the exponent field and the stored integer bit are both zero or both
// nonzero. Zero (0 and 0) and 1.0 (3fff and 1) pass, while a nonzero exponent with a clear integer
// bit is refused, and so is exponent 0 with the bit set.
int floatformat_i387_ext_check(const floatformat *format, const void *image) {
  auto bytes = static_cast<const unsigned char *>(image);
  uint64_t exponent = floatformat_get_bits(bytes, format->byteorder, format->totalsize,
                                           format->exp_pos, format->exp_bits);
  uint64_t int_bit =
      floatformat_get_bits(bytes, format->byteorder, format->totalsize, format->man_pos, 1);
  return (exponent == 0) == (int_bit == 0);
}

// Tests whether the high double could be the whole sum rounded to the nearest double. Both halves
// are read with the half format's layout, and the size of the low half is compared with half a
// unit in the last place of the high half.
int floatformat_ibm_long_double_check(const floatformat *format, const void *image) {
  const floatformat *half = format->half_format;
  auto high = static_cast<const unsigned char *>(image);
  const unsigned char *low = high + half_bytes;
  auto bits = [half](const unsigned char *part, unsigned int pos, unsigned int width) {
    return floatformat_get_bits(part, half->byteorder, half->totalsize, pos, width);
  };
  long e_hi = static_cast<long>(bits(high, half->exp_pos, half->exp_bits));
  long e_lo = static_cast<long>(bits(low, half->exp_pos, half->exp_bits));
  bool high_special = static_cast<unsigned long>(e_hi) == half->exp_special;

  // A NaN passes whatever its low half holds. An infinity, or a high half with a zero exponent
  // field, needs a low half of zero, of either sign.
  if (high_special && floatformat_mantissa_nonzero(half, high)) return 1;
  if (high_special || e_hi == 0) return e_lo == 0 && !floatformat_mantissa_nonzero(half, low);

  // The high part must be the long double rounded to nearest, so the low
  // part may reach half a unit in its last place only on an even high part.
  long half_ulp = e_hi - 53;
  uint64_t high_last_bit = bits(high, half->man_pos + half->man_len - 1, 1);
  // half_ulp is the exponent field that a double equal to half a unit would have. For a high half
  // of 1.0 the field is 1023 and half_ulp is 970, the field of 2^-53. A smaller low exponent means
  // less than half a unit, whatever the mantissa.
  if (e_lo < half_ulp) return 1;
  // A larger exponent is over half a unit. Zero is set apart because half_ulp can be negative for
  // a small high half, and a denormal's exponent field does not tell its size.
  if (e_lo > half_ulp && e_lo != 0) return 0;
  if (e_lo == 0) {
    long first = -1;
    bool second = false;
    // The first set mantissa bit gives a denormal's size: index i from the top is worth what an
    // exponent field of -i would mean. A second set bit tells an exact power of two from something
    // larger.
    for (unsigned int i = 0; i < half->man_len; i++) {
      if (bits(low, half->man_pos + i, 1) == 0) continue;
      if (first < 0) {
        first = i;
      } else {
        second = true;
        break;
      }
    }
    if (first < 0) return 1;
    // With a high exponent of 50, half_ulp is -3: a first set bit at index 4 or more is accepted
    // and at index 2 or less refused. At index 3 it is an exact tie only when no other bit
    // follows.
    if (-first < half_ulp) return 1;
    if (-first > half_ulp) return 0;
    return !second && high_last_bit == 0;
  }
  // The exponents are equal here, so the low half is at least half a unit; only a zero mantissa
  // makes it a tie, which rounding gives to an even high half.
  return high_last_bit == 0 && !floatformat_mantissa_nonzero(half, low);
}

void floatformat_decode_double(const floatformat *format, const void *image, double *out) {
  auto bytes = static_cast<const unsigned char *>(image);
  // A double-double is the sum of its halves; the high half alone carries
  // the sign of a zero.
  if (format->half_format != nullptr) {
    double high, low;
    floatformat_decode_double(format->half_format, bytes, &high);
    if (high == 0.0 || !std::isfinite(high)) {
      *out = high;
      return;
    }
    floatformat_decode_double(format->half_format, bytes + half_bytes, &low);
    *out = high + low;
    return;
  }

  floatformat_byteorders order = format->byteorder;
  unsigned int total = format->totalsize;
  long exponent = static_cast<long>(
      floatformat_get_bits(bytes, order, total, format->exp_pos, format->exp_bits));
  bool negative = floatformat_get_bits(bytes, order, total, format->sign_pos, 1) != 0;

  // A format whose special exponent is 0 has no infinities or NaNs: its
  // zero exponent is the zero and denormal range like any other.
  if (format->exp_special != 0 && static_cast<unsigned long>(exponent) == format->exp_special) {
    double value;
    // The payload bits of a NaN are not carried over; one fixed quiet NaN is used, and the sign is
    // applied afterwards.
    if (floatformat_mantissa_nonzero(format, bytes)) {
      uint64_t quiet_nan = 0x7ff8000000000000ull;
      std::memcpy(&value, &quiet_nan, sizeof value);
    } else {
      value = INFINITY;
    }
    *out = negative ? -value : value;
    return;
  }

  double value = 0.0;
  if (exponent == 0) {
    // A zero exponent field has no implied leading 1 and takes the exponent of field value 1. A
    // single with only its last bit set gives 1 - 127 = -126, then -149 after the 23-bit piece, so
    // the value is 2^-149.
    exponent = 1 - format->exp_bias_value;
  } else {
    // A hidden leading 1 goes into value at once as 2^exponent. A stored one comes with the
    // mantissa, so the exponent is raised by one to put the binary point in front of it: for an
    // i387 1.0 the first piece is 80000000 hex, and 2^31 * 2^(1 - 32) = 1.
    exponent -= format->exp_bias_value;
    if (format->int_bit_kind == floatformat_int_bit_hidden)
      value = std::ldexp(1.0, static_cast<int>(exponent));
    else
      exponent++;
  }

  unsigned int pos = format->man_pos;
  unsigned int left = format->man_len;
  while (left > 0) {
    unsigned int piece = std::min(left, 32u);
    uint64_t bits = floatformat_get_bits(bytes, order, total, pos, piece);
    // Lowering the exponent first makes bits an integer scaled to its place. A piece of up to 32
    // bits converts exactly; the sum can round when the mantissa is wider than a double's 53 bits.
    exponent -= piece;
    value += std::ldexp(static_cast<double>(bits), static_cast<int>(exponent));
    pos += piece;
    left -= piece;
  }
  *out = negative ? -value : value;
}

void floatformat_encode_double(const floatformat *format, const double *in, void *image) {
  auto bytes = static_cast<unsigned char *>(image);
  // The high half of a double-double holds the rounded value exactly.
  if (format->half_format != nullptr) {
    std::memset(bytes, 0, format->totalsize / 8);
    floatformat_encode_double(format->half_format, in, bytes);
    return;
  }

  floatformat_byteorders order = format->byteorder;
  unsigned int total = format->totalsize;
  // Fields are put into zeroed bytes, so unused bits and anything not written below, such as the
  // mantissa of an infinity, end up zero.
  std::memset(bytes, 0, total / 8);
  double value = *in;

  if (std::isnan(value)) {
    floatformat_put_bits(bytes, order, total, format->exp_pos, format->exp_bits,
                         format->exp_special);
    // Any nonzero mantissa will do: it only has to differ from an infinity.
    floatformat_put_bits(bytes, order, total, format->man_pos, std::min(format->man_len, 32u), 1);
    return;
  }
  // A comparison with 0 would miss -0.0; signbit sees it, so a negative zero has its sign stored
  // before the zero test returns.
  if (std::signbit(value)) {
    floatformat_put_bits(bytes, order, total, format->sign_pos, 1, 1);
    value = -value;
  }
  if (value == 0.0) return;
  if (std::isinf(value)) {
    floatformat_put_bits(bytes, order, total, format->exp_pos, format->exp_bits,
                         format->exp_special);
    return;
  }

  int binary_exponent;
  double fraction = std::frexp(value, &binary_exponent);
  // frexp returns a fraction from 0.5 up to but not including 1, one binary place below the 1.x
  // form, hence the - 1. For 1.0 it gives 0.5 and 1, so a double format stores 1 + 1023 - 1 =
  // 1023.
  long stored = static_cast<long>(binary_exponent) + format->exp_bias_value - 1;
  bool denormal = stored <= 0;
  if (denormal) {
    // Too small for a normal number: the fraction is scaled down by the missing powers of two and
    // the field becomes 0. 2^-128 as a single gives stored -1 and fraction 0.25, which reads back
    // as 0.25 * 2^-126.
    fraction = std::ldexp(fraction, static_cast<int>(stored));
    stored = 0;
  }
  floatformat_put_bits(bytes, order, total, format->exp_pos, format->exp_bits,
                       static_cast<uint64_t>(stored));

  unsigned int pos = format->man_pos;
  unsigned int left = format->man_len;
  bool first = true;
  while (left > 0) {
    unsigned int piece = std::min(left, 32u);
    // Moves the next 32 bits of the fraction above the binary point; the conversion takes them and
    // the subtraction leaves the rest, both without rounding.
    fraction *= 4294967296.0;
    uint32_t bits = static_cast<uint32_t>(fraction);
    fraction -= bits;
    // A normal number's first bit is the hidden 1, so shifting left drops it and leaves 31 useful
    // bits; a 52-bit mantissa is therefore written as 31 and 21. A denormal has no hidden 1 and
    // keeps its first bit.
    if (first && format->int_bit_kind == floatformat_int_bit_hidden && !denormal) {
      bits <<= 1;
      if (piece == 32) piece = 31;
    }
    // The wanted bits are at the top of the 32, so a shorter piece moves them down: 1.5 as a
    // single has c0000000, which becomes 80000000 without the hidden bit and 400000 after the
    // shift by 9. Bits beyond the mantissa's length are cut off, not rounded.
    if (piece < 32) bits >>= 32 - piece;
    floatformat_put_bits(bytes, order, total, pos, piece, bits);
    pos += piece;
    left -= piece;
    first = false;
  }
}
