// What the tests of clang's location corrections share: the variable v of
// the function f in a unit read in full, and the expressions of its
// location in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zek/dwarf/expand.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loclist.h"
#include "zek/symtab/block.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/dwarf_test_env.h"

namespace dwarftest {

inline std::vector<std::vector<uint8_t>> location_of(const symbol *v) {
  std::vector<std::vector<uint8_t>> out;
  if (v->location_baton == nullptr) return out;
  if (v->impl_index == dwarf_symbol_impls().locexpr) {
    const dwarf2_locexpr_baton *b = symbol_locexpr_baton(v);
    out.emplace_back(b->data, b->data + b->size);
    return out;
  }
  loclist_walker walk(symbol_loclist_baton(v));
  for (;;) {
    loclist_entry e = walk.next("corrupt");
    if (e.kind == DEBUG_LOC_END_OF_LIST) return out;
    if (e.kind != DEBUG_LOC_BASE_ADDRESS) out.emplace_back(e.expr, e.expr + e.expr_length);
  }
}

class DwarfLocalTest : public DwarfSymtabTest {
 protected:
  // v of f in the unit of S, read in full; null (said) when it is not there.
  symbol *v_of_f(const sections &s) {
    dwarf2_per_objfile *state = load(s);
    try {
      if (dwarf_expand_unit(load_first(state)->per_cu, false) == nullptr) return nullptr;
    } catch (const zek_exception &e) {
      ADD_FAILURE() << e.what() << complaints();
      return nullptr;
    }
    symbol *f = lookup_symbol_in_objfile_symtabs(state->of, STATIC_BLOCK, "f", VAR_DOMAIN).sym;
    if (f == nullptr) return nullptr;
    for (symbol *sym : block_symbols(f->value.blk))
      if (std::string(sym->linkage_name) == "v") return sym;
    return nullptr;
  }
};

}  // namespace dwarftest
