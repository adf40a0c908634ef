// The helper thread that readies heap pages ahead of the link: it asks the
// system to fault them in (MADV_POPULATE_WRITE, which clears a page without
// touching what the link may already have put in it), two megabytes at a
// time, up to what the link said it would use, and ends when it gets there.
#include "ld/heap_ahead.h"

#include <sys/mman.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr uintptr_t step = uintptr_t{2} << 20;

// One per process, as the heap is; never destroyed, since the helper may
// still be at work while the program exits.
struct heap_ahead_state {
  std::mutex lock;
  std::condition_variable idle;
  uintptr_t (*in_use_end)() = nullptr;
  uintptr_t start = 0;
  uintptr_t end = 0;
  bool begun = false;    // `done` and `wanted` set from the heap's use
  uintptr_t done = 0;    // readied below here
  uintptr_t wanted = 0;  // to be readied below here
  bool running = false;
  std::thread helper;
};

heap_ahead_state &state() {
  static auto *s = new heap_ahead_state;
  return *s;
}

void ready_pages(heap_ahead_state *s) {
  std::unique_lock<std::mutex> hold(s->lock);
  while (s->done < s->wanted) {
    uintptr_t from = s->done;
    uintptr_t length = std::min(step, s->wanted - from);
    hold.unlock();
    bool readied = madvise(reinterpret_cast<void *>(from), length, MADV_POPULATE_WRITE) == 0;
    hold.lock();
    // A system without the request: the link clears its own pages.
    if (!readied) s->end = s->start;
    s->done = readied ? from + length : s->wanted;
  }
  s->running = false;
  s->idle.notify_all();
}

}  // namespace

void heap_ahead_enable(uintptr_t start, uintptr_t end, uintptr_t (*in_use_end)()) {
  heap_ahead_wait();
  heap_ahead_state &s = state();
  std::lock_guard<std::mutex> hold(s.lock);
  s.in_use_end = in_use_end;
  s.start = start;
  s.end = in_use_end ? end : start;
  s.begun = false;
}

void heap_ahead_expect(size_t bytes) {
  heap_ahead_state &s = state();
  std::unique_lock<std::mutex> hold(s.lock);
  if (s.end <= s.start) return;
  if (!s.begun) {
    s.done = s.wanted = std::clamp(s.in_use_end() & ~(step - 1), s.start, s.end);
    s.begun = true;
  }
  s.wanted += std::min<size_t>(bytes, s.end - s.wanted);
  if (s.running || s.done >= s.wanted) return;
  // The last helper has finished: its thread is gone or about to be.
  if (s.helper.joinable()) s.helper.join();
  try {
    s.helper = std::thread(ready_pages, &s);
    s.running = true;
  } catch (...) {
    s.end = s.start;  // no thread: nothing readied
  }
}

void heap_ahead_wait() {
  heap_ahead_state &s = state();
  std::unique_lock<std::mutex> hold(s.lock);
  s.idle.wait(hold, [&] { return !s.running; });
  if (s.helper.joinable()) s.helper.join();
}
