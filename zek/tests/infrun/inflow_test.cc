// Terminal records of inferiors: made empty on first access, freed when
// the process exits, copied to a followed child and swapped at an exec
// into a new inferior, with the terminal states that go with them.
#include <gtest/gtest.h>

#include <cstring>

#include "libmoru/strutil.h"
#include "zek/inferior/inferior.h"
#include "zek/infrun/inflow.h"
#include "zek/inferior/progspace.h"
#include "zek/support/session_reset.h"
#include "zek/tests/zek_test_env.h"

namespace zektest {
namespace {

// Checks what becomes of an inferior's terminal record when the process exits, when it is copied
// and when it is swapped. The fixture takes the current inferior and makes a second one in the
// same program space. Each test writes fields through the pointer get_inferior_terminal_info
// returns, runs one operation, then asks for the record again to see what the inferior now holds.
// TearDown drops first_'s record before the session reset, so a record that ends up on second_ is
// outside that step.
class InflowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    first_ = current_inferior();
    second_ = create_inferior_object(0);
    second_->pspace = current_program_space();
  }
  void TearDown() override {
    forget_inferior_terminal(first_);
    zek_session_reset();
    UiTest::TearDown();
  }
  inferior *first_ = nullptr;
  inferior *second_ = nullptr;
};

TEST_F(InflowTest, AnExitFreesTheRecordAndTakesTheTerminalBack) {
  inferior_terminal_info *info = get_inferior_terminal_info(first_);
  EXPECT_EQ(info->run_terminal, nullptr);
  EXPECT_EQ(info->process_group, 0);
  // The record owns this name and frees it, so it has to be a heap copy and not a literal.
  info->run_terminal = checked_strdup("/dev/pts/3");
  info->process_group = 77;
  first_->terminal_state = TERMINAL_IS_INFERIOR;
  forget_inferior_terminal(first_);
  EXPECT_EQ(first_->terminal_state, TERMINAL_OURS);
  // Asking again makes a new empty record. The test compares contents, not addresses, since the
  // allocator may hand back the same memory.
  inferior_terminal_info *fresh = get_inferior_terminal_info(first_);
  EXPECT_EQ(fresh->run_terminal, nullptr);
  EXPECT_EQ(fresh->process_group, 0);
}

TEST_F(InflowTest, CopyingNoRecordCopiesOnlyTheState) {
  first_->terminal_state = TERMINAL_OURS_FOR_OUTPUT;
  copy_inferior_terminal_info(second_, first_);
  EXPECT_EQ(second_->terminal_state, TERMINAL_OURS_FOR_OUTPUT);
  inferior_terminal_info *to = get_inferior_terminal_info(second_);
  // first_ never had a record here, so these are the defaults of the one just made for second_.
  EXPECT_EQ(to->run_terminal, nullptr);
  EXPECT_EQ(to->tty_state, nullptr);
  EXPECT_EQ(to->process_group, 0);
}

TEST_F(InflowTest, ACopyOwnsItsTerminalName) {
  inferior_terminal_info *from = get_inferior_terminal_info(first_);
  from->run_terminal = checked_strdup("/dev/pts/3");
  from->process_group = 12;
  from->status_flags = 2;
  copy_inferior_terminal_info(second_, first_);
  inferior_terminal_info *to = get_inferior_terminal_info(second_);
  ASSERT_NE(to->run_terminal, nullptr);
  // Equal text at different addresses: with a shared pointer, forgetting both records would free
  // the name twice.
  EXPECT_NE(to->run_terminal, from->run_terminal);
  EXPECT_STREQ(to->run_terminal, "/dev/pts/3");
  EXPECT_EQ(to->process_group, 12);
  EXPECT_EQ(to->status_flags, 2);
  // Copying again frees what the destination held (the sanitizer sees a leak
  // otherwise).
  copy_inferior_terminal_info(second_, first_);
  forget_inferior_terminal(second_);
}

TEST_F(InflowTest, SwappingExchangesRecordsAndStates) {
  inferior_terminal_info *a = get_inferior_terminal_info(first_);
  a->process_group = 5;
  first_->terminal_state = TERMINAL_IS_INFERIOR;
  second_->terminal_state = TERMINAL_OURS;
  swap_inferior_terminal_info(first_, second_);
  // The record itself changes hands: second_ now holds a, with group 5, and first_ has nothing
  // until the next line creates an empty one.
  EXPECT_EQ(get_inferior_terminal_info(second_), a);
  EXPECT_EQ(get_inferior_terminal_info(first_)->process_group, 0);
  EXPECT_EQ(first_->terminal_state, TERMINAL_OURS);
  EXPECT_EQ(second_->terminal_state, TERMINAL_IS_INFERIOR);
  // Record a now hangs on second_, which TearDown does not forget.
  forget_inferior_terminal(second_);
}

}  // namespace
}  // namespace zektest
