// Splitting a pass between threads: every item in exactly one chunk, no
// chunk smaller than asked once there are two, small passes on the caller,
// helpers that leave the signals ending a tool to its main thread, and the
// workers kept between passes: shared by passes of several threads, a pass
// inside a chunk, a forked child without them.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/support/work_split.h"

namespace {

struct split_case {
  const char *name;
  size_t count;
  size_t grain;
};

class WorkSplit : public testing::TestWithParam<split_case> {};

TEST_P(WorkSplit, EveryItemOnceInLargeEnoughChunks) {
  const split_case &c = GetParam();
  std::vector<std::atomic<int>> seen(c.count);
  std::mutex lock;
  std::vector<std::pair<size_t, size_t>> chunks;
  std::vector<std::thread::id> threads;
  vof_for_chunks(c.count, c.grain, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) seen[i].fetch_add(1);
    std::lock_guard<std::mutex> hold(lock);
    chunks.emplace_back(begin, end);
    threads.push_back(std::this_thread::get_id());
  });
  for (size_t i = 0; i < c.count; ++i) ASSERT_EQ(seen[i].load(), 1) << i;
  EXPECT_LE(chunks.size(), size_t(vof_worker_count()));
  if (c.count == 0) {
    EXPECT_TRUE(chunks.empty());
  }
  if (c.count != 0 && c.count < 2 * c.grain) {
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(threads[0], std::this_thread::get_id());
  }
  if (chunks.size() > 1) {
    for (auto [begin, end] : chunks) EXPECT_GE(end - begin, c.grain) << begin;
  }
}

const split_case split_cases[] = {
    {"Nothing", 0, 16},
    {"One", 1, 16},
    {"JustUnderTwoChunks", 31, 16},
    {"TwoChunks", 32, 16},
    {"Uneven", 1001, 100},
    {"ManySmall", 100000, 1},
    {"GrainZero", 50, 0},
    {"LargeGrain", 70000, 16384},
};

INSTANTIATE_TEST_SUITE_P(Cases, WorkSplit, testing::ValuesIn(split_cases),
                         testsupport::param_names(&split_case::name));

TEST(WorkSplit, WorkerCountIsBounded) {
  EXPECT_GE(vof_worker_count(), 1u);
  EXPECT_LE(vof_worker_count(), 8u);
}

// A limit of one leaves a pass on the caller alone; lifted, the machine's
// count is back.
TEST(WorkSplit, LimitedWorkers) {
  unsigned machine = vof_worker_count();
  vof_limit_workers(1);
  EXPECT_EQ(vof_worker_count(), 1u);
  std::vector<std::thread::id> threads;
  vof_for_chunks(100000, 1, [&](size_t, size_t) { threads.push_back(std::this_thread::get_id()); });
  EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
  vof_limit_workers(3);
  EXPECT_EQ(vof_worker_count(), std::min(machine, 3u));
  vof_limit_workers(0);
  EXPECT_EQ(vof_worker_count(), machine);
}

// A thread's own bound holds for the passes it starts and for no other
// thread's; the processors allowed are at least one.
TEST(WorkSplit, ThreadBoundStaysWithItsThread) {
  unsigned machine = vof_worker_count();
  unsigned bounded = 0;
  std::vector<std::thread::id> threads;
  std::thread helper([&] {
    vof_limit_workers_of_thread(1);
    bounded = vof_worker_count();
    vof_for_chunks(100000, 1,
                   [&](size_t, size_t) { threads.push_back(std::this_thread::get_id()); });
    threads.push_back(std::this_thread::get_id());
  });
  helper.join();
  EXPECT_EQ(bounded, 1u);
  ASSERT_EQ(threads.size(), 2u);
  EXPECT_EQ(threads[0], threads[1]);
  EXPECT_EQ(vof_worker_count(), machine);
  EXPECT_GE(vof_processors_allowed(), 1u);
}

// A signal that ends a tool must find its main thread, where the
// temporaries it removes are remembered under a hold of those signals.
TEST(WorkSplit, HelpersHoldTheEndingSignals) {
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, nullptr, &before);
  std::mutex lock;
  std::vector<bool> helper_holds;
  const std::thread::id main = std::this_thread::get_id();
  std::atomic<bool> helper_ran{false};
  vof_for_chunks(100000, 1, [&](size_t, size_t) {
    if (std::this_thread::get_id() == main) {
      // The caller's chunk lets a worker take one (a hang guard bounds it).
      for (int waited = 0; !helper_ran && waited < 10000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return;
    }
    helper_ran = true;
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    std::lock_guard<std::mutex> hold(lock);
    helper_holds.push_back(sigismember(&mask, SIGINT) == 1 && sigismember(&mask, SIGTERM) == 1 &&
                           sigismember(&mask, SIGHUP) == 1);
  });
  if (helper_holds.empty()) GTEST_SKIP() << "no helper thread on this machine";
  for (bool holds : helper_holds) EXPECT_TRUE(holds);
  sigset_t after;
  pthread_sigmask(SIG_BLOCK, nullptr, &after);
  EXPECT_EQ(sigismember(&after, SIGTERM), sigismember(&before, SIGTERM));
}

// Passes started by several threads at once, again and again, each cover
// their own items once: the workers serve whichever pass has chunks left.
TEST(WorkSplit, PassesOfSeveralThreadsShareTheWorkers) {
  constexpr size_t items = 20000;
  constexpr int passes = 40;
  std::atomic<bool> wrong{false};
  auto passes_of_one_thread = [&] {
    std::vector<std::atomic<int>> seen(items);
    for (int pass = 1; pass <= passes; ++pass) {
      vof_for_chunks(items, 64, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) seen[i].fetch_add(1);
      });
      for (size_t i = 0; i < items; ++i)
        if (seen[i].load() != pass) wrong = true;
    }
  };
  std::thread others[3];
  for (std::thread &t : others) t = std::thread(passes_of_one_thread);
  passes_of_one_thread();
  for (std::thread &t : others) t.join();
  EXPECT_FALSE(wrong);
}

// A chunk that starts a pass of its own runs it there, to the end, rather
// than wait for workers that may all be in chunks like it.
TEST(WorkSplit, PassInsideAChunkRunsInIt) {
  constexpr size_t outer = 64, inner = 10000;
  std::vector<std::atomic<int>> seen(outer * inner);
  std::atomic<bool> left_its_worker{false};
  const std::thread::id caller = std::this_thread::get_id();
  vof_for_chunks(outer, 1, [&](size_t begin, size_t end) {
    for (size_t o = begin; o < end; ++o) {
      const std::thread::id here = std::this_thread::get_id();
      vof_for_chunks(inner, 1, [&](size_t b, size_t e) {
        // The caller's own chunk may use the workers; a worker's may not.
        if (here != caller && std::this_thread::get_id() != here) left_its_worker = true;
        for (size_t i = b; i < e; ++i) seen[o * inner + i].fetch_add(1);
      });
    }
  });
  for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i].load(), 1) << i;
  EXPECT_FALSE(left_its_worker);
}

// A child forked after a pass has started the workers has none of them:
// its passes still cover their items (and do not wait for the parent's).
TEST(WorkSplit, ForkedChildRunsItsPasses) {
  vof_for_chunks(100000, 1, [](size_t, size_t) {});
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(120);  // a hang guard only
    std::vector<int> seen(100000);
    vof_for_chunks(seen.size(), 1, [&](size_t begin, size_t end) {
      for (size_t i = begin; i < end; ++i) ++seen[i];
    });
    for (int n : seen)
      if (n != 1) _exit(1);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
