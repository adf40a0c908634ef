// Byte-order accessors for big- and little-endian fields, LEB128 readers
// and small bit helpers.
#pragma once

#include "vof/types.h"

// The unsigned readers return the field in the wide address type, so 0xffff comes back as 65535.
vof_vma vof_get_be16(const void *p);
vof_vma vof_get_le16(const void *p);
// The signed readers extend the sign: the same 0xffff comes back as -1.
vof_signed_vma vof_get_signed_be16(const void *p);
vof_signed_vma vof_get_signed_le16(const void *p);
void vof_put_be16(vof_vma value, void *p);
void vof_put_le16(vof_vma value, void *p);
vof_vma vof_get_be24(const void *p);
vof_vma vof_get_le24(const void *p);
void vof_put_be24(vof_vma value, void *p);
void vof_put_le24(vof_vma value, void *p);
vof_vma vof_get_be32(const void *p);
vof_vma vof_get_le32(const void *p);
vof_signed_vma vof_get_signed_be32(const void *p);
vof_signed_vma vof_get_signed_le32(const void *p);
void vof_put_be32(vof_vma value, void *p);
void vof_put_le32(vof_vma value, void *p);
vof_vma vof_get_be64(const void *p);
vof_vma vof_get_le64(const void *p);
vof_signed_vma vof_get_signed_be64(const void *p);
vof_signed_vma vof_get_signed_le64(const void *p);
void vof_put_be64(vof_vma value, void *p);
void vof_put_le64(vof_vma value, void *p);
// Width in bits and byte order are given at run time, for callers that learn them from the file.
void vof_put_bits(uint64_t value, void *p, int bits, bool big_endian);
uint64_t vof_get_bits(const void *p, int bits, bool big_endian);
// The result must be looked at, since the write can fail.
[[nodiscard]] bool vof_write_be32_to_file(vof *file, vof_vma value);

vof_vma vof_read_unsigned_leb128(vof *file, const uint8_t *data, unsigned *length);
vof_signed_vma vof_read_signed_leb128(vof *file, const uint8_t *data, unsigned *length);
// Takes the end of the data, unlike the two readers above, whose callers must know that the number
// ends within their buffer.
vof_vma vof_safe_read_leb128(vof *file, const uint8_t *data, unsigned *length, bool is_signed,
                             const uint8_t *end);
unsigned vof_ceil_log2(vof_vma x);
