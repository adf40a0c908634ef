/* The board fixture for arguments read before the prologue has stored
   them (-O0, no delay slot filled, as the driver builds it): stopped on a
   function's first instructions, each argument is still in its register
   while its home in the frame holds what the last call left there. */
struct pair {
  int x, y;
};

int sink;

__attribute__((noinline)) int homes(int a, long long b, double c, char d, short e, float g,
                                    int h, struct pair p)
{
  sink = a + (int)b + (int)c + d + e + (int)g + h + p.x + p.y;
  return sink;
}

/* A frame too large for save's immediate: its size comes in %g1. */
__attribute__((noinline)) int big(int n)
{
  volatile char pad[5000];
  pad[n] = 1;
  return pad[n] + n;
}

int main(void)
{
  struct pair p = {8, 9}, q = {-1, -2};
  int first = homes(1, 2, 3.0, 'a', 4, 5.0f, 6, q);
  int second = homes(-7, 0x100000002LL, 3.5, 'x', -300, 1.25f, 77, p);
  return first == 115 && second == -87 && big(12) == 13 ? 0 : 1;
}
