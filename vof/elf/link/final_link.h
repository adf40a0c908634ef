// The ELF final link: the state shared while every input is relocated and
// copied, the relocation reader and writer, the output symbol staging and
// the driver that the ELF vectors' final-link slot runs.
#ifndef VOF_ELF_LINK_FINAL_LINK_H
#define VOF_ELF_LINK_FINAL_LINK_H

#include <utility>
#include <vector>

#include "vof/elf/link/elf_link.h"

// Actions on relocations against symbols of discarded sections.
inline constexpr unsigned RELOC_COMPLAIN = 1;
inline constexpr unsigned RELOC_PRETEND = 2;

// One per final link; its buffers serve every input in turn.
struct vof_elf_final_link_state {
  vof_link_info *info = nullptr;
  vof *output = nullptr;
  vof_elf_strtab *symbol_names = nullptr;  // the output ".strtab" builder
  std::vector<elf_reloc_record> internal_relocs_buffer;
  std::vector<elf_symbol_record> internal_symbols_buffer;
  std::vector<int64_t> local_indices;
  std::vector<vof_section *> local_sections;
  uint64_t file_symbol_count = 0;
  // Whether the input being processed has its STT_FILE symbol yet.
  bool file_symbol_written = false;
  // Output symbols staged before their names are final: each in the
  // output's own layout with st_name left zero, beside its string-builder
  // slot (0 for none), so that writing the table only fills in the names.
  struct staged_symbols {
    std::vector<uint8_t> records;  // grown ahead: `size()` records are in use
    std::vector<uint8_t> shndx;    // kept only for an extended index table
    std::vector<uint32_t> names;
    size_t size() const { return names.size(); }
    bool empty() const { return names.empty(); }
    void clear() {
      records = {};
      shndx = {};
      names = {};
    }
  } staged;
  // Per output section header index: the index of its section symbol.
  std::vector<uint64_t> section_symbol_index;
  bool extended_indices = false;
  // The place in the link table's walk of the entry being written, while
  // the global pass writes it (its name was announced to `symbol_names`).
  uint32_t name_position = UINT32_MAX;
  // Output group sections whose global signature symbol gets its index
  // once the globals are written.
  std::vector<std::pair<vof_section *, vof_elf_link_hash_entry *>> group_signatures;
  vof_elf_final_link_state() = default;
  vof_elf_final_link_state(const vof_elf_final_link_state &) = delete;
  vof_elf_final_link_state &operator=(const vof_elf_final_link_state &) = delete;
  ~vof_elf_final_link_state();
};

// Where a symbol's section lands: its output section, or the section itself
// when it is one of the output's (symbols a script defines).
inline vof_section *elf_output_section_of(vof_section *section, const vof *output) {
  if (section == nullptr) return nullptr;
  if (section->output_section != nullptr) return section->output_section;
  return section->owner == output ? section : nullptr;
}

// The driver (final_link.cc): the ELF vectors' final-link slot.
[[nodiscard]] bool vof_elf_final_link(vof *output, vof_link_info *info);
void _vof_elf_final_link_release(vof *output, vof_elf_final_link_state *state);

// Input sections and relocations (relocate.cc).
[[nodiscard]] bool elf_link_input_vof(vof_elf_final_link_state *state, vof *input);
elf_reloc_record *_vof_elf_link_read_relocs(vof *file, vof_section *section,
                                            std::vector<elf_reloc_record> *buffer, bool keep);
[[nodiscard]] bool _vof_elf_link_read_section_relocs(vof *file, vof_section *section,
                                                     const elf_section_header *header,
                                                     elf_reloc_record *records);
[[nodiscard]] bool _vof_elf_link_output_relocs(vof *output, vof_section *input_section,
                                               const elf_section_header *input_header,
                                               const elf_reloc_record *relocs,
                                               vof_elf_link_hash_entry **hashes);
[[nodiscard]] bool _vof_elf_size_output_reloc_data(vof *output, vof_elf_reloc_data *data);
[[nodiscard]] bool elf_link_adjust_relocs(vof *output, vof_section *section,
                                          vof_elf_reloc_data *data, bool sort, vof_link_info *info);
[[nodiscard]] bool elf_reloc_link_order(vof *output, vof_link_info *info,
                                        vof_elf_final_link_state *state, vof_section *section,
                                        vof_link_order *order);
unsigned _vof_elf_discarded_target_action(const vof_section *section);
// Appends one relocation to a linker-made relocation section at entry
// (its relocation count); false, with an assertion report, past its size.
bool _vof_elf_append_rela(vof *output, vof_section *section, const elf_reloc_record *reloc);
bool _vof_elf_append_rel(vof *output, vof_section *section, const elf_reloc_record *reloc);
// Sorts relocations in file form by offset (entries of `entry_size` bytes).
[[nodiscard]] bool _vof_elf_sort_relocs_by_offset(vof *output, uint8_t *first, size_t count,
                                                  size_t entry_size);

// Expression symbols and complex relocations (relocate_complex.cc).
[[nodiscard]] bool _vof_elf_eval_complex_symbol(const char *text, vof *input,
                                                vof_elf_final_link_state *state, vof_vma place,
                                                elf_symbol_record *locals, bool is_signed,
                                                vof_vma *value);
bool _vof_elf_resolve_section_value(const char *name, vof *output, vof_vma *value);
bool _vof_elf_resolve_symbol_value(const char *name, vof *input, vof_elf_final_link_state *state,
                                   elf_symbol_record *locals, vof_vma *value);
vof_reloc_status vof_elf_apply_complex_relocation(vof *file, vof_section *section,
                                                  uint8_t *contents, const elf_reloc_record *reloc,
                                                  vof_vma value);

// Local symbols of special sections, and offsets inside edited sections.
vof_vma _vof_elf_local_symbol_relocation(vof *output, const elf_symbol_record *symbol,
                                         vof_section **section, elf_reloc_record *reloc);
vof_vma _vof_elf_adjusted_section_offset(vof *output, vof_link_info *info, vof_section *section,
                                         vof_vma offset);

// Output symbols (output_symbols.cc).
int _vof_elf_link_output_symbol(vof_elf_final_link_state *state, const char *name,
                                elf_symbol_record *symbol, vof_section *input_section,
                                vof_elf_link_hash_entry *entry);
[[nodiscard]] bool _vof_elf_link_output_local_symbols(vof_elf_final_link_state *state, vof *input,
                                                      uint64_t local_count,
                                                      uint64_t first_external);
[[nodiscard]] bool _vof_elf_write_local_symbol(vof_elf_final_link_state *state, vof *input,
                                               uint64_t index);
[[nodiscard]] bool _vof_elf_link_output_global_symbols(vof_elf_final_link_state *state,
                                                       bool locals_pass);
// Whether the global pass of a large plain link may be worked out by ranges
// on helper threads (tests compare it with the ordinary pass), from how
// many entries, whether it reads the entries in the order they were made
// when the table still has it, and how often it was.
struct vof_elf_globals_split_switch {
  bool enabled = true;
  bool by_made_order = true;
  uint32_t min_entries = 65536;
  uint64_t taken = 0;
  uint64_t taken_by_made_order = 0;
};
extern vof_elf_globals_split_switch vof_elf_globals_split;
// Whether that pass will read the link table's made order, kept for it.
bool _vof_elf_global_pass_reads_made_order(const vof_elf_final_link_state *state);
[[nodiscard]] bool _vof_elf_link_write_symbol_table(vof_elf_final_link_state *state);
// Reports a section index .dynsym cannot hold; always false.
[[nodiscard]] bool _vof_elf_check_dynsym_index(vof *output);

// The SPARC back end's hook for relocate_section, and its relaxation slot,
// which only marks a section for the call-to-branch rewrite (the
// section's target_flag0).
bool _vof_sparc_elf_relax_section(vof *file, vof_section *section, vof_link_info *info,
                                  bool *again);
int _vof_sparc_elf_relocate_section(vof *output, vof_link_info *info, vof *input,
                                    vof_section *section, uint8_t *contents,
                                    elf_reloc_record *relocs, elf_symbol_record *local_symbols,
                                    vof_section **local_sections);

#endif  // VOF_ELF_LINK_FINAL_LINK_H
