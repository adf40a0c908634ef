// Fetching a lazy value's bytes on first use (the contents accessors with
// their marks are in zek/value_record/value_contents.h) and the values of
// a value's components.
#pragma once

#include "zek/value/value.h"
#include "zek/value_record/value_contents.h"

void value_unpack_bitfield(value *dest, LONGEST bitpos, LONGEST bitsize,
                           const zek_byte *source_bytes, LONGEST embedded_offset,
                           const value *source);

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
