// Symbol names: the search name of a symbol, the per-language hash of a
// search name (the default one with its Ada rules), and the matcher that
// tests one symbol against a lookup name.
#pragma once

#include <string_view>

#include "zek/lang/language.h"
#include "zek/arch/symbols.h"

// The name lookups compare with: the linkage name for Ada, else the source
// name.
const char *symbol_search_name(const symbol *sym);

// The hash of languages without their own: only the last component of an
// Ada encoded name counts.
unsigned default_symbol_name_hash(const char *name);
unsigned language_search_name_hash(language lang, const char *search_name);

// The language's matcher for the lookup name, or the default one.
symbol_name_matcher_ftype symbol_name_matcher_for(const language_defn *lang,
                                                  const lookup_name_info &lookup_name);
bool default_symbol_name_matcher(const char *symbol_search_name,
                                 const lookup_name_info &lookup_name,
                                 completion_match_result *comp_match_res);
bool symbol_name_matches_lookup(const symbol *sym, const lookup_name_info &lookup_name);

// The old "__" mangling of one overload of a class's method, for readers
// whose methods carry only the argument part: a new heap string.
char *build_old_style_method_physname(type *t, int method_index, int overload_index);

// The heap demangling of a name and the language that claims it; with
// LANG unknown or auto every language is asked in code order and the
// first to claim the name sets *LANG.
char *find_demangled_name_for_symbol(language *lang, const char *mangled);

// One distinct linkage name of an object file: interned once, demangled
// once.
struct demangled_name_record {
  const char *mangled;
  size_t length;
  language lang;
  const char *demangled;  // on the shared obstack, or null
};
// Interns the name in the file's table (created on first use) and settles
// the language: a symbol of unknown or automatic language takes the
// record's.  COPY_NAME when NAME does not outlive the file.
const demangled_name_record *symbol_store_names(objfile_shared_data *shared, std::string_view name,
                                                bool copy_name, language *lang);
// The same with the name's hash in the table taken beforehand, so that its
// slot could be fetched ahead (prefetch_symbol_names) while other work went on.
uint32_t symbol_names_hash(std::string_view name);
void prefetch_symbol_names(objfile_shared_data *shared, uint32_t hash);
const demangled_name_record *symbol_store_names_hashed(objfile_shared_data *shared,
                                                       std::string_view name, uint32_t hash,
                                                       bool copy_name, language *lang);
// Records that the symbols of the linkage name LINKAGE are searched by
// SEARCH (a Fortran module's variable by its qualified name), so that a
// lookup by the linkage name finds them; safe from worker threads.
void record_linkage_search_name(objfile_shared_data *shared, std::string_view linkage,
                                std::string_view search);
// The same for a full symbol: its linkage and source names.
void symbol_set_names(symbol *sym, std::string_view name, bool copy_name,
                      objfile_shared_data *shared);
