/* Variable arguments, structs passed and returned by value, statics,
   mutual recursion and 64-bit arithmetic that calls the run-time library. */
typedef __builtin_va_list va_list;
#define va_start(ap, last) __builtin_va_start(ap, last)
#define va_arg(ap, type) __builtin_va_arg(ap, type)
#define va_end(ap) __builtin_va_end(ap)

struct box {
  int w, h;
  double weight;
  char tag[6];
};

static int calls;
static const char names[][8] = {"zero", "one", "two"};

/* The count is the only guide to how many arguments exist, so n must not exceed the ints passed. A
   zero or negative n reads none and returns 0, yet calls still goes up. */
int sum(int n, ...) {
  va_list ap;
  va_start(ap, n);
  int s = 0;
  for (int i = 0; i < n; i++)
    s += va_arg(ap, int);
  va_end(ap);
  calls++;
  return s;
}

double sum_doubles(int n, ...) {
  va_list ap;
  va_start(ap, n);
  double s = 0;
  while (n-- > 0)
    s += va_arg(ap, double);
  va_end(ap);
  return s;
}

/* The literals must be doubles because va_arg reads them as such; the result is 6 + (int)2.0 = 8. */
int use_sum(void) { return sum(3, 1, 2, 3) + (int)sum_doubles(2, 0.5, 1.5); }

/* b is the callee's own copy, so the caller's box changes only if it stores the returned one. */
struct box grow(struct box b, int by) {
  b.w += by;
  b.h += by;
  b.weight *= 2;
  return b;
}

int area(struct box b) { return b.w * b.h; }

/* The 2 by 3 box grows to 3 by 4, giving 12. */
int area_of_grown(void) {
  struct box b = {2, 3, 1.0, "box"};
  return area(grow(b, 1));
}

/* Declared ahead because is_even and is_odd call each other; the recursion goes n calls deep
   before reaching 0. */
static int is_odd(unsigned n);
static int is_even(unsigned n) { return n == 0 ? 1 : is_odd(n - 1); }
static int is_odd(unsigned n) { return n == 0 ? 0 : is_even(n - 1); }

int parity(unsigned n) { return is_even(n); }

long long divide(long long a, long long b) { return a / b + a % b; }

unsigned long long shift(unsigned long long v, int n) { return (v << n) ^ (v >> (n & 31)); }

long long multiply(long long a, int b) { return a * b; }

/* An index past the table still counts in asked, and a negative argument converts to a large
   unsigned value and yields "many". */
const char *name_of(unsigned i) {
  static int asked;
  asked++;
  return i < 3 ? names[i] : "many";
}

/* Switches: clang makes neither jump tables nor lookup tables for this
   target, only trees of compares and branches. */
int code_of(int day) {
  switch (day) {
  case 0: return 7;
  case 1: return 19;
  case 2: return 3;
  case 3: return 42;
  case 4: return 11;
  case 5: return 0;
  case 6: return 25;
  default: return -1;
  }
}

int step(int op, int x) {
  switch (op) {
  case 0: return sum(1, x);
  case 1: return parity(x) + 1;
  case 2: return x * 7;
  case 3: return area_of_grown() - x;
  case 4: return x >> 3;
  case 5: return (int)divide(x, 3);
  case 6: return -x;
  default: return 0;
  }
}
