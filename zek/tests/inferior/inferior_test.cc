// Inferiors, program spaces and address spaces: numbers that are never
// reused, the current selection, process start and exit with their
// observers, vfork links, deletion with the program space it leaves
// unused, pruning, predicates that delete, and per-object registry data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/observable.h"
#include "zek/tests/inferior_list_test.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"

namespace zektest {
namespace {

// Runs inferiors through their whole life against exact expectations: tests create them, give them
// processes, link, switch, exit and delete them, then check the list, the program spaces and the
// printed text. A test starts with one inferior, number 1, so the first it creates is number 2,
// and the expected lists depend on the order of creation. The current inferior, thread and program
// space are global, so a test that moves them has to move them back.
class InferiorTest : public InferiorListTest<> {
 protected:
  // An inferior with a program space of its own.
  inferior *with_own_space() {
    // Pid 0 stands for no process; a test that needs one calls set_inferior_process afterwards.
    inferior *inf = create_inferior_object(0);
    inf->pspace = add_program_space(new_address_space());
    // The inferior holds its own pointer to the address space beside the one in its program space,
    // and the two must agree.
    inf->aspace = inf->pspace->aspace;
    return inf;
  }
  static std::vector<int> numbers() {
    std::vector<int> out;
    for (inferior *inf : all_inferiors()) out.push_back(inf->number);
    return out;
  }
};

TEST_F(InferiorTest, NumbersAreNeverReused) {
  inferior *two = with_own_space();
  with_own_space();
  // Deletes 2 while 3 is still listed, so the next inferior could take the free number; it gets 4,
  // which leaves 1, 3, 4.
  delete_inferior(two);
  with_own_space();
  EXPECT_EQ(numbers(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(count_inferiors(), 3);
  EXPECT_EQ(find_inferior_by_number(2), nullptr);
  EXPECT_EQ(find_inferior_by_number(4)->number, 4);
}

TEST_F(InferiorTest, AnnouncedInferiorsSayTheirNumber) {
  add_inferior_announced(0);
  // The flag is global, so it goes back to true before the check. Inferior 3 is created while it
  // is false and must leave no text behind.
  event_printing.print_inferior_events = false;
  add_inferior_announced(0);
  event_printing.print_inferior_events = true;
  EXPECT_EQ(out_.string(), "[New inferior 2]\n");
}

TEST_F(InferiorTest, ProcessStartAndExitNotify) {
  std::vector<std::string> events;
  zek::observers::token token;
  // The observer captures the local events vector by reference, so it must be removed before the
  // test returns. One token serves both observers.
  zek::observers::events.inferior_appeared.add_observer(
      [&](inferior *inf) { events.push_back("appeared " + std::to_string(inf->pid)); }, &token);
  zek::observers::events.inferior_exit.add_observer(
      [&](inferior *inf) { events.push_back("exit " + std::to_string(inf->pid)); }, &token);
  inferior *inf = current_inferior();
  // Set by hand so that the check below proves set_inferior_process clears the exit code of an
  // earlier run.
  inf->exit_code_valid = true;
  set_inferior_process(inf, 77);
  EXPECT_FALSE(inf->exit_code_valid);
  add_thread_silent(ptid_t{77, 1, 0});
  inf->stop_soon = STOP_QUIETLY;
  EXPECT_TRUE(any_inferior_has_process());
  EXPECT_EQ(find_inferior_pid(77), inf);
  exit_inferior(inf);
  zek::observers::events.inferior_appeared.remove_observer(token);
  zek::observers::events.inferior_exit.remove_observer(token);
  // The exit observer still sees pid 77, though the pid is 0 once exit_inferior returns: observers
  // run before the pid is cleared.
  EXPECT_EQ(events, (std::vector<std::string>{"appeared 77", "exit 77"}));
  EXPECT_EQ(inf->pid, 0);
  EXPECT_EQ(inf->stop_soon, NO_STOP_QUIETLY);
  EXPECT_TRUE(inf->threads.empty());
  EXPECT_FALSE(any_inferior_has_process());
}

TEST_F(InferiorTest, DetachSaysWhichProcessItLeft) {
  inferior *inf = current_inferior();
  set_inferior_process(inf, 77);
  detach_inferior(inf);
  EXPECT_EQ(out_.string(), "[Inferior 1 (process 77) detached]\n");
  EXPECT_EQ(inf->pid, 0);
}

TEST_F(InferiorTest, ExitingAVforkChildClearsBothLinks) {
  inferior *parent = current_inferior();
  inferior *child = with_own_space();
  set_inferior_process(parent, 10);
  set_inferior_process(child, 11);
  // The links are set by hand in both directions. Only the child exits, yet the parent's pointer
  // must be cleared too, or it would keep naming a child that no longer runs.
  parent->vfork_child = child;
  child->vfork_parent = parent;
  child->detach_after_vfork = true;
  exit_inferior_quietly(child);
  EXPECT_EQ(parent->vfork_child, nullptr);
  EXPECT_EQ(child->vfork_parent, nullptr);
  EXPECT_FALSE(child->detach_after_vfork);
}

TEST_F(InferiorTest, DeletingTheLastUserDeletesTheProgramSpace) {
  int before = count_program_spaces();
  inferior *two = with_own_space();
  inferior *sharer = create_inferior_object(0);
  // Sharing means copying both pointers, so this second inferior adds no program space: the count
  // stays at before + 1 until neither inferior uses it.
  sharer->pspace = two->pspace;
  sharer->aspace = two->aspace;
  EXPECT_EQ(count_program_spaces(), before + 1);
  delete_inferior(two);
  EXPECT_EQ(count_program_spaces(), before + 1) << "still used by the sharer";
  EXPECT_EQ(inferior_of_program_space(sharer->pspace), sharer);
  delete_inferior(sharer);
  EXPECT_EQ(count_program_spaces(), before);
}

TEST_F(InferiorTest, PruningTakesOnlyUnusedAutoRemovableOnes) {
  inferior *keep_process = with_own_space();
  inferior *keep_flag = with_own_space();
  inferior *keep_ref = with_own_space();
  inferior *gone = with_own_space();
  // keep_flag (number 3) is left out: it has no process and no extra reference, so only the
  // missing flag keeps it. Number 2 is kept by its process, 4 by its reference, and 5 has nothing
  // to keep it.
  keep_process->auto_remove = keep_ref->auto_remove = gone->auto_remove = true;
  set_inferior_process(keep_process, 5);
  keep_ref->incref();
  prune_inferiors();
  EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4}));
  // Gives back the reference taken above, so the count is balanced when the test ends.
  keep_ref->decref();
  static_cast<void>(keep_flag);
}

TEST_F(InferiorTest, APredicateMayDeleteItsInferior) {
  with_own_space();
  inferior *three = with_own_space();
  // Returning 0 continues the walk and 1 stops it. Inferior 1 gives 0, 2 deletes itself and gives
  // 0, and 3 gives 1 and is the result. The walk must therefore not read an inferior after its
  // predicate has returned 0.
  auto delete_two = [](inferior *inf, void *) {
    if (inf->number == 2) {
      delete_inferior(inf);
      return 0;
    }
    return inf->number == 3 ? 1 : 0;
  };
  EXPECT_EQ(first_inferior_matching(delete_two, nullptr), three);
  EXPECT_EQ(numbers(), (std::vector<int>{1, 3}));
}

TEST_F(InferiorTest, SwitchingThreadsSwitchesInferiorAndProgramSpace) {
  inferior *two = with_own_space();
  set_inferior_process(two, 9);
  thread_info *tp = add_thread_silent(ptid_t{9, 1, 0});
  switch_to_thread(tp);
  EXPECT_EQ(current_inferior(), two);
  EXPECT_EQ(current_program_space(), two->pspace);
  // Inferior 1 has no process and so no thread to select, which is why inferior_ptid becomes null.
  // Selecting the space of two below finds its thread again.
  select_program_space_and_thread(find_inferior_by_number(1)->pspace);
  EXPECT_EQ(inferior_ptid, null_ptid);
  EXPECT_EQ(current_program_space(), find_inferior_by_number(1)->pspace);
  select_program_space_and_thread(two->pspace);
  EXPECT_EQ(inferior_thread(), tp);
  // Puts the selection back by hand, thread first, then inferior and program space, so that two is
  // not left current when the test ends.
  switch_to_no_thread();
  set_current_inferior(find_inferior_by_number(1));
  set_current_program_space(find_inferior_by_number(1)->pspace);
}

TEST_F(InferiorTest, AddressSpacesAreNumberedAndRebuilt) {
  inferior *two = with_own_space();
  EXPECT_NE(two->aspace, current_inferior()->aspace);
  EXPECT_GT(address_space_number(two->aspace), address_space_number(current_inferior()->aspace));
  rebuild_address_spaces();
  std::vector<int> got;
  for (program_space *ps : all_program_spaces()) got.push_back(address_space_number(ps->aspace));
  std::vector<int> expected;
  // Rebuilding renumbers from 1 in list order: two program spaces must give 1, 2, whatever their
  // numbers were before.
  for (size_t i = 0; i < got.size(); ++i) expected.push_back(static_cast<int>(i) + 1);
  EXPECT_EQ(got, expected);
  // A rebuild has to renew the inferior's own pointer as well as the program space's.
  EXPECT_EQ(two->aspace, two->pspace->aspace);
}

// The order the registry callbacks ran in.
std::vector<std::string> &calls() {
  // Static because the callbacks stay registered after the test and may still run then; they
  // capture nothing and reach the record through this function.
  static std::vector<std::string> c;
  return c;
}

TEST_F(InferiorTest, RegistryDataIsSavedThenFreed) {
  // Keys made after the inferiors exist (those get their slots late), once
  // for the whole run: keys are never freed.
  static registry_data *a = register_inferior_data_key(
      [](inferior *, void *v) { calls().push_back(std::string("save ") + static_cast<char *>(v)); },
      [](inferior *, void *v) {
        calls().push_back(std::string("free ") + static_cast<char *>(v));
      });
  // With no save callback, clearing logs nothing for this key but its free, so "save b" is missing
  // from the expected list.
  static registry_data *b = register_inferior_data_key(nullptr, [](inferior *, void *v) {
    calls().push_back(std::string("free ") + static_cast<char *>(v));
  });
  inferior *inf = current_inferior();
  EXPECT_EQ(fetch_inferior_data(inf, a), nullptr);
  static char va[] = "a", vb[] = "b";
  store_inferior_data(inf, a, va);
  store_inferior_data(inf, b, vb);
  EXPECT_EQ(fetch_inferior_data(inf, b), vb);
  calls().clear();
  clear_inferior_data(inf);
  EXPECT_EQ(calls(), (std::vector<std::string>{"save a", "free a", "free b"}));
  EXPECT_EQ(fetch_inferior_data(inf, a), nullptr);

  static registry_data *p = register_program_space_data_key(
      nullptr, [](program_space *, void *) { calls().push_back("free space data"); });
  inferior *two = with_own_space();
  store_program_space_data(two->pspace, p, va);
  calls().clear();
  // two is the only user of its program space, so deleting it deletes the space too, and that
  // frees the data stored there.
  delete_inferior(two);
  EXPECT_EQ(calls(), (std::vector<std::string>{"free space data"}));
}

}  // namespace
}  // namespace zektest
