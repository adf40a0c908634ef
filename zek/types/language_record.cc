// The values' asks of the language table: see language_record.h.
#include "zek/types/language_record.h"

#include <cstring>

#include "zek/support/installed_interface.h"
#include "zek/types/lookup_domain.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"

namespace {
[[noreturn]] void no_table() { raise_not_supported("The language table"); }
language_selection &language_selection_hooks() {
  return *installed_interface<language_selection>();
}
}  // namespace

const language_defn *language_selection::current() { no_table(); }
language_selection_mode language_selection::mode() { no_table(); }
const language_defn *language_selection::by_code(language) { no_table(); }
language language_selection::select(language) { no_table(); }
const language_arch_types *language_selection::arch_types(const language_defn *, zekarch *) {
  no_table();
}

void install_language_selection(language_selection &answers) {
  install_hooks<language_selection>(answers);
}

const language_defn *current_language() { return language_selection_hooks().current(); }
language_selection_mode language_mode() { return language_selection_hooks().mode(); }
const language_defn *language_by_code(language code) {
  return language_selection_hooks().by_code(code);
}
language select_language(language code) { return language_selection_hooks().select(code); }
const language_arch_types *language_arch_info(const language_defn *lang, zekarch *arch) {
  return language_selection_hooks().arch_types(lang, arch);
}

type *language_string_char_type_for(const language_defn *lang, zekarch *arch) {
  return language_arch_info(lang, arch)->string_char_type;
}

type *language_boolean_type(const language_defn *lang, zekarch *arch) {
  const language_arch_types *info = language_arch_info(lang, arch);
  if (info->bool_type_name) {
    bool is_typedef = false;
    type *t = current_type_lookup_hooks().lookup_symbol_type(info->bool_type_name, nullptr,
                                                             VAR_DOMAIN, &is_typedef);
    if (t && TYPE_CODE(t) == TYPE_CODE_BOOL) return t;
  }
  return info->bool_type_default;
}

type *language_primitive_type_by_name(const language_defn *lang, zekarch *arch, const char *name) {
  const language_arch_types *info = language_arch_info(lang, arch);
  if (info->primitive_types == nullptr) return nullptr;
  for (type **p = info->primitive_types; *p; ++p)
    if (TYPE_NAME(*p) && std::strcmp(TYPE_NAME(*p), name) == 0) return *p;
  return nullptr;
}

// ---- The operations a record leaves to the common default.

namespace {
[[noreturn]] void no_printer() { raise_error("Language not supported."); }
}  // namespace

void language_no_char_printer(int, type *, ui_file *) { no_printer(); }
void language_no_string_printer(ui_file *, type *, const uint8_t *, unsigned, const char *, int,
                                const value_print_options *) {
  no_printer();
}
void language_no_escaped_char_printer(int, type *, ui_file *, int) { no_printer(); }
void language_no_type_printer(type *, const char *, ui_file *, int, int,
                              const type_print_options *) {
  no_printer();
}
void language_no_contents_printer(type *, int, uint64_t, ui_file *, int, value *,
                                  const value_print_options *) {
  no_printer();
}
void language_no_value_printer(value *, ui_file *, const value_print_options *) { no_printer(); }
uint64_t language_no_trampoline(frame_info *, uint64_t) { return 0; }
char *language_no_demangling(const char *, int) { return nullptr; }
int language_no_mangled_name(const char *, char **demangled) {
  *demangled = nullptr;
  return 0;
}
char *language_no_class_name(const char *) { return nullptr; }
void language_no_primitive_types(zekarch *, language_arch_types *) {}
char *language_no_watch_location_text(type *, uint64_t) { return nullptr; }
compile_instance *language_no_compile_instance() {
  raise_error("No compiler support for language %s.", current_language()->la_short_name);
}
char *language_no_compile_program(compile_instance *, const char *, zekarch *, const block *,
                                  uint64_t) {
  language_no_compile_instance();
}
bool language_no_string_type(type *) { return false; }
