// See deep_stack.h.  Signals stay with the calling thread: the helper
// thread blocks them all.
#include "zek/support/deep_stack.h"

#include <pthread.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <exception>
#include <mutex>

#include "libmoru/instrumented.h"

// The C++ ABI's per-thread exception record, made on the thread's first use.
extern "C" void *__cxa_get_globals() noexcept;

namespace {

// Below this much nesting any stack the debugger runs with suffices.
constexpr size_t shallow_limit = 2048;
constexpr size_t deep_stack_size = (size_t{128} << 20) * moru_stack_scale;
// What one frame of the hint may take, twice what the big stack allows a
// frame of the deepest admitted walk; and what is kept free besides.
constexpr size_t frame_bytes = 2048 * moru_stack_scale;
constexpr size_t spare_bytes = size_t{256} << 10;

// Set on the big stack's threads: a walk inside a walk runs in place.
bool &on_deep_stack() {
  thread_local bool on = false;
  return on;
}

// The lowest usable address of the calling thread's stack, read once per
// thread (for the main thread the C library reads the process's maps), or
// null when it cannot be told.
char *stack_low_end() {
  thread_local char *low = nullptr;
  thread_local bool read = false;
  if (!read) {
    read = true;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
      void *addr = nullptr;
      size_t size = 0, guard = 0;
      if (pthread_attr_getstack(&attr, &addr, &size) == 0 && addr != nullptr) {
        pthread_attr_getguardsize(&attr, &guard);
        low = static_cast<char *>(addr) + guard;
      }
      pthread_attr_destroy(&attr);
    }
  }
  return low;
}

bool fits_here(size_t size_hint) {
  char *low = stack_low_end();
  if (low == nullptr) return false;
  char *here = static_cast<char *>(__builtin_frame_address(0));
  if (here <= low) return false;
  size_t left = static_cast<size_t>(here - low);
  return size_hint <= (deep_stack_size / frame_bytes) && left > spare_bytes &&
         (left - spare_bytes) / frame_bytes >= size_hint;
}

void block_signals() {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

void run_caught(const std::function<void()> &walk, std::exception_ptr &error) {
  try {
    walk();
  } catch (...) {
    error = std::current_exception();
  }
}

// The kept big-stack thread.  Made on the first deep walk and kept for the
// process's life (a process-wide helper, not session state); a forked child
// makes its own.  `busy` is held by the caller whose walk it runs.
struct deep_worker {
  std::mutex busy;
  std::mutex m;
  std::condition_variable cv;
  const std::function<void()> *walk = nullptr;
  std::exception_ptr error;
  bool done = false;
  pid_t pid = getpid();
  // The ABI library frees a thread's exception record when the thread ends;
  // this one never ends, and the pointer keeps the record from being
  // reported as lost at exit.
  void *exception_record = nullptr;

  static void *main(void *arg) {
    block_signals();
    on_deep_stack() = true;
    auto *w = static_cast<deep_worker *>(arg);
    w->exception_record = __cxa_get_globals();
    std::unique_lock<std::mutex> lock(w->m);
    for (;;) {
      w->cv.wait(lock, [w] { return w->walk != nullptr; });
      const std::function<void()> *walk = w->walk;
      lock.unlock();
      std::exception_ptr error;
      run_caught(*walk, error);
      lock.lock();
      w->error = error;
      w->walk = nullptr;
      w->done = true;
      w->cv.notify_all();
    }
    return nullptr;
  }

  void run(const std::function<void()> &job) {
    std::exception_ptr failure;
    {
      std::unique_lock<std::mutex> lock(m);
      walk = &job;
      done = false;
      cv.notify_all();
      cv.wait(lock, [this] { return done; });
      failure = error;
      error = nullptr;
    }
    if (failure) std::rethrow_exception(failure);
  }
};

bool start_thread(void *(*body)(void *), void *arg, pthread_t *thread) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  bool started = pthread_attr_setstacksize(&attr, deep_stack_size) == 0 &&
                 pthread_create(thread, &attr, body, arg) == 0;
  pthread_attr_destroy(&attr);
  return started;
}

// The kept worker, or null when no thread can be made.  Left to the
// process's end on purpose: it may be waiting when the statics go.
deep_worker *the_worker() {
  static std::mutex making;
  static deep_worker *worker = nullptr;
  std::lock_guard<std::mutex> lock(making);
  if (worker == nullptr || worker->pid != getpid()) {
    auto *made = new deep_worker;
    pthread_t thread;
    if (!start_thread(&deep_worker::main, made, &thread)) {
      delete made;
      return nullptr;
    }
    pthread_detach(thread);
    worker = made;
  }
  return worker;
}

// A thread of its own for a walk while the kept one is busy with another
// caller's.
struct one_off_job {
  const std::function<void()> *walk;
  std::exception_ptr error;
};

void *one_off_main(void *arg) {
  block_signals();
  on_deep_stack() = true;
  auto *job = static_cast<one_off_job *>(arg);
  run_caught(*job->walk, job->error);
  return nullptr;
}

void run_one_off(const std::function<void()> &walk) {
  one_off_job job{&walk, nullptr};
  pthread_t thread;
  if (!start_thread(one_off_main, &job, &thread)) {
    walk();
    return;
  }
  pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
}

}  // namespace

void run_with_deep_stack(size_t size_hint, const std::function<void()> &walk) {
  if (size_hint < shallow_limit || on_deep_stack() || fits_here(size_hint)) {
    walk();
    return;
  }
  deep_worker *worker = the_worker();
  if (worker == nullptr || !worker->busy.try_lock()) {
    run_one_off(walk);
    return;
  }
  std::lock_guard<std::mutex> held(worker->busy, std::adopt_lock);
  worker->run(walk);
}
