/* Structs passed and returned by value, bit-fields, unions, arrays and
   pointers: what the debugger shows of each member and element. */
#include "marks.h"

struct pt { int x; int y; };
struct rec { char tag; short n; double d; long long q; struct pt at; };
struct bits { unsigned lo : 3; signed mid : 7; unsigned hi : 20; int whole; };
union pun { int i; float f; unsigned char b[4]; };
struct big { int a[5]; double w; };

struct rec g_rec = { 'k', -321, 2.5, -77777777777LL, { 11, -12 } };
struct bits g_bits = { 5, -33, 999999, -4 };
union pun g_pun = { 0x40490fdb };
int g_arr[6] = { 3, -1, 4, -1, 5, -9 };
int *g_ptr = &g_arr[2];
const char *g_str = "1+2*3";

volatile int vi;
volatile double vd;

__attribute__((noinline)) int take_pt(struct pt p, int k)
{
  int s = p.x * k + p.y;
  ck(); MARK(); PI(p.x); PI(p.y); PI(k); PI(s); /*BP p k s args:p,k entry:take_pt:p,k*/
  vi = s;
  return s;
}

__attribute__((noinline)) double take_rec(struct rec r, const struct rec *rp)
{
  double t = r.d * r.n + (double)r.q;
  ck(); MARK(); PI(r.tag); PI(r.n); PD(r.d); PI(r.q); PI(r.at.x); PI(r.at.y); PP(rp); PI(rp->n); PD(t); /*BP r rp rp->n t*/
  vd = t;
  return t;
}

__attribute__((noinline)) struct pt make_pt(int x, int y)
{
  struct pt p = { x * 2, y - x };
  ck(); MARK(); PI(p.x); PI(p.y); PI(x); PI(y); printf("V ret.x=%d\nV ret.y=%d\n", p.x, p.y); /*BP p x y finish*/
  return p;
}

__attribute__((noinline)) struct rec make_rec(int n, double d)
{
  struct rec r = { 'r', (short)n, d / 4, (long long)n * 100000000000LL, { n, -n } };
  ck(); MARK(); PI(r.tag); PI(r.n); PD(r.d); PI(r.q); PI(r.at.x); PI(r.at.y); PI(n); PD(d); /*BP r n d*/
  return r;
}

__attribute__((noinline)) unsigned take_bits(struct bits b)
{
  unsigned u = b.lo + (unsigned)b.mid + b.hi + (unsigned)b.whole;
  ck(); MARK(); PU(b.lo); PI(b.mid); PU(b.hi); PI(b.whole); PU(u); /*BP b u*/
  vi = (int)u;
  return u;
}

__attribute__((noinline)) float take_pun(union pun u)
{
  ck(); MARK(); PI(u.i); PF(u.f); PU(u.b[0]); PU(u.b[1]); PU(u.b[2]); PU(u.b[3]); /*BP u*/
  return u.f;
}

__attribute__((noinline)) int walk(const int *a, int n, struct big *bp)
{
  int acc = 0;
  for (int j = 0; j < n; j++)
    acc += a[j] * (j + 1);
  const int *mid = a + n / 2;
  ck(); MARK(); PP(a); PI(n); PP(bp); PI(bp->a[0]); PI(bp->a[4]); PD(bp->w); PI(acc); PP(mid); PI(*mid); /*BP a n bp bp->a[0] bp->a[4] bp->w acc mid *mid*/
  vi = acc;
  return acc + *mid;
}

__attribute__((noinline)) double local_array(int base)
{
  int loc[4] = { base, base * 2, base * 3, base * 4 };
  double dl[2] = { base / 8.0, -base / 16.0 };
  struct pt pts[2] = { { base, 1 }, { 2, base } };
  for (int j = 0; j < 4; j++)
    vi = loc[j];
  ck(); MARK(); PI(loc[0]); PI(loc[1]); PI(loc[2]); PI(loc[3]); PD(dl[0]); PD(dl[1]); PI(pts[0].x); PI(pts[0].y); PI(pts[1].x); PI(pts[1].y); /*BP loc dl pts*/
  return dl[0] + dl[1] + loc[3] + pts[1].y;
}

/* Past the six argument words: the structs' addresses on the stack. */
__attribute__((noinline)) int take_far(int a, int b, int c, int d, int e, int f, struct pt p,
                                       struct rec r)
{
  int s = a + b + c + d + e + f + p.x - p.y + r.n;
  ck(); MARK(); PI(p.x); PI(p.y); PI(r.tag); PI(r.n); PD(r.d); PI(r.q); PI(r.at.x); PI(s); /*BP p r s args:p,r entry:take_far:p,r*/
  vi = s;
  return s;
}

int main(void)
{
  struct big bg = { { 10, 20, 30, 40, 50 }, -0.125 };
  ck(); MARK(); PI(g_rec.tag); PI(g_rec.n); PD(g_rec.d); PI(g_rec.q); PI(g_rec.at.x); PI(g_rec.at.y); PU(g_bits.lo); PI(g_bits.mid); PU(g_bits.hi); PI(g_bits.whole); PI(g_pun.i); PF(g_pun.f); PU(g_pun.b[0]); PU(g_pun.b[1]); PU(g_pun.b[2]); PU(g_pun.b[3]); PI(g_arr[0]); PI(g_arr[1]); PI(g_arr[2]); PI(g_arr[3]); PI(g_arr[4]); PI(g_arr[5]); PP(g_ptr); PI(*g_ptr); PP(g_str); PI(g_str[4]); /*BP g_rec g_bits g_pun g_arr g_ptr *g_ptr g_str g_str[4]*/
  int r = take_pt((struct pt){ 7, -3 }, 5);
  double d = take_rec(g_rec, &g_rec);
  struct pt p = make_pt(21, 4);
  struct rec rr = make_rec(-6, 9.0);
  unsigned u = take_bits(g_bits);
  float f = take_pun(g_pun);
  r += walk(g_arr, 6, &bg);
  d += local_array(24);
  r += take_far(1, 2, 3, 4, 5, 6, (struct pt){ -8, 13 }, g_rec);
  printf("END %d %g %d %d %d %g %u %g\n", r, d, p.x, p.y, rr.n, rr.d, u, (double)f);
  return 0;
}
