// The front ends' inferior and thread handles: what each method reads is
// the record's own field (state, numbers, ids, the inferior, the exit
// status, the user's name), the lists hold every record in order,
// selecting through a handle moves the selection the floors see, and a
// program space's slot hears of its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zek/api/symbol_handles.h"
#include "zek/api/threads.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/tests/inferior_list_test.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/errors.h"

namespace zektest {
namespace {

using ThreadsApiTest = InferiorListTest<>;

// Compares what inferior, thread and program space handles report with the records they stand for.
// The handle_of helpers build a handle from a record's identity, and the tests then change the
// record and read through the handle, or act through the handle and look at the record or the
// current selection. Later tests free records and check that the handles kept for them turn false.
// The fixture supplies the current inferior, which most tests first give a process with a pid of
// their own.
inferior_handle handle_of(const inferior *inf) {
  return inferior_handle::identified(inf->identity);
}
thread_handle handle_of(const thread_info *tp) { return thread_handle::identified(tp->identity); }
program_space_handle handle_of(const program_space *space) {
  return program_space_handle::identified(space->identity);
}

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
  // The counter gives each thread its own ptid, {40, 1, 0} to {40, 3, 0}, so the rows never share
  // a thread.
  long lwp = 1;
  for (const auto &c : cases) {
    thread_info *tp = add_thread_silent(ptid_t{40, lwp++, 0});
    tp->state = c.state;
    EXPECT_EQ(handle_of(tp).state(), c.expected);
  }
}

TEST_F(ThreadsApiTest, MethodsReadTheRecordsAndSelectionFollows) {
  inferior *inf = current_inferior();
  set_inferior_process(inf, 50);
  thread_info *first = add_thread_silent(ptid_t{50, 1, 0});
  thread_info *second = add_thread_silent(ptid_t{50, 2, 0});
  inferior_handle handle = handle_of(inf);
  EXPECT_EQ(inferior_handle::selected(), handle);
  EXPECT_EQ(handle.pid(), 50);
  EXPECT_EQ(handle.number(), inf->number);
  EXPECT_EQ(inferior_handle::numbered(inf->number), handle);
  // Only a few inferiors exist, so a number 100 higher belongs to none, and the lookup must give
  // an empty handle instead of raising.
  EXPECT_FALSE(inferior_handle::numbered(inf->number + 100));
  EXPECT_EQ(handle.space(), handle_of(inf->pspace));
  thread_handle two = handle_of(second);
  EXPECT_EQ(two.owner(), handle);
  EXPECT_EQ(two.number(), second->per_inferior_num);
  EXPECT_EQ(two.global_number(), second->global_num);
  EXPECT_EQ(thread_handle::numbered(second->global_num), two);
  EXPECT_FALSE(thread_handle::numbered(second->global_num + 100));
  EXPECT_TRUE(two.ptid() == (ptid_t{50, 2, 0}));
  EXPECT_EQ(thread_handle::of_ptid(ptid_t{50, 1, 0}), handle_of(first));
  EXPECT_FALSE(thread_handle::of_ptid(ptid_t{50, 9, 0}));

  two.select();
  EXPECT_TRUE(thread_handle::any_selected());
  EXPECT_EQ(thread_handle::selected(), two);
  // The selection is checked from both sides: the handle's ptid must agree with the global
  // inferior_ptid, which in turn must be the second thread's.
  EXPECT_TRUE(thread_handle::selected_ptid() == inferior_ptid);
  EXPECT_TRUE(inferior_ptid == second->ptid);
  thread_handle::select_none();
  EXPECT_FALSE(thread_handle::any_selected());
  EXPECT_FALSE(thread_handle::selected());
  // Starting from no selected thread shows that this one call selects the thread and leaves the
  // inferior's program space current.
  handle.select_with_thread(two);
  EXPECT_EQ(thread_handle::selected(), two);
  EXPECT_EQ(current_program_space(), inf->pspace);
  // An empty thread handle is a valid argument: it clears the thread selection but keeps the
  // inferior current.
  handle.select_with_thread(thread_handle());
  EXPECT_FALSE(thread_handle::any_selected());
  EXPECT_EQ(current_inferior(), inf);
}

// The lists walk every inferior in creation order and each one's threads
// in theirs, exited ones too; an inferior's "any live thread" skips those.
TEST_F(ThreadsApiTest, ListsHoldEveryRecordInOrder) {
  inferior *one = current_inferior();
  set_inferior_process(one, 70);
  thread_info *a = add_thread_silent(ptid_t{70, 1, 0});
  // The second inferior is made without becoming current, so its threads are added to it by name
  // instead of through the current inferior.
  inferior *two = create_inferior_object(71);
  thread_info *b = new_thread_object(two, ptid_t{71, 1, 0});
  thread_info *c = new_thread_object(two, ptid_t{71, 2, 0});
  // Marking the first of the two threads exited separates the two rules: the full list still holds
  // b, while any_live_thread must pass over it and give c.
  b->state = THREAD_EXITED;
  std::vector<inferior_handle> inferiors;
  for (inferior *inf : all_inferiors()) inferiors.push_back(handle_of(inf));
  EXPECT_EQ(inferior_handle::all(), inferiors);
  EXPECT_EQ(thread_handle::all(),
            (std::vector<thread_handle>{handle_of(a), handle_of(b), handle_of(c)}));
  EXPECT_EQ(handle_of(two).any_live_thread(), handle_of(c));
  EXPECT_EQ(handle_of(one).any_thread(), handle_of(a));
  handle_of(two).select();
  EXPECT_EQ(current_inferior(), two);
}

TEST_F(ThreadsApiTest, ExitStatusAndUserNameAreReadAsSet) {
  inferior *inf = current_inferior();
  set_inferior_process(inf, 60);
  thread_info *tp = add_thread_silent(ptid_t{60, 1, 0});
  inf->exit_code_valid = false;
  // A code is stored while the valid flag is off, so an empty answer proves that the flag decides
  // and not the value. Once the flag is on, the same 9 is reported.
  inf->exit_code = 9;
  EXPECT_EQ(handle_of(inf).exit_code(), std::nullopt);
  inf->exit_code_valid = true;
  EXPECT_EQ(handle_of(inf).exit_code(), std::optional<int64_t>(9));

  thread_handle t = handle_of(tp);
  EXPECT_EQ(t.user_name(), std::nullopt);
  t.set_user_name(std::string("worker"));
  EXPECT_EQ(tp->name, std::optional<std::string>("worker"));
  EXPECT_EQ(t.user_name(), std::optional<std::string>("worker"));
  // Clearing the name empties the record's optional; it doesn't leave an empty string there.
  t.set_user_name(std::nullopt);
  EXPECT_EQ(tp->name, std::nullopt);
}

// A handle finds its record by identity, not by the numbers the user
// sees: gone once the record is freed, even after a new record takes the
// old one's number.
TEST_F(ThreadsApiTest, HandlesAreGoneWithTheirRecords) {
  inferior *inf = current_inferior();
  set_inferior_process(inf, 80);
  thread_handle old = handle_of(add_thread_silent(ptid_t{80, 1, 0}));
  // The number is read while the thread exists, because a handle whose thread is gone raises an
  // error when asked for its number.
  int number = old.global_number();
  // The selection is dropped first, so the thread being deleted is not the selected one.
  switch_to_no_thread();
  delete_thread(thread_by_ptid(ptid_t{80, 1, 0}));
  EXPECT_FALSE(old);
  // With no thread left a new process numbers its threads from 1 again.
  set_inferior_process(inf, 81);
  thread_handle fresh = handle_of(add_thread_silent(ptid_t{81, 1, 0}));
  EXPECT_EQ(fresh.global_number(), number);
  // The reused number now leads to the new thread, while the old handle, holding the earlier
  // identity, stays false and unequal to the new one.
  EXPECT_EQ(thread_handle::numbered(number), fresh);
  EXPECT_FALSE(old);
  EXPECT_NE(old, fresh);
  std::string message;
  try {
    old.number();
  } catch (const zek_exception_error &e) {
    message = e.what();
  }
  EXPECT_EQ(message, "Thread no longer exists.");

  inferior_handle added = handle_of(create_inferior_object(0));
  EXPECT_TRUE(added);
  EXPECT_EQ(inferior_handle::numbered(added.number()), added);
  added.remove();
  EXPECT_FALSE(added);
  // Identity 0 and a default-made handle both stand for no record.
  EXPECT_FALSE(inferior_handle::identified(0));
  EXPECT_FALSE(thread_handle());
}

program_space_handle forgotten_space;
void *forgotten_datum = nullptr;
bool forgotten_was_there = false;
void note_forgotten(program_space_handle space, void *datum) {
  forgotten_space = space;
  // Whether the space can still be found is noted during the call, since by the time the test
  // checks, the record is deleted and the same handle is false.
  forgotten_was_there = static_cast<bool>(space);
  forgotten_datum = datum;
}

TEST_F(ThreadsApiTest, ProgramSpaceSlotHearsOfItsSpaceEnding) {
  // Kept, as a front end keeps its slot, for the life of the process.
  static registry_data *slot = program_space_handle::new_slot(note_forgotten);
  program_space_handle first = program_space_handle::selected();
  program_space *record = add_program_space(new_address_space());
  program_space_handle space = handle_of(record);
  std::vector<program_space_handle> all = program_space_handle::all();
  EXPECT_NE(std::find(all.begin(), all.end(), space), all.end());
  EXPECT_TRUE(space.exec_name().empty());
  EXPECT_TRUE(space.objfiles().empty());
  space.select();
  EXPECT_EQ(current_program_space(), record);
  // The original space is selected again so that the one deleted below is not the current one.
  first.select();
  int datum = 0;
  // A slot never set on this space reads as null; after set_slot it gives back the very pointer
  // stored.
  EXPECT_EQ(space.slot(slot), nullptr);
  space.set_slot(slot, &datum);
  EXPECT_EQ(space.slot(slot), &datum);
  // Emptied beforehand, so a match after the deletion can only come from the callback.
  forgotten_space = program_space_handle();
  delete_program_space(record);
  // Handles still compare equal after their record is gone, so the space the callback was told of
  // can be checked here although space itself is now false.
  EXPECT_EQ(forgotten_space, space);
  EXPECT_TRUE(forgotten_was_there);
  EXPECT_FALSE(space);
  EXPECT_EQ(forgotten_datum, &datum);
}

}  // namespace
}  // namespace zektest
