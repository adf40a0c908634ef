// The terminal's stop key: routed to the debugger's handler, the stopped
// and continued debugger shows its prompt again; otherwise the stop is the
// plain default one.  The console's reports of execution events.  The
// input watch while a script or user command is read in the console's place.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "zek/support/event_loop.h"
#include "zek/support/observable.h"
#include "zek/top/event_top.h"
#include "zek/top/interps.h"
#include "zek/top/top.h"
#include "zek/support/ui.h"

namespace {

std::string read_all(int fd) {
  std::string text;
  char buffer[256];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
  return text;
}

TEST(StopSignal, ContinuedDebuggerShowsPromptAgain) {
  const struct {
    bool routed;
    const char *after_continue;
  } cases[] = {{true, "(zek) "}, {false, ""}};
  for (const auto &c : cases) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    if (pid == 0) {
      // A group of its own, with the parent outside it: an orphaned group
      // (a test run from a background job) ignores the stop signal.
      setpgid(0, 0);
      close(out[0]);
      FILE *stream = fdopen(out[1], "w");
      ui *console = new ui(stdin, stream, stderr);
      set_current_ui(console);
      main_ui = console;
      set_prompt_text("(zek) ");
      install_signal_handlers();
      route_stop_signal(c.routed);
      raise(SIGTSTP);
      invoke_ready_async_signal_handlers();
      std::fflush(stream);
      _exit(0);
    }
    ASSERT_GT(pid, 0);
    close(out[1]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "routed " << c.routed;
    EXPECT_EQ(WSTOPSIG(status), SIGTSTP);
    kill(pid, SIGCONT);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "routed " << c.routed;
    EXPECT_EQ(read_all(out[0]), c.after_continue) << "routed " << c.routed;
    close(out[0]);
  }
}

// Reports go to every UI whose top level is the console, whichever UI is
// current, and the current UI stays; an error's prompt only to the current
// UI when it is a console.  Run in a child: the interpreter registry is the
// process's.
TEST(ConsoleObservers, ReportOnConsoleUis) {
  int out[2], in[2];
  ASSERT_EQ(pipe(out), 0);
  ASSERT_EQ(pipe(in), 0);
  pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    FILE *stream = fdopen(out[1], "w");
    ui *console = new ui(fdopen(in[0], "r"), stream, stream);
    ui *other = new ui(fdopen(in[0], "r"), stream, stream);
    set_current_ui(console);
    main_ui = console;
    set_prompt_text("(zek) ");
    _initialize_cli_interp();
    install_top_level_interpreter("console");
    set_current_ui(other);
    namespace obs = zek::observers;
    obs::events.signal_exited.notify(ZEK_SIGNAL_SEGV);
    obs::events.no_history.notify();
    obs::events.command_error.notify();
    bool other_kept = current_ui == other;
    set_current_ui(console);
    console->prompt_status = 1;
    obs::events.command_error.notify();
    console->m_zek_stdout->flush_output();
    std::fflush(stream);
    _exit(other_kept ? 0 : 1);
  }
  ASSERT_GT(pid, 0);
  close(out[1]);
  close(in[1]);
  std::string text = read_all(out[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "current UI changed";
  EXPECT_EQ(text,
            "\nProgram terminated with signal SIGSEGV, Segmentation fault.\n"
            "The program no longer exists.\n"
            "\nNo more reverse-execution history.\n"
            "(zek) ");
  close(out[0]);
  close(in[0]);
}

// An execution command run from a sourced file or a user command blocks the
// console's input and gives it back: both touch the console's own
// descriptor, so nothing of the script's is left watched once it has been
// closed, and a user command (no stream at all) is no fault.  Run in a
// child: the event loop and the UI list are the process's.
TEST(ConsoleInput, WatchIsTheConsolesOwnDescriptor) {
  const struct {
    const char *name;
    bool user_command;
  } cases[] = {{"sourced-file", false}, {"user-command", true}};
  for (const auto &c : cases) {
    pid_t pid = fork();
    if (pid == 0) {
      int in[2];
      if (pipe(in) != 0) _exit(2);
      FILE *own = fdopen(in[0], "r");
      ui *console = new ui(own, stdout, stderr);
      set_current_ui(console);
      main_ui = console;
      const int before = event_loop_num_fds();
      FILE *script = std::tmpfile();
      if (script == nullptr) _exit(2);
      console->instream = c.user_command ? nullptr : script;
      console->prompt_status = 1;
      disable_console_input();
      reenable_console_input();
      const bool watched = event_loop_num_fds() != before;
      console->instream = own;
      std::fclose(script);
      disable_console_input();
      _exit(watched && event_loop_num_fds() == before ? 0 : 1);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
  }
}

}  // namespace
