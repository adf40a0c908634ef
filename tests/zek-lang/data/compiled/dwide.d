// A 64-bit argument at -O2, held in a register pair past the calls.
extern(C) void sink(long v);
extern(C) void sink2(long v, int k);
extern(C) long wide(long x, int k) {
  sink(x);
  sink2(x, k);
  return x;
}
