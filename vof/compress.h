// Compressed debug sections: their headers, transparent decompression of
// whole-section reads, compression on output and conversion between classes.
#pragma once

#include "vof/types.h"

// Section contents with decompression (compressed debug sections).
int vof_compression_header_size(vof *file, vof_section *section);
[[nodiscard]] bool vof_check_compression_header(vof *file, const uint8_t *header,
                                                vof_section *section,
                                                vof_size_type *uncompressed_size,
                                                unsigned *alignment_power);
void vof_update_compression_header(vof *file, uint8_t *header, vof_section *section);
bool vof_is_section_compressed_with_header(vof *file, vof_section *section, int *header_size,
                                           vof_size_type *uncompressed_size,
                                           unsigned *alignment_power);
bool vof_is_section_compressed(vof *file, vof_section *section);
[[nodiscard]] bool vof_init_section_decompress_status(vof *file, vof_section *section);
[[nodiscard]] bool vof_get_full_section_contents(vof *file, vof_section *section, uint8_t **buffer);
void vof_keep_section_contents(vof_section *section, uint8_t *buffer);
[[nodiscard]] vof_size_type vof_compress_section_contents(vof *file, vof_section *section,
                                                          uint8_t *buffer,
                                                          vof_size_type uncompressed_size);
[[nodiscard]] bool vof_prepare_section_compression(vof *file, vof_section *section);
[[nodiscard]] bool vof_compress_section(vof *file, vof_section *section, uint8_t *buffer);
vof_size_type vof_converted_section_size(vof *input, vof_section *section, vof *output,
                                         vof_size_type size);
[[nodiscard]] bool vof_reencode_section_contents(vof *input, vof_section *section, vof *output,
                                                 uint8_t **buffer, vof_size_type *size);
