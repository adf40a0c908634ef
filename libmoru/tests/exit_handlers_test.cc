// Tests of the exit-handler registry (order, blocks of 32, handlers that
// register or run the registry themselves, the exit hook) and of the
// zero-filled duplicate.
#include "libmoru/exit_handlers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "libmoru/exit_cleanup.h"

namespace {

// Handlers take no arguments and return nothing, so this global is how they report the order in
// which they ran.
std::vector<int> ran;

template <int N>
void record() {
  ran.push_back(N);
}

template <size_t... I>
constexpr std::array<exit_handler, sizeof...(I)> make_handlers(std::index_sequence<I...>) {
  // Each index gets its own instantiation of record, so handlers[k] pushes k and the recorded
  // numbers show the order of registration.
  return {&record<static_cast<int>(I)>...};
}

// Seventy handlers: three blocks' worth.
constexpr auto handlers = make_handlers(std::make_index_sequence<70>());

class ExitHandlers : public testing::Test {
 protected:
  void SetUp() override {
    // Leftover handlers may still push into ran, so they have to run before it is cleared.
    run_exit_handlers();  // whatever an earlier test left
    ran.clear();
  }
};

std::vector<int> newest_first(int count) {
  std::vector<int> order;
  for (int i = count - 1; i >= 0; --i) order.push_back(i);
  return order;
}

TEST_F(ExitHandlers, RunNewestFirst) {
  for (int i = 0; i < 3; ++i) ASSERT_EQ(add_exit_handler(handlers[i]), 0);
  run_exit_handlers();
  EXPECT_EQ(ran, newest_first(3));
}

TEST_F(ExitHandlers, BlocksOfThirtyTwoChainNewestFirst) {
  // 32 fills one block exactly, 33 puts a single handler in a second, 65 does the same for a
  // third, and 70 leaves six there.
  for (int count : {32, 33, 64, 65, 70}) {
    ran.clear();
    for (int i = 0; i < count; ++i) ASSERT_EQ(add_exit_handler(handlers[i]), 0);
    run_exit_handlers();
    EXPECT_EQ(ran, newest_first(count)) << count << " handlers";
  }
}

TEST_F(ExitHandlers, EachRunsOnce) {
  ASSERT_EQ(add_exit_handler(handlers[0]), 0);
  ASSERT_EQ(add_exit_handler(handlers[1]), 0);
  run_exit_handlers();
  run_exit_handlers();
  EXPECT_EQ(ran, newest_first(2));
}

void registers_another() {
  ran.push_back(100);
  // Registered while the registry is already running. It is expected right after its maker, ahead
  // of the older handler 0, hence {100, 101, 0}.
  ASSERT_EQ(add_exit_handler(&record<101>), 0);
}

void runs_the_registry() {
  ran.push_back(200);
  run_exit_handlers();
}

TEST_F(ExitHandlers, HandlersThatRegisterOrRun) {
  ASSERT_EQ(add_exit_handler(handlers[0]), 0);
  ASSERT_EQ(add_exit_handler(&registers_another), 0);
  run_exit_handlers();
  EXPECT_EQ(ran, (std::vector<int>{100, 101, 0}));

  ran.clear();
  ASSERT_EQ(add_exit_handler(handlers[0]), 0);
  // The nested run finds only handler 0 left, so 0 follows 200. A second 200, or endless
  // recursion, would mean that a handler is still registered while it runs.
  ASSERT_EQ(add_exit_handler(&runs_the_registry), 0);
  ASSERT_EQ(add_exit_handler(handlers[1]), 0);
  run_exit_handlers();
  EXPECT_EQ(ran, (std::vector<int>{1, 200, 0}));
}

// Quiet in the parent once the child of the death test has spoken.
bool quiet = false;

void say_first() {
  if (!quiet) std::fputs("first\n", stderr);
}

void say_second() {
  if (!quiet) std::fputs("second\n", stderr);
}

TEST_F(ExitHandlers, ExitWithCleanupRunsThem) {
  ASSERT_EQ(add_exit_handler(&say_first), 0);
  EXPECT_EQ(_xexit_cleanup, &run_exit_handlers) << "installed by the first registration";
  ASSERT_EQ(add_exit_handler(&say_second), 0);
  // The exit happens in a child process. The anchored pattern also rejects any further output on
  // stderr.
  EXPECT_EXIT(exit_with_cleanup(3), testing::ExitedWithCode(3), "^second\nfirst\n$");
  // Both handlers are still registered in the parent, because only the child ran them. They are
  // silenced first and then drained.
  quiet = true;
  run_exit_handlers();
}

TEST(MemdupZeroed, CopiesIntoAZeroedBlock) {
  const unsigned char source[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  unsigned char *block = static_cast<unsigned char *>(memdup_zeroed(source, 8, 40));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::memcmp(block, source, 8), 0);
  for (int i = 8; i < 40; ++i) EXPECT_EQ(block[i], 0) << i;
  std::free(block);
}

TEST(MemdupZeroed, CopyLongerThanTheBlockIsKept) {
  const char source[] = "twelve bytes";
  // sizeof counts the terminator, so 13 bytes are copied although the requested block size is 4.
  char *block = static_cast<char *>(memdup_zeroed(source, sizeof source, 4));
  EXPECT_STREQ(block, source);
  std::free(block);

  // A null source with zero lengths must still give a block that can be freed.
  block = static_cast<char *>(memdup_zeroed(nullptr, 0, 0));
  EXPECT_NE(block, nullptr);
  std::free(block);
}

}  // namespace
