// C++ names for the demangling cases: the unit's functions carry their
// linkage names, which the lookup reports as they are.
namespace geo {
int area(int w, int h) {
  return w * h;
}
}  // namespace geo

int main() {
  return geo::area(2, 3);
}
