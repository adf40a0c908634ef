// The worker pool: inline tasks without workers, errors through futures,
// queue order, shrinking with stop orders, and a count refused.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zeksupport/errors.h"
#include "zeksupport/thread_pool.h"

namespace {

// Runs tasks through the one process-wide pool at different sizes and checks where they ran, in
// what order and how errors return. Because the pool outlives each test, the fixture starts it
// with no workers and sets both the pool and the setting back to zero afterwards. Tests then
// resize it through set_worker_threads and wait on futures before reading shared results.
class ThreadPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _initialize_thread_pool();
    pool_ = zek::thread_pool::g_thread_pool;
    // resize returns an error code, and false means success.
    ASSERT_FALSE(pool_->resize(0));
  }
  void TearDown() override { set_worker_threads(0); }
  zek::thread_pool *pool_ = nullptr;
};

TEST_F(ThreadPoolTest, WithoutWorkersATaskHasRunOnReturn) {
  EXPECT_EQ(worker_threads_setting(), 0);
  std::thread::id ran_on;
  // No lock is needed for ran_on: with no workers the task runs inside submit_task on this thread.
  auto future = pool_->submit_task([&] { ran_on = std::this_thread::get_id(); });
  EXPECT_EQ(ran_on, std::this_thread::get_id());
  EXPECT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

TEST_F(ThreadPoolTest, AnErrorReachesTheWaitingThread) {
  // Zero covers the inline path and two the queued path; in both the packaged task stores the
  // exception and get rethrows it.
  for (int workers : {0, 2}) {
    set_worker_threads(workers);
    auto future = pool_->submit_task([] { raise_error("bad task %d", 7); });
    try {
      future.get();
      FAIL();
    } catch (const zek_exception &ex) {
      EXPECT_STREQ(ex.what(), "bad task 7");
      EXPECT_EQ(ex.reason, RETURN_ERROR);
    }
  }
}

// A count no host gives is refused before any thread starts; the pool
// and the setting keep their size.
TEST_F(ThreadPoolTest, ACountPastTheCeilingIsRefusedAndTheSizeKept) {
  set_worker_threads(2);
  EXPECT_THROW(set_worker_threads(100000000), zek_exception);
  EXPECT_EQ(worker_threads_setting(), 2);
  EXPECT_EQ(pool_->thread_count(), 2u);
}

TEST_F(ThreadPoolTest, WorkersRunTasksAwayFromThePostingThread) {
  set_worker_threads(3);
  EXPECT_EQ(pool_->thread_count(), 3u);
  std::vector<std::future<void>> futures;
  std::atomic<int> off_main{0};
  auto main_id = std::this_thread::get_id();
  for (int i = 0; i < 20; ++i)
    futures.push_back(pool_->submit_task([&] {
      if (std::this_thread::get_id() != main_id) ++off_main;
    }));
  // The tasks hold references to this test's locals, so all must finish before it returns and
  // before the counter is read.
  for (auto &f : futures) f.get();
  EXPECT_EQ(off_main.load(), 20);
}

// Going from 4 to 1 queues three stop orders behind the tasks already
// queued, which still run first and in order.
TEST_F(ThreadPoolTest, ShrinkingKeepsQueuedTasksFirst) {
  // With a single worker the queue order is also the run order; several workers could finish the
  // tasks in another order.
  set_worker_threads(1);
  std::mutex gate;
  gate.lock();
  std::string order;
  std::mutex order_mutex;
  // The worker blocks on the gate held here, so the three tasks pile up in the queue until the
  // unlock.
  auto blocker = pool_->submit_task([&] { std::lock_guard<std::mutex> hold(gate); });
  std::vector<std::future<void>> futures;
  for (char c : std::string("abc"))
    futures.push_back(pool_->submit_task([&, c] {
      std::lock_guard<std::mutex> guard(order_mutex);
      order += c;
    }));
  gate.unlock();
  blocker.get();
  for (auto &f : futures) f.get();
  EXPECT_EQ(order, "abc");

  set_worker_threads(4);
  set_worker_threads(1);
  // The count changes as soon as the stop orders are queued, not when the workers have left.
  EXPECT_EQ(pool_->thread_count(), 1u);
  auto after = pool_->submit_task([] {});
  // The remaining worker must still serve the queue; the time limit turns a stuck pool into a
  // failure instead of a hang.
  EXPECT_EQ(after.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST_F(ThreadPoolTest, ResizingToTheSameCountChangesNothing) {
  set_worker_threads(2);
  set_worker_threads(2);
  EXPECT_EQ(pool_->thread_count(), 2u);
  set_worker_threads(0);
  EXPECT_EQ(pool_->thread_count(), 0u);
  bool ran = false;
  // The future can be dropped because the task has already run when submit_task returns.
  pool_->submit_task([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST_F(ThreadPoolTest, UnlimitedUsesTheHardwareThreads) {
  set_worker_threads(-1);
  // The setting keeps -1 as given, while the pool holds the actual number of threads.
  EXPECT_EQ(worker_threads_setting(), -1);
  EXPECT_EQ(pool_->thread_count(), std::thread::hardware_concurrency());
}

}  // namespace
