// What the type system needs of the symbol tables besides the object-file
// record (zek/types/type_objfile.h): the symbol-reading flag and name
// lookups.  Name lookups go to the symbol tables (zek/symtab/symtab_lookup.h
// installs them at load) unless tests install their own.
#pragma once

#include <string>

#include "libmoru/obstack.h"
#include "zek/support/installed_interface.h"
#include "zek/support/registry.h"
#include "zek/types/complaints.h"
#include "zek/types/lookup_domain.h"
#include "zeksupport/attributes.h"

class zekarch;
struct type;
struct block;
struct symbol;

// Lookups the type layer makes, answered from the symbol tables (which
// install theirs at load) unless a test installs its own.  The defaults
// find nothing.
class type_lookup_interface {
 public:
  virtual ~type_lookup_interface() = default;
  // The type of a symbol of this name in the domain, and whether the symbol
  // is a typedef (address class typedef); null when there is none.
  virtual type *lookup_symbol_type(const char *name, const block *scope, lookup_domain domain,
                                   bool *is_typedef);
  // The complete struct, union or enum type of an opaque type's name.
  virtual type *find_transparent_type(const char *name);
  // A symbol's names, type and whether it names a type (address class
  // typedef), for template arguments and typedef declarations.  The
  // default print name is the linkage name.
  virtual const char *symbol_linkage_name(const symbol *sym);
  virtual const char *symbol_print_name(const symbol *sym);
  virtual type *symbol_type(const symbol *sym);
  virtual bool symbol_is_typedef(const symbol *sym);
};
type_lookup_interface &current_type_lookup_hooks();

// Nonzero while a symbol table is being read.
int &currently_reading_symtab();

// Puts the flag, the switch and the count back as at start.
void reset_type_hooks();
