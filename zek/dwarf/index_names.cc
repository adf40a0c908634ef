// Reading .debug_names and .debug_aranges through the bounded cursor.  The
// header's counts are checked against the section before any table is
// used, so lookups and entry walks never leave the section.
#include "zek/dwarf/index_names.h"

#include <cstring>
#include <strings.h>

#include "libmoru/dwarf_constants.h"
#include "libmoru/dwarf_names.h"
#include "vof/support/bytes.h"
#include "zek/types/type_hooks.h"
#include "zeksupport/errors.h"
#include "zeksupport/language_code.h"
#include "zeksupport/print_utils.h"

namespace {

// The initial length of a unit: its value and the bytes it took.
std::pair<uint64_t, unsigned> read_unit_length(vof_cursor &c) {
  // The byte count returned also tells callers the offset size: 4 means 4-byte offsets, another
  // value 8-byte ones.
  uint64_t length = c.u32();
  // This value is the escape of the 64-bit DWARF format. The real length follows in 8 bytes, which
  // makes 4 + 8 = 12 bytes in all.
  if (length == 0xffffffff) return {c.u64(), 12};
  // A zero is the 64-bit length of one early producer, in the same place.
  if (length == 0) return {c.u64(), 8};
  return {length, 4};
}

void names_warning(const char *filename, const char *what) {
  report_warning("Section .debug_names in %s %s, ignoring .debug_names.", filename, what);
}

}  // namespace

uint64_t mapped_debug_names::offset_entry(std::span<const uint8_t> table, uint64_t i) const {
  // Entry i starts at i * offset_size, so with 8-byte offsets entry 3 is read at byte 24. The
  // index is not checked here; callers keep it below the count with which the table was cut from
  // the section.
  vof_cursor c(table, big_endian);
  c.seek(static_cast<size_t>(i * offset_size));
  return c.uval(offset_size);
}

uint32_t mapped_debug_names::word_entry(std::span<const uint8_t> table, uint64_t i) const {
  vof_cursor c(table, big_endian);
  c.seek(static_cast<size_t>(i * 4));
  return c.u32();
}

const char *mapped_debug_names::name_in_slot(uint32_t slot) const {
  uint64_t offset = offset_entry(string_offsets, slot);
  // The offset is checked before it is used in pointer arithmetic, and a terminating zero must
  // exist inside the section, because callers hand the result to strcmp or strcasecmp, which read
  // on until they find one. A bad offset raises an error instead of returning null.
  if (offset >= debug_str.size() ||
      std::memchr(debug_str.data() + offset, 0, debug_str.size() - offset) == nullptr)
    raise_error("DW_FORM_strp pointing outside of .debug_str section [in module %s]",
                objfile_name.c_str());
  return reinterpret_cast<const char *>(debug_str.data() + offset);
}

bool read_debug_names_section(const char *filename, std::span<const uint8_t> section,
                              bool big_endian, std::span<const uint8_t> debug_str,
                              mapped_debug_names *map) {
  if (section.empty()) return false;
  vof_cursor c(section, big_endian);
  auto [length, used] = read_unit_length(c);
  map->dwarf5_is_dwarf64 = used != 4;
  map->offset_size = map->dwarf5_is_dwarf64 ? 8 : 4;
  // One index must fill the whole section: with a 4-byte length field, a section of 100 bytes has
  // to state a length of 96. The size is compared with the used bytes first so that the
  // subtraction cannot wrap.
  if (c.failed() || section.size() < used || length != section.size() - used) {
    report_warning(
        "Section .debug_names in %s length %s does not match section length %s, ignoring "
        ".debug_names.",
        filename, unsigned_decimal_string(length + used), unsigned_decimal_string(section.size()));
    return false;
  }
  uint16_t version = c.u16();
  if (version != 5) {
    report_warning("Section .debug_names in %s has unsupported version %d, ignoring .debug_names.",
                   filename, version);
    return false;
  }
  uint16_t padding = c.u16();
  if (padding != 0) {
    report_warning("Section .debug_names in %s has unsupported padding %d, ignoring .debug_names.",
                   filename, padding);
    return false;
  }
  map->comp_unit_count = c.u32();
  map->local_type_unit_count = c.u32();
  uint32_t foreign = c.u32();
  // Foreign type units have a list of their own after the local one. It is not parsed here, so the
  // tables behind it would be read from the wrong place.
  if (foreign != 0) {
    report_warning(
        "Section .debug_names in %s has unsupported %lu foreign TUs, ignoring .debug_names.",
        filename, static_cast<unsigned long>(foreign));
    return false;
  }
  map->bucket_count = c.u32();
  map->name_count = c.u32();
  uint32_t abbrev_table_size = c.u32();
  uint32_t augmentation_size = c.u32();
  std::span<const uint8_t> augmentation = c.bytes(augmentation_size);
  // Four bytes are compared, so the terminating zero counts too. The size and cursor tests come
  // first because the span may be shorter than that. The flag decides whether next() gives meaning
  // to the internal and external attributes.
  map->augmentation_is_ours =
      augmentation_size == 4 && c.ok() && std::memcmp(augmentation.data(), "ZEK", 4) == 0;
  // The string is padded to a multiple of four: a size of 5 skips 3 bytes, and a size of 8 skips
  // none because of the outer remainder.
  c.skip((4 - augmentation_size % 4) % 4);

  const uint64_t off = map->offset_size;
  // The tables are read in the order in which they lie in the section, and each read moves the
  // cursor, so the order of these lines is part of the format. Multiplying a 32-bit count by the
  // 64-bit offset size cannot overflow. One failure test after the last table covers them all.
  map->cu_list = c.bytes(static_cast<size_t>(map->comp_unit_count * off));
  map->tu_list = c.bytes(static_cast<size_t>(map->local_type_unit_count * off));
  map->bucket_table = c.bytes(size_t{map->bucket_count} * 4);
  map->hash_table = c.bytes(size_t{map->name_count} * 4);
  map->string_offsets = c.bytes(static_cast<size_t>(map->name_count * off));
  map->entry_offsets = c.bytes(static_cast<size_t>(map->name_count * off));
  if (c.failed()) {
    names_warning(filename, "is too short for its tables");
    return false;
  }

  size_t abbrev_start = c.pos();
  map->abbrev_map.clear();
  for (;;) {
    // A code of zero ends the abbreviation table. Running out of bytes also leaves the loop, and
    // the failure test behind it tells the two apart.
    uint64_t code = c.uleb();
    if (c.failed()) break;
    if (code == 0) break;
    if (map->abbrev_map.count(code) != 0) {
      report_warning("Section .debug_names in %s has duplicate index %s, ignoring .debug_names.",
                     filename, unsigned_decimal_string(code));
      return false;
    }
    mapped_debug_names::index_entry entry;
    entry.tag = c.uleb();
    for (;;) {
      mapped_debug_names::index_attribute attr{};
      attr.index_code = c.uleb();
      attr.form = c.uleb();
      // A pair of zeros ends the attribute list of one abbreviation.
      if (c.failed() || (attr.index_code == 0 && attr.form == 0)) break;
      // The value of this form is stored here in the abbreviation, not in the entries, so it is
      // kept for next() to use.
      if (attr.form == DW_FORM_implicit_const) attr.implicit_const = c.sleb();
      entry.attributes.push_back(attr);
    }
    if (c.failed()) break;
    map->abbrev_map.emplace(code, std::move(entry));
  }
  if (c.failed()) {
    names_warning(filename, "is too short for its tables");
    return false;
  }
  // The size includes the final zero code. One abbreviation with a one-byte code and tag, one
  // attribute of two bytes, its two closing zeros and the table's final zero takes 1 + 1 + 2 + 2 +
  // 1 = 7 bytes.
  size_t read_size = c.pos() - abbrev_start;
  if (read_size != abbrev_table_size) {
    report_warning(
        "Section .debug_names in %s has abbreviation_table of size %s vs. written as %u, "
        "ignoring .debug_names.",
        filename, unsigned_decimal_string(read_size), abbrev_table_size);
    return false;
  }
  // All that is left is the entry pool, and the values in entry_offsets count from its start. The
  // tables, the pool and debug_str are spans into section memory, which must outlive the map.
  map->entry_pool = c.rest();
  map->debug_str = debug_str;
  map->objfile_name = filename;
  return true;
}

bool debug_names_comp_units(const mapped_debug_names &map, uint64_t info_size,
                            std::vector<std::pair<uint64_t, uint64_t>> *units) {
  units->clear();
  units->reserve(map.comp_unit_count);
  uint64_t previous = 0;
  // The list has no lengths, so each unit ends where the next begins and the last at the section's
  // end; hence one round more than there are units. Offsets 0 and 40 in a section of 100 bytes
  // give (0, 40) and (40, 60).
  for (uint64_t i = 0; i <= map.comp_unit_count; ++i) {
    uint64_t next = i < map.comp_unit_count ? map.offset_entry(map.cu_list, i) : info_size;
    // An offset past the section or below its predecessor would make the unsigned length wrap, so
    // the list is refused and the units gathered so far are dropped.
    if (next > info_size || (i > 0 && next < previous)) {
      names_warning(map.objfile_name.c_str(), "has a CU list out of order");
      units->clear();
      return false;
    }
    if (i > 0) units->emplace_back(previous, next - previous);
    previous = next;
  }
  return true;
}

std::optional<uint64_t> find_debug_names_entries_by_index(const mapped_debug_names &map,
                                                          uint32_t name_index) {
  // offset_entry does not check its index, so it has to be checked here.
  if (name_index >= map.name_count) {
    report_symbol_reading_complaint(
        "Wrong .debug_names with name index %u but name_count=%u [in module %s]", name_index,
        map.name_count, map.objfile_name.c_str());
    return std::nullopt;
  }
  return map.offset_entry(map.entry_offsets, name_index);
}

std::optional<uint64_t> find_debug_names_entries(const mapped_debug_names &map, const char *name) {
  // Without buckets there is no hash search, and the remainder below would divide by zero.
  if (map.bucket_count == 0) return std::nullopt;
  std::string lookup = index_lookup_name(name);
  uint32_t hash = debug_names_name_hash(lookup.c_str());
  uint32_t bucket = hash % map.bucket_count;
  uint32_t first = map.word_entry(map.bucket_table, bucket);
  // Buckets hold name numbers counted from 1, with 0 for an empty bucket, while the tables here
  // are indexed from 0.
  if (first == 0) return std::nullopt;
  uint32_t index = first - 1;
  if (index >= map.name_count) {
    report_symbol_reading_complaint(
        "Wrong .debug_names with name index %u but name_count=%u [in module %s]", index,
        map.name_count, map.objfile_name.c_str());
    return std::nullopt;
  }
  bool sensitive = case_sensitivity == case_sensitive_on;
  for (; index < map.name_count; ++index) {
    uint32_t stored = map.word_entry(map.hash_table, index);
    // Names of one bucket lie next to each other, so the first hash of another bucket ends the
    // search. With 4 buckets, hash 10 belongs to bucket 2; a stored 6 also gives 2 and the search
    // goes on, while a stored 7 gives 3 and stops it.
    if (stored % map.bucket_count != bucket) return std::nullopt;
    // The cheap comparison of hashes comes first. Different names can share a hash, so the text
    // decides in the end.
    if (stored != hash) continue;
    const char *text = map.name_in_slot(index);
    if ((sensitive ? std::strcmp(text, lookup.c_str()) : strcasecmp(text, lookup.c_str())) == 0)
      return map.offset_entry(map.entry_offsets, index);
  }
  return std::nullopt;
}

// The position is an offset into the entry pool, as the two find functions return it; without a
// value the walk is empty from the start.
debug_names_iterator::debug_names_iterator(const mapped_debug_names &map,
                                           std::optional<uint64_t> position, expanded_fn expanded,
                                           index_block block, int domain, int search_kind)
    : m_map(map),
      m_pos(position),
      m_expanded(std::move(expanded)),
      m_block(block),
      m_domain(domain),
      m_search(search_kind) {}

namespace {

// Types pass for the variable domain as well as for the struct domain, so a typedef fits both but
// not the module domain. A domain not listed filters nothing.
bool tag_fits_domain(uint64_t tag, int domain) {
  switch (domain) {
    case index_var_domain:
      return tag == DW_TAG_variable || tag == DW_TAG_subprogram || tag == DW_TAG_typedef ||
             tag == DW_TAG_structure_type;
    case index_struct_domain:
      return tag == DW_TAG_typedef || tag == DW_TAG_structure_type;
    case index_label_domain:
      return tag == 0 || tag == DW_TAG_variable;
    case index_module_domain:
      return tag == DW_TAG_module;
    default:
      return true;
  }
}

// A second filter, by kind of search; an entry must pass this one and the domain filter. A kind
// not listed lets each tag through.
bool tag_fits_search(uint64_t tag, int search) {
  switch (search) {
    case index_variables_domain:
      return tag == DW_TAG_variable;
    case index_functions_domain:
      return tag == DW_TAG_subprogram;
    case index_types_domain:
      return tag == DW_TAG_typedef || tag == DW_TAG_structure_type;
    case index_modules_domain:
      return tag == DW_TAG_module;
    default:
      return true;
  }
}

}  // namespace

std::optional<debug_names_unit> debug_names_iterator::next() {
  const char *module = m_map.objfile_name.c_str();
  while (m_pos.has_value()) {
    vof_cursor c(m_map.entry_pool, m_map.big_endian);
    c.seek(static_cast<size_t>(*m_pos));
    uint64_t code = c.uleb();
    // The entries of one name follow each other in the pool, and a zero code closes the list.
    if (c.failed() || code == 0) break;
    auto it = m_map.abbrev_map.find(code);
    if (it == m_map.abbrev_map.end()) {
      report_symbol_reading_complaint("Wrong .debug_names undefined abbrev code %s [in module %s]",
                                      unsigned_decimal_string(code), module);
      break;
    }
    const mapped_debug_names::index_entry &entry = it->second;
    std::optional<debug_names_unit> unit;
    std::optional<bool> is_static;
    bool stop = false;
    // Attributes are stored without their sizes, so each one has to be decoded even if its value
    // is not needed; otherwise the cursor would not stand at the next entry afterwards.
    for (const mapped_debug_names::index_attribute &attr : entry.attributes) {
      uint64_t value = 0;
      // This form and flag_present take no bytes from the pool; udata is the one form read from
      // it. The size of another form is not known here, so the entry cannot be stepped over and
      // the walk ends.
      if (attr.form == DW_FORM_implicit_const) {
        value = static_cast<uint64_t>(attr.implicit_const);
      } else if (attr.form == DW_FORM_flag_present) {
        value = 1;
      } else if (attr.form == DW_FORM_udata) {
        value = c.uleb();
      } else {
        const char *form = dwarf_form_name(static_cast<unsigned>(attr.form));
        report_symbol_reading_complaint("Unsupported .debug_names form %s [in module %s]",
                                        form != nullptr ? form : "DW_FORM_<unknown>", module);
        stop = true;
        break;
      }
      if (attr.index_code == DW_IDX_compile_unit) {
        // The value later serves as a position in a unit list, so it must be below the count in
        // the header.
        if (value >= m_map.comp_unit_count) {
          report_symbol_reading_complaint(".debug_names entry has bad CU index %s [in module %s]",
                                          unsigned_decimal_string(value), module);
          stop = true;
          break;
        }
        unit = debug_names_unit{false, value};
      } else if (attr.index_code == DW_IDX_type_unit) {
        if (value >= m_map.local_type_unit_count) {
          report_symbol_reading_complaint(".debug_names entry has bad TU index %s [in module %s]",
                                          unsigned_decimal_string(value), module);
          stop = true;
          break;
        }
        unit = debug_names_unit{true, value};
      } else if (m_map.augmentation_is_ours && attr.index_code == DW_IDX_GNU_internal) {
        // The presence of the attribute decides, not its value. An entry with neither of the two
        // leaves is_static empty.
        is_static = true;
      } else if (m_map.augmentation_is_ours && attr.index_code == DW_IDX_GNU_external) {
        is_static = false;
      }
    }
    // An entry that ran off the pool ends the walk.
    if (stop || c.failed()) break;
    // The position moves on before the filters run, so that each continue below goes to the next
    // entry and the next call resumes behind the one returned.
    m_pos = c.pos();
    // An entry naming no unit is of no use.
    if (!unit.has_value()) continue;
    if (m_expanded && m_expanded(*unit)) continue;
    // An entry that does not tell static from global passes for either block.
    if (is_static.has_value() && m_block != index_block::any &&
        *is_static != (m_block == index_block::static_block))
      continue;
    if (!tag_fits_domain(entry.tag, m_domain)) continue;
    if (!tag_fits_search(entry.tag, m_search)) continue;
    return unit;
  }
  // Clearing the position makes later calls return nothing at once, also after a damaged entry.
  m_pos.reset();
  return std::nullopt;
}

bool read_debug_aranges(const char *filename, std::span<const uint8_t> section, bool big_endian,
                        const std::vector<uint64_t> &unit_offsets, bool section_at_zero,
                        const std::function<void(uint64_t low, uint64_t high, size_t unit)> &add) {
  auto warn = [&](const char *fmt, auto... args) {
    std::string format =
        std::string("Section .debug_aranges in %s ") + fmt + ", ignoring .debug_aranges.";
    report_warning(format.c_str(), filename, args...);
    return false;
  };
  // Each address set names its unit by offset in .debug_info; this table turns the offset into the
  // unit's position in unit_offsets, which is what the callback gets.
  std::unordered_map<uint64_t, size_t> unit_at;
  for (size_t i = 0; i < unit_offsets.size(); ++i) {
    if (!unit_at.emplace(unit_offsets[i], i).second)
      return warn("has duplicate debug_info_offset %s", prefixed_hex_string(unit_offsets[i]));
  }
  struct range {
    uint64_t low, high;
    size_t unit;
  };
  // Handed over only when the whole section is sound.
  std::vector<range> ranges;
  vof_cursor c(section, big_endian);
  while (c.more()) {
    const size_t entry_offset = c.pos();
    const char *at = unsigned_decimal_string(entry_offset);
    auto [length, used] = read_unit_length(c);
    const unsigned offset_size = used == 4 ? 4 : 8;
    if (c.failed() || length > c.remaining())
      return warn("entry at offset %s length %s exceeds section length %s", at,
                  unsigned_decimal_string(length), unsigned_decimal_string(section.size()));
    const size_t entry_end = c.pos() + static_cast<size_t>(length);
    // The set gets a cursor that ends with it, so a damaged list cannot run into the next set,
    // while the outer cursor moves on to that next set right away.
    vof_cursor set = c.at(c.pos(), entry_end);
    c.seek(entry_end);
    uint16_t version = set.u16();
    if (version != 2)
      return warn("entry at offset %s has unsupported version %d", at, static_cast<int>(version));
    uint64_t info_offset = set.uval(offset_size);
    auto unit = unit_at.find(info_offset);
    if (set.failed() || unit == unit_at.end())
      return warn("entry at offset %s debug_info_offset %s does not exists", at,
                  unsigned_decimal_string(info_offset));
    unsigned address_size = set.u8();
    // An address must fit the 64-bit values below, and a size of zero would make the alignment
    // zero and the division fail.
    if (set.failed() || address_size < 1 || address_size > 8)
      return warn("entry at offset %s address_size %u is invalid", at, address_size);
    unsigned segment_size = set.u8();
    if (segment_size != 0)
      return warn("entry at offset %s segment_selector_size %u is not supported", at, segment_size);
    // Pairs are aligned to twice the address size from the section start.
    size_t align = 2 * size_t{address_size};
    size_t here = set.pos();
    // Rounds up to the next multiple. With 8-byte addresses the alignment is 16, and a first
    // header of 4 + 2 + 4 + 1 + 1 = 12 bytes is followed by 4 bytes of padding.
    size_t padded = (here + align - 1) / align * align;
    for (size_t i = here; i < padded; ++i)
      if (set.u8() != 0 || set.failed()) return warn("entry at offset %s padding is not zero", at);
    for (;;) {
      // Each round takes one whole pair, which is as long as the alignment. A set that runs out
      // before its pair of zeros is rejected.
      if (set.remaining() < align)
        return warn("entry at offset %s address list is not properly terminated", at);
      uint64_t start = set.uval(address_size);
      uint64_t size = set.uval(address_size);
      if (start == 0 && size == 0) break;
      // A range starting at address zero counts only if the caller says that a section really lies
      // there.
      if (start == 0 && !section_at_zero) continue;
      ranges.push_back({start, start + size, unit->second});
    }
  }
  // Each rejection above returns before this point, so the callback sees either all ranges or
  // none. An empty section is accepted and yields no ranges.
  for (const range &r : ranges) add(r.low, r.high, r.unit);
  return true;
}
