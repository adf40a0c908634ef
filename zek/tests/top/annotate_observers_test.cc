// The annotations' listeners attached at start-up: breakpoint-table
// changes of user breakpoints only, and thread exits with their numbers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/annotate.h"
#include "zek/support/observable.h"
#include "zek/tests/inferior_list_test.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"
#include "zek/top/annotate_observers.h"

namespace zektest {
namespace {

// The tests fire the global observer events and thread functions by hand and compare the whole
// console text gathered in out_ with the expected annotations. The fixture runs the initialiser
// before each test in the same process, so listeners attached by an earlier test must not add up.
// The annotation level is session state that each test sets for itself and TearDown puts back to
// 0.
const char invalid_marker[] = "\n\032\032breakpoints-invalid\n";

class AnnotateObserversTest : public InferiorListTest<> {
 protected:
  void SetUp() override {
    InferiorListTest::SetUp();
    _initialize_annotate();
  }
  void TearDown() override {
    zek_session.annotation_level = 0;
    reset_annotation_state();
    InferiorListTest::TearDown();
  }
  // Each event in turn: the breakpoint is created, changed, deleted.
  static void table_events(breakpoint *b) {
    zek::observers::events.breakpoint_created.notify(b);
    zek::observers::events.breakpoint_modified.notify(b);
    zek::observers::events.breakpoint_deleted.notify(b);
  }
};

TEST_F(AnnotateObserversTest, UserBreakpointsInvalidateTheTable) {
  breakpoint b;
  b.number = 4;
  zek_session.annotation_level = 2;
  table_events(&b);
  // One marker for each of the three events: they come back to back and are not folded into one.
  EXPECT_EQ(out_.string(), std::string(invalid_marker) + invalid_marker + invalid_marker);
}

TEST_F(AnnotateObserversTest, InternalBreakpointsAndOtherLevelsDoNot) {
  breakpoint internal;
  internal.number = -1;
  breakpoint user;
  user.number = 1;
  zek_session.annotation_level = 2;
  table_events(&internal);
  // 0 counts as internal just as -1 does.
  internal.number = 0;
  table_events(&internal);
  // Levels 3 and 1 are both silent for a user breakpoint, so the marker belongs to level 2
  // exactly, not to level 2 and up.
  zek_session.annotation_level = 3;
  table_events(&user);
  zek_session.annotation_level = 1;
  table_events(&user);
  EXPECT_EQ(out_.string(), "");
}

TEST_F(AnnotateObserversTest, AttachedOnceWhenStartUpRunsAgain) {
  // SetUp has already attached the listeners; a second set would print the marker twice.
  _initialize_annotate();
  breakpoint b;
  b.number = 2;
  zek_session.annotation_level = 2;
  zek::observers::events.breakpoint_created.notify(&b);
  EXPECT_EQ(out_.string(), invalid_marker);
}

TEST_F(AnnotateObserversTest, ThreadExitNamesTheThreadAndItsInferior) {
  inferior *inf = current_inferior();
  set_inferior_process(inf, 77);
  thread_info *tp = add_thread_silent(ptid_t{77, 1, 0});
  zek_session.annotation_level = 3;
  mark_thread_exited(tp, false);
  // The id is the thread's global number, and the group is the letter i before the inferior's
  // number, as in "i1".
  EXPECT_EQ(out_.string(), "\n\032\032thread-exited,id=\"" + std::to_string(tp->global_num) +
                               "\",group-id=\"i" + std::to_string(inf->number) + "\"\n");
}

}  // namespace
}  // namespace zektest
