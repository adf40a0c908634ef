/* Recursion 20 frames deep, printing on the way down and on the way back,
   so that every frame stays live: the eight register windows overflow on
   the way down and underflow on the way back up. */
int putchar(int c);
int puts(const char *s);

static void print_number(int n) {
  if (n >= 10) putchar('0' + n / 10);
  putchar('0' + n % 10);
}

__attribute__((noinline)) static int descend(int depth, int limit) {
  int here = depth * 3 + 1;
  putchar('>');
  print_number(depth);
  putchar('\n');
  int below = depth < limit ? descend(depth + 1, limit) : 0;
  putchar('<');
  print_number(depth);
  putchar('\n');
  return here + below;
}

int main(void) {
  int sum = descend(1, 20);
  puts(sum == 650 ? "sum 650" : "sum wrong");
  return 0;
}
