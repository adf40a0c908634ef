// Speed of the C++ name utilities that symbol lookup runs per symbol: the
// search-name hash, the first scope component, the canonical spelling of a
// plain identifier (the quick check) and of a qualified function name (a
// parse and a print).  Prints thousands of calls per second.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "zek/lang/cp_support.h"

namespace {

template <typename F>
double kcalls_per_second(long n, F &&f) {
  auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < n; ++i) f();
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return double(n) / took.count() / 1e3;
}

}  // namespace

int main(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 200000;
  const char *qualified =
      "ns::detail::C<int, char*>::method(long, std::pair<int, int> const&) const";
  unsigned sink = 0;
  std::printf("hash of a qualified name:        %10.0f k/s\n",
              kcalls_per_second(n, [&] { sink += cxx_search_name_hash(qualified); }));
  std::printf("first component:                 %10.0f k/s\n",
              kcalls_per_second(n, [&] { sink += cp_first_component_length(qualified); }));
  std::printf("canonical plain identifier:      %10.0f k/s\n",
              kcalls_per_second(n, [&] { sink += cp_canonical_name_string("value_1").size(); }));
  std::printf("canonical qualified function:    %10.0f k/s\n", kcalls_per_second(n / 20, [&] {
                sink += cp_canonical_name_string(qualified).size();
              }));
  // The sum keeps every call; printing it keeps the sum.
  std::printf("(%u)\n", sink);
  return 0;
}
