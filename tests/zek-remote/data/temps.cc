// Methods called on values returned by value: twice() and unit() return
// a V in memory the caller gives, so an expression that calls a method on
// the result must keep that memory until the whole expression is done.
// main prints what the program computes, scaled to integers.
extern "C" int putchar(int c);

struct V {
  double x, y;
  V twice() const { return V{x * 2, y * 2}; }
  double dot(V o) const { return x * o.x + y * o.y; }
  double dotr(const V &o) const { return x * o.x + y * o.y; }
  static V unit() { return V{1, 0}; }
};

V ga = {1.5, 2};
V gb = {0.25, -4};

static void show(const char *label, int v) {
  char digits[12];
  int n = 0;
  while (*label) putchar(*label++);
  putchar('=');
  if (v < 0) {
    putchar('-');
    v = -v;
  }
  do digits[n++] = static_cast<char>('0' + v % 10);
  while ((v /= 10) != 0);
  while (n > 0) putchar(digits[--n]);
  putchar('\n');
}

extern "C" int main() {
  show("twice.dot", static_cast<int>(ga.twice().dot(gb) * 100));
  show("unit.dot", static_cast<int>(V::unit().dot(ga) * 100));
  show("twice.dotr", static_cast<int>(ga.twice().dotr(ga.twice()) * 100));
  return 0;
}
