// .eh_frame editing during an ELF link: each input .eh_frame parsed into CIE
// and FDE records, records of discarded code dropped, identical CIEs merged
// across inputs, the survivors laid out again and written; and the
// .eh_frame_hdr lookup table built from what was written.
#ifndef VOF_ELF_LINK_EH_FRAME_H
#define VOF_ELF_LINK_EH_FRAME_H

#include <cstdint>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "vof/elf/link/elf_link.h"

inline constexpr unsigned EH_CIE_MAX_INSTRUCTIONS = 50;

struct vof_eh_entry;

// One CIE's contents while linking: what decides whether two are equal.
struct vof_eh_cie {
  vof_eh_cie *next_in_table;
  uint32_t hash;
  uint32_t length;
  uint8_t version;
  bool local_personality;
  char augmentation[20];
  uint64_t code_align;
  int64_t data_align;
  uint64_t ra_column;
  uint64_t augmentation_size;
  // A global personality's entry, or the file id and local index.
  vof_elf_link_hash_entry *personality_entry;
  uint64_t personality_file;
  uint64_t personality_index;
  uint64_t personality_reloc;  // before resolution: the relocation index
  bool has_personality;
  vof_section *output_section;
  vof_eh_entry *entry;
  uint8_t personality_encoding, lsda_encoding, fde_encoding;
  bool can_make_lsda_relative;  // absolute LSDA pointers may become pc-relative
  uint8_t initial_instructions_length;
  uint8_t initial_instructions[EH_CIE_MAX_INSTRUCTIONS];
};

// One record of an input .eh_frame, in section order.
struct vof_eh_entry {
  vof_eh_entry *cie_entry;         // FDE: its CIE (null: dropped)
  vof_eh_entry *next_for_section;  // FDE: the next FDE of the same code section
  vof_eh_cie *cie;                 // CIE: its description (null in relocatable links)
  vof_eh_entry *merged_with;       // CIE: the CIE it was merged into
  vof_section *section;            // the .eh_frame section holding the record
  vof_section *code_section;       // FDE: the code it describes
  uint32_t *set_loc;               // FDE: count, then set_loc operand offsets
  uint32_t reloc_index;
  uint32_t size;  // with its length field, trailing nops removed
  uint32_t offset;
  uint32_t new_offset;
  uint8_t fde_encoding;
  uint8_t lsda_encoding;
  uint8_t lsda_offset;
  uint8_t personality_offset;
  bool is_cie;
  bool removed;
  bool kept;  // CIE: kept in its own section
  bool gc_mark;
  bool personality_aligned;
  bool terminator;
  bool zero_range;  // FDE: address range 0 without a relocation
  // Position-independent output: absolute pointers turned pc-relative.
  bool make_relative;                  // FDE starts (CIE: of its FDEs)
  bool add_augmentation_size;          // CIE gains 'z'; its FDEs a length byte
  bool add_fde_encoding;               // CIE: gains 'R'
  bool make_lsda_relative;             // CIE: LSDA pointers of its FDEs
  bool make_per_encoding_relative;     // CIE: the personality pointer
  bool per_encoding_relative;          // CIE: personality pc-relative in the output
  uint8_t augmentation_string_length;  // CIE
  uint8_t augmentation_data_length;    // CIE
};

struct vof_eh_section_info {
  bool discarded;  // records chosen once; a second pass changes nothing
  uint32_t count;
  vof_eh_cie *cies;
  uint32_t cie_count;
  vof_eh_entry *entries;
};

// The .eh_frame_hdr table row of one FDE.
struct vof_eh_hdr_table_entry {
  vof_vma initial_location;
  vof_vma range;
  vof_vma fde;
};

// Link-wide .eh_frame and .eh_frame_hdr state (the table's eh_frame_info).
struct vof_elf_eh_frame_info {
  vof_section *header_section;
  bool compact;
  // The standard kind.
  vof_eh_cie *cie_buckets[256];
  uint64_t fde_count;
  bool table;  // a sorted table will be written
  vof_eh_hdr_table_entry *array;
  uint64_t array_count;
  unsigned encoding_warnings;
  // The compact kind: the .eh_frame_entry inputs, grown by doubling.
  vof_section **entry_sections;
  uint32_t entry_count;
  uint32_t entry_allocated;
};

// The link's state, made on first use (on the output's arena).
vof_elf_eh_frame_info *_vof_elf_eh_frame_info(vof_link_info *info);

[[nodiscard]] bool _vof_elf_parse_eh_frame(vof *file, vof_link_info *info, vof_section *section,
                                           vof_elf_reloc_cookie *cookie);
bool _vof_elf_discard_section_eh_frame(vof *file, vof_link_info *info, vof_section *section,
                                       bool (*deleted)(vof_size_type, void *),
                                       vof_elf_reloc_cookie *cookie);
[[nodiscard]] bool _vof_elf_write_section_eh_frame(vof *output, vof_link_info *info,
                                                   vof_section *section, uint8_t *contents);
// The edited bytes of a parsed section from its relocated contents.
[[nodiscard]] bool _vof_elf_edit_section_eh_frame(vof *output, vof_link_info *info,
                                                  vof_section *section, const uint8_t *contents,
                                                  std::vector<uint8_t> *edited);
vof_vma _vof_elf_eh_frame_output_offset(vof *output, vof_link_info *info, vof_section *section,
                                        vof_vma offset);
// How far a symbol at OFFSET of an edited .eh_frame input moves: with its
// record, to the CIE its record was merged into, or to the next kept record
// when its own was dropped.  0 for sections that were not edited.
int64_t _vof_elf_eh_frame_symbol_delta(const vof_section *section, vof_vma offset);
// Moves a global symbol defined in an edited .eh_frame (a traversal callback).
bool _vof_elf_eh_frame_symbol_adjust(vof_elf_link_hash_entry *h, void *info);
// Parses and edits every input .eh_frame: -1 error, 1 changed, 0 nothing.
int vof_elf_edit_eh_frame(vof *output, vof_link_info *info);
// Garbage collection: every input's .eh_frame parsed first, so that a
// kept code section keeps its FDEs (and their CIEs) alive while .eh_frame
// itself keeps nothing.
[[nodiscard]] bool _vof_elf_gc_parse_eh_frames(vof_link_info *info);
[[nodiscard]] bool _vof_elf_gc_mark_fde_targets(vof_link_info *info, vof_section *code,
                                                vof_section *eh_frame, vof_elf_gc_mark_hook_fn hook,
                                                vof_elf_reloc_cookie *cookie);

// .eh_frame_hdr (eh_frame_hdr.cc).
bool _vof_elf_eh_frame_present(vof_link_info *info);
[[nodiscard]] bool _vof_elf_discard_section_eh_frame_hdr(vof *output, vof_link_info *info);
[[nodiscard]] bool _vof_elf_write_section_eh_frame_hdr(vof *output, vof_link_info *info);
bool _vof_elf_eh_frame_entry_present(vof_link_info *info);
// The compact kind's .eh_frame_entry inputs: recorded, then ordered and
// given terminators, placed behind the header, and written with checks.
[[nodiscard]] bool _vof_elf_parse_eh_frame_entry(vof_link_info *info, vof_section *section,
                                                 vof_elf_reloc_cookie *cookie);
void _vof_elf_finish_eh_frame_parsing(vof_link_info *info);
[[nodiscard]] bool _vof_elf_fixup_eh_frame_hdr(vof_link_info *info);
[[nodiscard]] bool _vof_elf_write_section_eh_frame_entry(vof *output, vof_link_info *info,
                                                         vof_section *section, uint8_t *contents);

#endif  // VOF_ELF_LINK_EH_FRAME_H
