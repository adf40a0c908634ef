// Decimal literals go through the C library's conversion to 64 significant
// bits, then are rounded to the format; ":hex" gives the bytes of the
// literal directly.
#include "assembler/float_literals.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assembler/fixups.h"
#include "assembler/messages.h"

namespace {

// The literal read exactly enough (64 significant bits), rounded to the
// format by its first dropped bit alone: a value halfway between two
// neighbours goes to the one of larger magnitude, where the C library's
// conversion would pick the even one.
template <typename F>
F round_half_away(long double exact, F nearest) {
  if (std::isinf(nearest) || std::isnan(nearest) || (long double)nearest == exact) return nearest;
  F other = std::nextafter(nearest, exact < (long double)nearest ? F(-INFINITY) : F(INFINITY));
  if (std::isinf(other)) return nearest;
  long double below = exact - (long double)nearest, above = (long double)other - exact;
  if (std::fabs(below) == std::fabs(above) && std::fabs(other) > std::fabs(nearest)) return other;
  return nearest;
}

}  // namespace

int read_float_literal(char letter, char **cursor, uint8_t *bytes) {
  int size = letter == 'd' ? 8 : 4;
  char *p = *cursor;
  if (*p == ':') {
    // Hexadecimal image of the value, most significant byte first.
    ++p;
    int nibbles = 0;
    std::memset(bytes, 0, size_t(size));
    uint8_t tmp[16] = {};
    while (std::isxdigit((unsigned char)*p) && nibbles < 2 * size) {
      int d = std::isdigit((unsigned char)*p) ? *p - '0' : (*p | 0x20) - 'a' + 10;
      tmp[nibbles / 2] = uint8_t(tmp[nibbles / 2] | (nibbles % 2 ? d : d << 4));
      ++nibbles;
      ++p;
    }
    if (nibbles == 0) {
      as_error("bad floating literal: %s", "no digits");
      return -1;
    }
    // A short image is right-aligned.
    int used = (nibbles + 1) / 2;
    std::memcpy(bytes + size - used, tmp, size_t(used));
    if (nibbles % 2) {
      // Odd digit count: shift the image right by one nibble.
      uint64_t v = 0;
      for (int i = 0; i < size; ++i) v = v << 8 | bytes[i];
      v >>= 4;
      number_to_chars_bigendian(bytes, v, unsigned(size));
    }
    *cursor = p;
    return size;
  }
  // An optional "0f", "0d", "0r" style prefix.
  if (p[0] == '0' && std::strchr("fFdDrRsSeE", p[1]) != nullptr && p[1] != 0 &&
      (std::isdigit((unsigned char)p[2]) || p[2] == '-' || p[2] == '+' || p[2] == '.'))
    p += 2;
  char *end = nullptr;
  errno = 0;
  long double exact = std::strtold(p, &end);
  // Past even the 64-bit conversion's range: an overflow, unlike "inf".
  bool overflow = errno == ERANGE && std::isinf(exact);
  if (end == p) {
    as_error("bad floating literal: %s", "no digits");
    return -1;
  }
  uint64_t bits;
  if (std::isnan(exact)) {
    bits = letter == 'd' ? 0x7fffffffffffffff : 0x7fffffff;
  } else if (overflow ||
             (!std::isinf(exact) && std::fabs(exact) >= (letter == 'd' ? 0x1p1024L : 0x1p128L))) {
    // Too large for the format before any rounding: the invalid pattern.
    as_error("cannot create floating-point number");
    bits = letter == 'd' ? 0x7fffffffffffffff : 0x7fffffff;
  } else if (letter == 'd') {
    double v = round_half_away(exact, double(exact));
    std::memcpy(&bits, &v, 8);
  } else {
    float v = round_half_away(exact, float(exact));
    uint32_t b32;
    std::memcpy(&b32, &v, 4);
    bits = b32;
  }
  number_to_chars_bigendian(bytes, bits, unsigned(size));
  *cursor = end;
  return size;
}
