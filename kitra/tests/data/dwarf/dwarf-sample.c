/* Small program whose debugging information the DWARF display tests read. */
#define SCALE 3
struct point {
  int x;
  int y;
};

static int scale(int v) { return v * SCALE; }

int sum(struct point *p, int n) {
  int total = 0;
  for (int i = 0; i < n; i++)
    total += scale(p[i].x) + p[i].y;
  return total;
}
