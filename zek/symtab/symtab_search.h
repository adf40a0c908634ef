// Searching the loaded symbols by regular expression: the searcher behind
// "info variables", "info functions" and "info types", with the minimal
// symbols that have no debug information, and the printing of its results.
#pragma once

#include <cstddef>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "zek/symtab/minsyms.h"
#include "zek/arch/symbols.h"
#include "zek/symtab/symtab_lookup.h"

struct symbol;
struct objfile;

// One result: a symbol of a file's global or static block, or a minimal
// symbol without debug information.
struct symbol_search {
  int block = GLOBAL_BLOCK;
  symbol *sym = nullptr;
  const char *file = nullptr;  // the symbol's file table name
  int line = 0;
  bound_minimal_symbol msymbol;

  // File name, then block, then display name.
  static int compare_names(const symbol_search &a, const symbol_search &b);
  bool operator<(const symbol_search &other) const { return compare_names(*this, other) < 0; }
  bool operator==(const symbol_search &other) const { return compare_names(*this, other) == 0; }
};

class compiled_pattern;

class global_symbol_searcher {
 public:
  global_symbol_searcher(search_domain kind, const char *name_pattern);
  std::vector<symbol_search> search() const;

  std::vector<std::string> filenames;
  const char *type_pattern = nullptr;
  bool exclude_minsyms = false;
  size_t max_search_results = std::numeric_limits<size_t>::max();

 private:
  bool collect_matching_symbols(objfile *of, const compiled_pattern &name,
                                const compiled_pattern &type, std::set<symbol_search> &found) const;
  search_domain m_kind;
  const char *m_name_pattern;
};

// TEXT as a name pattern of the searcher (a basic regular expression)
// matching exactly that text.
std::string literal_name_pattern(const char *text);
// The name pattern with the spacing after "operator" made canonical, so
// that "operator ==" and "operator==" search the same names.
std::string normalise_operator_pattern(const char *pattern);
// Data, bss, absolute and file-local data kinds; text kinds.
bool minsym_is_data(const minimal_symbol *msymbol);
bool minsym_is_text(const minimal_symbol *msymbol);

// A symbol of a Fortran module, with the module's own result.
struct module_symbol_search {
  symbol_search module;
  symbol_search symbol;
};
// The symbols of KIND matching REGEXP (and TYPE_REGEXP) that lie in the
// modules matching MODULE_REGEXP.
std::vector<module_symbol_search> search_module_symbols(const char *module_regexp,
                                                        const char *regexp, const char *type_regexp,
                                                        search_domain kind);

// The text printed for one symbol result of a file's global or static
// block.
std::string symbol_to_info_string(symbol *sym, int block, search_domain kind);
// One symbol result; with LAST_FILE, a file header when the file changes
// and the symbol's line first.
void print_symbol_info_line(search_domain kind, symbol *sym, int block,
                            const std::string *last_file);

// The body of "info variables", "info functions" and "info types".
void print_symbol_search_results(bool quiet, bool exclude_minsyms, const char *regexp,
                                 search_domain kind, const char *type_regexp);

void _initialize_symtab_search();
