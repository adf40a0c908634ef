// Decimal literals go through the C library's correctly rounded
// conversion; ":hex" gives the bytes of the literal directly.
#include "assembler/float_literals.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assembler/fixups.h"
#include "assembler/messages.h"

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
  if (letter == 'd') {
    double v = std::strtod(p, &end);
    if (end == p) {
      as_error("bad floating literal: %s", "no digits");
      return -1;
    }
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    number_to_chars_bigendian(bytes, bits, 8);
  } else {
    float v = std::strtof(p, &end);
    if (end == p) {
      as_error("bad floating literal: %s", "no digits");
      return -1;
    }
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    number_to_chars_bigendian(bytes, bits, 4);
  }
  *cursor = end;
  return size;
}
