/* Integer multiply, divide and remainder on a V7 processor, which has no
   such instructions: each operation is a call into the run time.  The
   operands are volatile so that none is folded at compile time. */
#include <stdio.h>

static volatile int a = -7, b = 2, c = 100000, d = -3, e = 5;
static volatile unsigned ua = 0x80000000u, ub = 3, uc = 0xffffffffu, ud = 0x10000u;
static volatile long long la = -5, lb = 7, lc = 0x100000001LL, ld = 3, le = 123456789;

int main(void) {
  printf("mul %d %d %u\n", a * b, d * e, (unsigned)c * (unsigned)c);
  printf("div %d %d %d\n", a / b, c / d, -c / -e);
  printf("rem %d %d %d\n", a % b, c % d, -c % 7);
  printf("udiv %u %u %u\n", ua / ub, uc / ud, uc / 1u);
  printf("urem %u %u %u\n", ua % ub, uc % ud, ub % uc);
  printf("muldi3 %lld %lld %lld\n", la * lb, lc * ld, le * 1000);
  return 0;
}
