// Location arguments with no symbols loaded: the line location lexer's tokens,
// its scanners, the parser that picks a location's kind, the display texts
// of every kind, copies, and the errors of explicit options.
#include "zek/breakpoint/location.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/param_name.h"
#include "zek/breakpoint/line_location_parser.h"
#include "zek/cli/completer.h"
#include "zek/lang/tolk_v3_abi.h"
#include "zek/tests/cp_abi_env.h"
#include "zek/tests/probe_kinds_env.h"
#include "zek/tests/type_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace zektest {
namespace {

// The tokens of a text up to the end or a keyword, as kind(text) words.
std::string tokens_of(const char *text, language lang = language_c) {
  linespec_parser parser(0, language_by_code(lang), nullptr, nullptr, 0, nullptr);
  parser.lexer.saved_start = parser.lexer.stream = text;
  parser.completion_word = text;
  std::string out;
  for (;;) {
    linespec_token token = linespec_lexer_consume_token(&parser);
    if (!out.empty()) out += " ";
    out += linespec_token_kind_names[token.type];
    if (token.type == LSTOKEN_EOI) break;
    if (token.type == LSTOKEN_STRING || token.type == LSTOKEN_NUMBER ||
        token.type == LSTOKEN_KEYWORD)
      out += "(" + linespec_token_text(token) + ")";
    // A keyword is not passed over by the lexer: the caller reads on.
    if (token.type == LSTOKEN_KEYWORD) break;
  }
  return out;
}

struct lex_case {
  const char *name;
  const char *text;
  language lang;
  const char *tokens;
};

// C++ operator names are recognised through the C++ ABI.
class LinespecLexer : public TypeTest, public ::testing::WithParamInterface<lex_case> {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    install_cp_abi_dispatch();
    _initialize_tolk_v3_abi();
  }
  void TearDown() override {
    remove_cp_abi_dispatch();
    TypeTest::TearDown();
  }
};

TEST_P(LinespecLexer, Tokens) {
  EXPECT_EQ(tokens_of(GetParam().text, GetParam().lang), GetParam().tokens);
}

const lex_case lex_cases[] = {
    {"file_line", "prog.c:13", language_c, "string(prog.c) colon number(13) end of input"},
    {"function_label", "add:out", language_c, "string(add) colon string(out) end of input"},
    {"offsets", "+3", language_c, "number(+3) end of input"},
    {"minus", "-3", language_c, "number(-3) end of input"},
    {"lone_minus", "-", language_c, "number(-) end of input"},
    {"digit_word", "3rd_function", language_c, "string(3rd_function) end of input"},
    {"keyword_thread", "foo thread 1", language_c, "string(foo) keyword(thread)"},
    {"keyword_if", "add if a > 1", language_c, "string(add) keyword(if)"},
    {"thread_then_if", "foo thread if x", language_c, "string(foo thread) keyword(if)"},
    {"lone_thread", "thread", language_c, "string(thread) end of input"},
    {"glued_if", "ifx", language_c, "string(ifx) end of input"},
    {"drive_letter", "c:/dir/f.c:12", language_c,
     "string(c:/dir/f.c) colon number(12) end of input"},
    {"scope_and_args", "ns::f(int, char):3", language_cplus,
     "string(ns::f(int, char)) colon number(3) end of input"},
    {"template_comma", "f<int, 3>", language_c, "string(f<int, 3>) end of input"},
    {"template_method", "std::map<int, int>::find", language_cplus,
     "string(std::map<int, int>::find) end of input"},
    {"operator_less", "operator<", language_cplus, "string(operator<) end of input"},
    {"operator_shift", "operator<<(int)", language_cplus, "string(operator<<(int)) end of input"},
    {"operator_comma", "A::operator,(int)", language_cplus,
     "string(A::operator,(int)) end of input"},
    {"comma_outside_cplus", "A::operator,(int)", language_c,
     "string(A::operator) comma string((int)) end of input"},
    {"abi_tag", "f[abi:cxx11]", language_cplus, "string(f[abi:cxx11]) end of input"},
    {"leading_scope", "::f", language_cplus, "string(::f) end of input"},
    {"quoted_file", "'prog.c':13", language_c, "string(prog.c) colon number(13) end of input"},
    {"quote_inside_name", "'it's.c':3", language_c, "string(it's.c) colon number(3) end of input"},
    {"ada_operator", "\"+\"", language_ada, "string(\"+\") end of input"},
    {"comma_ends", "f, g", language_c, "string(f) comma string(g) end of input"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LinespecLexer, ::testing::ValuesIn(lex_cases),
                         testsupport::param_names(&lex_case::name));

class LinespecScanners : public TypeTest {};

TEST_F(LinespecScanners, UnmatchedQuoteFailsOutsideCompletion) {
  EXPECT_EQ(error_of([] { tokens_of("'prog.c"); }), "unmatched quote");
  completion_tracker tracker;
  linespec_parser parser(0, current_language(), nullptr, nullptr, 0, nullptr);
  parser.completion_tracker_ = &tracker;
  parser.lexer.saved_start = parser.lexer.stream = "'prog.c";
  linespec_token token = linespec_lexer_consume_token(&parser);
  EXPECT_EQ(linespec_token_text(token), "prog.c");
  EXPECT_EQ(parser.completion_quote_char, '\'');
  EXPECT_EQ(parser.completion_quote_end, nullptr);
}

TEST_F(LinespecScanners, UnexpectedTokenNamesIt) {
  linespec_parser parser(0, current_language(), nullptr, nullptr, 0, nullptr);
  parser.lexer.saved_start = parser.lexer.stream = "foo:3:bar";
  linespec_lexer_consume_token(&parser);
  linespec_lexer_consume_token(&parser);
  EXPECT_EQ(error_of([&] { report_unexpected_token(&parser); }),
            "malformed linespec error: unexpected colon");
  linespec_lexer_consume_token(&parser);
  EXPECT_EQ(error_of([&] { report_unexpected_token(&parser); }),
            "malformed linespec error: unexpected number, \"3\"");
}

TEST_F(LinespecScanners, TopLevelSearch) {
  const char *text = "f(a, b), g";
  EXPECT_EQ(scan_to_top_level_char(text, ','), text + 7);
  const char *quoted = "'x,y',z";
  EXPECT_EQ(scan_to_top_level_char(quoted, ','), quoted + 5);
  const char *op = "A::operator,(int), x";
  EXPECT_EQ(scan_to_top_level_char(op, ','), op + 11);
  const char *less = "operator< (int), x";
  EXPECT_EQ(scan_to_top_level_char(less, ','), less + 15);
  EXPECT_EQ(scan_to_top_level_char("abc", ','), nullptr);
  const char *scoped = "a:b::c";
  EXPECT_EQ(find_top_level_scope_operator(scoped), scoped + 3);
  EXPECT_EQ(find_top_level_scope_operator("a:b"), nullptr);
}

TEST_F(LinespecScanners, ClosingQuoteIsTheOneBeforeAColonOrTheEnd) {
  const char *text = "it's.c':3";
  EXPECT_EQ(find_closing_quote(text, '\''), text + 6);
  const char *unfinished = "a'b";
  EXPECT_EQ(find_closing_quote(unfinished, '\''), unfinished + 1);
  EXPECT_EQ(find_closing_quote("abc", '\''), nullptr);
  EXPECT_TRUE(closing_quote_ends_linespec("'  if x"));
  EXPECT_TRUE(closing_quote_ends_linespec("'"));
  EXPECT_FALSE(closing_quote_ends_linespec("':3"));
}

struct offset_case {
  const char *text;
  int offset;
  line_offset::offset_sign sign;
};

TEST_F(LinespecScanners, LineOffsets) {
  const offset_case cases[] = {
      {"12", 12, line_offset::LINE_OFFSET_NONE},
      {"+3", 3, line_offset::LINE_OFFSET_PLUS},
      {"-4", 4, line_offset::LINE_OFFSET_MINUS},
      {"+", 0, line_offset::LINE_OFFSET_PLUS},
      {"7abc", 7, line_offset::LINE_OFFSET_NONE},
      {"", 0, line_offset::LINE_OFFSET_NONE},
      {"99999999999", 0x7fffffff, line_offset::LINE_OFFSET_NONE},
  };
  for (const offset_case &c : cases) {
    line_offset lo = parse_line_offset_text(c.text);
    EXPECT_EQ(lo.offset, c.offset) << c.text;
    EXPECT_EQ(lo.sign, c.sign) << c.text;
  }
  EXPECT_EQ(error_of([] { parse_line_offset_text("+x"); }), "malformed line offset: \"+x\"");
}

TEST_F(LinespecScanners, VariablesThatAreNoneHaveUnknownSign) {
  EXPECT_EQ(line_offset_from_variable("$nosuch_variable").sign, line_offset::LINE_OFFSET_UNKNOWN);
}

TEST_F(LinespecScanners, KeywordMatching) {
  EXPECT_STREQ(linespec_lexer_match_keyword("if x"), "if");
  EXPECT_STREQ(linespec_lexer_match_keyword("task 2"), "task");
  EXPECT_EQ(linespec_lexer_match_keyword("if"), nullptr);
  EXPECT_EQ(linespec_lexer_match_keyword("thread if x"), nullptr);
  EXPECT_STREQ(linespec_lexer_match_keyword("if thread 1"), "if");
  EXPECT_STREQ(linespec_lexer_match_keyword("if thread 1"), "if");
  EXPECT_EQ(linespec_keyword_at(nullptr), nullptr);
}

// ---------------------------------------------------------------------------
// Parsing location arguments.

struct parse_case {
  const char *name;
  const char *text;
  language lang;
  event_location_type kind;
  const char *printed;  // null: no display text
  const char *rest;     // what the parser left
};

class LocationParse : public TypeTest, public ::testing::WithParamInterface<parse_case> {
 protected:
  // The probe keywords come from the registered kinds.
  void SetUp() override {
    TypeTest::SetUp();
    zektest::ensure_probe_kinds();
  }
};

TEST_P(LocationParse, KindTextAndRest) {
  const parse_case &c = GetParam();
  select_language(c.lang);
  const char *p = c.text;
  event_location_up location = parse_event_location(&p, current_language());
  ASSERT_TRUE(location);
  EXPECT_EQ(event_location_kind(location.get()), c.kind);
  const char *printed = event_location_to_string(location.get());
  if (c.printed) {
    EXPECT_STREQ(printed, c.printed);
  } else {
    EXPECT_EQ(printed, nullptr);
  }
  EXPECT_STREQ(p, c.rest);
  // A copy prints the same.
  event_location_up copy = copy_event_location(location.get());
  const char *copied = event_location_to_string(copy.get());
  if (c.printed) {
    EXPECT_STREQ(copied, c.printed);
  }
}

const parse_case parse_cases[] = {
    {"number", "13", language_c, LINESPEC_LOCATION, "13", ""},
    {"file_line_thread", "prog.c:13 thread 3", language_c, LINESPEC_LOCATION, "prog.c:13",
     "thread 3"},
    {"stops_at_comma", "prog.c:13, 20", language_c, LINESPEC_LOCATION, "prog.c:13", ", 20"},
    {"condition", "add if a == 2", language_c, LINESPEC_LOCATION, "add", "if a == 2"},
    {"empty", "", language_c, LINESPEC_LOCATION, nullptr, ""},
    {"qualified", "-qualified main", language_c, LINESPEC_LOCATION, "-qualified main", ""},
    {"source_line", "-source prog.c -line 13", language_c, EXPLICIT_LOCATION,
     "-source prog.c -line 13", ""},
    {"function_line", "-function add -line 2", language_c, EXPLICIT_LOCATION,
     "-function add -line 2", ""},
    {"qualified_function", "-qualified -function add", language_c, EXPLICIT_LOCATION,
     "-qualified -function add", ""},
    {"option_prefixes", "-s f.c -f g -li +3", language_c, EXPLICIT_LOCATION,
     "-source f.c -function g -line +3", ""},
    {"label_prefix", "-la top", language_c, EXPLICIT_LOCATION, "-label top", ""},
    {"function_then_offset", "-function foo -5", language_c, EXPLICIT_LOCATION, "-function foo",
     "-5"},
    {"hyphen_name", "-function -foo -line 3", language_c, EXPLICIT_LOCATION,
     "-function -foo -line 3", ""},
    {"option_as_name", "-function -line 3", language_c, EXPLICIT_LOCATION, "-function -line 3", ""},
    {"operator_minus", "-function A::operator- -line 3", language_cplus, EXPLICIT_LOCATION,
     "-function A::operator- -line 3", ""},
    {"function_keyword", "-function f if x > 0", language_c, EXPLICIT_LOCATION, "-function f",
     "if x > 0"},
    {"quoted_source", "-source 'my file.c' -line 3", language_c, EXPLICIT_LOCATION,
     "-source my file.c -line 3", ""},
    {"explicit_comma", "-line 3, 9", language_c, EXPLICIT_LOCATION, "-line 3", ", 9"},
    {"address", "*0x40001000", language_c, ADDRESS_LOCATION, "*0x40001000", ""},
    {"address_comma", "*0x10, more", language_c, ADDRESS_LOCATION, "*0x10", ", more"},
    {"qualified_address", "-qualified *0x20", language_c, ADDRESS_LOCATION, "*0x20", ""},
    // A probe keyword makes the whole text a probe location.
    {"probe", "-probe-stap lib:setjmp", language_c, PROBE_LOCATION, "-probe-stap lib:setjmp", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, LocationParse, ::testing::ValuesIn(parse_cases),
                         testsupport::param_names(&parse_case::name));

struct error_case {
  const char *name;
  const char *text;
  const char *message;
};

class LocationErrors : public TypeTest, public ::testing::WithParamInterface<error_case> {};

TEST_P(LocationErrors, Message) {
  const char *p = GetParam().text;
  EXPECT_EQ(error_of([&] { parse_event_location(&p, current_language()); }), GetParam().message);
}

const error_case error_cases[] = {
    {"source_alone", "-source f.c", "Source filename requires function, label, or line offset."},
    {"unknown_option", "-x y", "invalid explicit location argument, \"-x\""},
    {"missing_function", "-function", "missing argument for \"-function\""},
    {"missing_function_before_comma", "-function ,", "missing argument for \"-function\""},
    {"missing_line", "-source f.c -line", "missing argument for \"-line\""},
    {"bad_line", "-line +x", "malformed line offset: \"+x\""},
    {"unmatched_quote", "-source 'f.c", "Unmatched quote, 'f.c."},
    {"unmatched_linespec_quote", "'f.c", "unmatched quote"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LocationErrors, ::testing::ValuesIn(error_cases),
                         testsupport::param_names(&error_case::name));

TEST_F(LocationParse, ExplicitTextForms) {
  explicit_location e;
  e.source_filename = "f.c";
  e.function_name = "g";
  e.line = {12, line_offset::LINE_OFFSET_NONE};
  EXPECT_EQ(explicit_location_to_option_text(&e), "-source f.c -function g -line 12");
  EXPECT_EQ(explicit_location_to_linespec_text(&e), "f.c:g:12");
  e.func_name_match_type = symbol_name_match_full;
  EXPECT_EQ(explicit_location_to_linespec_text(&e), "f.c:-qualified g:12");
  explicit_location label;
  label.label_name = "top";
  EXPECT_EQ(explicit_location_to_option_text(&label), "-label top");
  EXPECT_EQ(explicit_location_to_linespec_text(&label), "top");
  explicit_location plus;
  plus.line = {3, line_offset::LINE_OFFSET_PLUS};
  EXPECT_EQ(explicit_location_to_option_text(&plus), "-line +3");
  EXPECT_EQ(explicit_location_to_linespec_text(&plus), "+3");
}

TEST_F(LocationParse, EmptinessAndAddressText) {
  event_location_up empty_explicit = make_explicit_location(nullptr);
  EXPECT_TRUE(event_location_empty_p(empty_explicit.get()));
  const char *none = nullptr;
  event_location_up empty_linespec = make_linespec_location(&none, symbol_name_match_wild);
  EXPECT_FALSE(event_location_empty_p(empty_linespec.get()));
  EXPECT_EQ(event_location_to_string(empty_linespec.get()), nullptr);
  EXPECT_TRUE(event_location_empty_p(make_probe_location(nullptr).get()));
  event_location_up bare = make_address_location(0x1234, nullptr, 0);
  EXPECT_STREQ(event_location_to_string(bare.get()), "*0x0000000000001234");
  event_location_up typed = make_address_location(0x1234, "*main + 4 junk", 9);
  EXPECT_STREQ(event_location_to_string(copy_event_location(typed.get()).get()), "*main + 4");
}

// Every blank of a function argument is tested for a keyword after it: a
// long argument of many words must not be rescanned from each blank.
TEST_F(LocationParse, LongFunctionArgumentIsScannedOnce) {
  std::string text = "-function ";
  for (int i = 0; i < 200000; ++i) text += "a ";
  text += "if x";
  const char *p = text.c_str();
  event_location_up location = parse_event_location(&p, current_language());
  EXPECT_STREQ(p, "if x");
  EXPECT_EQ(get_explicit_location(location.get())->function_name->size(), 399999u);
}

TEST_F(LocationParse, AccessorOfTheWrongKindIsAnInternalError) {
  event_location_up address = make_address_location(1, nullptr, 0);
  EXPECT_TRUE(asserts([&] { get_linespec_location(address.get()); },
                      "EL_TYPE (location) == LINESPEC_LOCATION"));
}

TEST_F(LocationParse, CompletionStateRecordsQuotesAndOptions) {
  explicit_completion_info info;
  const char *text = "-source \"my fi";
  std::unique_ptr<explicit_location_spec> view =
      parse_explicit_location_for_completion(&text, &info);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->source_filename, "my fi");
  EXPECT_TRUE(info.saw_explicit_location_option);
  ASSERT_NE(info.quoted_arg_start, nullptr);
  EXPECT_EQ(*info.quoted_arg_start, '"');
  EXPECT_EQ(info.quoted_arg_end, nullptr);
  // An unknown option is passed over rather than refused.
  const char *bad = "-bogus -function ad";
  view = parse_explicit_location_for_completion(&bad, &info);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->function_name, "ad");
}

}  // namespace
}  // namespace zektest
