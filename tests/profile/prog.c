/* The profiled program of the analyser's tests: a few calls, a recursive
   function, two functions that call each other and a static helper. */
static int twice(int x) { return 2 * x; }

int g(int x) { return x * 3 + 1; }

int f(int x) {
  int s = 0;
  for (int i = 0; i < x; i++) s += g(i);
  return s;
}

int fact(int n) { return n <= 1 ? 1 : n * fact(n - 1); }

int pong(int n);
int ping(int n) { return n <= 0 ? 0 : pong(n - 1) + 1; }
int pong(int n) { return n <= 0 ? 0 : ping(n - 1) + 2; }

int unused(int x) { return x - 1; }

int main(void) { return twice(f(3)) + g(2) + fact(4) + ping(5); }
