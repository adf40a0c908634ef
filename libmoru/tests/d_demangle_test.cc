// The D demangler: qualified names, function signatures, types, template
// instances with every kind of argument value, special symbols, and the
// input it must refuse, deeply nested input included.
#include "libmoru/demangle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct d_case {
  const char *mangled;
  const char *expected;  // null: refused
};

std::string demangled(const char *mangled) {
  char *text = demangle_d_symbol(mangled, 0);
  if (text == nullptr) return "<null>";
  std::string s = text;
  std::free(text);
  return s;
}

const d_case d_cases[] = {
    {"_Dmain", "D main"},
    {"_D3foo3barFiZv", "foo.bar(int)"},
    // Attributes of the symbol itself are not shown.
    {"_D3foo3barFNaNbiZv", "foo.bar(int)"},
    {"_D3foo1xi", "foo.x"},
    {"_D3foo03barFZv", "foo.bar()"},
    {"_D3foo3Bar6__initZ", "initializer for foo.Bar"},
    {"_D3foo3Bar6__vtblZ", "vtable for foo.Bar"},
    {"_D3foo3Bar7__ClassZ", "ClassInfo for foo.Bar"},
    {"_D3foo3Bar11__InterfaceZ", "Interface for foo.Bar"},
    {"_D3foo12__ModuleInfoZ", "ModuleInfo for foo"},
    {"_D3foo3Bar6__ctorMFZC3foo3Bar", "foo.Bar.this()"},
    {"_D3foo3Bar6__dtorMFZv", "foo.Bar.~this()"},
    {"_D3foo3Bar10__postblitMFZv", "foo.Bar.this(this)"},
    {"_D3foo3Bar3getMxFZi", "foo.Bar.get() const"},
    {"_D3foo3Bar3getMONgFZi", "foo.Bar.get() shared inout"},
    // A nested function keeps its signature inside the qualified name.
    {"_D3foo3barFZ3bazFZv", "foo.bar().baz()"},
    {"_D3foo3bazFAyaPiKmZv", "foo.baz(immutable(char)[], int*, ref ulong)"},
    {"_D3foo3bazFJiLbMNkxPaZv", "foo.baz(out int, lazy bool, scope return const(char*))"},
    {"_D3foo3bazFG3iHiAaB2ilZv", "foo.baz(int[3], char[][int], Tuple!(int, long))"},
    {"_D3foo3bazFC3foo3BarS3foo1SZv", "foo.baz(foo.Bar, foo.S)"},
    {"_D3foo3bazFPFiZvDFNbZiZv", "foo.baz(void(int) function, int() nothrow delegate)"},
    {"_D3foo3bazFPUNaZvZv", "foo.baz(extern(C) void() pure function)"},
    {"_D3foo3bazFRZvWZvVZvZv",
     "foo.baz(extern(C++) void() function, extern(Windows) void() function, "
     "extern(Pascal) void() function)"},
    {"_D3foo3bazFPYZvZv", "foo.baz(extern(Objective-C) void() function)"},
    {"_D3foo3bazFDxFZiZv", "foo.baz(int() delegate const)"},
    {"_D3foo3bazFNgiNhfOyiZv", "foo.baz(inout(int), __vector(float), shared(immutable(int)))"},
    {"_D3foo3bazFFNdNeNfNiNjNlNcZvZv",
     "foo.baz(void() @property @trusted @safe @nogc return scope ref function)"},
    {"_D3foo3bazFzikZv", "foo.baz(cent, uint)"},
    {"_D3foo3bazFiXv", "foo.baz(int...)"},
    {"_D3foo3bazFiYv", "foo.baz(int, ...)"},
    {"_D3foo3bazFYv", "foo.baz(...)"},
    // Template instances, with value arguments of every kind.
    {"_D3foo11__T3barVi5Z1xi", "foo.bar!(5).x"},
    {"_D3foo11__T3barVk5Z1xi", "foo.bar!(5u).x"},
    {"_D3foo11__T3barVm5Z1xi", "foo.bar!(5uL).x"},
    {"_D3foo12__T3barVlN7Z1xi", "foo.bar!(-7L).x"},
    {"_D3foo13__T3barVai65Z1xi", "foo.bar!('A').x"},
    {"_D3foo13__T3barVai10Z1xi", "foo.bar!('\\x0a').x"},
    {"_D3foo14__T3barVui960Z1xi", "foo.bar!('\\u03c0').x"},
    {"_D3foo13__T3barVwi65Z1xi", "foo.bar!('\\U00000041').x"},
    {"_D3foo16__T3barVbi1Vbi0Z1xi", "foo.bar!(true, false).x"},
    {"_D3foo12__T3barVPinZ1xi", "foo.bar!(null).x"},
    {"_D3foo23__T3barTiVAyaa3_616263Z1xi", "foo.bar!(int, \"abc\").x"},
    {"_D3foo21__T3barVAyaw3_09410aZ1xi", "foo.bar!(\"\\tA\\n\"w).x"},
    {"_D3foo19__T3barVAyad2_0120Z1xi", "foo.bar!(\"\\x01 \"d).x"},
    {"_D3foo16__T3barVdeN8PN3Z1xi", "foo.bar!(-0x8.p-3).x"},
    {"_D3foo17__T3barVde1A8P12Z1xi", "foo.bar!(0x1.A8p12).x"},
    {"_D3foo14__T3barVdeNANZ1xi", "foo.bar!(NaN).x"},
    {"_D3foo14__T3barVdeINFZ1xi", "foo.bar!(Inf).x"},
    {"_D3foo15__T3barVdeNINFZ1xi", "foo.bar!(-Inf).x"},
    {"_D3foo19__T3barVqc1P0c8PN3Z1xi", "foo.bar!(0x1.p0+0x8.p-3i).x"},
    {"_D3foo17__T3barVAiA2i1i2Z1xi", "foo.bar!([1, 2]).x"},
    {"_D3foo18__T3barVHiiA1i1i2Z1xi", "foo.bar!([1:2]).x"},
    {"_D3foo22__T3barVS3foo1SS2i1i2Z1xi", "foo.bar!(foo.S(1, 2)).x"},
    {"_D3foo11__T3barHTiZ1xi", "foo.bar!(int).x"},
    {"_D3foo8__T3barZ1xi", "foo.bar!().x"},
    // Symbol arguments: the length runs into a name that starts with digits.
    {"_D3foo18__T3barS83foo3bazZ1xi", "foo.bar!(foo.baz).x"},
    {"_D1a13__T3barS3fooZ1xi", "a.bar!(foo).x"},
    {"_D1a25__T3barS14_D3foo3bazFiZvZ1xi", "a.bar!(foo.baz(int)).x"},
    {"_D3foo21__T3barTS1a8__T3bazZZ1xi", "foo.bar!(a.baz!()).x"},

    {"_Dmain2", nullptr},
    {"", nullptr},
    {"_D", nullptr},
    {"_Q3foo1xi", nullptr},
    // A number must be followed by something.
    {"_D3foo", nullptr},
    {"_D3foo3bar", nullptr},
    {"_D99999999999999999999foo", nullptr},
    {"_D3foo0", nullptr},
    // Left-over characters after the type.
    {"_D3foo3barFiZvX", nullptr},
    {"_D3foo1xiZ", nullptr},
    {"_D3foo1x", nullptr},
    {"_D3foo1xQ", nullptr},
    {"_D3foo3bazFNzZv", nullptr},
    {"_D3foo3bazFzxZv", nullptr},
    {"_D3foo3bazFNqiZv", nullptr},
    {"_D3foo1xNy", nullptr},
    {"_D3foo12__T3barVi5Z1xi", nullptr},
    {"_D3foo11__T0barVi5Z1xi", nullptr},
    {"_D3foo11__T3barQi5Z1xi", nullptr},
    {"_D3foo15__T3barVAya3_6Z1xi", nullptr},
    {"_D3foo16__T3barVAya3x61Z1xi", nullptr},
    {"_D3foo11__T3barVdeZ1xi", nullptr},
    {"_D3foo14__T3barVde1A8Z1xi", nullptr},
    {"_D3foo14__T3barVqc1P0Z1xi", nullptr},
    {"_D9223372036854775808x", nullptr},
};

TEST(DDemangle, Cases) {
  for (const d_case &c : d_cases)
    EXPECT_EQ(demangled(c.mangled), c.expected ? c.expected : "<null>") << c.mangled;
}

TEST(DDemangle, NullInputIsRefused) { EXPECT_EQ(demangle_d_symbol(nullptr, 0), nullptr); }

TEST(DDemangle, ReachedThroughTheFront) {
  char *text = demangle_by_style("_D3foo3barFiZv", DEMANGLE_DLANG);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "foo.bar(int)");
  std::free(text);
}

// Hostile nesting must fail cleanly rather than overflow the stack.
TEST(DDemangle, DeepNestingIsRefused) {
  const size_t depth = 200000;
  struct nest_case {
    std::string prefix, repeated, suffix;
  };
  const nest_case cases[] = {
      {"_D3foo1x", "A", "i"},          {"_D3foo1x", "P", "i"},     {"_D3foo1x", "x", "i"},
      {"_D3foo3bazF", "PF", "i"},      {"_D3foo3bazF", "DF", "i"}, {"_D3foo1x", "HA", "i"},
      {"_D3foo5__T1aV", "AiA1", "i1"},
  };
  for (const nest_case &c : cases) {
    std::string mangled = c.prefix;
    for (size_t i = 0; i < depth; i++) mangled += c.repeated;
    mangled += c.suffix;
    EXPECT_EQ(demangled(mangled.c_str()), "<null>") << c.prefix << c.repeated;
  }
}

// Moderate nesting, as real symbols have, still demangles.
TEST(DDemangle, ModerateNestingWorks) {
  std::string mangled = "_D3foo3bazF";
  std::string expected = "foo.baz(int";
  for (int i = 0; i < 100; i++) {
    mangled += "A";
    expected += "[]";
  }
  mangled += "iZv";
  expected += ")";
  EXPECT_EQ(demangled(mangled.c_str()), expected);
}

// Each symbol argument is tried at every split of its length's digits, so
// a template instance behind them is parsed once per split; nesting such
// arguments must neither change the result at small depth nor make the
// work explode at large depth.
std::string nested_symbol_arguments(int levels) {
  std::string name = "1b";
  for (int i = 0; i < levels; i++) {
    std::string instance = "__T1tS" + std::to_string(name.size()) + name + "Z";
    name = std::to_string(instance.size()) + instance;
  }
  return "_D1a" + name + "1xi";
}

TEST(DDemangle, NestedSymbolArguments) {
  EXPECT_EQ(demangled(nested_symbol_arguments(3).c_str()), "a.t!(t!(t!(b))).x");
  char *text = demangle_d_symbol(nested_symbol_arguments(60).c_str(), 0);
  std::free(text);
}

}  // namespace
