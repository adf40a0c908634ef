// Line tables behind an interface that tests may install.
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/line_table.h"

// Each free function asks the installed listing_interface; the defaults answer from the file's own
// table and from find_line_at_pc_in_section without a section.
bool listing_interface::symbols_loaded() { return false; }

const linetable *listing_interface::linetable_of(symtab *st) { return st->lines; }

symtab_and_line listing_interface::line_at_pc(uint64_t pc, int notcurrent) {
  return find_line_at_pc_in_section(pc, nullptr, notcurrent);
}

listing_interface &listing_hooks() { return *installed_interface<listing_interface>(); }

const linetable *symtab_linetable(symtab *st) {
  // A null file has no table, and the installed object is not asked.
  if (!st) return nullptr;
  return listing_hooks().linetable_of(st);
}

symtab_and_line source_line_at_pc(uint64_t pc, int notcurrent) {
  return listing_hooks().line_at_pc(pc, notcurrent);
}
