// Applying a relocatable object's relocations to a debug section in memory,
// with a small model: symbol value plus addend stored into a 2-, 3-, 4- or
// 8-byte field, less the field's offset for PC-relative types.  Used by the
// DWARF display's loader and by the relocated hex dump (-R).
#include <cinttypes>
#include <cstdio>

#include "quarn/quarn.h"

namespace {
// Per machine group: the types that do nothing, and the sized types.
struct reloc_sizes {
  // A value of -1 fills an unused slot here and in the type lists below. A row serves up to three
  // machine numbers, and sizes_of returns the first row that names the machine.
  int machines[3];
  // Types passed over with nothing stored and no warning. Where the whole list is -1, even type 0
  // gets no such pass and counts as unsupported unless a size list names it.
  int none[5];
  int abs4[2];
  // A type's width follows from the member that lists it: for machine 62, type 10 is in abs4 and
  // stores 4 bytes, while type 24 is in pcrel8 and stores 8 bytes, less the field's offset. A type
  // in none of the lists ends with size 0 and is not applied.
  int pcrel4[1], abs8[1], pcrel8[1], abs3[1], abs2[1];
};

// Machines 105 and 0x1059 have no row: apply_debug_relocations sizes their types in code, because
// the 2-byte type depends on msp430_x_mode and not on the machine number alone.
constexpr reloc_sizes k_reloc_sizes[] = {
    {{2, 18, 43}, {0, -1, -1, -1, -1}, {3, 23}, {6}, {54}, {46}, {-1}, {-1}},
    {{3, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {2}, {-1}, {-1}, {-1}, {-1}},
    {{4, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {4}, {-1}, {-1}, {-1}, {-1}},
    {{6, -1, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {2}, {-1}, {-1}, {-1}, {-1}},
    {{7, -1, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{8, -1, -1}, {0, -1, -1, -1, -1}, {2, -1}, {-1}, {18}, {-1}, {-1}, {-1}},
    {{9, -1, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{15, -1, -1}, {0, -1, -1, -1, -1}, {1, 41}, {9}, {80}, {72}, {-1}, {-1}},
    {{19, -1, -1}, {-1, -1, -1, -1, -1}, {2, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{20, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {26}, {-1}, {-1}, {-1}, {-1}},
    {{21, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {26}, {38}, {44}, {-1}, {-1}},
    {{22, 41872, -1}, {0, -1, -1, -1, -1}, {4, -1}, {5}, {22}, {23}, {-1}, {-1}},
    {{23, -1, -1}, {-1, -1, -1, -1, -1}, {6, -1}, {13}, {-1}, {-1}, {-1}, {-1}},
    {{36, -1, -1}, {-1, -1, -1, -1, -1}, {51, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{39, -1, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{40, -1, -1}, {0, -1, -1, -1, -1}, {2, -1}, {3}, {-1}, {-1}, {-1}, {-1}},
    {{42, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {2}, {-1}, {-1}, {-1}, {-1}},
    {{45, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {2}},
    {{46, 47, 48}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {17}},
    {{50, -1, -1}, {0, -1, -1, -1, -1}, {37, 101}, {-1}, {39}, {79}, {-1}, {-1}},
    {{62, 180, 181}, {0, -1, -1, -1, -1}, {10, -1}, {2}, {1}, {24}, {-1}, {-1}},
    {{75, -1, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{76, -1, -1}, {0, -1, -1, -1, -1}, {3, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{80, -1, -1}, {-1, -1, -1, -1, -1}, {4, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{83, 4183, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {4}},
    {{84, 13104, -1}, {-1, -1, -1, -1, -1}, {3, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{85, 30288, -1}, {-1, -1, -1, -1, -1}, {6, -1}, {-1}, {-1}, {-1}, {-1}, {3}},
    {{86, 30326, -1}, {-1, -1, -1, -1, -1}, {12, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{87, 36992, -1}, {-1, -1, -1, -1, -1}, {6, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{88, -1, -1}, {0, -1, -1, -1, -1}, {34, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{89, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {2}},
    {{90, 57005, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {4}, {2}},
    {{91, 99, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{92, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {9}, {-1}, {-1}, {-1}, {2}},
    {{93, 195, -1}, {0, -1, -1, -1, -1}, {4, -1}, {-1}, {-1}, {-1}, {-1}, {2}},
    {{94, -1, -1}, {0, 17, 18, 19, -1}, {1, -1}, {14}, {-1}, {-1}, {-1}, {-1}},
    {{101, 33303, -1}, {-1, -1, -1, -1, -1}, {2, -1}, {-1}, {-1}, {-1}, {-1}, {1}},
    {{106, -1, -1}, {-1, -1, -1, -1, -1}, {18, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{113, -1, -1}, {0, -1, -1, -1, -1}, {12, -1}, {-1}, {-1}, {-1}, {-1}, {13}},
    {{114, -1, -1}, {-1, -1, -1, -1, -1}, {15, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{115, -1, -1}, {-1, -1, -1, -1, -1}, {4, -1}, {-1}, {-1}, {-1}, {-1}, {3}},
    {{116, 18056, -1}, {0, -1, -1, -1, -1}, {3, -1}, {-1}, {-1}, {-1}, {-1}, {2}},
    {{120, 65200, -1}, {-1, -1, -1, -1, -1}, {3, -1}, {-1}, {-1}, {-1}, {-1}, {1}},
    {{135, -1, -1}, {-1, -1, -1, -1, -1}, {8, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{138, -1, -1}, {-1, -1, -1, -1, -1}, {3, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{140, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {2}},
    {{167, -1, -1}, {0, 204, 205, 206, 207}, {20, -1}, {-1}, {-1}, {-1}, {-1}, {19}},
    {{173, -1, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{174, -1, -1}, {3, -1, -1, -1, -1}, {2, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{177, -1, -1}, {-1, -1, -1, -1, -1}, {3, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{183, -1, -1}, {0, 256, -1, -1, -1}, {258, -1}, {261}, {257}, {260}, {-1}, {-1}},
    {{188, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {4}, {-1}, {-1}, {-1}, {-1}},
    {{189, -1, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {2}, {-1}, {-1}, {-1}, {-1}},
    {{191, -1, -1}, {0, -1, -1, -1, -1}, {2, -1}, {6}, {1}, {5}, {-1}, {-1}},
    {{197, -1, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{221, -1, -1}, {-1, -1, -1, -1, -1}, {3, -1}, {6}, {-1}, {-1}, {-1}, {2}},
    {{222, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{223, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{4643, -1, -1}, {0, -1, -1, -1, -1}, {3, -1}, {6}, {-1}, {-1}, {-1}, {5}},
    {{9520, -1, -1}, {-1, -1, -1, -1, -1}, {2, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{21569, -1, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{23205, -1, -1}, {-1, -1, -1, -1, -1}, {3, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{36902, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {10}, {2}, {11}, {-1}, {-1}},
    {{43975, -1, -1}, {0, 17, 18, 19, -1}, {1, -1}, {14}, {-1}, {-1}, {-1}, {-1}},
    {{44357, -1, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{48879, -1, -1}, {-1, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {2}},
    {{61453, -1, -1}, {-1, -1, -1, -1, -1}, {4, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{65210, -1, -1}, {-1, -1, -1, -1, -1}, {2, -1}, {-1}, {-1}, {-1}, {-1}, {-1}},
    {{65211, -1, -1}, {0, -1, -1, -1, -1}, {1, -1}, {-1}, {-1}, {-1}, {-1}, {9}},
};

// The sign test matters: converted to unsigned, the -1 filler becomes 0xffffffff and would match a
// type of that value.
template <size_t N>
bool listed(const int (&list)[N], uint32_t type) {
  for (int t : list)
    if (t >= 0 && static_cast<uint32_t>(t) == type) return true;
  return false;
}

// The result points into the static table, so it stays valid for the whole run. Null means the
// machine has no row, and callers have to test for it.
const reloc_sizes *sizes_of(unsigned machine) {
  for (const reloc_sizes &r : k_reloc_sizes)
    for (int m : r.machines)
      if (m >= 0 && static_cast<unsigned>(m) == machine) return &r;
  return nullptr;
}

// Selects between two numberings of the same machine's types: type 5 is the 2-byte store when this
// is false, type 2 when it is true. For machine 0x1059 it is false whatever the flags hold.
bool msp430_x_mode() {
  const elf_file_header &e = fs.file_header;
  return e.e_machine == 105 && ((e.e_flags & 0xff) == 45 || e.e_ident[7] == 0);
}

// Process-wide memories: repeated reports are given once per change.
uint32_t last_unsupported_type = 0;
unsigned last_missing_machine = 0;
// A symbol value set aside by one relocation for a later one to subtract. The flag is separate
// because 0 is a valid symbol value. Both objects outlive a call, and only store_difference clears
// the flag.
struct {
  bool set = false;
  uint64_t value = 0;
} msp430_saved, mn10300_saved;
// The last two operands, the newer one in rl78_second, and the difference waiting to be stored.
uint64_t rl78_first = 0, rl78_second = 0, rl78_computed = 0;

// Borrowed views of what apply_debug_relocations holds for one section; a site must not outlive
// that call, since the symbol vector is a local there.
struct reloc_site {
  std::span<uint8_t> bytes;
  const section_header *target = nullptr;
  const std::vector<symbol_record> *symbols = nullptr;
};

// The offset is compared first so that the subtraction cannot wrap, and no offset + size sum is
// formed that could overflow. With 10 bytes, offset 8 and size 4, 10 - 8 = 2 is less than 4, so
// the entry is refused.
bool offset_ok(const reloc_site &s, const reloc_entry &r, unsigned size) {
  if (r.r_offset > s.bytes.size() || s.bytes.size() - r.r_offset < size) {
    quarn_warn("skipping invalid relocation offset 0x%" PRIx64 " in section %s\n", r.r_offset,
               section_display_name(s.target));
    return false;
  }
  return true;
}

// Index 0 gets no exemption: with an empty symbol table even a relocation without a real symbol is
// refused here.
bool symbol_ok(const reloc_site &s, uint64_t index) {
  if (index >= s.symbols->size()) {
    quarn_warn("skipping invalid relocation symbol index 0x%" PRIx64 " in section %s\n", index,
               section_display_name(s.target));
    return false;
  }
  return true;
}

// Needs a field already passed by offset_ok, as subspan does not check its range. Bits above the
// field are dropped. For 0x12345678 in 4 bytes, big-endian starts with shift 24 and writes 0x12
// first; little-endian starts with shift 0 and writes 0x78.
void store(const reloc_site &s, uint64_t offset, unsigned size, uint64_t value) {
  std::span<uint8_t> field = s.bytes.subspan(offset, size);
  for (unsigned i = 0; i < size; ++i) {
    unsigned shift = 8 * (fs.big_endian ? size - 1 - i : i);
    field[i] = static_cast<uint8_t>(value >> shift);
  }
}

uint64_t load(const reloc_site &s, uint64_t offset, unsigned size) {
  vof_cursor c = cursor_of(s.bytes);
  c.seek(offset);
  return c.uval(size);
}

// The machines whose difference relocations pair up; true when the entry
// was consumed here.
bool special_reloc(const reloc_site &s, const reloc_entry &r, uint32_t type, uint64_t sym) {
  unsigned m = fs.file_header.e_machine;
  // On a bad index this warns and leaves v alone, so the saving branches below keep their earlier
  // state and still consume the entry.
  auto symbol_value = [&](uint64_t &v) {
    if (!symbol_ok(s, sym)) return false;
    v = (*s.symbols)[sym].st_value;
    return true;
  };
  // Stores addend + this symbol - saved symbol. With 0x10 saved, a symbol at 0x30 and addend 4,
  // the field gets 0x24. A failed check also returns true: the entry counts as consumed and must
  // not fall through to the plain path, which would store an undiminished value.
  auto store_difference = [&](auto &saved, unsigned size) {
    uint64_t v = 0;
    if (!offset_ok(s, r, size) || !symbol_value(v)) return true;
    store(s, r.r_offset, size, static_cast<uint64_t>(r.r_addend) + v - saved.value);
    saved.set = false;
    return true;
  };
  if (m == 105 || m == 0x1059) {
    bool x = msp430_x_mode();
    // This entry only remembers its symbol; the field is written by the relocation that follows
    // it.
    if (type == 21 || (type == 10 && !x)) {
      uint64_t v = 0;
      if (symbol_value(v)) msp430_saved.set = true, msp430_saved.value = v;
      return true;
    }
    bool pairs = type == 1 || type == 3 || (!x && (type == 5 || type == 9)) ||
                 (x && (type == 2 || type == 15));
    bool generic =
        (x && (type == 10 || type == 5 || type == 9)) || (!x && (type == 2 || type == 15));
    // With nothing saved, the same types are ordinary relocations, so false sends them on to the
    // sizing in apply_debug_relocations.
    if (pairs) return msp430_saved.set ? store_difference(msp430_saved, type == 1 ? 4 : 2) : false;
    // Generic types may stand between the two halves of a pair without a message; the saved value
    // stays for the next pairing type.
    if (!generic && msp430_saved.set)
      quarn_error("Unhandled MSP430 reloc type found after SYM_DIFF reloc\n");
    return false;
  }
  if (m == 89 || m == 0xbeef) {
    if (type == 33) {
      uint64_t v = 0;
      if (symbol_value(v)) mn10300_saved.set = true, mn10300_saved.value = v;
      return true;
    }
    // Consumed without any effect, so it never reaches the unsupported-type warning.
    if (type == 34) return true;
    if (type == 1 || type == 2)
      return mn10300_saved.set ? store_difference(mn10300_saved, type == 1 ? 4 : 2) : false;
    if (mn10300_saved.set) quarn_error("Unhandled MN10300 reloc type found after SYM_DIFF reloc\n");
    return false;
  }
  if (m == 197) {
    // Works as a two-deep stack. Type 128 with 0x40 and then with 0x10 leaves first = 0x40 and
    // second = 0x10; type 131 computes 0x30 and empties both; type 65 then writes 0x30 into 4
    // bytes.
    if (type == 128) {
      uint64_t v = 0;
      if (symbol_value(v))
        rl78_first = rl78_second, rl78_second = v + static_cast<uint64_t>(r.r_addend);
      return true;
    }
    if (type == 131) {
      rl78_computed = rl78_first - rl78_second;
      rl78_first = rl78_second = 0;
      return true;
    }
    if (type == 65 || type == 67) {
      unsigned size = type == 65 ? 4 : 2;
      // The result is used up by one store; a later 65 or 67 without a new 131 writes 0.
      if (offset_ok(s, r, size)) store(s, r.r_offset, size, rl78_computed), rl78_computed = 0;
      return true;
    }
  }
  return false;
}
}  // namespace

// Depends on the machine in the current file header, so that header must be read first. A machine
// without a row gives false for every type.
bool is_pcrel32_reloc(uint32_t type) {
  const reloc_sizes *r = sizes_of(fs.file_header.e_machine);
  return r && listed(r->pcrel4, type);
}

bool is_pcrel64_reloc(uint32_t type) {
  const reloc_sizes *r = sizes_of(fs.file_header.e_machine);
  return r && listed(r->pcrel8, type);
}

void apply_debug_relocations(const section_header &target, std::span<uint8_t> bytes,
                             std::vector<reloc_entry> *applied) {
  // Cleared before the early returns, so the caller sees an empty list whenever no relocations
  // were read.
  if (applied) applied->clear();
  const elf_file_header &e = fs.file_header;
  if (e.e_type != 1) return;
  // The index comes from pointer distance, so target must be an element of fs.section_headers
  // itself; a copy of the header would give a meaningless number.
  size_t index = static_cast<size_t>(&target - fs.section_headers.data());
  const section_header *rel = nullptr;
  // Takes the first relocation section, type 4 with addends or type 9 without, whose sh_info names
  // the target; later ones are not applied. sh_link is checked against the real vector too because
  // it indexes it below.
  for (const section_header &s : fs.section_headers)
    if ((s.sh_type == 4 || s.sh_type == 9) && s.sh_info < e.e_shnum && s.sh_info == index &&
        s.sh_size != 0 && s.sh_link < e.e_shnum && s.sh_link < fs.section_headers.size()) {
      rel = &s;
      break;
    }
  if (!rel) return;
  bool rela = rel->sh_type == 4;
  std::vector<reloc_entry> entries;
  if (!read_reloc_entries(rel->sh_offset, rel->sh_size, rela, entries)) return;
  // Machine 42 has its entries' addends ignored even in a type 4 section; the addend is read from
  // the field instead.
  bool addends = rela && e.e_machine != 42;
  std::vector<symbol_record> symbols;
  read_symbols(fs.section_headers[rel->sh_link], symbols);
  reloc_site site{bytes, &target, &symbols};
  const unsigned m = e.e_machine;
  const reloc_sizes *sizes = sizes_of(m);
  bool msp430 = m == 105 || m == 0x1059;
  for (size_t i = 0; i < entries.size(); ++i) {
    const reloc_entry &r = entries[i];
    // In 32-bit files the low byte is the type and the rest the symbol: 0x1203 is type 3 against
    // symbol 0x12.
    uint32_t type = fs.is_32bit ? static_cast<uint32_t>(r.r_info & 0xff) : reloc_type_of(r.r_info);
    uint64_t sym = fs.is_32bit ? r.r_info >> 8 : r.r_info >> 32;
    // Goes before the table lookup, because some paired types, such as 1 on machine 89, are also
    // listed there as plain stores.
    if (special_reloc(site, r, type, sym)) continue;
    if (sizes && listed(sizes->none, type)) continue;
    unsigned size = 0;
    bool abs4 = false;
    if (msp430) {
      bool x = msp430_x_mode();
      abs4 = type == 1;
      if (abs4)
        size = 4;
      else if (type == (x ? 2u : 5u))
        size = 2;
    } else if (!sizes) {
      if (m != last_missing_machine) {
        quarn_error(
            "Missing knowledge of 32-bit reloc types used in DWARF sections of machine number %d\n",
            m);
        last_missing_machine = m;
      }
    } else if (listed(sizes->abs4, type) || listed(sizes->pcrel4, type)) {
      size = 4;
    } else if (listed(sizes->abs8, type) || listed(sizes->pcrel8, type)) {
      size = 8;
    } else if (listed(sizes->abs3, type)) {
      size = 3;
    } else if (listed(sizes->abs2, type)) {
      size = 2;
    }
    // Also reached when the machine has no row. A run of entries of one type warns once, but the
    // entries are all skipped.
    if (size == 0) {
      if (type != last_unsupported_type)
        quarn_warn("unable to apply unsupported reloc type %d to section %s\n",
                   static_cast<int>(type), section_display_name(&target));
      last_unsupported_type = type;
      continue;
    }
    // Both checks have to precede the symbol lookup, load and store below, which do none of their
    // own.
    if (!offset_ok(site, r, size) || !symbol_ok(site, sym)) continue;
    const symbol_record &s = symbols[sym];
    // The low four bits are the symbol's type; 0 to 3 (none, object, function, section) are
    // accepted. Symbol 0 is exempt as the null symbol.
    if (sym != 0 && (s.st_info & 0xf) >= 4) {
      quarn_warn("skipping unexpected symbol type %s in %ld'th relocation in section %s\n",
                 symbol_type_name(s.st_info & 0xf), static_cast<long>(i),
                 section_display_name(rel));
      continue;
    }
    uint64_t addend = addends ? static_cast<uint64_t>(r.r_addend) : 0;
    bool in_place = !addends || (m == 94 && type == 1) || ((m == 91 || m == 99) && type == 1) ||
                    ((m == 86 || m == 0x7676) && type == 12);
    // Without usable addends the field's old content is the addend: 0x20 in the field and a symbol
    // at 0x100 give 0x120. The listed machine types add it on top of the entry's addend.
    if (in_place) addend += load(site, r.r_offset, size);
    uint64_t value = s.st_value + addend;
    if (is_pcrel32_reloc(type) || is_pcrel64_reloc(type)) {
      // The section counts as starting at address 0, so the offset is the field's place. Symbol
      // 0x100, addend -4 and offset 0x20 give 0xdc; the unsigned arithmetic wraps to the right low
      // bits.
      value -= r.r_offset;
      if (m == 15) value -= 8;
    }
    store(site, r.r_offset, size, value);
  }
  // Hands over every entry read, including those skipped above, and only after the loop, which
  // holds references into the vector.
  if (applied) *applied = std::move(entries);
}
