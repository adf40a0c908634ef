// Throughput of the SPARC printer over a large buffer of instruction words
// drawn from the rows a machine accepts (sparc, the LEON3 case, and m8, whose
// visual-instruction bucket is the longest), free fields random.
#include <benchmark/benchmark.h>

#include <vector>

#include "opcodes/bench/random_words.h"
#include "opcodes/dis_asm.h"

namespace {

int discard(void *, const char *, ...) { return 0; }

void BM_DisassembleSparc(benchmark::State &state) {
  const size_t count = 1 << 16;
  const uint64_t mach = static_cast<uint64_t>(state.range(0));
  std::vector<uint8_t> bytes = sparc_random_words(count, mach);
  disassemble_info info;
  setup_disassemble_info(&info, nullptr, discard);
  info.arch = disasm_arch_sparc;
  info.mach = mach;
  info.endian = disasm_endian_big;
  info.buffer = bytes.data();
  info.buffer_address = 0x40000000;
  info.buffer_byte_count = bytes.size();
  for (auto _ : state) {
    for (uint64_t a = info.buffer_address; a < info.buffer_address + bytes.size(); a += 4)
      benchmark::DoNotOptimize(sparc_disassemble_one(a, &info));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}
BENCHMARK(BM_DisassembleSparc)->Arg(1)->Arg(22)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
