// The debugger's name index (.zek_index): header checks, then the unit
// lists, the address table and the symbol hash table with its names and
// unit vectors.  The section is little-endian in every file.
#include <cinttypes>
#include <cstdio>

#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/elf_support.h"

namespace {

// A little-endian field of `n` bytes at `pos`; callers keep it inside.
uint64_t le(const dwarf_loaded_section *sec, uint64_t pos, unsigned n) {
  // The subspan takes the position as given, so a caller has to compare pos + n with the section
  // size first.
  return get_bytes_little_endian(sec->bytes().subspan(size_t(pos), n));
}

// The index is a three-bit field, so eight entries cover each value it can take.
const char *const kind_names[8] = {"no info", "type",    "variable", "function",
                                   "other",   "unused5", "unused6",  "unused7"};

}  // namespace

// Returns 0 when the header is rejected and 1 once the tables have been walked. A corrupt symbol
// slot only costs its own row, so it does not change the result.
int show_zek_index_section(dwarf_loaded_section *sec, void *) {
  std::printf("Contents of the %s section:\n", sec->name);
  // A section that is not loaded counts as empty and ends in the truncated-header warning below.
  uint64_t size = sec->loaded() ? sec->size : 0;
  // The header is six 32-bit words, the version and five offsets, so 24 bytes cover each header
  // read that follows.
  if (size < 24) {
    warn("Truncated header in the %s section.\n", sec->name);
    return 0;
  }
  uint32_t version = static_cast<uint32_t>(le(sec, 0, 4));
  std::printf("Version %ld\n", static_cast<long>(version));
  if (version < 3 || version > 8) {
    warn("Unsupported version %lu.\n", static_cast<unsigned long>(version));
    return 0;
  }
  // The warnings add up: version 3 gets all four, version 6 only the last, and versions 7 and 8
  // none.
  if (version == 3) warn("The address table data in version 3 may be wrong.\n");
  if (version <= 4) warn("Version 4 does not support case insensitive lookups.\n");
  if (version <= 5) warn("Version 5 does not include inlined functions.\n");
  if (version <= 6) warn("Version 6 does not include symbol attributes.\n");

  uint32_t cu_list = static_cast<uint32_t>(le(sec, 4, 4));
  uint32_t tu_list = static_cast<uint32_t>(le(sec, 8, 4));
  uint32_t address_table = static_cast<uint32_t>(le(sec, 12, 4));
  uint32_t symbol_table = static_cast<uint32_t>(le(sec, 16, 4));
  uint32_t constant_pool = static_cast<uint32_t>(le(sec, 20, 4));
  // An offset equal to the size is accepted, since it can mark an empty table at the very end.
  if (cu_list > size || tu_list > size || address_table > size || symbol_table > size ||
      constant_pool > size) {
    warn("Corrupt header in the %s section.\n", sec->name);
    return 0;
  }
  // This and the next three checks put the tables in ascending order. The unsigned subtractions
  // below rely on it: a start past its end would wrap to a huge count.
  if (tu_list < cu_list) {
    warn("TU offset (%x) is less than CU offset (%x)\n", tu_list, cu_list);
    return 0;
  }
  if (address_table < tu_list) {
    warn("Address table offset (%x) is less than TU offset (%x)\n", address_table, tu_list);
    return 0;
  }
  if (symbol_table < address_table) {
    warn("Symbol table offset (%xl) is less then Address table offset (%x)\n", symbol_table,
         address_table);
    return 0;
  }
  if (constant_pool < symbol_table) {
    warn("Constant pool offset (%x) is less than symbol table offset (%x)\n", constant_pool,
         symbol_table);
    return 0;
  }

  // Counted in 8-byte words, two to a unit (offset and length). A list of 40 bytes gives 5 words
  // and so 2 units; the odd word is ignored.
  uint32_t cu_words = (tu_list - cu_list) / 8;
  uint32_t tu_words = (address_table - tu_list) / 8;
  uint32_t address_bytes = symbol_table - address_table;
  uint32_t symbol_slots = (constant_pool - symbol_table) / 8;
  uint32_t units = cu_words / 2;

  std::printf("\nCU table:\n");
  for (uint32_t i = 0; i < units; ++i) {
    uint64_t at = cu_list + 16 * uint64_t(i);
    uint64_t offset = le(sec, at, 8);
    uint64_t length = le(sec, at + 8, 8);
    // The end shown is the last byte of the unit: offset 0x100 with length 0x20 prints as 0x100 -
    // 0x11f.
    std::printf("[%3u] 0x%lx - 0x%lx\n", i, static_cast<unsigned long>(offset),
                static_cast<unsigned long>(offset + length - 1));
  }
  std::printf("\nTU table:\n");
  // An entry here is three 8-byte words, and an incomplete last entry is left out.
  for (uint32_t i = 0; i < tu_words / 3; ++i) {
    uint64_t at = tu_list + 24 * uint64_t(i);
    std::printf("[%3u] 0x%lx 0x%lx ", i, static_cast<unsigned long>(le(sec, at, 8)),
                static_cast<unsigned long>(le(sec, at + 8, 8)));
    print_dwarf_value(le(sec, at + 16, 8), 8);
    std::printf("\n");
  }
  std::printf("\nAddress table:\n");
  // An entry is 20 bytes, two 8-byte values and a 4-byte number. The loop asks for a whole entry,
  // so leftover bytes before the symbol table are skipped.
  for (uint64_t at = address_table; at + 20 <= uint64_t(address_table) + address_bytes; at += 20) {
    print_dwarf_value(le(sec, at, 8), 8);
    print_dwarf_value(le(sec, at + 8, 8), 8);
    std::printf("%lu\n", static_cast<unsigned long>(le(sec, at + 16, 4)));
  }
  std::printf("\nSymbol table:\n");
  for (uint32_t i = 0; i < symbol_slots; ++i) {
    uint64_t at = symbol_table + 8 * uint64_t(i);
    uint32_t name_offset = static_cast<uint32_t>(le(sec, at, 4));
    uint32_t vector_offset = static_cast<uint32_t>(le(sec, at + 4, 4));
    // A slot with both offsets zero is an unused place in the hash table.
    if (name_offset == 0 && vector_offset == 0) continue;
    // Name and vector offsets count from the constant pool. The 64-bit sum keeps a large offset
    // from wrapping back into the section.
    uint64_t name_at = uint64_t(constant_pool) + name_offset;
    if (name_at >= size) {
      std::printf("[%3u] <corrupt offset: %x>", i, name_offset);
      // The row goes on after a bad name, because its unit vector may still be readable.
      warn("Corrupt name offset of 0x%x found for symbol table slot %d\n", name_offset,
           static_cast<int>(i));
    } else {
      vof_cursor r = dwarf_cursor(*sec).at(size_t(name_at), size_t(size));
      std::string_view name = r.string_field();
      // The name is a view with a length, hence the precision instead of a plain %s.
      std::printf("[%3u] %.*s:", i, static_cast<int>(name.size()), name.data());
    }
    uint64_t vector_at = uint64_t(constant_pool) + vector_offset;
    if (vector_at + 4 > size) {
      std::printf("<invalid CU vector offset: %x>\n", vector_offset);
      warn("Corrupt CU vector offset of 0x%x found for symbol table slot %d\n", vector_offset,
           static_cast<int>(i));
      continue;
    }
    uint32_t count = static_cast<uint32_t>(le(sec, vector_at, 4));
    // The product is formed in 64 bits and checked before any entry is read, so a huge count
    // cannot send the loop below outside the section.
    if (uint64_t(count) * 4 > 0xffffffff || vector_at + 4 + uint64_t(count) * 4 >= size) {
      std::printf("<invalid number of CUs: %d>\n", static_cast<int>(count));
      warn("Invalid number of CUs (0x%x) for symbol table slot %d\n", count, static_cast<int>(i));
      continue;
    }
    // A single unit stays on the name's line; several go below it, each after a tab.
    if (count > 1) std::printf("\n");
    for (uint32_t j = 0; j < count; ++j) {
      uint32_t entry = static_cast<uint32_t>(le(sec, vector_at + 4 + 4 * uint64_t(j), 4));
      // The low 24 bits are the unit, bits 28 to 30 the kind and bit 31 the static flag.
      // 0x90000002 is unit 2, kind 1 ("type"), static.
      uint32_t unit = entry & 0xffffff;
      unsigned kind = (entry >> 28) & 7;
      bool is_static = (entry >> 31) != 0;
      char separator = count > 1 ? '\t' : ' ';
      // Type units are numbered on from the compilation units: with 5 of those, number 7 prints as
      // T2.
      if (unit >= units)
        std::printf("%cT%lu", separator, static_cast<unsigned long>(unit - units));
      else
        std::printf("%c%lu", separator, static_cast<unsigned long>(unit));
      std::printf(" [%s, %s]\n", is_static ? "static" : "global", kind_names[kind]);
    }
    if (count == 0) std::printf("\n");
  }
  return 1;
}
