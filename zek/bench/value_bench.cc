// Speed of value arithmetic: a 30-term integer sum as an expression would
// compute it (each step a new value on the chain, the chain released after
// each sum as a command's end does), and the number round trip.  Prints
// millions of operations per second.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "zek/arch/arch.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_scalar.h"

namespace {

template <typename F>
double mops_per_second(long n, F &&f) {
  auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < n; ++i) f();
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return double(n) / took.count() / 1e6;
}

}  // namespace

int main(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 200000;
  auto arch = zekarch_create_sparc32();
  const builtin_types *bt = arch_builtin_types(arch.get());
  LONGEST sink = 0;

  double sums = mops_per_second(n, [&] {
    scoped_value_mark mark;
    value *acc = value_from_integer(bt->bt_int, 1);
    for (int term = 1; term < 30; ++term)
      acc = value_binary_op(acc, value_from_integer(bt->bt_int, term), BINOP_ADD);
    sink += value_to_longest(acc);
  });
  std::printf("30-term integer sums: %.3f M/s (%.1f M binary ops/s)\n", sums, sums * 29);

  double mixed = mops_per_second(n * 10, [&] {
    scoped_value_mark mark;
    value *a = value_from_integer(bt->bt_unsigned_int, 7);
    value *b = value_from_integer(bt->bt_long_long, -3);
    sink += value_to_longest(value_binary_op(a, b, BINOP_MUL));
  });
  std::printf("promoted multiply with release: %.3f M/s\n", mixed);

  double round = mops_per_second(n * 10, [&] {
    scoped_value_mark mark;
    sink += value_to_longest(value_from_integer(bt->bt_short, sink & 0x7fff));
  });
  std::printf("make and read a short: %.3f M/s\n", round);

  // Scoped marks over a long chain: each release finds its mark at the end,
  // so 100,000 of them over 100,000 kept values stay linear.
  for (int i = 0; i < 100000; ++i) value_from_integer(bt->bt_int, i);
  double marks = mops_per_second(100000, [&] {
    scoped_value_mark mark;
    sink += value_to_longest(value_from_integer(bt->bt_int, 1));
  });
  std::printf("scoped marks over a 100,000-value chain: %.3f M/s\n", marks);

  value_chain_release_all();
  return sink == 42 ? 1 : 0;
}
