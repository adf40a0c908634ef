// Throughput of the SPARC printer over a large buffer of instruction words
// drawn from the rows a machine accepts (sparc, the LEON3 case, and m8, whose
// visual-instruction bucket is the longest), free fields random.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "opcodes/dis_asm.h"
#include "opcodes/sparc_dis.h"
#include "opcodes/sparc_opcodes.h"

namespace {

int discard(void *, const char *, ...) { return 0; }

std::vector<uint8_t> make_words(size_t count, uint64_t mach) {
  std::vector<const sparc_opcode_entry *> rows;
  for (int i = 0; i < sparc_num_opcodes; ++i)
    if (sparc_opcodes[i].arch_mask & sparc_mach_arch_masks[mach]) rows.push_back(&sparc_opcodes[i]);
  std::mt19937 random(12345);
  std::vector<uint8_t> bytes;
  bytes.reserve(count * 4);
  for (size_t i = 0; i < count; ++i) {
    const sparc_opcode_entry *row = rows[random() % rows.size()];
    uint32_t w = (static_cast<uint32_t>(random()) & ~static_cast<uint32_t>(row->zero_bits)) |
                 static_cast<uint32_t>(row->match_bits);
    bytes.insert(bytes.end(), {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w)});
  }
  return bytes;
}

void BM_DisassembleSparc(benchmark::State &state) {
  const size_t count = 1 << 16;
  const uint64_t mach = static_cast<uint64_t>(state.range(0));
  std::vector<uint8_t> bytes = make_words(count, mach);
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
