/* The board fixture for conditions at -O2: fill's first line calls note,
   which the compiler inlines, so fill's breakpoint address is the start of
   the inlined block, where b names note's own parameter and n nothing.
   Before the call with n = 7, b->used is 1 + ... + 6 = 21. */
struct buf {
  int used;
  char data[64];
};

struct buf pool;
int total;

static inline void note(struct buf *b, int v)
{
  total += v;
  b->data[b->used % 64] = (char) v;
}

__attribute__((noinline)) void fill(struct buf *b, int n)
{
  note(b, n);
  b->used += n;
}

int main(void)
{
  for (int n = 1; n <= 10; n++)
    fill(&pool, n);
  return total == 55 ? 0 : 1;
}
