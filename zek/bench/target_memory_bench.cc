// Reading a large section of an executable through the target stack, the
// way "x" does (4-byte reads in address order), once straight from the
// exec target and once through the data cache; prints bytes per second.
//   target_memory_bench PROGRAM [SECTION]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "vof/section.h"
#include "vof/vof.h"
#include "zek/inferior/zekthread.h"
#include "zek/target/dcache.h"
#include "zek/target/exec.h"
#include "zek/target/target.h"
#include "zek/top/main.h"

namespace {

double read_section(CORE_ADDR start, CORE_ADDR end, int (*reader)(CORE_ADDR, zek_byte *, size_t),
                    int passes) {
  zek_byte buf[4];
  auto t0 = std::chrono::steady_clock::now();
  for (int p = 0; p < passes; ++p)
    for (CORE_ADDR a = start; a + 4 <= end; a += 4)
      if (reader(a, buf, 4) != 0) {
        std::fprintf(stderr, "read failed at 0x%llx\n", static_cast<unsigned long long>(a));
        return 0;
      }
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - t0;
  return double(end - start) * passes / took.count();
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [SECTION]\n", argv[0]);
    return 2;
  }
  const char *section = argc > 2 ? argv[2] : ".data";
  zek_initialize_modules();
  exec_file_attach(argv[1], 0);
  const target_section *found = nullptr;
  for (const target_section &s : current_target_sections().sections)
    if (std::strcmp(s.the_section->name, section) == 0) found = &s;
  if (found == nullptr) {
    std::fprintf(stderr, "no section %s\n", section);
    return 1;
  }
  std::printf("%s: %llu bytes\n", section,
              static_cast<unsigned long long>(found->endaddr - found->addr));
  double plain = read_section(found->addr, found->endaddr, target_read_memory_exact, 3);
  // The cache serves a live thread's stack reads; the exec target fills it.
  inferior_ptid = ptid_t{1, 0, 0};
  double cached = read_section(found->addr, found->endaddr, target_read_stack_memory, 3);
  std::printf("exec target: %.1f MB/s\nthrough the data cache: %.1f MB/s\n", plain / 1e6,
              cached / 1e6);
  return 0;
}
