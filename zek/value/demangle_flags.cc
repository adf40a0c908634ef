// The demangling switches: see demangle_flags.h.
#include "zek/value/demangle_flags.h"

#include "zek/support/session_reset.h"

namespace {

// Keeps both switches in one function-local object and hands out references, so a setting changes
// them by assigning through demangle() or asm_demangle().
struct demangle_flags {
  bool demangle = true;
  bool asm_demangle = false;
};

demangle_flags &flags() {
  static demangle_flags f;
  return f;
}

}  // namespace

bool &demangle() { return flags().demangle; }
bool &asm_demangle() { return flags().asm_demangle; }

void _install_demangle_flags() {
  register_session_snapshot(flags().demangle);
  register_session_snapshot(flags().asm_demangle);
}
