// The relocation report (-r): relocation sections found through the section
// headers, one line per entry with its type name, symbol and addend.
#include <cinttypes>
#include <cstdio>

#include "quarn/quarn.h"
#include "quarn/reloc_names.h"

// Reads the table in one piece before decoding it, so a range that does not lie wholly in the
// file, or a size of 0, returns false and leaves out untouched. Bytes left over after the last
// whole entry are ignored: a 32-bit RELA entry takes 12 bytes, so a size of 40 gives 3 entries.
bool read_reloc_entries(uint64_t offset, uint64_t size, bool rela, std::vector<reloc_entry> &out) {
  unsigned w = fs.is_32bit ? 4 : 8;
  unsigned entry = rela ? 3 * w : 2 * w;
  std::span<const uint8_t> raw;
  if (!read_file_data(offset, 1, size,
                      fs.is_32bit ? "32-bit relocation data" : "64-bit relocation data", raw))
    return false;
  uint64_t count = size / entry;
  out.assign(count, reloc_entry{});
  vof_cursor c = cursor_of(raw);
  bool mips_le = fs.file_header.e_machine == 8 && fs.file_header.e_ident[5] != 2;
  for (reloc_entry &r : out) {
    r.r_offset = c.uval(w);
    r.r_info = c.uval(w);
    // A little-endian 64-bit MIPS file stores r_info as a 32-bit symbol index followed by single
    // bytes, with the main type last. This moves the index to the high half and the main type to
    // the lowest byte, the layout the later shifts expect. File bytes 05 00 00 00 00 00 12 03 read
    // as 0x0312000000000005 and become 0x0000000500001203: symbol 5, type 3, second type 0x12.
    if (!fs.is_32bit && mips_le) {
      uint64_t v = r.r_info;
      r.r_info = ((v & 0xffffffff) << 32) | ((v >> 56) & 0xff) | ((v >> 40) & 0xff00) |
                 ((v >> 24) & 0xff0000) | ((v >> 8) & 0xff000000);
    }
    // REL entries carry no addend of their own, so theirs stays 0 and no third word is read.
    r.r_addend = rela ? c.sval(w) : 0;
  }
  return true;
}

// On 64-bit MIPS (8) and SPARC V9 (43) only the low byte is the type, since the bits above it hold
// further types or an extra operand. Other 64-bit machines use the whole low half.
uint32_t reloc_type_of(uint64_t info) {
  unsigned m = fs.file_header.e_machine;
  if (fs.is_32bit) return info & 0xff;
  if (m == 8 || m == 43) return info & 0xff;
  return static_cast<uint32_t>(info);
}

namespace {

// Returns a view, so the table must outlive the result. An offset past the end gives an empty
// name, and a last name without its NUL runs to the end of the table.
std::string_view string_at(std::span<const uint8_t> strings, uint64_t offset) {
  if (offset >= strings.size()) return {};
  vof_cursor c = cursor_of(strings);
  c.seek(offset);
  std::string_view s = c.cstr();
  if (c.failed())
    s = std::string_view(reinterpret_cast<const char *>(strings.data()) + offset,
                         strings.size() - offset);
  return s;
}

// Prints one table, given its file offset. An is_rela below 0 lets the machine decide the entry
// kind. A null symbols pointer is allowed: entries that name a symbol then show a bad index.
void print_relocation_table(uint64_t offset, uint64_t size,
                            const std::vector<symbol_record> *symbols,
                            std::span<const uint8_t> strings, bool have_strings, int is_rela,
                            bool dynamic = false) {
  elf_file_header &e = fs.file_header;
  if (is_rela < 0) {
    int kind = machine_reloc_kind_of(e.e_machine);
    if (kind < 0) {
      if (kind == -2)
        quarn_warn("Don't know about relocations on this machine architecture\n");
      else
        quarn_warn("Don't know about relocations on this machine architecture\n");
      kind = 0;
    }
    is_rela = kind;
  }
  // Read before the column titles are printed, so an unreadable table leaves no empty heading.
  std::vector<reloc_entry> relocs;
  if (!read_reloc_entries(offset, size, is_rela == 1, relocs)) return;
  bool wide = opts.wide, c32 = fs.is_32bit;
  if (c32)
    outf(wide ? " Offset     Info    Type                Sym. Value  Symbol's Name"
              : " Offset     Info    Type            Sym.Value  Sym. Name");
  else
    outf(wide ? "    Offset             Info             Type               Symbol's Value  "
                "Symbol's Name"
              : "  Offset          Info           Type           Sym. Value    Sym. Name");
  outf(is_rela == 1 ? " + Addend\n" : "\n");
  for (const reloc_entry &r : relocs) {
    if (c32)
      outf("%8.8" PRIx64 "  %8.8" PRIx64 " ", r.r_offset & 0xffffffff, r.r_info & 0xffffffff);
    else if (wide)
      outf("%16.16" PRIx64 "  %16.16" PRIx64 " ", r.r_offset, r.r_info);
    else
      outf("%12.12" PRIx64 "  %12.12" PRIx64 " ", r.r_offset, r.r_info);
    uint32_t type = reloc_type_of(r.r_info);
    const char *name = reloc_type_name(e.e_machine, e.e_flags, e.e_ident[7], type);
    if (name)
      outf(wide ? "%-22.22s" : "%-17.17s", name);
    else
      outf("unrecognized: %-7lx", static_cast<unsigned long>(type));
    // With 32-bit info 0x00000502 the symbol is 5 and the type 2.
    uint64_t symindex = c32 ? r.r_info >> 8 : r.r_info >> 32;
    // Index 0 means the entry has no symbol, so only the addend is shown, moved right past the
    // symbol columns.
    if (symindex == 0) {
      if (is_rela == 1) {
        outf("%*c", c32 ? 12 : 20, ' ');
        // Negating as unsigned is defined even for the smallest 64-bit value; an addend of -8
        // prints as -8.
        if (r.r_addend < 0)
          outf("-%" PRIx64, -static_cast<uint64_t>(r.r_addend));
        else
          outf("%" PRIx64, static_cast<uint64_t>(r.r_addend));
      }
    } else if (!symbols || symindex >= symbols->size()) {
      outf(" bad symbol index: %08" PRIx64, symindex);
    } else {
      const symbol_record &s = (*symbols)[symindex];
      version_suffix v;
      bool versioned = symbol_version_suffix(dynamic, strings, symindex, s, v);
      auto print_version = [&] {
        if (versioned) outf(v.kind == version_suffix::standard ? "@@%s" : "@%s", v.name.c_str());
      };
      outf(" ");
      // Type 10 is an indirect function, whose value is the address of its resolver; the name with
      // () stands in the value column instead.
      if ((s.st_info & 0xf) == 10) {
        int w = c32 ? 8 : 14;
        std::string_view sname = have_strings && s.st_name > 0 && s.st_name < strings.size()
                                     ? string_at(strings, s.st_name)
                                     : "??";
        int printed = print_symbol(w, sname);
        print_version();
        outf("()%-*s", printed > w ? 1 : w - printed + 1, " ");
      } else {
        print_value(s.st_value, value_long_hex);
        outf(c32 ? "   " : " ");
      }
      if (s.st_name != 0) {
        if (!have_strings)
          outf("<string table index: %3ld>", static_cast<long>(s.st_name));
        else if (s.st_name < strings.size())
          print_symbol(22, string_at(strings, s.st_name)), print_version();
        else
          outf("<corrupt string table index: %3ld>", static_cast<long>(s.st_name));
      } else if ((s.st_info & 0xf) == 3) {
        // text may point into buf, so buf has to live until print_symbol has run.
        char buf[32];
        std::string_view text;
        uint32_t x = s.st_shndx;
        // Real section indexes are tested first. The reserved ones are compared in 32-bit form,
        // and some depend on machine and OS ABI: 0xffffff00 is SCOMMON on 140 but ANSI_COM on 50
        // with ABI 1.
        if (x < e.e_shnum)
          text = section_name(fs.section_headers.empty() ? nullptr : &fs.section_headers[x]);
        else if (x == 0xfffffff1)
          text = "ABS";
        else if (x == 0xfffffff2)
          text = "COMMON";
        else if (e.e_machine == 8 && x == 0xffffff03)
          text = "SCOMMON";
        else if (e.e_machine == 8 && x == 0xffffff04)
          text = "SUNDEF";
        else if (e.e_machine == 140 && x == 0xffffff00)
          text = "SCOMMON";
        else if ((e.e_machine == 62 || e.e_machine == 180 || e.e_machine == 181) && x == 0xffffff02)
          text = "LARGE_COMMON";
        else if (e.e_machine == 50 && e.e_ident[7] == 1 && x == 0xffffff00)
          text = "ANSI_COM";
        else if (e.e_machine == 50 && e.e_ident[7] == 13 && x == 0xffffff20)
          text = "VMS_SYMVEC";
        else
          snprintf(buf, sizeof buf, "<section 0x%x>", x), text = buf;
        print_symbol(22, text);
      } else {
        print_symbol(22, "<null>");
      }
      if (is_rela == 1) {
        if (r.r_addend < 0)
          outf(" - %" PRIx64, -static_cast<uint64_t>(r.r_addend));
        else
          outf(" + %" PRIx64, static_cast<uint64_t>(r.r_addend));
      }
    }
    if (e.e_machine == 43 && name && std::string_view(name) == "R_SPARC_OLO10") {
      // The operand is a signed 24-bit number in bits 8 to 31. Flipping its top bit and
      // subtracting 0x800000 extends the sign: 0xfffffc becomes 0x7ffffc, then -4.
      int64_t datum = static_cast<int64_t>(((r.r_info >> 8) & 0xffffff) ^ 0x800000) - 0x800000;
      outf(" + %" PRIx64, static_cast<uint64_t>(datum));
    }
    outf("\n");
    // A 64-bit MIPS entry can combine three relocation types, so the other two get lines of their
    // own. They are read from the rearranged info: 0x0000000500001203 gives Type2 0x12 and Type3
    // 0.
    if (!c32 && e.e_machine == 8) {
      uint32_t t2 = (r.r_info >> 8) & 0xff, t3 = (r.r_info >> 16) & 0xff;
      const char *n2 = mips_reloc_name(t2), *n3 = mips_reloc_name(t3);
      outf("                    Type2: ");
      if (n2)
        outf("%-17.17s", n2);
      else
        outf("unrecognized: %-7lx", static_cast<unsigned long>(t2));
      outf("\n                    Type3: ");
      if (n3)
        outf("%-17.17s", n3);
      else
        outf("unrecognized: %-7lx", static_cast<unsigned long>(t3));
      outf("\n");
    }
  }
}
}  // namespace

// With use_dynamic the tables come from the dynamic section's tags, which must already be in fs;
// otherwise they come from the section headers.
void report_relocations() {
  elf_file_header &e = fs.file_header;
  if (opts.use_dynamic) {
    struct table {
      const char *name;
      unsigned address_tag, size_tag;
      int rela;
    };
    // The PLT table can be of either kind. Tag 20 holds 7 for RELA or 17 for REL, and any other
    // value leaves the choice to the machine.
    uint64_t pltrel = fs.dynamic_info[20];
    const table tables[] = {{"REL", 17, 18, 0},
                            {"RELA", 7, 8, 1},
                            {"PLT", 23, 2,
                             pltrel == 7    ? 1
                             : pltrel == 17 ? 0
                                            : -1}};
    bool any = false;
    // An empty string vector gives length 0 whatever length was recorded, so the span never claims
    // bytes that are not there.
    std::span<const uint8_t> strings(fs.dynamic_strings.data(),
                                     fs.dynamic_strings.empty() ? 0 : fs.dynamic_strings_length);
    for (const table &t : tables) {
      uint64_t size = fs.dynamic_info[t.size_tag], address = fs.dynamic_info[t.address_tag];
      if (size == 0) continue;
      // Set before the table is read, so one that cannot be read still counts as present.
      any = true;
      outf("\n'%s' relocation section at offset 0x%" PRIx64 " contains %" PRId64 " bytes:\n",
           t.name, address, static_cast<int64_t>(size));
      // Dynamic tags hold memory addresses, while the reader needs a file offset.
      print_relocation_table(file_offset_of_address(address, size), size, &fs.dynamic_symbols,
                             strings, !fs.dynamic_strings.empty(), t.rela, true);
    }
    // OpenVMS images keep their fixups in tables of the dynamic section.
    if (e.e_machine == 50 && e.e_ident[7] == 13 && display_vms_image_relocs() != 0) any = true;
    if (!any) outf("\nThere are no dynamic relocations in this file.\n");
    return;
  }
  if (e.e_shnum == 0 || fs.section_headers.empty()) {
    outf("\nThere are no relocations in this file.\n");
    return;
  }
  bool found = false;
  for (const section_header &sec : fs.section_headers) {
    if ((sec.sh_type != 4 && sec.sh_type != 9) || sec.sh_size == 0) continue;
    outf("\nRelocation section ");
    if (fs.have_section_names)
      outf("'%s'", section_display_name(&sec));
    else
      outf("%d", sec.sh_name);
    // This count rests on sh_entsize, with 0 guarded against division, but the listing uses the
    // entry size of the file's class. A 64-bit REL section of 48 bytes with sh_entsize 0 announces
    // 0 entries and lists 3.
    outf(" at offset 0x%" PRIx64 " contains %" PRIu64 " entries:\n", sec.sh_offset,
         sec.sh_entsize ? sec.sh_size / sec.sh_entsize : 0);
    int is_rela = sec.sh_type == 4;
    // Without a usable symbol table link the entries are still listed, just without names. Links
    // are checked against e_shnum, so section_headers must hold that many.
    if (sec.sh_link == 0 || sec.sh_link >= e.e_shnum) {
      print_relocation_table(sec.sh_offset, sec.sh_size, nullptr, {}, false, is_rela);
      found = true;
      continue;
    }
    const section_header &symsec = fs.section_headers[sec.sh_link];
    if (symsec.sh_type != 2 && symsec.sh_type != 11) continue;
    std::vector<symbol_record> symbols;
    if (!read_symbols(symsec, symbols)) continue;
    std::span<const uint8_t> strings;
    bool have_strings = false;
    // If the strings cannot be read, the symbols are still used and their names appear as string
    // table indexes.
    if (symsec.sh_link != 0 && symsec.sh_link < e.e_shnum) {
      const section_header &st = fs.section_headers[symsec.sh_link];
      have_strings = read_file_data(st.sh_offset, 1, st.sh_size, "string table", strings);
    }
    // Type 11 is the dynamic symbol table, and the last argument passes that on to the version
    // lookup.
    print_relocation_table(sec.sh_offset, sec.sh_size, &symbols, strings, have_strings, is_rela,
                           symsec.sh_type == 11);
    found = true;
  }
  if (!found) outf("\nThere are no relocations in this file.\n");
}
