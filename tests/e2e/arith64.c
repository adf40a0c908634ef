/* 64-bit arithmetic that 32-bit SPARC code does through run-time helpers:
   division, remainder, shifts by a variable count and multiplication.  The
   operands are volatile so that nothing is folded at compile time. */
int putchar(int c);
int puts(const char *s);

static void print_u64(unsigned long long v) {
  char buf[24];
  int n = 0;
  do {
    buf[n++] = (char)('0' + (int)(v % 10u));
    v /= 10u;
  } while (v != 0);
  while (n > 0) putchar(buf[--n]);
}

static void print_s64(long long v) {
  if (v < 0) {
    putchar('-');
    print_u64(0ull - (unsigned long long)v);
  } else {
    print_u64((unsigned long long)v);
  }
}

static void show(const char *what, long long v) {
  while (*what) putchar(*what++);
  putchar(' ');
  print_s64(v);
  putchar('\n');
}

volatile unsigned long long big = 0x123456789abcdef0ull;
volatile long long negative = -1000000000007ll;
volatile long long seven = 7;
volatile int count = 36;

int main(void) {
  unsigned long long b = big;
  long long n = negative, s = seven;
  int c = count;
  show("udiv", (long long)(b / 1000003u));
  show("umod", (long long)(b % 1000003u));
  show("sdiv", n / s);
  show("smod", n % s);
  show("shl", (long long)(s << c));
  show("lshr", (long long)(b >> c));
  show("ashr", n >> (c - 20));
  show("mul", n * s);
  puts("done");
  return 0;
}
