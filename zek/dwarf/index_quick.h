// Symbol lookups of an objfile whose DWARF is served by a name index
// (.zek_index, .debug_names, or read-now mode): the per-unit quick data,
// the file-name lists shared by units of one line table, the expansion of
// one unit and the two readers over the loaded index.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "zek/dwarf/unit_quick.h"

struct objfile;
struct compunit_symtab;
struct die_info;
struct dwarf2_cu;
struct dwarf2_per_cu_data;
struct dwarf2_per_objfile;
class debug_info_reader;

// One line table's file names: the unit's own name first, then one full
// name per file entry of the line header.
struct quick_file_names {
  uint64_t line_offset = 0;
  std::vector<std::string> names;
  // Made on first use; an empty string is a path still to make.
  std::vector<std::string> real_paths;
};

// The file-name lists of an objfile by line-table offset (split units do
// not exist here, so the offset alone is the key).
struct quick_file_names_table {
  explicit quick_file_names_table(size_t units) { by_line_offset.reserve(units); }
  std::unordered_map<uint64_t, std::unique_ptr<quick_file_names>> by_line_offset;
};

// Gives every unit (compile units, then type units) its quick data, and
// creates the objfile's file-name table.
void give_units_quick_data(dwarf2_per_objfile *state);

// Expands the unit once; its compunit, or null.
compunit_symtab *dw2_instantiate_symtab(dwarf2_per_cu_data *unit, bool skip_partial);
quick_file_names *dw2_get_file_names(dwarf2_per_cu_data *unit);
const std::string &real_path_of(quick_file_names *names, size_t j);
// DW_AT_name and DW_AT_comp_dir of a unit DIE, with the producer's
// repairs; a missing name is "<unknown>".
std::pair<const char *, const char *> find_unit_file_and_directory(die_info *die, dwarf2_cu *cu);

// The readers of an ELF file with a .zek_index or a .debug_names section.
extern const debug_info_reader &elf_zek_index_reader;
extern const debug_info_reader &elf_debug_names_reader;
