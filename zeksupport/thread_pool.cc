// The worker pool: one queue of tasks under one mutex and condition
// variable; an empty entry is the order for one worker to stop.
#include "zeksupport/thread_pool.h"

#include <pthread.h>
#include <signal.h>

#include <thread>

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

void thread_pool::resize(size_t count) {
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
    for (size_t i = m_thread_count; i < count; ++i) {
      std::thread worker(&thread_pool::worker_loop, this);
      worker.detach();
    }
  } else if (count < m_thread_count) {
    for (size_t i = count; i < m_thread_count; ++i) m_tasks.emplace();
    m_tasks_cv.notify_all();
  }
  m_thread_count = count;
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
  worker_threads() = count;
  size_t n = count < 0 ? std::thread::hardware_concurrency() : static_cast<size_t>(count);
  zek::thread_pool::g_thread_pool->resize(n);
}

int worker_threads_setting() { return worker_threads(); }
