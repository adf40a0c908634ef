// The SPARC side of dynamic linking: the SPARC link hash table and entries,
// the relocation scan that counts GOT, PLT and dynamic-relocation needs, the
// per-symbol decisions and section sizing, and the finish that writes PLT
// entries, GOT words, their relocations and the .dynamic fix-ups.
#ifndef VOF_SPARC_ELF32_SPARC_DYNAMIC_H
#define VOF_SPARC_ELF32_SPARC_DYNAMIC_H

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vof/alloc.h"

#include "vof/elf/link/elf_link.h"

// One input section's count of dynamic relocations against a symbol.
struct sparc_dyn_reloc_count {
  sparc_dyn_reloc_count *next;
  vof_section *section;
  uint64_t count;
  uint64_t pc_count;
};

enum : uint8_t {
  SPARC_GOT_UNKNOWN = 0,
  SPARC_GOT_NORMAL = 1,
  SPARC_GOT_TLS_GD = 2,
  SPARC_GOT_TLS_IE = 3,
};

struct sparc_elf_link_hash_entry {
  vof_elf_link_hash_entry elf;
  sparc_dyn_reloc_count *dyn_relocs;
  elf_dynamic_part &dyn() { return elf.dyn(); }
  const elf_dynamic_part &peek() const { return elf.peek(); }
};

// The rest of an entry's SPARC state lies in the ELF entry's back-end
// bytes: its GOT kind (SPARC_GOT_*) and which relocations name it.
inline uint8_t &sparc_tls_type(sparc_elf_link_hash_entry *h) { return h->elf.target_bytes[0]; }
inline uint8_t &sparc_has_got_reloc(sparc_elf_link_hash_entry *h) { return h->elf.target_bytes[1]; }
inline uint8_t &sparc_has_old_style_got_reloc(sparc_elf_link_hash_entry *h) {
  return h->elf.target_bytes[2];
}
inline uint8_t &sparc_has_non_got_reloc(sparc_elf_link_hash_entry *h) {
  return h->elf.target_bytes[3];
}

// The entries standing for local indirect-function symbols, by hash of
// (file id, symbol index).
struct sparc_local_ifuncs {
  std::unordered_multimap<uint32_t, sparc_elf_link_hash_entry *> by_hash;
  std::vector<vof_heap_ptr<sparc_elf_link_hash_entry>> storage;
  // Input sections whose scan found a general-dynamic sequence: elsewhere a
  // lone TLS_GD_HI22 number stands for R_SPARC_REV32.
  std::unordered_set<const vof_section *> tlsgd_sections;
};

struct sparc_elf_link_hash_table {
  vof_elf_link_hash_table elf;
  elf_got_plt_slot tls_ldm_got;
  sparc_local_ifuncs *local_ifuncs;  // the local indirect-function table and its storage
  vof_elf_sym_cache symbol_cache;
  void (*put_word)(vof *, vof_vma, uint8_t *);
  uint64_t (*make_r_info)(uint64_t index, unsigned type);
  uint64_t (*r_symndx)(uint64_t info);
  uint64_t (*build_plt_entry)(vof *, vof_section *plt, vof_vma offset, vof_vma size,
                              vof_vma *reloc_offset);
  const char *interpreter;
  unsigned interpreter_size;
  unsigned reloc_align_power;
  unsigned plt_header_size;
  unsigned plt_entry_size;
  unsigned bytes_per_word;
  unsigned bytes_per_rela;
  unsigned dtpoff_reloc;
  unsigned dtpmod_reloc;
  unsigned tpoff_reloc;
};

// The link's SPARC table, or null when the link uses another kind.
sparc_elf_link_hash_table *sparc_hash_table(vof_link_info *info);
inline sparc_elf_link_hash_entry *sparc_entry(vof_elf_link_hash_entry *h) {
  return reinterpret_cast<sparc_elf_link_hash_entry *>(h);
}

vof_link_hash_table *_vof_sparc_elf_link_hash_table_create(vof *output);
void _vof_sparc_elf_link_hash_table_free(vof *output);
vof_hash_entry *_vof_sparc_elf_new_hash_entry(vof_hash_entry *entry, vof_hash_table *table,
                                              const char *name);
vof_elf_link_hash_entry *_vof_sparc_elf_local_ifunc_entry(sparc_elf_link_hash_table *table,
                                                          vof *file, uint64_t symbol_index,
                                                          bool create);

bool _vof_sparc_elf_create_dynamic_sections(vof *dynobj, vof_link_info *info);
bool _vof_sparc_elf_check_relocs(vof *file, vof_link_info *info, vof_section *section,
                                 const elf_reloc_record *relocs, uint64_t count);
void _vof_sparc_elf_copy_indirect_symbol(vof_link_info *info, vof_elf_link_hash_entry *direct,
                                         vof_elf_link_hash_entry *indirect);
vof_section *_vof_sparc_elf_gc_mark_hook(vof_section *section, vof_link_info *info,
                                         const elf_reloc_record *reloc,
                                         vof_elf_link_hash_entry *entry,
                                         const elf_symbol_record *symbol);
bool _vof_sparc_elf_adjust_output_symbol(vof_link_info *info, vof_elf_link_hash_entry *entry);
bool _vof_sparc_elf_adjust_dynamic_symbol(vof_link_info *info, vof_elf_link_hash_entry *entry);
bool _vof_sparc_elf_size_dynamic_sections(vof *output, vof_link_info *info);
bool _vof_sparc_elf_omit_section_dynsym(vof *output, vof_link_info *info, vof_section *section);
// An undefined weak symbol that the link resolves to zero.
bool sparc_resolved_to_zero(vof_link_info *info, vof_elf_link_hash_entry *entry);
// The cheaper TLS access model a non-shared output allows (local: the
// symbol has no entry, or no dynamic index once sizing is done).
unsigned sparc_tls_transition(vof_link_info *info, unsigned type, bool local);
// The TLS kind (SPARC_GOT_*) the scan gave a local symbol of the input.
uint8_t sparc_local_tls_type(vof *file, uint64_t symbol_index);
bool sparc_section_has_tlsgd(const sparc_elf_link_hash_table *table, const vof_section *section);

// PLT entries, GOT words and relocations (the finish).
void sparc_put_word32(vof *output, vof_vma value, uint8_t *place);
uint64_t sparc_make_r_info32(uint64_t index, unsigned type);
uint64_t sparc_r_symndx32(uint64_t info);
uint64_t sparc_build_plt_entry32(vof *output, vof_section *plt, vof_vma offset, vof_vma size,
                                 vof_vma *reloc_offset);
bool sparc_append_dyn_reloc(vof *output, vof_section *section, const elf_reloc_record *reloc);
bool _vof_sparc_elf_finish_dynamic_symbol(vof *output, vof_link_info *info,
                                          vof_elf_link_hash_entry *entry,
                                          elf_symbol_record *symbol);
bool _vof_sparc_elf_finish_dynamic_sections(vof *output, vof_link_info *info);
vof_vma _vof_sparc_elf_plt_entry_address(vof_vma index, const vof_section *plt,
                                         const vof_reloc_entry *reloc);

#endif  // VOF_SPARC_ELF32_SPARC_DYNAMIC_H
