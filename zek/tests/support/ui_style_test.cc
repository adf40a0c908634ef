// Styles: SGR sequences out, the parser in, RGB of palette colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zek/support/ui_style.h"
#include "zek/tests/zek_test_env.h"

namespace {

using zektest::UiTest;
using C = ui_file_style::color;

struct SgrCase {
  const char *name;
  ui_file_style style;
  const char *sgr;
};

TEST(UiStyle, ToSgr) {
  // Parameters come out as foreground, background, intensity, reverse. Colours 0 to 7 add to 30 or
  // 40, and 8 to 15 count from 90 or 100, so foreground 9 gives 91 and background 8 gives 100.
  // Palette number 200 needs the longer "38;5;" form.
  const SgrCase cases[] = {
      {"plain", ui_file_style(), "\033[m"},
      {"bold red on blue", ui_file_style(C(1), C(4), ui_file_style::BOLD), "\033[31;44;1m"},
      {"reverse", ui_file_style(C(), C(), ui_file_style::NORMAL, true), "\033[7m"},
      {"palette 200", ui_file_style(C(200), C()), "\033[38;5;200m"},
      {"rgb", ui_file_style(C(1, 2, 3), C()), "\033[38;2;1;2;3m"},
      {"bright black bg", ui_file_style(C(), C(8)), "\033[100m"},
      {"bright red fg", ui_file_style(C(9), C()), "\033[91m"},
      {"dim and reverse", ui_file_style(C(), C(), ui_file_style::DIM, true), "\033[2;7m"},
  };
  for (const auto &c : cases) EXPECT_EQ(c.style.to_sgr_sequence(), c.sgr) << c.name;
}

struct ParseCase {
  const char *name;
  const char *text;
  bool ok;
  // Also checked for refused input: a well-formed sequence that is no usable style still reports
  // its full length, and text that does not start with one reports 0.
  size_t length;
  ui_file_style result;
};

TEST(UiStyle, Parse) {
  // Refusals come from a final letter other than "m", a palette number above 255 and an RGB colour
  // with only two of its three parts. A number with no known meaning, such as 55, is skipped
  // without failing.
  const ParseCase cases[] = {
      {"bold red", "\033[1;31m", true, 7, ui_file_style(C(1), C(), ui_file_style::BOLD)},
      {"reset", "\033[m", true, 3, ui_file_style()},
      {"not a style", "\033[2J", false, 4, ui_file_style()},
      {"not a sequence", "x\033[m", false, 0, ui_file_style()},
      {"palette too big", "\033[38;5;300m", false, 11, ui_file_style()},
      {"rgb short", "\033[38;2;1;2m", false, 11, ui_file_style()},
      {"rgb", "\033[48;2;1;2;3m", true, 13, ui_file_style(C(), C(1, 2, 3))},
      {"bright", "\033[91m", true, 5, ui_file_style(C(9), C())},
      {"bright bg", "\033[107m", true, 6, ui_file_style(C(), C(15))},
      {"unknown number ignored", "\033[55m", true, 5, ui_file_style()},
  };
  for (const auto &c : cases) {
    ui_file_style s;
    // No case has this length, so a parse that forgets to set the length is caught.
    size_t n = 99;
    EXPECT_EQ(s.parse(c.text, &n), c.ok) << c.name;
    EXPECT_EQ(n, c.length) << c.name;
    // After a failure the style may be partly changed, so the result column means nothing for
    // those rows.
    if (c.ok) {
      EXPECT_TRUE(s == c.result) << c.name << ": " << s.to_sgr_sequence();
    }
  }
}

TEST(UiStyle, ParseAccumulates) {
  ui_file_style s;
  size_t n;
  ASSERT_TRUE(s.parse("\033[31m", &n));
  ASSERT_TRUE(s.parse("\033[1m", &n));
  EXPECT_EQ(s.to_sgr_sequence(), "\033[31;1m");
  // Parsing changes the existing style instead of starting afresh. Here 39 takes back only the
  // foreground and 22 only the intensity.
  ASSERT_TRUE(s.parse("\033[39;22m", &n));
  EXPECT_TRUE(s.is_default());
  ASSERT_TRUE(s.parse("\033[7m", &n));
  ASSERT_TRUE(s.parse("\033[27m", &n));
  EXPECT_TRUE(s.is_default());
  // A bad extended colour keeps what earlier parameters did.
  EXPECT_FALSE(s.parse("\033[1;38;5;999m", &n));
  // The 1 was applied before 999 was refused. A caller that needs the old style after a failure
  // has to keep its own copy.
  EXPECT_EQ(s.get_intensity(), ui_file_style::BOLD);
}

struct RgbCase {
  int value;
  uint8_t r, g, b;
};

TEST(UiStyle, GetRgb) {
  // From 16 to 231 the number is 16 + 36r + 6g + b with levels 0 to 5: 196 - 16 = 180 = 36 * 5,
  // which is full red. From 232 on it is a grey of 8 + 10 * (n - 232), so 255 gives 238.
  const RgbCase cases[] = {{16, 0, 0, 0},        {231, 255, 255, 255}, {232, 8, 8, 8},
                           {255, 238, 238, 238}, {196, 255, 0, 0},     {12, 92, 92, 255}};
  for (const auto &c : cases) {
    uint8_t rgb[3];
    C(c.value).get_rgb(rgb);
    EXPECT_EQ(rgb[0], c.r) << c.value;
    EXPECT_EQ(rgb[1], c.g) << c.value;
    EXPECT_EQ(rgb[2], c.b) << c.value;
  }
}

TEST_F(UiTest, GetRgbOfBasicIsInternalError) {
  uint8_t rgb[3];
  // The basic colours have no RGB value here, and neither does the absent colour below. Asking for
  // one is an internal error.
  EXPECT_THROW(C(3).get_rgb(rgb), zek_exception_quit);
  EXPECT_NE(err_.string().find("get_rgb called on invalid color"), std::string::npos);
  EXPECT_THROW(C().get_rgb(rgb), zek_exception_quit);
}

TEST(AnsiEscapeLength, OnlyStyles) {
  int n = -1;
  EXPECT_TRUE(ansi_escape_length("\033[0;1mX", &n));
  // The length runs from the escape through the "m" and leaves out the "X".
  EXPECT_EQ(n, 6);
  n = -1;
  EXPECT_FALSE(ansi_escape_length("\033[K", &n));
  // A refusal leaves the caller's length untouched.
  EXPECT_EQ(n, -1);
  EXPECT_FALSE(ansi_escape_length("abc", &n));
}

}  // namespace
