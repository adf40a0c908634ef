// Section headers (-S, -t) and section groups (-g): reading the header table,
// the names, types and flag texts of sections, and the dump planning of
// debug sections.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "quarn/quarn.h"
#include "vof/elf_constants.h"

namespace {
// Groups the machines that share SHT_X86_64_UNWIND and the large-section flag, so
// section_type_name, section_flags_text and the flag key agree on which files get them.
bool is_x86_64(unsigned m) { return m == EM_X86_64 || m == EM_L1OM || m == EM_K1OM; }
// Picks the machines on which SHF_ORDERED is given a name and on which the sh_link values 0xff00
// and 0xff01 are shown as BEFORE and AFTER instead of being taken for section numbers.
bool is_sparc_or_x86(unsigned m) {
  return m == EM_SPARC || m == EM_SPARC32PLUS || m == EM_SPARCV9 || m == EM_OLD_SPARCV9 ||
         m == EM_386 || m == EM_IAMCU || is_x86_64(m);
}
bool is_v850(unsigned m) { return m == EM_V800 || m == EM_V850 || m == EM_CYGNUS_V850; }
}  // namespace

// With probe set, decodes just the first header into fs.section0, whatever e_shnum says, and
// prints no message of its own about the entry size. ELF keeps counts that don't fit the file
// header in that entry. Without probe, the whole table goes to fs.section_headers. Returns 0 when
// there is nothing to read, the entries are too short or the data can't be read, and the stored
// state is then left as it was.
int read_section_headers(bool probe) {
  elf_file_header &e = fs.file_header;
  uint32_t count = probe ? 1 : e.e_shnum;
  if (e.e_shentsize == 0 || count == 0) return 0;
  // A header has four fields of 4 bytes and six of word size: 4*4 + 6*4 = 40 bytes in a 32-bit
  // file, 4*4 + 6*8 = 64 in a 64-bit one.
  unsigned entry = fs.is_32bit ? 40 : 64;
  if (e.e_shentsize < entry) {
    if (!probe)
      quarn_error(
          "The e_shentsize field in the ELF header is less than the size of an ELF section "
          "header\n");
    return 0;
  }
  if (e.e_shentsize > entry && !probe)
    quarn_warn(
        "The e_shentsize field in the ELF header is larger than the size of an ELF section "
        "header\n");
  std::span<const uint8_t> raw;
  // Checked against the file before the records are allocated.
  if (!read_file_data(e.e_shoff, e.e_shentsize, count, probe ? nullptr : "section headers", raw))
    return 0;
  std::vector<section_header> table(count);
  for (uint32_t i = 0; i < count; ++i) {
    // Steps by the file's own entry size but decodes just the known part. With e_shentsize 72 in a
    // 64-bit file, entry 2 starts at byte 144 and its last 8 bytes are ignored. The product is
    // formed in size_t so that a large index doesn't overflow a narrower type.
    vof_cursor c = cursor_of(raw.subspan(static_cast<size_t>(i) * e.e_shentsize, entry));
    section_header &s = table[i];
    unsigned w = fs.is_32bit ? 4 : 8;
    // The reads must keep the field order of the ELF header, since each one advances the cursor.
    s.sh_name = c.u32();
    s.sh_type = c.u32();
    s.sh_flags = c.uval(w);
    s.sh_addr = c.uval(w);
    s.sh_offset = c.uval(w);
    s.sh_size = c.uval(w);
    s.sh_link = c.u32();
    s.sh_info = c.u32();
    s.sh_addralign = c.uval(w);
    s.sh_entsize = c.uval(w);
  }
  if (probe) {
    fs.section0 = table[0];
    fs.have_section0 = true;
  } else {
    // Replaced in one step after all entries are decoded. Pointers and references into the former
    // table become invalid here.
    fs.section_headers = std::move(table);
  }
  return 1;
}

// Gives a placeholder in angle brackets when there is no usable name, so callers can print the
// result without a check. The view points into fs.section_names and lasts as long as that buffer
// is unchanged. strlen relies on the zero that display_section_headers appends after the table,
// because the last name in the file may lack its own.
std::string_view section_name(const section_header *sec) {
  if (!sec) return "<none>";
  if (!fs.have_section_names) return "<no-name>";
  if (sec->sh_name >= fs.section_names_size) return "<corrupt>";
  const char *p = reinterpret_cast<const char *>(fs.section_names.data()) + sec->sh_name;
  return std::string_view(p, strlen(p));
}

// Makes a name printable: byte 0x01 becomes ^A and byte 0xE9 becomes <E9>. The result sits in a
// static buffer that the next call overwrites, so a caller that needs it for longer must copy it.
const char *section_display_name(const section_header *sec) {
  static char buf[129];
  std::string_view name = section_name(sec);
  // room leaves one byte of buf for the final zero. n never passes room, so room - n can't wrap,
  // and an escape that doesn't fit whole ends the text instead of being cut in the middle.
  size_t n = 0, room = 128;
  static const char hex[] = "0123456789ABCDEF";
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) {
      if (room - n < 2) break;
      buf[n++] = '^';
      buf[n++] = static_cast<char>(c + 0x40);
    } else if (c < 0x7f) {
      if (room - n < 1) break;
      buf[n++] = static_cast<char>(c);
    } else {
      if (room - n < 4) break;
      buf[n++] = '<';
      buf[n++] = hex[c >> 4];
      buf[n++] = hex[c & 15];
      buf[n++] = '>';
    }
  }
  buf[n] = 0;
  return buf;
}

// Returns the first match in table order, or null. Until the name table is loaded each section
// reads as <no-name>, so a search for a real name finds nothing. The pointer is good until
// fs.section_headers is replaced.
const section_header *find_section_by_name(std::string_view name) {
  for (const section_header &s : fs.section_headers)
    if (section_name(&s) == name) return &s;
  return nullptr;
}

// Looks the type up among the common values first, then by range: processor, OS, user. Known types
// come back as literals; the rest are formatted into a static buffer that the next unnamed type
// overwrites, so use the result before calling again.
const char *section_type_name(uint32_t type) {
  static char buf[32];
  unsigned m = fs.file_header.e_machine;
  // Must come before the range tests: the GNU types and the dynamic tags listed here have values
  // inside the OS and processor ranges and would otherwise be printed as offsets.
  switch (type) {
    case SHT_NULL:
      return "NULL";
    case SHT_PROGBITS:
      return "PROGBITS";
    case SHT_SYMTAB:
      return "SYMTAB";
    case SHT_STRTAB:
      return "STRTAB";
    case SHT_RELA:
      return "RELA";
    case SHT_HASH:
      return "HASH";
    case SHT_DYNAMIC:
      return "DYNAMIC";
    case SHT_NOTE:
      return "NOTE";
    case SHT_NOBITS:
      return "NOBITS";
    case SHT_REL:
      return "REL";
    case SHT_SHLIB:
      return "SHLIB";
    case SHT_DYNSYM:
      return "DYNSYM";
    case SHT_INIT_ARRAY:
      return "INIT_ARRAY";
    case SHT_FINI_ARRAY:
      return "FINI_ARRAY";
    case SHT_PREINIT_ARRAY:
      return "PREINIT_ARRAY";
    case SHT_GROUP:
      return "GROUP";
    case SHT_SYMTAB_SHNDX:
      return "SYMTAB SECTION INDICIES";
    case DT_VERSYM:  // the dynamic tags of the same tables name them too
    case SHT_GNU_versym:
      return "VERSYM";
    case SHT_GNU_HASH:
      return "GNU_HASH";
    case SHT_GNU_LIBLIST:
      return "GNU_LIBLIST";
    case DT_VERDEF:
    case SHT_GNU_verdef:
      return "VERDEF";
    case SHT_GNU_verneed:
      return "VERNEED";
    case DT_AUXILIARY:
      return "AUXILIARY";
    case DT_FILTER:
      return "FILTER";
  }
  // Numbers in this range are reused by each processor, so e_machine decides the name:
  // SHT_LOPROC+1 is ARM_EXIDX on ARM but MIPS_MSYM on MIPS. A number the machine's block doesn't
  // know drops through to the LOPROC+ text.
  if (type >= SHT_LOPROC && type <= SHT_HIPROC) {
    if (m == EM_ARM) {
      // Indexed by the distance from SHT_LOPROC. The null entry marks a number without a name,
      // which is why the lookup tests the pointer as well as the bound.
      static constexpr const char *k_arm[] = {
          nullptr,          "ARM_EXIDX",        "ARM_PREEMPTMAP",
          "ARM_ATTRIBUTES", "ARM_DEBUGOVERLAY", "ARM_OVERLAYSECTION"};
      if (type - SHT_LOPROC < 6 && k_arm[type - SHT_LOPROC]) return k_arm[type - SHT_LOPROC];
    }
    if (m == EM_PARISC) {
      switch (type) {
        case SHT_PARISC_EXT:
          return "PARISC_EXT";
        case SHT_PARISC_UNWIND:
          return "PARISC_UNWIND";
        case SHT_PARISC_DOC:
          return "PARISC_DOC";
        case SHT_PARISC_ANNOT:
          return "PARISC_ANNOT";
        case SHT_PARISC_DLKM:
          return "PARISC_DLKM";
        case SHT_PARISC_SYMEXTN:
          return "PARISC_SYMEXTN";
        case SHT_PARISC_STUBS:
          return "PARISC_STUBS";
      }
    }
    if (m == EM_IA_64) {
      if (type == SHT_IA_64_EXT) return "IA_64_EXT";
      if (type == SHT_IA_64_UNWIND) return "IA_64_UNWIND";
      if (type == SHT_IA_64_PRIORITY_INIT) return "IA_64_PRIORITY_INIT";
      // Bits 16 to 23 of these types carry an OS ABI number, so 0x780d0000 asks osabi_name for 13.
      if (type >= SHT_IA_64_LOPSREG && type <= SHT_IA_64_HIPSREG)
        return osabi_name((type >> 16) & 0xff);
    }
    if (is_x86_64(m) && type == SHT_X86_64_UNWIND) return "X86_64_UNWIND";
    if (m == EM_MSP430) {
      if (type == SHT_MSP430_ATTRIBUTES) return "MSP430_ATTRIBUTES";
      if (type == SHT_MSP430_SEC_FLAGS) return "MSP430_SEC_FLAGS";
      if (type == SHT_MSP430_SYM_ALIASES) return "MSP430_SYM_ALIASES";
    }
    if (m == EM_AARCH64 && type == SHT_AARCH64_ATTRIBUTES) return "AARCH64_ATTRIBUTES";
    if (m == EM_MIPS || m == EM_MIPS_RS3_LE) {
      static constexpr const char *k_mips_low[] = {
          "MIPS_LIBLIST", "MIPS_MSYM",    "MIPS_CONFLICT", "MIPS_GPTAB",   "MIPS_UCODE",
          "MIPS_DEBUG",   "MIPS_REGINFO", "MIPS_PACKAGE",  "MIPS_PACKSYM", "MIPS_RELD",
          nullptr,        "MIPS_IFACE",   "MIPS_CONTENT",  "MIPS_OPTIONS"};
      static constexpr const char *k_mips_high[] = {
          "MIPS_SHDR",       "MIPS_FDESC",         "MIPS_EXTSYM",    "MIPS_DENSE",
          "MIPS_PDESC",      "MIPS_LOCSYM",        "MIPS_AUXSYM",    "MIPS_OPTSYM",
          "MIPS_LOCSTR",     "MIPS_LINE",          "MIPS_RFDESC",    "MIPS_DELTASYM",
          "MIPS_DELTAINST",  "MIPS_DELTACLASS",    "MIPS_DWARF",     "MIPS_DELTADECL",
          "MIPS_SYMBOL_LIB", "MIPS_EVENTS",        "MIPS_TRANSLATE", "MIPS_PIXIE",
          "MIPS_XLATE",      "MIPS_XLATE_DEBUG",   "MIPS_WHIRL",     "MIPS_EH_REGION",
          "MIPS_XLATE_OLD",  "MIPS_PDR_EXCEPTION", "MIPS_ABIFLAGS"};
      // The named types lie in two runs, one from offset 0 and one from 0x10. Offset 0x2a gives
      // index 26 of the second table, MIPS_ABIFLAGS, while 0xe lies between the runs and prints as
      // LOPROC+e. A new name must go at the index that matches its offset.
      uint32_t k = type - SHT_LOPROC;
      if (k < std::size(k_mips_low) && k_mips_low[k]) return k_mips_low[k];
      if (k >= 0x10 && k - 0x10 < std::size(k_mips_high)) return k_mips_high[k - 0x10];
    }
    if (is_v850(m)) {
      if (type == SHT_V850_SCOMMON) return "V850 Small Common";
      if (type == SHT_V850_TCOMMON) return "V850 Tiny Common";
      if (type == SHT_V850_ZCOMMON) return "V850 Zero Common";
    }
    if (m == EM_TI_C6000) {
      switch (type) {
        case SHT_C6000_UNWIND:
          return "C6000_UNWIND";
        case SHT_C6000_PREEMPTMAP:
          return "C6000_PREEMPTMAP";
        case SHT_C6000_ATTRIBUTES:
          return "C6000_ATTRIBUTES";
        case SHT_TI_ICODE:
          return "TI_ICODE";
        case SHT_TI_XREF:
          return "TI_XREF";
        case SHT_TI_HANDLER:
          return "TI_HANDLER";
        case SHT_TI_INITINFO:
          return "TI_INITINFO";
        case SHT_TI_PHATTRS:
          return "TI_PHATTRS";
      }
    }
    snprintf(buf, sizeof buf, "LOPROC+%x", type - SHT_LOPROC);
    return buf;
  }
  if (type >= SHT_LOOS && type <= SHT_HIOS) {
    static constexpr const char *k_vms[] = {
        "VMS_TRACE",    "VMS_TIE_SIGNATURES", "VMS_DEBUG", "VMS_DEBUG_STR",
        "VMS_LINKAGES", "VMS_SYMBOL_VECTOR",  "VMS_FIXUP"};
    // The unsigned difference is the table index, and the bound check sends the rest of the OS
    // range to the LOOS+ text.
    if (m == EM_IA_64 && type - SHT_LOOS < std::size(k_vms)) return k_vms[type - SHT_LOOS];
    snprintf(buf, sizeof buf, "LOOS+%x", type - SHT_LOOS);
    return buf;
  }
  // No upper bound is needed, as the user range runs to the end of the 32-bit values.
  if (type >= SHT_LOUSER) {
    if (is_v850(m)) {
      if (type == SHT_RENESAS_IOP) return "RENESAS IOP";
      if (type == SHT_RENESAS_INFO) return "RENESAS INFO";
    }
    snprintf(buf, sizeof buf, "LOUSER+%x", type - SHT_LOUSER);
    return buf;
  }
  // Reached by types below the OS range that the switch doesn't list: 0x14 gives "00000014:
  // <unknown>".
  snprintf(buf, sizeof buf, "%08x: <unknown>", type);
  return buf;
}

// Without details, returns a short string of letters for the table column. With details, returns
// the value in hex followed by the flag names. Both walk the set bits from lowest to highest, so
// the order of the output follows the bit values and not the order of the cases.
std::string section_flags_text(uint64_t flags, bool details) {
  unsigned m = fs.file_header.e_machine;
  std::string s;
  if (!details) {
    uint64_t f = flags;
    while (f) {
      // Isolates the lowest set bit. For flags 0x6 it yields 2 and then 4, which gives "AX";
      // clearing the bit each time makes the loop end.
      uint64_t bit = f & -f;
      f &= ~bit;
      switch (bit) {
        case SHF_WRITE:
          s += 'W';
          break;
        case SHF_ALLOC:
          s += 'A';
          break;
        case SHF_EXECINSTR:
          s += 'X';
          break;
        case SHF_MERGE:
          s += 'M';
          break;
        case SHF_STRINGS:
          s += 'S';
          break;
        case SHF_INFO_LINK:
          s += 'I';
          break;
        case SHF_LINK_ORDER:
          s += 'L';
          break;
        case SHF_OS_NONCONFORMING:
          s += 'O';
          break;
        case SHF_GROUP:
          s += 'G';
          break;
        case SHF_TLS:
          s += 'T';
          break;
        case SHF_COMPRESSED:
          s += 'C';
          break;
        case SHF_EXCLUDE:
          s += 'E';
          break;
        default:
          // The large flag lies inside SHF_MASKPROC, so it has to be tested before that mask or it
          // would come out as p.
          if (is_x86_64(m) && bit == SHF_X86_64_LARGE) {
            s += 'l';
          } else if (bit & SHF_MASKOS) {
            s += 'o';
            // Drops the remaining OS bits, so that several of them still give a single o.
            f &= ~SHF_MASKOS;
          } else if (bit & SHF_MASKPROC) {
            s += 'p';
            // Ends the walk, which makes p the last letter of the text.
            f = 0;
          } else {
            s += 'x';
          }
      }
    }
    return s;
  }
  // Used as both width and precision, so values are padded with zeros to the file's word size:
  // flags 6 in a 32-bit file start the text with "[00000006]: ".
  int width = fs.is_32bit ? 8 : 16;
  char buf[64];
  snprintf(buf, sizeof buf, "[%*.*" PRIx64 "]: ", width, width, flags);
  s = buf;
  // Bits without a name are gathered by kind here and printed once each as a combined hex value
  // after the named flags.
  uint64_t os = 0, proc = 0, unknown = 0;
  bool first = true;
  for (uint64_t f = flags; f;) {
    uint64_t bit = f & -f;
    f &= ~bit;
    const char *name = nullptr;
    switch (bit) {
      case SHF_WRITE:
        name = "WRITE";
        break;
      case SHF_ALLOC:
        name = "ALLOC";
        break;
      case SHF_EXECINSTR:
        name = "EXEC";
        break;
      case SHF_MERGE:
        name = "MERGE";
        break;
      case SHF_STRINGS:
        name = "STRINGS";
        break;
      case SHF_INFO_LINK:
        name = "INFO LINK";
        break;
      case SHF_LINK_ORDER:
        name = "LINK ORDER";
        break;
      case SHF_OS_NONCONFORMING:
        name = "OS NONCONF";
        break;
      case SHF_GROUP:
        name = "GROUP";
        break;
      case SHF_TLS:
        name = "TLS";
        break;
      case SHF_COMPRESSED:
        name = "COMPRESSED";
        break;
      case SHF_EXCLUDE:
        name = "EXCLUDE";
        break;
      // This flag and the two below depend on the machine. Where the machine doesn't match, name
      // stays null and the bit is sorted into one of the masks further down.
      case SHF_ORDERED:
        if (is_sparc_or_x86(m)) name = "ORDERED";
        break;
      case SHF_IA_64_SHORT:
        if (m == EM_IA_64) name = "SHORT";
        break;
      case SHF_IA_64_NORECOV:
        if (m == EM_IA_64) name = "NORECOV";
        break;
    }
    // Bits 32 to 37 have names just for IA-64 files with this e_ident[7] value. The table index is
    // the bit number less 32, so bit 34 gives VMS_SHARED.
    if (m == EM_IA_64 && fs.file_header.e_ident[7] == 13 && bit >= (uint64_t{1} << 32) &&
        bit <= (uint64_t{1} << 37)) {
      static constexpr const char *k_vms[] = {"VMS_GLOBAL", "VMS_OVERLAID",    "VMS_SHARED",
                                              "VMS_VECTOR", "VMS_ALLOC_64BIT", "VMS_PROTECTED"};
      name = k_vms[__builtin_ctzll(bit) - 32];
    }
    if (name) {
      if (!first) s += ", ";
      s += name;
      first = false;
    } else if (bit & SHF_MASKOS) {
      os |= bit;
    } else if (bit & SHF_MASKPROC) {
      proc |= bit;
    } else {
      unknown |= bit;
    }
  }
  // Shares first with the loop above, so commas come out right whether or not a named flag was
  // printed. In a 64-bit file, flags 0x100002 end as "ALLOC, OS (0000000000100000)".
  auto add = [&](const char *label, uint64_t v) {
    if (!v) return;
    if (!first) s += ", ";
    snprintf(buf, sizeof buf, "%s (%*.*" PRIx64 ")", label, width, width, v);
    s += buf;
    first = false;
  };
  add("OS", os);
  add("PROC", proc);
  add("UNKNOWN", unknown);
  return s;
}

namespace {
void plan_debug_dump(size_t index, std::string_view name) {
  if (debug_section_wanted(name)) request_dump_by_number(index, dump_debug);
}

// Overwrites a wrong entry size in the stored header itself, so later code that divides by
// sh_entsize, such as display_section_groups, gets the expected value. The printed table shows the
// replaced value too.
void check_entsize(size_t i, section_header &s, uint64_t expected) {
  if (s.sh_entsize == expected) return;
  quarn_error("Section %d has invalid sh_entsize of %016" PRIx64 "\n", static_cast<int>(i),
              s.sh_entsize);
  quarn_error("(Using the expected size of %u for the rest of this dump)\n",
              static_cast<unsigned>(expected));
  s.sh_entsize = expected;
}
}  // namespace

// Does its loading work even when no table is to be printed: it fills the headers, section names,
// dynamic symbols and dynamic strings in fs and requests the debug dumps. display_section_groups
// needs those headers, so this has to run first. Returns 0 just when the header table can't be
// read; a file without sections counts as success.
int display_section_headers() {
  elf_file_header &e = fs.file_header;
  if (e.e_shnum == 0) {
    if (e.e_shoff != 0)
      quarn_warn(
          "possibly corrupt ELF file header - it has a non-zero section header offset, but no "
          "section headers\n");
    else if (opts.show_section_headers)
      outf("\nThere are no sections in this file.\n");
    return 1;
  }
  if (opts.show_section_headers && !opts.show_file_header)
    outf("There are %d section headers, starting at offset 0x%" PRIx64 ":\n", e.e_shnum, e.e_shoff);
  if (!read_section_headers(false)) return 0;
  // Index 0 means the file has no name table. If the table is absent or unreadable, processing
  // goes on and section_name supplies its placeholder.
  if (e.e_shstrndx != 0 && e.e_shstrndx < e.e_shnum) {
    const section_header &names = fs.section_headers[e.e_shstrndx];
    std::span<const uint8_t> raw;
    if (names.sh_size != 0 &&
        read_file_data(names.sh_offset, 1, names.sh_size, "string table", raw)) {
      fs.section_names.assign(raw.begin(), raw.end());
      // The added zero stops strlen on an unterminated last name. section_names_size leaves it
      // out, so an sh_name equal to the file's table size is still rejected.
      fs.section_names.push_back(0);
      fs.section_names_size = names.sh_size;
      fs.have_section_names = true;
    }
  }
  bool c32 = fs.is_32bit;
  // Comes after the names are loaded, because .dynstr and the debug sections are recognised by
  // name. The reference is not const since check_entsize may change the header.
  for (size_t i = 0; i < fs.section_headers.size(); ++i) {
    section_header &s = fs.section_headers[i];
    std::string_view name = section_name(&s);
    switch (s.sh_type) {
      case SHT_DYNSYM:
        // The first table that yields symbols is kept. The break leaves the switch, so the
        // remaining sections are still handled.
        if (!fs.dynamic_symbols.empty()) {
          quarn_error("File contains multiple dynamic symbol tables\n");
          break;
        }
        // 16 and 24 are the ELF symbol sizes for 32-bit and 64-bit files. The check precedes
        // read_symbols so that the header passed on already has the right entry size.
        check_entsize(i, s, c32 ? 16 : 24);
        read_symbols(s, fs.dynamic_symbols);
        break;
      case SHT_STRTAB:
        if (name == ".dynstr") {
          if (!fs.dynamic_strings.empty()) {
            quarn_error("File contains multiple dynamic string tables\n");
            break;
          }
          std::span<const uint8_t> raw;
          if (read_file_data(s.sh_offset, 1, s.sh_size, "dynamic strings", raw)) {
            fs.dynamic_strings.assign(raw.begin(), raw.end());
            // Ends the last string, while dynamic_strings_length keeps the size given in the file.
            fs.dynamic_strings.push_back(0);
            fs.dynamic_strings_length = s.sh_size;
          }
        } else {
          plan_debug_dump(i, name);
        }
        break;
      case SHT_SYMTAB_SHNDX:
        // Inserting at the front leaves the sections in reverse file order, the last one first.
        fs.symtab_index_sections.insert(fs.symtab_index_sections.begin(), s);
        break;
      case SHT_SYMTAB:
        check_entsize(i, s, c32 ? 16 : 24);
        break;
      case SHT_GROUP:
        check_entsize(i, s, 4);
        break;
      case SHT_REL:
        check_entsize(i, s, c32 ? 8 : 16);
        break;
      case SHT_RELA:
        check_entsize(i, s, c32 ? 12 : 24);
        break;
      default:
        plan_debug_dump(i, name);
    }
  }
  if (!opts.show_section_headers) return 1;

  bool details = opts.show_section_details, wide = opts.wide;
  outf(fs.section_headers.size() > 1 ? "\nSection Headers:\n" : "\nSection Header:\n");
  // The title has to match the row code in the loop below, which tests c32, then wide, then
  // details in the same order. A column changed here must be changed there too.
  if (c32) {
    outf(
        details
            ? "  [Nr] Name\n       Type            Addr     Off    Size   ES   Lk Inf Al\n       "
              "Flags\n"
            : "  [Nr] Name              Type            Addr     Off    Size   ES Flg Lk Inf Al\n");
  } else if (wide) {
    outf(details ? "  [Nr] Name\n       Type            Address          Off    Size   ES   Lk Inf "
                   "Al\n       Flags\n"
                 : "  [Nr] Name              Type            Address          Off    Size   ES Flg "
                   "Lk Inf Al\n");
  } else {
    outf(details
             ? "  [Nr] Name\n       Type              Address          Offset            Link\n"
               "       Size              EntSize          Info              Align\n       Flags\n"
             : "  [Nr] Name              Type             Address           Offset\n"
               "       Size              EntSize          Flags  Link  Info  Align\n");
  }
  unsigned m = e.e_machine;
  for (size_t i = 0; i < fs.section_headers.size(); ++i) {
    const section_header &s = fs.section_headers[i];
    outf("  [%2u] ", static_cast<unsigned>(i));
    if (details)
      outf("%s\n      ", section_display_name(&s));
    else
      print_symbol(-17, section_name(&s));
    // Wide output lets long type names run on. Otherwise they are cut at 15 characters to keep the
    // columns aligned, so "SYMTAB SECTION INDICIES" loses its last word.
    outf(wide ? " %-15s " : " %-15.15s ", section_type_name(s.sh_type));
    // Set while a 32-bit row is being printed and acted on after the row is complete, so that the
    // warning doesn't land in the middle of it.
    bool link_warning = false;
    if (c32) {
      print_value(s.sh_addr, value_long_hex);
      outf(" %6.6" PRIx64 " %6.6" PRIx64 " %2.2" PRIx64, s.sh_offset, s.sh_size, s.sh_entsize);
      if (details)
        outf("  ");
      else
        outf(" %3s ", section_flags_text(s.sh_flags, false).c_str());
      // An index outside the table is a cause for warning unless it is 0xff00 or 0xff01 on SPARC
      // or x86, where it states an ordering. The detailed view prints those as words; the brief
      // view prints the plain number further down.
      if (s.sh_link >= e.e_shnum) {
        if (is_sparc_or_x86(m) && (s.sh_link == 0xff00 || s.sh_link == 0xff01) && details)
          outf("<%s> ", s.sh_link == 0xff00 ? "BEFORE" : "AFTER");
        else if (!(is_sparc_or_x86(m) && (s.sh_link == 0xff00 || s.sh_link == 0xff01)))
          link_warning = true;
        if (!details || !(is_sparc_or_x86(m) && (s.sh_link == 0xff00 || s.sh_link == 0xff01)))
          if (details) outf("%2u ", s.sh_link);
      } else if (details) {
        outf("%2u ", s.sh_link);
      }
      if (details)
        outf("%3u %2" PRIu64 "\n", s.sh_info, s.sh_addralign);
      else
        outf("%2u %3u %2" PRIu64 "\n", s.sh_link, s.sh_info, s.sh_addralign);
    } else if (wide) {
      print_value(s.sh_addr, value_long_hex);
      outf(" %6.6" PRIx64 " %6.6" PRIx64 " %2.2" PRIx64, s.sh_offset, s.sh_size, s.sh_entsize);
      if (details)
        outf("  ");
      else
        outf(" %3s ", section_flags_text(s.sh_flags, false).c_str());
      outf("%2u %3u %2" PRIu64 "\n", s.sh_link, s.sh_info, s.sh_addralign);
    } else if (details) {
      print_value(s.sh_addr, value_long_hex);
      outf("  %16.16" PRIx64 "  %u\n       ", s.sh_offset, s.sh_link);
      print_value(s.sh_size, value_long_hex);
      outf(" ");
      print_value(s.sh_entsize, value_long_hex);
      outf("  %-16u  %" PRIu64 "\n", s.sh_info, s.sh_addralign);
    } else {
      outf(" ");
      print_value(s.sh_addr, value_long_hex);
      outf("  %8.8" PRIx64 "\n       ", s.sh_offset);
      print_value(s.sh_size, value_long_hex);
      outf("  ");
      print_value(s.sh_entsize, value_long_hex);
      outf(" %3s ", section_flags_text(s.sh_flags, false).c_str());
      outf("     %2u   %3u     %" PRIu64 "\n", s.sh_link, s.sh_info, s.sh_addralign);
    }
    if (link_warning)
      quarn_warn("section %u: sh_link value of %u is larger than the number of sections\n",
                 static_cast<unsigned>(i), s.sh_link);
    if (details) {
      outf("       %s\n", section_flags_text(s.sh_flags, true).c_str());
      std::span<const uint8_t> raw;
      // The compression header sits at the start of the section's data: three 4-byte fields, 12
      // bytes, in 32-bit files, and 4 + 4 + 8 + 8 = 24 bytes in 64-bit ones. If it can't be read,
      // the row simply lacks this line.
      if ((s.sh_flags & SHF_COMPRESSED) &&
          read_file_data(s.sh_offset, 1, fs.is_32bit ? 12 : 24, "compression header", raw)) {
        vof_cursor c = cursor_of(raw);
        uint32_t type = c.u32();
        uint64_t size, align;
        // The 64-bit form has 4 reserved bytes after the type, which must be skipped to reach the
        // size.
        if (fs.is_32bit)
          size = c.u32(), align = c.u32();
        else
          c.skip(4), size = c.u64(), align = c.u64();
        if (type == ELFCOMPRESS_ZLIB)
          outf("       ZLIB, ");
        else
          outf("       [<unknown>: 0x%x], ", type);
        print_value(size, value_long_hex);
        outf(", %" PRIu64 "\n", align);
      }
    }
  }
  if (!details) {
    outf(is_x86_64(m)
             ? "Key to Flags:\n  W (write), A (alloc), X (execute), M (merge), S (strings), l "
               "(large)\n"
             : "Key to Flags:\n  W (write), A (alloc), X (execute), M (merge), S (strings)\n");
    outf(
        "  I (info), L (link order), G (group), T (TLS), E (exclude), x (unknown)\n"
        "  O (extra OS processing required) o (OS specific), p (processor specific)\n");
  }
  return 1;
}

// Checks each section group and, if asked, lists it. With just show_unwind set, the same checks
// run and report errors but no listing appears. Most bad groups are reported and passed over, and
// the result is still 1; 0 means that the header table was not loaded.
int display_section_groups() {
  // Static, so the limits on repeated messages hold across calls and not for each call afresh.
  static unsigned overlarge = 0, already = 0;
  static bool section0_reported = false;
  if (!opts.show_unwind && !opts.show_section_groups) return 1;
  elf_file_header &e = fs.file_header;
  if (e.e_shnum == 0) {
    if (opts.show_section_groups) outf("\nThere are no sections to group in this file.\n");
    return 1;
  }
  if (fs.section_headers.empty()) {
    quarn_error("Section headers are not available!\n");
    return 0;
  }
  // Maps each section number to the index of the group section that holds it, with -1 for none.
  std::vector<int64_t> group_of(fs.section_headers.size(), -1);
  size_t groups = 0;
  for (const section_header &s : fs.section_headers) groups += s.sh_type == SHT_GROUP;
  if (groups == 0) {
    if (opts.show_section_groups) outf("\nThere are no section groups in this file.\n");
    return 1;
  }
  std::vector<symbol_record> symbols;
  // Remembers which symbol table symbols came from, so neighbouring groups that link to the same
  // one don't read it again. It is reset before a read, so a failed read can't be mistaken for a
  // loaded table.
  const section_header *symtab_in_hand = nullptr;
  for (size_t i = 0; i < fs.section_headers.size(); ++i) {
    const section_header &g = fs.section_headers[i];
    if (g.sh_type != 17) continue;
    // Copied into a string because the listing below calls section_display_name again and
    // overwrites its static buffer.
    std::string name = section_display_name(&g);
    if (g.sh_link >= e.e_shnum || fs.section_headers[g.sh_link].sh_type != 2) {
      quarn_error("Bad sh_link in group section `%s'\n", name.c_str());
      continue;
    }
    const section_header &symtab = fs.section_headers[g.sh_link];
    if (symtab_in_hand != &symtab) {
      symbols.clear();
      symtab_in_hand = nullptr;
      if (!read_symbols(symtab, symbols)) {
        quarn_error("Corrupt header in group section `%s'\n", name.c_str());
        continue;
      }
      symtab_in_hand = &symtab;
    }
    // sh_info is the index of the symbol whose name identifies the group, its signature.
    if (g.sh_info >= symbols.size()) {
      quarn_error("Bad sh_info in group section `%s'\n", name.c_str());
      continue;
    }
    const symbol_record &sym = symbols[g.sh_info];
    std::string signature;
    // The low four bits of st_info are the symbol type. A section symbol normally has no name of
    // its own, so the name of the section it stands for is used.
    if ((sym.st_info & 0xf) == STT_SECTION) {
      if (sym.st_shndx == 0 || sym.st_shndx >= e.e_shnum) {
        quarn_error("Bad sh_info in group section `%s'\n", name.c_str());
        continue;
      }
      signature = section_name(&fs.section_headers[sym.st_shndx]);
    } else {
      // Stays in place if the linked string table is out of range or unreadable, or if st_name
      // lies beyond its end.
      signature = "<corrupt>";
      std::span<const uint8_t> strtab;
      if (symtab.sh_link < e.e_shnum) {
        const section_header &st = fs.section_headers[symtab.sh_link];
        if (read_file_data(st.sh_offset, 1, st.sh_size, "string table", strtab) &&
            sym.st_name < strtab.size()) {
          vof_cursor c = cursor_of(strtab);
          c.seek(sym.st_name);
          std::string_view text = c.cstr();
          // If the cursor reports failure, the signature is the rest of the table: with st_name 10
          // in a 16-byte table, the last 6 bytes.
          signature = c.ok()
                          ? std::string(text)
                          : std::string(reinterpret_cast<const char *>(strtab.data()) + sym.st_name,
                                        strtab.size() - sym.st_name);
        }
      }
    }
    if (g.sh_entsize > g.sh_size) {
      quarn_error("Section %s has sh_entsize (0x%" PRIx64
                  ") which is larger than its size (0x%" PRIx64 ")\n",
                  name.c_str(), g.sh_entsize, g.sh_size);
      break;
    }
    std::span<const uint8_t> raw;
    if (!read_file_data(g.sh_offset, 1, g.sh_size, "section data", raw)) continue;
    vof_cursor c = cursor_of(raw);
    uint32_t flags = c.u32();
    // The data is one flag word followed by the member indices, so the word count less one is the
    // number of members: size 12 with entry size 4 gives 3 words and 2 members. The second step
    // keeps an empty section at 0 instead of wrapping.
    uint64_t count = g.sh_entsize ? g.sh_size / g.sh_entsize : 0;
    count = count ? count - 1 : 0;
    if (opts.show_section_groups) {
      char fbuf[32];
      // No flags print nothing and GRP_COMDAT alone prints its name. Any other value, including
      // COMDAT combined with more bits, is shown in hex.
      const char *ftext = flags == 0 ? "" : flags == GRP_COMDAT ? "COMDAT " : nullptr;
      if (!ftext) snprintf(fbuf, sizeof fbuf, "[<unknown>: 0x%x] ", flags), ftext = fbuf;
      outf("\n%sgroup section [%5u] `%s' [%s] contains %u sections:\n", ftext,
           static_cast<unsigned>(i), name.c_str(), signature.c_str(), static_cast<unsigned>(count));
      outf("   [Index]    Name\n");
    }
    for (uint64_t k = 0; k < count; ++k) {
      uint32_t member = c.u32();
      // Stops at the end of the data if count promises more words than the section holds.
      if (c.failed()) break;
      // Has to come before member is used as an index into group_of and the header table.
      if (member >= e.e_shnum) {
        if (overlarge < 10) {
          quarn_error("section [%5u] in group section [%5u] > maximum section [%5u]\n", member,
                      static_cast<unsigned>(i), e.e_shnum - 1);
          if (++overlarge == 10)
            quarn_warn("Futher error messages about overlarge group section indicies suppressed\n");
        }
        continue;
      }
      // A section may be in one group at most. The first group keeps it, and later claims are
      // reported, up to ten of them, and left out of the listing.
      if (group_of[member] >= 0) {
        if (member != 0) {
          if (already < 10) {
            quarn_error("section [%5u] in group section [%5u] already in group section [%5u]\n",
                        member, static_cast<unsigned>(i), static_cast<unsigned>(group_of[member]));
            if (++already == 10)
              quarn_warn(
                  "Further error messages about already contained group sections suppressed\n");
          }
          continue;
        }
        if (!section0_reported) {
          quarn_error("section 0 in group section [%5u]\n",
                      static_cast<unsigned>(group_of[member]));
          section0_reported = true;
        }
      }
      // Set after the checks, since their messages name the earlier owner of the section.
      group_of[member] = static_cast<int64_t>(i);
      if (opts.show_section_groups)
        outf("   [%5u]   %s\n", member, section_display_name(&fs.section_headers[member]));
    }
  }
  return 1;
}
