// What the unit walk shares with the attribute, list, name and package
// displays: the abbreviation list, the unit summaries, the package sets, and
// the attribute and location-expression printers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_display.h"

struct abbreviation_attribute {
  uint64_t attribute;
  uint64_t form;
};

struct abbreviation_record {
  uint64_t number;
  uint64_t tag;
  int has_children;
  std::vector<abbreviation_attribute> attributes;  // the (0, 0) pair included
};

extern std::vector<abbreviation_record> abbreviation_list;
void clear_abbreviation_list();
// Reads one table of [start, end) of `r`'s section; returns the position
// after its terminating 0, or SIZE_MAX at the end or after an error.
size_t read_abbreviation_table(const vof_cursor &r, size_t start, size_t end);
const abbreviation_record *find_abbreviation(uint64_t number);

struct unit_summary {
  unsigned pointer_size = 0;
  unsigned offset_size = 0;
  int version = 0;
  uint64_t unit_offset = 0;
  uint64_t base_address = 0;
  uint64_t address_base = 0xffffffff;
  uint64_t ranges_base = 0xffffffff;
  std::vector<uint64_t> location_offsets;
  std::vector<int> frame_base_flags;
  std::vector<uint64_t> range_offsets;
};

inline constexpr uint32_t unit_summaries_failed = 0xffffffff;
extern std::vector<unit_summary> unit_summaries;
extern uint32_t unit_summary_count;  // 0 not built; unit_summaries_failed
void reset_unit_summaries();
uint32_t ensure_unit_summaries(void *file);

extern int base_address_wanted;
extern int frame_base_seen;

int walk_debug_info_units(dwarf_loaded_section *sec, void *file, dwarf_section_id abbrev_entry,
                          bool summaries_only, bool type_units);

const char *tag_name_text(uint64_t tag);
const char *attribute_name_text(uint64_t attribute);
const char *form_name_text(uint64_t form);

// Package indexes.
inline constexpr unsigned package_kinds = 9;
struct package_unit_set {
  uint8_t signature[8] = {};
  uint64_t offsets[package_kinds] = {};
  uint64_t sizes[package_kinds] = {};
};
enum package_kind : unsigned {
  pkg_info = 1,
  pkg_types,
  pkg_abbrev,
  pkg_line,
  pkg_loc,
  pkg_str_off,
  pkg_macinfo,
  pkg_macro
};
int read_package_index(dwarf_loaded_section *sec, bool display);
void load_package_indexes(void *file);
const package_unit_set *find_package_set(uint64_t unit_offset, bool type_units);
// Pool position of the list holding `section_index`, or -1.
long find_dwo_set_for_section(void *file, unsigned section_index);
const char *package_section_short_name(unsigned kind);
void reset_package_indexes();
extern std::vector<uint32_t> package_section_pool;

// The value of one attribute; returns the position after it.
size_t show_attribute_value(uint64_t attribute, uint64_t form, vof_cursor r, uint64_t unit_offset,
                            unsigned pointer_size, unsigned offset_size, int version,
                            unit_summary *target, bool quiet, const dwarf_loaded_section *sec,
                            const package_unit_set *set);
// " N byte block: " and the bytes; returns the position after them.
size_t show_block_bytes(const vof_cursor &r, size_t start, uint64_t length);
const char *report_string_offset_too_big(uint64_t offset);
// The NUL-terminated text at `offset` of `.debug_str`, or the placeholder.
std::string indirect_string(uint64_t offset);

// Prints a DW_OP program; true when it uses the frame base.
int show_location_expression(const vof_cursor &r, size_t start, unsigned pointer_size,
                             unsigned offset_size, int version, uint64_t length,
                             uint64_t unit_offset, const dwarf_loaded_section *sec);

// Line-number saved headers (one per form), dropped per file.
void reset_line_headers();
