/* Soft float on a LEON3 without FPU: the C library returns doubles the
   way the caller expects, and the program's own double arithmetic links
   the run time's routines. */
#include <stdio.h>
#include <stdlib.h>

static volatile double a = 1.25, b = 2.5;

int main(void) {
  printf("%.4f\n", strtod("2.71828xyz", NULL));
  printf("%.4f %.4f %.4f\n", a + b, a * b, b / a);
  printf("%d\n", (int)(a * 1000.0));
  return 0;
}
