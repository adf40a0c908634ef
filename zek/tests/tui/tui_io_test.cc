// The command-window writer over a fake terminal (a curses screen on
// /dev/null): tab stops, swallowed annotation lines, escapes turned into
// colour pairs and attributes, reverse video of the execution point, and
// windows too small for what is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "zek/tui/tui_data.h"
// Curses last: its macros must not reach the headers above.
#include "zek/tui/tui_curses.h"

namespace {

class TuiIo : public ::testing::Test {
 protected:
  void SetUp() override {
    out = std::fopen("/dev/null", "w");
    in = std::fopen("/dev/null", "r");
    ASSERT_TRUE(out && in);
    screen = newterm("xterm-256color", out, in);
    ASSERT_NE(screen, nullptr);
    start_color();
    use_default_colors();
    tui_reset_colours();
    win = newwin(5, 40, 0, 0);
    ASSERT_NE(win, nullptr);
  }
  void TearDown() override {
    tui_set_reverse_video(win, false);
    tui_reset_colours();
    if (win) delwin(win);
    endwin();
    if (screen) delscreen(screen);
    std::fclose(out);
    std::fclose(in);
  }
  chtype at(int y, int x) { return mvwinch(win, y, x); }
  short foreground_of(chtype c) {
    short fg = 0, bg = 0;
    pair_content(static_cast<short>(PAIR_NUMBER(c)), &fg, &bg);
    return fg;
  }
  short background_of(chtype c) {
    short fg = 0, bg = 0;
    pair_content(static_cast<short>(PAIR_NUMBER(c)), &fg, &bg);
    return bg;
  }

  FILE *out = nullptr, *in = nullptr;
  SCREEN *screen = nullptr;
  WINDOW *win = nullptr;
};

TEST_F(TuiIo, TabsStopEveryEightColumns) {
  tui_emit_to_window(win, "a\tb");
  EXPECT_EQ(at(0, 8) & A_CHARTEXT, static_cast<chtype>('b'));
  EXPECT_EQ(at(0, 1) & A_CHARTEXT, static_cast<chtype>(' '));
}

TEST_F(TuiIo, AnnotationLinesAreSwallowed) {
  tui_emit_to_window(win, "\x1a\x01\x1asource prog.c:12\nX");
  // Two control-Z: the line up to its newline writes nothing; the markers
  // 1 and 2 of the editor are dropped too.
  EXPECT_EQ(at(0, 0) & A_CHARTEXT, static_cast<chtype>('X'));
  wmove(win, 1, 0);
  tui_emit_to_window(win, "\x1aY");
  EXPECT_EQ(at(1, 0) & A_CHARTEXT, static_cast<chtype>('Y'));
}

TEST_F(TuiIo, EscapesBecomeColourPairs) {
  tui_emit_to_window(win, "\x1b[31mR\x1b[mN\x1b[1mB\x1b[m");
  chtype r = at(0, 0), n = at(0, 1), b = at(0, 2);
  EXPECT_EQ(r & A_CHARTEXT, static_cast<chtype>('R'));
  EXPECT_NE(PAIR_NUMBER(r), 0);
  EXPECT_EQ(foreground_of(r), COLOR_RED);
  EXPECT_EQ(PAIR_NUMBER(n), 0);
  EXPECT_TRUE(b & A_BOLD);
  EXPECT_FALSE(n & A_BOLD);
}

TEST_F(TuiIo, ReverseVideoKeepsColoursReadable) {
  tui_set_reverse_video(win, true);
  tui_emit_to_window(win, "D\x1b[mE\x1b[31mF");
  chtype d = at(0, 0), e = at(0, 1), f = at(0, 2);
  EXPECT_TRUE(d & A_REVERSE);
  // A default-style escape keeps reverse on and the colours unswapped.
  EXPECT_TRUE(e & A_REVERSE);
  EXPECT_EQ(PAIR_NUMBER(e), 0);
  // A red escape swaps its colours and sets reverse: still red text.
  EXPECT_TRUE(f & A_REVERSE);
  EXPECT_EQ(background_of(f), COLOR_RED);
  tui_set_reverse_video(win, false);
  tui_emit_to_window(win, "G");
  EXPECT_FALSE(at(0, 3) & A_REVERSE);
}

TEST_F(TuiIo, InvalidEscapeIsWrittenAndTinyWindowsHoldOut) {
  // An escape that starts no sequence is written as a control character.
  tui_emit_to_window(win, "\x1bQ");
  EXPECT_EQ(at(0, 0) & A_CHARTEXT, static_cast<chtype>('^'));
  EXPECT_EQ(at(0, 2) & A_CHARTEXT, static_cast<chtype>('Q'));
  WINDOW *tiny = newwin(1, 1, 0, 0);
  ASSERT_NE(tiny, nullptr);
  scrollok(tiny, TRUE);
  std::string big(100000, 'x');
  big += "\t\x1b[31m\xff\n\x1a\x1a\n";
  int lines = 0;
  tui_emit_to_window(tiny, big, &lines);
  EXPECT_GT(lines, 0);
  delwin(tiny);
}

TEST_F(TuiIo, BordersFromTheSettings) {
  tui_state_record &s = tui_state();
  const char *saved = s.border_kind;
  s.border_kind = "ascii";
  tui_apply_border_settings();
  EXPECT_EQ(s.border_hline, static_cast<unsigned long>('-'));
  EXPECT_EQ(s.border_vline, static_cast<unsigned long>('|'));
  EXPECT_EQ(s.border_ulcorner, static_cast<unsigned long>('+'));
  s.border_kind = "space";
  tui_apply_border_settings();
  EXPECT_EQ(s.border_lrcorner, static_cast<unsigned long>(' '));
  // The line-drawing kind always reports a change.
  s.border_kind = "acs";
  EXPECT_TRUE(tui_apply_border_settings());
  EXPECT_TRUE(tui_apply_border_settings());
  EXPECT_EQ(s.border_hline, ACS_HLINE);
  s.border_kind = saved;
}

}  // namespace
