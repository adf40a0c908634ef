// The execution commands over a fake live process: kill and detach
// bookkeeping, the refusals of the common prologue, continue's arguments,
// queue-signal, info program, the register lines and their columns, the
// background suffix and the argument quoting for a shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/arch/sparc_tdep.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/cli_out.h"
#include "zek/infrun/infcmd.h"
#include "zek/inferior/inferior.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/warnings.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/top/top.h"
#include "zeksupport/errors.h"

namespace zektest {
namespace {

// A live process for every inferior with a pid: it can be killed and
// detached, and it keeps a log of both.
class live_target : public register_target {
 public:
  // A ptid without a process, pid 0, gets no execution from this target; after a kill or detach
  // the inferior therefore counts as not running.
  bool supplies_execution(ptid_t ptid) override { return ptid.pid != 0; }
  bool supplies_stack() override { return current_inferior()->pid != 0; }
  bool can_async_p() override { return true; }
  void kill() override {
    // The pid is logged before the selection is dropped, because inferior_ptid no longer holds it
    // afterwards. The inferior itself is also fetched first and then passed on to exit_inferior.
    log.push_back("kill " + std::to_string(inferior_ptid.pid));
    inferior *inf = current_inferior();
    switch_to_no_thread();
    exit_inferior(inf);
  }
  void detach(inferior *inf, int) override {
    // Logged first, since detach_inferior sets the inferior's pid to 0. The unnamed second
    // argument is ignored.
    log.push_back("detach " + std::to_string(inf->pid));
    switch_to_no_thread();
    detach_inferior(inf);
  }
  std::vector<std::string> log;
};

// Stands in for the user at a confirmation question; 0 is the answer no.
int answer_no(const char *, va_list) { return 0; }

// Another inferior in the current program space, with a process and one
// thread when PID is not 0.
inferior *new_inferior(int pid) {
  // Created without a process so that the spaces are in place before the pid is set. The thread
  // comes last, as it is attached to the inferior through that pid.
  inferior *inf = create_inferior_object(0);
  inf->pspace = current_program_space();
  inf->aspace = inf->pspace->aspace;
  if (pid != 0) {
    set_inferior_process(inf, pid);
    add_thread_silent(ptid_t{pid, 1, 0});
  }
  return inf;
}

// Counts how often the detached hook is called while the object is installed.
struct counted_detaches : attach_detach_hooks {
  void detached() override { ++calls; }
  int calls = 0;
};

// Warnings start on a line of their own here ("\nwarning: ").
class InfcmdTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    reset_signal_tables();
    cli_styling = false;
    // No questions by default, and no limit on the screen size, so that neither a confirmation nor
    // the pager gets into the compared output. Tests about questions turn confirm on again
    // themselves.
    zek_session.confirm = false;
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    // The info, set and show prefixes have to exist before the initializers below run, because
    // those add their subcommands to these lists.
    add_prefix_command("info", class_status, no_op_command_handler, "Prefix.", &cli_lists.infolist,
                       "info ", 0, &cli_lists.cmdlist);
    add_prefix_command("set", class_support, no_op_command_handler, "Prefix.", &cli_lists.setlist,
                       "set ", 0, &cli_lists.cmdlist);
    add_prefix_command("show", class_support, no_op_command_handler, "Prefix.", &cli_lists.showlist,
                       "show ", 0, &cli_lists.cmdlist);
    _initialize_infcmd();
    init_inferior_commands();
    // The unwinder is prepended to a copy, so the architecture shared through the base fixture
    // keeps its own unwinders.
    farch_ = frameless_copy_of(arch_.get());
    prepend_frame_unwinder(farch_.get(), &fake_unwind);
    stack_.levels = {{0x8000, 0x1000, 0}};
    symbols_ = std::make_unique<symtab_fake>();
    // The symbol covers 0x1100 up to 0x1200, and the pc register is set to its first address.
    symbols_->add_msym("f1", nullptr, 0x1100, 0x100)->has_size = true;
    target_.set(SPARC32_PC_REGNUM, 0x1100);
    // Built last because it takes the architecture, the target and the stack that were filled
    // above.
    frames_ = std::make_unique<scoped_fake_frames>(farch_.get(), &target_, &stack_);
  }
  void TearDown() override {
    // Taken down in the opposite order of SetUp: the frames use the symbols and the architecture
    // copy, so they go first.
    frames_.reset();
    symbols_.reset();
    farch_.reset();
    zek_session_reset();
    reset_signal_tables();
    // These globals are changed directly by single tests and are put back here, so that a test
    // that fails halfway doesn't affect the next one.
    run_control.non_stop = false;
    event_printing.print_inferior_events = true;
    zek_warnings.deprecated_query_hook = nullptr;
    // The sublists come before the lists that hold their prefixes, and the top-level command list
    // is cleared last.
    for (cmd_list *l :
         {&cli_lists.setprintlist, &cli_lists.showprintlist, &cli_lists.unsetlist,
          &cli_lists.killlist, &cli_lists.detachlist, &cli_lists.maintenanceinfolist,
          &cli_lists.setlist, &cli_lists.showlist, &cli_lists.infolist, &cli_lists.cmdlist})
      clear_command_list(l);
    TypeTest::TearDown();
  }
  std::string run(const char *line, int from_tty = 0) {
    // Both buffers are emptied first, so the result belongs to this one command. Normal output
    // comes before error output whatever the order of writing, and a thrown message follows at the
    // end after "error: ".
    out_.clear();
    err_.clear();
    try {
      execute_command(line, from_tty);
    } catch (const zek_exception &ex) {
      return out_.string() + err_.string() + "error: " + ex.what();
    }
    return out_.string() + err_.string();
  }
  thread_info *thread() { return frames_->thread(); }

  live_target target_;
  fake_stack stack_;
  std::unique_ptr<zekarch> farch_;
  std::unique_ptr<symtab_fake> symbols_;
  std::unique_ptr<scoped_fake_frames> frames_;
  std::unique_ptr<cli_ui_out> builder_;
};

TEST_F(InfcmdTest, KillEndsTheProcessAndItsThreads) {
  // The process with pid 42000 comes with the fake frames, so a test has a live inferior 1 without
  // starting anything.
  EXPECT_EQ(run("kill"), "[Inferior 1 (process 42000) killed]\n");
  EXPECT_EQ(target_.log, std::vector<std::string>{"kill 42000"});
  EXPECT_EQ(current_inferior()->pid, 0);
  EXPECT_FALSE(any_thread_exists());
  // The first kill left the inferior without a process, so the same command is now refused before
  // it reaches the target.
  EXPECT_EQ(run("kill"), "error: The program is not being run.");
}

TEST_F(InfcmdTest, KillAnsweredNoKeepsTheProcess) {
  zek_session.confirm = true;
  // An interactive console, so that the question reaches the hook.
  console_->stdin_stream = console_->instream;
  console_->interactive_mode = 1;
  zek_warnings.deprecated_query_hook = answer_no;
  // The 1 marks the command as typed at a terminal. The refusal is raised as an error before the
  // target is asked, hence the empty log.
  EXPECT_EQ(run("kill", 1), "error: Not confirmed.");
  EXPECT_TRUE(target_.log.empty());
  EXPECT_EQ(current_inferior()->pid, 42000);
}

TEST_F(InfcmdTest, KillIsQuietWithoutInferiorEvents) {
  // Silences the message alone; the log shows that the process is killed all the same.
  event_printing.print_inferior_events = false;
  EXPECT_EQ(run("kill"), "");
  EXPECT_EQ(target_.log, std::vector<std::string>{"kill 42000"});
}

TEST_F(InfcmdTest, DetachLetsTheProcessGo) {
  counted_detaches detaches;
  // The counter is installed for the rest of the test. It declares no other hook, so it counts
  // completed detaches and nothing else.
  scoped_hooks<attach_detach_hooks> told(detaches);
  EXPECT_EQ(run("detach"), "[Inferior 1 (process 42000) detached]\n");
  EXPECT_EQ(target_.log, std::vector<std::string>{"detach 42000"});
  EXPECT_EQ(current_inferior()->pid, 0);
  EXPECT_EQ(detaches.calls, 1);
  EXPECT_EQ(run("detach"), "error: The program is not being run.");
}

TEST_F(InfcmdTest, UnsetEnvironmentAnsweredNoKeepsEverything) {
  inferior_environment &env = current_inferior()->environment;
  env.set_variable("KEPT", "1");
  zek_session.confirm = true;
  console_->stdin_stream = console_->instream;
  console_->interactive_mode = 1;
  zek_warnings.deprecated_query_hook = answer_no;
  // Unlike kill, this command returns silently when the answer is no, so the output is empty and
  // the variable must be checked to see the effect.
  EXPECT_EQ(run("unset environment", 1), "") << "a refusal is no error";
  EXPECT_STREQ(env.lookup("KEPT"), "1");
  // Confirm and the hook are still set to refuse, but without a terminal nothing is asked and the
  // whole environment is cleared.
  EXPECT_EQ(run("unset environment"), "") << "not from a terminal: no question";
  EXPECT_EQ(env.lookup("KEPT"), nullptr);
}

TEST_F(InfcmdTest, APrologueRefusesARunningOrExitedThread) {
  // The arguments are not the reason for the refusal: the state of the selected thread is checked
  // first, so each command gives the same message.
  const char *const commands[] = {"continue", "jump 3", "signal 0", "queue-signal 0"};
  thread()->state = THREAD_RUNNING;
  for (const char *c : commands)
    EXPECT_EQ(run(c), "error: Cannot execute this command while the selected thread is running.")
        << c;
  thread()->state = THREAD_EXITED;
  for (const char *c : commands)
    EXPECT_EQ(run(c), "error: Cannot execute this command without a live selected thread.") << c;
  // The state was forced by hand on a thread the fixture still uses, so it goes back to stopped
  // before the frames are taken down.
  thread()->state = THREAD_STOPPED;
}

TEST_F(InfcmdTest, ContinueArguments) {
  EXPECT_EQ(run("continue -a"), "error: `-a' is meaningless in all-stop mode.");
  // In all-stop mode -a is refused outright; non-stop mode is needed to reach the check of -a
  // against a count.
  run_control.non_stop = true;
  EXPECT_EQ(run("continue -a 3"),
            "error: Can't resume all threads and specify proceed count simultaneously.");
  EXPECT_EQ(run("continue -ax"),
            "error: Can't resume all threads and specify proceed count simultaneously.")
      << "text right after -a is a count";
  run_control.non_stop = false;
  std::string said = run("continue 3", 1);
  // Compares the beginning alone, since the command goes on after dropping the count and may add
  // more text. The thread has not stopped at a breakpoint, so there is nothing the 3 could apply
  // to.
  EXPECT_EQ(said.rfind("Not stopped at any breakpoint; argument ignored.\n", 0), 0u) << said;
}

TEST_F(InfcmdTest, QueueSignalSetsTheThreadsSignal) {
  // Sets the signal to not being passed on, so that queueing it by name fails although the name is
  // valid.
  set_signal_program(ZEK_SIGNAL_USR2, 0);
  const struct {
    const char *line;
    const char *said;
    int signal;
  } cases[] = {
      {"queue-signal SIGUSR1", "", ZEK_SIGNAL_USR1},
      {"queue-signal 1", "", ZEK_SIGNAL_HUP},
      {"queue-signal 0", "", ZEK_SIGNAL_0},
      {"queue-signal SIGUSR2", "error: Signal handling set to not pass this signal to the program.",
       ZEK_SIGNAL_0},
      {"queue-signal 16",
       "error: Only signals 1-15 are valid as numeric signals.\nUse \"info signals\" for a list of "
       "symbolic signals.",
       ZEK_SIGNAL_0},
      {"queue-signal", "error: Argument required (signal number).", ZEK_SIGNAL_0},
  };
  // The rows share one thread and depend on their order. "queue-signal 0" replaces the SIGHUP of
  // the row before, and the failing rows after it must leave that ZEK_SIGNAL_0 in place.
  for (const auto &c : cases) {
    EXPECT_EQ(run(c.line), c.said) << c.line;
    EXPECT_EQ(thread()->suspend.stop_signal, c.signal) << c.line;
  }
}

TEST_F(InfcmdTest, SignalChecksItsNumberFirst) {
  run_control.non_stop = true;
  // In the background: nothing blocks the command line first.
  EXPECT_EQ(run("signal 16 &"),
            "error: Only signals 1-15 are valid as numeric signals.\nUse \"info signals\" for a "
            "list of symbolic signals.");
  // The background sign is stripped before the argument is read, so "signal &" counts as having no
  // argument at all.
  EXPECT_EQ(run("signal &"), "error: Argument required (signal number).");
}

TEST_F(InfcmdTest, InfoProgramTellsWhyTheThreadStopped) {
  // In non-stop mode the command reports on the selected thread, which lets the test set the stop
  // data on it directly.
  run_control.non_stop = true;
  thread()->suspend.stop_pc = 0x1234;
  thread()->suspend.stop_signal = ZEK_SIGNAL_SEGV;
  EXPECT_EQ(run("info program"),
            "Program stopped at 0x1234.\nIt stopped with signal SIGSEGV, Segmentation fault.\n");
  // The signal is still SIGSEGV, but a finished step takes precedence over it in the report. The 1
  // for a terminal adds the hint about further commands.
  thread()->control.stopped_by_step = 1;
  EXPECT_EQ(run("info program", 1),
            "Program stopped at 0x1234.\nIt stopped after being stepped.\nType \"info stack\" or "
            "\"info registers\" for more information.\n");
  thread()->state = THREAD_RUNNING;
  EXPECT_EQ(run("info program"), "error: Selected thread is running.");
  // In all-stop mode the thread of the last wait is used instead of the selected one, and this
  // test has never waited.
  run_control.non_stop = false;
  EXPECT_EQ(run("info program"), "error: No selected thread.")
      << "no wait has been seen in all-stop mode";
}

TEST_F(InfcmdTest, RegisterLinesKeepTheirColumns) {
  // 0x1234 is 4660 in decimal. 0xffffffff is shown as -1 because the register is read as a signed
  // 32-bit number, and 0x3fc00000 is 1.5 as a single-precision float.
  target_.set(SPARC_O0_REGNUM, 0x1234);
  target_.set(SPARC_G1_REGNUM, 0xffffffff);
  target_.set(SPARC_F0_REGNUM, 0x3fc00000);
  // The stack pointer of SPARC is o6, six after o0. As an address it has the same hexadecimal text
  // in both columns.
  target_.set(SPARC_O0_REGNUM + 6, 0x8000);
  // The value begins 15 characters into the line and the second form 35. Registers are printed one
  // after another, so in the last row o0 is already out when the lone "$" fails.
  const struct {
    const char *line;
    const char *expected;
  } cases[] = {
      {"info registers o0", "o0             0x1234              4660\n"},
      {"info registers $g1 o0",
       "g1             0xffffffff          -1\no0             0x1234              4660\n"},
      {"info registers sp", "sp             0x8000              0x8000\n"},
      {"info registers f0", "f0             1.5                 (raw 0x3fc00000)\n"},
      // Not supplied by the target: no second form.
      {"info registers npc", "npc            <unavailable>\n"},
      {"info registers nosuch", "error: Invalid register `nosuch'"},
      {"info registers o0 $",
       "o0             0x1234              4660\nerror: Missing register name"},
  };
  for (const auto &c : cases) EXPECT_EQ(run(c.line), c.expected) << c.line;
}

TEST_F(InfcmdTest, RegisterGroupsByPrefix) {
  std::string general = run("info registers");
  // The leading newline ties the match to the start of a line, so a name inside another line can't
  // satisfy it.
  EXPECT_NE(general.find("\no0             0x0 "), std::string::npos) << general;
  EXPECT_EQ(general.find("\nf0 "), std::string::npos) << "float registers are not general";
  // "fl" is no register name but a prefix of the float group, so the whole group is printed,
  // beginning with f0.
  std::string floats = run("info registers fl");
  EXPECT_EQ(floats.rfind("f0             0                   (raw 0x00000000)\n", 0), 0u) << floats;
  EXPECT_EQ(floats.find("o0"), std::string::npos) << floats;
}

TEST_F(InfcmdTest, KillInferiorsSkipsThoseWithoutAProcess) {
  // Inferior 2 has no process, 3 has one and 4 does not exist. The range 2-4 thus meets all three
  // cases, and a warning does not stop the ones after it.
  new_inferior(0);
  inferior *three = new_inferior(43000);
  EXPECT_EQ(run("kill inferiors 2-4"),
            "\nwarning: Inferior ID 2 is not running.\n\nwarning: Inferior ID 4 not known.\n");
  EXPECT_EQ(target_.log, std::vector<std::string>{"kill 43000"});
  EXPECT_EQ(three->pid, 0);
  EXPECT_EQ(find_inferior_by_number(1)->pid, 42000) << "inferior 1 was not in the list";
  // Inferior 3 is still in the list after the kill, so it is reported as not running and not as
  // unknown.
  EXPECT_EQ(run("detach inferiors 3"), "\nwarning: Inferior ID 3 is not running.\n");
}

TEST_F(InfcmdTest, DetachInferiorsDetachesEach) {
  new_inferior(43000);
  EXPECT_EQ(run("detach inferiors 1 2"),
            "[Inferior 1 (process 42000) detached]\n[Inferior 2 (process 43000) detached]\n");
  // The inferiors are handled in the order given. Each is made current in turn, since the target's
  // log shows one call for each pid.
  EXPECT_EQ(target_.log, (std::vector<std::string>{"detach 42000", "detach 43000"}));
}

TEST_F(InfcmdTest, SwitchingToAnInferiorWithAProcessSelectsItsThread) {
  inferior *two = new_inferior(43000);
  thread_info *t = any_thread_of_inferior(two);
  EXPECT_EQ(run("inferior 2"), "");
  EXPECT_EQ(current_inferior(), two);
  EXPECT_EQ(inferior_thread(), t);
  // Inferior 2 is both current and active here, and being current is checked first. After the
  // switch to inferior 1 the process alone is enough to keep it from being removed.
  EXPECT_EQ(run("remove-inferiors 2"), "\nwarning: Can not remove current inferior 2.\n");
  EXPECT_EQ(run("inferior 1"), "");
  EXPECT_EQ(run("remove-inferiors 2"), "\nwarning: Can not remove active inferior 2.\n");
  EXPECT_EQ(find_inferior_by_number(2), two);
}

TEST(StripBackgroundSuffix, Cases) {
  const struct {
    const char *text;
    const char *rest;  // null: none
    bool background;
  } cases[] = {
      {nullptr, nullptr, false}, {"", nullptr, false},   {"a b", "a b", false},
      {"a b &", "a b", true},    {"&", nullptr, true},   {"a \t&", "a", true},
      {"a&b", "a&b", false},     {"  &", nullptr, true},
  };
  for (const auto &c : cases) {
    // Starts as the opposite of the expected value, so a path that fails to write the flag,
    // including the one for a null text, is noticed.
    bool background = !c.background;
    // No value comes back when nothing is left after stripping: "&" and "  &" give none, while "a
    // \t&" gives "a". The sign counts only at the end, so "a&b" passes unchanged.
    std::optional<std::string> rest = strip_background_suffix(c.text, &background);
    EXPECT_EQ(background, c.background) << (c.text ? c.text : "(null)");
    EXPECT_EQ(rest.has_value(), c.rest != nullptr) << (c.text ? c.text : "(null)");
    if (rest && c.rest) {
      EXPECT_EQ(*rest, c.rest);
    }
  }
}

TEST(ConstructInferiorArguments, ForAShellAndWithout) {
  // Writable arrays, because the function takes char ** and string literals can't be used for
  // that.
  char a[] = "a", bc[] = "b c", empty[] = "", dollar[] = "x$y", lines[] = "l1\nl2", star[] = "*";
  char *argv[] = {a, bc, empty, dollar, lines, star};
  // For a shell, the space, "$" and "*" get a backslash and an empty argument becomes ''. The
  // newline is put in single quotes instead, because a shell removes a backslash followed by a
  // newline.
  EXPECT_EQ(construct_inferior_arguments(6, argv, true), "a b\\ c '' x\\$y l1'\n'l2 \\*");
  char *plain[] = {a, dollar, star};
  // Without a shell nothing would undo the quoting, so special characters are passed as they are.
  EXPECT_EQ(construct_inferior_arguments(3, plain, false), "a x$y *");
  std::string message;
  try {
    // The count of 2 takes in "a" and "b c". Arguments are joined with blanks, and without a shell
    // a blank inside one could not be told from a separator, so the call throws.
    construct_inferior_arguments(2, argv, false);
  } catch (const zek_exception &ex) {
    message = ex.what();
  }
  EXPECT_EQ(message, "can't handle command-line argument containing whitespace");
}

class InferiorArgumentsTest : public UiTest {
 protected:
  void TearDown() override {
    // Null clears the arguments kept for the inferior, so the next test doesn't find them.
    set_inferior_args_string(nullptr);
    UiTest::TearDown();
  }
};

TEST_F(InferiorArgumentsTest, AVectorBecomesTheStringOnce) {
  char one[] = "one", two[] = "t o";
  char *argv[] = {one, two};
  set_inferior_args_vector(2, argv);
  // The vector is turned into the quoted string at this first read, which also sets the count to 0
  // so that later reads use the string.
  EXPECT_STREQ(inferior_args_string(), "one t\\ o");
  EXPECT_EQ(current_inferior()->startup_argc, 0) << "the vector is used once";
  set_inferior_args_string(nullptr);
  EXPECT_STREQ(inferior_args_string(), "");
  set_inferior_args_vector(2, argv);
  // The vector is still pending when the string is set. It has to be discarded, or the next read
  // would build its string over "x y".
  set_inferior_args_string("x y");
  EXPECT_STREQ(inferior_args_string(), "x y") << "a string drops the vector";
}

}  // namespace
}  // namespace zektest
