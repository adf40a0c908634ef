// Dictionaries: the symbols of a block, one dictionary per language so that
// each is hashed and matched by its own language's rules.  Fixed kinds live
// on an obstack; expandable kinds grow on the heap until multidict_free.
#pragma once

#include "zek/arch/symbols.h"
#include "zek/lang/lookup_name.h"

struct obstack;
struct pending;
struct language_defn;
struct dictionary;

enum dict_kind {
  DICT_HASHED = 0,
  DICT_HASHED_EXPANDABLE = 1,
  DICT_LINEAR = 2,
  DICT_LINEAR_EXPANDABLE = 3
};

struct dictionary_iterator {
  const dictionary *dict = nullptr;
  int index = 0;
  symbol *current = nullptr;
};

struct dictionary_ops {
  dict_kind kind;
  void (*release)(dictionary *dict);
  void (*add_symbol)(dictionary *dict, symbol *sym);
  symbol *(*first)(const dictionary *dict, dictionary_iterator *it);
  symbol *(*next)(dictionary_iterator *it);
  symbol *(*first_match)(const dictionary *dict, const lookup_name_info &name,
                         dictionary_iterator *it);
  symbol *(*next_match)(const lookup_name_info &name, dictionary_iterator *it);
  int (*size)(const dictionary *dict);
};

struct dictionary {
  const language_defn *lang;
  const dictionary_ops *ops;
  // Hashed kinds: buckets chained through symbol::dict_next.
  int nbuckets;
  symbol **buckets;
  // Linear kinds use syms; both expandable kinds count nsyms.
  int nsyms;
  symbol **syms;
  int capacity;
};

struct multidictionary {
  dictionary **dictionaries = nullptr;
  unsigned short count = 0;
};

struct mdict_iterator {
  dictionary_iterator iterator;
  const multidictionary *mdict = nullptr;
  unsigned short current_index = 0;
};

multidictionary *multidict_from_pending_hashed(obstack *ob, const pending *symbols);
multidictionary *multidict_from_pending_linear(obstack *ob, const pending *symbols);
multidictionary *multidict_new_hashed_expandable(language lang);
multidictionary *multidict_new_linear_expandable(language lang);
void multidict_add_symbol(multidictionary *mdict, symbol *sym);
void multidict_add_pending(multidictionary *mdict, const pending *symbols);
void multidict_free(multidictionary *mdict);
symbol *multidict_first(const multidictionary *mdict, mdict_iterator *it);
symbol *multidict_next(mdict_iterator *it);
symbol *multidict_first_match(const multidictionary *mdict, const lookup_name_info &name,
                              mdict_iterator *it);
symbol *multidict_next_match(const lookup_name_info &name, mdict_iterator *it);
int multidict_size(const multidictionary *mdict);
bool multidict_is_expandable(const multidictionary *mdict);
void create_new_language_dictionary(multidictionary *mdict, language lang);
