// Names of DIEs: the source name with producer workarounds and the C++
// canonical spelling, the scope prefix of enclosing namespaces, classes,
// modules and subprograms, qualified names with template arguments, the
// physical names symbols are stored under, and the method names a C++
// unit computes once it has been read.
#pragma once

#include "zek/dwarf/die.h"

struct obstack;

// The DIE's source name, or null; aggregates without a name may take one
// from their linkage name.
const char *dwarf_die_name(die_info *die, dwarf2_cu *cu);
// DW_AT_linkage_name, else DW_AT_MIPS_linkage_name.
attribute *dwarf_mangled_name_attr(die_info *die, dwarf2_cu *cu);
const char *dwarf_mangled_name(die_info *die, dwarf2_cu *cu);
// In a C++ unit the canonical spelling (saved in the storage when it
// differs); the name itself otherwise.
const char *dwarf_canonical_cxx_name(const char *name, dwarf2_cu *cu, obstack *storage);
// The DIE named by DW_AT_specification, else DW_AT_abstract_origin, and by
// DW_AT_extension; *cu follows the DIE found.
die_info *dwarf_declaration_die(die_info *die, dwarf2_cu **cu);
die_info *dwarf_extension_die(die_info *die, dwarf2_cu **cu);
// DW_AT_declaration without a declaration link: a definition does not
// inherit its declaration's flag.
bool dwarf_die_is_declaration(die_info *die, dwarf2_cu *cu);
const char *dwarf_namespace_name(die_info *die, bool *anonymous, dwarf2_cu *cu);
bool dwarf_die_needs_scope(die_info *die, dwarf2_cu *cu);
// The enclosing scope's name ("" when none), saved with the objfile.
const char *dwarf_scope_prefix(die_info *die, dwarf2_cu *cu);
// prefix, separator and name: appended to the storage and finished there,
// or without storage in a heap string the caller frees.
char *dwarf_join_scope_name(obstack *storage, const char *prefix, const char *name, bool physical,
                            dwarf2_cu *cu);
// The name with its scope and template arguments (with the parameter list
// too for a physical C++ subprogram name), saved with the objfile.
const char *dwarf_qualified_name(const char *name, die_info *die, dwarf2_cu *cu, bool physical);
// The name a function or variable is stored and matched under.
const char *dwarf_physical_name(const char *name, die_info *die, dwarf2_cu *cu);
// Gives the unit's gathered methods their physical names and const and
// volatile marks, then forgets them.
void compute_delayed_physnames(dwarf2_cu *cu);
