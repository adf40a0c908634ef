// Types from DIEs: the per-objfile table of the type made for each DIE, the
// dispatch from tag to reader, type references, alignment, and the readers
// of pointers, references, qualified types, typedefs and unspecified types
// (read_type.cc); base types, subranges, arrays, function and enumeration
// types (base_types.cc).
#pragma once

#include <cstdint>

#include "zek/dwarf/die.h"
#include "zek/dwarf/dwarf_names.h"

struct type;

// The DIE's type, from the table or read now; null only for a tag
// without a reader (after a complaint).
type *dwarf_read_type(die_info *die, dwarf2_cu *cu);
// The type DW_AT_type names, or void.
type *dwarf_die_type(die_info *die, dwarf2_cu *cu);
// The type a DW_AT_type (or DW_AT_containing_type) attribute names, never
// null: the error marker type stands in for what cannot be read.
type *lookup_die_type(die_info *die, const attribute *attr, dwarf2_cu *cu);
// Records the DIE's type before its parts are read, so recursive types end.
type *dwarf_set_die_type(die_info *die, type *t, dwarf2_cu *cu);
type *dwarf_cached_type_at(uint64_t offset, dwarf2_cu *cu);
type *dwarf_error_marker_type(dwarf2_cu *cu, die_info *die);
unsigned dwarf_read_alignment(dwarf2_cu *cu, die_info *die);
void dwarf_apply_alignment(dwarf2_cu *cu, die_info *die, type *t);
// Gives the type the descriptive type DW_AT_VAZA_descriptive_type names.
void dwarf_set_descriptive_type(type *t, die_info *die, dwarf2_cu *cu);
// The type a DW_AT_containing_type names; an error without one.
type *dwarf_containing_type(die_info *die, dwarf2_cu *cu);
// A dynamic property from an attribute of the DIE: a location expression
// evaluated with DEFAULT_TYPE, or a constant; false (after a complaint for
// a form it cannot take) when there is none.
struct dynamic_prop;
bool attr_to_dynamic_prop(const attribute *attr, die_info *die, dwarf2_cu *cu, dynamic_prop *prop,
                          type *default_type);
// Types defined in type units, by signature and by DW_AT_signature.
type *dwarf_signatured_type(die_info *die, uint64_t signature, dwarf2_cu *cu);
type *dwarf_signature_attr_type(die_info *die, const attribute *attr, dwarf2_cu *cu);
// A structure's shell: name, code, length and stub flags; its members are
// read with its scope (zek/dwarf/read_struct.h).
type *dwarf_read_struct_type(die_info *die, dwarf2_cu *cu);
// Whether the DIE has DW_AT_data_member_location; *offset gets its byte
// offset (0 when it cannot be computed).
bool dwarf_member_offset(die_info *die, dwarf2_cu *cu, int64_t *offset);
