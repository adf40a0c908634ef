// DWARF package files (.dwp): the split units of many .dwo files in one
// file, found through its CU and TU index tables (versions 1 and 2) by
// DWO identifier or type signature, each unit shown as a split unit of a
// virtual .dwo file made of the package's sections or slices of them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zek/dwarf/dwo.h"

// A decoded .debug_cu_index or .debug_tu_index; positions are offsets in
// the index section.
struct dwp_unit_index {
  uint32_t version = 0, nr_columns = 0, nr_units = 0, nr_slots = 0;
  size_t signatures = 0, unit_numbers = 0;
  size_t section_lists = 0;  // version 1
  int column_ids[6] = {};    // version 2
  size_t offsets = 0, sizes = 0;
  dwarf2_section_info *section = nullptr;
};

struct dwp_file {
  std::string name;
  uint32_t version = 0;
  zek_vof_ref_ptr handle;
  dwarf2_section_info str, cu_index, tu_index;
  dwarf2_section_info abbrev, info, line, loc, macinfo, macro, string_offsets, types;
  std::unique_ptr<dwp_unit_index> cus, tus;
  dwo_unit_table made_cus, made_tus;
  std::vector<vof_section *> sections_by_index;
};

// The objfile's package, looked for once; null when it has none.
dwp_file *get_dwp_file(dwarf2_per_objfile *state);
const std::string &dwp_file_name(const dwp_file *dwp);
bool dwp_has_index(const dwp_file *dwp, bool is_type_unit);
// Decodes the package's CU or TU index; null when the section is empty.
std::unique_ptr<dwp_unit_index> read_package_index(dwarf2_per_objfile *state, dwp_file *dwp,
                                                   bool is_type_unit);
// The split unit of the signature, made on first lookup; null when the
// package has none.
dwo_unit *find_unit_in_package(dwarf2_per_objfile *state, dwp_file *dwp, const char *comp_dir,
                               uint64_t signature, bool is_type_unit);
signatured_type *lookup_dwp_signatured_type(dwarf2_cu *cu, uint64_t signature);
