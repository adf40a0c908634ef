// A name to look up and how to match it: the record the languages' symbol
// name matchers take, with its C++ form, its form in a language's symbols
// and its search-name hash each computed once.
#pragma once

#include <string>

#include "zeksupport/language_code.h"

enum symbol_name_match_type {
  symbol_name_match_wild = 0,
  symbol_name_match_full = 1,
  symbol_name_match_search_name = 2,
  symbol_name_match_expression = 3,
};
struct lookup_name_info {
  lookup_name_info(std::string name, symbol_name_match_type match, bool completion = false,
                   bool ignore_parameters = false)
      : m_name(std::move(name)),
        m_match(match),
        m_completion(completion),
        m_ignore_parameters(ignore_parameters) {}
  const std::string &name() const { return m_name; }
  symbol_name_match_type match_type() const { return m_match; }
  bool completion_mode() const { return m_completion; }
  bool ignore_parameters() const { return m_ignore_parameters; }
  // The name without parameters (for completion) and canonical.
  const std::string &cplus_form() const;
  // The name as the language's symbols spell it (for Ada, the encoded
  // form the Ada support makes of it).
  const std::string &language_lookup_name(language lang) const;
  // The language's search-name hash of that form, computed once.
  unsigned search_name_hash(language lang) const;
  // Empty, full match, completion mode: matches every symbol.
  static const lookup_name_info &match_everything();

 private:
  std::string m_name;
  symbol_name_match_type m_match;
  bool m_completion;
  bool m_ignore_parameters;
  mutable bool m_cplus_done = false;
  mutable std::string m_cplus;
  mutable bool m_ada_done = false;
  mutable std::string m_ada;
  mutable unsigned m_hash[nr_languages] = {};
  mutable bool m_hash_done[nr_languages] = {};
};
