// The quick functions of objfiles read through a name index: candidate
// units come from the loaded .zek_index or .debug_names (or, in read-now
// mode, every unit is expanded already), are expanded once, and the
// generic lookup code then looks in the compunits they gave.
#include "zek/dwarf/index_quick.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <unordered_set>

#include "libmoru/dwarf_constants.h"
#include "libmoru/strutil.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/index_names.h"
#include "zek/dwarf/index_zek.h"
#include "zek/dwarf/expand.h"
#include "zek/dwarf/line_header.h"
#include "zek/dwarf/line_program.h"
#include "zek/dwarf/read.h"
#include "zek/dwarf/units.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/warnings.h"
#include "zek/symtab/addrmap.h"
#include "zek/symtab/block.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zeksupport/print_utils.h"
#include "zeksupport/symbol_compare.h"

namespace {

// Answers symbol, file-name and pc queries on an objfile by first finding candidate units and then
// reading their full symbols. Two constant reader objects differ in a single flag, which routes
// name lookups to the .debug_names or the .zek_index functions; the remaining queries share one
// path. Expansion goes through dw2_instantiate_symtab, which keeps the compunit in the unit's
// quick data, so asking again is cheap. File queries get their names from dw2_get_file_names,
// whose tables are shared by units with the same line table offset. give_units_quick_data has to
// run before them, as it creates the store for those tables.
constexpr char zek_source_file[] = "zek/dwarf-index-quick";

// Null and the empty string both count as not absolute, so callers can pass a missing attribute
// straight in.
bool is_absolute(const char *path) { return path != nullptr && path[0] == '/'; }

// "/usr" and "/usr/" both give "/usr/a.c" for "a.c". An empty dir adds no separator, so the name
// comes back unchanged rather than turning absolute.
std::string join_path(const char *dir, const char *name) {
  std::string text(dir);
  if (!text.empty() && text.back() != '/') text += '/';
  return text + name;
}

// The assertion lets callers use the result without a null check. It holds for objfiles read
// through an index and in read-now mode, but not for an objfile whose state lacks using_index.
dwarf2_per_objfile *state_of(objfile *of) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  zek_assert_as(state != nullptr && state->using_index, "dwarf2_per_objfile->using_index");
  return state;
}

// Compile units and type units share one numbering, compile units first: with 10 compile units and
// 3 type units the valid indexes are 0 to 12.
size_t unit_count(const dwarf2_per_objfile *state) {
  return state->all_comp_units.size() + state->all_type_units.size();
}

// True also for a unit whose expansion was tried and failed, because the flag is set before the
// reading starts.
bool unit_expanded(const dwarf2_per_objfile *state, size_t index) {
  return unit_quick(state->get_cutu(static_cast<int>(index)))->expanded;
}

// The index numbers type units from 0 in their own list, so they are shifted past the compile
// units: with 10 compile units, type unit 2 becomes 12.
size_t debug_names_unit_index(const dwarf2_per_objfile *state, const debug_names_unit &u) {
  return u.is_type_unit ? state->all_comp_units.size() + u.index : u.index;
}

// Any value other than GLOBAL_BLOCK is taken as the static block, so callers must not pass the
// number of a nested block.
index_block block_of(int block_index) {
  return block_index == GLOBAL_BLOCK ? index_block::global : index_block::static_block;
}

// The unit's compunit when its block of the index holds the name: an exact
// (non-opaque) match answers, an opaque one is only a fallback.
compunit_symtab *symbol_in_unit(dwarf2_per_cu_data *unit, int block_index, const char *name,
                                int domain, const std::function<bool(symbol *)> &matches,
                                compunit_symtab **fallback) {
  compunit_symtab *cust = dw2_instantiate_symtab(unit, false);
  // A unit can expand to nothing; it is passed over so that the caller goes on to its next
  // candidate.
  if (cust == nullptr || cust->bv == nullptr) return nullptr;
  symbol *opaque = nullptr;
  symbol *sym = block_find_symbol(cust->bv->blocks[block_index], name, domain,
                                  block_match_non_opaque_type_preferred, &opaque);
  // The caller's own comparison has the last word on what the block search found, since the two
  // indexes compare names differently.
  if (sym != nullptr && matches(sym)) return cust;
  // A later opaque match overwrites an earlier one, so after a full walk the caller holds the last
  // such unit.
  if (opaque != nullptr && matches(opaque)) *fallback = cust;
  return nullptr;
}

compunit_symtab *zek_index_lookup_symbol(objfile *of, int block_index, const char *name,
                                         int domain) {
  dwarf2_per_objfile *state = state_of(of);
  // Without an index, as in read-now mode, there is nothing to ask: the units are expanded already
  // and the generic lookup searches their compunits.
  if (!state->loaded_zek_index) return nullptr;
  lookup_name_info lookup(name, symbol_name_match_full);
  auto matches = [&](symbol *sym) { return symbol_name_matches_lookup(sym, lookup); };
  // Read units are candidates too: the index's order, not what was read
  // before, picks among units that define the name.
  zek_index_symbol_iterator it(state->loaded_zek_index.get(), state->all_comp_units.size(),
                               state->all_type_units.size(), objfile_name(of), nullptr,
                               block_of(block_index), domain, name);
  // Used once the iterator has run dry, so that an opaque type in an early unit does not hide the
  // full definition in a later one.
  compunit_symtab *fallback = nullptr;
  while (std::optional<size_t> u = it.next())
    if (compunit_symtab *found = symbol_in_unit(state->get_cutu(static_cast<int>(*u)), block_index,
                                                name, domain, matches, &fallback))
      return found;
  return fallback;
}

// SKIP_READ leaves out the units already expanded.
debug_names_iterator names_iterator(dwarf2_per_objfile *state, const char *name, index_block block,
                                    int domain, int search, bool skip_read = true) {
  // Dereferenced without a check, so callers test loaded_debug_names first. The iterator keeps a
  // reference to this map and must not outlive it.
  const mapped_debug_names &map = *state->loaded_debug_names;
  // Stays empty when read units are wanted too; the iterator then has no test to leave a unit out
  // by.
  debug_names_iterator::expanded_fn expanded;
  if (skip_read)
    expanded = [state](const debug_names_unit &u) {
      // The state pointer is captured by value because the iterator carrying this function
      // outlives the call.
      return unit_expanded(state, debug_names_unit_index(state, u));
    };
  return debug_names_iterator(map, find_debug_names_entries(map, name), std::move(expanded), block,
                              domain, search);
}

compunit_symtab *debug_names_lookup_symbol(objfile *of, int block_index, const char *name,
                                           int domain) {
  dwarf2_per_objfile *state = state_of(of);
  if (!state->loaded_debug_names) return nullptr;
  auto matches = [&](symbol *sym) {
    return compare_ignoring_whitespace(symbol_search_name(sym), name) == 0;
  };
  // Read units are candidates too, as for the other index.
  debug_names_iterator it =
      names_iterator(state, name, block_of(block_index), domain, index_all_domain, false);
  compunit_symtab *fallback = nullptr;
  while (std::optional<debug_names_unit> u = it.next()) {
    // The entry's unit number is relative to its own list and has to be converted before get_cutu,
    // which takes the joint numbering.
    dwarf2_per_cu_data *unit = state->get_cutu(static_cast<int>(debug_names_unit_index(state, *u)));
    if (compunit_symtab *found =
            symbol_in_unit(unit, block_index, name, domain, matches, &fallback))
      return found;
  }
  // Null when no unit matched at all; otherwise the unit whose match was opaque.
  return fallback;
}

// Answers without looking at the objfile, so it holds before any unit has been expanded.
int index_has_symbols(objfile *) { return 1; }

// Empties the resolved paths in place. An empty string is what real_path_of takes as "not resolved
// yet", so the next request goes to the disk again. The vectors keep their size, staying parallel
// to the names, and the names themselves are untouched, which matters because reported_file_names
// holds pointers into them.
void index_forget_cached_source_info(objfile *of) {
  dwarf2_per_objfile *state = state_of(of);
  if (!state->file_names_by_line_table) return;
  for (auto &[offset, names] : state->file_names_by_line_table->by_line_offset)
    for (std::string &path : names->real_paths) path.clear();
}

void index_print_stats(objfile *of) {
  dwarf2_per_objfile *state = state_of(of);
  int total = static_cast<int>(unit_count(state));
  // Counted over compile and type units alike. A unit that failed to expand counts as read.
  int unread = 0;
  for (size_t i = 0; i < unit_count(state); ++i)
    if (!unit_expanded(state, i)) ++unread;
  printf_paged(zek_stdout, "  Number of read CUs: %d\n", total - unread);
  printf_paged(zek_stdout, "  Number of unread CUs: %d\n", unread);
}

void zek_index_dump(objfile *of) {
  dwarf2_per_objfile *state = state_of(of);
  puts_paged(".zek_index:", zek_stdout);
  // The flag in the reader says which index it stands for, not that one was loaded; a null pointer
  // here is the read-now case.
  if (state->loaded_zek_index)
    printf_paged(zek_stdout, " version %d\n", static_cast<int>(state->loaded_zek_index->version));
  else
    puts_paged(" faked for \"readnow\"\n", zek_stdout);
  puts_paged("\n", zek_stdout);
}

void debug_names_dump(objfile *of) {
  dwarf2_per_objfile *state = state_of(of);
  puts_paged(".debug_names:", zek_stdout);
  puts_paged(state->loaded_debug_names ? " exists\n" : " faked for \"readnow\"\n", zek_stdout);
  puts_paged("\n", zek_stdout);
}

// Works by its side effect: the compunits that become available are the result. Units expanded
// earlier are filtered out by the predicate, as expanding them again would add nothing.
void zek_index_expand_symtabs_for_function(objfile *of, const char *name) {
  dwarf2_per_objfile *state = state_of(of);
  if (!state->loaded_zek_index) return;
  zek_index_symbol_iterator it(
      state->loaded_zek_index.get(), state->all_comp_units.size(), state->all_type_units.size(),
      objfile_name(of), [state](size_t u) { return unit_expanded(state, u); }, index_block::any,
      index_var_domain, name);
  while (std::optional<size_t> u = it.next())
    dw2_instantiate_symtab(state->get_cutu(static_cast<int>(*u)), false);
}

void debug_names_expand_symtabs_for_function(objfile *of, const char *name) {
  dwarf2_per_objfile *state = state_of(of);
  if (!state->loaded_debug_names) return;
  // skip_read is left at its default of true, so units already expanded are not offered again.
  debug_names_iterator it =
      names_iterator(state, name, index_block::any, index_var_domain, index_all_domain);
  while (std::optional<debug_names_unit> u = it.next())
    dw2_instantiate_symtab(state->get_cutu(static_cast<int>(debug_names_unit_index(state, *u))),
                           false);
}

void index_expand_all_symtabs(objfile *of) {
  dwarf2_per_objfile *state = state_of(of);
  // The count is taken anew in each round, so units appended to the lists during expansion would
  // be visited as well. Passing true for skip_partial sets this walk apart from the lookups, which
  // expand the very unit they were given.
  for (size_t i = 0; i < unit_count(state); ++i)
    dw2_instantiate_symtab(state->get_cutu(static_cast<int>(i)), true);
}

// Compares the names as the line table gives them, joined with their directories, and resolves no
// real path, so it does not find a file through a symbolic link.
void index_expand_symtabs_with_fullname(objfile *of, const char *fullname) {
  dwarf2_per_objfile *state = state_of(of);
  // Type units are left out of the walk: dw2_get_file_names asserts that it is not given one.
  for (dwarf2_per_cu_data *unit : state->all_comp_units) {
    if (unit_quick(unit)->expanded) continue;
    quick_file_names *names = dw2_get_file_names(unit);
    if (names == nullptr) continue;
    for (const std::string &name : names->names)
      if (file_name_compare(name.c_str(), fullname) == 0) {
        dw2_instantiate_symtab(unit, false);
        // One matching name is enough, since the whole unit is expanded at once.
        break;
      }
  }
}

// The first compunit, the unit's own or one of its includes', whose blocks
// cover the pc.
compunit_symtab *compunit_covering(compunit_symtab *cust, uint64_t pc) {
  // Accepting null lets the caller pass the result of an expansion that gave nothing. The walk is
  // depth first: the compunit's own blocks, then each entry of the null-terminated include list
  // with its own includes.
  if (cust == nullptr) return nullptr;
  if (cust->bv != nullptr && blockvector_covers_pc(cust->bv, pc)) return cust;
  if (cust->includes != nullptr)
    for (compunit_symtab **inc = cust->includes; *inc != nullptr; ++inc)
      if (compunit_symtab *found = compunit_covering(*inc, pc)) return found;
  return nullptr;
}

compunit_symtab *index_find_pc_sect_compunit_symtab(objfile *of, bound_minimal_symbol, uint64_t pc,
                                                    obj_section *, int warn_if_readin) {
  dwarf2_per_objfile *state = state_of(of);
  if (!of->partial_symtabs || !of->partial_symtabs->psymtabs_addrmap) return nullptr;
  // The address map holds addresses as they stand in the file, while pc is a run-time address:
  // with a text offset of 0x1000, pc 0x1450 is looked up as 0x450. The later block test takes the
  // unshifted pc.
  uint64_t base = objfile_section_offset(of, of->sect_index_text);
  auto *unit = static_cast<dwarf2_per_cu_data *>(
      addrmap_find(of->partial_symtabs->psymtabs_addrmap, pc - base));
  // An address without an entry finds nothing, and so does an entry whose unit belongs to another
  // state.
  if (unit == nullptr || unit->per_objfile != state) return nullptr;
  unit_quick_data *quick = unit_quick(unit);
  // Has to be taken before the instantiation below, which sets the flag; read afterwards it would
  // be true in every case.
  bool was_expanded = quick->expanded;
  // An index whose address area names a unit that does not cover the pc
  // finds nothing, rather than failing an assertion on the file's word.
  compunit_symtab *found = compunit_covering(dw2_instantiate_symtab(unit, false), pc);
  // A unit read before that still lacks the pc is damaged (it could not
  // be read, or its ranges say more than its DIEs): said once for it.
  if (warn_if_readin && was_expanded && found == nullptr && !quick->pc_miss_reported) {
    // Remembered in the unit's quick data, so repeated lookups in the same bad range complain a
    // single time.
    quick->pc_miss_reported = true;
    complaint("unit at %s covers pc %s but has no symbols there [in module %s]",
              prefixed_hex_string(unit->sect_off), address_string(pc), objfile_name(of));
  }
  return found;
}

symtab *index_find_last_source_symtab(objfile *of) {
  dwarf2_per_objfile *state = state_of(of);
  // Calling back() on an empty vector is undefined, so an objfile without compile units is
  // answered first. "Last" means last in list order, and that unit is expanded if it was not yet.
  if (state->all_comp_units.empty()) return nullptr;
  compunit_symtab *cust = dw2_instantiate_symtab(state->all_comp_units.back(), false);
  return cust ? compunit_primary_filetab(cust) : nullptr;
}

// Expands the unit and visits the file tables of the compunits it added;
// true when the callback stopped.
bool expand_and_visit(objfile *of, dwarf2_per_cu_data *unit, const char *name,
                      const char *real_path, const quick_symtab_callback &callback) {
  // A unit expanded earlier adds no compunits now, so there would be nothing new to visit.
  if (unit_quick(unit)->expanded) return false;
  // New compunits go in at the head of the list, so the old head marks where they end: if the list
  // was C, B and becomes A, C, B, the visit covers A alone. When the expansion adds nothing, both
  // ends are equal and the callback is not run.
  compunit_symtab *before = of->compunits;
  dw2_instantiate_symtab(unit, false);
  return iterate_over_some_symtabs(name, real_path, of->compunits, before, callback);
}

bool index_map_symtabs_matching_filename(objfile *of, const char *name, const char *real_path,
                                         const quick_symtab_callback &callback) {
  dwarf2_per_objfile *state = state_of(of);
  const char *name_base = path_basename(name);
  for (dwarf2_per_cu_data *unit : state->all_comp_units) {
    if (unit_quick(unit)->expanded) continue;
    quick_file_names *names = dw2_get_file_names(unit);
    if (names == nullptr) continue;
    // Walked by position because real_path_of needs the same index into the parallel vector of
    // resolved paths.
    for (size_t j = 0; j < names->names.size(); ++j) {
      const char *file = names->names[j].c_str();
      // The cheap test comes first, on the name as recorded, without touching the disk.
      bool applies = file_name_ends_with_path(file, name);
      if (!applies) {
        // Real paths touch the disk: only for files that can match.
        if (!basenames_may_differ && file_name_compare(path_basename(file), name_base) != 0)
          continue;
        const std::string &real = real_path_of(names, j);
        applies = file_name_ends_with_path(real.c_str(), name);
        if (!applies && real_path != nullptr) {
          // The comparison of whole real paths makes sense for an absolute search name alone, so a
          // caller that passes real_path must pass an absolute name with it.
          zek_assert_as(is_absolute(real_path), "IS_ABSOLUTE_PATH (real_path)");
          zek_assert_as(is_absolute(name), "IS_ABSOLUTE_PATH (name)");
          applies = file_name_compare(real.c_str(), real_path) == 0;
        }
      }
      if (!applies) continue;
      if (expand_and_visit(of, unit, name, real_path, callback)) return true;
      // The unit is expanded now: its other names have nothing more.
      break;
    }
  }
  return false;
}

// Expands a candidate the file matcher left marked (every one without a
// matcher) and tells the notifier when this call expanded it.
void expand_matching_unit(dwarf2_per_cu_data *unit, const quick_file_matcher *file_matcher,
                          const quick_expansion_notifier *notify) {
  unit_quick_data *quick = unit_quick(unit);
  // The mark belongs to the current query, so with a matcher mark_units_by_file has to run before
  // any unit comes here.
  if (file_matcher != nullptr && !quick->mark) return;
  // An index can name the same unit for many symbols. Comparing the flag before and after means
  // that the notifier hears of the unit once, from the call that did the reading. The compunit it
  // gets can be null, as a failed expansion sets the flag too.
  bool was_expanded = quick->expanded;
  compunit_symtab *cust = dw2_instantiate_symtab(unit, false);
  if (notify != nullptr && !was_expanded && quick->expanded) (*notify)(cust);
}

// Marks the compile units with a file the matcher accepts; units sharing
// a line table share the verdict.
void mark_units_by_file(dwarf2_per_objfile *state, const quick_file_matcher &matcher) {
  // Verdicts are keyed by the address of the name table. Units with one line table offset point to
  // the same table, so its files are put to the matcher a single time.
  std::unordered_set<const quick_file_names *> found, not_found;
  for (dwarf2_per_cu_data *unit : state->all_comp_units) {
    check_quit();
    unit_quick_data *quick = unit_quick(unit);
    // Cleared before the test for expanded units, so no mark from an earlier query survives.
    // Expanded units stay unmarked, having nothing left to expand.
    quick->mark = false;
    if (quick->expanded) continue;
    quick_file_names *names = dw2_get_file_names(unit);
    if (names == nullptr || not_found.count(names)) continue;
    if (found.count(names)) {
      quick->mark = true;
      continue;
    }
    for (size_t j = 0; j < names->names.size() && !quick->mark; ++j) {
      const char *file = names->names[j].c_str();
      if (matcher(file, false)) {
        quick->mark = true;
        break;
      }
      // The second argument tells the matcher that it is given a bare file name. When bare names
      // settle the matter, a refusal here saves resolving the real path on disk.
      if (!basenames_may_differ && !matcher(path_basename(file), true)) continue;
      if (matcher(real_path_of(names, j).c_str(), false)) quick->mark = true;
    }
    (quick->mark ? found : not_found).insert(names);
  }
}

// Every name slot of the index whose name matches the lookup name (in any
// language's way) and the symbol matcher, ascending and once each; the
// callback ends the walk by returning false.
void expand_matching_symbol(mapped_index_base &index, const lookup_name_info &lookup_name_in,
                            const quick_symbol_matcher *symbol_matcher,
                            const std::function<bool(uint32_t)> &per_name) {
  lookup_name_info lookup(lookup_name_in.name(), lookup_name_in.match_type(),
                          lookup_name_in.completion_mode(), true);
  // Built at the first search and kept in the index, so later searches pay nothing. The bounds
  // below are positions in this table.
  if (!index.name_components_built) index.build_name_components();
  // Languages that share both the matcher function and the form of the name would select the same
  // slots, so one pass serves them all. The form is part of the key because one matcher can be
  // given different forms.
  std::vector<std::pair<symbol_name_matcher_ftype, std::string>> seen;
  std::vector<uint32_t> matched;
  for (int code = 0; code < nr_languages; ++code) {
    language lang = static_cast<language>(code);
    symbol_name_matcher_ftype matcher = symbol_name_matcher_for(language_by_code(lang), lookup);
    const std::string &form = lookup.language_lookup_name(lang);
    std::pair<symbol_name_matcher_ftype, std::string> key{matcher, form};
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    // A half-open range of candidates: the matcher below still decides on each, and an empty range
    // skips the loop.
    auto [first, last] = index.name_components_bounds(form, lookup.completion_mode());
    for (size_t i = first; i < last; ++i) {
      uint32_t slot = index.name_components[i].idx;
      const char *name = index.name_in_slot(slot);
      // The matcher is given the slot's full name, although the range was found by a component of
      // it.
      if (name == nullptr || !matcher(name, lookup, nullptr)) continue;
      if (symbol_matcher != nullptr && !(*symbol_matcher)(name)) continue;
      matched.push_back(slot);
    }
  }
  // A slot can be collected more than once, through several components or languages. unique drops
  // adjacent repeats alone, so the sort has to come first: 7, 3, 7 becomes 3, 7, 7 and then 3, 7.
  std::sort(matched.begin(), matched.end());
  matched.erase(std::unique(matched.begin(), matched.end()), matched.end());
  // Callbacks start after the matching is complete, so units expanded by them cannot disturb the
  // walk over the name components.
  for (uint32_t slot : matched)
    if (!per_name(slot)) return;
}

void zek_index_expand_symtabs_matching(objfile *of, const quick_file_matcher *file_matcher,
                                       const lookup_name_info *name,
                                       const quick_symbol_matcher *symbol_matcher,
                                       const quick_expansion_notifier *notify, int kind) {
  dwarf2_per_objfile *state = state_of(of);
  if (!state->loaded_zek_index) return;
  // Has to come before the symbol walk, since expand_matching_unit reads the marks as each
  // candidate arrives.
  if (file_matcher != nullptr) mark_units_by_file(state, *file_matcher);
  mapped_index &index = *state->loaded_zek_index;
  // A null name means that every symbol is wanted, leaving the selection to the two matchers and
  // the kind.
  const lookup_name_info &lookup = name ? *name : lookup_name_info::match_everything();
  expand_matching_symbol(index, lookup, symbol_matcher, [&](uint32_t slot) {
    // A slot without a vector contributes no units, and the walk goes on.
    if (std::optional<zek_index_cu_vector> vec = zek_index_slot_vector(index, slot))
      zek_index_units_for_search(
          index, *vec, kind, unit_count(state), objfile_name(of), [&](size_t u) {
            expand_matching_unit(state->get_cutu(static_cast<int>(u)), file_matcher, notify);
          });
    return true;
  });
}

void debug_names_expand_symtabs_matching(objfile *of, const quick_file_matcher *file_matcher,
                                         const lookup_name_info *name,
                                         const quick_symbol_matcher *symbol_matcher,
                                         const quick_expansion_notifier *notify, int kind) {
  dwarf2_per_objfile *state = state_of(of);
  if (!state->loaded_debug_names) return;
  if (file_matcher != nullptr) mark_units_by_file(state, *file_matcher);
  mapped_debug_names &map = *state->loaded_debug_names;
  const lookup_name_info &lookup = name ? *name : lookup_name_info::match_everything();
  expand_matching_symbol(map, lookup, symbol_matcher, [&](uint32_t slot) {
    // The slot is known already, so its entries are found by name index, without hashing. No
    // predicate is given, so expanded units come up too; expand_matching_unit recognises them and
    // does not notify.
    debug_names_iterator it(map, find_debug_names_entries_by_index(map, slot), nullptr,
                            index_block::any, index_undef_domain, kind);
    while (std::optional<debug_names_unit> u = it.next())
      expand_matching_unit(state->get_cutu(static_cast<int>(debug_names_unit_index(state, *u))),
                           file_matcher, notify);
    return true;
  });
}

void zek_index_map_matching_symbols(objfile *, const lookup_name_info &, int, int,
                                    const quick_block_symbol_callback &,
                                    int (*)(const char *, const char *)) {}

// Runs in two phases: the index is used to expand the units that hold a matching name, then the
// chosen block of every expanded compile unit is searched. The second phase therefore also reports
// symbols from units that were expanded long before this call.
void debug_names_map_matching_symbols(objfile *of, const lookup_name_info &name, int domain,
                                      int global, const quick_block_symbol_callback &callback,
                                      int (*ordered_compare)(const char *, const char *)) {
  dwarf2_per_objfile *state = state_of(of);
  if (!state->loaded_debug_names) return;
  mapped_debug_names &map = *state->loaded_debug_names;
  index_block block = global ? index_block::global : index_block::static_block;
  // Without a comparison function each name the lookup matched is accepted; otherwise the index
  // name must also compare equal to the Ada form of the lookup name.
  quick_symbol_matcher accept = [&](const char *index_name) {
    return ordered_compare == nullptr ||
           ordered_compare(index_name, name.language_lookup_name(language_ada).c_str()) == 0;
  };
  expand_matching_symbol(map, name, &accept, [&](uint32_t slot) {
    debug_names_iterator it(map, find_debug_names_entries_by_index(map, slot), nullptr, block,
                            domain, index_all_domain);
    while (std::optional<debug_names_unit> u = it.next())
      dw2_instantiate_symtab(state->get_cutu(static_cast<int>(debug_names_unit_index(state, *u))),
                             false);
    return true;
  });
  int which = global ? GLOBAL_BLOCK : STATIC_BLOCK;
  for (dwarf2_per_cu_data *unit : state->all_comp_units) {
    // Reads the stored compunit instead of instantiating, so units that are not expanded stay
    // unread.
    compunit_symtab *cust = unit_quick(unit)->compunit;
    if (cust == nullptr || cust->bv == nullptr) continue;
    // The block walker takes a function and a void pointer, so the lambda captures nothing and the
    // callback travels through data. The const cast away here is put back inside the lambda, and
    // nothing is written through the pointer.
    bool go_on = iterate_over_block_symbols(
        cust->bv->blocks[which], name, domain,
        [](block_symbol found, void *data) {
          return (*static_cast<const quick_block_symbol_callback *>(data))(found.sym, found.blk);
        },
        const_cast<void *>(static_cast<const void *>(&callback)));
    // A false from the callback ends the walk over all units, not just over this block.
    if (!go_on) return;
  }
}

// The names of the units not expanded when first asked, kept for the
// objfile's life.
void fill_reported_file_names(dwarf2_per_objfile *state) {
  // Seeded with the tables of expanded units, so an unexpanded unit that shares its line table
  // with an expanded one adds no names.
  std::unordered_set<const quick_file_names *> taken;
  for (dwarf2_per_cu_data *unit : state->all_comp_units)
    if (unit_quick(unit)->expanded && unit_quick(unit)->file_names != nullptr)
      taken.insert(unit_quick(unit)->file_names);
  // Filled in place through the reference. The optional is set from here on, even if no name is
  // found, so an empty answer is not worked out again.
  auto &reported = state->reported_file_names.emplace();
  filename_seen_cache seen;
  for (dwarf2_per_cu_data *unit : state->all_comp_units) {
    if (unit_quick(unit)->expanded) continue;
    quick_file_names *names = dw2_get_file_names(unit);
    // One insert does two checks: it fails for a table belonging to an expanded unit and for a
    // table already reported through another unit.
    if (names == nullptr || !taken.insert(names).second) continue;
    for (const std::string &file : names->names)
      if (!seen.seen(file.c_str())) reported.push_back(file.c_str());
  }
}

void index_map_symbol_filenames(objfile *of, const quick_file_name_callback &callback,
                                bool need_fullname) {
  dwarf2_per_objfile *state = state_of(of);
  if (!state->reported_file_names) fill_reported_file_names(state);
  for (const char *file : *state->reported_file_names) {
    // The resolved path is freed right after the callback returns, so a callback that wants to
    // keep it has to copy it. Without need_fullname the callback gets null, and free accepts null.
    char *full = need_fullname ? resolve_real_path(file) : nullptr;
    callback(file, full);
    std::free(full);
  }
}

// The reader of a file whose DWARF a name index serves: the lookups
// ask the index (a .debug_names section, else .zek_index) and expand the
// units it names.  An index maps no data address to its unit, so that
// lookup finds none.
class index_reader final : public debug_info_reader {
 public:
  // The flag is the object's entire own state: each query brings its objfile, so one instance can
  // serve any number of objfiles. A constexpr constructor lets the two global instances be set up
  // before any dynamic initialisation runs.
  explicit constexpr index_reader(bool debug_names) : m_debug_names(debug_names) {}

  bool has_symbols(objfile *of) const override { return index_has_symbols(of) != 0; }
  symtab *find_last_source_symtab(objfile *of) const override {
    return index_find_last_source_symtab(of);
  }
  void forget_cached_source_info(objfile *of) const override {
    index_forget_cached_source_info(of);
  }
  bool map_symtabs_matching_filename(objfile *of, const char *name, const char *real_path,
                                     const quick_symtab_callback &callback) const override {
    return index_map_symtabs_matching_filename(of, name, real_path, callback);
  }
  compunit_symtab *lookup_symbol(objfile *of, int block_index, const char *name,
                                 int domain) const override {
    return m_debug_names ? debug_names_lookup_symbol(of, block_index, name, domain)
                         : zek_index_lookup_symbol(of, block_index, name, domain);
  }
  void print_stats(objfile *of) const override { index_print_stats(of); }
  void dump(objfile *of) const override {
    if (m_debug_names)
      debug_names_dump(of);
    else
      zek_index_dump(of);
  }
  void expand_symtabs_for_function(objfile *of, const char *name) const override {
    if (m_debug_names)
      debug_names_expand_symtabs_for_function(of, name);
    else
      zek_index_expand_symtabs_for_function(of, name);
  }
  void expand_all_symtabs(objfile *of) const override { index_expand_all_symtabs(of); }
  void expand_symtabs_with_fullname(objfile *of, const char *fullname) const override {
    index_expand_symtabs_with_fullname(of, fullname);
  }
  void map_matching_symbols(objfile *of, const lookup_name_info &name, int domain, int global,
                            const quick_block_symbol_callback &callback,
                            int (*ordered_compare)(const char *, const char *)) const override {
    if (m_debug_names)
      debug_names_map_matching_symbols(of, name, domain, global, callback, ordered_compare);
    else
      zek_index_map_matching_symbols(of, name, domain, global, callback, ordered_compare);
  }
  void expand_symtabs_matching(objfile *of, const quick_file_matcher *file_matcher,
                               const lookup_name_info *name,
                               const quick_symbol_matcher *symbol_matcher,
                               const quick_expansion_notifier *notify, int kind) const override {
    if (m_debug_names)
      debug_names_expand_symtabs_matching(of, file_matcher, name, symbol_matcher, notify, kind);
    else
      zek_index_expand_symtabs_matching(of, file_matcher, name, symbol_matcher, notify, kind);
  }
  compunit_symtab *find_pc_sect_compunit_symtab(objfile *of, bound_minimal_symbol msymbol,
                                                uint64_t pc, obj_section *section,
                                                int warn_if_readin) const override {
    return index_find_pc_sect_compunit_symtab(of, msymbol, pc, section, warn_if_readin);
  }
  compunit_symtab *find_compunit_symtab_by_address(objfile *of, uint64_t address) const override {
    // Names the base class explicitly to get its answer; an unqualified call would come back to
    // this override and recurse.
    return debug_info_reader::find_compunit_symtab_by_address(of, address);
  }
  void map_symbol_filenames(objfile *of, const quick_file_name_callback &callback,
                            bool need_fullname) const override {
    index_map_symbol_filenames(of, callback, need_fullname);
  }

 private:
  bool m_debug_names;
};

const index_reader zek_index_instance(false);
const index_reader debug_names_instance(true);

// Reads the unit's top DIE and its line header into the file-name table.
struct file_names_request {
  // Stays null when the reader finds no file data or is not run, which is how dw2_get_file_names
  // tells.
  quick_file_names *result = nullptr;
};

// Prefixes directories until the name is absolute: "a.c" with directory "src" and comp_dir "/work"
// becomes "src/a.c", then "/work/src/a.c". A name or directory that is already absolute stops the
// process early, and without comp_dir the result may stay relative.
std::string line_file_name(line_header &lh, line_file_entry &fe, const char *comp_dir) {
  const char *dir = lh.file_dir(fe);
  std::string name = fe.name ? fe.name : "";
  if (!is_absolute(name.c_str()) && dir != nullptr) name = join_path(dir, name.c_str());
  if (!is_absolute(name.c_str()) && comp_dir != nullptr) name = join_path(comp_dir, name.c_str());
  return name;
}

// Callback of init_cutu_and_read_dies_no_follow; data is the caller's file_names_request. Every
// path leaves either a table or no_file_data in the unit's quick data, so the DIE is not read for
// this purpose again.
void file_names_reader(const die_reader_specs *reader, size_t, die_info *top, bool, void *data) {
  auto *request = static_cast<file_names_request *>(data);
  dwarf2_cu *cu = reader->unit;
  dwarf2_per_cu_data *unit = cu->per_cu;
  unit_quick_data *quick = unit_quick(unit);
  if (top->tag == DW_TAG_partial_unit) {
    quick->no_file_data = true;
    return;
  }
  dwarf2_per_objfile *state = unit->per_objfile;
  dwarf2_cu *at = cu;
  attribute *stmt = find_die_attr(top, DW_AT_stmt_list, &at);
  if (stmt == nullptr) {
    quick->no_file_data = true;
    return;
  }
  uint64_t offset = stmt->u.unsnd;
  // Keyed by offset in the line section. The store is dereferenced unchecked, so
  // give_units_quick_data must have run.
  auto &table = state->file_names_by_line_table->by_line_offset;
  if (auto found = table.find(offset); found != table.end()) {
    // A unit that shares the line table borrows the existing names, which were built with the
    // first unit's name and compilation directory.
    quick->file_names = found->second.get();
    request->result = quick->file_names;
    return;
  }
  line_header_up lh = decode_line_header(offset, cu);
  if (!lh) {
    quick->no_file_data = true;
    return;
  }
  auto names = std::make_unique<quick_file_names>();
  names->line_offset = offset;
  auto [name, comp_dir] = find_unit_file_and_directory(top, cu);
  // "<unknown>" is what find_unit_file_and_directory returns for a unit without a name; it must
  // not be offered as a file. A real name goes in first, ahead of the line table's entries.
  if (std::strcmp(name, "<unknown>") != 0) names->names.emplace_back(name);
  for (line_file_entry &fe : lh->file_names)
    names->names.push_back(line_file_name(*lh, fe, comp_dir));
  // Sized after the last name is added, so that both vectors share their indexes. The empty
  // strings mean "not resolved yet".
  names->real_paths.resize(names->names.size());
  // Plain pointers are taken before the move below. Moving the unique_ptr leaves the object where
  // it is, and growth of the map does not relocate it either, so they stay valid as long as the
  // table entry does.
  quick->file_names = names.get();
  request->result = names.get();
  table.emplace(offset, std::move(names));
}

}  // namespace

// The instances have internal linkage; these references give other code access to them through the
// base class.
const debug_info_reader &elf_zek_index_reader = zek_index_instance;
const debug_info_reader &elf_debug_names_reader = debug_names_instance;

// To be called once, when the unit lists are complete: a second call would destroy the file-name
// tables that units already point to. unit_quick is called for its effect, its result being
// dropped.
void give_units_quick_data(dwarf2_per_objfile *state) {
  for (dwarf2_per_cu_data *unit : state->all_comp_units) unit_quick(unit);
  for (signatured_type *sig : state->all_type_units) unit_quick(&sig->per_cu);
  state->file_names_by_line_table =
      std::make_unique<quick_file_names_table>(state->all_comp_units.size());
}

compunit_symtab *dw2_instantiate_symtab(dwarf2_per_cu_data *unit, bool skip_partial) {
  dwarf2_per_objfile *state = unit->per_objfile;
  zek_assert_as(state->using_index, "dwarf2_per_objfile->using_index");
  unit_quick_data *quick = unit_quick(unit);
  if (!quick->expanded) {
    scoped_reading_symtab reading;
    // Runs on leaving the scope, also when the expansion throws. Being declared after the reading
    // guard it is destroyed first, so the cached units are freed while reading is still in force.
    scope_exit free_units([state] { free_cached_units(state); });
    // Marked first: a unit that fails to expand is not tried again.
    quick->expanded = true;
    quick->compunit = dwarf_expand_unit(unit, skip_partial);
    // Follows the storing of the compunit, because the includes are worked out from what has just
    // been expanded.
    compute_just_expanded_includes(state);
  }
  // Null for a unit whose expansion gave nothing, now or in an earlier call, so callers have to
  // test it.
  return quick->compunit;
}

quick_file_names *dw2_get_file_names(dwarf2_per_cu_data *unit) {
  zek_assert_as(!unit->is_debug_types, "! this_cu->is_debug_types");
  unit_quick_data *quick = unit_quick(unit);
  // Both outcomes are remembered, so a unit's top DIE is read at most once for its names, whether
  // or not it had any.
  if (quick->file_names != nullptr) return quick->file_names;
  if (quick->no_file_data) return nullptr;
  // DIEs already loaded for the unit are dropped before it is read afresh, so pointers into them
  // must not be held across this call.
  if (unit->cu != nullptr) free_cached_unit(unit);
  file_names_request request;
  init_cutu_and_read_dies_no_follow(unit, nullptr, file_names_reader, &request);
  // Also covers a read that never reached the callback, for which no flag has been set yet.
  if (request.result == nullptr) quick->no_file_data = true;
  return request.result;
}

// Resolves on first use and keeps the answer until index_forget_cached_source_info empties it. The
// reference points into the table, so its text can change after that. An index out of range throws
// from at().
const std::string &real_path_of(quick_file_names *names, size_t j) {
  std::string &path = names->real_paths.at(j);
  if (path.empty()) {
    char *real = resolve_real_path(names->names.at(j).c_str());
    path = real;
    std::free(real);
  }
  return path;
}

std::pair<const char *, const char *> find_unit_file_and_directory(die_info *die, dwarf2_cu *cu) {
  dwarf2_cu *at = cu;
  const char *name = string_attr(die, DW_AT_name, &at);
  // string_attr is handed the address of this pointer and can change it, so it is set back before
  // each lookup.
  at = cu;
  const char *comp_dir = string_attr(die, DW_AT_comp_dir, &at);
  // Has to happen before the producer flag is tested below; the flag means nothing until
  // check_unit_producer has run.
  if (!cu->producer_checked) {
    if (cu->producer == nullptr) {
      at = cu;
      cu->producer = string_attr(die, DW_AT_producer, &at);
    }
    check_unit_producer(cu);
  }
  // Derives the missing directory from an absolute name. A null name fails is_absolute, so
  // path_basename is not given null.
  if (comp_dir == nullptr && cu->producer_ocra_before_4_3 && is_absolute(name)) {
    const char *base = path_basename(name);
    if (base > name) {
      size_t length = static_cast<size_t>(base - name);
      // For "/work/a.c" the base starts at 6 and the length drops to 5, giving "/work". For "/a.c"
      // the length is 1 and is kept, giving "/" instead of an empty directory.
      if (length > 1) --length;  // without the last separator
      // Allocated with the objfile's own storage because the pointer is returned and nobody frees
      // it; the extra byte is for the terminator.
      char *dir = static_cast<char *>(obstack_alloc(&cu->of()->objfile_obstack, length + 1));
      std::memcpy(dir, name, length);
      dir[length] = '\0';
      comp_dir = dir;
    }
  }
  // A host-prefixed directory ("host:/path") is taken from after the colon.
  if (comp_dir != nullptr) {
    const char *colon = std::strchr(comp_dir, ':');
    // The prefix is cut just when a dot stands before the first colon and a slash after it:
    // "box.:/work" gives "/work", while "box:/work" is left alone. Testing colon > comp_dir first
    // keeps colon[-1] inside the string.
    if (colon != nullptr && colon > comp_dir && colon[-1] == '.' && colon[1] == '/')
      comp_dir = colon + 1;
  }
  // The name is never null, so callers can compare it directly, but the directory can be and has
  // to be tested.
  return {name != nullptr ? name : "<unknown>", comp_dir};
}
