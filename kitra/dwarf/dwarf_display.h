// The DWARF section display shared by vexil and quarn: the table of the 36
// section kinds, the selection flags and their option syntax, the bounded
// readers every display uses, the value formatters, the register names and
// the per-file release.  Each display topic lives in its own file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kitra/dwarf/dwarf_host.h"
#include "vof/support/bytes.h"

using dwarf_display_fn = int (*)(dwarf_loaded_section *section, void *file);

struct dwarf_display_entry {
  dwarf_loaded_section section;
  dwarf_display_fn display;
  int *enabled;   // null: no option selects this entry
  bool relocate;  // load relocated in a relocatable file
};

extern dwarf_display_entry dwarf_display_table[dwarf_section_count];

// What the options select and how the displays look, set by the options
// and kept for the whole run, in one record.
struct dwarf_display_options {
  int show_debug_info, show_debug_abbrevs, show_debug_pubnames, show_debug_pubtypes,
      show_debug_aranges, show_debug_ranges, show_debug_frames, show_debug_macinfo, show_debug_str,
      show_debug_loc, show_debug_addr, show_trace_info, show_trace_abbrevs, show_trace_aranges,
      show_zek_index, show_cu_tu_index;
  int show_debug_lines;  // 1 raw, 2 decoded
  int show_frames_interpreted;
  int wide_output;
  unsigned eh_address_size = 4;
  int depth_limit = -1;  // -1: no limit
  uint64_t start_entry;
  int extra_checks;
};
extern dwarf_display_options dwarf_options;

void enable_dwarf_displays_by_letter(const char *text);
void enable_dwarf_displays_by_name(const char *text);
void enable_all_dwarf_displays();
// True when any display was selected.
bool any_dwarf_display_enabled();

// The byte order of the file being shown (sets `byte_reader`).
void dwarf_set_big_endian(bool big);

// Register names.
void select_i386_register_names();
void select_iamcu_register_names();
void select_x86_64_register_names();
void select_aarch64_register_names();
void choose_dwarf_register_names(unsigned elf_machine);
void clear_dwarf_register_names();
const char *dwarf_register_name(unsigned long reg, bool bare);
extern unsigned dwarf_register_count;

// A cursor over one loaded section (or the bytes given) in the file's byte
// order.  The displays read through its lenient methods (`field`, `sfield`,
// `uleb_field`, `string_field`, ...): fixed-size fields near the end are read
// short, past it as 0, and still advance by their full width, so that a
// loop's `more()` test ends it; LEB128 stops at the end.  Positions are
// section offsets; `at` narrows or widens within the section.
vof_cursor dwarf_cursor(const dwarf_loaded_section &sec);
vof_cursor dwarf_cursor(const uint8_t *bytes, size_t size);

// `dwarf_read_leb128` over [pos, end) of a section.
uint64_t dwarf_read_leb128(const uint8_t *base, size_t pos, size_t end, unsigned *count,
                           bool is_signed);
unsigned encoded_value_size(unsigned encoding);
// `read_encoded_value`: pc-relative values add the section's address plus
// the value's offset.  A value ending exactly at `end` is read.
uint64_t read_encoded_value(vof_cursor &r, unsigned encoding, const dwarf_loaded_section *sec);

// Formatters.  `dwarf_value_text` uses 16 rotating buffers.
const char *dwarf_value_text(char letter, uint64_t value, unsigned bytes);
void print_dwarf_value(uint64_t value, unsigned bytes);
const char *dwarf_value64_text(uint64_t high, uint64_t low, char *buffer /* 64 bytes */);
void print_bracketed_index(unsigned long n);
// True when a section's name ends in ".dwo".
bool dwarf_is_dwo_name(const char *name);

// Hook calls as the displays make them (null-safe when no host is set).
int dwarf_fetch(dwarf_section_id id, void *file);
bool dwarf_has_reloc_at(const dwarf_loaded_section *sec, uint64_t offset);
dwarf_loaded_section &dwarf_section(dwarf_section_id id);

// Small displays.
int show_unsupported_section(dwarf_loaded_section *sec, void *file);
int show_section_as_hex(dwarf_loaded_section *sec, void *file);
int show_string_offsets_section(dwarf_loaded_section *sec, void *file);
int show_info_units_section(dwarf_loaded_section *sec, void *file);
int show_trace_info_section(dwarf_loaded_section *sec, void *file);
int show_type_units_section(dwarf_loaded_section *sec, void *file);
int show_pubnames_section(dwarf_loaded_section *sec, void *file);
int show_gnu_pubnames_section(dwarf_loaded_section *sec, void *file);
int show_package_index_section(dwarf_loaded_section *sec, void *file);

// The display topics (one file each).
int show_abbreviation_section(dwarf_loaded_section *sec, void *file);
int show_line_section(dwarf_loaded_section *sec, void *file);
int show_frame_section(dwarf_loaded_section *sec, void *file);
int show_macinfo_section(dwarf_loaded_section *sec, void *file);
int show_macro_section(dwarf_loaded_section *sec, void *file);
int show_location_list_section(dwarf_loaded_section *sec, void *file);
int show_range_list_section(dwarf_loaded_section *sec, void *file);
int show_address_table_section(dwarf_loaded_section *sec, void *file);
int show_address_ranges_section(dwarf_loaded_section *sec, void *file);
int show_public_names_section(dwarf_loaded_section *sec, void *file, bool kind_byte);
int show_zek_index_section(dwarf_loaded_section *sec, void *file);

// Ends a file: empties the abbreviation list and the unit summaries, drops
// every entry through the host and resets the state that belongs to one
// file.  Flags and settings carry over.
void free_dwarf_display_data();
