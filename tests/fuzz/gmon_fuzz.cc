// Fuzz target for the profile analyser's reading of profile files: the
// first byte picks the layout and the analysis options, the rest is one
// profile file, read against a small SPARC executable built in memory
// (five functions, one of them static, CALLs between them), then summed a
// second time when asked and carried through every report.
#include <cstdio>
#include <string>
#include <vector>

#include "sampo/sampo.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"

namespace {

constexpr uint32_t kText = 0x40000000;

uint32_t call_word(uint32_t from, uint32_t to) {
  return 0x40000000u | (((to - from) >> 2) & 0x3fffffffu);
}

std::string executable() {
  testsupport::ElfBuilder b(true, 2, 2);
  testsupport::ElfSectionDesc text;
  text.name = ".text";
  text.flags = 6;
  text.addr = kText;
  text.data.assign(512, 0);
  auto put = [&](uint32_t at, uint32_t word) {
    for (int i = 0; i < 4; ++i) text.data[at - kText + uint32_t(i)] = uint8_t(word >> (24 - 8 * i));
  };
  put(kText + 0x08, call_word(kText + 0x08, kText + 0x80));
  put(kText + 0x10, call_word(kText + 0x10, kText + 0x100));
  put(kText + 0x88, call_word(kText + 0x88, kText + 0x100));
  put(kText + 0x108, call_word(kText + 0x108, kText + 0x84));
  put(kText + 0x188, call_word(kText + 0x188, kText + 0x180));
  int index = b.add_section(text);
  b.add_symbol({"main", kText, 0x80, 1, 2, 0, uint16_t(index)});
  b.add_symbol({"f", kText + 0x80, 0x80, 1, 2, 0, uint16_t(index)});
  b.add_symbol({"g", kText + 0x100, 0x80, 0, 2, 0, uint16_t(index)});
  b.add_symbol({"h", kText + 0x180, 0x40, 1, 2, 0, uint16_t(index)});
  b.add_symbol({"mcount", kText + 0x1c0, 0x40, 1, 2, 0, uint16_t(index)});
  return b.build().as_string();
}

void analyse(sampo::sampo_run &run, const std::vector<uint8_t> &bytes, bool twice) {
  using namespace sampo;
  use_profiled_executable(run);
  if (run.static_call_graph) load_text_section(run);
  core_create_function_syms(run);
  sym_id_parse(run);
  gmon_bytes_read(run, "fuzz.gmon", bytes);
  if (twice) gmon_bytes_read(run, "fuzz.gmon", bytes);
  if (run.data_present & HIST_PRESENT) assign_samples(run);
  std::vector<profile_symbol *> order;
  if (run.data_present & CG_PRESENT) order = cg_assemble(run);
  if (run.data_present & HIST_PRESENT) print_flat_profile(run);
  if (run.data_present & CG_PRESENT) {
    print_call_graph(run, order);
    print_call_graph_index(run);
    print_function_ordering(run);
  }
  print_block_counts(run);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string exe = executable();
  // Reports go nowhere; messages stay on standard error with the fuzzer's.
  static bool quiet = (std::freopen("/dev/null", "w", stdout), true);
  (void)quiet;
  if (size == 0) return 0;
  sampo::sampo_run run;
  run.exe = testsupport::open_bytes(exe, "elf32-sparc");
  if (run.exe == nullptr) return 0;
  run.executable_name = "fuzz";
  uint8_t mode = data[0];
  run.file_format = mode & 3;
  run.line_granularity = (mode & 4) != 0;
  run.static_call_graph = (mode & 8) != 0;
  run.bsd_style_output = (mode & 16) != 0;
  run.ignore_zeros = (mode & 64) == 0;
  run.clock_rate = 0;
  for (const char *name : {"mcount", "_mcount"}) {
    sampo::add_symbol_spec(run, name, sampo::EXCL_TIME);
    sampo::add_symbol_spec(run, name, sampo::EXCL_GRAPH);
    sampo::add_symbol_spec(run, name, sampo::EXCL_FLAT);
  }
  std::vector<uint8_t> bytes(data + 1, data + size);
  try {
    analyse(run, bytes, (mode & 32) != 0);
  } catch (const sampo::run_failed &) {
  }
  return 0;
}
