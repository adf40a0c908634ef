/* Edge cases of the runtime's 64-bit helpers, against values worked out by
   hand: divisors above 2^63 and across the word boundary, the most negative
   dividend, mixed signs, shift counts at 0, 31, 32, 33 and 63.  Prints each
   failing case, then a count per group. */
int putchar(int c);
int puts(const char *s);

/* For each row a = q * b + r must hold, and b must not be zero. */
struct udiv_case { unsigned long long a, b, q, r; };
struct sdiv_case { long long a, b, q, r; };
/* ashr holds the sign-filled result as an unsigned bit pattern, so all three results compare as
   unsigned values. */
struct shift_case { int n; unsigned long long shl, lshr, ashr; };

/* 9223372036854775808 does not fit in long long, so the minimum is built as -(2^63 - 1) - 1. */
#define MIN64 (-0x7fffffffffffffffll - 1)

/* volatile forces the operands to be read at run time, so the divisions cannot be folded. In the
   fifth row the divisor fits in 32 bits but the quotient does not: 0xffffffff * 2^32 + 0xfffffffe
   gives back the dividend. */
static volatile struct udiv_case udiv_cases[] = {
  {0x123456789abcdef0ull, 0xfedcba9876543210ull, 0x0000000000000000ull, 0x123456789abcdef0ull},
  {0xfedcba9876543210ull, 0x8000000000000001ull, 0x0000000000000001ull, 0x7edcba987654320full},
  {0xffffffffffffffffull, 0xffffffffffffffffull, 0x0000000000000001ull, 0x0000000000000000ull},
  {0xffffffffffffffffull, 0x0000000100000000ull, 0x00000000ffffffffull, 0x00000000ffffffffull},
  {0xfffffffffffffffeull, 0x00000000ffffffffull, 0x0000000100000000ull, 0x00000000fffffffeull},
  {0x8000000000000000ull, 0x0000000000000003ull, 0x2aaaaaaaaaaaaaaaull, 0x0000000000000002ull},
  {0xdeadbeefcafebabeull, 0x0000000000012345ull, 0x0000c3b6fa62cc6bull, 0x00000000000000e7ull},
  {0x0000000000000005ull, 0x0000000000000007ull, 0x0000000000000000ull, 0x0000000000000005ull},
  {0x00000001fffffffeull, 0x00000001ffffffffull, 0x0000000000000000ull, 0x00000001fffffffeull},
};

/* Division truncates toward zero and the remainder takes the sign of the dividend: -1000000000007
   / 7 is -142857142858, remainder -1. Do not add MIN64 / -1: its quotient, 2^63, overflows and is
   undefined in C. */
static volatile struct sdiv_case sdiv_cases[] = {
  {-1000000000007ll, 7ll, -142857142858ll, -1ll},
  {1000000000007ll, -7ll, -142857142858ll, 1ll},
  {-1000000000007ll, -7ll, 142857142858ll, -1ll},
  {MIN64, 1ll, MIN64, 0ll},
  {MIN64, 9223372036854775807ll, -1ll, -1ll},
  {9223372036854775807ll, MIN64, 0ll, 9223372036854775807ll},
  {-5ll, 4294967296ll, 0ll, -5ll},
  {9223372036854775807ll, -4294967297ll, -2147483647ll, 2147483648ll},
};

/* The top bit is set so that logical and arithmetic right shifts differ: by 63 they give 1 and all
   ones. */
static volatile unsigned long long shifted = 0x8123456789abcdefull;
/* Counts must stay within 0 to 63; shifting a 64-bit value by 64 or more is undefined. */
static volatile struct shift_case shift_cases[] = {
  {0, 0x8123456789abcdefull, 0x8123456789abcdefull, 0x8123456789abcdefull},
  {1, 0x02468acf13579bdeull, 0x4091a2b3c4d5e6f7ull, 0xc091a2b3c4d5e6f7ull},
  {31, 0xc4d5e6f780000000ull, 0x0000000102468acfull, 0xffffffff02468acfull},
  {32, 0x89abcdef00000000ull, 0x0000000081234567ull, 0xffffffff81234567ull},
  {33, 0x13579bde00000000ull, 0x000000004091a2b3ull, 0xffffffffc091a2b3ull},
  {63, 0x8000000000000000ull, 0x0000000000000001ull, 0xffffffffffffffffull},
};

static void print_text(const char *s) {
  while (*s) putchar(*s++);
}

/* Handles 0 to 99 only, which limits each table to 99 rows. */
static void print_count(int n) {
  if (n >= 10) putchar('0' + n / 10);
  putchar('0' + n % 10);
}

/* failed is a flag, not a number; cases is the group's total even when some fail. */
static void report(const char *group, int cases, int failed) {
  print_text(group);
  putchar(' ');
  print_count(cases);
  print_text(failed ? " cases, some failed\n" : " cases ok\n");
}

/* index is the zero-based row in the group's table. */
static void fail(const char *group, int index) {
  print_text("FAIL ");
  print_text(group);
  putchar(' ');
  print_count(index);
  putchar('\n');
}

int main(void) {
  int n = sizeof udiv_cases / sizeof udiv_cases[0], failed = 0;
  for (int i = 0; i < n; i++) {
    unsigned long long a = udiv_cases[i].a, b = udiv_cases[i].b;
    if (a / b != udiv_cases[i].q || a % b != udiv_cases[i].r) {
      fail("unsigned", i);
      failed = 1;
    }
  }
  report("unsigned", n, failed);

  n = sizeof sdiv_cases / sizeof sdiv_cases[0];
  /* Cleared for each group, or an earlier failure would mark this one too. */
  failed = 0;
  for (int i = 0; i < n; i++) {
    long long a = sdiv_cases[i].a, b = sdiv_cases[i].b;
    if (a / b != sdiv_cases[i].q || a % b != sdiv_cases[i].r) {
      fail("signed", i);
      failed = 1;
    }
  }
  report("signed", n, failed);

  n = sizeof shift_cases / sizeof shift_cases[0];
  failed = 0;
  for (int i = 0; i < n; i++) {
    unsigned long long v = shifted;
    int c = shift_cases[i].n;
    if (v << c != shift_cases[i].shl || v >> c != shift_cases[i].lshr ||
        (unsigned long long)((long long)v >> c) != shift_cases[i].ashr) {
      fail("shift", i);
      failed = 1;
    }
  }
  report("shift", n, failed);
  return 0;
}
