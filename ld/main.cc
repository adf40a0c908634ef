// The linker program: everything happens in the driver (driver.cc), so the
// unit tests and the fuzz target reach the same code through the library.
// The program itself only sets up the heap for a link's way of using it.
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "ld/heap_ahead.h"
#include "ld/ld.h"
#include "libmoru/alloc.h"
#include "libmoru/signal_cleanup.h"

namespace {

// The brk heap's top chunk, the part not yet in use, ends at the break.
uintptr_t heap_in_use_end() { return reinterpret_cast<uintptr_t>(sbrk(0)) - mallinfo2().keepcost; }

// A link keeps tens of megabytes of small records (hash entries, symbols,
// relocations) that it reaches in no order.  The heap is grown in one
// large step up front, kept when freed, and its pages readied by helpers
// ahead of use (heap_ahead.cc); elsewhere (another allocator, no brk heap)
// nothing changes.  The step is address space, not memory: 1 GiB holds
// the 470 MB of a link of 1.6M global symbols, whose pages past a 256 MiB
// step the link faulted in itself.  The step asks for large pages (a fault
// and a TLB entry for 2 MiB rather than 4 KiB), which the helpers take back
// from a link expected to be large (heap_ahead.cc).
// The C library's own pad, for when the step cannot be had.
constexpr int usual_top_pad = 128 << 10;

// Whether the address space or the data segment is limited: then each
// later growth of the heap by a whole step may fail where the link's own
// need would not.
bool space_limited() {
  for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    rlimit limit{};
    if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return true;
  }
  return false;
}

// Under an address-space limit the main thread's stack grows only while
// the heap has left room: a link that filled it would end by SIGSEGV at
// its next deeper call.  The stack a link uses is touched once up front,
// so that it is there whatever the heap takes later.
[[gnu::noinline]] void keep_stack_room() {
  constexpr size_t room = size_t{1} << 20;
  volatile char block[room];
  for (size_t at = 0; at < room; at += 4096) block[at] = 0;
}

void grow_heap_ahead() {
  // Under a limit a smaller step, so that blocks the C library maps for
  // themselves keep the room they had beside it.
  const size_t step = space_limited() ? size_t{256} << 20 : size_t{1} << 30;
  constexpr uintptr_t helper_step = uintptr_t{2} << 20;  // a large page, heap_ahead.cc's step
  if (mallopt(M_TOP_PAD, static_cast<int>(step)) == 0) return;
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  // Memory freed at the top of the heap stays: given back a page at a time
  // (the C library trims whenever a free leaves more than the pad there), a
  // large link's heap went down and up again thousands of times, each time
  // clearing the memory anew.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  void *before = sbrk(0);
  // Touched so that the allocation is not optimised away.
  auto *probe = static_cast<volatile char *>(malloc(size_t{1} << 20));
  if (probe) probe[0] = 0;
  free(const_cast<char *>(probe));
  // Under a limit the step is taken once, when it fits, and the heap
  // then grows by what is asked; a step that does not fit is dropped.
  if (!probe || space_limited()) {
    mallopt(M_TOP_PAD, usual_top_pad);
    keep_stack_room();
  }
  if (!probe) return;
  // Taken once the probe is back: freeing it may have lowered the break,
  // and the helpers' requests over a range past the break fail.
  void *after = sbrk(0);
  if (before == reinterpret_cast<void *>(-1) || after == reinterpret_cast<void *>(-1)) return;
  uintptr_t start = (reinterpret_cast<uintptr_t>(before) + helper_step - 1) & ~(helper_step - 1);
  uintptr_t end = reinterpret_cast<uintptr_t>(after) & ~(helper_step - 1);
  if (end <= start) return;
  // Where large pages are not to be had, the step takes small ones.
  madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
  heap_ahead_enable(start, end, heap_in_use_end);
}

// Set once an allocation has failed.  Most such failures are met where
// they happen (a smaller way, or the link's own "memory exhausted"); one
// that is not would end the process by std::terminate, whether it reached
// the top of a thread or an unwinding met a helper thread still running.
std::atomic<bool> ran_out{false};

pthread_t main_thread;

[[noreturn]] void memory_exhausted();

void allocation_failed() {
  ran_out.store(true, std::memory_order_relaxed);
  // A helper thread ends the link at once rather than unwind: the
  // unwinder and the C++ run time's per-thread record of the exception
  // need memory of their own, which may be what is not there (the
  // process ended by a signal in the unwinder, its temporary left).
  if (!pthread_equal(pthread_self(), main_thread)) memory_exhausted();
  throw std::bad_alloc();
}

// The first exception a thread throws makes the run time's per-thread
// record and the unwinder's first look at the program's tables, which
// allocate: made here, while there is memory, so that the main thread can
// still unwind once it runs out.
[[gnu::noinline]] void ready_unwinding() {
  try {
    throw std::bad_alloc();
  } catch (const std::bad_alloc &) {
  }
}

// The end of a link that cannot go on: "PROGRAM: what\n", the files it
// was writing removed, and not the usual exit path, which itself
// allocates.  Async-signal-safe, from any thread; only the first one
// reports, the others wait for the end.
[[noreturn]] void end_saying(const char *what) {
  static std::atomic_flag reported;
  if (reported.test_and_set()) {
    for (;;) pause();
  }
  ssize_t written = write(STDERR_FILENO, program_name, std::strlen(program_name));
  written = write(STDERR_FILENO, what, std::strlen(what));
  static_cast<void>(written);
  end_removing_pending_paths(1);
}

// A link that ran out of memory where nothing met it.
[[noreturn]] void memory_exhausted() { end_saying(": memory exhausted\n"); }

std::terminate_handler usual_terminate = nullptr;

[[noreturn]] void terminated() {
  if (ran_out.load(std::memory_order_relaxed)) memory_exhausted();
  if (usual_terminate != nullptr) usual_terminate();
  std::abort();
}

[[noreturn]] void memory_exhausted_allocating(size_t) { memory_exhausted(); }

// Large string tables of the inputs are mapped (vof_map_file_bytes): one
// that another program cuts short while the link reads it faults.  The link
// then ends as a failed read would, its temporaries removed, rather than
// leaving them and a core behind.
extern "C" void input_cut_short(int) {
  end_saying(": an input file was cut short while it was read\n");
}

}  // namespace

int main(int argc, char **argv) {
  // Past the file-size limit a write fails with EFBIG, reported like any
  // failed write, and the temporaries go; the signal would end the link
  // with them left behind.
  signal(SIGXFSZ, SIG_IGN);
  signal(SIGBUS, input_cut_short);
  main_thread = pthread_self();
  ready_unwinding();
  std::set_new_handler(allocation_failed);
  usual_terminate = std::set_terminate(terminated);
  set_out_of_memory_handler(memory_exhausted_allocating);
  grow_heap_ahead();
  run_linker(argc, argv);
}
