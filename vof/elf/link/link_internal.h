// Helpers the units of the ELF link engine share and nobody else needs.
#ifndef VOF_ELF_LINK_LINK_INTERNAL_H
#define VOF_ELF_LINK_LINK_INTERNAL_H

#include "vof/elf/link/elf_link.h"

inline bool elf_output_shared(const vof_link_info *info) {
  return info->output_kind == output_shared;
}
inline bool elf_output_executable(const vof_link_info *info) {
  return info->output_kind == output_executable || info->output_kind == output_pie;
}
inline bool elf_output_pic(const vof_link_info *info) {
  return info->output_kind == output_shared || info->output_kind == output_pie;
}
inline bool elf_defined(const vof_elf_link_hash_entry *h) {
  return h->link_entry.type == link_hash_defined || h->link_entry.type == link_hash_defweak;
}
inline bool elf_undefined(const vof_elf_link_hash_entry *h) {
  return h->link_entry.type == link_hash_undefined || h->link_entry.type == link_hash_undefweak;
}
inline bool elf_file_is_dynamic(const vof *file) { return file && (file->flags & DYNAMIC) != 0; }
inline bool elf_file_is_plugin(const vof *file) { return file && (file->flags & PLUGIN) != 0; }
inline void elf_set_visibility(vof_elf_link_hash_entry *h, unsigned visibility) {
  h->st_other = uint8_t((h->st_other & ~3u) | (visibility & 3u));
}
// On the undefined list: linked, or its tail.
inline bool elf_on_undefined_list(vof_link_info *info, vof_elf_link_hash_entry *h) {
  return h->link_entry.next != nullptr || info->hash->undefined_tail == &h->link_entry;
}
// Makes an entry undefined by `file` when it is on the undefined list, else new.
inline void elf_make_undefined_or_new(vof_link_info *info, vof_elf_link_hash_entry *h, vof *file) {
  if (elf_on_undefined_list(info, h)) {
    h->link_entry.type = link_hash_undefined;
    h->link_entry.u.undef.file = file;
  } else {
    h->link_entry.type = link_hash_new;
    h->link_entry.u.undef.file = nullptr;
  }
}

bool _vof_elf_ensure_dynamic_strings(vof_elf_link_hash_table *table);
// Builds the deferred chains of a large table, its names put in tail order
// on a helper meanwhile, to be taken by the output's string table.
void _vof_elf_order_tails_ahead(vof_elf_link_hash_table *table);

// The link's inputs are chained through their link slots.
inline vof *elf_next_input(const vof *file) { return static_cast<vof *>(file->link_slot); }

#endif  // VOF_ELF_LINK_LINK_INTERNAL_H
