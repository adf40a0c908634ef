// Numbers and addresses in the print-cell ring.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zeksupport/print_utils.h"
#include "zeksupport/tests/test_handlers.h"

namespace {

using zekstest::ProblemTest;
using zekstest::raised;

// Feeds fixed numbers to the formatting functions and compares the exact text that comes back. The
// table test builds its rows first and compares them in one loop, so a wrong row is reported by
// name and the rest still run. The other tests cover refused arguments and how long a returned
// pointer keeps its text, since results live in a shared ring of sixteen cells.
struct TextCase {
  const char *name;
  // A std::string copy, because the table has more rows than the ring has cells: a kept pointer
  // from an early row would show a later row's text by the time the loop runs.
  std::string text;
  const char *expected;
};

TEST(PrintCells, Formats) {
  const TextCase cases[] = {
      {"zero", unsigned_decimal_string(0), "0"},
      {"1e9", unsigned_decimal_string(1000000000), "1000000000"},
      {"max", unsigned_decimal_string(UINT64_MAX), "18446744073709551615"},
      {"min signed", signed_decimal_string(INT64_MIN), "-9223372036854775808"},
      {"negative", signed_decimal_string(-42), "-42"},
      {"dec width", integer_string(5, 10, true, 3, true), "005"},
      {"dec width two groups", integer_string(1000000000, 10, false, 12, true), "001000000000"},
      {"dec negative", integer_string(static_cast<uint64_t>(-7), 10, true, 0, true), "-7"},
      {"octal", integer_string(8, 8, false, 0, true), "010"},
      {"octal bare", integer_string(8, 8, false, 0, false), "10"},
      {"octal zero", integer_string(0, 8, false, 3, true), "  0"},
      {"octal zero bare", integer_string(0, 8, false, 3, false), "  0"},
      {"octal max", integer_string(UINT64_MAX, 8, false, 0, true), "01777777777777777777777"},
      {"hex width", integer_string(255, 16, false, 4, true), "0x00ff"},
      {"hex width bare", integer_string(255, 16, false, 4, false), "00ff"},
      {"hex no width", integer_string(255, 16, false, 0, true), "0xff"},
      {"padded 2", padded_hex_string(0x1234, 2), "1234"},
      {"padded 2 masks", padded_hex_string(0x1ffff, 2), "ffff"},
      {"padded 4", padded_hex_string(0x1ffff, 4), "0001ffff"},
      {"padded 8", padded_hex_string(0x1ffff, 8), "000000000001ffff"},
      {"digits 2", hex_digits_string(0x12345, 2), "2345"},
      {"digits 8", hex_digits_string(0x100000000ULL, 8), "100000000"},
      {"prefixed", prefixed_hex_string(0), "0x0"},
      {"custom", hex_string_custom(0xab, 4), "0x00ab"},
      {"padded address", padded_address_string(0x10), "0x0000000000000010"},
      {"address", address_string(0x10), "0x10"},
  };
  for (const auto &c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST_F(ProblemTest, HexCustomLimitAndBadRadix) {
  // Two characters of prefix and 47 digits make 49, the longest result accepted; one more digit is
  // refused below.
  std::string wide = hex_string_custom(1, 47);
  EXPECT_EQ(wide.size(), 49u);
  EXPECT_EQ(wide.substr(0, 2), "0x");
  EXPECT_EQ(wide.back(), '1');
  EXPECT_EQ(raised([] { hex_string_custom(1, 48); }),
            "hex_string_custom: insufficient space to store result");
  // Radix 2 is not supported and raises an internal error instead of returning text.
  EXPECT_EQ(raised([] { integer_string(1, 2, false, 0, true); }),
            "failed internal consistency check");
}

TEST(PrintCells, SeventeenthCallReusesFirstCell) {
  reset_print_cells();
  const char *first = unsigned_decimal_string(1);
  // Fifteen more calls bring the total to sixteen, so the first text must still be intact.
  for (int i = 2; i <= 16; ++i) unsigned_decimal_string(static_cast<uint64_t>(i));
  EXPECT_STREQ(first, "1");
  const char *seventeenth = unsigned_decimal_string(17);
  EXPECT_EQ(first, seventeenth);
  // The old pointer now reads the new text, so callers must copy a result they keep longer.
  EXPECT_STREQ(first, "17");
}

}  // namespace
