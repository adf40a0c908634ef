// The DWARF reader's answers to location code that holds only a unit's
// record: the unit's sizes, the types, constants and locations of DIEs
// named by offset (loading the unit again when it was evicted), and the
// call sites of expanded units.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/dwarf/unit_services.h"

int dwarf_unit_addr_size(dwarf2_per_cu_data *per_cu);
int dwarf_unit_offset_size(dwarf2_per_cu_data *per_cu);
int dwarf_unit_ref_addr_size(dwarf2_per_cu_data *per_cu);

// Integer types of the unit's objfile: the first of char, short, int,
// long and long long (or their unsigned forms) of that many bytes; an
// internal error when none has that size.
type *dwarf2_per_cu_int_type(dwarf2_per_cu_data *per_cu, int size, bool unsigned_p);
type *dwarf_unit_addr_sized_int_type(dwarf2_per_cu_data *per_cu, bool unsigned_p);
// The objfile's void pointer when it has the unit's address size, else an
// integer of that size and the pointer's signedness.
type *dwarf_unit_addr_type(dwarf2_per_cu_data *per_cu);

// The type already read for the DIE at unit start + offset, or null.
type *dwarf_cached_type_at_cu_offset(uint32_t offset, dwarf2_per_cu_data *per_cu);
// The type DW_AT_type of the DIE names (void without one); null when the
// unit or the DIE cannot be found.
type *dwarf_die_type_at(uint64_t offset, dwarf2_per_cu_data *per_cu);
// The DIE's DW_AT_const_value in target byte order; false without one.
bool dwarf_die_constant_bytes(uint64_t offset, dwarf2_per_cu_data *per_cu,
                              std::vector<zek_byte> *bytes);
dwarf2_locexpr_baton dwarf_die_location_at(uint64_t offset, dwarf2_per_cu_data *per_cu,
                                           dwarf_get_pc_fn get_pc, void *baton,
                                           bool resolve_abstract);
dwarf2_locexpr_baton dwarf_die_location_in_unit(uint32_t offset, dwarf2_per_cu_data *per_cu,
                                                dwarf_get_pc_fn get_pc, void *baton);

// The call site of the compunit holding pc - 1 whose return address is pc.
call_site *dwarf_call_site_at_pc(CORE_ADDR pc);
