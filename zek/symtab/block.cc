// Blocks and compunits: allocation for an objfile, scope walks, the block
// at a pc by binary search or address map, iteration over a block and its
// included units, and the best symbol of a name inside one block.
#include "zek/symtab/block.h"

#include <cstring>

#include "libmoru/strutil.h"
#include "zek/arch/arch_utils.h"
#include "zek/lang/language.h"
#include "zek/types/types.h"
#include "zek/symtab/addrmap.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/filename_language.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zek/symtab/objfiles.h"
#include "zek/types/type_hooks.h"

namespace {

// Builds and queries the scope data of an objfile. The allocators place symbols, blocks, units and
// file tables in a per-objfile store made on first use, and a unit stays unlisted until it is
// pushed. Name lookups walk a block with an iterator that, for a global or static block, may go on
// into included units, and then rank or filter the matches by domain. An iterator has to be
// started before it is advanced, with the same name passed to each matching step.
constexpr char zek_source_file[] = "zek/block";

}  // namespace

// Expandable dictionaries are freed one by one, while the others were built on the objfile's
// obstack and go with it. std::free accepts null, so a symtab without a full name needs no test.
objfile_symtab_storage::~objfile_symtab_storage() {
  for (block &b : blocks)
    if (multidict_is_expandable(b.multidict)) multidict_free(b.multidict);
  for (symtab &st : symtabs) std::free(st.fullname);
}

objfile_symtab_storage &objfile_symtab_store(objfile *of) {
  if (!of->symtab_storage) of->symtab_storage = std::make_unique<objfile_symtab_storage>();
  return *of->symtab_storage;
}

// The caller keeps the address of the new element, so the store's containers must not move their
// elements when they grow. The same holds for the other allocators below.
symbol *new_symbol(objfile *of) {
  symbol *sym = &objfile_symtab_store(of).symbols.emplace_back();
  sym->owner = of;
  return sym;
}

templated_function_symbol *new_template_symbol(objfile *of) {
  templated_function_symbol *sym = &objfile_symtab_store(of).template_functions.emplace_back();
  sym->owner = of;
  sym->record_kind = SYMBOL_RECORD_TEMPLATE_FUNCTION;
  return sym;
}

rust_vtable_symbol *new_rust_vtable_symbol(objfile *of) {
  rust_vtable_symbol *sym = &objfile_symtab_store(of).rust_vtables.emplace_back();
  sym->owner = of;
  sym->record_kind = SYMBOL_RECORD_RUST_VTABLE;
  return sym;
}

block *new_block(objfile *of) {
  block *b = &objfile_symtab_store(of).blocks.emplace_back();
  b->of = of;
  return b;
}

block *new_global_block(objfile *of) {
  block *b = new_block(of);
  b->is_global = true;
  return b;
}

// The unit is owned by the store but is not on the objfile's list yet. push_compunit_symtab links
// it once it is complete, so a build dropped halfway leaves no unit on that list.
compunit_symtab *new_compunit_symtab(objfile *of, const char *name) {
  compunit_symtab *cust = &objfile_symtab_store(of).compunits.emplace_back();
  cust->objfile_owner = of;
  const char *base = path_basename(name);
  cust->name =
      static_cast<const char *>(obstack_copy0(&of->objfile_obstack, base, std::strlen(base)));
  if (symtab_create_debug())
    zek_stdlog->print_formatted("Created compunit symtab %s for %s.\n", host_pointer_string(cust),
                                name);
  return cust;
}

// Puts the unit at the head, so the list runs from the newest unit to the oldest. Pushing a unit
// that is already listed would tie the list into a loop.
void push_compunit_symtab(compunit_symtab *cust) {
  cust->next = cust->objfile_owner->compunits;
  cust->objfile_owner->compunits = cust;
}

symtab *add_symtab_to_compunit(compunit_symtab *cust, const char *filename) {
  objfile *of = cust->objfile_owner;
  symtab *st = &objfile_symtab_store(of).symtabs.emplace_back();
  st->filename = of->shared_data ? of->shared_data->file_name_cache.insert_string(
                                       filename, std::strlen(filename) + 1)
                                 : static_cast<const char *>(obstack_copy0(
                                       &of->objfile_obstack, filename, std::strlen(filename)));
  st->lang = language_from_file_name(filename);
  if (symtab_create_debug() >= 2) {
    static std::string last_objfile_name;
    const char *name = objfile_name(of);
    if (last_objfile_name != name) {
      zek_stdlog->print_formatted("Creating one or more symtabs for objfile %s ...\n", name);
      last_objfile_name = name;
    }
    zek_stdlog->print_formatted("Created symtab %s for module %s.\n", host_pointer_string(st),
                                filename);
  }
  st->compunit = cust;
  if (cust->filetabs == nullptr)
    cust->filetabs = st;
  else
    cust->filetabs_tail->next = st;
  cust->filetabs_tail = st;
  return st;
}

compunit_symtab *get_block_compunit_symtab(const block *global_block) {
  zek_assert_as(global_block->superblock == nullptr, "BLOCK_SUPERBLOCK (block) == NULL");
  zek_assert_as(global_block->compunit != nullptr, "gb->compunit_symtab != NULL");
  return global_block->compunit;
}

void set_block_compunit_symtab(block *global_block, compunit_symtab *cust) {
  zek_assert_as(global_block->superblock == nullptr, "BLOCK_SUPERBLOCK (block) == NULL");
  zek_assert_as(global_block->compunit == nullptr, "gb->compunit_symtab == NULL");
  global_block->compunit = cust;
}

// The function's owner is tried first, then the unit of the enclosing global block, and last the
// objfile noted at allocation. That last step serves blocks of a unit still being built, whose
// global block does not exist or has no unit yet.
objfile *block_owner_objfile(const block *b) {
  if (b->function && b->function->owner) return b->function->owner;
  const block *global = block_global_scope(b);
  if (global && global->compunit) return global->compunit->objfile_owner;
  return b->of;
}

zekarch *block_architecture(const block *b) {
  objfile *of = b ? block_owner_objfile(b) : nullptr;
  return of ? objfile_architecture(of) : target_zekarch();
}

objfile *objfile_of_block(const block *b) {
  if (b == nullptr) return nullptr;
  objfile *of = block_owner_objfile(b);
  if (of && of->separate_debug_objfile_backlink) return of->separate_debug_objfile_backlink;
  return of;
}

void block_set_namespace_scope(block *b, const char *scope) { b->scope = scope; }

void block_set_using_directives(block *b, using_direct *list) { b->usings = list; }

// The block's address is the key. The property has to be stored with the objfile that
// block_owner_objfile later gives for the block, or block_static_link_prop will not find it.
void objfile_register_static_link(objfile *of, const block *b, const dynamic_prop *prop) {
  objfile_symtab_store(of).static_links[b] = prop;
}

const dynamic_prop *block_static_link_prop(const block *b) {
  objfile *of = b->function ? block_owner_objfile(b) : nullptr;
  if (of == nullptr || !of->symtab_storage) return nullptr;
  auto &links = of->symtab_storage->static_links;
  auto found = links.find(b);
  return found == links.end() ? nullptr : found->second;
}

const block *find_block_in_blockvector(const blockvector *bv, uint64_t pc) {
  if (bv->map) return static_cast<const block *>(addrmap_find(bv->map, pc));
  zek_assert_as(bv->nblocks >= 2, "BLOCKVECTOR_NBLOCKS (bl) >= 2");
  // Starts ascend from the static block, so the last block starting at or
  // before the pc bounds the walk down to the innermost one containing it.
  int bottom = STATIC_BLOCK;
  // The candidate stays in [bottom, top). With 5 blocks the range is 1 to 5, half is 2 and block 3
  // is probed; if it starts at or before the pc, block 4 is probed next. half stays below the
  // range size, so top itself is not read.
  int top = bv->nblocks;
  while (top - bottom > 1) {
    int half = (top - bottom + 1) / 2;
    if (bv->blocks[bottom + half]->start <= pc)
      bottom += half;
    else
      top = bottom + half;
  }
  // Block ends are exclusive: a block from 0x10 to 0x20 does not hold 0x20. Going down from the
  // last candidate meets nested blocks before those around them, because the vector lists outer
  // blocks first.
  for (int i = bottom; i >= STATIC_BLOCK; --i)
    if (bv->blocks[i]->end > pc) return bv->blocks[i];
  return nullptr;
}

bool blockvector_covers_pc(const blockvector *bv, uint64_t pc) {
  return find_block_in_blockvector(bv, pc) != nullptr;
}

// ---- Iteration

namespace {

const block *compunit_block(const compunit_symtab *cust, int which) {
  return cust->bv ? cust->bv->blocks[which] : nullptr;
}

// The unit whose block is iterated at the iterator's include position.
const compunit_symtab *iterated_compunit(const block_iterator *it) {
  // Index -1 stands for the starting unit itself, 0 for its first include.
  if (it->include_index < 0) return it->cust;
  return it->cust->includes[it->include_index];
}

// Moves to the next included unit that has that block; false at the end.
bool advance_include(block_iterator *it) {
  if (it->cust == nullptr || it->cust->includes == nullptr) return false;
  // The includes array ends with a null entry. Looking one ahead before moving keeps include_index
  // on a real entry, so asking again at the end gives false again.
  while (it->cust->includes[it->include_index + 1]) {
    ++it->include_index;
    if (compunit_block(iterated_compunit(it), it->which)) return true;
  }
  return false;
}

// Decides whether the walk covers one block or a group of units. FIRST_LOCAL_BLOCK in which marks
// a single block, and the start and advance functions then go straight to its dictionary.
void start_over_units(const block *b, block_iterator *it) {
  it->blk = b;
  it->include_index = -1;
  it->cust = nullptr;
  it->which = FIRST_LOCAL_BLOCK;
  const compunit_symtab *cust = nullptr;
  if (b->is_global) {
    it->which = GLOBAL_BLOCK;
    cust = b->compunit;
  } else if (b->superblock && b->superblock->is_global) {
    it->which = STATIC_BLOCK;
    cust = b->superblock->compunit;
  }
  if (cust == nullptr) {
    it->which = FIRST_LOCAL_BLOCK;
    return;
  }
  while (cust->user) cust = cust->user;
  // The climb through user has reached the outermost including unit, so starting from an included
  // unit's block walks the whole group, beginning with the including unit. Without includes the
  // plain walk of blk is used.
  if (cust->includes == nullptr) {
    it->which = FIRST_LOCAL_BLOCK;
    return;
  }
  it->cust = cust;
}

const block *current_block(const block_iterator *it) {
  if (it->which == FIRST_LOCAL_BLOCK) return it->blk;
  return compunit_block(iterated_compunit(it), it->which);
}

// Gives one symbol per call. When a dictionary runs out, advance_include moves on and first is set
// again, since mdict_it still belongs to the previous dictionary. Empty dictionaries are passed
// over by the loop.
symbol *block_iterator_step(block_iterator *it, bool first) {
  zek_assert_as(it->which != FIRST_LOCAL_BLOCK, "iterator->which != FIRST_LOCAL_BLOCK");
  for (;;) {
    if (first) {
      const block *b = current_block(it);
      symbol *sym = b ? multidict_first(b->multidict, &it->mdict_it) : nullptr;
      if (sym) return sym;
    } else if (symbol *sym = multidict_next(&it->mdict_it)) {
      return sym;
    }
    if (!advance_include(it)) return nullptr;
    first = true;
  }
}

symbol *block_iter_match_step(const lookup_name_info &name, block_iterator *it, bool first) {
  zek_assert_as(it->which != FIRST_LOCAL_BLOCK, "iterator->which != FIRST_LOCAL_BLOCK");
  for (;;) {
    if (first) {
      const block *b = current_block(it);
      symbol *sym = b ? multidict_first_match(b->multidict, name, &it->mdict_it) : nullptr;
      if (sym) return sym;
    } else if (symbol *sym = multidict_next_match(name, &it->mdict_it)) {
      return sym;
    }
    if (!advance_include(it)) return nullptr;
    first = true;
  }
}

}  // namespace

symbol *block_iterator_start(const block *b, block_iterator *it) {
  start_over_units(b, it);
  if (it->which == FIRST_LOCAL_BLOCK) return multidict_first(b->multidict, &it->mdict_it);
  return block_iterator_step(it, true);
}

symbol *block_iterator_advance(block_iterator *it) {
  if (it->which == FIRST_LOCAL_BLOCK) return multidict_next(&it->mdict_it);
  return block_iterator_step(it, false);
}

symbol *block_iterator_start_matching(const block *b, const lookup_name_info &name,
                                      block_iterator *it) {
  start_over_units(b, it);
  if (it->which == FIRST_LOCAL_BLOCK)
    return multidict_first_match(b->multidict, name, &it->mdict_it);
  return block_iter_match_step(name, it, true);
}

symbol *block_iterator_advance_matching(const lookup_name_info &name, block_iterator *it) {
  if (it->which == FIRST_LOCAL_BLOCK) return multidict_next_match(name, &it->mdict_it);
  return block_iter_match_step(name, it, false);
}

// ---- Lookups inside one block

bool symbol_domain_satisfies(language lang, int symbol_domain, int domain) {
  // A C++ class in STRUCT_DOMAIN is therefore found by a VAR_DOMAIN lookup, while a C struct is
  // not. It does not work the other way: a VAR_DOMAIN symbol fails a STRUCT_DOMAIN lookup in these
  // languages too.
  if (lang == language_cplus || lang == language_d || lang == language_rust || lang == language_ada)
    if (symbol_domain == STRUCT_DOMAIN && (domain == VAR_DOMAIN || domain == STRUCT_DOMAIN))
      return true;
  return symbol_domain == domain;
}

namespace {

// A namespace named like a function (Rust names the items inside a
// function by it) gives way to the function.

symbol *prefer_symbol(symbol *a, symbol *b, int domain) {
  // The tests are ranked: exact domain, then namespace, then resolved address. A tie keeps a, the
  // symbol met earlier.
  if (a == nullptr) return b;
  if (b == nullptr) return a;
  if (a->domain != domain && b->domain == domain) return b;
  if (a->domain == domain && b->domain != domain) return a;
  if (namespace_symbol_p(a) && !namespace_symbol_p(b)) return b;
  if (a->aclass() == LOC_UNRESOLVED && b->aclass() != LOC_UNRESOLVED) return b;
  return a;
}

// The rule for blocks without a function, over any matching iteration.
template <typename First, typename Next>
symbol *best_of_matches(First first, Next next, int domain) {
  symbol *candidate = nullptr;
  for (symbol *sym = first(); sym; sym = next()) {
    // A symbol that passes all three tests cannot be beaten, so the walk stops here. In a C++
    // VAR_DOMAIN lookup a class met first becomes the candidate, and a resolved function of the
    // same name met later is returned at once.
    if (sym->domain == domain && sym->aclass() != LOC_UNRESOLVED && !namespace_symbol_p(sym))
      return sym;
    if (symbol_domain_satisfies(sym->lang, sym->domain, domain))
      candidate = prefer_symbol(candidate, sym, domain);
  }
  return candidate;
}

void assert_file_block(const block *b) {
  zek_assert_as(b->superblock == nullptr || b->superblock->superblock == nullptr,
                "BLOCK_SUPERBLOCK (block) == NULL || BLOCK_SUPERBLOCK (BLOCK_SUPERBLOCK "
                "(block)) == NULL");
}

}  // namespace

symbol *block_lookup_name(const block *b, const char *name, symbol_name_match_type match,
                          int domain) {
  lookup_name_info lookup(name, match);
  block_iterator it;
  if (b->function == nullptr)
    return best_of_matches([&] { return block_iterator_start_matching(b, lookup, &it); },
                           [&] { return block_iterator_advance_matching(lookup, &it); }, domain);
  // Parameters only as a last resort: a local of the same name wins.
  symbol *last_argument = nullptr;
  for (symbol *sym = block_iterator_start_matching(b, lookup, &it); sym;
       sym = block_iterator_advance_matching(lookup, &it)) {
    if (!symbol_domain_satisfies(sym->lang, sym->domain, domain)) continue;
    if (!sym->is_argument) return sym;
    // A later parameter of the same name replaces the earlier one, so the last one met is
    // returned.
    last_argument = sym;
  }
  return last_argument;
}

symbol *block_lookup_symbol_primary(const block *b, const char *name, int domain) {
  return block_lookup_symbol_primary(b, lookup_name_info(name, symbol_name_match_full), domain);
}

// Searches the block's own dictionary and leaves out included units, unlike block_lookup_name.
symbol *block_lookup_symbol_primary(const block *b, const lookup_name_info &lookup, int domain) {
  assert_file_block(b);
  mdict_iterator it;
  return best_of_matches([&] { return multidict_first_match(b->multidict, lookup, &it); },
                         [&] { return multidict_next_match(lookup, &it); }, domain);
}

// Goes into included units and takes the first symbol the matcher accepts, with no ranking. The
// matcher may leave a second-best symbol in data even when the result is null.
symbol *block_find_symbol(const block *b, const char *name, int domain,
                          bool (*matcher)(symbol *sym, void *data), void *data) {
  assert_file_block(b);
  lookup_name_info lookup(name, symbol_name_match_full);
  block_iterator it;
  for (symbol *sym = block_iterator_start_matching(b, lookup, &it); sym;
       sym = block_iterator_advance_matching(lookup, &it))
    if (symbol_domain_satisfies(sym->lang, sym->domain, domain) && matcher(sym, data)) return sym;
  return nullptr;
}

bool type_is_opaque(type *t) {
  if (t == nullptr) return false;
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION) return false;
  if (TYPE_NFIELDS(t) != 0) return false;
  if (HAVE_CPLUS_STRUCT(t) && TYPE_NFN_FIELDS(t) != 0) return false;
  return TYPE_STUB(t) || !TYPE_STUB_SUPPORTED(t);
}

bool block_match_non_opaque_type(symbol *sym, void *) { return !type_is_opaque(sym->sym_type); }

// data must point to a symbol pointer that the caller set beforehand. Each rejected opaque type
// overwrites it, so it ends as the last one met before a full definition.
bool block_match_non_opaque_type_preferred(symbol *sym, void *data) {
  if (!type_is_opaque(sym->sym_type)) return true;
  *static_cast<symbol **>(data) = sym;
  return false;
}

// The old depth is saved before the increment and written back by the destructor, so nested scopes
// unwind in order and an error thrown in between does not leave the count raised.
scoped_reading_symtab::scoped_reading_symtab() : m_saved(currently_reading_symtab()) {
  zek_assert_as(currently_reading_symtab() >= 0, "currently_reading_symtab >= 0");
  ++currently_reading_symtab();
}

scoped_reading_symtab::~scoped_reading_symtab() { currently_reading_symtab() = m_saved; }

// The block handed to the callback is b, even for a symbol found in an included unit.
bool iterate_over_block_symbols(const block *b, const lookup_name_info &name, int domain,
                                bool (*callback)(block_symbol found, void *data), void *data) {
  block_iterator it;
  for (symbol *sym = block_iterator_start_matching(b, name, &it); sym;
       sym = block_iterator_advance_matching(name, &it))
    if (symbol_domain_satisfies(sym->lang, sym->domain, domain) && !callback({sym, b}, data))
      return false;
  return true;
}
