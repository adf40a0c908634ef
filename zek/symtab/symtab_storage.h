// The record of what an objfile's full symbols own, which the objfile
// frees with itself; blocks, symbols and compunits are made in it by
// zek/symtab/block.h.
#pragma once

#include <deque>
#include <unordered_map>

#include "zek/arch/symbols.h"

// What an objfile's full symbols own: blocks and symbols carry vectors, so
// they live in deques freed with the objfile rather than on its obstack.
struct objfile_symtab_storage {
  objfile_symtab_storage() = default;
  ~objfile_symtab_storage();
  objfile_symtab_storage(const objfile_symtab_storage &) = delete;
  objfile_symtab_storage &operator=(const objfile_symtab_storage &) = delete;

  std::deque<symbol> symbols;
  std::deque<templated_function_symbol> template_functions;
  std::deque<rust_vtable_symbol> rust_vtables;
  std::deque<block> blocks;
  std::deque<symtab> symtabs;
  std::deque<compunit_symtab> compunits;
  std::deque<using_direct> usings;
  std::unordered_map<const block *, const dynamic_prop *> static_links;
};
