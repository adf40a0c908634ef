// Locale-independent character classes and the hex-digit table.  Every
// parser in the libraries and tools classifies bytes through these tables,
// so results never depend on the user's locale.
#pragma once

#include <array>
#include <cstdint>

// Class mask bits of _sch_istable.
enum : unsigned short {
  // Each class has a bit of its own, so one byte can be in several classes and a test can ask for
  // several at once; 0x1000 is the lowest bit still free.
  _sch_isblank = 0x001,
  _sch_iscntrl = 0x002,
  _sch_isdigit = 0x004,
  _sch_islower = 0x008,
  _sch_isprint = 0x010,
  _sch_ispunct = 0x020,
  _sch_isspace = 0x040,
  _sch_isupper = 0x080,
  _sch_isxdigit = 0x100,
  _sch_isidst = 0x200,
  _sch_isvsp = 0x400,
  _sch_isnvsp = 0x800,
};

namespace sch_detail {

constexpr unsigned short class_mask(unsigned c) {
  unsigned short m = 0;
  // Bytes from 128 up belong to no class, so every sch_is test is false for them. For 'A' (65) the
  // lines below set print, upper, xdigit and idst: 0x010 | 0x080 | 0x100 | 0x200 = 0x390.
  if (c >= 128) return 0;
  const bool upper = c >= 'A' && c <= 'Z';
  const bool lower = c >= 'a' && c <= 'z';
  const bool digit = c >= '0' && c <= '9';
  const bool print = c >= 32 && c <= 126;
  if (c == '\t' || c == ' ') m |= _sch_isblank;
  if (c < 32 || c == 127) m |= _sch_iscntrl;
  if (digit) m |= _sch_isdigit;
  if (lower) m |= _sch_islower;
  if (print) m |= _sch_isprint;
  // What is left of the printable characters, so '_' is in this class as well as in _sch_isidst.
  if (print && c != ' ' && !digit && !upper && !lower) m |= _sch_ispunct;
  if ((c >= 9 && c <= 13) || c == 32) m |= _sch_isspace;
  if (upper) m |= _sch_isupper;
  if (digit || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) m |= _sch_isxdigit;
  if (upper || lower || c == '_') m |= _sch_isidst;
  if (c == 10 || c == 13) m |= _sch_isvsp;
  // NUL counts here though it is not in _sch_isspace; apart from it, this class and _sch_isvsp
  // divide the six whitespace characters between them.
  if (c == 0 || c == 9 || c == 11 || c == 12 || c == 32) m |= _sch_isnvsp;
  return m;
}

// Calls F once for each byte value and narrows the result to T, so F has to stay within T's range.
// The constexpr tables below are filled at compile time and need no start-up code.
template <typename T, typename F>
constexpr std::array<T, 256> make_table(F f) {
  std::array<T, 256> t{};
  for (unsigned c = 0; c < 256; ++c) t[c] = static_cast<T>(f(c));
  return t;
}

constexpr unsigned hex_digit_value(unsigned c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 99 fits an unsigned char and lies outside 0-15, which is what hex_p relies on.
  return 99;
}

}  // namespace sch_detail

inline constexpr std::array<unsigned short, 256> _sch_istable =
    sch_detail::make_table<unsigned short>(sch_detail::class_mask);
inline constexpr std::array<unsigned char, 256> _sch_tolower =
    sch_detail::make_table<unsigned char>(
        [](unsigned c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
inline constexpr std::array<unsigned char, 256> _sch_toupper =
    sch_detail::make_table<unsigned char>(
        [](unsigned c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });

// Digit value of a byte: 0-15 for hex digits, 99 for anything else.
inline constexpr std::array<unsigned char, 256> _hex_value =
    sch_detail::make_table<unsigned char>(sch_detail::hex_digit_value);

// The table is constant; kept for callers that expect to initialise it.
void init_hex_table();

// The cast keeps the index within 0-255: a negative char such as -23 reads entry 233, and -1 reads
// entry 255, which has no class. One matching bit of MASK is enough; they need not all be set.
constexpr bool sch_test(int c, unsigned short mask) {
  return (_sch_istable[static_cast<unsigned char>(c)] & mask) != 0;
}
constexpr bool sch_isalpha(int c) { return sch_test(c, _sch_islower | _sch_isupper); }
constexpr bool sch_isalnum(int c) {
  return sch_test(c, _sch_islower | _sch_isupper | _sch_isdigit);
}
constexpr bool sch_isblank(int c) { return sch_test(c, _sch_isblank); }
constexpr bool sch_iscntrl(int c) { return sch_test(c, _sch_iscntrl); }
constexpr bool sch_isdigit(int c) { return sch_test(c, _sch_isdigit); }
constexpr bool sch_islower(int c) { return sch_test(c, _sch_islower); }
constexpr bool sch_isprint(int c) { return sch_test(c, _sch_isprint); }
constexpr bool sch_ispunct(int c) { return sch_test(c, _sch_ispunct); }
constexpr bool sch_isspace(int c) { return sch_test(c, _sch_isspace); }
constexpr bool sch_isupper(int c) { return sch_test(c, _sch_isupper); }
constexpr bool sch_isxdigit(int c) { return sch_test(c, _sch_isxdigit); }
constexpr bool sch_isidst(int c) { return sch_test(c, _sch_isidst); }
constexpr bool sch_isidnum(int c) { return sch_test(c, _sch_isidst | _sch_isdigit); }
constexpr bool sch_isvsp(int c) { return sch_test(c, _sch_isvsp); }
constexpr bool sch_isnvsp(int c) { return sch_test(c, _sch_isnvsp); }
// The result is the table's byte, so a negative argument does not come back unchanged: -1 gives
// 255.
constexpr int sch_tolower(int c) { return _sch_tolower[static_cast<unsigned char>(c)]; }
constexpr int sch_toupper(int c) { return _sch_toupper[static_cast<unsigned char>(c)]; }
constexpr unsigned hex_value(int c) { return _hex_value[static_cast<unsigned char>(c)]; }
constexpr bool hex_p(int c) { return hex_value(c) != 99; }
