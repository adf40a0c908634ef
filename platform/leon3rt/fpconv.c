/* Conversions between floating point and 64-bit integers, which 32-bit
   SPARC code calls by name.  Integer operations only: the same source is the
   hard-float run time (float and double results in %f0/%f1) and the
   soft-float one (results in %o0/%o1); fpconv.sh makes the assembly of
   both.  Values out of range saturate, NaN converts to 0. */

typedef unsigned long long u64;
typedef long long i64;
typedef unsigned int u32;

union dbits {
  double d;
  u64 u;
};

union fbits {
  float f;
  u32 u;
};

#define I64_MAX 0x7fffffffffffffffll
#define I64_MIN (-I64_MAX - 1)

/* The integer part of |m * 2^(e - 1 - bits)| for a significand m of bits + 1
   bits, or ~0 when it needs more than 64 bits. */
static u64 integer_part(u64 m, int e, int bits) {
  if (e < 1) return 0;
  if (e > 64) return ~0ull;
  int shift = e - 1 - bits;
  if (shift >= 0) return m << shift;
  return m >> -shift;
}

/* Sign, exponent (1 for [1, 2)) and significand with its leading one. */
static u64 double_parts(double d, int *negative, int *e, int *nan) {
  union dbits v;
  v.d = d;
  int biased = (int)(v.u >> 52) & 0x7ff;
  u64 m = v.u & 0xfffffffffffffull;
  *negative = (int)(v.u >> 63);
  *nan = biased == 0x7ff && m != 0;
  *e = biased - 1022;
  if (biased != 0) m |= 1ull << 52;
  return m;
}

static u64 float_parts(float f, int *negative, int *e, int *nan) {
  union fbits v;
  v.f = f;
  int biased = (int)(v.u >> 23) & 0xff;
  u32 m = v.u & 0x7fffff;
  *negative = (int)(v.u >> 31);
  *nan = biased == 0xff && m != 0;
  *e = biased - 126;
  if (biased != 0) m |= 1u << 23;
  return m;
}

static i64 to_signed(int negative, u64 magnitude) {
  if (negative) return magnitude > (u64)I64_MAX + 1 ? I64_MIN : (i64)(0 - magnitude);
  return magnitude > (u64)I64_MAX ? I64_MAX : (i64)magnitude;
}

i64 __fixdfdi(double d) {
  int negative, e, nan;
  u64 m = double_parts(d, &negative, &e, &nan);
  if (nan) return 0;
  return to_signed(negative, integer_part(m, e, 52));
}

u64 __fixunsdfdi(double d) {
  int negative, e, nan;
  u64 m = double_parts(d, &negative, &e, &nan);
  if (nan || negative) return 0;
  return integer_part(m, e, 52);
}

i64 __fixsfdi(float f) {
  int negative, e, nan;
  u64 m = float_parts(f, &negative, &e, &nan);
  if (nan) return 0;
  return to_signed(negative, integer_part(m, e, 23));
}

u64 __fixunssfdi(float f) {
  int negative, e, nan;
  u64 m = float_parts(f, &negative, &e, &nan);
  if (nan || negative) return 0;
  return integer_part(m, e, 23);
}

/* The bits of x != 0 as a binary floating-point number whose significand
   has bits + 1 bits and whose exponent bias is bias, rounded to nearest,
   ties to even; the sign bit is left clear. */
static u64 round_to_float(u64 x, int bits, int bias) {
  int width = 64;
  while ((x >> 63) == 0) {
    x <<= 1;
    width--;
  }
  /* x now has its leading one at bit 63; keep bits + 1 of it. */
  int drop = 63 - bits;
  u64 m = x >> drop;
  u64 rest = x & ((1ull << drop) - 1);
  u64 half = 1ull << (drop - 1);
  if (rest > half || (rest == half && (m & 1))) m++;
  if (m >> (bits + 1)) {
    m >>= 1;
    width++;
  }
  return ((u64)(width - 1 + bias) << bits) | (m & ((1ull << bits) - 1));
}

static double double_of(int negative, u64 magnitude) {
  union dbits v;
  v.u = magnitude == 0 ? 0 : round_to_float(magnitude, 52, 1023);
  if (negative) v.u |= 1ull << 63;
  return v.d;
}

static float float_of(int negative, u64 magnitude) {
  union fbits v;
  v.u = magnitude == 0 ? 0 : (u32)round_to_float(magnitude, 23, 127);
  if (negative) v.u |= 1u << 31;
  return v.f;
}

double __floatdidf(i64 x) { return double_of(x < 0, x < 0 ? 0 - (u64)x : (u64)x); }

double __floatundidf(u64 x) { return double_of(0, x); }

float __floatdisf(i64 x) { return float_of(x < 0, x < 0 ? 0 - (u64)x : (u64)x); }

float __floatundisf(u64 x) { return float_of(0, x); }
