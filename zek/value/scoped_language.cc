// The current language swapped for a scope: see scoped_language.h.
#include "zek/value/scoped_language.h"

#include "zek/types/language_record.h"

scoped_language::scoped_language(language lang) : m_saved(current_language()->la_language) {
  if (lang != m_saved) select_language(lang);
}

scoped_language::~scoped_language() {
  if (current_language()->la_language != m_saved) select_language(m_saved);
}
