// The full record log's append and limit paths: instruction groups added
// at the end of an unlimited log, and the same with a small limit, where
// every new group drops the oldest from the head of the list.
//
//   record_log_bench [groups]     (default 1000000)
#include <cstdio>
#include <cstdlib>

#include "zek/bench/bench_timing.h"
#include "zek/record/record_full_log.h"

int main(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 1000000;
  record_full_log_state &s = record_full_log();
  s.stop_at_limit = false;

  // A write at address 0 logs a group of one end entry, without memory.
  s.insn_max_num = 0xffffffffu;
  double append = mcalls_per_second(n, [] { (void)record_full_log_memory_change(0, 4); });
  std::printf("append, unlimited log:    %7.2f M groups/s (%u in the log)\n", append, s.insn_num);
  record_full_reset_log();

  s.insn_max_num = 1000;
  double dropping = mcalls_per_second(n, [] { (void)record_full_log_memory_change(0, 4); });
  std::printf("append, limit 1000:       %7.2f M groups/s (%u in the log)\n", dropping, s.insn_num);
  record_full_reset_log();
  return 0;
}
