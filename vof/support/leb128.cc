// LEB128 readers of the classic interface, over the one decoder.  The
// unbounded forms trust the caller that the encoding ends; file data goes
// through the bounded one (or vof_cursor), which stops at the end it is given.
#include <cstdint>

#include "vof/core/libvof.h"
#include "vof/support/bytes.h"

namespace {

vof_vma unbounded_leb(const uint8_t *data, unsigned *length, bool is_signed) {
  vof_leb128_decoder d(is_signed);
  while (!d.add(*data++)) {
  }
  vof_leb128 r = d.result();
  if (length) *length = r.length;
  return r.value;
}

}  // namespace

vof_vma vof_read_unsigned_leb128(vof *, const uint8_t *data, unsigned *length) {
  return unbounded_leb(data, length, false);
}

vof_signed_vma vof_read_signed_leb128(vof *, const uint8_t *data, unsigned *length) {
  return static_cast<vof_signed_vma>(unbounded_leb(data, length, true));
}

vof_vma vof_safe_read_leb128(vof *, const uint8_t *data, unsigned *length, bool is_signed,
                             const uint8_t *end) {
  size_t size = data < end ? size_t(end - data) : 0;
  vof_leb128 r = vof_decode_leb128({data, size}, is_signed);
  if (length) *length = r.length;
  return r.value;
}
