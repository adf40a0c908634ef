/* IEEE 754 binary64 and binary32 arithmetic in integer operations, for the
   soft-float run times: the routines 32-bit SPARC code calls by name when the
   FPU is not used.  Values travel as their bit patterns (a double in two
   integer registers, a float in one), so the code below touches no floating
   type.  Rounding is to nearest, ties to even; NaN operands come back
   quietened, invalid operations give the default NaN.  The float routines
   work in double: its 53 bits hold every exact float sum, product and
   quotient closely enough that rounding twice gives the once-rounded result. */

typedef unsigned long long u64;
typedef long long i64;
typedef unsigned int u32;
typedef int i32;

#define SIGN64 0x8000000000000000ull
#define EXP64 0x7ff0000000000000ull
#define FRAC64 0x000fffffffffffffull
#define QUIET64 0x0008000000000000ull
#define DEFAULT_NAN64 0x7fffffffffffffffull
#define TOP 0x4000000000000000ull /* the leading bit of a working significand */

/* The layout of one binary format. */
struct format {
  int frac_bits;
  int bias;
  int max_exp; /* the biased exponent of infinities and NaNs */
};

static const struct format binary64 = {52, 1023, 2047};
static const struct format binary32 = {23, 127, 255};

static int is_nan(u64 x) { return (x & ~SIGN64) > EXP64; }

static int is_inf(u64 x) { return (x & ~SIGN64) == EXP64; }

static int is_zero(u64 x) { return (x & ~SIGN64) == 0; }

static u64 shift_right_sticky(u64 x, int n) {
  if (n <= 0) return x;
  if (n >= 64) return x != 0;
  return (x >> n) | ((x & ((1ull << n) - 1)) != 0);
}

/* A finite nonzero double as m * 2^(e - 62), m having its leading one at
   bit 62 (TOP) and only zeros below bit 10. */
static u64 unpack(u64 x, int *e) {
  int biased = (int)((x & EXP64) >> 52);
  u64 m = (x & FRAC64) << 10;
  if (biased == 0) {
    *e = -1022;
    while (!(m & TOP)) {
      m <<= 1;
      --*e;
    }
    return m;
  }
  *e = biased - 1023;
  return m | TOP;
}

/* The bits of sign * m * 2^(e - 62) in format f, rounded to nearest, ties to
   even; m != 0 has its leading one at bit 62, and a nonzero bit 0 stands
   for anything nonzero below it. */
static u64 round_pack(u64 sign, int e, u64 m, const struct format *f) {
  int drop = 62 - f->frac_bits;
  int biased = e + f->bias;
  if (biased >= f->max_exp) return sign | ((u64)f->max_exp << f->frac_bits);
  if (biased <= 0) {
    /* Subnormal: the significand's scale stays at the least exponent. */
    m = shift_right_sticky(m, 1 - biased);
    biased = 1;
  }
  u64 half = 1ull << (drop - 1);
  u64 rest = m & ((half << 1) - 1);
  u64 q = m >> drop;
  if (rest > half || (rest == half && (q & 1))) q++;
  /* The leading one adds itself to the exponent field (biased - 1), and a
     carry out of the significand moves the exponent up, up to infinity. */
  return sign | (((u64)(biased - 1) << f->frac_bits) + q);
}

static u64 quiet(u64 x) { return x | QUIET64; }

/* The NaN an operation with a NaN operand returns. */
static u64 propagate(u64 a, u64 b) { return quiet(is_nan(a) ? a : b); }

u64 __adddf3(u64 a, u64 b) {
  if (is_nan(a) || is_nan(b)) return propagate(a, b);
  u64 sa = a & SIGN64, sb = b & SIGN64;
  if (is_inf(a)) return is_inf(b) && sa != sb ? DEFAULT_NAN64 : a;
  if (is_inf(b)) return b;
  if (is_zero(a)) return is_zero(b) ? (a & b) : b;
  if (is_zero(b)) return a;
  int ea, eb;
  u64 ma = unpack(a, &ea), mb = unpack(b, &eb);
  if (ea < eb || (ea == eb && ma < mb)) {
    u64 t = ma;
    ma = mb;
    mb = t;
    int te = ea;
    ea = eb;
    eb = te;
    t = sa;
    sa = sb;
    sb = t;
  }
  /* |a| >= |b| now; below bit 10 there is room for the rounding bits. */
  mb = shift_right_sticky(mb, ea - eb);
  u64 m;
  if (sa == sb) {
    m = ma + mb;
    if (m & (TOP << 1)) {
      m = shift_right_sticky(m, 1);
      ea++;
    }
  } else {
    m = ma - mb;
    if (m == 0) return 0; /* x - x is +0 when rounding to nearest */
    while (!(m & TOP)) {
      m <<= 1;
      ea--;
    }
  }
  return round_pack(sa, ea, m, &binary64);
}

u64 __subdf3(u64 a, u64 b) {
  if (is_nan(a) || is_nan(b)) return propagate(a, b);
  return __adddf3(a, b ^ SIGN64);
}

/* The 128-bit product of a and b in *hi and *lo, from 32-bit halves. */
static void multiply(u64 a, u64 b, u64 *hi, u64 *lo) {
  u64 a0 = (u32)a, a1 = a >> 32, b0 = (u32)b, b1 = b >> 32;
  u64 p0 = a0 * b0, p1 = a0 * b1, p2 = a1 * b0, p3 = a1 * b1;
  u64 mid = (p0 >> 32) + (u32)p1 + (u32)p2;
  *lo = (mid << 32) | (u32)p0;
  *hi = p3 + (p1 >> 32) + (p2 >> 32) + (mid >> 32);
}

u64 __muldf3(u64 a, u64 b) {
  if (is_nan(a) || is_nan(b)) return propagate(a, b);
  u64 sign = (a ^ b) & SIGN64;
  if (is_inf(a) || is_inf(b)) return is_zero(a) || is_zero(b) ? DEFAULT_NAN64 : sign | EXP64;
  if (is_zero(a) || is_zero(b)) return sign;
  int ea, eb;
  u64 ma = unpack(a, &ea) >> 10, mb = unpack(b, &eb) >> 10;
  /* 53-bit significands: a product of 105 or 106 bits. */
  u64 hi, lo;
  multiply(ma, mb, &hi, &lo);
  int e = ea + eb;
  int shift = 42;
  if (hi & (1ull << 41)) {
    shift = 43;
    e++;
  }
  u64 m = (hi << (64 - shift)) | (lo >> shift) | ((lo & ((1ull << shift) - 1)) != 0);
  return round_pack(sign, e, m, &binary64);
}

u64 __divdf3(u64 a, u64 b) {
  if (is_nan(a) || is_nan(b)) return propagate(a, b);
  u64 sign = (a ^ b) & SIGN64;
  if (is_inf(a)) return is_inf(b) ? DEFAULT_NAN64 : sign | EXP64;
  if (is_inf(b)) return sign;
  if (is_zero(b)) return is_zero(a) ? DEFAULT_NAN64 : sign | EXP64;
  if (is_zero(a)) return sign;
  int ea, eb;
  u64 r = unpack(a, &ea) >> 10, d = unpack(b, &eb) >> 10;
  int e = ea - eb;
  if (r < d) {
    r <<= 1;
    e--;
  }
  /* Long division, one quotient bit a step: 63 bits, the first a one. */
  u64 q = 0;
  for (int i = 0; i < 63; i++) {
    q <<= 1;
    if (r >= d) {
      r -= d;
      q |= 1;
    }
    r <<= 1;
  }
  return round_pack(sign, e, q | (r != 0), &binary64);
}

u64 __negdf2(u64 a) { return a ^ SIGN64; }

/* -1, 0 or 1 as a is below, equal to or above b; 2 when unordered. */
static int compare(u64 a, u64 b) {
  if (is_nan(a) || is_nan(b)) return 2;
  if (is_zero(a) && is_zero(b)) return 0;
  if (a == b) return 0;
  int sa = (int)(a >> 63), sb = (int)(b >> 63);
  if (sa != sb) return sa ? -1 : 1;
  int below = (a & ~SIGN64) < (b & ~SIGN64);
  return below != sa ? -1 : 1;
}

/* What each comparison returns: the caller tests it against zero with the
   operator named, which unordered operands must fail (ne excepted). */
static int unordered_as(int c, int value) { return c == 2 ? value : c; }

i32 __eqdf2(u64 a, u64 b) { return unordered_as(compare(a, b), 1); }
i32 __nedf2(u64 a, u64 b) { return unordered_as(compare(a, b), 1); }
i32 __ltdf2(u64 a, u64 b) { return unordered_as(compare(a, b), 1); }
i32 __ledf2(u64 a, u64 b) { return unordered_as(compare(a, b), 1); }
i32 __gtdf2(u64 a, u64 b) { return unordered_as(compare(a, b), -1); }
i32 __gedf2(u64 a, u64 b) { return unordered_as(compare(a, b), -1); }
i32 __unorddf2(u64 a, u64 b) { return is_nan(a) || is_nan(b); }

/* The integer part of a finite double, or ~0 when it has more than 32 bits. */
static u32 integer_part32(u64 a) {
  if (is_zero(a)) return 0;
  int e;
  u64 m = unpack(a, &e);
  if (e < 0) return 0;
  if (e > 31) return ~0u;
  return (u32)(m >> (62 - e));
}

/* Out of range saturates; NaN gives 0. */
i32 __fixdfsi(u64 a) {
  if (is_nan(a)) return 0;
  u32 n = integer_part32(a);
  if (a & SIGN64) return n > 0x80000000u ? (i32)0x80000000u : (i32)(0 - n);
  return n > 0x7fffffffu ? 0x7fffffff : (i32)n;
}

u32 __fixunsdfsi(u64 a) {
  if (is_nan(a) || (a & SIGN64)) return 0;
  return integer_part32(a);
}

/* An integer's magnitude as a double or a float. */
static u64 from_integer(u64 sign, u32 n, const struct format *f) {
  if (n == 0) return sign;
  u64 m = n;
  int e = 62;
  while (!(m & TOP)) {
    m <<= 1;
    e--;
  }
  return round_pack(sign, e, m, f);
}

u64 __floatsidf(i32 i) { return from_integer(i < 0 ? SIGN64 : 0, i < 0 ? 0 - (u32)i : (u32)i, &binary64); }
u64 __floatunsidf(u32 i) { return from_integer(0, i, &binary64); }

/* A float's bits widened to a double's, exactly. */
u64 __extendsfdf2(u32 f) {
  u64 sign = (u64)(f >> 31) << 63;
  u32 biased = (f >> 23) & 0xff, frac = f & 0x7fffff;
  if (biased == 0xff) return sign | EXP64 | ((u64)frac << 29) | (frac ? QUIET64 : 0);
  if (biased == 0 && frac == 0) return sign;
  u64 m = (u64)frac << 39;
  int e = (int)biased - 127;
  if (biased == 0) {
    e = -126;
    while (!(m & TOP)) {
      m <<= 1;
      e--;
    }
  } else {
    m |= TOP;
  }
  return round_pack(sign, e, m, &binary64);
}

/* A double rounded to a float's bits. */
u32 __truncdfsf2(u64 a) {
  u32 sign = (u32)(a >> 32) & 0x80000000u;
  if (is_nan(a)) return sign | 0x7fc00000u | (u32)((a & FRAC64) >> 29);
  if (is_inf(a)) return sign | 0x7f800000u;
  if (is_zero(a)) return sign;
  int e;
  u64 m = unpack(a, &e);
  return (u32)round_pack(sign, e, m, &binary32);
}

u32 __addsf3(u32 a, u32 b) { return __truncdfsf2(__adddf3(__extendsfdf2(a), __extendsfdf2(b))); }
u32 __subsf3(u32 a, u32 b) { return __truncdfsf2(__subdf3(__extendsfdf2(a), __extendsfdf2(b))); }
u32 __mulsf3(u32 a, u32 b) { return __truncdfsf2(__muldf3(__extendsfdf2(a), __extendsfdf2(b))); }
u32 __divsf3(u32 a, u32 b) { return __truncdfsf2(__divdf3(__extendsfdf2(a), __extendsfdf2(b))); }
u32 __negsf2(u32 a) { return a ^ 0x80000000u; }

i32 __eqsf2(u32 a, u32 b) { return __eqdf2(__extendsfdf2(a), __extendsfdf2(b)); }
i32 __nesf2(u32 a, u32 b) { return __nedf2(__extendsfdf2(a), __extendsfdf2(b)); }
i32 __ltsf2(u32 a, u32 b) { return __ltdf2(__extendsfdf2(a), __extendsfdf2(b)); }
i32 __lesf2(u32 a, u32 b) { return __ledf2(__extendsfdf2(a), __extendsfdf2(b)); }
i32 __gtsf2(u32 a, u32 b) { return __gtdf2(__extendsfdf2(a), __extendsfdf2(b)); }
i32 __gesf2(u32 a, u32 b) { return __gedf2(__extendsfdf2(a), __extendsfdf2(b)); }
i32 __unordsf2(u32 a, u32 b) { return __unorddf2(__extendsfdf2(a), __extendsfdf2(b)); }

i32 __fixsfsi(u32 a) { return __fixdfsi(__extendsfdf2(a)); }
u32 __fixunssfsi(u32 a) { return __fixunsdfsi(__extendsfdf2(a)); }

u32 __floatsisf(i32 i) { return (u32)from_integer(i < 0 ? 0x80000000u : 0, i < 0 ? 0 - (u32)i : (u32)i, &binary32); }
u32 __floatunsisf(u32 i) { return (u32)from_integer(0, i, &binary32); }
