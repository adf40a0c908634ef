/* Aggregates for the agent expressions: a global and a local structure
   and a local array, which collect as their bytes. */
struct point {
  int x;
  int y;
};

struct point g = {1, 2};

int area(int k)
{
  struct point lp = {3, 4};
  int larr[3] = {5, 6, 7};
  return lp.x * lp.y + larr[1] + k + g.x;
}

int main(void)
{
  return area(2);
}
