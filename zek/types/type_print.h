// The options every type printer follows and printing a type through the
// current language's record, beneath the values that print types; the
// printers, "ptype" and the settings live with the languages
// (zek/lang/typeprint.h).
#pragma once

#include <string>

struct type;
class ui_file;
class typedef_hash;
struct ext_lang_type_printers;

struct type_print_options {
  unsigned raw : 1;
  unsigned print_methods : 1;
  unsigned print_typedefs : 1;
  unsigned print_offsets : 1;
  int print_nested_type_limit;
  typedef_hash *local_typedefs;
  typedef_hash *global_typedefs;
  ext_lang_type_printers *global_printers;
};

extern const type_print_options type_print_raw_options;
// The options the "set print type" settings change.
type_print_options &default_ptype_flags();

// Printing through the current language.
void print_type_current_language(type *t, const char *varstring, ui_file *stream, int show);
void print_type_current_language_with(type *t, const char *varstring, ui_file *stream, int show,
                                      int level, const type_print_options *flags);
// The type as the current language prints it; empty when it cannot.
std::string type_as_string(type *t);
