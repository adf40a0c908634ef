// LEB128 readers of the classic interface.  The unbounded forms trust the
// caller that the encoding ends; file data goes through the bounded one (or
// vof_cursor), which stops at the end it is given.
#include <cstdint>

#include "vof/core/libvof.h"

namespace {

vof_vma read_leb(const uint8_t *data, const uint8_t *end, unsigned *length, bool is_signed) {
  vof_vma result = 0;
  unsigned shift = 0;
  unsigned count = 0;
  uint8_t byte = 0;
  while (end == nullptr || data < end) {
    byte = *data++;
    ++count;
    if (shift < 64) result |= static_cast<vof_vma>(byte & 0x7f) << shift;
    shift += 7;
    if (!(byte & 0x80)) break;
  }
  if (is_signed && count > 0 && shift < 64 && (byte & 0x40)) result |= ~vof_vma{0} << shift;
  if (length) *length = count;
  return result;
}

}  // namespace

vof_vma vof_read_unsigned_leb128(vof *, const uint8_t *data, unsigned *length) {
  return read_leb(data, nullptr, length, false);
}

vof_signed_vma vof_read_signed_leb128(vof *, const uint8_t *data, unsigned *length) {
  return static_cast<vof_signed_vma>(read_leb(data, nullptr, length, true));
}

vof_vma vof_safe_read_leb128(vof *, const uint8_t *data, unsigned *length, bool is_signed,
                             const uint8_t *end) {
  if (data >= end) {
    if (length) *length = 0;
    return 0;
  }
  return read_leb(data, end, length, is_signed);
}
