/* Complex products through the compiler's support routine: finite values,
   and the infinities it recovers where the four real products give NaN;
   then a library function that multiplies complex values itself. */
#include <complex.h>
#include <stdio.h>

static volatile double one = 1.0, two = 2.0, three = 3.0, four = 4.0, zero = 0.0;

static double complex make(double re, double im) {
  double complex z;
  ((double *)&z)[0] = re;
  ((double *)&z)[1] = im;
  return z;
}

static void show(const char *what, double complex z) { printf("%s %g %g\n", what, creal(z), cimag(z)); }

int main(void) {
  double inf = one / zero, nan_value = zero / zero;
  show("finite", make(one, two) * make(three, four));
  show("inf-nan", make(inf, nan_value) * make(one, one));
  show("nan-nan", make(nan_value, nan_value) * make(one, one));
  show("inf-zero", make(inf, zero) * make(zero, zero));
  show("zero-inf", make(two, zero) * make(zero, -inf));
  float complex f = (float)one + (float)two * I, g = (float)three + (float)four * I;
  f = f * g;
  printf("float %g %g\n", (double)crealf(f), (double)cimagf(f));
  printf("casin %.6f\n", creal(casin(make(0.5, 0.0))));
  return 0;
}
