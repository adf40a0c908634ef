// Splitting a pass over a large table between threads: the threads live for
// the one pass (a link runs a few such passes), the caller takes the first
// chunk and any chunk whose thread could not start.
#include "vof/support/work_split.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "libmoru/signal_cleanup.h"

namespace {
std::atomic<unsigned> worker_limit{0};
thread_local unsigned thread_worker_limit = 0;
}  // namespace

unsigned vof_worker_count() {
  unsigned machine = std::thread::hardware_concurrency();
  unsigned limit = worker_limit.load(std::memory_order_relaxed);
  unsigned count = std::clamp(machine, 1u, limit != 0 ? std::clamp(limit, 1u, 8u) : 8u);
  return thread_worker_limit != 0 ? std::min(count, thread_worker_limit) : count;
}

void vof_limit_workers(unsigned limit) { worker_limit.store(limit, std::memory_order_relaxed); }

void vof_limit_workers_of_thread(unsigned limit) { thread_worker_limit = limit; }

unsigned vof_processors_allowed() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

namespace {

// Most threads a pass uses (vof_worker_count's bound), the caller's among them.
constexpr size_t most_chunks = 8;

struct chunk_job {
  const std::function<void(size_t, size_t)> *run;
  size_t begin, end;
};

extern "C" void *run_chunk(void *argument) {
  const auto *job = static_cast<const chunk_job *>(argument);
  (*job->run)(job->begin, job->end);
  return nullptr;
}

}  // namespace

void vof_for_chunks(size_t count, size_t grain, const std::function<void(size_t, size_t)> &run) {
  size_t chunks =
      std::min<size_t>({vof_worker_count(), most_chunks, grain != 0 ? count / grain : count});
  if (chunks < 2) {
    if (count != 0) run(0, count);
    return;
  }
  // Threads started without allocating and without exceptions: a pass may
  // run on a helper thread, where a failure must not unwind (the run
  // time's per-thread state for it may be what cannot be had).
  chunk_job jobs[most_chunks];
  pthread_t threads[most_chunks];
  bool started[most_chunks] = {};
  for (size_t k = 0; k < chunks; ++k)
    jobs[k] = {&run, vof_chunk_start(count, chunks, k), vof_chunk_start(count, chunks, k + 1)};
  {
    // Started with the ending signals held: only the main thread takes them.
    ending_signals_held held;
    for (size_t k = 1; k < chunks; ++k)
      started[k] = pthread_create(&threads[k], nullptr, run_chunk, &jobs[k]) == 0;
  }
  run(jobs[0].begin, jobs[0].end);
  for (size_t k = 1; k < chunks; ++k)
    if (!started[k]) run(jobs[k].begin, jobs[k].end);
  for (size_t k = 1; k < chunks; ++k)
    if (started[k]) pthread_join(threads[k], nullptr);
}
