// The execution records' hooks as the floors above install them: each
// answering floor installs its answers when it is loaded, a thread's exit
// asks them in order, and without the answering floor the plain defaults
// of zek/inferior/inferior_hooks.h answer.
#include "zek/inferior/inferior_hooks.h"

#include <gtest/gtest.h>

#include <functional>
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
#include "zek/tests/inferior_list_test.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace zektest {
namespace {

using InferiorHooksTest = InferiorListTest<>;

TEST_F(InferiorHooksTest, EachAnsweringFloorInstallsItsAnswers) {
  struct {
    const char *hooks;
    bool installed;
  } cases[] = {
      {"frame caches", hooks_installed<frame_cache_interface>()},
      {"process names", hooks_installed<process_name_interface>()},
      {"address spaces", hooks_installed<address_space_interface>()},
      {"program-space symbols", hooks_installed<program_space_symbols_interface>()},
      {"thread breakpoints", hooks_installed<thread_breakpoint_interface>()},
  };
  for (const auto &c : cases) EXPECT_TRUE(c.installed) << c.hooks;
  // The records name a process as the top target does.
  EXPECT_EQ(process_name_hooks().pid_to_str(ptid_t{42, 0, 0}),
            top_target_pid_to_str(ptid_t{42, 0, 0}));
}

std::vector<std::string> *exit_calls;

TEST_F(InferiorHooksTest, AThreadsExitReleasesBreakpointsThenItsStopChainThenInlineFrames) {
  std::vector<std::string> calls;
  exit_calls = &calls;
  struct : thread_breakpoint_interface {
    void release_exited_thread_breakpoints(thread_info *tp) override {
      exit_calls->push_back("breakpoints of " + std::to_string(tp->ptid.lwp));
    }
    void free_bpstat_chain(bpstat **) override { exit_calls->push_back("stop chain"); }
  } breakpoints;
  struct : frame_cache_interface {
    void clear_inline_frame_state(ptid_t ptid) override {
      exit_calls->push_back("inline frames of " + std::to_string(ptid.lwp));
    }
  } frames;
  scoped_hooks<thread_breakpoint_interface> breakpoint_hooks(breakpoints);
  scoped_hooks<frame_cache_interface> frame_hooks(frames);
  set_inferior_process(current_inferior(), 5);
  thread_info *tp = add_thread_silent(ptid_t{5, 9, 0});
  delete_thread_silent(tp);
  // The record, deleted with its exit, frees its (by then empty) chain.
  EXPECT_EQ(calls, (std::vector<std::string>{"breakpoints of 9", "stop chain", "inline frames of 9",
                                             "stop chain"}));
  // Exited already: a second exit tells nobody.
  calls.clear();
  thread_info *again = add_thread_silent(ptid_t{5, 10, 0});
  mark_thread_exited(again, true);
  mark_thread_exited(again, true);
  EXPECT_EQ(calls.size(), 3u);
  exit_calls = nullptr;
}

// Without the frames, the target stack or the architectures each ask is
// refused in words; without the breakpoints a thread's exit still runs.
TEST_F(InferiorHooksTest, WithoutTheAnsweringFloorsEachAskIsRefused) {
  frame_cache_interface no_frames;
  process_name_interface no_names;
  address_space_interface no_spaces;
  const struct {
    const char *ask;
    std::function<void()> run;
    const char *error;
  } refusals[] = {
      {"frames", [&] { no_frames.reinit_frame_cache(); },
       "The frame cache is not supported by this build."},
      {"registers", [&] { no_frames.invalidate_all_regcaches(); },
       "The frame cache is not supported by this build."},
      {"inline frames",
       [&] {
         no_frames.clear_inline_frame_state(ptid_t{42, 0, 0});
       },
       "The frame cache is not supported by this build."},
      {"process name",
       [&] {
         no_names.pid_to_str(ptid_t{42, 0, 0});
       },
       "Naming a process is not supported by this build."},
      {"shared space", [&] { no_spaces.shared_address_space(); },
       "Address-space sharing is not supported by this build."},
      {"global libraries", [&] { no_spaces.global_solist(); },
       "Address-space sharing is not supported by this build."},
  };
  for (const auto &r : refusals) EXPECT_EQ(error_of(r.run), r.error) << r.ask;
  {
    scoped_hooks<process_name_interface> names(no_names);
    // No process has no name to ask for.
    EXPECT_EQ(inferior_pid_text(0), "<null>");
  }

  program_space_symbols_interface no_symbols;
  thread_breakpoint_interface no_breakpoints;
  scoped_hooks<program_space_symbols_interface> symbols(no_symbols);
  scoped_hooks<thread_breakpoint_interface> breakpoints(no_breakpoints);
  set_inferior_process(current_inferior(), 8);
  thread_info *tp = add_thread_silent(ptid_t{8, 1, 0});
  mark_thread_exited(tp, true);
  EXPECT_EQ(tp->state, THREAD_EXITED);
  exit_inferior_quietly(current_inferior());
  EXPECT_EQ(current_inferior()->pid, 0);
}

}  // namespace
}  // namespace zektest
