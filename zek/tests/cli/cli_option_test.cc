// Command options and argument parsers: the three modes, ambiguity across
// groups, values of each kind, help text; numbers, ranges and keywords.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "zek/cli/cli_option.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/tests/zek_test_env.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zeksupport/common_exceptions.h"

namespace {

using zek::option::option_def;
using zek::option::option_def_group;

// The variables that first_group writes into. The fixture owns one, so each test starts from these
// defaults, while several parse calls within a test see what the earlier ones stored.
struct opts {
  bool flag = false;
  bool foo = false;
  bool boolean = false;
  unsigned int count = 0;
  char *text = nullptr;
  // The text is released with free, so what the option code stores here has to be malloc memory. A
  // null pointer is fine when no -text was given.
  ~opts() { std::free(text); }
};

struct other {
  bool flagship = false;
};

// Turns a member pointer into a plain function for the table, one instantiation per member. The
// cast is unchecked, so a group using these entries must carry an opts as its context.
template <auto Member>
void *addr(void *ctx) {
  return &(static_cast<opts *>(ctx)->*Member);
}

void *flagship_addr(void *ctx) { return &static_cast<other *>(ctx)->flagship; }

// flag and foo share their first letter, so "-f" fits both and "-fl" fits one. They take no value;
// bool, count and text do.
const option_def first_group[] = {
    {"flag", var_boolean, addr<&opts::flag>, nullptr, false, nullptr, "A flag.", nullptr, nullptr},
    {"foo", var_boolean, addr<&opts::foo>, nullptr, false, nullptr, "Foo.", nullptr, nullptr},
    {"bool", var_boolean, addr<&opts::boolean>, nullptr, true, nullptr, "A boolean.", nullptr,
     nullptr},
    {"count", var_uinteger, addr<&opts::count>, nullptr, true, nullptr, "A count.", nullptr,
     "Two\nlines."},
    {"text", var_string, addr<&opts::text>, nullptr, true, nullptr, "A text.", nullptr, nullptr},
};
// The name begins with the whole of "flag", which is what lets an exact "-flag" clash across the
// two groups.
const option_def second_group[] = {
    {"flagship", var_boolean, flagship_addr, nullptr, false, nullptr, "Ship.", nullptr, nullptr},
};

class OptionTest : public zektest::UiTest {
 protected:
  // The 5 must agree with the length of first_group. The group points at this fixture's o_, so it
  // must not outlive the test.
  std::vector<option_def_group> one() { return {{first_group, 5, &o_}}; }
  std::vector<option_def_group> two() { return {{first_group, 5, &o_}, {second_group, 1, &x_}}; }
  // The error text, or "" with the cursor left in *rest.
  std::string parse(const char *text, zek::option::process_options_mode mode,
                    const std::vector<option_def_group> &groups, std::string *rest = nullptr) {
    // The parser moves p as it goes. When it throws, *rest is left alone and options stored before
    // the error keep their new values.
    const char *p = text;
    try {
      zek::option::process_command_options(&p, mode, groups);
    } catch (const zek_exception &ex) {
      return ex.what();
    }
    // A std::string can't be built from a null pointer, so a null cursor is read as nothing left.
    if (rest) *rest = p ? p : "";
    return "";
  }
  opts o_;
  other x_;
};

TEST_F(OptionTest, PrefixesAndAmbiguity) {
  EXPECT_EQ(parse("-f x", zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, one()),
            "Ambiguous option at: -f x");
  std::string rest;
  // "-fl" leaves flag as the one match. The x is no option, so parsing stops there with the cursor
  // on it, past the blank.
  EXPECT_EQ(parse("-fl x", zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND, one(), &rest), "");
  EXPECT_TRUE(o_.flag);
  EXPECT_EQ(rest, "x");
  // An exact name in the first group is still ambiguous with the second.
  EXPECT_EQ(parse("-flag", zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, two()),
            "Ambiguous option at: -flag");
}

TEST_F(OptionTest, UnknownWordsByMode) {
  std::string rest;
  // In operand mode an unknown dash word is no error: the cursor stays on its dash.
  EXPECT_EQ(parse("-zap y", zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND, one(), &rest), "");
  EXPECT_EQ(rest, "-zap y");
  EXPECT_EQ(parse("-zap y", zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, one()),
            "Unrecognized option at: -zap y");
  // Without "--" in the line nothing is treated as an option, so even the valid "-flag" is left in
  // the operands and the variable stays false.
  EXPECT_EQ(parse("-flag op", zek::option::PROCESS_OPTIONS_REQUIRE_DELIMITER, one(), &rest), "");
  EXPECT_FALSE(o_.flag);
  EXPECT_EQ(rest, "-flag op");
  // With the delimiter present, everything before it must be options. "-flag" is accepted, and the
  // error text starts at the first word that doesn't fit.
  EXPECT_EQ(parse("-flag x -- op", zek::option::PROCESS_OPTIONS_REQUIRE_DELIMITER, one()),
            "Unrecognized option at: x -- op");
}

TEST_F(OptionTest, BooleanValuesAndDelimiter) {
  std::string rest;
  // A word starting with a dash is taken as the next option, not as a value, so a bare "-bool"
  // means on.
  EXPECT_EQ(parse("-bool -flag", zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, one(), &rest), "");
  EXPECT_TRUE(o_.boolean);
  EXPECT_TRUE(o_.flag);
  // The variable is on before the parse, so the false below can come from nothing but the word
  // "off".
  o_.boolean = true;
  EXPECT_EQ(parse("-bool off rest", zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, one(), &rest),
            "");
  EXPECT_FALSE(o_.boolean);
  EXPECT_EQ(rest, "rest");
  // Without a delimiter a word that is no boolean counts as the first operand, and the option is
  // on. With "--" further along, the next case, the same word has to be a value and is refused.
  EXPECT_EQ(parse("-bool word", zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, one(), &rest), "");
  EXPECT_TRUE(o_.boolean);
  EXPECT_EQ(rest, "word");
  EXPECT_EQ(parse("-bool word --", zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, one()),
            "Value given for `-bool' is not a boolean: word");
  EXPECT_EQ(parse("--   op", zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, one(), &rest), "");
  EXPECT_EQ(rest, "op");
}

TEST_F(OptionTest, ValuesOfOtherKinds) {
  std::string rest;
  // The quoted 'a b' must be read as one value, or b would end the options before the second
  // -text. A repeated option replaces the earlier value, so "c" remains.
  EXPECT_EQ(parse("-count unlimited -text 'a b' -text c x",
                  zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, one(), &rest),
            "");
  EXPECT_EQ(o_.count, UINT32_MAX);
  EXPECT_STREQ(o_.text, "c");
  EXPECT_EQ(rest, "x");
  EXPECT_EQ(parse("-text --", zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, one()),
            "-text requires an argument");
  // 4294967295 equals UINT32_MAX, the stored form of "unlimited" seen above, so the typed number
  // is refused.
  EXPECT_EQ(parse("-count 4294967295", zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, one()),
            "integer 4294967295 out of range");
}

TEST_F(OptionTest, CompletionOffersNamesAndValues) {
  completion_tracker tracker;
  const char *p = "-";
  EXPECT_TRUE(zek::option::complete_command_options(
      tracker, &p, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND, one()));
  EXPECT_EQ(tracker.size(), 5u);
  // Candidates add up in a tracker, so the five names must go before values are asked for.
  tracker.clear();
  p = "-count ";
  zek::option::complete_command_options(tracker, &p,
                                        zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND, one());
  EXPECT_EQ(tracker.matches(), (std::vector<std::string>{"NUMBER", "unlimited"}));
}

TEST_F(OptionTest, HelpLists) {
  // A count of 3 stops the list after bool. The context may be null here, as the help comes from
  // the table and not from the variables.
  EXPECT_EQ(
      zek::option::expand_options_help("Options:\n%OPTIONS%\nEnd.", {{first_group, 3, nullptr}}),
      "Options:\n  -flag\n    A flag.\n\n  -foo\n    Foo.\n\n  -bool [on|off]\n    A "
      "boolean.\nEnd.");
}

class ArgumentParserTest : public zektest::UiTest {
 protected:
  void TearDown() override {
    // Convenience variables outlive a test, so $n must be cleared for the next one.
    clear_all_internalvars();
    UiTest::TearDown();
  }
};

TEST_F(ArgumentParserTest, NumbersAndRanges) {
  // A range is handed out one number per call: 1, then 3, 4, 5 from "3-5", then 7.
  number_or_range_parser parser("1 3-5 7");
  std::vector<int> got;
  while (!parser.finished_p()) got.push_back(parser.next_number());
  EXPECT_EQ(got, (std::vector<int>{1, 3, 4, 5, 7}));
  number_or_range_parser same("3-3");
  EXPECT_EQ(same.next_number(), 3);
  EXPECT_TRUE(same.finished_p());
  // The constructor accepts the inverted range; the error comes when the first number is asked
  // for.
  number_or_range_parser inverted("5-3");
  EXPECT_THROW(inverted.next_number(), zek_exception);
  // A dash followed by a letter ends the list, and cur_tok stays on it so that option parsing can
  // go on from there.
  number_or_range_parser option("1 -q");
  EXPECT_EQ(option.next_number(), 1);
  EXPECT_TRUE(option.finished_p());
  EXPECT_STREQ(option.cur_tok(), "-q");
}

TEST_F(ArgumentParserTest, NumberArguments) {
  // A word that is no number yields 0, and the cursor still moves past the whole word and its
  // blanks.
  const char *p = "2x  next";
  EXPECT_EQ(parse_number_argument(&p), 0);
  EXPECT_STREQ(p, "next");
  set_internalvar_integer(lookup_internalvar("n"), 12);
  p = "$n";
  EXPECT_EQ(parse_number_argument(&p), 12);
  p = "abc";
  try {
    parse_ulongest_argument(&p, 0);
    FAIL();
  } catch (const zek_exception &ex) {
    EXPECT_STREQ(ex.what(), "Expected integer at: abc");
  }
  // An empty list matches any number, while a 0 inside a list is an error and not a plain
  // mismatch.
  EXPECT_TRUE(number_in_list("", 9));
  EXPECT_THROW(number_in_list("0", 1), zek_exception);
  EXPECT_TRUE(number_in_list("1 4-6", 5));
  EXPECT_FALSE(number_in_list("1 4-6", 3));
}

TEST_F(ArgumentParserTest, Keywords) {
  const char *p = "-v foo";
  // The keyword must be followed by a blank or the end of the text. On success the blanks after it
  // are skipped; on failure the cursor does not move.
  EXPECT_TRUE(consume_argument_keyword(&p, "-v", 2));
  EXPECT_STREQ(p, "foo");
  p = "-v";
  EXPECT_TRUE(consume_argument_keyword(&p, "-v", 2));
  p = "-vx";
  EXPECT_FALSE(consume_argument_keyword(&p, "-v", 2));
  EXPECT_STREQ(p, "-vx");
}

}  // namespace
