// Unwind tables (-u): the dispatch by machine, the function table that names
// each range, and the PA-RISC unwind table; ARM, TI C6000 and IA-64 have
// files of their own.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "quarn/quarn.h"
#include "quarn/reloc_names.h"
#include "quarn/unwind.h"

// Finds the function behind an unwind address, and prints the PA-RISC unwind table or hands over
// to another decoder according to e_machine. read_function_table has to run before names are
// looked up: it collects the function symbols and sorts them by value, the order that the binary
// search in nearest_symbol_below depends on. The PA-RISC path reads entries relative to a segment
// base, replaces addresses that have relocations, then names and prints them. Headers and file
// data come through the shared fs.
void nearest_symbol_below(std::span<const symbol_record> symbols, std::span<const uint8_t> strings,
                          uint16_t section, uint64_t address, const char **name, uint64_t *offset) {
  bool arm = fs.file_header.e_machine == 40;
  // Bit 0 of an ARM function address marks Thumb code and is no part of the location, so it is
  // cleared here and in the symbol values.
  if (arm) address &= ~uint64_t{1};
  const symbol_record *best = nullptr;
  // A symbol 1 MiB or more below the address is not taken as its function.
  uint64_t best_distance = 0x100000;
  size_t low = 0, high = symbols.size();
  while (low < high) {
    size_t probe = low + (high - low) / 2;
    const symbol_record &s = symbols[probe];
    uint64_t value = arm ? s.st_value & ~uint64_t{1} : s.st_value;
    // Section 0 accepts symbols of any section. value <= address is tested before the subtraction,
    // which would otherwise wrap to a huge distance.
    if (s.st_name != 0 && (section == 0 || section == s.st_shndx) && value <= address &&
        address - value < best_distance) {
      best = &s, best_distance = address - value;
      if (best_distance == 0) break;
    }
    if (address < value)
      high = probe;
    else
      low = probe + 1;
  }
  // Without a match the name is null and the offset is the full address, so callers must test the
  // name before printing.
  if (!best) {
    *name = nullptr, *offset = address;
    return;
  }
  *name = best->st_name < strings.size()
              ? reinterpret_cast<const char *>(strings.data()) + best->st_name
              : "<corrupt>";
  *offset = best_distance;
}

void read_function_table(function_table &t, const char *multiple) {
  bool seen = false;
  for (const section_header &sec : fs.section_headers) {
    if (sec.sh_type != 2 || sec.sh_link >= fs.section_headers.size()) continue;
    // With several symbol tables the last one counts, because functions and strings are cleared in
    // each round.
    if (seen) quarn_error("%s", multiple);
    seen = true;
    std::vector<symbol_record> symbols;
    // The result can be ignored, since a failed read leaves symbols empty.
    read_symbols(sec, symbols);
    t.functions.clear();
    // Type 2 is a function; a value of zero, as undefined functions have, gives no address to
    // match.
    for (const symbol_record &s : symbols)
      if (s.st_value != 0 && (s.st_info & 0xf) == 2) t.functions.push_back(s);
    const section_header &str = fs.section_headers[sec.sh_link];
    std::span<const uint8_t> raw;
    t.strings.clear();
    if (read_file_data(str.sh_offset, 1, str.sh_size, "string table", raw)) {
      t.strings.assign(raw.begin(), raw.end());
      t.strings.push_back(0);
    }
  }
  // nearest_symbol_below needs ascending values; the stable sort keeps table order among equal
  // ones.
  std::stable_sort(
      t.functions.begin(), t.functions.end(),
      [](const symbol_record &a, const symbol_record &b) { return a.st_value < b.st_value; });
}

bool segment_base(const section_header &sec, uint64_t &base) {
  // Without program headers base keeps the caller's value, as it also does when no loadable
  // segment holds the section; both count as success.
  if (fs.file_header.e_phnum == 0) return true;
  if (!read_program_headers()) return false;
  for (const segment_header &p : fs.program_headers)
    if (p.p_type == 1 && sec.sh_addr >= p.p_vaddr &&
        sec.sh_addr + sec.sh_size <= p.p_vaddr + p.p_memsz) {
      base = p.p_vaddr;
      break;
    }
  return true;
}

void print_function(const function_table &t, const unwind_address &a) {
  const char *name = nullptr;
  uint64_t offset = 0;
  nearest_symbol_below(t.functions, t.string_view(), a.section, a.offset, &name, &offset);
  outf("\n<");
  if (name) {
    out_text(name);
    if (offset) outf("+%" PRIx64, offset);
  }
  // The bracket stays open for the caller, which prints the range or details and closes it.
  outf(">: [");
}

namespace {
void parisc_unwind_section(const function_table &t, size_t index, uint64_t &base) {
  const section_header &sec = fs.section_headers[index];
  unsigned address_size = fs.is_32bit ? 4 : 8;
  outf("\nUnwind section '%s' at offset 0x%" PRIx64 " contains %" PRIu64 " entries:\n",
       section_display_name(&sec), sec.sh_offset, sec.sh_size / (2 * address_size + 8));
  if (!segment_base(sec, base)) return;
  std::span<const uint8_t> raw;
  if (!read_file_data(sec.sh_offset, 1, sec.sh_size, "unwind table", raw)) return;
  struct entry {
    unwind_address start, end;
    uint32_t word1 = 0, word2 = 0;
  };
  // An entry takes 16 bytes here, two 32-bit addresses and two flag words; a partial one at the
  // end is dropped.
  std::vector<entry> table(raw.size() / 16);
  vof_cursor c = cursor_of(raw);
  for (entry &e : table) {
    // The stored addresses are offsets from the segment base; adding it makes them comparable with
    // symbol values.
    e.start.offset = c.u32() + base;
    e.end.offset = c.u32() + base;
    e.word1 = c.u32(), e.word2 = c.u32();
  }
  for (const section_header &rel : fs.section_headers) {
    // Type 4 is SHT_RELA, sh_info names the section it relocates and sh_link its symbol table. The
    // link is bounded here because it is used as an index below.
    if (rel.sh_type != 4 || rel.sh_info != index || rel.sh_link >= fs.section_headers.size())
      continue;
    std::vector<reloc_entry> relocs;
    if (!read_reloc_entries(rel.sh_offset, rel.sh_size, true, relocs)) continue;
    std::vector<symbol_record> symbols;
    read_symbols(fs.section_headers[rel.sh_link], symbols);
    for (const reloc_entry &r : relocs) {
      uint32_t type = reloc_type_of(r.r_info);
      const char *name = parisc_reloc_name(type);
      // Comparing 15 characters accepts the R_PARISC_SEGREL prefix with whatever suffix follows.
      if (!name || strncmp(name, "R_PARISC_SEGREL", 15) != 0) {
        quarn_warn("Skipping unexpected relocation type %s\n", name ? name : "<unknown>");
        continue;
      }
      uint64_t sym = fs.is_32bit ? r.r_info >> 8 : r.r_info >> 32;
      // In a 32-bit file r_offset 0x24 falls in entry 2 with slot 4 / 4 = 1, the end address;
      // slots 2 and 3 would be the flag words.
      uint64_t slot = (r.r_offset % 16) / address_size;
      // Relocations outside the table or the symbols change nothing.
      if (r.r_offset / 16 >= table.size() || sym >= symbols.size() || slot > 1) continue;
      unwind_address &a = slot == 0 ? table[r.r_offset / 16].start : table[r.r_offset / 16].end;
      // The section limits the later name search to its own symbols, since values in a relocatable
      // object are section offsets and can coincide between sections.
      a.section = static_cast<uint16_t>(symbols[sym].st_shndx);
      a.offset = static_cast<uint64_t>(r.r_addend) + symbols[sym].st_value;
    }
  }
  static constexpr struct {
    unsigned bit;
    const char *name;
  } k_first[] = {{31, "Cannot_unwind"},
                 {30, "Millicode"},
                 {29, "Millicode_save_sr0"},
                 {25, "Entry_SR"},
                 {15, "Args_stored"},
                 {14, "Variable_Frame"},
                 {13, "Separate_Package_Body"},
                 {12, "Frame_Extension_Millicode"},
                 {11, "Stack_Overflow_Check"},
                 {10, "Two_Instruction_SP_Increment"},
                 {9, "Ada_Region"},
                 {8, "cxx_info"},
                 {7, "cxx_try_catch"},
                 {6, "sched_entry_seq"},
                 {4, "Save_SP"},
                 {3, "Save_RP"},
                 {2, "Save_MRP_in_frame"},
                 {1, "extn_ptr_defined"},
                 {0, "Cleanup_defined"}},
    k_second[] = {{31, "MPE_XL_interrupt_marker"},
                  {30, "HP_UX_interrupt_marker"},
                  {29, "Large_frame"},
                  {28, "Pseudo_SP_Set"}};
  for (const entry &e : table) {
    print_function(t, e.start);
    outf("0x%" PRIx64 "-0x%" PRIx64 "]\n\t", e.start.offset, e.end.offset);
    std::string flags;
    for (const auto &f : k_first) {
      if (f.bit == 25) {
        // The register counts stand after Entry_SR in the word's order.
        if (e.word1 >> 25 & 1) flags += "Entry_SR ";
        // A word1 of 0x02430000 gives "Entry_SR Entry_FR=2 Entry_GR=3"; a count of zero is left
        // out.
        if (unsigned fr = e.word1 >> 21 & 0xf) flags += "Entry_FR=" + std::to_string(fr) + " ";
        if (unsigned gr = e.word1 >> 16 & 0x1f) flags += "Entry_GR=" + std::to_string(gr) + " ";
        continue;
      }
      if (e.word1 >> f.bit & 1) flags += std::string(f.name) + " ";
    }
    for (const auto &f : k_second)
      if (e.word2 >> f.bit & 1) flags += std::string(f.name) + " ";
    // The low 27 bits hold the size, below the flags of k_second.
    if (unsigned size = e.word2 & 0x7ffffff)
      flags += "Total_frame_size=" + std::to_string(size) + " ";
    out_text(flags);
  }
  outf("\n");
}

void display_parisc_unwind_table() {
  // The sections are recognised by name, so nothing can be found without the name table.
  if (!fs.have_section_names) return;
  function_table t;
  read_function_table(t, "Multiple auxillary string tables encountered\n");
  uint64_t base = 0;
  bool any = false;
  for (size_t i = 0; i < fs.section_headers.size(); ++i) {
    if (section_name(&fs.section_headers[i]) != ".PARISC.unwind") continue;
    any = true;
    parisc_unwind_section(t, i, base);
  }
  if (!any) outf("\nThere are no unwind sections in this file.\n");
}
}  // namespace

void display_unwind() {
  // 15 is PA-RISC, 40 ARM, 140 TI C6000 and 50 IA-64. ARM and C6000 share one entry point, which
  // reads e_machine again to tell them apart.
  switch (fs.file_header.e_machine) {
    case 15:
      return display_parisc_unwind_table();
    case 40:
    case 140:
      return display_arm_unwind_tables();
    case 50:
      return ia64_process_unwind();
  }
  outf("\nThe decoding of unwind sections for machine type %s is not currently supported.\n",
       machine_name(fs.file_header.e_machine));
}
