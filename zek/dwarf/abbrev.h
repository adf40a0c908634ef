// Abbreviation tables: the declarations of one table of .debug_abbrev,
// chained by number into a fixed set of buckets, all in the table's own
// arena.
#pragma once

#include <cstdint>
#include <memory>

#include "libmoru/obstack.h"

struct dwarf2_per_objfile;
struct dwarf2_section_info;

struct attr_spec {
  uint16_t name;
  uint16_t form;
  int64_t implicit_const;  // -1 for every form but DW_FORM_implicit_const
};

struct abbrev_entry {
  uint32_t number;
  uint32_t tag;
  uint16_t has_children;
  uint16_t num_attrs;
  attr_spec *attrs;
  abbrev_entry *next;
};

struct abbrev_table {
  static constexpr unsigned ABBREV_HASH_SIZE = 121;
  explicit abbrev_table(uint64_t offset);
  ~abbrev_table();
  abbrev_table(const abbrev_table &) = delete;
  abbrev_table &operator=(const abbrev_table &) = delete;

  abbrev_entry *alloc_entry();
  void add_entry(uint32_t number, abbrev_entry *entry);
  abbrev_entry *lookup_entry(uint32_t number) const;

  uint64_t sect_off;
  obstack arena;
  abbrev_entry **buckets;
};

using abbrev_table_up = std::unique_ptr<abbrev_table>;

// Reads the table at the offset of the abbreviation section.
abbrev_table_up read_abbrev_table(dwarf2_per_objfile *state, dwarf2_section_info *section,
                                  uint64_t offset);
