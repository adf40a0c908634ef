// The Ada expression scanner and parser: attribute words and their
// abbreviations, name canonicalisation, where an expression ends, and the
// grouping the parser gives, read back through the expression printer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_lex.h"
#include "zek/lang/language.h"
#include "zek/support/ui_file.h"
#include "zek/tests/zek_test_env.h"
#include "zek/value/expprint.h"
#include "zek/value/parse.h"
#include "zeksupport/errors.h"

namespace {

// Checks the Ada scanner on its own and then the whole parser by what it prints, reports or leaves
// unread. Attribute tokens and thrown messages are both turned into strings, so one comparison
// form serves success and failure. For the parser, a fixture selects Ada before each test and
// clears the language state afterwards. Its helpers either print a parsed expression back, which
// makes the grouping visible as parentheses, or return the text that a partial parse did not
// consume.
std::string attribute(const char *word) {
  try {
    return std::to_string(ada_attribute_token(word, std::strlen(word)));
  } catch (const zek_exception &ex) {
    return ex.what();
  }
}

TEST(AdaScanner, AttributeWordsAndAbbreviations) {
  // An abbreviation may skip letters, as "Ln" does for Length, and case does not matter. A
  // complete word wins over longer candidates: "Access" is accepted although "Acc" is ambiguous.
  const struct {
    const char *word;
    int token;
  } found[] = {
      {"Len", ADA_TICK_LENGTH},      {"Leng", ADA_TICK_LENGTH},
      {"lEnGtH", ADA_TICK_LENGTH},   {"Ln", ADA_TICK_LENGTH},
      {"Mx", ADA_TICK_MAX},          {"Ad", ADA_TICK_ADDRESS},
      {"first", ADA_TICK_FIRST},     {"Access", ADA_TICK_ACCESS},
      {"Modulus", ADA_TICK_MODULUS}, {"unchecked_access", ADA_TICK_ACCESS},
  };
  for (const auto &f : found) EXPECT_EQ(attribute(f.word), std::to_string(f.token)) << f.word;
  EXPECT_EQ(attribute("St"), "ambiguous attribute name: `St'");
  EXPECT_EQ(attribute("Acc"), "ambiguous attribute name: `Acc'");
  EXPECT_EQ(attribute("zz"), "unrecognized attribute: `zz'");
}

TEST(AdaScanner, NameCanonicalisation) {
  // Blanks are dropped and letters lowered, but bracketed text and names with an encoded suffix
  // keep their case. In "'Pck'.X" the quoted part keeps its capital, the opening quote stays and
  // the closing one goes, while the "X" after it is lowered.
  const struct {
    const char *text;
    const char *canonical;
  } cases[] = {
      {"Pck.Do_Nothing", "pck.do_nothing"},
      {"Pck . Proc  ", "pck.proc"},
      {"<Pck__Proc>", "<Pck__Proc>"},
      {"Pck___XVE", "Pck___XVE"},
      {"'Pck'.X", "'Pck.x"},
      {"Pck.\"+\"", "pck.\"+\""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ada_canonical_name(c.text, std::strlen(c.text)), c.canonical) << c.text;
}

class AdaParse : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The state is cleared before Ada is selected; the other way round the reset could undo the
    // choice.
    reset_language_state();
    _initialize_ada_exp();
    select_language(language_ada);
  }
  void TearDown() override {
    // Language state is cleared while the base fixture's environment still stands.
    reset_language_state();
    UiTest::TearDown();
  }

  // The expression printed back, or "error: MESSAGE".
  static std::string reprint(const char *text) {
    try {
      expression_up exp = parse_whole_expression(text);
      string_file out;
      print_expression(exp.get(), &out);
      return out.string();
    } catch (const zek_exception &ex) {
      // The prefix keeps a message from being mistaken for a printed expression.
      return std::string("error: ") + ex.what();
    }
  }

  // Where a parse that stops at a top-level comma leaves the text.
  static std::string rest_after(const char *text) {
    const char *cursor = text;
    // The parser advances the cursor within the caller's text; the final 1 asks it to stop at a
    // top-level comma.
    expression_up exp = parse_expression_prefix(&cursor, 0, nullptr, 1);
    return cursor;
  }
};

TEST_F(AdaParse, GroupingOfOperators) {
  // Read the right column by the printer's precedence, not the parser's. "(-7) mod 2" prints
  // without parentheses because the printer ranks the sign above "mod", while the parser reads "-
  // 7 mod 2" as the negation of 7 mod 2.
  const struct {
    const char *text;
    const char *printed;
  } cases[] = {
      {"-2 ** 2", "-(2 ** 2)"},
      // The printer's table has "**" associate to the left, so the right
      // grouping of the parse shows as parentheses.
      {"2 ** 3 ** 2", "2 ** (3 ** 2)"},
      {"(2 ** 3) ** 2", "2 ** 3 ** 2"},
      {"- 7 mod 2", "-(7 mod 2)"},
      {"(-7) mod 2", "-7 mod 2"},
      {"1 + 2 * 3", "1 + 2 * 3"},
      {"(1 + 2) * 3", "(1 + 2) * 3"},
      {"3 in 1 .. 10", "3 in 1 .. 10"},
      {"(3 in 1 .. 10) = 1", "(3 in 1 .. 10) = 1"},
      {"1 and then 0 and then 1", "1 and then 0 and then 1"},
      {"1 = 1 or else 2 = 3", "1 = 1 or else 2 = 3"},
  };
  for (const auto &c : cases) EXPECT_EQ(reprint(c.text), c.printed) << c.text;
}

TEST_F(AdaParse, DumpShowsTheTextOfStrings) {
  expression_up exp = parse_whole_expression("\"ab\" & \"c\"");
  string_file out;
  dump_prefix_expression(exp.get(), &out);
  // The newline in the searched text makes sure that the string ends where expected, so a longer
  // operand would not match.
  EXPECT_NE(out.string().find("OP_STRING             Text: `ab'\n"), std::string::npos)
      << out.string();
  EXPECT_NE(out.string().find("OP_STRING             Text: `c'\n"), std::string::npos);
}

TEST_F(AdaParse, SyntaxErrors) {
  // The quoted remainder is what the scanner has not yet read, not the offending token. In "1 and
  // 2 or 3" the error is met at "or", already read, which leaves " 3". An empty remainder means
  // the input was read to its end.
  const struct {
    const char *text;
    const char *error;
  } cases[] = {
      {"1 and 2 or 3", "error: Error in expression, near ` 3'."},
      {"1 and then 2 and 3", "error: Error in expression, near `'."},
      {"1 = 2 = 3", "error: Error in expression, near ` 3'."},
      {"2 ; 3 := 1", "error: Error in expression, near ` 1'."},
      {"1.5e3", "error: Error in expression, near `'."},
      {"new x", "error: NEW not implemented."},
  };
  for (const auto &c : cases) EXPECT_EQ(reprint(c.text), c.error) << c.text;
}

TEST_F(AdaParse, WhereTheExpressionEnds) {
  // A comma inside parentheses does not stop the parse, but an unmatched ")" does. For a word such
  // as "if" the cursor is put back to its first letter, with the blank before it consumed. A
  // comment is swallowed whole.
  const struct {
    const char *text;
    const char *rest;
  } cases[] = {
      {"1 + 2, 3", ", 3"},    {"(1, 2), 3", ", 3"},       {"1) + 2", ") + 2"},  {"1 if x", "if x"},
      {"1 task 2", "task 2"}, {"1 thread 3", "thread 3"}, {"1 -- comment", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(rest_after(c.text), c.rest) << c.text;
}

// Deep nesting is refused in the parser's own words, not by the stack.
TEST_F(AdaParse, DeepNestingIsAnError) {
  std::string text(20000, '(');
  text += "1";
  text += std::string(20000, ')');
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // remainder quoted after "near" depends on the depth at which the parser gives up and is not
  // compared.
  EXPECT_EQ(reprint(text.c_str()).rfind("error: Error in expression, near", 0), 0u);
}

}  // namespace

TEST_F(AdaParse, AggregateChoiceNames) {
  // Choices joined by "|" share one value and are printed without blanks around the bar. No
  // program is loaded here, so the qualified name fails as soon as it needs a symbol lookup.
  const struct {
    const char *text;
    const char *printed;
  } cases[] = {
      // A plain name no object answers to is a component's name.
      {"(x => 1, y | z => 2)", "(x => 1, y|z => 2)"},
      // A qualified one must name an object.
      {"(pck.x => 1)", "error: No symbol table is loaded.  Use the \"file\" command."},
  };
  for (const auto &c : cases) EXPECT_EQ(reprint(c.text), c.printed) << c.text;
}
