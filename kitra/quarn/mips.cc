// The MIPS part of the architecture-specific report (-A): GNU attributes, the
// ABI flags section, and what the MIPS dynamic tags point at: the library
// list, the options, the conflict list and the two global offset tables.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "quarn/quarn.h"

namespace {
// Prints the MIPS part of the report from the file state held in fs. display_mips_specific drives
// it: it prints the attributes and the ABI flags, gathers the dynamic tags into one mips_dynamic
// and hands that to the display functions in a fixed order. These read their tables through
// read_file_data and look names up through dynamic_string, which gives null for an offset outside
// the string table, so that callers print a corrupt marker instead. A display function that
// returns false ends the report with result 0. The dynamic entries, symbols and strings in fs are
// used as they stand, so they must be loaded beforehand.
const char *dynamic_string(uint64_t offset) {
  if (fs.dynamic_strings.empty() || offset >= fs.dynamic_strings_length) return nullptr;
  return reinterpret_cast<const char *>(fs.dynamic_strings.data()) + offset;
}

// Turns a register size code into bits, so code 2 prints as 64. A code of 4 or more gives -1,
// which the callers print as it is, so a bad code stays visible in the output.
int size_code(unsigned code) {
  static constexpr int k_sizes[] = {0, 32, 64, 128};
  return code < 4 ? k_sizes[code] : -1;
}

// A file without the section is passed over silently, while a section of another size gets a
// message. Neither case stops display_mips_specific, since nothing is returned.
void display_abiflags() {
  const section_header *sec = find_section_by_name(".MIPS.abiflags");
  if (!sec) return;
  // The size must match the reads below exactly: one 2-byte field, six single bytes and four
  // 4-byte words make 2 + 6 + 16 = 24.
  if (sec->sh_size != 24) return void(outf("\nCorrupt ABI Flags section.\n"));
  std::span<const uint8_t> raw;
  if (!read_file_data(sec->sh_offset, 1, 24, "MIPS ABI Flags section", raw)) return;
  vof_cursor c = cursor_of(raw);
  // Each read moves the cursor on, and declarators are evaluated from left to right, so the order
  // of these names is the layout of the section. Swapping two of them would swap their values or
  // shift the rest.
  unsigned version = c.u16(), level = c.u8(), revision = c.u8(), gpr = c.u8(), cpr1 = c.u8(),
           cpr2 = c.u8(), fp_abi = c.u8();
  uint32_t extension = c.u32(), ases = c.u32(), flags1 = c.u32(), flags2 = c.u32();
  outf("\nMIPS ABI Flags Version: %d\n", version);
  outf("\nISA: MIPS%d", level);
  // The revision is shown from 2 upwards: level 32 with revision 2 prints MIPS32r2, with revision
  // 1 plain MIPS32.
  if (revision > 1) outf("r%d", revision);
  outf("\nGPR size: %d", size_code(gpr));
  outf("\nCPR1 size: %d", size_code(cpr1));
  outf("\nCPR2 size: %d", size_code(cpr2));
  outf("\nFP ABI: ");
  print_mips_fp_abi(fp_abi);
  // Indexed directly by the extension number, so a new name may only be added at the end and a gap
  // would need a placeholder.
  static constexpr const char *k_extensions[] = {"None",
                                                 "RMI XLR",
                                                 "Cavium Networks Octeon2",
                                                 "Cavium Networks OcteonP",
                                                 "Loongson 3A",
                                                 "Cavium Networks Octeon",
                                                 "Toshiba R5900",
                                                 "MIPS R4650",
                                                 "LSI R4010",
                                                 "NEC VR4100",
                                                 "Toshiba R3900",
                                                 "MIPS R10000",
                                                 "Broadcom SB-1",
                                                 "NEC VR4111/VR4181",
                                                 "NEC VR4120",
                                                 "NEC VR5400",
                                                 "NEC VR5500",
                                                 "ST Microelectronics Loongson 2E",
                                                 "ST Microelectronics Loongson 2F",
                                                 "Cavium Networks Octeon3"};
  outf("ISA Extension: ");
  // The table has 20 names, so 19 is the last number that may index it; 20 prints as Unknown (20).
  if (extension < std::size(k_extensions))
    outf("%s", k_extensions[extension]);
  else
    outf("%s (%d)", "Unknown", static_cast<int>(extension));
  // The position of a name is its bit number in the ases word. The mask 0x1fff further down covers
  // exactly these 13 bits and has to grow along with the table.
  static constexpr const char *k_ases[] = {"DSP ASE",
                                           "DSP R2 ASE",
                                           "Enhanced VA Scheme",
                                           "MCU (MicroController) ASE",
                                           "MDMX ASE",
                                           "MIPS-3D ASE",
                                           "MT ASE",
                                           "SmartMIPS ASE",
                                           "VZ ASE",
                                           "MSA ASE",
                                           "MIPS16 ASE",
                                           "MICROMIPS ASE",
                                           "XPA ASE"};
  outf("\nASEs:");
  for (unsigned bit = 0; bit < std::size(k_ases); ++bit)
    if (ases >> bit & 1) outf("\n\t%s", k_ases[bit]);
  if (ases == 0) outf("\n\t%s", "None");
  // Bits without a name are shown together in hex, after the named ones. With ases 0x2001 the loop
  // prints DSP ASE and this line adds Unknown (2000).
  if (ases & ~0x1fffu) outf("\n\t%s (%x)", "Unknown", ases & ~0x1fffu);
  outf("\nFLAGS 1: %8.8lx", static_cast<unsigned long>(flags1));
  outf("\nFLAGS 2: %8.8lx\n", static_cast<unsigned long>(flags2));
}

// Values collected from the dynamic section. Zero doubles as "tag not present", which is why
// display_mips_specific tests the fields it needs before it calls a display function.
struct mips_dynamic {
  // pltrelsz is a length in bytes, pltrel tells the relocation format, and pltgot and jmprel stay
  // addresses until the display functions convert them.
  uint64_t pltrelsz = 0, pltgot = 0, pltrel = 0, jmprel = 0;
  // These are entry counts, apart from gotsym, which is the index of the first dynamic symbol that
  // has a global GOT entry.
  uint64_t local_gotno = 0, conflictno = 0, liblistno = 0, symtabno = 0, gotsym = 0;
  // mips_pltgot is still an address, but the three offsets have already been turned into file
  // positions while the tags were read. They must not go through file_offset_of_address a second
  // time.
  uint64_t mips_pltgot = 0, conflict_offset = 0, liblist_offset = 0, options_offset = 0;
};

// Prints the library list, whose entries are 20 bytes long: five 4-byte words. The entry count
// comes from its own dynamic tag and not from a section header, and a failed read simply ends this
// part without affecting the ones after it.
void display_mips_liblist(const mips_dynamic &d) {
  std::span<const uint8_t> raw;
  if (!read_file_data(d.liblist_offset, 20, d.liblistno, "liblist section data", raw)) return;
  outf("\nSection '.liblist' contains %" PRIu64 " entries:\n", d.liblistno);
  outf("     Library              Time Stamp          Checksum   Version Flags\n");
  vof_cursor c = cursor_of(raw);
  for (uint64_t i = 0; i < d.liblistno; ++i) {
    // The name is an offset into the dynamic string table; the other four words are plain values.
    // All five must be read even when the name is bad, so that the cursor stands at the next
    // entry.
    uint32_t name = c.u32(), stamp = c.u32(), checksum = c.u32(), version = c.u32(),
             flags = c.u32();
    outf("%3lu: ", static_cast<unsigned long>(i));
    if (const char *s = dynamic_string(name))
      print_symbol(20, s);
    else
      outf("<corrupt: %9ld>", static_cast<long>(name));
    outf(" %s %#10lx %-7ld", utc_stamp(stamp).c_str(), static_cast<unsigned long>(checksum),
         static_cast<long>(version));
    if (flags == 0) {
      outf(" NONE");
    } else {
      static constexpr const char *k_flags[] = {" EXACT_MATCH", " IGNORE_INT_VER", " REQUIRE_MINOR",
                                                " EXPORTS",     " DELAY_LOAD",     " DELTA"};
      // Named bits come first, then whatever lies above the six names as one hex number: flags
      // 0x41 gives EXACT_MATCH followed by 0x40.
      for (unsigned bit = 0; bit < std::size(k_flags); ++bit)
        if (flags >> bit & 1) out_text(k_flags[bit]);
      if (flags & ~0x3fu) outf(" %#x", flags & ~0x3fu);
    }
    outf("\n");
  }
}

// Joins the names of the set bits with a bar, so 0x05 becomes INEX|OFLO. An empty mask prints 0 to
// keep the parentheses around it from being empty. Callers pass five bits at most.
void print_fp_exception_mask(unsigned mask) {
  if (mask == 0) return void(outf("0"));
  static constexpr const char *k_names[] = {"INEX", "UFLO", "OFLO", "DIV0", "INVAL"};
  bool first = true;
  for (unsigned bit = 0; bit < 5; ++bit)
    if (mask >> bit & 1) outf("%s%s", first ? "" : "|", k_names[bit]), first = false;
}

// The place of a name in the list is its bit number: info 5 with the three PAD names prints PREFIX
// and SYMBOL. Set bits past the end of the list are not shown. The names bring their own leading
// space.
void print_bit_names(uint32_t info, std::initializer_list<const char *> names) {
  unsigned bit = 0;
  for (const char *name : names) {
    if (info >> bit & 1) out_text(name);
    ++bit;
  }
}

// One option; false when its register information is cut short.
void print_option(unsigned kind, unsigned section, uint32_t info, std::span<const uint8_t> data) {
  // The data starts after the 8-byte option header, so the lengths tested below are those of the
  // payload alone.
  vof_cursor c = cursor_of(data);
  switch (kind) {
    case 0:
      outf(" NULL       %d %lx", section, static_cast<unsigned long>(info));
      break;
    case 1:
      outf(" REGINFO    ");
      // Machine 8 uses the short layout of six 4-byte words, hence 24 bytes. A braced list is
      // evaluated from left to right, so the four CPR masks are read in file order, with gp after
      // them.
      if (fs.file_header.e_machine == 8 && data.size() >= 24) {
        uint32_t gpr = c.u32(), cpr[4] = {c.u32(), c.u32(), c.u32(), c.u32()}, gp = c.u32();
        outf("GPR %08lx  GP 0x%lx\n", static_cast<unsigned long>(gpr),
             static_cast<unsigned long>(gp));
        outf("            CPR0 %08lx  CPR1 %08lx  CPR2 %08lx  CPR3 %08lx\n",
             static_cast<unsigned long>(cpr[0]), static_cast<unsigned long>(cpr[1]),
             static_cast<unsigned long>(cpr[2]), static_cast<unsigned long>(cpr[3]));
        // Leaving here skips the byte dump at the end, because the payload has already been shown
        // in decoded form.
        return;
      }
      // Other machines use the long layout: a 4-byte mask, 4 bytes of padding, four 4-byte masks
      // and an 8-byte gp, together 32. Without the skip, the padding would be taken for the CPR0
      // mask.
      if (fs.file_header.e_machine != 8 && data.size() >= 32) {
        uint32_t gpr = c.u32();
        c.skip(4);
        uint32_t cpr[4] = {c.u32(), c.u32(), c.u32(), c.u32()};
        uint64_t gp = c.u64();
        outf("GPR %08lx  GP 0x%016" PRIx64 "\n", static_cast<unsigned long>(gpr), gp);
        outf("            CPR0 %08lx  CPR1 %08lx  CPR2 %08lx  CPR3 %08lx\n",
             static_cast<unsigned long>(cpr[0]), static_cast<unsigned long>(cpr[1]),
             static_cast<unsigned long>(cpr[2]), static_cast<unsigned long>(cpr[3]));
        return;
      }
      // Too short for the register data: show the bytes it has.
      break;
    case 2:
      outf(" EXCEPTIONS fpe_min(");
      // The minimum lies in bits 0 to 4 and the maximum in bits 8 to 12, with single flags from
      // bit 16 on. An info of 0x10201 prints fpe_min(INEX) fpe_max(UFLO) PAGE0.
      print_fp_exception_mask(info & 0x1f);
      outf(") fpe_max(");
      print_fp_exception_mask(info >> 8 & 0x1f);
      outf(")");
      if (info & 0x10000) outf(" PAGE0");
      if (info & 0x20000) outf(" SMM");
      if (info & 0x40000) outf(" FPDBUG");
      if (info & 0x80000) outf(" DISMISS");
      break;
    case 3:
      outf(" PAD       ");
      print_bit_names(info, {" PREFIX", " POSTFIX", " SYMBOL"});
      break;
    case 4:
      outf(" HWPATCH   ");
      print_bit_names(info, {" R4KEOP", " R8KPFETCH", " R5KEOP", " R5KCVTL"});
      break;
    case 5:
      outf(" FILL       ");
      break;
    case 6:
      outf(" TAGS       ");
      break;
    case 7:
    case 8:
      outf(kind == 7 ? " HWAND     " : " HWOR      ");
      print_bit_names(info, {" R4KEOP_CHECKED", " R4KEOP_CLEAN"});
      break;
    case 9:
    case 10:
      // Both kinds split info into halves of 16 bits: 0x00020008 prints 0x0008 as the value and
      // 0x0002 as the self-contained part.
      outf(kind == 9 ? " GP_GROUP  %#06lx  self-contained %#06lx"
                     : " IDENT     %#06lx  self-contained %#06lx",
           static_cast<unsigned long>(info & 0xffff), static_cast<unsigned long>(info >> 16));
      break;
    default:
      outf(" %3d ???     %d %lx", kind, section, static_cast<unsigned long>(info));
  }
  // Whatever did not return above ends with its payload as text. Printable ASCII is kept and other
  // bytes become three octal digits, so 0x0a shows as \012.
  std::string bytes;
  for (uint8_t b : data) {
    if (b >= 0x20 && b < 0x7f) {
      bytes += static_cast<char>(b);
    } else {
      char buf[8];
      snprintf(buf, sizeof buf, "\\%03o", b);
      bytes += buf;
    }
  }
  // The text is passed as data and not as an outf format, since a payload may contain percent
  // signs.
  out_text(bytes + "\n");
}

// The position comes from the dynamic tag, the length from the first section of the options type.
// False ends the whole MIPS report; an unreadable table returns true, so the conflict list and the
// GOTs still get their turn.
bool display_mips_options(const mips_dynamic &d) {
  const section_header *sec = nullptr;
  for (const section_header &s : fs.section_headers)
    if (s.sh_type == 0x7000000d) {
      sec = &s;
      break;
    }
  if (!sec) {
    quarn_error("No MIPS_OPTIONS header found\n");
    return false;
  }
  std::span<const uint8_t> raw;
  if (!read_file_data(d.options_offset, 1, sec->sh_size, "options", raw)) return true;
  struct option {
    unsigned kind, size, section;
    uint32_t info;
    size_t at;
  };
  // The options are gathered before anything is printed, because the heading needs their count. It
  // also means that a bad size anywhere suppresses the entire list.
  std::vector<option> options;
  vof_cursor c = cursor_of(raw);
  // An option header takes 8 bytes, so a shorter remainder at the end is ignored.
  while (c.remaining() >= 8) {
    option o;
    o.at = c.pos();
    o.kind = c.u8(), o.size = c.u8(), o.section = c.u16(), o.info = c.u32();
    // The size counts the header too, so less than 8 is impossible. A size of 0 would also leave
    // the cursor on the same option for ever. The upper limit keeps the subspan taken below inside
    // the data.
    if (o.size < 8 || o.size > raw.size() - o.at) {
      quarn_error("Invalid size (%u) for MIPS option\n", o.size);
      return false;
    }
    options.push_back(o);
    c.seek(o.at + o.size);
  }
  outf("\nSection '%s' contains %d entries:\n", section_display_name(sec),
       static_cast<int>(options.size()));
  // Only the payload is handed over: an option of size 40 passes 32 bytes, just enough for the
  // long register layout.
  for (const option &o : options)
    print_option(o.kind, o.section, o.info, raw.subspan(o.at + 8, o.size - 8));
  return true;
}

// The list holds symbol indexes, so without dynamic symbols there is nothing to resolve them
// against. False, also after a failed read, stops the report before the GOTs.
bool display_mips_conflicts(const mips_dynamic &d) {
  if (fs.dynamic_symbols.empty()) {
    quarn_error("conflict list found without a dynamic symbol table\n");
    return false;
  }
  unsigned w = fs.is_32bit ? 4 : 8;
  std::span<const uint8_t> raw;
  if (!read_file_data(d.conflict_offset, w, d.conflictno, "conflict", raw)) return false;
  outf("\nSection '.conflict' contains %" PRIu64 " entries:\n", d.conflictno);
  outf("  Num:    Index       Value  Name\n");
  vof_cursor c = cursor_of(raw);
  for (uint64_t i = 0; i < d.conflictno; ++i) {
    uint64_t index = c.uval(w);
    outf("%5lu: %8lu  ", static_cast<unsigned long>(i), static_cast<unsigned long>(index));
    // The index comes from the file and has to be checked before it selects a symbol. A bad one
    // costs its own row, and the loop goes on with the next.
    if (index < fs.dynamic_symbols.size()) {
      const symbol_record &s = fs.dynamic_symbols[index];
      print_value(s.st_value, value_full_hex);
      outf(" ");
      if (const char *name = dynamic_string(s.st_name))
        print_symbol(25, name);
      else
        outf("<corrupt: %14ld>", static_cast<long>(s.st_name));
    } else {
      outf("<corrupt symbol index>");
    }
    outf("\n");
  }
  return true;
}

// Returned in place of the next entry's address. Callers must compare with it before they use the
// result as an address.
constexpr uint64_t k_failed = ~uint64_t{0};

// Prints address, gp offset and content of one GOT entry without ending the line, so that the
// caller can add its own columns. The result is the address of the following entry, which callers
// feed back in to walk the table.
uint64_t show_mips_got_entry(std::span<const uint8_t> data, uint64_t pltgot, uint64_t address) {
  unsigned w = fs.is_32bit ? 4 : 8;
  outf("  ");
  print_value(address, value_long_hex);
  outf(" ");
  // gp points 0x7ff0 past the start of the table and instructions reach it with a signed 16-bit
  // offset. The first entry therefore shows -32752(gp), and from 0xfff0 on the offset would exceed
  // 32767, so the column is left blank.
  if (address < pltgot + 0xfff0)
    outf("%6d(gp)", static_cast<int>(address - (pltgot + 0x7ff0)));
  else
    outf("%10s", "");
  outf(" ");
  if (data.empty()) {
    outf("%*s", 2 * static_cast<int>(w), "<unknown>");
  } else {
    uint64_t at = address - pltgot;
    // The first test keeps the subtraction in the second from wrapping, and subtracting avoids an
    // overflow that at + w could have.
    if (at > data.size() || data.size() - at < w) {
      quarn_warn("MIPS GOT entry extends beyond the end of available data\n");
      outf("%*s", 2 * static_cast<int>(w), "<corrupt>");
      return k_failed;
    }
    vof_cursor c = cursor_of(data);
    c.seek(at);
    print_value(c.uval(w), value_long_hex);
  }
  return address + w;
}

// Peeks at an entry without printing it. It has no range check of its own, so the caller must make
// sure that w bytes exist at that place.
uint64_t got_value(std::span<const uint8_t> data, uint64_t at, unsigned w) {
  vof_cursor c = cursor_of(data);
  c.seek(at);
  return c.uval(w);
}

// The symbol columns shared by both GOT listings. The index must already be known to lie within
// fs.dynamic_symbols; both callers test it first.
void print_dynamic_symbol_columns(uint64_t index, int width) {
  const symbol_record &s = fs.dynamic_symbols[index];
  print_value(s.st_value, value_long_hex);
  outf(" %-7s %3s ", symbol_type_name(s.st_info & 0xf), section_index_text(s.st_shndx));
  if (const char *name = dynamic_string(s.st_name))
    print_symbol(width, name);
  else
    outf("<corrupt: %14ld>", static_cast<long>(s.st_name));
}

bool display_primary_got(const mips_dynamic &d) {
  unsigned w = fs.is_32bit ? 4 : 8;
  int cw = 2 * static_cast<int>(w);
  // Global entries number symtabno - gotsym, so a larger gotsym would wrap below. Equal values are
  // fine and mean that there are no global entries.
  if (d.symtabno < d.gotsym) {
    quarn_error("The GOT symbol offset (%lu) is greater than the symbol table size (%lu)\n",
                static_cast<unsigned long>(d.gotsym), static_cast<unsigned long>(d.symtabno));
    return false;
  }
  uint64_t local_bytes, global_bytes, local_end, global_end;
  // Counts and addresses come from the file, so each product and sum is checked. For a 32-bit file
  // with pltgot 0x10000, 3 local entries, gotsym 8 and symtabno 10, local_end is 0x1000c and
  // global_end 0x10014, which makes a size of 20 bytes.
  if (__builtin_mul_overflow(d.local_gotno, w, &local_bytes) ||
      __builtin_add_overflow(d.pltgot, local_bytes, &local_end) ||
      __builtin_mul_overflow(d.symtabno - d.gotsym, w, &global_bytes) ||
      __builtin_add_overflow(local_end, global_bytes, &global_end)) {
    quarn_error("Too many GOT symbols: %lu\n", static_cast<unsigned long>(d.symtabno));
    return false;
  }
  uint64_t size = global_end - d.pltgot;
  std::span<const uint8_t> data;
  if (!read_file_data(file_offset_of_address(d.pltgot, size), 1, size, "Global Offset Table data",
                      data))
    return false;
  uint64_t gp = d.pltgot + 0x7ff0;
  outf("\nPrimary GOT:\n Canonical gp value: ");
  print_value(gp, value_long_hex);
  outf("\n\n Reserved entries:\n");
  outf("  %*s %10s %*s Purpose\n", cw, "Address", "Access", cw, "Initial");
  uint64_t entry = show_mips_got_entry(data, d.pltgot, d.pltgot);
  // A damaged entry ends this table but returns true, so the PLT GOT is still shown.
  if (entry == k_failed) return true;
  outf(" Lazy resolver\n");
  // The second entry counts as reserved just when its top bit is set, bit 31 or 63 by word size.
  // Otherwise it is left to the local entries. The length test must come first because got_value
  // does not check.
  if (entry - d.pltgot + w <= data.size() &&
      got_value(data, entry - d.pltgot, w) >> (8 * w - 1) & 1) {
    entry = show_mips_got_entry(data, d.pltgot, entry);
    if (entry == k_failed) return true;
    outf(" Module pointer (TOLK extension)\n");
  }
  outf("\n");
  if (entry < local_end) {
    outf(" Local entries:\n");
    outf("  %*s %10s %*s\n", cw, "Address", "Access", cw, "Initial");
    // local_gotno includes the reserved entries, so the walk continues from where those stopped.
    // Of 3 entries with both reserved ones present, one remains here.
    while (entry < local_end) {
      entry = show_mips_got_entry(data, d.pltgot, entry);
      if (entry == k_failed) return true;
      outf("\n");
    }
    outf("\n");
  }
  if (d.gotsym < d.symtabno) {
    outf(" Global entries:\n");
    outf("  %*s %10s %*s %*s %-7s %3s %s\n", cw, "Address", "Access", cw, "Initial", cw, "Sym.Val.",
         "Type", "Ndx", "Name");
    // Global entries run in step with the dynamic symbols from gotsym on, so i and entry have to
    // advance together. A missing symbol changes the last columns but does not stop the walk.
    for (uint64_t i = d.gotsym; i < d.symtabno; ++i) {
      entry = show_mips_got_entry(data, d.pltgot, entry);
      if (entry == k_failed) break;
      outf(" ");
      if (fs.dynamic_symbols.empty())
        outf("<no dynamic symbols>");
      else if (i >= fs.dynamic_symbols.size())
        outf("<symbol index %lu exceeds number of dynamic symbols>", static_cast<unsigned long>(i));
      else
        print_dynamic_symbol_columns(i, fs.is_32bit ? 27 : 83);
      outf("\n");
    }
    outf("\n");
  }
  return true;
}

bool display_plt_got(const mips_dynamic &d) {
  unsigned w = fs.is_32bit ? 4 : 8;
  int cw = 2 * static_cast<int>(w);
  std::vector<reloc_entry> relocs;
  // The relocations are read first because their number fixes the size of the table, for which
  // there is no tag. A pltrel of 7 selects the format with addends.
  if (!read_reloc_entries(file_offset_of_address(d.jmprel, d.pltrelsz), d.pltrelsz, d.pltrel == 7,
                          relocs))
    return false;
  // Two reserved entries come before one entry per relocation: 5 relocations mean 7 entries, or 28
  // bytes in a 32-bit file.
  uint64_t count = relocs.size() + 2;
  std::span<const uint8_t> data;
  if (!read_file_data(file_offset_of_address(d.mips_pltgot, count * w), w, count,
                      "Procedure Linkage Table data", data))
    return false;
  vof_cursor c = cursor_of(data);
  uint64_t address = d.mips_pltgot;
  // Prints the next entry and advances both the address and the cursor, so it has to be called
  // once per entry and in table order.
  auto entry = [&] {
    outf("  ");
    print_value(address, value_long_hex);
    outf(" ");
    print_value(c.uval(w), value_long_hex);
    address += w;
  };
  outf("\nPLT GOT:\n\n Reserved entries:\n");
  outf("  %*s %*s Purpose\n", cw, "Address", cw, "Initial");
  entry();
  outf(" PLT lazy resolver\n");
  entry();
  outf(" Module pointer\n\n Entries:\n");
  outf("  %*s %*s %*s %-7s %3s %s\n", cw, "Address", cw, "Initial", cw, "Sym.Val.", "Type", "Ndx",
       "Name");
  for (const reloc_entry &r : relocs) {
    entry();
    outf(" ");
    // The symbol index sits above the relocation type, which takes 8 bits in 32-bit files and 32
    // bits in 64-bit ones: 0x507 in a 32-bit file gives symbol 5.
    uint64_t index = fs.is_32bit ? r.r_info >> 8 : r.r_info >> 32;
    if (index < fs.dynamic_symbols.size())
      print_dynamic_symbol_columns(index, fs.is_32bit ? 38 : 94);
    else
      outf("<corrupt symbol index: %lu>", static_cast<unsigned long>(index));
    outf("\n");
  }
  outf("\n");
  return true;
}
}  // namespace

// Returns 0 when there are no dynamic entries or when a part fails, and 1 otherwise. Attributes
// and ABI flags come first because they do not depend on the dynamic section.
int display_mips_specific() {
  process_attributes(nullptr, 0x6ffffff5, nullptr, display_mips_attribute);
  display_abiflags();
  if (fs.dynamic_entries.empty()) return 0;
  mips_dynamic d;
  // Unknown tags are skipped, and of a repeated tag the last value stays.
  for (auto [tag, value] : fs.dynamic_entries) {
    switch (tag) {
      case 2:
        d.pltrelsz = value;
        break;
      case 3:
        d.pltgot = value;
        break;
      case 20:
        d.pltrel = value;
        break;
      case 23:
        d.jmprel = value;
        break;
      case 0x7000000a:
        d.local_gotno = value;
        break;
      case 0x7000000b:
        d.conflictno = value;
        break;
      case 0x70000010:
        d.liblistno = value;
        break;
      case 0x70000011:
        d.symtabno = value;
        break;
      case 0x70000013:
        d.gotsym = value;
        break;
      case 0x70000032:
        d.mips_pltgot = value;
        break;
      case 0x70000008:
        d.conflict_offset = file_offset_of_address(value, d.conflictno * 4);
        break;
      case 0x70000009:
        d.liblist_offset = file_offset_of_address(value, d.liblistno * 20);
        break;
      case 0x70000029:
        d.options_offset = file_offset_of_address(value, 0);
        break;
    }
  }
  // The library list depends on the option for the dynamic section and cannot fail the report. The
  // parts after it run in this order, and the first that returns false keeps the later ones from
  // being shown.
  if (d.liblist_offset && d.liblistno && opts.show_dynamic) display_mips_liblist(d);
  if (d.options_offset && !display_mips_options(d)) return 0;
  if (d.conflict_offset && d.conflictno && !display_mips_conflicts(d)) return 0;
  if (d.pltgot && d.local_gotno && !display_primary_got(d)) return 0;
  if (d.mips_pltgot && d.jmprel && d.pltrel && d.pltrelsz && !display_plt_got(d)) return 0;
  return 1;
}
