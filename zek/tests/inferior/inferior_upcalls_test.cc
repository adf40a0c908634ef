// The execution records' hooks as the floors above install them: each
// answering file puts its own function in its slot when it is loaded, a
// thread's exit calls the exit hooks in order, and without the answering
// floor the plain fallback of zek/inferior/inferior_upcalls.h runs.
#include "zek/inferior/inferior_upcalls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zek/arch/frame.h"
#include "zek/arch/inline_frame.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/solib.h"
#include "zek/target/target.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"

namespace zektest {
namespace {

// Checks the table of function pointers through which the inferior code calls upward: what is
// installed at load, what a thread's exit calls and in which order, and what runs when the table
// is empty. The table is global and two tests overwrite it, so SetUp saves a copy and TearDown
// puts it back. That happens before the inferior list is reset, because deleting records can call
// the hooks, and the replaced ones write through exit_calls, which is null by then.
class InferiorUpcallsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    reset_inferior_list();
    top_ = std::make_unique<scoped_top_target>(&target_);
    saved_ = inferior_upcall_hooks();
  }
  void TearDown() override {
    inferior_upcall_hooks() = saved_;
    reset_inferior_list();
    top_.reset();
    UiTest::TearDown();
  }

  test_layer target_;
  std::unique_ptr<scoped_top_target> top_;
  inferior_upcalls saved_;
};

TEST_F(InferiorUpcallsTest, EachAnsweringFileInstallsItsOwnFunction) {
  // Rows whose function the test can name compare addresses, so a wrong function in the slot fails
  // as well as an empty one. The three rows against nullptr only show that the slot is filled.
  const inferior_upcalls &up = inferior_upcall_hooks();
  struct {
    const char *slot;
    bool installed;
  } cases[] = {
      {"reinit_frame_cache", up.reinit_frame_cache == &reinit_frame_cache},
      {"invalidate_all_regcaches", up.invalidate_all_regcaches == &invalidate_all_regcaches},
      {"pid_to_str", up.pid_to_str == &top_target_pid_to_str},
      {"shared_address_space", up.shared_address_space != nullptr},
      {"global_solist", up.global_solist != nullptr},
      {"forget_shared_libraries", up.forget_shared_libraries == &forget_shared_libraries},
      {"free_all_objfiles", up.free_all_objfiles == &free_all_objfiles},
      {"release_exited_thread_breakpoints", up.release_exited_thread_breakpoints != nullptr},
      {"free_bpstat_chain", up.free_bpstat_chain == &bpstat_free_chain},
      {"clear_inline_frame_state", up.clear_inline_frame_state == &clear_inline_frame_state},
  };
  for (const auto &c : cases) EXPECT_TRUE(c.installed) << c.slot;
}

// The slots hold plain function pointers, so the replacement lambdas cannot capture the test's
// local vector and reach it through this pointer instead.
std::vector<std::string> *exit_calls;

TEST_F(InferiorUpcallsTest, AThreadsExitReleasesBreakpointsThenItsStopChainThenInlineFrames) {
  std::vector<std::string> calls;
  exit_calls = &calls;
  inferior_upcalls &up = inferior_upcall_hooks();
  up.release_exited_thread_breakpoints = [](thread_info *tp) {
    exit_calls->push_back("breakpoints of " + std::to_string(tp->ptid.lwp));
  };
  up.free_bpstat_chain = [](bpstat **) { exit_calls->push_back("stop chain"); };
  up.clear_inline_frame_state = [](ptid_t ptid) {
    exit_calls->push_back("inline frames of " + std::to_string(ptid.lwp));
  };
  set_inferior_process(current_inferior(), 5);
  thread_info *tp = add_thread_silent(ptid_t{5, 9, 0});
  delete_thread_silent(tp);
  // The record, deleted with its exit, frees its (by then empty) chain.
  EXPECT_EQ(calls, (std::vector<std::string>{"breakpoints of 9", "stop chain", "inline frames of 9",
                                             "stop chain"}));
  // Exited already: a second exit tells nobody.
  calls.clear();
  thread_info *again = add_thread_silent(ptid_t{5, 10, 0});
  // Marking keeps the record, so the chain is freed once, not twice as above: three calls in all.
  // A second mark that called the hooks again would make six.
  mark_thread_exited(again, true);
  mark_thread_exited(again, true);
  EXPECT_EQ(calls.size(), 3u);
  // The vector is about to go out of scope, so the pointer must not outlive it.
  exit_calls = nullptr;
}

TEST_F(InferiorUpcallsTest, WithoutTheAnsweringFloorsThePlainFallbacksRun) {
  // Empties every slot, so each upcall below has to cope with a null pointer by itself.
  inferior_upcall_hooks() = inferior_upcalls{};
  EXPECT_EQ(upcall_pid_to_str(ptid_t{42, 0, 0}), "process 42");
  EXPECT_EQ(inferior_pid_text(7), "process 7");
  EXPECT_EQ(inferior_pid_text(0), "<null>");
  EXPECT_FALSE(upcall_shared_address_space());
  EXPECT_FALSE(upcall_global_solist());
  // Neither call has a result to check; the test passes here if both return with their slots
  // empty.
  upcall_reinit_frame_cache();
  upcall_invalidate_all_regcaches();
  set_inferior_process(current_inferior(), 8);
  thread_info *tp = add_thread_announced(ptid_t{8, 1, 0});
  // The fallback name uses only the pid: thread {8, 1, 0} is announced as process 8, and its lwp 1
  // does not appear.
  EXPECT_EQ(out_.string(), "[New process 8]\n");
  mark_thread_exited(tp, true);
  EXPECT_EQ(tp->state, THREAD_EXITED);
  exit_inferior_quietly(current_inferior());
  EXPECT_EQ(current_inferior()->pid, 0);
}

}  // namespace
}  // namespace zektest
