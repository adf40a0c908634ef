// Fetching a lazy value's bytes on first use, the contents accessors with
// their unavailable and optimized-out checks, copying and comparing
// contents with their marks, and the values of a value's components.
#pragma once

#include "zek/value/value.h"

void value_fetch_lazy(value *v);
void value_unpack_bitfield(value *dest, LONGEST bitpos, LONGEST bitsize,
                           const zek_byte *source_bytes, LONGEST embedded_offset,
                           const value *source);

// Contents.
zek_byte *value_get_raw_contents(value *v);
zek_byte *value_get_all_raw_contents(value *v);
zek_byte *value_get_writable_contents(value *v);
const zek_byte *value_get_printing_contents(value *v);
const zek_byte *value_contents_for_printing_const(const value *v);
const zek_byte *value_get_contents(value *v);
const zek_byte *value_get_all_contents(value *v);
void value_require_not_optimized_out(const value *v);
[[noreturn]] void raise_optimized_out_error();

// Marks and queries.
void value_mark_bits_unavailable(value *v, LONGEST offset, LONGEST length);
void value_mark_bytes_unavailable(value *v, LONGEST offset, LONGEST length);
void value_mark_bits_optimized_out(value *v, LONGEST offset, LONGEST length);
void value_mark_bytes_optimized_out(value *v, LONGEST offset, LONGEST length);
int value_bits_available(const value *v, LONGEST offset, LONGEST length);
int value_bytes_available(const value *v, LONGEST offset, LONGEST length);
int value_bits_any_optimized_out(const value *v, LONGEST offset, LONGEST length);
int value_fully_available(value *v);
int range_vector_covers_value(value *v, const std::vector<bit_range> &ranges);
int value_fully_unavailable(value *v);
int value_fully_optimized_out(value *v);
int value_is_optimized_out(value *v);

// Copying contents with their marks (offsets and lengths in units).
void value_contents_copy_raw(value *dst, LONGEST dst_offset, value *src, LONGEST src_offset,
                             LONGEST length);
void value_contents_copy_fetched(value *dst, LONGEST dst_offset, value *src, LONGEST src_offset,
                                 LONGEST length);

// Comparison that respects the marks (bytes).
bool value_byte_ranges_equal(const value *val1, LONGEST offset1, const value *val2, LONGEST offset2,
                             LONGEST length);
bool value_contents_bits_eq(const value *val1, LONGEST offset1, const value *val2, LONGEST offset2,
                            LONGEST length);
int memcmp_with_bit_offsets(const zek_byte *ptr1, size_t offset1_bits, const zek_byte *ptr2,
                            size_t offset2_bits, size_t length_bits);

// Components.
value *value_primitive_field(value *whole, LONGEST offset, int fieldno, type *arg_type);
value *value_member_at(value *whole, int fieldno);
value *value_component_at(value *whole, type *t, LONGEST offset);
void set_value_component_location(value *component, const value *whole);
value *value_bitfield_field(type *struct_type, int fieldno, const zek_byte *bytes,
                            LONGEST embedded_offset, const value *whole);
value *value_static_field(type *struct_type, int fieldno);
value *value_strip_reference(value *v);
value *value_readjust_indirect_type(value *v, type *enclosing_type, type *original_type,
                                    value *original_value);
value *value_decay_array(value *v);
// The type to show a value as: its run-time type or enclosing type when
// the user prints objects as they are.
type *value_display_type(value *v, bool resolve_simple_types, bool *used_real_type);
