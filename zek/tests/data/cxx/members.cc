// Debuggee for pointers to members and virtual bases: Base has a plain
// method and two virtual ones, and the program holds a pointer to the plain
// one and to the second virtual one (built at compile time); main builds
// dm, whose shared virtual base Node lies after dm's own members.
extern "C" int puts(const char *s);

struct Base {
  int id;
  constexpr Base(int i) : id(i) {}
  int twice(int x) { return 2 * x + id; }
  virtual int level(int x) { return x * id; }
  virtual int kind(int x) { return x + id; }
};

Base g_base(1);
int (Base::*pm)(int) = &Base::twice;
int (Base::*pv)(int) = &Base::kind;

struct Node {
  int n = 7;
  virtual int weight() const { return n; }
};
struct Left : virtual Node {
  int l = 8;
  virtual int left() const { return l; }
};
struct Right : virtual Node {
  int r = 9;
  virtual int right() const { return r; }
};
struct Derived : Left, Right {
  int d = 10;
  int weight() const override { return n + d; }
};

int g_sum;

extern "C" int main() {
  Derived dm;
  int sum = (g_base.*pm)(2) + (g_base.*pv)(3);
  sum += dm.weight() + dm.left() + dm.right();
  g_sum = sum;
  puts(sum == 43 ? "members ok" : "members wrong");
  return 0;
}
