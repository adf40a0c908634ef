// C++ without exceptions or RTTI on the board: objects at namespace scope
// constructed before main (one with a vtable), destroyed after it in the
// reverse order; new and delete over the C library's heap; a pure virtual
// base; placement new; a function-local static made once; the nothrow
// forms returning null; and the C headers through their C++ names.
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

struct Shape {
  virtual double area() const = 0;
  virtual const char *name() const = 0;
  virtual ~Shape() {}
};

struct Rect : Shape {
  double w, h;
  Rect(double a, double b) : w(a), h(b) {}
  double area() const override { return w * h; }
  const char *name() const override { return "rect"; }
};

struct Circle : Shape {
  double r;
  explicit Circle(double radius) : r(radius) {}
  double area() const override { return 3.0 * r * r; }
  const char *name() const override { return "circle"; }
};

struct Noisy {
  const char *label;
  explicit Noisy(const char *l) : label(l) { std::printf("construct %s\n", label); }
  ~Noisy() { std::printf("destroy %s\n", label); }
};

static Rect grect(2.0, 3.0);
static Noisy first("first");
static Noisy second("second");

static void said_at_exit() { std::printf("atexit handler\n"); }

static int counted() {
  static int calls = 0;
  return ++calls;
}

static Noisy &once() {
  static Noisy local("local");
  counted();
  return local;
}

static int sum(int n, ...) {
  std::va_list ap;
  va_start(ap, n);
  int total = 0;
  for (int i = 0; i < n; i++) total += va_arg(ap, int);
  va_end(ap);
  return total;
}

int main() {
  std::atexit(said_at_exit);
  std::printf("grect %g x %g = %g (%s)\n", grect.w, grect.h, grect.area(), grect.name());
  Shape *shapes[2] = {new Rect(4.0, 5.0), new Circle(2.0)};
  for (Shape *s : shapes) std::printf("%s %g\n", s->name(), s->area());
  for (Shape *s : shapes) delete s;
  int *many = new int[100];
  for (int i = 0; i < 100; i++) many[i] = i;
  std::printf("array %d\n", many[99] + many[1]);
  delete[] many;
  alignas(Rect) unsigned char room[sizeof(Rect)];
  Rect *placed = new (room) Rect(1.5, 2.0);
  std::printf("placed %g at its storage %d\n", placed->area(), (void *)placed == (void *)room);
  placed->~Rect();
  once();
  once();
  Noisy &again = once();
  int calls = counted() - 1;
  std::printf("local static made once: %s, %d calls\n", again.label, calls);
  void *huge = operator new(std::size_t(-1) / 2, std::nothrow);
  int *huge_array = new (std::nothrow) int[SIZE_MAX / 8];
  std::printf("nothrow %d %d\n", huge == nullptr, huge_array == nullptr);
  char text[16];
  std::strcpy(text, "board");
  std::printf("%s %u %d %d\n", text, unsigned(std::strlen(text)), std::abs(-7L) == 7, INT_MAX == 2147483647);
  std::printf("%.4f %d %d\n", std::sqrt(2.0f), std::isnan(std::nan("")), sum(3, 1, 2, 3));
  std::int64_t wide = INT64_C(1) << 40;
  std::printf("%lld %d\n", (long long)wide, (int)sizeof(std::max_align_t) >= 8);
  return 0;
}
