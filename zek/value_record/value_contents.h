// A value's contents: reading a lazy value's bytes on first use, the
// accessors with their unavailable and optimized-out checks, copying and
// comparing contents with their marks, and values made from bytes and
// target addresses.  The values' floor reads lazy bytes (memory,
// registers, computed locations) and installs that reader once at load.
#pragma once

#include "zek/value_record/value_record.h"

// What reads a lazy value's bytes; until it is installed, each read says
// what is missing.
class lazy_value_reader {
 public:
  virtual ~lazy_value_reader() = default;
  virtual void fetch(value *v);
};
// The values' floor's reader, installed once at load; not session state.
void install_lazy_value_reader(lazy_value_reader &reader);
lazy_value_reader &lazy_value_reader_hooks();

// Reads a lazy value's bytes through the installed reader.
void value_fetch_lazy(value *v);
// The bytes of the addressable unit of the value's architecture (1 with
// none).
LONGEST value_unit_size(const value *v);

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

// Values from bytes and target addresses: each is a new value, fetched
// unless lazy.
value *value_from_bytes(type *t, const zek_byte *bytes);
value *value_from_bytes_at_address_unresolved(type *t, const zek_byte *bytes, CORE_ADDR address);
value *value_from_bytes_at_address(type *t, const zek_byte *bytes, CORE_ADDR address);
value *value_from_memory_at(type *t, CORE_ADDR address, bool lazy);
value *value_fetch_at(type *t, CORE_ADDR address);
value *value_lazy_at(type *t, CORE_ADDR address);
value *value_zeroed(type *t, lval_type lv);
