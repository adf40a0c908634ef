// Ada array descriptors: the "fat" pointer record that carries a pointer
// to an unconstrained array's data and one to its bounds, turned into an
// ordinary array with static bounds.
#pragma once

struct type;
struct value;

// A record, through typedefs and one pointer level, with a "P_BOUNDS"
// field.
bool ada_is_fat_pointer(type *t);
// A pointer to (or an object of) a record named "___XUT" or
// "___XUT___XVE": the bounds record, then the array data it designates.
bool ada_is_thin_pointer(type *t);
// A fat or thin pointer whose data pointer designates an array and whose bounds
// record has at least one pair of bounds.
bool ada_is_array_descriptor(type *t);
// The dimensions a descriptor's bounds record gives (at most 8).
int ada_descriptor_dimensions(type *t);
// A pointer to the array with the descriptor's bounds; null when the bounds
// pointer is null.
value *ada_array_to_simple_pointer(value *descriptor);
// The array itself; errors for a null descriptor and for one larger than
// "varsize-limit".
value *ada_array_to_simple(value *descriptor);
