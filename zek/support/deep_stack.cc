// See deep_stack.h.  Signals stay with the calling thread: the helper
// thread blocks them all.
#include "zek/support/deep_stack.h"

#include <pthread.h>

#include <csignal>
#include <exception>

namespace {

// Below this much nesting any stack the debugger runs with suffices.
constexpr size_t shallow_limit = 2048;
constexpr size_t deep_stack_size = size_t{128} << 20;

struct walk_job {
  const std::function<void()> *walk;
  std::exception_ptr error;
};

void *walk_main(void *arg) {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  auto *job = static_cast<walk_job *>(arg);
  try {
    (*job->walk)();
  } catch (...) {
    job->error = std::current_exception();
  }
  return nullptr;
}

}  // namespace

void run_with_deep_stack(size_t size_hint, const std::function<void()> &walk) {
  if (size_hint < shallow_limit) {
    walk();
    return;
  }
  walk_job job{&walk, nullptr};
  pthread_attr_t attr;
  pthread_t thread;
  if (pthread_attr_init(&attr) != 0) {
    walk();
    return;
  }
  bool started = pthread_attr_setstacksize(&attr, deep_stack_size) == 0 &&
                 pthread_create(&thread, &attr, walk_main, &job) == 0;
  pthread_attr_destroy(&attr);
  if (!started) {
    walk();
    return;
  }
  pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
}
