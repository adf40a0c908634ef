// Data-parallel passes over one large table: a range of items split into
// chunks, each run on its own thread.  Each chunk writes only its own
// results, so the outcome is the same as one pass in order.
#pragma once

#include <cstddef>
#include <functional>

// Threads a pass may use, the caller's among them: the machine's, at most 8.
unsigned vof_worker_count();
// At most `limit` threads a pass from now on (0: the machine's), so that
// tests can show a pass gives the same result on one thread as on several.
void vof_limit_workers(unsigned limit);
// At most `limit` threads (0: no bound of its own) for the passes the
// calling thread starts from now on: for a helper whose work runs beside
// the main thread's, so that the two do not crowd the processors.
void vof_limit_workers_of_thread(unsigned limit);
// The processors the process may run on (at least 1).
unsigned vof_processors_allowed();
// Where chunk k of `chunks` starts when [0, count) is split as evenly as it
// goes, the first count % chunks of them one longer (k = chunks: count).
inline size_t vof_chunk_start(size_t count, size_t chunks, size_t k) {
  return count / chunks * k + (k < count % chunks ? k : count % chunks);
}

// Calls `run(begin, end)` on disjoint chunks covering [0, count), each of at
// least `grain` items, and returns when all are done.  Fewer items than two
// chunks' worth run in the caller alone.  `run` must not throw; a thread
// that cannot be started leaves its chunk to the caller.
void vof_for_chunks(size_t count, size_t grain, const std::function<void(size_t, size_t)> &run);
