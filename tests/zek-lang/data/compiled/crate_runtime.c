/* The part of the Objective-C run time the debugger asks on the board:
   the class table, which knows Crate and nothing else, and the allocator
   the debugger places a class's name with. */
extern char _OBJC_CLASS_Crate[];

static char heap[1024] __attribute__((aligned(8)));
static __SIZE_TYPE__ heap_used;

void *malloc(__SIZE_TYPE__ size) {
  __SIZE_TYPE__ start = (heap_used + 7) & ~(__SIZE_TYPE__)7;
  if (size > sizeof heap - start) return 0;
  heap_used = start + size;
  return heap + start;
}

void *objc_lookup_class(const char *name) {
  const char *known = "Crate";
  while (*name != '\0' && *name == *known) {
    ++name;
    ++known;
  }
  return *name == *known ? _OBJC_CLASS_Crate : 0;
}
