// Wildcard matching of section and file names: a table of patterns against
// the names they must and must not match, then the same matcher against the
// host C library's fnmatch in the "C" locale on many generated patterns.
#include <gtest/gtest.h>

#include <fnmatch.h>

#include <clocale>
#include <random>
#include <string>

#include "ld/lang/mapping.h"
#include "tests/support/param_name.h"

namespace {

// match_glob is checked in two ways: against fixed pairs with a known answer, and against fnmatch
// on random pairs. The fixed rows name one rule each, so a failure points at the rule. The random
// test builds its strings with random_text, asks both matchers and stops at the first pair on
// which they differ. Agreement is expected with fnmatch's flags at 0, where slashes and leading
// dots are ordinary characters.
struct glob_case {
  const char *label;
  const char *pattern;
  const char *name;
  bool matches;
};

class Glob : public ::testing::TestWithParam<glob_case> {};

TEST_P(Glob, MatchesAsTheShellDoes) {
  const glob_case &c = GetParam();
  // The pattern and name are printed because the test's name carries only the label.
  EXPECT_EQ(match_glob(c.pattern, c.name), c.matches) << c.pattern << " against " << c.name;
}

// In "star_backtracks" the star first takes "a", but ".o" then leaves a second ".o" over, so the
// star must grow to "a.o". A ] standing first in a bracket, also after !, is a member and does not
// close it. A bracket that is not closed stands for itself, while a backslash at the end of a
// pattern matches nothing, not even a backslash. Matching goes by bytes, so ? does not cover the
// two bytes of "\xc3\xa9".
INSTANTIATE_TEST_SUITE_P(
    Cases, Glob,
    ::testing::Values(glob_case{"literal", ".text", ".text", true},
                      glob_case{"literal_longer_name", ".text", ".text1", false},
                      glob_case{"star_suffix", ".text.*", ".text.main", true},
                      glob_case{"star_needs_the_dot", ".text.*", ".text", false},
                      glob_case{"star_empty", ".text*", ".text", true},
                      glob_case{"star_alone", "*", "", true},
                      glob_case{"star_spans_slashes", "*crt*.o", "/usr/lib/crtbegin.o", true},
                      glob_case{"star_spans_dots", "*", ".hidden", true},
                      glob_case{"stars_in_a_row", "a**b", "ab", true},
                      glob_case{"star_backtracks", "*.o", "a.o.o", true},
                      glob_case{"star_backtracks_fails", "*.o", "a.o.c", false},
                      glob_case{"two_stars", ".*.*", ".text.hot.x", true},
                      glob_case{"star_then_bracket", "*[0-9]", "sec12", true},
                      glob_case{"question_one_byte", ".data?", ".data1", true},
                      glob_case{"question_not_zero", ".data?", ".data", false},
                      glob_case{"question_not_two", ".data?", ".data12", false},
                      glob_case{"question_any_byte", "?", "/", true},
                      glob_case{"range", ".ctors.[0-9]", ".ctors.7", true},
                      glob_case{"range_miss", ".ctors.[0-9]", ".ctors.x", false},
                      glob_case{"set", "[abc]", "b", true},
                      glob_case{"set_miss", "[abc]", "d", false},
                      glob_case{"negated_bang", "[!abc]", "d", true},
                      glob_case{"negated_bang_miss", "[!abc]", "a", false},
                      glob_case{"negated_caret", "[^a-c]", "b", false},
                      glob_case{"bracket_close_first", "[]]", "]", true},
                      glob_case{"bracket_close_first_negated", "[!]]", "]", false},
                      glob_case{"dash_last_is_literal", "[a-]", "-", true},
                      glob_case{"dash_first_is_literal", "[-a]", "-", true},
                      glob_case{"reversed_range_empty", "[z-a]", "m", false},
                      glob_case{"escaped_in_bracket", "[\\]]", "]", true},
                      glob_case{"class_digit", "[[:digit:]]x", "5x", true},
                      glob_case{"class_alpha_miss", "[[:alpha:]]", "5", false},
                      glob_case{"class_and_range", "[[:upper:]0-9]", "Q", true},
                      glob_case{"class_unknown", "[[:nosuch:]]", "a", false},
                      glob_case{"unterminated_bracket_literal", "a[b", "a[b", true},
                      glob_case{"unterminated_bracket_miss", "a[b", "ab", false},
                      glob_case{"escaped_star", "a\\*", "a*", true},
                      glob_case{"escaped_star_not_wild", "a\\*", "ab", false},
                      glob_case{"escaped_letter", "\\a", "a", true},
                      glob_case{"trailing_backslash", "a\\", "a\\", false},
                      glob_case{"high_bytes", "?", "\xc3\xa9", false},
                      glob_case{"high_byte_range", "[\x80-\xff]", "\xe9", true}),
    testsupport::param_names(&glob_case::label));

// Patterns made of the characters that mean something to the matcher, and
// names from a small alphabet, so that many of them match.
std::string random_text(std::mt19937 &rng, const char *alphabet, int longest) {
  std::string text;
  // Both bounds are included, so empty patterns and empty names come up too.
  int length = std::uniform_int_distribution<int>(0, longest)(rng);
  // The terminating zero is not counted. The alphabet must not be empty, as size - 1 would then
  // wrap around.
  size_t size = std::char_traits<char>::length(alphabet);
  for (int i = 0; i < length; ++i)
    text += alphabet[std::uniform_int_distribution<size_t>(0, size - 1)(rng)];
  return text;
}

TEST(GlobAgainstCLocale, AgreesWithTheCLibrary) {
  // Programs start in the "C" locale; the test does not change it.
  ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  // The seed is fixed, so a failing pair comes up again on the next run with the same library.
  std::mt19937 rng(20261218);
  const char *pattern_alphabet = "ab-]*?[!^\\";
  // Random characters would hardly ever spell a class name, so whole brackets are supplied ready
  // made.
  const char *classes[] = {"[[:alpha:]]", "[[:digit:]]", "[![:lower:]]", "[a-b]"};
  int matched = 0;
  for (int i = 0; i < 200000; ++i) {
    std::string pattern = random_text(rng, pattern_alphabet, 7);
    // Every fifth pattern gets one of these in its middle, where it may also land inside an open
    // bracket or after a backslash. As 4 and 5 share no factor, all four are used: i = 0, 5, 10,
    // 15 picks 0, 1, 2, 3.
    if (i % 5 == 0) pattern.insert(pattern.size() / 2, classes[i % 4]);
    // The 1 and the A are there for the classes: without them no name could match a digit or hold
    // an upper case letter.
    std::string name = random_text(rng, "ab-]1A[!\\", 6);
    bool ours = match_glob(pattern.c_str(), name.c_str());
    // fnmatch returns 0 for a match and something else for a mismatch or an error, so both of the
    // latter count as no match.
    bool theirs = fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    ASSERT_EQ(ours, theirs) << "pattern '" << pattern << "' name '" << name << "'";
    matched += ours;
  }
  // Two matchers that refuse everything would also agree, so a fair number of real matches is
  // required.
  EXPECT_GT(matched, 1000);
}

}  // namespace
