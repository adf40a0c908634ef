/* Scopes for the debugger's block tests: nested lexical blocks, a static
   function inlined into its caller, calls whose arguments the callee can
   recover at entry, and a function placed in a section of its own so the
   unit's code is not contiguous. */

volatile int sink;

__attribute__((noinline)) int leaf(int v) {
  sink = v;
  return v + 1;
}

static inline __attribute__((always_inline)) int square(int x) {
  int y = x * x;
  sink = y;
  return y;
}

int nested(int a) {
  int outer = a;
  {
    int inner = leaf(a + 1);
    {
      int innermost = leaf(inner * 2);
      outer += innermost;
    }
    outer += inner;
  }
  return outer + square(a);
}

__attribute__((noinline)) int caller(int n) {
  int r = leaf(n * 3);
  return leaf(r) + n;
}

__attribute__((noinline, section(".text.cold"))) int rarely(int n) {
  return leaf(n) - 1;
}

int main(void) {
  return nested(2) + caller(5) + rarely(7);
}
