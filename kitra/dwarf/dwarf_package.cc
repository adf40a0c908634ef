// The package indexes (.debug_cu_index, .debug_tu_index): printed on
// request, and read silently into the unit sets (version 2) or the pool of
// section-index lists (version 1) that the unit walk and the ELF displayer
// use.  What is read belongs to one file and is dropped with it.
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/elf_support.h"

// Checks a package index and then either prints it or stores it, depending on the display flag of
// read_package_index. Version 1 stores zero-terminated lists in package_section_pool. Version 2
// fills cu_sets or tu_sets through two passes of read_rows, offsets before sizes, because the
// first pass also checks the row numbers. load_package_indexes does the silent read once and then
// stays idle until reset_package_indexes. The two find functions search what was stored.
std::vector<uint32_t> package_section_pool;

namespace {

// One element for each used row; row numbers start at 1, so row 1 is element 0.
std::vector<package_unit_set> cu_sets;
std::vector<package_unit_set> tu_sets;
// The largest number of entries the pool may hold, set just before a version 1 index is stored.
size_t pool_capacity;
// Records that loading was tried, not that it succeeded, so a file without indexes is not searched
// again.
bool indexes_read;

// Reads at an absolute position through a new cursor, which leaves the caller's cursor where it
// was.
uint32_t field32(const vof_cursor &whole, size_t pos) {
  return static_cast<uint32_t>(whole.at(pos, whole.whole()).peek_field(4));
}

// Several slots may point at the same list, so the entries appended could outnumber the words in
// the section. The capacity stops that growth: further values are reported and dropped.
void append_to_pool(uint32_t value) {
  if (package_section_pool.size() >= pool_capacity) {
    error("Internal error: out of space in the shndx pool.\n");
    return;
  }
  package_section_pool.push_back(value);
}

// The words at columns_at hold the kind number of each column. Both tables share them, so the same
// heading serves twice.
void print_column_heading(const vof_cursor &whole, size_t columns_at, uint32_t columns,
                          bool type_index) {
  std::printf("  slot  %-16s  ", type_index ? "signature" : "dwo_id");
  for (uint32_t c = 0; c < columns; ++c)
    std::printf(" %8s", package_section_short_name(field32(whole, columns_at + 4 * size_t(c))));
  std::printf("\n");
}

// One pass over the slots for the offset table (sizes false) or the size
// table; 0 after a rejected row.
int read_rows(const vof_cursor &whole, dwarf_loaded_section *sec, bool display, bool sizes,
              uint32_t slots, uint32_t used, uint32_t columns, size_t hash_at, size_t index_at,
              size_t columns_at, size_t table_at, std::vector<package_unit_set> *sets) {
  for (uint32_t i = 0; i < slots; ++i) {
    size_t sig_at = hash_at + 8 * size_t(i);
    uint64_t high = 0, low = 0;
    if (sig_at + 8 <= whole.whole()) get_bytes_64(sec->bytes().subspan(sig_at, 8), &high, &low);
    uint32_t row = field32(whole, index_at + 4 * size_t(i));
    // Row 0 marks an unused slot.
    if (row == 0) continue;
    // Only the offset pass checks row numbers. The size pass runs after it has succeeded on the
    // same slots, so row is known to be within used there too.
    if (!sizes) {
      if (row > used) {
        warn("Row index (%u) is larger than number of used entries (%u)\n", row, used);
        return 0;
      }
      // The signature is kept as the eight raw bytes of the section, not as a converted number.
      if (!display && sig_at + 8 <= whole.whole())
        std::memcpy((*sets)[row - 1].signature, sec->start + sig_at, 8);
    }
    // Row 3 of a table with 4 columns starts (3 - 1) * 4 * 4 = 32 bytes into it. The product is
    // formed in 64 bits.
    uint64_t row_at = table_at + uint64_t(row - 1) * columns * 4;
    if (!sizes && row_at >= whole.whole()) {
      warn("Row index (%u) * num columns (%u) > space remaining in section\n", row, columns);
      return 0;
    }
    if (display) {
      char buffer[64];
      std::printf("  [%3d] 0x%s", static_cast<int>(i), dwarf_value64_text(high, low, buffer));
    }
    for (uint32_t c = 0; c < columns; ++c) {
      uint32_t value = row_at + 4 * uint64_t(c) < whole.whole()
                           ? field32(whole, size_t(row_at) + 4 * size_t(c))
                           : 0;
      if (display) {
        std::printf(" %8d", static_cast<int>(value));
        continue;
      }
      uint32_t kind = field32(whole, columns_at + 4 * size_t(c));
      // The kind becomes an array index below, so a larger one is skipped, while the other columns
      // of the row are still stored.
      if (kind > 7) {
        warn("Overlarge Dwarf section index detected: %u\n", kind);
        continue;
      }
      // Rows beyond the used count were refused above; sizes follow them.
      if (row - 1 < sets->size()) {
        if (sizes)
          (*sets)[row - 1].sizes[kind] = value;
        else
          (*sets)[row - 1].offsets[kind] = value;
      }
    }
    if (display) std::printf("\n");
  }
  return 1;
}

}  // namespace

// A number without a name is formatted into a static buffer that the next such call overwrites, so
// use the result before calling again.
const char *package_section_short_name(unsigned kind) {
  static const char *const names[] = {"info", "types",   "abbrev",  "line",
                                      "loc",  "str_off", "macinfo", "macro"};
  if (kind >= 1 && kind <= 8) return names[kind - 1];
  static char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%u", kind);
  return buffer;
}

// Returns 0 when a check fails and 1 otherwise. An unsupported version also gives 1, with nothing
// stored.
int read_package_index(dwarf_loaded_section *sec, bool display) {
  if (!sec->loaded() || sec->size == 0) {
    warn("Section %s is empty\n", sec->name);
    return 0;
  }
  if (sec->size < 24) {
    warn("Section %s is too small to contain a CU/TU header\n", sec->name);
    return 0;
  }
  vof_cursor whole = dwarf_cursor(*sec);
  uint32_t version = field32(whole, 0);
  // Version 1 has no column count, so its second word is not interpreted.
  uint32_t columns = version >= 2 ? field32(whole, 4) : 0;
  uint32_t used = field32(whole, 8);
  uint32_t slots = field32(whole, 12);
  // The tables' starts are 32-bit offsets; a slot count that carries either
  // past 32 bits is refused, since a start wrapped back into the section
  // would have every slot of the count read.
  uint64_t hash_at = 16;
  // With 4 slots the signatures start at 16, the row numbers at 16 + 32 = 48 and what follows them
  // at 48 + 16 = 64.
  uint64_t index_at = hash_at + 8 * uint64_t(slots);
  uint64_t pool_at = index_at + 4 * uint64_t(slots);
  if (pool_at > 0xffffffff) {
    warn("Section %s is too small for %d slots\n", sec->name, static_cast<int>(slots));
    return 0;
  }
  if (display) {
    std::printf("Contents of the %s section:\n\n", sec->name);
    std::printf("  Version:                 %d\n", static_cast<int>(version));
    if (version >= 2) std::printf("  Number of columns:       %d\n", static_cast<int>(columns));
    std::printf("  Number of used entries:  %d\n", static_cast<int>(used));
    std::printf("  Number of slots:         %d\n\n", static_cast<int>(slots));
  }
  // From here on the signature and row number of each slot are known to lie inside the section.
  if (pool_at > whole.whole()) {
    warn("Section %s too small for %d hash table entries\n", sec->name, static_cast<int>(slots));
    return 0;
  }

  if (version == 1) {
    // Adds the words left in this section to what the pool already holds, so a second index
    // extends the first.
    if (!display) pool_capacity = package_section_pool.size() + (whole.whole() - pool_at) / 4;
    for (uint32_t i = 0; i < slots; ++i) {
      size_t sig_at = hash_at + 8 * size_t(i);
      uint64_t high = 0, low = 0;
      if (sig_at + 8 <= whole.whole()) get_bytes_64(sec->bytes().subspan(sig_at, 8), &high, &low);
      // Version 1 marks an unused slot by a zero signature, whereas version 2 does it by a zero
      // row.
      if (high == 0 && low == 0) continue;
      uint32_t value = field32(whole, index_at + 4 * size_t(i));
      // The slot's value counts 4-byte words from the start of the pool: 3 means 12 bytes in.
      uint64_t list_at = pool_at + 4 * uint64_t(value);
      if (display) {
        char buffer[64];
        std::printf("  [%3d] Signature:  0x%s  Sections: ", static_cast<int>(i),
                    dwarf_value64_text(high, low, buffer));
      }
      for (;; list_at += 4) {
        if (list_at >= whole.whole()) {
          warn("Section %s too small for shndx pool\n", sec->name);
          return 0;
        }
        uint32_t index = field32(whole, size_t(list_at));
        if (display) {
          if (index == 0) {
            std::printf("\n");
            break;
          }
          std::printf(" %d", static_cast<int>(index));
        } else {
          // The closing zero is stored as well, because find_dwo_set_for_section needs it to tell
          // where a list begins.
          append_to_pool(index);
          if (index == 0) break;
        }
      }
    }
  } else if (version == 2) {
    // In version 2 the column kinds stand at pool_at, followed by the offset table and then a size
    // table of equal length.
    uint64_t offsets_at = uint64_t(pool_at) + 4 * uint64_t(columns);
    if (columns > 0x3fffffff || offsets_at > 0xffffffff) {
      warn("Overlarge number of columns: %x\n", columns);
      return 0;
    }
    // With columns at most 0x3fffffff, the product stays below 2^64 even for the largest used
    // count.
    uint64_t table_bytes = uint64_t(used) * columns * 4;
    uint64_t sizes_at = offsets_at + table_bytes;
    if (table_bytes > 0xffffffff || sizes_at + table_bytes > whole.whole()) {
      warn("Section %s too small for offset and size tables\n", sec->name);
      return 0;
    }
    bool type_index = std::strcmp(sec->name, ".debug_tu_index") == 0;
    std::vector<package_unit_set> *sets = type_index ? &tu_sets : &cu_sets;
    // Replaces the earlier sets and creates the elements that read_rows addresses as row - 1.
    if (!display) sets->assign(used, package_unit_set{});
    if (display) {
      std::printf("  Offset table\n");
      print_column_heading(whole, pool_at, columns, type_index);
    }
    if (!read_rows(whole, sec, display, false, slots, used, columns, hash_at, index_at, pool_at,
                   size_t(offsets_at), sets))
      return 0;
    if (display) {
      std::printf("\n  Size table\n");
      print_column_heading(whole, pool_at, columns, type_index);
    }
    // The result is not needed, since read_rows returns 0 only in the offset pass.
    read_rows(whole, sec, display, true, slots, used, columns, hash_at, index_at, pool_at,
              size_t(sizes_at), sets);
  } else if (display) {
    std::printf("  Unsupported version (%d)\n", static_cast<int>(version));
  }
  if (display) std::printf("\n");
  return 1;
}

void load_package_indexes(void *file) {
  if (indexes_read) return;
  indexes_read = true;
  if (dwarf_fetch(dwarf_cu_index, file)) read_package_index(&dwarf_section(dwarf_cu_index), false);
  if (dwarf_fetch(dwarf_tu_index, file)) read_package_index(&dwarf_section(dwarf_tu_index), false);
}

// Matches the unit's offset against the info or types column of each set. The result points into
// the vector, so it must not be kept across reset_package_indexes. Null means that no set starts
// at this offset.
const package_unit_set *find_package_set(uint64_t unit_offset, bool type_units) {
  const std::vector<package_unit_set> &sets = type_units ? tu_sets : cu_sets;
  unsigned kind = type_units ? pkg_types : pkg_info;
  for (const package_unit_set &set : sets)
    if (set.offsets[kind] == unit_offset) return &set;
  return nullptr;
}

// Returns the pool position where the list holding section_index begins, or -1. With the pool 3 5
// 0 7 9 0, section 9 is found at position 4 and the step back stops at 3, just after the zero.
long find_dwo_set_for_section(void *file, unsigned section_index) {
  load_package_indexes(file);
  size_t n = package_section_pool.size();
  size_t i = 0;
  while (i < n && package_section_pool[i] != section_index) ++i;
  // Zero is the list terminator and would match one, so it is refused as a section number.
  if (i == n || section_index == 0) return -1;
  while (i > 0 && package_section_pool[i - 1] != 0) --i;
  return static_cast<long>(i);
}

// Each file has its own indexes: sets read from one package must not steer
// the unit walk of the next file.
void reset_package_indexes() {
  cu_sets.clear();
  tu_sets.clear();
  package_section_pool.clear();
  pool_capacity = 0;
  indexes_read = false;
}
