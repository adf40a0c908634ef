// C++ name lookup beyond local variables: enclosing namespaces, using
// directives and namespace aliases, anonymous namespaces, members of
// classes and namespaces, template parameters and members of `this'.
#pragma once

#include <string>
#include <vector>

#include "zek/arch/symbols.h"

struct language_defn;
struct type;

block_symbol cp_lookup_symbol_nonlocal(const language_defn *lang, const char *name, const block *b,
                                       int domain);
block_symbol cp_lookup_symbol_namespace(const char *scope, const char *name, const block *b,
                                        int domain);
block_symbol cp_lookup_symbol_imports_or_template(const char *scope, const char *name,
                                                  const block *b, int domain);
block_symbol cp_lookup_nested_symbol(type *parent_type, const char *nested_name, const block *b,
                                     int domain);
block_symbol cp_lookup_bare_symbol(const language_defn *lang, const char *name, const block *b,
                                   int domain);
// The namespaces whose members a name qualified by SCOPE also names: those
// that using directives in SCOPE import (an inline namespace's, through
// the directive its reader adds), and theirs in turn, from every file
// read in.
std::vector<std::string> cp_namespace_imports(const char *scope);
type *cxx_find_transparent_type(const char *name);
type *cp_base_class_by_name(type *parent_type, const char *name);

// For every "(anonymous namespace)" component of the symbol's name, a using
// directive that makes the namespace visible in its enclosing one; the
// directives go on LIST, their names in the object file's storage.
void add_anonymous_namespace_imports(using_direct **list, const symbol *sym, objfile *of);

// Registers the deprecated "maintenance cplus namespace".
void _initialize_cp_namespace();
