// Types that the compiler puts in type units: each unit holds one type,
// the compile unit refers to it by signature.
struct point {
  int x;
  int y;
};

// Named only through a pointer parameter: no variable of it exists.
struct only_here {
  long a;
  point p;
};

namespace geo {
struct box {
  point lo, hi;
  int width() const { return hi.x - lo.x; }
};
}  // namespace geo

point origin = {1, 2};
geo::box unit_box = {{0, 0}, {1, 1}};

int area(point *p) { return p->x * p->y; }
long measure(only_here *h) { return h->a + h->p.x; }
int box_width() { return unit_box.width(); }
