// The reader of DWARF 5 .debug_names: the section checked and mapped, the
// compile units its list gives, name lookups by hash bucket and the
// iterator over a name's entries; also the address map from
// .debug_aranges that goes with such an index.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "zek/dwarf/index_base.h"

class mapped_debug_names final : public mapped_index_base {
 public:
  size_t symbol_count() const override { return name_count; }
  // The name's string in .debug_str; an offset outside it is an error.
  const char *name_in_slot(uint32_t slot) const override;

  struct index_attribute {
    uint64_t index_code;
    uint64_t form;
    int64_t implicit_const;
  };
  struct index_entry {
    uint64_t tag;
    std::vector<index_attribute> attributes;
  };

  std::string objfile_name;
  bool big_endian = true;
  bool dwarf5_is_dwarf64 = false;
  unsigned offset_size = 4;
  bool augmentation_is_ours = false;
  uint32_t comp_unit_count = 0;
  uint32_t local_type_unit_count = 0;
  uint32_t bucket_count = 0;
  uint32_t name_count = 0;
  std::span<const uint8_t> cu_list, tu_list, bucket_table, hash_table, string_offsets,
      entry_offsets, entry_pool;
  std::span<const uint8_t> debug_str;
  std::unordered_map<uint64_t, index_entry> abbrev_map;

  uint64_t offset_entry(std::span<const uint8_t> table, uint64_t i) const;
  uint32_t word_entry(std::span<const uint8_t> table, uint64_t i) const;
};

// Reads and checks the section; false after a warning (silently for an
// empty section).  The index keeps views of both sections.
bool read_debug_names_section(const char *filename, std::span<const uint8_t> section,
                              bool big_endian, std::span<const uint8_t> debug_str,
                              mapped_debug_names *map);

// The compile units the CU list gives, tiling the .debug_info section in
// list order: (offset, length) each.  False, after a warning, when the
// list is not in order inside the section.
bool debug_names_comp_units(const mapped_debug_names &map, uint64_t info_size,
                            std::vector<std::pair<uint64_t, uint64_t>> *units);

// Where a name's entries start in the entry pool, or none.
std::optional<uint64_t> find_debug_names_entries(const mapped_debug_names &map, const char *name);
std::optional<uint64_t> find_debug_names_entries_by_index(const mapped_debug_names &map,
                                                          uint32_t name_index);

struct debug_names_unit {
  bool is_type_unit;
  uint64_t index;
};

class debug_names_iterator {
 public:
  using expanded_fn = std::function<bool(const debug_names_unit &)>;
  debug_names_iterator(const mapped_debug_names &map, std::optional<uint64_t> position,
                       expanded_fn expanded, index_block block, int domain, int search_kind);
  std::optional<debug_names_unit> next();

 private:
  const mapped_debug_names &m_map;
  std::optional<uint64_t> m_pos;
  expanded_fn m_expanded;
  index_block m_block;
  int m_domain;
  int m_search;
};

// .debug_aranges sets mapped to the units whose .debug_info offsets they
// name; each range [low, high) goes to ADD, once the whole section has
// been read.  False after a warning, with nothing added.
bool read_debug_aranges(const char *filename, std::span<const uint8_t> section, bool big_endian,
                        const std::vector<uint64_t> &unit_offsets, bool section_at_zero,
                        const std::function<void(uint64_t low, uint64_t high, size_t unit)> &add);
