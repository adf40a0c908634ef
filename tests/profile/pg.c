/* A profiled program (clang -pg: a call of mcount at each function entry)
   run on qemu: main calls mid 3 times, mid calls leaf twice each time. */
int leaf(int x) { return x + 1; }
int mid(int x) { return leaf(x) + leaf(x + 1); }
int main(void) { int s = 0; for (int i = 0; i < 3; i++) s += mid(i); return s == 0; }
