// The frame printer's source queries: positions go to the listing state;
// until symbol tables load no table has a language and no library is known.
#include "zek/symtab/source_listing.h"

void set_current_source_symtab_and_line(const symtab_and_line &sal) {
  set_current_source_position(sal.st, sal.line);
}

const char *symtab_fullname(symtab *st) { return symtab_full_path(st); }

language symtab_language(symtab *) { return language_unknown; }

const char *solib_name_from_address(program_space *, uint64_t) { return nullptr; }
