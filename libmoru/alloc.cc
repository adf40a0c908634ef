// Checked allocation and the tools' out-of-memory report.
#include "libmoru/alloc.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "libmoru/exit_cleanup.h"

namespace {

const char *allocation_program_name = "";
char *first_break = nullptr;
out_of_memory_handler installed_handler = nullptr;
// Set once a large page was slow to come: the host had taken it back.
std::atomic<bool> large_pages_slow{false};

[[noreturn]] void tools_out_of_memory(size_t size) {
  char *now = static_cast<char *>(sbrk(0));
  unsigned long total = 0;
  if (first_break != nullptr && now != reinterpret_cast<char *>(-1) && now > first_break)
    total = static_cast<unsigned long>(now - first_break);
  std::fprintf(stderr, "\n%s%sout of memory allocating %lu bytes after a total of %lu bytes\n",
               allocation_program_name, *allocation_program_name ? ": " : "",
               static_cast<unsigned long>(size), total);
  exit_with_cleanup(1);
}

}  // namespace

void set_allocation_program_name(const char *name) {
  allocation_program_name = name != nullptr ? name : "";
  if (first_break == nullptr) first_break = static_cast<char *>(sbrk(0));
}

out_of_memory_handler set_out_of_memory_handler(out_of_memory_handler handler) {
  out_of_memory_handler old = installed_handler;
  installed_handler = handler;
  return old;
}

void report_out_of_memory(size_t size) {
  if (installed_handler != nullptr) installed_handler(size);
  // A handler that returns is a bug in it; fall back to the tools' report.
  tools_out_of_memory(size);
}

void *checked_malloc(size_t size) {
  if (size == 0) size = 1;
  void *block = std::malloc(size);
  if (block == nullptr) report_out_of_memory(size);
  return block;
}

void *checked_realloc(void *block, size_t size) {
  if (size == 0) size = 1;
  void *grown = block != nullptr ? std::realloc(block, size) : std::malloc(size);
  if (grown == nullptr) report_out_of_memory(size);
  return grown;
}

void *checked_calloc(size_t count, size_t size) {
  if (count == 0 || size == 0) count = size = 1;
  void *block = std::calloc(count, size);
  if (block == nullptr) report_out_of_memory(count * size);
  return block;
}

namespace {

// The whole 2 MiB stretches of a block: false where there are none (below
// two stretches' worth at most one lies inside).
bool whole_stretches(void *block, size_t size, uintptr_t *start, uintptr_t *end) {
  constexpr uintptr_t large_page = uintptr_t{2} << 20;
  if (size < 2 * large_page) return false;
  *start = (reinterpret_cast<uintptr_t>(block) + large_page - 1) & ~(large_page - 1);
  *end = (reinterpret_cast<uintptr_t>(block) + size) & ~(large_page - 1);
  return *end > *start;
}

void populate(uintptr_t start, uintptr_t end) {
#ifdef MADV_POPULATE_WRITE
  madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE);
#else
  static_cast<void>(start);
  static_cast<void>(end);
#endif
}

// Whether the system has STRETCHES free 2 MiB blocks with room to spare
// (others allocate at the same time); true when it does not say.
bool large_blocks_at_hand(size_t stretches) {
  const int fd = open("/proc/buddyinfo", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return true;
  char text[8192];
  size_t got = 0;
  for (ssize_t n; got < sizeof text && (n = read(fd, text + got, sizeof text - got)) > 0;)
    got += static_cast<size_t>(n);
  close(fd);
  if (got == 0) return true;
  return free_large_blocks(std::string_view(text, got)) >= 2 * stretches;
}

}  // namespace

size_t free_large_blocks(std::string_view text) {
  constexpr int large_order = 9;
  size_t blocks = 0;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    // "Node N, zone NAME c0 c1 ...": the counts follow the zone's name.
    const size_t zone = line.find("zone");
    if (zone == std::string_view::npos) continue;
    line.remove_prefix(zone + 4);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.front() != ' ') line.remove_prefix(1);
    for (int order = 0; !line.empty(); ++order) {
      while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
      size_t count = 0, digits = 0;
      for (; digits < line.size() && line[digits] >= '0' && line[digits] <= '9'; ++digits)
        count = count < (SIZE_MAX - 9) / 10 ? count * 10 + static_cast<size_t>(line[digits] - '0')
                                            : SIZE_MAX;
      if (digits == 0) break;
      line.remove_prefix(digits);
      if (order >= large_order && order < large_order + 16)
        blocks = count > (SIZE_MAX - blocks) >> (order - large_order)
                     ? SIZE_MAX
                     : blocks + (count << (order - large_order));
    }
  }
  return blocks;
}

void advise_large_pages(void *block, size_t size) {
  uintptr_t start, end;
  if (!whole_stretches(block, size, &start, &end)) return;
  constexpr uintptr_t large_page = uintptr_t{2} << 20;
  if (large_pages_slow.load(std::memory_order_relaxed) ||
      !large_blocks_at_hand((end - start) / large_page)) {
    populate(start, end);
    return;
  }
  madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
  // A large page the host must first give back takes some 4 ms where one
  // at hand takes 50 us and its small pages 0.5 ms: past 1 ms the rest of
  // the block, and every block after it, is mapped in small pages.
  constexpr auto slow = std::chrono::milliseconds(1);
  for (uintptr_t at = start; at < end; at += large_page) {
    const auto began = std::chrono::steady_clock::now();
    populate(at, at + large_page);
    if (std::chrono::steady_clock::now() - began < slow) continue;
    large_pages_slow.store(true, std::memory_order_relaxed);
    at += large_page;
    if (at < end) {
      madvise(reinterpret_cast<void *>(at), end - at, MADV_NOHUGEPAGE);
      populate(at, end);
    }
    return;
  }
}

void populate_block(void *block, size_t size) {
  uintptr_t start, end;
  if (whole_stretches(block, size, &start, &end)) populate(start, end);
}
