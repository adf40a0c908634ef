// Worker threads for CPU-heavy work: posted tasks run on detached workers
// and hand back a future; with no workers a task runs at once on the
// posting thread, so callers need not care whether threads exist.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <queue>
#include <system_error>

namespace zek {

class thread_pool {
 public:
  thread_pool() = default;
  // Breaks the promises of the tasks that never ran.
  ~thread_pool();
  thread_pool(const thread_pool &) = delete;
  thread_pool &operator=(const thread_pool &) = delete;

  // The single pool, made on first use and never destroyed.
  static thread_pool *g_thread_pool;

  std::future<void> submit_task(std::function<void()> func);
  // Fails, keeping the old size, when the host will not start the threads.
  [[nodiscard]] std::error_code resize(size_t count);
  size_t thread_count() const { return m_thread_count; }

 private:
  void worker_loop();

  size_t m_thread_count = 0;
  std::queue<std::optional<std::packaged_task<void()>>> m_tasks;
  std::condition_variable m_tasks_cv;
  std::mutex m_tasks_mutex;
};

}  // namespace zek

// Start-up: creates the pool with no workers.
void _initialize_thread_pool();
// "maint set worker-threads": -1 is unlimited (the hardware's threads).
// Resizes the pool; the command module registers the setting over these.
// A count past 1024, or more threads than the host gives, is an error and
// the pool keeps its size.
void set_worker_threads(int count);
int worker_threads_setting();
