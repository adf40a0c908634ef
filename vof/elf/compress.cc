// The ELF side of compressed sections: the compression header of ELFCLASS32
// (12 bytes) and ELFCLASS64 (24 bytes) files, the SHF_COMPRESSED flag that
// says a section carries one, and the conversion of such headers (and of
// program properties) when a section is copied to a file of the other class.
// The generic reading and zlib work is in support/compress.cc.
#include <cstring>

#include "vof/elf/elf_vof.h"

namespace {

// The only compression type these routines read or write. _vof_elf_read_compression_header refuses
// a header with another type.
constexpr unsigned elfcompress_zlib = 1;

bool is_class64(const vof *file) { return _vof_elf_file_class(file) == 2; }

}  // namespace

// With a section, that section's own compressed state decides. With a null section, the file's
// COMPRESS_ELF_HEADER flag decides instead. A result of 0 means no ELF compression header, and
// callers rely on that to leave contents alone.
int _vof_elf_compression_header_size(const vof *file, const vof_section *section) {
  bool compressed =
      section ? _vof_elf_section_is_compressed(section) : (file->flags & COMPRESS_ELF_HEADER) != 0;
  if (!compressed) return 0;
  return is_class64(file) ? 24 : 12;
}

// Returns false for a section not marked compressed, an unknown type or a bad alignment, and the
// two outputs are then left unwritten. The caller must supply at least 12 or 24 readable bytes,
// depending on the file class, because no length is passed in.
bool _vof_elf_read_compression_header(vof *file, const uint8_t *header, vof_section *section,
                                      vof_size_type *uncompressed_size, unsigned *alignment_power) {
  if (!section || !_vof_elf_section_is_compressed(section)) return false;
  const bool big = vof_big_endian(file);
  vof_vma type, size, align;
  if (is_class64(file)) {
    type = vof_get_bits(header, 32, big);
    // The 64-bit layout has a reserved word at offset 4, so the size starts at 8, not directly
    // after the type as in the 32-bit layout.
    size = vof_get_bits(header + 8, 64, big);
    align = vof_get_bits(header + 16, 64, big);
  } else {
    type = vof_get_bits(header, 32, big);
    size = vof_get_bits(header + 4, 32, big);
    align = vof_get_bits(header + 8, 32, big);
  }
  // The mask test accepts powers of two: 8 & 7 is 0, while 12 & 11 is 8 and is refused. Zero also
  // passes.
  if (type != elfcompress_zlib || (align & (align - 1)) != 0) return false;
  *uncompressed_size = size;
  *alignment_power = vof_ceil_log2(align);
  return true;
}

// section->size must still be the uncompressed size when this runs, since it is the value stored
// in the header. The alignment is overwritten with that of the compressed form, so the original
// survives only in an ELF header.
void _vof_elf_write_compression_header(vof *file, uint8_t *header, vof_section *section) {
  const bool big = vof_big_endian(file);
  // The older form is the four letters ZLIB and a 64-bit size, which is big-endian whatever the
  // file's byte order. It has no alignment field, and the section must not carry the compressed
  // flag.
  if (!(file->flags & COMPRESS_ELF_HEADER)) {
    _vof_elf_section_set_compressed(section, false);
    memcpy(header, "ZLIB", 4);
    vof_put_be64(section->size, header + 4);
    section->alignment_power = 0;
    return;
  }
  _vof_elf_section_set_compressed(section, true);
  // Taken before alignment_power is replaced below. A power of 4 is stored as 16, and the section
  // itself then gets 3 (8 bytes) or 2 (4 bytes) to suit the header's widest field.
  vof_vma align = vof_vma{1} << section->alignment_power;
  if (is_class64(file)) {
    vof_put_bits(elfcompress_zlib, header, 32, big);
    vof_put_bits(0, header + 4, 32, big);
    vof_put_bits(section->size, header + 8, 64, big);
    vof_put_bits(align, header + 16, 64, big);
    section->alignment_power = 3;
  } else {
    vof_put_bits(elfcompress_zlib, header, 32, big);
    vof_put_bits(section->size, header + 4, 32, big);
    vof_put_bits(align, header + 8, 32, big);
    section->alignment_power = 2;
  }
}

// Must agree with _vof_elf_reencode_section_contents, which makes the same tests in the same order
// and changes the size by the same 12 bytes.
vof_size_type _vof_elf_converted_section_size(vof *input, vof_section *section, vof *output,
                                              vof_size_type size) {
  if (_vof_elf_file_class(input) == _vof_elf_file_class(output)) return size;
  if (section->name && strcmp(section->name, ".note.gnu.property") == 0)
    return vof_elf_convert_property_size(input, output);
  if (input->flags & DECOMPRESS) return size;
  int h = _vof_elf_compression_header_size(input, section);
  // The input's header size also gives the direction. The classes differ here, so a 12-byte header
  // grows to 24 and a 24-byte one shrinks to 12.
  if (h == 12) return size + 12;
  if (h == 24) return size - 12;
  return size;
}

bool _vof_elf_reencode_section_contents(vof *input, vof_section *section, vof *output,
                                        uint8_t **buffer, vof_size_type *size) {
  if (_vof_elf_file_class(input) == _vof_elf_file_class(output)) return true;
  if (section->name && strcmp(section->name, ".note.gnu.property") == 0)
    return vof_elf_convert_properties(input, section, output, buffer, size);
  if (input->flags & DECOMPRESS) return true;
  int h = _vof_elf_compression_header_size(input, section);
  if (h == 0) return true;
  const bool in_big = vof_big_endian(input);
  const bool out_big = vof_big_endian(output);
  uint8_t *contents = *buffer;
  if (h == 12) {
    if (*size < 12) return false;
    vof_vma ch_size = vof_get_bits(contents + 4, 32, in_big);
    vof_vma ch_align = vof_get_bits(contents + 8, 32, in_big);
    // The larger header does not fit in place, so a new buffer is filled and the old one freed.
    // *buffer must therefore come from the malloc family, and the caller's old pointer is dead
    // after success. If allocation fails, buffer and size are unchanged.
    vof_heap_ptr<uint8_t> grown(static_cast<uint8_t *>(vof_allocate(*size + 12)));
    if (!grown) return false;
    vof_put_bits(elfcompress_zlib, grown.get(), 32, out_big);
    vof_put_bits(0, grown.get() + 4, 32, out_big);
    vof_put_bits(ch_size, grown.get() + 8, 64, out_big);
    vof_put_bits(ch_align, grown.get() + 16, 64, out_big);
    memcpy(grown.get() + 24, contents + 12, *size - 12);
    free(contents);
    *buffer = grown.release();
    *size += 12;
    return true;
  }
  if (*size < 24) return false;
  // Both fields are read before any write, because the 32-bit header is built over the same bytes.
  vof_vma ch_size = vof_get_bits(contents + 8, 64, in_big);
  vof_vma ch_align = vof_get_bits(contents + 16, 64, in_big);
  // A size or alignment past 32 bits has no ELFCLASS32 form: refused rather
  // than cut to a header that decompresses to the wrong size.
  if (ch_size > 0xffffffffu || ch_align > 0xffffffffu) return false;
  vof_put_bits(elfcompress_zlib, contents, 32, out_big);
  vof_put_bits(ch_size, contents + 4, 32, out_big);
  vof_put_bits(ch_align, contents + 8, 32, out_big);
  // Source and destination overlap, hence memmove. With a size of 100, 76 payload bytes move from
  // offset 24 to 12 and the size becomes 88.
  memmove(contents + 12, contents + 24, *size - 24);
  *size -= 12;
  return true;
}
