// Out-of-line copies: an explicit instance, a method whose address is
// taken, and a free function that shares a method's name.
#include "shapes.h"
template short geo::deep::tsum<short>(short, short);
int (geo::Shape::*volatile g_area)() const = &geo::Shape::area;
int area(int side) { return side * side; }
int unit4_entry(int v) {
  geo::Shape s = {v, v + 1};
  return (s.*g_area)() + area(v);
}
