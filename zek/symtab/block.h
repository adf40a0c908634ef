// Blocks, blockvectors and compunits: allocating them for an objfile, the
// block at a pc, walks up the scope chain, iteration over a block's
// symbols (with the same block of included units) and the lookups inside
// one block.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "zek/symtab/dictionary.h"
#include "zek/symtab/symtab_storage.h"
#include "zek/arch/symbols.h"
#include "zek/lang/lookup_name.h"

struct type;
class zekarch;

objfile_symtab_storage &objfile_symtab_store(objfile *of);

symbol *new_symbol(objfile *of);
// A function symbol with room for its template arguments.
templated_function_symbol *new_template_symbol(objfile *of);
rust_vtable_symbol *new_rust_vtable_symbol(objfile *of);
block *new_block(objfile *of);
block *new_global_block(objfile *of);
compunit_symtab *new_compunit_symtab(objfile *of, const char *name);
void push_compunit_symtab(compunit_symtab *cust);
symtab *add_symtab_to_compunit(compunit_symtab *cust, const char *filename);

compunit_symtab *get_block_compunit_symtab(const block *global_block);
void set_block_compunit_symtab(block *global_block, compunit_symtab *cust);
objfile *block_owner_objfile(const block *b);
objfile *objfile_of_block(const block *b);
zekarch *block_architecture(const block *b);
void block_set_namespace_scope(block *b, const char *scope);
void block_set_using_directives(block *b, using_direct *list);
void objfile_register_static_link(objfile *of, const block *b, const dynamic_prop *prop);
const dynamic_prop *block_static_link_prop(const block *b);

// The innermost block of the vector holding the pc (never the global
// block), or null.
const block *find_block_in_blockvector(const blockvector *bv, uint64_t pc);
bool blockvector_covers_pc(const blockvector *bv, uint64_t pc);

// Every symbol of a block and of the same block of its unit's included
// units.
struct block_iterator {
  const compunit_symtab *cust = nullptr;
  const block *blk = nullptr;
  int which = FIRST_LOCAL_BLOCK;
  int include_index = -1;
  mdict_iterator mdict_it;
};
symbol *block_iterator_start(const block *b, block_iterator *it);
symbol *block_iterator_advance(block_iterator *it);
symbol *block_iterator_start_matching(const block *b, const lookup_name_info &name,
                                      block_iterator *it);
symbol *block_iterator_advance_matching(const lookup_name_info &name, block_iterator *it);

// Calls back with each matching symbol of the block; false when the
// callback stopped the walk.
bool iterate_over_block_symbols(const block *b, const lookup_name_info &name, int domain,
                                bool (*callback)(block_symbol found, void *data), void *data);

// For range-for over a block's symbols.
class block_symbol_range {
 public:
  explicit block_symbol_range(const block *b) : m_block(b) {}
  class iterator {
   public:
    iterator() = default;
    explicit iterator(const block *b) { m_sym = b ? block_iterator_start(b, &m_it) : nullptr; }
    symbol *operator*() const { return m_sym; }
    iterator &operator++() {
      m_sym = block_iterator_advance(&m_it);
      return *this;
    }
    bool operator!=(const iterator &other) const { return m_sym != other.m_sym; }

   private:
    block_iterator m_it;
    symbol *m_sym = nullptr;
  };
  iterator begin() const { return iterator(m_block); }
  iterator end() const { return iterator(); }

 private:
  const block *m_block;
};
inline block_symbol_range block_symbols(const block *b) { return block_symbol_range(b); }

// The language rule: C++, D, Rust and Ada find tags in the variable domain.
bool symbol_domain_satisfies(language lang, int symbol_domain, int domain);
// The best symbol of the name in one block: locals before parameters, an
// exact domain before a satisfied one, resolved before unresolved.
symbol *block_lookup_name(const block *b, const char *name, symbol_name_match_type match,
                          int domain);
symbol *block_lookup_symbol_primary(const block *b, const char *name, int domain);
// The same with a prepared name: a walk over many blocks hashes it once.
symbol *block_lookup_symbol_primary(const block *b, const lookup_name_info &name, int domain);
symbol *block_find_symbol(const block *b, const char *name, int domain,
                          bool (*matcher)(symbol *sym, void *data), void *data);
// A struct or union with no fields and no methods that is a stub, or of a
// kind that cannot be marked as one.
bool type_is_opaque(type *t);
bool block_match_non_opaque_type(symbol *sym, void *data);
bool block_match_non_opaque_type_preferred(symbol *sym, void *data);

// Marks a symbol table being read; restores the previous depth when it ends.
class scoped_reading_symtab {
 public:
  scoped_reading_symtab();
  ~scoped_reading_symtab();
  scoped_reading_symtab(const scoped_reading_symtab &) = delete;
  scoped_reading_symtab &operator=(const scoped_reading_symtab &) = delete;

 private:
  int m_saved;
};
