/* The board fixture for calls that go deeper than the register windows:
   sum_to recurses once per count; three calls below main each print what
   they got back in hex, so that a caller whose window was lost shows. */
int putchar(int c);

int sum_to(int n)
{
  if (n <= 0)
    return 0;
  return n + sum_to(n - 1);
}

void show(unsigned v)
{
  int shift;
  for (shift = 28; shift > 0 && (v >> shift) == 0; shift -= 4)
    ;
  for (; shift >= 0; shift -= 4)
    putchar("0123456789abcdef"[(v >> shift) & 15]);
  putchar('\n');
}

int inner(int v)
{
  return v * 2;
}

int middle(int v)
{
  int r = inner(v + 1);
  show(r);
  return r + 1;
}

int outer(int v)
{
  int r = middle(v + 1);
  show(r);
  return r + 1;
}

int main(void)
{
  show(outer(1));
  show(sum_to(4));
  return 0;
}
