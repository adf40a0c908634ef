// Fuzz target for the DWARF section display: the first byte picks the byte
// order and the section kind shown, the rest is split between that section
// and the abbreviation, string and line sections it may consult; every
// display runs in both of its forms over the bytes.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "kitra/dwarf/dwarf_display.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

class fuzz_host : public dwarf_host {
 public:
  std::vector<uint8_t> bytes[dwarf_section_count];
  int fetch_debug_section(dwarf_section_id id, void *file) override {
    if (dwarf_section(id).loaded()) return 1;
    if (bytes[id].empty()) return 0;
    return load_named_debug_section(id, nullptr, file);
  }
  void drop_debug_section(dwarf_section_id id) override {
    dwarf_section(id).start = nullptr;
    dwarf_section(id).size = 0;
  }
  bool has_reloc_at(const dwarf_loaded_section *, uint64_t offset) override { return offset == 0; }
  int load_named_debug_section(dwarf_section_id id, void *, void *) override {
    dwarf_loaded_section &s = dwarf_section(id);
    s.name = s.plain_name;
    s.start = bytes[id].data();
    s.size = bytes[id].size();
    s.address = 0x1000;
    return s.start != nullptr;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  static FILE *sink = std::freopen("/dev/null", "w", stdout);
  static_cast<void>(sink);
  fuzz_host host;
  set_dwarf_host(&host);
  dwarf_set_big_endian(data[0] & 0x80);
  auto id = static_cast<dwarf_section_id>((data[0] & 0x7f) % dwarf_section_count);
  size_t third = (size - 1) / 3;
  host.bytes[id].assign(data + 1, data + 1 + third);
  host.bytes[dwarf_abbrev].assign(data + 1 + third, data + 1 + 2 * third);
  host.bytes[dwarf_str].assign(data + 1 + 2 * third, data + size);
  host.bytes[dwarf_line] = host.bytes[id];
  for (unsigned form = 0; form < 2; ++form) {
    enable_all_dwarf_displays();
    dwarf_options.show_debug_lines = form ? 3 : 1;
    dwarf_options.show_frames_interpreted = static_cast<int>(form);
    dwarf_options.eh_address_size = form ? 8 : 4;
    if (host.load_named_debug_section(id, nullptr, nullptr))
      dwarf_display_table[id].display(&dwarf_section(id), nullptr);
    free_dwarf_display_data();
  }
  set_dwarf_host(nullptr);
  return 0;
}
