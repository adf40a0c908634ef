// Which symbol a name denotes at a place: local blocks, the implicit
// object, the file's static block, the global blocks of every objfile
// through the per-program-space symbol cache, then every static block.
#pragma once

#include <string>
#include <vector>

#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/lang/lookup_name.h"

struct program_space;
struct type;
struct type_field;
struct fn_fieldlist;
struct language_defn;

enum search_domain {
  VARIABLES_DOMAIN = 0,
  FUNCTIONS_DOMAIN = 1,
  TYPES_DOMAIN = 2,
  MODULES_DOMAIN = 3,
  ALL_DOMAIN = 4,
};

// The symbol of that search name among the block's own symbols.
block_symbol lookup_symbol_in_block(const char *name, const block *b, int domain);
block_symbol lookup_symbol_in_static_block(const char *name, const block *b, int domain);
// The language's primitive type of that name as a typedef symbol of the
// variable domain, made once per type; null when the language has none.
symbol *language_lookup_primitive_type_as_symbol(const language_defn *lang, zekarch *arch,
                                                 const char *name);
// The language's "this" visible from the block (up to its function).
block_symbol lookup_language_this(const char *this_name, const block *b);
const char *search_domain_name(search_domain kind);

// The name prepared for the language's lookups (demangled or canonical).
std::string demangle_name_for_lookup(const char *name, language lang);

block_symbol lookup_symbol_in_language_scope(const char *name, const block *b, int domain,
                                             language lang,
                                             this_field_lookup_result *this_field_hit);
block_symbol lookup_symbol_by_search_name(const char *search_name, const block *b, int domain);
block_symbol lookup_symbol_aux(const char *name, symbol_name_match_type match, const block *b,
                               int domain, language lang, this_field_lookup_result *this_field_hit);
block_symbol basic_nonlocal_symbol_lookup(const language_defn *lang, const char *name,
                                          const block *b, int domain);
symbol *lookup_symbol_in_block_matching(const char *name, symbol_name_match_type match,
                                        const block *b, int domain);
block_symbol lookup_global_or_static_symbol(const char *name, int block_index, objfile *of,
                                            int domain);
block_symbol lookup_global_symbol_from_objfile(objfile *of, int block_index, const char *name,
                                               int domain);
block_symbol lookup_symbol_in_objfile(objfile *of, int block_index, const char *name, int domain);
block_symbol lookup_symbol_in_objfile_symtabs(objfile *of, int block_index, const char *name,
                                              int domain);
bool find_field_of_this(type *t, const char *name, this_field_lookup_result *result);

// Adds a using directive at the head of the list unless an equal one is
// there already; the record (and with COPY_NAMES its strings) belongs to
// the objfile.
void record_using_directive(using_direct **list, const char *dest, const char *src,
                            const char *alias, const char *declaration,
                            const std::vector<const char *> &excludes, bool copy_names,
                            objfile *of);

// The symbol cache of the current program space.
void symbol_cache_flush(program_space *pspace);
unsigned &symbol_cache_size();
struct symbol_cache_stats {
  unsigned hits, misses, collisions, size;
};
// Both tables of the program space's cache; false when it has none.
bool symbol_cache_statistics(program_space *pspace, symbol_cache_stats *global,
                             symbol_cache_stats *statics);

const char *multiple_symbols_mode();

// The complete struct or union behind an opaque one: expanded global
// blocks, then the quick functions, then the same for static blocks.
type *basic_transparent_type_lookup(const char *name);

void _initialize_symtab();
