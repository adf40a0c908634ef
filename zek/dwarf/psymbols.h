// Partial symbols from DIEs: the pruned tree of partial DIEs of one unit,
// their names and scopes, the partial symbols and address ranges they
// give, type-unit groups, and the driver that builds the partial symbol
// tables of every unit of an objfile.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "zek/dwarf/name_key.h"
#include "zek/dwarf/units.h"
#include "zek/symtab/symfile.h"

struct partial_symtab;
struct attribute_block;

struct partial_die {
  uint64_t sect_off = 0;
  uint16_t tag = 0;
  bool has_children : 1 = false;
  bool is_external : 1 = false;
  bool is_declaration : 1 = false;
  bool has_type : 1 = false;
  bool has_decl_link : 1 = false;
  bool has_pc_info : 1 = false;
  bool may_be_inlined : 1 = false;
  bool main_subprogram : 1 = false;
  bool scope_set : 1 = false;
  bool has_byte_size : 1 = false;
  bool has_const_value : 1 = false;
  bool has_template_arguments : 1 = false;
  bool fixed_up : 1 = false;
  bool is_supplementary : 1 = false;
  bool decl_in_supplementary : 1 = false;
  bool has_sibling : 1 = false;
  const char *name = nullptr;
  const char *linkage_name = nullptr;
  const char *scope = nullptr;
  // A variable's DW_AT_location; for an imported unit, see import_offset.
  const attribute_block *location = nullptr;
  uint64_t import_offset = 0;
  uint64_t lowpc = 0, highpc = 0;
  size_t sibling = 0;
  uint64_t decl_offset = 0;
  partial_die *die_parent = nullptr, *die_child = nullptr, *die_sibling = nullptr;
};

// Builds the unit's psymtab (a partial unit only when wanted); errors
// raised while reading the unit propagate.
void build_unit_psymtab(dwarf2_per_cu_data *unit, bool want_partial_unit, language pretend);

// Builds partial symtabs for every unit of the objfile (those of programs
// in C and C++ as lookups need them, after a pass over the units' names);
// never throws.
void dwarf_build_partial_symtabs(objfile *of);

// The read-in function of the psymtabs made here.
void read_dwarf_psymtab(partial_symtab *pst, objfile *of);
// The DWARF reader's tables left to be built on demand (see
// psymbol_reader::build_deferred_psymtabs): whether some still are, and
// their builds.
bool dwarf_psymtabs_deferred(objfile *of);
void dwarf_build_deferred_psymtabs(objfile *of, const char *name, separate_tags tags);
partial_symtab *dwarf_deferred_psymtab_at_pc(objfile *of, uint64_t raw_pc);
// At least the tables of the units that could hold a file the predicate
// accepts (given a name's base name, see
// psymbol_reader::build_deferred_psymtabs_for_files).
void dwarf_build_deferred_psymtabs_for_files(objfile *of,
                                             const std::function<bool(const char *)> &may_match);
// The table of the first unit whose top DIE's range holds the pc, built
// alone while no unit is built and the names pass has not run; else null.
partial_symtab *dwarf_deferred_psymtab_of_unit_range(objfile *of, uint64_t raw_pc);
// Whether the objfile's tables still wait for the names pass.
bool dwarf_names_pass_pending(objfile *of);

// The group of type units a type unit belongs to, by its line table
// (the unit's DW_AT_stmt_list, or none), made on first use.
type_unit_group *type_unit_group_for(dwarf2_cu *cu, struct attribute *stmt_list);

// The unit a psymtab was made for (a group's record for a type-unit
// group, null for an include).
dwarf2_per_cu_data *psymtab_unit(const partial_symtab *pst);
