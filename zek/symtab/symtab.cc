// No symbol tables are loaded: every lookup finds nothing.
#include "zek/symtab/symtab.h"

block_symbol lookup_symbol_in_scope(const char *, const block *, int) { return {}; }
const block *block_at_pc(uint64_t) { return nullptr; }
bound_minimal_symbol lookup_minimal_symbol_by_name(const char *) { return {}; }
uint64_t get_msymbol_address(objfile *, const minimal_symbol *) { return 0; }
block_symbol cp_lookup_symbol_namespace(const char *, const char *, const block *, int) {
  return {};
}
