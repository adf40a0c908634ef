// The run time's complex division, built for the host: finite quotients
// against the host's own complex division (a table of values whose squares
// overflow or underflow, then a seeded sweep), and the infinities, zeros and
// NaN of C's recovery rules bit for bit, written out by hand.  Any NaN
// matches any NaN, since the default NaN's bits differ between machines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

extern "C" {
void divide(const double in[4], double out[2]);
void divide_float(const float in[4], float out[2]);
void host_divide(const double in[4], double out[2]);
}

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();
const float finf = std::numeric_limits<float>::infinity();
const float fnan = std::numeric_limits<float>::quiet_NaN();

template <typename T>
bool same_bits(T expected, T got) {
  if (std::isnan(expected)) return std::isnan(got);
  return std::memcmp(&expected, &got, sizeof expected) == 0;
}

// Ours within TOLERANCE of the host's quotient, measured on the complex
// magnitude: one part alone may lose all its digits to cancellation in
// either computation.
template <typename T>
::testing::AssertionResult close(const T in[4], const T expected[2], const T got[2],
                                 double tolerance) {
  double error =
      std::hypot(double(got[0]) - double(expected[0]), double(got[1]) - double(expected[1]));
  if (error <= tolerance * std::hypot(double(expected[0]), double(expected[1])))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << std::hexfloat << "(" << in[0] << ", " << in[1] << ") / (" << in[2] << ", " << in[3]
         << "): expected (" << expected[0] << ", " << expected[1] << "), got (" << got[0] << ", "
         << got[1] << ")";
}

// A random value of random sign with a binary exponent in [-range, range],
// zero one time in sixteen.
template <typename T>
T random_value(std::mt19937_64 &rng, int range) {
  if (rng() % 16 == 0) return T(0);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-range, range);
  double v = std::ldexp(mantissa(rng), exponent(rng));
  return T(rng() % 2 ? -v : v);
}

const double edge_quotients[][4] = {
    {1, 2, 3, 4},
    {-5, 0.25, 0, 2},
    {7, -3, 1e-3, 0},
    {1e300, 1e300, 1e300, 1e300},  // the divisor's squares overflow
    {1e300, -2e300, 3e299, 1e300},
    {1e-200, 1e-200, 1e-310, 2e-310},  // ... or underflow
    {1e-300, 2e-300, 3e-300, 4e-300},
    {0x1p-100, 0x1p-90, 0x1p-1074, 0x1p-1073},  // subnormal divisors
    {0, 0, 5, -6},
};

TEST(ComplexDivision, EdgeFiniteQuotientsMatchTheHost) {
  for (const auto &in : edge_quotients) {
    double expected[2], got[2];
    host_divide(in, expected);
    divide(in, got);
    EXPECT_TRUE(close(in, expected, got, 8 * std::numeric_limits<double>::epsilon()));
  }
}

TEST(ComplexDivision, RandomFiniteQuotientsMatchTheHost) {
  std::mt19937_64 rng(20261229);
  for (int i = 0; i < 20000; ++i) {
    // Divisors far enough from 1 that their squares leave the range.
    double in[4] = {random_value<double>(rng, 300), random_value<double>(rng, 300),
                    random_value<double>(rng, 700), random_value<double>(rng, 700)};
    if (in[2] == 0 && in[3] == 0) in[2] = 1;
    double expected[2], got[2];
    host_divide(in, expected);
    divide(in, got);
    ASSERT_TRUE(close(in, expected, got, 8 * std::numeric_limits<double>::epsilon()));
  }
}

TEST(ComplexDivision, RandomFloatQuotientsMatchTheHost) {
  std::mt19937_64 rng(1229);
  for (int i = 0; i < 20000; ++i) {
    float in[4] = {random_value<float>(rng, 30), random_value<float>(rng, 30),
                   random_value<float>(rng, 90), random_value<float>(rng, 90)};
    if (in[2] == 0 && in[3] == 0) in[2] = 1;
    const double wide[4] = {in[0], in[1], in[2], in[3]};
    double exact[2];
    host_divide(wide, exact);
    float expected[2] = {float(exact[0]), float(exact[1])}, got[2];
    divide_float(in, got);
    ASSERT_TRUE(close(in, expected, got, 4 * std::numeric_limits<float>::epsilon()));
  }
}

template <typename T>
struct Case {
  T a, b, c, d;  // (a + bi) / (c + di)
  T x, y;        // the quotient's parts
};

const Case<double> double_cases[] = {
    // Over zero: infinite, unless the dividend is all NaN or zero.
    {1, 2, 0, 0, inf, inf},
    {1, 2, -0.0, 0, -inf, -inf},
    {inf, 0, 0, 0, inf, nan},
    {nan, 1, 0, 0, nan, inf},
    {0, 0, 0, 0, nan, nan},
    // Infinite over finite: infinite.
    {inf, nan, 1, 1, inf, -inf},
    {inf, inf, 2, 0, inf, inf},
    {-inf, 1, 0, 1, nan, inf},  // one part infinite already: no recovery
    // Finite over infinite: zero, signed as the quotient.
    {1, 1, inf, nan, 0, 0},
    {1, 1, -inf, 0, -0.0, -0.0},
    {-2, 3, 0, -inf, -0.0, -0.0},
    // No value to recover.
    {nan, nan, 1, 1, nan, nan},
    {1, 1, nan, 0, nan, nan},
    {inf, inf, inf, inf, nan, nan},
    // Quotients beyond the range, and into the subnormals.
    {0x1p1000, 0x1p1000, 0x1p-1000, 0x1p-1000, inf, 0},
    {0x1p-1000, 0x1p-1000, 0x1p1000, 0, 0, 0},
    {1, 0, 0x1p1023, 0, 0x1p-1023, 0},
    {0x1.0000000000a8p-10, 0, 0x1p1023, 0, 0x1.00000000008p-1033, 0},  // rounded once, not twice
    {0x1p-60, 0, 0x1p-1074, 0, 0x1p1014, 0},
    {3, 4, 0x1p-1074, 0, inf, inf},
};

const Case<float> float_cases[] = {
    {1, 2, 0, 0, finf, finf},
    {finf, fnan, 1, 1, finf, -finf},
    {1, 1, -finf, 0, -0.0f, -0.0f},
    {fnan, fnan, 1, 1, fnan, fnan},
    {0x1p100f, 0x1p100f, 0x1p-100f, 0x1p-100f, finf, 0},  // past float's range, not double's
    {0x1p-100f, 0, 0x1p40f, 0, 0x1p-140f, 0},
};

template <typename T, typename F>
void check_cases(const Case<T> *cases, size_t count, F divide_one) {
  for (size_t i = 0; i < count; ++i) {
    const Case<T> &k = cases[i];
    const T in[4] = {k.a, k.b, k.c, k.d};
    T got[2];
    divide_one(in, got);
    EXPECT_TRUE(same_bits(k.x, got[0]) && same_bits(k.y, got[1]))
        << std::hexfloat << "(" << k.a << ", " << k.b << ") / (" << k.c << ", " << k.d
        << "): expected (" << k.x << ", " << k.y << "), got (" << got[0] << ", " << got[1] << ")";
  }
}

TEST(ComplexDivision, InfinitiesZerosAndNaN) {
  check_cases(double_cases, std::size(double_cases), divide);
}

TEST(ComplexDivision, FloatInfinitiesZerosAndNaN) {
  check_cases(float_cases, std::size(float_cases), divide_float);
}

}  // namespace
