// Ada record components: the field kinds the compiler marks by name
// (parent parts, wrappers, variant parts, dynamic fields), component
// searches through them, and the choice of a variant for a discriminant.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zek/ada/ada_lookup.h"  // the types found by name
#include "zek/value/value_fetch.h"

struct type;
struct value;

bool ada_field_is_parent(type *t, int n);
bool ada_field_is_wrapper(type *t, int n);
bool ada_field_is_dynamic(type *t, int n);
bool ada_field_is_variant_part(type *t, int n);
// The first variant part of a record, or -1.
int ada_variant_field_index(type *t);

// A component's layout, searched through wrappers, variant parts and
// (last) the parent part; false when absent.
bool ada_find_field_layout(const char *name, type *t, int byte_offset, type **field_type,
                           int *field_byte_offset, int *bit_offset, int *bit_size,
                           int *plain_fields);

// The component NAME of a record of type RECORD whose bytes are CONTENTS:
// the record type that declares it, its field number there and where that
// record starts; only the variants the contents select are searched.
bool ada_find_component(const char *name, type *record, const zek_byte *contents, size_t length,
                        type **container, int *fieldno, int *container_offset);

// The record a component is taken from: references followed and
// accesses dereferenced (a bounded number of levels).
value *ada_component_record(value *v);
// The component NAME of a record value (through references and
// accesses), searched through wrappers, the selected variants and parent
// parts; errors (null with NO_ERROR) for a value that is no record and for
// a missing component.
value *ada_component_value(value *v, const char *name, bool no_error);

// One choice of a variant field's name: "S" value, "R" low "T" high,
// "O" others; end at "_" or the end of the name, bad for anything else
// (a number that cannot be read too).
struct ada_variant_choice {
  enum kind_t { value, range, others, end, bad } kind = bad;
  int64_t low = 0, high = 0;
};
// The choice at name[*pos], *pos moved past it (not past an end or a bad
// one).
ada_variant_choice ada_next_variant_choice(const char *name, size_t *pos);
// Whether a variant field's name (its choices) selects discriminant d.
bool ada_variant_choices_match(const char *field_name, int64_t d);
// The variant of VARIANT_TYPE that applies to a record of RECORD_TYPE
// whose bytes are CONTENTS (LENGTH of them): the first whose choices hold
// the discriminant, else the others clause, else -1 (also when the
// discriminant cannot be found or read).
int ada_select_variant(type *variant_type, type *record_type, const zek_byte *contents,
                       size_t length);

// T's parallel type of that full name: along T's chain of descriptive
// types (none when those are ignored; a nameless one is warned about and
// ends the search), else by name; null when absent.
type *ada_find_parallel_type_named(type *t, const char *name);
// T's parallel type: T's name followed by SUFFIX, or null.
type *ada_find_parallel_type_suffixed(type *t, const char *suffix);

// A record wrapping one object in its single field "F" (not one with an
// "___XVS" parallel type while "trust-PAD-over-XVS" is off).
bool ada_is_aligner(type *t);
// The innermost type inside nested aligners, then through its "___XVS"
// parallel type.
type *ada_aligned_type_of(type *t);
// The real type an "___XVS" parallel record names for record T (its one
// field's target when a reference, else the type its name names); T
// otherwise.
type *ada_base_type_via_xvs(type *t);

// How many bytes into nested aligners of type T their object starts, and
// CONTENTS advanced by that much.
size_t ada_aligner_offset(type *t);
const zek_byte *ada_aligned_contents(type *t, const zek_byte *contents);

// The type of component NAME of record T (pointers and references
// followed when asked), searched as for a layout but meeting a variant
// part's members from the last, a member itself matching by its name;
// errors, or null with NO_ERROR, for no record and no such component.
type *ada_field_type_by_name(type *t, const char *name, bool follow_references, bool no_error);
// The first of T's own fields named NAME; -1 when MAY_BE_MISSING, else an
// error.
int ada_field_index_by_name(type *t, const char *name, bool may_be_missing);
// The component NAME of RECORD, whose type T starts BYTE_OFFSET bytes in;
// null when there is none.
value *ada_find_field_value(const char *name, value *record, int byte_offset, type *t);
// The *INDEX-th plain component of RECORD (wrappers entered, in order),
// *INDEX counted down by the components passed; null when there are not
// so many; an error at a variant part.
value *ada_field_value_by_position(int *index, value *record, int byte_offset, type *t);
// The type of the component a variant's discriminant names, or null.
type *ada_discriminant_type_of_variant(type *variant_type, type *record_type);
// Whether type A is the better meaning of a type name that B also has.
bool ada_prefer_type_over(type *a, type *b);
