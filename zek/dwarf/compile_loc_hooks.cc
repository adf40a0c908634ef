// The compile feature's C generation for DWARF locations, reached through
// the hooks it installs: see compile_loc_hooks.h.
#include "zek/dwarf/compile_loc_hooks.h"

#include "zeksupport/errors.h"

compile_loc_hooks &compile_loc_hook_record() {
  static compile_loc_hooks hooks;
  return hooks;
}

void emit_location_c_code(string_file *stream, const char *result_name, symbol *sym, CORE_ADDR pc,
                          zekarch *arch, std::vector<bool> *registers_used, unsigned addr_size,
                          const zek_byte *start, const zek_byte *end, dwarf2_per_cu_data *per_cu) {
  if (compile_loc_hook_record().expr_to_c == nullptr)
    raise_error_with_code(ERRCODE_UNSUPPORTED, "Compiling code is not supported by this build.");
  compile_loc_hook_record().expr_to_c(stream, result_name, sym, pc, arch, registers_used, addr_size,
                                      start, end, per_cu);
}

void emit_bounds_c_code(string_file *stream, const char *result_name, const dynamic_prop *prop,
                        symbol *sym, CORE_ADDR pc, zekarch *arch, std::vector<bool> *registers_used,
                        unsigned addr_size, const zek_byte *start, const zek_byte *end,
                        dwarf2_per_cu_data *per_cu) {
  if (compile_loc_hook_record().bounds_to_c == nullptr)
    raise_error_with_code(ERRCODE_UNSUPPORTED, "Compiling code is not supported by this build.");
  compile_loc_hook_record().bounds_to_c(stream, result_name, prop, sym, pc, arch, registers_used,
                                        addr_size, start, end, per_cu);
}
