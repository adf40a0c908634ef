// The symbol-table hook of the type layer: see type_hooks.h.
#include "zek/types/type_hooks.h"

#include <cstdarg>
#include <string>

#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"

namespace {

// The symbol tables' lookups, put in once at load; not session state.
type_lookup_hooks &installed_hooks() {
  static type_lookup_hooks hooks;
  return hooks;
}

struct type_hook_state {
  type_lookup_hooks hooks = installed_hooks();
  int reading = 0;
};

type_hook_state &hook_state() {
  static type_hook_state state;
  return state;
}
}  // namespace

type_lookup_hooks set_type_lookup_hooks(const type_lookup_hooks &hooks) {
  type_lookup_hooks old = hook_state().hooks;
  hook_state().hooks = hooks;
  return old;
}

void install_type_lookup_hooks(const type_lookup_hooks &hooks) {
  installed_hooks() = hooks;
  hook_state().hooks = hooks;
}

const type_lookup_hooks &current_type_lookup_hooks() { return hook_state().hooks; }
int &currently_reading_symtab() { return hook_state().reading; }
void reset_type_hooks() {
  hook_state() = type_hook_state{};
  stop_whining() = 0;
  reset_complaint_counters();
}
