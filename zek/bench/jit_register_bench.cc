// JIT registration throughput: N code entries, each an ELF image of one
// function in a flat fake target memory, registered one event at a time
// (as a JIT that registers each function it emits), then unregistered one
// at a time; several N show whether the cost per entry grows with N.
//
//   jit_register_bench [N...]     (default 250 500 1000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "zek/arch/arch.h"
#include "zek/compile/jit_register.h"
#include "zek/dwarf/read.h"
#include "zek/support/ui.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/objfiles.h"

namespace {

using clock_type = std::chrono::steady_clock;

constexpr uint64_t entries_base = 0x10000;
constexpr uint64_t images_base = 0x100000;
constexpr uint64_t image_stride = 0x400;

void put_word(std::vector<uint8_t> &mem, uint64_t at, uint32_t w) {
  for (int i = 0; i < 4; ++i) mem[at + i] = static_cast<uint8_t>(w >> (24 - 8 * i));
}

double seconds_since(clock_type::time_point start) {
  return std::chrono::duration<double>(clock_type::now() - start).count();
}

void run(zekarch *arch, unsigned n) {
  std::vector<std::string> images;
  for (unsigned i = 0; i < n; ++i) {
    testsupport::ElfBuilder b(true, 2, 1);
    int text = b.add_progbits(".text", 6, testsupport::ElfBuilder::words({0x81c3e008, 0x01000000}));
    b.add_symbol({"jitted_" + std::to_string(i), 0, 8, 1, 2, 0, static_cast<uint16_t>(text)});
    images.push_back(b.build().as_string());
  }
  std::vector<uint8_t> mem(images_base + image_stride * n, 0);
  for (unsigned i = 0; i < n; ++i) {
    uint64_t entry = entries_base + 24 * i, image = images_base + image_stride * i;
    if (images[i].size() > image_stride) {
      std::fprintf(stderr, "image too large\n");
      std::exit(1);
    }
    std::copy(images[i].begin(), images[i].end(), mem.begin() + static_cast<long>(image));
    put_word(mem, entry + 8, static_cast<uint32_t>(image));
    put_word(mem, entry + 20, static_cast<uint32_t>(images[i].size()));
  }
  jit_memory_reader read = [&mem](uint64_t addr, uint8_t *buf, size_t len) {
    if (addr > mem.size() || len > mem.size() - addr) return false;
    std::copy(mem.begin() + static_cast<long>(addr), mem.begin() + static_cast<long>(addr + len),
              buf);
    return true;
  };
  jit_descriptor d;
  d.version = 1;
  clock_type::time_point start = clock_type::now();
  d.action_flag = 1;
  for (unsigned i = 0; i < n; ++i) {
    d.relevant_entry = entries_base + 24 * i;
    jit_perform_action(arch, read, d);
  }
  double registered = seconds_since(start);
  start = clock_type::now();
  d.action_flag = 2;
  for (unsigned i = 0; i < n; ++i) {
    d.relevant_entry = entries_base + 24 * i;
    jit_perform_action(arch, read, d);
  }
  double unregistered = seconds_since(start);
  std::printf("%5u entries: register %.3f s (%.0f entries/s), unregister %.3f s (%.0f entries/s)\n",
              n, registered, n / registered, unregistered, n / unregistered);
}

}  // namespace

int main(int argc, char **argv) {
  ui console(stdin, stdout, stderr);
  set_current_ui(&console);
  main_ui = &console;
  _initialize_objfiles();
  _initialize_elfread();
  _initialize_dwarf2_read();
  std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  std::vector<unsigned> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(static_cast<unsigned>(std::atoi(argv[i])));
  if (sizes.empty()) sizes = {250, 500, 1000};
  for (unsigned n : sizes) run(arch.get(), n);
  return 0;
}
