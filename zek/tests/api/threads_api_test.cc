// The front ends' inferiors and threads: what each accessor reads is the
// record's own field (state, numbers, ids, the inferior, the exit status,
// the user's name), and selecting through the interface moves the
// selection the floors see.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zek/api/threads.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/tests/inferior_list_test.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"

namespace zektest {
namespace {

using ThreadsApiTest = InferiorListTest<>;

TEST_F(ThreadsApiTest, EachStateReadsAsItsKind) {
  inferior *inf = current_inferior();
  set_inferior_process(inf, 40);
  const struct {
    thread_state state;
    thread_run_state expected;
  } cases[] = {
      {THREAD_STOPPED, thread_run_state::stopped},
      {THREAD_RUNNING, thread_run_state::running},
      {THREAD_EXITED, thread_run_state::exited},
  };
  long lwp = 1;
  for (const auto &c : cases) {
    thread_info *tp = add_thread_silent(ptid_t{40, lwp++, 0});
    tp->state = c.state;
    EXPECT_EQ(thread_state_of(tp), c.expected);
  }
}

TEST_F(ThreadsApiTest, AccessorsReadTheRecordsAndSelectionFollows) {
  inferior *inf = current_inferior();
  set_inferior_process(inf, 50);
  thread_info *first = add_thread_silent(ptid_t{50, 1, 0});
  thread_info *second = add_thread_silent(ptid_t{50, 2, 0});
  EXPECT_EQ(inferior_list(), all_inferiors());
  EXPECT_EQ(selected_inferior(), inf);
  EXPECT_EQ(inferior_pid(inf), 50);
  EXPECT_EQ(inferior_number(inf), inf->number);
  EXPECT_EQ(inferior_numbered(inf->number), inf);
  EXPECT_EQ(inferior_program_space(inf), inf->pspace);
  EXPECT_EQ(thread_list(), (std::vector<thread_info *>{first, second}));
  EXPECT_EQ(thread_inferior(second), inf);
  EXPECT_EQ(thread_number(second), second->per_inferior_num);
  EXPECT_EQ(thread_global_number(second), second->global_num);
  EXPECT_EQ(thread_numbered(second->global_num), second);
  EXPECT_TRUE(thread_ptid(second) == (ptid_t{50, 2, 0}));
  EXPECT_EQ(thread_of_ptid(ptid_t{50, 1, 0}), first);

  select_thread(second);
  EXPECT_TRUE(has_selected_thread());
  EXPECT_EQ(selected_thread(), second);
  EXPECT_TRUE(selected_ptid() == inferior_ptid);
  EXPECT_TRUE(inferior_ptid == second->ptid);
  select_no_thread();
  EXPECT_FALSE(has_selected_thread());
  EXPECT_EQ(selected_thread(), nullptr);
}

TEST_F(ThreadsApiTest, ExitStatusAndUserNameAreReadAsSet) {
  inferior *inf = current_inferior();
  set_inferior_process(inf, 60);
  thread_info *tp = add_thread_silent(ptid_t{60, 1, 0});
  inf->exit_code_valid = false;
  inf->exit_code = 9;
  EXPECT_EQ(inferior_exit_code(inf), std::nullopt);
  inf->exit_code_valid = true;
  EXPECT_EQ(inferior_exit_code(inf), std::optional<int64_t>(9));

  EXPECT_EQ(thread_user_name(tp), std::nullopt);
  set_thread_user_name(tp, std::string("worker"));
  EXPECT_EQ(tp->name, std::optional<std::string>("worker"));
  EXPECT_EQ(thread_user_name(tp), std::optional<std::string>("worker"));
  set_thread_user_name(tp, std::nullopt);
  EXPECT_EQ(tp->name, std::nullopt);
}

}  // namespace
}  // namespace zektest
