// What the words of a line location name: the file tables of a source file name,
// the function symbols and minimal symbols of a function name, and the
// labels of a label name, over every program space or the one asked for.
#include <algorithm>
#include <cstring>
#include <string>
#include <set>

#include "zek/arch/frame.h"
#include "zek/breakpoint/line_location_parser.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/cp_namespace.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"
#include "zek/support/scope_exit.h"
#include "zek/types/types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symtab_search.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

// Turns a name into symbols by offering each match to one shared collect_info, which decides what
// is kept and appends it to the caller's vectors. A function name goes through stages that stop at
// the first one to find anything: the whole name, then methods of the class its scope denotes and
// of the bases, then the same name rewritten through namespace imports. In a list of file tables,
// a null entry means every file of the searched program spaces. The searches switch the current
// program space as they go and do not switch it back, so callers that care must save it.
static const char zek_source_file[] = "zek/linespec";

// A table that lacks any link of the chain counts as belonging to the current program space, so
// the answer for it changes with set_current_program_space.
program_space *symtab_program_space(const symtab *st) {
  if (st && st->compunit && st->compunit->objfile_owner && st->compunit->objfile_owner->pspace)
    return st->compunit->objfile_owner->pspace;
  return current_program_space();
}

namespace {

// The symbols a search keeps; the searcher's collector keeps every one.
struct collect_info {
  linespec_state *state = nullptr;
  // A null element asks for a search of all files, while an empty vector makes
  // add_matching_symbols_to_info search nothing.
  std::vector<symtab *> file_symtabs;
  // Borrowed from the caller and must be set before anything is recorded. Its growth or emptiness
  // is also how the stages tell whether they found something.
  std::vector<block_symbol> *symbols = nullptr;
  std::vector<bound_minimal_symbol> *minimal_symbols = nullptr;
  // When false, symbols that are not functions are dropped unless the state is in list mode.
  bool keep_everything = false;
  // Collecting the distinct classes and namespaces of a scope name.
  bool classes_only = false;

  // Each path returns true, because false would end the block walk in walk_file_blocks. A rejected
  // symbol must not stop the ones after it from being offered.
  bool record_symbol(const block_symbol &bsym) {
    if (classes_only) {
      if (bsym.sym->aclass() != LOC_TYPEDEF || !bsym.sym->sym_type) return true;
      // The typedef is resolved first, so a typedef of a struct counts as a class too. What gets
      // recorded is still the typedef's own symbol.
      int code = TYPE_CODE(check_typedef(bsym.sym->sym_type));
      if (code != TYPE_CODE_STRUCT && code != TYPE_CODE_UNION && code != TYPE_CODE_NAMESPACE)
        return true;
      // lookup_prefix_sym searches two domains with one collector, so a symbol may be offered
      // twice. Identity is by symbol pointer: the same class described in two units has two
      // symbols, and both are kept.
      for (const block_symbol &seen : *symbols)
        if (seen.sym == bsym.sym) return true;
      symbols->push_back(bsym);
      return true;
    }
    // No duplicates are removed on this path, so a symbol reached by two walks is pushed twice.
    if (keep_everything || bsym.sym->aclass() == LOC_BLOCK || (state && state->list_mode))
      symbols->push_back(bsym);
    return true;
  }
};

// The program spaces a search walks.
std::vector<program_space *> searched_program_spaces(program_space *only) {
  // Spaces still executing their startup are left out, which is what lets the searches below
  // assert that the space they work in is past it.
  std::vector<program_space *> out;
  for (program_space *p : all_program_spaces())
    if ((!only || p == only) && !p->executing_startup) out.push_back(p);
  // The current space steps in only when no space exists at all. If spaces exist but all are in
  // startup, the result stays empty and nothing is searched.
  if (out.empty() && !only && all_program_spaces().empty()) out.push_back(current_program_space());
  return out;
}

bool collect_callback(block_symbol found, void *data) {
  return static_cast<collect_info *>(data)->record_symbol(found);
}

// The static block of a unit's primary file table and the blocks around it.
void walk_file_blocks(const compunit_symtab *cu, const lookup_name_info &name, int domain,
                      collect_info *info) {
  // The table must reach as far as the static block; a shorter one would be read past its end by
  // the next line.
  if (!cu->bv || cu->bv->nblocks <= STATIC_BLOCK) return;
  // Climbing through superblock goes outward only, so blocks nested in functions are not visited
  // here. That is why inlined functions need the separate loop in for_each_matching_symtab_block.
  for (const block *b = cu->bv->blocks[STATIC_BLOCK]; b; b = b->superblock)
    if (!iterate_over_block_symbols(b, name, domain, collect_callback, info)) return;
}

void for_each_matching_symtab_block(collect_info *info, const lookup_name_info &name, int domain,
                                    search_domain kind, program_space *search_pspace,
                                    bool include_inline) {
  for (program_space *pspace : searched_program_spaces(search_pspace)) {
    set_current_program_space(pspace);
    for (objfile *of : pspace->objfiles) {
      // This must come before the loop below: the list of units is read only afterwards, so units
      // that the expansion adds are walked as well.
      of->debug_reader()->expand_symtabs_matching(of, nullptr, &name, nullptr, nullptr, kind);
      for (compunit_symtab *cu = of->compunits; cu; cu = cu->next) {
        walk_file_blocks(cu, name, domain, info);
        if (!include_inline || !cu->bv) continue;
        // The table in locals: a recorded symbol may not move it, and the
        // walk over every block stays a load a block.
        block *const *blocks = cu->bv->blocks;
        const int count = cu->bv->nblocks;
        // Starts after the file-level blocks, which walk_file_blocks has already covered. An
        // inlined body is found by the function attached to its block, and is recorded with that
        // block, so each inlined copy gives an entry of its own.
        for (int i = FIRST_LOCAL_BLOCK; i < count; ++i) {
          const block *b = blocks[i];
          // The inline test comes first, so that b->function is handed to the name matcher only
          // for blocks that passed it.
          if (block_is_inlined_function(b) && symbol_name_matches_lookup(b->function, name))
            info->record_symbol({b->function, b});
        }
      }
    }
  }
}

}  // namespace

// The address is written only when the result is true; callers must not read it otherwise. The
// data ifunc type counts as callable because a GNU ifunc symbol resolves to a function.
bool minimal_symbol_is_callable(const bound_minimal_symbol &m, CORE_ADDR *address) {
  switch (m.minsym->type) {
    case mst_text:
    case mst_text_gnu_ifunc:
    case mst_data_gnu_ifunc:
    case mst_file_text:
    case mst_solib_trampoline:
      *address = get_msymbol_address(m.of, m.minsym);
      return true;
    default:
      return false;
  }
}

namespace {

// Lower is better: 0 for global symbols, 1 for file-local ones, 2 for trampolines. If a name has
// an mst_text symbol in a library and an mst_solib_trampoline in the program, the ranks are 0 and
// 2 and only the library's symbol survives search_minimal_symbols.
int minimal_symbol_priority(const minimal_symbol *m) {
  switch (m->type) {
    case mst_file_text:
    case mst_file_data:
    case mst_file_bss:
      return 1;
    case mst_solib_trampoline:
      return 2;
    default:
      return 0;
  }
}

// Every minimal symbol of the objfile the lookup name matches.
template <typename F>
void for_each_minimal_symbol_named(objfile *of, const lookup_name_info &name, F callback) {
  objfile_shared_data *d = of->shared_data;
  if (!d) return;
  // A symbol can match both by linkage name and by demangled name; the set makes sure the callback
  // gets it once.
  std::set<const minimal_symbol *> seen;
  // The bucket narrows the search to one chain, but other names can share it, so the matcher still
  // decides on each entry.
  unsigned bucket = minimal_symbol_name_hash(name.name().c_str()) % MINIMAL_SYMBOL_HASH_SIZE;
  for (minimal_symbol *m = d->msymbol_hash[bucket]; m; m = m->name_chain_next) {
    language lang = msymbol_language(m);
    // A symbol whose language is not settled is matched by the rules of C.
    symbol_name_matcher_ftype matcher =
        symbol_name_matcher_for(language_by_code(lang == language_auto ? language_c : lang), name);
    if (matcher(m->linkage_name, name, nullptr) && seen.insert(m).second) callback(m);
  }
  // Demangled names are matched one by one: a wild name matches any scope.
  // Names that cannot demangle to a match are passed over undemangled.
  if (!d->claimable_names) return;
  const std::string needle(minimal_symbol_name_needle(name.name()));
  auto visit = [&](minimal_symbol &m) {
    // This cheap test stands before the demangling, so that symbols which cannot match are not
    // demangled at all.
    if (!msymbol_may_demangle_to(&m, needle.c_str())) return;
    const char *demangled = msymbol_demangled_name(&m);
    if (!demangled || seen.count(&m)) return;
    symbol_name_matcher_ftype matcher =
        symbol_name_matcher_for(language_by_code(msymbol_language(&m)), name);
    if (matcher(demangled, name, nullptr)) {
      seen.insert(&m);
      callback(&m);
    }
  };
  // An empty needle rules nothing out, so the whole table is visited. Otherwise the table is
  // walked in full only if some name may spell the word.
  if (needle.empty() || msymbols_may_spell(d, needle)) {
    for (minimal_symbol &m : d->msymbols) visit(m);
  } else {
    // No C++ name spells the word: the others, in table order, are all
    // that may match.
    for (uint32_t k : d->unspelled_claimables) visit(d->msymbols[k]);
  }
}

void collect_minimal_symbol(collect_info *info, std::vector<bound_minimal_symbol> *kept,
                            bound_minimal_symbol m, symtab *st) {
  CORE_ADDR address = 0;
  bool callable = minimal_symbol_is_callable(m, &address);
  // With a file table given, a callable symbol stays only if the line table places its address in
  // that very file. Symbols that are not callable have no such test and go on to the check below.
  if (st && callable) {
    symtab_and_line sal = source_line_at_pc_in_section(address, nullptr, 0);
    if (sal.st != st) return;
  }
  // Data symbols are of use only to list mode and to the searcher that keeps everything; a plain
  // function search drops them here.
  if (!callable && !(info->state && info->state->list_mode) && !info->keep_everything) return;
  kept->push_back(m);
}

void search_minimal_symbols(collect_info *info, const lookup_name_info &name,
                            program_space *search_pspace, symtab *st) {
  // Candidates of all spaces are gathered before ranking, so the best rank is chosen across the
  // whole search and not per space: a trampoline in one space is dropped when another space has a
  // global text symbol.
  std::vector<bound_minimal_symbol> kept;
  if (!st) {
    for (program_space *pspace : searched_program_spaces(search_pspace)) {
      set_current_program_space(pspace);
      for (objfile *of : pspace->objfiles)
        for_each_minimal_symbol_named(of, name, [&](minimal_symbol *m) {
          collect_minimal_symbol(info, &kept, {m, of}, nullptr);
        });
    }
  } else {
    program_space *pspace = symtab_program_space(st);
    if (search_pspace && search_pspace != pspace) return;
    objfile *of = st->compunit ? st->compunit->objfile_owner : nullptr;
    // A table with no owning objfile has no minimal symbols to look through.
    if (!of) return;
    set_current_program_space(pspace);
    for_each_minimal_symbol_named(of, name, [&](minimal_symbol *m) {
      collect_minimal_symbol(info, &kept, {m, of}, st);
    });
  }
  // Guards the front() call below, which needs at least one element.
  if (kept.empty()) return;
  // Stable, so symbols of equal rank keep the order in which the objfiles gave them.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const bound_minimal_symbol &a, const bound_minimal_symbol &b) {
                     return minimal_symbol_priority(a.minsym) < minimal_symbol_priority(b.minsym);
                   });
  int best = minimal_symbol_priority(kept.front().minsym);
  for (const bound_minimal_symbol &m : kept) {
    // The list is sorted by rank, so the first symbol of another rank ends the run of the best.
    if (minimal_symbol_priority(m.minsym) != best) break;
    info->minimal_symbols->push_back(m);
  }
}

void add_matching_symbols_to_info(const char *name, symbol_name_match_type match,
                                  search_domain kind, collect_info *info,
                                  program_space *search_pspace) {
  lookup_name_info lookup_name(name, match);
  for (symtab *elt : info->file_symtabs) {
    if (!elt) {
      for_each_matching_symtab_block(info, lookup_name, VAR_DOMAIN, kind, search_pspace, true);
      // Runs even when the block search found symbols, so one function may be in both result
      // lists. Nothing here matches the two up.
      search_minimal_symbols(info, lookup_name, search_pspace, nullptr);
      continue;
    }
    program_space *pspace = symtab_program_space(elt);
    if (search_pspace && search_pspace != pspace) continue;
    zek_assert_as(!pspace->executing_startup, "!SYMTAB_PSPACE (elt)->executing_startup");
    // The vector may already hold results of earlier tables or names, so growth is measured
    // instead of emptiness.
    size_t before = info->symbols->size();
    set_current_program_space(pspace);
    if (elt->compunit) walk_file_blocks(elt->compunit, lookup_name, VAR_DOMAIN, info);
    // Minimal symbols of a single file are a fallback for assembly sources, tried only when the
    // file's own blocks added nothing.
    if (info->symbols->size() == before && elt->lang == language_asm)
      search_minimal_symbols(info, lookup_name, search_pspace, elt);
  }
}

// Space number is compared first, so that symbols of one space are adjacent; find_method depends
// on this to work group by group. Symbols that are not functions, classes among them, are ordered
// within a space by pointer alone.
bool symbol_program_space_less(const block_symbol &a, const block_symbol &b) {
  program_space *pa = symtab_program_space(a.sym->sym_symtab);
  program_space *pb = symtab_program_space(b.sym->sym_symtab);
  if (pa != pb) return pa->number < pb->number;
  // Functions by entry address first, so that the order of the locations
  // does not depend on where the symbols were allocated; the same symbol
  // still sorts together.
  bool fa = a.sym->aclass() == LOC_BLOCK, fb = b.sym->aclass() == LOC_BLOCK;
  if (fa != fb) return fa;
  if (fa) {
    uint64_t ea = block_entry_pc(a.sym->value.blk), eb = block_entry_pc(b.sym->value.blk);
    if (ea != eb) return ea < eb;
  }
  return a.sym < b.sym;
}

// Both vectors grow together: the entry at an index of label_functions is the function that holds
// the label at the same index of result. Any new push must keep them in step.
void find_labels_in_block(const block *b, const block_symbol &function, const char *name,
                          bool completion_mode, std::vector<block_symbol> *result,
                          std::vector<block_symbol> *label_functions) {
  if (completion_mode) {
    // The name is a prefix here, so an empty one has length 0, compares equal to everything and
    // yields all labels of the block.
    size_t len = std::strlen(name);
    for (symbol *sym : block_symbols(b)) {
      if (!symbol_domain_satisfies(sym->lang, sym->domain, LABEL_DOMAIN)) continue;
      const char *n = symbol_search_name(sym);
      int cmp = case_sensitivity == case_sensitive_off ? strncasecmp(n, name, len)
                                                       : std::strncmp(n, name, len);
      if (cmp != 0) continue;
      result->push_back({sym, b});
      label_functions->push_back({function.sym, b});
    }
    return;
  }
  block_symbol label = lookup_symbol_in_scope(name, b, LABEL_DOMAIN);
  if (label.sym && label.sym->aclass() == LOC_LABEL) {
    result->push_back(label);
    label_functions->push_back({function.sym, b});
  }
}

// The classes and namespaces that the scope of a name denotes.
std::vector<block_symbol> lookup_prefix_sym(linespec_state *state,
                                            const std::vector<symtab *> &file_symtabs,
                                            const char *class_name) {
  std::vector<block_symbol> classes;
  // Only gives the collector a valid target; the block walks used below record no minimal symbols.
  std::vector<bound_minimal_symbol> unused;
  collect_info info;
  info.state = state;
  info.symbols = &classes;
  info.minimal_symbols = &unused;
  info.classes_only = true;
  lookup_name_info lookup_name(class_name, symbol_name_match_full);
  for (symtab *elt : file_symtabs) {
    if (!elt) {
      // Both domains are tried because a scope may be recorded as a tag or as an ordinary name.
      // Repeats are dropped by record_symbol.
      for (int domain : {STRUCT_DOMAIN, VAR_DOMAIN})
        for_each_matching_symtab_block(&info, lookup_name, domain, ALL_DOMAIN, state->search_pspace,
                                       false);
      continue;
    }
    program_space *pspace = symtab_program_space(elt);
    zek_assert_as(!pspace->executing_startup, "!SYMTAB_PSPACE (elt)->executing_startup");
    set_current_program_space(pspace);
    if (!elt->compunit) continue;
    for (int domain : {STRUCT_DOMAIN, VAR_DOMAIN})
      walk_file_blocks(elt->compunit, lookup_name, domain, &info);
  }
  return classes;
}

// The physical names of the methods of T that match METHOD, last list and
// last overload first, and T's base classes.
void collect_class_methods(type *t, language lang, const char *method,
                           std::vector<std::string> *names, std::vector<type *> *bases) {
  // An unnamed type contributes no methods, but its base classes are still gathered below.
  if (TYPE_NAME(t)) {
    lookup_name_info lookup_name(method, symbol_name_match_full);
    symbol_name_matcher_ftype matcher =
        symbol_name_matcher_for(language_by_code(lang), lookup_name);
    if (HAVE_CPLUS_STRUCT(t)) {
      for (int i = TYPE_NFN_FIELDS(t) - 1; i >= 0; --i) {
        const fn_fieldlist &list = TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[i];
        if (!list.name || !matcher(list.name, lookup_name, nullptr)) continue;
        // Stubs and overloads without a physical name are skipped, since the later symbol lookup
        // goes by that name.
        for (int j = list.length - 1; j >= 0; --j)
          if (!list.fn_fields[j].is_stub && list.fn_fields[j].physname)
            names->push_back(list.fn_fields[j].physname);
      }
    }
  }
  for (int i = 0; i < type_n_baseclasses(t); ++i) bases->push_back(TYPE_BASECLASS(t, i));
}

// Breadth first: the nearest level of base classes that has the method.
void search_base_class_methods(std::vector<type *> bases, language lang, const char *method,
                               std::vector<std::string> *names) {
  // A level is finished before the result is checked. With D derived from B1 and B2, and both
  // declaring run, both names are returned, and a run in a base of B1 is not looked at.
  while (!bases.empty()) {
    size_t before = names->size();
    std::vector<type *> next;
    for (type *base : bases) collect_class_methods(check_typedef(base), lang, method, names, &next);
    if (names->size() != before) return;
    bases = std::move(next);
  }
}

void find_method(collect_info *info, std::vector<block_symbol> classes, const char *method) {
  // Puts classes of one program space next to each other, which the group_ends test requires.
  std::stable_sort(classes.begin(), classes.end(), symbol_program_space_less);
  std::vector<std::string> names;
  std::vector<type *> bases;
  // The size of names when the previous space was finished. If the first space gave 2 names, this
  // is 2; when the second space's classes add none, the size is still 2, and that sends the search
  // to their bases.
  size_t last_group_end = 0;
  for (size_t i = 0; i < classes.size(); ++i) {
    symbol *sym = classes[i].sym;
    program_space *pspace = symtab_program_space(sym->sym_symtab);
    zek_assert_as(!pspace->executing_startup, "!pspace->executing_startup");
    set_current_program_space(pspace);
    collect_class_methods(check_typedef(sym->sym_type), sym->lang, method, &names, &bases);
    // The last class is tested first, so classes[i + 1] is not read past the end.
    bool group_ends =
        i + 1 == classes.size() || symtab_program_space(classes[i + 1].sym->sym_symtab) != pspace;
    if (!group_ends) continue;
    if (names.size() == last_group_end) search_base_class_methods(bases, sym->lang, method, &names);
    for (const std::string &name : names)
      add_matching_symbols_to_info(name.c_str(), symbol_name_match_full, FUNCTIONS_DOMAIN, info,
                                   pspace);
    // Without this, the next space would search base types gathered from this one.
    bases.clear();
    last_group_end = names.size();
  }
}

// Bounds the names tried through namespaces that import others.
constexpr int max_import_rewrites = 4;

bool scope_is_a_namespace(const std::vector<block_symbol> &scopes) {
  for (const block_symbol &c : scopes)
    if (c.sym->sym_type && TYPE_CODE(check_typedef(c.sym->sym_type)) == TYPE_CODE_NAMESPACE)
      return true;
  return false;
}

void find_candidates_named(linespec_state *state, const std::vector<symtab *> &file_symtabs,
                           const char *name, symbol_name_match_type match_type, collect_info *info,
                           int depth) {
  std::vector<block_symbol> *symbols = info->symbols;
  std::vector<bound_minimal_symbol> *minimal_symbols = info->minimal_symbols;
  // The stages below test the result vectors for emptiness, so the caller's vectors have to be
  // empty on entry; earlier contents would pass for a match and end the search here.
  add_matching_symbols_to_info(name, match_type, FUNCTIONS_DOMAIN, info, state->search_pspace);
  if (!symbols->empty() || !minimal_symbols->empty()) return;

  // CLASS::METHOD where the method may come from a base class.
  const char *last = nullptr;
  // Finds the last scope operator. For ns::C::run it ends at the second one, so the class is ns::C
  // and the method, two characters on, is run.
  for (const char *p = find_top_level_scope_operator(name); p;
       p = find_top_level_scope_operator(p + 2))
    last = p;
  if (!last) return;
  std::string class_name(name, static_cast<size_t>(last - name));
  std::vector<block_symbol> classes = lookup_prefix_sym(state, file_symtabs, class_name.c_str());
  if (!classes.empty()) {
    // Must be asked before the next line, which moves classes away.
    bool scope_is_namespace = scope_is_a_namespace(classes);
    find_method(info, std::move(classes), last + 2);
    // A class that exists but lacks the method ends the search; only a namespace can gain members
    // through imports.
    if (!symbols->empty() || !minimal_symbols->empty() || !scope_is_namespace) return;
  }
  if (depth >= max_import_rewrites) return;
  // A namespace of the name that imports another (an inline namespace,
  // say) has that one's members as its own: the name is tried again with
  // the imported namespace in place of the importing one, at each scope
  // of the name from the innermost out.
  std::vector<const char *> scopes;
  for (const char *p = find_top_level_scope_operator(name); p;
       p = find_top_level_scope_operator(p + 2))
    scopes.push_back(p);
  for (auto at = scopes.rbegin(); at != scopes.rend(); ++at) {
    std::string scope(name, static_cast<size_t>(*at - name));
    // The innermost scope was looked up above, and either found nothing or proved to be a
    // namespace, so it is not checked again. Outer scopes must be namespaces to be rewritten.
    if (*at != last && !scope_is_a_namespace(lookup_prefix_sym(state, file_symtabs, scope.c_str())))
      continue;
    // The text from the operator on is joined to the imported name: if lib imports lib::v1, then
    // lib::make is retried as lib::v1::make. The first import that yields a result wins.
    for (const std::string &source : cp_namespace_imports(scope.c_str())) {
      find_candidates_named(state, file_symtabs, (source + *at).c_str(), match_type, info,
                            depth + 1);
      if (!symbols->empty() || !minimal_symbols->empty()) return;
    }
  }
}

}  // namespace

void find_function_candidates(linespec_state *state, const std::vector<symtab *> &file_symtabs,
                              const char *name, symbol_name_match_type match_type,
                              std::vector<block_symbol> *symbols,
                              std::vector<bound_minimal_symbol> *minimal_symbols) {
  // Has to stay alive to the end of the function, since name may point into it. An empty result
  // leaves the name as typed.
  std::string canonical = cp_canonical_name_string(name);
  if (!canonical.empty()) name = canonical.c_str();
  // A Rust instance written f::<T> is the function named f<T>.
  std::string instance;
  if (state->language && state->language->la_language == language_rust &&
      std::strstr(name, "::<")) {
    instance = name;
    // Each pass drops the two colons and keeps the bracket, so f::<g::<u8>> becomes f<g::<u8>> and
    // then f<g<u8>>. The text shrinks every time, so the loop ends.
    for (size_t at; (at = instance.find("::<")) != std::string::npos;) instance.erase(at, 2);
    name = instance.c_str();
  }
  collect_info info;
  info.state = state;
  info.file_symtabs = file_symtabs;
  info.symbols = symbols;
  info.minimal_symbols = minimal_symbols;
  // No Objective-C methods are known, so the name is searched as it is.
  find_candidates_named(state, file_symtabs, name, match_type, &info, 0);
}

std::vector<block_symbol> find_label_candidates(linespec_state *state,
                                                const std::vector<block_symbol> *functions,
                                                std::vector<block_symbol> *label_functions,
                                                const char *name, bool completion_mode) {
  std::vector<block_symbol> result;
  // Without a function list, labels are sought in the function around the selected frame; with
  // one, in each listed function.
  if (!functions) {
    set_current_program_space(state->pspace);
    const block *b = nullptr;
    {
      // Selecting a frame may change the current language. The guard restores it if an exception
      // leaves this scope; on the normal path it is released and the language is reset only if it
      // did change.
      const language_defn *saved = current_language();
      scope_exit restore_on_error([saved] { select_language(saved->la_language); });
      b = selected_frame_block(nullptr);
      restore_on_error.release();
      if (current_language() != saved) select_language(saved->la_language);
    }
    while (b && !b->function) b = b->superblock;
    // No enclosing function block means there is nowhere to look, and the empty result says so
    // without an error.
    if (!b) return result;
    find_labels_in_block(b, {b->function, b}, name, completion_mode, &result, label_functions);
    return result;
  }
  for (const block_symbol &f : *functions) {
    // value.blk is read only for symbols of class LOC_BLOCK, so anything else in the list is
    // passed over.
    if (!f.sym || f.sym->aclass() != LOC_BLOCK) continue;
    set_current_program_space(symtab_program_space(f.sym->sym_symtab));
    find_labels_in_block(f.sym->value.blk, f, name, completion_mode, &result, label_functions);
  }
  return result;
}

std::vector<symtab *> gather_symtabs_for_file_name(const char *name, program_space *search_pspace) {
  std::vector<symtab *> result;
  std::set<symtab *> seen;
  for (program_space *pspace : searched_program_spaces(search_pspace)) {
    set_current_program_space(pspace);
    // Returning false keeps the iteration going. A table reached more than once is listed at its
    // first place only.
    iterate_over_symtabs(name, [&](symtab *st) {
      if (seen.insert(st).second) result.push_back(st);
      return false;
    });
  }
  return result;
}

std::vector<symtab *> symtabs_for_file_name(const char *name, program_space *search_pspace) {
  std::vector<symtab *> result = gather_symtabs_for_file_name(name, search_pspace);
  // An empty result does not reach the caller: it becomes a not-found error, whose text depends on
  // whether any objfile has symbols.
  if (result.empty()) {
    if (any_objfile_has_full_symbols() || any_objfile_has_partial_symbols())
      raise_error_with_code(ERRCODE_NOT_FOUND, "No source file named %s.", name);
    raise_error_with_code(ERRCODE_NOT_FOUND,
                          "No symbol table is loaded.  Use the \"file\" command.");
  }
  return result;
}

void symbol_searcher::search_all_matching_symbols(const char *name, const language_defn *language,
                                                  search_domain domain,
                                                  std::vector<symtab *> *symtabs,
                                                  program_space *search_pspace) {
  linespec_state state;
  state.language = language;
  collect_info info;
  info.state = &state;
  info.keep_everything = true;
  // No list means one null entry, and so a search of all files. An empty list passed in would
  // search nothing.
  info.file_symtabs = symtabs ? *symtabs : std::vector<symtab *>{nullptr};
  info.symbols = &symbols;
  info.minimal_symbols = &minimal_symbols;
  // This is a single wild-match pass; the stages for base classes and imports belong to
  // find_function_candidates and are not run here.
  add_matching_symbols_to_info(name, symbol_name_match_wild, domain, &info, search_pspace);
}

void sort_function_symbols(std::vector<block_symbol> *symbols) {
  std::stable_sort(symbols->begin(), symbols->end(), symbol_program_space_less);
}
