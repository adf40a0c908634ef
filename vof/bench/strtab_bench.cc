// ELF string-table building at symbol-table sizes: names shaped like a C
// program's (module prefixes, common verbs and objects at the end, statics
// that are the tails of globals), added to the builder as the output symbol
// table adds them, then the table fixed with tails shared and every offset
// asked for.  Prints the time of each half, best of a few rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "vof/elf/elf_vof.h"

namespace {

constexpr int rounds = 5;

using clock_type = std::chrono::steady_clock;

std::vector<std::string> symbol_names(size_t count) {
  static const char *subjects[] = {"buffer", "parser", "table",  "list",  "queue",
                                   "stream", "config", "device", "timer", "packet",
                                   "symbol", "string", "vector", "cache", "socket",
                                   "record", "event",  "task",   "node",  "entry"};
  static const char *verbs[] = {"init",  "free",   "read",   "write",  "get",   "set",
                                "find",  "insert", "remove", "update", "reset", "count",
                                "open",  "close",  "flush",  "lookup", "next",  "size",
                                "clear", "copy",   "parse",  "print",  "check", "grow"};
  static const char *objects[] = {"entry", "value", "name", "item",
                                  "block", "slot",  "key",  "state"};
  std::vector<std::string> names;
  names.reserve(count);
  for (size_t k = 0; names.size() < count; ++k) {
    std::string verb = verbs[(k / 20) % 24];
    std::string object = objects[k % 8];
    std::string name = subjects[k % 20] + std::to_string(k / 480) + "_" + verb;
    if (k % 3 == 1) name += "_" + object;
    names.push_back(name);
    // Statics of the same file: the verb and object alone, a tail of some.
    if (k % 97 == 5 && names.size() < count) names.push_back(verb + "_" + object);
  }
  return names;
}

}  // namespace

int main() {
  std::printf("%9s %12s %14s %14s\n", "names", "table bytes", "add (ms)", "finalize (ms)");
  for (size_t count : {size_t(25000), size_t(100000), size_t(400000)}) {
    std::vector<std::string> names = symbol_names(count);
    double best_add = 1e30, best_fix = 1e30;
    uint64_t size = 0;
    for (int round = 0; round < rounds; ++round) {
      vof_elf_strtab *tab = vof_elf_strtab_new();
      if (!tab) return 1;
      std::vector<uint64_t> slots(names.size());
      auto t0 = clock_type::now();
      for (size_t i = 0; i < names.size(); ++i)
        slots[i] = vof_elf_strtab_add(tab, names[i].c_str(), false);
      auto t1 = clock_type::now();
      vof_elf_strtab_finalize(tab);
      uint64_t check = 0;
      for (uint64_t slot : slots) check += vof_elf_strtab_offset(tab, slot);
      auto t2 = clock_type::now();
      size = vof_elf_strtab_size(tab);
      vof_elf_strtab_free(tab);
      if (check == 0) return 1;
      best_add = std::min(best_add, std::chrono::duration<double, std::milli>(t1 - t0).count());
      best_fix = std::min(best_fix, std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    std::printf("%9zu %12llu %14.1f %14.1f\n", names.size(), static_cast<unsigned long long>(size),
                best_add, best_fix);
  }
  return 0;
}
