// Tests of the temporaries an ending signal removes: each signal removes
// what is remembered (files, then the directory they are in) and not what
// was forgotten, and ends the process by that signal; one ignored at start
// stays ignored; one that comes while a temporary is made waits for it to
// be remembered; threads started in the hold never take the signals.  The
// signals are raised in a forked child, so that the test program keeps its
// own dispositions.
#include "libmoru/signal_cleanup.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/param_name.h"
#include "tests/support/scratch_dir.h"

namespace {

// The wait status of a child that runs BODY and then exits with 0.
int in_child(const std::function<void()> &body) {
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    // SIGQUIT would leave a core file.
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    body();
    _exit(0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return status;
}

std::vector<std::string> entries(const std::string &dir) {
  std::vector<std::string> names;
  if (DIR *d = opendir(dir.c_str())) {
    while (const dirent *e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
        names.push_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void make_file(const std::string &path) {
  if (FILE *f = std::fopen(path.c_str(), "w")) std::fclose(f);
}

struct ending_signal {
  const char *name;
  int number;
};

class SignalCleanup : public testing::TestWithParam<ending_signal> {};

TEST_P(SignalCleanup, RemovesWhatIsRememberedAndEndsByTheSignal) {
  testsupport::scratch_dir dir;
  const int sig = GetParam().number;
  const std::string kept = dir.file("kept");
  std::string temporary = dir.file("tmpXXXXXX");
  std::string directory = dir.file("dirXXXXXX");
  int status = in_child([&] {
    signal(sig, SIG_DFL);
    make_file(kept);
    remember_pending_path(kept.c_str());
    int fd = make_pending_temporary(temporary.data());
    if (fd < 0) _exit(10);
    close(fd);
    if (make_pending_directory(directory.data()) == nullptr) _exit(11);
    // A name no file has yet: remembered, then made.
    std::string member = directory + "/member.o";
    remember_pending_path(member.c_str());
    make_file(member);
    forget_pending_path(kept.c_str());
    raise(sig);
    _exit(12);
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(WTERMSIG(status), sig);
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"kept"});
}

TEST_P(SignalCleanup, ASignalIgnoredAtStartStaysIgnored) {
  testsupport::scratch_dir dir;
  const int sig = GetParam().number;
  std::string temporary = dir.file("tmpXXXXXX");
  int status = in_child([&] {
    signal(sig, SIG_IGN);
    int fd = make_pending_temporary(temporary.data());
    if (fd < 0) _exit(10);
    close(fd);
    raise(sig);
    _exit(3);
  });
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(entries(dir.path()).size(), 1u);
}

const ending_signal ending_signals[] = {
    {"INT", SIGINT}, {"TERM", SIGTERM}, {"HUP", SIGHUP}, {"QUIT", SIGQUIT}, {"PIPE", SIGPIPE}};

INSTANTIATE_TEST_SUITE_P(Signals, SignalCleanup, testing::ValuesIn(ending_signals),
                         testsupport::param_names(&ending_signal::name));

// The signal comes between making the temporary and remembering it, as it
// could in a tool: the hold keeps it until the temporary is remembered.
TEST(SignalCleanupHold, ASignalWhileATemporaryIsMadeWaitsUntilItIsRemembered) {
  testsupport::scratch_dir dir;
  std::string temporary = dir.file("tmpXXXXXX");
  int status = in_child([&] {
    signal(SIGTERM, SIG_DFL);
    {
      ending_signals_held held;
      int fd = mkstemp(temporary.data());
      if (fd < 0) _exit(10);
      close(fd);
      raise(SIGTERM);
      remember_pending_path(temporary.c_str());
    }
    _exit(12);
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_TRUE(entries(dir.path()).empty());
}

// A run that ends on an error removes what it still remembers as a
// signal would: the files in a temporary directory, then the directory.
TEST(SignalCleanupOnError, RemovesWhatIsRememberedAndForgetsIt) {
  testsupport::scratch_dir dir;
  const std::string kept = dir.file("kept");
  std::string directory = dir.file("dirXXXXXX");
  int status = in_child([&] {
    if (make_pending_directory(directory.data()) == nullptr) _exit(10);
    std::string member = directory + "/member.o";
    remember_pending_path(member.c_str());
    make_file(member);
    remove_pending_paths();
    // Nothing is left to remove: a file made later under a forgotten name
    // stays through a second removal.
    make_file(kept);
    remove_pending_paths();
    _exit(0);
  });
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"kept"});
}

// A scratch directory goes with the files a child made in it unasked,
// whether a signal ends the run or the run removes it.
TEST(SignalCleanupScratch, GoesWithTheFilesInIt) {
  for (bool by_signal : {true, false}) {
    testsupport::scratch_dir dir;
    std::string scratch = dir.file("scratchXXXXXX");
    int status = in_child([&] {
      signal(SIGQUIT, SIG_DFL);
      if (make_pending_scratch_directory(scratch.data()) == nullptr) _exit(10);
      make_file(scratch + "/symbolizer-input-a");
      make_file(scratch + "/symbolizer-output-b");
      if (by_signal) raise(SIGQUIT);
      remove_pending_path(scratch.c_str());
      _exit(0);
    });
    if (by_signal) {
      ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
      EXPECT_EQ(WTERMSIG(status), SIGQUIT);
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
      EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{}) << "by signal " << by_signal;
  }
}

// A child writing a remembered file gets the signal and is waited for
// before the files go, so that it cannot make one again after; a file
// remembered as it was is removed only if it changed.
TEST(SignalCleanupChildren, TheChildEndsBeforeItsFilesGo) {
  testsupport::scratch_dir dir;
  const std::string written = dir.file("written.s");
  const std::string unchanged = dir.file("unchanged.o");
  const std::string rewritten = dir.file("rewritten.o");
  const std::string done = dir.file("child-done");
  make_file(unchanged);
  make_file(rewritten);
  int status = in_child([&] {
    signal(SIGTERM, SIG_DFL);
    remember_pending_path(written.c_str());
    remember_pending_output(unchanged.c_str());
    remember_pending_output(rewritten.c_str());
    int ready[2];
    if (pipe(ready) != 0) _exit(10);
    pid_t writer = fork();
    if (writer == 0) {
      // Writes its file, says so, and makes it again once its parent's
      // handler would have removed it, unless the signal ends it first.
      make_file(written);
      if (FILE *f = std::fopen(rewritten.c_str(), "w")) {
        std::fputs("new", f);
        std::fclose(f);
      }
      if (write(ready[1], "x", 1) != 1) _exit(1);
      pause();
      make_file(done);
      _exit(0);
    }
    close(ready[1]);
    char byte;
    if (writer < 0 || read(ready[0], &byte, 1) != 1) _exit(11);
    if (!remember_pending_child(writer)) _exit(12);
    raise(SIGTERM);
    _exit(13);
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"unchanged.o"});
}

// A run that cannot go on ends at once from a helper thread, its
// temporaries gone, with the status it gives.
TEST(SignalCleanupOnError, EndingAtOnceRemovesWhatIsRemembered) {
  testsupport::scratch_dir dir;
  std::string temporary = dir.file("tmpXXXXXX");
  int status = in_child([&] {
    int fd = make_pending_temporary(temporary.data());
    if (fd < 0) _exit(10);
    close(fd);
    std::thread helper([] { end_removing_pending_paths(3); });
    helper.join();
    _exit(12);
  });
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_TRUE(entries(dir.path()).empty());
}

TEST(SignalCleanupHold, AThreadStartedInTheHoldKeepsTheSignalsHeld) {
  sigset_t before, in_thread, after;
  pthread_sigmask(SIG_BLOCK, nullptr, &before);
  {
    ending_signals_held held;
    std::thread helper([&] { pthread_sigmask(SIG_BLOCK, nullptr, &in_thread); });
    helper.join();
  }
  pthread_sigmask(SIG_BLOCK, nullptr, &after);
  for (const ending_signal &s : ending_signals) {
    EXPECT_EQ(sigismember(&in_thread, s.number), 1) << s.name;
    EXPECT_EQ(sigismember(&after, s.number), sigismember(&before, s.number)) << s.name;
  }
}

}  // namespace
