// The same point type as shapes.cc: its type unit has the same signature.
struct point {
  int x;
  int y;
};

point corner = {3, 4};
int area(point *p);

int main() { return area(&corner); }
