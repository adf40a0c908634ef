/* The board benchmark's program: one loop on a single line (next steps
   over all of it) and one over two lines (until leaves it), both running
   limit rounds. */
int counter;
int limit = 10000;

int main(void)
{
  int i;
  for (i = 0; i < limit; i++) counter = counter + 1;
  for (i = 0; i < limit; i++)
    counter = counter + 1;
  return counter == 0;
}
