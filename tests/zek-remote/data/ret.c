/* The board fixture for return: a leaf and a non-leaf function of each
   kind (int, double, void) and a recursion deeper than the register
   windows; what each returns goes into the lines printed afterwards, and
   main prints a local of its own last, so a popped frame that leaves the
   windows wrong shows in the output. */
int putchar(int c);

volatile int seed = 4;
volatile double dseed = 9.0;
int counter;

void show(const char *label, int v)
{
  char digits[12];
  int n = 0;
  while (*label)
    putchar(*label++);
  putchar('=');
  if (v < 0) {
    putchar('-');
    v = -v;
  }
  do
    digits[n++] = '0' + v % 10;
  while ((v /= 10) != 0);
  while (n > 0)
    putchar(digits[--n]);
  putchar('\n');
}

__attribute__((noinline)) int leaf(int x)
{
  return x * 3;
}

__attribute__((noinline)) int twice(int x)
{
  int r = leaf(x);
  return r + leaf(x + 1);
}

__attribute__((noinline)) double half(double x)
{
  return x / 2;
}

__attribute__((noinline)) double norm(double x)
{
  double h = half(x);
  return h + 1.0;
}

__attribute__((noinline)) void bump(void)
{
  counter += 100;
}

__attribute__((noinline)) void tick(void)
{
  bump();
  counter += 1;
}

__attribute__((noinline)) int depth(int n)
{
  int r;
  if (n == 0)
    return 0;
  r = depth(n - 1);
  return r + 1;
}

__attribute__((noinline)) int run(void)
{
  int a = twice(seed);
  double d;
  show("twice", a);
  d = norm(dseed);
  show("norm", (int) (d * 1000));
  tick();
  show("counter", counter);
  show("depth", depth(12));
  return a + (int) d + counter;
}

int main(void)
{
  int k = seed * 10;
  show("run", run());
  show("k", k);
  return 0;
}
