// The scope guard and the one-variable restore: when a cleanup runs, in
// which order several run, and that a throwing cleanup does not escape.
#include "zek/support/scope_exit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(ScopeExit, RunsOnNormalExit) {
  int runs = 0;
  {
    scope_exit guard([&] { ++runs; });
    EXPECT_EQ(runs, 0);
  }
  EXPECT_EQ(runs, 1);
}

TEST(ScopeExit, RunsWhileAnExceptionUnwinds) {
  int runs = 0;
  try {
    scope_exit guard([&] { ++runs; });
    throw std::runtime_error("boom");
  } catch (const std::runtime_error &ex) {
    EXPECT_EQ(runs, 1);
    EXPECT_STREQ(ex.what(), "boom");
  }
  EXPECT_EQ(runs, 1);
}

TEST(ScopeExit, ReleasedGuardDoesNotRun) {
  int runs = 0;
  {
    scope_exit guard([&] { ++runs; });
    guard.release();
  }
  try {
    scope_exit guard([&] { ++runs; });
    guard.release();
    throw std::runtime_error("boom");
  } catch (const std::runtime_error &) {
  }
  EXPECT_EQ(runs, 0);
}

TEST(ScopeExit, SeveralRunInReverseOrderOfDeclaration) {
  for (bool fail : {false, true}) {
    std::vector<int> order;
    try {
      scope_exit first([&] { order.push_back(1); });
      scope_exit second([&] { order.push_back(2); });
      scope_exit third([&] { order.push_back(3); });
      if (fail) throw std::runtime_error("boom");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1})) << "fail=" << fail;
  }
}

TEST(ScopeExit, ThrowingCleanupKeepsTheFirstError) {
  int later = 0;
  try {
    scope_exit after([&] { ++later; });
    scope_exit noisy([] { throw std::logic_error("cleanup"); });
    throw std::runtime_error("work");
  } catch (const std::runtime_error &ex) {
    EXPECT_STREQ(ex.what(), "work");
  } catch (...) {
    ADD_FAILURE() << "the cleanup's error escaped";
  }
  EXPECT_EQ(later, 1);
  EXPECT_NO_THROW({ scope_exit noisy([] { throw std::logic_error("cleanup"); }); });
}

TEST(ScopedRestoreValue, RestoresOnEveryExit) {
  std::string name = "saved";
  int depth = 3;
  {
    scoped_restore_value keep(name);
    scoped_restore_value set(depth, 0);
    name = "changed";
    EXPECT_EQ(depth, 0);
  }
  EXPECT_EQ(name, "saved");
  EXPECT_EQ(depth, 3);
  try {
    scoped_restore_value set(name, "inside");
    EXPECT_EQ(name, "inside");
    throw std::runtime_error("boom");
  } catch (const std::runtime_error &) {
  }
  EXPECT_EQ(name, "saved");
}

}  // namespace
