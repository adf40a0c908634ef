// Target integers of 1 to 8 bytes in byte images of either byte order, as
// the architecture numbers it (0 big-endian, 1 little-endian).
#pragma once

#include <cstddef>

#include "zeksupport/common_types.h"

// An integer longer than 8 bytes is an error.
void check_integer_length(size_t length);
LONGEST bytes_to_signed_integer(const zek_byte *bytes, size_t length, int byte_order);
ULONGEST bytes_to_unsigned_integer(const zek_byte *bytes, size_t length, int byte_order);
void signed_integer_to_bytes(zek_byte *buf, size_t length, int byte_order, LONGEST number);
void unsigned_integer_to_bytes(zek_byte *buf, size_t length, int byte_order, ULONGEST number);
void resize_integer_bytes(zek_byte *dest, size_t dest_size, const zek_byte *source,
                          size_t source_size, bool is_signed, int byte_order);
