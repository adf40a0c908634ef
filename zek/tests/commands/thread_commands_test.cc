// The thread commands over a fake process target that reports threads
// (their ids, names, extra information and liveness, and new threads at a
// list update) and serves each thread's pc: the "info threads" table and
// its column width, selecting threads, "thread apply" over lists, stars
// and all threads with its flags, "taas", naming and finding threads.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/infrun/thread.h"
#include "zek/support/cli_out.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/top/top.h"
#include "zeksupport/errors.h"

namespace zektest {
namespace {

// Thread N of process 42000 stops at 0x1000 + 0x100 * N, in function fN.
CORE_ADDR pc_of(long lwp) { return 0x1000 + 0x100 * static_cast<CORE_ADDR>(lwp); }

// Answers the thread queries from maps keyed by lwp, which a test fills before it runs a command.
// An lwp without an entry gets the default: alive, called "LWP N", with no name and no extra
// information.
class thread_target : public register_target {
 public:
  // The presence of a key decides, not its value: even reading dead[n] with the subscript operator
  // would insert the key and make that thread dead.
  bool thread_alive(ptid_t ptid) override { return dead.count(ptid.lwp) == 0; }
  std::string pid_to_str(ptid_t ptid) override {
    auto it = long_ids.find(ptid.lwp);
    return it != long_ids.end() ? it->second : "LWP " + std::to_string(ptid.lwp);
  }
  // The pointer reaches into the map's own string, so it holds until that entry is changed or
  // erased. Null stands for nothing to show.
  const char *extra_thread_info(thread_info *tp) override {
    auto it = extra.find(tp->ptid.lwp);
    return it != extra.end() ? it->second.c_str() : nullptr;
  }
  const char *thread_name(thread_info *tp) override {
    auto it = names.find(tp->ptid.lwp);
    return it != names.end() ? it->second.c_str() : nullptr;
  }
  // The announcement is the "[New LWP 4]" line that a command's output then starts with. Clearing
  // the list keeps a second update from adding the same ptid again.
  void update_thread_list() override {
    for (long lwp : appearing) add_thread_announced(ptid_t{42000, lwp, 0});
    appearing.clear();
  }
  // The pc follows the regcache's own ptid, not the selected thread, so each thread unwinds from
  // its own function: lwp 2 gives 0x1000 + 0x200 = 0x1200, in f2. It is set before the base class
  // fetches, so that the fetch supplies this thread's value.
  void fetch_registers(regcache *regs, int regnum) override {
    set(SPARC32_PC_REGNUM, static_cast<uint32_t>(pc_of(regs->raw_ptid().lwp)));
    register_target::fetch_registers(regs, regnum);
  }
  std::map<long, int> dead;
  std::map<long, std::string> long_ids, extra, names;
  // Lwps that the next list update will add, in this order.
  std::vector<long> appearing;
};

// Run under "thread apply", this tells which thread was selected while the command ran.
void print_thread_id_command(const char *, int) {
  printf_paged(zek_stdout, "in %s\n", thread_id_text(inferior_thread()));
}

// Failing in the middle of threads 1 to 3 tells the flags apart: without one the walk ends there,
// with -c the error is printed and thread 3 still runs, with -s thread 2 leaves no trace.
void fail_in_two_command(const char *, int) {
  if (inferior_thread()->per_inferior_num == 2) raise_error("thread two fails");
  printf_paged(zek_stdout, "ok\n");
}

// Succeeds in thread 2 without printing, to show that -s drops the header of a thread with empty
// output as well as that of a failing one.
void quiet_in_two_command(const char *, int) {
  if (inferior_thread()->per_inferior_num != 2) printf_paged(zek_stdout, "spoke\n");
}

class ThreadCommandTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    // The expected texts are compared byte for byte, so styling must add no escapes, and the
    // unlimited screen below must cause no wrapping or paging.
    cli_styling = false;
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    // The prefixes come before _initialize_thread, which registers the thread commands beneath
    // them.
    add_prefix_command("info", class_status, no_op_command_handler, "Prefix.", &cli_lists.infolist,
                       "info ", 0, &cli_lists.cmdlist);
    add_prefix_command("set", class_support, no_op_command_handler, "Prefix.", &cli_lists.setlist,
                       "set ", 0, &cli_lists.cmdlist);
    add_prefix_command("show", class_support, no_op_command_handler, "Prefix.", &cli_lists.showlist,
                       "show ", 0, &cli_lists.cmdlist);
    add_prefix_command("print", class_support, no_op_command_handler, "Prefix.",
                       &cli_lists.setprintlist, "set print ", 0, &cli_lists.setlist);
    _initialize_thread();
    add_top_command("tid", class_support, print_thread_id_command, "Thread id.");
    add_top_command("fail-in-two", class_support, fail_in_two_command, "Fail.");
    add_top_command("quiet-in-two", class_support, quiet_in_two_command, "Quiet.");
    // The fake unwinder goes into a copy, so arch_ itself stays without it.
    farch_ = frameless_copy_of(arch_.get());
    prepend_frame_unwinder(farch_.get(), &fake_unwind);
    stack_.levels = {{0x8000, 0x1000, 0}};
    symbols_ = std::make_unique<symtab_fake>();
    static const char *const names[] = {"f1", "f2", "f3", "f4"};
    // Each symbol spans 0x100, just the distance between two pcs: f2 covers 0x1200 to 0x12ff. f4
    // is there for the thread that one test lets appear later.
    for (long n = 1; n <= 4; ++n)
      symbols_->add_msym(names[n - 1], nullptr, pc_of(n), 0x100)->has_size = true;
    frames_ = std::make_unique<scoped_fake_frames>(farch_.get(), &target_, &stack_);
    // Numbers are given in order of adding: thread 1 exists by now, so lwps 2 and 3 become threads
    // 2 and 3, and lwp, thread number and function index agree in the tests.
    add_thread_silent(ptid_t{42000, 2, 0});
    add_thread_silent(ptid_t{42000, 3, 0});
  }
  // frames_ was built with pointers to farch_, target_ and stack_, so it goes before farch_ is
  // freed.
  void TearDown() override {
    frames_.reset();
    symbols_.reset();
    farch_.reset();
    zek_session_reset();
    // SetUp registers the commands anew for each test, so the lists must be empty again. The
    // nested lists go first and cmdlist, which holds the top prefixes, last.
    for (cmd_list *l : {&cli_lists.setprintlist, &cli_lists.showprintlist, &cli_lists.setlist,
                        &cli_lists.showlist, &cli_lists.infolist, &cli_lists.cmdlist})
      clear_command_list(l);
    TypeTest::TearDown();
  }
  // Returns what was printed, then what went to err_, then a raised error as "error: " and its
  // message without a newline. Text in err_ therefore follows all regular output, whatever the
  // order of writing. Both buffers are emptied first, so one call never sees the text of another.
  std::string run(const char *line) {
    out_.clear();
    err_.clear();
    try {
      execute_command(line, 0);
    } catch (const zek_exception &ex) {
      return out_.string() + err_.string() + "error: " + ex.what();
    }
    return out_.string() + err_.string();
  }
  // Looks up by the number within the inferior, not by lwp or global id; null if no thread has it.
  thread_info *thread(int n) {
    for (thread_info *tp : current_inferior()->threads)
      if (tp->per_inferior_num == n) return tp;
    return nullptr;
  }

  thread_target target_;
  fake_stack stack_;
  std::unique_ptr<zekarch> farch_;
  std::unique_ptr<symtab_fake> symbols_;
  std::unique_ptr<scoped_fake_frames> frames_;
  std::unique_ptr<cli_ui_out> builder_;
};

TEST_F(ThreadCommandTest, InfoThreadsTable) {
  target_.names[2] = "worker";
  target_.extra[3] = "blocked";
  EXPECT_EQ(run("info threads"),
            "  Id   Target Id         Frame \n"
            "* 1    LWP 1             0x00001100 in f1 ()\n"
            "  2    LWP 2 \"worker\"    0x00001200 in f2 ()\n"
            "  3    LWP 3 (blocked)   0x00001300 in f3 ()\n");
}

TEST_F(ThreadCommandTest, ALongTargetIdWidensTheColumn) {
  // This id has 25 characters, more than the 17 the column has in the other tables, so the column
  // becomes 25 wide and the row of thread 2 is padded to match. No row has a star, as the selected
  // thread 1 is not listed.
  target_.long_ids[3] = "Thread 0x40001000 (LWP 3)";
  EXPECT_EQ(run("info threads 2-3"),
            "  Id   Target Id                 Frame \n"
            "  2    LWP 2                     0x00001200 in f2 ()\n"
            "  3    Thread 0x40001000 (LWP 3) 0x00001300 in f3 ()\n");
}

TEST_F(ThreadCommandTest, InfoThreadsSelectsAndShowsGlobalIds) {
  // A well-formed id that matches nothing gives a plain message, while a malformed one such as 2x
  // raises an error.
  const struct {
    const char *line;
    const char *expected;
  } cases[] = {
      {"info threads 9", "No threads match '9'.\n"},
      {"info threads 1.3",
       "  Id   Target Id         Frame \n"
       "  3    LWP 3             0x00001300 in f3 ()\n"},
      {"info threads -gid 2",
       "  Id   GId  Target Id         Frame \n"
       "  2    2    LWP 2             0x00001200 in f2 ()\n"},
      {"info threads 2x", "error: Invalid thread ID: 2x"},
  };
  for (const auto &c : cases) EXPECT_EQ(run(c.line), c.expected) << c.line;
  EXPECT_EQ(inferior_thread()->per_inferior_num, 1) << "the selection is restored";
}

TEST_F(ThreadCommandTest, NewThreadsOfTheTargetAreListed) {
  // Thread 4 is unknown until the command updates the list, so the update has to come before the
  // argument is matched.
  target_.appearing = {4};
  EXPECT_EQ(run("info threads 4"),
            "[New LWP 4]\n"
            "  Id   Target Id         Frame \n"
            "  4    LWP 4             0x00001400 in f4 ()\n");
}

TEST_F(ThreadCommandTest, TheCurrentThreadExited) {
  // Thread 1 is the selected one, so it stays current after its deletion: the table leaves it out,
  // yet "thread" still reports it, as exited.
  delete_thread(thread(1));
  EXPECT_EQ(run("info threads"),
            "  Id   Target Id         Frame \n"
            "  2    LWP 2             0x00001200 in f2 ()\n"
            "  3    LWP 3             0x00001300 in f3 ()\n"
            "\nThe current thread <Thread ID 1> has terminated.  See `help thread'.\n");
  EXPECT_EQ(run("thread"), "[Current thread is 1 (LWP 1) (exited)]\n");
  // The closing note about the selection belongs to the full listing; a listing narrowed to thread
  // 3 goes without it.
  switch_to_no_thread();
  EXPECT_EQ(run("info threads 3"),
            "  Id   Target Id         Frame \n"
            "  3    LWP 3             0x00001300 in f3 ()\n");
  EXPECT_EQ(run("info threads"),
            "  Id   Target Id         Frame \n"
            "  2    LWP 2             0x00001200 in f2 ()\n"
            "  3    LWP 3             0x00001300 in f3 ()\n"
            "\nNo selected thread.  See `help thread'.\n");
}

TEST_F(ThreadCommandTest, SelectingThreads) {
  EXPECT_EQ(run("thread"), "[Current thread is 1 (LWP 1)]\n");
  // A switch is announced through the selection observers (the
  // interpreters print it): nothing of its own here.
  run("thread 2");
  EXPECT_EQ(inferior_thread(), thread(2));
  // Thread 2 is already selected, so there is no change to announce and the command prints the
  // thread and its frame itself.
  EXPECT_EQ(run("thread 1.2"), "[Switching to thread 2 (LWP 2)]\n#0  0x00001200 in f2 ()\n");
  run("t 3");
  EXPECT_EQ(inferior_thread(), thread(3));
  // A thread still in the list but dead on the target is refused, and the refusal leaves thread 3
  // selected.
  target_.dead[1] = 1;
  EXPECT_EQ(run("thread 1"), "error: Thread ID 1 has terminated.");
  EXPECT_EQ(inferior_thread(), thread(3));
  EXPECT_EQ(run("thread 7"), "error: Unknown thread 7.");
  EXPECT_EQ(run("thread 2.1"), "error: No inferior number '2'");
}

TEST_F(ThreadCommandTest, ApplyToAListOfThreads) {
  // Threads are visited in the order given, so "3 1" starts with 3, and flags come after the list.
  // An unknown thread or inferior is a warning, not an error.
  const struct {
    const char *line;
    const char *expected;
  } cases[] = {
      {"thread apply 1-2 tid", "\nThread 1 (LWP 1):\nin 1\n\nThread 2 (LWP 2):\nin 2\n"},
      {"thread apply 3 1 tid", "\nThread 3 (LWP 3):\nin 3\n\nThread 1 (LWP 1):\nin 1\n"},
      {"thread apply 1.* -q tid", "in 1\nin 2\nin 3\n"},
      {"thread apply 5 tid", "\nwarning: Unknown thread 5\n"},
      {"thread apply 2.* tid", "\nwarning: Unknown inferior 2\n"},
      {"thread apply 1-3 fail-in-two",
       "\nThread 1 (LWP 1):\nok\n\nThread 2 (LWP 2):\nerror: thread two fails"},
      {"thread apply 1-3 -c fail-in-two",
       "\nThread 1 (LWP 1):\nok\n\nThread 2 (LWP 2):\nthread two fails\n"
       "\nThread 3 (LWP 3):\nok\n"},
      {"thread apply 1-3 -s fail-in-two", "\nThread 1 (LWP 1):\nok\n\nThread 3 (LWP 3):\nok\n"},
      {"thread apply 1-3 -s quiet-in-two",
       "\nThread 1 (LWP 1):\nspoke\n\nThread 3 (LWP 3):\nspoke\n"},
      {"thread apply 1 -c -s tid", "error: thread apply: -c and -s are mutually exclusive"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(run(c.line), c.expected) << c.line;
    // The selection must come back to thread 1 in the failing cases too, where the walk is left
    // through an exception.
    EXPECT_EQ(inferior_thread(), thread(1)) << c.line;
  }
}

TEST_F(ThreadCommandTest, ApplySkipsTerminatedThreads) {
  target_.dead[2] = 1;
  // The command's output, then the warnings.
  EXPECT_EQ(run("thread apply 2-3 tid"),
            "\nThread 3 (LWP 3):\nin 3\n\nwarning: Thread 2 has terminated.\n");
  // Under "all" the dead thread is passed over without the warning it gets when the list names it.
  EXPECT_EQ(run("thread apply all tid"), "\nThread 3 (LWP 3):\nin 3\n\nThread 1 (LWP 1):\nin 1\n");
}

TEST_F(ThreadCommandTest, ApplyToAllThreads) {
  const struct {
    const char *line;
    const char *expected;
  } cases[] = {
      {"thread apply all tid",
       "\nThread 3 (LWP 3):\nin 3\n\nThread 2 (LWP 2):\nin 2\n\nThread 1 (LWP 1):\nin 1\n"},
      {"thread apply all -ascending -q tid", "in 1\nin 2\nin 3\n"},
      {"taas fail-in-two", "\nThread 3 (LWP 3):\nok\n\nThread 1 (LWP 1):\nok\n"},
      {"thread apply all fail-in-two",
       "\nThread 3 (LWP 3):\nok\n\nThread 2 (LWP 2):\n"
       "error: thread two fails"},
      {"taas -ascending quiet-in-two", "\nThread 1 (LWP 1):\nspoke\n\nThread 3 (LWP 3):\nspoke\n"},
  };
  // A complete walk ends in thread 1, or in thread 3 when ascending. Starting from thread 2 tells
  // a restored selection from one left where the walk ended.
  switch_to_thread(thread(2));
  for (const auto &c : cases) {
    EXPECT_EQ(run(c.line), c.expected) << c.line;
    EXPECT_EQ(inferior_thread(), thread(2)) << c.line;
  }
}

TEST_F(ThreadCommandTest, NamingAndFindingThreads) {
  target_.names[3] = "idle";
  target_.extra[1] = "runnable";
  // Blanks before the name are dropped, the one inside it is kept.
  EXPECT_EQ(run("thread name   worker one"), "");
  EXPECT_EQ(*inferior_thread()->name, "worker one");
  EXPECT_EQ(run("info threads 1"),
            "  Id   Target Id                     Frame \n"
            "* 1    LWP 1 \"worker one\" (runnable) 0x00001100 in f1 ()\n");
  // The argument is a regular expression tried on the user's name, the target's name, the target
  // id and the extra information; the message says which one matched. The patterns here are chosen
  // to hit one kind each.
  EXPECT_EQ(run("thread find o"), "Thread 1 has name 'worker one'\n");
  EXPECT_EQ(run("thread find ^LWP [23]$"),
            "Thread 2 has target id 'LWP 2'\nThread 3 has target id 'LWP 3'\n");
  EXPECT_EQ(run("thread find able$"), "Thread 1 has extra info 'runnable'\n");
  EXPECT_EQ(run("thread find d"), "Thread 3 has target name 'idle'\n");
  EXPECT_EQ(run("thread find zzz"), "No threads match 'zzz'\n");
  // Without an argument the command removes the user's name, leaving the optional empty rather
  // than holding an empty string.
  EXPECT_EQ(run("thread name"), "");
  EXPECT_FALSE(inferior_thread()->name.has_value());
}

}  // namespace
}  // namespace zektest
