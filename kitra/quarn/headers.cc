// The ELF file header (-h) and program headers (-l): checks, the extended
// numbering taken from section header 0, the section-to-segment map and the
// name lookups of machines, file types, OS ABIs and segment types.  The
// flags text of the header is in header_flags.cc.
#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "quarn/quarn.h"

const char *machine_name(unsigned machine) {
  static char buf[64];
  auto end = k_machine_names + k_machine_name_count;
  auto it = std::lower_bound(k_machine_names, end, machine,
                             [](const machine_name_entry &e, unsigned m) { return e.number < m; });
  if (it != end && it->number == machine) return it->name;
  snprintf(buf, sizeof buf, "<unknown>: 0x%x", machine);
  return buf;
}

const char *file_type_name(unsigned type) {
  static char buf[32];
  switch (type) {
    case 0:
      return "NONE (None)";
    case 1:
      return "REL (Relocatable file)";
    case 2:
      return "EXEC (Executable file)";
    case 3:
      return "DYN (Shared object file)";
    case 4:
      return "CORE (Core file)";
  }
  if (type >= 0xfe00 && type <= 0xfeff)
    snprintf(buf, sizeof buf, "OS Specific: (%x)", type);
  else if (type >= 0xff00)
    snprintf(buf, sizeof buf, "Processor Specific: (%x)", type);
  else
    snprintf(buf, sizeof buf, "<unknown>: %x", type);
  return buf;
}

const char *osabi_name(unsigned osabi) {
  static constexpr const char *k_names[] = {
      "UNIX - System V", "UNIX - HP-UX",   "UNIX - NetBSD",        "UNIX - GNU",
      nullptr,           nullptr,          "UNIX - Solaris",       "UNIX - AIX",
      "UNIX - IRIX",     "UNIX - FreeBSD", "UNIX - TRU64",         "Novell - Modesto",
      "UNIX - OpenBSD",  "VMS - OpenVMS",  "HP - Non-Stop Kernel", "AROS",
      "FenixOS"};
  static char buf[32];
  if (osabi < std::size(k_names) && k_names[osabi]) return k_names[osabi];
  unsigned m = fs.file_header.e_machine;
  if (osabi >= 64) {
    if (m == 40 && osabi == 97) return "ARM";
    if ((m == 105 || m == 0x1059 || m == 221) && osabi == 255) return "Standalone App";
    if (m == 140 && osabi == 64) return "Bare-metal C6000";
    if (m == 140 && osabi == 65) return "Linux C6000";
  }
  snprintf(buf, sizeof buf, "<unknown: %x>", osabi);
  return buf;
}

const char *segment_type_name(uint64_t type) {
  static char buf[32];
  unsigned m = fs.file_header.e_machine;
  switch (type) {
    case 0:
      return "NULL";
    case 1:
      return "LOAD";
    case 2:
      return "DYNAMIC";
    case 3:
      return "INTERP";
    case 4:
      return "NOTE";
    case 5:
      return "SHLIB";
    case 6:
      return "PHDR";
    case 7:
      return "TLS";
    case 0x6474e550:
      return "GNU_EH_FRAME";
    case 0x6474e551:
      return "GNU_STACK";
    case 0x6474e552:
      return "GNU_RELRO";
  }
  if (m == 15) {
    static constexpr struct {
      uint32_t t;
      const char *n;
    } k_parisc[] = {{0x60000000, "HP_TLS"},           {0x60000001, "HP_CORE_NONE"},
                    {0x60000002, "HP_CORE_VERSION"},  {0x60000003, "HP_CORE_KERNEL"},
                    {0x60000004, "HP_CORE_COMM"},     {0x60000005, "HP_CORE_PROC"},
                    {0x60000006, "HP_CORE_LOADABLE"}, {0x60000007, "HP_CORE_STACK"},
                    {0x60000008, "HP_CORE_SHM"},      {0x60000009, "HP_CORE_MMF"},
                    {0x60000010, "HP_PARALLEL"},      {0x60000011, "HP_FASTBIND"},
                    {0x60000012, "HP_OPT_ANNOT"},     {0x60000013, "HP_HSL_ANNOT"},
                    {0x60000014, "HP_STACK"},         {0x60000015, "HP_CORE_UTSNAME"},
                    {0x70000000, "PARISC_ARCHEXT"},   {0x70000001, "PARISC_UNWIND"},
                    {0x70000002, "PARISC_WEAKORDER"}};
    for (auto &e : k_parisc)
      if (e.t == type) return e.n;
  }
  if (type >= 0x70000000 && type <= 0x7fffffff) {
    if ((m == 8 || m == 10) && type == 0x70000000) return "REGINFO";
    if ((m == 8 || m == 10) && type == 0x70000001) return "RTPROC";
    if ((m == 8 || m == 10) && type == 0x70000002) return "OPTIONS";
    if ((m == 8 || m == 10) && type == 0x70000003) return "ABIFLAGS";
    if (m == 40 && type == 0x70000001) return "EXIDX";
    if (m == 50 && type == 0x70000000) return "IA_64_ARCHEXT";
    if (m == 50 && type == 0x70000001) return "IA_64_UNWIND";
    if (m == 140 && type == 0x70000000) return "C6000_PHATTR";
    if (m == 183 && type == 0x70000000) return "AARCH64_ARCHEXT";
    snprintf(buf, sizeof buf, "LOPROC+%" PRIx64, type - 0x70000000);
    return buf;
  }
  if (type >= 0x60000000 && type <= 0x6fffffff) {
    if (m == 50) {
      if (type == 0x60000000) return "HP_TLS";
      if (type == 0x60000012) return "HP_OPT_ANNOT";
      if (type == 0x60000013) return "HP_HSL_ANNOT";
      if (type == 0x60000014) return "HP_STACK";
    }
    snprintf(buf, sizeof buf, "LOOS+%" PRIx64, type - 0x60000000);
    return buf;
  }
  snprintf(buf, sizeof buf, "<unknown>: %" PRIx64, type);
  return buf;
}

int display_file_header() {
  elf_file_header &e = fs.file_header;
  if (e.e_ident[0] != 0x7f || e.e_ident[1] != 'E' || e.e_ident[2] != 'L' || e.e_ident[3] != 'F') {
    quarn_error("Not an ELF file - it has the wrong magic bytes at the start\n");
    return 0;
  }
  if (opts.show_file_header) {
    outf("ELF Header:\n  Magic:   ");
    for (unsigned char b : e.e_ident) outf("%2.2x ", b);
    outf("\n");
    char buf[32];
    const char *cls = e.e_ident[4] == 1   ? "ELF32"
                      : e.e_ident[4] == 0 ? "none"
                      : e.e_ident[4] == 2 ? "ELF64"
                                          : nullptr;
    if (!cls) snprintf(buf, sizeof buf, "<unknown: %x>", e.e_ident[4]), cls = buf;
    outf("  Class:                             %s\n", cls);
    char dbuf[32];
    const char *data = e.e_ident[5] == 1   ? "2's complement, little endian"
                       : e.e_ident[5] == 0 ? "none"
                       : e.e_ident[5] == 2 ? "2's complement, big endian"
                                           : nullptr;
    if (!data) snprintf(dbuf, sizeof dbuf, "<unknown: %x>", e.e_ident[5]), data = dbuf;
    outf("  Data:                              %s\n", data);
    char vbuf[32];
    const char *vtext = e.e_ident[6] == 1 ? "(current)" : e.e_ident[6] == 0 ? "" : nullptr;
    if (!vtext) snprintf(vbuf, sizeof vbuf, "<unknown: %x>", e.e_ident[6]), vtext = vbuf;
    outf("  Version:                           %d %s\n", e.e_ident[6], vtext);
    outf("  OS/ABI:                            %s\n", osabi_name(e.e_ident[7]));
    outf("  ABI Version:                       %d\n", e.e_ident[8]);
    outf("  Type:                              %s\n", file_type_name(e.e_type));
    outf("  Machine:                           %s\n", machine_name(e.e_machine));
    outf("  Version:                           0x%" PRIx64 "\n", e.e_version);
    outf("  Entry point address:               ");
    print_value(e.e_entry, value_prefix_hex);
    outf("\n  Start of program headers:          ");
    print_value(e.e_phoff, value_dec);
    outf(" (bytes into file)\n  Start of section headers:          ");
    print_value(e.e_shoff, value_dec);
    outf(" (bytes into file)\n");
    outf("  Flags:                             0x%" PRIx64 "%s\n", e.e_flags,
         elf_flags_text(e.e_flags, e.e_machine).c_str());
    outf("  Size of this header:               %u (bytes)\n", e.e_ehsize);
    outf("  Size of program headers:           %u (bytes)\n", e.e_phentsize);
    outf("  Number of program headers:         %u", e.e_phnum);
    if (fs.have_section0 && e.e_phnum == 0xffff && fs.section0.sh_info != 0)
      outf(" (%u)", fs.section0.sh_info);
    outf("\n  Size of section headers:           %u (bytes)\n", e.e_shentsize);
    outf("  Number of section headers:         %u", e.e_shnum);
    if (fs.have_section0 && e.e_shnum == 0) outf(" (%" PRIu64 ")", fs.section0.sh_size);
    outf("\n  Section header string table index: %u", e.e_shstrndx);
    if (fs.have_section0 && e.e_shstrndx == 0xffff)
      outf(" (%u)", fs.section0.sh_link);
    else if (e.e_shstrndx != 0 && e.e_shstrndx >= e.e_shnum)
      outf(" <corrupt: out of range>");
    outf("\n");
  }
  if (fs.have_section0) {
    if (e.e_phnum == 0xffff && fs.section0.sh_info != 0) e.e_phnum = fs.section0.sh_info;
    // An extended count is only as large as the file can hold.
    if (e.e_shnum == 0)
      e.e_shnum = static_cast<uint32_t>(std::min<uint64_t>(fs.section0.sh_size, UINT32_MAX));
    if (e.e_shstrndx == 0xffff)
      e.e_shstrndx = fs.section0.sh_link;
    else if (e.e_shstrndx >= e.e_shnum)
      e.e_shstrndx = 0;
    fs.have_section0 = false;
  } else if (e.e_shstrndx >= e.e_shnum) {
    e.e_shstrndx = 0;
  }
  return 1;
}

int read_program_headers() {
  if (fs.program_headers_read) return 1;
  elf_file_header &e = fs.file_header;
  if (e.e_phnum == 0 || e.e_phentsize == 0) return 0;
  unsigned entry = fs.is_32bit ? 32 : 56;
  if (e.e_phentsize < entry) {
    quarn_error(
        "The e_phentsize field in the ELF header is less than the size of an ELF program header\n");
    return 0;
  }
  if (e.e_phentsize > entry)
    quarn_warn(
        "The e_phentsize field in the ELF header is larger than the size of an ELF program "
        "header\n");
  std::span<const uint8_t> raw;
  // The table is checked against the file before any record is made.
  if (!read_file_data(e.e_phoff, e.e_phentsize, e.e_phnum, "program headers", raw)) return 0;
  fs.program_headers.resize(e.e_phnum);
  for (uint32_t i = 0; i < e.e_phnum; ++i) {
    vof_cursor c = cursor_of(raw.subspan(static_cast<size_t>(i) * e.e_phentsize, entry));
    segment_header &p = fs.program_headers[i];
    p.p_type = c.u32();
    if (fs.is_32bit) {
      p.p_offset = c.u32(), p.p_vaddr = c.u32(), p.p_paddr = c.u32(), p.p_filesz = c.u32();
      p.p_memsz = c.u32(), p.p_flags = c.u32(), p.p_align = c.u32();
    } else {
      p.p_flags = c.u32();
      p.p_offset = c.u64(), p.p_vaddr = c.u64(), p.p_paddr = c.u64(), p.p_filesz = c.u64();
      p.p_memsz = c.u64(), p.p_align = c.u64();
    }
  }
  fs.program_headers_read = true;
  return 1;
}

namespace {
bool section_in_segment(const section_header &s, const segment_header &p) {
  bool tls = s.sh_flags & 0x400, alloc = s.sh_flags & 2, nobits = s.sh_type == 8;
  if (tls && nobits && p.p_type != 7) return false;
  if (tls && !(p.p_type == 7 || p.p_type == 0x6474e552 || p.p_type == 1)) return false;
  if (!tls && (p.p_type == 7 || p.p_type == 6)) return false;
  if (!alloc && (p.p_type == 1 || p.p_type == 2 || p.p_type == 0x6474e550 ||
                 p.p_type == 0x6474e551 || p.p_type == 0x6474e552))
    return false;
  if (!nobits && !(s.sh_offset >= p.p_offset && s.sh_offset - p.p_offset <= p.p_filesz - 1 &&
                   s.sh_offset - p.p_offset + s.sh_size <= p.p_filesz))
    return false;
  if (alloc && !(s.sh_addr >= p.p_vaddr && s.sh_addr - p.p_vaddr <= p.p_memsz - 1 &&
                 s.sh_addr - p.p_vaddr + s.sh_size <= p.p_memsz))
    return false;
  if (p.p_type == 2 && s.sh_size == 0 && p.p_memsz != 0) {
    bool off_in = nobits || (s.sh_offset > p.p_offset && s.sh_offset - p.p_offset < p.p_filesz);
    bool addr_in = !alloc || (s.sh_addr > p.p_vaddr && s.sh_addr - p.p_vaddr < p.p_memsz);
    if (!(off_in && addr_in)) return false;
  }
  return true;
}

void note_dynamic_segment(const segment_header &p) {
  if (fs.dynamic_offset) quarn_error("more than one dynamic segment\n");
  fs.dynamic_offset = p.p_offset;
  fs.dynamic_size = p.p_filesz;
  if (p.p_offset > fs.file_size || p.p_filesz > fs.file_size - p.p_offset) {
    quarn_error("the dynamic segment offset + size exceeds the size of the file\n");
    fs.dynamic_offset = fs.dynamic_size = 0;
  }
  if (fs.section_headers.empty()) return;
  const section_header *sec = find_section_by_name(".dynamic");
  if (!sec || sec->sh_size == 0) {
    if (!(fs.file_header.e_machine == 50 && fs.file_header.e_ident[7] == 13))
      quarn_error("no .dynamic section in the dynamic segment\n");
    return;
  }
  if (sec->sh_type == 8) {
    fs.dynamic_size = 0;
    return;
  }
  fs.dynamic_offset = sec->sh_offset;
  fs.dynamic_size = sec->sh_size;
  if (sec->sh_offset < p.p_offset || sec->sh_offset > p.p_offset + p.p_filesz)
    quarn_warn("the .dynamic section is not contained within the dynamic segment\n");
  else if (sec->sh_offset > p.p_offset)
    quarn_warn("the .dynamic section is not the first section in the dynamic segment.\n");
}
}  // namespace

int display_program_headers() {
  elf_file_header &e = fs.file_header;
  if (e.e_phnum == 0) {
    if (e.e_phoff != 0)
      quarn_warn(
          "possibly corrupt ELF header - it has a non-zero program header offset, but no program "
          "headers\n");
    else if (opts.show_program_headers)
      outf("\nThere are no program headers in this file.\n");
    return 0;
  }
  if (opts.show_program_headers && !opts.show_file_header) {
    outf("\nElf file type is %s\n", file_type_name(e.e_type));
    outf("Entry point ");
    print_value(e.e_entry, value_prefix_hex);
    outf("\nThere are %d program headers, starting at offset ", e.e_phnum);
    print_value(e.e_phoff, value_dec);
    outf("\n");
  }
  if (!read_program_headers()) return 0;
  if (opts.show_program_headers) {
    outf("\nProgram Headers:\n");
    if (fs.is_32bit)
      outf("  Type           Offset   VirtAddr   PhysAddr   FileSiz MemSiz  Flg Align\n");
    else if (opts.wide)
      outf(
          "  Type           Offset   VirtAddr           PhysAddr           FileSiz  MemSiz   Flg "
          "Align\n");
    else
      outf(
          "  Type           Offset             VirtAddr           PhysAddr\n"
          "                 FileSiz            MemSiz              Flags  Align\n");
  }
  fs.dynamic_offset = fs.dynamic_size = 0;
  for (const segment_header &p : fs.program_headers) {
    char r = (p.p_flags & 4) ? 'R' : ' ', w = (p.p_flags & 2) ? 'W' : ' ',
         x = (p.p_flags & 1) ? 'E' : ' ';
    if (opts.show_program_headers) {
      outf("  %-14.14s ", segment_type_name(p.p_type));
      if (fs.is_32bit) {
        outf("0x%6.6" PRIx64 " 0x%8.8" PRIx64 " 0x%8.8" PRIx64 " 0x%5.5" PRIx64 " 0x%5.5" PRIx64
             " %c%c%c %#" PRIx64,
             p.p_offset, p.p_vaddr, p.p_paddr, p.p_filesz, p.p_memsz, r, w, x, p.p_align);
      } else if (opts.wide) {
        outf("0x%6.6" PRIx64 " ", p.p_offset);
        print_value(p.p_vaddr, value_full_hex);
        outf(" ");
        print_value(p.p_paddr, value_full_hex);
        outf(" 0x%6.6" PRIx64 " 0x%6.6" PRIx64 " %c%c%c %#" PRIx64, p.p_filesz, p.p_memsz, r, w, x,
             p.p_align);
      } else {
        print_value(p.p_offset, value_full_hex);
        outf(" ");
        print_value(p.p_vaddr, value_full_hex);
        outf(" ");
        print_value(p.p_paddr, value_full_hex);
        outf("\n                 ");
        print_value(p.p_filesz, value_full_hex);
        outf(" ");
        print_value(p.p_memsz, value_full_hex);
        outf("  %c%c%c    ", r, w, x);
        print_value(p.p_align, value_hex);
      }
      outf("\n");
    }
    if (p.p_type == 2) {
      note_dynamic_segment(p);
    } else if (p.p_type == 3) {
      fs.program_interpreter.clear();
      uint64_t at = fs.member_offset + p.p_offset;
      if (at >= fs.file_size) {
        quarn_error("Unable to find program interpreter name\n");
        continue;
      }
      vof_cursor c(fs.image, false);
      c.seek(static_cast<size_t>(at));
      while (!c.at_end() && (*c.here() == ' ' || *c.here() == '\t' || *c.here() == '\n')) c.skip(1);
      while (!c.at_end() && fs.program_interpreter.size() < 4095) {
        char ch = static_cast<char>(c.u8());
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\0') break;
        fs.program_interpreter += ch;
      }
      if (fs.program_interpreter.empty()) quarn_error("Unable to read program interpreter name\n");
      if (opts.show_program_headers)
        outf("      [Requesting program interpreter: %s]\n", fs.program_interpreter.c_str());
    }
  }
  if (opts.show_program_headers && !fs.section_headers.empty() && fs.have_section_names) {
    outf("\n Section to Segment mapping:\n  Segment Sections...\n");
    for (size_t i = 0; i < fs.program_headers.size(); ++i) {
      outf("   %2.2d     ", static_cast<int>(i));
      for (size_t s = 1; s < fs.section_headers.size(); ++s)
        if (section_in_segment(fs.section_headers[s], fs.program_headers[i]))
          outf("%s ", section_display_name(&fs.section_headers[s]));
      outf("\n");
    }
  }
  return 1;
}

uint64_t file_offset_of_address(uint64_t address, uint64_t size) {
  if (!read_program_headers()) {
    quarn_warn("Cannot interpret virtual addresses without program headers.\n");
    return address;
  }
  for (const segment_header &p : fs.program_headers) {
    if (p.p_type != 1) continue;
    if (address >= (p.p_vaddr & -p.p_align) && p.p_vaddr + p.p_filesz >= address + size)
      return address - p.p_vaddr + p.p_offset;
  }
  quarn_warn("Virtual address 0x%" PRIx64 " not located in any PT_LOAD segment.\n", address);
  return address;
}
