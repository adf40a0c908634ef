// Tests of the tools' demangling styles and their entry point: style names
// and codes, style selection, and which decoder each style reaches.
#include "libtools/demangle_any.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "tests/support/param_name.h"

namespace {

// Checks the style table, the selector and the demangler's choice of decoder, which meet in one
// piece of shared state, the process-wide current style. The fixture saves that style before a
// test and puts it back afterwards, so a test may select freely. The dispatch cases run through
// one parameterised test. Text returned by the demangler is owned by the caller and released with
// free, which the deleter here does.
struct free_text {
  void operator()(char *p) const { std::free(p); }
};
using text_ptr = std::unique_ptr<char, free_text>;

// Restores the process-wide style after each test.
class DemanglingStyle : public testing::Test {
 protected:
  void SetUp() override { saved_ = current_demangling_style; }
  void TearDown() override { current_demangling_style = saved_; }
  int saved_ = 0;
};

TEST_F(DemanglingStyle, TableRowsInOrder) {
  const char *names[] = {"none", "auto",    "tolk", "lucid", "arm",  "hp",
                         "edg",  "tolk-v3", "java", "vaza",  "dlang"};
  // The sizes must agree before the loop, which indexes both arrays by the same position.
  ASSERT_EQ(demangling_styles.size(), std::size(names));
  for (size_t i = 0; i < std::size(names); ++i) EXPECT_STREQ(demangling_styles[i].name, names[i]);
  // The span leaves the end row out, so it is read from the table itself.
  const auto &end = demangling_style_table[std::size(demangling_style_table) - 1];
  EXPECT_EQ(end.name, nullptr);
  EXPECT_EQ(end.code, 0);
}

// Each listed name selects a style of its own, which the selector accepts;
// anything else (the library-only "rust" included) names no style.
TEST_F(DemanglingStyle, EveryNameSelectsAStyleOfItsOwn) {
  std::set<int> codes;
  for (const auto &style : demangling_styles) {
    int code = tool_demangling_style_from_name(style.name);
    EXPECT_NE(code, 0) << style.name;
    // insert gives false for a code already in the set, which is how two names with one code would
    // show.
    EXPECT_TRUE(codes.insert(code).second) << style.name << " shares its code with another style";
    EXPECT_EQ(select_tool_demangling_style(code), code) << style.name;
    EXPECT_EQ(current_demangling_style, code) << style.name;
  }
  for (const char *name : {"rust", "", "Auto", "nosuch"})
    EXPECT_EQ(tool_demangling_style_from_name(name), 0) << name;
}

TEST_F(DemanglingStyle, SelectAcceptsListedCodesOnly) {
  EXPECT_EQ(select_tool_demangling_style(0x200), 0x200);
  EXPECT_EQ(current_demangling_style, 0x200);
  // A refused code must leave the style alone: after the three refusals from here on, 0x200 is
  // still current.
  EXPECT_EQ(select_tool_demangling_style(0x12), 0);
  EXPECT_EQ(select_tool_demangling_style(0x20000), 0) << "rust is not one of the tools' styles";
  EXPECT_EQ(select_tool_demangling_style(0), 0);
  EXPECT_EQ(current_demangling_style, 0x200);
  EXPECT_EQ(select_tool_demangling_style(-1), -1);
  EXPECT_EQ(current_demangling_style, -1);
}

// Under style -1 the result is a copy of the input, never null, even for a name that "auto" would
// demangle or for an empty one.
TEST_F(DemanglingStyle, NoneCopiesEveryName) {
  select_tool_demangling_style(-1);
  for (const char *name : {"_Z3fooi", "plain", ""}) {
    text_ptr result(demangle_any_style(name, DEMANGLE_PARAMS | DEMANGLE_ANSI));
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result.get(), name);
  }
}

struct dispatch_case {
  const char *style;
  int extra_options;
  const char *mangled;
  const char *expected;  // null: not demangled
};

// Inherits the save and restore, so the style chosen for one case does not carry over into the
// next.
class Dispatch : public DemanglingStyle, public testing::WithParamInterface<dispatch_case> {};

TEST_P(Dispatch, ReachesTheStylesDecoder) {
  const dispatch_case &c = GetParam();
  if (c.style != nullptr) {
    // An unknown style name gives code 0, which the selector returns as 0, so a misspelt case
    // stops here instead of running under the style left from before.
    ASSERT_NE(select_tool_demangling_style(tool_demangling_style_from_name(c.style)), 0);
  }
  text_ptr result(demangle_any_style(c.mangled, DEMANGLE_PARAMS | DEMANGLE_ANSI | c.extra_options));
  if (c.expected == nullptr) {
    // The message is evaluated only when the check fails, and then the result is not null.
    EXPECT_EQ(result, nullptr) << result.get();
  } else {
    // EXPECT_STREQ takes a null result as a plain mismatch, so no check for null is needed first.
    EXPECT_STREQ(result.get(), c.expected);
  }
}

// One name appears under several styles to show that the style decides: foo__Fi gives foo(int)
// under "tolk" and "auto" but null under "tolk-v3".
INSTANTIATE_TEST_SUITE_P(
    Styles, Dispatch,
    testing::Values(dispatch_case{"auto", 0, "_Z3fooi", "foo(int)"},
                    dispatch_case{"tolk-v3", 0, "_Z3fooi", "foo(int)"},
                    dispatch_case{"tolk-v3", 0, "foo__Fi", nullptr},
                    dispatch_case{"auto", 0, "not_mangled", nullptr},
                    dispatch_case{"vaza", 0, "pkg__proc", "pkg.proc"},
                    dispatch_case{"vaza", 0, "Foo", "<Foo>"},
                    dispatch_case{"dlang", 0, "_D3foo3barFiZv", "foo.bar(int)"},
                    // Style bits in the options win over the current style.
                    dispatch_case{"vaza", DEMANGLE_AUTO, "_Z3fooi", "foo(int)"},
                    dispatch_case{"auto", DEMANGLE_STYLE_VAZA, "pkg__proc", "pkg.proc"},
                    // The older encodings reach the old-style grammar, also
                    // after an Itanium attempt under "auto".
                    dispatch_case{"tolk", 0, "foo__Fi", "foo(int)"},
                    dispatch_case{"arm", 0, "foo__3BarFi", "Bar::foo(int)"},
                    dispatch_case{"auto", 0, "foo__Fi", "foo(int)"},
                    dispatch_case{"tolk-v3", 0, "foo__3BarFi", nullptr}),
    [](const testing::TestParamInfo<dispatch_case> &p) {
      // GoogleTest needs a different name for each case; style and mangled name form it, and the
      // suffix marks cases that pass extra bits.
      std::string name =
          testsupport::param_name(std::string(p.param.style) + " " + p.param.mangled);
      return p.param.extra_options != 0 ? name + "_style_bits" : name;
    });

}  // namespace
