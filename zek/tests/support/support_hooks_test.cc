// The support floor's hooks as the floors above install them: styled
// addresses and matches, the poll an interrupt wakes and the forced quit;
// and the page prompt's forgetting of the command line, which the support
// floor does itself.  Without the answering floor's hook the plain fallback of
// zek/support/support_hooks.h runs, and each test sees it.
#include "zek/support/support_hooks.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "zek/support/cli_out.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/zek_test_env.h"
#include "zek/top/event_top.h"
#include "zek/top/top.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/common_utils.h"

namespace {

class SupportHooksTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    const char *term = std::getenv("TERM");
    had_term_ = term != nullptr;
    if (term) term_ = term;
    setenv("TERM", "xterm", 1);
  }
  void TearDown() override {
    if (had_term_)
      setenv("TERM", term_.c_str(), 1);
    else
      unsetenv("TERM");
    UiTest::TearDown();
  }
  bool had_term_ = false;
  std::string term_;
};

// The exit status of CHILD run in a process of its own, or -1 when it did
// not exit.
int status_of_child(void (*child)()) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    child();
    _exit(100);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// An address and a match of "b" in "abc", as a styled terminal shows them.
std::string address_and_match() {
  string_file term(true);
  cli_ui_out builder(&term);
  builder.address_field("addr", 32, 0x40001000);
  regex_matcher re("b", REG_EXTENDED, "bad");
  puts_highlighted_paged("abc", re, &term);
  return term.string();
}

// The address style is blue and the highlight style red until a "set style"
// command changes them.
TEST_F(SupportHooksTest, AddressesAndMatchesTakeTheStyleCommandsStyles) {
  EXPECT_EQ(address_and_match(), "\033[34m0x40001000\033[ma\033[31mb\033[mc");
}

// Without the style commands or the character sets, styling and escapes
// are refused in words; without the text windows the terminal's size
// stands and the console reads the answers, and without the event loop the
// wait is a plain poll.
TEST_F(SupportHooksTest, WithoutTheFloorsAboveStylesAreRefusedAndTheTerminalAnswers) {
  output_style_interface no_styles;
  target_charset_interface no_charset;
  text_window_interface no_windows;
  quit_interface no_quit;
  zektest::scoped_hooks<output_style_interface> styles(no_styles);
  zektest::scoped_hooks<target_charset_interface> charset(no_charset);
  zektest::scoped_hooks<text_window_interface> windows(no_windows);
  zektest::scoped_hooks<quit_interface> quit(no_quit);

  const char *escape = "a";
  const struct {
    const char *ask;
    std::function<void()> run;
    const char *error;
  } refusals[] = {
      {"address", [] { output_style_hooks().address_style(); },
       "Styling is not supported by this build."},
      {"highlight", [] { output_style_hooks().highlight_style(); },
       "Styling is not supported by this build."},
      {"escape", [&] { parse_c_escape(nullptr, &escape); },
       "The target character set is not supported by this build."},
  };
  for (const auto &r : refusals) EXPECT_EQ(error_of(r.run), r.error) << r.ask;
  int w = -1, h = -1;
  EXPECT_FALSE(text_window_hooks().command_size(&w, &h));
  char *line = nullptr;
  EXPECT_FALSE(text_window_hooks().read_line("(y or n) ", false, &line));
  EXPECT_EQ(line, nullptr);

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "x", 1), 1);
  pollfd p = {fds[0], POLLIN, 0};
  EXPECT_EQ(select_interruptible(&p, 1, 30000), 1);
  close(fds[0]);
  close(fds[1]);
}

// A page prompt answered leaves the command line to repeat, as when no
// prompt came.
TEST_F(SupportHooksTest, PagePromptKeepsTheCommandLine) {
  char answer[] = "\n";
  FILE *input = fmemopen(answer, std::strlen(answer), "r");
  ASSERT_NE(input, nullptr);
  console_->instream = input;
  console_->stdin_stream = input;
  cli_ui_out builder(&out_);
  current_uiout = &builder;
  remember_command_line("list");
  init_screen_size();
  set_screen_dimensions(3, UNLIMITED_SIZE);
  for (int i = 1; i <= 3; ++i) stdout_printf_paged("%d\n", i);
  EXPECT_EQ(out_.string(),
            "1\n2\n--Type <RET> for more, q to quit, c to continue without paging--3\n");
  EXPECT_STREQ(remembered_command_line(), "list");
  console_->instream = stdin;
  console_->stdin_stream = stdin;
  std::fclose(input);
}

// The user's interrupt ends a wait on a descriptor that stays silent; the
// time-out only guards against a hang.
TEST(SupportHooks, InterruptWakesTheWait) {
  EXPECT_EQ(status_of_child([] {
              install_signal_handlers();
              int fds[2];
              if (pipe(fds) != 0) _exit(2);
              pollfd p = {fds[0], POLLIN, 0};
              set_quit_flag();
              errno = 0;
              int n = select_interruptible(&p, 1, 30000);
              _exit(n == -1 && errno == EINTR ? 0 : 1);
            }),
            0);
}

// A quit forced by a signal leaves the debugger with status 0 instead of
// raising "Quit".
TEST(SupportHooks, ForcedQuitLeavesTheDebugger) {
  EXPECT_EQ(status_of_child([] {
              zek_warnings.sync_quit_force_run = true;
              try {
                check_quit();
              } catch (...) {
                _exit(3);
              }
              _exit(4);
            }),
            0);
}

}  // namespace
