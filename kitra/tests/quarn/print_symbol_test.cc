// Names printed in a column: control characters as two columns, multibyte
// characters of the locale as one, cut at the width unless wide, padded
// when the width is negative.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "quarn/quarn.h"
#include "tests/support/param_name.h"

namespace {

struct SymbolCase {
  const char *name;
  const char *locale;
  int width;
  bool wide;
  const char *symbol;
  const char *printed;
  int columns;
};

const SymbolCase k_cases[] = {
    {"short padded", "C", -17, false, "abc", "abc              ", 17},
    {"long cut", "C", -17, false, "abcdefghijklmnopqrst", "abcdefghijklmnopq", 17},
    {"long wide", "C", -17, true, "abcdefghijklmnopqrst", "abcdefghijklmnopqrst", 20},
    {"newline caret", "C", 25, false, "a\nb", "a^Jb", 4},
    {"caret needs two columns", "C", 2, false, "a\x01", "a", 1},
    // "é" and "ü" in UTF-8: one column each, their bytes kept together.
    {"utf8 one column each", "C.utf8", -6, false, "caf\xc3\xa9", "caf\xc3\xa9  ", 6},
    {"utf8 cut by characters", "C.utf8", 3, false, "\xc3\xbc\xc3\xbc\xc3\xbc\xc3\xbc",
     "\xc3\xbc\xc3\xbc\xc3\xbc", 3},
    {"utf8 invalid byte alone", "C.utf8", 4, false,
     "a\xff"
     "b",
     "a\xff"
     "b",
     3},
    {"c locale bytes", "C", 3, false, "\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3", 3},
};

class PrintSymbol : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(PrintSymbol, Columns) {
  const SymbolCase &c = GetParam();
  ASSERT_NE(setlocale(LC_CTYPE, c.locale), nullptr);
  opts.wide = c.wide ? 1 : 0;
  flush_output();
  testing::internal::CaptureStdout();
  int columns = print_symbol(c.width, c.symbol);
  flush_output();
  std::string printed = testing::internal::GetCapturedStdout();
  setlocale(LC_CTYPE, "C");
  opts.wide = 0;
  EXPECT_EQ(printed, c.printed);
  EXPECT_EQ(columns, c.columns);
}

INSTANTIATE_TEST_SUITE_P(Names, PrintSymbol, ::testing::ValuesIn(k_cases),
                         [](const ::testing::TestParamInfo<SymbolCase> &param) {
                           return testsupport::param_name(param.param.name);
                         });

}  // namespace
