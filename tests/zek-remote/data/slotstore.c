/* The board fixture for a store pending in a delay slot (-O2): set's
   store to c->count belongs to its first line, yet the compiler puts it in
   the slot of the call on the second, where set's breakpoint stops. */
struct counter {
  int count;
  short hits;
  char tag;
};

struct counter ctr = { 5, 2, 'a' };

__attribute__((noinline)) void ck(void) { __asm__ volatile("" ::: "memory"); }

__attribute__((noinline)) void set(struct counter *c, int to)
{
  c->count = to;
  ck();
  c->hits++;
}

/* A store in another address space in the slot of a branch: the bytes it
   writes are not known here.  It runs in supervisor mode, as the board's
   program does. */
__attribute__((noinline)) void set_alternate(struct counter *c, int to)
{
  __asm__ volatile("ba .+8" ::: "memory");
  __asm__ volatile("sta %0, [%1] 0xb" : : "r"(to), "r"(&c->count) : "memory");
  c->tag = 'z';
}

int main(void)
{
  set(&ctr, -1);
  set_alternate(&ctr, 9);
  return ctr.count == 9 && ctr.hits == 3 ? 0 : 1;
}
