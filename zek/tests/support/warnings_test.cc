// Warnings, questions, internal problems, errno errors and exception
// printing.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "toolchain_config.h"
#include "vof/errors.h"
#include "zek/support/cli_out.h"
#include "zek/support/exceptions.h"
#include "zek/support/session_reset.h"
#include "zek/support/warnings.h"
#include "zek/tests/zek_test_env.h"

namespace {

using zektest::UiTest;

class WarningTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    init_screen_size();
  }
  void TearDown() override {
    if (input_) std::fclose(input_);
    console_->instream = stdin;
    console_->stdin_stream = stdin;
    current_uiout = nullptr;
    UiTest::TearDown();
  }
  // Input from a file: not interactive.
  void input_from(const char *text) {
    input_ = fmemopen(const_cast<char *>(text), std::strlen(text), "r");
    console_->instream = input_;
  }

  std::unique_ptr<cli_ui_out> builder_;
  FILE *input_ = nullptr;
};

TEST_F(WarningTest, WarningGoesToStderrAfterStdout) {
  stdout_puts_paged("pending");
  report_warning("bad %s", "thing");
  EXPECT_EQ(out_.string(), "pending");
  EXPECT_EQ(err_.string(), "\nwarning: bad thing\n");
}

TEST_F(WarningTest, ConfirmOffAnswersDefaultSilently) {
  zek_session.confirm = false;
  EXPECT_EQ(ask_yes_no("Really? "), 1);
  EXPECT_EQ(ask_default_no("Really? "), 0);
  EXPECT_EQ(ask_default_yes("Really? "), 1);
  EXPECT_EQ(out_.string(), "");
}

struct AutoAnswerCase {
  const char *name;
  int (*ask)();
  int result;
  const char *printed;
};

TEST_F(WarningTest, InputNotFromTerminal) {
  input_from("n\n");
  const AutoAnswerCase cases[] = {
      {"default yes", [] { return ask_default_yes("Go? "); }, 1,
       "Go? ([y] or n) [answered Y; input not from terminal]\n"},
      {"default no", [] { return ask_default_no("Go? "); }, 0,
       "Go? (y or [n]) [answered N; input not from terminal]\n"},
      {"no default", [] { return ask_yes_no("Go? "); }, 1,
       "Go? (y or n) [answered Y; input not from terminal]\n"},
  };
  for (const auto &c : cases) {
    out_.clear();
    EXPECT_EQ(c.ask(), c.result) << c.name;
    flush_stream(zek_stdout);
    EXPECT_EQ(out_.string(), c.printed) << c.name;
  }
}

// The interactive path: the UI's own input, forced interactive.
struct AnswerCase {
  const char *name;
  const char *input;
  int defchar;
  int result;
  int please_count;
};

int ask_with(int defchar) {
  if (defchar == 'y') return ask_default_yes("Q? ");
  if (defchar == 'n') return ask_default_no("Q? ");
  return ask_yes_no("Q? ");
}

int count(const std::string &text, const std::string &what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(WarningTest, AnswersByFirstCharacter) {
  const AnswerCase cases[] = {
      {"n", "no\n", 0, 0, 0},
      {"N", "Nope\n", 0, 0, 0},
      {"y", "yes\n", 0, 1, 0},
      {"Y", "Yup\n", 0, 1, 0},
      {"empty then y", "\ny\n", 0, 1, 1},
      {"empty default no", "\n", 'n', 0, 0},
      {"eof default", "", 'y', 1, 0},
      {"junk then n", "x\nn\n", 'y', 0, 1},
  };
  for (const auto &c : cases) {
    out_.clear();
    input_from(c.input);
    console_->stdin_stream = console_->instream;
    console_->interactive_mode = 1;
    EXPECT_EQ(ask_with(c.defchar), c.result) << c.name;
    flush_stream(zek_stdout);
    EXPECT_EQ(count(out_.string(), "Please answer "), c.please_count) << c.name << out_.string();
    EXPECT_EQ(out_.string().rfind("Q? (", 0), 0u) << c.name;
    std::fclose(input_);
    input_ = nullptr;
  }
  out_.clear();
  input_from("");
  console_->stdin_stream = console_->instream;
  ask_default_no("Q? ");
  flush_stream(zek_stdout);
  EXPECT_EQ(out_.string(), "Q? (y or [n]) EOF [assumed N]\n");
}

TEST_F(WarningTest, InternalErrorWithNoAndNo) {
  try {
    raise_internal_error("zek/test", 12, "went %s", "wrong");
    FAIL();
  } catch (const zek_exception_quit &e) {
    EXPECT_STREQ(e.what(), "Command aborted.");
  }
  EXPECT_EQ(err_.string(),
            "zek/test:12: internal-error: went wrong\nA problem internal to ZEK has been "
            "detected,\nfurther debugging may prove unreliable.\n\nThis is a bug, please report "
            "it.  For instructions, see:\n" TOOLCHAIN_BUG_URL ".\n\n");
}

TEST_F(WarningTest, InternalWarningReturns) {
  report_internal_warning("zek/x", 3, "odd");
  EXPECT_NE(err_.string().find("zek/x:3: internal-warning: odd\n"), std::string::npos);
}

TEST_F(WarningTest, ErrnoErrors) {
  errno = 0;
  FILE *f = std::fopen("/nonexistent/zz", "r");
  EXPECT_EQ(f, nullptr);
  try {
    raise_errno_error("foo");
    FAIL();
  } catch (const zek_exception_error &e) {
    EXPECT_STREQ(e.what(), "foo: No such file or directory.");
    EXPECT_EQ(e.error, ERRCODE_GENERIC);
  }
  EXPECT_EQ(errno, 0);
  errno = EACCES;
  EXPECT_EQ(errno_message_text("p"), "p: Permission denied");
  print_errno_message("bar", ENOENT);
  EXPECT_EQ(err_.string(), "bar: No such file or directory.\n");
}

// Running out ends the command with its own word: no internal error, whose
// report and question would need the memory that is not there.
TEST_F(WarningTest, OutOfMemoryMessages) {
  install_allocation_failure_hook();
  for (size_t size : {size_t{0}, size_t{12}}) {
    keep_allocation_reserve();
    try {
      report_out_of_memory(size);
      FAIL();
    } catch (const zek_exception_quit &e) {
      EXPECT_STREQ(e.what(), size == 0 ? "virtual memory exhausted."
                                       : "virtual memory exhausted: can't allocate 12 bytes.");
    }
  }
  EXPECT_EQ(err_.string().find("internal-error"), std::string::npos);
  set_out_of_memory_handler(nullptr);
}

TEST_F(WarningTest, QuitNow) {
  try {
    quit_now();
  } catch (const zek_exception_quit &e) {
    EXPECT_STREQ(e.what(), "Quit");
  }
}

struct ReportCase {
  const char *name;
  zek_exception ex;
  const char *printed;
};

TEST_F(WarningTest, ReportException) {
  const ReportCase cases[] = {
      {"no reason", zek_exception(0, ERRCODE_NONE, "x"), ""},
      {"no message", zek_exception(RETURN_ERROR, ERRCODE_GENERIC), ""},
      {"two lines", zek_exception(RETURN_ERROR, ERRCODE_GENERIC, "a\nb"), "a\nb\n"},
      {"ends in newline", zek_exception(RETURN_QUIT, ERRCODE_NONE, "q\n"), "q\n\n"},
  };
  for (const auto &c : cases) {
    err_.clear();
    stdout_puts_paged("held");
    report_exception(zek_stderr, c.ex);
    EXPECT_EQ(err_.string(), c.printed) << c.name;
    flush_stream(zek_stdout);
    out_.clear();
  }
  err_.clear();
  report_exception_prefixed(zek_stderr, zek_exception(RETURN_ERROR, ERRCODE_GENERIC, "m"),
                            "%s: ", "pre");
  EXPECT_EQ(err_.string(), "pre: m\n");
}

TEST_F(WarningTest, ReportFlushesPendingStdoutFirst) {
  stdout_puts_paged("held");
  report_exception(zek_stderr, zek_exception(RETURN_ERROR, ERRCODE_GENERIC, "e"));
  EXPECT_EQ(out_.string(), "held");
}

TEST_F(WarningTest, ProblemSettingsAreResettable) {
  internal_warning_problem().should_quit = internal_problem_yes;
  zek_session_reset();
  EXPECT_EQ(internal_warning_problem().should_quit, internal_problem_ask);
  EXPECT_EQ(demangler_warning_problem().should_dump_core, internal_problem_no);
  EXPECT_FALSE(demangler_warning_problem().user_settable_should_dump_core);
}

}  // namespace

namespace {

TEST(VofErrorMessage, AmbiguousListsFormats) {
  char **names = static_cast<char **>(std::malloc(3 * sizeof(char *)));
  names[0] = const_cast<char *>("elf32-sparc");
  names[1] = const_cast<char *>("srec");
  names[2] = nullptr;
  std::string text = vof_error_message_text(vof_error_file_ambiguously_recognized, names);
  EXPECT_EQ(text, std::string(vof_error_text(vof_error_file_ambiguously_recognized)) +
                      ".\nMatching formats: elf32-sparc srec.\nUse \"set tolktarget "
                      "format-name\" to specify the format.");
  EXPECT_EQ(vof_error_message_text(vof_error_wrong_format, nullptr),
            vof_error_text(vof_error_wrong_format));
}

// A problem raised while one is being reported aborts at once.
TEST(InternalProblemDeathTest, RecursionAborts) {
  EXPECT_DEATH(
      {
        ui console(stdin, stdout, stderr);
        set_current_ui(&console);
        install_problem_handlers();
        internal_error_problem().should_quit = internal_problem_no;
        internal_error_problem().should_dump_core = internal_problem_no;
        // A setting outside the three texts is itself an internal error,
        // raised while the first problem is being reported.
        internal_error_problem().should_quit = "bogus";
        raise_internal_error("zek/outer", 1, "first");
      },
      "Recursive internal problem.");
}

}  // namespace
