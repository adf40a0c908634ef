// The source languages as the front ends use them: see languages.h.
#include "zek/api/languages.h"

#include "zek/api/handles.h"
#include "zek/api/value_ref.h"
#include "zek/lang/language.h"
#include "zek/symtab/symtab.h"
#include "zek/arch/arch_handles.h"
#include "zek/types/type_handles.h"

// Answers questions about source languages by forwarding to the language layer. Architecture
// handles are unwrapped with record_of on the way in, and the types found are wrapped with
// handle_of on the way out. The two current-language functions both read current_language(), so
// record and code agree.
const language_defn *current_source_language() { return current_language(); }

language current_source_language_code() { return current_language()->la_language; }

type_ref language_bool_type(const language_defn *lang, arch_handle arch) {
  return handle_of(language_boolean_type(lang, record_of(arch)));
}

type_ref language_string_char_type(const language_defn *lang, arch_handle arch) {
  return handle_of(language_string_char_type_for(lang, record_of(arch)));
}

type_ref language_primitive_type(const language_defn *lang, arch_handle arch, const char *name) {
  return handle_of(language_primitive_type_by_name(lang, record_of(arch), name));
}

void print_language_string(const language_defn *lang, ui_file *stream, type_ref element,
                           const uint8_t *bytes, unsigned length, const print_settings &options) {
  // The call goes through LANG's own record, so LANG must not be null.
  lang->la_print_string_literal(stream, record_of(element), bytes, length, nullptr, 0,
                                &options.get());
}
