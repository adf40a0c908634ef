// A host for the display tests: sections are byte vectors held in memory,
// indexed by section kind, with optional relocation offsets.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_display.h"

class memory_dwarf_host : public dwarf_host {
 public:
  std::map<unsigned, std::vector<uint8_t>> sections;
  std::map<unsigned, std::vector<uint64_t>> relocs;

  int fetch_debug_section(dwarf_section_id id, void *file) override {
    if (dwarf_section(id).loaded()) return 1;
    if (sections.count(id) == 0) return 0;
    return load_named_debug_section(id, nullptr, file);
  }
  void drop_debug_section(dwarf_section_id id) override {
    dwarf_loaded_section &s = dwarf_section(id);
    s.start = nullptr;
    s.size = 0;
    s.address = 0;
    s.relocations = nullptr;
  }
  bool has_reloc_at(const dwarf_loaded_section *s, uint64_t offset) override {
    if (s == nullptr || s->relocations == nullptr) return false;
    for (uint64_t o : *static_cast<const std::vector<uint64_t> *>(s->relocations))
      if (o == offset) return true;
    return false;
  }
  int load_named_debug_section(dwarf_section_id id, void *, void *) override {
    dwarf_loaded_section &s = dwarf_section(id);
    std::vector<uint8_t> &bytes = sections[id];
    static const uint8_t none = 0;
    s.name = s.plain_name;
    s.start = bytes.empty() ? &none : bytes.data();
    s.size = bytes.size();
    if (relocs.count(id)) s.relocations = &relocs[id];
    return 1;
  }
};

// Runs one display over `bytes` as section kind `id` and returns what it
// printed on standard output; `result` receives the display's result.
inline std::string run_display(memory_dwarf_host &host, dwarf_section_id id,
                               std::vector<uint8_t> bytes, int *result = nullptr) {
  set_dwarf_host(&host);
  host.sections[id] = std::move(bytes);
  host.load_named_debug_section(id, nullptr, nullptr);
  testing::internal::CaptureStdout();
  int r = dwarf_display_table[id].display(&dwarf_section(id), nullptr);
  std::fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  if (result != nullptr) *result = r;
  return out;
}

// Ends a test's file: what the host and the display hold is released.
inline void end_file(memory_dwarf_host &host) {
  set_dwarf_host(&host);
  free_dwarf_display_data();
  host.sections.clear();
  host.relocs.clear();
}
