/* The C unit of the mixed fixture: main, which calls into Rust, and the
   functions Rust calls back with a record whose members are Rust's. */
struct pt {
  int x, y;
};
struct seg {
  struct pt a, b;
};

extern int r_front(int k);

int c_back(struct seg s) { return s.a.x * 10 + s.b.y; }

/* Rust passes a record by value in registers and C by address: Rust hands
   C the record's address, and C passes it on by value. */
int c_mid(const struct seg *s) { return c_back(*s); }

int main(void) { return r_front(1); }

/* The debugger places the slices it builds in the program's memory. */
static char heap[256] __attribute__((aligned(8)));
static __SIZE_TYPE__ heap_used;

void *malloc(__SIZE_TYPE__ size) {
  __SIZE_TYPE__ start = (heap_used + 7) & ~(__SIZE_TYPE__)7;
  if (size > sizeof heap - start) return 0;
  heap_used = start + size;
  return heap + start;
}
