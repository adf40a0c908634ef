// Shared by the units of the lazy C++ lookup fixture.  Methods and
// templates defined here are inlined where -O2 uses them, so most units
// hold them only as abstract and inlined instances.
namespace geo {
struct Shape {
  int w, h;
  int area() const { return w * h; }
  int put(int v) {
    w += v;
    return w;
  }
  int put(int v, int u) {
    w += v;
    h += u;
    return w * h;
  }
};
namespace deep {
struct Sq {
  int s;
  int area() const { return s * s + 1; }
};
template <typename T> T tsum(T a, T b) { return a + b * 2; }
}  // namespace deep
}  // namespace geo

template <typename T> struct Box {
  T v;
  T get() const { return v + 3; }
};

// Members of an inline namespace are members of lib too.
namespace lib {
inline namespace v2 {
struct Gear {
  int teeth;
  int spin(int n) const { return teeth * n; }
};
int twice(int x);
extern Gear g_gear;
}  // namespace v2
}  // namespace lib

int unit1_entry(geo::Shape *s, int v);
int unit2_entry(geo::deep::Sq *q, int v);
int unit3_entry(Box<int> *b, geo::Shape *s, int v);
int unit4_entry(int v);
int unit5_entry(lib::Gear *g, int v);
extern "C" int main(void);
