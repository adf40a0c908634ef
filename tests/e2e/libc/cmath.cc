// The overloads <cmath> adds for C++: abs of each floating type, the long
// double forms, and arguments of integer type taken as double (mixed
// floating types as the widest).  Each call here names the type its result
// has; without those overloads most of them are ambiguous.
#include <cmath>
#include <cstdio>

template <class T>
static const char *kind(T) {
  return "other";
}
static const char *kind(bool) { return "bool"; }
static const char *kind(int) { return "int"; }
static const char *kind(long) { return "long"; }
static const char *kind(float) { return "float"; }
static const char *kind(double) { return "double"; }
static const char *kind(long double) { return "long double"; }

#define SHOW(e) std::printf("%-22s %-11s %g\n", #e, kind(e), static_cast<double>(e))

int main() {
  SHOW(std::abs(-2.25));
  SHOW(std::abs(2.5f));
  SHOW(std::abs(-1.5L));
  SHOW(std::abs(-3));
  SHOW(std::abs(-4L));
  SHOW(std::fabs(-6));
  SHOW(std::sqrt(2));
  SHOW(std::sqrt(2.25f));
  SHOW(std::sqrt(6.25L));
  SHOW(std::pow(2, 10));
  SHOW(std::pow(2.0f, 3));
  SHOW(std::pow(2.0f, 0.5f));
  SHOW(std::pow(2.0L, 3));
  SHOW(std::floor(5));
  SHOW(std::floor(-2.5L));
  SHOW(std::hypot(3, 4));
  SHOW(std::hypot(3.0f, 4.0f));
  SHOW(std::fmax(1, 2.5L));
  SHOW(std::fma(2, 3, 1.0f));
  SHOW(std::atan2(0, 1));
  SHOW(std::ldexp(3, 2));
  SHOW(std::ilogb(8));
  SHOW(std::lround(2.5L));
  SHOW(std::isnan(1));
  SHOW(std::isnan(std::nan("")));
  SHOW(std::isinf(1.0L / 0));
  SHOW(std::signbit(-7));
  SHOW(std::isless(1, 2.0f));
  SHOW(std::fpclassify(0) == FP_ZERO);
  return 0;
}
