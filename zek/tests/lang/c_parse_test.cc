// The C expression parser end to end: text in, prefix elements out, read
// back through the expression printer (which shows grouping by its
// parentheses), the element array itself and the lexer's errors.
#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <optional>
#include <string>

#include "zek/arch/arch_utils.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/c_lexer.h"
#include "zek/value/internalvar.h"
#include "zek/lang/language.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/type_test_env.h"
#include "zek/tests/zek_test_env.h"
#include "zek/value/expprint.h"
#include "zek/value/parse.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zeksupport/common_exceptions.h"

namespace {

// Feeds expression text to the parser under a chosen language and compares what comes back. The
// table-driven suites build on ParseTest and run once per row; all but LiteralType go through
// reprint, which turns a thrown error into text so that good and bad input share one comparison.
// Other tests index exp->elts directly, or call parse_expression_core with a completion state to
// see what was marked. ParseWithTypes is a second fixture that also installs symbol lookups, so
// that tags and typedefs resolve. The selected language is global, so both fixtures reset it
// around each test.
class ParseTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    reset_language_state();
    select_language(language_c);
    // Parsing "$foo" creates the variable, so names left by an earlier test would upset the checks
    // that a name does not exist yet.
    clear_all_internalvars();
  }
  void TearDown() override {
    reset_language_state();
    // The dump test turns this on and leaves it on; clearing it here keeps dumps out of the tests
    // that follow.
    expression_debug() = 0;
    UiTest::TearDown();
  }

  // The expression printed back, or "error: MESSAGE".
  static std::string reprint(const char *text) {
    // Catches zek_exception alone; an exception of another type still fails the test.
    try {
      expression_up exp = parse_whole_expression(text);
      string_file out;
      print_expression(exp.get(), &out);
      return out.string();
    } catch (const zek_exception &ex) {
      return std::string("error: ") + ex.what();
    }
  }

  // Lets the exception through, for texts expected to parse.
  static expression_up parse(const char *text) { return parse_whole_expression(text); }
};

// The expected text is either the printed expression or "error: " and the message, in the form
// reprint returns.
struct reprint_case {
  const char *text;
  const char *printed;
};

// ParseTest already brings in the gtest base, hence WithParamInterface and not TestWithParam,
// which would bring in a second one.
class Reprint : public ParseTest, public ::testing::WithParamInterface<reprint_case> {};

TEST_P(Reprint, PrintsWithTheParenthesesItsGroupingNeeds) {
  EXPECT_EQ(reprint(GetParam().text), GetParam().printed) << GetParam().text;
}

// The printed form is normalized: spacing is regular, numbers are decimal (0x1f is 31, 017 is 15)
// and parentheses appear where the printer's precedence asks for them, so "((1 || 2) && 3)" loses
// its outer pair. The lexer takes the longest operator it can: "$a-->$b" is "--" then ">", and
// "$a- -$b" needs its blank. Sizes are those of the test architecture, where a pointer has 4
// bytes, so sizeof (char (*)[3]) is 4 although the array has 3. "$" and "$$" print as the relative
// history references $0 and $-1.
const reprint_case reprint_cases[] = {
    // Precedence and associativity.
    {"1 + 2*3", "1 + 2 * 3"},
    {"(1 + 2) * 3", "(1 + 2) * 3"},
    {"1 - (2 - 3)", "1 - (2 - 3)"},
    {"1 - 2 - 3", "1 - 2 - 3"},
    {"$a = $b = $c", "$a = $b = $c"},
    {"($a = $b) = $c", "($a = $b) = $c"},
    {"1 ? 2 : 3 ? 4 : 5", "1 ? 2 : (3 ? 4 : 5)"},
    {"(1 ? 2 : 3) + 4", "(1 ? 2 : 3) + 4"},
    {"1 << 2 + 3", "1 << 2 + 3"},
    {"(1 << 2) + 3", "(1 << 2) + 3"},
    // "&" prints below "^" on the printer's scale, so it gains parentheses.
    {"1 || 2 && 3 | 4 ^ 5 & 6 == 7 < 8", "1 || 2 && 3 | 4 ^ (5 & 6 == 7 < 8)"},
    {"((1 || 2) && 3)", "(1 || 2) && 3"},
    {"$x@3", "$x @ 3"},
    {"$x += 2", "$x += 2"},
    {"$x >>= 1", "$x >>= 1"},
    {"1, 2, 3", "1, 2, 3"},
    // Unary and postfix forms.
    {"-$x++", "-$x++"},
    {"*$p->q", "*$p->q"},
    {"(*$p).q", "(*$p).q"},
    {"!~-+$x", "!~-+$x"},
    {"--$x", "--$x"},
    {"$x--", "$x--"},
    {"sizeof $x + 1", "sizeof $x + 1"},
    {"$a[1][2]", "$a[1][2]"},
    {"$f(1, 2)", "$f (1, 2)"},
    {"$f()", "$f ()"},
    {"$s.m", "$s.m"},
    {"$s.int", "$s.int"},
    // Literals.
    {"0x1f", "31"},
    {"017", "15"},
    {"0b101", "5"},
    {"0d19", "19"},
    {"4294967295", "4294967295"},
    {"1.5", "1.5"},
    {"1e5", "100000"},
    {".25f", "0.25"},
    {"\"abc\"", "\"abc\""},
    {"\"ab\" \"cd\"", "\"abcd\""},
    {"{1, 2, 3}", " {1, 2, 3}"},
    {"$", "$0"},
    {"$$", "$-1"},
    {"$3", "$3"},
    {"$$3", "$-3"},
    {"$foo", "$foo"},
    {"$1a", "$1a"},
    // Types and casts.
    {"(char) $x + 1", "(char) $x + 1"},
    {"(unsigned long) 1", "(unsigned long) 1"},
    {"(char *) 0", "(char *) 0"},
    {"{int} 0x1000", "{int} 4096"},
    {"sizeof (int)", "4"},
    {"sizeof (char[10])", "10"},
    {"sizeof (int &)", "4"},
    {"sizeof (long long)", "8"},
    {"sizeof (unsigned char)", "1"},
    {"sizeof (long double)", "16"},
    {"sizeof (char (*)[3])", "4"},
    {"sizeof (short unsigned int)", "2"},
    {"unsigned long", "unsigned long"},
    {"signed char", "signed char"},
    {"long long unsigned int", "unsigned long long"},
    {"char", "char"},
    {"const char *", "const char *"},
    // Where expressions end and what is left over.
    {"1)", "error: Junk after end of expression."},
    {"1 2", "error: A syntax error in expression, near `2'."},
    {"1 +", "error: A syntax error in expression, near `'."},
    {"(1", "error: A syntax error in expression, near `'."},
    {"int x", "error: A syntax error in expression, near `x'."},
    {"", "error: Argument required (expression to compute)."},
    {"nosuch", "error: No symbol table is loaded.  Use the \"file\" command."},
    {"int(void, int)", "error: parameter types following 'void'"},
    {"sizeof (int (int, void))", "error: 'void' invalid as parameter type"},
    // Operators written against their operands, and blanks of every kind.
    {"$x>>=1", "$x >>= 1"},
    {"$a<<$b>>1", "$a << $b >> 1"},
    {"$a&&$b||!$c", "$a && $b || !$c"},
    {"$a!=-1", "$a != -1"},
    {"$a<=-$b", "$a <= -$b"},
    {"$a- -$b", "$a - -$b"},
    {"$a-->$b", "$a-- > $b"},
    {"$a%=$b|=1", "$a %= $b |= 1"},
    {"$p->q+1", "$p->q + 1"},
    {"\t$x \n+\t\t1 ", "$x + 1"},
    {"$int + $unsigned", "$int + $unsigned"},
    {"(  unsigned   char ) $x", "(unsigned char) $x"},
};

// gtest allows just letters, digits and underscores in a test name, so the row's index stands in
// for its text. "1 + 2*3" is row0; a row inserted in the middle renumbers those after it.
std::string case_name(const ::testing::TestParamInfo<reprint_case> &info) {
  return "row" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Expressions, Reprint, ::testing::ValuesIn(reprint_cases), case_name);

// The message is stored without the "error: " that reprint puts in front; the test adds it.
struct error_case {
  const char *text;
  const char *message;
};

class LexerError : public ParseTest, public ::testing::WithParamInterface<error_case> {};

TEST_P(LexerError, ReportsInItsOwnWords) {
  EXPECT_EQ(reprint(GetParam().text), std::string("error: ") + GetParam().message)
      << GetParam().text;
}

// A number is read as one whole run of characters before it is judged, so the message quotes all
// of "12qq" or "5lu1" and not just the bad tail. The run of nines is well formed but above 2^64 -
// 1 (18446744073709551615), hence its different message. Strings and character constants that
// reach the end of the text are reported as such even when the last character is a backslash with
// nothing to escape.
const error_case lexer_errors[] = {
    {"'a", "Unmatched single quote."},
    {"''", "Empty character constant."},
    {"\"abc", "Unterminated string in expression."},
    {"\"abc\\", "Unterminated string in expression."},
    {"'\\", "Unmatched single quote."},
    {"0x", "Invalid number \"0x\"."},
    {"08", "Invalid number \"08\"."},
    {"12qq", "Invalid number \"12qq\"."},
    {"1.5q", "Invalid number \"1.5q\"."},
    {"5lu1", "Invalid number \"5lu1\"."},
    {"99999999999999999999", "Numeric constant too large."},
    {"#", "Invalid character '#' in expression."},
    {"1 + `", "Invalid character '`' in expression."},
    {"'ab'", "Invalid character constant."},
    {"L'ab'", "Invalid character constant."},
    {"'\\x'", "\\x escape without a following hex digit"},
    {"'\\u'", "\\u escape without a following hex digit"},
    {"L\"a\" u\"b\"", "Undefined string concatenation."},
};

std::string error_name(const ::testing::TestParamInfo<error_case> &info) {
  return "row" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Lexer, LexerError, ::testing::ValuesIn(lexer_errors), error_name);

// The types the lexer gives integer and floating literals.
struct literal_case {
  const char *text;
  const char *type_name;
};

class LiteralType : public ParseTest, public ::testing::WithParamInterface<literal_case> {};

// A literal's group starts with its opcode and its type, so the type is read from element 1.
TEST_P(LiteralType, HasItsCType) {
  expression_up exp = parse(GetParam().text);
  ASSERT_GE(exp->nelts, 3);
  // Elements are a union: element 1 holds a type just because the opcode is one of these two, so
  // this has to be settled before it is read.
  ASSERT_TRUE(exp->elts[0].opcode == OP_LONG || exp->elts[0].opcode == OP_FLOAT);
  EXPECT_STREQ(TYPE_NAME(exp->elts[1].type), GetParam().type_name) << GetParam().text;
}

// An integer takes the first type it fits. 2147483647 is 2^31 - 1 and stays int; one more needs
// unsigned int, even though it is written in decimal. 4294967296 is 2^32, too big for this
// architecture's long, and becomes long long. The hex row fills all 64 bits and so has to be
// unsigned. A suffix sets the type whatever the value.
const literal_case literal_types[] = {
    {"2147483647", "int"},
    {"2147483648", "unsigned int"},
    {"4294967296", "long long"},
    {"5u", "unsigned int"},
    {"5l", "long"},
    {"5ll", "long long"},
    {"5UL", "unsigned long"},
    {"0xffffffffffffffff", "unsigned long long"},
    {"1.5", "double"},
    {"1.5f", "float"},
    {"1.5L", "long double"},
    {"1.5df", "_Decimal32"},
    {"1.5dd", "_Decimal64"},
    {"1.5dl", "_Decimal128"},
};

std::string literal_name(const ::testing::TestParamInfo<literal_case> &info) {
  return "row" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Literals, LiteralType, ::testing::ValuesIn(literal_types), literal_name);

TEST_F(ParseTest, PrefixOrderPutsTheOperatorBeforeItsOperands) {
  expression_up exp = parse("1 - 2");
  // [BINOP_SUB] [OP_LONG int 1 OP_LONG] [OP_LONG int 2 OP_LONG]
  ASSERT_EQ(exp->nelts, 9);
  // A constant takes four elements: opcode, type, value, opcode. The operator is at 0, the first
  // operand at 1 to 4 and the second at 5 to 8, which puts the values at 3 and 7.
  EXPECT_EQ(exp->elts[0].opcode, BINOP_SUB);
  EXPECT_EQ(exp->elts[1].opcode, OP_LONG);
  EXPECT_EQ(exp->elts[3].longconst, 1);
  EXPECT_EQ(exp->elts[4].opcode, OP_LONG);
  EXPECT_EQ(exp->elts[5].opcode, OP_LONG);
  EXPECT_EQ(exp->elts[7].longconst, 2);
}

TEST_F(ParseTest, StringsTakeWholeElementsWithTheirNul) {
  // A 15-byte name and its NUL fill one element; 16 bytes need two.
  expression_up a = parse("$s.abcdefghijklmno");
  expression_up b = parse("$s.abcdefghijklmnop");
  EXPECT_EQ(a->elts[0].opcode, STRUCTOP_STRUCT);
  // A member group is opcode, length, the name's elements, length, opcode: 5 when the name fits
  // one 16-byte element, 6 when it needs two. The operand $s adds 3 more.
  EXPECT_EQ(a->nelts, 5 + 3);
  EXPECT_EQ(b->nelts, 6 + 3);
  // The name starts in element 2 and runs on into element 3, so it can be read as one C string.
  EXPECT_STREQ(b->elts[2].string, "abcdefghijklmnop");
}

TEST_F(ParseTest, CharacterLiteralIsAOneCharacterStringVector) {
  expression_up exp = parse("'A'");
  // [OP_STRING][P=47][kind 4][len 1][bytes][P][OP_STRING]
  ASSERT_EQ(exp->nelts, 7);
  EXPECT_EQ(exp->elts[0].opcode, OP_STRING);
  EXPECT_EQ(exp->elts[1].longconst, 47);
  EXPECT_EQ(exp->elts[2].longconst, 4);
  EXPECT_EQ(exp->elts[3].longconst, 1);
  EXPECT_EQ(exp->elts[4].string[0], 'A');
  int oplen = 0, args = 0;
  // The length is worked out backwards: the position passed is the one just past the group, so the
  // closing OP_STRING is what identifies it.
  operator_length_standard(exp.get(), exp->nelts, &oplen, &args);
  EXPECT_EQ(oplen, 7);
  EXPECT_EQ(args, 0);
}

TEST_F(ParseTest, EscapesStayEscapedUntilEvaluation) {
  expression_up exp = parse("\"\\n\\x41\\101\\\\\"");
  int len = static_cast<int>(exp->elts[3].longconst);
  // Not every escape is kept: \n is already one newline byte, while \x41, \101 and the doubled
  // backslash keep their spelling. That makes 1 + 4 + 4 + 2 = 11 bytes.
  EXPECT_EQ(std::string(exp->elts[4].string, len), "\n\\x41\\101\\\\");
}

// \e becomes its control character; a universal name keeps at most its
// four digits escaped, the rest is plain text.
TEST_F(ParseTest, LettersConvertedNumbersKept) {
  expression_up exp = parse("\"\\e\\q\\u00e9f\\\"\"");
  int len = static_cast<int>(exp->elts[3].longconst);
  // \q has no special meaning and becomes a plain q, and the escaped quote loses its backslash. In
  // the expected literal, \x1b ends before q because q is not a hex digit.
  EXPECT_EQ(std::string(exp->elts[4].string, len), "\x1bq\\u00e9f\"");
}

TEST_F(ParseTest, DollarNamesMakeConvenienceVariables) {
  // lookup_only_internalvar does not create what it fails to find; otherwise this check would
  // itself make the variable the parse is meant to make.
  EXPECT_EQ(lookup_only_internalvar("foo"), nullptr);
  expression_up exp = parse("$foo");
  ASSERT_EQ(exp->elts[0].opcode, OP_INTERNALVAR);
  // The element points at the variable itself, so the same object is expected and not just the
  // same name.
  EXPECT_EQ(exp->elts[1].internalvar, lookup_only_internalvar("foo"));
}

TEST_F(ParseTest, CommaStopsAPrefixParseOnlyOutsideParentheses) {
  const char *text = "$f(1, 2), 3";
  const char *cursor = text;
  // The last argument, 1, asks the parse to stop at a comma. The comma between 1 and 2 is inside
  // the call's parentheses and does not count; the cursor is left on the next one.
  expression_up exp = parse_expression_prefix(&cursor, 0, nullptr, 1);
  EXPECT_STREQ(cursor, ", 3");
  EXPECT_EQ(exp->elts[0].opcode, OP_FUNCALL);
}

TEST_F(ParseTest, ConditionsEndBeforeIfAndThreadClauses) {
  // The keyword may be shortened, and blanks of any width, tabs included, may stand before its
  // number.
  for (const char *text : {"$x if $y", "$x thr 3", "$x thread\t 12", "$x ta 1"}) {
    const char *cursor = text;
    expression_up exp = parse_expression_prefix(&cursor, 0, nullptr, 0);
    EXPECT_EQ(exp->elts[0].opcode, OP_INTERNALVAR) << text;
    // Text has to remain, since the caller goes on to read the clause from the cursor.
    EXPECT_NE(*cursor, '\0') << text;
  }
  // With nothing after it, "thread" is no clause but an ordinary name, and a name straight after
  // $x is a syntax error.
  EXPECT_EQ(reprint("$x thread"), "error: A syntax error in expression, near `thread'.");
}

TEST_F(ParseTest, CxxOnlyTokensFollowTheLanguage) {
  // In C, "->*" is "->" then "*" and "and" is a name.
  EXPECT_EQ(reprint("$p->*$q"), "error: A syntax error in expression, near `*$q'.");
  // The "near" part quotes everything from the offending token to the end of the text.
  EXPECT_EQ(reprint("1 and 2"), "error: A syntax error in expression, near `and 2'.");
  // The two texts that failed above now parse, and nothing but the language has changed.
  select_language(language_cplus);
  EXPECT_EQ(reprint("1 and 2"), "1 && 2");
  EXPECT_EQ(reprint("$p->*$q"), "$p->*$q");
  EXPECT_EQ(reprint("true"), "1");
  EXPECT_EQ(reprint("sizeof (bool)"), "1");
}

TEST_F(ParseTest, InputRadixSixteenReadsNamesAsNumbers) {
  radix_config.input_radix = 16;
  // 15*16 + 14 = 254. In the next line "1e5" is 256 + 14*16 + 5 = 485, not the 100000 it means in
  // decimal, while "1.5" stays a floating constant.
  EXPECT_EQ(reprint("fe"), "254");
  EXPECT_EQ(reprint("1e5"), "485");
  EXPECT_EQ(reprint("1.5"), "1.5");
  radix_config.input_radix = 10;
  // Back in decimal, "fe" is a name again and needs a symbol table.
  EXPECT_EQ(reprint("fe"), "error: No symbol table is loaded.  Use the \"file\" command.");
}

TEST_F(ParseTest, DeepNestingRunsOutOfParseStackNotHostStack) {
  std::string deep(100000, '(');
  deep += "1";
  deep += std::string(100000, ')');
  // The message goes on to quote the rest of the text, so it is cut after the first 42 characters,
  // at the n of "near".
  EXPECT_EQ(reprint(deep.c_str()).substr(0, 42), "error: A memory exhausted in expression, n");
  // The longest-operator rule pairs these up, so the parser sees 50,000 nested "--" and not
  // 100,000 negations.
  std::string minus(100000, '-');
  minus += "1";
  EXPECT_EQ(reprint(minus.c_str()).substr(0, 42), "error: A memory exhausted in expression, n");
  std::string ok(2000, '(');
  ok += "1";
  ok += std::string(2000, ')');
  // The bound must not be too low either: 2,000 levels pass. Parentheses leave no element behind,
  // so a bare 1 is printed.
  EXPECT_EQ(reprint(ok.c_str()), "1");
}

TEST_F(ParseTest, LanguageIsRestoredAfterAParseInAnother) {
  expression_up exp = parse_expression_in_language("1 and 2", language_cplus);
  EXPECT_EQ(exp->elts[0].opcode, BINOP_LOGICAL_AND);
  EXPECT_EQ(current_language(), &c_language_defn);
  // The text ends after "and", so the parse throws; the language has to be put back on that path
  // as well.
  EXPECT_THROW(parse_expression_in_language("1 and", language_cplus), zek_exception);
  EXPECT_EQ(current_language(), &c_language_defn);
}

TEST_F(ParseTest, TemplateNameEnd) {
  const char *text = "a<b<c> >";
  // The argument points at the opening "<" and the result is one past its matching ">". The text
  // has 8 characters, so that is its end.
  EXPECT_EQ(template_name_end(text + 1), text + 8);
  // ">>" is not split into two closing brackets, so the two lists need a blank between them as in
  // the text above.
  EXPECT_EQ(template_name_end("<b<c>>"), nullptr);
  EXPECT_EQ(template_name_end("<b:::c>"), nullptr);
  EXPECT_EQ(template_name_end("<b'c>"), nullptr);
  EXPECT_STREQ(template_name_end("<A::b, int*> x"), " x");
}

TEST_F(ParseTest, OperatorLengthAtZeroIsAnError) {
  expression_up exp = parse("1");
  int oplen, args;
  // No group can end at position 0; looking for one would read in front of the array.
  EXPECT_THROW(operator_length_standard(exp.get(), 0, &oplen, &args), zek_exception);
}

TEST_F(ParseTest, RangeOfUnknownKindTakesNoArguments) {
  expression_up exp = parse("1");
  // Rewrites the constant's first three elements into a range group whose kind is one the code
  // does not know. The fourth element is left over, so 3 and not nelts is passed below.
  exp->elts[0].opcode = OP_RANGE;
  exp->elts[1].longconst = 7;
  exp->elts[2].opcode = OP_RANGE;
  int oplen, args;
  operator_length_standard(exp.get(), 3, &oplen, &args);
  EXPECT_EQ(oplen, 3);
  EXPECT_EQ(args, 0);
}

TEST_F(ParseTest, CompletionMarksTheMemberBeingCompleted) {
  // A completing parse creates no convenience variables, so $s has to exist beforehand for the
  // operand to be one.
  lookup_internalvar("s");
  const char *text = "$s.";
  const char *cursor = text;
  expression_completion_state state;
  // -1 stands for "nothing marked"; the parse overwrites it when a member is being completed.
  int subexp = -1;
  expression_up exp = parse_expression_core(&cursor, 0, nullptr, 0, &subexp, nullptr, &state);
  ASSERT_GE(subexp, 0);
  EXPECT_EQ(exp->elts[subexp].opcode, STRUCTOP_STRUCT);
  // Nothing follows the dot, so the name's length is 0. Its NUL still takes one element, which
  // keeps the group at 5 and puts the operand at subexp + 5.
  EXPECT_EQ(exp->elts[subexp + 1].longconst, 0);
  // The operand follows the marked group.
  EXPECT_EQ(exp->elts[subexp + 5].opcode, OP_INTERNALVAR);
}

// A "$" name that ends the text is handed back for completion, and
// completing makes no convenience variable; history references are no
// names.
TEST_F(ParseTest, CompletionOfDollarNames) {
  // A name counts just when it ends the text, so "$zq + 1" gives none. A lone "$" counts as a name
  // still empty, whereas "$1", "$$" and "$$2" are history references.
  struct {
    const char *text;
    bool named;
    const char *name;
  } const rows[] = {
      {"$zq", true, "zq"}, {"1 + $zq", true, "zq"}, {"$", true, ""},        {"$1", false, ""},
      {"$$", false, ""},   {"$$2", false, ""},      {"$zq + 1", false, ""},
  };
  for (const auto &row : rows) {
    expression_completion c = parse_expression_completing(row.text);
    EXPECT_EQ(c.have_dollar_name, row.named) << row.text;
    EXPECT_EQ(c.dollar_name, row.name) << row.text;
  }
  EXPECT_EQ(lookup_only_internalvar("zq"), nullptr);
}

TEST_F(ParseTest, ExpressionDebuggingDumpsBothForms) {
  // The dumps are written during the parse, so the flag has to be on before it.
  expression_debug() = 1;
  expression_up exp = parse("1 + 2");
  std::string dump = log_.string();
  EXPECT_NE(dump.find(", before conversion to prefix form:\n\tLanguage c, 9 elements, 16 bytes "
                      "each.\n\tIndex                Opcode         Hex Value  String Value\n"),
            std::string::npos)
      << dump;
  // Before conversion the operator comes last: the operands fill elements 0 to 3 and 4 to 7, and
  // BINOP_ADD is at 8. After it, the operator is at 0.
  EXPECT_NE(dump.find("\t    8             BINOP_ADD  1  ................\n"), std::string::npos)
      << dump;
  EXPECT_NE(dump.find(", after conversion to prefix form:\nExpression: `1 + 2'\n"
                      "\tLanguage c, 9 elements, 16 bytes each.\n\n"
                      "\n\t    0  BINOP_ADD             \n\t    1    OP_LONG               Type @"),
            std::string::npos)
      << dump;
  // The type's address differs between runs, so the line is matched in pieces on either side of
  // it.
  EXPECT_NE(dump.find(" (int), value 2 (0x2)\n"), std::string::npos) << dump;
}

}  // namespace

namespace {

// Types the symbol lookup hooks know: struct S (also as typedef T), union
// U, enum E, and a typedef of int.
class ParseWithTypes : public zektest::TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    reset_language_state();
    select_language(language_c);
    // Offsets are in bits: b starts at bit 32, which is byte 4. The members end at byte 5, and the
    // length set next rounds that up to 8.
    s_ = objfile_struct("S", {field("a", bt_->bt_int, 0), field("b", bt_->bt_char, 32)});
    TYPE_LENGTH(s_) = 8;
    u_ = objfile_struct("U", {field("x", bt_->bt_int, 0)}, TYPE_CODE_UNION);
    TYPE_LENGTH(u_) = 4;
    t_ = typedef_of("T", s_);
    myint_ = typedef_of("myint", bt_->bt_int);
    // The installed lookups reach the types through current(), so it is set before they go in.
    current() = this;
    installed_.emplace(lookups_);
  }
  void TearDown() override {
    current() = nullptr;
    reset_language_state();
    installed_.reset();
    TypeTest::TearDown();
  }
  struct fixture_lookups : type_lookup_interface {
    // Struct, union and enum tags share one domain, so "union S" is answered with the struct S;
    // telling the kinds apart is left to the parser. Null means there is no such name.
    type *lookup_symbol_type(const char *name, const block *, lookup_domain domain,
                             bool *is_typedef) override {
      ParseWithTypes *self = current();
      std::string n = name;
      *is_typedef = domain == VAR_DOMAIN;
      if (domain == STRUCT_DOMAIN) {
        if (n == "S") return self->s_;
        if (n == "U") return self->u_;
        return nullptr;
      }
      if (n == "T") return self->t_;
      if (n == "myint") return self->myint_;
      return nullptr;
    }
  } lookups_;
  // An optional, so that the lookups can go in during SetUp and come out in TearDown and not with
  // the fixture's construction and destruction.
  std::optional<zektest::scoped_hooks<type_lookup_interface>> installed_;

  // Returns a reference, so SetUp and TearDown can assign through it. The nested lookup object has
  // no pointer to its fixture and finds it here.
  static ParseWithTypes *&current() {
    static ParseWithTypes *self = nullptr;
    return self;
  }

  static type *type_of(const char *text) {
    expression_up exp = parse_whole_expression(text);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return a type.
    EXPECT_EQ(exp->elts[0].opcode, OP_TYPE) << text;
    return exp->elts[1].type;
  }

  // Same contract as ParseTest's; this fixture derives from TypeTest and does not inherit that
  // one.
  static std::string reprint(const char *text) {
    try {
      expression_up exp = parse_whole_expression(text);
      string_file out;
      print_expression(exp.get(), &out);
      return out.string();
    } catch (const zek_exception &ex) {
      return std::string("error: ") + ex.what();
    }
  }

  type *s_ = nullptr, *u_ = nullptr, *t_ = nullptr, *myint_ = nullptr;
};

TEST_F(ParseWithTypes, TagsTypedefsAndDeclarators) {
  EXPECT_EQ(type_of("struct S"), s_);
  EXPECT_EQ(type_of("union U"), u_);
  EXPECT_EQ(type_of("T"), t_);
  // Types are compared by address, which works because asking twice for a pointer to the same type
  // gives the same object. The same goes for the const variants below.
  EXPECT_EQ(type_of("struct S *"), pointer_type_of(s_));
  // After the star, const applies to the pointer; in front of the name, as in the next line, it
  // applies to what is named.
  EXPECT_EQ(type_of("T * const"), make_cv_type(1, 0, pointer_type_of(t_)));
  EXPECT_EQ(type_of("const T"), make_cv_type(1, 0, t_));
  EXPECT_EQ(type_of("myint **"), pointer_type_of(pointer_type_of(myint_)));
  const builtin_types *cbt = arch_builtin_types(current_architecture());
  EXPECT_EQ(type_of("char ** const"),
            make_cv_type(1, 0, pointer_type_of(pointer_type_of(cbt->bt_char))));
  // Read from the inside out: a pointer to a function that returns int and takes a char and
  // variable arguments.
  type *fp = type_of("int (*)(char, ...)");
  ASSERT_EQ(TYPE_CODE(fp), TYPE_CODE_PTR);
  type *fn = TYPE_TARGET_TYPE(fp);
  ASSERT_EQ(TYPE_CODE(fn), TYPE_CODE_FUNC);
  EXPECT_EQ(TYPE_TARGET_TYPE(fn), cbt->bt_int);
  EXPECT_TRUE(TYPE_VARARGS(fn));
  type *arr = type_of("struct S *[4]");
  ASSERT_EQ(TYPE_CODE(arr), TYPE_CODE_ARRAY);
  // Four pointers of 4 bytes. An array of the 8-byte structs themselves would have 32.
  EXPECT_EQ(TYPE_LENGTH(arr), 16u);
  type *noproto = type_of("int (void)");
  ASSERT_EQ(TYPE_CODE(noproto), TYPE_CODE_FUNC);
  // "(void)" declares that there are no parameters, so the function is prototyped and void is not
  // counted as one.
  EXPECT_TRUE(TYPE_PROTOTYPED(noproto));
  EXPECT_EQ(TYPE_NFIELDS(noproto), 0);
}

TEST_F(ParseWithTypes, SizesAndCasts) {
  EXPECT_EQ(reprint("sizeof (struct S)"), "8");
  // The typedef stands for the 8-byte struct, so three of them make 24.
  EXPECT_EQ(reprint("sizeof (T[3])"), "24");
  EXPECT_EQ(reprint("sizeof (union U *)"), "4");
  EXPECT_EQ(reprint("(struct S *) 0"), "(struct S *) 0");
  EXPECT_EQ(reprint("(myint) $x"), "(myint) $x");
  EXPECT_EQ(reprint("{T} 16"), "{T} 16");
  EXPECT_EQ(reprint("struct Nope"), "error: No struct type named Nope.");
  EXPECT_EQ(reprint("union S"), "error: This context has class, struct or enum S, not a union.");
  EXPECT_EQ(reprint("enum Nope"), "error: No enum type named Nope.");
}

TEST_F(ParseWithTypes, QualifiedNamesNeedAnAggregate) {
  select_language(language_cplus);
  EXPECT_EQ(reprint("T::a"), "T::a");
  // The message names int and not myint: the typedef is followed before the check for an
  // aggregate.
  EXPECT_EQ(reprint("myint::a"), "error: `int' is not defined as an aggregate type.");
  EXPECT_EQ(reprint("T::b::c"), "error: No type \"b\" within class or namespace \"T\".");
}

TEST_F(ParseWithTypes, MethodSignaturesBecomeTypeInstances) {
  expression_up exp = parse_whole_expression("$f(int, char) const");
  // The group is opcode, flags, count, the two types, count, opcode, which is 7 elements, so the
  // function operand starts at 7. The count is stored at both ends, so the group can be measured
  // from either one.
  ASSERT_EQ(exp->elts[0].opcode, TYPE_INSTANCE);
  EXPECT_EQ(exp->elts[1].longconst, TYPE_INSTANCE_FLAG_CONST);
  EXPECT_EQ(exp->elts[2].longconst, 2);
  const builtin_types *cbt = arch_builtin_types(current_architecture());
  EXPECT_EQ(exp->elts[3].type, cbt->bt_int);
  EXPECT_EQ(exp->elts[4].type, cbt->bt_char);
  EXPECT_EQ(exp->elts[5].longconst, 2);
  EXPECT_EQ(exp->elts[6].opcode, TYPE_INSTANCE);
  EXPECT_EQ(exp->elts[7].opcode, OP_INTERNALVAR);
  string_file out;
  print_expression(exp.get(), &out);
  EXPECT_EQ(out.string(), "TypeInstance(int,char,$f,const)");
}

TEST_F(ParseWithTypes, CompletingATagRecordsItAndItsName) {
  const char *text = "struct S";
  // The lexer hands out COMPLETE only when a name ends the text while
  // completing.
  const char *cursor = text;
  expression_completion_state state;
  int subexp = -1;
  // Passing a state is what turns completion on. The tag's kind and the text typed so far are
  // recorded in it for the caller to offer names from.
  expression_up exp = parse_expression_core(&cursor, 0, nullptr, 0, &subexp, nullptr, &state);
  EXPECT_EQ(state.expout_tag_completion_type, TYPE_CODE_STRUCT);
  EXPECT_EQ(state.expout_completion_name, "S");
}

}  // namespace

namespace {

TEST_F(ParseTest, ParserTraceNamesEachToken) {
  parser_debug() = true;
  expression_up exp = parse_whole_expression("$x + 0x10");
  parser_debug() = false;
  // Tokens are traced by value, not by spelling: 0x10 shows as the int 16.
  EXPECT_EQ(err_.string(),
            "Starting parse\n"
            "Reading a token: Next token is token DOLLAR_VARIABLE (sval<$x>)\n"
            "Reading a token: Next token is token '+' ()\n"
            "Reading a token: Next token is token INT (typed_val_int<int, 16>)\n"
            "Now at end of input.\n");
}

}  // namespace

namespace {

TEST_F(ParseTest, CompletionCutShortKeepsTheLastWholeExpression) {
  // "1 + 2 *" fails after writing two constants; only the last is kept, so
  // that every group of the array is whole.
  const char *cursor = "1 + 2 *";
  expression_completion_state state;
  int subexp = -1;
  // The syntax error is not thrown while completing; the caller gets whatever was kept.
  expression_up exp = parse_expression_core(&cursor, 0, nullptr, 0, &subexp, nullptr, &state);
  // Eight elements had been written, four per constant. Keeping all of them would leave two
  // expressions with no operator to join them.
  ASSERT_EQ(exp->nelts, 4);
  EXPECT_EQ(exp->elts[0].opcode, OP_LONG);
  EXPECT_EQ(exp->elts[2].longconst, 2);
  EXPECT_EQ(subexp, -1);
}

}  // namespace

namespace {

TEST_F(ParseTest, LongLeftChainsConvertInLinearTimeAndAreBounded) {
  // 9,999 additions nest 10,000 deep: accepted.  Converting it must not
  // measure each operand again at every level.
  std::string chain = "1";
  for (int i = 0; i < 9999; ++i) chain += "+1";
  expression_up exp = parse(chain.c_str());
  EXPECT_EQ(exp->elts[0].opcode, BINOP_ADD);
  // One element for each of the 9,999 operators and four for each of the 10,000 constants: 49,999.
  EXPECT_EQ(exp->nelts, 9999 + 4 * 10000);
  // Printing walks the same depth.
  std::string printed = reprint(chain.c_str());
  // The first "1" and then " + 1", 4 characters, 9,999 times: 39,997.
  EXPECT_EQ(printed.size(), 4 * 9999 + 1u);
  // Past that depth every recursive reader would be at risk.
  chain += "+1";
  // This addition is the 10,000th, which makes the tree 10,001 deep. The quoted text is empty
  // because the whole chain had been read by then.
  EXPECT_EQ(reprint(chain.c_str()), "error: A memory exhausted in expression, near `'.");
}

TEST_F(ParseTest, DumpStepsOverGroupsItCannotShow) {
  select_language(language_cplus);
  // No symbol is called frob, but in C++ an unknown name followed by an argument list is kept to
  // be looked up through its arguments.
  expression_up exp = parse("frob(1, 2)");
  // OP_FUNCALL [OP_ADL_FUNC block symbol "frob"] 1 2
  ASSERT_EQ(exp->elts[0].opcode, OP_FUNCALL);
  // The call's own group is opcode, argument count, opcode, so the function starts at 3.
  ASSERT_EQ(exp->elts[3].opcode, OP_ADL_FUNC);
  string_file out;
  dump_prefix_expression(exp.get(), &out);
  std::string dump = out.string();
  EXPECT_NE(dump.find("OP_ADL_FUNC           Unknown format"), std::string::npos) << dump;
  EXPECT_NE(dump.find("OP_LONG               Type @"), std::string::npos) << dump;
  // A dump that stepped over the unknown group by the wrong length would read its inner elements
  // as opcodes and print rows that do not exist.
  EXPECT_EQ(dump.find("OP_NULL"), std::string::npos) << dump;
  int oplen = 0, args = 0;
  operator_length_at_start(exp.get(), 3, &oplen, &args);
  // Opcode, block, symbol, length, one element for "frob" and its NUL, length, opcode: 7.
  EXPECT_EQ(oplen, 7);
  EXPECT_EQ(args, 0);
  // Walking the groups has to end exactly at the end of the array: 3 + 7 + 4 + 4 = 18 elements.
  EXPECT_EQ(subexpression_end_prefix(exp.get(), 0), exp->nelts);
}

}  // namespace

namespace {

TEST_F(ParseWithTypes, ExpressionsKnowTheObjectFilesTheyName) {
  // A second object file on the same architecture that owns none of the types, so a true answer
  // for it would be wrong.
  objfile other(arch_.get(), "other");
  expression_up cast = parse_whole_expression("(struct S *) 0");
  EXPECT_TRUE(exp_uses_objfile(cast.get(), of_.get()));
  EXPECT_FALSE(exp_uses_objfile(cast.get(), &other));
  // The built-in char and int belong to no object file.
  expression_up plain = parse_whole_expression("(char) 1 + 2");
  EXPECT_FALSE(exp_uses_objfile(plain.get(), of_.get()));
}

}  // namespace

namespace {

// A text is open repeated, then inner once, then close repeated. Prefix forms have nothing to
// close and leave it empty.
struct nesting_case {
  const char *open;
  const char *inner;
  const char *close;
};

class DeepNesting : public ParseTest, public ::testing::WithParamInterface<nesting_case> {};

// Every nesting form ends in "memory exhausted" far before the host stack
// runs out, and a few thousand levels still parse.
TEST_P(DeepNesting, IsBoundedByTheParseStack) {
  // Two levels of the "$a[" row give "$a[$a[1]]".
  auto nest = [&](int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += GetParam().open;
    text += GetParam().inner;
    for (int i = 0; i < levels; ++i) text += GetParam().close;
    return text;
  };
  // 41 characters stop in front of "near", whose quoted text depends on the form.
  EXPECT_EQ(reprint(nest(100000).c_str()).substr(0, 41),
            "error: A memory exhausted in expression, ");
  // The other side of the bound: 3,000 levels have to give an expression, whatever its printed
  // form.
  EXPECT_NE(reprint(nest(3000).c_str()).substr(0, 6), "error:") << GetParam().open;
}

// Each row recurses through a different grammar rule: grouping, subscripts, arguments, array
// braces, unary operators, assignment, the conditional, casts, and a sum whose right side is
// nested.
const nesting_case nesting_cases[] = {
    {"(", "1", ")"},     {"$a[", "1", "]"},    {"$f(", "1", ")"},   {"{", "1", "}"},
    {"-", "1", ""},      {"sizeof ", "1", ""}, {"$a = ", "1", ""},  {"1 ? 2 : ", "3", ""},
    {"(char)", "1", ""}, {"*", "$p", ""},      {"{int} ", "1", ""}, {"$s.m + (", "1", ")"},
};

std::string nesting_name(const ::testing::TestParamInfo<nesting_case> &info) {
  return "row" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Forms, DeepNesting, ::testing::ValuesIn(nesting_cases), nesting_name);

// A thread with a small stack still parses a deep text (on the big stack)
// and a long shallow one, with the same result as here.
TEST_F(ParseTest, ASmallStackThreadParsesDeepAndLongTexts) {
  std::string deep(3000, '(');
  deep += "1";
  deep += std::string(3000, ')');
  std::string wide = "1";
  for (int i = 0; i < 100; ++i) wide += " + 1";
  const std::string texts[] = {deep, wide};
  std::string here[2], there[2];
  // The results from this thread, with its normal stack, are the reference.
  for (int i = 0; i < 2; ++i) here[i] = reprint(texts[i].c_str());
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  // 256 << 10 is 262,144 bytes, far less than a usual thread gets.
  ASSERT_EQ(pthread_attr_setstacksize(&attr, 256 << 10), 0);
  // Holds pointers into this function's locals, which stay valid because the thread is joined
  // before they go.
  struct job {
    const std::string *texts;
    std::string *out;
  } j{texts, there};
  pthread_t thread;
  // pthread_create takes a plain function pointer, so the lambda captures nothing and gets its
  // data through the argument.
  ASSERT_EQ(pthread_create(
                &thread, &attr,
                [](void *arg) -> void * {
                  auto *jj = static_cast<job *>(arg);
                  // reprint catches parse errors inside the thread; an exception leaving the
                  // thread function would end the whole process.
                  for (int i = 0; i < 2; ++i) jj->out[i] = reprint(jj->texts[i].c_str());
                  return nullptr;
                },
                &j),
            0);
  pthread_attr_destroy(&attr);
  // there is read after this point; without the join the reads would race with the thread's
  // writes.
  pthread_join(thread, nullptr);
  // Without this check, the same error from both threads would count as agreement.
  EXPECT_EQ(here[0], "1");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(there[i], here[i]) << i;
}

TEST_F(ParseTest, DeepDeclaratorsAreBoundedToo) {
  // The parentheses nest inside a type and not an expression, which takes a different path through
  // the grammar and has to meet the same bound.
  std::string text = "sizeof (int ";
  for (int i = 0; i < 100000; ++i) text += "(";
  text += "*";
  for (int i = 0; i < 100000; ++i) text += ")";
  text += ")";
  EXPECT_EQ(reprint(text.c_str()).substr(0, 41), "error: A memory exhausted in expression, ");
}

}  // namespace
