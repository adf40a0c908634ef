// What DWARF locations ask of the compile-and-inject feature: C that
// computes a location or a dynamic property.  The compile feature above
// installs its translator once; until then both fail as an unsupported
// request.
#pragma once

#include <vector>

#include "zek/dwarf/unit_services.h"
#include "zek/support/installed_interface.h"

class string_file;
struct dynamic_prop;
struct symbol;

class compile_location_interface {
 public:
  virtual ~compile_location_interface() = default;
  virtual void expr_to_c(string_file *stream, const char *result_name, symbol *sym, CORE_ADDR pc,
                         zekarch *arch, std::vector<bool> *registers_used, unsigned addr_size,
                         const zek_byte *start, const zek_byte *end, dwarf2_per_cu_data *per_cu);
  virtual void bounds_to_c(string_file *stream, const char *result_name, const dynamic_prop *prop,
                           symbol *sym, CORE_ADDR pc, zekarch *arch,
                           std::vector<bool> *registers_used, unsigned addr_size,
                           const zek_byte *start, const zek_byte *end, dwarf2_per_cu_data *per_cu);
};

void emit_location_c_code(string_file *stream, const char *result_name, symbol *sym, CORE_ADDR pc,
                          zekarch *arch, std::vector<bool> *registers_used, unsigned addr_size,
                          const zek_byte *start, const zek_byte *end, dwarf2_per_cu_data *per_cu);
void emit_bounds_c_code(string_file *stream, const char *result_name, const dynamic_prop *prop,
                        symbol *sym, CORE_ADDR pc, zekarch *arch, std::vector<bool> *registers_used,
                        unsigned addr_size, const zek_byte *start, const zek_byte *end,
                        dwarf2_per_cu_data *per_cu);
