/* The board fixture for soft-float results: built with -msoft-float, so
   half and thirdf return their values in %o0 (and %o1) and the FPU stays
   off.  main prints what they returned, scaled to integers, so a value
   that finish, return or a call read or wrote in the wrong registers shows
   in the output. */
int putchar(int c);

volatile double dseed = 7.0;
volatile float fseed = 7.0f;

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

__attribute__((noinline)) double half(double x)
{
  return x / 2;
}

__attribute__((noinline)) float thirdf(float x)
{
  return x / 3;
}

int main(void)
{
  double h = half(dseed);
  float t = thirdf(fseed);
  show("half", (int) (h * 1000));
  show("thirdf", (int) (t * 1000000));
  return 0;
}
