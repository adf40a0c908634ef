// Byte-order accessors: 16-, 24-, 32- and 64-bit fields in either byte order,
// fields of any whole-byte width, and the bit-size helper.  Readers of file
// data step through vof_cursor (bytes.h); these serve fixed buffers.
#include <cstdint>

#include "vof/core/libvof.h"

namespace {

// Converts between integers and byte sequences of a stated order, one byte at a time, so neither
// the host's byte order nor the buffer's alignment matters. Four templates hold the loops and the
// public functions fix the width and order. No buffer length is checked, so the caller must
// provide the full width.
inline const uint8_t *bytes(const void *p) { return static_cast<const uint8_t *>(p); }
inline uint8_t *bytes(void *p) { return static_cast<uint8_t *>(p); }

// The first byte ends up most significant: 12 34 reads as 0x1234.
template <int N>
vof_vma get_be(const void *p) {
  vof_vma v = 0;
  for (int i = 0; i < N; ++i) v = (v << 8) | bytes(p)[i];
  return v;
}
// Walks from the last byte down, so the first byte ends up least significant.
template <int N>
vof_vma get_le(const void *p) {
  vof_vma v = 0;
  for (int i = N - 1; i >= 0; --i) v = (v << 8) | bytes(p)[i];
  return v;
}
// Fills from the last byte backwards, and bits above the width are dropped: 0x12345 in two bytes
// becomes 23 45.
template <int N>
void put_be(vof_vma v, void *p) {
  for (int i = N - 1; i >= 0; --i) {
    bytes(p)[i] = static_cast<uint8_t>(v);
    v >>= 8;
  }
}
template <int N>
void put_le(vof_vma v, void *p) {
  for (int i = 0; i < N; ++i) {
    bytes(p)[i] = static_cast<uint8_t>(v);
    v >>= 8;
  }
}

}  // namespace

vof_vma vof_get_be16(const void *p) { return get_be<2>(p); }
vof_vma vof_get_le16(const void *p) { return get_le<2>(p); }
// The narrowing cast makes bit 15 the sign, so ff fe reads as -2.
vof_signed_vma vof_get_signed_be16(const void *p) { return static_cast<int16_t>(get_be<2>(p)); }
vof_signed_vma vof_get_signed_le16(const void *p) { return static_cast<int16_t>(get_le<2>(p)); }
void vof_put_be16(vof_vma v, void *p) { put_be<2>(v, p); }
void vof_put_le16(vof_vma v, void *p) { put_le<2>(v, p); }
vof_vma vof_get_be24(const void *p) { return get_be<3>(p); }
vof_vma vof_get_le24(const void *p) { return get_le<3>(p); }
void vof_put_be24(vof_vma v, void *p) { put_be<3>(v, p); }
void vof_put_le24(vof_vma v, void *p) { put_le<3>(v, p); }
vof_vma vof_get_be32(const void *p) { return get_be<4>(p); }
vof_vma vof_get_le32(const void *p) { return get_le<4>(p); }
vof_signed_vma vof_get_signed_be32(const void *p) { return static_cast<int32_t>(get_be<4>(p)); }
vof_signed_vma vof_get_signed_le32(const void *p) { return static_cast<int32_t>(get_le<4>(p)); }
void vof_put_be32(vof_vma v, void *p) { put_be<4>(v, p); }
void vof_put_le32(vof_vma v, void *p) { put_le<4>(v, p); }
vof_vma vof_get_be64(const void *p) { return get_be<8>(p); }
vof_vma vof_get_le64(const void *p) { return get_le<8>(p); }
vof_signed_vma vof_get_signed_be64(const void *p) {
  return static_cast<vof_signed_vma>(get_be<8>(p));
}
vof_signed_vma vof_get_signed_le64(const void *p) {
  return static_cast<vof_signed_vma>(get_le<8>(p));
}
void vof_put_be64(vof_vma v, void *p) { put_be<8>(v, p); }
void vof_put_le64(vof_vma v, void *p) { put_le<8>(v, p); }

// Accepts whole bytes from 0 to 64 bits; 0 writes nothing. The test for negative widths is needed
// because -8 also passes the remainder test.
void vof_put_bits(uint64_t value, void *p, int bits, bool big_endian) {
  if (bits % 8 != 0 || bits < 0 || bits > 64) VOF_ABORT("vof_put_bits");
  int n = bits / 8;
  for (int i = 0; i < n; ++i) {
    // The low byte is taken first, so big-endian output starts at the far end: for 24 bits it goes
    // to index 2.
    int index = big_endian ? n - 1 - i : i;
    bytes(p)[index] = static_cast<uint8_t>(value);
    value >>= 8;
  }
}

// Runs in the opposite direction to vof_put_bits, collecting the most significant byte first. A
// width of 0 gives 0.
uint64_t vof_get_bits(const void *p, int bits, bool big_endian) {
  if (bits % 8 != 0 || bits < 0 || bits > 64) VOF_ABORT("vof_get_bits");
  int n = bits / 8;
  uint64_t v = 0;
  for (int i = 0; i < n; ++i) {
    int index = big_endian ? i : n - 1 - i;
    v = (v << 8) | bytes(p)[index];
  }
  return v;
}

// Writes big-endian whatever order the file uses; a short write gives false.
bool vof_write_be32_to_file(vof *file, vof_vma value) {
  uint8_t buffer[4];
  vof_put_be32(value, buffer);
  return vof_write_bytes(buffer, 4, file) == 4;
}

// Finds the smallest n with 2^n >= x: 5 gives 3, and both 0 and 1 give 0. Values above 2^63 give
// 64, where the bound on n stops the loop before an undefined shift by 64.
unsigned vof_ceil_log2(vof_vma x) {
  unsigned n = 0;
  while (n < 64 && (vof_vma{1} << n) < x) ++n;
  return n;
}
