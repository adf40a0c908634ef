/* The allocator of the Fortran fixture's program: the debugger places the
   arguments it passes by reference in the program's memory. */
static char heap[256] __attribute__((aligned(8)));
static __SIZE_TYPE__ heap_used;

void *malloc(__SIZE_TYPE__ size) {
  __SIZE_TYPE__ start = (heap_used + 7) & ~(__SIZE_TYPE__)7;
  if (size > sizeof heap - start) return 0;
  heap_used = start + size;
  return heap + start;
}
