/* A dense switch (a jump table in .rodata) and calls through a table of
   function pointers in .data. */
int putchar(int c);
int puts(const char *s);

static const char *name_of(int day) {
  switch (day) {
  case 0: return "sun";
  case 1: return "mon";
  case 2: return "tue";
  case 3: return "wed";
  case 4: return "thu";
  case 5: return "fri";
  case 6: return "sat";
  default: return "bad";
  }
}

static int twice(int x) { return 2 * x; }
static int square(int x) { return x * x; }
static int negate(int x) { return -x; }

int (*operations[3])(int) = {twice, square, negate};

volatile int selector = 0;

int main(void) {
  for (int day = selector; day < 8; day++) puts(name_of(day));
  int value = 3;
  for (int i = 0; i < 3; i++) value = operations[i](value);
  puts(value == -36 ? "ops -36" : "ops wrong");
  return 0;
}
