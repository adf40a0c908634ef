// The driver that builds the partial symbol tables of every unit of an
// objfile, and the tables left to be built on demand.
#pragma once

#include <cstdint>
#include <functional>

#include "zek/symtab/symbol_reader.h"

struct objfile;
struct partial_symtab;

// Builds partial symtabs for every unit of the objfile (those of programs
// in C and C++ as lookups need them, after a pass over the units' names);
// never throws.
void dwarf_build_partial_symtabs(objfile *of);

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
