/* Scalars of every width in globals, arguments and locals: 8-byte values
   live in register pairs from -O1 on, floats and doubles in float or integer
   registers by the float ABI. */
#include "marks.h"

signed char g_sc = -100;
unsigned char g_uc = 200;
short g_s = -30000;
unsigned short g_us = 60000;
int g_i = -2000000000;
unsigned g_u = 4000000000u;
long g_l = -123456789L;
long long g_ll = -9000000000000000000LL;
unsigned long long g_ull = 0xfedcba9876543210ULL;
float g_f = -0.15625f;
double g_d = 6.02214076e23;
_Complex double g_z = 1.5 - 2.25i;
_Complex float g_zf = -0.5f + 4.0if;

volatile long long vs;
volatile double vd;
volatile float vf;
volatile int vi;

__attribute__((noinline)) int narrow(signed char a, unsigned char b, short c, unsigned short d, int e, unsigned f)
{
  int sum = a + b + c + d + e + (int)f;
  ck(); MARK(); PI(a); PU(b); PI(c); PU(d); PI(e); PU(f); PI(sum); /*BP args:a,b,c,d,e,f sum a f entry:narrow:a,b,c,d,e,f*/
  vi = sum;
  return sum;
}

__attribute__((noinline)) long long wide(int a, long long b, unsigned long long c, long long d)
{
  long long m = b * 3 + a;
  unsigned long long x = c ^ (unsigned long long)m;
  long long y = d - m;
  ck(); MARK(); PI(a); PI(b); PU(c); PI(d); PI(m); PU(x); PI(y); /*BP args:a,b,c,d locals:m,x,y b m x entry:wide:a,b,c,d*/
  vs = m; vs = (long long)x; vs = y;
  return m + (long long)x + y;
}

__attribute__((noinline)) double floating(float a, double b, float c, double d)
{
  double p = a * b;
  float q = c * 2.0f;
  double r = p / d + q;
  ck(); MARK(); PF(a); PD(b); PF(c); PD(d); PD(p); PF(q); PD(r); /*BP args:a,b,c,d locals:p,q,r b r entry:floating:a,b,c,d*/
  vd = p; vf = q; vd = r;
  return r;
}

__attribute__((noinline)) _Complex double cplx(_Complex double z, _Complex float w, double k)
{
  _Complex double t = z * k + w;
  ck(); MARK(); PZ(z); PZ(w); PD(k); PZ(t); /*BP z w k t*/
  vd = __real__ t;
  return t;
}

/* Values the compiler keeps in registers across a loop. */
__attribute__((noinline)) long long loop(long long start, int n, double step)
{
  long long acc = start;
  double pos = 0.0;
  for (int i = 0; i < n; i++) {
    acc = acc * 3 - i;
    pos += step;
    ck(); MARK(); PI(i); PI(acc); PD(pos); PI(start); PD(step); /*BP i acc pos start step*/
    vs = acc;
  }
  vd = pos;
  return acc;
}

/* A local copied from an argument before anything else. */
__attribute__((noinline)) long long copy_first(long long v, double w)
{
  long long v2 = v;
  double w2 = w;
  ck(); MARK(); PI(v2); PD(w2); PI(v); PD(w); /*BP v2 w2 v w*/
  vs = v2; vd = w2;
  return v2 + (long long)w2;
}

/* A value rebuilt in its argument's own registers, its words exchanged. */
__attribute__((noinline)) long long rotate(long long ra)
{
  vs = ra;
  ra = (long long)(((unsigned long long)ra << 32) | ((unsigned long long)ra >> 32));
  ck(); MARK(); PI(ra); /*BP ra*/
  vs = ra;
  return ra + 1;
}

/* No ck() here: the comparison on the first line is the point (the
   argument's words are copied upward first); main prints the mark. */
enum { FAC_MARK = __LINE__ + 3 };
__attribute__((noinline)) double fac(double fa)
{
  if (fa < 0.0) /*BP fa*/
    return -1.0;
  if (fa > 4294967295.0)
    return 1e300;
  unsigned ua = (unsigned)fa;
  unsigned long result = 1, i;
  for (i = 1; i <= ua; i++) {
    if (i > 4294967295UL / result)
      return 1e300;
    result *= i;
  }
  return (double)result;
}

int main(void)
{
  ck(); MARK(); PI(g_sc); PU(g_uc); PI(g_s); PU(g_us); PI(g_i); PU(g_u); PI(g_l); PI(g_ll); PU(g_ull); PF(g_f); PD(g_d); PZ(g_z); PZ(g_zf); /*BP g_sc g_uc g_s g_us g_i g_u g_l g_ll g_ull g_f g_d g_z g_zf*/
  long long r = narrow(-7, 250, -1234, 65000, 123456789, 3000000000u);
  r += wide(-7, -5000000000LL, 0x0123456789abcdefULL, 77777777777LL);
  r += (long long)floating(0.1f, -2.5e-7, 3.75f, 1e300);
  _Complex double t = cplx(2.0 + 0.5i, -1.25f + 8.0if, 3.0);
  r += (long long)__real__ t;
  r += loop(-987654321987LL, 3, 0.1);
  r += copy_first(-4242424242424LL, 0.1);
  r += rotate(0x1122334455667788LL);
  printf("M %d\nV fa=%.17g\n", FAC_MARK, 10.0);
  r += (long long)fac(10.0);
  printf("END %lld\n", r);
  return 0;
}
