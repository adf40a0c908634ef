/* An out register of a caller is not kept across its call: at -O2 pass
   hands k to clobber in %o0, and k's location stays %o0 up to the
   return address, while clobber reuses %i0 (that same register, seen
   through the window) for its own work. */
volatile int seen;

__attribute__((noinline)) int clobber(int x)
{
  x = x * 7 + seen;
  seen = x;
  return x + 1;
}

__attribute__((noinline)) int pass(int n)
{
  int k = n * 3 + seen;
  return clobber(k) + 2;
}

int main(void)
{
  return pass(5) != 108;
}
