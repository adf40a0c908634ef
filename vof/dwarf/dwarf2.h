// The DWARF 2 to 5 reader behind the nearest-line, find-line and inliner
// queries: the per-file state kept between queries, compilation units read
// lazily from .debug_info, their abbreviation tables, attribute values,
// address ranges, decoded line tables and the functions and variables of
// each unit.  debug_info.cc loads sections and reads units and attributes,
// line_program.cc decodes line tables, lookup.cc answers the queries.
#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vof/core/libvof.h"
#include "vof/handle.h"
#include "vof/support/bytes.h"

struct dwarf_debug_state;
struct dwarf_file_record;
struct dwarf_unit;

// One row of the section-name table the ELF back end hands to the reader.
struct dwarf_debug_section_name {
  const char *plain;
  const char *compressed;
};
extern const dwarf_debug_section_name dwarf_debug_section_names[24];

// Rows of that table the reader uses.
enum dwarf_section_row : unsigned {
  dwarf_row_abbrev = 0,
  dwarf_row_info = 3,
  dwarf_row_info_alt = 4,
  dwarf_row_line = 5,
  dwarf_row_ranges = 11,
  dwarf_row_str = 14,
  dwarf_row_str_alt = 15,
  dwarf_row_line_str = 16,
};

// The global directory searched for separate debug files.
inline constexpr const char kDwarfDebugDirectory[] = "/opt/orv-sparc/ocra-rtems/lib/debug";

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

// Moves a cursor to the end of its view, clearing a failed read: the readers
// treat running off the end as reading zeros.
inline void dwarf_cursor_to_end(vof_cursor &in) {
  vof_cursor c(in.view(), in.big_endian());
  static_cast<void>(c.seek(c.size()));
  in = c;
}

// A LEB128 number; one cut off by the end reads as 0 and leaves the cursor
// at the end.
inline uint64_t dwarf_read_leb(vof_cursor &in, bool is_signed) {
  vof_leb128 number = in.leb128(is_signed);
  if (!number.complete) {
    dwarf_cursor_to_end(in);
    return 0;
  }
  return number.value;
}

inline uint64_t dwarf_read_uleb(vof_cursor &in) { return dwarf_read_leb(in, false); }
inline int64_t dwarf_read_sleb(vof_cursor &in) {
  return static_cast<int64_t>(dwarf_read_leb(in, true));
}

// ---------------------------------------------------------------------------
// Ranges
// ---------------------------------------------------------------------------

struct dwarf_range {
  dwarf_range *next;
  vof_vma low;
  vof_vma high;  // half-open
};

// A range list whose first range lives in its owner; high 0 there means
// the owner has no ranges at all.
struct dwarf_range_list {
  dwarf_range first{nullptr, 0, 0};
  bool empty() const { return first.high == 0; }
  bool contains(vof_vma address) const {
    for (const dwarf_range *r = &first; r != nullptr; r = r->next)
      if (r->low <= address && address < r->high) return true;
    return false;
  }
};

// ---------------------------------------------------------------------------
// Abbreviations and attributes
// ---------------------------------------------------------------------------

struct dwarf_attr_form {
  uint32_t name;
  uint32_t form;
  int64_t implicit_const;
};

struct dwarf_abbrev {
  uint64_t number;
  uint64_t tag;
  bool has_children;
  std::vector<dwarf_attr_form> attributes;
};

// One .debug_abbrev table.  Numbers that run from 1 upwards, the usual case,
// are found by index; others through a map, so that the index never grows
// beyond what the table holds.
class dwarf_abbrev_table {
 public:
  const dwarf_abbrev *find(uint64_t number) const;
  bool contains(uint64_t number) const { return find(number) != nullptr; }
  void add(dwarf_abbrev abbrev);
  size_t size() const { return abbrevs_.size(); }

 private:
  std::deque<dwarf_abbrev> abbrevs_;
  std::vector<const dwarf_abbrev *> dense_;
  std::unordered_map<uint64_t, const dwarf_abbrev *> sparse_;
};

// An attribute value: number, string (null for none) or block.
struct dwarf_attribute {
  uint32_t name = 0;
  uint32_t form = 0;
  uint64_t u = 0;
  int64_t s = 0;
  const char *str = nullptr;
  const uint8_t *block = nullptr;
  size_t block_size = 0;
};

bool dwarf_is_string_form(uint32_t form);
bool dwarf_is_block_form(uint32_t form);

// ---------------------------------------------------------------------------
// Line tables
// ---------------------------------------------------------------------------

struct dwarf_line_file {
  const char *name;  // null for an empty name
  uint64_t directory;
  uint64_t time;
  uint64_t size;
};

struct dwarf_line_row {
  vof_vma address;
  const char *file_name;
  uint32_t line;
  uint32_t column;
  uint32_t discriminator;
  uint32_t order;  // emission order, for rows that arrive out of order
  uint8_t op_index;
  bool end_sequence;
};

struct dwarf_line_sequence {
  vof_vma low;
  std::vector<dwarf_line_row> rows;  // in address order once the sequence ends
  uint32_t position;                 // decoding order
  vof_vma last_address() const { return rows.back().address; }
};

struct dwarf_line_result {
  const char *file_name = nullptr;
  uint32_t line = 0;
  uint32_t discriminator = 0;
  vof_vma sequence_size = 0;  // 0: no row covers the address
};

class dwarf_line_table {
 public:
  dwarf_line_table(uint16_t version, const char *comp_dir)
      : version_(version), comp_dir_(comp_dir) {}

  void add_dir(const char *name) { dirs_.push_back(name); }
  void add_file(const dwarf_line_file &file) { files_.push_back(file); }
  // The full name of file entry `index`; "<unknown>" (with a report unless
  // the index means "no file") when there is no such entry.  The text
  // lives as long as the table.
  const char *file_name(uint64_t index);

  // Appending a row to the sequence being decoded.
  void add_row(const dwarf_line_row &row);
  // Orders and trims the sequences once the whole program is decoded.
  void sort_sequences();
  dwarf_line_result lookup(vof_vma address) const;

  uint16_t version() const { return version_; }
  size_t file_count() const { return files_.size(); }
  size_t dir_count() const { return dirs_.size(); }
  const std::vector<dwarf_line_sequence> &sequences() const { return sequences_; }

 private:
  const char *compose_name(const dwarf_line_file &file) const;
  void finish_sequence();

  uint16_t version_;
  const char *comp_dir_;
  std::vector<const char *> dirs_;
  std::vector<dwarf_line_file> files_;
  std::vector<dwarf_line_sequence> sequences_;
  // Where the current sequence's rows stand: the highest key so far, and
  // whether any row came in below it.
  size_t max_row_ = 0;
  bool out_of_order_ = false;
  bool open_sequence_ = false;
  uint32_t next_order_ = 0;
  std::unordered_map<uint64_t, std::string> names_;
};

// Decodes the line program of a unit; null (after a report) when it is
// malformed.
dwarf_line_table *dwarf_decode_line_program(dwarf_unit *unit);

// ---------------------------------------------------------------------------
// Functions, variables and units
// ---------------------------------------------------------------------------

struct dwarf_function {
  dwarf_function *caller;   // for inlined subroutines: the enclosing function
  const char *caller_file;  // names live as long as the state
  const char *file;
  uint32_t caller_line;
  uint32_t line;
  uint64_t tag;
  bool is_linkage;
  const char *name;
  dwarf_range_list ranges;
  vof_section *section;
};

struct dwarf_variable {
  const char *file;
  uint32_t line;
  uint64_t tag;
  const char *name;
  vof_vma address;
  vof_section *section;
  bool on_stack;
};

struct dwarf_function_lookup {
  dwarf_function *function;
  vof_vma low;
  vof_vma high;  // after sorting: the running maximum up to this entry
  uint32_t index;
};

struct dwarf_unit {
  dwarf_file_record *record = nullptr;
  dwarf_debug_state *state = nullptr;
  vof *file = nullptr;
  size_t index = 0;  // in the record's list, oldest first
  dwarf_range_list ranges;
  const char *name = nullptr;
  const dwarf_abbrev_table *abbrevs = nullptr;
  uint64_t language = 0;
  bool error = false;
  const char *comp_dir = nullptr;
  bool has_line_program = false;
  bool has_children = false;
  bool scanned = false;  // functions and variables read
  size_t header_pos = 0;
  uint64_t line_offset = 0;
  size_t first_child = 0;
  size_t end = 0;
  dwarf_line_table *line_table = nullptr;
  // Lists keep their elements in place and cost nothing while empty, which
  // matters for files of many tiny units.
  std::list<dwarf_function> functions;  // in the order read
  std::vector<dwarf_function_lookup> function_lookup;
  std::list<dwarf_variable> variables;
  std::list<dwarf_range> range_pool;
  uint16_t version = 0;
  uint8_t address_size = 0;
  uint8_t offset_size = 0;
  vof_vma base_address = 0;
  bool hashed = false;
  bool big_endian = true;
  bool sign_extend = false;
};

// A loaded section: the bytes and whether loading was tried.
struct dwarf_buffer {
  bool loaded = false;
  vof_heap_ptr<uint8_t> data;
  size_t size = 0;
  const uint8_t *bytes() const { return data.get(); }
};

struct dwarf_file_record {
  vof *file = nullptr;
  asymbol **symbols = nullptr;
  size_t info_pos = 0;
  dwarf_buffer info, abbrev, line, str, line_str, ranges;
  std::vector<std::unique_ptr<dwarf_unit>> units;  // oldest first
  dwarf_line_table *line_table_0 = nullptr;
  std::vector<std::unique_ptr<dwarf_line_table>> line_tables;
  std::unordered_map<uint64_t, std::unique_ptr<dwarf_abbrev_table>> abbrev_cache;
  // Bytes of abbreviations and line programs decoded, and ranges read from
  // .debug_ranges: units may share offsets, but a file whose units make
  // the reader go over the same bytes far more often than a sound file
  // would is refused before it exhausts memory or time.
  uint64_t abbrev_bytes_read = 0;
  uint64_t line_bytes_read = 0;
  uint64_t ranges_read = 0;
};

enum class dwarf_name_tables : int { off = 0, on = 1, disabled = 2 };

struct dwarf_debug_state {
  const dwarf_debug_section_name *names = nullptr;
  dwarf_file_record main;
  dwarf_file_record alt;
  vof *owner = nullptr;
  dwarf_function *inliner_chain = nullptr;
  std::vector<vof_vma> saved_addresses;
  int placed_count = 0;  // 0 not yet placed, -1 nothing to place
  std::vector<std::pair<vof_section *, vof_vma>> placed;
  uint32_t lookup_counter = 0;
  std::unordered_map<std::string_view, std::vector<dwarf_function *>> function_table;
  std::unordered_map<std::string_view, std::vector<dwarf_variable *>> variable_table;
  size_t hashed_units = 0;  // units of the main record entered so far
  dwarf_name_tables name_status = dwarf_name_tables::off;
  bool close_on_cleanup = false;
  bool found = false;  // a file with debug information was found
  bool alt_tried = false;
};

// ---------------------------------------------------------------------------
// debug_info.cc
// ---------------------------------------------------------------------------

[[nodiscard]] bool _vof_dwarf2_load_debug_info(vof *file, vof *debug_file,
                                               const dwarf_debug_section_name *names,
                                               asymbol **symbols, void **state_slot, bool place);
dwarf_unit *dwarf_next_unit(dwarf_debug_state *state, dwarf_file_record *record);
// Decodes one value; false when the form cannot be read at all.
[[nodiscard]] bool dwarf_decode_attribute(dwarf_attribute *attr, uint32_t form,
                                          int64_t implicit_const, dwarf_unit *unit, vof_cursor &in);
[[nodiscard]] bool dwarf_read_ranges(dwarf_unit *unit, dwarf_range_list *list, uint64_t offset);
[[nodiscard]] bool address_range_add(dwarf_unit *unit, dwarf_range_list *list, vof_vma low,
                                     vof_vma high);
vof_vma read_address(const dwarf_unit *unit, vof_cursor &in);
[[nodiscard]] bool dwarf_load_section(dwarf_debug_state *state, dwarf_file_record *record,
                                      unsigned row, uint64_t offset, dwarf_buffer *buffer);
// The alternate file's record, opened on first use; null when there is none.
dwarf_file_record *dwarf_alt_record(dwarf_debug_state *state);
// Gives every placed section its address 0 again after a query.
void dwarf_unplace_sections(dwarf_debug_state *state);
// A unit's cursor over the whole unit buffer, positioned at `pos`.
vof_cursor dwarf_unit_cursor(const dwarf_unit *unit, size_t pos);
// The abbreviation number of the entry at the cursor and its record; null
// abbreviation for a 0 number, false when the number is unknown.
bool dwarf_read_abbrev_number(dwarf_unit *unit, vof_cursor &in, uint64_t *number,
                              const dwarf_abbrev **abbrev);
// Whether the language's plain names serve as linkage names.
bool dwarf_language_uses_plain_names(uint64_t language);
// A report of the reader; sets "bad value".
void dwarf_error(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Budgets: the multiple of a section's size the reader may go over.
inline constexpr uint64_t kDwarfRereadFactor = 64;
inline constexpr uint64_t kDwarfRereadSlack = uint64_t{1} << 20;
inline bool dwarf_within_budget(uint64_t *used, uint64_t add, uint64_t section_size) {
  *used += add;
  return *used <= section_size * kDwarfRereadFactor + kDwarfRereadSlack;
}

// ---------------------------------------------------------------------------
// lookup.cc
// ---------------------------------------------------------------------------

[[nodiscard]] bool scan_unit_for_symbols(dwarf_unit *unit);
void _vof_dwarf2_cleanup(vof *file, void **state_slot);
int _vof_dwarf2_nearest_line(vof *file, asymbol **symbols, asymbol *symbol, vof_section *section,
                             vof_vma offset, const char **file_name, const char **function_name,
                             unsigned *line, unsigned *discriminator,
                             const dwarf_debug_section_name *names, void **state_slot);
bool _vof_dwarf2_inliner_info(vof *file, const char **file_name, const char **function_name,
                              unsigned *line, void **state_slot);
int64_t _vof_dwarf2_symbol_bias(asymbol **symbols, void **state_slot);
asymbol *_vof_elf_function_at(vof *file, asymbol **symbols, vof_section *section, vof_vma offset,
                              const char **file_name, const char **function_name);
asymbol *_vof_elf_function_at_if_elf(vof *file, asymbol **symbols, vof_section *section,
                                     vof_vma offset, const char **file_name,
                                     const char **function_name);
// Releases what _vof_elf_function_at kept in the slot.
void _vof_elf_function_cache_cleanup(void **cache_slot);

// ---------------------------------------------------------------------------
// dwarf1.cc
// ---------------------------------------------------------------------------

bool _vof_dwarf1_nearest_line(vof *file, vof_section *section, asymbol **symbols, vof_vma offset,
                              const char **file_name, const char **function_name, unsigned *line,
                              void **state_slot);
void _vof_dwarf1_cleanup(void **state_slot);
