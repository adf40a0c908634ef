// The symbol-table hook of the type layer: see type_hooks.h.
#include "zek/types/type_hooks.h"

#include <cstdarg>
#include <string>

#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"

namespace {

struct type_hook_state {
  int reading = 0;
};

type_hook_state &hook_state() {
  static type_hook_state state;
  return state;
}
}  // namespace

type *type_lookup_interface::lookup_symbol_type(const char *, const block *, lookup_domain,
                                                bool *) {
  return nullptr;
}
type *type_lookup_interface::find_transparent_type(const char *) { return nullptr; }
const char *type_lookup_interface::symbol_linkage_name(const symbol *) { return nullptr; }
const char *type_lookup_interface::symbol_print_name(const symbol *sym) {
  return symbol_linkage_name(sym);
}
type *type_lookup_interface::symbol_type(const symbol *) { return nullptr; }
bool type_lookup_interface::symbol_is_typedef(const symbol *) { return false; }

type_lookup_interface &current_type_lookup_hooks() {
  return *installed_interface<type_lookup_interface>();
}
int &currently_reading_symtab() { return hook_state().reading; }
void reset_type_hooks() {
  hook_state() = type_hook_state{};
  stop_whining() = 0;
  reset_complaint_counters();
}
