// Creating breakpoints by line location on a large program: loads PROGRAM (the
// generated program of bench/build_symbols_program.sh), picks COUNT of its
// functions fF_K and runs "break fF_K" for each, printing the processor
// time per creation of each tenth of the run.  Flat figures across the
// tenths show that no step of a creation walks every earlier breakpoint
// more than once.
//   breakpoint_bench PROGRAM [COUNT]
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "zek/bench/bench_debugger.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/symtab/minsyms.h"

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [COUNT]\n", argv[0]);
    return 2;
  }
  size_t count = argc > 2 ? static_cast<size_t>(std::atoi(argv[2])) : 1000;
  string_file &out = start_bench_debugger();
  execute_command((std::string("file ") + argv[1]).c_str(), 0);

  // Every other function, so that the breakpoints spread over the units.
  std::vector<std::string> names;
  for (int file = 0; file < 100 && names.size() < count; ++file)
    for (int k = 0; k < 200 && names.size() < count; k += 2) {
      std::string name = "f" + std::to_string(file) + "_" + std::to_string(k);
      if (lookup_minimal_symbol_by_name(name.c_str()).minsym != nullptr) names.push_back(name);
    }
  if (names.size() < count) {
    std::fprintf(stderr, "only %zu functions in %s\n", names.size(), argv[1]);
    return 1;
  }

  size_t tenth = count / 10 ? count / 10 : 1;
  std::clock_t total = 0;
  std::printf("%zu breakpoints; microseconds per creation by tenth:", count);
  for (size_t done = 0; done < count;) {
    size_t end = std::min(count, done + tenth);
    std::clock_t start = std::clock();
    for (; done < end; ++done) execute_command(("break " + names[done]).c_str(), 0);
    std::clock_t spent = std::clock() - start;
    total += spent;
    std::printf(" %.1f",
                static_cast<double>(spent) * 1e6 / CLOCKS_PER_SEC / static_cast<double>(tenth));
    out.clear();
  }
  std::printf("\ntotal %.1f ms\n", static_cast<double>(total) * 1e3 / CLOCKS_PER_SEC);
  if (breakpoint_by_number(static_cast<int>(count)) == nullptr) {
    std::fprintf(stderr, "breakpoint %zu was not made\n", count);
    return 1;
  }
  return 0;
}
