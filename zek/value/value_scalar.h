// Target integers, addresses and bit fields in byte images of either byte
// order, and values made from numbers or read as numbers.
#pragma once

#include "zek/value/value.h"

// Integers of 1 to 8 bytes; byte order as the architecture numbers it
// (0 big-endian, 1 little-endian).
LONGEST bytes_to_signed_integer(const zek_byte *bytes, size_t length, int byte_order);
ULONGEST bytes_to_unsigned_integer(const zek_byte *bytes, size_t length, int byte_order);
void signed_integer_to_bytes(zek_byte *buf, size_t length, int byte_order, LONGEST number);
void unsigned_integer_to_bytes(zek_byte *buf, size_t length, int byte_order, ULONGEST number);
void resize_integer_bytes(zek_byte *dest, size_t dest_size, const zek_byte *source,
                          size_t source_size, bool is_signed, int byte_order);

// Addresses through the architecture's pointer hooks.
CORE_ADDR extract_typed_address(const zek_byte *bytes, type *t);
void store_typed_address(zek_byte *buf, type *t, CORE_ADDR address);
CORE_ADDR pointer_bytes_to_address_unsigned(zekarch *arch, type *t, const zek_byte *bytes);
void address_to_pointer_bytes_unsigned(zekarch *arch, type *t, zek_byte *buf, CORE_ADDR address);

// Scalars of every integer-like, pointer-like and floating type.
LONGEST unpack_as_longest(type *t, const zek_byte *bytes);
CORE_ADDR unpack_as_pointer(type *t, const zek_byte *bytes);
void pack_as_longest(zek_byte *buf, type *t, LONGEST number);
void pack_as_unsigned_longest(zek_byte *buf, type *t, ULONGEST number);

// Bit fields of up to 64 bits, read from BYTES of which AVAILABLE may be
// read: a field outside them (or of no bits) is an error.
void check_bits_inside(LONGEST first_bit, LONGEST bitsize, LONGEST available_bits);
LONGEST extract_bit_field(type *field_type, const zek_byte *bytes, size_t available, LONGEST bitpos,
                          int bitsize);
LONGEST unpack_field_bits(type *struct_type, const zek_byte *bytes, size_t available, int fieldno);
bool unpack_value_field_as_long(type *struct_type, const zek_byte *bytes, LONGEST embedded_offset,
                                int fieldno, const value *val, LONGEST *result);
void store_bit_field(type *t, zek_byte *buf, LONGEST number, LONGEST bitpos, int bitsize);

// Values from numbers and bytes: each is a new fetched value.
value *value_from_integer(type *t, LONGEST number);
value *value_from_unsigned_integer(type *t, ULONGEST number);
value *value_from_target_address(type *pointer_type, CORE_ADDR address);
value *value_from_host_double(type *t, double d);
value *value_from_bytes(type *t, const zek_byte *bytes);
value *value_from_bytes_at_address_unresolved(type *t, const zek_byte *bytes, CORE_ADDR address);
value *value_from_bytes_at_address(type *t, const zek_byte *bytes, CORE_ADDR address);

// Values as numbers.
LONGEST value_to_longest(value *v);
CORE_ADDR value_to_address(value *v);
bool value_is_float_checked(value *v);
