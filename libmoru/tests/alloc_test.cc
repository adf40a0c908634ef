// Tests of the checked allocation routines, the tools' out-of-memory report
// and the exit clean-up hook it runs.
#include "libmoru/alloc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "libmoru/exit_cleanup.h"

namespace {

// Exercises the checked allocators directly and their failure path through death tests, where the
// statement runs in a child process whose exit status and stderr are matched. A program name,
// handler or hook set inside such a statement vanishes with the child, so later expectations start
// from the defaults. The helper functions serve as hook or handler and leave their mark on stderr.
// The free-page test at the end parses plain text and needs no child.
TEST(CheckedAllocation, ZeroSizesGiveOneUsableByte) {
  struct Case {
    const char *name;
    void *(*make)();
  };
  static const Case cases[] = {
      {"malloc", [] { return checked_malloc(0); }},
      {"realloc of null", [] { return checked_realloc(nullptr, 0); }},
      {"realloc to zero", [] { return checked_realloc(checked_malloc(8), 0); }},
      {"calloc count 0", [] { return checked_calloc(0, 8); }},
      {"calloc size 0", [] { return checked_calloc(8, 0); }},
  };
  for (const Case &c : cases) {
    auto *p = static_cast<unsigned char *>(c.make());
    ASSERT_NE(p, nullptr) << c.name;
    p[0] = 0xab;  // the sanitizer checks the byte exists
    std::free(p);
  }
}

TEST(CheckedAllocation, CallocZeroesAndReallocKeepsContents) {
  auto *zeros = static_cast<unsigned char *>(checked_calloc(16, 4));
  for (int i = 0; i < 64; ++i) ASSERT_EQ(zeros[i], 0) << i;
  std::free(zeros);
  auto *text = static_cast<char *>(checked_malloc(6));
  std::memcpy(text, "hello", 6);
  text = static_cast<char *>(checked_realloc(text, 4096));
  EXPECT_STREQ(text, "hello");
  std::free(text);
}

void note_cleanup() { std::fputs("cleaned\n", stderr); }

// Calls exit_with_cleanup from inside the hook that exit_with_cleanup is running. Unless the hook
// is disarmed before it is called, this would recurse and print "once" again.
void reentering_cleanup() {
  std::fputs("once\n", stderr);
  exit_with_cleanup(4);
}

// Must not return, as its callers expect the process to end. _Exit with status 3 tells this path
// apart from the default report, which exits with 1.
[[noreturn]] void debugger_style_handler(size_t size) {
  std::fprintf(stderr, "virtual memory exhausted: can't allocate %ld bytes.\n",
               static_cast<long>(size));
  std::_Exit(3);
}

TEST(OutOfMemoryDeathTest, ToolsMessageWithAndWithoutProgramName) {
  EXPECT_EXIT(
      {
        set_allocation_program_name("prog");
        report_out_of_memory(1234);
      },
      ::testing::ExitedWithCode(1),
      "^\nprog: out of memory allocating 1234 bytes after a total of [0-9]+ bytes\n$");
  // No "prog: " prefix here: the name was set in the child of the expectation above.
  EXPECT_EXIT(report_out_of_memory(5), ::testing::ExitedWithCode(1),
              "^\nout of memory allocating 5 bytes after a total of [0-9]+ bytes\n$");
}

TEST(OutOfMemoryDeathTest, CleanupHookRunsBeforeExit) {
  EXPECT_EXIT(
      {
        _xexit_cleanup = note_cleanup;
        report_out_of_memory(8);
      },
      ::testing::ExitedWithCode(1),
      "^\nout of memory allocating 8 bytes after a total of [0-9]+ bytes\ncleaned\n$");
  // A hook that exits again runs once, and its status wins.
  EXPECT_EXIT(
      {
        _xexit_cleanup = reentering_cleanup;
        exit_with_cleanup(2);
      },
      ::testing::ExitedWithCode(4), "^once\n$");
}

TEST(OutOfMemoryDeathTest, InstalledHandlerReceivesTheSize) {
  EXPECT_EXIT(
      {
        set_out_of_memory_handler(debugger_style_handler);
        report_out_of_memory(77);
      },
      ::testing::ExitedWithCode(3), "^virtual memory exhausted: can't allocate 77 bytes.\n$");
  // The handler was installed in the child, so this process still has none to hand back.
  EXPECT_EQ(set_out_of_memory_handler(nullptr), nullptr);
}

TEST(OutOfMemoryDeathTest, FailedSystemAllocationIsReported) {
  // A fresh process, so the sanitizer's allocator can be told to return
  // null like the system allocator does.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char *old = std::getenv("ASAN_OPTIONS");
  const std::string saved = old != nullptr ? old : "";
  // Set before the child starts, since the sanitizer reads its options at start-up. Existing
  // options are kept and joined with a colon: "a=1" becomes "a=1:allocator_may_return_null=1".
  setenv("ASAN_OPTIONS",
         (saved + (saved.empty() ? "" : ":") + "allocator_may_return_null=1").c_str(), 1);
  const size_t huge = SIZE_MAX / 4;
  const std::string size_text = std::to_string(huge);
  EXPECT_EXIT(checked_malloc(huge), ::testing::ExitedWithCode(1),
              "out of memory allocating " + size_text + " bytes");
  EXPECT_EXIT(checked_realloc(nullptr, huge), ::testing::ExitedWithCode(1),
              "out of memory allocating " + size_text + " bytes");
  // The reported size is the product. With a 64-bit size_t, huge is 2^62 - 1, and huge / 8 * 8
  // rounds down to 2^62 - 8, so size_text would not match.
  EXPECT_EXIT(checked_calloc(huge / 8, 8), ::testing::ExitedWithCode(1),
              "out of memory allocating " + std::to_string(huge / 8 * 8) + " bytes");
  if (old != nullptr)
    setenv("ASAN_OPTIONS", saved.c_str(), 1);
  else
    unsetenv("ASAN_OPTIONS");
}

}  // namespace

TEST(LargePages, FreeBlocksCountedFromOrderNine) {
  struct Case {
    const char *name;
    const char *text;
    size_t blocks;
  };
  // Columns are orders 0 to 10, and the result counts blocks of order 9, so an order 10 block
  // counts twice. The DMA row gives 1 + 3 * 2 = 7, its order 8 block being ignored, and the Normal
  // row gives 311 + 309 * 2 = 929. A row with nine columns ends at order 8 and adds nothing.
  static const Case cases[] = {
      {"empty", "", 0},
      {"orders 9 and 10",
       "Node 0, zone      DMA      0      0      0      0      0      0      0      0      1      1"
       "      3 \n"
       "Node 0, zone   Normal   8444  13074   4551   1161   2276    552     82     15    481    311"
       "    309 \n",
       1 + 3 * 2 + 311 + 309 * 2},
      {"below order 9 only", "Node 0, zone Normal 5 5 5 5 5 5 5 5 5\n", 0},
      {"no zone", "garbage 1 2 3 4 5 6 7 8 9 10 11\n", 0},
      {"last line unterminated", "Node 1, zone Normal 0 0 0 0 0 0 0 0 0 4", 4},
      {"count past the end saturates",
       "Node 0, zone Normal 0 0 0 0 0 0 0 0 0 0 99999999999999999999999999", SIZE_MAX},
  };
  for (const Case &c : cases) EXPECT_EQ(free_large_blocks(c.text), c.blocks) << c.name;
}
