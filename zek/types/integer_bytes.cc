// Target integers in byte images of either byte order: see integer_bytes.h.
#include "zek/types/integer_bytes.h"

#include <algorithm>
#include <cstring>

#include "zek/types/type_arch.h"
#include "zeksupport/errors.h"

namespace {

constexpr size_t max_integer_bytes = sizeof(LONGEST);

// The byte at significance i (0 = most significant) of an image.
size_t byte_index(size_t i, size_t length, int byte_order) {
  return byte_order == ZEKARCH_BIG ? i : length - 1 - i;
}

}  // namespace

void check_integer_length(size_t length) {
  if (length > max_integer_bytes)
    raise_error("That operation is not available on integers of more than %d bytes.",
                static_cast<int>(max_integer_bytes));
}

ULONGEST bytes_to_unsigned_integer(const zek_byte *bytes, size_t length, int byte_order) {
  check_integer_length(length);
  ULONGEST r = 0;
  for (size_t i = 0; i < length; ++i) r = (r << 8) | bytes[byte_index(i, length, byte_order)];
  return r;
}

LONGEST bytes_to_signed_integer(const zek_byte *bytes, size_t length, int byte_order) {
  check_integer_length(length);
  if (length == 0) return 0;
  ULONGEST r = static_cast<ULONGEST>(
      static_cast<LONGEST>(static_cast<signed char>(bytes[byte_index(0, length, byte_order)])));
  for (size_t i = 1; i < length; ++i) r = (r << 8) | bytes[byte_index(i, length, byte_order)];
  return static_cast<LONGEST>(r);
}

void signed_integer_to_bytes(zek_byte *buf, size_t length, int byte_order, LONGEST number) {
  for (size_t i = 0; i < length; ++i) {
    buf[byte_index(length - 1 - i, length, byte_order)] = static_cast<zek_byte>(number & 0xff);
    number >>= 8;  // arithmetic: bytes past the eighth repeat the sign
  }
}

void unsigned_integer_to_bytes(zek_byte *buf, size_t length, int byte_order, ULONGEST number) {
  for (size_t i = 0; i < length; ++i) {
    buf[byte_index(length - 1 - i, length, byte_order)] = static_cast<zek_byte>(number & 0xff);
    number = i + 1 < max_integer_bytes ? number >> 8 : 0;
  }
}

void resize_integer_bytes(zek_byte *dest, size_t dest_size, const zek_byte *source,
                          size_t source_size, bool is_signed, int byte_order) {
  const bool big = byte_order == ZEKARCH_BIG;
  if (big && dest_size > source_size) {
    std::memcpy(dest + (dest_size - source_size), source, source_size);
  } else if (big) {
    std::memcpy(dest, source + (source_size - dest_size), dest_size);
  } else {
    std::memcpy(dest, source, std::min(dest_size, source_size));
  }
  if (dest_size <= source_size) return;
  zek_byte msb = source_size ? source[big ? 0 : source_size - 1] : 0;
  zek_byte fill = is_signed && (msb & 0x80) ? 0xff : 0;
  size_t extra = dest_size - source_size;
  std::memset(big ? dest : dest + source_size, fill, extra);
}
