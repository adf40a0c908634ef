// Ada names: the encoded spellings the compiler writes (pck__proc, Oadd,
// ___X suffixes) and the source spellings users read and type, with the
// small name tests that lookup, type fixing and the printers share.
#pragma once

#include <cstddef>
#include <string>

#include "zek/lang/ada_operators.h"

struct type;

// The encoded form in a buffer the next call reuses; null for a null name,
// or (errors not reported) for an unknown quoted operator.
const char *ada_encode_name(const char *name, bool report_errors);
const char *ada_encode_strict(const char *name);

// The decoded form; undecodable names come back in angle brackets.
std::string ada_decode_name(const char *encoded);
// The decoded form in the process-wide table of decoded names, where equal
// names share one copy that is never freed.
const char *ada_decoded_name_interned(const char *encoded);
// The language record's demangling and sniffing hooks.
char *ada_demangle_copy(const char *encoded, int options);
int ada_sniff_encoded_name(const char *linkage_name, char **demangled);

bool ada_is_ignorable_suffix(const char *tail);
bool ada_name_ends_with(const char *string, const char *suffix);
void ada_strip_numeric_suffix(const char *name, size_t *length);
size_t ada_name_prefix_length(const char *name);
bool ada_field_name_matches(const char *field_name, const char *wanted);
// The display name of an enumeration literal: a buffer the next call
// reuses, or a pointer into the argument.
const char *ada_enumeral_display_name(const char *literal_name);
// The discriminant named in a variant part's type name ("" when none).
const char *ada_discriminant_name_of_variant_name(const char *type_name);
const char *ada_discriminant_name_of_variant(type *variant_type);
const char *ada_type_name_of(type *t);

enum ada_renaming_kind {
  ADA_NOT_RENAMING = 0,
  ADA_OBJECT_RENAMING = 1,
  ADA_EXCEPTION_RENAMING = 2,
  ADA_PACKAGE_RENAMING = 3,
  ADA_SUBPROGRAM_RENAMING = 4,
};
// The renaming a linkage name encodes; the out pointers (any may be null)
// receive the renamed entity, its length and the renaming expression.
ada_renaming_kind ada_parse_renaming_name(const char *linkage_name, const char **entity,
                                          int *entity_length, const char **expression);
