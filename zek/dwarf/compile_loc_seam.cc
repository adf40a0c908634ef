// The compile feature's C generation for DWARF locations, absent from this
// build: see compile_loc_seam.h.
#include "zek/dwarf/compile_loc_seam.h"

#include "zeksupport/errors.h"

void emit_location_c_code(string_file *, const char *, symbol *, CORE_ADDR, zekarch *,
                          std::vector<bool> *, unsigned, const zek_byte *, const zek_byte *,
                          dwarf2_per_cu_data *) {
  raise_error_with_code(ERRCODE_UNSUPPORTED, "Compiling code is not supported by this build.");
}

void emit_bounds_c_code(string_file *, const char *, const dynamic_prop *, symbol *, CORE_ADDR,
                        zekarch *, std::vector<bool> *, unsigned, const zek_byte *,
                        const zek_byte *, dwarf2_per_cu_data *) {
  raise_error_with_code(ERRCODE_UNSUPPORTED, "Compiling code is not supported by this build.");
}
