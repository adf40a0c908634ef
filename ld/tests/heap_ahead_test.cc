// The helpers that ready heap pages ahead of a large link: nothing until
// the program enables them, then the pages the link says it will use, from
// where the heap's use ends, never past the region, however the requests
// come while they run; no thread is left behind.
#include "ld/heap_ahead.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

constexpr size_t large_page = size_t{2} << 20;
uintptr_t region_in_use_end = 0;

size_t thread_count() {
  auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return size_t(std::distance(begin(tasks), end(tasks)));
}

// A joined thread may still be listed for a moment while the kernel
// finishes with it: the count once it has settled at WANT (or after a
// hang guard far past that moment).
size_t settled_thread_count(size_t want) {
  size_t now = thread_count();
  for (int i = 0; i < 1000 && now > want; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    now = thread_count();
  }
  return now;
}

std::vector<bool> resident(uintptr_t start, size_t pages) {
  size_t small = size_t(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> bits(pages * large_page / small);
  std::vector<bool> out(pages);
  if (mincore(reinterpret_cast<void *>(start), pages * large_page, bits.data()) != 0) return out;
  for (size_t p = 0; p < pages; ++p) out[p] = bits[p * large_page / small] & 1;
  return out;
}

TEST(HeapAhead, ReadiesTheExpectedPagesOnlyOnceEnabled) {
  // A region of eight large pages standing for the heap, the first in use.
  constexpr size_t pages = 8;
  size_t small = size_t(sysconf(_SC_PAGESIZE));
  void *probe = mmap(nullptr, small, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(probe, MAP_FAILED);
  bool can = madvise(probe, small, MADV_POPULATE_WRITE) == 0;
  munmap(probe, small);
  if (!can) GTEST_SKIP() << "this system cannot ready pages ahead";
  void *map = mmap(nullptr, (pages + 1) * large_page, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(map, MAP_FAILED);
  uintptr_t start = (reinterpret_cast<uintptr_t>(map) + large_page - 1) & ~(large_page - 1);
  uintptr_t end = start + pages * large_page;
  region_in_use_end = start + large_page / 2;
  size_t threads = thread_count();

  heap_ahead_expect(3 * large_page);
  heap_ahead_wait();
  EXPECT_EQ(resident(start, pages), std::vector<bool>(pages, false)) << "readied while disabled";

  heap_ahead_enable(start, end, [] { return region_in_use_end; });
  // From the large page where the use ends, three pages' worth; then one
  // page and another asked for while the helpers may still be at work; then
  // far more than the region holds, which stops at its end.
  struct step {
    size_t bytes;
    bool wait;
    std::vector<bool> want;
  };
  const step steps[] = {
      {3 * large_page, true, {true, true, true, false, false, false, false, false}},
      {large_page, false, {}},
      {large_page / 2, true, {true, true, true, true, true, false, false, false}},
      {100 * large_page, true, std::vector<bool>(pages, true)},
  };
  for (const step &s : steps) {
    heap_ahead_expect(s.bytes);
    if (!s.wait) continue;
    heap_ahead_wait();
    EXPECT_EQ(resident(start, pages), s.want) << s.bytes;
    EXPECT_EQ(settled_thread_count(threads), threads) << s.bytes;
  }
  // The page past the region was never asked for.
  uintptr_t map_end = reinterpret_cast<uintptr_t>(map) + (pages + 1) * large_page;
  if (end < map_end) {
    unsigned char bit = 1;
    ASSERT_EQ(mincore(reinterpret_cast<void *>(end), small, &bit), 0);
    EXPECT_EQ(bit & 1, 0);
  }
  // Off again, with no helper left behind for the tests that follow.
  heap_ahead_enable(0, 0, nullptr);
  heap_ahead_expect(large_page);
  heap_ahead_wait();
  munmap(map, (pages + 1) * large_page);
}

}  // namespace
