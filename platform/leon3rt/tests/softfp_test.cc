// The soft-float run time's arithmetic, comparisons and conversions, built
// for the host and checked bit for bit against the host's own floating-point
// hardware (round to nearest even, denormals kept): a table of edge values
// in every pairing, then a seeded sweep of random bit patterns.  Any NaN
// matches any NaN, since the default NaN's bits differ between machines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

// The routines are defined without declarations, as the target's callers
// know them by name only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-declarations"
namespace softfp {
#include "platform/leon3rt/softfp.c"
}
#pragma GCC diagnostic pop

namespace {

using softfp::u32;
using softfp::u64;

// The bytes are copied because reading a double through a u64 pointer would break the aliasing
// rules. 1.0 gives 0x3ff0000000000000. The overload taking a float does the same in 32 bits, so
// the argument's type decides which routine family a value can be handed to.
u64 bits(double d) {
  u64 u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}

u32 bits(float f) {
  u32 u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// The inverse of bits(): the routines take and return raw patterns, and this turns one back into a
// value for the host to compute with or print.
double as_double(u64 u) {
  double d;
  std::memcpy(&d, &u, sizeof d);
  return d;
}

float as_float(u32 u) {
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}

// The host's result against ours, NaN matching NaN.
::testing::AssertionResult same(double expected, u64 got) {
  // Patterns are compared, not values: 0.0 == -0.0 holds as a comparison of doubles, so a wrong
  // sign on a zero would pass unnoticed. NaN is taken out first because its payload and sign may
  // differ.
  if (std::isnan(expected) ? std::isnan(as_double(got)) : bits(expected) == got)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << std::hexfloat << "expected " << expected << " (0x" << std::hex << bits(expected)
         << "), got " << as_double(got) << " (0x" << got << ")";
}

::testing::AssertionResult same(float expected, u32 got) {
  // The float overload is picked by the type of the expected value, which is why callers cast to
  // float before passing a narrowed result.
  if (std::isnan(expected) ? std::isnan(as_float(got)) : bits(expected) == got)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << std::hexfloat << "expected " << expected << " (0x" << std::hex << bits(expected)
         << "), got " << as_float(got) << " (0x" << got << ")";
}

const double dmin = std::numeric_limits<double>::denorm_min();
const double dinf = std::numeric_limits<double>::infinity();
const double dnan = std::numeric_limits<double>::quiet_NaN();

// Returns 24 values followed by their 24 negations, so a test over every ordered pair makes 48 *
// 48 = 2304 calls. The list sits around the places where rounding, exponent or integer range
// changes: the subnormal limit, the neighbours of 1, 2^52 and 2^53, and the 32-bit integer limits.
std::vector<double> double_edges() {
  std::vector<double> v = {0.0,
                           dmin,
                           3 * dmin,
                           std::numeric_limits<double>::min() - dmin,  // the largest subnormal
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::min() * 1.5,
                           std::nextafter(1.0, 0.0),
                           1.0,
                           std::nextafter(1.0, 2.0),
                           1.5,
                           2.0,
                           3.0,
                           0.1,
                           1.0 / 3,
                           0x1p52,
                           0x1p53 + 2,
                           0x1.fffffffffffffp-2,
                           2147483647.0,
                           2147483648.0,
                           4294967295.5,
                           0x1p1023,
                           std::numeric_limits<double>::max(),
                           dinf,
                           dnan};
  // The size is taken before the loop because each push_back makes the vector longer; testing
  // v.size() in the loop would never end. Negating 0.0 adds -0.0, and negating NaN adds one with
  // the other sign.
  std::size_t n = v.size();
  for (std::size_t i = 0; i < n; i++) v.push_back(-v[i]);
  return v;
}

// Fifteen values and their negations, so 900 ordered pairs. 16777217.0f is 2^24 + 1, which a float
// cannot hold, so the literal itself becomes 16777216; 0x1p24f + 2 is exact.
std::vector<float> float_edges() {
  std::vector<float> v = {0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::min(),
                          std::nextafter(1.0f, 0.0f),
                          1.0f,
                          std::nextafter(1.0f, 2.0f),
                          1.5f,
                          3.0f,
                          0.1f,
                          1.0f / 3,
                          0x1p24f + 2,
                          16777217.0f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  std::size_t n = v.size();
  for (std::size_t i = 0; i < n; i++) v.push_back(-v[i]);
  return v;
}

// Random doubles: any bit pattern, and pairs whose exponents are close, so
// that additions cancel and products land near the subnormal boundary.
struct sweep {
  // The seed is fixed, and each test makes its own sweep, so a failure comes back on the next run
  // whatever other tests ran before it.
  std::mt19937_64 rng{20240917};
  u64 any() { return rng(); }
  // The two lowest bits of one random word choose the case, and higher bits supply the changes.
  // Case 0 alters up to 20 low fraction bits and keeps sign and exponent. Case 1 flips the sign
  // and alters 24 low bits, so the upper 28 fraction bits cancel in a sum. Case 2 takes a fresh
  // sign and fraction, with either a's exponent or a zero one. The last case leaves an exponent
  // field of 0 or 1.
  u64 near(u64 a) {
    u64 r = rng();
    switch (r & 3) {
      case 0:
        return a ^ (r >> 12 & 0xfffff);  // low bits changed
      case 1:
        return a ^ (1ull << 63) ^ (r >> 40);  // opposite sign, close
      case 2:
        return (r & 0x800fffffffffffffull) | (r >> 52 & 1 ? 0 : (a & 0x7ff0000000000000ull));
      default:
        return (r >> 2) & 0x801fffffffffffffull;  // tiny and subnormal
    }
  }
};

// The length of each random loop that also stops at the first failure.
constexpr int rounds = 200000;

// The host computes with the values and the routine with their patterns. EXPECT rather than ASSERT
// lets all four operations report for one pair, which shows whether a fault is in one routine or
// in something they share.
void check_double_ops(double x, double y) {
  u64 a = bits(x), b = bits(y);
  EXPECT_TRUE(same(x + y, softfp::__adddf3(a, b))) << std::hexfloat << x << " + " << y;
  EXPECT_TRUE(same(x - y, softfp::__subdf3(a, b))) << std::hexfloat << x << " - " << y;
  EXPECT_TRUE(same(x * y, softfp::__muldf3(a, b))) << std::hexfloat << x << " * " << y;
  EXPECT_TRUE(same(x / y, softfp::__divdf3(a, b))) << std::hexfloat << x << " / " << y;
}

TEST(SoftFloat, DoubleArithmeticOnEdges) {
  for (double x : double_edges())
    for (double y : double_edges()) check_double_ops(x, y);
}

TEST(SoftFloat, DoubleArithmeticSweep) {
  sweep s;
  // HasFailure() ends the loop after the first bad pair; otherwise a broken routine could print
  // hundreds of thousands of messages.
  for (int i = 0; i < rounds && !HasFailure(); i++) {
    u64 a = s.any();
    // Odd rounds pair two unrelated patterns, whose exponents are mostly far apart; even rounds
    // use a neighbour of a, where cancellation and rounding are exercised.
    check_double_ops(as_double(a), as_double(i & 1 ? s.any() : s.near(a)));
  }
}

void check_float_ops(float x, float y) {
  u32 a = bits(x), b = bits(y);
  EXPECT_TRUE(same(x + y, softfp::__addsf3(a, b))) << std::hexfloat << x << " + " << y;
  EXPECT_TRUE(same(x - y, softfp::__subsf3(a, b))) << std::hexfloat << x << " - " << y;
  EXPECT_TRUE(same(x * y, softfp::__mulsf3(a, b))) << std::hexfloat << x << " * " << y;
  EXPECT_TRUE(same(x / y, softfp::__divsf3(a, b))) << std::hexfloat << x << " / " << y;
}

TEST(SoftFloat, FloatArithmeticOnEdges) {
  for (float x : float_edges())
    for (float y : float_edges()) check_float_ops(x, y);
}

TEST(SoftFloat, FloatArithmeticSweep) {
  sweep s;
  for (int i = 0; i < rounds && !HasFailure(); i++) {
    u64 r = s.any();
    u32 a = (u32)r, b = (u32)(r >> 32);
    // The mask keeps b's sign and 14 low bits, and the top two bits of b add 0 to 3 more. With a =
    // 0x3f800000 and b = 0xc0000005 the exclusive or gives 0xbf800005 and the sum 0xbf800008:
    // almost -1 against 1.
    if (i & 1) b = (a ^ (b & 0x80003fffu)) + (b >> 30);  // close to a, either sign
    check_float_ops(as_float(a), as_float(b));
  }
}

// The patterns must match exactly here, NaN included: negation flips the sign bit and leaves the
// payload alone.
TEST(SoftFloat, Negation) {
  for (double x : double_edges()) EXPECT_EQ(bits(-x), softfp::__negdf2(bits(x)));
  for (float x : float_edges()) EXPECT_EQ(bits(-x), softfp::__negsf2(bits(x)));
}

// Each comparison routine as the compiler tests its result.
template <typename T, typename B>
void check_compare(T x, T y, B a, B b, int (*eq)(B, B), int (*ne)(B, B), int (*lt)(B, B),
                   int (*le)(B, B), int (*gt)(B, B), int (*ge)(B, B), int (*un)(B, B)) {
  // The sign of the result carries the answer, so NaN needs a different result from different
  // routines. For x = NaN every ordered comparison is false: lt must then not be negative, while
  // ge must be negative, le positive and gt not positive. eq and ne must both be nonzero.
  EXPECT_EQ(x == y, eq(a, b) == 0) << x << " == " << y;
  EXPECT_EQ(x != y, ne(a, b) != 0) << x << " != " << y;
  EXPECT_EQ(x < y, lt(a, b) < 0) << x << " < " << y;
  EXPECT_EQ(x <= y, le(a, b) <= 0) << x << " <= " << y;
  EXPECT_EQ(x > y, gt(a, b) > 0) << x << " > " << y;
  EXPECT_EQ(x >= y, ge(a, b) >= 0) << x << " >= " << y;
  EXPECT_EQ(std::isunordered(x, y), un(a, b) != 0) << x << " unordered " << y;
}

TEST(SoftFloat, Comparisons) {
  using namespace softfp;
  for (double x : double_edges())
    for (double y : double_edges())
      check_compare<double, u64>(x, y, bits(x), bits(y), __eqdf2, __nedf2, __ltdf2, __ledf2,
                                 __gtdf2, __gedf2, __unorddf2);
  for (float x : float_edges())
    for (float y : float_edges())
      check_compare<float, u32>(x, y, bits(x), bits(y), __eqsf2, __nesf2, __ltsf2, __lesf2, __gtsf2,
                                __gesf2, __unordsf2);
  // Unrelated patterns would mostly be decided by sign or exponent, so the sweep compares near
  // neighbours, which forces the low fraction bits to decide.
  sweep s;
  for (int i = 0; i < rounds && !HasFailure(); i++) {
    u64 a = s.any(), b = s.near(a);
    check_compare<double, u64>(as_double(a), as_double(b), a, b, __eqdf2, __nedf2, __ltdf2, __ledf2,
                               __gtdf2, __gedf2, __unorddf2);
  }
}

// Narrowing is where rounding can go wrong. 1 + 2^-24 lies halfway between 1 and 1 + 2^-23 and
// goes down to 1, while 1 + 3 * 2^-24 goes up to 1 + 2^-22. 2^-150 is half the smallest float and
// becomes 0, but 2^-150 + 2^-200 becomes 2^-149. Half a unit above the largest float already gives
// infinity.
TEST(SoftFloat, WidenAndNarrow) {
  for (float x : float_edges()) EXPECT_TRUE(same((double)x, softfp::__extendsfdf2(bits(x)))) << x;
  for (double x : double_edges()) EXPECT_TRUE(same((float)x, softfp::__truncdfsf2(bits(x)))) << x;
  // Halfway between two floats: ties go to the even one; one bit more or
  // less decides.  Then the subnormal floats' rounding.
  for (double x : {1.0 + 0x1p-24, 1.0 + 3 * 0x1p-24, 1.0 + 0x1p-24 + 0x1p-52, 0x1p-150, 0x1.8p-149,
                   0x1p-150 + 0x1p-200, 0x1.fffffep127 + 0x1p103, 0x1.fffffep127 + 0x1p104})
    EXPECT_TRUE(same((float)x, softfp::__truncdfsf2(bits(x)))) << std::hexfloat << x;
  sweep s;
  for (int i = 0; i < rounds && !HasFailure(); i++) {
    u64 a = s.any();
    EXPECT_TRUE(same((float)as_double(a), softfp::__truncdfsf2(a)))
        << std::hexfloat << as_double(a);
    // The low half of the same random word serves as a float pattern; widening is exact, so no
    // rounding case is needed for it.
    u32 f = (u32)a;
    EXPECT_TRUE(same((double)as_float(f), softfp::__extendsfdf2(f)))
        << std::hexfloat << as_float(f);
  }
}

TEST(SoftFloat, IntegerConversions) {
  // The values near 2^24 test ties: as floats 16777217 becomes 16777216 and 16777219 becomes
  // 16777220. 0x7fffff80 is the largest int a float holds exactly, and 0x7fffffc0 is a tie that
  // goes up to 2^31. The smallest int is written as a difference because 2147483648 does not fit
  // an int literal.
  std::vector<int32_t> ints = {0,          1,          -1,        7,          16777216,
                               16777217,   16777219,   -16777217, 0x7fffffff, -0x7fffffff - 1,
                               0x7fffff80, 0x7fffffc0, 123456789};
  sweep s;
  for (int i = 0; i < 1000; i++) ints.push_back((int32_t)s.any());
  for (int32_t n : ints) {
    EXPECT_TRUE(same((double)n, softfp::__floatsidf(n))) << n;
    EXPECT_TRUE(same((float)n, softfp::__floatsisf(n))) << n;
    // The same 32 bits are read as unsigned: -1 becomes 4294967295, exact as a double and rounded
    // up to 2^32 as a float.
    EXPECT_TRUE(same((double)(uint32_t)n, softfp::__floatunsidf((uint32_t)n))) << n;
    EXPECT_TRUE(same((float)(uint32_t)n, softfp::__floatunsisf((uint32_t)n))) << n;
  }
  // Toward zero where the value fits; past the range it saturates and NaN
  // gives 0.
  for (double x : double_edges()) {
    // NaN is handled apart because converting it to an integer in C++ is undefined, so the host
    // has no answer to compare with.
    if (std::isnan(x)) {
      EXPECT_EQ(0, softfp::__fixdfsi(bits(x)));
      EXPECT_EQ(0u, softfp::__fixunsdfsi(bits(x)));
      continue;
    }
    // The limits are tested before the cast, since a cast of an out-of-range value is undefined on
    // the host. 4294967295.5 gives UINT32_MAX, and a negative value gives 0 as unsigned.
    int32_t sat = x >= 2147483647.0 ? INT32_MAX : x <= -2147483648.0 ? INT32_MIN : (int32_t)x;
    uint32_t usat = x >= 4294967295.0 ? UINT32_MAX : x <= 0 ? 0 : (uint32_t)x;
    EXPECT_EQ(sat, softfp::__fixdfsi(bits(x))) << std::hexfloat << x;
    EXPECT_EQ(usat, softfp::__fixunsdfsi(bits(x))) << std::hexfloat << x;
    float f = (float)x;
    // As a float, 2147483647.0f is 2^31, so the test is against 2^31. The next float below is
    // 2147483520, which the cast can take. Likewise 4294967295.0f is 2^32.
    int32_t fsat = f >= 2147483647.0f ? INT32_MAX : f <= -2147483648.0f ? INT32_MIN : (int32_t)f;
    EXPECT_EQ(fsat, softfp::__fixsfsi(bits(f))) << f;
    uint32_t fusat = f >= 4294967295.0f ? UINT32_MAX : f <= 0 ? 0 : (uint32_t)f;
    EXPECT_EQ(fusat, softfp::__fixunssfsi(bits(f))) << f;
  }
  for (int i = 0; i < rounds && !HasFailure(); i++) {
    double x = std::ldexp((double)(int64_t)s.any(), -(int)(s.any() % 64));  // mostly within range
    // Values outside the range are skipped here, because saturation was checked above and the
    // host's cast is undefined for them.
    if (std::fabs(x) < 2147483647.0) {
      EXPECT_EQ((int32_t)x, softfp::__fixdfsi(bits(x))) << std::hexfloat << x;
    }
    // The lower bound is -1, not 0: a value such as -0.75 truncates to 0, which the host's cast
    // defines.
    if (x > -1 && x < 4294967295.0) {
      EXPECT_EQ((uint32_t)x, softfp::__fixunsdfsi(bits(x))) << std::hexfloat << x;
    }
  }
}

}  // namespace
