// Guards of function-local statics for the program linked with the C++ run
// time inside it.  The run time's own asks the kernel for the thread's id
// at every first initialisation, and a bare start makes some 280 of them;
// these take one process-wide lock instead, which costs no system call
// when nobody waits.  Builds with the shared run time leave this file out.
#include <pthread.h>

#include <cstdint>

namespace {

struct guard_sync {
  pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t done = PTHREAD_COND_INITIALIZER;
};

// Made at compile time, so that it needs no guard of its own.
guard_sync &sync() {
  constinit static guard_sync s;
  return s;
}

// Byte 0 is what the compiler's inline test reads: nonzero once the
// object is made.  Byte 1 marks an initialisation under way.
uint8_t *done_byte(uint64_t *guard) { return reinterpret_cast<uint8_t *>(guard); }
uint8_t *busy_byte(uint64_t *guard) { return reinterpret_cast<uint8_t *>(guard) + 1; }

}  // namespace

extern "C" int __cxa_guard_acquire(uint64_t *guard) {
  if (__atomic_load_n(done_byte(guard), __ATOMIC_ACQUIRE) != 0) return 0;
  pthread_mutex_lock(&sync().lock);
  // Another thread may be making it: wait until it is made or abandoned.
  while (*busy_byte(guard) != 0) pthread_cond_wait(&sync().done, &sync().lock);
  int first = *done_byte(guard) == 0;
  if (first) *busy_byte(guard) = 1;
  pthread_mutex_unlock(&sync().lock);
  return first;
}

extern "C" void __cxa_guard_release(uint64_t *guard) {
  pthread_mutex_lock(&sync().lock);
  *busy_byte(guard) = 0;
  __atomic_store_n(done_byte(guard), 1, __ATOMIC_RELEASE);
  pthread_cond_broadcast(&sync().done);
  pthread_mutex_unlock(&sync().lock);
}

extern "C" void __cxa_guard_abort(uint64_t *guard) {
  pthread_mutex_lock(&sync().lock);
  *busy_byte(guard) = 0;
  pthread_cond_broadcast(&sync().done);
  pthread_mutex_unlock(&sync().lock);
}
