/* Code from a header, 64-bit arithmetic, recursion and a small struct. */
#include "helpers.h"

struct point {
  int x, y;
};

static struct point origin = {3, 4};

unsigned long long mix(unsigned long long a, unsigned b) {
  return a * 3 + rotate(b, 5);
}

int depth(int n) { return n <= 0 ? 0 : 1 + depth(n - 1); }

int distance2(struct point p) {
  int dx = p.x - origin.x, dy = p.y - origin.y;
  return dx * dx + dy * dy;
}
