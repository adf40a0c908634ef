/* The routines compilers call on their own: memset and memcpy for a
   zeroed and a copied structure, memmove over overlapping bytes in both
   directions, memcmp, and the conversions between floating point and 64-bit
   integers at their edges (negative, past 2^53 where rounding starts, ties
   to even, the extremes of the type).  Floating-point values are compared
   by their bits, so the same program serves the soft-float run time.
   Prints each failing case, then a count per group. */
int putchar(int c);
/* These prototypes take the count as unsigned, so they fit a target whose size_t is that type. */
void *memmove(void *d, const void *s, unsigned n);
int memcmp(const void *a, const void *b, unsigned n);

typedef unsigned long long u64;
typedef long long i64;

/* Built by subtraction because 0x8000000000000000 does not fit a signed long long, so that literal
   would be unsigned. */
#define MIN64 (-0x7fffffffffffffffll - 1)

union dbits { double d; u64 u; };
union fbits { float f; unsigned u; };

/* In this and the following case types, the first field is the input and the second the expected
   result; bits holds a floating-point value as its raw pattern. */
struct to_double { i64 x; u64 bits; };
struct utod { u64 x; u64 bits; };
struct to_float { i64 x; unsigned bits; };
struct utof { u64 x; unsigned bits; };
struct from_double { u64 bits; i64 x; };
struct dtou { u64 bits; u64 x; };
struct from_float { unsigned bits; i64 x; };
struct ftou { unsigned bits; u64 x; };

/* Volatile, so the conversions happen at run time. Doubles are 2 apart just above 2^53: 2^53 + 1
   is a tie that goes down to 2^53, and 2^53 + 3 a tie that goes up to 2^53 + 4, the even
   significand each time. */
static volatile struct to_double to_double_cases[] = {
  {0, 0x0000000000000000ull},
  {1, 0x3ff0000000000000ull},
  {-1, 0xbff0000000000000ull},
  {MIN64, 0xc3e0000000000000ull},
  {0x7fffffffffffffffll, 0x43e0000000000000ull},
  {9007199254740993ll, 0x4340000000000000ull},
  {9007199254740995ll, 0x4340000000000002ull},
  {-9007199254740995ll, 0xc340000000000002ull},
  {0x123456789abcdef0ll, 0x43b23456789abcdfull},
  {-1000000000007ll, 0xc26d1a94a200e000ull},
};

/* All have the top bit set, so a signed conversion would take them as negative. Doubles here are
   0x800 apart: 0x400 over is a tie and rounds down, 0x401 rounds up, and 0xc00 is a tie that
   rounds up to even. */
static volatile struct utod utod_cases[] = {
  {0xffffffffffffffffull, 0x43f0000000000000ull},
  {0x8000000000000001ull, 0x43e0000000000000ull},
  {0x8000000000000400ull, 0x43e0000000000000ull},
  {0x8000000000000401ull, 0x43e0000000000001ull},
  {0x8000000000000c00ull, 0x43e0000000000002ull},
  {0xfedcba9876543210ull, 0x43efdb97530eca86ull},
};

/* 1152921573326323713 is 2^60 + 2^36 + 1, just over halfway between two floats, so it must round
   up. Going through double first would lose the final 1, leave a tie and round down. */
static volatile struct to_float to_float_cases[] = {
  {1, 0x3f800000},
  {-1, 0xbf800000},
  {MIN64, 0xdf000000},
  {0x7fffffffffffffffll, 0x5f000000},
  {16777217, 0x4b800000},
  {16777219, 0x4b800002},
  {1152921573326323713ll, 0x5d800001},
  {-1152921573326323713ll, 0xdd800001},
  {123456789, 0x4ceb79a3},
};

static volatile struct utof utof_cases[] = {
  {0xffffffffffffffffull, 0x5f800000},
  {0x8000008000000000ull, 0x5f000000},
  {0xfedcba9876543210ull, 0x5f7edcbb},
};

/* Conversion to an integer drops the fraction: -2.5 gives -2, and 0.75 and -0.75 both give 0. */
static volatile struct from_double from_double_cases[] = {
  {0xc004000000000000ull, -2},
  {0x3fe8000000000000ull, 0},
  {0xbfe8000000000000ull, 0},
  {0x43d0000000000000ull, 0x4000000000000000ll},
  {0xc3e0000000000000ull, MIN64},
  {0x43abc16d674ec800ull, 1000000000000000000ll},
  {0xc23cbe991a14c000ull, -123456789012ll},
  {0x4340000000000001ull, 9007199254740994ll},
};

/* The first three are 2^63 or more, beyond the signed range, so they need a truly unsigned
   conversion. */
static volatile struct dtou dtou_cases[] = {
  {0x43e0000000000000ull, 0x8000000000000000ull},
  {0x43efffffffffffffull, 0xfffffffffffff800ull},
  {0x43e0000000000001ull, 0x8000000000000800ull},
  {0x3ff8000000000000ull, 1},
};

static volatile struct from_float from_float_cases[] = {
  {0xc0700000, -3},
  {0x53800000, 0x10000000000ll},
  {0x5effffff, 0x7fffff8000000000ll},
  {0xdf000000, MIN64},
};

static volatile struct ftou ftou_cases[] = {
  {0x5f7fffff, 0xffffff0000000000ull},
  {0x5f000000, 0x8000000000000000ull},
  {0x3f000000, 0},
};

struct record { int a[24]; char tail[5]; };

static volatile struct record source_record = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                                13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                                23, 24}, "tail"};

static volatile unsigned six = 6, nothing = 0;

static void print_text(const char *s) {
  while (*s) putchar(*s++);
}

/* Handles 0 to 99 only; a larger number would need a third digit. */
static void print_count(int n) {
  if (n >= 10) putchar('0' + n / 10);
  putchar('0' + n % 10);
}

/* Set by check and cleared by report, so it covers one group at a time. main returns 0 regardless,
   which leaves the output as the only sign of a failure. */
static int failed;

static void check(const char *group, int index, int ok) {
  if (ok) return;
  print_text("FAIL ");
  print_text(group);
  putchar(' ');
  print_count(index);
  putchar('\n');
  failed = 1;
}

static void report(const char *group, int cases) {
  print_text(group);
  putchar(' ');
  print_count(cases);
  print_text(failed ? " cases, some failed\n" : " cases ok\n");
  failed = 0;
}

/* Needs a real array; given a pointer it would divide the wrong size. */
#define COUNT(a) (int)(sizeof a / sizeof a[0])

static void conversions(void) {
  union dbits d;
  union fbits f;
  for (int i = 0; i < COUNT(to_double_cases); i++) {
    d.d = (double)to_double_cases[i].x;
    /* Comparing the patterns as integers needs no floating-point comparison routine and also tells
       0 from -0. */
    check("i64->double", i, d.u == to_double_cases[i].bits);
  }
  report("i64->double", COUNT(to_double_cases));
  for (int i = 0; i < COUNT(utod_cases); i++) {
    d.d = (double)utod_cases[i].x;
    check("u64->double", i, d.u == utod_cases[i].bits);
  }
  report("u64->double", COUNT(utod_cases));
  for (int i = 0; i < COUNT(to_float_cases); i++) {
    f.f = (float)to_float_cases[i].x;
    check("i64->float", i, f.u == to_float_cases[i].bits);
  }
  report("i64->float", COUNT(to_float_cases));
  for (int i = 0; i < COUNT(utof_cases); i++) {
    f.f = (float)utof_cases[i].x;
    check("u64->float", i, f.u == utof_cases[i].bits);
  }
  report("u64->float", COUNT(utof_cases));
  for (int i = 0; i < COUNT(from_double_cases); i++) {
    d.u = from_double_cases[i].bits;
    check("double->i64", i, (i64)d.d == from_double_cases[i].x);
  }
  report("double->i64", COUNT(from_double_cases));
  for (int i = 0; i < COUNT(dtou_cases); i++) {
    d.u = dtou_cases[i].bits;
    check("double->u64", i, (u64)d.d == dtou_cases[i].x);
  }
  report("double->u64", COUNT(dtou_cases));
  for (int i = 0; i < COUNT(from_float_cases); i++) {
    f.u = from_float_cases[i].bits;
    check("float->i64", i, (i64)f.f == from_float_cases[i].x);
  }
  report("float->i64", COUNT(from_float_cases));
  for (int i = 0; i < COUNT(ftou_cases); i++) {
    f.u = ftou_cases[i].bits;
    check("float->u64", i, (u64)f.f == ftou_cases[i].x);
  }
  report("float->u64", COUNT(ftou_cases));
}

/* Stops at the first difference or at the end of a; the final comparison is true only if both
   strings ended together. */
static int same_text(const char *a, const char *b) {
  while (*a && *a == *b) a++, b++;
  return *a == *b;
}

static void memory(void) {
  /* The compiler fills and copies these through memset and memcpy. */
  struct record zeroed = {{0}};
  int zero = 1;
  for (int i = 0; i < 24; i++) zero &= zeroed.a[i] == 0;
  for (int i = 0; i < 5; i++) zero &= zeroed.tail[i] == 0;
  check("memory", 0, zero);
  struct record copy = *(struct record *)&source_record;
  int same = 1;
  for (int i = 0; i < 24; i++) same &= copy.a[i] == i + 1;
  check("memory", 1, same && same_text(copy.tail, "tail"));

  /* A count the compiler cannot see keeps the calls. */
  char up[] = "0123456789";
  /* The source lies above the destination, so the bytes must be copied from the front: 345678
     lands before the untouched 6789. */
  check("memory", 2, memmove(up, up + 3, six) == up && same_text(up, "3456786789"));
  char down[] = "0123456789";
  /* Here the destination is above the source. Copying from the front would overwrite 345 before
     reading it and give 0120120129. */
  check("memory", 3, memmove(down + 3, down, six) == down + 3 && same_text(down, "0120123459"));
  char none[] = "abc";
  /* With a count of zero not a byte may change. */
  memmove(none + 1, none, nothing);
  check("memory", 4, same_text(none, "abc"));

  static const unsigned char a[] = {1, 2, 0x80, 4}, b[] = {1, 2, 0x7f, 9};
  check("memory", 5, memcmp(a, b, 2) == 0);
  /* 0x80 exceeds 0x7f only when bytes compare as unsigned. The last bytes, 4 and 9, point the
     other way, so the first difference has to decide. */
  check("memory", 6, memcmp(a, b, 4) > 0);
  check("memory", 7, memcmp(b, a, 4) < 0);
  check("memory", 8, memcmp(a, b, 0) == 0);
  /* The 9 is kept by hand and matches checks 0 to 8; a check added above must raise it. */
  report("memory", 9);
}

int main(void) {
  conversions();
  memory();
  return 0;
}
