// Describing DWARF locations in words ("info address") and disassembling
// DWARF expressions one operation per line.
#pragma once

#include <cstddef>

#include "zek/dwarf/unit_services.h"

class ui_file;
struct objfile;
struct symbol;

// The DWARF reader's "always disassemble" setting.
bool &dwarf_always_disassemble();

void describe_location_expression(symbol *sym, CORE_ADDR pc, ui_file *stream, const zek_byte *data,
                                  size_t size, objfile *of, unsigned addr_size, int offset_size,
                                  dwarf2_per_cu_data *per_cu);
// Prints the operations from data on (offsets counted from start); returns
// the position after the last one printed.
const zek_byte *print_dwarf_operations(ui_file *stream, zekarch *arch, unsigned addr_size,
                                       int offset_size, const zek_byte *start, const zek_byte *data,
                                       const zek_byte *end, int indent, bool all,
                                       dwarf2_per_cu_data *per_cu);
