// The current thread until the thread list exists: whatever a test or fake
// target made current, else none.
#include "zek/infrun/thread_seam.h"

#include "zek/arch/regcache.h"
#include "zeksupport/errors.h"

namespace {
thread_info *current_thread = nullptr;
}

thread_info *inferior_thread() { return current_thread; }

thread_info *switch_to_thread_seam(thread_info *thread) {
  thread_info *old = current_thread;
  current_thread = thread;
  return old;
}

void check_registers_accessible() {
  if (current_thread == nullptr) raise_error("No thread selected.");
  if (current_thread->state == THREAD_EXITED) raise_error("The current thread has terminated");
  if (current_thread->executing) raise_error("Selected thread is running.");
}

// One register cache serves until threads have their own.
regcache *thread_regcache(thread_info *) { return current_thread_regcache(); }
