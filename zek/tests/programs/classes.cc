// Debuggee for the C++ data commands: classes with single, multiple and
// virtual bases, virtual methods, statics, namespaces, templates, overloads
// and references, and a global object of each (README.md says what for).
extern "C" int puts(const char *s);

namespace shapes {
struct Base {
  int id;
  static int count;
  constexpr Base(int i) : id(i) {}
  virtual int area() const { return 0; }
  virtual int scaled(int k) const { return area() * k; }
  int get() const { return id; }
  static int total() { return count * 10; }
};
int Base::count = 3;

struct Square : Base {
  int side;
  constexpr Square(int i, int s) : Base(i), side(s) {}
  int area() const override { return side * side; }
};
}  // namespace shapes

struct Left {
  int l = 1;
  virtual int left() const { return l; }
};
struct Right {
  int r = 2;
  virtual int right() const { return r; }
  virtual int both() const { return r * 2; }
};
struct Both : Left, Right {
  int b = 3;
  int right() const override { return r + b; }
};

struct VBase {
  int v = 10;
};
struct VLeft : virtual VBase {
  int vl = 11;
};
struct VRight : virtual VBase {
  int vr = 12;
};
struct Diamond : VLeft, VRight {
  int d = 13;
  // The runtime runs no constructors, so main builds this object in place.
  static void *operator new(decltype(sizeof 0), void *where) { return where; }
};

template <typename T, int N>
struct Stack {
  T items[N];
  int top;
  T peek() const { return items[top - 1]; }
};

template <typename T>
T twice(T x) {
  return x + x;
}

int over(int x) { return x + 1; }
int over(char c) { return c - 'a'; }
int over(const char *s) { return s[0]; }
int over(int x, int y) { return x * y; }

namespace outer {
namespace inner {
int g_nested = 5;
}
}  // namespace outer
namespace {
int g_hidden = 6;
}

shapes::Base g_base(1);
shapes::Square g_square(2, 4);
Both obj;
Diamond g_diamond;
Stack<int, 3> g_int_stack = {{7, 8, 9}, 3};
Stack<char, 2> g_char_stack = {{'x', 'y'}, 1};
int &g_ref = outer::inner::g_nested;
const shapes::Base &g_base_ref = g_square;
int shapes::Square::*g_member_ptr = &shapes::Square::side;
int (shapes::Base::*g_method_ptr)() const = &shapes::Base::get;
int g_sum;

int main() {
  new (&g_diamond) Diamond;
  int sum = g_base_ref.scaled(2) + g_base.area() + obj.right() + obj.left();
  sum += over(1) + over('c') + over("A") + over(2, 3) + twice(4) + twice('\1');
  sum += g_diamond.v + g_diamond.vl + g_diamond.vr + g_diamond.d;
  sum += g_int_stack.peek() + g_char_stack.peek() + g_ref + g_hidden;
  sum += g_square.*g_member_ptr + (g_base.*g_method_ptr)() + shapes::Base::total();
  g_sum = sum;
  puts(sum == 344 ? "classes ok" : "classes wrong");
  return 0;
}
