// The floors beneath the top level reach it through zek/support/command_line.h:
// the interpreter an execution command came through, a line run and the
// repeat arguments it leaves on the saved line.
#include "zek/support/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/support/ui.h"
#include "zek/support/support_hooks.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/zek_test_env.h"
#include "zek/top/interps.h"
#include "zek/top/top.h"

namespace {

class probe_fsm : public thread_fsm {};

// A state machine made while a console command runs remembers the console,
// which is how the console knows the stop report is its own.  Run in a
// child: the interpreter registry is the process's.
TEST(CommandLineHooks, StateMachineRemembersTheConsole) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    ui *console = new ui(stdin, stdout, stderr);
    set_current_ui(console);
    main_ui = console;
    _initialize_cli_interp();
    install_top_level_interpreter("console");
    probe_fsm fsm;
    _exit(fsm.issuing_interp != nullptr && fsm.issuing_interp == ui_top_level_interpreter() ? 0
                                                                                            : 1);
  }
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

class CommandLineTest : public zektest::UiTest {
 protected:
  void TearDown() override {
    clear_command_list(&cli_lists.cmdlist);
    UiTest::TearDown();
  }
};

// A command that sets its repeat arguments leaves them on the saved line
// once it has run; a line that is not the saved one keeps its text.
TEST_F(CommandLineTest, RepeatArgumentsReplaceTheSavedArguments) {
  add_command(
      "repeat-probe", class_support,
      [](const char *, int) { set_command_repeat_arguments("next"); }, "Probe.",
      &cli_lists.cmdlist);
  remember_command_line("repeat-probe first");
  execute_command(remembered_command_line(), 0);
  EXPECT_STREQ(remembered_command_line(), "repeat-probe next");
  execute_command("repeat-probe other", 0);
  EXPECT_STREQ(remembered_command_line(), "repeat-probe next");
}

// A command that sets repeat arguments and then drops the saved line leaves
// it empty; the arguments have no line to go on.
TEST_F(CommandLineTest, RepeatArgumentsAfterTheSavedLineWasDropped) {
  add_command(
      "repeat-drop", class_support,
      [](const char *, int) {
        set_command_repeat_arguments("+");
        clear_saved_command_line(nullptr, 0);
      },
      "Probe.", &cli_lists.cmdlist);
  remember_command_line("repeat-drop 3");
  EXPECT_NO_THROW(execute_command(remembered_command_line(), 0));
  EXPECT_STREQ(remembered_command_line(), "");
}

// A nested line read (a command body, an overload choice) and a query are
// secondary prompts for exactly as long as they read, nested ones counted.
TEST_F(CommandLineTest, NestedReadsAreSecondaryPrompts) {
  struct nested_reader : command_reader_interface {
    bool seen[2] = {false, false};
    int calls = 0;
    const char *read_command_line(const char *, const char *) override {
      int call = calls++;
      seen[call] = ui_in_secondary_prompt(current_ui);
      if (call == 0) ::read_command_line(">", "commands");
      return nullptr;
    }
  } reader;
  {
    zektest::scoped_hooks<command_reader_interface> installed(reader);
    EXPECT_FALSE(ui_in_secondary_prompt(current_ui));
    read_command_line(">", "commands");
  }
  int calls = reader.calls;
  const bool *seen = reader.seen;
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(seen[0]);
  EXPECT_TRUE(seen[1]);
  EXPECT_FALSE(ui_in_secondary_prompt(current_ui));

  char answer[] = "y\n";
  FILE *in = fmemopen(answer, sizeof answer - 1, "r");
  ASSERT_NE(in, nullptr);
  FILE *old_in = current_ui->stdin_stream;
  current_ui->stdin_stream = in;
  char *line = zek_readline_wrapper("(y or n) ", false);
  current_ui->stdin_stream = old_in;
  std::fclose(in);
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(line, "y");
  std::free(line);
  EXPECT_FALSE(ui_in_secondary_prompt(current_ui));
  EXPECT_FALSE(ui_in_secondary_prompt(nullptr));
}

}  // namespace

namespace {

// While the text windows hold the terminal, an answer is theirs to read
// (inside the secondary prompt, the prompt handed over); when they decline,
// the console's input is read as before.
TEST_F(CommandLineTest, AnswersGoToTheTextWindowsWhileTheyRead) {
  static std::string asked;
  static bool nested;
  static bool take;
  static bool ends;
  struct reading_windows final : text_window_interface {
    bool read_line(const char *prompt, bool interrupt_ends, char **line) override {
      if (!take) return false;
      asked = prompt;
      ends = interrupt_ends;
      nested = ui_in_secondary_prompt(current_ui);
      *line = strdup("n");
      return true;
    }
  } windows;
  zektest::scoped_hooks<text_window_interface> in_windows(windows);
  take = true;
  char *line = zek_readline_wrapper("(y or n) ", false);
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(line, "n");
  std::free(line);
  EXPECT_EQ(asked, "(y or n) ");
  EXPECT_TRUE(nested);
  EXPECT_FALSE(ends);

  take = false;
  char answer[] = "y\n";
  FILE *in = fmemopen(answer, sizeof answer - 1, "r");
  ASSERT_NE(in, nullptr);
  FILE *old_in = current_ui->stdin_stream;
  current_ui->stdin_stream = in;
  line = zek_readline_wrapper("(y or n) ", false);
  current_ui->stdin_stream = old_in;
  std::fclose(in);
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(line, "y");
  std::free(line);
  EXPECT_FALSE(ui_in_secondary_prompt(current_ui));
}

}  // namespace
