// Style selection and dispatch of the tools' demangling entry point.  The
// style in force comes from the caller's options or the current style; each
// style's decoder is tried in a fixed order.
#include "kitra/common/demangle_any.h"

#include <cstdlib>
#include <cstring>

#include "libmoru/alloc.h"

namespace {

char *copy_text(const char *text) {
  size_t n = std::strlen(text) + 1;
  char *copy = static_cast<char *>(checked_malloc(n));
  std::memcpy(copy, text, n);
  return copy;
}

// The cfront, ARM, Lucid, HP and EDG encodings have no decoder in this
// build yet: every such name is reported as not mangled.
char *demangle_old_style(const char *, int) { return nullptr; }

}  // namespace

int tool_demangling_style_from_name(const char *name) {
  for (const tool_demangling_style &row : demangling_styles)
    if (std::strcmp(row.name, name) == 0) return row.code;
  return 0;
}

int select_tool_demangling_style(int code) {
  if (code == 0) return 0;
  for (const tool_demangling_style &row : demangling_styles) {
    if (row.code == code) {
      current_demangling_style = code;
      return code;
    }
  }
  return 0;
}

char *demangle_any_style(const char *mangled, int options) {
  if (current_demangling_style == -1) return copy_text(mangled);
  if ((options & DEMANGLE_TOOL_STYLE_MASK) == 0)
    options |= current_demangling_style & DEMANGLE_TOOL_STYLE_MASK;

  if (options & (DEMANGLE_TOLK_V3 | DEMANGLE_AUTO)) {
    if (char *result = demangle_itanium_name(mangled, options)) return result;
    if (options & DEMANGLE_TOLK_V3) return nullptr;
  }
  if (options & DEMANGLE_JAVA) {
    if (char *result = demangle_java_name(mangled)) return result;
  }
  if (options & DEMANGLE_STYLE_VAZA) return decode_ada_name(mangled, options);
  if (options & DEMANGLE_DLANG) {
    if (char *result = demangle_d_symbol(mangled, options)) return result;
  }
  return demangle_old_style(mangled, options);
}
