// Tests of the report line buffer: its own formatter must print exactly what
// the C library prints for every format the reports hand it, fast path or
// not, and the fixed-width helpers must pad and cut as the formats they
// replace ("%08lx", "%-20s", "%18s").
#include "libtools/text_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <functional>
#include <string>

#include "tests/support/param_name.h"

namespace {

// Compares the line buffer's text with what vsnprintf makes of the same format and arguments, then
// checks the fixed-width helpers, growth and writing against literal text. This helper supplies
// the reference. It cuts its result at 511 characters, so a case must stay shorter; the longest
// here, "%300s|", gives 301.
std::string c_library(const char *format, ...) {
  va_list args;
  va_start(args, format);
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Hidden from the compiler's format checks, which refuse a literal null.
const char *volatile null_text = nullptr;

// The expected text is computed when the case is built, while the call on the line waits in a
// function until the test runs.
struct format_case {
  const char *name;
  std::function<void(text_line &)> ours;
  std::string expected;
};

class TextLineFormat : public testing::TestWithParam<format_case> {};

TEST_P(TextLineFormat, PrintsAsTheCLibrary) {
  text_line line;
  // The text already present shows that formatting appends instead of starting the line over.
  line.add("<");
  GetParam().ours(line);
  EXPECT_EQ(line.str(), "<" + GetParam().expected);
}

// Expands one argument list twice, for the line and for the reference, so the two sides cannot
// receive different input. The lambda captures nothing, so local variables cannot be passed.
#define CASE(name, ...)                                                           \
  format_case {                                                                   \
    name, [](text_line &out) { out.format(__VA_ARGS__); }, c_library(__VA_ARGS__) \
  }

// The edge values are those where a hand-written converter can differ: INT_MIN and LONG_MIN have
// no positive counterpart in their type, zero must still print a digit, and "%#x" of zero prints
// no prefix.
INSTANTIATE_TEST_SUITE_P(
    Formats, TextLineFormat,
    testing::Values(CASE("literal", "no conversion at all"), CASE("percent", "100%% %s", "sure"),
                    CASE("register", "%%%s", "o7"), CASE("int_min", "%d", INT_MIN),
                    CASE("int_zero", "%d", 0), CASE("long_min", "%ld", LONG_MIN),
                    CASE("unsigned_max", "%u", UINT_MAX), CASE("hex_zero", "%x", 0u),
                    CASE("alternate_hex_zero", "%#x", 0u),
                    CASE("alternate_hex", "%%hi(%#x)", 0x3fc00u),
                    CASE("alternate_long_hex", "%#lx", ULONG_MAX),
                    CASE("unsigned_long", "%lu", ULONG_MAX), CASE("char", "%%fcc%c", '3'),
                    CASE("two_strings", "%s%s", "", "|"), CASE("null_string", "[%s]", null_text),
                    CASE("width_falls_back", "%-16d  ", 42), CASE("padded_hex", "%08lx", 0xabcUL),
                    CASE("precision_falls_back", "%.3s", "abcdef"),
                    CASE("alternate_decimal_falls_back", "%#o", 8u),
                    CASE("long_text_falls_back", "%300s|", "x")),
    testsupport::param_names(&format_case::name));

#undef CASE

TEST(TextLine, FormatReturnsWhatItAdded) {
  text_line line;
  line.add("ab");
  // Turns plain arguments into the va_list that vformat takes.
  auto vformat = [&](const char *format, ...) {
    va_list args;
    va_start(args, format);
    int n = line.vformat(format, args);
    va_end(args);
    return n;
  };
  // The count is what this call added, not the length of the line: "%g0" is 3 although the line
  // now holds 5.
  EXPECT_EQ(vformat("%%%s", "g0"), 3);
  EXPECT_EQ(vformat("%5d", 7), 5);
  EXPECT_EQ(line.str(), "ab%g0    7");
}

// The digit count is both minimum and maximum: 0xab in 4 gains zeros and becomes 00ab, while
// 0x123456789 in 8 loses its leading 1.
TEST(TextLine, HexKeepsTheLowDigits) {
  text_line line;
  line.add_hex(0xab, 4);
  line.add(' ');
  line.add_hex(0x123456789, 8);
  line.add(' ');
  line.add_hex(~uint64_t{0}, 16);
  EXPECT_EQ(line.str(), "00ab 23456789 ffffffffffffffff");
}

// The arguments are value, base and least width. 8 in base 8 is "10", which already fills its
// width of 2, and zero without a width prints one digit.
TEST(TextLine, UnsignedPadsButNeverCuts) {
  text_line line;
  line.add_unsigned(0x1234, 16, 8);
  line.add(' ');
  line.add_unsigned(0x123456789, 16, 8);
  line.add(' ');
  line.add_unsigned(8, 8, 2);
  line.add(' ');
  line.add_unsigned(1234567, 10, 4);
  line.add(' ');
  line.add_unsigned(0, 10);
  EXPECT_EQ(line.str(), "00001234 123456789 10 1234567 0");
}

TEST(TextLine, PaddingOnEitherSide) {
  text_line line;
  line.add_left("name", 8);
  line.add('|');
  line.add_right("FUNC", 8);
  line.add('|');
  line.add_left("a_long_symbol_name", 4);
  line.add('|');
  line.add_right("OBJECT", 2);
  EXPECT_EQ(line.str(), "name    |    FUNC|a_long_symbol_name|OBJECT");
}

// A line longer than the buffer it starts in keeps every character across
// each move, whichever kind of add crosses the boundary; cleared, it is
// filled again from the start.
TEST(TextLine, KeepsItsTextAsItGrows) {
  text_line line;
  std::string expected;
  // The second round reuses the buffer that the first one grew.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 400; ++i) {
      switch (i % 6) {
        case 0:
          line.add("piece");
          expected += "piece";
          break;
        case 1:
          line.add(static_cast<char>('a' + i % 26));
          expected += static_cast<char>('a' + i % 26);
          break;
        case 2:
          line.add_spaces(static_cast<size_t>(i % 7));
          expected.append(static_cast<size_t>(i % 7), ' ');
          break;
        case 3:
          line.add_hex(static_cast<uint64_t>(i), 20);
          expected += c_library("%020x", static_cast<unsigned>(i));
          break;
        case 4:
          line.format("%d:%s|", -i, "x");
          expected += c_library("%d:%s|", -i, "x");
          break;
        default:
          // This branch runs 66 times a round and so adds 19,800 characters.
          line.add(std::string(300, static_cast<char>('0' + i % 10)));
          expected.append(300, static_cast<char>('0' + i % 10));
          break;
      }
    }
    ASSERT_EQ(line.size(), expected.size());
    EXPECT_EQ(line.str(), expected);
    line.clear();
    expected.clear();
    EXPECT_TRUE(line.empty());
  }
}

TEST(TextLine, WriteEmptiesTheLine) {
  text_line line;
  line.add("one line\n");
  std::FILE *sink = std::tmpfile();
  ASSERT_NE(sink, nullptr);
  line.write(sink);
  EXPECT_TRUE(line.empty());
  line.write(sink);  // nothing more
  std::rewind(sink);
  // The zeroed array, read to one less than its size, keeps a null after the text.
  char text[32] = {};
  // Nine bytes are one copy of the line with its newline, so the second write added nothing.
  EXPECT_EQ(std::fread(text, 1, sizeof text - 1, sink), 9u);
  EXPECT_STREQ(text, "one line\n");
  std::fclose(sink);
}

}  // namespace
