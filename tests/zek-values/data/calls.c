/* Calls: what `finish` returns of each type, the caller's frame seen with
   `up`, a whole `bt full`, inlined functions' parameters, an 8-byte argument
   split between the last argument register and the stack, and a function
   whose first statement is a call. */
#include "marks.h"
#include <stdlib.h>

volatile long long vs;
volatile double vd;
volatile int vi;

/* Its store keeps the call in place at every level. */
__attribute__((noinline)) static int g7(void) { vi += 1; return 7; }

static const char abc[] = "abc";
/* No ck() here: the first statement's own call is the point; main prints
   the mark's values. */
enum { FIRST_MARK = __LINE__ + 3 };
__attribute__((noinline)) unsigned first(const char *s, unsigned len, unsigned seed)
{
  unsigned k = (unsigned)g7(); /*BP args:s,len,seed*/
  return k + len + seed + (unsigned)s[0];
}

__attribute__((noinline)) int ret_int(int a, int b)
{
  int v = a * b - 5;
  ck(); MARK(); PI(v); PI(a); PI(b); printf("V ret=%d\n", v); /*BP v finish*/
  return v;
}

__attribute__((noinline)) long long ret_ll(long long a, int sh)
{
  long long v = (a << sh) - 1;
  ck(); MARK(); PI(v); PI(a); PI(sh); printf("V ret=%lld\n", v); /*BP v a finish*/
  return v;
}

__attribute__((noinline)) double ret_d(double a, float b)
{
  double v = a * b + 0.5;
  ck(); MARK(); PD(v); PD(a); PF(b); printf("V ret=%.17g\n", v); /*BP v a b finish*/
  return v;
}

__attribute__((noinline)) float ret_f(float a)
{
  float v = a * -3.5f;
  ck(); MARK(); PF(v); PF(a); printf("V ret=%.9g\n", (double)v); /*BP v a finish*/
  return v;
}

__attribute__((noinline)) unsigned long long ret_ull(unsigned long long a)
{
  unsigned long long v = a * 0x100000001ULL;
  ck(); MARK(); PU(v); PU(a); printf("V ret=%llu\n", v); /*BP v finish*/
  return v;
}

/* The caller's values are printed before the call and asked with `up`. */
__attribute__((noinline)) int callee(int depth, long long big, double fl)
{
  int here = depth * 3;
  ck(); MARK(); PI(here); PI(depth); PI(big); PD(fl); /*BP here bt:depth,big,fl,here up:mine up:wide up:dbl*/
  vi = here;
  return here + (int)big + (int)fl;
}

__attribute__((noinline)) int caller(int seed)
{
  int mine = seed + 100;
  long long wide = (long long)seed * -3000000000LL;
  double dbl = seed / 3.0;
  vi = mine; vs = wide; vd = dbl;
  PUP(mine); PUP(wide); PUPD(dbl);
  int r = callee(seed, wide + 1, dbl * 2);
  vi = mine; vs = wide; vd = dbl;
  return r + mine;
}

static inline __attribute__((always_inline)) long long mix(long long mp, double mq, int mr)
{
  long long s = mp * mr + (long long)mq;
  ck(); MARK(); PI(mp); PD(mq); PI(mr); /*BP mp mq mr args:mp,mq,mr*/
  return s ^ mp;
}

__attribute__((noinline)) long long use_mix(long long up, double uq)
{
  long long t = mix(up, uq, 3);
  ck(); MARK(); PI(up); PD(uq); PI(t); /*BP up uq t*/
  vs = t;
  return t + 1;
}

__attribute__((noinline)) long long split(int a, int b, int c, int d, int e, long long x)
{
  ck(); MARK(); PI(a); PI(b); PI(c); PI(d); PI(e); PI(x); /*BP x args:a,b,c,d,e,x entry:split:a,b,c,d,e,x*/
  return x * 2 + a + b + c + d + e;
}

__attribute__((noinline)) double splitd(int a, int b, int c, int d, int e, double y)
{
  ck(); MARK(); PI(e); PD(y); /*BP y e*/
  return y * 3 + a + e;
}

/* The argument's register takes the returned pointer in a branch's delay
   slot while its location range goes on: asked from the callee's frame. */
struct node { int v; struct node *l; };
struct state { const char *start, *next; int type; };
static const char expr_text[] = "1+2*3";
__attribute__((noinline)) static void next_token(struct state *st) { st->type = st->next[0] ? 1 : 0; st->next++; }
__attribute__((noinline)) static struct node *list(struct state *st)
{
  struct node *n = malloc(sizeof *n);
  n->v = st->start[0];
  n->l = 0;
  st->type = 2;
  return n;
}
__attribute__((noinline)) static void optimize(struct node *n)
{
  vi = n->v;
  ck(); MARK(); PI(n->v); /*BP n->v up:expression*/
}
__attribute__((noinline)) static void drop(struct node *n) { free(n); }
__attribute__((noinline)) struct node *compile(const char *expression, int *error)
{
  struct state st;
  st.start = st.next = expression;
  next_token(&st);
  struct node *root = list(&st);
  if (root == 0) {
    if (error) *error = -1;
    return 0;
  }
  if (st.type != 2) {
    drop(root);
    if (error) *error = (int)(st.next - st.start);
    return 0;
  }
  optimize(root);
  if (error) *error = 0;
  return root;
}

int main(void)
{
  long long r = 0;
  printf("M %d\nV s=%p\nV len=%u\nV seed=%u\n", FIRST_MARK, (const void *)abc, 24000u, 2538058380u);
  r += first(abc, 24000, 2538058380u);
  r += ret_int(-12, 345);
  r += ret_ll(-987654321LL, 9);
  r += (long long)ret_d(-7.5, 0.25f);
  r += (long long)ret_f(1.25f);
  r += (long long)ret_ull(0x89abcdefULL);
  r += caller(-41);
  r += use_mix(987654321987LL, 2.5);
  r += split(1, 2, 3, 4, 5, -77777777777LL);
  r += (long long)splitd(1, 2, 3, 4, 5, 1.25);
  int err;
  printf("V up:expression=%p\n", (const void *)expr_text);
  r += compile(expr_text, &err)->v + err;
  printf("END %lld\n", r);
  return 0;
}
