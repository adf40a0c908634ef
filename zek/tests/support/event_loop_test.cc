// The event loop: fairness between descriptors and sources, timers, async
// handlers, errors escaping handlers, and the move from poll to select.
#include <fcntl.h>
#include <sys/select.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "zek/support/event_loop.h"
#include "zek/support/observable.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/errors.h"

namespace {

// Feeds the event loop from pipes, timers and async handlers, then reads the order of service from
// a shared trace string to which the callbacks append. Most tests step with run_one_event, where 1
// means an event was handled and -1 that nothing is watched; the error tests use run_event_loop,
// which returns once the last descriptor is unregistered. The loop's state is global, so it is
// reset before and after each test, and the trace is cleared at the start.
class EventLoopTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    reset_event_loop_state();
    trace().clear();
  }
  void TearDown() override {
    // The loop lets go of its descriptors before they are closed, so it does not hold closed
    // numbers. A test that closes a descriptor early must also erase it from fds_, or it would be
    // closed twice here.
    reset_event_loop_state();
    for (int fd : fds_) close(fd);
    UiTest::TearDown();
  }
  // A pipe; with data, its read end stays readable.
  int readable_pipe(bool with_data) {
    int p[2];
    EXPECT_EQ(pipe(p), 0);
    // Both ends are kept open until TearDown. Closing the write end would make an empty pipe
    // report end of file, and so look ready.
    fds_.push_back(p[0]);
    fds_.push_back(p[1]);
    if (with_data) {
      EXPECT_EQ(write(p[1], "x", 1), 1);
    }
    return p[0];
  }
  // A static function rather than a member, because the callbacks are static and get no fixture
  // pointer.
  static std::string &trace() {
    static std::string text;
    return text;
  }
  // The data pointer carries a small integer, not an address: descriptor data 2 appends "2", or
  // "2!" when the loop reports an error.
  static void note_fd(int error, void *data) {
    trace() += std::to_string(reinterpret_cast<intptr_t>(data));
    if (error) trace() += "!";
  }
  static void note(void *data) { trace() += static_cast<const char *>(data); }

  std::vector<int> fds_;
};

TEST_F(EventLoopTest, NothingWatchedEndsTheLoopDespiteTimers) {
  add_timer(60000, note, const_cast<char *>("t"));
  // The timer is a minute away, yet the call returns at once: a pending timer alone does not keep
  // the loop alive.
  EXPECT_EQ(run_one_event(), -1);
  run_event_loop();
  EXPECT_EQ(trace(), "");
}

TEST_F(EventLoopTest, TwoReadyDescriptorsAreServedAlternately) {
  register_file_handler(readable_pipe(true), note_fd, reinterpret_cast<void *>(1));
  register_file_handler(readable_pipe(true), note_fd, reinterpret_cast<void *>(2));
  for (int i = 0; i < 6; ++i) ASSERT_EQ(run_one_event(), 1);
  // Neither byte is ever read, so both pipes are ready at all six steps. A loop that scanned from
  // the start each time would give "111111".
  EXPECT_EQ(trace(), "121212");
}

TEST_F(EventLoopTest, TimersOfEqualDelayFireInCreationOrder) {
  // A silent pipe gives the loop something to watch; with timers alone run_one_event would return
  // -1.
  register_file_handler(readable_pipe(false), note_fd, nullptr);
  add_timer(0, note, const_cast<char *>("a"));
  int b = add_timer(0, note, const_cast<char *>("b"));
  add_timer(0, note, const_cast<char *>("c"));
  remove_timer(b);
  // Removing a timer that is already gone, or an id that is not in use, must leave the other
  // timers alone.
  remove_timer(b);
  remove_timer(9999);
  while (trace().size() < 2) ASSERT_EQ(run_one_event(), 1);
  EXPECT_EQ(trace(), "ac");
}

TEST_F(EventLoopTest, DueTimerRunsBeforeReadyDescriptor) {
  register_file_handler(readable_pipe(true), note_fd, reinterpret_cast<void *>(1));
  add_timer(0, note, const_cast<char *>("t"));
  // Two milliseconds are enough to make the zero-delay timer surely due, so the result depends on
  // priority and not on timing.
  usleep(2000);
  ASSERT_EQ(run_one_event(), 1);
  EXPECT_EQ(trace(), "t");
}

TEST_F(EventLoopTest, AsyncSignalHandlerRunsFirst) {
  init_async_signal_handlers();
  register_file_handler(readable_pipe(true), note_fd, reinterpret_cast<void *>(1));
  add_timer(0, note, const_cast<char *>("t"));
  usleep(2000);
  async_signal_handler *h = new_async_signal_handler(note, const_cast<char *>("s"));
  set_async_signal_handler_ready(h);
  EXPECT_TRUE(async_signal_handler_is_ready(h));
  // The signal handler, the timer and the descriptor are all ready, but one iteration serves a
  // single event, so the trace holds just "s".
  ASSERT_EQ(run_one_event(), 1);
  EXPECT_EQ(trace(), "s");
  // Running the handler clears its ready mark; it would have to be marked again to run once more.
  EXPECT_FALSE(async_signal_handler_is_ready(h));
  delete_async_signal_handler(&h);
  EXPECT_EQ(h, nullptr);
}

// Marking a signal handler ready from elsewhere wakes a blocked wait.
TEST_F(EventLoopTest, ReadySignalHandlerWakesABlockedWait) {
  init_async_signal_handlers();
  async_signal_handler *h = new_async_signal_handler(note, const_cast<char *>("s"));
  std::thread other([h] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    set_async_signal_handler_ready(h);
  });
  ASSERT_EQ(run_one_event(), 1);
  // Joining first makes sure the other thread has finished with h before it is deleted below.
  other.join();
  // The first iteration may only take in the wake-up, leaving the handler itself to the next one.
  if (trace().empty()) {
    ASSERT_EQ(run_one_event(), 1);
  }
  EXPECT_EQ(trace(), "s");
  delete_async_signal_handler(&h);
}

TEST_F(EventLoopTest, ReadyAsyncEventHandlersRunOnePerIterationOldestFirst) {
  register_file_handler(readable_pipe(false), note_fd, nullptr);
  async_event_handler *a = new_async_event_handler(note, const_cast<char *>("a"));
  async_event_handler *b = new_async_event_handler(note, const_cast<char *>("b"));
  // Marked in the reverse of creation order, to show that "oldest" means created first and not
  // marked first: a still runs before b.
  set_async_event_handler_ready(b);
  set_async_event_handler_ready(a);
  ASSERT_EQ(run_one_event(), 1);
  EXPECT_EQ(trace(), "a");
  ASSERT_EQ(run_one_event(), 1);
  EXPECT_EQ(trace(), "ab");
  delete_async_event_handler(&a);
  delete_async_event_handler(&b);
}

TEST_F(EventLoopTest, DeletingAHandlerNotInTheListIsAnInternalError) {
  async_event_handler *a = new_async_event_handler(note, nullptr);
  // Deleting through &a sets a to null, so a copy is needed to present the old handler a second
  // time.
  async_event_handler *stale = a;
  delete_async_event_handler(&a);
  try {
    delete_async_event_handler(&stale);
    FAIL();
  } catch (const zek_exception &ex) {
    EXPECT_STREQ(ex.what(), "Command aborted.");
  }
  EXPECT_NE(err_.string().find("Assertion `prev_ptr' failed."), std::string::npos);
}

namespace {
int throwing_calls = 0;
// The first call throws and stays registered; the second, for the same unread byte, unregisters
// the descriptor, which ends run_event_loop. The counter is shared by two tests, so each sets it
// to 0 first.
void throw_then_leave(int, void *data) {
  if (throwing_calls++ == 0) raise_error("handler failed");
  unregister_file_handler(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}
}  // namespace

TEST_F(EventLoopTest, AnErrorFromAHandlerIsPrintedAndTheLoopGoesOn) {
  throwing_calls = 0;
  int fd = readable_pipe(true);
  register_file_handler(fd, throw_then_leave, reinterpret_cast<void *>(intptr_t{fd}));
  int notified = 0;
  zek::observers::token token;
  zek::observers::events.command_error.add_observer([&] { ++notified; }, &token);
  run_event_loop();
  // The observer refers to a local variable and events is global, so it has to be detached before
  // the test returns.
  zek::observers::events.command_error.remove_observer(token);
  EXPECT_EQ(throwing_calls, 2);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(err_.string(), "handler failed\n");
}

// A command_error observer that fails in its turn (a prompt whose windows
// cannot read the registers) has its error printed; the loop goes on.
TEST_F(EventLoopTest, AnErrorWhileRecoveringIsPrintedAndTheLoopGoesOn) {
  throwing_calls = 0;
  int fd = readable_pipe(true);
  register_file_handler(fd, throw_then_leave, reinterpret_cast<void *>(intptr_t{fd}));
  int notified = 0;
  zek::observers::token token;
  zek::observers::events.command_error.add_observer(
      [&] {
        ++notified;
        raise_error("prompt failed");
      },
      &token);
  // An escaping exception is recorded rather than let through, so the observer is still removed
  // before the checks.
  bool left = false;
  try {
    run_event_loop();
  } catch (const zek_exception &) {
    left = true;
  }
  zek::observers::events.command_error.remove_observer(token);
  EXPECT_FALSE(left);
  EXPECT_EQ(throwing_calls, 2);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(err_.string(), "handler failed\nprompt failed\n");
}

TEST_F(EventLoopTest, UnregisteringAnUnknownDescriptorDoesNothing) {
  unregister_file_handler(12345);
  EXPECT_EQ(event_loop_num_fds(), 0);
}

// A descriptor poll calls invalid moves the loop to select; what was
// registered before moves into the select sets with it.
TEST_F(EventLoopTest, SwitchToSelectKeepsEarlierHandlers) {
  int ready = readable_pipe(true);
  register_file_handler(ready, note_fd, reinterpret_cast<void *>(1));
  EXPECT_TRUE(event_loop_uses_poll());
  int closed = readable_pipe(false);
  // Closing the read end leaves a number that is no longer open, and it must leave fds_ too. The
  // write end stays open for TearDown.
  close(closed);
  fds_.erase(std::find(fds_.begin(), fds_.end(), closed));
  register_file_handler(closed, note_fd, reinterpret_cast<void *>(2));
  EXPECT_FALSE(event_loop_uses_poll());
  // With select the count is the highest descriptor plus one, not how many are registered. If
  // ready were 5 and closed 7, it would be 8 here and 6 once closed is unregistered.
  EXPECT_EQ(event_loop_num_fds(), std::max(ready, closed) + 1);
  // Must come before the wait: select fails as a whole when a set holds a closed descriptor.
  unregister_file_handler(closed);
  EXPECT_EQ(event_loop_num_fds(), ready + 1);
  ASSERT_EQ(zek_wait_for_event(0), 1);
  EXPECT_EQ(trace(), "1");
  unregister_file_handler(ready);
  EXPECT_EQ(event_loop_num_fds(), 0);
  EXPECT_EQ(zek_wait_for_event(0), -1);
}

// Descriptors past FD_SETSIZE work with poll and are refused by select.
TEST_F(EventLoopTest, HighDescriptorsUsePollAndAreRefusedBySelect) {
  rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  const int high = FD_SETSIZE + 100;
  // Descriptor numbers must be below the soft limit, so a limit equal to high is still too low for
  // dup2.
  if (limit.rlim_cur <= static_cast<rlim_t>(high)) GTEST_SKIP() << "descriptor limit too low";
  int src = readable_pipe(true);
  ASSERT_EQ(dup2(src, high), high);
  fds_.push_back(high);
  register_file_handler(high, note_fd, reinterpret_cast<void *>(7));
  ASSERT_EQ(zek_wait_for_event(0), 1);
  EXPECT_EQ(trace(), "7");
  int closed = readable_pipe(false);
  close(closed);
  fds_.erase(std::find(fds_.begin(), fds_.end(), closed));
  try {
    // The closed descriptor forces a move to select, but high does not fit in an fd_set, so the
    // move is refused and the loop stays with poll.
    register_file_handler(closed, note_fd, nullptr);
    FAIL();
  } catch (const zek_exception &ex) {
    EXPECT_STREQ(ex.what(), "select: Invalid argument.");
  }
  EXPECT_TRUE(event_loop_uses_poll());
}

}  // namespace
