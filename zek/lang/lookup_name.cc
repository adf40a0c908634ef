// Lookup names: the C++ form and a language's form of the name, computed
// once per lookup.
#include "zek/lang/lookup_name.h"

#include <cstdlib>

#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"

const std::string &lookup_name_info::cplus_form() const {
  if (!m_cplus_done) {
    m_cplus_done = true;
    std::string name = m_name;
    // Partial symbols carry no parameters: a lookup among them drops the
    // name's list.
    if (m_completion || m_ignore_parameters) {
      char *stripped = cp_strip_parameters_for_completion(name.c_str(), m_completion);
      if (stripped) {
        name = stripped;
        std::free(stripped);
      }
    }
    std::string canonical = cp_canonical_name_string(name.c_str());
    m_cplus = canonical.empty() ? name : canonical;
  }
  return m_cplus;
}

const std::string &lookup_name_info::language_lookup_name(language lang) const {
  if (lang == language_cplus && m_match != symbol_name_match_search_name) return cplus_form();
  if (lang == language_ada) {
    if (!m_ada_done) {
      m_ada = ada_language_hooks().lookup_text(*this);
      m_ada_done = true;
    }
    return m_ada;
  }
  return m_name;
}

const lookup_name_info &lookup_name_info::match_everything() {
  static const lookup_name_info everything("", symbol_name_match_full, true);
  return everything;
}
