// Completion: the tracker (duplicates, the limit, the common prefix, the
// match list it builds), the word-break rules, the walk of a command line
// over a small command table, the text helpers and the match-list display.
#include <gtest/gtest.h>
#include <readline/readline.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "zek/arch/register_completer.h"
#include "zek/breakpoint/location_completer.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/completer.h"
#include "zek/support/pager.h"
#include "zek/symtab/symbol_completer.h"
#include "tests/support/param_name.h"
#include "zek/tests/type_test_env.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace {

// Completing a line looks commands up without running them, so the table entries can share an
// empty handler.
void handler(const char *, int) {}

// Entry 0 is the replacement and the candidates follow, so the index runs up to number_matches
// inclusive: 2 matches give 3 entries. A unique result has just entry 0, and the null check stops
// the loop there.
std::vector<std::string> result_entries(const completion_result &r) {
  std::vector<std::string> out;
  if (!r.match_list) return out;
  for (size_t i = 0; i <= r.number_matches && r.match_list[i]; ++i)
    out.emplace_back(r.match_list[i]);
  return out;
}

class TrackerTest : public ::testing::Test {
 protected:
  // The limit is a global that most of these tests change, so it is put back after each one.
  void TearDown() override { max_completions = 200; }
};

TEST_F(TrackerTest, DuplicatesKeptOnceAndCountedOnce) {
  // The limit equals the number of different names. If the second "alpha" counted, "beta" would be
  // refused.
  max_completions = 2;
  completion_tracker t;
  t.add_completion_text("alpha");
  t.add_completion_text("alpha");
  t.add_completion_text("beta");
  EXPECT_EQ(t.matches(), (std::vector<std::string>{"alpha", "beta"}));
}

TEST_F(TrackerTest, LimitRefusesWithCode15) {
  max_completions = 3;
  completion_tracker t;
  for (const char *name : {"a1", "a2", "a3"}) EXPECT_TRUE(t.try_add_completion(name));
  // At the limit the try form answers false, while add_completion_text raises an error for the
  // same condition.
  EXPECT_FALSE(t.try_add_completion("a4"));
  try {
    t.add_completion_text("a5");
    FAIL() << "no error";
  } catch (const zek_exception &ex) {
    EXPECT_EQ(ex.error, ERRCODE_MAX_COMPLETIONS);
    EXPECT_STREQ(ex.what(), "Max completions reached.");
  }
  EXPECT_EQ(t.size(), 3u);
  // The limit is checked first, so at the limit even a duplicate is refused.
  EXPECT_FALSE(t.try_add_completion("a2"));
}

TEST_F(TrackerTest, ZeroLimitRefusesAllUnlimitedNone) {
  completion_tracker t;
  max_completions = 0;
  EXPECT_FALSE(t.try_add_completion("x"));
  // A negative limit means no limit, whereas zero is a real limit that nothing fits under. The 500
  // names go well past the usual 200.
  max_completions = -1;
  for (int i = 0; i < 500; ++i) EXPECT_TRUE(t.try_add_completion("x" + std::to_string(i)));
}

TEST_F(TrackerTest, CommonPrefixAndUniqueness) {
  completion_tracker t;
  t.add_completion_text("confirm");
  EXPECT_TRUE(t.common_prefix_unique());
  EXPECT_EQ(t.common_prefix(), "confirm");
  // "confirm" is the whole of one candidate and the start of the other, so the prefix stays the
  // same while uniqueness is lost. "conf" then shortens it.
  t.add_completion_text("confirmation");
  EXPECT_FALSE(t.common_prefix_unique());
  EXPECT_EQ(t.common_prefix(), "confirm");
  t.add_completion_text("conf");
  EXPECT_EQ(t.common_prefix(), "conf");
  // Discarding must reset the prefix as well. Otherwise "other" would be compared with "conf" and
  // leave an empty prefix.
  t.discard_completions();
  EXPECT_FALSE(t.have_completions());
  t.add_completion_text("other");
  EXPECT_TRUE(t.common_prefix_unique());
  EXPECT_EQ(t.common_prefix(), "other");
}

TEST_F(TrackerTest, PrefixRecordWithIgnoredRanges) {
  completion_tracker t;
  const char *stored = "f[abi:x](int)";
  completion_match_for_lcd lcd;
  lcd.set_match(stored);
  // The range is half open: it starts at the bracket at offset 1 and ends before the parenthesis
  // at offset 8, leaving "f(int)" for the prefix. The pointers must lie within the string given to
  // set_match. The listed match keeps its full text.
  lcd.mark_ignored_range(stored + 1, stored + 8);
  t.add_completion_text(stored, &lcd);
  EXPECT_EQ(t.common_prefix(), "f(int)");
  EXPECT_EQ(t.matches(), (std::vector<std::string>{stored}));
}

TEST_F(TrackerTest, UniqueResultGetsQuoteAndSuppression) {
  completion_tracker t;
  t.set_quote_char('\'');
  t.set_suppress_append_ws(true);
  t.add_completion_text("main.c");
  const char *text = "ma";
  // The numbers 0 and 2 bound the word within text. With one candidate the quote is closed behind
  // it, giving "main.c'", and the suppression set on the tracker is passed on in the result.
  completion_result r = t.build_result(text, 0, 2);
  EXPECT_EQ(r.number_matches, 1u);
  EXPECT_EQ(result_entries(r), (std::vector<std::string>{"main.c'"}));
  EXPECT_TRUE(r.completion_suppress_append);
}

TEST_F(TrackerTest, ReplacementEndingInBlankSuppressesAppend) {
  completion_tracker t;
  // The candidate brings its own blank, so the result asks for no second one even though nobody
  // set the suppression.
  t.add_completion_text("word ");
  completion_result r = t.build_result("wo", 0, 2);
  EXPECT_TRUE(r.completion_suppress_append);
}

TEST_F(TrackerTest, SeveralCandidatesListedAfterReplacement) {
  completion_tracker t;
  t.add_completion_text("shell");
  t.add_completion_text("show");
  completion_result r = t.build_result("s", 0, 1);
  EXPECT_EQ(r.number_matches, 2u);
  // The replacement "sh" comes before the two candidates and is not part of the count.
  EXPECT_EQ(result_entries(r), (std::vector<std::string>{"sh", "shell", "show"}));
  EXPECT_FALSE(r.completion_suppress_append);
  // Building a result moves the candidates out of the tracker, so a second call finds nothing and
  // returns a null list.
  EXPECT_TRUE(t.build_result("s", 0, 1).match_list == nullptr) << "candidates were moved out";
}

TEST_F(TrackerTest, ReplacementTakesCaseFromPrefixAndKeepsBlanks) {
  completion_tracker t;
  t.add_completion_text("Foo  bar");
  completion_result r = t.build_result("foo b", 0, 5);
  // The capital F comes from the candidate, while the single blank is the one typed, not the two
  // of the candidate.
  EXPECT_EQ(result_entries(r), (std::vector<std::string>{"Foo bar"}));
}

TEST_F(TrackerTest, EmptyResultWithoutCandidates) {
  completion_tracker t;
  // No candidates give a null list rather than an empty one, so callers have to check before
  // reading entries.
  completion_result r = t.build_result("x", 0, 1);
  EXPECT_EQ(r.number_matches, 0u);
  EXPECT_EQ(r.match_list, nullptr);
}

TEST_F(TrackerTest, MatchesSavedWord) {
  completion_tracker t;
  t.add_completion_text("main");
  // The saved word must be the one candidate plus a blank. Without the blank it is no match, and
  // neither is it once "mainly" makes the candidate ambiguous.
  EXPECT_TRUE(t.matches_saved_word("main "));
  EXPECT_FALSE(t.matches_saved_word("main"));
  EXPECT_FALSE(t.matches_saved_word("mai "));
  t.add_completion_text("mainly");
  EXPECT_FALSE(t.matches_saved_word("main "));
}

// completion_match_text: the word may start before, at or after the text.
struct match_text_case {
  const char *name;
  const char *line;
  // text_at and word_at are offsets into line, so both pointers lie in the same string, which the
  // comparison of text and word needs.
  int text_at;
  int word_at;
  const char *candidate;
  const char *want;
};

class MatchText : public ::testing::TestWithParam<match_text_case> {};

TEST_P(MatchText, AdjustsToWord) {
  const match_text_case &c = GetParam();
  const char *text = c.line + c.text_at;
  const char *word = c.line + c.word_at;
  EXPECT_EQ(completion_match_text(c.candidate, text, word), c.want);
  // The form that returns its own storage must give the same answer as the plain one.
  EXPECT_EQ(completion_match_text_owned(c.candidate, text, word), c.want);
}

// When the word starts later, that many characters are cut: "dir/file" loses 4 and becomes "file".
// When it starts earlier, the typed characters in between are put in front: "-f" plus "function".
// A cut of 7 from the two letters of "ab" yields an empty string and must not run past the end.
const match_text_case match_text_cases[] = {
    {"same", "abc", 0, 0, "abcdef", "abcdef"},
    {"word_after_text", "dir/fi", 0, 4, "dir/file", "file"},
    {"word_before_text", "-ffu", 2, 0, "function", "-ffunction"},
    {"word_past_candidate", "abcdefgh", 0, 7, "ab", ""},
};

INSTANTIATE_TEST_SUITE_P(Completion, MatchText, ::testing::ValuesIn(match_text_cases),
                         testsupport::param_names(&match_text_case::name));

// find_completion_word_start with the command-name breaks, "'" as quote
// and the usual basic quotes.
struct word_start_case {
  const char *name;
  const char *text;
  const char *breaks;
  // The offset of the word within text. It equals the length when the word is empty, as after the
  // blank of "info ".
  int start;
  int open_quote;
  int delimiter;
};

class WordStart : public ::testing::TestWithParam<word_start_case> {};

TEST_P(WordStart, FindsStartQuoteAndDelimiter) {
  const word_start_case &c = GetParam();
  // Both start at -1, a value no case expects, so a call that failed to write them would show.
  int quote = -1;
  int delimiter = -1;
  const char *start = find_completion_word_start(
      c.breaks, "'", "\"'", c.text, static_cast<int>(std::strlen(c.text)), &quote, &delimiter);
  EXPECT_EQ(start - c.text, c.start);
  EXPECT_EQ(quote, c.open_quote);
  EXPECT_EQ(delimiter, c.delimiter);
}

// Quotes, dots and operators all break a word in this set, unlike the single blank used for the
// command rows.
const char expression_breaks[] = " \t\n!@#$%^&*()+=|~`}{[]\"';:?/>.<,-";

// In "list 'ma" the quote sits at 5, so the word starts at 6 and the quote is reported as open. A
// closed quote is passed over: in "x 'a b' c" the word is the c at 8. An escaped quote opens
// nothing. A double quote that breaks the word becomes its delimiter when text follows it, as in
// "p \"he", but not when it is the last character.
const word_start_case word_start_cases[] = {
    {"empty", "", " ", 0, 0, 0},
    {"last_blank_word", "set confi", " ", 4, 0, 0},
    {"no_break_at_all", "confi", " ", 0, 0, 0},
    {"open_single_quote", "list 'ma", " ", 6, '\'', 0},
    {"closed_quote_then_word", "x 'a b' c", " ", 8, 0, 0},
    {"escaped_quote", "a \\'b", " ", 2, 0, 0},
    {"double_quote_delimiter", "p \"he", expression_breaks, 3, 0, '"'},
    {"quote_delimiter_needs_two_chars", "p \"", expression_breaks, 3, 0, 0},
    {"break_before_dot", "p s.fi", expression_breaks, 4, 0, 0},
    {"trailing_blank", "info ", " ", 5, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Completion, WordStart, ::testing::ValuesIn(word_start_cases),
                         testsupport::param_names(&word_start_case::name));

struct skip_quoted_case {
  const char *name;
  const char *text;
  int stop;
};

class SkipQuoted : public ::testing::TestWithParam<skip_quoted_case> {};

TEST_P(SkipQuoted, StopsAtBreakOrAfterQuote) {
  const skip_quoted_case &c = GetParam();
  // Pointers into the same text are subtracted, so the expected stop is an offset from its start.
  EXPECT_EQ(skip_quoted_word(c.text) - c.text, c.stop);
}

// A quoted part ends the scan right behind its closing quote: "'a b'c d" stops at 5, though the c
// follows without a break. An unclosed quote runs to the end, 8 here.
const skip_quoted_case skip_quoted_cases[] = {
    {"plain_word", "main rest", 4},    {"quoted_with_blank", "'a b'c d", 5},
    {"unclosed_quote", "'abc def", 8}, {"break_punctuation", "foo.bar", 3},
    {"whole_text", "word", 4},
};

INSTANTIATE_TEST_SUITE_P(Completion, SkipQuoted, ::testing::ValuesIn(skip_quoted_cases),
                         testsupport::param_names(&skip_quoted_case::name));

struct keyword_case {
  const char *name;
  const char *text;
  // The position in the keyword list, or -1 when nothing was skipped.
  int index;
  int advanced;
};

class Keyword : public ::testing::TestWithParam<keyword_case> {};

TEST_P(Keyword, WholeUniqueKeywordFollowedByBlank) {
  // The null ends the list. "thread" and "task" share a first letter to give the ambiguous case.
  static const char *const keywords[] = {"if", "thread", "task", nullptr};
  const keyword_case &c = GetParam();
  completion_tracker t;
  const char *p = c.text;
  EXPECT_EQ(skip_completion_keyword(t, keywords, &p), c.index);
  EXPECT_EQ(p - c.text, c.advanced);
  // The tracker's word point has to move together with the cursor, or the completion would later
  // be placed at the wrong spot. With -1 both stay at 0.
  EXPECT_EQ(t.custom_word_point(), c.advanced);
}

// "th x" moves by 3, over the keyword and its blank. A keyword at the very end, like "thread", may
// still be in the middle of being typed, so it is not skipped.
const keyword_case keyword_cases[] = {
    {"exact", "if x", 0, 3},
    {"unique_prefix", "th x", 1, 3},
    {"ambiguous_prefix", "t x", -1, 0},
    {"no_blank_after", "thread", -1, 0},
    {"unknown", "foo x", -1, 0},
};

INSTANTIATE_TEST_SUITE_P(Completion, Keyword, ::testing::ValuesIn(keyword_cases),
                         testsupport::param_names(&keyword_case::name));

// Locations: option names, values (none without symbols), keywords, probe
// options; the word point the completer chose and its quote character.
struct location_case {
  const char *name;
  const char *text;
  // Has to be in sorted order, since the test sorts the offers before it compares them.
  std::vector<std::string> want;
  int word_point;
  int quote_char;
};

class LocationCompletion : public ::testing::TestWithParam<location_case> {};

TEST_P(LocationCompletion, OffersAndWordPoint) {
  const location_case &c = GetParam();
  completion_tracker t;
  // The word is passed as null because this completer finds it itself and records the result as a
  // custom word point.
  location_spec_completer_brkchars(nullptr, t, c.text, nullptr);
  EXPECT_TRUE(t.use_custom_word_point());
  std::vector<std::string> got = t.matches();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, c.want);
  EXPECT_EQ(t.custom_word_point(), c.word_point);
  EXPECT_EQ(t.quote_char(), c.quote_char);
}

// The offers once a location is complete: further options and the keywords that may follow it.
// Sorting puts the dash before the letters.
const std::vector<std::string> options_and_keywords = {"-function", "-label", "-line", "-qualified",
                                                       "-source",   "if",     "task",  "thread"};

// The word point counts typed characters: "-function main " is 15 long, so the next word starts at
// 15, and in "-source f.c -li" the second option starts at 12. The probe options are offered at
// the start of the text but not after another option. After "-probe-stap " the keywords are
// missing too.
const location_case location_cases[] = {
    {"option_prefix", "-fu", {"-function"}, 0, 0},
    {"value_then_blank", "-function main ", options_and_keywords, 15, 0},
    {"qualified_then_blank", "-qualified ", options_and_keywords, 11, 0},
    {"probe_prefix", "-p", {"-probe", "-probe-dtrace", "-probe-stap"}, 0, 0},
    {"after_probe_option",
     "-probe-stap ",
     {"-function", "-label", "-line", "-qualified", "-source"},
     12,
     0},
    {"second_option", "-source f.c -li", {"-line"}, 12, 0},
    {"keyword_after_value", "-function main th", {"thread"}, 15, 0},
    // Nothing found: the word point goes back, the quote stays.
    {"unclosed_quote", "-function 'ma", {}, 0, '\''},
    {"empty",
     "",
     {"-function", "-label", "-line", "-probe", "-probe-dtrace", "-probe-stap", "-qualified",
      "-source"},
     0,
     0},
};

INSTANTIATE_TEST_SUITE_P(Completion, LocationCompletion, ::testing::ValuesIn(location_cases),
                         testsupport::param_names(&location_case::name));

// Field names of a class with a base class, an anonymous union and member
// functions (one of them the constructor), reached through a typedef.
class FieldNames : public zektest::TypeTest {
 protected:
  type *derived() {
    // A base class is stored as a field named after it, at the front of the field list.
    type *base = objfile_struct("Base", {field("b_one", bt_->bt_int)});
    // Neither the union nor its field in Derived has a name, so its members have to be offered as
    // if they were Derived's own.
    type *anon = objfile_struct(nullptr, {field("u_x", bt_->bt_int), field("u_y", bt_->bt_float)},
                                TYPE_CODE_UNION);
    type *t = objfile_struct("Derived", {field("Base", base), field("alpha", bt_->bt_int),
                                         field(nullptr, anon), field("beta", bt_->bt_int)});
    // The C++ part must exist before the base class count and the method lists are stored in it.
    attach_cplus_specific_data(t);
    // Marks the first field as a base class. Its own fields are then offered in place of the name
    // "Base".
    TYPE_N_BASECLASSES(t) = 1;
    // The lists are allocated on the type's obstack and start zeroed, so nothing is freed here and
    // fields that aren't set stay null.
    auto *lists = static_cast<fn_fieldlist *>(type_obstack_zalloc(t, 3 * sizeof(fn_fieldlist)));
    // A method list with the name of the class is a constructor, which must not be offered as a
    // field.
    lists[0].name = "Derived";
    lists[1].name = "amethod";
    lists[2].name = "bmethod";
    TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists = lists;
    TYPE_NFN_FIELDS(t) = 3;
    return typedef_of("derived_t", t);
  }
};

TEST_F(FieldNames, BasesUnionsAndMethodsWithoutConstructor) {
  std::vector<std::string> names;
  // Fields come in declaration order, with those of the base and the union in the place where they
  // are reached. Methods follow from the last list to the first, so "bmethod" precedes "amethod".
  add_struct_field_names(derived(), names, "", 0);
  EXPECT_EQ(names, (std::vector<std::string>{"b_one", "alpha", "u_x", "u_y", "beta", "bmethod",
                                             "amethod"}));
}

TEST_F(FieldNames, PrefixFilters) {
  std::vector<std::string> names;
  // The prefix is given with its length, 1. It is applied inside the base class too, which is
  // where "b_one" comes from.
  add_struct_field_names(derived(), names, "b", 1);
  EXPECT_EQ(names, (std::vector<std::string>{"b_one", "beta", "bmethod"}));
}

TEST(SignalNames, CaseIgnoredOverWord) {
  completion_tracker t;
  // The typed word is in lower case, but the candidate is the signal's own spelling.
  signal_name_completer(nullptr, t, "sigint", "sigint");
  EXPECT_EQ(t.matches(), (std::vector<std::string>{"SIGINT"}));
}

// The SPARC registers and the predefined groups, by prefix.
TEST(Registers, SparcNamesAndGroups) {
  completion_tracker regs;
  register_or_group_completer(nullptr, regs, "f3", "f3");
  EXPECT_EQ(regs.matches(), (std::vector<std::string>{"f3", "f30", "f31"}));
  // A fresh tracker, because matches of the first call would otherwise be listed with the groups.
  completion_tracker groups;
  register_or_group_completer(nullptr, groups, "ge", "ge");
  EXPECT_EQ(groups.matches(), (std::vector<std::string>{"general"}));
}

// ---------------------------------------------------------------------------
// Command lines over a small table.

// A completer that chooses its own word point: the expression word, after
// which one candidate beginning with the word is offered.
void custom_point_brkchars(cmd_list_element *, completion_tracker &t, const char *text,
                           const char *) {
  // Makes the line completer use the word point kept in the tracker, which
  // advance_to_expression_word moves to the start of the word it returns.
  t.set_use_custom_word_point(true);
  const char *word = advance_to_expression_word(t, text);
  // The comparison runs over the length of the word, so an empty word is offered the candidate as
  // well.
  if (std::strncmp("hello", word, std::strlen(word)) == 0) t.add_completion_text("hello");
}

void failing_brkchars(cmd_list_element *, completion_tracker &, const char *, const char *) {
  raise_error("broken completer");
}

void many_completer(cmd_list_element *, completion_tracker &t, const char *, const char *word) {
  // The order matters to LimitKeepsFirstCandidates: with an empty word all five names fit, and the
  // limit decides how many of them are taken.
  for (const char *name : {"one", "two", "three", "four", "five"})
    if (std::strncmp(name, word, std::strlen(word)) == 0) t.add_completion_text(name);
}

// Not part of cli_lists, so TearDown has to clear it on its own.
cmd_list infolist_for_test;

class LineTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    add_command("print", class_support, handler, "Print.", &cli_lists.cmdlist);
    // The alias needs the element of its target, so "print" must already be in the list. The 1
    // marks an abbreviation, which is why "p" is not offered itself.
    add_alias_cmd("p", lookup_command_for_test("print"), class_support, 1, &cli_lists.cmdlist);
    add_command("pwd", class_support, handler, "Pwd.", &cli_lists.cmdlist);
    add_command("ptype", class_support, handler, "Ptype.", &cli_lists.cmdlist);
    add_prefix_command("info", class_support, handler, "Info.", &infolist_for_test, "info ", 0,
                       &cli_lists.cmdlist);
    add_command("target", class_support, handler, "Target.", &infolist_for_test);
    add_command("terminal", class_support, handler, "Terminal.", &infolist_for_test);
    add_command("frame", class_support, handler, "Frame.", &infolist_for_test);
    // The completer is attached to the element that add_command returns. This one runs in the
    // word-break phase, while the one for "many" runs afterwards on the word found.
    set_command_completer_brkchars(
        add_command("eval", class_support, handler, "E.", &cli_lists.cmdlist),
        custom_point_brkchars);
    set_command_completer_brkchars(
        add_command("broken", class_support, handler, "B.", &cli_lists.cmdlist), failing_brkchars);
    set_command_completer(add_command("many", class_support, handler, "M.", &cli_lists.cmdlist),
                          many_completer);
  }
  void TearDown() override {
    clear_command_list(&cli_lists.cmdlist);
    clear_command_list(&infolist_for_test);
    max_completions = 200;
    UiTest::TearDown();
  }
  static cmd_list_element *lookup_command_for_test(const char *name) {
    const char *p = name;
    return lookup_command(&p, &cli_lists.cmdlist, "", 0, 0);
  }
  // The candidates (sorted) and the word offset of one completion.
  std::vector<std::string> complete(const char *line, int *word_offset = nullptr,
                                    int *quote = nullptr) {
    const char *word = nullptr;
    int quote_char = 0;
    completion_result r = complete_command_line(line, &word, &quote_char);
    // The word points into line, so the difference is the offset at which the completed word
    // begins.
    if (word_offset) *word_offset = static_cast<int>(word - line);
    if (quote) *quote = quote_char;
    r.sort_match_list();
    std::vector<std::string> all = result_entries(r);
    // With several candidates entry 0 is the shared replacement and is dropped. With one it is the
    // candidate itself and must stay.
    if (all.size() > 1) all.erase(all.begin());
    return all;
  }
};

TEST_F(LineTest, PrefixSubcommandsStartingWithWord) {
  int at = -1;
  EXPECT_EQ(complete("info t", &at), (std::vector<std::string>{"target", "terminal"}));
  EXPECT_EQ(at, 5);
}

TEST_F(LineTest, AmbiguousWordNotAtEndOffersNothing) {
  // "t" could be target or terminal and more text follows it, so there is no single command whose
  // arguments could be completed.
  EXPECT_TRUE(complete("info t foo").empty());
}

TEST_F(LineTest, CommandWithoutBlankOffersItsSiblings) {
  int at = -1;
  // "p" is a command (an abbreviation of print), but the abbreviation itself
  // is not offered.
  EXPECT_EQ(complete("p", &at), (std::vector<std::string>{"print", "ptype", "pwd"}));
  EXPECT_EQ(at, 0);
}

TEST_F(LineTest, PrefixFollowedByBlankOffersAllSubcommands) {
  // The blank ends the command word, so the word to complete is empty and fits all of the
  // subcommands.
  EXPECT_EQ(complete("info "), (std::vector<std::string>{"frame", "target", "terminal"}));
}

TEST_F(LineTest, UnknownCommandOffersNothing) { EXPECT_TRUE(complete("frob x").empty()); }

TEST_F(LineTest, CustomWordPointAfterDoubleQuote) {
  // The double quote breaks the word and is its delimiter: the unique
  // completion is closed with it and gets no blank after it.
  const char *line = "eval \"he";
  const char *word = nullptr;
  int quote_char = 0;
  completion_result r = complete_command_line(line, &word, &quote_char);
  ASSERT_EQ(r.number_matches, 1u);
  EXPECT_STREQ(r.match_list[0], "hello\"");
  EXPECT_TRUE(r.completion_suppress_append);
  // The quote is at offset 5 and the word begins behind it, so the replacement supplies the
  // closing quote but not the opening one.
  EXPECT_EQ(word - line, 6);
}

TEST_F(LineTest, CustomWordPointWordStart) {
  int at = -1;
  EXPECT_EQ(complete("eval 1+he", &at).size(), 1u);
  // The plus sign at 6 breaks the expression word, so completion starts at the h and leaves "1+"
  // alone.
  EXPECT_EQ(at, 7);
}

// The error raised by failing_brkchars must not leave the completion call; the line simply has no
// candidates.
TEST_F(LineTest, ErrorInWordBreakPhaseGivesNothing) { EXPECT_TRUE(complete("broken x").empty()); }

TEST_F(LineTest, LimitKeepsFirstCandidates) {
  max_completions = 3;
  // "one", "two" and "three" are accepted before the limit raises its error, and they are kept.
  // They appear here in sorted order.
  EXPECT_EQ(complete("many "), (std::vector<std::string>{"one", "three", "two"}));
}

TEST_F(LineTest, ZeroLimitCompletesNothing) {
  max_completions = 0;
  EXPECT_TRUE(complete("info ").empty());
}

// ---------------------------------------------------------------------------
// The match-list display, through a displayer that records what it prints
// and answers keys from a script.

struct recorded_display {
  match_list_displayer d;
  std::string out;
  std::string keys;
  // The position in keys of the next answer, moved on by read_key.
  size_t next_key = 0;
};

// The way back from the callbacks' argument to the record. It depends on the test having set
// context, since the cast checks nothing.
recorded_display *rec(match_list_displayer *d) {
  return static_cast<recorded_display *>(d->context);
}

// The record is returned by value, so its address isn't settled here. That is why each test sets
// context itself, before the first display call.
recorded_display make_recorder(int height, int width, const char *keys) {
  recorded_display r;
  r.d.height = height;
  r.d.width = width;
  r.d.crlf = [](match_list_displayer *d) { rec(d)->out += '\n'; };
  r.d.putch = [](match_list_displayer *d, int ch) { rec(d)->out += static_cast<char>(ch); };
  r.d.puts = [](match_list_displayer *d, const char *t) { rec(d)->out += t; };
  r.d.flush = [](match_list_displayer *) {};
  r.d.erase_entire_line = [](match_list_displayer *d) { rec(d)->out += "<erase>"; };
  r.d.beep = [](match_list_displayer *d) { rec(d)->out += "<beep>"; };
  r.d.read_key = [](match_list_displayer *d) {
    recorded_display *r2 = rec(d);
    // Once the script of keys is used up, -1 is returned, so an unexpected prompt can't read past
    // the string.
    if (r2->next_key >= r2->keys.size()) return -1;
    // The detour through unsigned char keeps a key above 127 from turning negative and being
    // mistaken for that -1.
    return static_cast<int>(static_cast<unsigned char>(r2->keys[r2->next_key++]));
  };
  r.keys = keys;
  return r;
}

class DisplayTest : public ::testing::Test {
 protected:
  // With 0 the lists are shown without asking first. The one test about the question sets its own
  // threshold.
  void SetUp() override { set_query_items(0); }
  static void set_query_items(int n);

  std::vector<std::string> storage_;
  std::vector<char *> matches_;
  char **make_matches(std::vector<std::string> names, const char *common) {
    // Builds the layout the display expects: the common part at index 0, then the names, then a
    // null. The pointers lead into storage_, so they hold until the next call or the end of the
    // fixture.
    storage_.clear();
    storage_.emplace_back(common);
    for (auto &n : names) storage_.push_back(n);
    // Pointers are collected after the last string is stored. A growing vector moves its strings,
    // and short ones keep their text inside the object, so earlier pointers would be left
    // dangling.
    matches_.clear();
    for (auto &s : storage_) matches_.push_back(s.data());
    matches_.push_back(nullptr);
    return matches_.data();
  }
};

}  // namespace

// Readline's variable is a global that keeps its value between tests, so SetUp sets it anew each
// time.
void DisplayTest::set_query_items(int n) { rl_completion_query_items = n; }

namespace {

TEST_F(DisplayTest, ColumnsDownThenAcross) {
  // The height of INT_MAX keeps the "--More--" prompt out of this test.
  recorded_display r = make_recorder(INT_MAX, 20, "");
  r.d.context = &r;
  // Column width 5, 20/5 divides exactly: 3 columns, 2 rows.
  char **m = make_matches({"aa", "bb", "cc", "dd", "ee"}, "");
  // The arguments are 5 names and a longest length of 3; two blanks are added to that for the
  // column. Names run down a column first, so cc starts the second one.
  zek_display_match_list(m, 5, 3, &r.d);
  EXPECT_EQ(r.out, "\naa   cc   ee\nbb   dd\n");
}

TEST_F(DisplayTest, TruncationNoteAtLimit) {
  // The limit equals the number of names shown. That is the sign that more may exist, so the note
  // is printed.
  max_completions = 2;
  recorded_display r = make_recorder(INT_MAX, 80, "");
  r.d.context = &r;
  char **m = make_matches({"one", "two"}, "");
  zek_display_match_list(m, 2, 3, &r.d);
  EXPECT_EQ(r.out, "\none  two\n*** List may be truncated, max-completions reached. ***\n");
}

TEST_F(DisplayTest, QuestionBeforeLongListAnsweredNo) {
  set_query_items(100);
  max_completions = -1;
  std::vector<std::string> names;
  // Counting from 1000 gives every name the same five characters. The 150 names exceed the
  // threshold of 100, and the answer "n" means none of them is printed.
  for (int i = 0; i < 150; ++i) names.push_back("n" + std::to_string(1000 + i));
  recorded_display r = make_recorder(INT_MAX, 80, "n");
  r.d.context = &r;
  char **m = make_matches(names, "n");
  zek_display_match_list(m, 150, 5, &r.d);
  EXPECT_EQ(r.out, "\nDisplay all 150 possibilities? (y or n)\n");
}

TEST_F(DisplayTest, MorePromptStopsOnQ) {
  // Height 3 leaves room for two rows and the prompt. The x is not a valid answer and beeps; the q
  // erases the prompt and ends the list before a3.
  recorded_display r = make_recorder(3, 4, "xq");
  r.d.context = &r;
  // One name per row (width 4 < column width): rows stop at height - 1.
  char **m = make_matches({"a1", "a2", "a3", "a4"}, "a");
  zek_display_match_list(m, 4, 2, &r.d);
  EXPECT_EQ(r.out, "\na1\na2\n--More--<beep><erase>");
}

TEST_F(DisplayTest, LongCommonPartShownAsEllipsis) {
  // A common part longer than 2 is now shortened; here it has 6 characters. The setting belongs to
  // readline and is global, so it is set back to 0 after the display.
  rl_variable_bind("completion-prefix-display-length", "2");
  recorded_display r = make_recorder(INT_MAX, 80, "");
  r.d.context = &r;
  char **m = make_matches({"abcdefX", "abcdef.y"}, "abcdef");
  zek_display_match_list(m, 2, 8, &r.d);
  rl_variable_bind("completion-prefix-display-length", "0");
  // Column width 8 - (6 - 3) + 2 = 7; a dot after the shared part gets
  // underscores.
  EXPECT_EQ(r.out, "\n...X   ___.y\n");
}

TEST_F(DisplayTest, ControlCharactersShownWithCaret) {
  recorded_display r = make_recorder(INT_MAX, 80, "");
  r.d.context = &r;
  // The literal is split because a hexadecimal escape takes as many digits as follow, and b is
  // one: "\x01b" would be a single character.
  char **m = make_matches({std::string("a\x01") + "b", "c\x7f"}, "");
  zek_display_match_list(m, 2, 3, &r.d);
  // A control character takes two columns on the screen. "a^Ab" is therefore 4 wide, and one blank
  // fills the column of 3 + 2.
  EXPECT_EQ(r.out, "\na^Ab c^?\n");
}

}  // namespace
