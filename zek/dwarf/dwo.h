// Split DWARF: the .dwo files a skeleton unit names, their sections and
// tables of split units, reading a unit's DIEs from its split file, and
// the address and string index forms only split units may use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zek/dwarf/read.h"
#include "zek/symtab/zek_vof.h"

struct die_info;
struct die_reader_specs;
struct abbrev_table;
struct dwo_file;

// The section names of split files and packages, plain and compressed.
struct dwop_section_names_t {
  dwarf_section_name abbrev, info, line, loc, loclists, macinfo, macro, str, str_offsets, types,
      cu_index, tu_index;
};
extern const dwop_section_names_t dwop_section_names;

struct dwo_unit {
  dwo_file *file = nullptr;
  uint64_t signature = 0;
  dwarf2_section_info *section = nullptr;
  uint64_t sect_off = 0;
  uint64_t length = 0;
  uint64_t type_offset_in_tu = 0;
};

using dwo_unit_table = std::unordered_map<uint64_t, dwo_unit *>;

struct dwo_sections {
  dwarf2_section_info abbrev, line, loc, loclists, macinfo, macro, str, string_offsets, info;
  std::vector<dwarf2_section_info> types;
};

// One split file, real or made up for a set of package sections.
struct dwo_file {
  std::string dwo_name;
  bool has_comp_dir = false;
  std::string comp_dir;
  zek_vof_ref_ptr handle;  // none for a package's virtual file
  dwo_sections sections;
  std::unique_ptr<dwo_unit_table> cus, tus;
  // The units of both tables; a package's virtual slices of its sections.
  std::vector<std::unique_ptr<dwo_unit>> units;
  std::vector<std::unique_ptr<dwarf2_section_info>> slices;
};

// The open split files of an objfile, by (name, compilation directory).
struct dwo_file_key {
  std::string name;
  bool has_dir;
  std::string dir;
  bool operator==(const dwo_file_key &) const = default;
};
struct dwo_file_key_hash {
  size_t operator()(const dwo_file_key &k) const;
};
struct dwo_file_table {
  std::unordered_map<dwo_file_key, std::unique_ptr<dwo_file>, dwo_file_key_hash> files;
};

// The split unit a skeleton names, or null after a warning.
dwo_unit *lookup_dwo_unit(dwarf2_per_cu_data *p, dwarf2_cu *cu, die_info *skeleton);
dwo_unit *find_split_unit(dwarf2_per_cu_data *p, const char *dwo_name, const char *comp_dir,
                          uint64_t signature, bool is_type_unit);
std::unique_ptr<dwo_file> &dwo_file_slot(dwarf2_per_objfile *state, const char *name,
                                         const char *comp_dir);
vof *open_split_file_on_path(dwarf2_per_objfile *state, const char *name, bool is_package,
                             bool search_cwd);

// Replaces a skeleton's reader, position and top DIE by the split unit's:
// the skeleton's line table, pc range and base attributes are appended to
// the split top DIE.  Returns false for a dummy split unit.
bool read_cutu_die_from_dwo(dwarf2_cu *cu, dwo_unit *d, die_info *stub_die,
                            const char *stub_comp_dir, die_reader_specs *reader, size_t *pos,
                            die_info **top, bool *has_children,
                            std::unique_ptr<abbrev_table> *abbrevs);

// The address at an index of .debug_addr from a base.
uint64_t read_address_table_entry(dwarf2_per_objfile *state, uint64_t index, uint64_t base,
                                  unsigned address_size);
uint64_t read_unit_address_index(dwarf2_per_cu_data *p, uint64_t index);
// The string of a string index form in a split unit.
const char *read_string_by_index(const die_reader_specs *reader, uint64_t index);
// The same for a loaded unit; outside split DWARF the form is refused
// with the DIE reader's error.
const char *read_unit_string_by_index(dwarf2_cu *cu, uint64_t index, const char *form);

// Type units of split files, in name-index mode: the entry for the
// signature, made from the split file's (or package's) unit on first use.
signatured_type *lookup_dwo_signatured_type(dwarf2_cu *cu, uint64_t signature);
void fill_in_sig_entry_from_dwo_entry(dwarf2_per_objfile *state, signatured_type *sig, dwo_unit *d);
// Under an index of version 7 or before, which lists no split type units:
// every type unit of a loaded split unit's file is queued (loaded when it
// must be) and becomes one of the unit's imports.
void queue_and_load_all_dwo_tus(dwarf2_per_cu_data *p);

// The macro section of the unit: its split file's when it has one.
dwarf2_section_info *unit_macro_section(dwarf2_cu *cu, bool is_macro_section);
