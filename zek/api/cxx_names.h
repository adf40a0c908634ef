// C++ names as trees of demangler components: what the front ends read
// template arguments from.
#pragma once

#include <memory>
#include <string>

struct demangle_component;
struct demangle_parse_record;

// A parsed C++ name; the tree lives as long as the parse and points into
// the parsed text, which must outlive it.
class cxx_name_tree {
 public:
  // Null, with the parser's message in *error, when TEXT is not a C++ name.
  static std::unique_ptr<cxx_name_tree> parse(const char *text, std::string *error);
  ~cxx_name_tree();
  cxx_name_tree(const cxx_name_tree &) = delete;
  cxx_name_tree &operator=(const cxx_name_tree &) = delete;

  demangle_component *root() const;

 private:
  explicit cxx_name_tree(std::unique_ptr<demangle_parse_record> record);
  std::unique_ptr<demangle_parse_record> m_record;
};

// TREE printed as the demangler prints names; false when it cannot be.
bool cxx_components_text(demangle_component *tree, std::string *text);
