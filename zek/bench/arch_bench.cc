// Speed of architecture lookups: a completed info record that finds the
// architecture the SPARC family made before (the cached path every
// re-selection takes), and a plain member getter.  Millions per second.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "zek/arch/arch_utils.h"
#include "zek/arch/sparc_tdep.h"

namespace {

template <typename F>
double mcalls_per_second(long n, F &&f) {
  auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < n; ++i) f();
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return double(n) / took.count() / 1e6;
}

}  // namespace

int main(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 2000000;
  _initialize_sparc_tdep();
  zekarch_info info;
  info.byte_order = ZEKARCH_BIG;
  zekarch *first = zekarch_find_by_info(info);
  zekarch *volatile sink = nullptr;
  double lookups = mcalls_per_second(n, [&] { sink = zekarch_find_by_info(info); });
  int volatile bits = 0;
  double getter = mcalls_per_second(n * 10, [&] { bits = zekarch_int_bit(first); });
  std::printf("zekarch_find_by_info, cached: %.2f M/s\n", lookups);
  std::printf("zekarch_int_bit:              %.1f M/s\n", getter);
  return sink == first && bits == 32 ? 0 : 1;
}
