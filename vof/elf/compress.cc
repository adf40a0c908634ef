// The ELF side of compressed sections: the compression header of ELFCLASS32
// (12 bytes) and ELFCLASS64 (24 bytes) files, the SHF_COMPRESSED flag that
// says a section carries one, and the conversion of such headers (and of
// program properties) when a section is copied to a file of the other class.
// The generic reading and zlib work is in support/compress.cc.
#include <cstring>

#include "vof/elf/elf_vof.h"

namespace {

constexpr unsigned elfcompress_zlib = 1;

bool is_class64(const vof *file) { return _vof_elf_file_class(file) == 2; }

}  // namespace

int _vof_elf_compression_header_size(const vof *file, const vof_section *section) {
  bool compressed =
      section ? _vof_elf_section_is_compressed(section) : (file->flags & COMPRESS_ELF_HEADER) != 0;
  if (!compressed) return 0;
  return is_class64(file) ? 24 : 12;
}

bool _vof_elf_read_compression_header(vof *file, const uint8_t *header, vof_section *section,
                                      vof_size_type *uncompressed_size, unsigned *alignment_power) {
  if (!section || !_vof_elf_section_is_compressed(section)) return false;
  const vof_format_vector *v = file->vector;
  vof_vma type, size, align;
  if (is_class64(file)) {
    type = v->data_get32(header);
    size = v->data_get64(header + 8);
    align = v->data_get64(header + 16);
  } else {
    type = v->data_get32(header);
    size = v->data_get32(header + 4);
    align = v->data_get32(header + 8);
  }
  if (type != elfcompress_zlib || (align & (align - 1)) != 0) return false;
  *uncompressed_size = size;
  *alignment_power = vof_ceil_log2(align);
  return true;
}

void _vof_elf_write_compression_header(vof *file, uint8_t *header, vof_section *section) {
  const vof_format_vector *v = file->vector;
  if (!(file->flags & COMPRESS_ELF_HEADER)) {
    _vof_elf_section_set_compressed(section, false);
    memcpy(header, "ZLIB", 4);
    vof_put_be64(section->size, header + 4);
    section->alignment_power = 0;
    return;
  }
  _vof_elf_section_set_compressed(section, true);
  vof_vma align = vof_vma{1} << section->alignment_power;
  if (is_class64(file)) {
    v->data_put32(elfcompress_zlib, header);
    v->data_put32(0, header + 4);
    v->data_put64(section->size, header + 8);
    v->data_put64(align, header + 16);
    section->alignment_power = 3;
  } else {
    v->data_put32(elfcompress_zlib, header);
    v->data_put32(section->size, header + 4);
    v->data_put32(align, header + 8);
    section->alignment_power = 2;
  }
}

vof_size_type _vof_elf_converted_section_size(vof *input, vof_section *section, vof *output,
                                              vof_size_type size) {
  if (_vof_elf_file_class(input) == _vof_elf_file_class(output)) return size;
  if (section->name && strcmp(section->name, ".note.gnu.property") == 0)
    return vof_elf_convert_property_size(input, output);
  if (input->flags & DECOMPRESS) return size;
  int h = _vof_elf_compression_header_size(input, section);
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
  const vof_format_vector *in = input->vector;
  const vof_format_vector *out = output->vector;
  uint8_t *contents = *buffer;
  if (h == 12) {
    if (*size < 12) return false;
    vof_vma ch_size = in->data_get32(contents + 4);
    vof_vma ch_align = in->data_get32(contents + 8);
    vof_heap_ptr<uint8_t> grown(static_cast<uint8_t *>(vof_allocate(*size + 12)));
    if (!grown) return false;
    out->data_put32(elfcompress_zlib, grown.get());
    out->data_put32(0, grown.get() + 4);
    out->data_put64(ch_size, grown.get() + 8);
    out->data_put64(ch_align, grown.get() + 16);
    memcpy(grown.get() + 24, contents + 12, *size - 12);
    free(contents);
    *buffer = grown.release();
    *size += 12;
    return true;
  }
  if (*size < 24) return false;
  vof_vma ch_size = in->data_get64(contents + 8);
  vof_vma ch_align = in->data_get64(contents + 16);
  // A size or alignment past 32 bits has no ELFCLASS32 form: refused rather
  // than cut to a header that decompresses to the wrong size.
  if (ch_size > 0xffffffffu || ch_align > 0xffffffffu) return false;
  out->data_put32(elfcompress_zlib, contents);
  out->data_put32(ch_size, contents + 4);
  out->data_put32(ch_align, contents + 8);
  memmove(contents + 12, contents + 24, *size - 24);
  *size -= 12;
  return true;
}
