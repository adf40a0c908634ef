// The driver that builds the partial symbol tables of every unit of an
// objfile, dropping a unit whose DIEs cannot be read; and, for programs in
// C and C++, the tables left to be built on demand, unit by unit, as
// lookups by name, file or address need them.
#include "zek/dwarf/psymbols_deferred.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "libmoru/obstack.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/index_cache.h"
#include "zek/dwarf/line_header.h"
#include "zek/dwarf/psymbols.h"
#include "zek/dwarf/psymbols_internal.h"
#include "zek/dwarf/ranges.h"
#include "zek/dwarf/read.h"
#include "zek/dwarf/units.h"
#include "zek/support/exceptions.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/addrmap.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/errors.h"

using namespace psym;

namespace {

const char zek_source_file[] = "zek/dwarf2/read";

// Only the reader the objfile is read through builds its deferred tables
// on demand: an objfile whose tables come from several readers is read
// through none of them.
bool deferring_allowed(objfile *of, dwarf2_per_objfile *state) {
  return of->debug_reader()->partial_tables() == &elf_dwarf_psymbol_reader &&
         !(of->flags & OBJF_EXPAND_AT_LOAD) && !dwarf_read_config.debug_dwarf_read &&
         !dwarf_read_config.debug_dwarf_die && stop_whining() == 0 &&
         !global_index_cache.enabled() && state->types.empty() && state->all_type_units.empty() &&
         !state->dwo_files && !state->supplementary && !symtab_create_debug();
}

// Leaves the objfile's tables to be built on demand; true when it may.
// The names pass waits for the first lookup that needs it.
bool defer_partial_symtabs(objfile *of, dwarf2_per_objfile *state) {
  if (!deferring_allowed(of, state)) return false;
  if (state->all_comp_units.size() >= UINT32_MAX) return false;
  for (dwarf2_per_cu_data *p : state->all_comp_units)
    if (p->is_debug_types || p->v || p->cu) return false;
  auto d = std::make_shared<deferred_psymtabs>();
  d->units.resize(state->all_comp_units.size());
  reserve_psymbol_lists(of, 1024);
  psymtab_storage &s = objfile_psymtabs(of);
  s.psymtabs_addrmap = nullptr;
  state->deferred_psymtabs = std::move(d);
  return true;
}

// Builds the tables of the units from *NEXT to position END that have
// none, in unit order; a unit that cannot be read is dropped.
void build_units_until(dwarf2_per_objfile *state, psymtab_storage &s, build_context &ctx,
                       addrmap *map, size_t *next, size_t end, bool others_cached) {
  auto free_own_units = [&] {
    if (!others_cached) free_cached_units(state);
  };
  for (; *next < end; ++*next) {
    dwarf2_per_cu_data *p = state->all_comp_units[*next];
    if (p->is_debug_types || p->v) continue;
    psymtab_mark before = mark_of(s, ctx);
    try {
      build_unit_psymtab_in(p, false, language_minimal, &ctx);
    } catch (const zek_exception &ex) {
      // The unit is dropped; the others still give their symbols.
      report_exception(zek_stderr, ex);
      free_own_units();
      discard_since(s, ctx, before);
      continue;
    }
    if (map)
      for (size_t i = before.ranges; i < ctx.ranges.size(); ++i)
        addrmap_set_empty(map, ctx.ranges[i].low, ctx.ranges[i].high, ctx.ranges[i].pst);
  }
}

// Each unit's dependencies name it as their user.
void mark_dependency_users(dwarf2_per_objfile *state) {
  for (dwarf2_per_cu_data *p : state->all_comp_units) {
    auto *pst = static_cast<partial_symtab *>(p->v);
    if (!pst) continue;
    for (int i = 0; i < pst->dependency_count; ++i)
      if (pst->dependencies[i] && !pst->dependencies[i]->user && pst->dependencies[i] != pst)
        pst->dependencies[i]->user = pst;
  }
}

// The psymtabs a unit's build made, in the order it made them.
std::vector<partial_symtab *> unit_tables(const deferred_psymtabs::unit_state &us) {
  std::vector<partial_symtab *> out;
  if (!us.first) return out;
  for (partial_symtab *p = us.first;; p = p->next) {
    out.push_back(p);
    if (p == us.last) break;
  }
  std::reverse(out.begin(), out.end());
  return out;
}

// Builds the units in unit order; one with an unbuilt unit before it
// starts the ordering of global symbols (see psymtab_begin_ordering).  The
// psymtab chain is then linked as a build of all units links it.
void build_deferred_units(objfile *of, dwarf2_per_objfile *state, deferred_psymtabs &d,
                          const std::vector<uint32_t> &wanted) {
  std::vector<uint32_t> order;
  for (uint32_t u : wanted)
    if (!d.units[u].built) order.push_back(u);
  if (order.empty()) return;
  std::sort(order.begin(), order.end());
  order.erase(std::unique(order.begin(), order.end()), order.end());
  psymtab_storage &s = objfile_psymtabs(of);
  const bool others_cached = state->cached_units != nullptr;
  state->reading_partial_symbols = true;
  for (uint32_t u : order) {
    deferred_psymtabs::unit_state &us = d.units[u];
    if (us.built) continue;
    if (u > d.prefix && !s.ordering) {
      std::vector<std::pair<uint32_t, partial_symtab *>> built;
      for (uint32_t v = 0; v < d.prefix; ++v)
        if (d.units[v].pst) built.emplace_back(v, d.units[v].pst);
      psymtab_begin_ordering(of, built);
    }
    s.building_order = u;
    d.building = state->all_comp_units[u];
    d.building_state = &us;
    us.built = true;
    ++d.built;
    build_context ctx;
    partial_symtab *head = s.psymtabs;
    size_t next = u;
    build_units_until(state, s, ctx, nullptr, &next, u + 1, others_cached);
    for (const pending_range &r : ctx.ranges) us.ranges.emplace_back(r.low, r.high);
    us.pst = static_cast<partial_symtab *>(state->all_comp_units[u]->v);
    if (us.pst) psymtab_ordered_table_built(of, u, us.pst);
    if (s.psymtabs != head) {
      us.first = s.psymtabs;
      us.last = s.psymtabs;
      while (us.last->next != head) us.last = us.last->next;
    }
    while (d.prefix < d.units.size() && d.units[d.prefix].built) ++d.prefix;
    d.building = nullptr;
    us.children_ends = {};
    us.children_ends.shrink_to_fit();
    us.keys = {};
  }
  state->reading_partial_symbols = false;
  if (!others_cached) free_cached_units(state);
  partial_symtab *chain = nullptr;
  for (const auto &us : d.units)
    if (us.first) {
      us.last->next = chain;
      chain = us.first;
    }
  s.psymtabs = chain;
  mark_dependency_users(state);
}

// Once every unit is built: the address map, and the lists laid out.
void finish_deferred_psymtabs(objfile *of, dwarf2_per_objfile *state, deferred_psymtabs &d) {
  if (d.built != d.units.size() || state->deferred_psymtabs.get() != &d) return;
  psymtab_storage &s = objfile_psymtabs(of);
  if (s.ordering) {
    std::vector<partial_symtab *> in_order;
    for (const auto &us : d.units)
      for (partial_symtab *p : unit_tables(us)) in_order.push_back(p);
    psymtab_end_ordering(of, in_order);
  }
  obstack temp;
  obstack_init(&temp);
  addrmap *map = addrmap_create_mutable(&temp);
  for (const auto &us : d.units)
    for (const auto &[low, high] : us.ranges) addrmap_set_empty(map, low, high, us.pst);
  s.psymtabs_addrmap = addrmap_create_fixed(map, s.get_obstack());
  obstack_free(&temp, nullptr);
  s.global_psymbol_list.shrink_to_fit();
  s.static_psymbol_list.shrink_to_fit();
  state->deferred_psymtabs.reset();
}

// Every unit's table, in unit order: what a query that needs them all asks
// for, with or without the names pass.
void build_every_unit(objfile *of, dwarf2_per_objfile *state, deferred_psymtabs &d) {
  std::vector<uint32_t> all(d.units.size());
  for (uint32_t u = 0; u < all.size(); ++u) all[u] = u;
  build_deferred_units(of, state, d, all);
  finish_deferred_psymtabs(of, state, d);
}

// Runs the names pass if it has not run; false when it cannot serve the
// lookups, every table then built.
bool names_pass_ready(objfile *of, dwarf2_per_objfile *state, deferred_psymtabs &d) {
  if (!d.pass_pending) return true;
  state->reading_partial_symbols = true;
  bool usable = run_names_pass(state, d);
  state->reading_partial_symbols = false;
  if (usable) return true;
  // Built as at once, without what a pass cut short found.
  for (deferred_psymtabs::unit_state &us : d.units) us.children_ends.clear();
  build_every_unit(of, state, d);
  return false;
}

}  // namespace

namespace psym {

const std::vector<children_span> *deferred_children_ends(dwarf2_per_cu_data *per_cu) {
  dwarf2_per_objfile *state = per_cu->per_objfile;
  const deferred_psymtabs *d = state ? state->deferred_psymtabs.get() : nullptr;
  if (!d || d->building != per_cu || !d->building_state) return nullptr;
  return &d->building_state->children_ends;
}

}  // namespace psym

void dwarf_build_deferred_psymtabs(objfile *of, const char *name, separate_tags tags) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  if (!state || !state->deferred_psymtabs) return;
  // Held: the build may look symbols up and come back here.
  std::shared_ptr<deferred_psymtabs> d = state->deferred_psymtabs;
  if (state->reading_partial_symbols) return;
  uint64_t key = 0;
  if (name && case_sensitivity != case_sensitive_off && !(name[0] == '_' && name[1] == 'Z'))
    key = dwarf_psymbol_name_key(name);
  if (key == 0) {
    build_every_unit(of, state, *d);
    return;
  }
  if (!names_pass_ready(of, state, *d)) return;
  std::vector<uint32_t> wanted;
  units_of_key(*d, key, tags, &wanted);
  build_deferred_units(of, state, *d, wanted);
  finish_deferred_psymtabs(of, state, *d);
}

namespace {

// Whether a unit's tables could hold a file the predicate accepts: its
// own name and every file its line header lists (the names of the
// include tables its build could make); unknown for what is read
// otherwise.
struct unit_files {
  const std::function<bool(const char *)> *may_match;
  bool known = false;
  bool match = false;
};

void unit_files_reader(const die_reader_specs *reader, size_t, die_info *top, bool, void *data) {
  auto *out = static_cast<unit_files *>(data);
  dwarf2_cu *cu = reader->unit;
  dwarf2_cu *at = cu;
  if (top->tag != DW_TAG_compile_unit || cu->per_cu->in_supplementary || dwo_name_attr(top, &at))
    return;
  const auto &may_match = *out->may_match;
  at = cu;
  const char *name = string_attr(top, DW_AT_name, &at);
  if (name && may_match(name)) {
    out->known = out->match = true;
    return;
  }
  attribute *stmt_list = own_attr(top, DW_AT_stmt_list);
  if (stmt_list) {
    line_header_up lh = decode_line_header(stmt_list->u.unsnd, cu);
    if (!lh) return;
    for (line_file_entry &fe : lh->file_names) {
      if (!fe.name) return;
      if (may_match(fe.name)) {
        out->known = out->match = true;
        return;
      }
    }
  }
  out->known = true;
}

}  // namespace

void dwarf_build_deferred_psymtabs_for_files(objfile *of,
                                             const std::function<bool(const char *)> &may_match) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  if (!state || !state->deferred_psymtabs || state->reading_partial_symbols) {
    dwarf_build_deferred_psymtabs(of, nullptr, separate_tags::wanted);
    return;
  }
  std::shared_ptr<deferred_psymtabs> d = state->deferred_psymtabs;
  if (!names_pass_ready(of, state, *d)) return;
  // Only the top DIEs and line headers are read: a file-name lookup (the
  // expression parser asks for one for most names it does not know) builds
  // just the units that could hold that file.
  std::vector<uint32_t> wanted;
  state->reading_partial_symbols = true;
  try {
    for (uint32_t u = 0; u < d->units.size(); ++u) {
      if (d->units[u].built) continue;
      dwarf2_per_cu_data *p = state->all_comp_units[u];
      unit_files r{&may_match};
      if (!p->is_debug_types && !p->v && !p->cu)
        init_cutu_and_read_dies_no_follow(p, nullptr, unit_files_reader, &r, true);
      if (!r.known || r.match) wanted.push_back(u);
    }
  } catch (const zek_exception &) {
    // Left to the build, which says what is wrong.
    state->reading_partial_symbols = false;
    build_every_unit(of, state, *d);
    return;
  }
  state->reading_partial_symbols = false;
  build_deferred_units(of, state, *d, wanted);
  finish_deferred_psymtabs(of, state, *d);
}

// The first unit in unit order whose ranges hold the pc, as the address
// map of all units would answer; units are built as far as that needs.
partial_symtab *dwarf_deferred_psymtab_at_pc(objfile *of, uint64_t raw_pc) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  if (!state || !state->deferred_psymtabs || state->reading_partial_symbols) return nullptr;
  std::shared_ptr<deferred_psymtabs> d = state->deferred_psymtabs;
  // The pass gives the units' own ranges, passed over unbuilt.
  names_pass_ready(of, state, *d);
  for (uint32_t u = 0; u < d->units.size(); ++u) {
    deferred_psymtabs::unit_state &us = d->units[u];
    if (!us.built) {
      if (us.range_known && (raw_pc < us.low || raw_pc > us.high)) continue;
      build_deferred_units(of, state, *d, {u});
    }
    for (const auto &[low, high] : d->units[u].ranges)
      if (low <= raw_pc && raw_pc <= high) {
        partial_symtab *pst = d->units[u].pst;
        finish_deferred_psymtabs(of, state, *d);
        return pst;
      }
  }
  finish_deferred_psymtabs(of, state, *d);
  return nullptr;
}

namespace {

// The range a unit's top DIE gives, if it gives one.
struct top_range {
  bool known = false;
  uint64_t low = 0, high = 0;
};

void top_range_reader(const die_reader_specs *reader, size_t, die_info *top, bool, void *data) {
  auto *out = static_cast<top_range *>(data);
  dwarf2_cu *cu = reader->unit;
  dwarf2_cu *at = cu;
  if (top->tag != DW_TAG_compile_unit || cu->per_cu->in_supplementary || dwo_name_attr(top, &at))
    return;
  uint64_t low = 0, high = 0;
  if (dwarf_pc_bounds(top, &low, &high, cu, nullptr) != PC_BOUNDS_HIGH_LOW) return;
  uint64_t base = dwarf_unit_text_offset(cu->per_cu);
  out->known = true;
  out->low = adjust(cu, low + base) - base;
  out->high = adjust(cu, high + base) - base - 1;
}

}  // namespace

// Reads top DIEs only, so that finding the main function's unit at load
// costs no pass over every unit's names.
partial_symtab *dwarf_deferred_psymtab_of_unit_range(objfile *of, uint64_t raw_pc) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  if (!state || !state->deferred_psymtabs || state->reading_partial_symbols) return nullptr;
  std::shared_ptr<deferred_psymtabs> d = state->deferred_psymtabs;
  if (!d->pass_pending || d->built != 0) return nullptr;
  for (uint32_t u = 0; u < d->units.size(); ++u) {
    dwarf2_per_cu_data *p = state->all_comp_units[u];
    if (p->is_debug_types || p->v || p->cu) return nullptr;
    top_range r;
    try {
      init_cutu_and_read_dies_no_follow(p, nullptr, top_range_reader, &r, true);
    } catch (const zek_exception &) {
      // Left to the build, which says what is wrong.
      return nullptr;
    }
    if (!r.known || raw_pc < r.low || raw_pc > r.high) continue;
    // The pass over this unit alone, as the whole pass would see it: what
    // it cannot serve is left to that pass.
    names_scratch scratch;
    names_pass np{d.get(), u, &scratch};
    state->reading_partial_symbols = true;
    try {
      init_cutu_and_read_dies_no_follow(p, nullptr, names_pass_reader, &np);
    } catch (const zek_exception &) {
      np.usable = false;
    }
    state->reading_partial_symbols = false;
    if (!np.usable) return nullptr;
    build_deferred_units(of, state, *d, {u});
    partial_symtab *pst = d->units[u].pst;
    finish_deferred_psymtabs(of, state, *d);
    return pst;
  }
  return nullptr;
}

bool dwarf_psymtabs_deferred(objfile *of) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  return state && state->deferred_psymtabs;
}

bool dwarf_names_pass_pending(objfile *of) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  return state && state->deferred_psymtabs && state->deferred_psymtabs->pass_pending;
}

void dwarf_build_partial_symtabs(objfile *of) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  if (!state) return;
  reserve_psymbol_lists(of, 1024);
  psymtab_storage &s = objfile_psymtabs(of);
  build_context ctx;
  psymtab_mark start = mark_of(s, ctx);
  addrmap *old_map = s.psymtabs_addrmap;
  obstack temp;
  obstack_init(&temp);
  // Units someone else loaded (psymbols read on demand in the middle of a
  // lookup) stay: only what this build cached is freed.
  const bool others_cached = state->cached_units != nullptr;
  auto free_own_units = [&] {
    if (!others_cached) free_cached_units(state);
  };
  try {
    if (dwarf_read_config.debug_dwarf_read)
      zek_stdlog->print_formatted("Building psymtabs of objfile %s ...\n", objfile_name(of));
    state->reading_partial_symbols = true;
    dwarf2_read_section(of, &state->info);
    type_unit_data tud{&ctx};
    if (state->all_type_units.empty()) create_all_type_units(state);
    if (!state->all_type_units.empty()) {
      zek_assert_as(state->type_unit_groups == nullptr,
                    "dwarf2_per_objfile->type_unit_groups == NULL");
      build_type_psymtabs(state, tud);
    }
    if (state->all_comp_units.empty()) create_all_comp_units(state);
    if (state->all_type_units.empty() && defer_partial_symtabs(of, state)) {
      state->reading_partial_symbols = false;
      obstack_free(&temp, nullptr);
      return;
    }
    addrmap *map = addrmap_create_mutable(&temp);
    s.psymtabs_addrmap = map;
    size_t next = 0;
    build_units_until(state, s, ctx, map, &next, state->all_comp_units.size(), others_cached);
    add_skeletonless_type_units(state, tud);
    if (state->type_unit_groups)
      for (auto &[key, group] : *state->type_unit_groups)
        if (!group->tus.empty()) build_type_psymtab_dependencies(of, group);
    if (dwarf_read_config.debug_dwarf_read) {
      const int *st = state->type_unit_stats;
      zek_stdlog->print_formatted("Type unit statistics:\n");
      zek_stdlog->print_formatted("  %zu TUs\n", state->all_type_units.size());
      zek_stdlog->print_formatted("  %d uniq abbrev tables\n", st[0]);
      zek_stdlog->print_formatted("  %d symtabs from stmt_list entries\n", st[1]);
      zek_stdlog->print_formatted("  %d symtab sharers\n", st[2]);
      zek_stdlog->print_formatted("  %d type units without a stmt_list\n", st[3]);
      zek_stdlog->print_formatted("  %d all_type_units reallocs\n", st[4]);
    }
    mark_dependency_users(state);
    s.psymtabs_addrmap = addrmap_create_fixed(map, s.get_obstack());
    if (dwarf_read_config.debug_dwarf_read)
      zek_stdlog->print_formatted("Done building psymtabs of %s\n", objfile_name(of));
    free_own_units();
    global_index_cache.store(state);
  } catch (const zek_exception &ex) {
    report_exception(zek_stderr, ex);
    free_own_units();
    s.psymtabs_addrmap = old_map;
    discard_since(s, ctx, start);
    // The groups' psymtabs went with the rest; the records stay owned.
    state->type_unit_groups.reset();
  }
  state->reading_partial_symbols = false;
  obstack_free(&temp, nullptr);
}
