// The IEEE 754-2008 decimal interchange formats in densely packed decimal:
// sign bit, 5-bit combination field (exponent's top bits and the leading
// digit, or the Infinity/NaN marks), exponent continuation, and the other
// digits three at a time in 10-bit declets.
#include "platform/decnumber/decnumber.h"
#include "platform/decnumber/internal.h"

#include <array>

namespace decnumber {

namespace {

struct layout {
  int bytes;
  int digits;         // precision
  int exponent_bits;  // exponent continuation width
  int bias;
};

layout layout_of(decimal_format format) {
  switch (format) {
    case decimal_format::decimal32:
      return {4, 7, 6, 101};
    case decimal_format::decimal64:
      return {8, 16, 8, 398};
    case decimal_format::decimal128:
      break;
  }
  return {16, 34, 12, 6176};
}

// Three digits to a declet.  The digits' top bits (whether each is 8 or 9)
// select the arrangement; digits 0-7 keep their three low bits in place.
unsigned encode_declet(unsigned d1, unsigned d2, unsigned d3) {
  unsigned a = d1 >> 3, e = d2 >> 3, i = d3 >> 3;
  unsigned bcd = d1 & 7, fgh = d2 & 7, jkm = d3 & 7;
  unsigned d = d1 & 1, h = d2 & 1, m = d3 & 1;
  unsigned fg = (d2 >> 1) & 3, jk = (d3 >> 1) & 3;
  unsigned pqr = 0, stu = 0, wxy = 0, v = 1;
  switch ((a << 2) | (e << 1) | i) {
    case 0:
      pqr = bcd, stu = fgh, v = 0, wxy = jkm;
      break;
    case 1:
      pqr = bcd, stu = fgh, wxy = m;
      break;
    case 2:
      pqr = bcd, stu = (jk << 1) | h, wxy = 2 | m;
      break;
    case 3:
      pqr = bcd, stu = 4 | h, wxy = 6 | m;
      break;
    case 4:
      pqr = (jk << 1) | d, stu = fgh, wxy = 4 | m;
      break;
    case 5:
      pqr = (fg << 1) | d, stu = 2 | h, wxy = 6 | m;
      break;
    case 6:
      pqr = (jk << 1) | d, stu = h, wxy = 6 | m;
      break;
    default:
      pqr = d, stu = 6 | h, wxy = 6 | m;
      break;
  }
  return (pqr << 7) | (stu << 4) | (v << 3) | wxy;
}

// A declet to its three digits; all 1024 patterns decode (the 24
// non-canonical ones to the digits 8 or 9 their bits select).
std::array<unsigned, 3> decode_declet(unsigned declet) {
  unsigned pqr = (declet >> 7) & 7, stu = (declet >> 4) & 7, v = (declet >> 3) & 1,
           wxy = declet & 7;
  unsigned r = pqr & 1, u = stu & 1, y = wxy & 1;
  unsigned pq = pqr >> 1, st = stu >> 1, wx = wxy >> 1;
  if (!v) return {pqr, stu, wxy};
  switch (wx) {
    case 0:
      return {pqr, stu, 8 | y};
    case 1:
      return {pqr, 8 | u, (st << 1) | y};
    case 2:
      return {8 | r, stu, (pq << 1) | y};
    default:
      break;
  }
  switch (st) {
    case 0:
      return {8 | r, 8 | u, (pq << 1) | y};
    case 1:
      return {8 | r, (pq << 1) | u, 8 | y};
    case 2:
      return {pqr, 8 | u, 8 | y};
    default:
      return {8 | r, 8 | u, 8 | y};
  }
}

// A big-endian bit image being filled or read, most significant bit first.
struct bits {
  std::array<unsigned char, 16> bytes{};
  int position = 0;

  void put(unsigned value, int count) {
    for (int i = count - 1; i >= 0; --i, ++position)
      if ((value >> i) & 1)
        bytes[position / 8] |= static_cast<unsigned char>(0x80 >> (position % 8));
  }
  unsigned get(int count) {
    unsigned value = 0;
    for (int i = 0; i < count; ++i, ++position)
      value = (value << 1) | ((bytes[position / 8] >> (7 - position % 8)) & 1);
    return value;
  }
};

// The digits below the leading one, as declets.
void put_trailing_digits(bits &image, const std::string &padded) {
  for (std::size_t i = 1; i + 2 < padded.size(); i += 3)
    image.put(encode_declet(padded[i] - '0', padded[i + 1] - '0', padded[i + 2] - '0'), 10);
}

std::string get_trailing_digits(bits &image, int digits) {
  std::string text;
  for (int i = 0; i < (digits - 1) / 3; ++i)
    for (unsigned d : decode_declet(image.get(10))) text.push_back(static_cast<char>('0' + d));
  return text;
}

std::string strip(std::string digits) {
  std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

}  // namespace

void decimal_encode(decimal_format format, const decimal_number &number, decimal_context &context,
                    unsigned char *image) {
  const layout l = layout_of(format);
  decimal_context fit = decimal_context_for(format);
  bits out;
  out.put(number.negative ? 1 : 0, 1);
  if (number.kind == decimal_kind::infinity) {
    out.put(0x1e, 5);
  } else if (number.is_nan()) {
    out.put(0x1f, 5);
    out.put(number.kind == decimal_kind::signaling_nan ? 1 : 0, 1);
    out.put(0, l.exponent_bits - 1);
    // The payload's low digits that fit below the leading digit.
    std::string payload = number.coefficient;
    if (static_cast<int>(payload.size()) > l.digits - 1)
      payload = payload.substr(payload.size() - (l.digits - 1));
    put_trailing_digits(out, std::string(l.digits - payload.size(), '0') + payload);
  } else {
    decimal_number n =
        detail::finish(number.negative, number.coefficient, number.exponent, false, fit);
    if (n.kind == decimal_kind::infinity) {
      out.put(0x1e, 5);
    } else {
      std::string padded = std::string(l.digits - n.coefficient.size(), '0') + n.coefficient;
      unsigned biased = static_cast<unsigned>(n.exponent + l.bias);
      unsigned top = biased >> l.exponent_bits;
      unsigned lead = static_cast<unsigned>(padded[0] - '0');
      if (lead < 8)
        out.put((top << 3) | lead, 5);
      else
        out.put(0x18 | (top << 1) | (lead & 1), 5);
      out.put(biased & ((1u << l.exponent_bits) - 1), l.exponent_bits);
      put_trailing_digits(out, padded);
    }
  }
  context.status |= fit.status;
  // The image is stored least significant byte first.
  for (int i = 0; i < l.bytes; ++i) image[i] = out.bytes[l.bytes - 1 - i];
}

decimal_number decimal_decode(decimal_format format, const unsigned char *image) {
  const layout l = layout_of(format);
  bits in;
  for (int i = 0; i < l.bytes; ++i) in.bytes[i] = image[l.bytes - 1 - i];
  decimal_number n;
  n.negative = in.get(1) != 0;
  unsigned combination = in.get(5);
  if ((combination & 0x1e) == 0x1e) {
    if (combination == 0x1e) {
      n.kind = decimal_kind::infinity;
      return n;
    }
    n.kind = in.get(1) ? decimal_kind::signaling_nan : decimal_kind::quiet_nan;
    in.get(l.exponent_bits - 1);
    n.coefficient = strip(get_trailing_digits(in, l.digits));
    return n;
  }
  unsigned top, lead;
  if ((combination & 0x18) == 0x18) {
    top = (combination >> 1) & 3;
    lead = 8 | (combination & 1);
  } else {
    top = combination >> 3;
    lead = combination & 7;
  }
  unsigned biased = (top << l.exponent_bits) | in.get(l.exponent_bits);
  n.exponent = static_cast<std::int32_t>(biased) - l.bias;
  n.coefficient = strip(static_cast<char>('0' + lead) + get_trailing_digits(in, l.digits));
  return n;
}

}  // namespace decnumber
