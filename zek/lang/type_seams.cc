// The symbol-table seam of the type layer: see type_seams.h.
#include "zek/lang/type_seams.h"

#include <cstdarg>
#include <string>

#include "zek/support/ui_file.h"
#include "zek/top/ui.h"
#include "zeksupport/common_utils.h"

namespace {

// The layer's mutable state in one object, so that one assignment can reset it.
struct type_seam_state {
  type_lookup_hooks hooks;
  int reading = 0;
  int whining = 0;
  unsigned complaints = 0;
};

// Built on first use, so static initialisers in other source files may call the accessors in any
// order.
type_seam_state &seam_state() {
  static type_seam_state state;
  return state;
}
}  // namespace

// Returns the replaced hooks so that a caller can put them back.
type_lookup_hooks set_type_lookup_hooks(const type_lookup_hooks &hooks) {
  type_lookup_hooks old = seam_state().hooks;
  seam_state().hooks = hooks;
  return old;
}

const type_lookup_hooks &current_type_lookup_hooks() { return seam_state().hooks; }
int &currently_reading_symtab() { return seam_state().reading; }
int &stop_whining() { return seam_state().whining; }
unsigned complaint_count() { return seam_state().complaints; }

void report_symbol_reading_complaint(const char *fmt, ...) {
  ++seam_state().complaints;
  // Suppressed complaints are still counted. The level starts at 0, so text appears once a caller
  // raises stop_whining() above zero.
  if (seam_state().whining <= 0) return;
  va_list args;
  va_start(args, fmt);
  std::string text = vprintf_to_string(fmt, args);
  va_end(args);
  ui_file_puts(("During symbol reading: " + text + "\n").c_str(), zek_stderr);
}

// Drops the installed hooks too.
void reset_type_seams() { seam_state() = type_seam_state{}; }
