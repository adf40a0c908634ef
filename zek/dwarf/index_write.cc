// Writing the name indexes as the readers expect them: .zek_index
// little-endian with its open-addressing table, .debug_names in the
// objfile's byte order with names grouped by bucket.
#include "zek/dwarf/index_write.h"

#include <algorithm>
#include <cstring>

#include "libmoru/dwarf_constants.h"
#include "vof/support/bytes.h"
#include "zek/dwarf/index_base.h"
#include "zek/lang/type_seams.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/errors.h"

namespace {
constexpr char zek_source_file[] = "zek/dwarf-index-write";
}

void data_buf::append_uint(unsigned len, bool big_endian, uint64_t value) {
  for (unsigned i = 0; i < len; ++i) {
    unsigned shift = 8 * (big_endian ? len - 1 - i : i);
    m_vec.push_back(static_cast<uint8_t>(shift < 64 ? value >> shift : 0));
  }
}

void data_buf::append_unsigned_leb128(uint64_t value) {
  do {
    uint8_t byte = value & 0x7f;
    value >>= 7;
    m_vec.push_back(static_cast<uint8_t>(byte | (value != 0 ? 0x80 : 0)));
  } while (value != 0);
}

void data_buf::append_cstr0(const char *text) {
  append_bytes({reinterpret_cast<const uint8_t *>(text), std::strlen(text) + 1});
}

zek_index_symbol_kind zek_index_kind_for(int domain, int address_class) {
  if (domain == VAR_DOMAIN) {
    switch (address_class) {
      case LOC_BLOCK:
        return ZEK_INDEX_SYMBOL_KIND_FUNCTION;
      case LOC_TYPEDEF:
        return ZEK_INDEX_SYMBOL_KIND_TYPE;
      case LOC_CONST:
      case LOC_STATIC:
      case LOC_CONST_BYTES:
      case LOC_OPTIMIZED_OUT:
      case LOC_COMPUTED:
        return ZEK_INDEX_SYMBOL_KIND_VARIABLE;
      default:
        return ZEK_INDEX_SYMBOL_KIND_OTHER;
    }
  }
  if (domain == STRUCT_DOMAIN) return ZEK_INDEX_SYMBOL_KIND_TYPE;
  return ZEK_INDEX_SYMBOL_KIND_OTHER;
}

uint32_t debug_names_tag_for(int domain, int address_class) {
  if (domain == VAR_DOMAIN) {
    if (address_class == LOC_BLOCK) return DW_TAG_subprogram;
    if (address_class == LOC_TYPEDEF) return DW_TAG_typedef;
    return DW_TAG_variable;
  }
  if (domain == STRUCT_DOMAIN) return DW_TAG_structure_type;
  return 0;
}

mapped_symtab::index_name_entry &mapped_symtab::find_slot(std::vector<index_name_entry> &slots,
                                                          const char *name) {
  uint32_t hash = zek_index_name_hash(static_cast<int>(zek_index_version), name);
  uint32_t mask = static_cast<uint32_t>(slots.size() - 1);
  uint32_t index = hash & mask;
  uint32_t step = ((hash * 17) & mask) | 1;
  // The table is never more than three quarters full, so this ends.
  while (slots[index].name != nullptr && std::strcmp(slots[index].name, name) != 0)
    index = (index + step) & mask;
  return slots[index];
}

void mapped_symtab::add_index_entry(const char *name, bool is_static, zek_index_symbol_kind kind,
                                    uint32_t cu_index) {
  ++m_entry_count;
  if (4 * m_entry_count / 3 >= m_slots.size()) {
    std::vector<index_name_entry> grown(m_slots.size() * 2);
    for (index_name_entry &e : m_slots)
      if (e.name != nullptr) find_slot(grown, e.name) = std::move(e);
    m_slots.swap(grown);
  }
  index_name_entry &slot = find_slot(m_slots, name);
  if (slot.name == nullptr) slot.name = name;
  zek_assert_as((cu_index & ~ZEK_INDEX_CU_MASK) == 0, "((cu_index) & ~ZEK_INDEX_CU_MASK) == 0");
  zek_assert_as(kind >= ZEK_INDEX_SYMBOL_KIND_TYPE && kind <= ZEK_INDEX_SYMBOL_KIND_OTHER,
                "(kind) >= ZEK_INDEX_SYMBOL_KIND_TYPE && (kind) <= ZEK_INDEX_SYMBOL_KIND_OTHER");
  slot.cu_indices.push_back(zek_index_attribute_word(cu_index, kind, is_static));
}

void mapped_symtab::write_hash_table(data_buf *symbol_table, data_buf *constant_pool) {
  for (index_name_entry &e : m_slots) {
    std::sort(e.cu_indices.begin(), e.cu_indices.end());
    e.cu_indices.erase(std::unique(e.cu_indices.begin(), e.cu_indices.end()), e.cu_indices.end());
  }
  std::map<std::vector<uint32_t>, uint32_t> vector_offsets;
  for (index_name_entry &e : m_slots) {
    if (e.name == nullptr) continue;
    zek_assert_as(e.index_offset == 0, "entry.index_offset == 0");
    auto [it, added] =
        vector_offsets.try_emplace(e.cu_indices, static_cast<uint32_t>(constant_pool->size()));
    if (added) {
      constant_pool->append_uint(4, false, e.cu_indices.size());
      for (uint32_t word : e.cu_indices) constant_pool->append_uint(4, false, word);
    }
    e.index_offset = it->second;
  }
  std::unordered_map<std::string, uint32_t> name_offsets;
  for (const index_name_entry &e : m_slots) {
    if (e.name == nullptr) {
      symbol_table->append_uint(4, false, 0);
      symbol_table->append_uint(4, false, 0);
      continue;
    }
    auto [it, added] =
        name_offsets.try_emplace(e.name, static_cast<uint32_t>(constant_pool->size()));
    if (added) constant_pool->append_cstr0(e.name);
    symbol_table->append_uint(4, false, it->second);
    symbol_table->append_uint(4, false, e.index_offset);
  }
}

size_t write_zekindex_1(data_buf *out, const data_buf &cu_list, const data_buf &tu_list,
                        const data_buf &addresses, const data_buf &symbol_table,
                        const data_buf &constant_pool) {
  data_buf header;
  uint64_t offset = zek_index_header_size;
  header.append_uint(4, false, zek_index_version);
  for (const data_buf *area : {&cu_list, &tu_list, &addresses, &symbol_table}) {
    header.append_uint(4, false, offset);
    offset += area->size();
  }
  header.append_uint(4, false, offset);
  zek_assert_as(header.size() == zek_index_header_size, "contents.size () == size_of_header");
  size_t start = out->size();
  out->append_bytes(header.bytes());
  for (const data_buf *area : {&cu_list, &tu_list, &addresses, &symbol_table, &constant_pool})
    out->append_bytes(area->bytes());
  size_t total = out->size() - start;
  zek_assert_as(total == offset + constant_pool.size(), "file_size == expected_size");
  return total;
}

void write_address_area(
    data_buf *out, const std::vector<std::pair<uint64_t, std::optional<uint32_t>>> &stretches) {
  std::optional<uint32_t> previous_unit;
  uint64_t previous_start = 0;
  for (const auto &[start, unit] : stretches) {
    if (previous_unit.has_value()) {
      out->append_uint(8, false, previous_start);
      out->append_uint(8, false, start);
      out->append_uint(4, false, *previous_unit);
    }
    previous_start = start;
    previous_unit = unit;
  }
  if (previous_unit.has_value()) {
    out->append_uint(8, false, previous_start);
    out->append_uint(8, false, ~uint64_t{0});
    out->append_uint(4, false, *previous_unit);
  }
}

debug_names::debug_names(bool big_endian, bool dwarf64, std::span<const uint8_t> existing_str,
                         const char *objfile_name)
    : m_big_endian(big_endian),
      m_offset_size(dwarf64 ? 8 : 4),
      m_existing_str_size(existing_str.size()) {
  vof_cursor c(existing_str, big_endian);
  while (c.more()) {
    uint64_t at = c.pos();
    std::string_view text = c.cstr();
    if (c.failed()) break;
    std::string key(text);
    if (!m_str_offsets.emplace(key, at).second)
      report_symbol_reading_complaint(
          "Duplicate string \"%s\" in .debug_str section [in module %s]", key.c_str(),
          objfile_name);
  }
}

void debug_names::insert(const char *name, uint32_t tag, uint32_t unit_index, bool is_static,
                         unit_kind kind) {
  auto [it, added] = m_names.try_emplace(name);
  if (added) m_order.push_back(name);
  it->second.insert({tag, is_static, kind, unit_index});
}

uint64_t debug_names::string_offset(const std::string &name) {
  auto [it, added] = m_str_offsets.try_emplace(name, m_existing_str_size + m_str_added.size());
  if (added) m_str_added.append_cstr0(name.c_str());
  return it->second;
}

void debug_names::build() {
  zek_assert_as(m_abbrev_table.size() == 0, "m_abbrev_table.empty ()");
  size_t name_count = m_names.size();
  size_t buckets = 0;
  if (name_count != 0) {
    size_t want = 4 * name_count / 3;
    buckets = 1;
    while (buckets < want) buckets *= 2;
  }
  m_bucket_table.assign(buckets, 0);
  m_hash_table.reserve(name_count);
  m_string_offsets.reserve(name_count);
  m_entry_offsets.reserve(name_count);
  std::vector<std::vector<const std::string *>> lists(buckets);
  for (const std::string &name : m_order) {
    uint32_t hash = debug_names_name_hash(name.c_str());
    auto &list = lists[hash % buckets];
    list.insert(list.begin(), &name);
  }
  for (size_t b = 0; b < buckets; ++b) {
    if (lists[b].empty()) continue;
    m_bucket_table[b] = static_cast<uint32_t>(m_hash_table.size() + 1);
    for (const std::string *name : lists[b]) {
      m_hash_table.push_back(debug_names_name_hash(name->c_str()));
      m_string_offsets.push_back(string_offset(*name));
      m_entry_offsets.push_back(m_entry_pool.size());
      const std::set<value> &values = m_names.at(*name);
      zek_assert_as(!values.empty(), "!value_set.empty ()");
      for (const auto &[tag, is_static, kind, unit] : values) {
        auto [it, added] = m_abbrevs.try_emplace({tag, is_static, kind}, m_next_abbrev);
        if (added) {
          ++m_next_abbrev;
          m_abbrev_table.append_unsigned_leb128(it->second);
          m_abbrev_table.append_unsigned_leb128(tag);
          m_abbrev_table.append_unsigned_leb128(kind == unit_kind::compile ? DW_IDX_compile_unit
                                                                           : DW_IDX_type_unit);
          m_abbrev_table.append_unsigned_leb128(DW_FORM_udata);
          m_abbrev_table.append_unsigned_leb128(is_static ? DW_IDX_GNU_internal
                                                          : DW_IDX_GNU_external);
          m_abbrev_table.append_unsigned_leb128(DW_FORM_flag_present);
          m_abbrev_table.append_unsigned_leb128(0);
          m_abbrev_table.append_unsigned_leb128(0);
        }
        m_entry_pool.append_unsigned_leb128(it->second);
        m_entry_pool.append_unsigned_leb128(unit);
      }
      m_entry_pool.append_uint(1, m_big_endian, 0);
    }
  }
  zek_assert_as(m_hash_table.size() == name_count, "m_hash_table.size () == name_count");
  m_abbrev_table.append_unsigned_leb128(0);
  m_built = true;
}

uint32_t debug_names::bucket_count() const {
  zek_assert_as(m_built, "!m_abbrev_table.empty ()");
  return static_cast<uint32_t>(m_bucket_table.size());
}

uint32_t debug_names::name_count() const {
  zek_assert_as(m_built, "!m_abbrev_table.empty ()");
  return static_cast<uint32_t>(m_hash_table.size());
}

uint32_t debug_names::abbrev_table_bytes() const {
  zek_assert_as(m_built, "!m_abbrev_table.empty ()");
  return static_cast<uint32_t>(m_abbrev_table.size());
}

void debug_names::write(data_buf *index, const std::vector<uint64_t> &cu_offsets,
                        const std::vector<uint64_t> &tu_offsets) const {
  const bool be = m_big_endian;
  const bool dwarf64 = m_offset_size == 8;
  const uint64_t header_size = dwarf64 ? 48 : 40;
  const uint64_t total = header_size + (cu_offsets.size() + tu_offsets.size()) * m_offset_size +
                         (m_bucket_table.size() + m_hash_table.size()) * 4 +
                         (m_string_offsets.size() + m_entry_offsets.size()) * m_offset_size +
                         m_abbrev_table.size() + m_entry_pool.size();
  size_t start = index->size();
  if (dwarf64) {
    index->append_uint(4, be, 0xffffffff);
    index->append_uint(8, be, total - 12);
  } else {
    zek_assert_as(total - 4 < 0xfffffff0, "size64 < 0xfffffff0");
    index->append_uint(4, be, total - 4);
  }
  index->append_uint(2, be, 5);
  index->append_uint(2, be, 0);
  index->append_uint(4, be, cu_offsets.size());
  index->append_uint(4, be, tu_offsets.size());
  index->append_uint(4, be, 0);
  index->append_uint(4, be, bucket_count());
  index->append_uint(4, be, name_count());
  index->append_uint(4, be, abbrev_table_bytes());
  index->append_uint(4, be, sizeof debug_names_augmentation);
  index->append_bytes({reinterpret_cast<const uint8_t *>(debug_names_augmentation),
                       sizeof debug_names_augmentation});
  zek_assert_as(index->size() - start == header_size, "header.size () == bytes_of_header");
  for (uint64_t o : cu_offsets) index->append_uint(m_offset_size, be, o);
  for (uint64_t o : tu_offsets) index->append_uint(m_offset_size, be, o);
  for (uint32_t b : m_bucket_table) index->append_uint(4, be, b);
  for (uint32_t h : m_hash_table) index->append_uint(4, be, h);
  for (uint64_t o : m_string_offsets) index->append_uint(m_offset_size, be, o);
  for (uint64_t o : m_entry_offsets) index->append_uint(m_offset_size, be, o);
  index->append_bytes(m_abbrev_table.bytes());
  index->append_bytes(m_entry_pool.bytes());
  zek_assert_as(index->size() - start == total, "file_size == expected_size");
}
