/* Source lines for the DWARF lookup tests.  Each function opens on the
   line of its name, so the first instruction of a function maps there.  */
static int counter;

int add(int a, int b) {
  return a + b;
}

static inline __attribute__((always_inline)) int twice(int x) {
  return x * 2;
}

int scale(int v) {
  int r = twice(v);
  return r + 1;
}

int count(void) {
  counter++;
  return counter;
}

int main(void) {
  return add(scale(2), count());
}
