// Fuzz target for the JIT registration records over arbitrary target
// memory: the input is the memory from address 0, the descriptor is read
// at 0 and its entry list walked, each entry's image size checked.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/compile/jit_descriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session session;
  session.out.clear();
  session.err.clear();
  std::vector<uint8_t> memory(data, data + size);
  jit_memory_reader read = [&memory](uint64_t addr, uint8_t *buf, size_t len) {
    if (addr > memory.size() || len > memory.size() - addr) return false;
    std::copy(memory.begin() + static_cast<long>(addr),
              memory.begin() + static_cast<long>(addr + len), buf);
    return true;
  };
  for (jit_layout layout : {jit_layout{4, true}, jit_layout{8, false}}) {
    jit_descriptor d;
    if (!jit_read_descriptor(layout, read, 0, &d)) continue;
    try {
      for (const auto &[addr, entry] : jit_code_entries(layout, read, d.first_entry))
        (void)jit_symfile_size_acceptable(layout, entry);
    } catch (const zek_exception &) {
    }
  }
  return 0;
}
