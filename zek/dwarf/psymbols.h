// Partial symbols from DIEs: the pruned tree of partial DIEs of one unit,
// their names and scopes, the partial symbols and address ranges they
// give, and type-unit groups.  The driver over every unit of an objfile is
// zek/dwarf/psymbols_deferred.h.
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

// The read-in function of the psymtabs made here.
void read_dwarf_psymtab(partial_symtab *pst, objfile *of);

// The group of type units a type unit belongs to, by its line table
// (the unit's DW_AT_stmt_list, or none), made on first use.
type_unit_group *type_unit_group_for(dwarf2_cu *cu, struct attribute *stmt_list);

// The unit a psymtab was made for (a group's record for a type-unit
// group, null for an include).
dwarf2_per_cu_data *psymtab_unit(const partial_symtab *pst);
