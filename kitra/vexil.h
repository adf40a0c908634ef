// The object dumper's shared state: the settings taken from the command
// line, the per-object symbol arrays, and the report and disassembly entry
// points that vexil.cc calls for each object.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "libtools/text_line.h"
#include "kitra/common/tool_symbols.h"
#include "opcodes/dis_asm.h"
#include "vof/format_facts.h"
#include "vof/types.h"

struct vexil_section_name {
  const char *name;
  bool seen;
};

struct vexil_settings {
  // Display switches.
  bool archive_headers = false, file_headers = false, private_headers = false;
  bool section_headers = false, syms = false, dynamic_syms = false;
  bool relocs = false, dynamic_relocs = false, contents = false;
  bool disassemble = false, disassemble_all = false, with_source = false;
  bool line_numbers = false, stabs = false, debugging = false, debugging_tags = false;
  bool dwarf = false, info = false;
  // Modifiers.
  bool demangle = false, wide = false, file_offsets = false, disassemble_zeroes = false;
  bool special_syms = false, prefix_addresses = false, file_start_context = false;
  int show_raw_insn = 0;  // -1 off, 0 default, 1 on
  // Values.
  const char *target = nullptr;
  const char *machine = nullptr;
  std::string disassembler_options;
  bool has_disassembler_options = false;
  int endian = ENDIAN_UNKNOWN;
  vof_vma start_address = ~vof_vma{0};
  vof_vma stop_address = ~vof_vma{0};
  vof_vma adjust_vma = 0;
  int insn_width = 0;
  const char *prefix = nullptr;
  size_t prefix_length = 0;
  int prefix_strip = 0;
  std::vector<const char *> include_dirs;
  const char *private_options = nullptr;
  bool suppress_heading = false;
  std::vector<vexil_section_name> only_sections;  // newest first
  int exit_status = 0;
};

// Symbol arrays of the object being dumped, owned here (the symbols
// themselves belong to the file); emptied after each object.
struct vexil_object_symbols {
  symbol_table table;
  symbol_table dynamic_table;
  std::unique_ptr<asymbol, free_deleter> synthetic_store;
  asymbol **symbols = nullptr;
  long count = 0;
  asymbol **dynamic_symbols = nullptr;
  long dynamic_count = 0;
  asymbol *synthetic_symbols = nullptr;
  long synthetic_count = 0;
};

extern vexil_settings vexil;
extern vexil_object_symbols vexil_syms;

inline constexpr vof_vma vexil_no_address = ~vof_vma{0};

bool section_is_selected(const vof_section *section);

// Reports (vexil_reports.cc).
void print_file_header(vof *file);
void print_section_table(vof *file);
void print_symbol_table(vof *file, bool dynamic);
void print_all_section_relocations(vof *file);
void print_dynamic_relocations(vof *file);
void print_relocation_list(vof *file, vof_section *section, vof_reloc_entry **records, long count);
void print_all_section_contents(vof *file);
void dump_all_stabs(vof *file);
// False when the object has no debugging information the conversion reads.
bool dump_debugging_info(vof *file);
// The symbol's name (demangled when asked) with its version, if any.
void add_symbol_name(text_line &out, vof *file, asymbol *symbol);
// How many hexadecimal digits the library prints for an address of the
// file (8 or 16), so that a report can format its addresses itself.
int vma_digits(vof *file);
// Offsets, in address units, of the part of a section that a report shows;
// false when nothing is shown.
bool section_range(vof *file, vof_section *section, vof_size_type *start, vof_size_type *stop);

// Disassembly (vexil_disasm.cc).
void disassemble_object(vof *file);

// DWARF sections (vexil_dwarf.cc): every section an enabled display names.
void dump_dwarf_sections(vof *file);
