// Tests of the old-style C++ demangler: whole names in each style (special
// names, prefixes, splits, signatures), types, argument lists, templates,
// the operator table, the any-style dispatch, and the bounds on hostile
// names.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "libmoru/cplus_demangle_old.h"
#include "libmoru/demangle.h"
#include "tests/support/param_name.h"

namespace {

// Feeds mangled names to the demangler and compares the text that comes back, or the refusal, with
// a literal. Two tables of name_case rows drive one parameterized test, and take turns each heap
// result into a string, so that a refusal can be compared like any other answer. The other tests
// cover calls that depend on process-wide state, namely the current style and the joiner marker;
// they set that state first and put it back for the tests that follow. The last test checks only
// elapsed time and output size.
constexpr int PA = DEMANGLE_PARAMS | DEMANGLE_ANSI;
// Style bits share one int with the print flags, so a row picks its grammar by OR-ing one of these
// with PA. Both flags in PA show in the output: without DEMANGLE_PARAMS foo__3Bari gives Bar::foo
// with no argument list, and without DEMANGLE_ANSI f__FPCc loses its const and gives f(char *).
constexpr int AUTO = DEMANGLE_AUTO;
constexpr int TOLK = DEMANGLE_STYLE_TOLK;
constexpr int LUCID = DEMANGLE_STYLE_LUCID;
constexpr int ARM = DEMANGLE_STYLE_ARM;
constexpr int HP = DEMANGLE_STYLE_HP;
constexpr int EDG = DEMANGLE_STYLE_EDG;

// The text, or "<null>" when the name is refused.
std::string take(char *text) {
  // Must come first, since building a std::string from a null pointer is undefined. The marker
  // text also keeps a refusal distinct from an empty result.
  if (text == nullptr) return "<null>";
  std::string s(text);
  // The caller hands over ownership here: the text is copied one line earlier and the pointer must
  // not be used afterwards. Only malloc-style results may be passed in, so a string literal or a
  // static table entry must not be.
  std::free(text);
  return s;
}

// One table row. The options hold print flags and style bits together, and an expected value of
// "<null>" means the name must be refused. The label becomes part of the test name.
struct name_case {
  const char *label;
  int options;
  const char *mangled;
  const char *expected;
};

// Names each test after its row's label instead of its index, so adding a row does not rename the
// others. googletest demands unique names within one instantiation, so two labels in a table must
// still differ after param_name has converted them.
std::string case_name(const testing::TestParamInfo<name_case> &info) {
  return testsupport::param_name(info.param.label);
}

// Needs no state of its own: the style comes in with each row's options. Both tables instantiate
// this one suite, so a new row needs no new test code.
class OldStyleNames : public testing::TestWithParam<name_case> {};

TEST_P(OldStyleNames, Demangle) {
  const name_case &c = GetParam();
  // Streams the mangled form because a mismatch would otherwise show only the two demangled texts.
  EXPECT_EQ(take(demangle_old_style_name(c.mangled, c.options)), c.expected) << c.mangled;
}

// Whole names: prefixes, special names, splits and signatures.
const name_case kWholeNames[] = {
    {"function", PA | TOLK, "foo__Fi", "foo(int)"},
    {"no arguments", PA | TOLK, "foo__Fv", "foo(void)"},
    {"member", PA | AUTO, "foo__3Bari", "Bar::foo(int)"},
    {"member without arguments", PA | AUTO, "bar__3foo", "foo::bar(void)"},
    {"qualified member", PA | AUTO, "foo__Q23Bar3Bazi", "Bar::Baz::foo(int)"},
    {"qualified count with underscores", PA | AUTO, "foo__Q_2_3Bar3Bazi", "Bar::Baz::foo(int)"},
    {"const member", PA | AUTO, "foo__C3Bar", "Bar::foo(void) const"},
    {"static member function", PA | AUTO, "foo__S3Bar", "Bar::foo(void) static"},
    {"constructor", PA | AUTO, "__3Fooi", "Foo::Foo(int)"},
    {"qualified constructor", PA | AUTO, "__Q23Foo3Bar", "Foo::Bar::Bar(void)"},
    {"destructor", PA | AUTO, "_$_3Foo", "Foo::~Foo(void)"},
    {"destructor dot joiner", PA | TOLK, "_._3Foo", "Foo::~Foo(void)"},
    {"operator two letters", PA | AUTO, "__pl__3FooRC3Foo", "Foo::operator+(Foo const &)"},
    {"operator assignment code", PA | AUTO, "__apl__3Fooi", "Foo::operator+=(int)"},
    {"operator joiner form", PA | AUTO, "op$assign_pl__3Fooi", "Foo::operator+=(int)"},
    {"operator joiner plain", PA | AUTO, "op$eq__3FooRC3Foo", "Foo::operator==(Foo const &)"},
    {"conversion operator", PA | AUTO, "__opi__3Foo", "Foo::operator int(void)"},
    {"conversion type joiner", PA | AUTO, "type$PCc__3Foo", "Foo::operator char const *(void)"},
    {"second split wins", PA | AUTO, "foo__bar__3Bazi", "Baz::foo__bar(int)"},
    {"global constructors", PA | AUTO, "_GLOBAL_$I$foo", "global constructors keyed to foo"},
    {"global destructors function", PA | AUTO, "_GLOBAL_.D.foo__Fi",
     "global destructors keyed to foo(int)"},
    {"import stub", PA | AUTO, "__imp_foo__Fi", "import stub for foo(int)"},
    {"thunk", PA | AUTO, "__thunk_8_foo__3Bari",
     "virtual function thunk (delta:-8) for Bar::foo(int)"},
    {"virtual table", PA | AUTO, "_vt$3Foo", "Foo virtual table"},
    {"virtual table thunk form", PA | AUTO, "__vt_3Foo$3Bar", "Foo::Bar virtual table"},
    {"virtual table misplaced joiner", PA | AUTO, "_vt$3Fooab$3Bar", "<null>"},
    {"static data member", PA | AUTO, "_3Foo$bar", "Foo::bar"},
    {"static data member qualified", PA | AUTO, "_Q23Foo3Bar$baz", "Foo::Bar::baz"},
    {"anonymous namespace member", PA | AUTO, "_13_GLOBAL_$N$xy$bar", "{anonymous}::bar"},
    {"type_info node", PA | AUTO, "__ti3Foo", "Foo type_info node"},
    {"type_info function", PA | AUTO, "__tfPCc", "char const * type_info function"},
    {"template function", PA | AUTO, "foo__H1Zi_X01_v", "void foo<int>(int)"},
    {"template class member", PA | AUTO, "get__t3Vec1Zi", "Vec<int>::get(void)"},
    {"template class constructor", PA | AUTO, "__t3Vec1Zii", "Vec<int>::Vec(int)"},
    {"no split", PA | AUTO, "not_mangled", "<null>"},
    {"empty", PA | AUTO, "", "<null>"},
    {"single dot name", PA | AUTO, ".__Fi", "<null>"},
    {"tolk return type refused", PA | TOLK, "f__Fi_v", "<null>"},
    {"auto return type dropped", PA | AUTO, "f__Fi_v", "f(int)"},
    {"without parameter lists", DEMANGLE_ANSI | AUTO, "foo__3Bari", "Bar::foo"},
    {"java scope", PA | AUTO | DEMANGLE_JAVA, "foo__Q23Bar3BazPi", "Bar.Baz.foo(int)"},
    // cfront, ARM, Lucid, HP and EDG.
    {"arm member", PA | ARM, "foo__3BarFi", "Bar::foo(int)"},
    {"arm static member data", PA | ARM, "foo__3Bar", "Bar::foo"},
    {"arm constructor", PA | ARM, "__ct__3FooFi", "Foo::Foo(int)"},
    {"arm destructor", PA | ARM, "__dt__3FooFv", "Foo::~Foo(void)"},
    {"arm template class", PA | ARM, "Vec__pt__2_i", "Vec<int>"},
    {"arm template member", PA | ARM, "get__12Vec__pt__2_iFv", "Vec<int>::get(void)"},
    {"arm template constructor", PA | ARM, "__ct__12Vec__pt__2_iFi", "Vec<int>::Vec(int)"},
    {"arm virtual table", PA | ARM, "__vtbl__3Foo__3Bar", "Bar::Foo virtual table"},
    {"arm virtual table bad count", PA | ARM, "__vtbl__X", "<null>"},
    {"arm global destructors", PA | ARM, "__std__foo", "global destructors keyed to foo"},
    {"arm local variable", PA | ARM, "__3xyz", "xyz"},
    {"arm first split only", PA | ARM, "foo__bar__3Bazi", "<null>"},
    {"lucid member", PA | LUCID, "foo__3BarFi", "Bar::foo(int)"},
    {"hp template class", PA | HP, "bar__3FooXTi_Fv", "Foo<int>::bar(void)"},
    {"hp constants", PA | HP, "bar__3FooXUP5SN3SM_Fv", "Foo<5U,-3,-2147483648>::bar(void)"},
    {"hp entry point number", PA | HP, "bar__3FooFv_12", "Foo::bar(void)"},
    {"hp local class", PA | HP, "bar__3FooL7_Fv", "Foo::bar(void)"},
    {"edg member", PA | EDG, "f__3FooFi", "Foo::f(int)"},
    {"edg qualified parts", PA | EDG, "f__Q2_3Foo3BarFv", "Foo::Bar::f(void)"},
    {"edg template", PA | EDG, "Vec__tm__2_i", "Vec<int>"},
    {"edg return type", PA | EDG, "f__3FooFi_v", "Foo::f(int)"},
};
// Several rows work as pairs that pin a difference between styles. For foo__bar__3Bazi, auto moves
// past the first double underscore and splits at the second, giving Baz::foo__bar(int), while arm
// tries only the first and refuses. For f__Fi_v, auto drops the trailing return type and tolk
// refuses the name. Without an F after the class, foo__3Bar is static data under arm, Bar::foo,
// whereas auto reads a function with (void).
INSTANTIATE_TEST_SUITE_P(Whole, OldStyleNames, testing::ValuesIn(kWholeNames), case_name);

// Types and argument lists, read as the arguments of f.
const name_case kTypes[] = {
    {"pointer to const char ansi", PA | AUTO, "f__FPCc", "f(char const *)"},
    {"pointer to const char plain", DEMANGLE_PARAMS | AUTO, "f__FPCc", "f(char *)"},
    {"array", PA | AUTO, "f__FA10_i", "f(int [10])"},
    {"pointer to array", PA | AUTO, "f__FPA10_i", "f(int (*)[10])"},
    {"unsigned", PA | AUTO, "f__FUi", "f(unsigned int)"},
    {"sized integer underscores", PA | AUTO, "f__FI_3f_", "f(int63_t)"},
    {"sized integer two digits", PA | AUTO, "f__FI20", "f(int32_t)"},
    {"sized integer not hex", PA | AUTO, "f__FIzz", "<null>"},
    {"fundamentals", PA | AUTO, "f__Fvxlisbcwrdf",
     "f(void, long long, long, int, short, bool, char, wchar_t, long double, double, float)"},
    {"signed complex volatile", PA | AUTO, "f__FScJdVi",
     "f(signed char, __complex double, int volatile)"},
    {"reference", PA | AUTO, "f__FR3Foo", "f(Foo &)"},
    {"function pointer", PA | AUTO, "f__FPFic_v", "f(void (*)(int, char))"},
    {"member data pointer", PA | AUTO, "f__FPO3Foo_i", "f(int (Foo::*))"},
    {"member function pointer", PA | AUTO, "f__FPM3FooCFi_v", "f(void (Foo::*)(int) const)"},
    {"ellipsis", PA | AUTO, "printf__FPCce", "printf(char const *,...)"},
    {"ellipsis alone", PA | AUTO, "f__Fe", "f(...)"},
    {"tolk back reference second", PA | TOLK, "f__FicT1", "f(int, char, char)"},
    {"arm back reference first", PA | ARM, "f__FicT1", "f(int, char, int)"},
    {"repeat single digit count", PA | TOLK, "f__FiclN32", "f(int, char, long, long, long, long)"},
    {"repeat count with underscore", PA | TOLK, "f__FiN11_0",
     "f(int, int, int, int, int, int, int, int, int, int, int, int)"},
    {"repeat previous", PA | AUTO, "f__Fin2", "f(int, int, int)"},
    {"repeat without previous", PA | AUTO, "f__Fn2", "<null>"},
    {"repeat count above nine needs underscore", PA | AUTO, "f__Fin10", "<null>"},
    {"back reference out of range", PA | TOLK, "f__FiT5", "<null>"},
    {"type back reference in a type", PA | AUTO, "f__FPcRT0", "f(char *, char *&)"},
    {"B back reference", PA | AUTO, "f__F3FooPB0", "f(Foo, Foo *)"},
    {"K back reference", PA | AUTO, "f__FQ23Foo3BarPQ2K0_3Baz", "f(Foo::Bar, Foo::Baz *)"},
    {"template parameter without arguments", PA | AUTO, "f__FX01", "f(T0)"},
    {"template", PA | AUTO, "f__Ft3foo2ZiZc", "f(foo<int, char>)"},
    {"nested template blank", PA | AUTO, "f__Ft3foo1Zt3bar1Zi", "f(foo<bar<int> >)"},
    {"template value", PA | AUTO, "f__Ft3foo1i5", "f(foo<5>)"},
    {"template value minus underscore", PA | TOLK, "f__Ft3foo1i_m12_i", "f(foo<-12>, int)"},
    {"template value minus plain", PA | TOLK, "f__Ft3foo1im12_i", "<null>"},
    {"template value underscores", PA | AUTO, "f__Ft3foo1i_12_", "f(foo<12>)"},
    {"template char value", PA | AUTO, "f__Ft3foo1c65", "f(foo<'A'>)"},
    {"template char value too large", PA | AUTO, "f__Ft3foo1c256", "<null>"},
    {"template bool value", PA | AUTO, "f__Ft3foo2b1b0", "f(foo<true, false>)"},
    {"template bool value bad", PA | AUTO, "f__Ft3foo1b2", "<null>"},
    {"template real value", PA | AUTO, "f__Ft3foo1dm1.5e3", "f(foo<-1.5e3>)"},
    {"template pointer value", PA | AUTO, "f__Ft3foo1Pi3bar", "f(foo<&bar>)"},
    {"template null pointer", PA | AUTO, "f__Ft3foo1Pi0", "f(foo<0>)"},
    {"template pointer value demangled", PA | AUTO, "f__Ft3foo1Pv8bar__Fic",
     "f(foo<&bar(int, char)>)"},
    {"template expression", PA | AUTO, "f__Ft3foo1iE1pl2W", "f(foo<(1 + 2)>)"},
    {"template expression without end", PA | AUTO, "f__Ft3foo1iE1pl2", "<null>"},
    {"template template parameter", PA | AUTO, "f__Ft3foo1z1Z3Vec",
     "f(foo<template <class> class Vec>)"},
    {"template count past the text", PA | AUTO, "f__Ft3foo9Zi", "<null>"},
    {"array in template", PA | AUTO, "f__FA_i", "f(int [])"},
    {"cfront template argument", PA | ARM, "f__F12Vec__pt__2_i", "f(Vec<int>)"},
    {"cfront literal arguments", PA | ARM, "f__F16Arr__pt__6_XiL10", "f(Arr<(int)10>)"},
    {"cfront empty argument list", PA | ARM, "f__F11Arr__pt__1_", "f(Arr<>)"},
    {"anonymous namespace class", PA | AUTO, "f__F11_GLOBAL_$N$", "f({anonymous})"},
};
// Back-references count differently by style: in f__FicT1, tolk counts from zero and T1 is char,
// while arm counts from one and T1 is int. N32 means three more copies of type 2, so i, c, l
// yields four longs in all. A count of several digits needs a closing underscore: N11_0 adds
// eleven ints to the first, making twelve. Sized integers are hexadecimal, so I20 is int32_t and
// I_3f_ is int63_t. The prefix Types must differ from Whole, as both instantiate the same suite.
INSTANTIATE_TEST_SUITE_P(Types, OldStyleNames, testing::ValuesIn(kTypes), case_name);

// Restores the process-wide style after each test.
class CurrentStyle : public testing::Test {
 protected:
  void SetUp() override { saved_ = current_demangling_style; }
  // Runs even when an expectation in the body has failed, so a failing test cannot leave its style
  // behind for the next one.
  void TearDown() override { current_demangling_style = saved_; }
  int saved_ = 0;
};

TEST_F(CurrentStyle, AnyStyleDispatch) {
  // Set explicitly, so the result does not depend on the style the process started with. The next
  // calls without style bits in their options fall back to this value.
  current_demangling_style = auto_demangling;
  EXPECT_EQ(take(demangle_any_style("_Z3fooi", PA)), "foo(int)") << "Itanium first";
  EXPECT_EQ(take(demangle_any_style("foo__Fi", PA)), "foo(int)") << "then the old grammar";
  // Style bits in the options override the current auto style. This one allows the Itanium grammar
  // alone, so an old-style name that passed one line earlier is now refused.
  EXPECT_EQ(take(demangle_any_style("foo__Fi", PA | DEMANGLE_TOLK_V3)), "<null>");
  EXPECT_EQ(take(demangle_any_style("pkg__proc", PA | DEMANGLE_STYLE_VAZA)), "pkg.proc");
  // The digits are name lengths, 3foo and 3bar; F opens the parameters, i is int and Z closes
  // them. The final v is the return type, which is not printed.
  EXPECT_EQ(take(demangle_any_style("_D3foo3barFiZv", PA | DEMANGLE_DLANG)), "foo.bar(int)");
  current_demangling_style = DEMANGLE_STYLE_ARM;
  EXPECT_EQ(take(demangle_any_style("foo__3BarFi", PA)), "Bar::foo(int)");
  EXPECT_EQ(take(demangle_any_style("_Z3fooi", PA)), "<null>") << "no Itanium under arm";
  // With demangling off, the input text comes back unchanged rather than as a refusal. It still
  // goes through take, so the call has to return a fresh heap copy and not the caller's pointer.
  current_demangling_style = no_demangling;
  EXPECT_EQ(take(demangle_any_style("foo__Fi", PA)), "foo__Fi");
}

// The object-file library demangles through demangle_by_style: a style the
// tools selected must reach the old grammar there too, while "auto" stays
// with the Itanium demangler alone.
TEST_F(CurrentStyle, SymbolDemanglingFollowsTheOlderStyles) {
  current_demangling_style = DEMANGLE_STYLE_ARM;
  EXPECT_EQ(take(demangle_by_style("foo__3BarFi", PA)), "Bar::foo(int)");
  current_demangling_style = DEMANGLE_STYLE_TOLK;
  EXPECT_EQ(take(demangle_by_style("foo__Fi", PA)), "foo(int)");
  current_demangling_style = auto_demangling;
  // The same name succeeded under tolk just above. Under auto this entry point does not fall back
  // to the old grammar, unlike demangle_any_style, which turns it into foo(int).
  EXPECT_EQ(take(demangle_by_style("foo__Fi", PA)), "<null>");
  EXPECT_EQ(take(demangle_by_style("foo__3BarFi", PA | DEMANGLE_STYLE_LUCID)), "Bar::foo(int)")
      << "style bits of the caller win";
  // Auto accepts this very string in the table of whole names; only the missing F before the
  // argument i makes lucid refuse it.
  EXPECT_EQ(take(demangle_by_style("foo__3Bari", PA | DEMANGLE_STYLE_LUCID)), "<null>")
      << "lucid wants an F before the arguments";
}

// Looks up the code for an operator as written in source. The ANSI flag selects the short code,
// pl, and its absence the older word, plus. The key for new includes a leading space, and an
// unknown operator gives null. The results are compared directly and never freed, unlike the
// demangled names.
TEST(OldStyleOperators, MangleByWrittenFormAndAnsiFlag) {
  EXPECT_STREQ(mangle_operator_name("+", DEMANGLE_ANSI), "pl");
  EXPECT_STREQ(mangle_operator_name("+", 0), "plus");
  EXPECT_STREQ(mangle_operator_name("*=", DEMANGLE_ANSI), "amu");
  EXPECT_STREQ(mangle_operator_name(" new", 0), "new");
  EXPECT_EQ(mangle_operator_name("+++", DEMANGLE_ANSI), nullptr);
}

// Goes the other way, from code to operator text. The rows fix which spelling goes with which
// prefix: __ takes the short codes, with a leading a for the assigning form, so __aml is
// operator*=, while the long word plus is accepted after op$ but refused after __.
TEST(OldStyleOperators, DemangleEncodedNames) {
  struct {
    const char *encoded;
    int ok;
    const char *expected;
  } cases[] = {
      {"__pl", 1, "operator+"},
      {"__aml", 1, "operator*="},
      {"__nw", 1, "operator new"},
      {"op$assign_pl", 1, "operator+="},
      {"op.as", 1, "operator="},
      {"op$plus", 1, "operator+"},
      {"type$PCc", 1, "operator char const *"},
      {"__opi", 1, "operator int"},
      {"__zz", 0, ""},
      {"__plus", 0, ""},
      {"foo", 0, ""},
      {"op$nosuch", 0, ""},
  };
  for (const auto &c : cases) {
    // Starts with text in it so that the rows expecting an empty string prove that a failed call
    // clears the output, and the successful rows prove that it is replaced and not appended to.
    std::string result = "left over";
    EXPECT_EQ(demangle_operator_name(c.encoded, result, PA), c.ok) << c.encoded;
    EXPECT_EQ(result, c.expected) << c.encoded;
  }
}

// The marker is process-wide, so the order matters: # is refused at first, accepted once it is
// set, and refused again after the reset. The dot form keeps working throughout, because only the
// first joiner is replaced.
TEST(OldStyleOperators, MarkerReplacesTheFirstJoiner) {
  EXPECT_EQ(take(demangle_old_style_name("_#_3Foo", PA | AUTO)), "<null>");
  set_demangler_marker('#');
  EXPECT_EQ(take(demangle_old_style_name("_#_3Foo", PA | AUTO)), "Foo::~Foo(void)");
  EXPECT_EQ(take(demangle_old_style_name("_._3Foo", PA | AUTO)), "Foo::~Foo(void)");
  // Puts back the joiner that the $ names in the tables rely on. The checks above are EXPECT and
  // not ASSERT, so this line is reached even if one of them fails.
  set_demangler_marker('$');
  EXPECT_EQ(take(demangle_old_style_name("_#_3Foo", PA | AUTO)), "<null>");
}

// Hostile names end quickly, mostly with a refusal: back-references that
// multiply, repeat and part counts in the billions, deep nesting, long runs
// of modifiers or splits.
TEST(OldStyleLimits, HostileNamesEndQuickly) {
  // Each argument repeats the one before nine times: 9^40 types to print.
  std::string exponential = "f__Fi";
  for (int i = 0; i < 40; ++i)
    exponential += (i > 9 ? "PFN09_" + std::to_string(i) + "_" : "PFN9" + std::to_string(i)) + "_v";
  std::string nested = "f__F";
  // Each PF opens a pointer to a function whose first argument is the next PF, and nothing ever
  // closes them. A parser that recursed once per level without a depth limit could run out of
  // stack here.
  for (int i = 0; i < 100000; ++i) nested += "PF";
  std::string templates = "f__F";
  // The same idea through another path: each template foo announces one type argument, which is
  // again a template foo, until the text simply ends.
  for (int i = 0; i < 50000; ++i) templates += "t3foo1Z";
  auto repeat = [](const char *piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
  };
  // The long runs stress depth and repeated scanning; the short names stress arithmetic.
  // 2147483647 is the largest 32-bit int, so adding one to it overflows, and 2147483648 no longer
  // fits at all. Ten hexadecimal f digits need 40 bits. Several counts also promise far more parts
  // than the text holds, so allocating or looping by the count alone would be costly.
  const std::string names[] = {
      exponential,
      nested,
      templates,
      "f__F" + repeat("P", 300000) + "i",
      "f__FU" + repeat("C", 300000) + "i",
      "foo__" + repeat("1a", 30000),  // fine under auto, a run of classes under arm
      repeat("a__", 300000),
      "f__F" + repeat("i", 30000),
      "f__Fin2147483647_",
      "f__Fin2147483648_",
      "f__FQ_2147483647_",
      "f__Ft3foo2147483647_Zi",
      "f__Ft3foo1zZ2147483647_Z",
      "f__FN99999999999_",
      "f__FI_ffffffffff_",
  };
  for (const std::string &name : names) {
    // Every name runs under all six styles, since the same bytes can take a different path in
    // each.
    for (int style : {AUTO, TOLK, LUCID, ARM, HP, EDG}) {
      auto start = std::chrono::steady_clock::now();
      // Any answer is acceptable here, whether refusal or text, so the result is not compared with
      // a literal. Copying and freeing it fall inside the measured time.
      std::string result = take(demangle_old_style_name(name.c_str(), PA | style));
      auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
      // Only the first 40 characters are printed, because some names run to hundreds of thousands;
      // the a__ run alone has 900,000.
      EXPECT_LT(seconds.count(), 5.0) << name.substr(0, 40) << " style " << style;
      // The limit is 67,108,864 bytes, or 64 MiB, which catches a name that returns quickly but
      // expands into huge output through its repeats.
      EXPECT_LT(result.size(), size_t{1} << 26) << name.substr(0, 40);
    }
  }
}

}  // namespace
