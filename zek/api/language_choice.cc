// The language a front end's command may choose: see language_choice.h.
#include "zek/api/language_choice.h"

#include "zek/lang/language.h"

// Looks up a language by name, with null for unknown or automatic, and switches to one for a
// guard's lifetime.
const language_defn *command_language_named(const char *name) {
  language code = language_code_of_name(name);
  if (code == language_unknown || code == language_auto) return nullptr;
  return language_by_code(code);
}

command_language_guard::command_language_guard(const language_defn *lang)
    : m_saved_manual(set_language_mode(language_mode_manual) == language_mode_manual) {
  // select_language hands back the code it replaced, kept for the destructor.
  m_saved_language = language_by_code(select_language(lang->la_language));
}

command_language_guard::~command_language_guard() {
  // The language goes back first, while the mode is still manual.
  select_language(m_saved_language->la_language);
  set_language_mode(m_saved_manual ? language_mode_manual : language_mode_auto);
}
