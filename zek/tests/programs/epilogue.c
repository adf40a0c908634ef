/* Functions stopped on after their frame is gone: unoptimised code ends
   with "restore; retl; nop". */
struct pair {
  int x, y;
};

volatile int g_out;

int add(int a, int b) {
  int sum = a + b;
  return sum;
}

struct pair make_pair(int x) {
  struct pair p = {x, x + 1};
  return p;
}

int main(void) {
  struct pair p = make_pair(5);
  g_out = add(3, 4) + p.y;
  return 0;
}
