// The driver's regular-expression engine: matches over basic and extended
// syntax (groups, back-references, brackets, anchors, intervals, the compile
// and execute flags), compile errors with their codes, the error texts, and
// patterns that would take unbounded work or host stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ocra/driver/regex.h"

namespace {

// Short forms that keep the tables readable. Basic syntax is the absence of the extended flag,
// hence 0; other flags are added to either with a bitwise or.
constexpr int E = OCRA_REG_EXTENDED;
constexpr int B = 0;

// "nomatch", or the match positions wanted, "so,eo" each, blank-separated.
std::string run(const std::string &pattern, int cflags, const std::string &subject, int eflags,
                size_t nmatch) {
  ocra_regex_t re;
  int err = ocra_regcomp(&re, pattern.c_str(), cflags);
  // No free is needed here, since a failed compilation owns nothing; the CompileError tests check
  // that.
  if (err) return "compile error " + std::to_string(err);
  // The engine reports offsets from 0 up, or -1 for an unused group, so a -7 in the result shows a
  // position it never wrote.
  std::vector<ocra_regmatch_t> m(nmatch, ocra_regmatch_t{-7, -7});
  int r = ocra_regexec(&re, subject.c_str(), nmatch, m.data(), eflags);
  // Freed before the result is examined, so that every return below leaves nothing allocated.
  ocra_regfree(&re);
  if (r == OCRA_REG_NOMATCH) return "nomatch";
  if (r != 0) return "exec " + std::to_string(r);
  std::string out;
  // Prints all nmatch entries, so the wanted text must also list groups that took no part, as
  // "-1,-1".
  for (const ocra_regmatch_t &x : m) {
    if (!out.empty()) out += ' ';
    out += std::to_string(x.rm_so) + "," + std::to_string(x.rm_eo);
  }
  return out;
}

// One pattern run against one subject. The wanted text is compared with what run() returns, so it
// is either "nomatch" or exactly nmatch pairs.
struct match_case {
  const char *label;
  const char *pattern;
  int cflags;
  // A string object rather than a pointer, so that a row can build a long subject, such as the
  // thousand letters of interval_large.
  std::string subject;
  int eflags;
  size_t nmatch;
  const char *want;
};

// For "(a|ab)(c|bcd)(d*)" on "abcd" both a+bcd and ab+c+d reach offset 4; the earlier alternative
// keeps its groups, giving 0,1 1,4 4,4. A repeated group reports its last round: "(ab){2,}" on
// "abababx" runs three times, so the whole is 0,6 and the group 4,6. Leftmost comes before
// longest, so "a*" on "baaa" is the empty match 0,0 and not the letters after the b.
const match_case match_cases[] = {
    // Leftmost, then longest among the matches that start there.
    {"longest_alternative", "a|ab|abc", E, "xabcd", 0, 1, "1,4"},
    {"leftmost_empty", "a*", B, "baaa", 0, 1, "0,0"},
    {"empty_subject", "x*", E, "", 0, 1, "0,0"},
    {"groups_first_full_match", "(a|ab)(c|bcd)(d*)", E, "abcd", 0, 4, "0,4 0,1 1,4 4,4"},
    {"unused_group", "(a)|(b)", E, "xb", 0, 3, "1,2 -1,-1 1,2"},
    {"more_positions_than_groups", "(a)", E, "a", 0, 3, "0,1 0,1 -1,-1"},
    {"last_iteration_kept", "(ab){2,}", E, "abababx", 0, 2, "0,6 4,6"},
    {"empty_iteration_ends_loop", "(a*)+", E, "aa", 0, 1, "0,2"},
    {"nested_star", "(a*)*b", E, "aab", 0, 1, "0,3"},
    // Back-references in both syntaxes, and with ignore-case.
    {"backref_basic", "\\(ab\\)\\1", B, "xababy", 0, 2, "1,5 1,3"},
    {"backref_extended", "(a+)b\\1", E, "aaabaa", 0, 2, "1,6 1,3"},
    {"backref_icase", "(a)\\1", E | OCRA_REG_ICASE, "xaA", 0, 1, "1,3"},
    {"backref_mismatch", "(ab)\\1", E, "abac", 0, 1, "nomatch"},
    // Intervals.
    {"interval_basic", "a\\{2,3\\}", B, "aaaa", 0, 1, "0,3"},
    {"interval_exact_short", "a{2}", E, "a", 0, 1, "nomatch"},
    {"interval_open", "a{2,}", E, "baaaa", 0, 1, "1,5"},
    {"interval_zero", "ba{0}c", E, "bc", 0, 1, "0,2"},
    {"interval_large", "^a{1000}$", E, std::string(1000, 'a'), 0, 1, "0,1000"},
    // Basic syntax: operators only with a backslash, anchors in context.
    {"basic_plus_literal", "a+b", B, "aa+b", 0, 1, "1,4"},
    {"basic_plus_operator", "a\\+b", B, "xaab", 0, 1, "1,4"},
    {"basic_question", "ab\\?c", B, "ac", 0, 1, "0,2"},
    {"basic_leading_star", "*a", B, "x*a", 0, 1, "1,3"},
    {"basic_star_after_anchor", "^*a", B, "*a", 0, 1, "0,2"},
    {"basic_bar_literal", "a|b", B, "a|b", 0, 1, "0,3"},
    {"basic_alternation", "x\\|b", B, "ab", 0, 1, "1,2"},
    {"basic_parens_literal", "(a)", B, "(a)", 0, 1, "0,3"},
    {"basic_braces_literal", "a{2}", B, "a{2}", 0, 1, "0,4"},
    {"basic_caret_inside", "a^b", B, "a^b", 0, 1, "0,3"},
    {"basic_dollar_inside", "a$b", B, "a$b", 0, 1, "0,3"},
    {"basic_anchor_in_group", "\\(^a\\)", B, "ab", 0, 1, "0,1"},
    {"extended_lone_close", "a)", E, "a)", 0, 1, "0,2"},
    // Brackets.
    {"bracket_close_first", "[]a]+", E, "x]a]y", 0, 1, "1,4"},
    {"bracket_dash_last", "[a-]+", E, "b-a-", 0, 1, "1,4"},
    {"bracket_classes", "[[:digit:][:upper:]]+", E, "abC12d", 0, 1, "2,5"},
    {"bracket_collating", "[[.-.]a]+", E, "b-a", 0, 1, "1,3"},
    {"bracket_equivalence", "[[=e=]]", E, "xe", 0, 1, "1,2"},
    {"bracket_negated", "[^a-c]+", E, "abcxyb", 0, 1, "3,5"},
    {"bracket_backslash_literal", "[\\]+", E, "a\\\\", 0, 1, "1,3"},
    {"bracket_range_icase", "[A-C]+", E | OCRA_REG_ICASE, "xaBcd", 0, 1, "1,4"},
    {"bracket_upper_icase", "[[:upper:]]+", E | OCRA_REG_ICASE, "abC1", 0, 1, "0,3"},
    {"literal_icase", "ABC", E | OCRA_REG_ICASE, "xabcx", 0, 1, "1,4"},
    // Anchors and the newline-sensitive flag.
    {"anchors_no_newline_flag", "^abc$", E, "x\nabc\ny", 0, 1, "nomatch"},
    {"anchors_at_newlines", "^abc$", E | OCRA_REG_NEWLINE, "x\nabc\ny", 0, 1, "2,5"},
    {"dot_matches_newline", "a.c", E, "a\nc", 0, 1, "0,3"},
    {"dot_stops_at_newline", "a.c", E | OCRA_REG_NEWLINE, "a\nc", 0, 1, "nomatch"},
    {"negated_bracket_newline", "[^a]", E | OCRA_REG_NEWLINE, "a\n", 0, 1, "nomatch"},
    {"negated_bracket_no_flag", "[^a]", E, "a\n", 0, 1, "1,2"},
    {"not_bol", "^b", E, "b", OCRA_REG_NOTBOL, 1, "nomatch"},
    {"not_bol_after_newline", "^b", E | OCRA_REG_NEWLINE, "a\nb", OCRA_REG_NOTBOL, 1, "2,3"},
    {"not_eol", "b$", E, "ab", OCRA_REG_NOTEOL, 1, "nomatch"},
    {"anchor_in_alternative", "x|^b", E, "ab", 0, 1, "nomatch"},
    // Word operators.
    {"word_edges", "\\<is\\>", E, "this is", 0, 1, "5,7"},
    {"word_boundary", "\\bx\\B", E, "ax xy", 0, 1, "3,4"},
    {"word_chars", "\\w+\\W", E, "..ab_1!", 0, 1, "2,7"},
};

class Match : public ::testing::TestWithParam<match_case> {};

TEST_P(Match, Positions) {
  // Comparing one text makes a failure show all positions, or the error code, at once.
  const match_case &c = GetParam();
  EXPECT_EQ(run(c.pattern, c.cflags, c.subject, c.eflags, c.nmatch), c.want);
}

INSTANTIATE_TEST_SUITE_P(Regex, Match, ::testing::ValuesIn(match_cases),
                         [](const auto &tp) { return std::string(tp.param.label); });

// The driver's version pattern.
TEST(Regex, VersionPattern) {
  ocra_regex_t re;
  // A fatal check, since the loops below need a compiled pattern. They ask for no positions, so a
  // count of 0 and a null array are enough.
  ASSERT_EQ(ocra_regcomp(&re, "^([1-9][0-9]*|0)(\\.([1-9][0-9]*|0))*$",
                         OCRA_REG_EXTENDED | OCRA_REG_NOSUB),
            0);
  // Each component is a lone 0 or a number that starts with 1 to 9.
  for (const char *ok : {"0", "1", "10.2", "2.10.3", "0.0.0"})
    EXPECT_EQ(ocra_regexec(&re, ok, 0, nullptr, 0), 0) << ok;
  // "01" and "1.02" fail on the leading zero, "1." and "1..2" because a dot must be followed by a
  // component, and the empty text because the first component is required.
  for (const char *bad : {"01", "1.", ".1", "1..2", "1.02", "a", ""})
    EXPECT_EQ(ocra_regexec(&re, bad, 0, nullptr, 0), OCRA_REG_NOMATCH) << bad;
  ocra_regfree(&re);
}

// Without sub-match reporting the caller's positions are left alone.
TEST(Regex, NoSubLeavesPositions) {
  ocra_regex_t re;
  ASSERT_EQ(ocra_regcomp(&re, "(b)", E | OCRA_REG_NOSUB), 0);
  // Two entries are offered, for the whole match and for the group, so a write to either would be
  // possible. The -7 marks them as untouched.
  ocra_regmatch_t m[2] = {{-7, -7}, {-7, -7}};
  // The match is still reported through the return value; only the positions are withheld.
  EXPECT_EQ(ocra_regexec(&re, "abc", 2, m, 0), 0);
  EXPECT_EQ(m[0].rm_so, -7);
  EXPECT_EQ(m[1].rm_eo, -7);
  ocra_regfree(&re);
}

// A pattern with the code its compilation must return. Code 0 marks patterns that look wrong but
// have to be accepted, such as "a**".
struct error_case {
  const char *label;
  std::string pattern;
  int cflags;
  int code;
};

// The syntax decides several cases: a lone ")" is ordinary in extended syntax, while "\)" without
// an opening is OCRA_REG_EPAREN in basic syntax. A back-reference needs a group that is already
// closed, so "(a\1)" fails just like "\1" alone. A star after "^" is an error here, but a literal
// in the basic rows of match_cases. The last two rows differ in kind: 70000 letters exceed the
// program size, whereas 5000 nested groups must compile without exhausting the host stack.
const error_case error_cases[] = {
    {"interval_above_limit", "a{32768}", E, OCRA_REG_BADBR},
    {"interval_unterminated", "a{3", E, OCRA_REG_EBRACE},
    {"interval_reversed", "a{2,1}", E, OCRA_REG_BADBR},
    {"interval_no_minimum", "a{,2}", E, OCRA_REG_BADBR},
    {"interval_not_number", "a{x}", E, OCRA_REG_BADBR},
    {"interval_basic_unterminated", "a\\{1", B, OCRA_REG_EBRACE},
    {"interval_basic_bad", "a\\{1,x\\}", B, OCRA_REG_BADBR},
    {"unknown_class", "[[:foo:]]", E, OCRA_REG_ECTYPE},
    {"class_name_too_long", "[[:alphabet:]]", E, OCRA_REG_ECTYPE},
    {"lone_open", "(", E, OCRA_REG_EPAREN},
    {"lone_close_is_ordinary", ")", E, 0},
    {"basic_unmatched_open", "\\(a", B, OCRA_REG_EPAREN},
    {"basic_unmatched_close", "a\\)", B, OCRA_REG_EPAREN},
    {"trailing_backslash", "a\\", E, OCRA_REG_EESCAPE},
    {"backref_missing_group", "\\1", E, OCRA_REG_ESUBREG},
    {"backref_open_group", "(a\\1)", E, OCRA_REG_ESUBREG},
    {"backref_beyond_groups", "(a)\\2", E, OCRA_REG_ESUBREG},
    {"bracket_unterminated", "[abc", E, OCRA_REG_EBRACK},
    {"bracket_only", "[", B, OCRA_REG_EBRACK},
    {"bracket_class_unterminated", "[[:alpha:]", E, OCRA_REG_EBRACK},
    {"range_reversed", "[z-a]", E, OCRA_REG_ERANGE},
    {"range_from_class", "[[:alpha:]-z]", E, OCRA_REG_ERANGE},
    {"collating_two_chars", "[[.ab.]]", E, OCRA_REG_ECOLLATE},
    {"star_first", "*a", E, OCRA_REG_BADRPT},
    {"star_after_bar", "a|*b", E, OCRA_REG_BADRPT},
    {"plus_after_open", "(+a)", E, OCRA_REG_BADRPT},
    {"star_after_anchor", "^*", E, OCRA_REG_BADRPT},
    {"brace_first", "{1}", E, OCRA_REG_BADRPT},
    {"double_star_is_fine", "a**", E, 0},
    {"program_too_big", std::string(70000, 'a'), E, OCRA_REG_ESIZE},
    {"deep_nesting", std::string(5000, '(') + "a" + std::string(5000, ')'), E, 0},
};

class CompileError : public ::testing::TestWithParam<error_case> {};

TEST_P(CompileError, Code) {
  const error_case &c = GetParam();
  // Left uninitialised on purpose of the check below: a failing ocra_regcomp must itself set
  // buffer to null.
  ocra_regex_t re;
  int err = ocra_regcomp(&re, c.pattern.c_str(), c.cflags);
  EXPECT_EQ(err, c.code);
  // Branches on the actual result and not on the wanted code, so a pattern that compiles
  // unexpectedly is still freed.
  if (err == 0) {
    ocra_regfree(&re);
  } else {
    // A failed compilation leaves nothing owned behind.
    EXPECT_EQ(re.buffer, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Regex, CompileError, ::testing::ValuesIn(error_cases),
                         [](const auto &tp) { return std::string(tp.param.label); });

TEST(Regex, ErrorTexts) {
  // The position in this array is the error code, so the order must follow the numbering of the
  // codes from 0 to 16.
  const char *texts[] = {"Success",
                         "No match",
                         "Invalid regular expression",
                         "Invalid collation character",
                         "Invalid character class name",
                         "Trailing backslash",
                         "Invalid back reference",
                         "Unmatched [ or [^",
                         "Unmatched ( or \\(",
                         "Unmatched \\{",
                         "Invalid content of \\{\\}",
                         "Invalid range end",
                         "Memory exhausted",
                         "Invalid preceding regular expression",
                         "Premature end of regular expression",
                         "Regular expression too big",
                         "Unmatched ) or \\)"};
  for (int code = 0; code <= 16; code++) {
    char buf[64];
    size_t n = ocra_regerror(code, nullptr, buf, sizeof buf);
    EXPECT_STREQ(buf, texts[code]);
    // The returned size counts the terminating null as well.
    EXPECT_EQ(n, strlen(texts[code]) + 1);
  }
  // "Memory exhausted" has 16 characters and needs 17 bytes. Seven bytes hold "Memory" and the
  // null, so the text is cut and still terminated, while the return value stays the full size.
  char small[7];
  EXPECT_EQ(ocra_regerror(OCRA_REG_ESPACE, nullptr, small, sizeof small), 17u);
  EXPECT_STREQ(small, "Memory");
  // A null buffer of size 0 only asks for the size needed: "Success" takes 7 characters plus the
  // null.
  EXPECT_EQ(ocra_regerror(OCRA_REG_NOERROR, nullptr, nullptr, 0), 8u);
}

// Code 17 is the first one past the table, and the call must end the process instead of returning.
// The check runs in a child process, and the DeathTest suffix makes the test framework run this
// suite ahead of the others.
TEST(RegexDeathTest, UnknownErrorCodeEndsTheProgram) {
  char buf[8];
  EXPECT_DEATH(ocra_regerror(17, nullptr, buf, sizeof buf), "");
}

// Patterns whose backtracking grows exponentially end as "no match" within
// the engine's work bound instead of running for ever.
TEST(Regex, HostilePatternsEnd) {
  // Forty letters can be split into non-empty runs in 2 to the power 39 ways, and the subject has
  // no "b" or "c" to end the search, so plain backtracking would try them all.
  std::string as(40, 'a');
  EXPECT_EQ(run("(a*)*b", E, as, 0, 1), "nomatch");
  EXPECT_EQ(run("(a|aa)*c", E, as, 0, 1), "nomatch");
  EXPECT_EQ(run("((a{1,20}){1,20}){1,20}b", E, as, 0, 1), "nomatch");
  // A long subject fills the failure stack: an internal failure, no match.
  EXPECT_EQ(run("(.)*y", E, std::string(100000, 'x') + "y", 0, 1), "nomatch");
}

}  // namespace
