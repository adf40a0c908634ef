// The services location code asks of a unit: the reader's own unless a
// test installs another set (see unit_services.h).
#include "zek/dwarf/unit_services.h"

#include "zek/support/installed_interface.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/print_utils.h"
#include "zeksupport/errors.h"

namespace {

// Gives location code plain functions over a replaceable set of services: each one fetches the set
// in force at the time of the call and passes its arguments on. Nothing is cached here, so there
// is no state to reset when another set is installed. Two functions do more than forward: the
// architecture is derived from the unit's objfile, and a call site that is not found becomes an
// error.
dwarf_unit_services &dwarf_unit_hooks() { return *installed_interface<dwarf_unit_services>(); }

}  // namespace

objfile *per_cu_objfile(dwarf2_per_cu_data *per_cu) {
  return dwarf_unit_hooks().per_cu_objfile(per_cu);
}

// Has no service of its own: it goes through per_cu_objfile, so a set that replaces the objfile
// decides the architecture as well.
zekarch *per_cu_arch(dwarf2_per_cu_data *per_cu) {
  return objfile_architecture(per_cu_objfile(per_cu));
}

int per_cu_addr_size(dwarf2_per_cu_data *per_cu) {
  return dwarf_unit_hooks().per_cu_addr_size(per_cu);
}

int per_cu_offset_size(dwarf2_per_cu_data *per_cu) {
  return dwarf_unit_hooks().per_cu_offset_size(per_cu);
}

int per_cu_ref_addr_size(dwarf2_per_cu_data *per_cu) {
  return dwarf_unit_hooks().per_cu_ref_addr_size(per_cu);
}

CORE_ADDR per_cu_text_offset(dwarf2_per_cu_data *per_cu) {
  return dwarf_unit_hooks().per_cu_text_offset(per_cu);
}

int per_cu_version(dwarf2_per_cu_data *per_cu) { return dwarf_unit_hooks().per_cu_version(per_cu); }

CORE_ADDR unit_address_at_index(dwarf2_per_cu_data *per_cu, unsigned index) {
  return dwarf_unit_hooks().unit_address_at_index(per_cu, index);
}

dwarf2_locexpr_baton die_location_at_offset(ULONGEST die, dwarf2_per_cu_data *per_cu,
                                            dwarf_get_pc_fn get_pc, void *baton,
                                            bool resolve_abstract) {
  return dwarf_unit_hooks().die_location_at_offset(die, per_cu, get_pc, baton, resolve_abstract);
}

dwarf2_locexpr_baton die_location_at_unit_offset(uint32_t die, dwarf2_per_cu_data *per_cu,
                                                 dwarf_get_pc_fn get_pc, void *baton) {
  return dwarf_unit_hooks().die_location_at_unit_offset(die, per_cu, get_pc, baton);
}

type *die_type_at_offset(ULONGEST die, dwarf2_per_cu_data *per_cu) {
  return dwarf_unit_hooks().die_type_at_offset(die, per_cu);
}

type *die_type_at_unit_offset(uint32_t die, dwarf2_per_cu_data *per_cu) {
  return dwarf_unit_hooks().die_type_at_unit_offset(die, per_cu);
}

bool die_constant_bytes(ULONGEST die, dwarf2_per_cu_data *per_cu, std::vector<zek_byte> *bytes) {
  return dwarf_unit_hooks().die_constant_bytes(die, per_cu, bytes);
}

// Never returns null, unlike the service under it: callers get a site or an error with the code
// ERRCODE_NO_ENTRY_VALUE, which lets them tell this case from other failures.
call_site *call_site_at_pc(CORE_ADDR pc) {
  call_site *site = dwarf_unit_hooks().call_site_at_pc(pc);
  if (site == nullptr) {
    // The pc is a return address, which may already be the first byte of the next function when
    // the call is the last instruction. One byte back lies inside the call, so the message names
    // the calling function.
    bound_minimal_symbol msym = minimal_symbol_at_pc(pc - 1);
    raise_error_with_code(
        ERRCODE_NO_ENTRY_VALUE, "DW_OP_entry_value resolving cannot find DW_TAG_call_site %s in %s",
        prefixed_hex_string(pc), msym.minsym ? msymbol_print_name(msym.minsym) : "???");
  }
  return site;
}

call_site *function_tail_calls(type *function_type) {
  return dwarf_unit_hooks().function_tail_calls(function_type);
}
