/* Heap high-water of a program, for the linker's memory figures in BENCH.md:
   preloaded, it notes the highest end of any block the C library's heap has
   handed out and prints it when the program ends.  With large pages every
   page up to that mark is cleared and resident, so it stands for the memory
   the program touches, without the run-to-run noise of the resident set.

     cc -shared -fPIC -O2 -o /tmp/heap_high_water.so ld/bench/heap_high_water.c
     LD_PRELOAD=/tmp/heap_high_water.so build/rel/bin/ld -o prog ...

   HEAP_HIGH_WATER_TRACE=1 also prints a line at every further 2 MB, with the
   size of the request that raised the mark and the free bytes inside the
   heap then (memory given back that the request did not fit in).  Blocks
   the C library maps on their own are left out.  Glibc only. */
#include <malloc.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

extern void *__libc_malloc(size_t);
extern void *__libc_calloc(size_t, size_t);
extern void *__libc_realloc(void *, size_t);

static uintptr_t heap_start, high_water, last_report;
static int reporting;

static void note(void *block, size_t size) {
  uintptr_t at = (uintptr_t)block;
  if (block == NULL || reporting) return;
  if (heap_start == 0) heap_start = at;
  /* Mapped blocks lie far from the heap. */
  if (at < heap_start || at - heap_start > ((uintptr_t)1 << 32)) return;
  if (at + size <= high_water) return;
  high_water = at + size;
  if (getenv("HEAP_HIGH_WATER_TRACE") && high_water - heap_start >= last_report + (2u << 20)) {
    struct mallinfo2 m;
    char line[160];
    int length;
    reporting = 1;
    m = mallinfo2();
    length = snprintf(line, sizeof line, "heap %6.1f MB  request %zu  free inside %.1f MB\n",
                      (high_water - heap_start) / 1048576.0, size,
                      (m.fordblks - m.keepcost) / 1048576.0);
    if (length > 0) (void)!write(2, line, (size_t)length);
    last_report = high_water - heap_start;
    reporting = 0;
  }
}

void *malloc(size_t size) {
  void *block = __libc_malloc(size);
  note(block, size);
  return block;
}

void *calloc(size_t count, size_t size) {
  void *block = __libc_calloc(count, size);
  note(block, count * size);
  return block;
}

void *realloc(void *old, size_t size) {
  void *block = __libc_realloc(old, size);
  note(block, size);
  return block;
}

__attribute__((destructor)) static void report(void) {
  char line[80];
  int length = snprintf(line, sizeof line, "heap high-water %.2f MB\n",
                        (high_water - heap_start) / 1048576.0);
  if (length > 0) (void)!write(2, line, (size_t)length);
}
