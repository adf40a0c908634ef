// Ada packed arrays: a type named with "___XP" and the element size in
// bits stores its elements at that bit stride; its real index structure is
// the "shadow" array named by the part of the name before "___XP".  The
// decoded type is an ordinary array whose element bit size is set.
#pragma once

#include <cstdint>

#include "zek/value/value_fetch.h"

struct type;
struct value;

bool ada_is_packed_array_type(type *t);
// A packed array whose object holds the bits (not a descriptor).
bool ada_is_constrained_packed_array(type *t);
// The element bit size read from the name; 0 (after a warning) when it
// cannot be read or does not fit in 32 bits; an error for a name without
// "___XP".
int decode_packed_array_bitsize(type *t);
// The decoded array type, or null after a warning.
type *ada_packed_array_shadow_type(type *t);
// The bytes holding BITS bits; an error past "varsize-limit".
uint64_t ada_packed_length(unsigned __int128 bits);
// The element bit size of an array type (0 when not packed).
int ada_array_element_bitsize(type *t);
// The object of a constrained packed array seen through its decoded type;
// an error when the type cannot be decoded or is larger than
// "varsize-limit".
value *ada_unpack_array_value(value *v);
// A value of type T holding BIT_SIZE bits that start BIT_OFFSET bits into
// byte BYTE_OFFSET of the container (or of CONTENTS, LENGTH bytes, when there
// is no container).
value *ada_packed_component_value(value *container, const zek_byte *contents, uint64_t length,
                                  int64_t byte_offset, int bit_offset, int bit_size, type *t);
// The element of a decoded packed array at those indexes.
value *ada_packed_subscript(value *array, int count, value **indexes);
// Moves BIT_SIZE bits from SOURCE (starting BIT_OFFSET bits in) into the
// TARGET_LENGTH bytes of TARGET: scalars right-justified and sign-extended,
// other data left-justified on big-endian targets.
void ada_unpack_bits(const zek_byte *source, int bit_offset, int bit_size, zek_byte *target,
                     int target_length, bool big_endian, bool is_signed, bool is_scalar);

// Stores VAL (converted to the component's type) into the bytes of
// CONTAINER that COMPONENT, a part of it, occupies; an error when the
// component lies outside the container.
void ada_assign_to_component(value *container, value *component, value *val);
// Ada assignment: references followed, packed arrays and descriptors on
// either side turned into their plain arrays, then stored.
value *ada_assign_value(value *target, value *source);
// The same object seen as type T: VAL itself when T is its type, else a
// value of T at VAL's place (its first bytes when not in memory).
value *ada_retype_value(value *val, type *t);
