/* The board fixture for values wider than a register, built optimised by
   our own driver (hard and soft float, see regenerate.sh): 64-bit
   arguments that arrive in register pairs and the locals computed from
   them, complex and structure results, and long double, which is a double
   here.  main prints every value in hex, so what the debugger shows can be
   checked against what the program computed. */
int putchar(int c);

volatile long long lsink;
long double gld = 2.25L;
long double arr[3] = {1.5L, -0.5L, 4.0L};

struct pair {
  float f;
  double d;
};

__attribute__((noinline)) static void hex(const char *label, unsigned long long v)
{
  while (*label)
    putchar(*label++);
  putchar('=');
  for (int i = 60; i >= 0; i -= 4)
    putchar("0123456789abcdef"[(v >> i) & 15]);
  putchar('\n');
}

static unsigned long long bits(double d)
{
  union {
    double d;
    unsigned long long u;
  } b = {d};
  return b.u;
}

__attribute__((noinline)) void keep(long long v) { lsink = v; }

/* d, v and u arrive in %i0:%i1, %i2:%i3 and %i4:%i5. */
__attribute__((noinline)) long long scale(double d, long long v, unsigned long long u)
{
  long long w = v * 3 + (long long) (u >> 4);
  keep(w);
  long long x = w ^ (long long) u;
  keep(x);
  return w + x + (long long) d;
}

/* a is computed anew from itself: its later locations are the new value's. */
__attribute__((noinline)) long long modp(long long a, long long b)
{
  a = a * 5;
  keep(a);
  b = b + a;
  keep(b);
  return a + b;
}

__attribute__((noinline)) double _Complex cd(double x)
{
  double _Complex r;
  __real__ r = x * 3;
  __imag__ r = x * 6;
  return r;
}

__attribute__((noinline)) float _Complex cf(float x)
{
  float _Complex r;
  __real__ r = x * 3;
  __imag__ r = x * 6;
  return r;
}

__attribute__((noinline)) struct pair mkpair(float f)
{
  struct pair p = {f, f * 2};
  return p;
}

__attribute__((noinline)) long double half(long double x) { return x / 2; }

int main(void)
{
  hex("scale", scale(1.5, -5000000000LL, 0x0123456789abcdefULL));
  hex("modp", modp(0x100000001LL, 7));
  double _Complex c = cd(0.5);
  hex("cd.re", bits(__real__ c));
  hex("cd.im", bits(__imag__ c));
  float _Complex g = cf(0.5f);
  hex("cf.re", bits(__real__ g));
  hex("cf.im", bits(__imag__ g));
  struct pair p = mkpair(2.5f);
  hex("pair.d", bits(p.d));
  hex("half", bits(half(gld)));
  hex("arr1", bits(arr[1]));
  hex("sizeof", sizeof(long double));
  return 0;
}
