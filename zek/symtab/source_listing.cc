// Source positions and libraries before symbol tables exist: no symbol
// table can be made, so there is nothing to list, and no library is known.
#include "zek/symtab/source_listing.h"

#include "zeksupport/common_exceptions.h"

void print_source_lines(symtab *, int, int, int) {
  raise_error_with_code(ERRCODE_UNSUPPORTED, "Source listing is not supported.");
}

void set_current_source_symtab_and_line(const symtab_and_line &) {}

const char *symtab_fullname(symtab *) { return nullptr; }

language symtab_language(symtab *) { return language_unknown; }

const char *solib_name_from_address(program_space *, uint64_t) { return nullptr; }
