// Symbol lookup: the ordered search from local blocks out to every file's
// statics, the per-program-space cache of global and static answers
// (not-found answers included), tracing, using-directive records and the
// lookup settings and maintenance commands.
#include "zek/symtab/symtab_lookup.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "libmoru/demangle.h"
#include "libmoru/hashtab.h"
#include "zek/support/installed_interface.h"
#include "zek/value/frame_print.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/maint_stats.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/cp_namespace.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/session_reset.h"
#include "zek/support/warnings.h"
#include "zek/arch/blockframe.h"
#include "zek/symtab/block.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symtab_completion.h"
#include "zek/symtab/symtab_search.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zeksupport/symbol_compare.h"
#include "zek/symtab/symtab.h"
#include "zek/lang/lookup_name.h"

namespace {

// Resolves a name to a symbol by searching outward: local blocks, fields of the current object,
// the language's own nonlocal rule, then file statics. The nonlocal step usually ends in a search
// over the program space's object files, whose answers, found or not, are kept in a hash table per
// program space. Those answers point into object files, so adding or freeing a file flushes the
// table, and a new session drops all tables. The same searches also serve the type layer, through
// interfaces that must be installed before it asks. The rest sets the table's size and prints,
// flushes or counts what is held.
constexpr char zek_source_file[] = "zek/symtab";
constexpr unsigned max_symbol_cache_size = 1024 * 1024;

// Writes to the debug log past the pager, so tracing can't stop a lookup at a page prompt. Callers
// test symbol_lookup_debug() first: any non-zero level traces the entry points, and a level above
// 1 adds the searches of single blocks and units.
void trace(const char *fmt, ...) ZEK_PRINTF(1, 2);
void trace(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vprintf_unpaged(zek_stdlog, fmt, args);
  va_end(args);
}

// Gives the text "NULL" for a null file, because passing a null pointer to a %s conversion is
// undefined.
const char *objfile_text(objfile *of) { return of ? objfile_short_name(of) : "NULL"; }
const char *pointer_text(const void *p) { return p ? host_pointer_string(p) : "NULL"; }
const char *block_kind(int index) {
  return index == GLOBAL_BLOCK ? "GLOBAL_BLOCK" : "STATIC_BLOCK";
}

// ---- The symbol cache

enum slot_state { slot_unused = 0, slot_not_found = 1, slot_found = 2 };

// One remembered answer. A found slot is identified by its symbol, so name and domain are filled
// only for a not-found slot, which has no symbol to compare with. The entry_objfile is part of the
// key in both states and may be null.
struct cache_slot {
  slot_state state = slot_unused;
  objfile *entry_objfile = nullptr;
  block_symbol found;
  std::string name;
  int domain = 0;
};

// The counters describe the slots since the last flush or resize. A slot is written only after a
// miss has been counted, so misses == 0 proves that the table is still empty; symbol_cache_flush
// depends on this.
struct cache_table {
  unsigned hits = 0, misses = 0, collisions = 0;
  std::vector<cache_slot> slots;
  explicit cache_table(unsigned n) : slots(n) {}
};

// Both tables exist with the same number of slots, or both are null when the cache is disabled.
// Code here tests only global_symbols and then uses static_symbols unchecked, so the two must be
// changed together.
struct symbol_cache {
  std::unique_ptr<cache_table> global_symbols, static_symbols;
};

constexpr char multiple_symbols_ask[] = "ask";
constexpr char multiple_symbols_all[] = "all";
constexpr char multiple_symbols_cancel[] = "cancel";
// The list ends in a null pointer, which must stay last when a mode is added.
constexpr const char *multiple_symbols_modes[] = {multiple_symbols_ask, multiple_symbols_all,
                                                  multiple_symbols_cancel, nullptr};

// The lookup settings: the cache size in force and as last set, and the
// "multiple-symbols" mode.
struct lookup_settings {
  // The size in force, which existing tables must match. The "symbol-cache-size" setting is bound
  // to new_cache_size instead, so a value that is too large can be refused before this one or any
  // table changes.
  unsigned cache_size = 1021;
  unsigned new_cache_size = 1021;
  const char *multiple_symbols = multiple_symbols_all;
};

lookup_settings &settings() {
  static lookup_settings s;
  return s;
}

// Keyed by the program space's address. An entry appears only through cache_of; the flush,
// statistics and print paths use find, so asking about a space that has looked nothing up does not
// create a cache for it.
std::unordered_map<program_space *, std::unique_ptr<symbol_cache>> &caches() {
  static std::unordered_map<program_space *, std::unique_ptr<symbol_cache>> map;
  return map;
}

// Does nothing when the size is already n, or when the cache is disabled and n is 0. Otherwise the
// old answers and counters are dropped, not rehashed, since a slot's position depends on the table
// size. Going from 1021 to 0 frees both tables and leaves the pointers null.
void resize_cache(symbol_cache *cache, unsigned n) {
  if ((cache->global_symbols && cache->global_symbols->slots.size() == n) ||
      (!cache->global_symbols && n == 0))
    return;
  cache->global_symbols.reset();
  cache->static_symbols.reset();
  if (n) {
    cache->global_symbols = std::make_unique<cache_table>(n);
    cache->static_symbols = std::make_unique<cache_table>(n);
  }
}

// Cached symbols point into objfiles: adding or freeing one flushes.
void watch_objfiles() {
  // Makes registration happen once however many callers there are, so that one event does not
  // flush the same cache several times.
  static bool watching = false;
  if (watching) return;
  watching = true;
  zek::observers::events.new_objfile.add_observer(
      [](objfile *) { symbol_cache_flush(current_program_space()); });
  // The freed file may belong to a program space other than the current one, so its own space is
  // flushed. A file without a space has no cache to flush.
  zek::observers::events.free_objfile.add_observer([](objfile *of) {
    if (of->pspace) symbol_cache_flush(of->pspace);
  });
}

// Creates the cache on first use with the size now in force. The observers are registered before
// any slot can be filled, so no cached symbol misses the event that would make it stale. With a
// size of 0 the result is a cache whose two tables are null, which callers must test.
symbol_cache *cache_of(program_space *pspace) {
  watch_objfiles();
  auto &slot = caches()[pspace];
  if (!slot) {
    slot = std::make_unique<symbol_cache>();
    resize_cache(slot.get(), settings().cache_size);
  }
  return slot.get();
}

// Mixes the low 32 bits of the file's address, the name's hash and the domain; unsigned overflow
// simply wraps. The caller reduces the result modulo the table size. Equal hashes prove nothing,
// so slot_answers must still compare the whole key.
unsigned cache_hash(objfile *of, const char *name, int domain) {
  // The two domains share a slot: a C++ tag answers both.
  int d = domain == STRUCT_DOMAIN ? VAR_DOMAIN : domain;
  auto hash = static_cast<unsigned>(reinterpret_cast<uintptr_t>(of));
  if (name) hash += static_cast<unsigned>(htab_string_hash(name));
  return hash + 7u * static_cast<unsigned>(d);
}

// A found slot is matched through its symbol, so another spelling or domain that the symbol
// satisfies can also hit. A not-found slot needs the exact name and domain: a failed STRUCT_DOMAIN
// search for "foo" says nothing about VAR_DOMAIN, though both land in the same slot. That second
// lookup is a miss and then replaces the slot.
bool slot_answers(const cache_slot &slot, objfile *of, const char *name, int domain) {
  if (slot.state == slot_unused || slot.entry_objfile != of) return false;
  if (slot.state == slot_not_found) return slot.name == name && slot.domain == domain;
  symbol *sym = slot.found.sym;
  lookup_name_info lookup(name, symbol_name_match_full);
  return symbol_name_matches_lookup(sym, lookup) &&
         symbol_domain_satisfies(sym->lang, sym->domain, domain);
}

}  // namespace

unsigned &symbol_cache_size() { return settings().cache_size; }
const char *multiple_symbols_mode() { return settings().multiple_symbols; }

// Empties the slots in place and keeps the tables, so a slot pointer held by a running lookup
// stays valid across a flush. A space with no cache yet, or with a disabled one, is left alone.
void symbol_cache_flush(program_space *pspace) {
  auto found = caches().find(pspace);
  if (found == caches().end()) return;
  symbol_cache *cache = found->second.get();
  if (cache->global_symbols == nullptr) {
    zek_assert_as(settings().cache_size == 0, "symbol_cache_size == 0");
    zek_assert_as(cache->static_symbols == nullptr, "cache->static_symbols == NULL");
    return;
  }
  // No miss means no slot has been written and so no hit counted either; the walk over all the
  // slots is skipped. Loading many files in a row therefore costs little when no lookups come
  // between them.
  if (cache->global_symbols->misses == 0 && cache->static_symbols->misses == 0) return;
  zek_assert_as(cache->global_symbols->slots.size() == settings().cache_size,
                "cache->global_symbols->size == symbol_cache_size");
  zek_assert_as(cache->static_symbols->slots.size() == settings().cache_size,
                "cache->static_symbols->size == symbol_cache_size");
  for (cache_table *table : {cache->global_symbols.get(), cache->static_symbols.get()}) {
    for (cache_slot &slot : table->slots) slot = cache_slot{};
    table->hits = table->misses = table->collisions = 0;
  }
}

// Returns false, with both outputs untouched, when the space has looked nothing up or the cache is
// disabled. It never creates a cache.
bool symbol_cache_statistics(program_space *pspace, symbol_cache_stats *global,
                             symbol_cache_stats *statics) {
  auto found = caches().find(pspace);
  if (found == caches().end() || !found->second->global_symbols) return false;
  auto fill = [](const cache_table &t, symbol_cache_stats *out) {
    *out = {t.hits, t.misses, t.collisions, static_cast<unsigned>(t.slots.size())};
  };
  fill(*found->second->global_symbols, global);
  fill(*found->second->static_symbols, statics);
  return true;
}

const char *search_domain_name(search_domain kind) {
  switch (kind) {
    case VARIABLES_DOMAIN:
      return "VARIABLES_DOMAIN";
    case FUNCTIONS_DOMAIN:
      return "FUNCTIONS_DOMAIN";
    case TYPES_DOMAIN:
      return "TYPES_DOMAIN";
    case MODULES_DOMAIN:
      return "MODULES_DOMAIN";
    case ALL_DOMAIN:
      return "ALL_DOMAIN";
  }
  // The switch has no default case, so a compiler can warn when a new enumerator lacks a name; a
  // value outside the enumeration ends here.
  zek_assert_not_reached("bad search_domain");
}

namespace {

// The search name a file of the current program space recorded for the
// linkage name, or null.
const char *recorded_search_name(const char *linkage) {
  // The first file that recorded the linkage name wins, in the program space's order. Files
  // without shared data are passed over, and each map is read only under its own mutex.
  for (objfile *of : current_program_space()->objfiles) {
    objfile_shared_data *shared = of->shared_data;
    if (!shared) continue;
    std::lock_guard<std::mutex> hold(shared->linkage_search_names_mutex);
    auto found = shared->linkage_search_names.find(linkage);
    if (found != shared->linkage_search_names.end()) return found->second.c_str();
  }
  return nullptr;
}

}  // namespace

// For C++ a mangled name is demangled with its parameters, so _Z3foov becomes foo(), and a name
// that does not demangle is put in canonical form. Other languages, and C++ names for which both
// steps give nothing, try the search names recorded by the files. The last resort is the name
// unchanged, so the result is never a failure.
std::string demangle_name_for_lookup(const char *name, language lang) {
  if (lang == language_cplus) {
    if (char *demangled = safe_demangle_name(name, DEMANGLE_PARAMS | DEMANGLE_ANSI)) {
      std::string text = demangled;
      // The demangler's text is on the malloc heap and owned here; it is freed once the string has
      // copied it.
      std::free(demangled);
      return text;
    }
    std::string canonical = cp_canonical_name_string(name);
    if (!canonical.empty()) return canonical;
  }
  if (const char *search = recorded_search_name(name)) return search;
  return name;
}

// ---- One block

symbol *lookup_symbol_in_block_matching(const char *name, symbol_name_match_type match,
                                        const block *b, int domain) {
  // The trace line is left open here and closed with the result after the search, so anything
  // logged by block_lookup_name would appear in the middle of it.
  if (symbol_lookup_debug() > 1)
    trace("lookup_symbol_in_block (%s, %s (objfile %s), %s)", name, host_pointer_string(b),
          objfile_text(objfile_of_block(b)), domain_name(domain));
  symbol *sym = block_lookup_name(b, name, match, domain);
  if (symbol_lookup_debug() > 1) trace(" = %s\n", pointer_text(sym));
  return sym;
}

// Accepts a null block and answers with an empty result, unlike lookup_symbol_in_block_matching,
// which hands the block on unchecked.
block_symbol lookup_symbol_in_block(const char *name, const block *b, int domain) {
  if (b == nullptr) return {};
  symbol *sym = lookup_symbol_in_block_matching(name, symbol_name_match_full, b, domain);
  return sym ? block_symbol{sym, b} : block_symbol{};
}

// Searches only the static block that encloses b, not the blocks between them. When b has no such
// scope the result is empty. The block returned with the symbol is the static block, not the b
// passed in.
block_symbol lookup_symbol_in_static_block(const char *name, const block *b, int domain) {
  const block *static_block = block_static_scope(b);
  if (static_block == nullptr) return {};
  if (symbol_lookup_debug())
    trace("lookup_symbol_in_static_block (%s, %s (objfile %s), %s)\n", name, host_pointer_string(b),
          objfile_text(objfile_of_block(static_block)), domain_name(domain));
  symbol *sym = lookup_symbol_in_block_matching(name, symbol_name_match_full, static_block, domain);
  if (symbol_lookup_debug()) trace("lookup_symbol_in_static_block (...) = %s\n", pointer_text(sym));
  return sym ? block_symbol{sym, static_block} : block_symbol{};
}

namespace {

// What a language record that names none of its own gets from the tables.
class table_defaults final : public language_symbol_defaults {
 public:
  block_symbol nonlocal_symbol_lookup(const language_defn *lang, const char *name,
                                      const block *scope, int domain) override {
    return basic_nonlocal_symbol_lookup(lang, name, scope, domain);
  }
  void collect_completions(completion_tracker &tracker, int mode, int match_type, const char *text,
                           const char *word, int code) override {
    default_symbol_completion(tracker, mode, match_type, text, word, code);
  }
  symbol_name_matcher_ftype name_matcher(const lookup_name_info &) override {
    return default_symbol_name_matcher;
  }
  void iterate_symbols(const block *b, const lookup_name_info &name, int domain,
                       bool (*callback)(symbol *sym, void *data), void *data) override {
    // Adapts the caller's callback, which takes a bare symbol, to an iterator that passes a symbol
    // with its block. A lambda used as a plain function pointer cannot capture, so the callback
    // and its data travel through the void pointer. They live on this stack frame, so the iterator
    // must not keep the pointer after it returns.
    struct forward {
      bool (*callback)(symbol *sym, void *data);
      void *data;
    } f{callback, data};
    iterate_over_block_symbols(
        b, name, domain,
        [](block_symbol found, void *p) {
          auto *f = static_cast<forward *>(p);
          return f->callback(found.sym, f->data);
        },
        &f);
  }
  unsigned name_hash(const char *search_name) override {
    return default_symbol_name_hash(search_name);
  }
};

}  // namespace

// ---- Objfiles

block_symbol lookup_symbol_in_objfile_symtabs(objfile *of, int block_index, const char *name,
                                              int domain) {
  zek_assert_as(block_index == GLOBAL_BLOCK || block_index == STATIC_BLOCK,
                "block_index == GLOBAL_BLOCK || block_index == STATIC_BLOCK");
  if (symbol_lookup_debug() > 1)
    trace("lookup_symbol_in_objfile_symtabs (%s, %s, %s, %s)", objfile_text(of),
          block_kind(block_index), name, domain_name(domain));
  lookup_name_info lookup(name, symbol_name_match_full);
  // A name several units define answers from the first unit in the file's
  // order, not from the one read last, at file scope and globally alike.
  block_symbol found;
  uint64_t found_order = 0;
  for (compunit_symtab *cust = of->compunits; cust; cust = cust->next) {
    if (cust->bv == nullptr) continue;
    // Skips a unit that could not improve on the answer, before the costlier block search. If
    // units with orders 5, 2 and 7 all define the name and are listed that way, 5 is taken, 2
    // replaces it and 7 is skipped, so the unit with order 2 answers.
    if (found.sym && cust->unit_order >= found_order) continue;
    const block *b = cust->bv->blocks[block_index];
    if (symbol *sym = block_lookup_symbol_primary(b, lookup, domain)) {
      found = {sym, b};
      found_order = cust->unit_order;
    }
  }
  if (symbol_lookup_debug() > 1) {
    if (found.sym)
      trace(" = %s (block %s)\n", host_pointer_string(found.sym), host_pointer_string(found.blk));
    else
      trace(" = NULL\n");
  }
  return found;
}

namespace {

// Asks the file's reader which unit holds the name, then looks in that unit's block. No unit, or a
// unit without blocks, gives an empty result, and the caller goes on to the units already read.
block_symbol lookup_symbol_via_quick_fns(objfile *of, int block_index, const char *name,
                                         int domain) {
  // An objfile without a reader has no unread symbols to trace.
  const bool tracing = symbol_lookup_debug() > 1 && of->has_reader();
  if (tracing)
    trace("lookup_symbol_via_quick_fns (%s, %s, %s, %s)\n", objfile_text(of),
          block_kind(block_index), name, domain_name(domain));
  compunit_symtab *cust = of->debug_reader()->lookup_symbol(of, block_index, name, domain);
  if (cust == nullptr || cust->bv == nullptr) {
    if (tracing) trace("lookup_symbol_via_quick_fns (...) = NULL\n");
    return {};
  }
  const block *b = cust->bv->blocks[block_index];
  symbol *sym = block_lookup_name(b, name, symbol_name_match_full, domain);
  // The reader promised the symbol but the unit's block lacks it, so its index and the full
  // symbols disagree. This is raised as an error rather than passed on as not found, which the
  // cache would otherwise remember.
  if (sym == nullptr)
    raise_error(
        "Internal: %s symbol `%s' found in %s psymtab but not in symtab.\n%s may be an inlined "
        "function, or may be a template function\n\t (if a template, try specifying an "
        "instantiation: %s<type>).",
        block_index == GLOBAL_BLOCK ? "global" : "static", name,
        cust->filetabs ? cust->filetabs->filename : "", name, name);
  if (symbol_lookup_debug() > 1)
    trace("lookup_symbol_via_quick_fns (...) = %s (block %s)\n", host_pointer_string(sym),
          host_pointer_string(b));
  return {sym, b};
}

}  // namespace

block_symbol lookup_symbol_in_objfile(objfile *of, int block_index, const char *name, int domain) {
  zek_assert_as(block_index == GLOBAL_BLOCK || block_index == STATIC_BLOCK,
                "block_index == GLOBAL_BLOCK || block_index == STATIC_BLOCK");
  if (symbol_lookup_debug())
    trace("lookup_symbol_in_objfile (%s, %s, %s, %s)\n", objfile_text(of), block_kind(block_index),
          name, domain_name(domain));
  // The reader picks the unit, whether read or not (see
  // psym_lookup_symbol); the units already read answer what it has not.
  block_symbol result = lookup_symbol_via_quick_fns(of, block_index, name, domain);
  if (result.sym) {
    if (symbol_lookup_debug())
      trace("lookup_symbol_in_objfile (...) = %s (via quick fns)\n",
            host_pointer_string(result.sym));
    return result;
  }
  result = lookup_symbol_in_objfile_symtabs(of, block_index, name, domain);
  if (symbol_lookup_debug())
    trace("lookup_symbol_in_objfile (...) = %s%s\n", pointer_text(result.sym),
          result.sym ? " (in symtabs)" : "");
  return result;
}

// Tries the given file and its separate debug files in turn and stops at the first answer. It
// bypasses the symbol cache, whose answers cover the whole program space.
block_symbol lookup_global_symbol_from_objfile(objfile *of, int block_index, const char *name,
                                               int domain) {
  for (objfile *each : objfile_and_separate_debug(of)) {
    block_symbol found = lookup_symbol_in_objfile(each, block_index, name, domain);
    if (found.sym) return found;
  }
  return {};
}

block_symbol lookup_global_or_static_symbol(const char *name, int block_index, objfile *of,
                                            int domain) {
  // A file may be named only for a global search; the static search passes null, so its answers
  // are shared whatever scope the lookup began in.
  zek_assert_as(of == nullptr || block_index == GLOBAL_BLOCK,
                "objfile == nullptr || block_index == GLOBAL_BLOCK");
  symbol_cache *cache = cache_of(current_program_space());
  cache_table *table =
      block_index == GLOBAL_BLOCK ? cache->global_symbols.get() : cache->static_symbols.get();
  cache_slot *slot = nullptr;
  const char *which = block_index == GLOBAL_BLOCK ? "Global" : "Static";
  if (table) {
    // The table has at least one slot whenever it exists, because a size of 0 leaves it null, so
    // the modulo never divides by zero.
    slot = &table->slots[cache_hash(of, name, domain) % table->slots.size()];
    if (slot_answers(*slot, of, name, domain)) {
      if (symbol_lookup_debug())
        trace("%s block symbol cache hit%s for %s, %s\n", which,
              slot->state == slot_not_found ? " (not found)" : "", name, domain_name(domain));
      ++table->hits;
      return slot->state == slot_found ? slot->found : block_symbol{};
    }
    if (symbol_lookup_debug())
      trace("%s block symbol cache miss for %s, %s\n", which, name, domain_name(domain));
    ++table->misses;
  }

  block_symbol result;
  // The first file in the program space's order that has the name answers, and later definitions
  // are not looked at.
  for (objfile *each : current_program_space()->objfiles) {
    result = lookup_symbol_in_objfile(each, block_index, name, domain);
    if (result.sym) break;
  }

  // Written only now: an error in the search leaves the slot as it was.
  if (slot) {
    // Counts the replacement of any answer already held, found or not. With a single slot, looking
    // up "a", "b" and "a" again gives three misses and two collisions, the first write having gone
    // to an unused slot.
    if (slot->state != slot_unused) ++table->collisions;
    *slot = cache_slot{};
    slot->entry_objfile = of;
    if (result.sym) {
      slot->state = slot_found;
      slot->found = result;
    } else {
      slot->state = slot_not_found;
      slot->name = name;
      slot->domain = domain;
    }
  }
  return result;
}

// Looks first in the global block of b's own unit, so a definition there wins over one in an
// earlier file. That answer does not go through the cache; only the search across files does.
block_symbol symbol_table_interface::lookup_global_linkage_symbol(const char *name, const block *b,
                                                                  int domain) {
  if (const block *global = block_global_scope(b))
    if (symbol *sym = lookup_symbol_in_block_matching(name, symbol_name_match_full, global, domain))
      return {sym, global};
  return lookup_global_or_static_symbol(name, GLOBAL_BLOCK, objfile_of_block(b), domain);
}

block_symbol symbol_table_interface::lookup_static_linkage_symbol(const char *name, int domain) {
  return lookup_global_or_static_symbol(name, STATIC_BLOCK, nullptr, domain);
}

// Wraps a language's built-in type, such as int, in a typedef symbol so that callers can treat it
// like one read from a file. There is one symbol for each type, and the map owns it through a
// pointer, so its address stays the same across calls. The fields are filled again each time, and
// lang is that of the latest call.
symbol *language_lookup_primitive_type_as_symbol(const language_defn *lang, zekarch *arch,
                                                 const char *name) {
  type *t = language_primitive_type_by_name(lang, arch, name);
  if (t == nullptr) return nullptr;
  // Types of an architecture live as long as the process: so do these.
  static std::map<type *, std::unique_ptr<symbol>> symbols;
  std::unique_ptr<symbol> &sym = symbols[t];
  if (!sym) sym = std::make_unique<symbol>();
  sym->linkage_name = TYPE_NAME(t);
  sym->sym_type = t;
  sym->set_aclass_index(LOC_TYPEDEF);
  sym->domain = VAR_DOMAIN;
  sym->lang = lang->la_language;
  return sym.get();
}

// The order decides what hides what: a name in the file's static block hides a built-in type, and
// a built-in type hides a global of the same name. Built-in types answer only in VAR_DOMAIN, so a
// tag lookup skips them. They come back with a null block, which callers must allow for.
block_symbol basic_nonlocal_symbol_lookup(const language_defn *lang, const char *name,
                                          const block *b, int domain) {
  block_symbol found = lookup_symbol_in_static_block(name, b, domain);
  if (found.sym) return found;
  if (domain == VAR_DOMAIN && lang != nullptr)
    if (symbol *prim = language_lookup_primitive_type_as_symbol(lang, block_architecture(b), name))
      return {prim, nullptr};
  return lookup_global_linkage_symbol(name, b, domain);
}

// ---- The ordered search

bool find_field_of_this(type *t, const char *name, this_field_lookup_result *result) {
  t = check_typedef(t);
  int nbases = HAVE_CPLUS_STRUCT(t) ? TYPE_N_BASECLASSES(t) : 0;
  // The base classes occupy the first entries of the field list, so the walk stops above them.
  // With 5 fields of which 2 are bases, it compares entries 4, 3 and 2; the loop at the end then
  // visits bases 1 and 0.
  for (int i = TYPE_NFIELDS(t) - 1; i >= nbases; --i) {
    const char *field_name = TYPE_FIELD_NAME(t, i);
    if (field_name && compare_ignoring_whitespace(field_name, name) == 0) {
      result->of_type = t;
      result->field = &TYPE_FIELD(t, i);
      return true;
    }
  }
  if (HAVE_CPLUS_STRUCT(t))
    for (int i = TYPE_NFN_FIELDS(t) - 1; i >= 0; --i) {
      fn_fieldlist *list = &TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[i];
      if (list->name && compare_ignoring_whitespace(list->name, name) == 0) {
        result->of_type = t;
        result->method_list = list;
        return true;
      }
    }
  for (int i = nbases - 1; i >= 0; --i)
    if (find_field_of_this(TYPE_BASECLASS(t, i), name, result)) return true;
  return false;
}

namespace {

// A Rust function that keeps a C name (#[no_mangle]) has no linkage name
// in its debug information and is named in its crate's scope: the object
// file's function of that name leads to it.
block_symbol rust_function_by_c_name(const char *name) {
  bound_minimal_symbol m = find_text_msymbol_by_name(name, nullptr);
  if (m.minsym == nullptr) return {};
  uint64_t address = get_msymbol_address(m.of, m.minsym);
  symbol *fn = find_function_at_pc(address);
  if (fn == nullptr || fn->lang != language_rust || fn->aclass() != LOC_BLOCK) return {};
  const block *body = fn->value.blk;
  // The function found must begin exactly at the object file symbol's address. A symbol that
  // points into the middle of a function would otherwise return the function around it under the
  // wrong name.
  if (body == nullptr || block_entry_pc(body) != address) return {};
  const block *scope = body->superblock;
  while (scope && !block_is_global_or_static(scope)) scope = scope->superblock;
  return {fn, scope};
}

}  // namespace

// The steps run from the innermost scope outward and the first answer ends the search. A hit among
// the fields of the current object returns an empty symbol and reports itself through
// this_field_hit, so a caller that passes it must check it before treating an empty result as not
// found. Passing null skips that step.
block_symbol lookup_symbol_aux(const char *name, symbol_name_match_type match, const block *b,
                               int domain, language lang,
                               this_field_lookup_result *this_field_hit) {
  const language_defn *langdef = language_by_code(lang);
  if (symbol_lookup_debug())
    trace("lookup_symbol_aux (%s, %s (objfile %s), %s, %s)\n", name, pointer_text(b),
          objfile_text(objfile_of_block(b)), domain_name(domain), langdef->la_short_name);
  // Cleared before any search, so that a caller reusing the record cannot take an earlier lookup's
  // field for this one's.
  if (this_field_hit) *this_field_hit = {};
  auto done = [&](block_symbol found) {
    // All the returns below go through this, so that the closing trace line is printed on each
    // path that ends normally.
    if (symbol_lookup_debug()) trace("lookup_symbol_aux (...) = %s\n", pointer_text(found.sym));
    return found;
  };

  // Enclosing local blocks, up to (not into) the file's static block; an
  // inlined function's body hides its caller's locals.
  if (const block *static_block = block_static_scope(b)) {
    // Computed once from the starting block: using-directives met in outer blocks are still
    // applied for the namespace where the lookup began.
    const char *scope = block_namespace_scope(b);
    for (const block *each = b; each != static_block; each = each->superblock) {
      if (symbol *sym = lookup_symbol_in_block_matching(name, match, each, domain))
        return done({sym, each});
      if (lang == language_cplus || lang == language_fortran) {
        block_symbol imported = cp_lookup_symbol_imports_or_template(scope, name, each, domain);
        if (imported.sym) return done(imported);
      }
      // Tested after the block has been searched, so the inlined function's own arguments and
      // outermost locals are still found.
      if (block_is_inlined_function(each)) break;
    }
  }

  // Tags are not members reached through the current object, so STRUCT_DOMAIN skips this step.
  // Locals have been tried already and so hide a member of the same name, while a member hides
  // file-level and global names.
  if (this_field_hit && domain != STRUCT_DOMAIN) {
    const char *this_name = block_this_name(langdef->la_this_name, b);
    block_symbol self = lookup_language_this(this_name, b);
    if (self.sym && self.sym->sym_type) {
      type *t = check_typedef(self.sym->sym_type);
      if (TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF ||
          TYPE_CODE(t) == TYPE_CODE_RVALUE_REF)
        t = check_typedef(TYPE_TARGET_TYPE(t));
      // Once a pointer or reference has been followed, the current object must be a struct or
      // union; find_field_of_this would be reading the fields of some other kind of type.
      if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION)
        raise_error("Internal error: `%s' is not an aggregate", this_name);
      if (find_field_of_this(t, name, this_field_hit)) return done({});
    }
  }

  block_symbol found = langdef->la_nonlocal_symbol_lookup(langdef, name, b, domain);
  if (found.sym) return done(domain == VAR_DOMAIN ? function_beside_namespace(name, found) : found);
  // Reached only when the nonlocal rule fails, so another file's static is used only if nothing
  // visible from b has the name.
  found = lookup_static_linkage_symbol(name, domain);
  if (found.sym || domain != VAR_DOMAIN) return done(found);
  return done(rust_function_by_c_name(name));
}

// Prepares the name for the language before searching. The prepared text lives in this frame until
// the search is over; a not-found slot keeps its own copy of the name, so nothing in the cache
// points at it.
block_symbol lookup_symbol_in_language_scope(const char *name, const block *b, int domain,
                                             language lang,
                                             this_field_lookup_result *this_field_hit) {
  std::string prepared = demangle_name_for_lookup(name, lang);
  return lookup_symbol_aux(prepared.c_str(), symbol_name_match_full, b, domain, lang,
                           this_field_hit);
}

// Takes a name already in search form, so it is not demangled. Passing language_asm also keeps the
// C++ and Fortran import step out of the block walk.
block_symbol lookup_symbol_by_search_name(const char *search_name, const block *b, int domain) {
  return lookup_symbol_aux(search_name, symbol_name_match_search_name, b, domain, language_asm,
                           nullptr);
}

block_symbol symbol_table_interface::lookup_symbol_in_scope(const char *name, const block *scope,
                                                            int domain) {
  return lookup_symbol_in_language_scope(name, scope, domain, current_language()->la_language,
                                         nullptr);
}

// Returns an empty result at once for a language without such a name or when there is no block.
block_symbol lookup_language_this(const char *this_name, const block *b) {
  if (this_name == nullptr || b == nullptr) return {};
  for (; b; b = b->superblock) {
    if (symbol *sym = block_lookup_name(b, this_name, symbol_name_match_search_name, VAR_DOMAIN))
      return {sym, b};
    // Stops after the first block that belongs to a function, so a function without the variable
    // does not pick up that of the function around it.
    if (b->function) break;
  }
  return {};
}

// Adds a directive to the front of the list unless an equal one is there, so the newest comes
// first. With copy_names the four names are copied into the file's obstack; without it they must
// already outlive the record. The excluded names are kept as bare pointers in both cases, so the
// caller must keep that text alive.
void record_using_directive(using_direct **list, const char *dest, const char *src,
                            const char *alias, const char *declaration,
                            const std::vector<const char *> &excludes, bool copy_names,
                            objfile *of) {
  auto same = [](const char *a, const char *b) {
    return a == nullptr ? b == nullptr : b != nullptr && std::strcmp(a, b) == 0;
  };
  for (using_direct *u = *list; u; u = u->next)
    if (std::strcmp(u->source_namespace, src) == 0 && std::strcmp(u->target_namespace, dest) == 0 &&
        same(u->alias, alias) && same(u->declaration, declaration) &&
        u->excluded_names.size() == excludes.size() &&
        std::equal(excludes.begin(), excludes.end(), u->excluded_names.begin(), same))
      return;
  // The list links to this element itself, so the container must not move its elements as it
  // grows.
  using_direct *u = &objfile_symtab_store(of).usings.emplace_back();
  auto keep = [&](const char *text) -> const char * {
    if (!copy_names || text == nullptr) return text;
    return static_cast<const char *>(obstack_copy0(&of->objfile_obstack, text, std::strlen(text)));
  };
  u->source_namespace = keep(src);
  u->target_namespace = keep(dest);
  u->alias = keep(alias);
  u->declaration = keep(declaration);
  u->excluded_names = excludes;
  u->next = *list;
  *list = u;
}

// ---- The type layer's lookups

namespace {

// Searches only units already read in, and accepts only a type with a full definition. A bare
// declaration such as struct foo; is passed over, so a later unit that defines foo can still
// answer.
type *transparent_in_blocks(const char *name, int block_index) {
  for (objfile *of : current_program_space()->objfiles)
    for (compunit_symtab *cust = of->compunits; cust; cust = cust->next)
      if (cust->bv)
        if (symbol *sym = block_find_symbol(cust->bv->blocks[block_index], name, STRUCT_DOMAIN,
                                            block_match_non_opaque_type, nullptr))
          return sym->sym_type;
  return nullptr;
}

// Asks each file's reader for a unit that has the type, which may cover symbols not read so far.
// The search goes on to the next file only when the reader names no usable unit; a named unit
// without a full definition raises an error.
type *transparent_via_quick_fns(const char *name, int block_index) {
  for (objfile *of : current_program_space()->objfiles) {
    compunit_symtab *cust = of->debug_reader()->lookup_symbol(of, block_index, name, STRUCT_DOMAIN);
    if (cust == nullptr || cust->bv == nullptr) continue;
    symbol *sym = block_find_symbol(cust->bv->blocks[block_index], name, STRUCT_DOMAIN,
                                    block_match_non_opaque_type, nullptr);
    if (sym == nullptr)
      raise_error(
          "Internal: %s symbol `%s' found in %s psymtab but not in symtab.\n%s may be an inlined "
          "function, or may be a template function\n\t (if a template, try specifying an "
          "instantiation: %s<type>).",
          block_index == GLOBAL_BLOCK ? "global" : "static", name,
          cust->filetabs ? cust->filetabs->filename : "", name, name);
    return sym->sym_type;
  }
  return nullptr;
}

// Writes is_typedef only when a symbol is found, so the caller must test the returned type first.
type *lookup_symbol_type_from_tables(const char *name, const block *scope, lookup_domain domain,
                                     bool *is_typedef) {
  block_symbol found = lookup_symbol_in_scope(name, scope, domain);
  if (found.sym == nullptr) return nullptr;
  *is_typedef = found.sym->aclass() == LOC_TYPEDEF;
  return found.sym->sym_type;
}

}  // namespace

// All global blocks are tried before any static one. At each level the units already read come
// before the readers, so a definition in memory is used without asking for more.
type *basic_transparent_type_lookup(const char *name) {
  for (int index : {GLOBAL_BLOCK, STATIC_BLOCK}) {
    type *t = transparent_in_blocks(name, index);
    if (t == nullptr) t = transparent_via_quick_fns(name, index);
    if (t) {
      zek_assert_as(!type_is_opaque(t), "!TYPE_IS_OPAQUE (SYMBOL_TYPE (sym))");
      return t;
    }
  }
  return nullptr;
}

namespace {

// The type layer's lookups answered from these symbol tables.
class symbol_table_type_lookups final : public type_lookup_interface {
  type *lookup_symbol_type(const char *name, const block *scope, lookup_domain domain,
                           bool *is_typedef) override {
    return lookup_symbol_type_from_tables(name, scope, domain, is_typedef);
  }
  type *find_transparent_type(const char *name) override {
    return basic_transparent_type_lookup(name);
  }
  const char *symbol_linkage_name(const symbol *sym) override { return sym->linkage_name; }
  const char *symbol_print_name(const symbol *sym) override { return ::symbol_print_name(sym); }
  type *symbol_type(const symbol *sym) override { return sym->sym_type; }
  bool symbol_is_typedef(const symbol *sym) override { return sym->aclass() == LOC_TYPEDEF; }
};

}  // namespace

// The two answer objects are static because the hooks go on using them after this function
// returns. The session reset drops the whole map rather than flushing it; cache_of then builds new
// tables at the size in force.
void _install_symtab_lookup() {
  // A new session has looked nothing up: no slot may name an object file of
  // an earlier one.
  register_session_reset([] { caches().clear(); });
  static table_defaults answers;
  install_hooks<language_symbol_defaults>(answers);
  // The type system looks names up in the symbol tables.
  static symbol_table_type_lookups type_lookups_answers;
  install_hooks<type_lookup_interface>(type_lookups_answers);
}

// ---- Settings and maintenance commands

namespace {

// The header both maintenance prints open with, then the current program
// space's cache, or null once the empty or disabled line is printed.
const symbol_cache *cache_to_print(const char *what, const char *empty_text) {
  program_space *pspace = current_program_space();
  printf_paged(
      zek_stdout, "Symbol cache %sfor pspace %d\n%s:\n", what, 1,
      pspace->symfile_objfile ? objfile_name(pspace->symfile_objfile) : "(no object file)");
  auto found = caches().find(pspace);
  if (found == caches().end()) {
    puts_paged(empty_text, zek_stdout);
    return nullptr;
  }
  if (!found->second->global_symbols) {
    puts_paged("  <disabled>\n", zek_stdout);
    return nullptr;
  }
  return found->second.get();
}

void maintenance_print_symbol_cache(const char *, int) {
  const symbol_cache *cache = cache_to_print("", "  <empty>\n");
  if (cache == nullptr) return;
  auto dump = [](const char *title, const cache_table &t) {
    puts_paged(title, zek_stdout);
    for (size_t i = 0; i < t.slots.size(); ++i) {
      const cache_slot &slot = t.slots[i];
      // Lets the user interrupt the dump; at the largest size there are 1048576 slots to walk in
      // each table. Unused slots print nothing, so the numbers shown may have gaps.
      check_quit();
      if (slot.state == slot_found)
        printf_paged(zek_stdout, "  [%4u] = %s, %s %s\n", static_cast<unsigned>(i),
                     host_pointer_string(slot.entry_objfile), symbol_print_name(slot.found.sym),
                     domain_name(slot.found.sym->domain));
      else if (slot.state == slot_not_found)
        printf_paged(zek_stdout, "  [%4u] = %s, %s %s (not found)\n", static_cast<unsigned>(i),
                     host_pointer_string(slot.entry_objfile), slot.name.c_str(),
                     domain_name(slot.domain));
    }
  };
  dump("Global symbols:\n", *cache->global_symbols);
  dump("Static symbols:\n", *cache->static_symbols);
}

void maintenance_print_symbol_cache_statistics(const char *, int) {
  const symbol_cache *cache = cache_to_print("statistics ", "  empty, no stats available\n");
  if (cache == nullptr) return;
  auto stats = [](const char *title, const cache_table &t) {
    puts_paged(title, zek_stdout);
    printf_paged(zek_stdout, "  size:       %u\n", static_cast<unsigned>(t.slots.size()));
    printf_paged(zek_stdout, "  hits:       %u\n", t.hits);
    printf_paged(zek_stdout, "  misses:     %u\n", t.misses);
    printf_paged(zek_stdout, "  collisions: %u\n", t.collisions);
  };
  stats("Global block cache stats:\n", *cache->global_symbols);
  stats("Static block cache stats:\n", *cache->static_symbols);
}

void maintenance_flush_symbol_cache(const char *, int) {
  // Flushing neither adds nor removes entries of the map, so it can be done while walking it.
  for (auto &entry : caches()) symbol_cache_flush(entry.first);
}

// Runs after the setting has stored the user's number in new_cache_size. With 1021 in force,
// asking for 2000000 exceeds 1048576, so new_cache_size goes back to 1021 before the error and the
// show command still reports the truth. An accepted size applies to the existing caches at once,
// and 0 disables them.
void set_symbol_cache_size(const char *, int, cmd_list_element *) {
  if (settings().new_cache_size > max_symbol_cache_size) {
    settings().new_cache_size = settings().cache_size;
    raise_error("Symbol cache size is too large, max is %u.", max_symbol_cache_size);
  }
  settings().cache_size = settings().new_cache_size;
  for (auto &entry : caches()) resize_cache(entry.second.get(), settings().cache_size);
}

void show_symbol_cache_size(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "The size of the symbol cache is %s.\n", value);
}

void show_symbol_lookup_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Debugging of symbol lookup is %s.\n", value);
}

void show_multiple_symbols(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "How the debugger handles ambiguities in expressions is \"%s\".\n", value);
}

// For the per-command statistics: every program space's file tables,
// compunits and blocks.
void count_all_symtabs(int *symtabs, int *compunits, int *blocks) {
  for (program_space *ps : all_program_spaces())
    for (objfile *of : ps->objfiles)
      for (compunit_symtab *cu = of->compunits; cu != nullptr; cu = cu->next) {
        ++*compunits;
        for (symtab *st = cu->filetabs; st != nullptr; st = st->next) ++*symtabs;
        if (cu->bv != nullptr) *blocks += cu->bv->nblocks;
      }
}

}  // namespace

void _initialize_symtab() {
  // Static, because the installed hook is used long after this function returns.
  static class : public symtab_count_interface {
    void count(int *symtabs, int *compunits, int *blocks) override {
      count_all_symtabs(symtabs, compunits, blocks);
    }
  } counter;
  install_hooks<symtab_count_interface>(counter);
  // The search and file-name commands belong to the same module.
  _initialize_symtab_search();
  add_setshow_enum_setting("multiple-symbols", class_none, multiple_symbols_modes,
                           &settings().multiple_symbols,
                           "Set how the debugger handles ambiguities in expressions.",
                           "Show how the debugger handles ambiguities in expressions.",
                           "Valid values are \"ask\", \"all\", \"cancel\", and the default is "
                           "\"all\".",
                           nullptr, show_multiple_symbols, &cli_lists.setlist, &cli_lists.showlist);
  // Bound straight to the level that the lookups test, so a change takes effect with the next
  // lookup and needs no set function.
  add_setshow_zuinteger_setting(
      "symbol-lookup", class_none, &symbol_lookup_debug(), "Set debugging of symbol lookup.",
      "Show debugging of symbol lookup.", "When enabled (non-zero), symbol lookups are logged.",
      nullptr, show_symbol_lookup_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_zuinteger_setting(
      "symbol-cache-size", class_none, &settings().new_cache_size,
      "Set the size of the symbol cache.", "Show the size of the symbol cache.",
      "The size of the symbol cache.\nIf zero then the symbol cache is "
      "disabled.",
      set_symbol_cache_size, show_symbol_cache_size, &cli_lists.maintenance_set_cmdlist,
      &cli_lists.maintenance_show_cmdlist);
  add_command("symbol-cache", class_internals, maintenance_print_symbol_cache,
              "Dump the symbol cache for each program space.", &cli_lists.maintenanceprintlist);
  add_command("symbol-cache-statistics", class_internals, maintenance_print_symbol_cache_statistics,
              "Print symbol cache statistics for each program space.",
              &cli_lists.maintenanceprintlist);
  add_command("flush-symbol-cache", class_internals, maintenance_flush_symbol_cache,
              "Flush the symbol cache for each program space.", &cli_lists.maintenancelist);
  watch_objfiles();
}
