// FDE lookups: an executable's call-frame information read into the FDE
// table once, then the FDE of 100,000 pseudo-random pcs of its text found
// by binary search, and the CFA rule at as many pcs (lookup plus the run
// of the CIE's and the FDE's programs).
//
//   cfi_bench PROGRAM [LOOKUPS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/frame.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/zek_vof.h"

namespace {

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point start) {
  return std::chrono::duration<double>(clock_type::now() - start).count();
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: cfi_bench PROGRAM [LOOKUPS]\n");
    return 2;
  }
  long lookups = argc > 2 ? std::atol(argv[2]) : 100000;
  _initialize_objfiles();
  _initialize_dwarf2_frame();
  // The architecture is always 32-bit SPARC, whatever program is named, and it must outlive the
  // objfile that points to it.
  std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  vof *handle = zek_vof_open(argv[1], nullptr, -1);
  if (handle == nullptr || !vof_test_format(handle, vof_object)) {
    std::fprintf(stderr, "cfi_bench: cannot read %s\n", argv[1]);
    return 1;
  }
  auto *of = new objfile(handle, argv[1], 0);
  of->arch = arch.get();
  vof_section *text = vof_section_by_name(handle, ".text");
  // An empty section is refused too, because the size is the divisor when the pcs are drawn.
  if (text == nullptr || text->size == 0) {
    std::fprintf(stderr, "cfi_bench: no .text in %s\n", argv[1]);
    return 1;
  }
  auto start = clock_type::now();
  // Timed apart from the searches, so their figures do not include reading the table.
  dwarf2_fde_table *table = build_fde_table(of);
  double build = seconds_since(start);

  // The fixed seed gives the same pcs on every run over the same program, which keeps runs
  // comparable.
  std::mt19937_64 rng(1);
  std::vector<CORE_ADDR> pcs(static_cast<size_t>(lookups));
  // The remainder keeps the offset inside .text and the mask then rounds it down to a multiple of
  // 4: with a size of 0x1000, a draw of 0x1237 becomes 0x237 and then 0x234.
  for (CORE_ADDR &pc : pcs) pc = text->vma + (rng() % text->size & ~uint64_t(3));
  long found = 0;
  start = clock_type::now();
  for (CORE_ADDR pc : pcs) {
    // The search takes the pc by pointer, so it gets a copy and the list stays unchanged for the
    // CFA pass.
    CORE_ADDR at = pc;
    found += dwarf2_frame_find_fde(&at, nullptr) != nullptr;
  }
  double find = seconds_since(start);
  long rules = 0;
  start = clock_type::now();
  for (CORE_ADDR pc : pcs) {
    int regnum;
    LONGEST offset;
    CORE_ADDR text_offset;
    const uint8_t *exp_start, *exp_end;
    // A pc whose rule cannot be worked out may throw; it then counts as not found and the loop
    // goes on. The time spent on the exception is part of the rate.
    try {
      rules += fetch_cfa_rule_for_pc(arch.get(), pc, &regnum, &offset, &text_offset, &exp_start,
                                     &exp_end);
    } catch (...) {
    }
  }
  double rule = seconds_since(start);
  std::printf("%d FDEs read in %.2f ms\n", table->num_entries, build * 1e3);
  // The rate covers all lookups, including those that found nothing.
  std::printf("%ld lookups (%ld found): %.2f M/s\n", lookups, found, double(lookups) / find / 1e6);
  std::printf("%ld CFA rules (%ld found): %.2f M/s\n", lookups, rules,
              double(lookups) / rule / 1e6);
  // The objfile was built on the handle, so it goes first and the handle's reference is dropped
  // after it.
  delete of;
  zek_vof_unref(handle);
  return 0;
}
