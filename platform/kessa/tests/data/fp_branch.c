/* Floating-point compares whose branches clang puts straight after an FPU
   instruction (the fmovs before mx's fbg at -O2), and inline assembly that
   does so itself, which stays as its writer wrote it (left out with
   -DONLY_COMPILED). */
double mx(double a, double b, int n)
{
  double m = a;
  for (int i = 0; i < n; i++) {
    if (b > m)
      m = b;
    b = b * 0.5;
  }
  return m;
}

int lt(double a, double b) { return a < b ? 3 : 7; }

#ifndef ONLY_COMPILED
int same(float a)
{
  int r = 0;
  __asm__ volatile("fcmps %1, %1\n\tfbe 1f\n\tnop\n\tmov 1, %0\n1:" : "+r"(r) : "f"(a));
  return r;
}
#endif
