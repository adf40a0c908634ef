/* Complex quotients through the compiler's support routines: finite values,
   divisors whose squares leave the range, and the infinities and zeros
   brought back where the real arithmetic gives NaN. */
#include <complex.h>
#include <stdio.h>

/* Divides pairs of complex numbers, first in double and then in float, and prints the real and
   imaginary parts of each quotient. Operands are built from volatile values, which keeps the
   divisions at run time. */
static volatile double one = 1.0, zero = 0.0;

static double complex make(double re, double im) {
  double complex z;
  ((double *)&z)[0] = re;
  ((double *)&z)[1] = im;
  return z;
}

static float complex make_float(float re, float im) {
  float complex z;
  ((float *)&z)[0] = re;
  ((float *)&z)[1] = im;
  return z;
}

static void show(const char *what, double complex z) { printf("%s %g %g\n", what, creal(z), cimag(z)); }

static void show_float(const char *what, float complex z) {
  printf("%s %g %g\n", what, (double)crealf(z), (double)cimagf(z));
}

int main(void) {
  double inf = one / zero, nan_value = zero / zero;
  /* (11 - 2i)(3 - 4i) / 25 = (25 - 50i) / 25, so it prints 1 -2. */
  show("finite", make(11 * one, -2 * one) / make(3 * one, 4 * one));
  /* The quotient is 2.2 - 0.4i, but squaring 1e300 overflows a double; in the next case squaring
     1e-300 underflows to zero. */
  show("large", make(3e300 * one, 4e300 * one) / make(1e300 * one, 2e300 * one));
  show("tiny", make(3e-300 * one, 4e-300 * one) / make(1e-300 * one, 2e-300 * one));
  show("zero-divisor", make(one, 2 * one) / make(zero, zero));
  show("inf-dividend", make(inf, nan_value) / make(one, one));
  show("inf-divisor", make(one, one) / make(-inf, zero));
  show("nan", make(nan_value, nan_value) / make(one, one));
  show_float("float", make_float(11 * (float)one, -2 * (float)one) / make_float(3 * (float)one, 4 * (float)one));
  show_float("float-large",
             make_float(3e30f * (float)one, 4e30f * (float)one) / make_float(1e30f * (float)one, 2e30f * (float)one));
  show_float("float-zero-divisor", make_float((float)one, 2 * (float)one) / make_float((float)zero, (float)zero));
  return 0;
}
