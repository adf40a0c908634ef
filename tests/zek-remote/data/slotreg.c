/* The board fixture for a register write pending in a delay slot (-O2):
   triple's local is computed on its first line, yet the compiler puts the
   multiply in the slot of the call on the second, where triple's
   breakpoint stops.  The local has one register for its whole scope. */
int seen;

__attribute__((noinline)) void ck(void) { __asm__ volatile("" ::: "memory"); }

__attribute__((noinline)) int triple(int depth)
{
  int here = depth * 3;
  ck();
  seen = here;
  return here + depth;
}

int main(void)
{
  return triple(14) == 56 && seen == 42 ? 0 : 1;
}
