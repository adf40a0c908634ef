// Style names and selection for the tools.  The current style is the
// utility library's, which its dispatch reads.
#include "libtools/demangle_any.h"

#include <cstring>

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
