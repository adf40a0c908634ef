// Target scalars and bit fields in byte images of either byte order, and
// values made from numbers or read as numbers; the integers and addresses
// themselves are in zek/types/integer_bytes.h and zek/arch/typed_address.h.
#pragma once

#include "zek/arch/typed_address.h"
#include "zek/types/integer_bytes.h"
#include "zek/value/value.h"
#include "zek/value_record/value_contents.h"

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
value *value_from_host_double(type *t, double d);

// Values as numbers.
LONGEST value_to_longest(value *v);
CORE_ADDR value_to_address(value *v);
bool value_is_float_checked(value *v);
// Whether every byte of V (an array: of its address) is zero.
int value_is_false(value *arg);
