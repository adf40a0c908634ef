// How the front ends show values in their listings: see value_display.h.
#include "zek/api/value_display.h"

#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/symtab.h"
#include "zek/types/types.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"

// Renders values and types as text for listings, and decides which values a listing leaves out.
// The value printers fill a local copy of the print settings, override the few fields that the
// kind of listing fixes, and collect the output in a string_file, so the user's own settings stay
// as they were.
bool simple_listing_shows(type *t) {
  t = check_typedef(t);
  return TYPE_CODE(t) != TYPE_CODE_ARRAY && TYPE_CODE(t) != TYPE_CODE_STRUCT &&
         TYPE_CODE(t) != TYPE_CODE_UNION;
}

// A scalar with even one byte missing is skipped, such as a 4-byte int with 2 bytes available; a
// structure is skipped only when wholly unavailable.
bool listing_skips_unavailable(value *v) {
  if (value_fully_unavailable(v)) return true;
  return scalar_type_for_print(value_type(v)) &&
         !value_bytes_available(v, 0, static_cast<LONGEST>(TYPE_LENGTH(value_type(v))));
}

std::string type_text(type *t) {
  string_file text;
  print_type_current_language(t, "", &text, -1);
  return text.string();
}

std::string listed_value_text(value *v, const symbol *sym) {
  value_print_options opts;
  copy_user_print_options(&opts);
  // The overrides must follow the copy, which would otherwise overwrite them.
  opts.deref_refs = true;
  opts.pretty_format = pretty_format_off;
  string_file text;
  value_print_common(v, &text, 0, &opts, sym ? language_by_code(sym->lang) : current_language());
  return text.string();
}

std::string expression_value_text(value *v) {
  value_print_options opts;
  copy_user_print_options(&opts);
  opts.deref_refs = false;
  string_file text;
  value_print_common(v, &text, 0, &opts, current_language());
  return text.string();
}

std::string register_value_text(value *v, char format) {
  value_print_options opts;
  copy_print_options_with_format(&opts, format);
  opts.deref_refs = true;
  string_file text;
  print_value_of_type(value_type(v), value_get_embedded_offset(v), value_address(v), &text, 0, v,
                      &opts, current_language());
  return text.string();
}
