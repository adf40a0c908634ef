// Threads and thread ids: the two numberings across inferiors and runs,
// exited and reused threads, the qualified id texts and their print cells,
// the run-state setters, the step-over chain, saved selections, and the
// thread-id parsers with their errors.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/infrun/thread.h"
#include "zek/infrun/tid_parse.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/observable.h"
#include "zek/tests/inferior_list_test.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"
#include "zek/value/internalvar.h"
#include "zek/value/value_scalar.h"
#include "zek/arch/arch_utils.h"

namespace zektest {
namespace {

// Threads are alive unless listed dead; ids read "LWP N".
class thread_layer : public test_layer {
 public:
  // Linear search of the dead list by the whole ptid. The list starts empty, so a test that never
  // fills it sees live threads throughout.
  bool thread_alive(ptid_t ptid) override {
    for (const ptid_t &d : dead)
      if (d == ptid) return false;
    return true;
  }
  std::string pid_to_str(ptid_t ptid) override { return "LWP " + std::to_string(ptid.lwp); }
  std::vector<ptid_t> dead;
};

class ThreadModelTest : public InferiorListTest<thread_layer> {
 protected:
  // A process in the inferior with threads of the given lwps.
  std::vector<thread_info *> start(inferior *inf, int pid, std::vector<long> lwps) {
    // The pid goes in first because add_thread_silent gets nothing but a ptid and must find the
    // inferior through its pid. The returned pointers follow the order of lwps, so out[0] is the
    // thread of the first lwp.
    set_inferior_process(inf, pid);
    std::vector<thread_info *> out;
    for (long lwp : lwps) out.push_back(add_thread_silent(ptid_t{pid, lwp, 0}));
    return out;
  }
  // A second inferior sharing the first one's program space.
  static inferior *add_inferior(int pid) {
    // With pid 0 the inferior exists but has no process. With a real pid, a later
    // add_thread_silent for that pid lands in this inferior, not in the current one.
    inferior *inf = create_inferior_object(pid);
    inf->pspace = current_inferior()->pspace;
    inf->aspace = inf->pspace->aspace;
    return inf;
  }
  // One pair for each thread in list order, global number first and per-inferior number second.
  static std::vector<std::pair<int, int>> numbers(inferior *inf) {
    std::vector<std::pair<int, int>> out;
    for (thread_info *tp : inf->threads) out.emplace_back(tp->global_num, tp->per_inferior_num);
    return out;
  }
};

TEST_F(ThreadModelTest, GlobalAndPerInferiorNumbers) {
  inferior *one = current_inferior();
  // Lwps 1 and 2 take global numbers 1 and 2. The thread of process 200 then continues the global
  // count with 3 but starts its own inferior's count at 1, hence {3, 1}.
  start(one, 100, {1, 2});
  inferior *two = add_inferior(200);
  add_thread_silent(ptid_t{200, 7, 0});
  using nums = std::vector<std::pair<int, int>>;
  EXPECT_EQ(numbers(one), (nums{{1, 1}, {2, 2}}));
  EXPECT_EQ(numbers(two), (nums{{3, 1}}));
  EXPECT_EQ(thread_id_text(one->threads[1]), std::string("1.2"));
  EXPECT_EQ(thread_id_text(two->threads[0]), std::string("2.1"));
  EXPECT_TRUE(several_threads_seen());
  EXPECT_EQ(thread_by_global_number(3), two->threads[0]);
  EXPECT_EQ(thread_by_ptid(ptid_t{100, 2, 0}), one->threads[1]);
  // Lwp 2 does exist, but under pid 100; the lookup compares the whole ptid, so the same lwp under
  // another pid is no match.
  EXPECT_EQ(thread_by_ptid(ptid_t{200, 2, 0}), nullptr);
  EXPECT_EQ(count_all_threads(), 3);
}

// Whatever the session left, a session reset gives what start-up gives:
// inferior 1 alone and current, without a process or threads, and the
// inferior and both thread numberings restarting.
TEST_F(ThreadModelTest, ASessionResetGivesTheStartUpList) {
  struct left_case {
    const char *name;
    bool first_deleted;
  };
  // The second case also removes inferior 1, so the reset has to bring number 1 back rather than
  // just keep what is there.
  const left_case cases[] = {{"several inferiors with threads", false},
                             {"inferior 1 deleted", true}};
  for (const left_case &c : cases) {
    SCOPED_TRACE(c.name);
    inferior *one = current_inferior();
    start(one, 100, {1, 2});
    inferior *two = add_inferior(200);
    add_thread_silent(ptid_t{200, 7, 0});
    add_inferior(0);
    // The selection moves to the second inferior first, so that inferior 1 is not the current one
    // when the next line deletes it.
    switch_to_thread(two->threads[0]);
    if (c.first_deleted) delete_inferior(one);
    zek_session_reset();
    EXPECT_EQ(count_inferiors(), 1);
    inferior *first = current_inferior();
    EXPECT_EQ(first->number, 1);
    EXPECT_EQ(first->pid, 0);
    EXPECT_TRUE(first->threads.empty());
    EXPECT_EQ(inferior_ptid, null_ptid);
    EXPECT_EQ(count_all_threads(), 0);
    // Three inferiors existed before the reset, so a count that had not restarted would give at
    // least 4 here instead of 2.
    EXPECT_EQ(add_inferior(0)->number, 2);
    thread_info *tp = start(first, 300, {1})[0];
    EXPECT_EQ(tp->global_num, 1);
    EXPECT_EQ(tp->per_inferior_num, 1);
    // Clears away inferior 2 and the thread just made, so that the next case starts from inferior
    // 1 alone with both thread counts at their beginning.
    zek_session_reset();
  }
}

// A thread still queued for a step-over when kill or disconnect empties
// the thread list leaves the chain, so the chain never holds a freed thread.
TEST_F(ThreadModelTest, EmptyingTheListEmptiesTheStepOverChain) {
  std::vector<thread_info *> threads = start(current_inferior(), 100, {1, 2, 3});
  // The first and third threads are queued and the second is not, so the list being emptied holds
  // both kinds.
  step_over_chain_enqueue(threads[0]);
  step_over_chain_enqueue(threads[2]);
  // From here on the pointers in threads must not be used; the test goes on with a thread of a new
  // process.
  reset_thread_list();
  EXPECT_EQ(step_over_queue_head, nullptr);
  thread_info *fresh = start(current_inferior(), 200, {1})[0];
  step_over_chain_enqueue(fresh);
  // The new thread becomes the head with nothing after it, which shows that no link to the earlier
  // threads survived.
  EXPECT_EQ(step_over_queue_head, fresh);
  EXPECT_EQ(thread_step_over_chain_next(fresh), nullptr);
  // Takes the thread off the global chain by hand, so that the test ends with the queue empty.
  step_over_chain_remove(fresh);
}

TEST_F(ThreadModelTest, IdTextIsQualifiedOnlyWithSeveralInferiors) {
  inferior *one = current_inferior();
  thread_info *tp = start(one, 100, {1})[0];
  EXPECT_EQ(thread_id_text(tp), std::string("1"));
  // An inferior without a process is enough to switch the text to the qualified form. The text is
  // worked out at each call, so the same thread goes from "1" to "1.1" and back once the second
  // inferior is deleted.
  inferior *two = add_inferior(0);
  EXPECT_EQ(thread_id_text(tp), std::string("1.1"));
  delete_inferior(two);
  EXPECT_EQ(thread_id_text(tp), std::string("1"));
}

TEST_F(ThreadModelTest, ANewRunContinuesThePerInferiorNumbers) {
  inferior *inf = current_inferior();
  start(inf, 100, {1, 2});
  // Ends the process but keeps the inferior, and with it the count of the numbers it has handed
  // out.
  exit_inferior_quietly(inf);
  EXPECT_TRUE(inf->threads.empty());
  EXPECT_EQ(inf->pid, 0);
  // No thread anywhere: the global numbers restart, the inferior's do not.
  thread_info *tp = start(inf, 101, {1})[0];
  EXPECT_EQ(tp->global_num, 1);
  // The first run used 1 and 2, so the next thread of this inferior is 3 although it is the sole
  // thread in the list.
  EXPECT_EQ(tp->per_inferior_num, 3);
  // The first run had two threads, yet the answer is false again: it starts over together with the
  // global numbers.
  EXPECT_FALSE(several_threads_seen());
}

TEST_F(ThreadModelTest, DeletingTheCurrentThreadOnlyMarksItExited) {
  std::vector<thread_info *> t = start(current_inferior(), 100, {1, 2});
  switch_to_thread(t[0]);
  // The current thread stays listed as exited because the selection still points at it; the other
  // one leaves the list at once, so t[1] must not be used after the next line.
  delete_thread(t[0]);
  delete_thread(t[1]);
  ASSERT_EQ(current_inferior()->threads.size(), 1u);
  EXPECT_EQ(current_inferior()->threads[0], t[0]);
  EXPECT_EQ(t[0]->state, THREAD_EXITED);
  // An exited selection and a missing one are refused with different messages, so both states are
  // tried in turn.
  EXPECT_EQ(error_of([] { validate_registers_access(); }), "The current thread has terminated");
  switch_to_no_thread();
  EXPECT_EQ(error_of([] { validate_registers_access(); }), "No thread selected.");
}

TEST_F(ThreadModelTest, AReferencedThreadStaysListedAfterExit) {
  thread_info *tp = start(current_inferior(), 100, {1})[0];
  // The thread is not the selected one here, so this reference alone keeps it in the list when it
  // is deleted.
  tp->incref();
  delete_thread(tp);
  EXPECT_EQ(first_thread_of_inferior(current_inferior()), tp);
  EXPECT_EQ(tp->state, THREAD_EXITED);
  tp->decref();
  // With the reference given back, a second delete_thread takes the exited thread out of the list.
  // After that tp may only be compared, not dereferenced.
  delete_thread(tp);
  EXPECT_EQ(first_thread_of_inferior(current_inferior()), nullptr);
}

TEST_F(ThreadModelTest, AReusedIdOfTheCurrentThreadGetsAFreshThread) {
  thread_info *old = start(current_inferior(), 100, {1})[0];
  switch_to_thread(old);
  int seen = 0;
  zek::observers::token token;
  zek::observers::events.new_thread.add_observer([&](thread_info *) { ++seen; }, &token);
  // The ptid equals that of the selected thread. The old entry is replaced, the selection moves to
  // the new thread, and both counts go on to 2 instead of reusing 1.
  thread_info *fresh = add_thread_silent(ptid_t{100, 1, 0});
  // The observer captures a local by reference, so it has to be detached before the test function
  // returns.
  zek::observers::events.new_thread.remove_observer(token);
  EXPECT_EQ(seen, 1);
  EXPECT_NE(fresh, old);
  EXPECT_EQ(inferior_thread(), fresh);
  EXPECT_EQ(fresh->state, THREAD_STOPPED);
  EXPECT_EQ(fresh->global_num, 2);
  EXPECT_EQ(fresh->per_inferior_num, 2);
  ASSERT_EQ(current_inferior()->threads.size(), 1u);
  EXPECT_EQ(current_inferior()->threads[0], fresh);
}

TEST_F(ThreadModelTest, IdTextsLastSixteenPrintCells) {
  std::vector<thread_info *> t = start(current_inferior(), 100, {1, 2});
  // The text lives in one of sixteen cells used in turn. This call fills one, the fifteen calls of
  // the loop fill the others and "1" survives; the next call comes round to the first cell, and
  // the same pointer then reads "2". A caller that needs the text longer must copy it.
  const char *first = thread_id_text(t[0]);
  for (int i = 0; i < 15; ++i) thread_id_text(t[1]);
  EXPECT_STREQ(first, "1");
  thread_id_text(t[1]);
  EXPECT_STREQ(first, "2");
}

TEST_F(ThreadModelTest, ExecutingFlagsAndTheGlobalFlag) {
  std::vector<thread_info *> t = start(current_inferior(), 100, {1, 2});
  mark_threads_executing(ptid_t{100, 1, 0}, true);
  EXPECT_TRUE(t[0]->executing);
  EXPECT_FALSE(t[1]->executing);
  // Marking a thread as executing also overwrites its stop pc with all ones, so a stale stop
  // address can't be taken for a current one.
  EXPECT_EQ(t[0]->suspend.stop_pc, ~CORE_ADDR{0});
  EXPECT_TRUE(threads_are_executing());
  mark_threads_executing(ptid_t{100, 1, 0}, false);
  EXPECT_TRUE(threads_are_executing()) << "only the minus-one ptid clears the flag";
  mark_threads_executing(minus_one_ptid, false);
  EXPECT_FALSE(threads_are_executing());
  // A ptid with just a pid stands for the whole process, so both threads are marked by one call.
  mark_threads_executing(ptid_t{100, 0, 0}, true);
  EXPECT_TRUE(t[0]->executing && t[1]->executing);
  // Works the global flag out again from the threads themselves; both are executing, so it has to
  // be true.
  update_threads_executing();
  EXPECT_TRUE(threads_are_executing());
}

TEST_F(ThreadModelTest, RunStateAnnouncesResumesOnce) {
  std::vector<thread_info *> t = start(current_inferior(), 100, {1, 2});
  std::vector<ptid_t> resumed;
  zek::observers::token token;
  zek::observers::events.target_resumed.add_observer([&](const ptid_t &p) { resumed.push_back(p); },
                                                     &token);
  // The first call turns stopped threads into running ones and announces the ptid it was given,
  // once for the process and not once per thread. The second finds nothing to change and announces
  // nothing.
  set_threads_running(ptid_t{100, 0, 0}, true);
  set_threads_running(ptid_t{100, 0, 0}, true);
  // Only the executing flag is cleared here and the state still says running;
  // commit_thread_run_state then brings the state in line. That is a stop, so the count of
  // announced resumes stays at 1.
  t[0]->executing = 0;
  commit_thread_run_state(minus_one_ptid);
  zek::observers::events.target_resumed.remove_observer(token);
  ASSERT_EQ(resumed.size(), 1u);
  EXPECT_EQ(resumed[0], (ptid_t{100, 0, 0}));
  EXPECT_EQ(t[0]->state, THREAD_STOPPED);
}

TEST_F(ThreadModelTest, StopRequestsAreAnnouncedEvenWithoutAMatch) {
  start(current_inferior(), 100, {1});
  int notified = 0;
  zek::observers::token token;
  zek::observers::events.thread_stop_requested.add_observer([&](const ptid_t &) { ++notified; },
                                                            &token);
  // No thread has pid 555, but the request is still announced. The next call withdraws a request
  // for an existing process and is not announced, which leaves the count at 1.
  set_threads_stop_requested(ptid_t{555, 0, 0}, true);
  set_threads_stop_requested(ptid_t{100, 0, 0}, false);
  zek::observers::events.thread_stop_requested.remove_observer(token);
  EXPECT_EQ(notified, 1);
}

TEST_F(ThreadModelTest, StepOverChainIsCircular) {
  std::vector<thread_info *> t = start(current_inferior(), 100, {1, 2, 3});
  // Threads are appended, so the queue keeps the order of the calls and the first one stays at the
  // head.
  for (thread_info *tp : t) step_over_chain_enqueue(tp);
  EXPECT_EQ(step_over_queue_head, t[0]);
  EXPECT_EQ(thread_step_over_chain_next(t[0]), t[1]);
  // The ring closes on the head, but the accessor reports null after the last thread, so a walk
  // with it ends by itself.
  EXPECT_EQ(thread_step_over_chain_next(t[2]), nullptr);
  // Removing the head passes its role to the next thread in line.
  step_over_chain_remove(t[0]);
  EXPECT_EQ(step_over_queue_head, t[1]);
  EXPECT_FALSE(thread_is_in_step_over_chain(t[0]));
  // A thread that stops leaves the chain; one that exits too.
  t[1]->set_run_state(false);
  // The thread before this one has just left by stopping, so t[2] is the last in the chain and its
  // deletion must leave a null head.
  delete_thread(t[2]);
  EXPECT_EQ(step_over_queue_head, nullptr);
}

TEST_F(ThreadModelTest, LiveThreadPrefersAStoppedOne) {
  std::vector<thread_info *> t = start(current_inferior(), 100, {1, 2, 3});
  switch_to_thread(t[0]);
  // The selected thread is executing and the other two are not, so the first one that isn't
  // executing, t[1], wins over the selection.
  t[0]->executing = 1;
  EXPECT_EQ(any_live_thread_of_inferior(current_inferior()), t[1]);
  // The state is set directly so that the thread stays listed but no longer counts as live. With
  // t[2] executing as well, no stopped live thread is left to prefer.
  t[1]->state = THREAD_EXITED;
  t[2]->executing = 1;
  EXPECT_EQ(any_live_thread_of_inferior(current_inferior()), t[0]) << "the current one first";
  switch_to_no_thread();
  // With nothing selected, t[0] and t[2] are equal candidates, both executing, and the later one
  // in the list is returned.
  EXPECT_EQ(any_live_thread_of_inferior(current_inferior()), t[2]);
}

TEST_F(ThreadModelTest, AMatchingPredicateMayDeleteItsThread) {
  std::vector<thread_info *> t = start(current_inferior(), 100, {1, 2, 3});
  // The predicate frees threads 1 and 2 and returns 0, so the walk must have fetched the next
  // thread before each call. The third returns 1, ends the walk and is the one left in the list.
  auto delete_first_two = [](thread_info *tp, void *) {
    if (tp->per_inferior_num < 3) {
      delete_thread(tp);
      return 0;
    }
    return 1;
  };
  EXPECT_EQ(first_thread_matching(delete_first_two, nullptr), t[2]);
  EXPECT_EQ(current_inferior()->threads.size(), 1u);
}

TEST_F(ThreadModelTest, DeadThreadsAreDeletedByTheTargetsWord) {
  std::vector<thread_info *> t = start(current_inferior(), 100, {1, 2});
  // The target now denies lwp 2. Neither thread is selected or referenced, so the dead one is
  // really removed and not just marked as exited.
  target_.dead = {ptid_t{100, 2, 0}};
  delete_dead_threads();
  ASSERT_EQ(current_inferior()->threads.size(), 1u);
  EXPECT_EQ(current_inferior()->threads[0], t[0]);
}

TEST_F(ThreadModelTest, ThreadIdChangesWithItsProcess) {
  thread_info *tp = start(current_inferior(), 100, {1})[0];
  switch_to_thread(tp);
  // Both pid and lwp change. The inferior takes the new pid too, and the thread object stays the
  // same, so pointers to it and the selection remain good.
  thread_change_ptid(ptid_t{100, 1, 0}, ptid_t{300, 5, 0});
  EXPECT_EQ(current_inferior()->pid, 300);
  EXPECT_EQ(tp->ptid, (ptid_t{300, 5, 0}));
  EXPECT_EQ(inferior_thread(), tp);
}

TEST_F(ThreadModelTest, SavedSelectionComesBack) {
  std::vector<thread_info *> t = start(current_inferior(), 100, {1, 2});
  inferior *two = add_inferior(200);
  thread_info *other = add_thread_silent(ptid_t{200, 1, 0});
  switch_to_thread(t[1]);
  {
    // Remembers inferior and thread now and selects them again when the block ends, whatever was
    // switched to in between.
    saved_thread_selection saved;
    switch_to_thread(other);
    EXPECT_EQ(current_inferior(), two);
  }
  EXPECT_EQ(current_inferior()->number, 1);
  EXPECT_EQ(inferior_thread(), t[1]);
  {
    saved_thread_selection saved;
    switch_to_thread(other);
    // The second inferior is current at this point, so the condition picks inferior 1, the one
    // that holds the saved thread. Its threads are gone before the destructor runs.
    exit_inferior_quietly(current_inferior() == two ? find_inferior_by_number(1) : two);
  }
  // The saved inferior lost its process: no thread, the inferior alone.
  EXPECT_EQ(inferior_ptid, null_ptid);
  EXPECT_EQ(current_inferior()->number, 1);
}

TEST_F(ThreadModelTest, ThreadNumberVariables) {
  start(current_inferior(), 100, {1});
  add_inferior(200);
  thread_info *other = add_thread_silent(ptid_t{200, 4, 0});
  EXPECT_EQ(value_to_longest(thread_number_value(target_zekarch(), false)), 0) << "none selected";
  switch_to_thread(other);
  // False asks for the per-inferior number and true for the global one: the thread is the first of
  // inferior 2 and the second overall, hence 1 and 2.
  EXPECT_EQ(value_to_longest(thread_number_value(target_zekarch(), false)), 1);
  EXPECT_EQ(value_to_longest(thread_number_value(target_zekarch(), true)), 2);
}

// ---- thread-id parsing

class ThreadIdTest : public ThreadModelTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since it starts the session and puts the target on the stack.
    // The three threads get numbers 1 to 3 in inferior 1, and none of them is selected.
    ThreadModelTest::SetUp();
    threads_ = start(current_inferior(), 100, {1, 2, 3});
  }
  std::vector<thread_info *> threads_;
};

struct tid_case {
  const char *text;
  int thread;         // per-inferior number found, 0 for an error
  const char *error;  // its message
};

TEST_F(ThreadIdTest, OneThreadId) {
  // Gives the "$two" rows a value; a thread number may be a convenience variable with or without
  // an inferior in front.
  set_internalvar_integer(lookup_internalvar("two"), 2);
  // The inferior is looked up before the thread, so "3.1" complains about inferior 3. Texts that
  // parse but find nothing, such as "9", give "Unknown thread", while malformed ones and zeros
  // give "Invalid thread ID" with the whole text.
  const tid_case cases[] = {
      {"2", 2, ""},
      {"1.2", 2, ""},
      {"$two", 2, ""},
      {"1.$two", 2, ""},
      {"3.1", 0, "No inferior number '3'"},
      {"0", 0, "Invalid thread ID: 0"},
      {"foo", 0, "Invalid thread ID: foo"},
      {"1x", 0, "Invalid thread ID: 1x"},
      {"0.1", 0, "Invalid thread ID: 0.1"},
      {"1.0", 0, "Invalid thread ID: 1.0"},
      {"-1", 0, "negative value: -1"},
      {"1.-2", 0, "negative value: 1.-2"},
      {"9", 0, "Unknown thread 9."},
      {"1.9", 0, "Unknown thread 1.9."},
  };
  for (const tid_case &c : cases) {
    thread_info *found = nullptr;
    // The text is empty when nothing was thrown, which is what the rows with a thread expect.
    std::string error = error_of([&] { found = parse_thread_id(c.text, nullptr); });
    EXPECT_EQ(error, c.error) << c.text;
    if (c.thread != 0) {
      ASSERT_NE(found, nullptr) << c.text;
      EXPECT_EQ(found->per_inferior_num, c.thread) << c.text;
    }
  }
  // With a second inferior an unqualified miss names its inferior.
  add_inferior(0);
  EXPECT_EQ(error_of([] { parse_thread_id("9", nullptr); }), "Unknown thread 1.9.");
}

TEST_F(ThreadIdTest, ExitedThreadsAreStillNamed) {
  // Selecting the thread first makes the deletion below leave it in the list as exited, where its
  // number can still be found.
  switch_to_thread(threads_[1]);
  delete_thread(threads_[1]);
  EXPECT_EQ(parse_thread_id("2", nullptr), threads_[1]);
  const char *end = nullptr;
  EXPECT_EQ(parse_thread_id("3 rest", &end), threads_[2]);
  // The end pointer is moved past the blank after the id, so a caller can read the next word from
  // it directly.
  EXPECT_STREQ(end, "rest");
}

// Each item of a list as get_tid_range reads it: "inf.first-last", or
// "invalid at REST".
std::vector<std::string> ranges_of(const char *list, int default_inferior) {
  std::vector<std::string> out;
  tid_range_parser parser(list, default_inferior);
  while (!parser.finished()) {
    int inf, first, last;
    // False means the item is malformed; the parser then stays at that item, so cur_tok gives the
    // rest of the list from there. The loop has to stop, as the parser would not get any further.
    if (!parser.get_tid_range(&inf, &first, &last)) {
      out.push_back(std::string("invalid at ") + parser.cur_tok());
      break;
    }
    // A star range has no real upper end and reports INT_MAX, written as "max" to keep the
    // expected texts readable.
    out.push_back(std::to_string(inf) + "." + std::to_string(first) + "-" +
                  (last == INT_MAX ? std::string("max") : std::to_string(last)));
  }
  return out;
}

TEST_F(ThreadIdTest, ListItems) {
  using items = std::vector<std::string>;
  // Unqualified items belong to the default inferior, even after a qualified one: "3.* 1" ends
  // with 1.1-1. In "1 p $pc" the letter can't begin an item, so the list simply ends there and the
  // rest is left for the caller.
  const struct {
    const char *list;
    items expected;
  } cases[] = {
      {"1-3", {"1.1-3"}},
      {"2", {"1.2-2"}},
      {"2.3-4 2.5", {"2.3-4", "2.5-5"}},
      {"*", {"1.1-max"}},
      {"3.* 1", {"3.1-max", "1.1-1"}},
      {"1 2x", {"1.1-1", "invalid at 2x"}},
      {"0", {"invalid at 0"}},
      {"0.1", {"invalid at 0.1"}},
      {"1. 2", {"invalid at 1. 2"}},
      {"1 p $pc", {"1.1-1"}},
  };
  for (const auto &c : cases) EXPECT_EQ(ranges_of(c.list, 1), c.expected) << c.list;
  // A negative number is thrown as an error by the parser instead of being reported as an invalid
  // item.
  EXPECT_EQ(error_of([] { ranges_of("2.-3", 1); }), "negative value: 2.-3");
}

TEST_F(ThreadIdTest, ThreadByThreadWalk) {
  tid_range_parser parser("1-3 2.*", 1);
  std::vector<std::string> seen;
  int inf, thr;
  while (!parser.finished() && parser.get_tid(&inf, &thr)) {
    seen.push_back(std::to_string(inf) + "." + std::to_string(thr));
    // The walk over "2.*" would otherwise run up to INT_MAX. Thread 2 of "1-3" does not trigger
    // the skip because that is no star range, so 1.3 is still seen.
    if (parser.in_star_range() && thr == 2) parser.skip_range();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1.1", "1.2", "1.3", "2.1", "2.2"}));
  EXPECT_TRUE(parser.finished());
}

TEST_F(ThreadIdTest, MembershipOfAList) {
  // An empty list contains every thread. The check works on numbers alone, so 2.77 is in "2.*"
  // without such a thread. In "4 1.1-2" the first item means 1.4 and misses, and the second covers
  // 1.2.
  const struct {
    const char *list;
    int inf, thr;
    bool in;
  } cases[] = {
      {"", 1, 5, true},         {"1-3", 1, 2, true},   {"1-3", 1, 4, false},
      {"2.*", 2, 77, true},     {"2.*", 1, 77, false}, {"4 1.1-2", 1, 2, true},
      {"3.1 3.2", 3, 3, false},
  };
  for (const auto &c : cases) EXPECT_EQ(thread_id_in_list(c.list, 1, c.inf, c.thr), c.in) << c.list;
  // Thread 5 is sought so that the item "1" does not match and the search goes on to the malformed
  // "2x".
  EXPECT_EQ(error_of([] { thread_id_in_list("1 2x", 1, 1, 5); }), "Invalid thread ID: 2x");
  EXPECT_EQ(error_of([] { thread_id_in_list("x", 1, 1, 5); }), "Invalid thread ID: x");
}

}  // namespace
}  // namespace zektest
