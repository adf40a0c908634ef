// Ada types fixed per object: a record with a variant part becomes, for
// one object, a record holding only the variant its discriminant selects.
// The fixed types are marked as fixed instances and not fixed again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "zek/ada/ada_lookup.h"  // variables found by name
#include "zek/value/value_fetch.h"

struct type;
struct value;

// The record whose discriminants bounds may name: its type and bytes.
struct ada_record_context {
  type *record = nullptr;
  const zek_byte *contents = nullptr;
  size_t length = 0;
};

// A type counts as Ada's when it carries the descriptive-type record or
// was built here.
bool ada_is_ada_type(type *t);

// The variant of union U, OFFSET bytes into a record of RECORD_TYPE with
// the bytes RECORD (LENGTH of them), that applies: its type (with its own
// variant part fixed in turn), a record named "<empty>" when none
// applies, or U itself when the discriminant is not a component.
type *ada_fix_variant_branch(type *u, type *record_type, const zek_byte *record, size_t length,
                             size_t offset = 0);
// T for the object whose bytes are CONTENTS; T itself when there is no
// variant part or nothing to read.
type *ada_fix_record_type(type *t, const zek_byte *contents, size_t length);
// The main entry: T fixed for one object (a typedef kept when its target
// is already the result).  D, when given, is the record the object is a
// part of: array bounds may name its discriminants, and a union is the
// variant they select (CONTENTS then lie inside D's bytes).
type *ada_fixed_type_of(type *t, const zek_byte *contents, size_t length,
                        const ada_record_context *d = nullptr);
// The index description ("___XA") with each field typed by the type its
// name names; errors for one without fields.
void ada_fixup_array_indexes_type(type *description);
// A bound named by a discriminant of D's record at text[*pos] (the name
// runs to the next "__"): its value and *POS past the name; false without
// a record, a name or that component.
bool ada_scan_discriminant_bound(const char *text, size_t *pos, const ada_record_context *d,
                                 int64_t *out);
// A static range for an index type: its "___XD" bounds (numbers, the
// record's discriminants, or the variables named with "___L" and "___U")
// or the type's own; errors for a nameless type.
type *to_fixed_range_type(type *range, const ada_record_context *d = nullptr);
// An array whose "___XA" description gives its real index ranges, with
// them; a packed array decoded, its element bit size kept and its length
// counted in bits; otherwise T.
type *ada_fix_array_type(type *t, const ada_record_context *d = nullptr);
// The variable-size template of a record: itself when named "___XVE",
// else its "___XVE" parallel type, else null.
type *ada_dynamic_template_type(type *t);
// Without an object: the template with its per-object components at
// their declared types.
type *ada_static_fixed_type(type *t);
// The template laid out for the record whose leading bytes are CONTENTS;
// without KEEP_DYNAMIC_FIELDS only the fields before the first variant part
// or per-object field.
type *ada_fix_record_template(type *templ, const zek_byte *contents, size_t length,
                              bool keep_dynamic_fields = true);
// VAL under its fixed type; VAL itself when the type does not change.
value *ada_fixed_value_of(value *val);
// VAL without its aligner records, seen as the real type an "___XVS"
// parallel type names.
value *ada_unwrap_value(value *val);

// Whether an index description's field type only repeats the static
// bounds of RANGE ("___XDLU_" low "__" high over a base of the same kind);
// an error when RANGE is no range.
bool ada_is_redundant_range_encoding(type *range, type *encoding);
// T through its aligners (a nameless object named after its aligner),
// then the static form of its "___XVS" base type when it has one.
type *ada_static_unwrap_type(type *t);
// The type printed for T: its static form, a packed array's plain array.
type *ada_decoded_type(type *t);
// The value printed for V: a descriptor's or packed array's plain array
// (an access to an unconstrained array stays a pointer), else V fixed.
value *ada_decoded_value(value *v);
