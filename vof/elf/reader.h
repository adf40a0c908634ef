// What the units of the ELF reader share beyond elf_vof.h: records read from
// a vof_cursor, the bounds of a table in the file, note descriptors as
// cursors, and the joining of section groups.
#ifndef VOF_ELF_READER_H
#define VOF_ELF_READER_H

#include <cstring>

#include "vof/elf/elf_vof.h"
#include "vof/support/bytes.h"

// The alignment power of an sh_addralign or p_align value.
inline unsigned _vof_elf_align_power(uint64_t align) {
  return align <= 1 ? 0 : vof_ceil_log2(align);
}

inline bool _vof_elf_starts_with(const char *s, const char *prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

// A cursor over one record of `size` bytes in the file's header byte order.
inline vof_cursor _vof_elf_record(vof *file, const void *bytes, size_t size) {
  return vof_cursor(static_cast<const uint8_t *>(bytes), size, vof_header_big_endian(file));
}

// The ELF32 records, each read from the cursor's position; a record the
// cursor does not hold reads as zeros and leaves the cursor failed.
void _vof_elf32_ehdr_from(vof *file, vof_cursor &in, elf_file_header *dst);
void _vof_elf32_shdr_from(vof *file, vof_cursor &in, elf_section_header *dst);
void _vof_elf32_phdr_from(vof *file, vof_cursor &in, elf_program_header *dst);
// `shndx` is the symbol's entry of the extended index table, or null.
bool _vof_elf32_symbol_from(vof *file, vof_cursor &in, vof_cursor *shndx, elf_symbol_record *dst);
void _vof_elf32_reloc_from(vof *file, vof_cursor &in, elf_reloc_record *dst);
void _vof_elf32_reloca_from(vof *file, vof_cursor &in, elf_reloc_record *dst);
void _vof_elf32_dyn_from(vof *file, vof_cursor &in, elf_dynamic_entry *dst);
void _vof_elf_verdef_from(vof *file, vof_cursor &in, elf_verdef_record *dst);
void _vof_elf_verdaux_from(vof *file, vof_cursor &in, elf_verdaux_record *dst);
void _vof_elf_verneed_from(vof *file, vof_cursor &in, elf_verneed_record *dst);
void _vof_elf_vernaux_from(vof *file, vof_cursor &in, elf_vernaux_record *dst);

// The bytes of [offset, offset + size) that the file holds (all of them when
// its size is unknown).  Counts of table entries are bounded by these, so a
// size the file cannot back never sizes an allocation.
uint64_t _vof_elf_bytes_in_file(vof *file, uint64_t offset, uint64_t size);
// Entries of a table section as far as the file holds them: its size divided
// by the entry size (0 without one), but at most one entry more than the
// bytes in the file hold, so that reading a table cut short still fails.
uint64_t _vof_elf_entries_in_file(vof *file, const elf_section_header *header, uint64_t entry_size);
// The same with the header's own entry size.
uint64_t _vof_elf_entries_in_file(vof *file, const elf_section_header *header);

// Joins `section`, made from `header`, to the chain of its section group,
// reading the file's group sections on first need (groups.cc).
bool _vof_elf_join_group(vof *file, elf_section_header *header, vof_section *section);

// A note's descriptor in the file's header byte order.
vof_cursor _vof_elf_note_descriptor(vof *file, const elf_note_record *note);
// The string of at most `max` bytes at `offset` of a note's descriptor,
// copied into the file's arena; null when the descriptor does not hold it.
char *_vof_elf_note_string(vof *file, const elf_note_record *note, size_t offset, size_t max);

#endif  // VOF_ELF_READER_H
