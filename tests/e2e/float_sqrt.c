/* Hard floating point: square roots by Newton's method in double and in
   float, printed with six decimals (four for float).  The first lines come before any
   floating-point instruction; the rest need the FPU enabled. */
int putchar(int c);
int puts(const char *s);

static volatile double inputs[] = {2.0, 3.0, 10.0, 0.25, 1e6, 12345.678};

static double newton(double x) {
  double r = x > 1.0 ? x : 1.0;
  for (int i = 0; i < 64; i++) r = 0.5 * (r + x / r);
  return r;
}

static float newton_float(float x) {
  float r = x > 1.0f ? x : 1.0f;
  for (int i = 0; i < 32; i++) r = 0.5f * (r + x / r);
  return r;
}

static void print_int(int n) {
  char digits[12];
  int k = 0;
  do {
    digits[k++] = (char)('0' + n % 10);
    n /= 10;
  } while (n);
  while (k) putchar(digits[--k]);
}

/* v >= 0, rounded to 1 to 6 decimals. */
static void print_fixed(double v, int decimals) {
  int scale = 1;
  for (int i = 0; i < decimals; i++) scale *= 10;
  int whole = (int)v;
  int part = (int)((v - whole) * scale + 0.5);
  if (part == scale) {
    whole++;
    part = 0;
  }
  print_int(whole);
  putchar('.');
  for (scale /= 10; scale; scale /= 10) putchar('0' + part / scale % 10);
  putchar('\n');
}

int main(void) {
  puts("square roots");
  puts("double:");
  for (int i = 0; i < (int)(sizeof inputs / sizeof inputs[0]); i++) {
    print_fixed(newton(inputs[i]), 6);
  }
  /* Four decimals: a float is good to about seven digits. */
  puts("float:");
  print_fixed(newton_float((float)inputs[0]), 4);
  print_fixed(newton_float((float)inputs[2]), 4);
  return 0;
}
