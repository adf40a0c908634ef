// Abbreviation tables: the declarations of one table of .debug_abbrev,
// chained by number into a fixed set of buckets, all in the table's own
// arena.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "libmoru/obstack.h"

struct dwarf2_per_objfile;
struct dwarf2_section_info;

struct attr_spec {
  uint16_t name;
  uint16_t form;
  // The value's size in the unit shape the table was sized for, -1 where
  // the bytes decide.
  int16_t skip_size;
  int64_t implicit_const;  // -1 for every form but DW_FORM_implicit_const
};

// One variable-size value of a DIE as skipping steps over it, after the
// bytes of the fixed-size values before it.
struct abbrev_skip_step {
  uint32_t fixed_before;
  uint16_t form;
};

struct abbrev_entry {
  uint32_t number;
  uint32_t tag;
  uint16_t has_children;
  uint16_t num_attrs;
  attr_spec *attrs;
  abbrev_entry *next;
  // For skipping, in the unit shape the table was last sized for: the
  // bytes of all the attributes when every form has a size of its own,
  // and where a DW_AT_sibling lies when every attribute before it has
  // one (-1 where the bytes decide).
  int32_t fixed_size;
  int32_t sibling_offset;
  // Where the bytes decide and no DW_AT_sibling is declared, how the
  // values are stepped over when every variable one is of a few common
  // forms (null otherwise): the steps, then the fixed bytes after them.
  const abbrev_skip_step *skip_plan;
  uint32_t skip_steps;
  uint32_t skip_tail;
  // For the names pass, in the same shape: where a DW_AT_name in
  // .debug_str lies, as bytes after the skipping plan's step name_step
  // (0: from the DIE's start; -1 where no plan says), and what the
  // abbreviation declares (abbrev_name_*).
  int32_t name_offset;
  uint32_t name_step;
  uint32_t name_flags;
};
enum : uint32_t {
  abbrev_name_any = 1,           // a DW_AT_name of any form
  abbrev_name_other_form = 2,    // one not read in place or from .debug_str
  abbrev_name_linkage = 4,       // a linkage name
  abbrev_name_decl_link = 8,     // a declaration link, origin or extension
  abbrev_name_main = 16,         // DW_AT_main_subprogram
  abbrev_name_leaves_unit = 32,  // a form that refers outside the unit
  abbrev_name_sibling = 64,      // DW_AT_sibling
  abbrev_name_tag = 128,         // a struct, union, class or enum (a tag's DIE)
};

struct abbrev_table {
  static constexpr unsigned ABBREV_HASH_SIZE = 121;
  explicit abbrev_table(uint64_t offset);
  ~abbrev_table();
  abbrev_table(const abbrev_table &) = delete;
  abbrev_table &operator=(const abbrev_table &) = delete;

  abbrev_entry *alloc_entry();
  void add_entry(uint32_t number, abbrev_entry *entry);
  abbrev_entry *lookup_entry(uint32_t number) const {
    if (number < by_number.size()) return by_number[number];
    return lookup_in_buckets(number);
  }
  abbrev_entry *lookup_in_buckets(uint32_t number) const;

  uint64_t sect_off;
  obstack arena;
  abbrev_entry **buckets;
  // Small numbers, as compilers hand them out, straight by number; the
  // buckets hold every entry.
  std::vector<abbrev_entry *> by_number;
  // The unit shape (address size, offset size, version) the entries'
  // skipping sizes were computed for; 0 before the first.
  uint32_t sized_for = 0;
  // By one-byte number, in that shape: how a DIE is stepped over when no
  // DW_AT_sibling is to be honoured and its size is fixed (quick_fixed:
  // `before` bytes) or one short block or expression lies among fixed
  // values (quick_block: its length after `before` bytes, `tail` bytes
  // after it); quick_none leaves it to the entry's own fields.
  enum : uint8_t { quick_none, quick_fixed, quick_block };
  struct quick_skip {
    uint32_t before = 0;
    uint16_t tail = 0;
    uint8_t kind = quick_none;
    uint8_t has_children = 0;
  };
  std::vector<quick_skip> quick;
  // The bytes the table was read from when a number 0 ended them (0
  // otherwise): the same bytes elsewhere read as this same table.
  uint64_t byte_size = 0;
  const dwarf2_section_info *read_from = nullptr;
};

using abbrev_table_up = std::unique_ptr<abbrev_table>;

// Reads the table at the offset of the abbreviation section.
// With LAST, the reading stops once the entry of that number is read (a
// table for a unit's top DIE alone).
abbrev_table_up read_abbrev_table(dwarf2_per_objfile *state, dwarf2_section_info *section,
                                  uint64_t offset, uint32_t last = 0);

// The table at the offset, taken over from *PREVIOUS (read at another
// offset of the same section) when its bytes repeat there, as the units
// of one compiler often do; read otherwise.
abbrev_table_up read_abbrev_table_reusing(dwarf2_per_objfile *state, dwarf2_section_info *section,
                                          uint64_t offset, abbrev_table_up *previous);
