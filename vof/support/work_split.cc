// Splitting a pass over a large table between threads: the threads live for
// the one pass (a link runs a few such passes), the caller takes the first
// chunk and any chunk whose thread could not start.
#include "vof/support/work_split.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "libmoru/signal_cleanup.h"

namespace {
std::atomic<unsigned> worker_limit{0};
}

unsigned vof_worker_count() {
  unsigned machine = std::thread::hardware_concurrency();
  unsigned limit = worker_limit.load(std::memory_order_relaxed);
  return std::clamp(machine, 1u, limit != 0 ? std::clamp(limit, 1u, 8u) : 8u);
}

void vof_limit_workers(unsigned limit) { worker_limit.store(limit, std::memory_order_relaxed); }

void vof_for_chunks(size_t count, size_t grain, const std::function<void(size_t, size_t)> &run) {
  size_t chunks = std::min<size_t>(vof_worker_count(), grain != 0 ? count / grain : count);
  if (chunks < 2) {
    if (count != 0) run(0, count);
    return;
  }
  auto bounds = [&](size_t k) { return vof_chunk_start(count, chunks, k); };
  std::vector<std::thread> threads;
  std::vector<size_t> left_over;
  threads.reserve(chunks - 1);
  left_over.reserve(chunks - 1);
  {
    // Started with the ending signals held: only the main thread takes them.
    ending_signals_held held;
    for (size_t k = 1; k < chunks; ++k) {
      size_t begin = bounds(k);
      size_t end = bounds(k + 1);
      try {
        threads.emplace_back([&run, begin, end] { run(begin, end); });
      } catch (const std::system_error &) {
        left_over.push_back(k);
      }
    }
  }
  run(0, bounds(1));
  for (size_t k : left_over) run(bounds(k), bounds(k + 1));
  for (std::thread &t : threads) t.join();
}
