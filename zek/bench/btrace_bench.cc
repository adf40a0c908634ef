// The branch-trace history's rates: turning a trace of many short blocks
// into function segments (calls and returns among 1000 functions of
// 16 instructions), then finding an instruction by number and listing a
// window of ten near the end of that trace, which must not depend on its
// length.
//
//   btrace_bench [instructions]     (default 1000000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "zek/bench/bench_timing.h"
#include "zek/record/btrace.h"
#include "zek/symtab/minsyms.h"

namespace {

constexpr CORE_ADDR base = 0x10000;
constexpr unsigned functions = 1000;
constexpr CORE_ADDR function_size = 64;

}  // namespace

int main(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 1000000;
  // The searches look 20 instructions back from the end.
  if (n < 32) {
    std::fprintf(stderr, "btrace_bench: the count of instructions must be at least 32\n");
    return 2;
  }
  std::vector<minimal_symbol> names(functions);
  std::vector<std::string> texts(functions);
  for (unsigned i = 0; i < functions; ++i) {
    texts[i] = "f" + std::to_string(i);
    names[i].linkage_name = texts[i].c_str();
  }
  // Each function calls the next at its 8th instruction and returns at
  // its last; the trace runs down a chain of calls and back up.
  btrace_code_lookup code;
  code.msym_at = [&names](CORE_ADDR pc) { return &names[(pc - base) / function_size]; };
  code.function_at = [](CORE_ADDR) -> symbol * { return nullptr; };
  code.function_start = [](CORE_ADDR pc) { return pc - (pc - base) % function_size; };
  code.insn_length = [](CORE_ADDR) { return 4; };
  code.classify = [](CORE_ADDR pc) {
    CORE_ADDR at = (pc - base) % function_size;
    return at == 28 ? BTRACE_INSN_CALL : at == 60 ? BTRACE_INSN_RETURN : BTRACE_INSN_OTHER;
  };
  btrace_set_lookup(&code);

  // Blocks, oldest first, then handed over newest first: down the chain
  // [start, call] and back up [after call, return], 8 instructions each.
  btrace_data data;
  data.format = BTRACE_FORMAT_BTS;
  long insns = 0;
  while (insns < n) {
    for (unsigned f = 0; f < functions && insns < n; ++f, insns += 8) {
      CORE_ADDR start = base + f * function_size;
      data.blocks.push_back({start, start + 28});
    }
    for (unsigned f = functions; f-- > 0 && insns < n; insns += 8) {
      CORE_ADDR start = base + f * function_size;
      data.blocks.push_back({start + 32, start + 60});
    }
  }
  std::vector<btrace_block> newest_first(data.blocks.rbegin(), data.blocks.rend());
  data.blocks = std::move(newest_first);

  btrace_thread_info bt;
  auto start = std::chrono::steady_clock::now();
  btrace_compute_trace(&bt, &data, nullptr);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  btrace_insn_iterator end;
  btrace_insn_end(&end, &bt);
  unsigned last = btrace_insn_number(&end);
  std::printf(
      "compute: %u instructions in %zu segments, %.2f s, %.2f M instructions/s, "
      "%.0f k segments/s\n",
      last, bt.functions.size(), took.count(), last / took.count() / 1e6,
      bt.functions.size() / took.count() / 1e3);

  // Near the end: find a number, then a window of ten back from it.
  unsigned target = last - 20;
  double find = mcalls_per_second(1000000, [&] {
    btrace_insn_iterator it;
    if (!btrace_find_insn_by_number(&it, &bt, target)) std::abort();
  });
  double window = mcalls_per_second(1000000, [&] {
    btrace_insn_iterator it = end;
    btrace_insn_iterator begin = it;
    (void)btrace_insn_prev(&begin, 10);
  });
  std::printf("find by number near the end: %.2f M/s; window of ten back from the end: %.2f M/s\n",
              find, window);
  btrace_set_lookup(nullptr);
  return 0;
}
