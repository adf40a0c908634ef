// The timing loop of the debugger's small benchmarks: calls of a function
// per second of steady-clock time.
#pragma once

#include <chrono>

// F is called with the call's number, 0 to N - 1.
template <typename F>
double per_second(long n, F &&f) {
  auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < n; ++i) f(i);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return double(n) / took.count();
}

template <typename F>
double mcalls_per_second(long n, F &&f) {
  return per_second(n, [&](long) { f(); }) / 1e6;
}
