// Demangling through the utility library's demanglers, in the chosen style.
#include "zek/lang/cp_support.h"

#include "libmoru/demangle.h"

char *safe_demangle_name(const char *name, int options) { return demangle_by_style(name, options); }

int cp_sniff_mangled_name(const char *mangled, char **demangled) {
  *demangled = safe_demangle_name(mangled, DEMANGLE_PARAMS | DEMANGLE_ANSI);
  return *demangled != nullptr;
}
