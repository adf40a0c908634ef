// Calls found in the machine code with -c: each SPARC CALL in a function's
// text gives an arc of count 0 to the function it reaches, so the call
// graph also shows calls that never ran.
#include <cstring>

#include "kitra/common/tool_base.h"
#include "sampo/sampo.h"

namespace sampo {

namespace {

void find_calls_sparc(sampo_run &run, profile_symbol *parent, address low, address high) {
  if (run.debugging(CALLDEBUG))
    std::printf("[find_call] %s: 0x%lx to 0x%lx\n", parent->name, (unsigned long)low,
                (unsigned long)high);
  address start = run.text->vma;
  bool big = vof_big_endian(run.exe);
  for (address pc = (low + 3) & ~address(3); pc < high; pc += 4) {
    if (pc < start || pc - start + 4 > run.text_bytes.size()) continue;
    const uint8_t *p = run.text_bytes.data() + (pc - start);
    uint32_t word = big ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                        : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    if ((word & 0xc0000000) != 0x40000000) continue;
    if (run.debugging(CALLDEBUG)) std::printf("[find_call] 0x%lx: callf", (unsigned long)pc);
    int64_t disp = int64_t(int32_t(word << 2));  // sign-extended 30 bits, times 4
    address dest = pc + address(disp);
    profile_symbol *child = nullptr;
    if (histogram_covers_address(run, dest)) child = sym_lookup(run, run.symtab, dest);
    if (child != nullptr && child->addr == dest) {
      if (run.debugging(CALLDEBUG))
        std::printf("\tdest_pc=0x%lx, (name=%s, addr=0x%lx)\n", (unsigned long)dest, child->name,
                    (unsigned long)child->addr);
      arc_add(run, parent, child, 0);
    } else if (run.debugging(CALLDEBUG)) {
      std::printf("\tbut it's a botch\n");
    }
  }
}

}  // namespace

void find_calls_in_range(sampo_run &run, profile_symbol *parent, address low, address high) {
  if (!run.have_text_bytes) return;
  clip_to_histogram(run, &low, &high);
  if (vof_arch_of(run.exe) == vof_arch_sparc) {
    find_calls_sparc(run, parent, low, high);
    return;
  }
  std::fprintf(stderr, "%s: -c not supported on architecture %s\n", program_name,
               vof_printable_arch_name(run.exe));
  run.static_call_graph = false;
}

}  // namespace sampo
