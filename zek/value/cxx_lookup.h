// What the values ask of the C++ language's name lookup: a symbol in a
// named namespace, the parts of a qualified name, and the overload
// candidates by name and by argument types.  The C++ support installs its
// answers once at load (zek/lang); until then each ask says what is
// missing.
#pragma once

#include <string>
#include <vector>

#include "zek/arch/symbols.h"

struct type;

class cxx_name_lookup {
 public:
  virtual ~cxx_name_lookup() = default;
  // NAME in the namespace (or class) SCOPE, seen from block B.
  virtual block_symbol symbol_in_namespace(const char *scope, const char *name, const block *b,
                                           int domain);
  // The length of the first scope component of NAME.
  virtual unsigned first_component_length(const char *name);
  // The function name without scope and parameters; empty when the name
  // does not parse.
  virtual std::string unqualified_function_name(const char *name);
  // The functions named FUNC_NAME in THE_NAMESPACE and the namespaces it
  // imports.
  virtual std::vector<symbol *> overload_list(const char *func_name, const char *the_namespace);
  // Adds the candidates argument-dependent lookup finds.
  virtual void add_adl_overloads(const std::vector<type *> &arg_types, const char *func_name,
                                 std::vector<symbol *> *candidates);
  // NAME without its parameter list (as a frame line shows a C++
  // function); NAME itself when it has none.
  virtual std::string without_parameter_list(const char *name);
};

// The C++ support's answers, installed once at load; not session state.
void install_cxx_name_lookup(cxx_name_lookup &answers);
cxx_name_lookup &cxx_name_lookup_hooks();
