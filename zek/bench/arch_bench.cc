// Speed of architecture lookups: a completed info record that finds the
// architecture the SPARC family made before (the cached path every
// re-selection takes), and a plain member getter.  Millions per second.
#include <cstdio>
#include <cstdlib>

#include "zek/arch/arch_utils.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/bench/bench_timing.h"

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
