// The terminal's stop key: routed to the debugger's handler, the stopped
// and continued debugger shows its prompt again; otherwise the stop is the
// plain default one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "zek/support/event_loop.h"
#include "zek/top/event_top.h"
#include "zek/top/top.h"
#include "zek/top/ui.h"

namespace {

// Forks a child that raises SIGTSTP on itself, and checks from the parent what the child prints
// once continued. The child's console writes into a pipe; the parent waits for the stop, sends
// SIGCONT, reaps the child and drains the pipe with read_all.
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
      // Leaves without flushing stdio or running exit handlers inherited from the test process,
      // hence the explicit fflush before it.
      _exit(0);
    }
    ASSERT_GT(pid, 0);
    // While the parent held this write end, read_all would never reach end of file.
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

}  // namespace
