// Speed of unwinding: a fake stack 10 000 frames deep, each frame's
// caller registers saved in memory as a prologue analyser reports them,
// walked from the innermost frame to the outermost after every flush of
// the frame cache.  Frames unwound per second.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/unwind_values.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/inferior/zekthread.h"
#include "zek/tests/thread_fake.h"
#include "zek/tests/thread_fake.h"
#include "zek/target/target.h"
#include "zek/tests/test_target.h"
#include "zek/top/top.h"
#include "zek/value/value.h"

namespace {

int depth = 10000;
constexpr CORE_ADDR stack_base = 0x100000;
constexpr CORE_ADDR save_base = 0x800000;
constexpr CORE_ADDR save_size = 4 * 128;

CORE_ADDR stack_of(int level) { return stack_base + 0x60 * static_cast<CORE_ADDR>(level); }
CORE_ADDR save_of(int level) { return save_base + save_size * static_cast<CORE_ADDR>(level); }
CORE_ADDR pc_of(int level) { return 0x4000 + 0x40 * static_cast<CORE_ADDR>(level % 64); }

// Flat memory from save_base on, and the innermost registers.
class bench_target : public zektest::test_layer_with_registers {
 public:
  bench_target() : memory(save_size * static_cast<CORE_ADDR>(depth + 1)) {}
  target_xfer_status xfer_partial(target_object, const char *, uint8_t *readbuf,
                                  const uint8_t *writebuf, uint64_t offset, uint64_t len,
                                  uint64_t *xfered_len) override {
    if (offset < save_base || offset - save_base >= memory.size()) return TARGET_XFER_E_IO;
    uint64_t n = std::min<uint64_t>(len, memory.size() - (offset - save_base));
    if (readbuf) std::memcpy(readbuf, &memory[offset - save_base], n);
    if (writebuf) std::memcpy(&memory[offset - save_base], writebuf, n);
    *xfered_len = n;
    return TARGET_XFER_OK;
  }
  void fetch_registers(regcache *regs, int) override {
    uint8_t zero[8] = {};
    for (int r = 0; r < SPARC32_NUM_REGS; ++r) regs->supply_raw_register(r, zero);
    put_word(regs, SPARC32_PC_REGNUM, pc_of(0));
    put_word(regs, SPARC_SP_REGNUM, stack_of(0));
  }
  void put(CORE_ADDR addr, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      memory[addr - save_base + static_cast<CORE_ADDR>(i)] =
          static_cast<uint8_t>(v >> (24 - 8 * i));
  }
  std::vector<uint8_t> memory;

 private:
  static void put_word(regcache *regs, int regnum, CORE_ADDR v) {
    uint8_t b[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                    static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    regs->supply_raw_register(regnum, b);
  }
};

void bench_this_id(frame_info *frame, void **, frame_id *id) {
  int level = get_frame_level(frame);
  if (level < depth) *id = make_frame_id(stack_of(level), pc_of(level));
}

value *bench_prev_register(frame_info *frame, void **, int regnum) {
  return unwind_value_in_memory(
      frame, regnum, save_of(get_frame_level(frame)) + 4 * static_cast<CORE_ADDR>(regnum));
}

const frame_unwind bench_unwind = {
    NORMAL_FRAME, default_unwind_stop_reason, bench_this_id, bench_prev_register,
    nullptr,      frame_sniffer_always,       nullptr,       nullptr};

}  // namespace

int main(int argc, char **argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
  if (argc > 2) depth = std::atoi(argv[2]);
  if (rounds < 1 || depth < 1) return 2;
  // The built-in unwinders and the frame-cache answers, as the program has.
  install_all_units();
  std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  prepend_frame_unwinder(arch.get(), &bench_unwind);
  set_target_zekarch(arch.get());
  bench_target target;
  for (int level = 0; level < depth; ++level) {
    target.put(save_of(level) + 4 * SPARC32_PC_REGNUM, static_cast<uint32_t>(pc_of(level + 1)));
    target.put(save_of(level) + 4 * SPARC_SP_REGNUM, static_cast<uint32_t>(stack_of(level + 1)));
  }
  scoped_top_target top(&target);
  zektest::scoped_fake_thread thread;

  long frames = 0;
  auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round) {
    reinit_frame_cache();
    for (frame_info *f = get_current_frame(); f != nullptr; f = get_prev_frame(f)) ++frames;
    value_chain_release_all();
  }
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  // The outermost frame carries the outer id: depth + 1 frames a round.
  std::printf("%d rounds of a %d-frame stack: %.0f frames/s (%.1f ms a round)\n", rounds, depth,
              double(frames) / took.count(), took.count() * 1e3 / rounds);
  reinit_frame_cache();
  return frames == static_cast<long>(rounds) * (depth + 1) ? 0 : 1;
}
