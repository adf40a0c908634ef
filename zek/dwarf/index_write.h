// Laying out the two name indexes from the symbols a caller hands over:
// the .zek_index symbol table, constant pool and areas, and the
// .debug_names unit with its companion .debug_str strings.  The bytes are
// what the readers beside this file take back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "zek/dwarf/index_format.h"

// A growable byte buffer.
class data_buf {
 public:
  void append_bytes(std::span<const uint8_t> bytes) {
    m_vec.insert(m_vec.end(), bytes.begin(), bytes.end());
  }
  void append_uint(unsigned len, bool big_endian, uint64_t value);
  void append_unsigned_leb128(uint64_t value);
  void append_cstr0(const char *text);
  size_t size() const { return m_vec.size(); }
  const std::vector<uint8_t> &bytes() const { return m_vec; }

 private:
  std::vector<uint8_t> m_vec;
};

// The kind and tag a symbol of this domain and address class is indexed
// under; ZEK_INDEX_SYMBOL_KIND_OTHER and tag 0 (not indexed) for others.
zek_index_symbol_kind zek_index_kind_for(int domain, int address_class);
uint32_t debug_names_tag_for(int domain, int address_class);

// The .zek_index symbol table while it is built.
class mapped_symtab {
 public:
  mapped_symtab() : m_slots(zek_index_min_slots) {}
  void add_index_entry(const char *name, bool is_static, zek_index_symbol_kind kind,
                       uint32_t cu_index);
  // Sorts every vector and drops repeated words, then lays down the pool
  // (vectors, then names) and the slots.
  void write_hash_table(data_buf *symbol_table, data_buf *constant_pool);
  size_t slot_count() const { return m_slots.size(); }

 private:
  struct index_name_entry {
    const char *name = nullptr;
    uint32_t index_offset = 0;
    std::vector<uint32_t> cu_indices;
  };
  index_name_entry &find_slot(std::vector<index_name_entry> &slots, const char *name);
  size_t m_entry_count = 0;
  std::vector<index_name_entry> m_slots;
};

// Header and areas in order; the total size.
size_t write_zekindex_1(data_buf *out, const data_buf &cu_list, const data_buf &tu_list,
                        const data_buf &addresses, const data_buf &symbol_table,
                        const data_buf &constant_pool);

// One address-area entry per stretch that belongs to a unit: stretch
// starts in increasing order, with the unit or none.
void write_address_area(data_buf *out,
                        const std::vector<std::pair<uint64_t, std::optional<uint32_t>>> &stretches);

enum class unit_kind { compile, type };

// The DWARF 5 index builder.
class debug_names {
 public:
  // The objfile's .debug_str, whose strings the index reuses.
  debug_names(bool big_endian, bool dwarf64, std::span<const uint8_t> existing_str,
              const char *objfile_name);
  void insert(const char *name, uint32_t tag, uint32_t unit_index, bool is_static, unit_kind kind);
  void build();
  uint32_t bucket_count() const;
  uint32_t name_count() const;
  uint32_t abbrev_table_bytes() const;
  // The whole unit: header, the lists given, the tables and the pool.  The
  // header counts the units of the lists, so that counts, lists and the
  // unit numbers of the entries agree.
  void write(data_buf *index, const std::vector<uint64_t> &cu_offsets,
             const std::vector<uint64_t> &tu_offsets) const;
  const data_buf &added_strings() const { return m_str_added; }

 private:
  using value = std::tuple<uint32_t, bool, unit_kind, uint32_t>;  // tag, static, kind, unit
  uint64_t string_offset(const std::string &name);

  bool m_big_endian;
  unsigned m_offset_size;
  std::vector<std::string> m_order;
  std::unordered_map<std::string, std::set<value>> m_names;
  std::vector<uint32_t> m_bucket_table;
  std::vector<uint32_t> m_hash_table;
  std::vector<uint64_t> m_string_offsets;
  std::vector<uint64_t> m_entry_offsets;
  data_buf m_abbrev_table;
  data_buf m_entry_pool;
  std::map<std::tuple<uint32_t, bool, unit_kind>, uint32_t> m_abbrevs;
  uint32_t m_next_abbrev = 1;
  std::unordered_map<std::string, uint64_t> m_str_offsets;
  size_t m_existing_str_size;
  data_buf m_str_added;
  bool m_built = false;
};

// Writing an objfile's name index from its partial symbols.
struct dwarf2_per_objfile;
enum class index_file_kind { zek_index, debug_names };

// Writes DIR/BASENAME.zek-index (and DIR/SUPP_BASENAME.zek-index for the
// supplementary file) or DIR/BASENAME.debug_names and .debug_str, each
// under a temporary name renamed when complete; raises an error on
// failure.  An objfile without partial symbols gets no file.
void write_index_files(dwarf2_per_objfile *state, const char *dir, const char *basename,
                       const char *supp_basename, index_file_kind kind);
void _initialize_dwarf_index_write();
