// The base of targets that run programs on the debugger's host: its
// identity and fixed answers, "disconnect", host files for File-I/O, the
// wait-status conversion, leaving the stack when idle, the "native" target
// type, the terminal hand-over on a pseudo terminal, interrupting the
// program's process group and the agent switch.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "tests/support/scratch_dir.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/inferior_terminal.h"
#include "zek/inferior/waitstatus.h"
#include "zek/support/command_line.h"
#include "zek/target/inf_child.h"
#include "zek/target/target_hooks.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/fileio.h"
#include "zeksupport/signals.h"

namespace zektest {
namespace {

// The smallest host target: what a concrete one must supply does nothing.
class host_target final : public inf_child_target {
 public:
  void attach(const char *, int) override {}
  void fetch_registers(regcache *, int) override {}
  void store_registers(regcache *, int) override {}
  void create_inferior(const char *, const std::string &, char **, int) override {}
};

class InfChildTest : public UiTest {
 protected:
  void TearDown() override {
    current_inferior()->pid = 0;
    current_inferior()->terminal_state = TERMINAL_OURS;
    set_native_terminal_descriptor(STDIN_FILENO);
    UiTest::TearDown();
  }
  host_target target_;
  scoped_restore_target_stack restore_;
  testsupport::scratch_dir dir_{"zek-inf-child"};
};

TEST_F(InfChildTest, IdentityAndFixedAnswers) {
  const target_identity &id = target_.identity();
  EXPECT_STREQ(id.short_name, "native");
  EXPECT_STREQ(id.long_name, "Native process");
  EXPECT_STREQ(id.doc, "Native process (started by the \"run\" command).");
  EXPECT_EQ(target_.stratum(), process_stratum);
  EXPECT_TRUE(target_.supports_attach());
  EXPECT_TRUE(target_.supports_create_inferior());
  EXPECT_TRUE(target_.supports_run());
  EXPECT_TRUE(target_.supports_terminal_ours());
  EXPECT_EQ(target_.pid_to_exec_file(1234), nullptr);
}

TEST_F(InfChildTest, DisconnectRefusesAnArgumentAndOtherwisePopsTheTarget) {
  push_target_onto_stack(&target_);
  EXPECT_EQ(error_of([&] { target_.disconnect("now", 0); }), "Argument given to \"disconnect\".");
  EXPECT_TRUE(target_is_pushed(&target_));
  target_.disconnect(nullptr, 0);
  EXPECT_FALSE(target_is_pushed(&target_));
}

TEST_F(InfChildTest, HostFilesServeTheFileOperations) {
  std::string path = dir_.write("f", "hello, world");
  int error = 0;
  int fd = target_.open_file(nullptr, path.c_str(), FILEIO_O_RDWR, 0, false, &error);
  ASSERT_GE(fd, 0);
  EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  zek_byte buf[8] = {};
  EXPECT_EQ(target_.pread_file(fd, buf, 5, 7, &error), 5);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(buf), 5), "world");
  const zek_byte data[] = {'W'};
  EXPECT_EQ(target_.pwrite_file(fd, data, 1, 7, &error), 1);
  struct stat st;
  EXPECT_EQ(target_.fstat_file(fd, &st, &error), 0);
  EXPECT_EQ(st.st_size, 12);
  // A negative length is refused before the host is asked.
  error = 0;
  EXPECT_EQ(target_.pread_file(fd, buf, -1, 0, &error), -1);
  EXPECT_EQ(error, 22);
  error = 0;
  EXPECT_EQ(target_.pwrite_file(fd, data, -1, 0, &error), -1);
  EXPECT_EQ(error, 22);
  EXPECT_EQ(target_.close_file(fd, &error), 0);
  EXPECT_EQ(dir_.read("f"), "hello, World");
  // Failures give the File-I/O number of the host's error.
  EXPECT_EQ(target_.close_file(fd, &error), -1);
  EXPECT_EQ(error, 9);
  EXPECT_EQ(
      target_.open_file(nullptr, dir_.file("none").c_str(), FILEIO_O_RDONLY, 0, false, &error), -1);
  EXPECT_EQ(error, 2);
  EXPECT_EQ(target_.unlink_file(nullptr, dir_.file("none").c_str(), &error), -1);
  EXPECT_EQ(error, 2);
  EXPECT_EQ(target_.unlink_file(nullptr, path.c_str(), &error), 0);
  EXPECT_NE(access(path.c_str(), F_OK), 0);
}

TEST_F(InfChildTest, UnknownFlagsOrModesFailWithoutTouchingTheFileSystem) {
  std::string path = dir_.file("made");
  int error = 0;
  EXPECT_EQ(target_.open_file(nullptr, path.c_str(), FILEIO_O_CREAT | 0x10000, 0644, false, &error),
            -1);
  EXPECT_EQ(error, 22);
  error = 0;
  EXPECT_EQ(target_.open_file(nullptr, path.c_str(), FILEIO_O_CREAT | FILEIO_O_WRONLY, 01000, false,
                              &error),
            -1);
  EXPECT_EQ(error, 22);
  EXPECT_NE(access(path.c_str(), F_OK), 0);
}

TEST_F(InfChildTest, PositionedTransfersOnAPipeFail) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const zek_byte data[] = {'x'};
  int error = 0;
  EXPECT_EQ(target_.pwrite_file(fds[1], data, 1, 0, &error), -1);
  EXPECT_EQ(error, 29);
  close(fds[0]);
  close(fds[1]);
}

TEST_F(InfChildTest, ReadlinkGivesTheLinkTextOrAnError) {
  std::string link = dir_.file("l");
  ASSERT_EQ(symlink("some/where/else", link.c_str()), 0);
  int error = 0;
  std::optional<std::string> text = target_.readlink_file(nullptr, link.c_str(), &error);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "some/where/else");
  std::string plain = dir_.write("p", "x");
  EXPECT_FALSE(target_.readlink_file(nullptr, plain.c_str(), &error).has_value());
  EXPECT_EQ(error, 22);
}

struct status_row {
  int host;
  target_waitkind kind;
  int value;
};

TEST_F(InfChildTest, HostWaitStatuses) {
  const status_row rows[] = {
      {0, TARGET_WAITKIND_EXITED, 0},
      {3 << 8, TARGET_WAITKIND_EXITED, 3},
      {(SIGTRAP << 8) | 0x7f, TARGET_WAITKIND_STOPPED, zek_signal_from_host(SIGTRAP)},
      {SIGKILL, TARGET_WAITKIND_SIGNALLED, zek_signal_from_host(SIGKILL)},
      {0x80 | SIGSEGV, TARGET_WAITKIND_SIGNALLED, zek_signal_from_host(SIGSEGV)},
  };
  for (const status_row &row : rows) {
    target_waitstatus status;
    host_status_to_waitstatus(&status, row.host);
    EXPECT_EQ(status.kind, row.kind) << row.host;
    EXPECT_EQ(status.value, row.value) << row.host;
  }
}

TEST_F(InfChildTest, MourningTheLastProcessLeavesTheStack) {
  push_target_onto_stack(&target_);
  ASSERT_FALSE(native_target_opened_explicitly());
  // The mourned process no longer counts as one.
  current_inferior()->pid = 4242;
  target_.mourn_inferior();
  EXPECT_EQ(current_inferior()->pid, 0);
  EXPECT_FALSE(target_is_pushed(&target_));
}

// Registering the native target is for the whole run: each case is a
// child process of its own.
TEST_F(InfChildTest, TheNativeTypeOpensAndStaysOpenWhenIdle) {
  EXPECT_EXIT(
      {
        static host_target native;
        register_native_target(&native);
        int bad = get_native_target() == &native ? 0 : 1;
        execute_command("target native", 1);
        if (!target_is_pushed(&native)) bad |= 2;
        if (!native_target_opened_explicitly()) bad |= 4;
        if (out_.string() != "Done.  Use the \"run\" command to start a process.\n") bad |= 8;
        native.mourn_inferior();
        if (!target_is_pushed(&native)) bad |= 16;
        remove_target_from_stack(&native);
        if (native_target_opened_explicitly()) bad |= 32;
        _exit(bad);
      },
      ::testing::ExitedWithCode(0), "");
}

// A pseudo terminal stands for the debugger's terminal.
class InfChildTerminalTest : public InfChildTest {
 protected:
  void SetUp() override {
    InfChildTest::SetUp();
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    termios t;
    ASSERT_EQ(tcgetattr(slave_, &t), 0);
    t.c_lflag |= ICANON | ECHO;
    ASSERT_EQ(tcsetattr(slave_, TCSANOW, &t), 0);
    set_native_terminal_descriptor(slave_);
    // Never a process of this machine: the group hand-over fails quietly.
    current_inferior()->pid = 0x7ffffff0;
  }
  void TearDown() override {
    close(slave_);
    close(master_);
    InfChildTest::TearDown();
  }
  tcflag_t local_modes() {
    termios t;
    EXPECT_EQ(tcgetattr(slave_, &t), 0);
    return t.c_lflag & (ICANON | ECHO);
  }
  // What the program does to the terminal while it holds it.
  void program_goes_raw() {
    termios t;
    ASSERT_EQ(tcgetattr(slave_, &t), 0);
    t.c_lflag &= ~(ICANON | ECHO);
    ASSERT_EQ(tcsetattr(slave_, TCSANOW, &t), 0);
  }
  int master_ = -1, slave_ = -1;
};

TEST_F(InfChildTerminalTest, EachSideGetsItsOwnSettingsBack) {
  target_.terminal_init();
  target_.terminal_inferior();
  program_goes_raw();
  target_.terminal_save_inferior();
  target_.terminal_ours();
  EXPECT_EQ(local_modes(), ICANON | ECHO);
  target_.terminal_inferior();
  EXPECT_EQ(local_modes(), 0u);
  target_.terminal_ours_for_output();
  EXPECT_EQ(local_modes(), ICANON | ECHO);
}

// A mode change of the debugger's own (the text windows going full screen)
// is what it gets back after the program once it re-saves its settings.
TEST_F(InfChildTerminalTest, ReSavedSettingsAreTheOnesTakenBack) {
  target_.terminal_init();
  program_goes_raw();
  save_terminal_state();
  termios t;
  ASSERT_EQ(tcgetattr(slave_, &t), 0);
  t.c_lflag |= ICANON | ECHO;
  ASSERT_EQ(tcsetattr(slave_, TCSANOW, &t), 0);
  target_.terminal_ours();
  EXPECT_EQ(local_modes(), 0u);
}

TEST_F(InfChildTerminalTest, InfoShowsTheSavedSettingsOnlyWhenThereAreSome) {
  target_.terminal_info(nullptr, 1);
  EXPECT_EQ(out_.string(), "No saved terminal information.\n");
  target_.terminal_init();
  out_.clear();
  target_.terminal_info(nullptr, 1);
  EXPECT_NE(out_.string().find("process group 2147483632"), std::string::npos) << out_.string();
}

// A child in a process group of its own that waits to be interrupted
// (an alarm ends it if nothing comes).
pid_t waiting_child() {
  // The child is born with the default interrupt action: a handler an
  // earlier case installed would catch the interrupt in it.
  struct sigaction dfl = {}, old = {};
  dfl.sa_handler = SIG_DFL;
  sigaction(SIGINT, &dfl, &old);
  pid_t pid = fork();
  if (pid != 0) sigaction(SIGINT, &old, nullptr);
  if (pid == 0) {
    setpgid(0, 0);
    alarm(60);
    for (;;) pause();
  }
  setpgid(pid, pid);
  return pid;
}

int end_signal(pid_t pid) {
  int status = 0;
  pid_t got;
  // A child-exit handler installed by an earlier case interrupts the wait.
  while ((got = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  if (got != pid) return -1;
  return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

TEST_F(InfChildTest, InterruptReachesTheProgramsGroup) {
  pid_t child = waiting_child();
  ASSERT_GT(child, 0);
  current_inferior()->pid = child;
  target_.interrupt();
  EXPECT_EQ(end_signal(child), SIGINT);
}

TEST_F(InfChildTest, CtrlCGoesToTheProgramHoldingTheTerminal) {
  pid_t child = waiting_child();
  ASSERT_GT(child, 0);
  current_inferior()->pid = child;
  target_.pass_ctrlc();
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, WNOHANG), 0);
  current_inferior()->terminal_state = TERMINAL_IS_INFERIOR;
  target_.pass_ctrlc();
  EXPECT_EQ(end_signal(child), SIGINT);
}

TEST_F(InfChildTest, TheAgentIsUsedOnlyWhenItsLibraryIsLoaded) {
  EXPECT_FALSE(target_.can_use_agent());
  EXPECT_FALSE(target_.use_agent(true));
  struct : agent_interface {
    bool loaded = false, setting = false;
    bool agent_library_loaded() override { return loaded; }
    void set_use_agent(bool use) override { setting = use; }
  } agent;
  scoped_hooks<agent_interface> installed(agent);
  bool &loaded = agent.loaded;
  const bool &setting = agent.setting;
  EXPECT_FALSE(target_.use_agent(true));
  EXPECT_FALSE(setting);
  loaded = true;
  EXPECT_TRUE(target_.can_use_agent());
  EXPECT_TRUE(target_.use_agent(true));
  EXPECT_TRUE(setting);
  EXPECT_TRUE(target_.use_agent(false));
  EXPECT_FALSE(setting);
}

}  // namespace
}  // namespace zektest
