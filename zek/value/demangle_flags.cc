// The demangling switches: see demangle_flags.h.
#include "zek/value/demangle_flags.h"

#include "zek/support/session_reset.h"

namespace {

struct demangle_flags {
  bool demangle = true;
  bool asm_demangle = false;
};

demangle_flags &flags() {
  static demangle_flags f;
  return f;
}

const session_snapshot_registration demangle_reset(flags().demangle);
const session_snapshot_registration asm_demangle_reset(flags().asm_demangle);

}  // namespace

bool &demangle() { return flags().demangle; }
bool &asm_demangle() { return flags().asm_demangle; }
