// The worker pool: one queue of tasks under one mutex and condition
// variable; an empty entry is the order for one worker to stop.
#include "zeksupport/thread_pool.h"

#include <pthread.h>
#include <signal.h>

#include <system_error>
#include <thread>

#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace zek {

thread_pool *thread_pool::g_thread_pool = nullptr;

thread_pool::~thread_pool() {
  // Destroying an unrun packaged task breaks its promise.
  std::lock_guard<std::mutex> guard(m_tasks_mutex);
  while (!m_tasks.empty()) m_tasks.pop();
}

std::future<void> thread_pool::submit_task(std::function<void()> func) {
  std::packaged_task<void()> task(std::move(func));
  std::future<void> result = task.get_future();
  if (m_thread_count == 0) {
    task();
    return result;
  }
  std::lock_guard<std::mutex> guard(m_tasks_mutex);
  m_tasks.emplace(std::move(task));
  m_tasks_cv.notify_one();
  return result;
}

std::error_code thread_pool::resize(size_t count) {
  std::lock_guard<std::mutex> guard(m_tasks_mutex);
  if (count > m_thread_count) {
    // The new threads inherit a mask that sends these signals to the main
    // thread.
    sigset_t blocked, old_mask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGCHLD);
    sigaddset(&blocked, SIGALRM);
    sigaddset(&blocked, SIGWINCH);
    pthread_sigmask(SIG_BLOCK, &blocked, &old_mask);
    struct restore_mask {
      sigset_t *mask;
      ~restore_mask() { pthread_sigmask(SIG_SETMASK, mask, nullptr); }
    } restore{&old_mask};
    size_t started = m_thread_count;
    try {
      for (; started < count; ++started) {
        std::thread worker(&thread_pool::worker_loop, this);
        worker.detach();
      }
    } catch (const std::system_error &e) {
      // The host gave fewer threads than asked: those started leave again
      // and the pool keeps its size.
      for (size_t i = m_thread_count; i < started; ++i) m_tasks.emplace();
      m_tasks_cv.notify_all();
      return e.code();
    }
  } else if (count < m_thread_count) {
    for (size_t i = count; i < m_thread_count; ++i) m_tasks.emplace();
    m_tasks_cv.notify_all();
  }
  m_thread_count = count;
  return {};
}

void thread_pool::worker_loop() {
  pthread_setname_np(pthread_self(), "zek worker");
  scoped_alternate_signal_stack alt_stack;

  for (;;) {
    std::optional<std::packaged_task<void()>> task;
    {
      std::unique_lock<std::mutex> lock(m_tasks_mutex);
      m_tasks_cv.wait(lock, [this] { return !m_tasks.empty(); });
      task = std::move(m_tasks.front());
      m_tasks.pop();
    }
    if (!task) break;
    (*task)();
  }
}

}  // namespace zek

namespace {

int &worker_threads() {
  static int n_worker_threads = 0;
  return n_worker_threads;
}

}  // namespace

void _initialize_thread_pool() {
  if (!zek::thread_pool::g_thread_pool) zek::thread_pool::g_thread_pool = new zek::thread_pool;
}

void set_worker_threads(int count) {
  _initialize_thread_pool();
  // Far past any host's cores: a count this large is a mistake (an address
  // read as a number), and asking the host for it would exhaust its threads.
  constexpr int most_workers = 1024;
  if (count > most_workers) raise_error("Cannot use more than %d worker threads.", most_workers);
  size_t n = count < 0 ? std::thread::hardware_concurrency() : static_cast<size_t>(count);
  if (std::error_code failed = zek::thread_pool::g_thread_pool->resize(n))
    raise_error("Cannot start %zu worker threads: %s.", n, failed.message().c_str());
  worker_threads() = count;
}

int worker_threads_setting() { return worker_threads(); }
