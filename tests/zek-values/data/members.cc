// C++ values: members through this, references, objects passed and
// returned by value, temporaries bound to const references, and members of
// inlined methods.
#include "marks.h"

struct Vec {
  int x;
  double w;
  long long id;
  __attribute__((noinline)) double scaled(double k) const
  {
    double out = w * k + x;
    ck(); MARK(); PI(x); PD(w); PI(id); PD(k); PD(out); PI(this->x); PD(this->w); /*BP x w id k out this->x this->w*/
    return out;
  }
  __attribute__((noinline)) Vec twice() const
  {
    Vec v{x * 2, w * 2, id + 1};
    ck(); MARK(); PI(v.x); PD(v.w); PI(v.id); printf("V ret.x=%d\nV ret.w=%.17g\nV ret.id=%lld\n", v.x, v.w, v.id); /*BP v finish*/
    return v;
  }
  int sum_inline(int extra) const { return x + extra; }
};

class Counter {
 public:
  explicit Counter(int start) : count_(start), total_(0) {}
  __attribute__((noinline)) long long add(const Vec &by, long long times)
  {
    total_ += by.id * times;
    count_ += by.x;
    ck(); MARK(); PI(count_); PI(total_); PI(by.x); PD(by.w); PI(times); PI(this->total_); /*BP count_ total_ by times this->total_*/
    return total_;
  }
  int count() const { return count_; }

 private:
  int count_;
  long long total_;
};

Vec g_vec{-3, 0.75, 123456789012LL};

volatile long long vs;
volatile double vd;

__attribute__((noinline)) static double by_value(Vec v, int &ref, const double &cref)
{
  ref += v.x;
  double t = v.w + cref;
  ck(); MARK(); PI(v.x); PD(v.w); PI(v.id); PI(ref); PD(cref); PD(t); /*BP v ref cref t args:v,ref,cref entry:by_value:v,cref*/
  vd = t;
  return t;
}

__attribute__((noinline)) static long long temps(const Vec &tv, const long long &tl)
{
  long long s = tv.id + tl + tv.sum_inline(4);
  ck(); MARK(); PI(tv.x); PD(tv.w); PI(tv.id); PI(tl); PI(s); /*BP tv tl s*/
  vs = s;
  return s;
}

int main()
{
  ck(); MARK(); PI(g_vec.x); PD(g_vec.w); PI(g_vec.id); /*BP g_vec*/
  double d = g_vec.scaled(-4.0);
  Vec t = g_vec.twice();
  Counter c(5);
  long long a = c.add(t, 3);
  int cell = 40;
  d += by_value(Vec{9, -1.5, 77}, cell, 0.125);
  a += temps(Vec{-8, 2.0, 5000000000LL}, 6000000000LL + a);
  printf("END %g %lld %d %d\n", d, a, cell, c.count());
  return 0;
}
