// Dictionaries of block symbols: hashed and linear, fixed on an obstack or
// expandable on the heap, grouped by language in a multidictionary.
#include "zek/symtab/dictionary.h"

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "libmoru/alloc.h"
#include "libmoru/obstack.h"
#include "zek/lang/language.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/symbol_names.h"
#include "zeksupport/errors.h"
#include "zek/lang/lookup_name.h"

namespace {

// Stores symbols grouped by language and finds them again through tables of function pointers. A
// multidictionary holds one dictionary per language, and each dictionary's ops choose between hash
// chains and a flat array, and between obstack storage that is fixed once built and heap storage
// that grows. The multidict functions forward to those ops. An iterator set up by a first call
// carries the position through the following next calls, and moves to the next language's
// dictionary when one runs out. Adding a symbol of a new language to an expandable multidictionary
// creates the dictionary for it.
constexpr char zek_source_file[] = "zek/dictionary";
constexpr int expandable_hashed_start = 10;
constexpr int expandable_linear_start = 10;

// A count of zero still allocates one element, so an empty list yields a usable pointer. The
// zeroing matters: bucket heads must start out null, and fields the builders do not set must read
// as zero.
template <typename T>
T *obstack_zalloc_array(obstack *ob, size_t n) {
  void *p = obstack_alloc(ob, sizeof(T) * (n ? n : 1));
  std::memset(p, 0, sizeof(T) * (n ? n : 1));
  return static_cast<T *>(p);
}

void add_symbol_nonexpandable(dictionary *, symbol *) {
  zek_assert_not_reached("dict_add_symbol: non-expandable dictionary");
}
// Fixed dictionaries live on the obstack, which owns their memory, so there is nothing to free one
// by one.
void release_nothing(dictionary *) {}

// ---- Hashed

void insert_symbol_hashed(dictionary *dict, symbol *sym) {
  // Lookups hash the name under the dictionary's language, so a symbol of another language would
  // land in a bucket where no search looks for it.
  zek_assert_as(sym->lang == dict->lang->la_language,
                "SYMBOL_LANGUAGE (sym) == DICT_LANGUAGE (dict)->la_language");
  unsigned hash = language_search_name_hash(sym->lang, symbol_search_name(sym));
  symbol **bucket = &dict->buckets[hash % static_cast<unsigned>(dict->nbuckets)];
  // The hash and the chain link are stored in the symbol itself, so a symbol can sit in only one
  // hashed dictionary at a time. Insertion is at the head, so the symbol added last is met first
  // in its chain.
  sym->dict_hash = hash;
  sym->dict_next = *bucket;
  *bucket = sym;
}

// Positions the iterator on the head of the first non-empty bucket at or after from. At the end,
// index is parked at nbuckets with a null current, so a further next call finds nothing again.
symbol *next_nonempty_bucket(const dictionary *dict, int from, dictionary_iterator *it) {
  for (int i = from; i < dict->nbuckets; ++i)
    if (dict->buckets[i]) {
      it->index = i;
      it->current = dict->buckets[i];
      return it->current;
    }
  it->index = dict->nbuckets;
  it->current = nullptr;
  return nullptr;
}

symbol *first_hashed(const dictionary *dict, dictionary_iterator *it) {
  it->dict = dict;
  return next_nonempty_bucket(dict, 0, it);
}

// Finishes the current chain before moving to a later bucket.
symbol *next_hashed(dictionary_iterator *it) {
  if (it->current && it->current->dict_next) return it->current = it->current->dict_next;
  return next_nonempty_bucket(it->dict, it->index + 1, it);
}

// Matches hash alike, so a different full hash rules a symbol out before
// the (slower) matcher runs.
symbol *match_along_chain(symbol *from, const lookup_name_info &name, dictionary_iterator *it) {
  // Reads the language from the iterator, so the dictionary must be stored in it before this is
  // called.
  symbol_name_matcher_ftype matcher = symbol_name_matcher_for(it->dict->lang, name);
  unsigned hash = name.search_name_hash(it->dict->lang->la_language);
  for (symbol *sym = from; sym; sym = sym->dict_next)
    if (sym->dict_hash == hash && matcher(symbol_search_name(sym), name, nullptr))
      return it->current = sym;
  return it->current = nullptr;
}

symbol *first_match_hashed(const dictionary *dict, const lookup_name_info &name,
                           dictionary_iterator *it) {
  it->dict = dict;
  // Every match of a name hashes alike under the language's hash.
  unsigned hash = name.search_name_hash(dict->lang->la_language);
  // Only this one bucket is searched, both here and by the next_match calls that follow, which
  // continue along the same chain.
  it->index = static_cast<int>(hash % static_cast<unsigned>(dict->nbuckets));
  return match_along_chain(dict->buckets[it->index], name, it);
}

symbol *next_match_hashed(const lookup_name_info &name, dictionary_iterator *it) {
  // A null current means the previous search reached the end of the chain, so the search is not
  // restarted.
  if (it->current == nullptr) return nullptr;
  return match_along_chain(it->current->dict_next, name, it);
}

// Yields the number of buckets, not symbols: a fixed hashed dictionary does not keep nsyms. What
// multidict_size adds up therefore depends on the kind of dictionary.
int size_hashed(const dictionary *dict) { return dict->nbuckets; }

// Relinks every symbol into a larger table; the symbols themselves do not move. The odd new size,
// 2n + 1, takes 10 buckets to 21 and then 43.
void grow_hashed(dictionary *dict) {
  int old_count = dict->nbuckets;
  symbol **old = dict->buckets;
  dict->nbuckets = 2 * old_count + 1;
  dict->buckets = static_cast<symbol **>(checked_calloc(dict->nbuckets, sizeof(symbol *)));
  for (int i = 0; i < old_count; ++i)
    for (symbol *sym = old[i]; sym;) {
      // Must be saved first, because inserting the symbol overwrites its dict_next with a link in
      // the new table.
      symbol *next = sym->dict_next;
      insert_symbol_hashed(dict, sym);
      sym = next;
    }
  std::free(old);
}

void add_symbol_hashed_expandable(dictionary *dict, symbol *sym) {
  ++dict->nsyms;
  // Growth comes before insertion, so the new symbol is hashed against the final bucket count.
  // With 10 buckets the 50th symbol triggers it, since 50 / 5 reaches 10; with 21 buckets it is
  // the 105th.
  if (dict->nsyms / 5 >= dict->nbuckets) grow_hashed(dict);
  insert_symbol_hashed(dict, sym);
}

int size_hashed_expandable(const dictionary *dict) { return dict->nsyms; }

// Frees the table and the dictionary but not the symbols, which the dictionary only links
// together.
void release_hashed_expandable(dictionary *dict) {
  std::free(dict->buckets);
  std::free(dict);
}

// ---- Linear

symbol *first_linear(const dictionary *dict, dictionary_iterator *it) {
  it->dict = dict;
  it->index = 0;
  return it->current = dict->nsyms > 0 ? dict->syms[0] : nullptr;
}

symbol *next_linear(dictionary_iterator *it) {
  if (++it->index < it->dict->nsyms) return it->current = it->dict->syms[it->index];
  // Pinning the index to nsyms keeps it from creeping upward when next is called again after the
  // end.
  it->index = it->dict->nsyms;
  return it->current = nullptr;
}

// Scans from the slot after the last match. There is no hash to filter on here, so the matcher
// runs on each symbol passed.
symbol *next_match_linear(const lookup_name_info &name, dictionary_iterator *it) {
  const dictionary *dict = it->dict;
  symbol_name_matcher_ftype matcher = symbol_name_matcher_for(dict->lang, name);
  for (int i = it->index + 1; i < dict->nsyms; ++i)
    if (matcher(symbol_search_name(dict->syms[i]), name, nullptr)) {
      it->index = i;
      return it->current = dict->syms[i];
    }
  it->index = dict->nsyms;
  return it->current = nullptr;
}

symbol *first_match_linear(const dictionary *dict, const lookup_name_info &name,
                           dictionary_iterator *it) {
  it->dict = dict;
  // One before the first slot, because next_match_linear starts at index + 1 and so begins with
  // slot 0.
  it->index = -1;
  return next_match_linear(name, it);
}

int size_linear(const dictionary *dict) { return dict->nsyms; }

void add_symbol_linear_expandable(dictionary *dict, symbol *sym) {
  // The count is raised before the test, so the array grows only when the new symbol would not
  // fit: the 11th symbol takes the capacity from 10 to 20.
  if (++dict->nsyms > dict->capacity) {
    dict->capacity *= 2;
    dict->syms = static_cast<symbol **>(
        checked_realloc(dict->syms, sizeof(symbol *) * static_cast<size_t>(dict->capacity)));
  }
  dict->syms[dict->nsyms - 1] = sym;
}

void release_linear_expandable(dictionary *dict) {
  std::free(dict->syms);
  std::free(dict);
}

// The entries are matched by position, so they must follow the member order of dictionary_ops.
// Fixed and expandable variants share their traversal functions because their layout is the same;
// they differ in kind, release and add_symbol, and the hashed pair also in size.
constexpr dictionary_ops dict_hashed_ops = {
    DICT_HASHED, release_nothing,    add_symbol_nonexpandable, first_hashed,
    next_hashed, first_match_hashed, next_match_hashed,        size_hashed};
constexpr dictionary_ops dict_hashed_expandable_ops = {DICT_HASHED_EXPANDABLE,
                                                       release_hashed_expandable,
                                                       add_symbol_hashed_expandable,
                                                       first_hashed,
                                                       next_hashed,
                                                       first_match_hashed,
                                                       next_match_hashed,
                                                       size_hashed_expandable};
constexpr dictionary_ops dict_linear_ops = {
    DICT_LINEAR, release_nothing,    add_symbol_nonexpandable, first_linear,
    next_linear, first_match_linear, next_match_linear,        size_linear};
constexpr dictionary_ops dict_linear_expandable_ops = {DICT_LINEAR_EXPANDABLE,
                                                       release_linear_expandable,
                                                       add_symbol_linear_expandable,
                                                       first_linear,
                                                       next_linear,
                                                       first_match_linear,
                                                       next_match_linear,
                                                       size_linear};

// Any kind other than DICT_HASHED_EXPANDABLE gives a linear dictionary. All of its memory comes
// from the heap and is returned by the matching release function.
dictionary *new_expandable_dictionary(dict_kind kind, language lang) {
  auto *dict = static_cast<dictionary *>(checked_calloc(1, sizeof(dictionary)));
  dict->lang = language_by_code(lang);
  if (kind == DICT_HASHED_EXPANDABLE) {
    dict->ops = &dict_hashed_expandable_ops;
    dict->nbuckets = expandable_hashed_start;
    dict->buckets = static_cast<symbol **>(checked_calloc(dict->nbuckets, sizeof(symbol *)));
  } else {
    dict->ops = &dict_linear_expandable_ops;
    dict->capacity = expandable_linear_start;
    dict->syms = static_cast<symbol **>(checked_calloc(dict->capacity, sizeof(symbol *)));
  }
  return dict;
}

// A pending list split by language, each group newest first.
using language_groups = std::vector<std::pair<language, std::vector<symbol *>>>;

// New symbols go into the head link, so walking the links from the head, and each link from its
// last slot down, visits the newest first. Groups appear in the order in which their language is
// first met on that walk.
language_groups group_by_language(const pending *symbols) {
  language_groups groups;
  for (const pending *link = symbols; link; link = link->next)
    for (int i = link->nsyms - 1; i >= 0; --i) {
      symbol *sym = link->syms[i];
      auto it = groups.begin();
      while (it != groups.end() && it->first != sym->lang) ++it;
      if (it == groups.end()) {
        groups.emplace_back(sym->lang, std::vector<symbol *>{});
        // Appending may reallocate the vector and invalidate the iterator, so it is taken again.
        it = groups.end() - 1;
      }
      it->second.push_back(sym);
    }
  return groups;
}

// An empty list gives a multidictionary with a count of zero, which the multidict functions treat
// as having no symbols.
multidictionary *fixed_multidict(obstack *ob, const pending *symbols, bool hashed) {
  language_groups groups = group_by_language(symbols);
  auto *mdict = obstack_zalloc_array<multidictionary>(ob, 1);
  mdict->count = static_cast<unsigned short>(groups.size());
  mdict->dictionaries = obstack_zalloc_array<dictionary *>(ob, groups.size());
  for (size_t g = 0; g < groups.size(); ++g) {
    const std::vector<symbol *> &group = groups[g].second;
    auto *dict = obstack_zalloc_array<dictionary>(ob, 1);
    dict->lang = language_by_code(groups[g].first);
    int n = static_cast<int>(group.size());
    if (hashed) {
      dict->ops = &dict_hashed_ops;
      // Aims at about five symbols per bucket, and the added one keeps the modulus from being
      // zero: 12 symbols get 3 buckets, 4 symbols get 1.
      dict->nbuckets = n / 5 + 1;
      dict->buckets = obstack_zalloc_array<symbol *>(ob, static_cast<size_t>(dict->nbuckets));
      for (symbol *sym : group) insert_symbol_hashed(dict, sym);
    } else {
      // Oldest first: a function's parameters in declaration order.
      dict->ops = &dict_linear_ops;
      dict->nsyms = n;
      dict->syms = obstack_zalloc_array<symbol *>(ob, group.size());
      // Reverses the newest-first group: with three symbols, slot 0 takes group[2], the oldest.
      for (int i = 0; i < n; ++i) dict->syms[i] = group[static_cast<size_t>(n - 1 - i)];
    }
    mdict->dictionaries[g] = dict;
  }
  return mdict;
}

multidictionary *new_expandable_multidict(dict_kind kind, language lang) {
  auto *mdict = static_cast<multidictionary *>(checked_calloc(1, sizeof(multidictionary)));
  mdict->count = 1;
  mdict->dictionaries = static_cast<dictionary **>(checked_calloc(1, sizeof(dictionary *)));
  mdict->dictionaries[0] = new_expandable_dictionary(kind, lang);
  return mdict;
}

dictionary *language_dictionary(multidictionary *mdict, language lang) {
  for (unsigned short i = 0; i < mdict->count; ++i)
    if (mdict->dictionaries[i]->lang->la_language == lang) return mdict->dictionaries[i];
  // The new dictionary is appended, so it is the last one afterwards. On a fixed multidictionary
  // this call fails an assertion instead.
  create_new_language_dictionary(mdict, lang);
  return mdict->dictionaries[mdict->count - 1];
}

}  // namespace

multidictionary *multidict_from_pending_hashed(obstack *ob, const pending *symbols) {
  return fixed_multidict(ob, symbols, true);
}

multidictionary *multidict_from_pending_linear(obstack *ob, const pending *symbols) {
  return fixed_multidict(ob, symbols, false);
}

multidictionary *multidict_new_hashed_expandable(language lang) {
  return new_expandable_multidict(DICT_HASHED_EXPANDABLE, lang);
}

multidictionary *multidict_new_linear_expandable(language lang) {
  return new_expandable_multidict(DICT_LINEAR_EXPANDABLE, lang);
}

void create_new_language_dictionary(multidictionary *mdict, language lang) {
  zek_assert_as(mdict->count > 0 && mdict->dictionaries[0] != nullptr,
                "mdict->dictionaries[0] != nullptr");
  // The new dictionary copies the kind of the first one, which keeps all dictionaries of a
  // multidictionary the same kind. multidict_is_expandable and multidict_free rely on this when
  // they judge by the first alone.
  dict_kind kind = mdict->dictionaries[0]->ops->kind;
  if (kind == DICT_HASHED || kind == DICT_LINEAR)
    zek_assert_not_reached(
        "create_new_language_dictionary: attempted to expand non-expandable multidictionary");
  mdict->dictionaries = static_cast<dictionary **>(
      checked_realloc(mdict->dictionaries, sizeof(dictionary *) * (mdict->count + 1u)));
  mdict->dictionaries[mdict->count++] = new_expandable_dictionary(kind, lang);
}

void multidict_add_symbol(multidictionary *mdict, symbol *sym) {
  dictionary *dict = language_dictionary(mdict, sym->lang);
  dict->ops->add_symbol(dict, sym);
}

void multidict_add_pending(multidictionary *mdict, const pending *symbols) {
  for (auto &group : group_by_language(symbols)) {
    dictionary *dict = language_dictionary(mdict, group.first);
    // Walks each group backwards, so symbols are added oldest first: a linear dictionary keeps
    // their declaration order, and a hashed chain ends up with the newest at its head.
    for (auto it = group.second.rbegin(); it != group.second.rend(); ++it)
      dict->ops->add_symbol(dict, *it);
  }
}

bool multidict_is_expandable(const multidictionary *mdict) {
  if (mdict == nullptr || mdict->count == 0) return false;
  dict_kind kind = mdict->dictionaries[0]->ops->kind;
  return kind == DICT_HASHED_EXPANDABLE || kind == DICT_LINEAR_EXPANDABLE;
}

void multidict_free(multidictionary *mdict) {
  if (mdict == nullptr) return;
  // Has to be asked before the loop, since releasing an expandable dictionary frees the very
  // memory that holds its ops pointer.
  bool expandable = multidict_is_expandable(mdict);
  for (unsigned short i = 0; i < mdict->count; ++i)
    mdict->dictionaries[i]->ops->release(mdict->dictionaries[i]);
  if (expandable) {
    std::free(mdict->dictionaries);
    std::free(mdict);
  }
}

symbol *multidict_first(const multidictionary *mdict, mdict_iterator *it) {
  // Stored even when null, so that a later multidict_next sees the null and stops.
  it->mdict = mdict;
  for (unsigned short i = 0; mdict && i < mdict->count; ++i) {
    const dictionary *dict = mdict->dictionaries[i];
    if (symbol *sym = dict->ops->first(dict, &it->iterator)) {
      it->current_index = i;
      return sym;
    }
  }
  return nullptr;
}

symbol *multidict_next(mdict_iterator *it) {
  const multidictionary *mdict = it->mdict;
  if (mdict == nullptr || it->current_index >= mdict->count) return nullptr;
  const dictionary *dict = mdict->dictionaries[it->current_index];
  if (symbol *sym = dict->ops->next(&it->iterator)) return sym;
  // Earlier dictionaries are already used up and empty ones are stepped over, so the walk goes
  // language by language in array order.
  for (unsigned short i = it->current_index + 1; i < mdict->count; ++i) {
    dict = mdict->dictionaries[i];
    if (symbol *sym = dict->ops->first(dict, &it->iterator)) {
      it->current_index = i;
      return sym;
    }
  }
  it->current_index = mdict->count;
  return nullptr;
}

symbol *multidict_first_match(const multidictionary *mdict, const lookup_name_info &name,
                              mdict_iterator *it) {
  it->mdict = mdict;
  for (unsigned short i = 0; mdict && i < mdict->count; ++i) {
    const dictionary *dict = mdict->dictionaries[i];
    if (symbol *sym = dict->ops->first_match(dict, name, &it->iterator)) {
      it->current_index = i;
      return sym;
    }
  }
  // Marks the iterator as finished, so that multidict_next_match returns null at once instead of
  // resuming in some dictionary.
  if (mdict) it->current_index = mdict->count;
  return nullptr;
}

symbol *multidict_next_match(const lookup_name_info &name, mdict_iterator *it) {
  const multidictionary *mdict = it->mdict;
  if (mdict == nullptr || it->current_index >= mdict->count) return nullptr;
  const dictionary *dict = mdict->dictionaries[it->current_index];
  // The rest of the current dictionary comes first; each later one starts afresh with first_match,
  // since the saved position means nothing there.
  if (symbol *sym = dict->ops->next_match(name, &it->iterator)) return sym;
  for (unsigned short i = it->current_index + 1; i < mdict->count; ++i) {
    dict = mdict->dictionaries[i];
    if (symbol *sym = dict->ops->first_match(dict, name, &it->iterator)) {
      it->current_index = i;
      return sym;
    }
  }
  it->current_index = mdict->count;
  return nullptr;
}

int multidict_size(const multidictionary *mdict) {
  int total = 0;
  for (unsigned short i = 0; mdict && i < mdict->count; ++i)
    total += mdict->dictionaries[i]->ops->size(mdict->dictionaries[i]);
  return total;
}
