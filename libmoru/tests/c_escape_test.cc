// Tests of the C escape decoder under the dialects its users speak: every
// escape kind, the digit limits, the value bits and the ends of the text.
#include "libmoru/c_escape.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A full C dialect with 32-bit values, like the preprocessor's.
constexpr c_escape_rules c_rules = {
    .control_letters = "abeEfnrtv",
    .octal_digits = 3,
    .octal_takes_8_9 = false,
    .hex = true,
    .hex_upper_x = false,
    .universal = true,
    .value_bits = 32,
};

// The assembler's strings: fewer letters, decimal digits read as octal,
// \X, and bytes.
constexpr c_escape_rules byte_rules = {
    .control_letters = "bfnrtv",
    .octal_digits = 3,
    .octal_takes_8_9 = true,
    .hex = true,
    .hex_upper_x = true,
    .universal = false,
    .value_bits = 8,
};

// Letters only: no numeric escapes at all.
constexpr c_escape_rules letter_rules = {
    .control_letters = "bfnrt",
    .octal_digits = 0,
    .octal_takes_8_9 = false,
    .hex = false,
    .hex_upper_x = false,
    .universal = false,
    .value_bits = 64,
};

struct EscapeCase {
  const char *name;
  const c_escape_rules *rules;
  std::string text;  // after the backslash
  size_t bound;      // characters of TEXT visible; npos: NUL-terminated
  c_escape_kind kind;
  uint64_t value;
  int digits;
  bool overflow;
  size_t consumed;
};

constexpr size_t nul = std::string::npos;
using k = c_escape_kind;

const EscapeCase cases[] = {
    // Each control letter of the full dialect.
    {"a", &c_rules, "a", nul, k::control, 7, 0, false, 1},
    {"b", &c_rules, "b", nul, k::control, 8, 0, false, 1},
    {"e", &c_rules, "e", nul, k::control, 27, 0, false, 1},
    {"E", &c_rules, "E", nul, k::control, 27, 0, false, 1},
    {"f", &c_rules, "f", nul, k::control, 12, 0, false, 1},
    {"n", &c_rules, "nq", nul, k::control, 10, 0, false, 1},
    {"r", &c_rules, "r", nul, k::control, 13, 0, false, 1},
    {"t", &c_rules, "t", nul, k::control, 9, 0, false, 1},
    {"v", &c_rules, "v", nul, k::control, 11, 0, false, 1},
    // A letter the dialect does not list stands for itself.
    {"a_unlisted", &byte_rules, "a", nul, k::other, 'a', 0, false, 1},
    {"v_unlisted", &letter_rules, "v", nul, k::other, 'v', 0, false, 1},
    {"quote", &c_rules, "\"", nul, k::other, '"', 0, false, 1},
    {"backslash", &c_rules, "\\", nul, k::other, '\\', 0, false, 1},
    {"newline", &c_rules, "\nx", nul, k::other, '\n', 0, false, 1},
    {"high_byte", &c_rules, "\xe9", nul, k::other, 0xe9, 0, false, 1},
    {"nul_inside_bound", &c_rules, std::string("\0a", 2), 2, k::other, 0, 0, false, 1},
    // Octal: at most three digits, 8 and 9 only where the dialect says.
    {"octal_101", &c_rules, "101", nul, k::octal, 65, 3, false, 3},
    {"octal_stops_after_3", &c_rules, "1018", nul, k::octal, 65, 3, false, 3},
    {"octal_777", &c_rules, "777", nul, k::octal, 511, 3, false, 3},
    {"octal_stops_at_8", &c_rules, "18", nul, k::octal, 1, 1, false, 1},
    {"octal_8_is_other", &c_rules, "8", nul, k::other, '8', 0, false, 1},
    {"octal_takes_9", &byte_rules, "19", nul, k::octal, 17, 2, false, 2},
    {"octal_bytes_wrap", &byte_rules, "777", nul, k::octal, 0xff, 3, true, 3},
    {"octal_999", &byte_rules, "999", nul, k::octal, 657 & 0xff, 3, true, 3},
    {"octal_bounded", &c_rules, "123", 2, k::octal, 10, 2, false, 2},
    {"digit_without_octal", &letter_rules, "12", nul, k::other, '1', 0, false, 1},
    // Hex: every digit, reduced to the value bits.
    {"hex_41", &c_rules, "x41g", nul, k::hex, 0x41, 2, false, 3},
    {"hex_mixed_case", &c_rules, "xaBcD", nul, k::hex, 0xabcd, 4, false, 5},
    {"hex_8_digits", &c_rules, "xffffffff", nul, k::hex, 0xffffffff, 8, false, 9},
    {"hex_9_digits", &c_rules, "x123456789", nul, k::hex, 0x23456789, 9, true, 10},
    {"hex_leading_zeros", &c_rules, "x000000000041", nul, k::hex, 0x41, 12, false, 13},
    {"hex_none", &c_rules, "xg", nul, k::hex, 0, 0, false, 1},
    {"hex_none_at_end", &c_rules, "x", nul, k::hex, 0, 0, false, 1},
    {"hex_bounded", &c_rules, "x414", 3, k::hex, 0x41, 2, false, 3},
    {"hex_bytes_wrap", &byte_rules, "x141", nul, k::hex, 0x41, 3, true, 4},
    {"hex_upper_x", &byte_rules, "X7f", nul, k::hex, 0x7f, 2, false, 3},
    {"upper_x_is_other", &c_rules, "X7f", nul, k::other, 'X', 0, false, 1},
    {"x_without_hex", &letter_rules, "x41", nul, k::other, 'x', 0, false, 1},
    // Universal names: up to 4 and 8 digits.
    {"u_4", &c_rules, "u00e9", nul, k::universal, 0xe9, 4, false, 5},
    {"u_stops_after_4", &c_rules, "u00e9f", nul, k::universal, 0xe9, 4, false, 5},
    {"u_short", &c_rules, "u12z", nul, k::universal, 0x12, 2, false, 3},
    {"U_8", &c_rules, "U0001f600", nul, k::universal, 0x1f600, 8, false, 9},
    {"U_stops_after_8", &c_rules, "U0001f6001", nul, k::universal, 0x1f600, 8, false, 9},
    {"u_none", &c_rules, "uq", nul, k::universal, 0, 0, false, 1},
    {"u_without_universal", &byte_rules, "u0041", nul, k::other, 'u', 0, false, 1},
    // The end of the text: nothing consumed.
    {"end_nul", &c_rules, "", nul, k::end, 0, 0, false, 0},
    {"end_bound", &c_rules, "n", 0, k::end, 0, 0, false, 0},
};

class DecodeCEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(DecodeCEscape, KindValueAndReach) {
  const EscapeCase &c = GetParam();
  const char *text = c.text.c_str();
  const char *end = c.bound == nul ? nullptr : text + c.bound;
  const c_escape e = decode_c_escape(text, end, *c.rules);
  EXPECT_EQ(e.kind, c.kind);
  EXPECT_EQ(e.value, c.value);
  EXPECT_EQ(e.digits, c.digits);
  EXPECT_EQ(e.overflow, c.overflow);
  EXPECT_EQ(size_t(e.next - text), c.consumed);
  EXPECT_EQ(e.letter, c.kind == k::end ? '\0' : c.text[0]);
}

INSTANTIATE_TEST_SUITE_P(Table, DecodeCEscape, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<EscapeCase> &param) {
                           return std::string(param.param.name);
                         });

// 64-bit values wrap without losing the low digits, and say so.
TEST(DecodeCEscapeWide, SixtyFourBitHexWraps) {
  constexpr c_escape_rules wide = {"", 3, false, true, false, true, 64};
  const char *text = "x1ffffffffffffffff";
  const c_escape e = decode_c_escape(text, nullptr, wide);
  EXPECT_EQ(e.value, ~uint64_t(0));
  EXPECT_TRUE(e.overflow);
  EXPECT_EQ(e.digits, 17);
  const c_escape fits = decode_c_escape("xffffffffffffffff", nullptr, wide);
  EXPECT_EQ(fits.value, ~uint64_t(0));
  EXPECT_FALSE(fits.overflow);
}

}  // namespace
