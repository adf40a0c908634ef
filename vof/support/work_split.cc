// Splitting a pass over a large table between threads: the caller and a
// pool of workers kept from pass to pass take the chunks in turn.
#include "vof/support/work_split.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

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

// The chunks of a pass, taken one at a time by its caller and the pool's
// workers.  It lives on the caller's stack: it leaves the pool's list once
// its last chunk is taken, and the caller returns once all are done.
struct pool_job {
  const std::function<void(size_t, size_t)> *run;
  size_t count;
  size_t chunks;
  size_t next;  // the next chunk to take
  size_t done;  // chunks finished
  pool_job *later;
};

// Workers kept from pass to pass: a link runs a few dozen passes, and a
// thread started for each chunk of each cost more than many a chunk.
// Plain data with constant initializers, never destroyed: workers wait in
// it while the program exits.  Nothing here allocates or throws (a pass may
// run on a helper thread, where a failure must not unwind).
struct chunk_pool {
  pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t work = PTHREAD_COND_INITIALIZER;  // a job has chunks to take
  pthread_cond_t done = PTHREAD_COND_INITIALIZER;  // a chunk is finished
  pool_job *first = nullptr;                       // jobs with chunks to take
  // Changed with the lock held; read without it only to tell a forked
  // child, which cannot count on the lock.
  std::atomic<unsigned> workers{0};
  std::atomic<pid_t> process{0};  // the process the workers run in
};
chunk_pool pool;
thread_local bool pool_worker = false;

void run_chunk(pool_job *job, size_t k) {
  (*job->run)(vof_chunk_start(job->count, job->chunks, k),
              vof_chunk_start(job->count, job->chunks, k + 1));
}

// Takes the job's next chunk, the lock held; the job leaves the list once
// it has none left.
size_t take_chunk(pool_job *job) {
  size_t k = job->next++;
  if (job->next == job->chunks) {
    pool_job **link = &pool.first;
    while (*link != job) link = &(*link)->later;
    *link = job->later;
  }
  return k;
}

extern "C" void *pool_work(void *) {
  pool_worker = true;
  pthread_mutex_lock(&pool.lock);
  for (;;) {
    pool_job *job = pool.first;
    if (job == nullptr) {
      pthread_cond_wait(&pool.work, &pool.lock);
      continue;
    }
    size_t k = take_chunk(job);
    pthread_mutex_unlock(&pool.lock);
    run_chunk(job, k);
    pthread_mutex_lock(&pool.lock);
    if (++job->done == job->chunks) pthread_cond_broadcast(&pool.done);
  }
  return nullptr;
}

// At least `wanted` workers, as far as they start; the lock held.
void start_workers(unsigned wanted) {
  if (pool.workers.load(std::memory_order_relaxed) == 0)
    pool.process.store(getpid(), std::memory_order_relaxed);
  // Started with the ending signals held: only the main thread takes them.
  ending_signals_held held;
  while (pool.workers.load(std::memory_order_relaxed) < wanted) {
    pthread_t thread;
    if (pthread_create(&thread, nullptr, pool_work, nullptr) != 0) break;
    pthread_detach(thread);
    pool.workers.fetch_add(1, std::memory_order_relaxed);
  }
}

}  // namespace

void vof_for_chunks(size_t count, size_t grain, const std::function<void(size_t, size_t)> &run) {
  size_t chunks =
      std::min<size_t>({vof_worker_count(), most_chunks, grain != 0 ? count / grain : count});
  // A pass that a chunk starts runs in it (waiting for the workers there
  // could wait for itself), and so does one in a forked child, which has
  // none of the workers.
  if (chunks < 2 || pool_worker ||
      (pool.workers.load(std::memory_order_relaxed) != 0 &&
       pool.process.load(std::memory_order_relaxed) != getpid())) {
    if (count != 0) run(0, count);
    return;
  }
  pool_job job{&run, count, chunks, 1, 0, nullptr};
  pthread_mutex_lock(&pool.lock);
  start_workers(unsigned(chunks - 1));
  const bool alone = pool.workers.load(std::memory_order_relaxed) == 0;
  if (!alone) {
    pool_job **link = &pool.first;
    while (*link != nullptr) link = &(*link)->later;
    *link = &job;
    pthread_cond_broadcast(&pool.work);
  } else {
    job.next = chunks;  // no worker: every chunk is the caller's
  }
  pthread_mutex_unlock(&pool.lock);
  if (alone) {
    run(0, count);
    return;
  }
  run_chunk(&job, 0);
  pthread_mutex_lock(&pool.lock);
  ++job.done;
  // The chunks no worker has taken yet are the caller's.
  while (job.next < job.chunks) {
    size_t k = take_chunk(&job);
    pthread_mutex_unlock(&pool.lock);
    run_chunk(&job, k);
    pthread_mutex_lock(&pool.lock);
    ++job.done;
  }
  while (job.done < job.chunks) pthread_cond_wait(&pool.done, &pool.lock);
  pthread_mutex_unlock(&pool.lock);
}
