// Writing the name indexes as the readers expect them: .zek_index
// little-endian with its open-addressing table, .debug_names in the
// objfile's byte order with names grouped by bucket.
#include "zek/dwarf/index_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "libmoru/dwarf_constants.h"
#include "libmoru/strutil.h"
#include "libmoru/written_file.h"
#include "vof/file.h"
#include "vof/support/bytes.h"
#include "zek/arch/arch.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/completer.h"
#include "zek/dwarf/index_base.h"
#include "zek/dwarf/read.h"
#include "zek/dwarf/units.h"
#include "zek/inferior/progspace.h"
#include "zek/support/exceptions.h"
#include "zek/support/warnings.h"
#include "zek/symtab/addrmap.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/support/ui.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/host.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/errors.h"

namespace {
constexpr char zek_source_file[] = "zek/dwarf-index-write";
}

// Emits the low len bytes of value, most significant first when big_endian. Higher bits are
// dropped without a check, so the caller picks a len that fits. With len 4, 0x01020304 becomes 01
// 02 03 04 big-endian and 04 03 02 01 little-endian.
void data_buf::append_uint(unsigned len, bool big_endian, uint64_t value) {
  for (unsigned i = 0; i < len; ++i) {
    // A len above 8 asks for shifts of 64 or more, which are undefined in C++, so those positions
    // are filled with zero bytes instead.
    unsigned shift = 8 * (big_endian ? len - 1 - i : i);
    m_vec.push_back(static_cast<uint8_t>(shift < 64 ? value >> shift : 0));
  }
}

// Seven bits go out per byte, lowest first, with the top bit set while more follow. 300 gives 0xac
// 0x02. The test comes after the first byte, so zero still takes one byte.
void data_buf::append_unsigned_leb128(uint64_t value) {
  do {
    uint8_t byte = value & 0x7f;
    value >>= 7;
    m_vec.push_back(static_cast<uint8_t>(byte | (value != 0 ? 0x80 : 0)));
  } while (value != 0);
}

void data_buf::append_cstr0(const char *text) {
  // The extra byte is the terminating NUL, which readers need because the pools store no string
  // lengths.
  append_bytes({reinterpret_cast<const uint8_t *>(text), std::strlen(text) + 1});
}

// A variable-domain symbol whose class is not listed falls to OTHER, as does any symbol of a
// domain other than the variable and struct ones. debug_names_tag_for splits them differently:
// there the remaining variable-domain classes all count as variables.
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

// Returns 0 for a symbol that has no place in .debug_names; write_debug_names tests for this and
// leaves the symbol out.
uint32_t debug_names_tag_for(int domain, int address_class) {
  if (domain == VAR_DOMAIN) {
    if (address_class == LOC_BLOCK) return DW_TAG_subprogram;
    if (address_class == LOC_TYPEDEF) return DW_TAG_typedef;
    return DW_TAG_variable;
  }
  if (domain == STRUCT_DOMAIN) return DW_TAG_structure_type;
  return 0;
}

// Open addressing with double hashing: returns the slot that holds name, or else the empty slot
// where it belongs. The caller tells them apart by a null name. The probe sequence is part of the
// file format, since a reader must repeat it to find a name.
mapped_symtab::index_name_entry &mapped_symtab::find_slot(std::vector<index_name_entry> &slots,
                                                          const char *name) {
  uint32_t hash = zek_index_name_hash(static_cast<int>(zek_index_version), name);
  // Masking replaces a modulo, so the slot count must be a power of two.
  uint32_t mask = static_cast<uint32_t>(slots.size() - 1);
  uint32_t index = hash & mask;
  // The forced low bit makes the step odd, and an odd step visits every slot of a power-of-two
  // table before repeating. With 1024 slots and hash 0x12345, the probe starts at 837 with step
  // 917 and goes on to 730.
  uint32_t step = ((hash * 17) & mask) | 1;
  // The table is never more than three quarters full, so this ends.
  while (slots[index].name != nullptr && std::strcmp(slots[index].name, name) != 0)
    index = (index + step) & mask;
  return slots[index];
}

// Adds one unit reference under name, creating the slot at first sight. Only the pointer is kept,
// so the string must live until write_hash_table has run. Repeats are accepted here and removed
// there.
void mapped_symtab::add_index_entry(const char *name, bool is_static, zek_index_symbol_kind kind,
                                    uint32_t cu_index) {
  ++m_entry_count;
  // The count covers every call, repeated names included, so it is an upper bound on the used
  // slots. A table of 1024 doubles on the 768th call, where 4 * 768 / 3 reaches 1024. Growing has
  // to come before the lookup below, because the swap would leave a slot reference pointing into
  // the old table.
  if (4 * m_entry_count / 3 >= m_slots.size()) {
    std::vector<index_name_entry> grown(m_slots.size() * 2);
    // Slots can't be copied across by position: the wider mask changes both the start and the
    // step, so each name is looked up afresh in the larger table.
    for (index_name_entry &e : m_slots)
      if (e.name != nullptr) find_slot(grown, e.name) = std::move(e);
    m_slots.swap(grown);
  }
  index_name_entry &slot = find_slot(m_slots, name);
  if (slot.name == nullptr) slot.name = name;
  // The unit number shares a 32-bit word with the kind and the static flag, so one too large for
  // its mask would corrupt those bits.
  zek_assert_as((cu_index & ~ZEK_INDEX_CU_MASK) == 0, "((cu_index) & ~ZEK_INDEX_CU_MASK) == 0");
  zek_assert_as(kind >= ZEK_INDEX_SYMBOL_KIND_TYPE && kind <= ZEK_INDEX_SYMBOL_KIND_OTHER,
                "(kind) >= ZEK_INDEX_SYMBOL_KIND_TYPE && (kind) <= ZEK_INDEX_SYMBOL_KIND_OTHER");
  slot.cu_indices.push_back(zek_index_attribute_word(cu_index, kind, is_static));
}

// Runs once, after the last add_index_entry, on an empty constant pool. Unit lists go into the
// pool first and names after them. The lists are made of 4-byte words, so each starts on a
// multiple of 4, which unaligned strings in front would spoil.
void mapped_symtab::write_hash_table(data_buf *symbol_table, data_buf *constant_pool) {
  for (index_name_entry &e : m_slots) {
    // Sorting brings equal words together for unique to drop, and it also gives equal sets of
    // units the same vector, so that they can share one copy in the pool.
    std::sort(e.cu_indices.begin(), e.cu_indices.end());
    e.cu_indices.erase(std::unique(e.cu_indices.begin(), e.cu_indices.end()), e.cu_indices.end());
  }
  std::map<std::vector<uint32_t>, uint32_t> vector_offsets;
  for (index_name_entry &e : m_slots) {
    if (e.name == nullptr) continue;
    zek_assert_as(e.index_offset == 0, "entry.index_offset == 0");
    // The pool size before appending is the offset of the new list. A name whose list is already
    // stored takes the earlier offset and adds nothing.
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
      // Two zero words mark an empty slot. A used slot can't look like this: at least one unit
      // list of 8 or more bytes precedes the names, so a name offset is never 0.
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

// Appends one complete index to out and returns its size. Offsets count from the start of this
// header, not from the start of out, so out may already hold other bytes.
size_t write_zekindex_1(data_buf *out, const data_buf &cu_list, const data_buf &tu_list,
                        const data_buf &addresses, const data_buf &symbol_table,
                        const data_buf &constant_pool) {
  data_buf header;
  uint64_t offset = zek_index_header_size;
  header.append_uint(4, false, zek_index_version);
  // Each area's offset is written before its size is added, so the first equals the header size
  // and the last, written after the loop, is where the constant pool starts. With the 24-byte
  // header and a 32-byte unit list, the first two offsets are 24 and 56. This order must match the
  // order of the bodies below.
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

// Turns stretch starts, which must be in ascending order, into 20-byte records of start, end and
// unit. A stretch ends where the next begins, so each record is written one step late. An absent
// unit is a gap: 0x1000 for unit 0, 0x1800 for none and 0x2000 for unit 1 give 0x1000-0x1800 for
// unit 0, then an open-ended record for unit 1.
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
    // No later start closes the last stretch, so it runs to the highest address.
    out->append_uint(8, false, ~uint64_t{0});
    out->append_uint(4, false, *previous_unit);
  }
}

// Records where each string of the existing section lies, so that string_offset can point at it
// instead of adding a copy. For a duplicate, the first offset is kept and a complaint is made. A
// failed read ends the scan and keeps the strings found before it.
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

// The values of a name form a set, so the same tag, linkage, kind and unit is stored once however
// often it is inserted. m_order notes each name at its first insertion, and build follows it so
// that the output depends on the insertion order.
void debug_names::insert(const char *name, uint32_t tag, uint32_t unit_index, bool is_static,
                         unit_kind kind) {
  auto [it, added] = m_names.try_emplace(name);
  if (added) m_order.push_back(name);
  it->second.insert({tag, is_static, kind, unit_index});
}

uint64_t debug_names::string_offset(const std::string &name) {
  // New strings are numbered as though they followed the existing section. With 100 existing
  // bytes, a first new "main" gets 100 and the next new string 105. The offset is computed before
  // the append, so it marks the start of the string.
  auto [it, added] = m_str_offsets.try_emplace(name, m_existing_str_size + m_str_added.size());
  if (added) m_str_added.append_cstr0(name.c_str());
  return it->second;
}

// Lays out the tables that write copies out. It runs once, after the last insert. Names are first
// sorted into buckets, then hashes, string offsets and entry offsets are filled in parallel, so
// that one index serves all three for a name.
void debug_names::build() {
  zek_assert_as(m_abbrev_table.size() == 0, "m_abbrev_table.empty ()");
  size_t name_count = m_names.size();
  size_t buckets = 0;
  if (name_count != 0) {
    // Takes the smallest power of two that is at least 4/3 of the name count: 10 names want 13 and
    // get 16 buckets. With no names there are no buckets, and the modulo below is never reached.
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
    // Inserting at the front puts the names of a bucket in the reverse of their insertion order.
    list.insert(list.begin(), &name);
  }
  for (size_t b = 0; b < buckets; ++b) {
    if (lists[b].empty()) continue;
    // Bucket entries are 1-based positions in the hash table, because 0 stands for an empty
    // bucket. The names of a bucket are adjacent, so this first position is enough to find them
    // all.
    m_bucket_table[b] = static_cast<uint32_t>(m_hash_table.size() + 1);
    for (const std::string *name : lists[b]) {
      m_hash_table.push_back(debug_names_name_hash(name->c_str()));
      m_string_offsets.push_back(string_offset(*name));
      m_entry_offsets.push_back(m_entry_pool.size());
      const std::set<value> &values = m_names.at(*name);
      zek_assert_as(!values.empty(), "!value_set.empty ()");
      for (const auto &[tag, is_static, kind, unit] : values) {
        // Entries of the same tag, linkage and unit kind share one abbreviation, which is written
        // to the table when the combination first appears. Only its number and the unit index are
        // then stored per entry.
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
          // This form takes no bytes in the entry itself: the presence of the attribute in the
          // abbreviation is the whole value, which is why linkage is part of the abbreviation key.
          m_abbrev_table.append_unsigned_leb128(DW_FORM_flag_present);
          // A zero index and zero form end this abbreviation's attribute list.
          m_abbrev_table.append_unsigned_leb128(0);
          m_abbrev_table.append_unsigned_leb128(0);
        }
        m_entry_pool.append_unsigned_leb128(it->second);
        m_entry_pool.append_unsigned_leb128(unit);
      }
      // A zero where an abbreviation number would stand ends the entries of this name.
      m_entry_pool.append_uint(1, m_big_endian, 0);
    }
  }
  zek_assert_as(m_hash_table.size() == name_count, "m_hash_table.size () == name_count");
  // A zero code ends the whole table, so the table isn't empty even when there are no names.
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

// Needs build first, as the count accessors assert. The total is computed up front because the
// length field leads the index, and the closing assertion checks it against the bytes written. In
// the 4-byte form, one unit, one name and one bucket take 40 + 4 + 8 + 8 = 60 bytes before
// abbreviations and entries.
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
    // This escape value announces an 8-byte length. The length excludes its own field: 12 bytes
    // here, 4 in the short form.
    index->append_uint(4, be, 0xffffffff);
    index->append_uint(8, be, total - 12);
  } else {
    // DWARF reserves 32-bit lengths from 0xfffffff0 up, so a larger index can't be written in the
    // short form.
    zek_assert_as(total - 4 < 0xfffffff0, "size64 < 0xfffffff0");
    index->append_uint(4, be, total - 4);
  }
  index->append_uint(2, be, 5);
  index->append_uint(2, be, 0);
  index->append_uint(4, be, cu_offsets.size());
  index->append_uint(4, be, tu_offsets.size());
  // The count of foreign type units; every type unit listed here is a local one.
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

// From here on: the writer over an objfile's partial symbols, the work
// files it writes through, and "save zek-index".

namespace {

// The cast is unchecked and relies on v holding a partial symtab, which is why write_index_files
// turns away a file that is read through an index. Null means the unit has none.
partial_symtab *unit_psymtab(const dwarf2_per_cu_data *unit) {
  return static_cast<partial_symtab *>(unit->v);
}

// Every partial symbol reachable from a top-level table once: first the
// dependencies that have a user, then its globals, then its statics.
class psymbol_walker {
 public:
  psymbol_walker(objfile *of, size_t expected) : m_of(of) { m_seen.reserve(expected / 4 + 1); }
  template <typename F>
  void walk(partial_symtab *pst, F &&add) {
    // A table with a user is reached through that user and its symbols go to the user's unit.
    // Callers therefore start walks only at tables without one.
    for (int i = 0; i < pst->dependency_count; ++i)
      if (pst->dependencies[i] != nullptr && pst->dependencies[i]->user != nullptr)
        walk(pst->dependencies[i], add);
    psymtab_storage &s = *m_of->partial_symtabs;
    for (bool is_static : {false, true}) {
      int start = is_static ? pst->static_start : pst->global_start;
      int count = is_static ? pst->static_count : pst->global_count;
      const auto &list = is_static ? s.static_psymbol_list : s.global_psymbol_list;
      // One walker serves the whole index, so a symbol object listed by several tables goes to the
      // first that reaches it. The bounds in the condition stop a range that runs past the list.
      for (int i = start; i < start + count && i >= 0 && size_t(i) < list.size(); ++i)
        if (m_seen.insert(list[size_t(i)]).second) add(list[size_t(i)], is_static);
    }
  }

 private:
  objfile *m_of;
  std::unordered_set<const partial_symbol *> m_seen;
};

size_t psymbol_total(objfile *of) {
  psymtab_storage &s = *of->partial_symtabs;
  return s.global_psymbol_list.size() + s.static_psymbol_list.size();
}

// Unit index of each unit's partial symtab.
using cu_index_map = std::unordered_map<const partial_symtab *, uint32_t>;

void add_cu_index(cu_index_map *map, const partial_symtab *pst, uint32_t index) {
  bool inserted = map->emplace(pst, index).second;
  zek_assert_as(inserted, "insertpair.second");
}

// Stretch starts of the partial-symtab address map with their units.
std::vector<std::pair<uint64_t, std::optional<uint32_t>>> address_stretches(
    objfile *of, const cu_index_map &units) {
  // The callback is passed as a plain function pointer, which a capturing lambda can't become, so
  // its state travels through the void pointer.
  struct walk_data {
    const cu_index_map *units;
    std::vector<std::pair<uint64_t, std::optional<uint32_t>>> out;
  } data{&units, {}};
  addrmap_walk(
      of->partial_symtabs->psymtabs_addrmap,
      [](void *p, uint64_t start, void *obj) {
        auto *d = static_cast<walk_data *>(p);
        std::optional<uint32_t> unit;
        if (obj != nullptr) {
          auto it = d->units->find(static_cast<const partial_symtab *>(obj));
          // A table in the address map must already have a unit number, so the map of units has to
          // be complete before this walk.
          zek_assert_as(it != d->units->end(), "it != data->cu_index_htab.cend ()");
          unit = it->second;
        }
        d->out.emplace_back(start, unit);
        return 0;
      },
      &data);
  // The vector is a member of a local, which a return wouldn't move implicitly; without the move
  // it would be copied.
  return std::move(data.out);
}

// The number each compile unit gets in the index: the readers number the
// units of the CU lists (main file first, then the supplementary one), and
// only units with partial symbols are listed.
std::vector<uint32_t> written_unit_numbers(dwarf2_per_objfile *state) {
  // For main, supplementary and main units that all have symbols, the result is 0, 2, 1. A unit
  // without a partial symtab keeps 0 and uses up no number; callers skip it before reading its
  // entry.
  std::vector<uint32_t> numbers(state->all_comp_units.size(), 0);
  uint32_t next = 0;
  for (bool supplementary : {false, true})
    for (size_t i = 0; i < state->all_comp_units.size(); ++i) {
      dwarf2_per_cu_data *unit = state->all_comp_units[i];
      if (unit_psymtab(unit) != nullptr && unit->in_supplementary == supplementary)
        numbers[i] = next++;
    }
  return numbers;
}

// Units are numbered and their symbols collected first, then the address area is made from the
// finished unit map, then type units are added, and the hash table is written last, when no more
// names can come. Supplementary units are numbered with the others but listed in supp_out.
void write_zekindex(dwarf2_per_objfile *state, data_buf *out, data_buf *supp_out) {
  objfile *of = state->of;
  mapped_symtab symtab;
  data_buf cu_list, supp_cu_list, tu_list, addresses, symbol_table, pool;
  cu_index_map units;
  psymbol_walker walker(of, psymbol_total(of));
  auto index_symbols = [&](partial_symtab *pst, uint32_t unit) {
    walker.walk(pst, [&](const partial_symbol *psym, bool is_static) {
      if (psym->lang == language_ada)
        raise_error("Ada is not currently supported by the index; use the DWARF 5 index instead");
      symtab.add_index_entry(psymbol_search_name(psym), is_static,
                             zek_index_kind_for(psym->domain, psym->aclass), unit);
    });
  };
  std::vector<uint32_t> numbers = written_unit_numbers(state);
  uint32_t written = 0;
  for (size_t i = 0; i < state->all_comp_units.size(); ++i) {
    dwarf2_per_cu_data *unit = state->all_comp_units[i];
    partial_symtab *pst = unit_psymtab(unit);
    if (pst == nullptr) continue;
    ++written;
    // A unit with a user is not walked by itself, yet it is still listed and mapped below, since
    // addresses may belong to it.
    if (pst->user == nullptr) index_symbols(pst, numbers[i]);
    add_cu_index(&units, pst, numbers[i]);
    data_buf &list = unit->in_supplementary ? supp_cu_list : cu_list;
    list.append_uint(8, false, unit->sect_off);
    list.append_uint(8, false, unit->length);
  }
  write_address_area(&addresses, address_stretches(of, units));
  // Type units continue the numbering after the listed compile units: with 3 of those, the first
  // type unit is 3. One without symbols is still listed and counted, so that number and list
  // position agree.
  uint32_t tu_index = written;
  for (signatured_type *sig : state->all_type_units) {
    if (partial_symtab *pst = unit_psymtab(&sig->per_cu)) index_symbols(pst, tu_index);
    ++tu_index;
    tu_list.append_uint(8, false, sig->per_cu.sect_off);
    tu_list.append_uint(8, false, sig->type_offset_in_tu);
    tu_list.append_uint(8, false, sig->signature);
  }
  symtab.write_hash_table(&symbol_table, &pool);
  write_zekindex_1(out, cu_list, tu_list, addresses, symbol_table, pool);
  if (supp_out != nullptr)
    write_zekindex_1(supp_out, supp_cu_list, {}, {}, {}, {});
  else
    zek_assert_as(supp_cu_list.size() == 0, "dwz_cu_list.empty ()");
}

// Both unit lists are gathered while symbols are inserted, and build and write follow once the
// name set is complete. str_out receives only the strings missing from .debug_str, whose offsets
// assume they are placed directly after it.
void write_debug_names(dwarf2_per_objfile *state, data_buf *out, data_buf *str_out) {
  objfile *of = state->of;
  // One unit at or beyond 4 GiB switches all offsets of the index to 8 bytes, as the offset size
  // is fixed for the whole index.
  bool dwarf64 = false;
  for (dwarf2_per_cu_data *unit : state->all_comp_units)
    dwarf64 = dwarf64 || unit->sect_off >= (uint64_t{1} << 32);
  for (signatured_type *sig : state->all_type_units)
    dwarf64 = dwarf64 || sig->per_cu.sect_off >= (uint64_t{1} << 32);
  dwarf2_read_section(of, &state->str);
  std::span<const uint8_t> str(state->str.buffer, state->str.buffer ? state->str.size : 0);
  debug_names names(dwarf_objfile_big_endian(of), dwarf64, str, objfile_name(of));
  psymbol_walker walker(of, psymbol_total(of));
  auto insert_symbols = [&](partial_symtab *pst, uint32_t unit, unit_kind kind) {
    walker.walk(pst, [&](const partial_symbol *psym, bool is_static) {
      uint32_t tag = debug_names_tag_for(psym->domain, psym->aclass);
      if (tag == 0) return;
      // Ada names are entered as their decoded forms, which this debugger
      // does not make: the search name stands for both.
      names.insert(psymbol_search_name(psym), tag, unit, is_static, kind);
    });
  };
  std::vector<uint64_t> cu_offsets, tu_offsets;
  std::vector<uint32_t> numbers = written_unit_numbers(state);
  for (size_t i = 0; i < state->all_comp_units.size(); ++i) {
    dwarf2_per_cu_data *unit = state->all_comp_units[i];
    partial_symtab *pst = unit_psymtab(unit);
    if (pst == nullptr) continue;
    if (pst->user == nullptr) insert_symbols(pst, numbers[i], unit_kind::compile);
    cu_offsets.push_back(unit->sect_off);
  }
  // Type units count from 0 here, unlike in write_zekindex, because an entry says through its
  // attribute which of the two unit lists its index refers to.
  uint32_t tu_index = 0;
  for (signatured_type *sig : state->all_type_units) {
    if (partial_symtab *pst = unit_psymtab(&sig->per_cu))
      insert_symbols(pst, tu_index, unit_kind::type);
    ++tu_index;
    tu_offsets.push_back(sig->per_cu.sect_off);
  }
  names.build();
  names.write(out, cu_offsets, tu_offsets);
  str_out->append_bytes(names.added_strings().bytes());
}

// One file being written: a temporary beside the final name, removed
// unless finalized.
class index_wip_file {
 public:
  index_wip_file(const char *dir, const char *basename, const char *suffix,
                 const struct stat &source) {
    m_filename = std::string(dir) + "/" + basename + suffix;
    struct stat st;
    // Never replace the file being read.
    if (::stat(m_filename.c_str(), &st) == 0 && st.st_dev == source.st_dev &&
        st.st_ino == source.st_ino)
      raise_error("Can't open `%s' for writing", m_filename.c_str());
    // A device or FIFO keeps its node and takes the bytes in place.
    if (written_in_place(m_filename.c_str())) {
      m_in_place = true;
      m_out = fopen_close_on_exec(m_filename.c_str(), "wb");
      if (m_out == nullptr) raise_error("Can't open `%s' for writing", m_filename.c_str());
      return;
    }
    std::vector<char> name = temp_file_template(m_filename.c_str());
    // The template is filled in place, so the name can be read back from the buffer only after
    // this call.
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) raise_errno_error("mkstemp");
    m_tmpname = name.data();
    m_armed = true;
    m_out = fdopen(fd, "wb");
    if (m_out == nullptr) {
      ::close(fd);
      raise_error("Can't open `%s' for writing", m_tmpname.c_str());
    }
  }
  // Leaving by an exception before finalize ends here and removes the temporary. After finalize it
  // is disarmed, so only the stream is closed.
  ~index_wip_file() {
    if (m_out != nullptr) std::fclose(m_out);
    if (m_armed) ::unlink(m_tmpname.c_str());
  }
  index_wip_file(const index_wip_file &) = delete;
  index_wip_file &operator=(const index_wip_file &) = delete;

  // Meant for a single call per file, since the position afterwards must equal the size of this
  // one buffer. In-place targets skip that check: a pipe has no position to ask for.
  void write(const data_buf &buf) {
    const std::vector<uint8_t> &bytes = buf.bytes();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), m_out) != bytes.size())
      raise_error("couldn't data write to file");
    if (m_in_place) return;
    long at = std::ftell(m_out);
    if (at < 0) raise_errno_error("ftell");
    zek_assert_as(size_t(at) == bytes.size(), "file_size == expected_size");
  }

  void finalize() {
    // Flushing before the rename means the final name never shows a file whose last bytes still
    // sit in the stream buffer.
    if (std::fflush(m_out) != 0) raise_error("couldn't data write to file");
    // A failed rename keeps the temporary file for the user to inspect.
    m_armed = false;
    if (m_in_place) return;
    if (std::rename(m_tmpname.c_str(), m_filename.c_str()) != 0) raise_errno_error("rename");
  }

 private:
  std::string m_filename, m_tmpname;
  FILE *m_out = nullptr;
  bool m_armed = false;
  bool m_in_place = false;
};

}  // namespace

// Opens the outputs before the index is built, so an unwritable directory is noticed early. The
// contents of all files are written before the first is finalized, so a failure while building or
// writing removes every temporary and leaves existing index files as they were.
void write_index_files(dwarf2_per_objfile *state, const char *dir, const char *basename,
                       const char *supp_basename, index_file_kind kind) {
  objfile *of = state->of;
  if (state->using_index) raise_error("Cannot use an index to create the index");
  if (state->types.size() > 1)
    raise_error("Cannot make an index when the file has multiple .debug_types sections");
  // Partial symbols must be complete before the test below, which returns quietly, with no file
  // created, when there are none or they have no address map.
  complete_partial_symbols(of);
  if (!of->partial_symtabs || of->partial_symtabs->psymtabs == nullptr ||
      of->partial_symtabs->psymtabs_addrmap == nullptr)
    return;
  struct stat st;
  if (::stat(objfile_name(of), &st) < 0) raise_errno_error(objfile_name(of));
  const char *suffix = kind == index_file_kind::debug_names ? ".debug_names" : ".zek-index";
  index_wip_file main_file(dir, basename, suffix, st);
  std::optional<index_wip_file> supp_file;
  if (supp_basename != nullptr) supp_file.emplace(dir, supp_basename, suffix, st);
  data_buf main_bytes;
  if (kind == index_file_kind::debug_names) {
    index_wip_file str_file(dir, basename, ".debug_str", st);
    data_buf str_bytes;
    write_debug_names(state, &main_bytes, &str_bytes);
    main_file.write(main_bytes);
    str_file.write(str_bytes);
    if (supp_file) supp_file->write({});
    // The strings get their final name before the index that points into them.
    str_file.finalize();
  } else {
    data_buf supp_bytes;
    write_zekindex(state, &main_bytes, supp_file ? &supp_bytes : nullptr);
    main_file.write(main_bytes);
    if (supp_file) supp_file->write(supp_bytes);
  }
  main_file.finalize();
  if (supp_file) supp_file->finalize();
}

namespace {

// Writes an index for each objfile of the current program space that has a readable file and DWARF
// info, and passes over the rest silently.
void save_zek_index_command(const char *arg, int) {
  const char *p = skip_whitespace(arg != nullptr ? arg : "");
  index_file_kind kind = index_file_kind::zek_index;
  // The nine characters include the blank after the option, so "-dwarf-5 /tmp" leaves "/tmp" as
  // the directory.
  if (std::strncmp(p, "-dwarf-5 ", 9) == 0) {
    kind = index_file_kind::debug_names;
    p = skip_whitespace(p + 9);
  }
  if (*p == '\0') raise_error("usage: save zek-index [-dwarf-5] DIRECTORY");
  for (objfile *of : current_program_space()->objfiles) {
    struct stat st;
    if (::stat(objfile_name(of), &st) < 0) continue;
    dwarf2_per_objfile *state = dwarf_objfile_state(of);
    if (state == nullptr || state->info.s.section == nullptr) continue;
    // Errors are caught per objfile, so one that can't be indexed is reported and the loop goes on
    // to the next.
    try {
      supplementary_file *supp = get_supplementary_file(state);
      write_index_files(state, p, path_basename(objfile_name(of)),
                        supp ? path_basename(vof_file_name(supp->handle)) : nullptr, kind);
    } catch (const zek_exception &ex) {
      report_exception_prefixed(zek_stderr, ex,
                                "Error while writing index for `%s': ", objfile_name(of));
    }
  }
}

}  // namespace

void _initialize_dwarf_index_write() {
  cmd_list_element *c = add_command(
      "zek-index", class_files, save_zek_index_command,
      "Save a zek-index file.\nUsage: save zek-index [-dwarf-5] DIRECTORY\n\nNo options create "
      "one file with .zek-index extension for pre-DWARF-5\ncompatible .zek_index section.  With "
      "-dwarf-5 creates two files with\nextension .debug_names and .debug_str for DWARF-5 "
      ".debug_names section.",
      &cli_lists.save_cmdlist);
  set_command_completer(c, filename_completer);
}
