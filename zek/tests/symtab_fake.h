// A symbol table for the C++ tests, installed over the symbol tables and
// the type lookups while it lives: files with a global and a static block, nested blocks with
// namespace scopes and using directives, symbols and minimal symbols.
#pragma once

#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zek/symtab/block.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/installed_hooks.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/symtab/symbol_address.h"

namespace zektest {

// Builds blocks, symbols, using directives and minimal symbols in memory and answers symbol and
// type lookups from them. A test fills the tables with the add functions, hanging nested blocks
// under a file's static block. The hook objects tables_ and types_ forward each call to static
// lookup functions, which reach the data through the pointer in current(). That pointer holds one
// object, so one fake may live at a time. Files are searched in the order they were added, so the
// first match wins when a name occurs twice.
class symtab_fake {
 public:
  // The hooks are members, so they are in place before this body runs; no lookup may come before
  // current() is set.
  symtab_fake() { current() = this; }
  ~symtab_fake() {
    // Blocks hold their dictionaries by raw pointer, so these are freed here, before blocks_
    // destroys the blocks.
    for (auto &b : blocks_) multidict_free(b->multidict);
    current() = nullptr;
  }
  // A copy would free the same dictionaries a second time, and current() could point to just one
  // of the two.
  symtab_fake(const symtab_fake &) = delete;
  symtab_fake &operator=(const symtab_fake &) = delete;

  // Both blocks are owned by blocks_. The pair is handed out by value, so a caller's copy stays
  // good when files_ grows.
  struct file {
    block *global;
    block *static_block;
  };

  // A new file: its global block and the static block inside it.
  file add_file() {
    // The global block has no superblock, which is where the outward walk in scope_lookup ends.
    block *g = new_block(nullptr);
    g->is_global = true;
    block *s = new_block(g);
    s->is_static = true;
    files_.push_back({g, s});
    return files_.back();
  }

  // Each block is allocated on its own, so its address holds while blocks_ grows. It is not
  // entered in files_: a lookup finds its symbols just when it starts in this block or in one
  // nested inside it.
  block *new_block(const block *parent, const char *scope = "", symbol *function = nullptr) {
    blocks_.push_back(std::make_unique<block>());
    block *b = blocks_.back().get();
    b->superblock = parent;
    b->scope = scope;
    b->function = function;
    return b;
  }

  // Makes a symbol and enters it in b. With a null b the symbol is in no block and can't be found
  // by name, which suits a template argument. A caller that passes space keeps ownership of it;
  // otherwise symbols_ owns the symbol.
  symbol *add(block *b, const char *name, type *t, int aclass = LOC_STATIC, int domain = VAR_DOMAIN,
              language lang = language_cplus, symbol *space = nullptr) {
    if (space == nullptr) {
      symbols_.push_back(std::make_unique<symbol>());
      space = symbols_.back().get();
    }
    symbol *sym = space;
    sym->linkage_name = name;
    sym->source_name = name;
    sym->sym_type = t;
    sym->set_aclass_index(aclass);
    sym->domain = domain;
    sym->lang = lang;
    if (b) {
      // The dictionary is made when the block gets its first symbol, with that symbol's language;
      // later symbols of other languages go into the same one.
      if (!b->multidict) b->multidict = multidict_new_linear_expandable(lang);
      multidict_add_symbol(b->multidict, sym);
    }
    return sym;
  }

  // A function template instance with its template arguments.
  symbol *add_template_function(block *b, const char *name, type *t,
                                std::vector<symbol *> arguments) {
    template_functions_.push_back(std::make_unique<templated_function_symbol>());
    templated_function_symbol *fn = template_functions_.back().get();
    // The symbol keeps a raw pointer into this vector. A deque leaves its elements in place on
    // push_back, so the pointer outlasts later calls. Count and data are read from the stored
    // vector because the parameter has been moved from.
    template_arguments_.push_back(std::move(arguments));
    fn->record_kind = SYMBOL_RECORD_TEMPLATE_FUNCTION;
    fn->n_template_arguments = unsigned(template_arguments_.back().size());
    fn->template_arguments = template_arguments_.back().data();
    // Passing fn as the space makes add fill in this object instead of allocating a plain symbol;
    // template_functions_ stays its owner.
    return add(b, name, t, LOC_BLOCK, VAR_DOMAIN, language_cplus, fn);
  }

  // Links the directive in at the head of the block's list, so the one added last is met first.
  using_direct *add_using(block *b, const char *target, const char *source,
                          const char *alias = nullptr, const char *declaration = nullptr) {
    directives_.push_back(std::make_unique<using_direct>());
    using_direct *u = directives_.back().get();
    u->target_namespace = target;
    u->source_namespace = source;
    u->alias = alias;
    u->declaration = declaration;
    u->next = b->usings;
    b->usings = u;
    return u;
  }

  // The range is half open: address 0x1000 with the default size covers 0x1000 to 0x1003. The
  // returned pointer stays valid as more are added, since msyms_ is a deque.
  minimal_symbol *add_msym(const char *linkage, const char *demangled, uint64_t address,
                           uint64_t size = 4) {
    msyms_.push_back({linkage, demangled, address, size});
    return &msyms_.back();
  }

  // Read at the time of each selected_block call, so a test can change it between lookups.
  const block *selected = nullptr;
  // Paired with each minimal symbol found, whichever objfile the caller asked about.
  objfile *of = nullptr;

 private:
  // The lookup functions are static and have no object, so they get the fake from here. The
  // reference lets the constructor and destructor assign the pointer.
  static symtab_fake *&current() {
    static symtab_fake *fake = nullptr;
    return fake;
  }

  static block_symbol global_lookup(const char *name, const block *b, int domain) {
    // The scope's own file goes first: if two files both have a global x, a block in the second
    // file gets the second file's x, while a null b gets the first file's.
    if (b) {
      block_symbol own = lookup_symbol_in_block(name, block_global_scope(b), domain);
      if (own.sym) return own;
    }
    for (const file &f : current()->files_) {
      block_symbol found = lookup_symbol_in_block(name, f.global, domain);
      if (found.sym) return found;
    }
    return {};
  }

  static block_symbol static_lookup(const char *name, int domain) {
    for (const file &f : current()->files_) {
      block_symbol found = lookup_symbol_in_block(name, f.static_block, domain);
      if (found.sym) return found;
    }
    return {};
  }

  // Walks from the innermost block outward, then tries the globals of all files and last their
  // statics. A null scope skips the walk. The walk does not stop at a function's block, so an
  // enclosing function's locals stay visible from a nested one.
  static block_symbol scope_lookup(const char *name, const block *scope, int domain) {
    for (const block *b = scope; b; b = b->superblock) {
      block_symbol found = lookup_symbol_in_block(name, b, domain);
      if (found.sym) return found;
    }
    block_symbol found = global_lookup(name, scope, domain);
    return found.sym ? found : static_lookup(name, domain);
  }

  // Returns the type of whatever symbol is found, a variable's included; is_typedef tells the two
  // apart. When nothing is found, is_typedef is left as the caller set it.
  static type *type_lookup(const char *name, const block *scope, lookup_domain domain,
                           bool *is_typedef) {
    block_symbol found = scope_lookup(name, scope, domain);
    if (!found.sym) return nullptr;
    *is_typedef = found.sym->aclass() == LOC_TYPEDEF;
    return found.sym->sym_type;
  }

  // Either name may be null, so each is tested before strcmp gets it.
  static bool names_match(const minimal_symbol &m, const char *name) {
    return (m.linkage_name && std::strcmp(m.linkage_name, name) == 0) ||
           (msymbol_demangled_name(&m) && std::strcmp(msymbol_demangled_name(&m), name) == 0);
  }

  static bound_minimal_symbol msym_lookup(const char *name, objfile *) {
    for (minimal_symbol &m : current()->msyms_)
      if (names_match(m, name)) return {&m, current()->of};
    return {};
  }

  // A symbol of size 0 covers no address. Where ranges overlap, the one added first is returned.
  static bound_minimal_symbol msym_at_pc(uint64_t pc) {
    for (minimal_symbol &m : current()->msyms_)
      if (pc >= m.address && pc < m.address + m.size) return {&m, current()->of};
    return {};
  }

  // Visits the global blocks of all files before the first static block. A callback that returns
  // true ends the whole iteration, not just the current loop.
  static void iterate(bool (*callback)(const block *b, void *data), void *data) {
    for (const file &f : current()->files_)
      if (callback(f.global, data)) return;
    for (const file &f : current()->files_)
      if (callback(f.static_block, data)) return;
  }

  std::vector<file> files_;
  std::vector<std::unique_ptr<block>> blocks_;
  std::vector<std::unique_ptr<symbol>> symbols_;
  std::vector<std::unique_ptr<templated_function_symbol>> template_functions_;
  std::deque<std::vector<symbol *>> template_arguments_;
  std::vector<std::unique_ptr<using_direct>> directives_;
  std::deque<minimal_symbol> msyms_;

  // The fake's answers; the tables' other asks stay the loaded ones'.
  struct tables : symbol_table_interface {
    block_symbol lookup_symbol_in_scope(const char *name, const block *scope, int domain) override {
      return scope_lookup(name, scope, domain);
    }
    block_symbol lookup_global_linkage_symbol(const char *name, const block *b,
                                              int domain) override {
      return global_lookup(name, b, domain);
    }
    block_symbol lookup_static_linkage_symbol(const char *name, int domain) override {
      return static_lookup(name, domain);
    }
    bound_minimal_symbol lookup_minimal_symbol(const char *name, objfile *file) override {
      return msym_lookup(name, file);
    }
    bound_minimal_symbol minimal_symbol_at_pc(uint64_t pc) override { return msym_at_pc(pc); }
    const block *selected_block() override { return current()->selected; }
    void iterate_over_file_blocks(bool (*callback)(const block *b, void *data),
                                  void *data) override {
      iterate(callback, data);
    }
  } tables_;
  struct types : type_lookup_interface {
    type *lookup_symbol_type(const char *name, const block *scope, lookup_domain domain,
                             bool *is_typedef) override {
      return type_lookup(name, scope, domain, is_typedef);
    }
  } types_;
  // Declared last, so these are destroyed first: the hooks come off before the tables and data
  // they answer from go away.
  scoped_hooks<symbol_table_interface> tables_installed_{tables_};
  scoped_hooks<type_lookup_interface> types_installed_{types_};
};

// Answers a test gives for some of the symbol tables' asks, over the
// installed ones (which answer the rest) for its scope.
class scoped_symbol_tables final : public symbol_table_interface {
 public:
  // An empty function means the installed tables answer. One that is set has the final word: a
  // null or not-found result from it is returned and not passed on.
  std::function<const block *(uint64_t pc)> blocks;
  std::function<compunit_symtab *(uint64_t pc)> compunits;
  // Replaces the scope lookup alone; the global and static lookups below still go to the installed
  // tables.
  std::function<block_symbol(const char *name, const block *scope, int domain)> symbols;
  std::function<bound_minimal_symbol(const char *name, objfile *of)> minimal_symbols;
  std::function<bound_minimal_symbol(uint64_t pc)> minimal_symbols_at;

  block_symbol lookup_symbol_in_scope(const char *name, const block *scope, int domain) override {
    return symbols ? symbols(name, scope, domain)
                   : outer_.lookup_symbol_in_scope(name, scope, domain);
  }
  block_symbol lookup_global_linkage_symbol(const char *name, const block *b, int domain) override {
    return outer_.lookup_global_linkage_symbol(name, b, domain);
  }
  block_symbol lookup_static_linkage_symbol(const char *name, int domain) override {
    return outer_.lookup_static_linkage_symbol(name, domain);
  }
  bound_minimal_symbol lookup_minimal_symbol(const char *name, objfile *of) override {
    return minimal_symbols ? minimal_symbols(name, of) : outer_.lookup_minimal_symbol(name, of);
  }
  bound_minimal_symbol minimal_symbol_at_pc(uint64_t pc) override {
    return minimal_symbols_at ? minimal_symbols_at(pc) : outer_.minimal_symbol_at_pc(pc);
  }
  const block *selected_block() override { return outer_.selected_block(); }
  void iterate_over_file_blocks(bool (*callback)(const block *b, void *data), void *data) override {
    outer_.iterate_over_file_blocks(callback, data);
  }
  const block *block_at_pc(uint64_t pc) override {
    return blocks ? blocks(pc) : outer_.block_at_pc(pc);
  }
  // Setting blocks does not change this answer, though it also maps an address to a block.
  bool block_map_at_pc(uint64_t pc, const block **found) override {
    return outer_.block_map_at_pc(pc, found);
  }
  compunit_symtab *compunit_at_pc(uint64_t pc) override {
    return compunits ? compunits(pc) : outer_.compunit_at_pc(pc);
  }
  language compunit_source_language(const compunit_symtab *cu) override {
    return outer_.compunit_source_language(cu);
  }
  bool executable_entry_point(uint64_t *addr) override {
    return outer_.executable_entry_point(addr);
  }

 private:
  // Must be declared before installed_: it has to bind to the tables in place before this object
  // takes over, or the forwarded calls would come back here without end.
  symbol_table_interface &outer_ = symbol_table_hooks();
  scoped_hooks<symbol_table_interface> installed_{*this};
};

// Answers a test gives for some of the address lookups, over the
// installed ones (which answer the rest) for its scope.
class scoped_symbol_addresses final : public symbol_address_interface {
 public:
  // As in scoped_symbol_tables, an empty function defers to the lookups installed before; a set
  // one is final, even when it gives null, an empty list or a count of 0.
  std::function<bound_minimal_symbol(uint64_t pc, obj_section *section)> symbols_at;
  std::function<obj_section *(uint64_t pc)> sections_at;
  std::function<std::vector<obj_section *>()> sections;
  std::function<int()> objfile_count;

  bound_minimal_symbol minimal_symbol_at_pc_in_section(uint64_t pc, obj_section *section) override {
    return symbols_at ? symbols_at(pc, section)
                      : outer_.minimal_symbol_at_pc_in_section(pc, section);
  }
  obj_section *find_pc_section(uint64_t pc) override {
    return sections_at ? sections_at(pc) : outer_.find_pc_section(pc);
  }
  std::vector<obj_section *> program_space_sections() override {
    return sections ? sections() : outer_.program_space_sections();
  }
  int program_space_objfile_count() override {
    return objfile_count ? objfile_count() : outer_.program_space_objfile_count();
  }

 private:
  // Bound before installed_ puts this object in front, so that forwarding reaches the earlier
  // lookups.
  symbol_address_interface &outer_ = symbol_address_hooks();
  scoped_hooks<symbol_address_interface> installed_{*this};
};

}  // namespace zektest
