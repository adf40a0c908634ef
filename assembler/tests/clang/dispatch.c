/* A switch with a jump table and a table of function pointers. */
static int twice(int x) { return 2 * x; }
static int negate(int x) { return -x; }

int (*const operations[2])(int) = {twice, negate};

int classify(int c) {
  switch (c) {
  case 0: return 10;
  case 1: return 21;
  case 2: return 32;
  case 3: return 43;
  case 4: return 54;
  case 5: return 65;
  default: return -1;
  }
}

int apply(int which, int x) { return operations[which & 1](x); }
