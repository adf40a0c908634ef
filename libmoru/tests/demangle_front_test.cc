// The demangler front: the style table and the current style, dispatch by
// style bits to the Itanium, Rust, Java, Ada and D demanglers, and Ada
// decoding.
#include "libmoru/demangle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string take(char *text) {
  if (text == nullptr) return "<null>";
  std::string s = text;
  std::free(text);
  return s;
}

// Every test starts from, and leaves behind, the initial current style.
class DemangleFront : public testing::Test {
 protected:
  void SetUp() override { current_demangling_style = auto_demangling; }
  void TearDown() override { current_demangling_style = auto_demangling; }
};

// Every row of the table, selected by its name, puts its own decoder in
// charge: each sample name is one that decoder alone reads that way.
TEST_F(DemangleFront, EachStyleNameSelectsItsDecoder) {
  struct row {
    const char *name;
    const char *mangled;
    const char *expected;
  };
  const row rows[] = {
      {"none", "_Z1fi", "_Z1fi"},
      {"auto", "_Z1fi", "f"},
      {"tolk-v3", "_ZN3foo3bar17h05af221e174051e9E", "foo::bar::h05af221e174051e9"},
      {"java", "_ZN4java4lang6Object8hashCodeEv", "java.lang.Object.hashCode()"},
      {"pelna", "pkg__proc", "pkg.proc"},
      {"dlang", "_D3foo3barFiZv", "foo.bar(int)"},
      {"rust", "_ZN3foo3bar17h05af221e174051e9E", "foo::bar"},
  };
  size_t i = 0;
  for (; libmoru_demanglers[i].demangling_style_name != nullptr; i++) {
    const char *name = libmoru_demanglers[i].demangling_style_name;
    const row *r = nullptr;
    for (const row &candidate : rows)
      if (std::string(candidate.name) == name) r = &candidate;
    ASSERT_NE(r, nullptr) << "no sample for style " << name;
    EXPECT_NE(libmoru_demanglers[i].demangling_style_doc, nullptr) << name;
    int style = demangling_style_from_name(name);
    EXPECT_EQ(select_demangling_style(style), style) << name;
    EXPECT_EQ(take(demangle_by_style(r->mangled, 0)), r->expected) << name;
  }
  EXPECT_EQ(i, std::size(rows));
  EXPECT_EQ(libmoru_demanglers[i].demangling_style, unknown_demangling);
}

// Option bits that are not styles leave the current style in charge; were
// any of them taken for a style, the D name below would not be decoded.
TEST_F(DemangleFront, OnlyStyleBitsOverrideTheCurrentStyle) {
  select_demangling_style(dlang_demangling);
  const int not_styles[] = {DEMANGLE_PARAMS,          DEMANGLE_ANSI,        DEMANGLE_VERBOSE,
                            DEMANGLE_TYPES,           DEMANGLE_RET_POSTFIX, DEMANGLE_RET_DROP,
                            DEMANGLE_NO_RECURSE_LIMIT};
  for (int bit : not_styles)
    EXPECT_EQ(take(demangle_by_style("_D3foo3barFiZv", bit)).substr(0, 7), "foo.bar") << bit;
}

TEST_F(DemangleFront, StyleFromName) {
  EXPECT_EQ(demangling_style_from_name("none"), no_demangling);
  EXPECT_EQ(demangling_style_from_name("rust"), rust_demangling);
  EXPECT_EQ(demangling_style_from_name("tolk"), 0);
  EXPECT_EQ(demangling_style_from_name("Rust"), 0);
  EXPECT_EQ(demangling_style_from_name(""), 0);
}

TEST_F(DemangleFront, SelectStyle) {
  struct select_case {
    int style, returned, current_after;
  };
  const select_case cases[] = {
      {0x8000, 0x8000, 0x8000}, {0x12, 0, 0x8000},  // unknown: the previous style stays
      {0, 0, 0x8000},           {-1, -1, -1},      {0x20000, 0x20000, 0x20000},
      {0x100, 0x100, 0x100},
  };
  for (const select_case &c : cases) {
    EXPECT_EQ(select_demangling_style(c.style), c.returned) << c.style;
    EXPECT_EQ(current_demangling_style, c.current_after) << c.style;
  }
}

TEST_F(DemangleFront, NoDemanglingCopiesTheName) {
  select_demangling_style(no_demangling);
  for (const char *name : {"_Z1fv", "_D3foo3barFiZv", "pkg__proc", "plain", ""})
    EXPECT_EQ(take(demangle_by_style(name, DEMANGLE_PARAMS | DEMANGLE_DLANG)), name);
}

struct front_case {
  int current;
  int options;
  const char *name;
  const char *expected;  // null: not demangled
};

const front_case front_cases[] = {
    // Itanium through the front.
    {auto_demangling, DEMANGLE_PARAMS, "_Z1fPFviE", "f(void (*)(int))"},
    {auto_demangling, DEMANGLE_PARAMS, "_Z1fI1AIiEEvv", "void f<A<int> >()"},
    {auto_demangling, DEMANGLE_PARAMS, "_ZGVZ1fvE1x", "guard variable for f()::x"},
    {tolk_v3_demangling, DEMANGLE_PARAMS, "_Z1fi", "f(int)"},
    {auto_demangling, 0, "_Z1fi", "f"},
    // Under "auto" a name the Itanium demangler rejects is not tried as
    // Java, Ada or D.
    {auto_demangling, 0, "_D3foo3barFiZv", nullptr},
    {auto_demangling, 0, "pkg__proc", nullptr},
    // Rust legacy names: rewritten unless the Itanium style is asked for.
    {auto_demangling, 0, "_ZN3foo3bar17h05af221e174051e9E", "foo::bar"},
    {rust_demangling, 0, "_ZN3foo3bar17h05af221e174051e9E", "foo::bar"},
    {tolk_v3_demangling, 0, "_ZN3foo3bar17h05af221e174051e9E", "foo::bar::h05af221e174051e9"},
    {auto_demangling, 0,
     "_ZN71_$LT$Test$u20$$u2b$$u20$$u27$static$u20$as$u20$foo..Bar$LT$Test$GT$$GT$"
     "3bar17h930b740aa94f1d3aE",
     "<Test + 'static as foo::Bar<Test>>::bar"},
    {rust_demangling, DEMANGLE_PARAMS, "_Z1fv", nullptr},
    {rust_demangling, 0, "pkg__proc", nullptr},
    // Style bits from the caller win over the current style.
    {rust_demangling, DEMANGLE_DLANG, "_D3foo3barFiZv", "foo.bar(int)"},
    {dlang_demangling, 0, "_D3foo3barFiZv", "foo.bar(int)"},
    {dlang_demangling, 0, "_Z1fv", nullptr},
    {pelna_demangling, 0, "pkg__proc", "pkg.proc"},
    {pelna_demangling, 0, "Foo", "<Foo>"},
    {auto_demangling, DEMANGLE_PELNA, "pkg__proc", "pkg.proc"},
    {java_demangling, 0, "_ZN4java4lang6Object8hashCodeEv", "java.lang.Object.hashCode()"},
    // A Java failure goes on to the next selected demangler.
    {auto_demangling, DEMANGLE_JAVA | DEMANGLE_PELNA, "pkg__proc", "pkg.proc"},
    {auto_demangling, DEMANGLE_JAVA | DEMANGLE_DLANG, "_D3foo1xi", "foo.x"},
    {unknown_demangling, 0, "_Z1fv", nullptr},
};

TEST_F(DemangleFront, DispatchByStyle) {
  for (const front_case &c : front_cases) {
    current_demangling_style = c.current;
    EXPECT_EQ(take(demangle_by_style(c.name, c.options)), c.expected ? c.expected : "<null>")
        << c.name << " style " << c.current << " options " << c.options;
  }
}

TEST_F(DemangleFront, RustFront) {
  EXPECT_EQ(take(demangle_rust_name("_ZN3foo3bar17h05af221e174051e9E", 0)), "foo::bar");
  EXPECT_EQ(take(demangle_rust_name("_Z1fv", DEMANGLE_PARAMS)), "<null>");
  EXPECT_EQ(take(demangle_rust_name("not mangled", 0)), "<null>");
}

struct ada_case {
  const char *name;
  const char *expected;
};

const ada_case ada_cases[] = {
    {"_ada_foo", "foo"},
    {"pkg__proc", "pkg.proc"},
    {"pkg__Oadd", "pkg.\"+\""},
    {"pkg__t___elabb", "pkg.t'Elab_Body"},
    {"foo.5", "foo"},
    {"pkg__proc__2", "pkg.proc"},
    {"Foo", "<Foo>"},
    {"<foo>", "<foo>"},
    {"", "<>"},
    {"_ada_Foo", "<Foo>"},
    {"a_b1_c", "a_b1_c"},
    {"pkg__Oexpon", "pkg.\"**\""},
    {"pkg__One", "pkg.\"/=\""},
    {"pkg__Oor", "pkg.\"or\""},
    {"pkg__Oxyz", "<pkg__Oxyz>"},
    {"pkg__tskTKB", "pkg.tsk"},
    {"pkg__tskTK__inner", "pkg.tsk.inner"},
    {"pkg__tskTKX", "<pkg__tskTKX>"},
    {"pkg__excE", "<pkg__excE>"},
    {"pkg__protN", "pkg.prot"},
    {"pkg__protP", "pkg.prot"},
    {"pkg__enumS", "<pkg__enumS>"},
    {"pkg__typSR", "pkg.typ'Read"},
    {"pkg__typSW__2", "pkg.typ'Write"},
    {"pkg__typSI", "pkg.typ'Input"},
    {"pkg__typSO", "pkg.typ'Output"},
    {"pkg__typSQ", "<pkg__typSQ>"},
    {"pkg__typSRx", "<pkg__typSRx>"},
    {"pkg__typDA", "pkg.typ.Adjust"},
    {"pkg__typDFanything", "pkg.typ.Finalize"},
    {"pkg__typDX", "<pkg__typDX>"},
    {"pkg__procX", "pkg.proc"},
    {"pkg__procXnbn", "pkg.proc"},
    {"pkg__procXbS", "<pkg__procXbS>"},
    {"pkg__procXSR", "pkg.proc'Read"},
    {"pkg__proc__2Xnb", "pkg.proc"},
    {"pkg__proc__2_3", "pkg.proc"},
    {"pkg__proc__2_3.4", "pkg.proc"},
    {"pkg__proc__2x", "<pkg__proc__2x>"},
    {"pkg__entry_B12s", "pkg.entry"},
    {"pkg__entry_Es", "pkg.entry"},
    {"pkg__entry_B12x", "<pkg__entry_B12x>"},
    {"pkg__entry_B12sx", "<pkg__entry_B12sx>"},
    {"pkg___size", "pkg'Size"},
    {"pkg___alignment", "pkg'Alignment"},
    {"pkg___elabs_rest", "pkg'Elab_Spec"},
    {"pkg__t___assign", "pkg.t.\":=\""},
    {"pkg___other", "<pkg___other>"},
    {"pkg____x", "<pkg____x>"},
    {"pkg_", "<pkg_>"},
    {"pkg_x", "pkg_x"},
    {"pkg.x", "<pkg.x>"},
    {"pkg.", "<pkg.>"},
};

TEST(AdaDecode, Cases) {
  for (const ada_case &c : ada_cases)
    EXPECT_EQ(take(decode_ada_name(c.name, 0)), c.expected) << c.name;
}

// Stream attributes lengthen the text past the name's length.
TEST(AdaDecode, OutputMayOutgrowTheName) {
  std::string name = "a";
  std::string expected = "a";
  for (int i = 0; i < 200; i++) {
    name += "SR__b";
    expected += "'Read.b";
  }
  name += "SW";
  expected += "'Write";
  EXPECT_EQ(take(decode_ada_name(name.c_str(), 0)), expected);
}

}  // namespace
