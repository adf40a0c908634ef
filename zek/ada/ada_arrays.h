// Ada array descriptors: the "fat" pointer record that carries a pointer
// to an unconstrained array's data and one to its bounds, turned into an
// ordinary array with static bounds.
#pragma once

#include <cstdint>

struct type;
struct value;

// A record, through typedefs and one pointer level, with a "P_BOUNDS"
// field.
bool ada_is_fat_pointer(type *t);
// An access to an unconstrained array: a typedef of a fat pointer.
bool ada_is_unconstrained_array_access(type *t);
// A pointer to (or an object of) a record named "___XUT" or
// "___XUT___XVE": the bounds record, then the array data it designates.
bool ada_is_thin_pointer(type *t);
// A fat or thin pointer whose data pointer designates an array and whose bounds
// record has at least one pair of bounds.
bool ada_is_array_descriptor(type *t);
// A record shaped like a descriptor ("P_BOUNDS" or "P_ARRAY") that is none.
bool ada_is_malformed_descriptor(type *t);
// The dimensions a descriptor's bounds record gives (at most 8).
int ada_descriptor_dimensions(type *t);
// A pointer to the array with the descriptor's bounds; null when the bounds
// pointer is null.
value *ada_array_to_simple_pointer(value *descriptor);
// The array itself; errors for a null descriptor and for one larger than
// "varsize-limit".
value *ada_array_to_simple(value *descriptor);

// Typedefs resolved (not the one that makes a fat pointer an access), a
// stub enumeration replaced by the type of its name.
type *ada_resolved_type(type *t);
// An array, or a pointer to one.
bool ada_is_simple_array(type *t);
// The bit size of bound WHICH (0 low, 1 high) of dimension N of a
// descriptor's bounds record.
int ada_descriptor_bound_bitsize(type *t, int n, int which);
// A descriptor's dimensions, an array's levels, else 0.
int ada_array_dimensions(type *t);
// The element type after N indexes (all of them when N is negative); null
// for what is no array.
type *ada_array_element_type_of(type *t, int n);
// The index type of dimension N (from 1); errors, for attribute NAME, for
// a dimension the array does not have.
type *ada_array_index_type(type *t, int n, const char *name);
// One dimension of characters, not through an access.
bool ada_is_string(type *t);
// A new array of the type's elements indexed LOW .. HIGH (LOW .. LOW - 1
// when HIGH < LOW).
value *ada_empty_array_value(type *array_type, int64_t low, int64_t high);
// The array type a packed array or a descriptor stands for; T otherwise.
type *ada_simple_array_type_of(type *t);
// Bound WHICH (0 'First, 1 'Last) of dimension N: of an array type (its
// "___XA" description first), of an array value (descriptors read); and
// 'Length, by position for enumeration indexes.
int64_t ada_array_bound_of_type(type *t, int n, int which);
int64_t ada_array_bound_of_value(value *v, int n, int which);
int64_t ada_array_length_of_value(value *v, int n);
// The element of ARRAY at COUNT indexes (positions for enumerations).
value *ada_subscript_value(value *array, int count, value **indexes);

// V itself when it lies in target memory, else a copy of it in memory
// the program is made to allocate.
value *ada_force_to_memory(value *v);
// V's address as the bits of a pointer of POINTER_TYPE.
uint64_t ada_target_pointer_bits(value *v, type *pointer_type);
// A descriptor of DESCRIPTOR_TYPE (a pointer to one when it is a pointer
// type) for ARRAY, its bounds and data in target memory.
value *ada_make_array_descriptor(type *descriptor_type, value *array);
// An actual argument as the formal parameter's type needs it passed:
// arrays as descriptors and back, by reference, through an access, or
// wrapped in an aligner.
value *ada_convert_actual_argument(value *actual, type *formal);
