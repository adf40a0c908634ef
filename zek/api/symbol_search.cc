// The symbol searches the front ends list: see symbol_search.h.
#include "zek/api/symbol_search.h"

#include "zek/arch/arch.h"
#include "zek/symtab/symtab_handles.h"
#include "zek/value/frame_print.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/symtab/symtab_search.h"

namespace {

// Modules leave the switch for the last return, which also gives the function a result should KIND
// hold none of the listed values.
search_domain domain_of(symbol_search_kind kind) {
  switch (kind) {
    case symbol_search_kind::variables:
      return VARIABLES_DOMAIN;
    case symbol_search_kind::functions:
      return FUNCTIONS_DOMAIN;
    case symbol_search_kind::types:
      return TYPES_DOMAIN;
    case symbol_search_kind::modules:
      break;
  }
  return MODULES_DOMAIN;
}

// Both searches build their hits here, so a plain hit and a module's member are filled alike. A
// null SYM sets no file, line or name: line stays 0 and the name empty.
found_symbol found_of(symbol *sym, int block) {
  found_symbol found;
  found.sym = handle_of(sym);
  found.block = block;
  if (sym != nullptr) {
    found.file = handle_of(sym->sym_symtab);
    found.line = static_cast<unsigned>(sym->line);
    found.name = symbol_print_name(sym);
  }
  return found;
}

}  // namespace

symbol_search_result search_symbols(symbol_search_kind kind, const char *name, const char *type,
                                    bool exclude_nondebug, size_t max) {
  global_symbol_searcher searcher(domain_of(kind), name);
  searcher.type_pattern = type;
  searcher.exclude_minsyms = exclude_nondebug;
  searcher.max_search_results = max;
  symbol_search_result result;
  for (const symbol_search &s : searcher.search()) {
    // A hit is one or the other: without a minimal symbol it has debug information and goes to the
    // debug list, otherwise to the nondebug one.
    const bound_minimal_symbol &m = s.msymbol;
    if (m.minsym == nullptr) {
      result.debug.push_back(found_of(s.sym, s.block));
      continue;
    }
    found_minimal_symbol found;
    // A negative index means no section, so no offset can be chosen and the address stays as the
    // symbol table holds it.
    found.section_known = m.minsym->section_index >= 0;
    found.address = m.minsym->address;
    // The offset is added only when the index lies inside the object file's offsets: address
    // 0x1000 in a section moved by 0x400000 gives 0x401000.
    if (found.section_known &&
        static_cast<size_t>(m.minsym->section_index) < m.of->section_offsets.size())
      found.address += m.of->section_offsets[static_cast<size_t>(m.minsym->section_index)];
    found.address_bits = zekarch_addr_bit(m.of->arch);
    found.name = msymbol_print_name(m.minsym);
    result.nondebug.push_back(std::move(found));
  }
  return result;
}

std::vector<found_module_symbol> search_symbols_of_modules(const char *module, const char *name,
                                                           const char *type,
                                                           symbol_search_kind kind) {
  std::vector<found_module_symbol> found;
  for (const module_symbol_search &s : search_module_symbols(module, name, type, domain_of(kind))) {
    found_module_symbol one;
    one.module = handle_of(s.module.sym);
    if (s.module.sym != nullptr) one.module_name = symbol_print_name(s.module.sym);
    one.member = found_of(s.symbol.sym, s.symbol.block);
    found.push_back(std::move(one));
  }
  return found;
}

std::string found_symbol_description(const found_symbol &found, symbol_search_kind kind) {
  return symbol_to_info_string(record_of(found.sym), found.block, domain_of(kind));
}

// Rows are appended to LINES, which is not cleared first. A file that exists but has no line table
// returns true with both outputs untouched, so the caller must give ADDRESS_BITS a value
// beforehand.
bool source_file_lines(const char *name, std::vector<line_table_entry> *lines, int *address_bits) {
  symtab *st = find_symtab_by_file_name(name);
  if (!st) return false;
  if (!st->lines) return true;
  // The architecture is reached through the compilation unit and its object file, and either may
  // be null; the width is then taken as 32.
  zekarch *arch =
      st->compunit && st->compunit->objfile_owner ? st->compunit->objfile_owner->arch : nullptr;
  *address_bits = arch ? zekarch_addr_bit(arch) : 32;
  for (int i = 0; i < st->lines->nitems; ++i)
    lines->push_back({st->lines->item[i].pc, st->lines->item[i].line});
  return true;
}
