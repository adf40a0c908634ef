// The Rust lexer's number literals: the extents the scanner gives, by hand
// for the shapes of each kind, and against the literal grammar written as a
// POSIX pattern for every short string over the characters that matter.
#include <gtest/gtest.h>
#include <regex.h>

#include <string>

#include "zek/lang/rust/rust_exp.h"

namespace {

struct number_case {
  const char *text;
  int end;
  bool is_integer;
  int float_suffix;
  int int_digits_end;
  int int_suffix;
};

constexpr number_case cases[] = {
    {"0", 1, true, -1, 1, -1},           {"1_000 ", 5, true, -1, 5, -1},
    {"42u8", 4, true, -1, 2, 2},         {"7usize+", 6, true, -1, 1, 1},
    {"3i128", 1, true, -1, 1, -1},       {"3i3", 1, true, -1, 1, -1},
    {"0x1f32", 6, true, -1, 6, -1},      {"0xFFi64", 7, true, -1, 4, 4},
    {"0x", 1, true, -1, 1, -1},          {"0o78", 3, true, -1, 3, -1},
    {"0b102", 4, true, -1, 4, -1},       {"0b_1u16", 7, true, -1, 4, 4},
    {"1.5", 3, false, -1, -1, -1},       {"1.5e-3f32", 9, false, 6, -1, -1},
    {"1.5e", 3, false, -1, -1, -1},      {"2e10", 4, false, -1, -1, -1},
    {"2E+1_0f64)", 9, false, 6, -1, -1}, {"2e", 1, true, -1, 1, -1},
    {"1.", 2, false, -1, -1, -1},        {"1..2", 2, false, -1, -1, -1},
    {"1.foo", 2, false, -1, -1, -1},     {"1._5", 2, false, -1, -1, -1},
    {"1f32", 1, true, -1, 1, -1},        {"1.0f6", 3, false, -1, -1, -1},
};

class RustNumberScanTest : public ::testing::TestWithParam<number_case> {};

TEST_P(RustNumberScanTest, Extent) {
  const number_case &c = GetParam();
  rust_number_extent x = rust_scan_number(c.text);
  EXPECT_EQ(x.end, c.end);
  EXPECT_EQ(x.is_integer, c.is_integer);
  EXPECT_EQ(x.float_suffix, c.float_suffix);
  EXPECT_EQ(x.int_digits_end, c.int_digits_end);
  EXPECT_EQ(x.int_suffix, c.int_suffix);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RustNumberScanTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<number_case> &param) {
                           return "case" + std::to_string(param.index);
                         });

// The literal grammar as a POSIX extended pattern: groups 3 and 4 are the
// float suffixes, 5 the integer's digits, 6 its suffix.
constexpr char grammar[] =
    "^([0-9][0-9_]*\\.[0-9][0-9_]*([eE][-+]?[0-9][0-9_]*)?(f32|f64)?|[0-9][0-9_]*[eE][-+]?[0-9]"
    "[0-9_]*(f32|f64)?|[0-9][0-9_]*\\.|(0x[a-fA-F0-9_]+|0o[0-7_]+|0b[01_]+|[0-9][0-9_]*)([iu]"
    "(size|8|16|32|64))?)";

TEST(RustNumberScan, AgreesWithTheGrammarOnShortStrings) {
  regex_t re;
  ASSERT_EQ(regcomp(&re, grammar, REG_EXTENDED), 0);
  const std::string alphabet = "0_.ef32i8xb+";
  std::string text;
  int compared = 0;
  // Every string of up to five characters after a leading digit.
  auto visit = [&](auto &&self, size_t depth) -> void {
    regmatch_t m[8];
    ASSERT_EQ(regexec(&re, text.c_str(), 8, m, 0), 0) << text;
    rust_number_extent x = rust_scan_number(text.c_str());
    const int suffix = m[3].rm_so != -1 ? m[3].rm_so : m[4].rm_so != -1 ? m[4].rm_so : -1;
    ASSERT_EQ(x.end, m[0].rm_eo) << text;
    ASSERT_EQ(x.is_integer, m[5].rm_so != -1) << text;
    if (x.is_integer) {
      ASSERT_EQ(x.int_digits_end, m[5].rm_eo) << text;
      ASSERT_EQ(x.int_suffix, m[6].rm_so) << text;
    } else {
      ASSERT_EQ(x.float_suffix, suffix) << text;
    }
    ++compared;
    if (depth == 5) return;
    for (char c : alphabet) {
      text.push_back(c);
      self(self, depth + 1);
      text.pop_back();
    }
  };
  for (char first : {'0', '1'}) {
    text.assign(1, first);
    visit(visit, 0);
  }
  regfree(&re);
  EXPECT_GT(compared, 500000);
}

}  // namespace
