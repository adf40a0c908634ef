// Where a deep walk runs: in place when the caller's stack holds it, else
// on one kept big-stack thread (not a new thread per walk), with the
// walk's exception thrown again in the caller.
#include "zek/support/deep_stack.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Runs `body` on a thread whose stack is `stack_bytes`.
void on_small_stack(size_t stack_bytes, const std::function<void()> &body) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, stack_bytes), 0);
  pthread_t thread;
  auto *job = new std::function<void()>(body);
  ASSERT_EQ(pthread_create(
                &thread, &attr,
                [](void *arg) -> void * {
                  auto *f = static_cast<std::function<void()> *>(arg);
                  (*f)();
                  delete f;
                  return nullptr;
                },
                job),
            0);
  pthread_attr_destroy(&attr);
  pthread_join(thread, nullptr);
}

// How many walks this thread has run so far, counting this one.
int walks_on_this_thread() {
  thread_local int walks = 0;
  return ++walks;
}

// A walk's own stack use: each level keeps a page busy across its call.
int recurse(int levels) {
  volatile char page[4096];
  page[0] = 1;
  if (levels == 0) return 0;
  int below = recurse(levels - 1);
  return below + page[0];
}

TEST(DeepStack, DeepWalksFromASmallStackShareOneBigStackThread) {
  on_small_stack(256 << 10, [] {
    std::thread::id caller = std::this_thread::get_id();
    std::vector<std::thread::id> where;
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i)
      run_with_deep_stack(1 << 16, [&] {
        where.push_back(std::this_thread::get_id());
        counts.push_back(walks_on_this_thread());
        // Far more than the caller's 256 KB.
        EXPECT_EQ(recurse(8000), 8000);
      });
    ASSERT_EQ(where.size(), 3u);
    EXPECT_NE(where[0], caller);
    EXPECT_EQ(where[1], where[0]);
    EXPECT_EQ(where[2], where[0]);
    // One thread ran all three in turn, not three fresh ones.
    EXPECT_EQ(counts[1], counts[0] + 1);
    EXPECT_EQ(counts[2], counts[0] + 2);
  });
}

TEST(DeepStack, WhereEachWalkRuns) {
  struct row {
    size_t stack_bytes;
    size_t hint;
    bool in_place;
  } rows[] = {
      {256 << 10, 100, true},          // shallow: always in place
      {256 << 10, 4096, false},        // more than a small stack holds
      {size_t{64} << 20, 4096, true},  // a big stack holds it
      {size_t{64} << 20, size_t{1} << 20, false},
  };
  for (const row &r : rows) {
    on_small_stack(r.stack_bytes, [&] {
      std::thread::id caller = std::this_thread::get_id(), ran;
      run_with_deep_stack(r.hint, [&] { ran = std::this_thread::get_id(); });
      EXPECT_EQ(ran == caller, r.in_place) << r.stack_bytes << " " << r.hint;
    });
  }
}

TEST(DeepStack, AWalkInsideADeepWalkRunsInPlace) {
  on_small_stack(256 << 10, [] {
    std::thread::id outer, inner;
    run_with_deep_stack(1 << 16, [&] {
      outer = std::this_thread::get_id();
      run_with_deep_stack(1 << 16, [&] { inner = std::this_thread::get_id(); });
    });
    EXPECT_NE(outer, std::this_thread::get_id());
    EXPECT_EQ(inner, outer);
  });
}

TEST(DeepStack, TheWalksExceptionReachesTheCallerAndTheThreadServesOn) {
  on_small_stack(256 << 10, [] {
    EXPECT_THROW(run_with_deep_stack(1 << 16, [] { throw std::runtime_error("deep"); }),
                 std::runtime_error);
    bool ran = false;
    run_with_deep_stack(1 << 16, [&] { ran = true; });
    EXPECT_TRUE(ran);
  });
}

TEST(DeepStack, WalksFromSeveralThreadsAtOnceAllRun) {
  std::vector<std::thread> callers;
  std::vector<int> done(4, 0);
  for (int i = 0; i < 4; ++i)
    callers.emplace_back([&, i] {
      for (int k = 0; k < 20; ++k)
        run_with_deep_stack(size_t{1} << 20, [&] { done[i] += recurse(100) == 100; });
    });
  for (std::thread &t : callers) t.join();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(done[i], 20) << i;
}

}  // namespace
