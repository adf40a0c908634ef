// The reader of the debugger's own name index, .zek_index (from a section
// or an index-cache file): the header and version checks, the unit lists,
// the address area, name lookups and the per-name symbol iterator.  Every
// number comes through the bounded byte cursor, and the whole index is
// checked when it is loaded so that lookups can use it in place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "zek/dwarf/index_base.h"
#include "zek/dwarf/index_format.h"

class mapped_index final : public mapped_index_base {
 public:
  size_t symbol_count() const override { return symbol_table.size() / 8; }
  const char *name_in_slot(uint32_t slot) const override;
  bool is_empty_slot(uint32_t slot) const override;
  uint32_t name_offset(uint32_t slot) const;
  uint32_t vector_offset(uint32_t slot) const;

  uint32_t version = 0;
  std::span<const uint8_t> address_table;
  std::span<const uint8_t> symbol_table;
  std::span<const uint8_t> constant_pool;
};

struct zek_index_cu_entry {
  uint64_t offset;
  uint64_t length;
  bool from_supplementary;
};
struct zek_index_tu_entry {
  uint64_t offset;
  uint64_t type_offset;
  uint64_t signature;
};

// A name's CU vector in the constant pool: its attribute words.
struct zek_index_cu_vector {
  std::span<const uint8_t> words;
  size_t size() const { return words.size() / 4; }
  uint32_t operator[](size_t i) const;
};

// Checks the version and the five offsets and records the areas; false
// when the index is not to be used (after a warning where one is due).
bool read_zek_index_header(const char *filename, bool deprecated_ok, std::span<const uint8_t> bytes,
                           mapped_index *index, std::span<const uint8_t> *cu_list,
                           size_t *cu_list_elements, std::span<const uint8_t> *tu_list,
                           size_t *tu_list_elements);

// What a loaded index gives the reader: the index kept for lookups and
// the units it lists (main units first, then the supplementary file's).
struct zek_index_contents {
  std::unique_ptr<mapped_index> index;
  std::vector<zek_index_cu_entry> comp_units;
  std::vector<zek_index_tu_entry> type_units;
};

// Loads an index from its bytes and those of the supplementary file's
// index (absent when there is no supplementary file).  False leaves
// nothing behind; the caller falls back to the next source.
bool decode_zek_index(const char *filename, std::span<const uint8_t> bytes, bool deprecated_allowed,
                      const char *supplementary_name,
                      std::optional<std::span<const uint8_t>> supplementary, size_t type_sections,
                      zek_index_contents *out);

// The address area's entries that name a known unit, as [low, high) and
// unit index; the others draw complaints.
void read_zek_index_address_table(
    const mapped_index &index, size_t comp_unit_count,
    const std::function<void(uint64_t low, uint64_t high, uint32_t cu)> &add);

std::optional<zek_index_cu_vector> find_zek_index_slot(const mapped_index &index, const char *name);
// The CU vector of a slot that holds a name.
std::optional<zek_index_cu_vector> zek_index_slot_vector(const mapped_index &index, uint32_t slot);

// Whether a vector's kind and static bits can be believed.
inline bool zek_index_attributes_trusted(const mapped_index &index, uint32_t word) {
  return index.version >= 7 && zek_index_symbol_kind_of(word) != ZEK_INDEX_SYMBOL_KIND_NONE;
}

// The units a name's vector offers a lookup: unit numbers count compile
// units first, then type units.
class zek_index_symbol_iterator {
 public:
  zek_index_symbol_iterator(const mapped_index *index, size_t comp_units, size_t type_units,
                            const char *objfile_name, std::function<bool(size_t)> expanded,
                            index_block block, int domain, const char *name);
  std::optional<size_t> next();

 private:
  const mapped_index *m_index;
  size_t m_units;
  const char *m_objfile_name;
  std::function<bool(size_t)> m_expanded;
  index_block m_block;
  int m_domain;
  std::optional<zek_index_cu_vector> m_vec;
  size_t m_next = 0;
  bool m_global_seen = false;
};

// The units to expand for a name matched by a search of KIND, in vector
// order; already expanded units are the expansion's to skip.
void zek_index_units_for_search(const mapped_index &index, const zek_index_cu_vector &vec, int kind,
                                size_t units, const char *objfile_name,
                                const std::function<void(size_t)> &expand);

// Forgets the once-per-run version warnings (tests).
void reset_zek_index_warnings();
