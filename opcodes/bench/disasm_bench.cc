// Throughput of the SPARC printer over a large buffer of instruction words
// drawn from the rows a machine accepts (sparc, the LEON3 case, and m8, whose
// visual-instruction bucket is the longest), free fields random.  Prints
// millions of instructions per second for each machine.  Argument: rounds
// over the buffer (default 20).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "opcodes/bench/random_words.h"
#include "opcodes/dis_asm.h"

namespace {

int discard(void *, const char *, ...) { return 0; }

double minsns_per_second(uint64_t mach, int rounds) {
  const size_t count = 1 << 16;
  std::vector<uint8_t> bytes = sparc_random_words(count, mach);
  disassemble_info info;
  setup_disassemble_info(&info, nullptr, discard);
  info.arch = disasm_arch_sparc;
  info.mach = mach;
  info.endian = disasm_endian_big;
  info.buffer = bytes.data();
  info.buffer_address = 0x40000000;
  info.buffer_byte_count = bytes.size();
  // Summed so that the calls cannot be dropped.
  volatile int sink = 0;
  auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r)
    for (uint64_t a = info.buffer_address; a < info.buffer_address + bytes.size(); a += 4)
      sink = sink + sparc_disassemble_one(a, &info);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return double(count) * rounds / took.count() / 1e6;
}

}  // namespace

int main(int argc, char **argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
  if (rounds <= 0) {
    std::fprintf(stderr, "usage: disasm_bench [ROUNDS]\n");
    return 2;
  }
  for (uint64_t mach : {uint64_t(1), uint64_t(22)})
    std::printf("machine %2llu: %.2f M instructions/s\n", static_cast<unsigned long long>(mach),
                minsns_per_second(mach, rounds));
  return 0;
}
