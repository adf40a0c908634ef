// Symbol names: the search name of a symbol, the per-language hash of a
// search name (the default one with its Ada rules), and the matcher that
// tests one symbol against a lookup name.
#pragma once

#include "zek/lang/language.h"
#include "zek/symtab/symtab.h"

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
