// Dynamic linking in the ELF link engine: the linker-made dynamic sections,
// sizing them, numbering .dynsym, the hash sections and .dynstr, and the
// .eh_frame editor with its .eh_frame_hdr table.  The SPARC back end fills
// what these size (vof/sparc/elf32_sparc_dynamic.cc).
#ifndef VOF_ELF_LINK_DYNAMIC_H
#define VOF_ELF_LINK_DYNAMIC_H

#include <cstdint>
#include <span>

#include "vof/elf/link/elf_link.h"

// ---------------------------------------------------------------------------
// Creating and sizing the dynamic sections (dynamic.cc)
// ---------------------------------------------------------------------------

[[nodiscard]] bool _vof_elf_link_create_dynstr(vof *file, vof_link_info *info);
[[nodiscard]] bool _vof_elf_link_create_dynamic_sections(vof *file, vof_link_info *info);
[[nodiscard]] bool _vof_elf_create_dynamic_sections(vof *file, vof_link_info *info);
[[nodiscard]] bool _vof_elf_create_got_section(vof *file, vof_link_info *info);
[[nodiscard]] bool _vof_elf_add_dynamic_entry(vof_link_info *info, uint64_t tag, uint64_t value);
// COUNT copies of one entry, added at once.
[[nodiscard]] bool _vof_elf_add_dynamic_entries(vof_link_info *info, uint64_t tag, uint64_t value,
                                                uint64_t count);
// -1 error, 1 already a DT_NEEDED of that name, 0 otherwise.
int _vof_elf_add_needed_entry(vof *file, vof_link_info *info, const char *name, bool really_add);
const char *_vof_elf_dynamic_reloc_section_name(vof *file, vof_section *section, bool rela);
vof_section *_vof_elf_get_dynamic_reloc_section(vof *file, vof_section *section, bool rela);
vof_section *_vof_elf_make_dynamic_reloc_section(vof_section *section, vof *file,
                                                 unsigned alignment_power, bool rela);
// The relocation scan of one input (the vectors' check-relocations slot).
[[nodiscard]] bool _vof_elf_link_check_relocs(vof *input, vof_link_info *info);
[[nodiscard]] bool vof_elf_size_dynamic_output(vof *output, const char *soname, const char *rpath,
                                               const char *filter_name, const char *audit,
                                               const char *dependency_audit,
                                               const char *const *auxiliary_filters,
                                               vof_link_info *info, vof_section **interpreter);
// Whether a static link's settling of each entry touches that entry alone,
// so that its walk may take the entries in any order.
bool _vof_elf_entries_settle_alone(vof_link_info *info);
[[nodiscard]] bool _vof_elf_adjust_dynamic_symbol(vof_elf_link_hash_entry *entry, void *record);
[[nodiscard]] bool _vof_elf_place_copied_symbol(vof_link_info *info, vof_elf_link_hash_entry *entry,
                                                vof_section *dynbss);
bool _vof_elf_no_dynsym_for_section(vof *output, vof_link_info *info, vof_section *section);
bool _vof_elf_no_dynsym_for_any_section(vof *output, vof_link_info *info, vof_section *section);
void _vof_elf_pick_index_section(vof *output, vof_link_info *info);
void _vof_elf_pick_index_sections_by_kind(vof *output, vof_link_info *info);
// The .dynsym count; the number of section symbols in `section_count`.
uint64_t _vof_elf_renumber_dynsyms(vof *output, vof_link_info *info, uint64_t *section_count);

// Linker-script assignments, the stack size symbol and the TLS segment.
[[nodiscard]] bool vof_elf_record_link_assignment(vof *output, vof_link_info *info,
                                                  const char *name, bool provide, bool hidden);
[[nodiscard]] bool vof_elf_set_stack_segment_size(vof *output, vof_link_info *info,
                                                  const char *name, vof_vma default_size);
vof_section *_vof_elf_tls_section_setup(vof *output, vof_link_info *info);

// The record handed to _vof_elf_adjust_dynamic_symbol by the table walk.
struct vof_elf_adjust_record {
  vof_link_info *info;
  bool failed;
};

// ---------------------------------------------------------------------------
// .dynsym, the hash sections and .dynstr (dynsym_hash.cc)
// ---------------------------------------------------------------------------

// .eh_frame_hdr (eh_frame_hdr.cc).
[[nodiscard]] bool _vof_elf_drop_unneeded_eh_frame_hdr(vof_link_info *info);

[[nodiscard]] bool vof_elf_size_dynsym_hash_dynstr(vof *output, vof_link_info *info);
// 0 only when the optimising search cannot allocate its counters.
uint64_t _vof_elf_choose_bucket_count(const vof_link_info *info, std::span<const uint32_t> hashes,
                                      uint64_t dynsym_count, unsigned hash_entry_size,
                                      bool gnu_hash);

// The shape of a .gnu.hash bloom filter for `symbols` hashed names.
struct vof_elf_bloom_shape {
  unsigned shift1;  // log2 of the bits of one bloom word
  unsigned shift2;  // the second hash's shift, log2 of the filter's bits
  uint64_t words;
};
vof_elf_bloom_shape _vof_elf_gnu_hash_bloom_shape(uint64_t symbols, bool elf64);

#endif  // VOF_ELF_LINK_DYNAMIC_H
