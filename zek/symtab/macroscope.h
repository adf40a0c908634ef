// Macro scopes: which file and line of a unit's inclusion tree macros are
// looked up from, derived from a source position, the selected frame or the
// listing position, and the standard lookup (user macros, then the scope).
#pragma once

#include <memory>

#include "zek/arch/symbol_lookup.h"
#include "zek/support/installed_interface.h"
#include "zek/symtab/macroexp.h"
#include "zek/arch/symbols.h"

// What scopes need of a symtab: its unit's macro table and the file name
// the unit recorded for it.  The symbol layer that owns compunits installs
// them; without it no position has macro information (the defaults).
class macro_scope_interface {
 public:
  virtual ~macro_scope_interface() = default;
  virtual macro_table *symtab_macro_table(symtab *st);
  virtual const char *symtab_recorded_name(symtab *st);
};

std::unique_ptr<macro_lookup_scope> macro_scope_for_position(const symtab_and_line &sal);
std::unique_ptr<macro_lookup_scope> scope_of_user_macros();
std::unique_ptr<macro_lookup_scope> default_scope_for_macros();
const macro_definition *lookup_user_then_scope(const char *name, const macro_lookup_scope *scope);
// The same as a lookup function of the expander; the argument is the scope.
const macro_definition *standard_macro_lookup(const char *name, void *scope);

// Forgets the user's macros (tests, and the module's start).
void reset_user_macros();
void _initialize_macroscope();
