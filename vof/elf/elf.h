// ELF32 constants and the in-memory forms of the ELF records.
// The byte-level conversions between these records and their file form live in
// elfcode.cc; everything else in the ELF layer works on the records declared here.
#ifndef VOF_ELF_H
#define VOF_ELF_H

#include <cstddef>
#include <cstdint>

#include "vof/elf_constants.h"

struct vof;
struct vof_section;

namespace elf {

// Identification bytes.
inline constexpr unsigned char ELFMAG[4] = {0x7f, 'E', 'L', 'F'};
inline constexpr int EI_CLASS = 4;
inline constexpr int EI_DATA = 5;
inline constexpr int EI_VERSION = 6;
inline constexpr int EI_OSABI = 7;
inline constexpr int EI_ABIVERSION = 8;
inline constexpr int EI_NIDENT = 16;
inline constexpr unsigned char ELFCLASS32 = 1;
inline constexpr unsigned char ELFDATA2LSB = 1;
inline constexpr unsigned char ELFDATA2MSB = 2;
inline constexpr unsigned char EV_CURRENT = 1;

// File-form sizes.
inline constexpr std::size_t EHDR_SIZE = 52;
inline constexpr std::size_t SHDR_SIZE = 40;
inline constexpr std::size_t PHDR_SIZE = 32;
inline constexpr std::size_t SYM_SIZE = 16;
inline constexpr std::size_t REL_SIZE = 8;
inline constexpr std::size_t RELA_SIZE = 12;
inline constexpr std::size_t DYN_SIZE = 8;
inline constexpr std::size_t VERDEF_SIZE = 20;
inline constexpr std::size_t VERDAUX_SIZE = 8;
inline constexpr std::size_t VERNEED_SIZE = 16;
inline constexpr std::size_t VERNAUX_SIZE = 16;

}  // namespace elf

// File-form section indices and their in-memory counterparts.
inline constexpr uint32_t SHN_UNDEF = 0;
inline constexpr uint32_t SHN_LORESERVE_FILE = 0xff00;
inline constexpr uint32_t SHN_ABS_FILE = 0xfff1;
inline constexpr uint32_t SHN_COMMON_FILE = 0xfff2;
inline constexpr uint32_t SHN_XINDEX_FILE = 0xffff;
inline constexpr uint32_t SHN_LORESERVE = 0xffffff00;
inline constexpr uint32_t SHN_ABS = 0xfffffff1;
inline constexpr uint32_t SHN_COMMON = 0xfffffff2;
inline constexpr uint32_t SHN_XINDEX = 0xffffffff;
inline constexpr uint32_t SHN_BAD = 0xfffffeff;

constexpr unsigned elf_st_bind(unsigned info) { return info >> 4; }
constexpr unsigned elf_st_type(unsigned info) { return info & 0xf; }
constexpr unsigned elf_st_info(unsigned bind, unsigned type) { return (bind << 4) + (type & 0xf); }
constexpr unsigned elf_st_visibility(unsigned other) { return other & 3; }

// In-memory records: fixed host widths, filled field by field by the
// vof_elf32_swap_*_in conversions.
struct elf_file_header {
  unsigned char e_ident[16];
  uint64_t e_entry;
  uint64_t e_phoff;
  uint64_t e_shoff;
  uint64_t e_version;
  uint64_t e_flags;
  uint16_t e_type;
  uint16_t e_machine;
  uint32_t e_ehsize;
  uint32_t e_phentsize;
  uint32_t e_phnum;
  uint32_t e_shentsize;
  uint32_t e_shnum;
  uint32_t e_shstrndx;
};

struct elf_section_header {
  uint32_t sh_name;
  uint32_t sh_type;
  uint64_t sh_flags;
  uint64_t sh_addr;
  int64_t sh_offset;
  uint64_t sh_size;
  uint32_t sh_link;
  uint32_t sh_info;
  uint64_t sh_addralign;
  uint64_t sh_entsize;
  vof_section *section;     // the section made from this header
  unsigned char *contents;  // loaded contents (string tables, groups)
};

struct elf_program_header {
  uint64_t p_type;
  uint64_t p_flags;
  uint64_t p_offset;
  uint64_t p_vaddr;
  uint64_t p_paddr;
  uint64_t p_filesz;
  uint64_t p_memsz;
  uint64_t p_align;
};

struct elf_symbol_record {
  uint64_t st_value;
  uint64_t st_size;
  uint64_t st_name;
  unsigned char st_info;
  unsigned char st_other;
  unsigned char backend_byte;  // free for the back end
  uint32_t st_shndx;
};

struct elf_reloc_record {
  uint64_t r_offset;
  uint64_t r_info;
  int64_t r_addend;
};

struct elf_dynamic_entry {
  uint64_t d_tag;
  uint64_t d_val;
};

struct elf_verdaux_record;
struct elf_vernaux_record;

struct elf_verdef_record {
  uint16_t vd_version;
  uint16_t vd_flags;
  uint16_t vd_ndx;
  uint16_t vd_cnt;
  uint64_t vd_hash;
  uint64_t vd_aux;
  uint64_t vd_next;
  vof *vd_owner;
  const char *vd_name_text;
  elf_verdef_record *vd_next_record;
  elf_verdaux_record *vd_aux_records;
  uint32_t vd_export_ref;
};

struct elf_verdaux_record {
  uint64_t vda_name;
  uint64_t vda_next;
  const char *vda_name_text;
  elf_verdaux_record *vda_next_record;
};

struct elf_verneed_record {
  uint16_t vn_version;
  uint16_t vn_cnt;
  uint64_t vn_file;
  uint64_t vn_aux;
  uint64_t vn_next;
  vof *vn_owner;
  const char *vn_file_text;
  elf_vernaux_record *vn_aux_records;
  elf_verneed_record *vn_next_record;
};

struct elf_vernaux_record {
  uint64_t vna_hash;
  uint16_t vna_flags;
  uint16_t vna_other;
  uint64_t vna_name;
  uint64_t vna_next;
  const char *vna_name_text;
  elf_vernaux_record *vna_next_record;
};

// r_info of an ELF32 relocation.
constexpr uint64_t vof_elf32_make_r_info(uint64_t symbol, unsigned type) {
  return (symbol << 8) + (type & 0xff);
}
constexpr uint64_t vof_elf32_r_symbol(uint64_t info) { return info >> 8; }
constexpr unsigned vof_elf32_r_type(uint64_t info) { return info & 0xff; }

// Conversions between file form and in-memory form; the file gives the byte
// order (its vector's header accessors) and the back end's address rules.
void vof_elf32_swap_ehdr_in(vof *file, const unsigned char *src, elf_file_header *dst);
void vof_elf32_swap_ehdr_out(vof *file, const elf_file_header *src, unsigned char *dst);
void vof_elf32_swap_shdr_in(vof *file, const unsigned char *src, elf_section_header *dst);
void vof_elf32_swap_shdr_out(vof *file, const elf_section_header *src, unsigned char *dst);
void vof_elf32_swap_phdr_in(vof *file, const unsigned char *src, elf_program_header *dst);
void vof_elf32_swap_phdr_out(vof *file, const elf_program_header *src, unsigned char *dst);
bool vof_elf32_swap_symbol_in(vof *file, const void *src, const void *shndx,
                              elf_symbol_record *dst);
// `count` symbols of 16 bytes each, none with an index in the extended table,
// as vof_elf32_swap_symbol_in reads them one at a time.  A record may
// overlap the bytes of its own symbol.
void vof_elf32_swap_symbols_in(vof *file, const uint8_t *raw, size_t count,
                               elf_symbol_record *records);
void vof_elf32_swap_symbol_out(vof *file, const elf_symbol_record *src, void *dst, void *shndx);
void vof_elf32_swap_reloc_in(vof *file, const unsigned char *src, elf_reloc_record *dst);
void vof_elf32_swap_reloc_out(vof *file, const elf_reloc_record *src, unsigned char *dst);
void vof_elf32_swap_reloca_in(vof *file, const unsigned char *src, elf_reloc_record *dst);
void vof_elf32_swap_reloca_out(vof *file, const elf_reloc_record *src, unsigned char *dst);
void vof_elf32_swap_dyn_in(vof *file, const void *src, elf_dynamic_entry *dst);
void vof_elf32_swap_dyn_out(vof *file, const elf_dynamic_entry *src, void *dst);
void vof_elf_swap_verdef_in(vof *file, const unsigned char *src, elf_verdef_record *dst);
void vof_elf_swap_verdef_out(vof *file, const elf_verdef_record *src, unsigned char *dst);
void vof_elf_swap_verdaux_in(vof *file, const unsigned char *src, elf_verdaux_record *dst);
void vof_elf_swap_verdaux_out(vof *file, const elf_verdaux_record *src, unsigned char *dst);
void vof_elf_swap_verneed_in(vof *file, const unsigned char *src, elf_verneed_record *dst);
void vof_elf_swap_verneed_out(vof *file, const elf_verneed_record *src, unsigned char *dst);
void vof_elf_swap_vernaux_in(vof *file, const unsigned char *src, elf_vernaux_record *dst);
void vof_elf_swap_vernaux_out(vof *file, const elf_vernaux_record *src, unsigned char *dst);
void vof_elf_swap_versym_in(vof *file, const unsigned char *src, uint16_t *dst);
void vof_elf_swap_versym_out(vof *file, uint16_t src, unsigned char *dst);

#endif  // VOF_ELF_H
