// The C++ name parser: names of every shape parsed and printed back, the
// trees of the interesting ones, every error message, and nesting deep
// enough to exhaust the parse stack.
#include "zek/lang/cp_name_parser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "libmoru/cp_demangle.h"
#include "tests/support/param_name.h"

namespace {

// The name printed back, or "error: MESSAGE".
std::string round_trip(const std::string &text) {
  // Parses, then prints the tree. The tree lives inside the record, so the record has to stay
  // alive until printing is done; the printed text is a separate heap block, freed here after it
  // is copied. The length passed on is no limit: "unsigned" has 8 characters and prints as the 12
  // of "unsigned int".
  std::string error;
  std::unique_ptr<demangle_parse_record> record = cp_parse_demangled_name(text.c_str(), &error);
  if (!record) return "error: " + error;
  char *printed = cp_components_to_string(record->tree, static_cast<int>(text.size()));
  if (printed == nullptr) return "print failed";
  std::string out = printed;
  std::free(printed);
  return out;
}

// The output is the text of round_trip, so a row that must fail carries "error: " and the parser's
// message.
struct name_case {
  const char *input;
  const char *output;
};

// The output comes from the tree and not from the input, so spellings are normalized: "(void)"
// becomes "()" and "long unsigned int" becomes "unsigned long". In "foo<1 > 2>" the first '>'
// closes the argument list and leaves "2>" over, so a comparison needs parentheses. An octal
// escape takes at most three digits: '\101' is one character, while '\1012' has a '2' left where
// the closing quote should be.
const name_case name_cases[] = {
    {"foo", "foo"},
    {"A::B::c", "A::B::c"},
    {"::A::b", "A::b"},
    {"A::B<int, char*>::f(long long, ...) const", "A::B<int, char*>::f(long long, ...) const"},
    {"foo(int)", "foo(int)"},
    {"foo(void)", "foo()"},
    {"int foo(char)", "int foo(char)"},
    {"int (*foo(int))(char)", "int (*foo(int))(char)"},
    {"foo<(1 > 2)>", "foo<((1)>(2))>"},
    {"foo<1 > 2>", "error: syntax error"},
    {"operator<<(A&, int)", "operator<<(A&, int)"},
    {"A::operator>>=(int)", "A::operator>>=(int)"},
    {"A::operator->*(int)", "A::operator->*(int)"},
    {"A::operator()(int) const", "A::operator()(int) const"},
    {"A::operator int*()", "A::operator int*()"},
    {"A::operator new[](unsigned long)", "A::operator new[](unsigned long)"},
    {"A::~A()", "A::~A()"},
    {"vtable for Foo", "vtable for Foo"},
    {"construction vtable for A-in-B", "construction vtable for A-in-B"},
    {"typeinfo name for ns::X", "typeinfo name for ns::X"},
    {"global constructors keyed to foo", "error: syntax error"},
    {"long unsigned int", "unsigned long"},
    {"unsigned long", "unsigned long"},
    {"unsigned", "unsigned int"},
    {"long long int", "long long"},
    {"signed char", "signed char"},
    {"short char", "error: syntax error"},
    {"const char* volatile", "char const* volatile"},
    {"int A::*", "int A::*"},
    {"void (A::*)(int) const", "void (A::*)(int) const"},
    {"int (&)[3]", "int (&) [3]"},
    {"char&&", "char&&"},
    {"foo<'a'>", "foo<(char)'a'>"},
    {"foo<'\\n'>", "foo<(char)'\\n'>"},
    {"foo<'\\101'>", "foo<(char)'\\101'>"},
    {"foo<'\\1012'>", "error: invalid character constant"},
    {"foo<'\\^\\^A'>", "foo<(char)'\\^\\^A'>"},
    {"foo<''>", "error: empty character constant"},
    {"foo<'ab'>", "error: invalid character constant"},
    {"foo<10ul>", "foo<10ul>"},
    {"foo<1.5f>", "foo<(float)[1.5]>"},
    {"foo<1.5x>", "error: invalid number"},
    {"foo<-3>", "foo<-3>"},
    {"foo<true>", "foo<true>"},
    {"foo<sizeof (int)>", "foo<sizeof (int)>"},
    {"foo<(char)1>", "foo<(char)1>"},
    {"foo<&bar>", "foo<&bar>"},
    {"foo<(1 ? 2 : 3)>", "foo<(1)?(2) : (3)>"},
    {"f(\"x\")", "error: unexpected string literal"},
    {"f(#)", "error: invalid character"},
    {"struct A", "error: syntax error"},
    {"f(int) {", "error: syntax error"},
    {"(anonymous namespace)::f()", "(anonymous namespace)::f()"},
    {"f()::local", "f()::local"},
    {"int f()::x", "int f()::x"},
};

class NameRoundTrip : public ::testing::TestWithParam<name_case> {};

TEST_P(NameRoundTrip, Prints) { EXPECT_EQ(round_trip(GetParam().input), GetParam().output); }

// The index keeps the test names distinct where two inputs give the same text, as they may after
// the cut to 60 characters.
INSTANTIATE_TEST_SUITE_P(Names, NameRoundTrip, ::testing::ValuesIn(name_cases), [](const auto &p) {
  return testsupport::param_name(p.param.input).substr(0, 60) + "_" + std::to_string(p.index);
});

TEST(CpNameParser, ConstMethodTree) {
  auto record = cp_parse_demangled_name("A::B<int, char*>::f(long long, ...) const", nullptr);
  ASSERT_TRUE(record);
  demangle_component *top = record->tree;
  // Each kind is asserted before its children are read, because u is a union and the pair is valid
  // only for kinds that use it. The name hangs on the left and the type on the right, and the
  // method's "const" is a node wrapped around the function type.
  ASSERT_EQ(top->kind, DCK_TYPED_NAME);
  EXPECT_EQ(top->u.pair.left->kind, DCK_QUAL_NAME);
  demangle_component *fn = top->u.pair.right;
  ASSERT_EQ(fn->kind, DCK_CONST_METHOD);
  EXPECT_EQ(fn->u.pair.left->kind, DCK_FUNCTION_TYPE);
}

TEST(CpNameParser, SpecialNodes) {
  auto vt = cp_parse_demangled_name("vtable for Foo", nullptr);
  ASSERT_TRUE(vt);
  EXPECT_EQ(vt->tree->kind, DCK_VTABLE);
  auto cv = cp_parse_demangled_name("construction vtable for A-in-B", nullptr);
  ASSERT_TRUE(cv);
  EXPECT_EQ(cv->tree->kind, DCK_CONSTRUCTION_VTABLE);
  auto conv = cp_parse_demangled_name("A::operator int*()", nullptr);
  ASSERT_TRUE(conv);
  EXPECT_EQ(conv->tree->kind, DCK_TYPED_NAME);
  // The path goes from the typed name to its qualified name on the left, and from there to the
  // last component on the right.
  EXPECT_EQ(conv->tree->u.pair.left->u.pair.right->kind, DCK_CONVERSION);
}

TEST(CpNameParser, DeepNestingExhaustsTheStack) {
  // Each open parenthesis stays on the parse stack until its partner is read, so 100000 of them
  // must end in an error and not in a crash.
  std::string deep = "f<" + std::string(100000, '(') + "1" + std::string(100000, ')') + ">";
  EXPECT_EQ(round_trip(deep), "error: memory exhausted");
  // These parentheses are never closed. The stack runs out before the parser gets to the end of
  // the input, so the message is not a syntax error.
  std::string types = "f(" + std::string(100000, '(') + ")";
  EXPECT_EQ(round_trip(types), "error: memory exhausted");
  // A nesting that fits parses.
  std::string fits = "f<" + std::string(500, '(') + "1" + std::string(500, ')') + ">";
  // Parentheses around a plain literal are not kept in the tree, so all 500 pairs vanish in print.
  EXPECT_EQ(round_trip(fits), "f<1>");
}

TEST(CpNameParser, TraceWhenAsked) {
  // The flag is global. It is cleared before the first assertion, so that a failure here cannot
  // leave tracing on for later tests.
  cpnameyydebug = 1;
  ::testing::internal::CaptureStderr();
  auto record = cp_parse_demangled_name("f(int)", nullptr);
  std::string trace = ::testing::internal::GetCapturedStderr();
  cpnameyydebug = 0;
  ASSERT_TRUE(record);
  // Searching backwards from position 0 can match only at the very start, so this checks how the
  // trace begins.
  EXPECT_EQ(trace.rfind("Entering state 0\nReading a token: ", 0), 0u);
  EXPECT_NE(trace.find("Now at end of input.\n"), std::string::npos);
  EXPECT_NE(trace.find("Reducing stack by rule "), std::string::npos);
  EXPECT_NE(trace.find("Stack now 0"), std::string::npos);
}

TEST(CpNameParser, ManyComponentsSpanChunks) {
  std::string args;
  // Builds "a0, a1, ..., a299"; only the first has no comma before it. The 300 names need more
  // components than three chunks hold.
  for (int i = 0; i < 300; ++i) args += (i ? ", a" : "a") + std::to_string(i);
  auto record = cp_parse_demangled_name(("f(" + args + ")").c_str(), nullptr);
  ASSERT_TRUE(record);
  EXPECT_GT(record->chunks.size(), 3u);
}

TEST(CpNameParser, MergePutsOneTreeIntoAnother) {
  auto dest = cp_parse_demangled_name("A::f(int)", nullptr);
  auto src = cp_parse_demangled_name("B<char>", nullptr);
  ASSERT_TRUE(dest && src);
  // Taken before the merge, since src is moved from and empty afterwards.
  size_t chunks = dest->chunks.size() + src->chunks.size();
  // Replace A with B<char>.
  demangle_component *scope = dest->tree->u.pair.left->u.pair.left;
  merge_parse_records(dest.get(), scope, std::move(src));
  // dest has taken over the chunks of src, which the grafted nodes still live in; without them the
  // tree would point at freed memory.
  EXPECT_EQ(dest->chunks.size(), chunks);
  char *printed = cp_components_to_string(dest->tree, 20);
  EXPECT_STREQ(printed, "B<char>::f(int)");
  std::free(printed);
}

}  // namespace
