/* Floating point through the C library: rounding, infinities, NaN,
   subnormals, float and double conversions and comparisons, printed with
   printf.  Built for soft float, every operation is a run-time routine. */
#include <math.h>
#include <stdio.h>

/* Kept out of the compiler's constant folding. */
static volatile double zero = 0.0, tenth = 0.1, fifth = 0.2, big = 1e308, tiny = 5e-324;
static volatile float ftenth = 0.1f, fbig = 16777216.0f;
static volatile int minus = -7, large = 2147483647;
static volatile unsigned ularge = 4000000000u;
static volatile long long llvalue = -9007199254740993LL;

int main(void) {
  double nan_value = zero / zero;
  printf("%.17g %.17g %.17g\n", tenth + fifth, tenth * 3, 1 / (tenth * 3));
  printf("%g %g %g %g\n", big * 10, -big * 10, nan_value, tiny);
  printf("%g %g %.17g\n", tiny / 2, tiny * 1.5, tiny * 0x1p1000);
  printf("%d %d %d %d\n", nan_value == nan_value, nan_value != nan_value, tenth < fifth, -zero == zero);
  printf("%d %d %d\n", tenth >= fifth, fifth > tenth, tenth <= tenth);
  printf("%.9g %.9g %.9g\n", (double)(ftenth + ftenth), (double)(fbig + 1.0f), (double)(ftenth * ftenth));
  printf("%d %d %u %.1f %.1f\n", (int)-3.7, (int)(tenth * 1e9), (unsigned)3e9, (double)minus, (double)ularge);
  printf("%.1f %.1f %.1f\n", (double)large, (double)(float)large, (double)llvalue);
  printf("%lld %d %d\n", (long long)-1e18, (int)(float)tenth, (int)(-fbig / 3));
  printf("%.6f %.6f %.6f %.6f\n", sqrt(2.0), sin(0.5), cos(0.5), log(10.0));
  printf("%.6f %.6f %.6f\n", exp(-1.0), pow(1.5, 2.5), atan2(1.0, -1.0));
  printf("%.5f %.5f %.3e\n", sqrtf(2.0f), expf(1.0f), ldexp(1.0, -1070));
  return 0;
}
