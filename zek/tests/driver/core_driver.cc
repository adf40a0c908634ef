// A test-only debugger whose SPARC programs with no OS ABI read core files:
// SPARC itself fills no register sets (RTEMS programs leave no cores), so
// this one adds a set for the general registers from the ".reg2" note, in
// the order g0-g7, o0-o7, l0-l7, i0-i7, y, psr, wim, tbr, pc, npc
// (data/core/make_core.py writes such cores; core.cases runs it).
#include "zek/arch/arch.h"
#include "zek/arch/osabi.h"
#include "zek/arch/regcache.h"
#include "zek/top/main.h"
#include "vof/arch.h"

namespace {

const regcache_map_entry general_map[] = {{32, 0, 4}, {4, 64, 4}, {2, 68, 4}, {0, 0, 0}};
const regset general_regset = {general_map};

void core_regsets(zekarch *, iterate_over_regset_sections_cb *cb, void *data, const regcache *) {
  cb(".reg2", 152, 152, &general_regset, "general-purpose", data);
}

void init_core_osabi(zekarch_info, zekarch *arch) {
  arch->iterate_over_regset_sections = core_regsets;
}

}  // namespace

int main(int argc, char **argv) {
  zekarch_register_osabi(vof_arch_sparc, 0, ZEK_OSABI_NONE, init_core_osabi);
  return zek_main(argc, argv);
}
