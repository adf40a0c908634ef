// The helper threads that ready heap pages ahead of the link: they ask the
// system to fault them in (MADV_POPULATE_WRITE, which clears a page without
// touching what the link may already have put in it), two megabytes at a
// time, each taking the next two megabytes not taken yet, up to what the
// link said it would use, and end when they get there.  One thread clears
// no faster than the link takes fresh memory while it reads its input, so
// it would soon be behind the link; a few together stay ahead.
//
// A link expected to use more than `large_pages_up_to` gives up the
// region's large pages before its pages are readied: where the host takes
// back the guest's free memory in large blocks, a few large pages are at
// hand but each one past them is faulted in from the host afresh, which at
// 1.6M global symbols doubled the link's processor time.  Smaller links keep them (at 400,000
// symbols small pages cost a third more processor time).
#include "ld/heap_ahead.h"

#include <sys/mman.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "libmoru/signal_cleanup.h"

namespace {

constexpr uintptr_t step = uintptr_t{2} << 20;
constexpr unsigned helper_count = 3;
constexpr size_t large_pages_up_to = size_t{256} << 20;

// One per process, as the heap is; never destroyed, since the helpers may
// still be at work while the program exits.
struct heap_ahead_state {
  std::mutex lock;
  std::condition_variable idle;
  uintptr_t (*in_use_end)() = nullptr;
  uintptr_t start = 0;
  uintptr_t end = 0;
  bool begun = false;    // `next` and `wanted` set from the heap's use
  uintptr_t next = 0;    // taken by a helper below here
  uintptr_t wanted = 0;  // to be readied below here
  size_t expected = 0;   // bytes the link said it would use, in all
  bool small_pages = false;
  unsigned running = 0;
  std::thread helpers[helper_count];
};

heap_ahead_state &state() {
  static auto *s = new heap_ahead_state;
  return *s;
}

void ready_pages(heap_ahead_state *s) {
  std::unique_lock<std::mutex> hold(s->lock);
  while (s->next < s->wanted) {
    uintptr_t from = s->next;
    uintptr_t length = std::min(step, s->wanted - from);
    s->next = from + length;
    hold.unlock();
    bool readied = madvise(reinterpret_cast<void *>(from), length, MADV_POPULATE_WRITE) == 0;
    hold.lock();
    // A system without the request: the link clears its own pages.
    if (!readied) {
      s->end = s->start;
      s->next = s->wanted;
    }
  }
  if (--s->running == 0) s->idle.notify_all();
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
  s.expected = 0;
  s.small_pages = false;
}

void heap_ahead_expect(size_t bytes) {
  heap_ahead_state &s = state();
  std::unique_lock<std::mutex> hold(s.lock);
  if (s.end <= s.start) return;
  if (!s.begun) {
    s.next = s.wanted = std::clamp(s.in_use_end() & ~(step - 1), s.start, s.end);
    s.begun = true;
  }
  s.wanted += std::min<size_t>(bytes, s.end - s.wanted);
  s.expected += std::min(bytes, SIZE_MAX - s.expected);
  if (!s.small_pages && s.expected > large_pages_up_to) {
    s.small_pages = true;
    // From the first step not yet readied: those before may be in use.
    madvise(reinterpret_cast<void *>(s.next), s.end - s.next, MADV_NOHUGEPAGE);
  }
  // Helpers still at work take the new pages too.
  if (s.running != 0 || s.next >= s.wanted) return;
  // The last helpers have finished: their threads are gone or about to be.
  for (std::thread &helper : s.helpers)
    if (helper.joinable()) helper.join();
  // No more helpers than there are steps to take.
  unsigned count =
      unsigned(std::min<uintptr_t>(helper_count, (s.wanted - s.next + step - 1) / step));
  // Started with the ending signals held, so that only the main thread
  // takes them.
  ending_signals_held held;
  for (unsigned k = 0; k < count; ++k) {
    try {
      s.helpers[k] = std::thread(ready_pages, &s);
      ++s.running;
    } catch (...) {
      // Fewer threads: those started take every step; none, nothing readied.
      if (k == 0) s.end = s.start;
      break;
    }
  }
}

void heap_ahead_wait() {
  heap_ahead_state &s = state();
  std::unique_lock<std::mutex> hold(s.lock);
  s.idle.wait(hold, [&] { return s.running == 0; });
  for (std::thread &helper : s.helpers)
    if (helper.joinable()) helper.join();
}
