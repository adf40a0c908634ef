// SunOS dynamic linking inside the a.out linker: the SunOS link hash entry
// and table, the back-end hooks the a.out linker calls, and the entry
// points a linker emulation uses to size the dynamic sections.
#pragma once

#include "vof/aout/aout_link.h"

enum : uint8_t {
  SUNOS_REF_REGULAR = 0x01,
  SUNOS_DEF_REGULAR = 0x02,
  SUNOS_REF_DYNAMIC = 0x04,
  SUNOS_DEF_DYNAMIC = 0x08,
  SUNOS_CONSTRUCTOR = 0x10,
};

struct sunos_link_hash_entry {
  aout_link_hash_entry root;
  // Dynamic symbol index: -1 none, -2 wanted but not numbered yet.
  int32_t dynindx;
  int64_t dynstr_index;
  // GOT and PLT offsets, 0 for none; bit 0 of the GOT offset once filled.
  vof_vma got_offset;
  vof_vma plt_offset;
  uint8_t flags;
};

struct sunos_needed {
  sunos_needed *next;
  vof *by;
  const char *name;
};

struct sunos_link_hash_table {
  aout_link_hash_table root;
  vof *dynobj;
  bool dynamic_sections_created;
  bool dynamic_sections_needed;
  bool got_needed;
  // vof_sunos_size_dynamic_sections ran: the GOT slots, PLT entries and
  // dynamic relocations the final link fills have their places.
  bool sized;
  uint32_t dynsymcount;
  uint32_t bucketcount;
  sunos_needed *needed;
  vof_vma got_base;
  // Dynamic relocations written so far into .dynrel.
  uint32_t dynrel_written;
  // .dynstr as it grows.
  std::string *dynstr;
};

inline sunos_link_hash_table *sunos_table(vof_link_info *info) {
  aout_link_hash_table *t = aout_table(info);
  return t && t->sunos ? reinterpret_cast<sunos_link_hash_table *>(t) : nullptr;
}
inline sunos_link_hash_entry *sunos_entry(vof_link_hash_entry *h) {
  return reinterpret_cast<sunos_link_hash_entry *>(h);
}

constexpr unsigned SPARC_PLT_ENTRY_SIZE = 12;

vof_link_hash_table *sunos_link_hash_table_create(vof *output);
bool sunos_create_dynamic_sections(vof *input, vof_link_info *info, bool needed);
bool sunos_add_dynamic_symbols(vof *input, vof_link_info *info);
bool sunos_add_one_symbol(vof_link_info *info, vof *input, const char *name, uint32_t flags,
                          vof_section *section, vof_vma value, const char *string, bool copy,
                          bool collect, vof_link_hash_entry **entry);
bool sunos_scan_relocs(vof_link_info *info, vof *input, vof_section *section, uint64_t rel_size);
bool sunos_write_dynamic_symbol(vof *output, vof_link_info *info, vof_link_hash_entry *h);
bool sunos_check_dynamic_reloc(vof_link_info *info, vof *input, vof_section *section,
                               vof_link_hash_entry *h, uint8_t *reloc, bool *skip,
                               vof_vma *relocation);
bool sunos_finish_dynamic_link(vof *output, vof_link_info *info);
// False, with a message, when the link needs dynamic sections that no
// emulation sized.
bool sunos_check_sized(vof_link_info *info);

// For a linker emulation.
bool vof_sunos_size_dynamic_sections(vof *output, vof_link_info *info, vof_section **sdynamic,
                                     vof_section **sneed, vof_section **srules);
bool vof_sunos_record_link_assignment(vof *output, vof_link_info *info, const char *name);
const sunos_needed *vof_sunos_get_needed_list(vof *output, vof_link_info *info);
