// C++ names as trees of demangler components: see cxx_names.h.
#include "zek/api/cxx_names.h"

#include <cstdlib>

#include "zek/lang/cp_name_parser.h"

std::unique_ptr<cxx_name_tree> cxx_name_tree::parse(const char *text, std::string *error) {
  std::unique_ptr<demangle_parse_record> record = cp_parse_demangled_name(text, error);
  if (!record) return nullptr;
  return std::unique_ptr<cxx_name_tree>(new cxx_name_tree(std::move(record)));
}

cxx_name_tree::cxx_name_tree(std::unique_ptr<demangle_parse_record> record)
    : m_record(std::move(record)) {}

cxx_name_tree::~cxx_name_tree() = default;

demangle_component *cxx_name_tree::root() const { return m_record->tree; }

bool cxx_components_text(demangle_component *tree, std::string *text) {
  char *printed = cp_components_to_string(tree, 10);
  if (!printed) return false;
  *text = printed;
  std::free(printed);
  return true;
}
