// The C++ support of the board's programs, over the C library: the
// allocation functions, the pure-virtual and deleted-virtual traps, the
// guards of function-local statics (with the byte load they call) and
// __dso_handle.  Programs here build
// without exceptions or RTTI, so a failure is reported and aborts.
// platform/newlib/build_newlib.sh compiles it into every multilib
// directory's libstdc++.a, which ocra++ links.
#include <new>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const char *message) {
  (void)write(2, message, strlen(message));
  abort();
}

// What malloc(0) may answer with null still asks for one byte: new never
// returns null for a size of 0.
void *allocate(size_t size) noexcept { return malloc(size != 0 ? size : 1); }

}  // namespace

namespace std {
const nothrow_t nothrow{};
}  // namespace std

void *operator new(size_t size) {
  void *p = allocate(size);
  if (p == nullptr) fail("operator new: out of memory\n");
  return p;
}

void *operator new[](size_t size) { return operator new(size); }
void *operator new(size_t size, const std::nothrow_t &) noexcept { return allocate(size); }
void *operator new[](size_t size, const std::nothrow_t &) noexcept { return allocate(size); }
void operator delete(void *p) noexcept { free(p); }
void operator delete[](void *p) noexcept { free(p); }
void operator delete(void *p, size_t) noexcept { free(p); }
void operator delete[](void *p, size_t) noexcept { free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { free(p); }

extern "C" {

// The handle of this program's static objects, which the compiler passes
// to __cxa_atexit (the C library's) with each destructor.
__attribute__((visibility("hidden"))) void *__dso_handle = &__dso_handle;

// Called through the vtable slot of a pure virtual or deleted function.
[[noreturn]] void __cxa_pure_virtual() { fail("pure virtual method called\n"); }
[[noreturn]] void __cxa_deleted_virtual() { fail("deleted virtual method called\n"); }

// The guards of function-local statics.  The board runs one thread, so
// the first byte alone says whether the object is constructed; the second
// marks a construction in progress, which a recursive initialisation hits.
int __cxa_guard_acquire(unsigned long long *guard) {
  auto *bytes = reinterpret_cast<unsigned char *>(guard);
  if (bytes[0] != 0) return 0;
  if (bytes[1] != 0) fail("recursive initialisation of a static object\n");
  bytes[1] = 1;
  return 1;
}

void __cxa_guard_release(unsigned long long *guard) {
  auto *bytes = reinterpret_cast<unsigned char *>(guard);
  bytes[0] = 1;
  bytes[1] = 0;
}

// The acquire load of a guard's first byte that the compiler makes a call
// on this CPU: with one thread, a plain load.
unsigned char guard_load(const volatile void *p, int) __asm__("__atomic_load_1");
unsigned char guard_load(const volatile void *p, int) {
  return *static_cast<const volatile unsigned char *>(p);
}

void __cxa_guard_abort(unsigned long long *guard) {
  reinterpret_cast<unsigned char *>(guard)[1] = 0;
}

}  // extern "C"
