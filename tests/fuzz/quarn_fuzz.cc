// Fuzz target for the ELF displayer: displays arbitrary bytes as one file
// with every report and dump switched on, once as the section tables give
// it and once through the dynamic section (-D), DWARF displays included.  Output is discarded; a
// crash, a hang or an allocation past the fuzzer's limit is a finding.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "libtools/tool_base.h"
#include "kitra/dwarf/dwarf_display.h"
#include "quarn/quarn.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

bool set_up() {
  program_name = "quarn";
  discard_output = true;
  // The DWARF display prints for itself; its text is not wanted either.
  if (!std::freopen("/dev/null", "w", stdout)) return false;
  enable_all_dwarf_displays();
  quarn_options &o = opts;
  o.show_file_header = o.show_program_headers = o.show_section_headers = 1;
  o.show_section_details = o.show_section_groups = o.show_syms = o.show_dyn_syms = 1;
  o.show_relocs = o.show_unwind = o.show_dynamic = o.show_version_info = 1;
  o.show_arch_specific = o.show_notes = o.show_histogram = o.show_archive_index = 1;
  o.decompress = o.debug_dump_all = o.wide = 1;
  // Dumps of the first sections by number, every kind, and two by name.
  for (uint64_t i = 0; i < 8; ++i) request_dump_by_number(i, i % 2 ? dump_hex : dump_strings);
  request_dump_by_number(1, dump_relocated);
  request_dump_by_name(".text", dump_hex);
  request_dump_by_name(".debug_info", dump_relocated);
  o.dump_request_count = 11;
  cmdline_dump_sects = dump_sects;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static bool ready = set_up();
  (void)ready;
  std::vector<uint8_t> image(data, data + size);
  for (int dynamic = 0; dynamic < 2; ++dynamic) {
    opts.use_dynamic = dynamic;
    (void)process_image("fuzz.o", image);
  }
  flush_output();
  return 0;
}
