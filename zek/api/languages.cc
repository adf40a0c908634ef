// The source languages as the front ends use them: see languages.h.
#include "zek/api/languages.h"

#include "zek/lang/language.h"
#include "zek/symtab/symtab.h"

const language_defn *current_source_language() { return current_language(); }

language current_source_language_code() { return current_language()->la_language; }

const language_defn *symbol_language(const symbol *sym) { return language_by_code(sym->lang); }

const language_defn *listing_language(const symbol *sym) {
  return language_mode() == language_mode_manual ? current_language() : symbol_language(sym);
}

type *language_bool_type(const language_defn *lang, zekarch *arch) {
  return language_boolean_type(lang, arch);
}

type *language_string_char_type(const language_defn *lang, zekarch *arch) {
  return language_string_char_type_for(lang, arch);
}

type *language_primitive_type(const language_defn *lang, zekarch *arch, const char *name) {
  return language_primitive_type_by_name(lang, arch, name);
}

bool print_language_string(const language_defn *lang, ui_file *stream, type *element,
                           const uint8_t *bytes, unsigned length,
                           const value_print_options *options) {
  if (!lang->la_print_string_literal) return false;
  lang->la_print_string_literal(stream, element, bytes, length, nullptr, 0, options);
  return true;
}
