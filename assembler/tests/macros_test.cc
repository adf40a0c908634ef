// The macro engine on its own: definitions fed from a list of lines,
// argument binding and substitution, iteration values and the nesting of
// bodies.  The reader-facing directives are covered by macros.cases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assembler/macros.h"
#include "tests/support/param_name.h"

namespace {

// Hands out LINES one at a time as the statement reader would.
macro_line_reader line_reader(std::vector<std::string> lines, size_t *used = nullptr) {
  // The position lives in shared state, so copies of the reader continue from one another instead
  // of starting over.
  auto state = std::make_shared<std::pair<std::vector<std::string>, size_t>>(std::move(lines), 0);
  return [state, used](std::string *out) -> char {
    // A return of 0 tells the engine that the input has ended.
    if (state->second >= state->first.size()) return 0;
    // Lines must not be empty, since the last character is taken below as the line's terminator.
    const std::string &line = state->first[state->second++];
    if (used != nullptr) *used = state->second;
    // Appends, so text already in the caller's buffer stays.
    out->append(line);
    return line.back();
  };
}

class MacroEngine : public testing::Test {
 protected:
  // Runs before each test. Most cases define the same name "m", and define() insists that the
  // definition is accepted.
  void SetUp() override { start_macro_processor(false, false, nullptr); }

  // Adds the closing .endm itself, so callers pass only the body, each line with its own newline.
  void define(const char *text, std::vector<std::string> body) {
    body.push_back(".endm\n");
    std::string name;
    const char *error = create_macro(text, nullptr, line_reader(std::move(body)), "t.s", 1, &name);
    ASSERT_EQ(error, nullptr) << error;
  }
};

// With an error of "" the expansion is compared; otherwise only the message is.
struct InvocationCase {
  const char *name;
  const char *definition;
  const char *body;
  const char *call;
  const char *expansion;
  const char *error;
};

// In "m 1, 2, 3" the vararg r takes all that is left, "2, 3". With a=7, "\(a)\a\()" gives "a7":
// the text in parentheses is copied as it is, \a becomes 7 and the empty pair gives nothing. In
// "\a'b" the quote ends the parameter name and disappears. Unknown names after a backslash or
// between ampersands stay as written.
const InvocationCase invocation_cases[] = {
    {"default_value", "m a, b=2", ".byte \\a, \\b\n", "m 1", ".byte 1, 2\n", ""},
    {"keywords", "m a, b=2", ".byte \\a, \\b\n", "m b=3, a=1", ".byte 1, 3\n", ""},
    {"vararg_takes_the_rest", "m a, r:vararg", "\\r\n", "m 1, 2, 3", "2, 3\n", ""},
    {"quoted_argument", "m a", "\\a\n", "m \"x y\"", "x y\n", ""},
    {"brackets_keep_blanks", "m a, b", "\\a|\\b\n", "m (1 + 2), [3 4]", "(1 + 2)|[3 4]\n", ""},
    {"name_is_case_blind", "m a", "\\a\n", "M 4", "4\n", ""},
    {"paren_text_is_literal", "m a", "\\(a)\\a\\()\n", "m 7", "a7\n", ""},
    {"ampersand_marks", "m a", "x&a&y\n", "m 5", "x5y\n", ""},
    {"ampersand_unknown", "m a", "&zz&\n", "m 5", "&zz&\n", ""},
    {"backslash_ampersand", "m a", "\\&\n", "m 5", "\\&\n", ""},
    {"backslash_unknown", "m a", "\\n\n", "m 5", "\\n\n", ""},
    {"quote_end_marker", "m a", "\\a'b\n", "m 5", "5b\n", ""},
    {"mixed_arguments", "m a, b", "\\a\\b\n", "m a=1, 2", "",
     "can't mix positional and keyword arguments"},
    {"too_many", "m a", "\\a\n", "m 1, 2", "", "too many positional arguments"},
    {"keyword_confusion", "m a", "\\a\n", "m a+b=1", "", "confusion in formal parameters"},
};

class Invocation : public MacroEngine, public testing::WithParamInterface<InvocationCase> {};

TEST_P(Invocation, Expands) {
  const InvocationCase &c = GetParam();
  define(c.definition, {c.body});
  std::string out, error;
  // True means that the name is a macro, even when its arguments are wrong; the failure is
  // reported through the error string.
  ASSERT_TRUE(find_macro_invocation(c.call, &out, &error));
  EXPECT_EQ(error, c.error);
  if (error.empty()) {
    EXPECT_EQ(out, c.expansion);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Invocation, testing::ValuesIn(invocation_cases),
                         [](const testing::TestParamInfo<InvocationCase> &p) {
                           return testsupport::param_name(p.param.name);
                         });

// Nothing is defined here, so the lookup says false, which is a different answer from a failed
// expansion.
TEST_F(MacroEngine, NotAMacro) {
  std::string out, error;
  EXPECT_FALSE(find_macro_invocation("nop", &out, &error));
}

// Only the difference of the two \@ values is checked, so the test does not depend on where the
// counter starts.
TEST_F(MacroEngine, CounterGrowsByOnePerExpansion) {
  define("c", {"\\@\n"});
  std::string first, second, error;
  ASSERT_TRUE(find_macro_invocation("c", &first, &error));
  ASSERT_TRUE(find_macro_invocation("c", &second, &error));
  EXPECT_EQ(std::stoi(second), std::stoi(first) + 1);
}

// The second body differs from the first, so the output shows that the new definition is the one
// in use.
TEST_F(MacroEngine, PurgedNameCanBeDefinedAgain) {
  define("p", {"1\n"});
  remove_macro("p");
  EXPECT_EQ(find_macro("p"), nullptr);
  define("p", {"2\n"});
  std::string out, error;
  ASSERT_TRUE(find_macro_invocation("p", &out, &error));
  EXPECT_EQ(out, "2\n");
}

// The label is the one written before the directive; it can supply the macro's name when the text
// holds only the formals.
struct DefinitionCase {
  const char *name;
  const char *text;
  const char *label;  // null: none
  const char *error;  // null: none
};

// The messages keep their `%s' because create_macro() returns a format and hands the name back
// separately. With the label "lab", the text "(a, b)" is a complete list of formals, while "(a, b"
// lacks its closing parenthesis.
const DefinitionCase definition_cases[] = {
    {"no_name", "", nullptr, "Missing macro name"},
    {"junk_after_formals", "m a b", nullptr, "Bad parameter list for macro `%s'"},
    {"label_names_it", "(a, b)", "lab", nullptr},
    {"label_without_paren", "(a, b", "lab", "missing `)' after formals in macro definition `%s'"},
};

class Definition : public MacroEngine, public testing::WithParamInterface<DefinitionCase> {};

TEST_P(Definition, Errors) {
  const DefinitionCase &c = GetParam();
  std::string label = c.label != nullptr ? c.label : "";
  std::string name;
  // No label is passed as a null pointer, not as an empty string.
  const char *error = create_macro(c.text, c.label != nullptr ? &label : nullptr,
                                   line_reader({".endm\n"}), "t.s", 1, &name);
  if (c.error == nullptr) {
    EXPECT_EQ(error, nullptr);
  } else {
    EXPECT_STREQ(error, c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Definition, testing::ValuesIn(definition_cases),
                         [](const testing::TestParamInfo<DefinitionCase> &p) {
                           return testsupport::param_name(p.param.name);
                         });

// The reader runs out after one line without an .endm, and the half-read macro must not be left
// defined.
TEST_F(MacroEngine, EndOfInputInDefinition) {
  std::string name;
  EXPECT_STREQ(create_macro("m", nullptr, line_reader({"nop\n"}), "t.s", 1, &name),
               "unexpected end of file in macro `%s' definition");
  EXPECT_EQ(find_macro("m"), nullptr);
}

// The text is what follows the directive: the model parameter, then the values.
struct IterationCase {
  const char *name;
  bool per_character;
  const char *text;
  const char *expansion;
  const char *error;
};

// Without values irp still expands once, with an empty value. For irpc a blank counts as a
// character only inside quotes: "a b" in quotes gives three expansions, a b without them gives
// two.
const IterationCase iteration_cases[] = {
    {"irp_values", false, "v, 1, 2", "<1>\n<2>\n", ""},
    {"irp_no_values", false, "v", "<>\n", ""},
    {"irpc_quoted_blank", true, "v, \"a b\"", "<a>\n< >\n<b>\n", ""},
    {"irpc_plain", true, "v, ab", "<a>\n<b>\n", ""},
    {"irpc_blanks_skipped", true, "v, a b", "<a>\n<b>\n", ""},
    {"missing_model", false, ", 1", "", "missing model parameter"},
};

class Iteration : public MacroEngine, public testing::WithParamInterface<IterationCase> {};

TEST_P(Iteration, Values) {
  const IterationCase &c = GetParam();
  std::string out;
  // The angle brackets in the body make an empty or blank value visible in the result.
  std::string error =
      expand_iteration(c.per_character, c.text, &out, line_reader({"<\\v>\n", ".endr\n"}));
  EXPECT_EQ(error, c.error);
  if (error.empty()) {
    EXPECT_EQ(out, c.expansion);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Iteration, testing::ValuesIn(iteration_cases),
                         [](const testing::TestParamInfo<IterationCase> &p) {
                           return testsupport::param_name(p.param.name);
                         });

TEST_F(MacroEngine, IterationWithoutEnd) {
  std::string out;
  EXPECT_EQ(expand_iteration(false, "x, 1", &out, line_reader({"\\x\n"})),
            "unexpected end of file in irp or irpc");
}

// The .rept and .irp lines raise the depth from 1 to 3, though only "rept" is named as the opening
// word, and three .endr lines bring it to 0. The last of them is consumed but not stored, so the
// body has four lines, five were read, and "after" is left for the caller.
TEST_F(MacroEngine, NestedBodiesCount) {
  size_t used = 0;
  std::string body;
  EXPECT_EQ(collect_nested_body(
                "rept", "endr", &body,
                line_reader({".rept 2\n", ".irp x,1\n", ".endr\n", ".endr\n", ".endr\n", "after\n"},
                            &used)),
            1);
  EXPECT_EQ(body, ".rept 2\n.irp x,1\n.endr\n.endr\n");
  EXPECT_EQ(used, 5u);
}

// Labels in front of the closing word do not hide it, and the closing line adds nothing to the
// body.
TEST_F(MacroEngine, LabelsBeforeTheClosingWord) {
  std::string body;
  EXPECT_EQ(collect_nested_body("macro", "endm", &body, line_reader({"a:b: .endm\n"})), 1);
  EXPECT_EQ(body, "");
}

// The whole word has to match, so .endmx is ordinary body text, while case does not matter and
// .ENDM closes.
TEST_F(MacroEngine, LongerWordDoesNotClose) {
  std::string body;
  EXPECT_EQ(collect_nested_body("macro", "endm", &body, line_reader({".endmx\n", ".ENDM\n"})), 1);
  EXPECT_EQ(body, ".endmx\n");
}

// A macro that invokes itself twice doubles its work at every level while
// staying under the nesting bound; the count of expansions over the run
// ends it with a message instead.
TEST_F(MacroEngine, ExpansionsAreBoundedOverTheRun) {
  define("twice", {"twice\n", "twice\n"});
  // The loop needs no recursion: each call counts as one expansion, so it reaches the limit of
  // 2^20. If it ended by itself the process would not exit, and the check below would fail.
  auto expand_for_ever = [] {
    std::string out;
    std::string error;
    while (find_macro_invocation("twice", &out, &error) && error.empty()) {
    }
  };
  // EXPECT_EXIT runs the call in a child process, so the fatal exit does not end the test program.
  // The pattern is a regular expression, hence the escaped parentheses.
  EXPECT_EXIT(expand_for_ever(), testing::ExitedWithCode(1),
              "Fatal error: too many macro expansions \\(limit 1048576\\)");
}

// 0 reports that the input ended before the closing word; the tests above get 1 for a closed body.
TEST_F(MacroEngine, BodyWithoutEnd) {
  std::string body;
  EXPECT_EQ(collect_nested_body("macro", "endm", &body, line_reader({"nop\n"})), 0);
}

}  // namespace
