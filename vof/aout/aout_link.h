// Internals of the a.out linker shared by its units (link.cc,
// final_link.cc, link_relocs.cc) and the tests: the link hash entry and
// table, and the state of one final link.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "vof/aout/aout.h"

// Table kind of a.out link hash tables (the core has generic and ELF).
constexpr int link_hash_table_aout = 2;

struct aout_link_hash_entry {
  vof_link_hash_entry root;
  bool written;
  // Output symbol index; -1 none yet, -2 written even when stripping.
  int32_t indx;
};

// The settings the link information record does not carry yet live here:
// keeping input symbols in memory (names are then not copied) and the
// common-skip setting for archive members.
struct aout_link_hash_table {
  vof_link_hash_table root;
  bool keep_memory;
  int common_skip;
  // A SunOS table (sunos_link.h) extends this one.
  bool sunos;
};

inline aout_link_hash_table *aout_table(vof_link_info *info) {
  if (!info->hash || info->hash->kind != link_hash_table_aout) return nullptr;
  return reinterpret_cast<aout_link_hash_table *>(info->hash);
}
inline aout_link_hash_entry *aout_entry(vof_link_hash_entry *h) {
  return reinterpret_cast<aout_link_hash_entry *>(h);
}

vof_hash_entry *aout_32_link_hash_newfunc(vof_hash_entry *entry, vof_hash_table *table,
                                          const char *name);
bool aout_32_link_hash_table_init(aout_link_hash_table *table, vof *output,
                                  vof_hash_new_entry_fn new_entry, unsigned entry_size);
bool aout_link_add_symbols(vof *input, vof_link_info *info);
bool aout_link_check_archive_element(vof *member, vof_link_info *info, vof_link_hash_entry *entry,
                                     const char *name, bool *needed);

// One final link.
struct aout_final_link {
  vof *output;
  vof_link_info *info;
  file_ptr treloff;
  file_ptr dreloff;
  file_ptr symoff;
  file_ptr symoff_start;
  vof_string_table *strtab;
  // Checksums of the include files seen, by name.
  std::map<std::string, std::vector<int64_t>> includes;
  std::vector<uint8_t> contents;
  std::vector<uint8_t> relocs;
  std::vector<int32_t> symbol_map;
  bool failed;
};

bool aout_final_link_output(vof *output, vof_link_info *info);
bool aout_link_write_other_symbol(aout_link_hash_entry *h, aout_final_link *state);
bool aout_link_input_section(aout_final_link *state, vof *input, vof_section *section,
                             file_ptr *reloff, uint64_t rel_size);
bool aout_link_reloc_link_order(aout_final_link *state, vof_section *o, vof_link_order *p);
