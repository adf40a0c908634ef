// Ada scalar types: fixed-point types encoded in their names ("___XF_"),
// modular and character types, and the numbers those encodings hold.
#pragma once

#include <cstddef>
#include <cstdint>

struct type;
struct value;

// Decimal digits at text[*pos] as an unsigned value, negated by a
// following "m"; false when there is no digit there.
bool ada_scan_encoded_number(const char *text, size_t *pos, int64_t *value);

// The text after "___XF" (it starts with "_"), or null.
const char *ada_fixed_point_encoding(type *t);
bool ada_is_encoded_fixed_point(type *t);
// The delta and the scaling factor; false (and a scale of 1) when fewer
// than two numbers can be read.
bool ada_fixed_point_delta(type *t, long double *delta);
long double ada_fixed_point_scale(type *t);

// T with typedefs resolved and range types followed to what they range
// over (a range over itself ends the walk); null for null.
type *ada_range_base_type(type *t);

bool ada_is_modular(type *t);
bool ada_is_character(type *t);
bool ada_is_system_address(type *t);

// A fixed-point value as a number of type TARGET (through the
// architecture's double).
value *ada_fixed_to_numeric(type *target, value *fixed);
// A number (fixed point or not) as a value of the fixed-point type: its
// integer multiple of the scale, truncated; an error when that does not
// fit in 64 bits.
value *ada_numeric_to_fixed(type *fixed_type, value *v);
// The Ada conversion: to and from fixed-point types by their scale, else
// the common cast.
value *ada_cast_value(type *t, value *v);

// The bounds of a discrete type: a range's own, an enumeration's first and
// last literal, an integer's by its size and sign, 0 and 1 for a boolean;
// an error for any other type.
int64_t ada_discrete_type_low_bound(type *t);
int64_t ada_discrete_type_high_bound(type *t);

// A modular type's modulus: its high bound + 1.
uint64_t ada_modulus_of(type *t);
// The name holds a range encoding ("___XD").
bool ada_name_has_range_encoding(const char *name);
// 'POS of a discrete value (references followed): the value, an
// enumeration's by its literal's index; errors for other types and for a
// value no literal has.
int64_t ada_position_of(value *v);
