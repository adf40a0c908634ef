// String tables of an input file: loading one whole through the checked
// range read, and the names and strings looked up in them by offset.
#include <cstring>
#include <vector>

#include "vof/elf/elf_vof.h"
#include "vof/elf/reader.h"

unsigned char *vof_elf_load_string_section(vof *file, unsigned index) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->section_headers == nullptr || index >= t->section_count) return nullptr;
  elf_section_header *hdr = t->section_headers[index];
  if (hdr == nullptr) return nullptr;
  if (hdr->contents != nullptr) return hdr->contents;
  uint64_t size = hdr->sh_size;
  uint64_t filesize = vof_effective_file_size(file);
  if (size == 0 || size == ~uint64_t(0) || (filesize != 0 && size > filesize)) return nullptr;
  // Kept for the file's life, with a terminator for a last unterminated
  // string.  Read straight there when the file's size bounds the table;
  // otherwise through a buffer that grows only as the bytes arrive.
  unsigned char *contents;
  // A link's large input table is mapped rather than copied: its pages come
  // from the system's cache, not cleared and filled anew.  Only one that
  // ends in its terminator (its last byte read first), as there is no byte
  // after a mapping to set.
  constexpr uint64_t mapped_least = uint64_t{1} << 20;
  unsigned char last = 1;
  if (file->linker_input && size >= mapped_least &&
      _vof_read_range_to(file, hdr->sh_offset + size - 1, 1, &last) && last == 0) {
    if (const uint8_t *mapped = vof_map_file_bytes(file, hdr->sh_offset, size)) {
      hdr->contents = const_cast<unsigned char *>(mapped);
      return hdr->contents;
    }
  }
  if (filesize != 0) {
    contents = static_cast<unsigned char *>(vof_arena_alloc(file, size + 1));
    if (contents == nullptr) return nullptr;
    if (!_vof_read_range_to(file, hdr->sh_offset, size, contents)) {
      hdr->sh_size = 0;
      return nullptr;
    }
  } else {
    std::vector<uint8_t> bytes;
    if (!_vof_read_range(file, hdr->sh_offset, size, bytes)) {
      hdr->sh_size = 0;
      return nullptr;
    }
    contents = static_cast<unsigned char *>(vof_arena_alloc(file, size + 1));
    if (contents == nullptr) return nullptr;
    std::memcpy(contents, bytes.data(), size);
  }
  contents[size] = 0;
  hdr->contents = contents;
  return contents;
}

unsigned char *vof_elf_string_section_contents(vof *file, unsigned index) {
  return vof_elf_load_string_section(file, index);
}

const char *vof_elf_string_from_section(vof *file, unsigned index, unsigned strindex) {
  if (strindex == 0) return "";
  vof_elf_file_data *t = elf_data_of(file);
  if (t->section_headers == nullptr || index >= t->section_count) return nullptr;
  elf_section_header *hdr = t->section_headers[index];
  if (hdr == nullptr) return nullptr;
  if (hdr->contents == nullptr) {
    if (hdr->sh_type != SHT_STRTAB && hdr->sh_type < SHT_LOOS) {
      _vof_report_error("%pB: attempt to load strings from a non-string section (number %d)", file,
                        int(index));
      return nullptr;
    }
    if (vof_elf_load_string_section(file, index) == nullptr) return nullptr;
  } else if (hdr->sh_size == 0 || hdr->contents[hdr->sh_size - 1] != 0) {
    return nullptr;
  }
  if (strindex >= hdr->sh_size) {
    unsigned shstrndx = t->header.e_shstrndx;
    const char *name;
    if (index == shstrndx && strindex == hdr->sh_name)
      name = ".shstrtab";
    else
      name = vof_elf_string_from_section(file, shstrndx, hdr->sh_name);
    _vof_report_error("%pB: invalid string offset %u >= %lu for section `%s'", file, strindex,
                      (unsigned long)hdr->sh_size, name != nullptr ? name : "");
    return nullptr;
  }
  return reinterpret_cast<const char *>(hdr->contents) + strindex;
}
