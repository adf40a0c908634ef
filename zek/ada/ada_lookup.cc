// Ada symbol lookup: the matchers, the collection of every candidate of a
// name (blocks, renamings, global and static blocks) with the per-program
// space cache, the by-name services, the language record's hooks, and the
// main program's name, read from the string the binder leaves in the
// program under a symbol of its own.
#include "zek/ada/ada_lookup.h"

#include <cctype>
#include <cstring>

#include <algorithm>
#include <deque>

#include <memory>
#include <string>
#include <string_view>

#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_names.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/types/types.h"
#include "zek/support/observable.h"
#include "zek/support/session_reset.h"
#include "zek/symtab/block.h"
#include "zek/lang/language.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/value/eval.h"
#include "zek/value/parse.h"
#include "zek/value/value_access.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symbol_address.h"

// Symbol lookup here turns a name as typed into an ada_view, picks a matcher from that view, and
// lets a collector gather matches from the enclosing blocks outward and then from the objfiles.
// Scope blocks are tried first; objfile symbols are consulted when those blocks gave nothing.
// ada_lookup_candidates drives the sequence: collect, prune redundant entries, store a lone or
// empty global result in the cache, then drop entities hidden by renamings. The by-name services
// and language hooks are mostly thin layers over it that differ in the match type, the starting
// block and the domain they pass. Two pieces of state outlive a call: the one-entry view cache and
// the lookup cache attached to each program space.
static const char zek_source_file[] = "zek/ada-lookup";

// The returned pointer refers to a function-level static string, so it stays good until the next
// call that reads a name successfully. A missing symbol or a failed read gives null, while a
// symbol at address zero raises an error.
const char *ada_main_program_name() {
  static std::string name;
  bound_minimal_symbol msym = lookup_minimal_symbol_by_name("__velk_ada_main_program_name");
  if (!msym.minsym) return nullptr;
  uint64_t address = get_msymbol_address(msym.of, msym.minsym);
  if (address == 0) raise_error("Invalid address for Ada main program name.");
  std::unique_ptr<char[]> text;
  int err = 0;
  // The read is capped at 1024 characters, which bounds it when the target memory holds no
  // terminator.
  target_read_string(address, &text, 1024, &err);
  if (err != 0 || !text) return nullptr;
  name = text.get();
  return name.c_str();
}

namespace {

// Plain ASCII ranges are tested, independent of locale. Capitals and underscores fail, and the
// wild match relies on that to stop at separators and at upper-case suffix letters.
bool lower_or_digit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The Ada view of a lookup name: the encoded text symbols are compared
// with, and how.
struct ada_view {
  // For verbatim text this has its angle brackets removed, and for a name qualified by Standard it
  // has that prefix removed. It is also the name part of the lookup cache key.
  std::string encoded;
  // The text as typed, folded to lower case.
  std::string folded;
  // A verbatim view is also marked encoded, so code that tests is_encoded first covers both. A
  // view is wild only when it is neither encoded nor qualified.
  bool is_encoded = false, wild = false, verbatim = false;
  // Qualified by the package Standard (its prefix removed).
  bool standard = false;
};

// Examples: "Pack.Value" is folded and then encoded, with wild off because of the dot;
// "pack__value" is taken as already encoded; "<Foo>" becomes the verbatim text Foo; a plain
// "Value" is folded and becomes wild unless full matching was asked for.
ada_view make_view(const lookup_name_info &lookup) {
  ada_view v;
  const std::string &text = lookup.name();
  if (!text.empty() && text[0] == '<') {
    // The closing bracket is optional so that a name still being typed works: "<Fo" gives "Fo",
    // and "<Foo>" gives the three characters after the first.
    v.encoded = text.substr(1, text.size() > 1 && text.back() == '>' ? text.size() - 2 : text.npos);
    v.is_encoded = v.verbatim = true;
    return v;
  }
  v.is_encoded = text.find("__") != std::string::npos;
  // An operator's encoded name (Oadd) is looked up as it is: folding would
  // lose its capital.
  bool operator_name = false;
  // The table ends at the entry whose encoded field is null. It is skipped for names already known
  // to be encoded, because they are kept unfolded anyway.
  for (const ada_opname_entry *e = ada_opname_table; e->encoded && !v.is_encoded; e++)
    if (text == e->encoded) operator_name = true;
  if (v.is_encoded || operator_name) {
    v.encoded = text;
  } else {
    std::string folded;
    // Text in apostrophes keeps its case: 'Foo' loses its first and last characters and is not
    // lowered. A lone apostrophe gives an empty string, which avoids a length of size minus two
    // wrapping around.
    if (!text.empty() && text[0] == '\'')
      folded = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    else
      for (char c : text) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The encoder can return null for text it cannot encode; the text as typed is then compared
    // instead.
    const char *encoded = ada_encode_name(folded.c_str(), false);
    v.encoded = encoded ? encoded : text;
    v.folded = folded;
  }
  v.standard = v.encoded.rfind("standard__", 0) == 0;
  // The ten characters of "standard__" go, so "standard__foo" is compared as "foo". The standard
  // flag remembers the qualifier, which turns wild matching off and makes collect_all skip the
  // local blocks.
  if (v.standard) v.encoded.erase(0, 10);
  // Wild matching lets "value" find "pack__value". A dot, a double underscore or the Standard
  // qualifier already says where the entity lives, so any of them requires a full match.
  v.wild = lookup.match_type() != symbol_name_match_full && !v.is_encoded && !v.standard &&
           text.find('.') == std::string::npos;
  return v;
}

// The view of the last lookup name asked about: a lookup compares one name
// with many symbols.
const ada_view &view_of(const lookup_name_info &lookup) {
  // The key is the name and the match type, the two properties of the lookup that make_view reads.
  // If make_view comes to depend on something else, that must join the key.
  struct cache {
    std::string text;
    symbol_name_match_type match = symbol_name_match_full;
    ada_view view;
    bool valid = false;
  };
  // There is one shared entry, so the returned reference changes content as soon as another name
  // is asked about. Code that starts nested lookups has to copy the view, as collector does.
  static cache c;
  if (!c.valid || c.text != lookup.name() || c.match != lookup.match_type()) {
    c.view = make_view(lookup);
    c.text = lookup.name();
    c.match = lookup.match_type();
    c.valid = true;
  }
  return c.view;
}

// Tolerates an "_ada_" prefix and an ignorable suffix on the symbol, through ada_full_match.
bool full_matcher(const char *s, const lookup_name_info &lookup, completion_match_result *) {
  return ada_full_match(s, view_of(lookup).encoded.c_str());
}
bool wild_matcher(const char *s, const lookup_name_info &lookup, completion_match_result *) {
  return ada_wild_match(s, view_of(lookup).encoded.c_str());
}
// The comparison is exact: neither a suffix nor the "_ada_" prefix is forgiven, so "<foo>" does
// not match "_ada_foo".
bool verbatim_matcher(const char *s, const lookup_name_info &lookup, completion_match_result *) {
  return view_of(lookup).encoded == s;
}
// Works on the raw lookup text and never builds a view, so brackets, capitals and double
// underscores have no special meaning here.
bool literal_matcher(const char *s, const lookup_name_info &lookup, completion_match_result *) {
  const std::string &text = lookup.name();
  if (lookup.completion_mode()) return std::strncmp(s, text.c_str(), text.size()) == 0;
  return text == s;
}

// Completion: the name starts with what was typed, or for an unqualified
// text, its last decoded component does.
bool completion_test(const char *s, const ada_view &v);

// On a match the completion is the decoded name, or for an encoded or
// verbatim lookup the name itself (in angle brackets when verbatim).
bool completion_matcher(const char *s, const lookup_name_info &lookup,
                        completion_match_result *result) {
  // A name offered in its displayed form "<name>" is matched as the name.
  std::string inner;
  if (s[0] == '<') {
    size_t n = std::strlen(s);
    // The copy lives in a string declared outside this branch because s points into it for the
    // rest of the function. The length test keeps a lone "<" from being read as its own closing
    // bracket.
    inner.assign(s + 1, n >= 2 && s[n - 1] == '>' ? n - 2 : n - 1);
    s = inner.c_str();
  }
  const ada_view &v = view_of(lookup);
  // What follows "standard." completes after it: the completion keeps
  // the qualifier as typed.
  const size_t qualifier = v.standard ? (v.is_encoded ? 10 : 9) : 0;
  // An index may hold the decoded form of a name: a qualified text
  // matches it as typed, and it completes to itself.
  std::string_view qualified =
      std::string_view(v.folded).substr(std::min(qualifier, v.folded.size()));
  // With "pack.va" typed, an index entry "pack.value" matches here directly. With "standard.pa"
  // typed, the nine qualifier characters are skipped, "pa" is compared with "pack", and the
  // completion becomes "standard.pack".
  if (!v.is_encoded && !v.wild && v.folded.find('.') != std::string::npos &&
      std::strncmp(s, qualified.data(), qualified.size()) == 0) {
    if (result) {
      std::string &text = result->match.storage();
      text = lookup.name().substr(0, qualifier) + s;
      result->match.set_match(text.c_str());
    }
    return true;
  }
  if (!completion_test(s, v)) return false;
  if (result) {
    std::string &text = result->match.storage();
    // The completion takes the form the user is typing in: decoded for ordinary text, bracketed
    // for verbatim text and untouched for encoded text.
    if (!v.is_encoded)
      text = ada_decode_name(s);
    else if (v.verbatim)
      text = std::string("<") + s + ">";
    else
      text = s;
    // The view dropped the qualifier before matching, so it is put back from the original text,
    // which also keeps the user's capitals.
    if (qualifier) text = lookup.name().substr(0, qualifier) + text;
    result->match.set_match(text.c_str());
  }
  return true;
}

// Two chances to match: the stored name begins with the encoded text, or, for a wild view, the
// last decoded component does. Typing "va" therefore completes "pack__value" through its last
// component "value".
bool completion_test(const char *s, const ada_view &v) {
  bool starts = std::strncmp(s, v.encoded.c_str(), v.encoded.size()) == 0;
  // An index may hold the decoded form of a name: a qualified text
  // matches it as typed.

  if (starts && !v.is_encoded) {
    std::string decoded = ada_decode_name(s);
    // A decoded name that begins with "<" is one the decoder could not present as an ordinary Ada
    // name, so unbracketed input must not offer it.
    if ((decoded[0] == '<') != v.verbatim) starts = false;
    // Ordinary Ada input was folded to lower case, so a symbol containing a capital is refused on
    // this prefix path and can be reached through a verbatim lookup.
    for (const char *p = s; starts && !v.verbatim && *p; p++)
      if (*p >= 'A' && *p <= 'Z') starts = false;
  }
  if (starts || !v.wild) return starts;
  std::string decoded = ada_decode_name(s);
  // A bracketed name is not split at its dots: its text is not a decoded Ada path, and a piece of
  // it could match by accident.
  size_t dot = decoded[0] == '<' ? std::string::npos : decoded.rfind('.');
  std::string last = dot == std::string::npos ? decoded : decoded.substr(dot + 1);
  return last.compare(0, v.encoded.size(), v.encoded) == 0;
}

}  // namespace

// The text after the common prefix must be an ignorable suffix, so a symbol that merely starts
// with the lookup text does not match. Comparing the prefix first also guarantees that stepping n
// characters into the symbol stays inside it.
bool ada_full_match(const char *symbol_name, const char *encoded) {
  size_t n = std::strlen(encoded);
  if (std::strncmp(symbol_name, encoded, n) == 0 && ada_is_ignorable_suffix(symbol_name + n))
    return true;
  return std::strncmp(symbol_name, "_ada_", 5) == 0 &&
         std::strncmp(symbol_name + 5, encoded, n) == 0 &&
         ada_is_ignorable_suffix(symbol_name + 5 + n);
}

// Finds the pattern at the start of a component of an encoded name. For "value" in "pack__value",
// the walk passes "pack", steps over the double underscore, matches five characters and then
// checks the rest as a suffix. In "my_value" the single underscore starts no component, so "value"
// does not match there.
bool ada_wild_match(const char *symbol_name, const char *pattern) {
  size_t n = std::strlen(pattern);
  // An empty pattern has no first character to look for, and is refused before pattern[0] is
  // compared with the terminator.
  if (n == 0) return false;
  const char *s = symbol_name;
  bool library_level = std::strncmp(symbol_name, "_ada", 4) == 0;
  for (;;) {
    if (*s == pattern[0]) {
      const char *start = s;
      size_t matched = 1;
      while (matched < n && s[matched] == pattern[matched]) matched++;
      // The comparison may have stopped early, and s moves past the part that agreed, whether or
      // not the match was complete.
      s += matched;
      if (matched == n && ada_is_ignorable_suffix(s)) {
        if (start == symbol_name) return true;
        // A match at the very start is accepted at once. One further in is accepted only if the
        // whole symbol decodes to a proper Ada name, which keeps a foreign symbol with a similar
        // tail from matching.
        std::string decoded = ada_decode_name(symbol_name);
        if (decoded[0] == '<') return false;
        for (char c : decoded)
          if (c >= 'A' && c <= 'Z') return false;
        return true;
      }
      // The walk goes on from where the comparison stopped (so always
      // forward), or from the underscore just before it.
      if (s[-1] == '_') s--;
    }
    // The next place a name component starts.
    for (;;) {
      if (lower_or_digit(*s)) {
        s++;
      } else if (s[0] == '_' && s[1] == '_' && (lower_or_digit(s[2]) || s[2] == pattern[0])) {
        // Both underscores are skipped, leaving s on the first character of the next component for
        // the outer loop to compare.
        s += 2;
        break;
      } else if (s[0] == '_' && lower_or_digit(s[1])) {
        // Index 5 is the character after "_ada_". In "_ada_main" this lets the pattern be tried at
        // "main", although a single underscore precedes it.
        if (library_level && s + 1 - symbol_name == 5) {
          s++;
          break;
        }
        // An underscore inside an identifier is passed along with the character after it, so the
        // tail of "my_value" is never tried as a name of its own.
        s += 2;
      } else {
        // Reached at the terminator, at a capital or at another character that cannot continue a
        // component; no later start is possible.
        return false;
      }
    }
  }
}

// Gives the text to hash or search an index with. It has to agree with what the chosen matcher
// compares, which is why the search-name case bypasses the view just as the literal matcher does.
std::string ada_lookup_text(const lookup_name_info &lookup_name) {
  // A search name is compared as it is stored.
  if (lookup_name.match_type() == symbol_name_match_search_name) return lookup_name.name();
  return view_of(lookup_name).encoded;
}

// The order of tests matters. Search names come first because their text must not be interpreted,
// and completion comes before the wild and verbatim tests because its matcher handles both itself.
ada_name_matcher ada_symbol_name_matcher_for(const lookup_name_info &lookup_name) {
  if (lookup_name.match_type() == symbol_name_match_search_name) return literal_matcher;
  if (lookup_name.completion_mode()) return completion_matcher;
  const ada_view &v = view_of(lookup_name);
  if (v.wild) return wild_matcher;
  if (v.verbatim) return verbatim_matcher;
  return full_matcher;
}

namespace {

// Stops at the first match: blocks from b outward, then the global symbols of each objfile, then
// the static ones. Unlike the collector it applies no overload, renaming or cache logic.
block_symbol first_symbol(const lookup_name_info &lookup, const block *b, int domain) {
  block_symbol result;
  auto take_first = [](block_symbol found, void *data) {
    *static_cast<block_symbol *>(data) = found;
    return false;
  };
  for (const block *scope = b; scope && !result.sym; scope = block_superblock(scope))
    iterate_over_block_symbols(scope, lookup, domain, take_first, &result);
  for (int global = 1; global >= 0 && !result.sym; global--) {
    for (objfile *of : current_program_space()->objfiles) {
      of->debug_reader()->map_matching_symbols(
          of, lookup, domain, global,
          [&](symbol *sym, const block *blk) {
            // A null symbol marks the end of a block in this callback protocol and is no match, so
            // the iteration continues.
            if (!sym) return true;
            result.sym = sym;
            result.blk = blk;
            return false;
          },
          nullptr);
      if (result.sym) break;
    }
  }
  return result;
}

}  // namespace

// Runs the full candidate search and takes the first entry, so overloads are resolved by
// collection order alone.
block_symbol ada_lookup_first_symbol(const char *name, const block *b, int domain) {
  std::vector<block_symbol> all = ada_lookup_symbol_candidates(name, b, domain);
  block_symbol found = all.empty() ? block_symbol{} : all[0];
  fixup_symbol_section(found.sym, nullptr);
  return found;
}

block_symbol ada_lookup_linkage_symbol(const char *linkage_name, int domain) {
  // Compared as it is, and hashed without the brackets a verbatim name
  // would need.
  return first_symbol(lookup_name_info(linkage_name, symbol_name_match_search_name), nullptr,
                      domain);
}

// ---- Candidates

namespace {

// These are the entities Ada lets a program overload. The scope walk goes on past them, while any
// other kind of candidate ends it.
bool is_function_or_literal(const symbol *sym) {
  type *t = symbol_type(sym);
  if (!t) return false;
  t = check_typedef(t);
  if (TYPE_CODE(t) == TYPE_CODE_FUNC) return true;
  return sym->aclass() == LOC_CONST && TYPE_CODE(t) == TYPE_CODE_ENUM;
}

// Two types the lookup takes for one: the same, or two records or two
// enumerations of one name.
bool types_equivalent(type *a, type *b) {
  if (a == b) return true;
  if (!a || !b) return false;
  a = check_typedef(a);
  b = check_typedef(b);
  if (a == b) return true;
  if (TYPE_CODE(a) != TYPE_CODE(b)) return false;
  if (TYPE_CODE(a) != TYPE_CODE_STRUCT && TYPE_CODE(a) != TYPE_CODE_ENUM) return false;
  // Unnamed types are equivalent only when they are the same object, since there is no name to
  // identify them by.
  return TYPE_NAME(a) && TYPE_NAME(b) && std::strcmp(TYPE_NAME(a), TYPE_NAME(b)) == 0;
}

bool same_linkage_name(const symbol *a, const symbol *b) {
  return a->linkage_name && b->linkage_name && std::strcmp(a->linkage_name, b->linkage_name) == 0;
}

// Whether A tells nothing B does not: the same symbol, or one entity met
// twice (its full symbol and one read again, a type and its ___XV form).
bool at_most_as_defined(const symbol *a, const symbol *b) {
  if (a == b) return true;
  if (a->domain != b->domain || a->aclass() != b->aclass()) return false;
  switch (a->aclass()) {
    case LOC_UNDEF:
      return true;
    case LOC_CONST:
      // Two literals with equal numbers but different enumeration types must both survive, because
      // they are separate overloads.
      return a->value.ivalue == b->value.ivalue && types_equivalent(symbol_type(a), symbol_type(b));
    case LOC_STATIC:
      return same_linkage_name(a, b) && a->value.address == b->value.address;
    case LOC_TYPEDEF: {
      type *ta = symbol_type(a), *tb = symbol_type(b);
      if (ta && tb && TYPE_CODE(ta) == TYPE_CODE(tb) && types_equivalent(ta, tb)) return true;
      const char *na = a->linkage_name, *nb = b->linkage_name;
      if (!na || !nb) return false;
      size_t la = std::strlen(na);
      // If a is "rec" and b is "rec___XVE", a adds nothing to b. The prefix test comes first so
      // that nb + la is known to lie within the string. The relation has a direction, which is why
      // add_candidate tests both ways.
      return std::strncmp(na, nb, la) == 0 && std::strncmp(nb + la, "___XV", 5) == 0;
    }
    default:
      return false;
  }
}

// Keeps the list free of redundant entries while it is built. A less informative newcomer is
// discarded, and a more informative one takes the old entry's place, so the position in the list,
// and with it the scope order, is preserved.
void add_candidate(std::vector<block_symbol> *out, symbol *sym, const block *blk) {
  for (size_t i = out->size(); i-- > 0;) {
    block_symbol &c = (*out)[i];
    if (at_most_as_defined(sym, c.sym)) return;
    if (at_most_as_defined(c.sym, sym)) {
      c = {sym, blk};
      return;
    }
  }
  out->push_back({sym, blk});
}

// Such a symbol has no usable location, so the collector passes over it and leaves room for a
// definition found elsewhere.
bool unresolved(const symbol *sym) { return sym->aclass() == LOC_UNRESOLVED; }

// The global and static symbols' cache of one program space: what a full
// lookup found for a name, domain and way of matching, or that it found
// nothing.  The way is part of the key: "x" typed (any entity ending so)
// and the linkage name "x" find different symbols.
enum cache_match { cache_wild, cache_full, cache_verbatim };
cache_match cache_match_of(const ada_view &v) {
  return v.wild ? cache_wild : v.verbatim ? cache_verbatim : cache_full;
}
// A null sym records that the search found nothing, which saves repeating a failed search. The
// next field links the entries of one hash bucket.
struct cache_entry {
  std::string name;
  int domain;
  cache_match match;
  symbol *sym;
  const block *blk;
  cache_entry *next;
};
constexpr unsigned cache_buckets = 1009;
struct lookup_cache {
  // A deque keeps its elements in place when one is appended at the end, so the raw pointers in
  // heads and next stay valid as the cache grows. A vector would break them on reallocation.
  std::deque<cache_entry> entries;
  cache_entry *heads[cache_buckets] = {};
  // The longest name (linkage or demangled) of the objfiles' symbols, and
  // the counts it was measured at (expansion adds symbols without a new
  // objfile).
  size_t longest_name = 0;
  // The maximum value marks a length that was never measured or was invalidated, which forces a
  // new measurement.
  uint64_t longest_counts = UINT64_MAX;
};

// The key is registered on first use, and the function given with it deletes a program space's
// cache, so the program space owns what cache_of stores.
registry_data *cache_key() {
  static registry_data *key = register_program_space_data_key(
      nullptr, [](program_space *, void *data) { delete static_cast<lookup_cache *>(data); });
  return key;
}

// Returns null when nothing was stored yet and create is false, which lets lookups and clearing
// avoid allocating an empty cache.
lookup_cache *cache_of(program_space *pspace, bool create) {
  auto *c = static_cast<lookup_cache *>(fetch_program_space_data(pspace, cache_key()));
  if (!c && create) {
    c = new lookup_cache;
    store_program_space_data(pspace, cache_key(), c);
  }
  return c;
}

// A null result means the question is not cached. A returned entry whose sym is null means the
// answer is known to be nothing, and callers must keep the two apart.
cache_entry *cache_find(const char *name, int domain, cache_match match) {
  lookup_cache *c = cache_of(current_program_space(), false);
  if (!c) return nullptr;
  for (cache_entry *e = c->heads[minimal_symbol_name_hash(name) % cache_buckets]; e; e = e->next)
    if (e->domain == domain && e->match == match && e->name == name) return e;
  return nullptr;
}

// Only what the global or static block of the symbol's own file gave is
// kept; what a local block gave depends on where the lookup started.
void cache_add(const char *name, int domain, cache_match match, symbol *sym, const block *blk) {
  // A null symbol skips the block tests, since a failed search has no block, and goes in as a
  // negative entry.
  if (sym) {
    if (!sym->owner || !blk || !sym->sym_symtab || !sym->sym_symtab->compunit ||
        !sym->sym_symtab->compunit->bv)
      return;
    const blockvector *bv = sym->sym_symtab->compunit->bv;
    if (blk != bv->blocks[GLOBAL_BLOCK] && blk != bv->blocks[STATIC_BLOCK]) return;
  }
  lookup_cache *c = cache_of(current_program_space(), true);
  cache_entry *&head = c->heads[minimal_symbol_name_hash(name) % cache_buckets];
  // The old head is copied into the new entry's next field before head is moved, so the chain
  // stays intact and the newest entry is found first.
  c->entries.push_back({name, domain, match, sym, blk, head});
  head = &c->entries.back();
}

// Orders two texts ignoring white space.
int compare_ignoring_spaces(const char *a, const char *b) {
  for (;;) {
    while (std::isspace(static_cast<unsigned char>(*a))) a++;
    while (std::isspace(static_cast<unsigned char>(*b))) b++;
    if (*a != *b || *a == 0) return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
    a++, b++;
  }
}

// Negative, zero or positive as for strcmp, except that a symbol with an ignorable suffix equals
// the text without it. White space or an opening parenthesis hands the remaining text to the
// comparison that ignores spaces.
int compare_once(const char *s, const char *t, bool fold) {
  auto ch = [fold](char c) {
    return fold ? std::tolower(static_cast<unsigned char>(c)) : static_cast<unsigned char>(c);
  };
  while (*s && *t) {
    if (std::isspace(static_cast<unsigned char>(*s)) ||
        std::isspace(static_cast<unsigned char>(*t)))
      return compare_ignoring_spaces(s, t);
    if (ch(*s) != ch(*t)) {
      if (*s == '(') return compare_ignoring_spaces(s, t);
      break;
    }
    s++, t++;
  }
  if (*s == '(') return compare_ignoring_spaces(s, t);
  // The lookup text has ended while the symbol goes on with an underscore: an ignorable suffix
  // counts as equal, anything else sorts the symbol after the text.
  if (*s == '_' && *t == 0) return ada_is_ignorable_suffix(s) ? 0 : 1;
  if (*t == '(') return compare_ignoring_spaces(s, t);
  return ch(*s) - ch(*t);
}

// One lookup: the name's Ada view, how its symbols are matched, and the
// candidates found so far.
struct collector {
  // Held by reference, so the lookup name must outlive the collector. The nested collectors below
  // use a local that does.
  const lookup_name_info &lookup;
  // A copy, because renamings and the "_ada_" retry ask view_of about other names and overwrite
  // its single entry while this collector is still working.
  ada_view view;
  symbol_name_matcher_ftype matcher;
  int domain;
  std::vector<block_symbol> *out;
  // Set when the objfiles were really searched, not when a block or the cache answered.
  // ada_lookup_candidates stores a result in the cache only if this is set.
  bool global_searched = false;

  collector(const lookup_name_info &l, int d, std::vector<block_symbol> *o)
      : lookup(l), view(view_of(l)), matcher(ada_symbol_name_matcher_for(l)), domain(d), out(o) {}

  void collect_block(const block *b);
  bool collect_renamings(const block *b);
  void collect_all(const block *b, bool full_search);
  void collect_nonlocal(bool global);
  void collect_objfiles(const lookup_name_info &name, bool global, bool ordered);
};

// Works in two passes over one block: the ordinary lookup plus renamings, then, for names that are
// not wild, a scan for the "_ada_" form. In each pass an argument is held back and used only if
// that pass added nothing else, so a local copy of a parameter wins over the parameter.
void collector::collect_block(const block *b) {
  size_t before = out->size();
  block_symbol argument{};
  struct pass {
    collector *self;
    block_symbol *argument;
  } state{this, &argument};
  // The callback has to be a plain function pointer, so the collector and the pending argument
  // travel through the data pointer. Returning true keeps the iteration going, as overloads may
  // follow.
  iterate_over_block_symbols(
      b, lookup, domain,
      [](block_symbol found, void *data) {
        auto *st = static_cast<pass *>(data);
        if (unresolved(found.sym)) return true;
        if (found.sym->is_argument) {
          *st->argument = found;
        } else {
          fixup_symbol_section(found.sym, nullptr);
          add_candidate(st->self->out, found.sym, found.blk);
        }
        return true;
      },
      &state);
  bool renamed = collect_renamings(b);
  if (out->size() == before && !renamed && argument.sym)
    add_candidate(out, argument.sym, argument.blk);
  if (view.wild) return;
  // Library-level units carry "_ada_" before their name, which a hashed
  // block does not file under the name itself.
  size_t pass_start = out->size();
  // The second pass must not inherit the first one's argument, or it could be added after a better
  // symbol was already found.
  argument = {};
  const std::string &n = view.encoded;
  block_iterator it;
  for (symbol *sym = block_iterator_start(b, &it); sym; sym = block_iterator_advance(&it)) {
    const char *s = sym->linkage_name;
    // The name "main" accepts "_ada_main". Both prefixes are compared before s + 5 + n.size() is
    // used, which keeps that pointer within the string.
    if (!s || std::strncmp(s, "_ada_", 5) != 0 || std::strncmp(s + 5, n.c_str(), n.size()) != 0 ||
        !ada_is_ignorable_suffix(s + 5 + n.size()))
      continue;
    if (!symbol_domain_satisfies(sym->lang, sym->domain, domain) || unresolved(sym)) continue;
    if (sym->is_argument) {
      argument = {sym, b};
    } else {
      fixup_symbol_section(sym, nullptr);
      add_candidate(out, sym, b);
    }
  }
  if (out->size() == pass_start && argument.sym) add_candidate(out, argument.sym, argument.blk);
}

// Follows renaming declarations of the block by searching again for the renamed entity, starting
// from the same block and appending to the same list. The result tells whether the list grew.
bool collector::collect_renamings(const block *b) {
  size_t before = out->size();
  for (using_direct *u = block_using_directives(b); u; u = u->next) {
    // Directives with a non-empty source or target namespace are passed over, as are those already
    // being followed.
    if (u->searched || (u->source_namespace && *u->source_namespace) ||
        (u->target_namespace && *u->target_namespace))
      continue;
    const char *name = u->alias ? u->alias : u->declaration;
    if (!name || !u->declaration || !matcher(name, lookup, nullptr)) continue;
    // The nested search visits this same block and would meet the directive again, so without the
    // mark a renaming that matches its own target would recurse without end. The mark is cleared
    // on both the normal and the error path, leaving the directive usable by the next lookup.
    u->searched = true;
    try {
      lookup_name_info target(u->declaration, lookup.match_type());
      collector inner(target, domain, out);
      inner.collect_all(b, true);
    } catch (...) {
      u->searched = false;
      throw;
    }
    u->searched = false;
  }
  return out->size() != before;
}

// Gathers the global or the static symbols of each objfile. The reader reports the end of a block
// with a null symbol, which is the moment to decide whether a held-back argument is needed.
void collector::collect_objfiles(const lookup_name_info &name, bool global, bool ordered) {
  for (objfile *of : current_program_space()->objfiles) {
    size_t block_start = out->size();
    block_symbol argument{};
    auto end_block = [&] {
      if (argument.sym && out->size() == block_start)
        add_candidate(out, argument.sym, argument.blk);
      argument = {};
      block_start = out->size();
    };
    of->debug_reader()->map_matching_symbols(
        of, name, domain, global,
        [&](symbol *sym, const block *blk) {
          if (!sym)
            end_block();
          else if (unresolved(sym))
            ;
          else if (sym->is_argument)
            argument = {sym, blk};
          else
            add_candidate(out, sym, blk);
          return true;
        },
        ordered ? ada_compare_names : nullptr);
    // Settles an argument still pending when the reader finishes without a closing null symbol;
    // after a normal end there is nothing left to add.
    end_block();
    // Renamings at library level sit in the global blocks of the expanded units and are followed
    // in the global and static passes alike.
    for (compunit_symtab *cust = of->compunits; cust; cust = cust->next)
      if (cust->bv) collect_renamings(cust->bv->blocks[GLOBAL_BLOCK]);
  }
}

// An empty result for a name that is not wild is retried under the library-level prefix: "main"
// becomes "<_ada_main>", whose brackets make the match exact. A wild match needs no retry, because
// ada_wild_match handles the prefix.
void collector::collect_nonlocal(bool global) {
  size_t before = out->size();
  collect_objfiles(lookup, global, !view.wild);
  if (out->size() != before || view.wild) return;
  // A library-level subprogram, under its "_ada_" name.
  lookup_name_info library("<_ada_" + view.encoded + ">", symbol_name_match_full);
  collector verbatim(library, domain, out);
  verbatim.collect_objfiles(library, global, true);
}

// Without full_search a given block is examined alone. With it, the scopes are walked outward, and
// the cache and the objfiles are consulted if the walk found nothing.
void collector::collect_all(const block *b, bool full_search) {
  // A name qualified by Standard names a library-level entity.
  if (view.standard) b = nullptr;
  if (b) {
    if (!full_search) {
      collect_block(b);
      return;
    }
    size_t before = out->size();
    // Functions and enumeration literals accumulate over the scopes because inner ones overload
    // outer ones. The first candidate of another kind hides whatever lies further out and ends the
    // walk.
    for (const block *scope = b; scope; scope = block_superblock(scope)) {
      collect_block(scope);
      if (ada_has_nonfunction_candidate(*out)) break;
    }
    if (out->size() != before) return;
  }
  // A hit settles the question even when it is negative, and global_searched stays false so that
  // the same answer is not stored a second time.
  if (cache_entry *e = cache_find(view.encoded.c_str(), domain, cache_match_of(view))) {
    if (e->sym) add_candidate(out, e->sym, e->blk);
    return;
  }
  global_searched = true;
  size_t before = out->size();
  collect_nonlocal(true);
  // Static symbols of the files are a fallback, so a global entity of the name keeps them out of
  // the result.
  if (out->size() == before) collect_nonlocal(false);
}

bool is_stub_with_name(const symbol *sym) {
  type *t = symbol_type(sym);
  return t && TYPE_STUB(t) && TYPE_NAME(t);
}

bool no_debug_static(const symbol *sym) {
  type *t = symbol_type(sym);
  return sym->aclass() == LOC_STATIC && t && TYPE_NAME(t) &&
         std::strcmp(TYPE_NAME(t), "<variable, no debug info>") == 0;
}

// A stub where the full type is also found, a no-debug variable where
// the described one is: neither adds anything.
void remove_extra_candidates(std::vector<block_symbol> *out) {
  // The index stays put after a removal because the next element has moved into its place.
  // Removing at once, not marking for later, also means that of two entries that make each other
  // redundant one remains.
  size_t i = 0;
  while (i < out->size()) {
    const symbol *sym = (*out)[i].sym;
    bool remove = false;
    for (size_t j = 0; j < out->size() && !remove; j++) {
      if (j == i) continue;
      const symbol *other = (*out)[j].sym;
      if (is_stub_with_name(sym))
        remove =
            same_linkage_name(sym, other) && symbol_type(other) && !TYPE_STUB(symbol_type(other));
      else if (no_debug_static(sym))
        remove = same_linkage_name(sym, other) && other->aclass() == sym->aclass() &&
                 other->value.address == sym->value.address;
    }
    if (remove)
      out->erase(out->begin() + static_cast<std::ptrdiff_t>(i));
    else
      i++;
  }
}

// The suffixes are cut by shortening the lengths, and the strings themselves are left alone. Two
// null names count as equal, one null name does not.
bool same_name_but_suffix(const char *a, const char *b) {
  if (!a || !b) return a == b;
  size_t la = std::strlen(a), lb = std::strlen(b);
  ada_strip_numeric_suffix(a, &la);
  ada_strip_numeric_suffix(b, &lb);
  return la == lb && std::strncmp(a, b, la) == 0;
}

// Two instances of one enumeration type (same literals, same values) give
// one literal.
void drop_same_literals(std::vector<block_symbol> *out) {
  if (out->size() < 2) return;
  const symbol *first = (*out)[0].sym;
  for (const block_symbol &c : *out) {
    type *t = symbol_type(c.sym) ? check_typedef(symbol_type(c.sym)) : nullptr;
    if (c.sym->aclass() != LOC_CONST || !t || TYPE_CODE(t) != TYPE_CODE_ENUM) return;
    if (c.sym->value.ivalue != first->value.ivalue) return;
    // The first pass of the loop checks the first candidate itself, so by this point its type is
    // known to exist and to be an enumeration.
    type *f = check_typedef(symbol_type(first));
    if (TYPE_NFIELDS(t) != TYPE_NFIELDS(f)) return;
    for (int i = 0; i < TYPE_NFIELDS(t); i++)
      if (TYPE_FIELD(t, i).loc.enumval != TYPE_FIELD(f, i).loc.enumval ||
          !same_name_but_suffix(TYPE_FIELD_NAME(t, i), TYPE_FIELD_NAME(f, i)))
        return;
  }
  out->resize(1);
}

// A renaming hides the entity of its own name in the same block.
void drop_renamed_duplicates(std::vector<block_symbol> *out) {
  std::vector<bool> dropped(out->size(), false);
  bool any = false;
  for (size_t i = 0; i < out->size(); i++) {
    const block_symbol &r = (*out)[i];
    if (symbol_is_typedef(r.sym) || !r.sym->linkage_name) continue;
    const char *mark = std::strstr(r.sym->linkage_name, "___XR");
    if (!mark) continue;
    any = true;
    size_t stem = static_cast<size_t>(mark - r.sym->linkage_name);
    for (size_t j = 0; j < out->size(); j++)
      if (j != i && (*out)[j].blk == r.blk && (*out)[j].sym->linkage_name &&
          std::strncmp((*out)[j].sym->linkage_name, r.sym->linkage_name, stem) == 0 &&
          !std::strstr((*out)[j].sym->linkage_name + stem, "___XR"))
        dropped[j] = true;
  }
  if (!any) return;
  // Survivors are moved forward in order, which preserves the innermost-first order that callers
  // taking the first entry depend on.
  size_t k = 0;
  for (size_t i = 0; i < out->size(); i++)
    if (!dropped[i]) (*out)[k++] = (*out)[i];
  out->resize(k);
}

// "pack__x" and "<x>" name one place and get a full match, while a plain "x" may be found inside
// any package.
symbol_name_match_type match_for(const char *name) {
  return std::strstr(name, "__") || name[0] == '<' ? symbol_name_match_full
                                                   : symbol_name_match_wild;
}

}  // namespace

// Case decides only between names that are otherwise equal: "Foo" and "foo" tie when folded, and
// the second comparison then gives 'F' minus 'f', or -32. Names that differ when folded keep their
// case-blind order.
int ada_compare_names(const char *symbol_name, const char *lookup_text) {
  int folded = compare_once(symbol_name, lookup_text, true);
  return folded != 0 ? folded : compare_once(symbol_name, lookup_text, false);
}

void ada_lookup_cache_clear() {
  if (lookup_cache *c = cache_of(current_program_space(), false)) {
    // The bucket heads point into the deque, so both must be emptied together.
    c->entries.clear();
    std::fill(std::begin(c->heads), std::end(c->heads), nullptr);
    c->longest_counts = UINT64_MAX;
  }
}

// May be called repeatedly; the flag keeps the observers from being attached twice.
void ada_lookup_initialize() {
  static bool attached = false;
  if (attached) return;
  attached = true;
  // What the cache holds may change with the objfiles.
  zek::observers::events.new_objfile.add_observer([](objfile *) { ada_lookup_cache_clear(); });
  zek::observers::events.free_objfile.add_observer([](objfile *) { ada_lookup_cache_clear(); });
}

namespace {

size_t longest_in_block(const block *b) {
  size_t longest = 0;
  for (symbol *sym : block_symbol_range(b))
    for (const char *name : {sym->linkage_name, sym->source_name})
      if (name) longest = std::max(longest, std::strlen(name));
  return longest;
}

// A sum used purely to notice change. Partial symbols are completed before they are counted, as
// otherwise their later arrival would alter the sum and force a second measurement.
uint64_t symbol_counts(program_space *pspace) {
  uint64_t counts = 0;
  for (objfile *of : pspace->objfiles) {
    counts += of->shared_data ? of->shared_data->msymbols.size() : 0;
    complete_partial_symbols(of);
    counts += of->partial_symtabs ? of->partial_symtabs->n_psyms : 0;
    for (compunit_symtab *cust = of->compunits; cust; cust = cust->next) counts++;
  }
  return counts;
}

// Walks minimal, partial and expanded symbols, because a name may so far exist in just one of
// these forms. That is costly, so the caller keeps the result until symbol_counts changes.
size_t measure_longest_name(program_space *pspace) {
  size_t longest = 0;
  auto note = [&](const char *name) {
    if (name) longest = std::max(longest, std::strlen(name));
  };
  for (objfile *of : pspace->objfiles) {
    complete_partial_symbols(of);
    if (of->shared_data)
      for (const minimal_symbol &m : of->shared_data->msymbols) {
        note(m.linkage_name);
        note(msymbol_demangled_name(&m));
      }
    if (of->partial_symtabs)
      for (const auto *list :
           {&of->partial_symtabs->global_psymbol_list, &of->partial_symtabs->static_psymbol_list})
        for (const partial_symbol *p : *list) {
          note(p->linkage_name);
          note(p->demangled_name);
        }
    for (compunit_symtab *cust = of->compunits; cust; cust = cust->next)
      if (cust->bv)
        for (int i : {GLOBAL_BLOCK, STATIC_BLOCK})
          if (i < cust->bv->nblocks)
            longest = std::max(longest, longest_in_block(cust->bv->blocks[i]));
  }
  return longest;
}

}  // namespace

// The objfile part comes from the cache, but the blocks around scope are measured on each call,
// since they depend on where the caller stands.
size_t ada_longest_symbol_name(const block *scope) {
  program_space *pspace = current_program_space();
  lookup_cache *c = cache_of(pspace, true);
  uint64_t counts = symbol_counts(pspace);
  if (c->longest_counts != counts) {
    c->longest_name = measure_longest_name(pspace);
    c->longest_counts = counts;
  }
  size_t longest = c->longest_name;
  for (const block *b = scope; b; b = block_superblock(b))
    longest = std::max(longest, longest_in_block(b));
  return longest;
}

bool ada_has_nonfunction_candidate(const std::vector<block_symbol> &candidates) {
  for (const block_symbol &c : candidates)
    if (!is_function_or_literal(c.sym)) return true;
  return false;
}

// Returns the number of candidates left in out, whose earlier contents are discarded. The cache is
// filled after pruning, so two views of one entity that collapse to a single symbol still qualify
// for it.
int ada_lookup_candidates(const lookup_name_info &lookup, const block *b, int domain,
                          std::vector<block_symbol> *out, bool full_search) {
  out->clear();
  collector c(lookup, domain, out);
  c.collect_all(b, full_search);
  if (out->size() >= 2) {
    remove_extra_candidates(out);
    drop_same_literals(out);
  }
  // Only an empty or single result is stored, as an entry has room for one symbol. Several
  // candidates are searched for again each time.
  if (full_search && c.global_searched) {
    if (out->empty())
      cache_add(c.view.encoded.c_str(), domain, cache_match_of(c.view), nullptr, nullptr);
    else if (out->size() == 1)
      cache_add(c.view.encoded.c_str(), domain, cache_match_of(c.view), (*out)[0].sym,
                (*out)[0].blk);
  }
  drop_renamed_duplicates(out);
  return static_cast<int>(out->size());
}

std::vector<block_symbol> ada_lookup_symbol_candidates(const char *name, const block *b,
                                                       int domain) {
  std::vector<block_symbol> out;
  if (!name || !*name) return out;
  ada_lookup_candidates(lookup_name_info(name, match_for(name)), b, domain, &out, true);
  return out;
}

// The brackets make the view verbatim, so the encoded name is matched exactly, without folding or
// suffix rules. With no match, out is set to an empty block_symbol.
void ada_lookup_encoded_symbol(const char *encoded, const block *b, int domain, block_symbol *out) {
  zek_assert_as(out != nullptr, "out != NULL");
  std::vector<block_symbol> found;
  std::string verbatim = std::string("<") + encoded + ">";
  ada_lookup_candidates(lookup_name_info(verbatim, symbol_name_match_full), b, domain, &found,
                        true);
  *out = found.empty() ? block_symbol{} : found[0];
  fixup_symbol_section(out->sym, nullptr);
}

block_symbol ada_lookup_encoded_symbol(const char *encoded, const block *b, int domain) {
  block_symbol found;
  ada_lookup_encoded_symbol(encoded, b, domain, &found);
  return found;
}

// The bare name with cache_verbatim is the key the bracketed lookup stores under, because
// make_view strips the brackets, so both routes share their entries.
symbol *ada_cached_lookup(const char *encoded, const block *b, int domain) {
  if (cache_entry *e = cache_find(encoded, domain, cache_verbatim)) return e->sym;
  return ada_lookup_encoded_symbol(encoded, b, domain).sym;
}

namespace {
// The selected frame's block when a frame is selected.  Finding a type
// never computes frames: the task layer looks its types up while it reads
// a thread's registers.
const block *selected_block_if_selected() {
  frame_info *frame = selected_frame_or_null();
  return frame ? get_frame_block(frame, nullptr) : nullptr;
}
}  // namespace

symbol *ada_find_type_symbol(const char *name) {
  if (!name || !*name) return nullptr;
  symbol *sym = ada_cached_lookup(name, selected_block_if_selected(), VAR_DOMAIN);
  // A variable or function of this name is not the type asked for, so the search moves on to the
  // domain of tags, without a block.
  if (sym && symbol_is_typedef(sym)) return sym;
  return ada_cached_lookup(name, nullptr, STRUCT_DOMAIN);
}

type *ada_find_type_by_name(const char *name) {
  symbol *sym = ada_find_type_symbol(name);
  return sym ? symbol_type(sym) : nullptr;
}

bound_minimal_symbol ada_lookup_minimal_symbol(const char *name) {
  bound_minimal_symbol result;
  if (!name || !*name) return result;
  lookup_name_info lookup(
      name, std::strstr(name, "__") ? symbol_name_match_full : symbol_name_match_wild);
  ada_name_matcher matcher = ada_symbol_name_matcher_for(lookup);
  // The last objfile with a match gives it.
  for (objfile *of : current_program_space()->objfiles) {
    if (!of->shared_data) continue;
    for (minimal_symbol &m : of->shared_data->msymbols) {
      // Trampolines are stubs that lead to a function in a shared library, so they are skipped in
      // favour of the real symbol.
      if (!m.linkage_name || m.type == mst_solib_trampoline ||
          !matcher(m.linkage_name, lookup, nullptr))
        continue;
      result = {&m, of};
      break;
    }
  }
  return result;
}

void ada_iterate_symbols(const block *b, const lookup_name_info &name, int domain,
                         bool (*callback)(symbol *sym, void *data), void *data) {
  std::vector<block_symbol> out;
  // With full_search off, a given block is searched alone and its enclosing scopes are left to the
  // caller. The callback ends the iteration by returning false.
  ada_lookup_candidates(name, b, domain, &out, false);
  for (const block_symbol &c : out)
    if (!callback(c.sym, data)) return;
}

block_symbol ada_lookup_nonlocal(const language_defn *, const char *name, const block *b,
                                 int domain) {
  const block *file_block = b;
  // Climbs to the file's static block, or to the outermost block if none is marked static, so
  // local scopes are left out of this search.
  while (file_block && !file_block->is_static && block_superblock(file_block))
    file_block = block_superblock(file_block);
  block_symbol found = ada_lookup_first_symbol(name, file_block, domain);
  if (found.sym || domain != VAR_DOMAIN) return found;
  // After the program's own: a program type named like a standard one wins.
  zekarch *arch = b ? block_architecture(b) : target_zekarch();
  type *t = arch ? language_primitive_type_by_name(&ada_language_record, arch, name) : nullptr;
  if (!t) return {};
  // Symbols for primitive types are made once per type and reused. The deque keeps their addresses
  // stable, which matters because callers receive pointers to them.
  static std::deque<symbol> symbols;
  for (symbol &s : symbols)
    if (s.sym_type == t) return {&s, nullptr};
  symbol &s = symbols.emplace_back();
  s.linkage_name = s.source_name = TYPE_NAME(t);
  s.sym_type = t;
  s.set_aclass_index(LOC_TYPEDEF);
  s.domain = VAR_DOMAIN;
  s.lang = language_ada;
  return {&s, nullptr};
}

value *ada_read_variable_value(symbol *var, const block *var_block, frame_info *frame) {
  const block *frame_block = frame ? get_frame_block(frame, nullptr) : nullptr;
  if (frame_block && var->linkage_name && std::strstr(var->linkage_name, "___XR")) {
    // A renaming's name is the expression of what it renames, evaluated
    // in the frame the variable is read in (an outer frame of a recursion
    // has its own objects).
    scoped_language ada(language_ada);
    const char *cursor = var->linkage_name;
    expression_up exp = parse_expression_prefix(&cursor, 0, frame_block, 0);
    // The restorer must be created before the frame is switched, so that it saves the user's
    // selection and puts it back even if the evaluation throws.
    selected_frame_restorer keep;
    make_frame_selected(frame);
    return evaluate_full_expression(exp.get());
  }
  return default_read_var_value(var, var_block, frame);
}

// Exactly one candidate is required: both an unknown name and an ambiguous one give null.
value *ada_variable_value_by_name(const char *name) {
  std::vector<block_symbol> found;
  if (ada_lookup_candidates(lookup_name_info(name, symbol_name_match_full), get_selected_block(),
                            VAR_DOMAIN, &found, true) != 1)
    return nullptr;
  return variable_value_in_block(found[0].sym, found[0].blk);
}

// When the variable is not found, out is left as it was, so a caller may preset a default.
bool ada_integer_variable_value(const std::string &name, int64_t *out) {
  value *v = ada_variable_value_by_name(name.c_str());
  if (!v) return false;
  *out = value_to_longest(v);
  return true;
}

void _install_ada_lookup() {
  // Unit tests share one program space: each starts with an empty cache.
  register_session_reset([] { ada_lookup_cache_clear(); });
}
