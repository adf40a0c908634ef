// The pager: wrapping at wrap points, line counting, the page prompt, tabs
// and styles, the direct path, screen sizes, tabular output, timestamps.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "zek/support/cli_out.h"
#include "zek/support/pager.h"
#include "zek/tests/zek_test_env.h"

namespace {

class PagerTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    init_screen_size();  // not a terminal: height unlimited
  }
  void TearDown() override {
    current_uiout = nullptr;
    if (input_) std::fclose(input_);
    console_->instream = console_->stdin_stream = stdin;
    UiTest::TearDown();
  }
  // Answers for the page prompt, typed at the UI's own input.
  void answer(const char *text) {
    input_ = fmemopen(const_cast<char *>(text), std::strlen(text), "r");
    console_->instream = console_->stdin_stream = input_;
  }

  std::unique_ptr<cli_ui_out> builder_;
  FILE *input_ = nullptr;
};

const char prompt[] = "--Type <RET> for more, q to quit, c to continue without paging--";

TEST_F(PagerTest, WrapAtWrapPointWithIndent) {
  set_screen_dimensions(UNLIMITED_SIZE, 20);
  stdout_puts_paged("aaaaaaaaaa");
  mark_wrap_point("    ");
  stdout_puts_paged("bbbbbbbbbbbbbbb");
  EXPECT_EQ(out_.string(), "aaaaaaaaaa\n    ");
  EXPECT_EQ(pager_current_column(), 19u);
  flush_stream(zek_stdout);
  EXPECT_EQ(out_.string(), "aaaaaaaaaa\n    bbbbbbbbbbbbbbb");
}

TEST_F(PagerTest, OverflowWithoutWrapPointCountsALine) {
  set_screen_dimensions(UNLIMITED_SIZE, 5);
  stdout_puts_paged("abcdefgh");
  EXPECT_EQ(pager_current_line(), 1u);
  flush_stream(zek_stdout);
  EXPECT_EQ(out_.string(), "abcdefgh");
}

TEST_F(PagerTest, PromptAfterFourLinesContinue) {
  set_screen_dimensions(5, UNLIMITED_SIZE);
  answer("c\n");
  for (int i = 1; i <= 8; ++i) stdout_printf_paged("line %d\n", i);
  EXPECT_EQ(out_.string(), std::string("line 1\nline 2\nline 3\nline 4\n") + prompt +
                               "line 5\nline 6\nline 7\nline 8\n");
}

TEST_F(PagerTest, PromptQuit) {
  set_screen_dimensions(5, UNLIMITED_SIZE);
  answer("  q\n");
  try {
    for (int i = 1; i <= 8; ++i) stdout_printf_paged("line %d\n", i);
    FAIL() << "no quit";
  } catch (const zek_exception_quit &e) {
    EXPECT_STREQ(e.what(), "Quit");
  }
  EXPECT_EQ(out_.string(), std::string("line 1\nline 2\nline 3\nline 4\n") + prompt);
}

TEST_F(PagerTest, PromptReturnAndEndOfInputContinue) {
  set_screen_dimensions(3, UNLIMITED_SIZE);
  answer("\n");
  for (int i = 1; i <= 5; ++i) stdout_printf_paged("%d\n", i);
  EXPECT_EQ(out_.string(), std::string("1\n2\n") + prompt + "3\n4\n" + prompt + "5\n");
}

TEST_F(PagerTest, UnpagedTextIsNotStoppedAtLineStart) {
  set_screen_dimensions(3, UNLIMITED_SIZE);
  answer("");
  for (int i = 1; i <= 4; ++i) stdout_printf_unpaged("%d\n", i);
  EXPECT_EQ(out_.string(), "1\n2\n3\n4\n");
}

struct TabCase {
  const char *before;
  unsigned column;
};

TEST_F(PagerTest, TabsAndStyles) {
  set_screen_dimensions(UNLIMITED_SIZE, 80);
  const TabCase cases[] = {{"12345", 8}, {"12345678", 16}, {"", 8}};
  for (const auto &c : cases) {
    reset_page_counters();
    stdout_puts_paged(c.before);
    stdout_puts_paged("\t");
    EXPECT_EQ(pager_current_column(), c.column) << c.before;
    stdout_puts_paged("\n");
  }
  reset_page_counters();
  stdout_puts_paged("a\033[31mb\033[mc");
  EXPECT_EQ(pager_current_column(), 3u);
}

TEST_F(PagerTest, StyledTextWrapsLikePlain) {
  set_screen_dimensions(UNLIMITED_SIZE, 6);
  stdout_puts_paged("ab\033[1mcd\033[m");
  mark_wrap_point("");
  stdout_puts_paged("efgh");
  flush_stream(zek_stdout);
  // The wrap happens where it would without the escapes.
  EXPECT_EQ(out_.string(), "ab\033[1mcd\033[m\nefgh");
}

struct DirectCase {
  const char *name;
  void (*setup)();
  bool to_stderr;
};

TEST_F(PagerTest, DirectPathsAreNeverHeld) {
  const DirectCase cases[] = {
      {"stderr", [] {}, true},
      {"batch", [] { zek_session.batch_flag = true; }, false},
      {"pagination off", [] { pager_config.pagination_enabled = false; }, false},
      {"no builder", [] { current_uiout = nullptr; }, false},
  };
  for (const auto &c : cases) {
    set_screen_dimensions(2, 4);
    out_.clear();
    err_.clear();
    c.setup();
    ui_file *stream = c.to_stderr ? zek_stderr : zek_stdout;
    puts_paged("abcdefghij\nk\nl\nm\n", stream);
    EXPECT_EQ((c.to_stderr ? err_ : out_).string(), "abcdefghij\nk\nl\nm\n") << c.name;
    zek_session.batch_flag = false;
    pager_config.pagination_enabled = true;
    current_uiout = builder_.get();
  }
  string_file other;
  puts_paged("xyzxyzxyz", &other);
  EXPECT_EQ(other.string(), "xyzxyzxyz");
}

TEST_F(PagerTest, ScreenSizeClamps) {
  set_screen_dimensions(70000, 0);
  EXPECT_EQ(pager_config.lines_per_page, UNLIMITED_SIZE);
  EXPECT_EQ(pager_config.chars_per_line, UNLIMITED_SIZE);
  set_screen_dimensions(24, 80);
  EXPECT_EQ(pager_config.lines_per_page, 24u);
  EXPECT_EQ(pager_config.chars_per_line, 80u);
  stdout_puts_paged(std::string(200, 'x').c_str());
  set_screen_dimensions(24, UNLIMITED_SIZE);
  out_.clear();
  stdout_puts_paged(std::string(200, 'y').c_str());
  flush_stream(zek_stdout);
  EXPECT_EQ(out_.string(), std::string(200, 'y'));
}

TEST_F(PagerTest, BatchScopeRestores) {
  set_screen_dimensions(10, 40);
  {
    batch_mode_scope scope;
    EXPECT_TRUE(zek_session.batch_flag);
    EXPECT_EQ(pager_config.lines_per_page, UNLIMITED_SIZE);
  }
  EXPECT_FALSE(zek_session.batch_flag);
  EXPECT_EQ(pager_config.lines_per_page, 10u);
  EXPECT_EQ(pager_config.chars_per_line, 40u);
}

TEST_F(PagerTest, Tabular) {
  set_screen_dimensions(UNLIMITED_SIZE, 35);
  puts_filtered_tabular("a", 10, false);
  puts_filtered_tabular("bb", 10, false);
  puts_filtered_tabular("c", 10, true);
  puts_filtered_tabular("d", 10, false);
  flush_stream(zek_stdout);
  EXPECT_EQ(out_.string(), "a         bb                 c\nd");
}

TEST_F(PagerTest, WrapPointBeforeReadyIsInternalError) {
  reset_pager_state();
  EXPECT_THROW(mark_wrap_point(""), zek_exception_quit);
  EXPECT_NE(err_.string().find("failed internal consistency check"), std::string::npos);
}

TEST_F(PagerTest, DebugTimestamps) {
  pager_config.debug_timestamps_enabled = true;
  printf_unpaged(zek_stdlog, "%s", "x");
  printf_unpaged(zek_stdlog, "%s", "");
  printf_unpaged(zek_stdlog, "y\n");
  pager_config.debug_timestamps_enabled = false;
  EXPECT_TRUE(std::regex_match(log_.string(), std::regex("[0-9]+\\.[0-9]{6} x\n[0-9]+\\.[0-9]{6} "
                                                         "[0-9]+\\.[0-9]{6} y\n")))
      << log_.string();
}

TEST_F(PagerTest, HighlightedMatchesAndEmptyPattern) {
  set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
  regex_matcher re("b+", REG_EXTENDED, "bad");
  puts_highlighted_paged("abbcb", re, zek_stdout);
  regex_matcher empty("x*", REG_EXTENDED, "bad");
  puts_highlighted_paged("ab", empty, zek_stdout);
  flush_stream(zek_stdout);
  // A string stream takes no style escapes: the text comes out whole.
  EXPECT_EQ(out_.string(), "abbcbab");
}

TEST_F(PagerTest, StylesOnlyWhereSupported) {
  string_file term(true);
  const char *saved = std::getenv("TERM");
  std::string keep = saved ? saved : "";
  setenv("TERM", "xterm", 1);
  ui_file_style red(ui_file_style::RED, ui_file_style::NONE);
  puts_styled_paged("r", red, &term);
  EXPECT_EQ(term.string(), "\033[31mr\033[m");
  puts_styled_paged("r", red, zek_stdout);
  flush_stream(zek_stdout);
  EXPECT_EQ(out_.string(), "r");
  cli_styling = false;
  term.clear();
  puts_styled_paged("r", red, &term);
  EXPECT_EQ(term.string(), "r");
  if (saved)
    setenv("TERM", keep.c_str(), 1);
  else
    unsetenv("TERM");
}

}  // namespace
