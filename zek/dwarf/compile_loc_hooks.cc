// The compile feature's C generation for DWARF locations, reached through
// the interface it installs: see compile_loc_hooks.h.
#include "zek/dwarf/compile_loc_hooks.h"

#include "zeksupport/errors.h"

namespace {
[[noreturn]] void no_compiler() {
  raise_error_with_code(ERRCODE_UNSUPPORTED, "Compiling code is not supported by this build.");
}
compile_location_interface &compile_location_hooks() {
  return *installed_interface<compile_location_interface>();
}
}  // namespace

void compile_location_interface::expr_to_c(string_file *, const char *, symbol *, CORE_ADDR,
                                           zekarch *, std::vector<bool> *, unsigned,
                                           const zek_byte *, const zek_byte *,
                                           dwarf2_per_cu_data *) {
  no_compiler();
}

void compile_location_interface::bounds_to_c(string_file *, const char *, const dynamic_prop *,
                                             symbol *, CORE_ADDR, zekarch *, std::vector<bool> *,
                                             unsigned, const zek_byte *, const zek_byte *,
                                             dwarf2_per_cu_data *) {
  no_compiler();
}

void emit_location_c_code(string_file *stream, const char *result_name, symbol *sym, CORE_ADDR pc,
                          zekarch *arch, std::vector<bool> *registers_used, unsigned addr_size,
                          const zek_byte *start, const zek_byte *end, dwarf2_per_cu_data *per_cu) {
  compile_location_hooks().expr_to_c(stream, result_name, sym, pc, arch, registers_used, addr_size,
                                     start, end, per_cu);
}

void emit_bounds_c_code(string_file *stream, const char *result_name, const dynamic_prop *prop,
                        symbol *sym, CORE_ADDR pc, zekarch *arch, std::vector<bool> *registers_used,
                        unsigned addr_size, const zek_byte *start, const zek_byte *end,
                        dwarf2_per_cu_data *per_cu) {
  compile_location_hooks().bounds_to_c(stream, result_name, prop, sym, pc, arch, registers_used,
                                       addr_size, start, end, per_cu);
}
