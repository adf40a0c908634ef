// C++ name utilities: scope splitting (and malformed names), parameter
// stripping, class and method names of linkage names, canonical spellings
// with typedef substitution over a fake symbol table, the matchers, the
// search-name hash, the run-time type class lookup and overload lists.
#include "zek/lang/cp_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "libmoru/demangle.h"
#include "tests/support/param_name.h"
#include "zek/cli/completer.h"
#include "zek/support/run_on_main_thread.h"
#include "zek/support/warnings.h"
#include "zek/top/event_top.h"
#include "zek/types/types.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

// A heap text as a string; null as "(null)".
std::string take(char *text) {
  // Takes ownership and frees the text. Null becomes "(null)", so that it stays distinct from an
  // empty result.
  if (text == nullptr) return "(null)";
  std::string s = text;
  std::free(text);
  return s;
}

struct text_case {
  const char *input;
  const char *output;
};

class CpSupportTest : public TypeTest {
 protected:
  void SetUp() override {
    // Lets each complaint print once until the counters are reset, while complaint_count() goes on
    // counting. Zero, set again in TearDown, prints none.
    TypeTest::SetUp();
    stop_whining() = 1;
  }
  void TearDown() override {
    stop_whining() = 0;
    TypeTest::TearDown();
  }
  // Has no name, so a typedef of it cannot be replaced by anything that could be printed.
  type *anonymous_struct() { return objfile_struct(nullptr, {field("x", bt_->bt_int, 0)}); }
};

TEST_F(CpSupportTest, FirstComponent) {
  // Each output is the input cut at the returned length. A "::" within <> or () does not end a
  // component and neither does a single ':', while the characters of an operator name are not
  // taken for brackets.
  const text_case cases[] = {
      {"foo<bar::baz>::qux", "foo<bar::baz>"},
      {"operator<<(int)", "operator<<(int)"},
      {"A::operator->()::B", "A"},
      {"A::B<C::D>::e", "A"},
      {"f(int (*)(char))::x", "f(int (*)(char))"},
      {"ns::operator()(int)", "ns"},
      {"operator()", "operator()"},
      {"a:b::c", "a:b"},
      // A lone '(' after "operator" is one character, never a step past the end.
      {"operator(", "operator("},
      {"x::", "x"},
      {"", ""},
  };
  for (const text_case &c : cases)
    EXPECT_EQ(std::string(c.input, cp_first_component_length(c.input)), c.output) << c.input;
  // None of these names is malformed, not even "operator(" or the empty one.
  EXPECT_EQ(complaint_count(), 0u);
}

TEST_F(CpSupportTest, MalformedNamesComplainAndGiveTheWholeName) {
  // So many open brackets also test the depth of nesting: the scan has to give up in order and not
  // overflow the stack.
  const std::string deep = std::string(5000, '<') + "x";
  const char *cases[] = {"a>b", "foo<bar", "f(int", "x<a)>", deep.c_str()};
  for (const char *name : cases) {
    unsigned before = complaint_count();
    err_.clear();
    // The whole length is returned, so a caller that moves on by it lands on the final null and
    // stops.
    EXPECT_EQ(cp_first_component_length(name), std::strlen(name)) << name;
    EXPECT_EQ(complaint_count(), before + 1) << name;
  }
  // Each message prints up to the limit between reads.
  err_.clear();
  cp_first_component_length("a>b");
  EXPECT_EQ(err_.string(), "");
  // The loop has used up the one print allowed, so the call above was silent. Resetting the
  // counters makes the same name print again.
  reset_complaint_counters();
  cp_first_component_length("a>b");
  EXPECT_NE(err_.string().find("unexpected demangled name 'a>b'"), std::string::npos)
      << err_.string();
}

TEST_F(CpSupportTest, EntirePrefixLength) {
  // The length covers all but the last component, without the "::" after it: "A::B::c" gives 4 for
  // "A::B", "A::B<C::D>::e" gives 10, and a name with a single component gives 0.
  const struct {
    const char *name;
    unsigned length;
  } cases[] = {{"A::B::c", 4}, {"A::B<C::D>::e", 10}, {"c", 0},
               {"x::", 1},     {"ns::f(a::b)", 2},    {"A::operator->()::B", 15}};
  for (const auto &c : cases) EXPECT_EQ(cp_entire_prefix_len(c.name), c.length) << c.name;
}

TEST_F(CpSupportTest, UnqualifiedAndStrippedNames) {
  // Names that do not parse, and names that are no function such as "vtable for A", give an empty
  // string, shown here as "(null)".
  const text_case unqualified[] = {
      {"A::B<int>::f(int)", "f"}, {"A::g<int>(char)", "g<int>"},
      {"ns::C::~C()", "~C"},      {"operator<<(A&, int)", "operator<<"},
      {"f(int) const", "f"},      {"bad<", "(null)"},
      {"vtable for A", "(null)"},
  };
  for (const text_case &c : unqualified) {
    std::string name = cp_unqualified_function_name(c.input);
    EXPECT_EQ(name.empty() ? "(null)" : name, c.output) << c.input;
  }

  // Null means that there was nothing to strip or that the name did not parse, so "A::f" does not
  // come back unchanged.
  const text_case strip[] = {
      {"A::f(int) const", "A::f"},
      {"int foo<int>(char)", "foo<int>"},
      {"A::f", "(null)"},
      {"f(", "(null)"},
  };
  for (const text_case &c : strip)
    EXPECT_EQ(take(cp_strip_parameter_list(c.input)), c.output) << c.input;

  EXPECT_EQ(take(cp_strip_parameters_for_completion("A::f", false)), "A::f");
  EXPECT_EQ(take(cp_strip_parameters_for_completion("A::f(in", false)), "(null)");
  // The flag accepts an unfinished parameter list, as a user types it: "(in" is cut off and "A::f"
  // remains. Without it the same text is an error.
  EXPECT_EQ(take(cp_strip_parameters_for_completion("A::f(in", true)), "A::f");
  EXPECT_EQ(take(cp_strip_parameters_for_completion("", true)), "");
  EXPECT_EQ(take(cp_strip_parameters_for_completion("", false)), "(null)");
  // Even when completing, there has to be a name before the first parenthesis.
  EXPECT_EQ(take(cp_strip_parameters_for_completion("((", true)), "(null)");
}

TEST_F(CpSupportTest, ClassAndMethodOfLinkageNames) {
  // Each name is demangled, parsed and split at its last component: _ZN1A1B1fEi is A::B::f(int),
  // giving "A::B" and "f". For a local static such as main::x the "class" is the enclosing
  // function. A plain function has a method name but no class.
  const struct {
    const char *physname, *class_name, *method;
  } cases[] = {
      {"_ZN1A1B1fEi", "A::B", "f"},
      {"_ZNK2ns1CIiE1gEv", "ns::C<int>", "g"},
      {"_ZN2ns1CC2Ev", "ns::C", "C"},
      {"_ZZ4mainE1x", "main", "x"},
      {"_Z3bari", "(null)", "bar"},
      // Only linkage names: a demangled text does not demangle again.
      {"A::B::f(int)", "(null)", "(null)"},
      {"_Zgarbage", "(null)", "(null)"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(take(cxx_class_of_physname(c.physname)), c.class_name) << c.physname;
    EXPECT_EQ(take(method_name_of_physname(c.physname)), c.method) << c.physname;
  }
}

TEST_F(CpSupportTest, CanonicalSpelling) {
  // An empty output means "use the input as it is": either it is canonical already, like
  // "foo(int)", or it does not parse, like "a b".
  const text_case cases[] = {
      {"foo_1", ""},
      {"unsigned", "unsigned int"},
      {"signed", "int"},
      {"A<int >", "A<int>"},
      {"foo(int)", ""},
      {"foo( int, char )", "foo(int, char)"},
      {"long unsigned int", "unsigned long"},
      {"a b", ""},
  };
  for (const text_case &c : cases)
    EXPECT_EQ(cp_canonical_name_string(c.input), c.output) << c.input;
  // Two spellings of one type have to end up the same. An empty answer stands for the input
  // itself, so it is replaced by the canonical text before comparing.
  std::string a = cp_canonical_name_string("const char *");
  std::string b = cp_canonical_name_string("char const*");
  EXPECT_EQ(a.empty() ? "char const*" : a, b.empty() ? "char const*" : b);
}

TEST_F(CpSupportTest, TypedefSubstitution) {
  symtab_fake symbols;
  symtab_fake::file f = symbols.add_file();
  // A typedef of this struct has to keep its own name, since the struct has none to offer. outer_t
  // can be resolved one step, to inner_t, and stops there.
  type *anon = anonymous_struct();
  type *s = objfile_struct("S", {field("x", bt_->bt_int, 0)});
  symbols.add(f.global, "myint", typedef_of("myint", bt_->bt_int), LOC_TYPEDEF);
  symbols.add(f.global, "ns::myint", typedef_of("ns::myint", bt_->bt_long), LOC_TYPEDEF);
  symbols.add(f.global, "anon_t", typedef_of("anon_t", anon), LOC_TYPEDEF);
  type *inner = typedef_of("inner_t", anon);
  symbols.add(f.global, "inner_t", inner, LOC_TYPEDEF);
  symbols.add(f.global, "outer_t", typedef_of("outer_t", inner), LOC_TYPEDEF);
  // A typedef with the name of its own struct, as C headers write it; replacing it would change
  // nothing.
  symbols.add(f.global, "S", typedef_of("S", s), LOC_TYPEDEF);
  // Keeps its name although its target has one, so that users go on seeing std::string.
  symbols.add(f.global, "std::string", typedef_of("std::string", s), LOC_TYPEDEF);
  // A variable and not a type, so the name must survive when there is no finder.
  symbols.add(f.global, "value", bt_->bt_int, LOC_STATIC);

  const text_case cases[] = {
      {"foo(myint)", "foo(int)"},
      {"foo(ns::myint*)", "foo(long*)"},
      {"foo(anon_t)", ""},
      {"foo(outer_t)", "foo(inner_t)"},
      {"foo(S)", ""},
      {"foo(std::string)", ""},
      {"foo(value)", ""},
      {"foo(const myint&)", "foo(int const&)"},
      {"nosuch(int)", ""},
  };
  for (const text_case &c : cases)
    EXPECT_EQ(cp_canonical_string_no_finder(c.input), c.output) << c.input;

  // With a finder, only the finder's answers replace names.
  auto finder = [](type *t, void *data) -> const char * {
    return t == static_cast<const builtin_types *>(data)->bt_int ? "INT" : nullptr;
  };
  EXPECT_EQ(
      cp_canonicalize_string_full("foo(value, char)", finder, const_cast<builtin_types *>(bt_)),
      "foo(INT, char)");
  // The type of myint is the typedef, which is not the int type the finder knows. It answers null,
  // the name stays, and the typedef is not resolved in its place.
  EXPECT_EQ(cp_canonicalize_string_full("foo(myint)", finder, const_cast<builtin_types *>(bt_)),
            "");
}

TEST_F(CpSupportTest, Matchers) {
  // A wild lookup may match the tail of a name from any component on, a full one needs all of
  // them. Parameters count only when the lookup has them, so "ns::C::f" matches f(int) and
  // "ns::C::f(char)" does not. Completion accepts a prefix of the last component, so "f" then
  // matches foo. A lookup with more components than the symbol, "ns::g" against g(), fails.
  const struct {
    const char *symbol;
    const char *lookup;
    symbol_name_match_type match;
    bool completion;
    bool matches;
  } cases[] = {
      {"ns::C::f(int)", "f", symbol_name_match_wild, false, true},
      {"ns::C::f(int)", "C::f", symbol_name_match_wild, false, true},
      {"ns::C::f(int)", "f", symbol_name_match_full, false, false},
      {"ns::C::f(int)", "ns::C::f", symbol_name_match_full, false, true},
      {"ns::C::f(int)", "ns::C::f(int)", symbol_name_match_expression, false, true},
      {"ns::C::f(int)", "ns::C::f(char)", symbol_name_match_full, false, false},
      {"ns::C::foo(int)", "f", symbol_name_match_wild, false, false},
      {"ns::C::foo(int)", "f", symbol_name_match_wild, true, true},
      {"ns::C<int>::f()", "C<int>::f", symbol_name_match_wild, false, true},
      {"g()", "ns::g", symbol_name_match_wild, false, false},
  };
  for (const auto &c : cases) {
    lookup_name_info name(c.lookup, c.match, c.completion);
    symbol_name_matcher_ftype matcher = cp_get_symbol_name_matcher(name);
    EXPECT_EQ(matcher(c.symbol, name, nullptr), c.matches) << c.symbol << " / " << c.lookup;
  }
  // A wild match records the whole name and the matching tail.
  lookup_name_info wild("f", symbol_name_match_wild);
  completion_match_result result;
  // The list shown to the user needs the whole name, but the common prefix of the matches must
  // start where the typed text does.
  ASSERT_TRUE(cp_get_symbol_name_matcher(wild)("ns::C::f(int)", wild, &result));
  EXPECT_STREQ(result.match.match(), "ns::C::f(int)");
  EXPECT_STREQ(result.match_for_lcd.match, "f(int)");
}

TEST_F(CpSupportTest, SearchNameHash) {
  // The hash of "ab" by hand: (97 - 113) * 67 + 98 - 113 = -1087, which wraps to 4294966209 as an
  // unsigned number.
  uint32_t ab = static_cast<uint32_t>((97u - 113u) * 67u + 98u - 113u);
  EXPECT_EQ(cxx_search_name_hash("ab"), ab);
  // All of these have to share a bucket with "ab", since a wild lookup may need to find them under
  // it: scope, parameters, blanks, case and an ABI tag do not count.
  for (const char *same : {"ns::C::ab(int)", "::ab", "a b", "AB", "ab[abi:cxx11]", "x<y::z>::ab"})
    EXPECT_EQ(cxx_search_name_hash(same), ab) << same;
  // "[abi::x]" has two colons and is no ABI tag, so its text is not skipped.
  EXPECT_NE(cxx_search_name_hash("ab[abi::x]"), ab);
  EXPECT_EQ(cxx_search_name_hash(""), 0u);
}

TEST_F(CpSupportTest, RunTimeTypeClassLookup) {
  symtab_fake symbols;
  symtab_fake::file f = symbols.add_file();
  type *c = objfile_struct("C", {});
  type *ns = alloc_type(of_.get());
  type_set_code(ns, TYPE_CODE_NAMESPACE);
  TYPE_NAME(ns) = "N";
  symbols.add(f.global, "C", c, LOC_TYPEDEF, STRUCT_DOMAIN);
  symbols.add(f.global, "D", typedef_of("D", c), LOC_TYPEDEF);
  symbols.add(f.global, "v", c, LOC_STATIC);
  symbols.add(f.global, "N", ns, LOC_TYPEDEF);
  symbols.add(f.global, "I", bt_->bt_int, LOC_TYPEDEF);

  EXPECT_EQ(cp_rtti_class_type("C", nullptr), c);
  // A typedef is followed to the class itself.
  EXPECT_EQ(cp_rtti_class_type("D", nullptr), c);
  // Every failure warns and returns null. The rows cover the separate reasons: no symbol, a symbol
  // that is no type, a namespace, and a type that is not a class.
  const text_case warned[] = {
      {"nosuch", "RTTI symbol not found for class 'nosuch'"},
      {"v", "RTTI symbol for class 'v' is not a type"},
      {"N", "RTTI symbol for class 'N' is a namespace"},
      {"I", "RTTI symbol for class 'I' has bad type"},
  };
  for (const text_case &w : warned) {
    // Cleared for each row, so that a warning left from the one before cannot satisfy the check.
    err_.clear();
    EXPECT_EQ(cp_rtti_class_type(w.input, nullptr), nullptr);
    EXPECT_NE(err_.string().find(w.output), std::string::npos) << err_.string();
  }
}

TEST_F(CpSupportTest, OverloadCandidates) {
  symtab_fake symbols;
  symtab_fake::file f = symbols.add_file();
  symtab_fake::file other = symbols.add_file();
  type *fn = function_type_returning(bt_->bt_int);
  symbols.add(f.global, "foo(int)", fn, LOC_BLOCK);
  symbols.add(f.global, "foo(char)", fn, LOC_BLOCK);
  symbols.add(f.global, "foobar(int)", fn, LOC_BLOCK);
  // A function without a type cannot be ranked against arguments, so it is left out of the list.
  symbols.add(f.global, "notyped(int)", nullptr, LOC_BLOCK);
  symbols.add(f.static_block, "ns::foo(long)", fn, LOC_BLOCK);
  symbols.add(other.static_block, "foo(double)", fn, LOC_BLOCK);
  symbols.add(f.global, "adl::foo(S)", fn, LOC_BLOCK);
  symbols.add(other.static_block, "adl::foo(T)", fn, LOC_BLOCK);
  block *body = symbols.new_block(f.static_block);
  // The directive is what brings ns::foo(long) in. adl::foo has no directive and stays out of the
  // first list.
  symbols.add_using(body, "", "ns");
  symbols.selected = body;

  auto names = [](const std::vector<symbol *> &list) {
    std::string s;
    for (symbol *sym : list) s += std::string(symbol_source_name(sym)) + ";";
    return s;
  };
  // foobar(int) shares only a prefix and is not listed. foo(double) is: the static functions of
  // other files are candidates as well, and come last.
  EXPECT_EQ(names(make_overload_list("foo", "")), "ns::foo(long);foo(int);foo(char);foo(double);");
  EXPECT_EQ(names(make_overload_list("notyped", "")), "");

  // Argument-dependent lookup reaches the namespace of a class argument
  // through pointers, and that of its public bases.
  type *s = objfile_struct("adl::S", {});
  type *derived = objfile_struct("D", {field("adl::S", s, 0)});
  attach_cplus_specific_data(derived);
  // Makes the first field the base class. D itself is in no namespace, so adl can be reached only
  // through that base.
  TYPE_CPLUS_SPECIFIC(derived)->n_baseclasses = 1;
  std::vector<symbol *> list;
  make_adl_overload_list({pointer_type_of(derived)}, "foo", &list);
  // adl::foo(T) is in the right namespace but static in another file, and argument-dependent
  // lookup does not reach it.
  EXPECT_EQ(names(list), "adl::foo(S);");
}

// The crash guard runs in a child process of its own, started afresh so
// that the sanitizer reads options without its SEGV handler, and with no
// core files.
class DemanglerCrashGuardTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    const char *options = std::getenv("ASAN_OPTIONS");
    // Copied before setenv, which may invalidate the pointer from getenv. had_options_ tells an
    // unset variable from an empty one, so that TearDown can restore either.
    saved_options_ = options ? options : "";
    had_options_ = options != nullptr;
    setenv("ASAN_OPTIONS", (saved_options_ + ":handle_segv=0").c_str(), 1);
    // In this style the child runs the test program anew, so the sanitizer starts again and reads
    // the changed options. A plain fork would keep the handler already installed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
  void TearDown() override {
    if (had_options_)
      setenv("ASAN_OPTIONS", saved_options_.c_str(), 1);
    else
      unsetenv("ASAN_OPTIONS");
    GTEST_FLAG_SET(death_test_style, "fast");
    UiTest::TearDown();
  }

  // Exits 0 when every check holds, another status naming the failed one.
  [[noreturn]] void crash_child(bool catching) {
    rlimit none = {0, 0};
    // With no core allowed the report has to include the "Unable to dump core" line that is
    // checked below.
    setrlimit(RLIMIT_CORE, &none);
    install_segv_handler();
    // The record of an earlier crash has to be cleared, or the first crash here would count as
    // already reported.
    reset_demangler_crash_state();
    catch_demangler_crashes() = catching;
    // Both questions are answered "no" beforehand, so the warning neither prompts nor ends the
    // child.
    demangler_warning_problem().should_quit = internal_problem_no;
    demangler_warning_problem().should_dump_core = internal_problem_no;
    if (guarded_demangle("_Zboom", 0, crashing_demangler) != nullptr) std::_Exit(2);
    // The crash only queues its report. Nothing is in err_ until the queue is run here.
    run_main_thread_queue(0, nullptr);
    // A copy, so that the text after the second crash can be compared with it.
    const std::string report = err_.string();
    if (report.find("cp-support:") == std::string::npos ||
        report.find("demangler-warning: unable to demangle '_Zboom' (demangler failed with "
                    "signal 11)\nUnable to dump core, use `ulimit -c unlimited' before executing "
                    "ZEK next time.\n") == std::string::npos)
      std::_Exit(3);
    // A second crash is caught but not reported again.
    if (guarded_demangle("_Zbang", 0, crashing_demangler) != nullptr) std::_Exit(4);
    run_main_thread_queue(0, nullptr);
    if (err_.string() != report) std::_Exit(5);
    // Outside the guard the hook is gone again.
    if (thread_segv_handler() != nullptr) std::_Exit(6);
    // After two crashes the guard still passes on an ordinary result, which the caller owns and
    // frees.
    char *plain = guarded_demangle("x", 0, copying_demangler);
    if (plain == nullptr || std::strcmp(plain, "x") != 0) std::_Exit(7);
    std::free(plain);
    // Leaves at once, without running destructors or exit handlers that could change the status.
    std::_Exit(0);
  }

  static char *crashing_demangler(const char *, int) {
    // Sends the real signal without touching bad memory. When the crash is caught, control jumps
    // back into the guard and the return is not reached.
    raise(SIGSEGV);
    return nullptr;
  }
  static char *copying_demangler(const char *name, int) { return strdup(name); }

  std::string saved_options_;
  bool had_options_ = false;
};

TEST_F(DemanglerCrashGuardTest, CrashIsCaughtAndReportedOnce) {
  // The empty pattern accepts whatever the child printed. The status carries the result, and 2 to
  // 7 tell which check failed.
  EXPECT_EXIT(crash_child(true), ::testing::ExitedWithCode(0), "");
}

TEST_F(DemanglerCrashGuardTest, WithCatchingOffACrashEndsTheProcess) {
  // With catching off the child must end by SIGABRT, and not go on to one of its exit statuses.
  EXPECT_EXIT(crash_child(false), ::testing::KilledBySignal(SIGABRT), "");
}

TEST_F(CpSupportTest, DemanglingThroughTheGuard) {
  EXPECT_EQ(take(safe_demangle_name("_ZN3foo3barEi", DEMANGLE_PARAMS | DEMANGLE_ANSI)),
            "foo::bar(int)");
  // A text that is no linkage name gives null and not a copy of the input.
  EXPECT_EQ(take(safe_demangle_name("not_mangled", DEMANGLE_PARAMS)), "(null)");
  char *out = nullptr;
  EXPECT_TRUE(cp_sniff_mangled_name("_Z1fv", &out));
  EXPECT_EQ(take(out), "f()");
  // A failed sniff must still write null to out, which at this point holds the pointer that take()
  // has freed.
  EXPECT_FALSE(cp_sniff_mangled_name("f", &out));
  EXPECT_EQ(out, nullptr);
}

}  // namespace
}  // namespace zektest
