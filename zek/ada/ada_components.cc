// Ada record components and variant selection.  The compiler marks the
// structure of a record in its field names; these searches follow those
// marks so that components in wrappers, variant parts and parent parts are
// found as if they were the record's own.
#include "zek/ada/ada_components.h"

#include <cstring>
#include <string>

#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_fix.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_lookup.h"
#include "zek/ada/ada_names.h"
#include "zek/ada/ada_packed.h"
#include "zek/ada/ada_scalars.h"
#include "zek/lang/typeprint.h"
#include "zek/symtab/symtab.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

// A null S gives false, so callers can pass the name of an unnamed field straight in.
bool starts_with(const char *s, const char *prefix) {
  return s && std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

// An Ada type carries the descriptive-type record, or was built by the
// fixing code.
bool is_ada_type(type *t) {
  // The fixed-instance flag counts only when the type has no specific data of its own, so a type
  // tagged with another language's data is not taken for an Ada one.
  if (!t) return false;
  t = check_typedef(t);
  return TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_VAZA_STUFF ||
         (TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_NONE && TYPE_FIXED_INSTANCE(t));
}

bool is_record(type *t) {
  return t && (TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION);
}

// Bit positions come from the program: refuse the negative ones.
bool field_position(type *t, int n, int byte_offset, int *byte, int *bit) {
  // BYTE_OFFSET is where the enclosing record starts. With an offset of 4 and a bit position of
  // 37, the field starts at byte 8, bit 5. The second test keeps the sum within an int, so callers
  // may add the two without checking again. BYTE and BIT are left unset on failure.
  LONGEST pos = TYPE_FIELD_BITPOS(t, n);
  if (pos < 0 || pos / 8 > 0x7fffffff - byte_offset) return false;
  *byte = byte_offset + static_cast<int>(pos / 8);
  *bit = static_cast<int>(pos % 8);
  return true;
}

// What a search found: the field, the record that holds it and where that
// record starts.
struct hit {
  type *container = nullptr;
  int field = -1;
  int container_byte = 0;
};

// The record the search starts from, whose bytes (when known) choose the
// variants searched.
struct whole {
  type *record;
  const zek_byte *contents;
  size_t length;
  // A search for a component's type meets a variant part's members from
  // the last to the first, and takes a member named so itself.
  bool for_type = false;
};

// Depth-first search for NAME in T, whose first byte is at BYTE_OFFSET. The order decides which of
// several equal names wins: fields in declaration order, descending into wrappers and variant
// parts where they stand, then the parent part. OUT is written only on a match. PLAIN, when given,
// counts the ordinary fields passed over on the way, including those in nested records.
bool find_layout(const char *name, type *t, int byte_offset, hit *out, int *plain, const whole &w,
                 int depth) {
  // The depth limit ends the recursion for a type that contains itself through its wrappers or
  // parents.
  if (!t || depth > 64) return false;
  t = check_typedef(t);
  if (!is_record(t)) return false;
  int parent = -1;
  for (int i = 0; i < TYPE_NFIELDS(t); i++) {
    const char *fname = TYPE_FIELD_NAME(t, i);
    if (!fname) continue;
    if (ada_field_is_parent(t, i)) {
      // The parent is put off until the record's own fields have been searched, so a component
      // declared in an extension hides one of the same name in its parent.
      parent = i;
      continue;
    }
    int byte, bit;
    // A field whose position is refused is skipped even when its name matches, so a reported hit
    // has a usable position.
    if (!field_position(t, i, byte_offset, &byte, &bit)) continue;
    if (ada_field_name_matches(fname, name)) {
      out->container = t;
      out->field = i;
      out->container_byte = byte_offset;
      return true;
    }
    if (ada_field_is_wrapper(t, i)) {
      if (find_layout(name, TYPE_FIELD_TYPE(t, i), byte, out, plain, w, depth + 1)) return true;
    } else if (ada_field_is_variant_part(t, i)) {
      type *u = check_typedef(TYPE_FIELD_TYPE(t, i));
      // A variant part may be reached through a pointer; its members are then those of the union
      // pointed to.
      if (TYPE_CODE(u) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(u))
        u = check_typedef(TYPE_TARGET_TYPE(u));
      int only = -1;
      if (w.contents) {
        // The discriminant is looked up from the outermost record, not from T, because a variant
        // part nested in a wrapper may depend on a discriminant stored outside it. That lookup
        // passes no contents, so it does not select variants in turn and the two functions cannot
        // recurse endlessly.
        only = ada_select_variant(TYPE_FIELD_TYPE(t, i), w.record, w.contents, w.length);
        // No variant applies to these contents, so the part has no components here; the search
        // goes on with the next field. Without contents, ONLY stays -1 and the members of all
        // variants are searched.
        if (only < 0) continue;
      }
      int members = is_record(u) ? TYPE_NFIELDS(u) : 0;
      for (int k = 0; k < members; k++) {
        int j = w.for_type ? members - 1 - k : k;
        if (only >= 0 && j != only) continue;
        int member_byte, member_bit;
        if (!field_position(u, j, byte, &member_byte, &member_bit)) continue;
        if (w.for_type && ada_field_name_matches(TYPE_FIELD_NAME(u, j), name)) {
          out->container = u;
          out->field = j;
          out->container_byte = byte;
          return true;
        }
        if (find_layout(name, TYPE_FIELD_TYPE(u, j), member_byte, out, plain, w, depth + 1))
          return true;
      }
    } else if (plain) {
      (*plain)++;
    }
  }
  if (parent >= 0) {
    int byte, bit;
    if (field_position(t, parent, byte_offset, &byte, &bit) &&
        find_layout(name, TYPE_FIELD_TYPE(t, parent), byte, out, plain, w, depth + 1))
      return true;
  }
  return false;
}

// Field FIELDNO of CONTAINER, which starts OFFSET bytes into RECORD.
value *field_of(value *record, int offset, int fieldno, type *container) {
  // Bits that are not a whole integer's are taken out by the bit mover.
  if (int bits = static_cast<int>(TYPE_FIELD_BITSIZE(container, fieldno)); bits > 0) {
    // The container's offset and the field's bit position are combined: an offset of 4 and a bit
    // position of 19 give byte 6, bit 3. Bit fields of the integer-like kinds listed here go on to
    // the ordinary field reader below.
    LONGEST bitpos = TYPE_FIELD_BITPOS(container, fieldno);
    int code = TYPE_CODE(check_typedef(TYPE_FIELD_TYPE(container, fieldno)));
    if (bitpos >= 0 && code != TYPE_CODE_INT && code != TYPE_CODE_ENUM && code != TYPE_CODE_BOOL &&
        code != TYPE_CODE_CHAR && code != TYPE_CODE_RANGE)
      return ada_packed_component_value(record, nullptr, 0, offset + bitpos / 8,
                                        static_cast<int>(bitpos % 8), bits,
                                        TYPE_FIELD_TYPE(container, fieldno));
  }
  return value_primitive_field(record, offset, fieldno, container);
}

}  // namespace

// Tests the name alone, so the caller decides whether the field's type makes sense as a parent.
// Both spellings also count as wrappers, which is why a search that treats parents differently has
// to test for them first.
bool ada_field_is_parent(type *t, int n) {
  const char *name = TYPE_FIELD_NAME(check_typedef(t), n);
  return starts_with(name, "PARENT") || starts_with(name, "_parent");
}

bool ada_field_is_wrapper(type *t, int n) {
  const char *name = TYPE_FIELD_NAME(check_typedef(t), n);
  if (!name) return false;
  // This name would otherwise be caught by the test for an initial R below, and its contents would
  // be searched as if they belonged to the enclosing record.
  if (std::strcmp(name, "RETVAL") == 0) return false;
  return std::strcmp(name, "REP") == 0 || starts_with(name, "PARENT") ||
         starts_with(name, "_parent") || name[0] == 'S' || name[0] == 'R' || name[0] == 'O';
}

bool ada_field_is_dynamic(type *t, int n) {
  t = check_typedef(t);
  const char *name = TYPE_FIELD_NAME(t, n);
  type *ft = TYPE_FIELD_TYPE(t, n);
  // Both the mark in the name and the pointer type are needed. The field's type is tested as it
  // stands, without resolving typedefs.
  return name && std::strstr(name, "___XVL") && ft && TYPE_CODE(ft) == TYPE_CODE_PTR;
}

bool ada_field_is_variant_part(type *t, int n) {
  t = check_typedef(t);
  // Unions in records of other languages are ordinary components, so they must not be searched as
  // variants.
  if (!is_ada_type(t)) return false;
  type *ft = TYPE_FIELD_TYPE(t, n);
  if (!ft) return false;
  ft = check_typedef(ft);
  if (TYPE_CODE(ft) == TYPE_CODE_UNION) return true;
  if (!ada_field_is_dynamic(t, n) || !TYPE_TARGET_TYPE(ft)) return false;
  return TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(ft))) == TYPE_CODE_UNION;
}

// Looks at the direct fields of a structure and gives the first variant part; one inside a wrapper
// or a parent is not found. A null type, a union or a record without a variant part gives -1.
int ada_variant_field_index(type *t) {
  if (!t) return -1;
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT) return -1;
  for (int i = 0; i < TYPE_NFIELDS(t); i++)
    if (ada_field_is_variant_part(t, i)) return i;
  return -1;
}

// Searches the type without contents, so a component in any variant can be found. Each output
// pointer may be null. A bit size of 0 means that the field is not a bit field, and the caller
// then goes by the length of its type.
bool ada_find_field_layout(const char *name, type *t, int byte_offset, type **field_type,
                           int *field_byte_offset, int *bit_offset, int *bit_size,
                           int *plain_fields) {
  hit h;
  if (!name || !find_layout(name, t, byte_offset, &h, plain_fields, whole{t, nullptr, 0}, 0))
    return false;
  // The search has already passed this position through field_position with the same container
  // offset, so it is not negative and the sum below fits an int.
  LONGEST pos = TYPE_FIELD_BITPOS(h.container, h.field);
  if (field_type) *field_type = TYPE_FIELD_TYPE(h.container, h.field);
  if (field_byte_offset) *field_byte_offset = h.container_byte + static_cast<int>(pos / 8);
  if (bit_offset) *bit_offset = static_cast<int>(pos % 8);
  if (bit_size) *bit_size = TYPE_FIELD_BITSIZE(h.container, h.field);
  return true;
}

// With contents, variant parts are narrowed to the variant the discriminant selects; with null
// contents all variants are searched and the first match wins. The offset returned is that of the
// container, not of the field, so the field's own bit position must still be added. The outputs
// are written only on success.
bool ada_find_component(const char *name, type *record, const zek_byte *contents, size_t length,
                        type **container, int *fieldno, int *container_offset) {
  hit h;
  if (!name || !find_layout(name, record, 0, &h, nullptr, whole{record, contents, length}, 0))
    return false;
  *container = h.container;
  *fieldno = h.field;
  *container_offset = h.container_byte;
  return true;
}

value *ada_component_record(value *v) {
  value *target = value_strip_reference(v);
  // The debug information may make an access designate itself.
  for (int levels = 0; TYPE_CODE(check_typedef(value_type(target))) == TYPE_CODE_PTR; levels++) {
    if (levels == 64)
      raise_error("Attempt to extract a component of a value that is not a record.");
    target = value_dereference(target);
  }
  return target;
}

// NO_ERROR covers a value that is no record and a missing component. Errors raised while following
// accesses, or while reading the value, still reach the caller.
value *ada_component_value(value *v, const char *name, bool no_error) {
  value *target = ada_component_record(v);
  type *t = check_typedef(value_type(target));
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION) {
    if (no_error) return nullptr;
    raise_error("Attempt to extract a component of a value that is not a record.");
  }
  type *container = nullptr;
  int fieldno = 0, offset = 0;
  if (!ada_find_component(name, t, value_get_contents(target), TYPE_LENGTH(t), &container, &fieldno,
                          &offset)) {
    if (no_error) return nullptr;
    raise_error("There is no member named %s.", name ? name : "<null>");
  }
  return field_of(target, offset, fieldno, container);
}

// Reads one choice from a variant's name and moves POS past it. For "S1R5T9" successive calls give
// the value 1, the range 5 to 9 and then the end. At the end, or on a malformed choice, POS stays
// where it was, so a caller must stop on those kinds or it would read the same place again.
ada_variant_choice ada_next_variant_choice(const char *name, size_t *pos) {
  ada_variant_choice c;
  size_t p = *pos;
  switch (name[p]) {
    case '\0':
    case '_':
      c.kind = ada_variant_choice::end;
      return c;
    case 'S':
      p++;
      if (!ada_scan_encoded_number(name, &p, &c.low)) return c;
      // A single value is stored as a range of one, so callers can test both kinds with the same
      // comparison.
      c.high = c.low;
      c.kind = ada_variant_choice::value;
      break;
    case 'R':
      p++;
      if (!ada_scan_encoded_number(name, &p, &c.low) || name[p] != 'T') return c;
      p++;
      if (!ada_scan_encoded_number(name, &p, &c.high)) return c;
      c.kind = ada_variant_choice::range;
      break;
    case 'O':
      p++;
      c.kind = ada_variant_choice::others;
      break;
    default:
      return c;
  }
  *pos = p;
  return c;
}

// For "S1R5T9" and D = 7, the choice 1 .. 1 fails and 5 .. 9 matches. A malformed choice ends the
// scan with false, but choices before it have already had their chance to match.
bool ada_variant_choices_match(const char *name, int64_t d) {
  if (!name) return false;
  size_t p = 0;
  for (;;) {
    ada_variant_choice c = ada_next_variant_choice(name, &p);
    switch (c.kind) {
      case ada_variant_choice::value:
      case ada_variant_choice::range:
        if (c.low <= d && d <= c.high) return true;
        break;
      case ada_variant_choice::others:
        return true;
      default:
        return false;
    }
  }
}

// Gives the index of the union member that the discriminant in CONTENTS selects, or -1 when the
// discriminant cannot be found or read, or when no member covers its value. CONTENTS must start at
// the first byte of RECORD_TYPE.
int ada_select_variant(type *variant_type, type *record_type, const zek_byte *contents,
                       size_t length) {
  const char *discriminant = ada_discriminant_name_of_variant(variant_type);
  if (!discriminant || !*discriminant || !contents) return -1;
  type *dtype = nullptr;
  int byte = 0, bit = 0, size = 0;
  if (!ada_find_field_layout(discriminant, record_type, 0, &dtype, &byte, &bit, &size, nullptr) ||
      !dtype)
    return -1;
  type *resolved = check_typedef(dtype);
  // The bytes the discriminant touches: 6 bits starting at bit 3 give (3 + 6 + 7) / 8 = 2. A field
  // that is no bit field takes the length of its type.
  size_t span = size ? static_cast<size_t>((bit + size + 7) / 8) : TYPE_LENGTH(resolved);
  // The order of the tests matters: BYTE is compared with LENGTH first because the unsigned
  // subtraction after it would wrap around for a larger BYTE. More than 8 bytes would not fit the
  // 64-bit result.
  if (span == 0 || span > 8 || static_cast<size_t>(byte) > length || span > length - byte)
    return -1;
  int64_t d = size || bit ? extract_bit_field(dtype, contents + byte, length - byte, bit,
                                              size ? size : static_cast<int>(8 * span))
                          : unpack_as_longest(resolved, contents + byte);
  type *u = check_typedef(variant_type);
  if (TYPE_CODE(u) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(u)) u = check_typedef(TYPE_TARGET_TYPE(u));
  int others = -1;
  for (int i = 0; is_record(u) && i < TYPE_NFIELDS(u); i++) {
    const char *name = TYPE_FIELD_NAME(u, i);
    if (!name) continue;
    if (name[0] == 'O') {
      // The member for the remaining values is only remembered, since it may be declared before a
      // member that names the value explicitly.
      others = i;
      continue;
    }
    if (ada_variant_choices_match(name, d)) return i;
  }
  return others;
}

namespace {

type *descriptive_type_of(type *t) {
  if (!t || TYPE_SPECIFIC_FIELD(t) != TYPE_SPECIFIC_VAZA_STUFF ||
      !t->main_type->type_specific.vaza_stuff)
    return nullptr;
  return t->main_type->type_specific.vaza_stuff->descriptive_type;
}

// Descriptive links followed at most; the program's debug information may
// make them a cycle.
constexpr int max_descriptive_links = 64;

}  // namespace

// Searches the descriptive types linked from T first, then the symbol tables by name. A chain that
// ends, or reaches the link limit, without a match also falls back to the lookup by name.
type *ada_find_parallel_type_named(type *t, const char *name) {
  if (!t || !name) return nullptr;
  if (TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_VAZA_STUFF) {
    // Types with descriptive information have none when it is ignored.
    if (ada_ignore_descriptive_types()) return nullptr;
    type *d = descriptive_type_of(t);
    for (int links = 0; d && links < max_descriptive_links; links++) {
      if (!TYPE_NAME(d)) {
        report_warning("unexpected null name on descriptive type");
        return nullptr;
      }
      if (std::strcmp(TYPE_NAME(d), name) == 0) return d;
      type *next = descriptive_type_of(d);
      // When the link's own type has no further descriptive type, the type it resolves to may
      // carry one.
      d = next ? next : descriptive_type_of(check_typedef(d));
    }
  }
  return ada_find_type_by_name(name);
}

type *ada_find_parallel_type_suffixed(type *t, const char *suffix) {
  if (!t || !TYPE_NAME(t)) return nullptr;
  return ada_find_parallel_type_named(t, (std::string(TYPE_NAME(t)) + suffix).c_str());
}

bool ada_is_aligner(type *t) {
  if (!t) return false;
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT || TYPE_NFIELDS(t) != 1 || !TYPE_FIELD_NAME(t, 0) ||
      std::strcmp(TYPE_FIELD_NAME(t, 0), "F") != 0)
    return false;
  // The setting is tested first, which spares the lookup of the parallel type when padding is
  // trusted.
  return ada_trust_pad_over_xvs() || !ada_find_parallel_type_suffixed(t, "___XVS");
}

// A parallel "___XVS" record describes the real type in its single field: a reference designates
// it directly, otherwise the field's name is the name of the type. Whatever does not fit this
// pattern gives T back unchanged.
type *ada_base_type_via_xvs(type *t) {
  if (!t) return t;
  type *real = check_typedef(t);
  if (TYPE_CODE(real) != TYPE_CODE_STRUCT || ada_is_aligner(real)) return t;
  type *xvs = ada_find_parallel_type_suffixed(real, "___XVS");
  if (!xvs) return t;
  xvs = check_typedef(xvs);
  if (TYPE_CODE(xvs) != TYPE_CODE_STRUCT || TYPE_NFIELDS(xvs) != 1) return t;
  type *field = TYPE_FIELD_TYPE(xvs, 0) ? check_typedef(TYPE_FIELD_TYPE(xvs, 0)) : nullptr;
  if (field && TYPE_CODE(field) == TYPE_CODE_REF && TYPE_TARGET_TYPE(field))
    return TYPE_TARGET_TYPE(field);
  if (const char *name = TYPE_FIELD_NAME(xvs, 0))
    if (type *named = ada_find_type_by_name(name)) return named;
  return t;
}

type *ada_aligned_type_of(type *t) {
  for (int guard = 0; guard < 16 && ada_is_aligner(t); guard++)
    t = TYPE_FIELD_TYPE(check_typedef(t), 0);
  return ada_base_type_via_xvs(t);
}

// Adds up the positions of the nested "F" fields: at bits 64 and 32 they give 8 + 4 = 12 bytes.
// The walk must peel the same layers, with the same limit, as ada_aligned_type_of, or the contents
// would not line up with the type.
size_t ada_aligner_offset(type *t) {
  size_t offset = 0;
  for (int guard = 0; guard < 16 && ada_is_aligner(t); guard++) {
    type *real = check_typedef(t);
    LONGEST at = TYPE_FIELD_BITPOS(real, 0);
    if (at > 0) offset += static_cast<size_t>(at / 8);
    t = TYPE_FIELD_TYPE(real, 0);
  }
  return offset;
}

const zek_byte *ada_aligned_contents(type *t, const zek_byte *contents) {
  return contents ? contents + ada_aligner_offset(t) : contents;
}

type *ada_field_type_by_name(type *t, const char *name, bool follow_references, bool no_error) {
  type *record = t ? check_typedef(t) : nullptr;
  for (int levels = 0; follow_references && record && levels < 64 &&
                       (TYPE_CODE(record) == TYPE_CODE_PTR || TYPE_CODE(record) == TYPE_CODE_REF) &&
                       TYPE_TARGET_TYPE(record);
       levels++)
    record = check_typedef(TYPE_TARGET_TYPE(record));
  // The fixed type is taken after pointers and references are gone, because it is the record
  // itself that the search needs.
  if (record) record = check_typedef(ada_static_fixed_type(record));
  if (!name || !is_record(record)) {
    if (no_error) return nullptr;
    raise_error("Type %s is not a structure or union type",
                t ? type_as_string(t).c_str() : "(null)");
  }
  hit h;
  whole w{record, nullptr, 0};
  w.for_type = true;
  if (find_layout(name, record, 0, &h, nullptr, w, 0)) return TYPE_FIELD_TYPE(h.container, h.field);
  if (no_error) return nullptr;
  raise_error("Type %s has no component named %s", type_as_string(t).c_str(), name);
}

// Looks at the record's direct fields, without entering wrappers, variants or parents, so the
// index can be used with this type's own field accessors.
int ada_field_index_by_name(type *t, const char *name, bool may_be_missing) {
  type *record = t ? check_typedef(t) : nullptr;
  for (int i = 0; record && name && i < TYPE_NFIELDS(record); i++)
    if (ada_field_name_matches(TYPE_FIELD_NAME(record, i), name)) return i;
  if (may_be_missing) return -1;
  raise_error("Unable to find field %s in struct %s.  Aborting", name ? name : "<null>",
              record && TYPE_NAME(record) ? TYPE_NAME(record) : "<unnamed>");
}

value *ada_find_field_value(const char *name, value *record, int byte_offset, type *t) {
  hit h;
  if (!name || !record || !find_layout(name, t, byte_offset, &h, nullptr, whole{t, nullptr, 0}, 0))
    return nullptr;
  return field_of(record, h.container_byte, h.field, h.container);
}

namespace {

// INDEX is shared by all levels of the recursion and counts down once for each component passed.
// For a record with A and a wrapper holding B and C, index 2 drops to 1 at A and 0 at B, then
// selects C. Parent parts are entered where they stand, as wrappers, not last as in find_layout.
value *field_by_position(int *index, value *record, int byte_offset, type *t, int depth) {
  if (!t || depth > 64) return nullptr;
  t = check_typedef(t);
  if (!is_record(t)) return nullptr;
  for (int i = 0; i < TYPE_NFIELDS(t); i++) {
    int byte, bit;
    if (!field_position(t, i, byte_offset, &byte, &bit)) continue;
    // Raised only when the count reaches the variant part; a component placed before it has been
    // returned by then.
    if (ada_field_is_variant_part(t, i)) raise_error("Cannot assign this kind of variant record");
    if (ada_field_is_wrapper(t, i)) {
      if (value *v = field_by_position(index, record, byte, TYPE_FIELD_TYPE(t, i), depth + 1))
        return v;
      continue;
    }
    if ((*index)-- == 0) return field_of(record, byte_offset, i, t);
  }
  return nullptr;
}

}  // namespace

// INDEX is changed by the call. When null comes back it has been reduced by the components
// counted, so the caller can carry on counting in a further record.
value *ada_field_value_by_position(int *index, value *record, int byte_offset, type *t) {
  return index && record ? field_by_position(index, record, byte_offset, t, 0) : nullptr;
}

type *ada_discriminant_type_of_variant(type *variant_type, type *record_type) {
  const char *name = ada_discriminant_name_of_variant(variant_type);
  return name && *name ? ada_field_type_by_name(record_type, name, true, true) : nullptr;
}

// The tests run in order and the first that decides wins: presence, then not being void, then
// having a name, then the array forms, then the "___XR" mark. A false result does not mean that B
// is better; the two may simply be equal under these rules.
bool ada_prefer_type_over(type *a, type *b) {
  if (!b) return true;
  if (!a) return false;
  type *ra = check_typedef(a), *rb = check_typedef(b);
  if (TYPE_CODE(ra) != TYPE_CODE_VOID && TYPE_CODE(rb) == TYPE_CODE_VOID) return true;
  // A nameless type loses to a named one.
  if ((TYPE_NAME(a) == nullptr) != (TYPE_NAME(b) == nullptr)) return TYPE_NAME(a) != nullptr;
  if (ada_is_constrained_packed_array(a)) return true;
  if (ada_is_array_descriptor(a) && !ada_is_array_descriptor(b)) return true;
  return TYPE_NAME(a) && std::strstr(TYPE_NAME(a), "___XR") &&
         !(TYPE_NAME(b) && std::strstr(TYPE_NAME(b), "___XR"));
}
