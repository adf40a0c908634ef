/* The C side of the wide fixtures: main, the sinks, and the same function
   in C, all built by clang at -O2. */
long long wide(long long x, int k);
volatile long long seen, seen2;
__attribute__((noinline)) void sink(long long v) { seen = v; }
__attribute__((noinline)) void sink2(long long v, int k) { seen2 = v * k; }
__attribute__((noinline)) long long cwide(long long x, int k) {
  sink(x);
  sink2(x, k);
  return x;
}
int main(void) { return (int)(wide(0x1122334455667788LL, 3) + cwide(0x1122334455667788LL, 3)); }
