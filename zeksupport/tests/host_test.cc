// Host services: close-on-exec, descriptor lists, closing in a child,
// paths, tilde expansion, mapping, error text, the signal state given back
// to children and the alternate signal stack.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/scratch_dir.h"
#include "zeksupport/host.h"
#include "zeksupport/tests/test_handlers.h"

namespace {

using zekstest::ProblemTest;
using zekstest::raised;

bool is_cloexec(int fd) { return (fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0; }

TEST(CloseOnExec, EveryKindOfOpen) {
  testsupport::scratch_dir dir;
  int fd = open_close_on_exec(dir.file("a").c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(is_cloexec(fd));
  close(fd);
  FILE *f = fopen_close_on_exec(dir.file("a").c_str(), "r");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(is_cloexec(fileno(f)));
  std::fclose(f);
  int p[2];
  ASSERT_EQ(pipe_close_on_exec(p), 0);
  EXPECT_TRUE(is_cloexec(p[0]) && is_cloexec(p[1]));
  close(p[0]);
  close(p[1]);
  int s = socket_close_on_exec(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  EXPECT_TRUE(is_cloexec(s));
  close(s);
  EXPECT_EQ(fopen_close_on_exec(dir.file("missing").c_str(), "r"), nullptr);
}

TEST_F(ProblemTest, KeptDescriptors) {
  reset_host_state();
  mark_fd_no_cloexec(7);
  mark_fd_no_cloexec(7);
  EXPECT_EQ(kept_open_descriptors().size(), 2u);
  unmark_fd_no_cloexec(7);
  EXPECT_TRUE(kept_open_descriptors().empty());
  EXPECT_EQ(raised([] { unmark_fd_no_cloexec(7); }),
            "void unmark_fd_no_cloexec(int): fd not found in open_fds");
  reset_host_state();
}

TEST(ForEachOpenDescriptor, SeesANewDescriptorAndStops) {
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  bool seen = false;
  for_each_open_descriptor([&](int fd) {
    if (fd == p[1]) seen = true;
    return 0;
  });
  EXPECT_TRUE(seen);
  EXPECT_EQ(for_each_open_descriptor([](int) { return 5; }), 5);
  close(p[0]);
  close(p[1]);
}

// The child closes what the parent collected: the kept descriptor stays
// open, the other one is closed, and the child only called close.
TEST(CloseMostDescriptors, ChildClosesAllButKept) {
  reset_host_state();
  remember_open_descriptors();
  int kept[2], dropped[2], report[2];
  ASSERT_EQ(pipe(kept), 0);
  ASSERT_EQ(pipe(dropped), 0);
  ASSERT_EQ(pipe(report), 0);
  mark_fd_no_cloexec(kept[1]);
  mark_fd_no_cloexec(report[1]);
  std::vector<int> to_close = collect_descriptors_to_close();
  EXPECT_NE(std::find(to_close.begin(), to_close.end(), dropped[1]), to_close.end());
  EXPECT_EQ(std::find(to_close.begin(), to_close.end(), kept[1]), to_close.end());
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close_most_descriptors(to_close);
    char result[2] = {fcntl(kept[1], F_GETFD) >= 0 ? 'k' : '-',
                      fcntl(dropped[1], F_GETFD) < 0 ? 'c' : '-'};
    if (write(report[1], result, 2) != 2) _exit(2);
    _exit(0);
  }
  close(report[1]);
  char result[3] = {};
  EXPECT_EQ(read(report[0], result, 2), 2);
  EXPECT_STREQ(result, "kc");
  int status;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {kept[0], kept[1], dropped[0], dropped[1], report[0]}) close(fd);
  reset_host_state();
}

TEST(CheckRegularFile, Kinds) {
  testsupport::scratch_dir dir;
  int err = 0;
  EXPECT_FALSE(check_regular_file(dir.path().c_str(), &err));
  EXPECT_EQ(err, EISDIR);
  EXPECT_FALSE(check_regular_file(dir.file("none").c_str(), &err));
  EXPECT_EQ(err, ENOENT);
  FILE *f = std::fopen(dir.file("r").c_str(), "w");
  std::fclose(f);
  EXPECT_TRUE(check_regular_file(dir.file("r").c_str(), &err));
  EXPECT_FALSE(check_regular_file("/dev/null", &err));
  EXPECT_EQ(err, EINVAL);
}

TEST(MakeDirectoryPath, NestedWithDoubleSlashes) {
  testsupport::scratch_dir dir;
  std::string path = dir.path() + "/x//y/";
  EXPECT_TRUE(make_directory_path(path.c_str()));
  struct stat st;
  EXPECT_EQ(stat(dir.file("x/y").c_str(), &st), 0);
  EXPECT_TRUE(make_directory_path(path.c_str()));
  FILE *f = std::fopen(dir.file("file").c_str(), "w");
  std::fclose(f);
  EXPECT_FALSE(make_directory_path((dir.file("file") + "/sub").c_str()));
}

TEST_F(ProblemTest, MapFileReadOnly) {
  testsupport::scratch_dir dir;
  FILE *f = std::fopen(dir.file("empty").c_str(), "w");
  std::fclose(f);
  std::string empty = dir.file("empty");
  EXPECT_EQ(raised([&] { map_file_read_only(empty.c_str()); }), "file to mmap is empty");
  f = std::fopen(dir.file("data").c_str(), "w");
  std::fputs("abc", f);
  std::fclose(f);
  mapped_file m = map_file_read_only(dir.file("data").c_str());
  EXPECT_EQ(m.size(), 3u);
  EXPECT_EQ(std::string(static_cast<const char *>(m.data()), 3), "abc");
  std::string missing = dir.file("missing");
  EXPECT_EQ(raised([&] { map_file_read_only(missing.c_str()); }).rfind("open: ", 0), 0u);
}

struct PathBelowCase {
  const char *parent;
  const char *path;
  const char *rest;  // null: not below
};

TEST(PathBelow, Table) {
  const PathBelowCase cases[] = {
      {"/a", "/a//b", "b"},   {"/a", "/ab", nullptr}, {"/a/", "/a/b", "b"},
      {"/a", "/a/", nullptr}, {"", "x", "x"},         {"/a", "/b", nullptr},
  };
  for (const auto &c : cases) {
    const char *got = path_below(c.parent, c.path);
    if (c.rest)
      EXPECT_STREQ(got, c.rest) << c.parent << " " << c.path;
    else
      EXPECT_EQ(got, nullptr) << c.parent << " " << c.path;
  }
}

TEST_F(ProblemTest, AbspathAndTilde) {
  testsupport::scratch_dir dir;
  char *old = getcwd(nullptr, 0);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  char *cwd = getcwd(nullptr, 0);
  EXPECT_EQ(zek_abspath("a/b"), std::string(cwd) + "/a/b");
  ASSERT_EQ(chdir("/"), 0);
  EXPECT_EQ(zek_abspath("a/b"), "/a/b");
  EXPECT_EQ(zek_abspath("/x"), "/x");
  ASSERT_EQ(chdir(old), 0);
  std::free(cwd);
  std::free(old);
  EXPECT_NE(raised([] { zek_abspath(""); }).find("path != NULL"), std::string::npos);

  const char *home = std::getenv("HOME");
  if (home && *home) {
    EXPECT_EQ(zek_tilde_expand("~"), home);
  }
  EXPECT_EQ(raised([] { zek_tilde_expand("~no_such_user_zz9"); }),
            "Could not find a match for '~no_such_user_zz9'.");
}

TEST(Environment, CacheTempShell) {
  std::string saved_xdg = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  bool had_xdg = std::getenv("XDG_CACHE_HOME") != nullptr;
  setenv("XDG_CACHE_HOME", "/c", 1);
  EXPECT_EQ(standard_cache_dir(), "/c/zek");
  setenv("XDG_CACHE_HOME", "", 1);  // empty counts as unset
  const char *home = std::getenv("HOME");
  if (home && *home) {
    EXPECT_EQ(standard_cache_dir(), std::string(home) + "/.cache/zek");
  }
  if (had_xdg)
    setenv("XDG_CACHE_HOME", saved_xdg.c_str(), 1);
  else
    unsetenv("XDG_CACHE_HOME");
  std::vector<char> t = temp_file_template("/tmp/x");
  EXPECT_STREQ(t.data(), "/tmp/x-XXXXXX");
  EXPECT_TRUE(has_directory_separator("a/b"));
  EXPECT_FALSE(has_directory_separator("ab"));
}

TEST(ErrnoText, KnownAndUnknown) {
  EXPECT_STREQ(safe_errno_text(ENOENT), "No such file or directory");
  EXPECT_STREQ(safe_errno_text(123456), "(undocumented errno 123456)");
}

TEST_F(ProblemTest, SharedLibraryFailure) {
  EXPECT_EQ(raised([] {
              open_shared_library("/nonexistent/lib.so");
            }).rfind("Could not load /nonexistent/lib.so: ", 0),
            0u);
}

TEST(SignalState, SaveAndRestore) {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction old;
  sigaction(SIGUSR2, &ignore, &old);
  save_initial_signal_state(true);
  struct sigaction dfl = {};
  dfl.sa_handler = SIG_DFL;
  sigaction(SIGUSR2, &dfl, nullptr);
  restore_initial_signal_state();
  struct sigaction now;
  sigaction(SIGUSR2, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
  sigaction(SIGUSR2, &old, nullptr);
  reset_host_state();
}

// The state saved at start-up, not the debugger's own, reaches a child:
// a signal ignored at entry is ignored again, one the debugger ignores or
// handles later is back to default, and the mask is the one at entry.
TEST(SignalState, ChildGetsStateFoundAtStartUp) {
  struct sigaction saved_usr1, saved_usr2;
  sigaction(SIGUSR1, nullptr, &saved_usr1);
  sigaction(SIGUSR2, nullptr, &saved_usr2);
  sigset_t saved_mask;
  sigprocmask(SIG_SETMASK, nullptr, &saved_mask);

  struct sigaction action = {};
  action.sa_handler = SIG_IGN;
  sigaction(SIGUSR2, &action, nullptr);
  action.sa_handler = SIG_DFL;
  sigaction(SIGUSR1, &action, nullptr);
  sigset_t change;
  sigemptyset(&change);
  sigaddset(&change, SIGURG);
  sigprocmask(SIG_BLOCK, &change, nullptr);
  sigemptyset(&change);
  sigaddset(&change, SIGWINCH);
  sigprocmask(SIG_UNBLOCK, &change, nullptr);
  save_initial_signal_state(true);

  // What the debugger does afterwards.
  action.sa_handler = [](int) {};
  sigaction(SIGUSR2, &action, nullptr);
  action.sa_handler = SIG_IGN;
  sigaction(SIGUSR1, &action, nullptr);
  sigemptyset(&change);
  sigaddset(&change, SIGURG);
  sigprocmask(SIG_UNBLOCK, &change, nullptr);
  sigemptyset(&change);
  sigaddset(&change, SIGWINCH);
  sigprocmask(SIG_BLOCK, &change, nullptr);

  pid_t pid = fork();
  if (pid == 0) {
    restore_initial_signal_state_in_child();
    struct sigaction usr1, usr2;
    sigaction(SIGUSR1, nullptr, &usr1);
    sigaction(SIGUSR2, nullptr, &usr2);
    sigset_t mask;
    sigprocmask(SIG_SETMASK, nullptr, &mask);
    int wrong = (usr1.sa_handler != SIG_DFL) | (usr2.sa_handler != SIG_IGN) << 1 |
                (sigismember(&mask, SIGURG) != 1) << 2 | (sigismember(&mask, SIGWINCH) != 0) << 3;
    _exit(wrong);
  }
  ASSERT_GT(pid, 0);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "bits: 1 SIGUSR1, 2 SIGUSR2, 4 SIGURG, 8 SIGWINCH";

  sigaction(SIGUSR1, &saved_usr1, nullptr);
  sigaction(SIGUSR2, &saved_usr2, nullptr);
  sigprocmask(SIG_SETMASK, &saved_mask, nullptr);
  reset_host_state();
}

// A handler found at start-up is reported unless quiet; a sanitizer run
// time's own fault handlers are not inherited and are never reported.
TEST(SignalState, InheritedHandlerReported) {
  const struct {
    bool quiet;
    const char *report;
  } cases[] = {
      {false,
       "warning: Found custom handler for signal 10 (User defined signal 1) preinstalled.\n"
       "Some signal dispositions inherited from the environment (SIG_DFL/SIG_IGN)\n"
       "won't be propagated to spawned programs.\n"},
      {true, ""},
  };
  struct sigaction old, handler = {};
  handler.sa_handler = [](int) {};
  sigaction(SIGUSR1, &handler, &old);
  for (const auto &c : cases) {
    testing::internal::CaptureStderr();
    save_initial_signal_state(c.quiet);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report) << "quiet " << c.quiet;
  }
  sigaction(SIGUSR1, &old, nullptr);
  reset_host_state();
}

TEST(AlternateSignalStack, InstalledWhileInScope) {
  stack_t before, during, after;
  sigaltstack(nullptr, &before);
  {
    scoped_alternate_signal_stack scoped;
    ASSERT_TRUE(scoped.installed());
    sigaltstack(nullptr, &during);
    EXPECT_EQ(during.ss_size, 8192u);
    EXPECT_EQ(during.ss_flags, 0);
  }
  sigaltstack(nullptr, &after);
  EXPECT_EQ(after.ss_sp, before.ss_sp);
  EXPECT_EQ(after.ss_size, before.ss_size);
  EXPECT_EQ(after.ss_flags, before.ss_flags);
}

int overflow_depth(int n) {
  if (n < 0) return 0;
  volatile char pad[1024];
  pad[0] = static_cast<char>(n);
  return overflow_depth(n + 1) + pad[0];
}

// Overflows the stack, with an alternate signal stack or without, under a
// handler that exits 42 when it runs on the alternate stack.
[[noreturn]] void overflow_in_this_process(bool with_stack) {
  stack_t none = {};
  none.ss_flags = SS_DISABLE;
  sigaltstack(&none, nullptr);
  struct rlimit limit = {size_t{1} << 20, size_t{1} << 20};
  setrlimit(RLIMIT_STACK, &limit);
  struct sigaction action = {};
  action.sa_handler = [](int) {
    stack_t now;
    sigaltstack(nullptr, &now);
    _exit((now.ss_flags & SS_ONSTACK) ? 42 : 43);
  };
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_ONSTACK;
  sigaction(SIGSEGV, &action, nullptr);
  std::optional<scoped_alternate_signal_stack> scoped;
  if (with_stack) scoped.emplace();
  _exit(overflow_depth(0) == 0 ? 1 : 2);
}

// A stack overflow's fault reaches a handler that asks for the alternate
// stack only while one is installed; without it the process dies of it.
// The process is started afresh, not forked: a fork of a process whose
// earlier cases left threads may find the allocator locked for ever.
TEST(AlternateSignalStack, OverflowReachesHandler) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(overflow_in_this_process(true), ::testing::ExitedWithCode(42), "");
  EXPECT_EXIT(overflow_in_this_process(false), ::testing::KilledBySignal(SIGSEGV), "");
  GTEST_FLAG_SET(death_test_style, "fast");
}

}  // namespace
