// Internals of the generic linker shared with the format linkers: adding
// symbols and searching archives, link orders and the generic final link,
// already-linked sections, mergeable sections and stabs sections.
#pragma once

#include <cstdint>

#include "vof/core/libvof.h"
#include "vof/link.h"

// ---------------------------------------------------------------------------
// Adding symbols and archive search
// ---------------------------------------------------------------------------

[[nodiscard]] bool _vof_generic_link_add_one_symbol(vof_link_info *info, vof *input,
                                                    const char *name, uint32_t flags,
                                                    vof_section *section, vof_vma value,
                                                    const char *string, bool copy, bool collect,
                                                    vof_link_hash_entry **entry);
[[nodiscard]] bool _vof_generic_link_add_symbols(vof *input, vof_link_info *info);

using vof_archive_check_fn = bool (*)(vof *member, vof_link_info *info, vof_link_hash_entry *entry,
                                      const char *name, bool *needed);
[[nodiscard]] bool _vof_generic_link_scan_archive(vof *archive, vof_link_info *info,
                                                  vof_archive_check_fn check);
[[nodiscard]] bool _vof_generic_link_check_member(vof *member, vof_link_info *info,
                                                  vof_link_hash_entry *entry, const char *name,
                                                  bool *needed);

void _vof_generic_link_just_symbols(vof_section *section, vof_link_info *info);

// The file an entry's state came from, or null (warning entries followed).
vof *_vof_link_entry_file(vof_link_hash_entry *entry);

// The set of input symbols the link enters into its hash table.
inline bool _vof_link_symbol_is_global_kind(const asymbol *symbol) {
  return (symbol->flags & (SYM_INDIRECT | SYM_WARNING | SYM_GLOBAL | SYM_CONSTRUCTOR | SYM_WEAK)) !=
             0 ||
         vof_is_und_section(symbol->section) || vof_is_com_section(symbol->section) ||
         vof_is_ind_section(symbol->section);
}

// Generic entries exist only in generic tables; ELF tables have their own.
inline vof_generic_link_hash_entry *_vof_generic_entry(vof_link_info *info,
                                                       vof_link_hash_entry *entry) {
  if (!entry || !info->hash || info->hash->kind != link_hash_table_generic) return nullptr;
  return reinterpret_cast<vof_generic_link_hash_entry *>(entry);
}

// ---------------------------------------------------------------------------
// Final link and link orders
// ---------------------------------------------------------------------------

unsigned _vof_link_order_reloc_count(const vof_link_order *first);
[[nodiscard]] bool _vof_generic_final_link(vof *output, vof_link_info *info);
[[nodiscard]] bool _vof_default_link_order(vof *output, vof_link_info *info, vof_section *section,
                                           vof_link_order *link_order);
[[nodiscard]] bool _vof_default_indirect_link_order(vof *output, vof_link_info *info,
                                                    vof_section *output_section,
                                                    vof_link_order *link_order, bool generic);
[[nodiscard]] bool _vof_generic_reloc_link_order(vof *output, vof_link_info *info,
                                                 vof_section *section, vof_link_order *link_order);
[[nodiscard]] bool _vof_generic_link_output_symbols(vof *output, vof *input, vof_link_info *info,
                                                    vof_size_type *allocated);
bool _vof_generic_link_write_global_symbol(vof_link_hash_entry *entry, void *data);
void set_symbol_from_hash(asymbol *symbol, vof_link_hash_entry *entry);
[[nodiscard]] bool _vof_add_output_symbol(vof *output, vof_size_type *allocated, asymbol *symbol);

// True when the section was taken out of the file's section list (its
// neighbours no longer point back at it).
inline bool _vof_section_removed_from_list(const vof *file, const vof_section *section) {
  return section->next ? section->next->prev != section : file->last_section != section;
}

// ---------------------------------------------------------------------------
// Already-linked sections and excluded sections
// ---------------------------------------------------------------------------

[[nodiscard]] bool _vof_generic_section_already_linked(vof *input, vof_section *section,
                                                       vof_link_info *info);
[[nodiscard]] bool _vof_handle_already_linked(vof_section *section, vof_already_linked *kept,
                                              vof_link_info *info);
vof_section *_vof_nearby_section(vof *output, vof_section *section, vof_vma address);
[[nodiscard]] bool _vof_verify_endian_match(vof *input, vof_link_info *info);

// ---------------------------------------------------------------------------
// Mergeable sections
// ---------------------------------------------------------------------------

struct vof_merge_record;
struct vof_merge_table;

struct vof_merge_entry {
  vof_hash_entry root;  // string: the entry's bytes inside its record
  uint32_t length;      // with terminator; 0 once superseded
  uint32_t alignment;   // 0 once a suffix of another entry (or superseded)
  union {
    vof_size_type offset;
    vof_merge_entry *container;
  } slot;
  vof_merge_record *owner_info;
  vof_merge_entry *next_entry;
};

struct vof_merge_table {
  vof_hash_table table;
  uint32_t entry_count;
  vof_merge_entry *first_entry;
  vof_merge_entry *last_entry;
  uint32_t entity_size;
  uint32_t holds_strings;
};

struct vof_merge_group {
  vof_merge_group *next_group;
  vof_merge_record *ring;
  vof_merge_table *table;
};

// Where each string of a record starts and the entry it went to, in offset
// order, so that a reference into the record finds its string by a search.
struct vof_merge_piece {
  vof_size_type start;
  uint32_t length;  // with terminator, as the entry had it when added
  vof_merge_entry *entry;
};

struct vof_merge_record {
  vof_merge_record *next_record;
  vof_section *section;
  void **slot_ref;
  vof_merge_table *table;
  vof_merge_entry *first_kept;
  vof_size_type contents_size;  // the section's bytes, without the added terminator
  uint8_t *contents;
  vof_merge_piece *pieces;  // string sections only
  size_t piece_count;
};

// Registers one input section; *record receives its record, or null when
// the section is not merged (then it is linked as an ordinary section).
[[nodiscard]] bool _vof_add_merge_section(vof *output, vof_merge_group **groups,
                                          vof_section *section, void **record);
[[nodiscard]] bool _vof_merge_sections(vof *output, vof_link_info *info, vof_merge_group *groups,
                                       void (*remove_hook)(vof *, vof_section *));
// Where an input offset ends up; *section becomes the section that holds
// the entry.  An offset that maps to no entry gives all ones with
// "bad value" set, after a report naming the file.
vof_vma _vof_merged_section_offset(vof *output, vof_section **section, void *record,
                                   vof_vma offset);
[[nodiscard]] bool _vof_write_merged_section(vof *output, vof_section *section, void *record);
void _vof_merge_sections_free(vof_merge_group *groups);

// ---------------------------------------------------------------------------
// Stabs sections
// ---------------------------------------------------------------------------

enum : uint8_t {
  N_FUN = 36,
  N_STSYM = 38,
  N_LCSYM = 40,
  N_SLINE = 68,
  N_DSLINE = 70,
  N_BSLINE = 72,
  N_SO = 100,
  N_BINCL = 130,
  N_SOL = 132,
  N_EINCL = 162,
  N_EXCL = 194,
};

constexpr unsigned STAB_RECORD_SIZE = 12;

struct vof_stab_info {
  vof_string_table *strings;
  vof_hash_table includes;
  vof_section *stabstr_section;
};

struct vof_stab_exclusion {
  vof_stab_exclusion *next;
  vof_size_type offset;
  vof_vma value;
  int type;
};

struct vof_stab_section_info {
  vof_stab_exclusion *exclusions;
  vof_size_type *cumulative_skips;
  vof_size_type record_count;
  vof_size_type *string_index;  // all ones: the record is removed
};

[[nodiscard]] bool _vof_link_section_stabs(vof *output, vof_stab_info *info,
                                           vof_section *stab_section, vof_section *stabstr_section,
                                           void **section_info, vof_size_type *string_offset);
bool _vof_discard_section_stabs(vof *file, vof_section *stab_section, void *section_info,
                                bool (*is_deleted)(vof_size_type offset, void *cookie),
                                void *cookie);
// `contents` holds the section's raw_size bytes; they are changed in place.
[[nodiscard]] bool _vof_write_section_stabs(vof *output, vof_stab_info *info,
                                            vof_section *stab_section, void *section_info,
                                            uint8_t *contents);
[[nodiscard]] bool _vof_write_stab_strings(vof *output, vof_stab_info *info);
vof_vma _vof_stab_section_offset(vof_section *stab_section, void *section_info, vof_vma offset);

struct vof_stab_index_entry;
// The index order of the line lookup: by address, then creation order.
int vof_symbol_compare_for_stabs(const void *a, const void *b);
[[nodiscard]] bool _vof_stabs_nearest_line(vof *file, asymbol **symbols, vof_section *section,
                                           vof_vma offset, bool *found, const char **file_name,
                                           const char **function_name, unsigned *line,
                                           void **cache);
