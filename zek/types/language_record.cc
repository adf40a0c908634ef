// The values' asks of the language table: see language_record.h.
#include "zek/types/language_record.h"

#include <cstring>

#include "zek/support/installed_interface.h"
#include "zek/types/lookup_domain.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"

namespace {
[[noreturn]] void no_table() { raise_not_supported("The language table"); }
language_selection &selection() { return *installed_interface<language_selection>(); }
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

const language_defn *current_language() { return selection().current(); }
language_selection_mode language_mode() { return selection().mode(); }
const language_defn *language_by_code(language code) { return selection().by_code(code); }
language select_language(language code) { return selection().select(code); }
const language_arch_types *language_arch_info(const language_defn *lang, zekarch *arch) {
  return selection().arch_types(lang, arch);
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
