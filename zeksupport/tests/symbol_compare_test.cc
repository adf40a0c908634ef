// Whitespace-insensitive name comparison, ABI tags, "::" and operators.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/param_name.h"
#include "zeksupport/symbol_compare.h"

namespace {

// Checks how a stored symbol name is compared with the text a user looks up. The parameterized
// table runs one comparison per row, where 0 is a match and 1 is not, across two match modes and
// two languages. Separate tests cover case folding, the report of skipped ABI tags, the three-way
// ordering and the small scanners for tags and operator tokens.
struct CompareCase {
  const char *name;
  const char *stored;
  const char *lookup;
  strncmp_iw_mode mode;
  language lang;
  int result;
};

class CompareTable : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTable, Result) {
  const CompareCase &c = GetParam();
  // The lookup length is passed separately, so it has to be measured from the same string.
  EXPECT_EQ(compare_names_with_mode(c.stored, c.lookup, std::strlen(c.lookup), c.mode, c.lang),
            c.result);
}

constexpr auto N = match_normal;
constexpr auto P = match_params;
constexpr auto MIN = language_minimal;
constexpr auto CXX = language_cplus;

// Several rows differ only in mode: "foobar" matches "foo" as a plain prefix in match_normal, but
// match_params wants the whole name and lets only a parameter list be left out. Likewise
// "operator<" matches "operator<=" in the first mode and not in the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareTable,
    ::testing::Values(
        CompareCase{"blank in params", "foo(int, char)", "foo(int,char)", P, MIN, 0},
        CompareCase{"params omitted", "foo(int)", "foo", P, MIN, 0},
        CompareCase{"longer identifier", "foo_bar", "foo", P, MIN, 1},
        CompareCase{"prefix normal", "foobar", "foo", N, MIN, 0},
        CompareCase{"prefix params", "foobar", "foo", P, MIN, 1},
        CompareCase{"scope spaced", "A :: B", "A::B", P, CXX, 0},
        CompareCase{"scope single colon", "A::B", "A:B", P, CXX, 1},
        CompareCase{"abi tag params", "f[abi:cxx11](int)", "f(int)", P, CXX, 0},
        CompareCase{"abi tag normal", "f[abi:cxx11](int)", "f(int)", N, CXX, 0},
        CompareCase{"operator spaced normal", "operator< (int)", "operator <", N, CXX, 0},
        CompareCase{"operator spaced params", "operator< (int)", "operator <", P, CXX, 0},
        CompareCase{"operator prefix normal", "operator<=", "operator<", N, CXX, 0},
        CompareCase{"operator prefix params", "operator<=", "operator<", P, CXX, 1},
        CompareCase{"operator identifier", "operator<", "operatorX", N, CXX, 1},
        CompareCase{"lookup longer", "foo", "foobar", N, MIN, 1},
        CompareCase{"blank between words kept", "unsigned int", "unsignedint", P, MIN, 1}),
    testsupport::param_names(&CompareCase::name));

TEST(Compare, CaseInsensitive) {
  // This setting is global, so it is switched back on below; left off, it would change comparisons
  // in tests that run later.
  case_sensitivity = case_sensitive_off;
  EXPECT_EQ(compare_ignoring_whitespace("FOO", "foo"), 0);
  case_sensitivity = case_sensitive_on;
  EXPECT_EQ(compare_ignoring_whitespace("FOO", "foo"), 1);
}

TEST(Compare, AbiTagRangeReported) {
  const char *stored = "f[abi:cxx11](int)";
  completion_match_for_lcd record;
  // The last 6 is the length of "f(int)". The match succeeds by skipping the tag, and the record
  // keeps what was skipped.
  EXPECT_EQ(compare_names_with_mode(stored, "f(int)", 6, P, CXX, &record), 0);
  ASSERT_EQ(record.ignored_ranges.size(), 1u);
  EXPECT_EQ(std::string(record.ignored_ranges[0].first, record.ignored_ranges[0].second),
            "[abi:cxx11]");
  completion_match_for_lcd trailing;
  // The lookup ends before the tags, yet they are still reported, and two adjacent tags form one
  // range.
  EXPECT_EQ(compare_names_with_mode("g[abi:x][abi:y]", "g", 1, N, CXX, &trailing), 0);
  ASSERT_EQ(trailing.ignored_ranges.size(), 1u);
  EXPECT_EQ(std::string(trailing.ignored_ranges[0].first, trailing.ignored_ranges[0].second),
            "[abi:x][abi:y]");
}

TEST(Compare, Ordered) {
  EXPECT_EQ(compare_ignoring_whitespace_ordered("abc", "abd"), -1);
  EXPECT_EQ(compare_ignoring_whitespace_ordered("abd", "abc"), 1);
  // An opening parenthesis sorts before an identifier character, so foo with parameters comes
  // before longer names.
  EXPECT_EQ(compare_ignoring_whitespace_ordered("foo(int)", "foo_bar"), -1);
  EXPECT_EQ(compare_ignoring_whitespace_ordered("foo_bar", "foo(int)"), 1);
  // Names that differ only in case are not equal here: the upper-case letter sorts first.
  EXPECT_EQ(compare_ignoring_whitespace_ordered("Abc", "abc"), -1);
  // Blanks between words are ignored in the ordering, whereas the table's last row treats
  // "unsigned int" and "unsignedint" as different.
  EXPECT_EQ(compare_ignoring_whitespace_ordered("a b c", "abc"), 0);
  EXPECT_EQ(compare_ignoring_whitespace_ordered("ab", "abc"), -1);
  EXPECT_EQ(compare_ignoring_whitespace_ordered("abc", "ab"), 1);
}

TEST(Compare, Helpers) {
  const char *t = "[abi:cxx11]rest";
  EXPECT_TRUE(skip_abi_tag_text(&t));
  EXPECT_STREQ(t, "rest");
  // A hyphen cannot be part of a tag name, so this is not taken as a tag.
  const char *bad = "[abi:c-x]";
  EXPECT_FALSE(skip_abi_tag_text(&bad));
  const char *ops = "<<=x";
  // The longest operator wins: "<<=" is one token of three characters, not "<<" or "<".
  EXPECT_EQ(skip_operator_token(ops, ops + 4) - ops, 3);
  const char *partial = "<<";
  // The end pointer limits the scan, so the second "<" is not looked at.
  EXPECT_EQ(skip_operator_token(partial, partial + 1) - partial, 1);
  const char *ident = "abc(";
  EXPECT_EQ(skip_operator_token(ident, ident + 4) - ident, 3);
  const char *other = "@x";
  // A character that starts no known token still counts as one, so a scan moves forward.
  EXPECT_EQ(skip_operator_token(other, other + 2) - other, 1);
}

}  // namespace
