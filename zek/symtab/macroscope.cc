// Macro scopes and the standard macro lookup; the user's macro table is
// made here when the module starts.
#include "zek/symtab/macroscope.h"

#include "zek/arch/frame.h"
#include "zek/support/session_reset.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/source_listing.h"
#include "zek/symtab/source.h"

namespace {

macro_scope_interface &scope_hooks() { return *installed_interface<macro_scope_interface>(); }

// Units read from debug information keep their tables in their compunits.
class compunit_macros final : public macro_scope_interface {
  // A null answer, also for a symtab without a compunit, makes macro_scope_for_position return
  // null.
  macro_table *symtab_macro_table(symtab *st) override {
    return st->compunit ? st->compunit->macros : nullptr;
  }
  const char *symtab_recorded_name(symtab *st) override { return st->filename; }
};

}  // namespace

// The defaults answer "no macro information", so lookups then fall back on the user's macros.
macro_table *macro_scope_interface::symtab_macro_table(symtab *) { return nullptr; }
const char *macro_scope_interface::symtab_recorded_name(symtab *) { return nullptr; }

// Null when the position has no symtab, its unit has no macro table, or the table has no main
// file. Otherwise the scope always has a file, if need be the main one.
std::unique_ptr<macro_lookup_scope> macro_scope_for_position(const symtab_and_line &sal) {
  if (sal.st == nullptr) return nullptr;
  macro_table *table = scope_hooks().symtab_macro_table(sal.st);
  if (table == nullptr || table->main_source == nullptr) return nullptr;
  auto scope = std::make_unique<macro_lookup_scope>();
  const char *name = scope_hooks().symtab_recorded_name(sal.st);
  scope->file = name != nullptr ? find_included_file(macro_main(table), name) : nullptr;
  if (scope->file != nullptr) {
    scope->line = sal.line;
  } else {
    // The line table and the macro information disagree about the files.
    scope->file = macro_main(table);
    // The line in SAL counts lines of a file the table does not know, so it means nothing in the
    // main file; -1 is used as for the user's macros.
    scope->line = -1;
    const char *shown = symtab_display_file_name(sal.st);
    report_symbol_reading_complaint(
        "symtab found for `%s', but that file\nis not covered in the compilation unit's macro "
        "information",
        shown != nullptr ? shown : (name != nullptr ? name : ""));
  }
  return scope;
}

std::unique_ptr<macro_lookup_scope> scope_of_user_macros() {
  // Creates the table on demand, so this also works before _initialize_macroscope has run.
  if (macro_user_macros == nullptr) reset_user_macros();
  auto scope = std::make_unique<macro_lookup_scope>();
  scope->file = macro_main(macro_user_macros);
  scope->line = -1;
  return scope;
}

// Prefers the selected frame's pc, then the current listing position, and last the user's macros
// alone.
std::unique_ptr<macro_lookup_scope> default_scope_for_macros() {
  symtab_and_line sal;
  frame_info *frame = selected_frame_or_null();
  CORE_ADDR pc = 0;
  if (frame != nullptr && get_frame_pc_if_available(frame, &pc))
    sal = source_line_at_pc(pc, 0);
  else
    sal = current_source_position();
  if (auto scope = macro_scope_for_position(sal)) return scope;
  return scope_of_user_macros();
}

// User definitions win over the program's. SCOPE may be null, which leaves only the user's macros.
const macro_definition *lookup_user_then_scope(const char *name, const macro_lookup_scope *scope) {
  std::unique_ptr<macro_lookup_scope> user = scope_of_user_macros();
  if (const macro_definition *d = lookup_macro_at(user->file, user->line, name)) return d;
  if (scope == nullptr || scope->file == nullptr) return nullptr;
  return lookup_macro_at(scope->file, scope->line, name);
}

// Fits macro_lookup_ftype, so it can be passed to the expansion functions; the argument must be
// null or point to a macro_lookup_scope.
const macro_definition *standard_macro_lookup(const char *name, void *scope) {
  return lookup_user_then_scope(name, static_cast<const macro_lookup_scope *>(scope));
}

// The macros the user defines; a fresh session has defined none.
macro_table *macro_user_macros = nullptr;

// Replaces the table and drops every user definition. Scopes taken earlier from
// scope_of_user_macros refer to the old table and must not be used afterwards.
void reset_user_macros() {
  if (macro_user_macros != nullptr) destroy_macro_table(macro_user_macros);
  // The nulls stand for storage, cache and compunit: this table belongs to no unit read from debug
  // information.
  macro_user_macros = create_macro_table(nullptr, nullptr, nullptr);
  macro_set_main(macro_user_macros, "<user-defined>");
  // Lets the user define the same name again with a different replacement.
  macro_allow_redefinitions(macro_user_macros);
}

namespace {

// Units read from debug information keep their tables in their compunits.
class compunit_macro_tables final : public buildsym_macro_tables {
 public:
  macro_table *create(obstack *storage, zek::bcache *cache, compunit_symtab *cust) override {
    return create_macro_table(storage, cache, cust);
  }
  void destroy(macro_table *table) override { destroy_macro_table(table); }
};

class compunit_dirs final : public macro_compunit_dirs {
 public:
  const char *dirname(compunit_symtab *cust) override { return cust->dirname; }
};

}  // namespace

void _initialize_macroscope() {
  reset_user_macros();
  // The hook objects are static because they are installed by reference and must outlive this
  // call.
  static compunit_macro_tables tables;
  install_hooks<buildsym_macro_tables>(tables);
  static compunit_macros answers;
  install_hooks<macro_scope_interface>(answers);
  static compunit_dirs dirs;
  install_hooks<macro_compunit_dirs>(dirs);
}

// A session reset then starts with an empty user table, as at startup.
void _install_macroscope() { register_session_reset(reset_user_macros); }
