// The timing loop of the debugger's small benchmarks: millions of calls of
// a function per second of steady-clock time.
#pragma once

#include <chrono>

template <typename F>
double mcalls_per_second(long n, F &&f) {
  auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < n; ++i) f();
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return double(n) / took.count() / 1e6;
}
