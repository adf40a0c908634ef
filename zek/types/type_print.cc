// The type printers' options and printing through the current language:
// see type_print.h.
#include "zek/types/type_print.h"

#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/types/language_record.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

const type_print_options type_print_raw_options = {1, 1, 1, 0, 0, nullptr, nullptr, nullptr};

type_print_options &default_ptype_flags() {
  static type_print_options flags = {0, 1, 1, 0, 0, nullptr, nullptr, nullptr};
  return flags;
}

void print_type_current_language_with(type *t, const char *varstring, ui_file *stream, int show,
                                      int level, const type_print_options *flags) {
  const language_defn *lang = current_language();
  lang->la_print_type_decl(t, varstring, stream, show, level, flags);
}

void print_type_current_language(type *t, const char *varstring, ui_file *stream, int show) {
  print_type_current_language_with(t, varstring, stream, show, 0, &default_ptype_flags());
}

std::string type_as_string(type *t) {
  string_file stb;
  try {
    print_type_current_language(t, "", &stb, -1);
  } catch (const zek_exception_error &) {
    return "";
  }
  return stb.release();
}

void _install_type_print() { register_session_snapshot(default_ptype_flags()); }
