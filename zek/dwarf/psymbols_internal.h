// What the partial-symbol modules share among themselves: the build of one
// unit's psymtab (psymbols.cc), the names pass (psymbols_names.cc) and the
// tables built on demand (psymbols_deferred.cc).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "zek/symtab/symfile.h"
#include "zeksupport/language_code.h"

struct die_info;
struct die_reader_specs;
struct dwarf2_cu;
struct dwarf2_per_cu_data;
struct dwarf2_per_objfile;
struct objfile;
struct partial_symtab;
struct psymtab_storage;
struct type_unit_group;

namespace psym {

// Address ranges found while building, entered into the objfile's map only
// once the unit that found them is complete: a dropped unit leaves none.
struct pending_range {
  uint64_t low, high;
  partial_symtab *pst;
};

struct build_context {
  std::vector<pending_range> ranges;
  // Imported units still to build, with the language of their importer:
  // built one after the other, not nested, so that a long chain of
  // imports costs no stack.
  std::vector<std::pair<dwarf2_per_cu_data *, language>> imports;
  // Units built whose dependencies wait for their imports' psymtabs.
  std::vector<dwarf2_per_cu_data *> importers;
};

// Children the names pass stepped over, by their offsets from the unit's
// start: a unit past 4 GiB keeps none.
struct children_span {
  uint32_t start, end;
};

struct type_unit_data {
  build_context *ctx;
};

// Everything the driver created since a mark, for putting back on failure.
struct psymtab_mark {
  partial_symtab *head;
  size_t globals, statics;
  unsigned n_psyms;
  size_t ranges;
};

// psymbols.cc
uint64_t adjust(dwarf2_cu *cu, uint64_t addr);
bool tag_is_kept(unsigned tag);
bool is_class_like(unsigned tag);
void build_unit_psymtab_in(dwarf2_per_cu_data *unit, bool want_partial, language pretend,
                           build_context *ctx);
void build_type_psymtabs(dwarf2_per_objfile *state, type_unit_data &d);
void add_skeletonless_type_units(dwarf2_per_objfile *state, type_unit_data &d);
void build_type_psymtab_dependencies(objfile *of, type_unit_group *group);
psymtab_mark mark_of(psymtab_storage &s, const build_context &ctx);
void discard_since(psymtab_storage &s, build_context &ctx, const psymtab_mark &m);

}  // namespace psym

// ---- Tables built on demand
//
// A lookup by name needs the tables of the units whose symbols could
// match it.  A first pass over every unit's DIEs files each name under a
// key (the last component of the name, up to its template arguments or
// parameters) with the last unit that has it; a lookup then builds the
// tables of every unit up to the last that may hold the name, in unit
// order, so that every table, cache and list comes out as a build of all
// units would make it.  The rest are built when something needs them all.
// The pass runs at the first lookup by name or address: a query that needs
// every unit first builds them without it.

struct deferred_psymtabs {
  struct unit_state {
    bool built = false;
    // The unit's own range when its top DIE gives one (the only range it
    // enters into the address map then).
    bool range_known = false;
    // Names the pass cannot tell: every lookup builds the unit.
    bool wildcard = false;
    uint64_t low = 0, high = 0;
    // What its build added at the head of the psymtab chain.
    partial_symtab *first = nullptr, *last = nullptr;
    // The ranges it enters into the address map, in order.
    std::vector<std::pair<uint64_t, uint64_t>> ranges;
    partial_symtab *pst = nullptr;
    // The children the names pass stepped over.
    std::vector<psym::children_span> children_ends;
    // The (folded) keys of its names, a small open-addressed set of its
    // own (0: empty): the lookup of a key stays local and the pass free
    // of shared state.
    std::vector<uint32_t> keys;
  };
  std::vector<unit_state> units;
  // The names pass has not run: a lookup by name or address runs it
  // first, a build of every unit goes without it.
  bool pass_pending = true;
  size_t built = 0;
  // The units before this one are all built.
  uint32_t prefix = 0;
  // The unit being built.
  const dwarf2_per_cu_data *building = nullptr;
  const unit_state *building_state = nullptr;
};

namespace psym {

// What a pass over units reuses from one unit to the next.
struct names_scratch {
  std::vector<uint32_t> keys;
  std::vector<uint64_t> links;
  std::vector<std::pair<size_t, size_t>> skipped;
};

struct names_pass {
  deferred_psymtabs *d;
  uint32_t unit;
  names_scratch *scratch;
  // Cleared by what the on-demand build cannot serve: the objfile's
  // tables are then built at once.
  bool usable = true;
};

// psymbols_names.cc
void units_of_key(deferred_psymtabs &d, uint64_t full_key, separate_tags tags,
                  std::vector<uint32_t> *out);
void names_pass_reader(const die_reader_specs *reader, size_t pos, die_info *top, bool has_children,
                       void *data);
bool run_names_pass(dwarf2_per_objfile *state, deferred_psymtabs &d);

// psymbols_deferred.cc
const std::vector<children_span> *deferred_children_ends(dwarf2_per_cu_data *per_cu);

}  // namespace psym
