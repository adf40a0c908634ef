// Tests of the tools' demangling styles and their entry point: style names
// and codes, style selection, and which decoder each style reaches.
#include "kitra/common/demangle_any.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The demangler's results are released with free, which delete would not match.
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
  // The loop below indexes both lists, so unequal lengths must stop the test.
  ASSERT_EQ(demangling_styles.size(), std::size(names));
  for (size_t i = 0; i < std::size(names); ++i) EXPECT_STREQ(demangling_styles[i].name, names[i]);
  // The raw table ends in a row with no name and code 0, which demangling_styles leaves out.
  const auto &end = demangling_style_table[std::size(demangling_style_table) - 1];
  EXPECT_EQ(end.name, nullptr);
  EXPECT_EQ(end.code, 0);
}

// An unknown name gives 0, while none gives -1, so the two can be told apart. Names match exactly,
// case included.
TEST_F(DemanglingStyle, NamesToCodes) {
  struct {
    const char *name;
    int code;
  } cases[] = {{"none", -1},   {"auto", 0x100},  {"tolk", 0x200},    {"lucid", 0x400},
               {"arm", 0x800}, {"hp", 0x1000},   {"edg", 0x2000},    {"tolk-v3", 0x4000},
               {"java", 0x4},  {"vaza", 0x8000}, {"dlang", 0x10000}, {"rust", 0},
               {"", 0},        {"Auto", 0},      {"nosuch", 0}};
  for (const auto &c : cases) EXPECT_EQ(tool_demangling_style_from_name(c.name), c.code) << c.name;
}

TEST_F(DemanglingStyle, SelectAcceptsListedCodesOnly) {
  EXPECT_EQ(select_tool_demangling_style(0x200), 0x200);
  EXPECT_EQ(current_demangling_style, 0x200);
  // A code that is refused gives 0 and leaves the current style as it was, here still 0x200 after
  // three tries.
  EXPECT_EQ(select_tool_demangling_style(0x12), 0);
  EXPECT_EQ(select_tool_demangling_style(0x20000), 0) << "rust is not one of the tools' styles";
  EXPECT_EQ(select_tool_demangling_style(0), 0);
  EXPECT_EQ(current_demangling_style, 0x200);
  EXPECT_EQ(select_tool_demangling_style(-1), -1);
  EXPECT_EQ(current_demangling_style, -1);
}

// Under none the result is a fresh copy even for an empty name, never null, and the caller frees
// it.
TEST_F(DemanglingStyle, NoneCopiesEveryName) {
  select_tool_demangling_style(-1);
  for (const char *name : {"_Z3fooi", "plain", ""}) {
    text_ptr result(demangle_any_style(name, DEMANGLE_PARAMS | DEMANGLE_ANSI));
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result.get(), name);
  }
}

// A null style keeps the current one; extra_options are or-ed onto the parameter and ANSI options.
struct dispatch_case {
  const char *style;
  int extra_options;
  const char *mangled;
  const char *expected;  // null: not demangled
};

class Dispatch : public DemanglingStyle, public testing::WithParamInterface<dispatch_case> {};

TEST_P(Dispatch, ReachesTheStylesDecoder) {
  const dispatch_case &c = GetParam();
  if (c.style != nullptr) {
    // A misspelt style name gives code 0, which is refused, so the case stops here and doesn't run
    // under another style.
    ASSERT_NE(select_tool_demangling_style(tool_demangling_style_from_name(c.style)), 0);
  }
  text_ptr result(demangle_any_style(c.mangled, DEMANGLE_PARAMS | DEMANGLE_ANSI | c.extra_options));
  if (c.expected == nullptr) {
    // The message is built only when the comparison fails, so result.get() isn't null when it is
    // streamed.
    EXPECT_EQ(result, nullptr) << result.get();
  } else {
    EXPECT_STREQ(result.get(), c.expected);
  }
}

// vaza puts a name it doesn't decode in angle brackets, as Foo becomes <Foo>, where auto gives
// null for not_mangled. foo__Fi gives null under tolk-v3, tolk and arm alike.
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
                    // The older encodings are not decoded in this build.
                    dispatch_case{"tolk", 0, "foo__Fi", nullptr},
                    dispatch_case{"arm", 0, "foo__Fi", nullptr}));

}  // namespace
