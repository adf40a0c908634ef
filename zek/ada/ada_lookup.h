// Ada symbol lookup: the matchers that compare a symbol's linkage name
// with what the user typed (wild, full, verbatim), and the name of the Ada
// main program, which the binder records in the program.
#pragma once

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
// The matchers on an encoded lookup text.
bool ada_full_match(const char *symbol_name, const char *encoded);
bool ada_wild_match(const char *symbol_name, const char *pattern);

struct block;
struct block_symbol;
// The first symbol matching the name in the block and the blocks around
// it, then in every objfile's global and static blocks: wild for a plain
// unqualified name, full for an encoded one, verbatim in angle brackets.
block_symbol ada_lookup_first_symbol(const char *name, const block *b, int domain);
// The first symbol whose linkage name is exactly that.
block_symbol ada_lookup_linkage_symbol(const char *linkage_name, int domain);

#include <vector>
// Every symbol matching the name: the innermost block holding one (the
// enclosing blocks only while all found are functions), else the global
// blocks, else the static ones; each symbol once.
std::vector<block_symbol> ada_lookup_symbol_candidates(const char *name, const block *b,
                                                       int domain);
// Whether a candidate is neither a function nor an enumeration literal.
bool ada_has_nonfunction_candidate(const std::vector<block_symbol> &candidates);
