// What the type system needs of the symbol tables besides the object-file
// record (zek/types/type_objfile.h): the symbol-reading flag and name
// lookups.  Name lookups go to the symbol tables (zek/symtab/symtab_lookup.h
// puts them in at load) unless tests install their own.
#pragma once

#include <string>

#include "libmoru/obstack.h"
#include "zek/support/registry.h"
#include "zek/types/complaints.h"
#include "zek/types/lookup_domain.h"
#include "zeksupport/attributes.h"

class zekarch;
struct type;
struct block;
struct symbol;

// Lookups the type layer makes, answered from the symbol tables (which put
// their lookups in at load) unless a test installs its own.  A hook that
// is null finds nothing.
struct type_lookup_hooks {
  // The type of a symbol of this name in the domain, and whether the symbol
  // is a typedef (address class typedef); null when there is none.
  type *(*lookup_symbol_type)(const char *name, const block *scope, lookup_domain domain,
                              bool *is_typedef) = nullptr;
  // The complete struct, union or enum type of an opaque type's name.
  type *(*find_transparent_type)(const char *name) = nullptr;
  // A symbol's names, type and whether it names a type (address class
  // typedef), for template arguments and typedef declarations.
  const char *(*symbol_linkage_name)(const symbol *sym) = nullptr;
  const char *(*symbol_print_name)(const symbol *sym) = nullptr;
  type *(*symbol_type)(const symbol *sym) = nullptr;
  bool (*symbol_is_typedef)(const symbol *sym) = nullptr;
};
// The symbol tables' lookups, which a reset of the hooks comes back to.
void install_type_lookup_hooks(const type_lookup_hooks &hooks);
// A test's own lookups; returns the previous ones.
type_lookup_hooks set_type_lookup_hooks(const type_lookup_hooks &hooks);
const type_lookup_hooks &current_type_lookup_hooks();

// Nonzero while a symbol table is being read.
int &currently_reading_symtab();

// Puts the flag, the switch, the hooks and the count back as at start.
void reset_type_hooks();
