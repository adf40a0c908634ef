// The printf format parser: pieces, argument classes, escapes and errors.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/param_name.h"
#include "zeksupport/format.h"
#include "zeksupport/tests/test_handlers.h"

namespace {

// Pieces written as "class:text" joined by "|", or "error:MESSAGE".
struct FormatCase {
  const char *name;
  const char *format;
  bool extensions;
  const char *pieces;
};

const char *class_name(argclass c) {
  static const char *const names[] = {"lit",  "int",  "long", "llong", "size", "ptr", "str",
                                      "wstr", "wchr", "dbl",  "ldbl",  "d32",  "d64", "d128"};
  return names[c];
}

std::string describe(const char *format, bool extensions) {
  try {
    const char *p = format;
    printf_pieces pieces(&p, extensions);
    std::string out;
    for (const printf_piece &piece : pieces) {
      if (!out.empty()) out += "|";
      out += class_name(piece.argclass);
      if (piece.n_int_args) out += "*" + std::to_string(piece.n_int_args);
      out += std::string(":") + piece.string;
    }
    return out;
  } catch (const zek_exception_error &e) {
    return std::string("error:") + e.what();
  }
}

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, Pieces) {
  const FormatCase &c = GetParam();
  EXPECT_EQ(describe(c.format, c.extensions), c.pieces);
}

const char inappropriate_f[] = "error:Inappropriate modifiers to format specifier 'f' in printf";
const char incomplete[] = "error:Incomplete format specifier at end of format string";

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTable,
    ::testing::Values(
        FormatCase{"literal", "abc", false, "lit:abc"}, FormatCase{"empty", "", false, ""},
        FormatCase{"int then percent", "%d%%x", false, "int:%d|lit:%%x"},
        FormatCase{"lf rejected", "%5.2lf", false, inappropriate_f},
        FormatCase{"star ext", "%*.*s", true, "str*2:%*.*s"},
        FormatCase{"star plain", "%*.*s", false,
                   "error:`*' not supported for precision or width in printf"},
        FormatCase{"wide string", "%ls", false, "wstr:%s"},
        FormatCase{"wide char", "%-8lc", false, "wchr:%-8s"},
        FormatCase{"lls rejected", "%lls", false,
                   "error:Inappropriate modifiers to format specifier 's' in printf"},
        FormatCase{"size", "%zu", false, "size:%zu"}, FormatCase{"short", "%hd", false, "int:%hd"},
        FormatCase{"long double", "%Lf", false, "ldbl:%Lf"},
        FormatCase{"dec128", "%DDf", false, "d128:%DDf"},
        FormatCase{"dec64", "%Dg", false, "d64:%Dg"}, FormatCase{"dec32", "%He", false, "d32:%He"},
        FormatCase{"H int", "%Hd", false, "int:%Hd"},
        FormatCase{"Ld rejected", "%Ld", false,
                   "error:Inappropriate modifiers to format specifier 'd' in printf"},
        FormatCase{"I64", "%I64d", false, "llong:%I64d"},
        FormatCase{"I32", "%I32d", false, "error:Unrecognized format specifier 'I' in printf"},
        FormatCase{"plus u", "%+u", false,
                   "error:Inappropriate modifiers to format specifier 'u' in printf"},
        FormatCase{"hash u", "%#u", false,
                   "error:Inappropriate modifiers to format specifier 'u' in printf"},
        FormatCase{"hash x", "%#x", false, "int:%#x"},
        FormatCase{"plus d", "%+d", false, "int:%+d"},
        FormatCase{"p bracket ext", "%p[", true, "ptr:%p["},
        FormatCase{"p bracket plain", "%p[", false, "ptr:%p|lit:["},
        FormatCase{"p F ext", "a%pFb", true, "lit:a|ptr:%pF|lit:b"},
        FormatCase{"trailing percent", "%", false, incomplete},
        FormatCase{"trailing dash", "%-", false, incomplete},
        FormatCase{"trailing l", "%l", false, incomplete},
        FormatCase{"n rejected", "%n", false, "error:Format specifier `n' not supported in printf"},
        FormatCase{"unknown", "%y", false, "error:Unrecognized format specifier 'y' in printf"},
        FormatCase{"c with precision", "%.2c", false,
                   "error:Inappropriate modifiers to format specifier 'c' in printf"},
        FormatCase{"p with l", "%lp", false,
                   "error:Inappropriate modifiers to format specifier 'p' in printf"},
        FormatCase{"p with H", "%Hp", false,
                   "error:Inappropriate modifiers to format specifier 'p' in printf"},
        FormatCase{"p with DD", "%-4DDp", false,
                   "error:Inappropriate modifiers to format specifier 'p' in printf"},
        FormatCase{"p with z", "%zp", false,
                   "error:Inappropriate modifiers to format specifier 'p' in printf"},
        FormatCase{"long long", "%llx", false, "llong:%llx"},
        FormatCase{"long", "%-10ld", false, "long:%-10ld"},
        FormatCase{"z with s", "%zs", false, "str:%zs"},
        FormatCase{"escape in user format", "a\\tb\",", false, "lit:a\tb"},
        FormatCase{"bad escape", "a\\q", false,
                   "error:Unrecognized escape character \\q in format string."},
        FormatCase{"every escape letter", "\\a\\b\\e\\f\\n\\r\\t\\v\\\\\\\"", false,
                   "lit:\a\b\033\f\n\r\t\v\\\""},
        FormatCase{"octal is no escape", "a\\101", false,
                   "error:Unrecognized escape character \\1 in format string."},
        FormatCase{"hex is no escape", "\\x41", false,
                   "error:Unrecognized escape character \\x in format string."},
        FormatCase{"upper e is no escape", "\\E", false,
                   "error:Unrecognized escape character \\E in format string."},
        FormatCase{"escape ignored with ext", "a\\q", true, "lit:a\\q"}),
    testsupport::param_names(&FormatCase::name));

TEST(FormatPosition, StopsAtClosingQuote) {
  const char *text = "a\\tb\", rest";
  printf_pieces pieces(&text, false);
  EXPECT_STREQ(text, "\", rest");
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_STREQ(pieces[0].string, "a\tb");
}

TEST(FormatPosition, ExtensionsTakeTheWholeString) {
  const char *text = "x\"y";
  printf_pieces pieces(&text, true);
  EXPECT_EQ(*text, '\0');
  EXPECT_STREQ(pieces[0].string, "x\"y");
}

}  // namespace
