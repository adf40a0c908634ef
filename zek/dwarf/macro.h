// The DWARF macro sections (.debug_macinfo of DWARF 2 to 4, .debug_macro
// of DWARF 5 and its earlier vendor form): one unit's records decoded into
// the macro table of the unit's builder while the unit is expanded.
#pragma once

#include <cstdint>
#include <string>

struct dwarf2_cu;
struct die_info;
struct line_header;

// Reads the macro unit at the offset of the unit's .debug_macinfo
// (is_macro_section false) or .debug_macro; the unit must have its line
// header, which names the files.
void read_unit_macros(dwarf2_cu *cu, uint64_t offset, bool is_macro_section);

// The unit DIE's macro attributes, read when the unit has a line header.
void process_unit_macros(die_info *die, dwarf2_cu *cu);

// The name of file `file` of the line header as macro records give it:
// the directory joined to a relative name, or "<bad macro file number N>"
// after a complaint.
std::string macro_file_name(uint64_t file, line_header *lh);
