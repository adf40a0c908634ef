// Line-number program headers: the opcode parameters, directory and file
// tables of one unit's .debug_line contribution (versions up to 5), read
// in place within the section, and the string reader shared with the DIE
// and macro readers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zek/dwarf/units.h"

struct symtab;

struct line_file_entry {
  const char *name = nullptr;
  uint32_t dir_index = 0;
  uint32_t mod_time = 0;
  uint32_t length = 0;
  bool included = false;
  symtab *st = nullptr;
};

struct line_header {
  uint64_t sect_off = 0;
  bool header_in_supplementary = false;
  uint32_t total_length = 0;
  uint16_t version = 0;
  uint32_t header_length = 0;
  uint8_t minimum_instruction_length = 0;
  uint8_t maximum_ops_per_instruction = 1;
  uint8_t default_is_stmt = 0;
  int8_t line_base = 0;
  uint8_t line_range = 0;
  uint8_t opcode_base = 0;
  std::vector<uint8_t> standard_opcode_lengths;
  // Offsets in the line section: the first opcode and the unit's end.
  size_t program_start = 0, program_end = 0;
  const dwarf2_section_info *section = nullptr;
  unsigned offset_size = 4;
  std::vector<const char *> include_dirs;
  std::vector<line_file_entry> file_names;

  // Lookups by the header's numbering (1-based before version 5); null
  // when out of range.
  const char *include_dir_at(uint64_t index) const;
  // Asked at every row of the line program: inline.
  line_file_entry *file_name_at(uint64_t index) {
    if (version < 5) {
      if (index == 0) return nullptr;
      --index;
    }
    return index < file_names.size() ? &file_names[size_t(index)] : nullptr;
  }
  const char *file_dir(const line_file_entry &fe) const { return include_dir_at(fe.dir_index); }
  void add_include_dir(const char *dir);
  void add_file_name(const char *name, uint64_t dir_index, uint64_t mod_time, uint64_t length);
};

using line_header_up = std::unique_ptr<line_header>;

// The header at the offset of the unit's line section, or null after a
// complaint.
line_header_up decode_line_header(uint64_t offset, dwarf2_cu *cu);
