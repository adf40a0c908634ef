// The symbol-table seam of the type layer: see type_seams.h.
#include "zek/types/type_seams.h"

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

struct type_seam_state {
  type_lookup_hooks hooks = installed_hooks();
  int reading = 0;
};

type_seam_state &seam_state() {
  static type_seam_state state;
  return state;
}
}  // namespace

type_lookup_hooks set_type_lookup_hooks(const type_lookup_hooks &hooks) {
  type_lookup_hooks old = seam_state().hooks;
  seam_state().hooks = hooks;
  return old;
}

void install_type_lookup_hooks(const type_lookup_hooks &hooks) {
  installed_hooks() = hooks;
  seam_state().hooks = hooks;
}

const type_lookup_hooks &current_type_lookup_hooks() { return seam_state().hooks; }
int &currently_reading_symtab() { return seam_state().reading; }
void reset_type_seams() {
  seam_state() = type_seam_state{};
  stop_whining() = 0;
  reset_complaint_counters();
}
