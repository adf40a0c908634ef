// The C++ compile fixture: a class in a namespace with a method, a global
// of that class, a counter and a function with a parameter to stop in;
// main keeps C linkage, which a freestanding C++ unit does not give it.
namespace geo {
struct point {
  int x;
  int y;
  int sum() const { return x + y; }
};
}  // namespace geo

geo::point origin = {1, 2};
int counter;

int scale(int v) { return v * 2; }

extern "C" int main() {
  counter = scale(origin.sum());
  return counter == 0;
}
