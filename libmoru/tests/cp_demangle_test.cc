// Tests of the Itanium C++ ABI demangler: names and their printed forms,
// tree shapes from the parser, hand-built trees, the chunked output and the
// limits that keep hostile names from exhausting the stack or the machine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/cp_demangle.h"
#include "tests/support/param_name.h"

namespace {

// Feeds mangled names to the demangler and compares the printed text, the component tree or the
// constructor and destructor kind with what is expected. Tables of names run through one
// parameterized test, which calls the string entry point and treats a null result as the text
// "<null>". Other tests stop at the tree from demangle_to_components, or build a tree with the
// fill functions and hand it to print_demangle_tree, so parser and printer can fail separately.
// The limit tests pass names that are too long, too deep or too large when printed. Returned
// strings and tree blocks are released with free.
constexpr int P = DEMANGLE_PARAMS;

// The demangler's buffers come from the malloc family, so a unique_ptr holding one must call free
// and not delete.
struct free_deleter {
  void operator()(void *p) const { free(p); }
};

// The demangled text, or "<null>" when the name is refused.
std::string demangle(const char *mangled, int options) {
  // The text is copied so that the buffer can be released here. Returning "<null>" for a refusal
  // lets accepted and refused names share one table.
  char *out = demangle_itanium_name(mangled, options);
  if (!out) return "<null>";
  std::string s(out);
  free(out);
  return s;
}

// A null result is written as "<null>" in expected; mangled also forms part of the test's name.
struct name_case {
  const char *mangled;
  int options;
  const char *expected;
};

class DemangleNames : public ::testing::TestWithParam<name_case> {};

TEST_P(DemangleNames, PrintsExpectedText) {
  const name_case &c = GetParam();
  EXPECT_EQ(demangle(c.mangled, c.options), c.expected) << c.mangled;
}

// A case is named by its mangled text and the options that differ from P.
std::string case_name(const testing::TestParamInfo<name_case> &p) {
  // The option words keep names distinct when one mangled text appears more than once: "_Z1fv"
  // occurs with P, with 0 and with DEMANGLE_TYPES, giving a plain name, one ending in "_noparams"
  // and one ending in "_types". A repeated text with the same options would clash.
  static const struct {
    int bit;
    const char *word;
  } extras[] = {{DEMANGLE_TYPES, "_types"},
                {DEMANGLE_VERBOSE, "_verbose"},
                {DEMANGLE_JAVA, "_java"},
                {DEMANGLE_RET_POSTFIX, "_retpostfix"},
                {DEMANGLE_RET_DROP, "_retdrop"}};
  std::string name = testsupport::param_name(p.param.mangled);
  if ((p.param.options & DEMANGLE_PARAMS) == 0) name += "_noparams";
  for (const auto &e : extras)
    if ((p.param.options & e.bit) != 0) name += e.word;
  return name;
}

// Some pairs show one rule from both sides. A const on the array and a const on its element print
// alike. A constructor of std::string is spelled in full even without DEMANGLE_VERBOSE, because
// its name has to be basic_string. The bare type "PFviE" is accepted with DEMANGLE_TYPES and
// refused without it. The length 2147483648 is 2^31, one more than a 32-bit int holds, and
// "_Z3fooS_" refers back before anything has been recorded.
const name_case kBasics[] = {
    {"_Z1fv", P, "f()"},
    {"_Z1fv", 0, "f"},
    {"_Z1fi", P, "f(int)"},
    {"_Z1fPFviE", P, "f(void (*)(int))"},
    {"_Z1fRA10_i", P, "f(int (&) [10])"},
    {"_Z1fPA10_i", P, "f(int (*) [10])"},
    {"_Z1fRA2_Ki", P, "f(int const (&) [2])"},
    {"_Z1fRKA2_i", P, "f(int const (&) [2])"},
    {"_Z1fM1AKFvvE", P, "f(void (A::*)() const)"},
    {"_Z1fPDoFvvE", P, "f(void (*)() noexcept)"},
    {"_Z1fU3fooi", P, "f(int foo)"},
    {"_Z1fDv4_f", P, "f(float __vector(4))"},
    {"_Z1fDF1is", P, "f(_Sat _Accum)"},
    {"_Z1fDnDaDi", P, "f(decltype(nullptr), auto, char32_t)"},
    {"_Z1fCd", P, "f(double complex)"},
    {"_Z1fGf", P, "f(float imaginary)"},
    {"_Z1fPKcRS_", P, "f(char const*, char const&)"},
    {"_ZNK1A1fEv", P, "A::f() const"},
    {"_ZNR1A1fEv", P, "A::f() &"},
    {"_ZNKO1A1fEv", P, "A::f() const &&"},
    {"_ZN3FooC1Ev", P, "Foo::Foo()"},
    {"_ZN3FooD0Ev", P, "Foo::~Foo()"},
    {"_ZN1AD3Ev", P, "<null>"},
    {"_ZN12_GLOBAL__N_13fooEv", P, "(anonymous namespace)::foo()"},
    {"_Z3fooS_", P, "<null>"},
    {"_Z3foov.isra.0.constprop.1", P, "foo() [clone .isra.0] [clone .constprop.1]"},
    {"_Z3foov.isra.0", 0, "foo"},
    {"_Z3foov.Xy", P, "<null>"},
    {"_ZNSs4sizeEv", P, "std::string::size()"},
    {"_ZNSs4sizeEv", P | DEMANGLE_VERBOSE,
     "std::basic_string<char, std::char_traits<char>, std::allocator<char> >::size()"},
    {"_ZNSsC1Ev", P,
     "std::basic_string<char, std::char_traits<char>, std::allocator<char> >::basic_string()"},
    {"_ZNSt6vectorIiSaIiEE9push_backERKi", P,
     "std::vector<int, std::allocator<int> >::push_back(int const&)"},
    {"_ZSt4swapIiEvRT_S1_", P, "void std::swap<int>(int&, int&)"},
    {"", P, "<null>"},
    {"f", P, "<null>"},
    {"_Z", P, "<null>"},
    {"_Z1", P, "<null>"},
    {"_Z2147483648a", P, "<null>"},
    {"_Z1fv", P | DEMANGLE_TYPES, "f()"},
    {"PFviE", DEMANGLE_TYPES | P, "void (*)(int)"},
    {"PFviE", P, "<null>"},
};
INSTANTIATE_TEST_SUITE_P(Basics, DemangleNames, ::testing::ValuesIn(kBasics), case_name);

// In the java resource names the number counts the text after it, underscore included: "_foo$Sba"
// has 8 characters and prints foo/ba, since $S stands for a slash. With 9 the name runs past its
// end and is refused, as is the unknown escape $X. A discriminator of two digits needs its closing
// underscore, so "__12_" is accepted and "__12" is not. The names with a _GLOBAL_ prefix print the
// rest demangled if it is mangled and unchanged if it is not, as main and foo() show.
const name_case kSpecialNames[] = {
    {"_ZTV3Foo", P, "vtable for Foo"},
    {"_ZTT3Foo", P, "VTT for Foo"},
    {"_ZTI1A", P, "typeinfo for A"},
    {"_ZTS1A", P, "typeinfo name for A"},
    {"_ZTF1A", P, "typeinfo fn for A"},
    {"_ZTJ1A", P, "java Class for A"},
    {"_ZTC3Foo0_3Bar", P, "construction vtable for Bar-in-Foo"},
    {"_ZTC3Foon4_3Bar", P, "<null>"},
    {"_ZGVZ1fvE1x", P, "guard variable for f()::x"},
    {"_ZZ1fvE1x_0", P, "f()::x"},
    {"_ZZ1fvE1x__12_", P, "f()::x"},
    {"_ZZ1fvE1x__12", P, "<null>"},
    {"_ZZ1fvEs", P, "f()::string literal"},
    {"_ZZ1fvEd_1x", P, "f()::{default arg#1}::x"},
    {"_ZGR1x0", P, "reference temporary #0 for x"},
    {"_ZThn8_N1A1fEv", P, "non-virtual thunk to A::f()"},
    {"_ZTv0_n12_N1A1fEv", P, "virtual thunk to A::f()"},
    {"_ZTch0_h4_N1A1fEv", P, "covariant return thunk to A::f()"},
    {"_ZTcx0_h4_N1A1fEv", P, "<null>"},
    {"_ZTH1x", P, "TLS init function for x"},
    {"_ZTW1x", P, "TLS wrapper function for x"},
    {"_ZGA1fv", P, "hidden alias for f()"},
    {"_ZGTt1fv", P, "transaction clone for f()"},
    {"_ZGTn1fv", P, "non-transaction clone for f()"},
    {"_ZTAXtl1AEE", P, "template parameter object for A{}"},
    {"_ZGr8_foo$Sba", P, "java resource foo/ba"},
    {"_ZGr8_foo$Xba", P, "<null>"},
    {"_ZGr9_foo$Sba", P, "<null>"},
    {"_ZTQ1A", P, "<null>"},
    {"_GLOBAL__I_main", P, "global constructors keyed to main"},
    {"_GLOBAL__D__Z3foov", P, "global destructors keyed to foo()"},
    {"_GLOBAL__I_", P, "<null>"},
    {"_GLOBAL_$D_x", 0, "global destructors keyed to x"},
};
INSTANTIATE_TEST_SUITE_P(SpecialNames, DemangleNames, ::testing::ValuesIn(kSpecialNames),
                         case_name);

// A template function carries its return type, so in "_Z1fIiEvT_" the v is the result and T_, the
// first argument, is the parameter. T0_ asks for a second argument and is refused when there is
// one. References collapse: && applied to int& prints int&, and & applied to int&& prints int&. An
// integer literal takes the suffix of its type, as in 5u or 5ull, while char and double literals
// print as casts.
const name_case kTemplates[] = {
    {"_Z1fIiEvT_", P, "void f<int>(int)"},
    {"_Z1fI1AIiEEvv", P, "void f<A<int> >()"},
    {"_Z1fIJidEEvDpT_", P, "void f<int, double>(int, double)"},
    {"_Z1fIJEEvDpT_", P, "void f<>()"},
    {"_Z1fIJiEiEvDpT_", P, "void f<int, int>(int)"},
    {"_Z1fIT_Evv", P, "<null>"},
    {"_Z1fIiEvT0_", P, "<null>"},
    {"_Z1fIiEvT0_i", P, "<null>"},  // a failed list item with more after it
    {"_ZN1AcvT_IiEEv", P, "A::operator int<int>()"},
    {"_Z1fIiEvRT_", P, "void f<int>(int&)"},
    {"_Z1fIRiEvOT_", P, "void f<int&>(int&)"},
    {"_Z1fIOiEvOT_", P, "void f<int&&>(int&&)"},
    {"_Z1fIOiEvRT_", P, "void f<int&&>(int&)"},
    {"_Z1fILi5EEvv", P, "void f<5>()"},
    {"_Z1fILin5EEvv", P, "void f<-5>()"},
    {"_Z1fILj5EEvv", P, "void f<5u>()"},
    {"_Z1fILm5EEvv", P, "void f<5ul>()"},
    {"_Z1fILx5EEvv", P, "void f<5ll>()"},
    {"_Z1fILy5EEvv", P, "void f<5ull>()"},
    {"_Z1fILb1EEvv", P, "void f<true>()"},
    {"_Z1fILb0EEvv", P, "void f<false>()"},
    {"_Z1fILc65EEvv", P, "void f<(char)65>()"},
    {"_Z1fILd1EEvv", P, "void f<(double)[1]>()"},
    {"_Z1fILiEEvv", P, "<null>"},
    {"_Z1fILi5", P, "<null>"},
};
INSTANTIATE_TEST_SUITE_P(Templates, DemangleNames, ::testing::ValuesIn(kTemplates), case_name);

// Closures and unnamed types count from 1 when printed, but the first has no number in the mangled
// form: "UlvE_" is #1 and "UliE0_" is #2. ABI tags stay attached to the name they follow, which
// may be a class in the middle of a qualified name.
const name_case kOperatorsAndLambdas[] = {
    {"_ZN1AplERKS_", P, "A::operator+(A const&)"},
    {"_ZN1AcvPiEv", P, "A::operator int*()"},
    {"_ZN1AixEi", P, "A::operator[](int)"},
    {"_ZN1AnwEj", P, "A::operator new(unsigned int)"},
    {"_ZN1AdlEPv", P, "A::operator delete(void*)"},
    {"_ZN1AonclEv", P, "A::operator()()"},
    {"_ZN1Av23fooEv", P, "A::operator foo()"},
    {"_Zli2_xPKcj", P, "operator\"\" _x(char const*, unsigned int)"},
    {"_ZN1AqqEv", P, "<null>"},
    {"_ZZ4mainENKUlvE_clEv", P, "main::{lambda()#1}::operator()() const"},
    {"_ZZ4mainENKUliE0_clEi", P, "main::{lambda(int)#2}::operator()(int) const"},
    {"_Z1fIZ4mainEUlvE_EvT_", P, "void f<main::{lambda()#1}>(main::{lambda()#1})"},
    {"_ZN1AUt_Ev", P, "A::{unnamed type#1}()"},
    {"_Z3fooB5cxx11v", P, "foo[abi:cxx11]()"},
    {"_ZN1AB3abi1fEv", P, "A[abi:abi]::f()"},
    {"_ZNSsB5cxx114sizeEv", P, "std::string[abi:cxx11]::size()"},
};
INSTANTIATE_TEST_SUITE_P(OperatorsAndLambdas, DemangleNames,
                         ::testing::ValuesIn(kOperatorsAndLambdas), case_name);

// The decltype cases are return types, so they print before the function name, and fp_ prints as
// {parm#1}. A comparison with > gets an extra pair of parentheses, because a bare one would read
// as the end of the argument list. sizeof over a pack prints the number of its elements, here 2.
// The conditional operator with two operands and the unknown operator code zz are refused.
const name_case kExpressions[] = {
    {"_Z1fIiEDTplfp_fp_ET_", P, "decltype ({parm#1}+{parm#1}) f<int>(int)"},
    {"_Z1fIiEDTcl1gfp_EET_", P, "decltype (g({parm#1})) f<int>(int)"},
    {"_Z1fIiEDTcl1gEET_", P, "decltype (g()) f<int>(int)"},
    {"_Z1fIiEDTppfp_ET_", P, "decltype ({parm#1}++) f<int>(int)"},
    {"_Z1fIiEDTpp_fp_ET_", P, "decltype (++{parm#1}) f<int>(int)"},
    {"_Z1fIiEDTnw_T_EET_", P, "decltype (new int) f<int>(int)"},
    {"_Z1fIiEDTnwfp__T_piLi1EEET_", P, "decltype (new ({parm#1}) int(1)) f<int>(int)"},
    {"_Z1fIiEDTflplfp_ET_", P, "decltype ((...+{parm#1})) f<int>(int)"},
    {"_Z1fIiEDTsrT_1xET_", P, "decltype (int::x) f<int>(int)"},
    // Qualifier levels that are template instances, ended by E.
    {"_ZN1A1fIiEENS_1BIXsr1CIT_EE1vEE4typeEv", P, "A::B<C<int>::v>::type A::f<int>()"},
    {"_Z1fIiEDTsr1A1BIT_EE1xET_", P, "decltype (A::B<int>::x) f<int>(int)"},
    {"_Z1fIiEDTsr1C1xET_", P, "decltype (C::x) f<int>(int)"},
    {"_Z1fIiEDTscjfp_ET_", P, "decltype (static_cast<unsigned int>({parm#1})) f<int>(int)"},
    {"_Z1fIiEDTcvjfp_ET_", P, "decltype ((unsigned int){parm#1}) f<int>(int)"},
    {"_Z1fIiEDTdtfp_1xET_", P, "decltype ({parm#1}.x) f<int>(int)"},
    {"_Z1fIiEDTixfp_Li0EET_", P, "decltype ({parm#1}[0]) f<int>(int)"},
    {"_Z1fIiEDTqufp_fp_fp_ET_", P, "decltype ({parm#1}?{parm#1} : {parm#1}) f<int>(int)"},
    {"_Z1fIiEDTfpTET_", P, "decltype (this) f<int>(int)"},
    {"_Z1fIiEvPAstT__i", P, "void f<int>(int (*) [sizeof (int)])"},
    {"_Z1fIJidEEvPAsZT__i", P, "void f<int, double>(int (*) [2])"},
    {"_Z1fIXplLi1ELi2EEEvv", P, "void f<(1)+(2)>()"},
    {"_Z1fIXgtLi1ELi2EEEvv", P, "void f<((1)>(2))>()"},
    {"_Z1fIXtrEEvv", P, "void f<throw>()"},
    {"_Z1fIiEDTqufp_fp_ET_", P, "<null>"},
    {"_Z1fIiEDTzzfp_ET_", P, "<null>"},
};
INSTANTIATE_TEST_SUITE_P(Expressions, DemangleNames, ::testing::ValuesIn(kExpressions), case_name);

// In the Java style "__U41_" is the character with hexadecimal code 41, which is A, but the
// three-digit "__U141_" is left as written. The trailing $ in "bar$" is accepted in this style and
// refused in the C++ one. JArray<int> becomes int[], and the letters b, w and x read as boolean,
// char and long. The last two entries move the return type behind the parameters or drop it.
const name_case kJava[] = {
    {"_ZN4java4lang6String6lengthEv", P | DEMANGLE_JAVA | DEMANGLE_RET_POSTFIX,
     "java.lang.String.length()"},
    {"_ZN3Foo3barEPN4java4lang6StringE", P | DEMANGLE_JAVA, "Foo.bar(java.lang.String)"},
    {"_ZN3Foo3barEbwx", P | DEMANGLE_JAVA, "Foo.bar(boolean, char, long)"},
    {"_ZN3Foo3barEP6JArrayIiE", P | DEMANGLE_JAVA, "Foo.bar(int[])"},
    {"_ZN3Foo8x__U41_yEv", P | DEMANGLE_JAVA, "Foo.xAy()"},
    {"_ZN3Foo8x__U41_yEv", P, "Foo::x__U41_y()"},
    {"_ZN3Foo9x__U141_yEv", P | DEMANGLE_JAVA, "Foo.x__U141_y()"},
    {"_ZN3Foo3bar$Ev", P | DEMANGLE_JAVA, "Foo.bar()"},
    {"_ZN3Foo3bar$Ev", P, "<null>"},
    {"_Z1fIiEJPiv", P | DEMANGLE_RET_POSTFIX, "f<int>()int*"},
    {"_Z1fIiEPiv", P | DEMANGLE_RET_DROP, "f<int>()"},
};
INSTANTIATE_TEST_SUITE_P(Java, DemangleNames, ::testing::ValuesIn(kJava), case_name);

TEST(DemangleJava, EntryPointsUseTheJavaOptions) {
  std::unique_ptr<char, free_deleter> out(demangle_java_name("_ZN3Foo3barEPN4java4lang6StringE"));
  ASSERT_NE(out, nullptr);
  EXPECT_STREQ(out.get(), "Foo.bar(java.lang.String)");
  std::string collected;
  auto cb = [](const char *text, size_t len, void *opaque) {
    static_cast<std::string *>(opaque)->append(text, len);
  };
  EXPECT_EQ(demangle_java_callback("_ZN3Foo3barEbwx", cb, &collected), 1);
  EXPECT_EQ(collected, "Foo.bar(boolean, char, long)");
  // A refusal is reported as 0, where success gave 1.
  EXPECT_EQ(demangle_java_callback("nope", cb, &collected), 0);
}

// Hostile input: deep nesting and exponential substitution chains must fail
// cleanly (the sanitizers watch the stack and the heap).
TEST(DemangleLimits, DeepNestingFailsInsteadOfOverflowing) {
  // Each head nests a different construct: pointers, function types, arrays, pack expansions and
  // template arguments. A bound that is missing in one of them would show up under its own head.
  const std::string heads[] = {"P", "FPv", "A_", "Dp", "1AI"};
  for (const std::string &head : heads) {
    std::string deep = "_Z1f";
    for (int i = 0; i < 100000; ++i) deep += head;
    deep += "i";
    // DEMANGLE_NO_RECURSE_LIMIT lifts the refusal by length, so the failure has to come from the
    // bound on depth. Without the flag these names would be turned away before being parsed.
    EXPECT_EQ(demangle(deep.c_str(), P | DEMANGLE_NO_RECURSE_LIMIT), "<null>") << head;
    // Starts null and must still be null after a refusal, so the caller has nothing to release.
    void *block = nullptr;
    EXPECT_EQ(demangle_to_components(deep.c_str(), P, &block), nullptr) << head;
    EXPECT_EQ(block, nullptr);
  }
  std::string expr = "_Z1fIX";
  // Expressions nest by a path of their own, here 100000 negations of the literal 1. The
  // constructor query reads the same name and has to answer 0.
  for (int i = 0; i < 100000; ++i) expr += "ng";
  expr += "Li1EEEvv";
  EXPECT_EQ(demangle(expr.c_str(), P | DEMANGLE_NO_RECURSE_LIMIT), "<null>");
  EXPECT_EQ(mangled_ctor_kind(expr.c_str()), 0);
}

// Writes a number the way substitutions count: digits first, then capital letters. Digits are put
// in front as they are split off, so 36 gives "10". The do loop runs once for 0 and gives "0".
std::string base36(int n) {
  const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string s;
  do {
    s.insert(s.begin(), digits[n % 36]);
    n /= 36;
  } while (n);
  return s;
}

TEST(DemangleLimits, ExponentialSubstitutionsFail) {
  // Entries: S_ = f, S0_ = A, S1_ = A<int>; level i is A<prev, prev>, entry
  // i + 3, so the printed text doubles with every level.
  std::string bomb = "_Z1fI1AIiE";
  for (int i = 0; i < 60; ++i) {
    // Level 0 uses S1_, which is A<int>, and level 1 uses S2_, the entry made by level 0. Level i
    // holds 2^(i+1) copies of A<int>, so the last of the 60 levels would print 2^60 of them.
    std::string prev = "S" + base36(i + 1) + "_";
    bomb += "S0_I" + prev + prev + "E";
  }
  bomb += "Evv";
  // Within the length limit tested below, so the refusal is due to the size of the printed text
  // and not to the length of the name.
  ASSERT_LE(bomb.size(), 1024u);
  EXPECT_EQ(demangle(bomb.c_str(), P), "<null>");
  // A few levels still print.
  EXPECT_EQ(demangle("_Z1fI1AIiES0_IS1_S1_EEvv", P), "void f<A<int>, A<A<int>, A<int> > >()");
}

TEST(DemangleLimits, TopLevelLengthRefusal) {
  // "_Z1f" and 1020 letters make exactly 1024 characters, the longest name accepted without the
  // flag; one more is refused. Option 0 leaves out the parameters, so f is the whole result.
  std::string name = "_Z1f" + std::string(1020, 'v');
  ASSERT_EQ(name.size(), 1024u);
  EXPECT_EQ(demangle(name.c_str(), 0), "f");
  name += 'v';
  EXPECT_EQ(demangle(name.c_str(), 0), "<null>");
  EXPECT_EQ(demangle(name.c_str(), DEMANGLE_NO_RECURSE_LIMIT), "f");
  void *block = nullptr;
  // The tree entry point has no such length check: the same 1025 characters parse with options 0.
  demangle_component *dc = demangle_to_components(name.c_str(), 0, &block);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->kind, DCK_NAME);
  free(block);
}

TEST(DemangleLimits, PrintDepthBound) {
  // These parse; the printer refuses the tree that nests past 1024 levels.
  auto pointers = [](int n) { return "_Z1f" + std::string(n, 'P') + "i"; };
  const std::string ok = demangle(pointers(1000).c_str(), P | DEMANGLE_NO_RECURSE_LIMIT);
  EXPECT_EQ(ok, "f(int" + std::string(1000, '*') + ")");
  // Parsing this name succeeds, as the tree below proves, so the null here comes from the printer.
  EXPECT_EQ(demangle(pointers(1100).c_str(), P | DEMANGLE_NO_RECURSE_LIMIT), "<null>");
  const std::string deep = pointers(1100);  // the tree points into it
  void *block = nullptr;
  demangle_component *dc = demangle_to_components(deep.c_str(), P, &block);
  ASSERT_NE(dc, nullptr);
  // A nonzero start, so the 0 expected afterwards shows that a failed print writes the size.
  size_t size = 1;
  EXPECT_EQ(print_demangle_tree(P, dc, 0, &size), nullptr);
  EXPECT_EQ(size, 0u);
  free(block);
}

TEST(DemangleLimits, FunctionTypesNestedPastTheLimit) {
  // 2049 nested function types fit in the depth bound of neither reader.
  std::string name = "_Z1f";
  // Each PF opens a pointer to a function whose return type is the next one. The innermost returns
  // void, and each vE then supplies an empty parameter list and closes one level.
  for (int i = 0; i < 2100; ++i) name += "PF";
  name += "v";
  for (int i = 0; i < 2100; ++i) name += "vE";
  EXPECT_EQ(demangle(name.c_str(), P | DEMANGLE_NO_RECURSE_LIMIT), "<null>");
}

// Tree shapes from the parser.
struct tree_holder {
  // Owns the memory of the nodes; root points into it, so the destructor frees the block and not
  // the root. The nodes also point into the mangled text, which must outlive the holder.
  void *block = nullptr;
  demangle_component *root = nullptr;
  tree_holder(const char *mangled, int options) {
    root = demangle_to_components(mangled, options, &block);
  }
  ~tree_holder() { free(block); }
};

// With parameters the root pairs the name with its function type. The left side of that type is
// null, because a function that is no template does not encode a return type. An empty parameter
// list is still a node, with both sides null. Without the option the root is the bare name.
TEST(DemangleTree, FunctionWithoutParamsOption) {
  tree_holder with("_Z1fv", P);
  ASSERT_NE(with.root, nullptr);
  ASSERT_EQ(with.root->kind, DCK_TYPED_NAME);
  const demangle_component *name = with.root->u.pair.left;
  const demangle_component *fn = with.root->u.pair.right;
  EXPECT_EQ(name->kind, DCK_NAME);
  EXPECT_EQ(std::string(name->u.text.s, name->u.text.len), "f");
  ASSERT_EQ(fn->kind, DCK_FUNCTION_TYPE);
  EXPECT_EQ(fn->u.pair.left, nullptr);
  ASSERT_NE(fn->u.pair.right, nullptr);
  EXPECT_EQ(fn->u.pair.right->kind, DCK_PARAM_LIST);
  EXPECT_EQ(fn->u.pair.right->u.pair.left, nullptr);
  EXPECT_EQ(fn->u.pair.right->u.pair.right, nullptr);

  tree_holder without("_Z1fv", 0);
  ASSERT_NE(without.root, nullptr);
  EXPECT_EQ(without.root->kind, DCK_NAME);
}

TEST(DemangleTree, TypesAndNumbers) {
  struct shape {
    const char *type;
    demangle_component_type kind;
    demangle_component_type left;
    demangle_component_type right;
  };
  // These are types without the _Z prefix, hence DEMANGLE_TYPES below. An array keeps its bound as
  // text and a vector keeps its size as a number. The vendor qualifier has the qualified type on
  // the left and its own name on the right, the reverse of the mangled order.
  const shape cases[] = {
      {"Dv4_f", DCK_VECTOR_TYPE, DCK_NUMBER, DCK_BUILTIN_TYPE},
      {"A10_i", DCK_ARRAY_TYPE, DCK_NAME, DCK_BUILTIN_TYPE},
      {"M1Ai", DCK_MEMBER_POINTER, DCK_NAME, DCK_BUILTIN_TYPE},
      {"U3fooi", DCK_VENDOR_QUALIFIER, DCK_BUILTIN_TYPE, DCK_NAME},
  };
  for (const shape &c : cases) {
    tree_holder t(c.type, DEMANGLE_TYPES | P);
    ASSERT_NE(t.root, nullptr) << c.type;
    EXPECT_EQ(t.root->kind, c.kind) << c.type;
    EXPECT_EQ(t.root->u.pair.left->kind, c.left) << c.type;
    EXPECT_EQ(t.root->u.pair.right->kind, c.right) << c.type;
  }
  tree_holder vec("Dv4_f", DEMANGLE_TYPES);
  EXPECT_EQ(vec.root->u.pair.left->u.number.number, 4);
  tree_holder arr("A10_i", DEMANGLE_TYPES);
  EXPECT_EQ(std::string(arr.root->u.pair.left->u.text.s, arr.root->u.pair.left->u.text.len), "10");
  // An array without a bound has a null left side, which code walking the tree must allow for.
  tree_holder none("A_i", DEMANGLE_TYPES);
  ASSERT_NE(none.root, nullptr);
  EXPECT_EQ(none.root->kind, DCK_ARRAY_TYPE);
  EXPECT_EQ(none.root->u.pair.left, nullptr);
}

// The last suffix in the name is the root, and each step to the left takes off one more until the
// typed name is reached. Printing left before right therefore restores the written order.
TEST(DemangleTree, CloneSuffixesNestInnermostFirst) {
  tree_holder t("_Z3foov.isra.0.constprop.1", P);
  ASSERT_NE(t.root, nullptr);
  ASSERT_EQ(t.root->kind, DCK_CLONE_SUFFIX);
  const demangle_component *outer = t.root->u.pair.right;
  EXPECT_EQ(std::string(outer->u.text.s, outer->u.text.len), ".constprop.1");
  const demangle_component *inner = t.root->u.pair.left;
  ASSERT_EQ(inner->kind, DCK_CLONE_SUFFIX);
  EXPECT_EQ(std::string(inner->u.pair.right->u.text.s, inner->u.pair.right->u.text.len), ".isra.0");
  EXPECT_EQ(inner->u.pair.left->kind, DCK_TYPED_NAME);
}

TEST(DemangleTree, IncrementAndDecrementForms) {
  tree_holder post("_Z1fIiEDTppT_ET_", P);
  ASSERT_NE(post.root, nullptr);
  const demangle_component *fn = post.root->u.pair.right;
  // The way down is function type, then its return type, the decltype, then the expression inside
  // it.
  const demangle_component *expr = fn->u.pair.left->u.pair.left;
  ASSERT_EQ(expr->kind, DCK_UNARY_EXPR);
  ASSERT_EQ(expr->u.pair.right->kind, DCK_BINARY_OPERANDS);
  // Both sides are the same node, not two equal ones. This doubled operand is how the tree marks
  // the postfix form; the prefix form below has the operand directly on the right.
  EXPECT_EQ(expr->u.pair.right->u.pair.left, expr->u.pair.right->u.pair.right);

  tree_holder pre("_Z1fIiEDTpp_T_ET_", P);
  ASSERT_NE(pre.root, nullptr);
  expr = pre.root->u.pair.right->u.pair.left->u.pair.left;
  ASSERT_EQ(expr->kind, DCK_UNARY_EXPR);
  EXPECT_EQ(expr->u.pair.right->kind, DCK_TEMPLATE_PARAM);
}

// "_GLOBAL__N" has ten characters and marks an anonymous namespace; what follows it is ignored.
// The nine characters of "_GLOBAL__" are too few and stay an ordinary name.
TEST(DemangleTree, AnonymousNamespaceNeedsTenCharacters) {
  tree_holder t("_ZN12_GLOBAL__N_11fE", P);
  ASSERT_NE(t.root, nullptr);
  const demangle_component *ns = t.root->u.pair.left;
  EXPECT_EQ(std::string(ns->u.text.s, ns->u.text.len), "(anonymous namespace)");
  tree_holder shorter("_ZN9_GLOBAL__1fE", P);
  ASSERT_NE(shorter.root, nullptr);
  ns = shorter.root->u.pair.left;
  EXPECT_EQ(std::string(ns->u.text.s, ns->u.text.len), "_GLOBAL__");
}

TEST(DemangleTree, GlobalConstructorsKeyed) {
  void *block = nullptr;
  EXPECT_EQ(demangle_to_components("_GLOBAL__I_main", P, &block), nullptr)
      << "only mangled names and types are parsed here";
  // The string entry point handles the _GLOBAL_ prefix itself, which is why it accepts a name that
  // the tree entry point has just refused.
  std::unique_ptr<char, free_deleter> out(demangle_itanium_name("_GLOBAL__I_main", 0));
  ASSERT_NE(out, nullptr);
  EXPECT_STREQ(out.get(), "global constructors keyed to main");
}

TEST(DemangleTree, SubstitutionIndices) {
  // Twelve class names make entries 0-11: S_ is entry 0, S0_ entry 1, SA_
  // entry 11; SB_ is past the end.
  const std::string name = "_Z1f1a1b1c1d1e1f1g1h1i1j1k1l";
  const std::string params = "a, b, c, d, e, f, g, h, i, j, k, l, ";
  EXPECT_EQ(demangle((name + "S_").c_str(), P), "f(" + params + "a)");
  EXPECT_EQ(demangle((name + "S0_").c_str(), P), "f(" + params + "b)");
  EXPECT_EQ(demangle((name + "SA_").c_str(), P), "f(" + params + "l)");
  EXPECT_EQ(demangle((name + "SB_").c_str(), P), "<null>");
}

// A closure or unnamed type is never a substitution candidate by itself;
// the name holding it is, so later back-references keep their numbers.
TEST(DemangleTree, ClosureAndUnnamedTypeAreNotCandidatesAlone) {
  EXPECT_EQ(demangle("_Z1fIZ4mainEUlvE_EvT_S0_", P),
            "void f<main::{lambda()#1}>(main::{lambda()#1}, main::{lambda()#1})");
  // S_ is A and S0_ is the whole name A::{unnamed type#1}. An entry for the unnamed part alone
  // would come between them, and S0_ would then lose its A::.
  EXPECT_EQ(demangle("_Z1fN1AUt_ES0_", P), "f(A::{unnamed type#1}, A::{unnamed type#1})");

  // Compiler output: SQ_ is the first template argument, so the five
  // parameters are that type three times, long, and the comparator.
  const std::string elf =
      "llvm::object::Elf_Phdr_Impl<llvm::object::ELFType<(llvm::support::endianness)0, false> >";
  const std::string it = elf + "**";
  const std::string cmp =
      "__gnu_cxx::__ops::_Iter_comp_iter<llvm::object::ELFFile<llvm::object::ELFType<"
      "(llvm::support::endianness)0, false> >::toMappedAddr(unsigned long, "
      "llvm::function_ref<llvm::Error (llvm::Twine const&)>) const::{lambda(" +
      elf + " const*, " + elf + " const*)#1}>";
  EXPECT_EQ(demangle("_ZSt17__merge_sort_loopIPPN4llvm6object13Elf_Phdr_ImplINS1_7ELFTypeILNS0_7"
                     "support10endiannessE0ELb0EEEEES9_lN9__gnu_cxx5__ops15_Iter_comp_iterIZNKS1_"
                     "7ELFFileIS6_E12toMappedAddrEmNS0_12function_refIFNS0_5ErrorERKNS0_5TwineEEEEE"
                     "UlPKS7_SN_E_EEEvT_SQ_T0_T1_T2_",
                     P),
            "void std::__merge_sort_loop<" + it + ", " + it + ", long, " + cmp + " >(" + it + ", " +
                it + ", " + it + ", long, " + cmp + ")");
}

// Zero means that the name is not of the kind asked about, so a constructor gives 0 to the
// destructor query and the other way round. Unknown destructor numbers, ordinary functions and
// text without the prefix give 0 too. The inheriting constructor CI1 counts as a complete one.
TEST(DemangleCtorDtor, Kinds) {
  EXPECT_EQ(mangled_ctor_kind("_ZN1AC2Ev"), CTOR_BASE);
  EXPECT_EQ(mangled_dtor_kind("_ZN1AC2Ev"), 0);
  EXPECT_EQ(mangled_dtor_kind("_ZN1AD0Ev"), DTOR_DELETING);
  EXPECT_EQ(mangled_ctor_kind("_ZN1AD0Ev"), 0);
  EXPECT_EQ(mangled_dtor_kind("_ZN1AD3Ev"), 0);
  EXPECT_EQ(mangled_ctor_kind("_ZN1AC5Ev"), CTOR_GROUP);
  EXPECT_EQ(mangled_ctor_kind("_ZN1ACI11BEi"), CTOR_COMPLETE);
  EXPECT_EQ(mangled_dtor_kind("_ZN1AIiED2Ev"), DTOR_BASE);
  EXPECT_EQ(mangled_ctor_kind("_Z1fv"), 0);
  EXPECT_EQ(mangled_ctor_kind("C1"), 0);
}

// Tables from the data model, walked.
TEST(DemangleTables, OperatorsSortedWithTrueLengths) {
  // Strictly rising codes rule out duplicates and let the table be searched by halves. The stored
  // length must agree with the name, or a printer that relies on it would cut the operator short
  // or run past its end.
  for (int i = 0; i < DEMANGLE_OPERATOR_COUNT; ++i) {
    const demangle_operator_info &op = cplus_demangle_operators[i];
    ASSERT_NE(op.code, nullptr);
    EXPECT_EQ(static_cast<size_t>(op.len), std::strlen(op.name)) << op.code;
    if (i > 0) {
      EXPECT_LT(std::strcmp(cplus_demangle_operators[i - 1].code, op.code), 0) << op.code;
    }
  }
  // The entry after the counted ones is an end mark with a null code.
  EXPECT_EQ(cplus_demangle_operators[DEMANGLE_OPERATOR_COUNT].code, nullptr);
}

TEST(DemangleTables, BuiltinsAndAbbreviationLengths) {
  for (const demangle_builtin_type_info &b : cplus_demangle_builtin_types) {
    // The table has one place per letter, so letters without a type leave a place with no name.
    if (!b.name) continue;
    EXPECT_EQ(static_cast<size_t>(b.len), std::strlen(b.name)) << b.name;
    EXPECT_EQ(static_cast<size_t>(b.java_len), std::strlen(b.java_name)) << b.name;
  }
  for (const demangle_std_abbreviation &a : std_abbreviations) {
    EXPECT_EQ(static_cast<size_t>(a.short_len), std::strlen(a.short_text)) << a.code;
    EXPECT_EQ(static_cast<size_t>(a.full_len), std::strlen(a.full_text)) << a.code;
    if (a.last_name) {
      EXPECT_EQ(static_cast<size_t>(a.last_name_len), std::strlen(a.last_name)) << a.code;
    }
  }
  struct rule {
    demangle_component_type kind;
    char expected;
  };
  // The rules are indexed by component kind. A kind inserted without its rule would shift the
  // letters behind it, and this sample, spread over the enumeration, would show it.
  const rule rules[] = {{DCK_NAME, 'D'},
                        {DCK_QUAL_NAME, 'B'},
                        {DCK_VTABLE, 'L'},
                        {DCK_STD_ABBREVIATION, 'D'},
                        {DCK_RESTRICT, 'O'},
                        {DCK_RVALUE_REF_METHOD, 'O'},
                        {DCK_VENDOR_QUALIFIER, 'B'},
                        {DCK_ARRAY_TYPE, 'R'},
                        {DCK_FIXED_POINT, 'D'},
                        {DCK_INIT_LIST, 'R'},
                        {DCK_CONVERSION, 'L'},
                        {DCK_TERNARY_REST, 'L'},
                        {DCK_NAME_PIECES, 'B'},
                        {DCK_LAMBDA, 'D'},
                        {DCK_ABI_TAG, 'B'},
                        {DCK_TRANSACTION_SAFE, 'O'},
                        {DCK_CLONE_SUFFIX, 'B'},
                        {DCK_THROW_SPEC, 'O'}};
  for (const rule &r : rules) EXPECT_EQ(demangle_builder_rules[r.kind], r.expected) << r.kind;
}

// Hand-built trees, as the debugger's name parser makes them.
TEST(DemangleFill, RefusalsLeaveTheNodeAlone) {
  demangle_component node{};
  // A marker: if a refused call had touched the node, the check after the refusals would no longer
  // find this kind.
  node.kind = DCK_NUMBER;
  demangle_component name{};
  ASSERT_EQ(demangle_fill_name(&name, "A", 1), 1);
  EXPECT_EQ(demangle_fill_name(&node, "x", 0), 0);
  EXPECT_EQ(demangle_fill_name(&node, nullptr, 1), 0);
  EXPECT_EQ(demangle_fill_name(nullptr, "x", 1), 0);
  EXPECT_EQ(demangle_fill_builtin_type(&node, "unsigned"), 0);
  EXPECT_EQ(demangle_fill_builtin_type(&node, "unsigned in"), 0);
  EXPECT_EQ(demangle_fill_operator(&node, "+", 3), 0);
  EXPECT_EQ(demangle_fill_component(&node, DCK_JAVA_RESOURCE, &name, nullptr), 0);
  // A pointer has one child, on the left, so a second one is refused.
  EXPECT_EQ(demangle_fill_component(&node, DCK_POINTER, &name, &name), 0);
  EXPECT_EQ(demangle_fill_component(&node, DCK_NAME, nullptr, nullptr), 0);
  EXPECT_EQ(demangle_fill_ctor(&node, static_cast<tolk_v3_ctor_kinds>(6), &name), 0);
  EXPECT_EQ(demangle_fill_dtor(&node, DTOR_BASE, nullptr), 0);
  EXPECT_EQ(demangle_fill_extended_operator(&node, -1, &name), 0);
  EXPECT_EQ(node.kind, DCK_NUMBER);

  ASSERT_EQ(demangle_fill_builtin_type(&node, "unsigned int"), 1);
  EXPECT_EQ(node.u.builtin.type, &cplus_demangle_builtin_types['j' - 'a']);
  // The operand count selects among operators with the same text: "+" with 2 is the binary pl and
  // with 1 the unary ps. No entry has 3, which is why that call was refused above.
  ASSERT_EQ(demangle_fill_operator(&node, "+", 2), 1);
  EXPECT_STREQ(node.u.oper.op->code, "pl");
  ASSERT_EQ(demangle_fill_operator(&node, "+", 1), 1);
  EXPECT_STREQ(node.u.oper.op->code, "ps");
  // The trailing space belongs to the table's name and has to be given as well.
  ASSERT_EQ(demangle_fill_operator(&node, "sizeof ", 1), 1);
  EXPECT_STREQ(node.u.oper.op->code, "st");
  EXPECT_EQ(demangle_fill_component(&node, DCK_POINTER, &name, nullptr), 1);
  EXPECT_EQ(demangle_fill_component(&node, DCK_LITERAL, nullptr, nullptr), 1);
}

TEST(DemangleFill, PrintsAHandBuiltTree) {
  // A::~A(int) const, built the way the debugger builds it.
  demangle_component n[10]{};
  ASSERT_TRUE(demangle_fill_name(&n[0], "A", 1));
  ASSERT_TRUE(demangle_fill_dtor(&n[1], DTOR_COMPLETE, &n[0]));
  // n[0] is used twice, as the class and as the name inside the destructor. Sharing a node is
  // allowed as long as printing does not enter it too often.
  ASSERT_TRUE(demangle_fill_component(&n[2], DCK_QUAL_NAME, &n[0], &n[1]));
  ASSERT_TRUE(demangle_fill_builtin_type(&n[3], "int"));
  ASSERT_TRUE(demangle_fill_component(&n[4], DCK_PARAM_LIST, &n[3], nullptr));
  ASSERT_TRUE(demangle_fill_component(&n[5], DCK_FUNCTION_TYPE, nullptr, &n[4]));
  ASSERT_TRUE(demangle_fill_component(&n[6], DCK_CONST_METHOD, &n[2], nullptr));
  ASSERT_TRUE(demangle_fill_component(&n[7], DCK_TYPED_NAME, &n[6], &n[5]));
  size_t size = 0;
  std::unique_ptr<char, free_deleter> out(print_demangle_tree(3, &n[7], 100, &size));
  ASSERT_NE(out, nullptr);
  EXPECT_STREQ(out.get(), "A::~A(int) const");
  // The size is the capacity, not the length: it starts at 2 and doubles until it covers the
  // estimate of 100.
  EXPECT_EQ(size, 128u);
  // The printer counts its entries into a node and must undo them on the way out. A count left
  // behind would make a later print of the same tree fail, so it is checked again after the
  // refused print below.
  for (const demangle_component &c : n) EXPECT_EQ(c.printing, 0);

  out.reset(print_demangle_tree(3, &n[7], 0, &size));
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(size, 32u);  // 2, doubled until the 17 bytes fit

  // Four function qualifiers on one typed name are one too many; three fit.
  ASSERT_TRUE(demangle_fill_component(&n[8], DCK_VOLATILE_METHOD, &n[6], nullptr));
  ASSERT_TRUE(demangle_fill_component(&n[9], DCK_RESTRICT_METHOD, &n[8], nullptr));
  ASSERT_TRUE(demangle_fill_component(&n[7], DCK_TYPED_NAME, &n[9], &n[5]));
  out.reset(print_demangle_tree(3, &n[7], 0, &size));
  ASSERT_NE(out, nullptr);
  EXPECT_STREQ(out.get(), "A::~A(int) const volatile restrict");
  demangle_component fourth{};
  ASSERT_TRUE(demangle_fill_component(&fourth, DCK_CONST_METHOD, &n[9], nullptr));
  ASSERT_TRUE(demangle_fill_component(&n[7], DCK_TYPED_NAME, &fourth, &n[5]));
  out.reset(print_demangle_tree(3, &n[7], 0, &size));
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(size, 0u);
  for (const demangle_component &c : n) EXPECT_EQ(c.printing, 0);
}

// The fill functions accept these trees, as the assertions show, because they do not check how
// kinds fit together; the printer refuses them. A binary expression needs an operand pair on its
// right, such a pair cannot be printed alone, and a qualified name needs both halves.
TEST(DemangleFill, UnprintableShapesFail) {
  demangle_component a{}, b{}, op{}, bad{};
  ASSERT_TRUE(demangle_fill_name(&a, "a", 1));
  ASSERT_TRUE(demangle_fill_operator(&op, "+", 2));
  ASSERT_TRUE(demangle_fill_component(&bad, DCK_BINARY_EXPR, &op, &a));
  size_t size = 1;
  EXPECT_EQ(print_demangle_tree(3, &bad, 0, &size), nullptr);
  EXPECT_EQ(size, 0u);
  ASSERT_TRUE(demangle_fill_component(&b, DCK_BINARY_OPERANDS, &a, &a));
  EXPECT_EQ(print_demangle_tree(3, &b, 0, &size), nullptr);
  ASSERT_TRUE(demangle_fill_component(&bad, DCK_QUAL_NAME, &a, nullptr));
  EXPECT_EQ(print_demangle_tree(3, &bad, 0, &size), nullptr);
  EXPECT_EQ(print_demangle_tree(3, nullptr, 0, &size), nullptr);

  // A cycle through the tree is cut at the third entry of a node.
  demangle_component loop{};
  // The node is its own child, so following the left side would have no end.
  ASSERT_TRUE(demangle_fill_component(&loop, DCK_POINTER, &loop, nullptr));
  EXPECT_EQ(print_demangle_tree(3, &loop, 0, &size), nullptr);
  EXPECT_EQ(loop.printing, 0);
}

// 300 letters and "()" make 302 characters, sent as 255 and 47. The callback may read text[len],
// where it finds a terminator that the length does not include.
TEST(DemanglePrint, ChunksOf255NulTerminated) {
  std::string name = "_Z300" + std::string(300, 'a') + "v";
  struct collected {
    std::vector<std::string> chunks;
    bool terminated = true;
  } got;
  auto cb = [](const char *text, size_t len, void *opaque) {
    auto *c = static_cast<collected *>(opaque);
    if (text[len] != '\0') c->terminated = false;
    c->chunks.emplace_back(text, len);
  };
  ASSERT_EQ(demangle_itanium_callback(name.c_str(), P, cb, &got), 1);
  ASSERT_EQ(got.chunks.size(), 2u);
  EXPECT_EQ(got.chunks[0], std::string(255, 'a'));
  EXPECT_EQ(got.chunks[1], std::string(45, 'a') + "()");
  EXPECT_TRUE(got.terminated);

  got.chunks.clear();
  // This name fails in the parser, so the callback is not called at all, unlike a failure during
  // printing.
  EXPECT_EQ(demangle_itanium_callback("_Z3fooS_", P, cb, &got), 0);
  EXPECT_TRUE(got.chunks.empty());

  size_t size = 0;
  std::unique_ptr<char, free_deleter> out(demangle_itanium_sized(name.c_str(), P, &size));
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(std::strlen(out.get()), 302u);
  // 302 characters and the terminator need 303 bytes, and doubling from 2 passes 256 and stops at
  // 512.
  EXPECT_EQ(size, 512u);
  EXPECT_EQ(demangle_itanium_sized("_Z3fooS_", P, &size), nullptr);
  EXPECT_EQ(size, 0u);
}

TEST(DemanglePrint, FailureAfterAFullChunk) {
  // The class name fills the first chunk; the missing template argument
  // fails the print afterwards.  The callback keeps what it was given, then
  // gets the final flush; the string entry point returns nothing.
  std::string name = "_Z1fIiEv300" + std::string(300, 'a') + "T0_";
  std::vector<std::string> chunks;
  auto cb = [](const char *text, size_t len, void *opaque) {
    static_cast<std::vector<std::string> *>(opaque)->emplace_back(text, len);
  };
  EXPECT_EQ(demangle_itanium_callback(name.c_str(), P, cb, &chunks), 0);
  ASSERT_EQ(chunks.size(), 2u);
  // "void f<int>(" takes 12 characters, which leaves room for 243 of the 300 letters; the other 57
  // go into the second chunk.
  EXPECT_EQ(chunks[0], "void f<int>(" + std::string(243, 'a'));
  EXPECT_EQ(chunks[1], std::string(57, 'a'));  // the dangling ", " is taken back
  EXPECT_EQ(demangle(name.c_str(), P), "<null>");

  // Here the failure comes just after a flush, with nothing staged: the
  // enclosing list has no separator to take back.
  name = "_Z1fIiEv1BI240" + std::string(240, 'a') + "T0_Ei";
  chunks.clear();
  EXPECT_EQ(demangle_itanium_callback(name.c_str(), P, cb, &chunks), 0);
  ASSERT_EQ(chunks.size(), 2u);
  EXPECT_EQ(chunks[0], "void f<int>(B<" + std::string(240, 'a'));
  // The final flush still happens, so the callback must accept a length of 0.
  EXPECT_EQ(chunks[1], "");
}

TEST(DemanglePrint, GrowableStringDoubles) {
  growable_string gs{};
  growable_string_append("abc", 3, &gs);
  // 3 characters and the terminator need 4 bytes; after the next append 8 and the terminator need
  // 9, so the capacity goes from 4 through 8 to 16. The zeroed struct is a valid empty string to
  // start from.
  EXPECT_EQ(gs.allocated, 4u);
  EXPECT_EQ(gs.length, 3u);
  growable_string_append("defgh", 5, &gs);
  EXPECT_EQ(gs.allocated, 16u);
  EXPECT_STREQ(gs.text, "abcdefgh");
  growable_string_append("", 0, &gs);
  EXPECT_EQ(gs.length, 8u);
  free(gs.text);
}

TEST(DemanglePrint, EmptyPackTakesBackTheSeparator) {
  // f<A<int>, (empty pack)>: the closing brackets still keep their space.
  EXPECT_EQ(demangle("_Z1fI1AIiEJEEvv", P), "void f<A<int> >()");
  EXPECT_EQ(demangle("_Z1fIiJEEvv", P), "void f<int>()");
}

}  // namespace
