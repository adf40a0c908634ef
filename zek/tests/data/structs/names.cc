// C++ names for the DWARF reader's tests: a class in a namespace with
// private, protected and public members, a virtual, a const volatile and a
// static method, a derived class, a class template with type and value
// arguments, a variable of an anonymous namespace and a nested class.
namespace geo {
class Shape {
  int id;

 protected:
  int kind;

 public:
  Shape() : id(0), kind(0) {}
  virtual int area() const { return 0; }
  int get_id() const volatile { return id; }
  static int count;
  static int total() { return count; }
  struct Tag {
    int value;
  };
};
int Shape::count = 1;

struct Circle : Shape {
  int r = 2;
  int area() const override { return 3 * r * r; }
};

template <typename T, int N>
struct Box {
  T items[N];
  T first() const { return items[0]; }
};

namespace {
int hidden = 4;
}
}  // namespace geo

geo::Circle g_circle;
geo::Box<int, 3> g_box = {{5, 6, 7}};
geo::Shape::Tag g_tag = {8};

int main() {
  return g_circle.area() + g_box.first() + geo::hidden + g_tag.value + g_circle.get_id() +
         geo::Shape::total();
}
