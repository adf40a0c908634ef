// Ada symbol lookup: the matchers that compare a symbol's linkage name
// with what the user typed (wild, full, verbatim), the lookup of every
// candidate with its cache, the by-name services (types, variables,
// minimal symbols), the language record's lookup and reading hooks, and
// the name of the Ada main program, which the binder records in the
// program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct block;
struct block_symbol;
struct bound_minimal_symbol;
struct frame_info;
struct language_defn;
struct symbol;
struct type;
struct value;

// The Ada main procedure's name (a buffer the next call reuses), or null
// when the program records none.
const char *ada_main_program_name();

struct lookup_name_info;
struct completion_match_result;
using ada_name_matcher = bool (*)(const char *symbol_search_name,
                                  const lookup_name_info &lookup_name,
                                  completion_match_result *comp_match_res);

// The language record's matcher hook: wild for a plain unqualified name,
// verbatim for one in angle brackets, full otherwise.
ada_name_matcher ada_symbol_name_matcher_for(const lookup_name_info &lookup_name);
// The text Ada symbols are hashed and ordered by: the encoded name (without
// the angle brackets of a verbatim one, without a "standard__" prefix).
std::string ada_lookup_text(const lookup_name_info &lookup_name);
// The matchers on an encoded lookup text.
bool ada_full_match(const char *symbol_name, const char *encoded);
bool ada_wild_match(const char *symbol_name, const char *pattern);

// The first symbol matching the name in the block and the blocks around
// it, then in every objfile's global and static blocks: wild for a plain
// unqualified name, full for an encoded one, verbatim in angle brackets.
block_symbol ada_lookup_first_symbol(const char *name, const block *b, int domain);
// The first symbol whose linkage name is exactly that.
block_symbol ada_lookup_linkage_symbol(const char *linkage_name, int domain);

// Every symbol matching the name: the innermost block holding one (the
// enclosing blocks only while all found are functions), else the global
// blocks, else the static ones; each symbol once.
std::vector<block_symbol> ada_lookup_symbol_candidates(const char *name, const block *b,
                                                       int domain);
// Whether a candidate is neither a function nor an enumeration literal.
bool ada_has_nonfunction_candidate(const std::vector<block_symbol> &candidates);

// The whole lookup into OUT (emptied first), returning the count.  A full
// search also walks the enclosing blocks, then the global and static ones
// (through the cache); without one only the block itself is searched.
int ada_lookup_candidates(const lookup_name_info &lookup, const block *b, int domain,
                          std::vector<block_symbol> *out, bool full_search);
// The first candidate for the linkage name taken verbatim, or none, into
// OUT (which must be given).
void ada_lookup_encoded_symbol(const char *encoded, const block *b, int domain, block_symbol *out);
block_symbol ada_lookup_encoded_symbol(const char *encoded, const block *b, int domain);
// The cache's answer for the encoded name (null when it knows there is
// none), else a verbatim lookup that fills the cache.
symbol *ada_cached_lookup(const char *encoded, const block *b, int domain);
// The type symbol of that encoded name: a typedef seen from the selected
// block, else a type of the structure domain anywhere; through the cache.
symbol *ada_find_type_symbol(const char *name);
// That symbol's type, or null.
type *ada_find_type_by_name(const char *name);
// The minimal symbol the name matches (wild unless it holds "__"), from
// the last objfile that has one; none for a trampoline.
bound_minimal_symbol ada_lookup_minimal_symbol(const char *name);
// The length of the longest symbol name a lookup from SCOPE (or from
// none) could match: every matcher needs a name at least as long as the
// text it looks for.
size_t ada_longest_symbol_name(const block *scope);
// Empties the current program space's cache (objfiles came or went).
void ada_lookup_cache_clear();
// Empties it whenever an objfile is added or freed (once).
void ada_lookup_initialize();
// The order of the symbol indexes for a lookup that is not wild.
int ada_compare_names(const char *symbol_name, const char *lookup_text);

// The language record's hooks: the block's own candidates in turn, and
// the lookup outside the local blocks (then the primitive types).
void ada_iterate_symbols(const block *b, const lookup_name_info &name, int domain,
                         bool (*callback)(symbol *sym, void *data), void *data);
block_symbol ada_lookup_nonlocal(const language_defn *lang, const char *name, const block *b,
                                 int domain);

// The language record's variable reader: a renaming read in a frame is
// the value of what it renames there; anything else is read by its
// address class.
value *ada_read_variable_value(symbol *var, const block *var_block, frame_info *frame);

// The value of the one variable that name matches in full from the
// selected block, or null when none or several do.
value *ada_variable_value_by_name(const char *name);
// That value as an integer; false when there is no single variable.
bool ada_integer_variable_value(const std::string &name, int64_t *out);
