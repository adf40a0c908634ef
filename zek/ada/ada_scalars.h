// Ada scalar types: fixed-point types encoded in their names ("___XF_"),
// modular and character types, and the numbers those encodings hold.
#pragma once

#include <cstddef>
#include <cstdint>

struct type;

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

bool ada_is_modular(type *t);
bool ada_is_character(type *t);
bool ada_is_system_address(type *t);
