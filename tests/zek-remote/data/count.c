/* The board fixture with output: prints a line per round up to `limit`,
   then spins while `spin` is set (for interrupts), then says "done". */
int putchar(int c);
int puts(const char *s);

int limit = 5;
volatile int spin;
int ticks;

void show(int i)
{
  putchar('0' + i);
  putchar('\n');
}

int main(void)
{
  int i;
  for (i = 0; i < limit; i++)
    show(i);
  while (spin) ticks++;
  puts("done");
  return 0;
}
