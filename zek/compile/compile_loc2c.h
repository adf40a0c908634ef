// DWARF location expressions as C: the statements a compiled snippet runs
// to compute a local variable's address or a dynamic bound, reading the
// registers it needs from the register block.
#pragma once

#include <cstdint>
#include <vector>

class string_file;
struct dwarf2_per_cu_data;
struct dynamic_prop;
struct symbol;
class zekarch;

void dwarf_expr_to_c(string_file *stream, const char *result_name, symbol *sym, uint64_t pc,
                     zekarch *arch, std::vector<bool> *registers_used, unsigned addr_size,
                     const uint8_t *start, const uint8_t *end, dwarf2_per_cu_data *per_cu);
void dwarf_bounds_to_c(string_file *stream, const char *result_name, const dynamic_prop *prop,
                       symbol *sym, uint64_t pc, zekarch *arch, std::vector<bool> *registers_used,
                       unsigned addr_size, const uint8_t *start, const uint8_t *end,
                       dwarf2_per_cu_data *per_cu);
