// The one way the debugger demangles a symbol name, and the C++ record's
// claim on mangled names.  The crash guard around the demanglers and the
// C++ name utilities join this module later.
#pragma once

#include <string>
#include <vector>

struct symbol;
struct type;

// A new heap text (free it) or null; options are the demangler's bits.
char *safe_demangle_name(const char *name, int options);
// Demangles with parameters and ANSI qualifiers; true when it gave a text.
int cp_sniff_mangled_name(const char *mangled, char **demangled);

// Name splitting: the length of the first scope component (A of A::b,
// foo<bar::baz> of foo<bar::baz>::qux), and a function name without its
// scope and parameters ("" when the name does not parse).
int cp_first_component_length(const char *name);
std::string cp_unqualified_function_name(const char *name);

// Overload candidates: the functions of that name in the namespace, and
// those the argument types' namespaces add.  Symbol tables supply them;
// until they load there are none.
std::vector<symbol *> make_overload_list(const char *func_name, const char *the_namespace);
void make_adl_overload_list(const std::vector<type *> &arg_types, const char *func_name,
                            std::vector<symbol *> *list);
