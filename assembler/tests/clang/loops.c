/* Loops, a static helper and array indexing. */
static int square(int x) { return x * x; }

int sum_squares(const int *a, int n) {
  int s = 0;
  for (int i = 0; i < n; i++)
    s += square(a[i]);
  return s;
}

int table[3][4];

void fill(int v) {
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 4; j++)
      table[i][j] = v + i * j;
}
