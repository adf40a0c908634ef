// Reading .zek_index: little-endian whatever the target, version 4 to 8.
// Besides the version rules, a loaded index is checked whole (offsets in
// order and in range, a power-of-two table, names and vectors inside the
// pool), so that a hostile file is refused once instead of misleading
// every lookup.
#include "zek/dwarf/index_zek.h"
#include "zek/support/session_reset.h"

#include <cstring>
#include <strings.h>

#include "vof/support/bytes.h"
#include "zek/types/type_hooks.h"
#include "zeksupport/errors.h"
#include "zeksupport/language_code.h"
#include "zeksupport/print_utils.h"

namespace {

// The obsolete and deprecated index warnings are given once.
struct index_warnings {
  bool warned_obsolete = false;
  bool warned_deprecated = false;
};
index_warnings index_warned;

vof_cursor little(std::span<const uint8_t> bytes) { return vof_cursor(bytes, false); }

bool is_power_of_two(size_t n) { return n != 0 && (n & (n - 1)) == 0; }

// Every used slot names a NUL-terminated string and a vector whose words
// lie inside the pool.
bool slots_inside_pool(const mapped_index &index) {
  const std::span<const uint8_t> pool = index.constant_pool;
  size_t last_nul = SIZE_MAX;
  for (size_t i = pool.size(); i-- > 0;)
    if (pool[i] == 0) {
      last_nul = i;
      break;
    }
  size_t slots = index.symbol_count();
  for (uint32_t slot = 0; slot < slots; ++slot) {
    if (index.is_empty_slot(slot)) continue;
    uint32_t name = index.name_offset(slot);
    uint32_t vec = index.vector_offset(slot);
    if (last_nul == SIZE_MAX || name > last_nul) return false;
    if (vec > pool.size() || pool.size() - vec < 4) return false;
    vof_cursor c = little(pool);
    c.seek(vec);
    uint64_t count = c.u32();
    if (count > (pool.size() - vec - 4) / 4) return false;
  }
  return true;
}

}  // namespace

void reset_zek_index_warnings() { index_warned = index_warnings(); }

uint32_t mapped_index::name_offset(uint32_t slot) const {
  vof_cursor c = little(symbol_table);
  c.seek(size_t{slot} * 8);
  return c.u32();
}

uint32_t mapped_index::vector_offset(uint32_t slot) const {
  vof_cursor c = little(symbol_table);
  c.seek(size_t{slot} * 8 + 4);
  return c.u32();
}

bool mapped_index::is_empty_slot(uint32_t slot) const {
  return name_offset(slot) == 0 && vector_offset(slot) == 0;
}

const char *mapped_index::name_in_slot(uint32_t slot) const {
  uint32_t offset = name_offset(slot);
  // Loading checked that a NUL follows inside the pool.
  if (offset >= constant_pool.size()) return nullptr;
  return reinterpret_cast<const char *>(constant_pool.data() + offset);
}

uint32_t zek_index_cu_vector::operator[](size_t i) const {
  vof_cursor c = little(words);
  c.seek(i * 4);
  return c.u32();
}

bool read_zek_index_header(const char *filename, bool deprecated_ok, std::span<const uint8_t> bytes,
                           mapped_index *index, std::span<const uint8_t> *cu_list,
                           size_t *cu_list_elements, std::span<const uint8_t> *tu_list,
                           size_t *tu_list_elements) {
  vof_cursor c = little(bytes);
  uint32_t version = c.u32();
  if (c.failed()) {
    report_warning("Skipping corrupt .zek_index section in %s.", filename);
    return false;
  }
  if (version < 4) {
    if (!index_warned.warned_obsolete) {
      report_warning("Skipping obsolete .zek_index section in %s.", filename);
      index_warned.warned_obsolete = true;
    }
    return false;
  }
  if (version < 6 && !deprecated_ok) {
    if (!index_warned.warned_deprecated) {
      report_warning(
          "Skipping deprecated .zek_index section in %s.\n"
          "Do \"set use-deprecated-index-sections on\" before the file is read\n"
          "to use the section anyway.",
          filename);
      index_warned.warned_deprecated = true;
    }
    return false;
  }
  if (version > zek_index_version) return false;

  uint32_t w[6] = {version, 0, 0, 0, 0, 0};
  for (int i = 1; i < 6; ++i) w[i] = c.u32();
  // The areas follow the header in order, each inside the file, and the
  // table holds a power of two of 8-byte slots.
  bool sound = c.ok() && w[1] >= zek_index_header_size;
  for (int i = 1; sound && i < 5; ++i) sound = w[i] <= w[i + 1];
  sound = sound && w[5] <= bytes.size() && (w[5] - w[4]) % 8 == 0;
  size_t slots = sound ? (w[5] - w[4]) / 8 : 0;
  if (sound && slots != 0 && !is_power_of_two(slots)) sound = false;
  if (!sound) {
    report_warning("Skipping corrupt .zek_index section in %s.", filename);
    return false;
  }
  index->version = version;
  *cu_list = bytes.subspan(w[1], w[2] - w[1]);
  *cu_list_elements = (w[2] - w[1]) / 8;
  *tu_list = bytes.subspan(w[2], w[3] - w[2]);
  *tu_list_elements = (w[3] - w[2]) / 8;
  index->address_table = bytes.subspan(w[3], w[4] - w[3]);
  index->symbol_table = bytes.subspan(w[4], w[5] - w[4]);
  index->constant_pool = bytes.subspan(w[5]);
  return true;
}

bool decode_zek_index(const char *filename, std::span<const uint8_t> bytes, bool deprecated_allowed,
                      const char *supplementary_name,
                      std::optional<std::span<const uint8_t>> supplementary, size_t type_sections,
                      zek_index_contents *out) {
  if (bytes.empty()) return false;
  auto index = std::make_unique<mapped_index>();
  std::span<const uint8_t> cu_list, tu_list;
  size_t cu_elements = 0, tu_elements = 0;
  if (!read_zek_index_header(filename, deprecated_allowed, bytes, index.get(), &cu_list,
                             &cu_elements, &tu_list, &tu_elements))
    return false;
  // An empty index is not used.
  if (index->symbol_count() == 0) return false;
  if (!slots_inside_pool(*index)) {
    report_warning("Skipping corrupt .zek_index section in %s.", filename);
    return false;
  }

  std::span<const uint8_t> supp_cu_list;
  size_t supp_cu_elements = 0;
  if (supplementary.has_value()) {
    if (supplementary->empty()) return false;
    mapped_index supp_index;
    std::span<const uint8_t> supp_tu_list;
    size_t supp_tu_elements = 0;
    if (!read_zek_index_header(supplementary_name, true, *supplementary, &supp_index, &supp_cu_list,
                               &supp_cu_elements, &supp_tu_list, &supp_tu_elements)) {
      report_warning("could not read '.zek_index' section from %s; skipping", supplementary_name);
      return false;
    }
  }

  zek_index_contents contents;
  contents.comp_units.reserve((cu_elements + supp_cu_elements) / 2);
  auto add_units = [&](std::span<const uint8_t> list, size_t elements, bool from_supp) {
    vof_cursor c = little(list);
    for (size_t i = 0; i + 1 < elements; i += 2) {
      uint64_t offset = c.u64();
      uint64_t length = c.u64();
      contents.comp_units.push_back({offset, length & 0xffffffffu, from_supp});
    }
  };
  add_units(cu_list, cu_elements, false);
  add_units(supp_cu_list, supp_cu_elements, true);

  if (tu_elements != 0) {
    // Type units need exactly one .debug_types section to live in.
    if (type_sections != 1) return false;
    contents.type_units.reserve(tu_elements / 3);
    vof_cursor c = little(tu_list);
    for (size_t i = 0; i + 2 < tu_elements; i += 3) {
      uint64_t offset = c.u64();
      uint64_t type_offset = c.u64();
      uint64_t signature = c.u64();
      contents.type_units.push_back({offset, type_offset & 0xffffffffu, signature});
    }
  }
  contents.index = std::move(index);
  *out = std::move(contents);
  return true;
}

void read_zek_index_address_table(
    const mapped_index &index, size_t comp_unit_count,
    const std::function<void(uint64_t low, uint64_t high, uint32_t cu)> &add) {
  vof_cursor c = little(index.address_table);
  while (c.remaining() >= zek_index_address_entry_size) {
    uint64_t low = c.u64();
    uint64_t high = c.u64();
    uint32_t cu = c.u32();
    if (low > high) {
      report_symbol_reading_complaint(".zek_index address table has invalid range (%s - %s)",
                                      prefixed_hex_string(low), prefixed_hex_string(high));
      continue;
    }
    if (cu >= comp_unit_count) {
      report_symbol_reading_complaint(".zek_index address table has invalid CU number %u", cu);
      continue;
    }
    add(low, high, cu);
  }
}

std::optional<zek_index_cu_vector> zek_index_slot_vector(const mapped_index &index, uint32_t slot) {
  vof_cursor c = little(index.constant_pool);
  c.seek(index.vector_offset(slot));
  uint32_t count = c.u32();
  std::span<const uint8_t> words = c.bytes(size_t{count} * 4);
  if (c.failed()) return std::nullopt;
  return zek_index_cu_vector{words};
}

std::optional<zek_index_cu_vector> find_zek_index_slot(const mapped_index &index,
                                                       const char *name) {
  std::string lookup = index_lookup_name(name);
  bool sensitive = case_sensitivity == case_sensitive_on;
  int version = index.version == 4 && !sensitive ? 5 : static_cast<int>(index.version);
  uint32_t hash = zek_index_name_hash(version, lookup.c_str());
  size_t slots = index.symbol_count();
  if (slots == 0) return std::nullopt;
  uint32_t mask = static_cast<uint32_t>(slots - 1);
  uint32_t slot = hash & mask;
  uint32_t step = ((hash * 17) & mask) | 1;
  // A full table without the name ends after visiting every slot once.
  for (size_t probes = 0; probes < slots; ++probes) {
    if (index.is_empty_slot(slot)) return std::nullopt;
    const char *text = index.name_in_slot(slot);
    if (text != nullptr &&
        (sensitive ? std::strcmp(text, lookup.c_str()) : strcasecmp(text, lookup.c_str())) == 0) {
      return zek_index_slot_vector(index, slot);
    }
    slot = (slot + step) & mask;
  }
  return std::nullopt;
}

zek_index_symbol_iterator::zek_index_symbol_iterator(const mapped_index *index, size_t comp_units,
                                                     size_t type_units, const char *objfile_name,
                                                     std::function<bool(size_t)> expanded,
                                                     index_block block, int domain,
                                                     const char *name)
    : m_index(index),
      m_units(comp_units + type_units),
      m_objfile_name(objfile_name),
      m_expanded(std::move(expanded)),
      m_block(block),
      m_domain(domain) {
  if (index != nullptr) m_vec = find_zek_index_slot(*index, name);
}

namespace {

bool kind_fits_domain(zek_index_symbol_kind kind, int domain) {
  switch (domain) {
    case index_var_domain:
      return kind == ZEK_INDEX_SYMBOL_KIND_VARIABLE || kind == ZEK_INDEX_SYMBOL_KIND_FUNCTION ||
             kind == ZEK_INDEX_SYMBOL_KIND_TYPE;
    case index_struct_domain:
      return kind == ZEK_INDEX_SYMBOL_KIND_TYPE;
    case index_module_domain:
    case index_label_domain:
      return kind == ZEK_INDEX_SYMBOL_KIND_OTHER;
    default:
      return true;
  }
}

bool kind_fits_search(zek_index_symbol_kind kind, int search) {
  switch (search) {
    case index_variables_domain:
      return kind == ZEK_INDEX_SYMBOL_KIND_VARIABLE;
    case index_functions_domain:
      return kind == ZEK_INDEX_SYMBOL_KIND_FUNCTION;
    case index_types_domain:
      return kind == ZEK_INDEX_SYMBOL_KIND_TYPE;
    case index_modules_domain:
      return kind == ZEK_INDEX_SYMBOL_KIND_OTHER;
    default:
      return true;
  }
}

}  // namespace

std::optional<size_t> zek_index_symbol_iterator::next() {
  if (!m_vec.has_value()) return std::nullopt;
  while (m_next < m_vec->size()) {
    uint32_t word = (*m_vec)[m_next++];
    size_t unit = zek_index_cu_index(word);
    bool trusted = zek_index_attributes_trusted(*m_index, word);
    if (unit >= m_units) {
      report_symbol_reading_complaint(".zek_index entry has bad CU index [in module %s]",
                                      m_objfile_name);
      continue;
    }
    if (m_expanded && m_expanded(unit)) continue;
    if (trusted) {
      bool is_static = zek_index_symbol_is_static(word);
      if (m_block != index_block::any && is_static != (m_block == index_block::static_block))
        continue;
      if (!is_static) {
        if (m_global_seen) continue;
        m_global_seen = true;
      }
      if (!kind_fits_domain(zek_index_symbol_kind_of(word), m_domain)) continue;
    }
    return unit;
  }
  return std::nullopt;
}

void zek_index_units_for_search(const mapped_index &index, const zek_index_cu_vector &vec, int kind,
                                size_t units, const char *objfile_name,
                                const std::function<void(size_t)> &expand) {
  bool global_seen = false;
  for (size_t i = 0; i < vec.size(); ++i) {
    uint32_t word = vec[i];
    size_t unit = zek_index_cu_index(word);
    if (unit >= units) {
      report_symbol_reading_complaint(".zek_index entry has bad CU index [in module %s]",
                                      objfile_name);
      continue;
    }
    if (zek_index_attributes_trusted(index, word)) {
      if (!zek_index_symbol_is_static(word)) {
        if (global_seen) continue;
        global_seen = true;
      }
      if (!kind_fits_search(zek_index_symbol_kind_of(word), kind)) continue;
    }
    expand(unit);
  }
}

void _install_index_zek() {
  // A fresh session warns again.
  register_session_reset(reset_zek_index_warnings);
}
