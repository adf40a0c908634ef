// Symbolic names of DWARF constants for messages and dumps: tags, forms,
// attributes, expression operations, base-type encodings, call-frame
// instructions and name-index attributes.  Null means the value has no name.
#pragma once

#include <span>

const char *dwarf_tag_name(unsigned int value);
const char *dwarf_form_name(unsigned int value);
const char *dwarf_attr_name(unsigned int value);
const char *dwarf_op_name(unsigned int value);
const char *dwarf_ate_name(unsigned int value);
const char *dwarf_cfa_name(unsigned int value);
const char *dwarf_idx_name(unsigned int value);

// The tables behind the functions, sorted by value.
struct dwarf_name_entry {
  unsigned int value;
  const char *name;
};

extern const std::span<const dwarf_name_entry> dwarf_tag_table;
extern const std::span<const dwarf_name_entry> dwarf_form_table;
extern const std::span<const dwarf_name_entry> dwarf_attr_table;
extern const std::span<const dwarf_name_entry> dwarf_op_table;
extern const std::span<const dwarf_name_entry> dwarf_ate_table;
extern const std::span<const dwarf_name_entry> dwarf_cfa_table;
extern const std::span<const dwarf_name_entry> dwarf_idx_table;
