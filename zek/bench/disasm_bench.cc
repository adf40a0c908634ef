// Speed of the disassembly front end: 65,536 instruction words of machine
// sparc (random rows the LEON3 accepts, free fields random, as the
// printer's own benchmark draws them) in a memory image behind the target
// stack, printed one by one into a string stream and as listing lines
// through the output builder.  Millions of instructions per second.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "opcodes/bench/random_words.h"
#include "zek/arch/arch.h"
#include "zek/arch/disasm.h"
#include "zek/support/cli_out.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/target/target.h"
#include "zek/tests/test_target.h"
#include "zek/top/top.h"
#include "zek/support/ui.h"

namespace {

constexpr uint64_t base = 0x40000000;

class image_target : public zektest::test_layer {
 public:
  explicit image_target(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
  target_xfer_status xfer_partial(target_object, const char *, uint8_t *readbuf, const uint8_t *,
                                  uint64_t offset, uint64_t len, uint64_t *xfered_len) override {
    if (!readbuf || offset < base || offset - base >= m_bytes.size()) return TARGET_XFER_E_IO;
    uint64_t n = std::min<uint64_t>(len, m_bytes.size() - (offset - base));
    std::memcpy(readbuf, m_bytes.data() + (offset - base), n);
    *xfered_len = n;
    return TARGET_XFER_OK;
  }

 private:
  std::vector<uint8_t> m_bytes;
};

class counting_file : public ui_file {
 public:
  void write_bytes(const char *, long length) override { bytes += static_cast<size_t>(length); }
  size_t bytes = 0;
};

template <typename F>
double minsns_per_second(size_t count, int rounds, F &&f) {
  auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r) f();
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return double(count) * rounds / took.count() / 1e6;
}

}  // namespace

int main(int argc, char **argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  const size_t count = 1 << 16;
  ui console(stdin, stdout, stderr);
  counting_file sink;
  console.m_zek_stdout = &sink;
  set_current_ui(&console);
  cli_ui_out builder(&sink);
  current_uiout = &builder;
  init_screen_size();
  set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);

  auto arch = zekarch_create_sparc32();
  image_target memory(sparc_random_words(count, 1));
  scoped_top_target top(&memory);
  const uint64_t end = base + 4 * count;

  string_file text;
  double one = minsns_per_second(count, rounds, [&] {
    for (uint64_t a = base; a < end; a += 4) {
      text.clear();
      print_one_instruction(arch.get(), a, &text, nullptr);
    }
  });
  double lines = minsns_per_second(
      count, rounds, [&] { dump_instructions(arch.get(), &builder, base, end, -1, 0, nullptr); });
  double raw = minsns_per_second(count, rounds, [&] {
    dump_instructions(arch.get(), &builder, base, end, -1, DIS_RAW_INSN, nullptr);
  });
  std::printf("print_one_instruction:     %.2f M insns/s\n", one);
  std::printf("listing lines:             %.2f M insns/s\n", lines);
  std::printf("listing lines, raw bytes:  %.2f M insns/s\n", raw);
  std::printf("(%zu bytes of listing)\n", sink.bytes);
  current_uiout = nullptr;
  set_current_ui(nullptr);
  return 0;
}
