// Base, subrange, array, string, function and enumeration types from their
// DIEs, for the type reader's dispatch (zek/dwarf/read_type.h).
#pragma once

#include "zek/dwarf/die.h"

struct type;

type *dwarf_read_base_type(die_info *die, dwarf2_cu *cu);
type *dwarf_read_subrange_type(die_info *die, dwarf2_cu *cu);
type *dwarf_read_array_type(die_info *die, dwarf2_cu *cu);
type *dwarf_read_string_type(die_info *die, dwarf2_cu *cu);
type *dwarf_read_subroutine_type(die_info *die, dwarf2_cu *cu);
type *dwarf_read_enum_type(die_info *die, dwarf2_cu *cu);
