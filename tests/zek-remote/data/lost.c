/* The board fixture for a line lost in the middle of a command: a local
   char pointer whose text is a second read while the locals print, and a
   call that `next` steps over. */
char word[8] = "board";
int total;

int scale(int n) { return n * 3; }

int step(int n)
{
  const char *name = word;
  int got = scale(n);
  total += got + name[0];
  return total;
}

int main(void)
{
  int i;
  for (i = 0;; i++) step(i & 7);
  return 0;
}
