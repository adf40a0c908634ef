// No symbol tables are loaded: every lookup finds nothing.
#include "zek/symtab/symtab.h"

#include <sys/stat.h>

#include "zek/support/warnings.h"
#include "zeksupport/errors.h"

block_symbol lookup_symbol_in_scope(const char *, const block *, int) { return {}; }
bound_minimal_symbol lookup_minimal_symbol_by_name(const char *) { return {}; }
uint64_t get_msymbol_address(objfile *, const minimal_symbol *) { return 0; }
block_symbol cp_lookup_symbol_namespace(const char *, const char *, const block *, int) {
  return {};
}

void load_main_symbol_file(const char *file, int) {
  struct stat st;
  if (stat(file, &st) != 0) raise_errno_error(file);
  raise_error("\"%s\": can't read symbols: not supported.", file);
}
