// Notes (-n): note sections, or the PT_NOTE segments of core files and of
// files without note sections, with the decoders of the known owners, and
// the Renesas V850 information sections.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "quarn/quarn.h"

namespace {
// Walks ELF note records and prints a heading line for each, with a decoded body for some owners.
// display_notes picks the source, segments or sections; display_notes_at steps through the records
// of one area, picks a type name by the owner's prefix and passes the description to the matching
// decoder. Decoders get a span limited to the description and report damage as text or as a 0
// result, which the walk collects. The word size, machine and file type come from fs, so the file
// header has to be read before.
const char *note_type_name(uint32_t type) {
  // Holds the text for unknown types. The next unknown type overwrites it, so the caller must
  // print the result before it asks again, and must not free it.
  static char buf[64];
  // Type numbers mean different things in core files (e_type 4): type 1 is NT_PRSTATUS there and
  // NT_VERSION in other files.
  if (fs.file_header.e_type == 4) {
    switch (type) {
      case 1:
        return "NT_PRSTATUS (prstatus structure)";
      case 2:
        return "NT_FPREGSET (floating point registers)";
      case 3:
        return "NT_PRPSINFO (prpsinfo structure)";
      case 4:
        return "NT_TASKSTRUCT (task structure)";
      case 6:
        return "NT_AUXV (auxiliary vector)";
      case 10:
        return "NT_PSTATUS (pstatus structure)";
      case 12:
        return "NT_FPREGS (floating point registers)";
      case 13:
        return "NT_PSINFO (psinfo structure)";
      case 16:
        return "NT_LWPSTATUS (lwpstatus_t structure)";
      case 17:
        return "NT_LWPSINFO (lwpsinfo_t structure)";
      case 18:
        return "NT_WIN32PSTATUS (win32_pstatus structure)";
      case 0x100:
        return "NT_PPC_VMX (ppc Altivec registers)";
      case 0x102:
        return "NT_PPC_VSX (ppc VSX registers)";
      case 0x200:
        return "NT_386_TLS (x86 TLS information)";
      case 0x201:
        return "NT_386_IOPERM (x86 I/O permissions)";
      case 0x202:
        return "NT_X86_XSTATE (x86 XSAVE extended state)";
      case 0x300:
        return "NT_S390_HIGH_GPRS (s390 upper register halves)";
      case 0x301:
        return "NT_S390_TIMER (s390 timer register)";
      case 0x302:
        return "NT_S390_TODCMP (s390 TOD comparator register)";
      case 0x303:
        return "NT_S390_TODPREG (s390 TOD programmable register)";
      case 0x304:
        return "NT_S390_CTRS (s390 control registers)";
      case 0x305:
        return "NT_S390_PREFIX (s390 prefix register)";
      case 0x306:
        return "NT_S390_LAST_BREAK (s390 last breaking event address)";
      case 0x307:
        return "NT_S390_SYSTEM_CALL (s390 system call restart data)";
      case 0x308:
        return "NT_S390_TDB (s390 transaction diagnostic block)";
      case 0x309:
        return "NT_S390_VXRS_LOW (s390 vector registers 0-15 upper half)";
      case 0x30a:
        return "NT_S390_VXRS_HIGH (s390 vector registers 16-31)";
      case 0x400:
        return "NT_ARM_VFP (arm VFP registers)";
      case 0x401:
        return "NT_ARM_TLS (AArch TLS registers)";
      case 0x402:
        return "NT_ARM_HW_BREAK (AArch hardware breakpoint registers)";
      case 0x403:
        return "NT_ARM_HW_WATCH (AArch hardware watchpoint registers)";
      case 0x46e62b7f:
        return "NT_PRXFPREG (user_xfpregs structure)";
      case 0x46494c45:
        return "NT_FILE (mapped files)";
      case 0x53494749:
        return "NT_SIGINFO (siginfo_t data)";
    }
  } else {
    if (type == 1) return "NT_VERSION (version)";
    if (type == 2) return "NT_ARCH (architecture)";
  }
  // Types without a name in either branch end up here; type 5 in a core file gives "Unknown note
  // type: (0x00000005)".
  snprintf(buf, sizeof buf, "Unknown note type: (0x%08x)", type);
  return buf;
}

// Names for the owner GNU, whose numbers overlap the general ones: type 1 is the ABI tag here. Its
// buffer is separate from the one in note_type_name but is reused in the same way.
const char *gnu_note_type_name(uint32_t type) {
  static char buf[64];
  switch (type) {
    case 1:
      return "NT_GNU_ABI_TAG (ABI version tag)";
    case 2:
      return "NT_GNU_HWCAP (DSO-supplied software HWCAP info)";
    case 3:
      return "NT_GNU_BUILD_ID (unique build ID bitstring)";
    case 4:
      return "NT_GNU_GOLD_VERSION (gold version)";
  }
  snprintf(buf, sizeof buf, "Unknown note type: (0x%08x)", type);
  return buf;
}

// Prints the body below the heading for types 1, 3 and 4; other types, the HWCAP note among them,
// add nothing.
void decode_gnu(uint32_t type, std::span<const uint8_t> desc) {
  if (type == 3) {
    std::string line = "    Build ID: ";
    // Room for two hex digits and the closing NUL. A build ID of any length is built up byte by
    // byte, and an empty one leaves just the label.
    char buf[4];
    for (uint8_t b : desc) snprintf(buf, sizeof buf, "%02x", b), line += buf;
    outf("%s\n", line.c_str());
  } else if (type == 4) {
    // The version need not end in a NUL, so its length is found within the description and given
    // to printf as a precision, which stops it from reading further.
    size_t n = 0;
    while (n < desc.size() && desc[n]) ++n;
    outf("    Version: %.*s\n", static_cast<int>(n), reinterpret_cast<const char *>(desc.data()));
  } else if (type == 1) {
    // The tag consists of four 4-byte words. Words 0, 3, 2, 0 print as OS: Linux, ABI: 3.2.0, and
    // an OS number of 7 or more as Unknown.
    if (desc.size() < 16) {
      outf("    <corrupt GNU_ABI_TAG>\n");
      return;
    }
    vof_cursor c = cursor_of(desc);
    uint32_t os = c.u32(), major = c.u32(), minor = c.u32(), sub = c.u32();
    static constexpr const char *k_os[] = {"Linux",  "Hurd",     "Solaris", "FreeBSD",
                                           "NetBSD", "Syllable", "NaCl"};
    outf("    OS: %s, ABI: %ld.%ld.%ld\n", os < 7 ? k_os[os] : "Unknown", static_cast<long>(major),
         static_cast<long>(minor), static_cast<long>(sub));
  }
}

// Names for OpenVMS notes. Types 3, 4, 5 and 105 have a name here but no body in decode_vms, so
// they show up as a heading alone.
const char *vms_note_type_name(uint32_t type) {
  static char buf[64];
  switch (type) {
    case 1:
      return "NT_VMS_MHD (module header)";
    case 2:
      return "NT_VMS_LNM (language name)";
    case 3:
      return "NT_VMS_SRC (source files)";
    case 4:
      return "NT_VMS_TITLE";
    case 5:
      return "NT_VMS_EIDC (consistency check)";
    case 6:
      return "NT_VMS_FPMODE (FP mode)";
    case 101:
      return "NT_VMS_LINKTIME";
    case 102:
      return "NT_VMS_IMGNAM (image name)";
    case 103:
      return "NT_VMS_IMGID (image id)";
    case 104:
      return "NT_VMS_LINKID (link id)";
    case 105:
      return "NT_VMS_IMGBID (build id)";
    case 106:
      return "NT_VMS_GSTNAM (sym table name)";
    case 107:
      return "NT_VMS_ORIG_DYN";
    case 108:
      return "NT_VMS_PATCHTIME";
  }
  snprintf(buf, sizeof buf, "Unknown note type: (0x%08x)", type);
  return buf;
}

const char *netbsd_core_type_name(uint32_t type) {
  static char buf[64];
  if (type == 1) return "NetBSD procinfo structure";
  // Numbers below 32 do not depend on the machine. Returning here also keeps type - 32 below from
  // wrapping.
  if (type < 32) {
    snprintf(buf, sizeof buf, "Unknown note type: (0x%08x)", type);
    return buf;
  }
  unsigned m = fs.file_header.e_machine;
  // The machines listed number their register notes from 32, the others from 33. For machine 62,
  // type 33 is therefore PT_GETREGS, while type 32 falls through to PT_FIRSTMACH+0.
  bool first_set = m == 2 || m == 18 || m == 41 || m == 43 || m == 0x9026;
  if (type == (first_set ? 32u : 33u)) return "PT_GETREGS (reg structure)";
  if (type == (first_set ? 34u : 35u)) return "PT_GETFPREGS (fpreg structure)";
  snprintf(buf, sizeof buf, "PT_FIRSTMACH+%d", type - 32);
  return buf;
}

// A NUL-ended string of the description from `at`; what runs off its end is
// cut at the end, so nothing outside the description is read.
std::string_view desc_string(std::span<const uint8_t> desc, size_t at, bool *ended = nullptr) {
  // Cleared before the early return, so that a caller sees false unless a NUL was really found.
  if (ended) *ended = false;
  // Callers step over the NUL of the previous string without knowing whether it was there, so the
  // position may lie past the end. That yields an empty string.
  if (at >= desc.size()) return {};
  vof_cursor c = cursor_of(desc);
  c.seek(at);
  std::string_view s = c.cstr();
  // No NUL up to the end: the rest of the description is the string. The view points into the
  // description and owns nothing, so it must not outlive the data.
  if (c.failed()) return {reinterpret_cast<const char *>(desc.data()) + at, desc.size() - at};
  if (ended) *ended = true;
  return s;
}

// Writes the complete line, owner included, which is why display_notes_at prints no heading of its
// own for this owner.
void print_netbsd(uint32_t type, std::span<const uint8_t> desc) {
  if (type == 1 && desc.size() >= 4) {
    uint32_t v = cursor_of(desc).u32();
    // The version is packed in decimal digits. With a release part it prints as a letter:
    // 106010000 gives 1.6B. Without one, the patch level follows as a number: 700000100 gives
    // 7.0.1.
    if ((v / 10000) % 100)
      outf("  NetBSD\t\t0x%08lx\tIDENT %u (%u.%u%s%c)\n", static_cast<unsigned long>(desc.size()),
           v, v / 100000000, (v / 1000000) % 100, (v / 10000) % 100 > 26 ? "Z" : "",
           'A' + (v / 10000) % 26);
    else
      outf("  NetBSD\t\t0x%08lx\tIDENT %u (%u.%u.%u)\n", static_cast<unsigned long>(desc.size()), v,
           v / 100000000, (v / 1000000) % 100, (v / 100) % 100);
  } else if (type == 5) {
    std::string_view arch = desc_string(desc, 0);
    outf("  NetBSD\t0x%08lx\tMARCH <%.*s>\n", static_cast<unsigned long>(desc.size()),
         static_cast<int>(arch.size()), arch.data());
  } else {
    outf("  NetBSD\t0x%08lx\tUnknown note type: (0x%08lx)\n",
         static_cast<unsigned long>(desc.size()), static_cast<unsigned long>(type));
  }
}

// Pads to the full address width of the file class, 8 or 16 digits, so that columns line up.
void print_address(uint64_t value) {
  if (fs.is_32bit)
    outf("0x%08" PRIx64, value);
  else
    outf("0x%016" PRIx64, value);
}

// The description holds three addresses followed by three strings: provider, name and arguments.
// What can be read is printed even if the strings are damaged; the result then tells whether the
// layout was exact.
int decode_stapsdt(std::span<const uint8_t> desc) {
  unsigned w = fs.is_32bit ? 4 : 8;
  if (desc.size() < 3 * w) {
    outf("    <corrupt probe descriptor>\n");
    return 0;
  }
  vof_cursor c = cursor_of(desc);
  uint64_t location = c.uval(w), base = c.uval(w), semaphore = c.uval(w);
  size_t at = 3 * w;
  bool ended = false;
  std::string_view provider = desc_string(desc, at);
  // The added 1 steps over the NUL. If the string ran to the end, the position is now outside, and
  // desc_string gives empty strings for what follows.
  at += provider.size() + 1;
  std::string_view name = desc_string(desc, at);
  at += name.size() + 1;
  std::string_view args = desc_string(desc, at, &ended);
  outf("    Provider: %.*s\n", static_cast<int>(provider.size()), provider.data());
  outf("    Name: %.*s\n", static_cast<int>(name.size()), name.data());
  outf("    Location: ");
  print_address(location);
  outf(", Base: ");
  print_address(base);
  outf(", Semaphore: ");
  print_address(semaphore);
  outf("\n    Arguments: %.*s\n", static_cast<int>(args.size()), args.data());
  // Good only if the arguments end in a NUL that is the last byte. In a 32-bit file, provider
  // libc, name setjmp and empty arguments need 12 + 5 + 7 + 1 = 25 bytes; a 26th byte makes the
  // result 0.
  return ended && at + args.size() + 1 == desc.size() ? 1 : 0;
}

// Decodes the table of mapped files: a count and a page size, then three words per file, then all
// file names one after another. The numbers and the names are thus read from two places that
// advance side by side.
int decode_core_file_map(std::span<const uint8_t> desc) {
  unsigned w = fs.is_32bit ? 4 : 8;
  if (desc.size() < 2 * w) return outf("    Malformed note - too short for header\n"), 0;
  // A final NUL guarantees that every name found below has an end. The length test before it
  // ensures that there is a last byte to look at.
  if (desc.back() != 0) return outf("    Malformed note - does not end with \\0\n"), 0;
  vof_cursor c = cursor_of(desc);
  uint64_t count = c.uval(w), page_size = c.uval(w);
  // Dividing the space avoids the overflow that multiplying a huge count could cause. A 64-bit
  // description of 88 bytes leaves 72 after the header, so a count above 3 is refused.
  if (count > (desc.size() - 2 * w) / (3 * w))
    return outf("    Malformed note - too short for supplied file count\n"), 0;
  outf("    Page size: %" PRIu64 "\n", page_size);
  int widths[3] = {10, 12, 12};
  if (!fs.is_32bit) widths[0] = 18, widths[1] = widths[2] = 20;
  outf("    %*s%*s%*s\n", widths[0], "Start", widths[1], "End", widths[2], "Page Offset");
  // The names begin right behind the table: for 2 files in a 64-bit core, at 16 + 48 = 64.
  size_t names = 2 * w + count * 3 * w;
  for (uint64_t i = 0; i < count; ++i) {
    // The count check above covers the number table but not the names, so they may run out. Rows
    // printed up to then stay, and the result is 0.
    if (names >= desc.size()) return outf("    Malformed note - filenames end too early\n"), 0;
    uint64_t start = c.uval(w), end = c.uval(w), offset = c.uval(w);
    std::string_view file = desc_string(desc, names);
    outf("    ");
    print_address(start);
    outf("  ");
    print_address(end);
    outf("  ");
    print_address(offset);
    outf("\n        %.*s\n", static_cast<int>(file.size()), file.data());
    names += file.size() + 1;
  }
  return 1;
}

// The value counts units of 100 nanoseconds. The constant moves the starting point to 1970, and
// the division gives seconds: a value equal to the constant prints 1970-01-01T00:00:00. Fractions
// of a second are dropped.
void print_vms_time(uint64_t value) {
  int64_t seconds = (static_cast<int64_t>(value) - 35067168000000000LL) / 10000000;
  time_t when = static_cast<time_t>(seconds);
  struct tm parts;
  // A time that cannot be converted prints nothing; the caller has written the label and goes on
  // with the line end.
  if (!gmtime_r(&when, &parts)) return;
  outf("%04u-%02u-%02uT%02u:%02u:%02u", parts.tm_year + 1900u, parts.tm_mon + 1u,
       unsigned(parts.tm_mday), unsigned(parts.tm_hour), unsigned(parts.tm_min),
       unsigned(parts.tm_sec));
}

// The OpenVMS decoder; a description too short for a field shows "Invalid size".
void decode_vms(uint32_t type, std::span<const uint8_t> desc) {
  vof_cursor c = cursor_of(desc);
  // Copies the string so that it ends in a NUL, which the %s formats below rely on; a view into
  // the description need not have one.
  auto text = [&](size_t at) {
    std::string_view s = desc_string(desc, at);
    return std::string(s);
  };
  switch (type) {
    case 1: {
      // Two dates of 17 bytes each are followed by the module name at 34 and the version after it.
      if (desc.size() < 37) return void(outf("    Invalid size\n"));
      std::string module = text(34);
      // The dates have no NUL between them, so the string read from 0 may run on into the next
      // field. The precision of 17 cuts it back to the date.
      outf("    Creation date  : %.17s\n", text(0).c_str());
      outf("    Last patch date: %.17s\n", text(17).c_str());
      outf("    Module name    : %s\n", module.c_str());
      // The version starts behind the NUL of the module name: for a name of 5 characters, at 34 +
      // 5 + 1 = 40. If that lies past the end, the version is empty.
      outf("    Module version : %s\n", text(34 + module.size() + 1).c_str());
      break;
    }
    case 2:
      outf("   Language: %s\n", text(0).c_str());
      break;
    case 6:
      if (desc.size() < 8) return void(outf("    Invalid size\n"));
      outf("   Floating Point mode: 0x%016" PRIx64 "\n", c.u64());
      break;
    case 101:
      if (desc.size() < 8) return void(outf("    Invalid size\n"));
      outf("   Link time: ");
      print_vms_time(c.u64());
      outf("\n");
      break;
    case 102:
      outf("    Image name: %s\n", text(0).c_str());
      break;
    case 103:
      outf("    Image id: %s\n", text(0).c_str());
      break;
    case 104:
      outf("    Linker id: %s\n", text(0).c_str());
      break;
    case 106:
      outf("    Global symbol table name: %s\n", text(0).c_str());
      break;
    case 107: {
      // The numbers read below take 28 bytes, but the image id starts at 32, so this is the least
      // that has room for the fixed part.
      if (desc.size() < 32) return void(outf("    Invalid size\n"));
      uint32_t major = c.u32(), minor = c.u32();
      uint64_t modified = c.u64(), link_flags = c.u64();
      uint32_t header_flags = c.u32();
      outf("   Major id: %u,  minor id: %u\n", major, minor);
      outf("   Last modified  : ");
      print_vms_time(modified);
      outf("\n   Link flags  : 0x%016" PRIx64 "\n", link_flags);
      outf("   Header flags: 0x%08x\n", header_flags);
      outf("   Image id    : %s\n", text(32).c_str());
      break;
    }
    case 108:
      if (desc.size() < 8) return void(outf("    Invalid size\n"));
      outf("   Patch time: ");
      print_vms_time(c.u64());
      outf("\n");
      break;
  }
}

// Prints the notes of one area of the file. The result is 0 if the area cannot be read, if the
// walk has to stop at a corrupt note or if a decoder found damage, and 1 otherwise.
int display_notes_at(uint64_t offset, uint64_t length) {
  std::span<const uint8_t> area;
  if (!read_file_data(offset, 1, length, "notes", area)) return 0;
  outf("\nDisplaying notes found at file offset 0x%08" PRIx64 " with length 0x%08" PRIx64 ":\n",
       offset, length);
  outf("  %-20s %10s\tDescription\n", "Owner", "Data size");
  // OpenVMS files on this machine have 8-byte words in the note header and align to 8; the others
  // use 4. The header is thus 24 or 12 bytes long.
  bool vms = fs.file_header.e_machine == 50 && fs.file_header.e_ident[7] == 13;
  const unsigned word = vms ? 8 : 4, header = 3 * word;
  vof_cursor c = cursor_of(area);
  int result = 1;
  while (!c.at_end()) {
    size_t start = c.pos();
    if (c.remaining() < header) {
      quarn_warn("Corrupt note: only %d bytes remain, not enough for a full note\n",
                 static_cast<int>(c.remaining()));
      return 0;
    }
    uint64_t namesz = c.uval(word), descsz = c.uval(word), type = c.uval(word);
    size_t header_end = c.pos();
    // Rounds up to the word size, a power of two: with 4-byte words, 5 becomes 8 and 8 stays 8.
    auto padded = [&](uint64_t n) { return (n + word - 1) & ~uint64_t{word - 1}; };
    uint64_t desc_at = header_end + padded(namesz);
    // A name that is too long is treated as absent and the description is taken to start right
    // after the header, so the walk can go on. OpenVMS notes do not get this second chance and
    // fail in the next test.
    if (!vms && (namesz > area.size() || desc_at > area.size())) {
      quarn_warn("Corrupt note: name size is too big: %" PRIx64 "\n", namesz);
      namesz = 0;
      desc_at = header_end;
    }
    uint64_t next = desc_at + padded(descsz);
    // 8-byte sizes can be so large that rounding or adding wraps round to a small number. The
    // plain sizes are therefore tested too, and positions must not run backwards. Past this point
    // both name and description lie inside the area.
    if (namesz > area.size() || descsz > area.size() || desc_at > area.size() ||
        next > area.size() || next < desc_at || desc_at < header_end) {
      quarn_warn("note with invalid namesz and/or descsz found at offset 0x%zx\n", start);
      quarn_warn(" type: 0x%" PRIx64 ", namesize: 0x%08" PRIx64 ", descsize: 0x%08" PRIx64 "\n",
                 type, namesz, descsz);
      return 0;
    }
    std::string name(reinterpret_cast<const char *>(area.data()) + header_end, namesz);
    // namesz normally counts the closing NUL. Cutting at the first NUL turns the 4 bytes of GNU
    // into a 3-character string and makes the test for an empty name work.
    name = name.c_str();
    std::span<const uint8_t> desc = area.subspan(desc_at, descsz);
    // Owners are matched by their beginning, so the order of the tests matters: NetBSD-CORE must
    // come before NetBSD, which would match it as well.
    auto prefix = [&](const char *p) { return name.compare(0, strlen(p), p) == 0; };
    std::string owner = name;
    // Null means that print_netbsd writes the heading. For SPU owners it points into name, which
    // therefore must stay unchanged until the line is printed: SPU/5/mem shows owner SPU and type
    // 5/mem.
    const char *tname;
    if (name.empty())
      owner = "(NONE)", tname = note_type_name(type);
    else if (prefix("GNU"))
      tname = gnu_note_type_name(type);
    else if (prefix("NetBSD-CORE"))
      tname = netbsd_core_type_name(type);
    else if (prefix("NetBSD"))
      tname = nullptr;
    else if (prefix("SPU/"))
      owner = "SPU", tname = name.c_str() + 4;
    else if (prefix("IPF/VMS"))
      tname = vms_note_type_name(type);
    else if (prefix("stapsdt")) {
      static char buf[64];
      if (type == 3)
        tname = "NT_STAPSDT (SystemTap probe descriptors)";
      else
        snprintf(buf, sizeof buf, "Unknown note type: (0x%08x)", static_cast<unsigned>(type)),
            tname = buf;
    } else
      tname = note_type_name(type);
    if (tname)
      outf("  %-20s 0x%08" PRIx64 "\t%s\n", owner.c_str(), descsz, tname);
    else
      print_netbsd(type, desc);
    // The heading is out, now the body. Owners without a decoder have none. &= remembers a failure
    // while the later notes are still shown.
    if (!name.empty()) {
      if (prefix("IPF/VMS"))
        decode_vms(type, desc);
      else if (prefix("GNU"))
        decode_gnu(type, desc);
      else if (prefix("stapsdt"))
        result &= decode_stapsdt(desc);
      else if (prefix("CORE") && type == 0x46494c45)
        result &= decode_core_file_map(desc);
    }
    // Moves to the next note by the computed position, whatever the decoders did. It lies at least
    // one header past the start, so the loop always gets on.
    c.seek(next);
  }
  return result;
}

// The Renesas V850 information sections: one 4-byte value per note.
void display_v850_notes(const section_header &sec) {
  std::span<const uint8_t> area;
  if (!read_file_data(sec.sh_offset, 1, sec.sh_size, "v850 notes", area)) return;
  outf("\nDisplaying contents of Renesas V850 notes section at offset 0x%" PRIx64
       " with length 0x%" PRIx64 ":\n",
       sec.sh_offset, sec.sh_size);
  struct v850_type {
    const char *text, *one, *two;
  };
  // Ordered by note type, starting with type 1. The two texts belong to the values 1 and 2; a null
  // second text means that 2 has no meaning for that type.
  static constexpr v850_type k_types[] = {{"Alignment of 8-byte objects", "4-byte", "8-byte"},
                                          {"Sizeof double and long double", "4-bytes", "8-bytes"},
                                          {"Type of FPU support needed", "FPU-2.0", "FPU-3.0"},
                                          {"Use of SIMD instructions", "yes", nullptr},
                                          {"Use of cache", "yes", nullptr},
                                          {"Use of MMU", "yes", nullptr}};
  vof_cursor c = cursor_of(area);
  // Ensures that the 12-byte header can be read. A remainder of 13 bytes or less ends the walk
  // without a message.
  while (c.remaining() > 13) {
    size_t start = c.pos();
    uint64_t namesz = c.u32(), descsz = c.u32(), type = c.u32();
    size_t header_end = c.pos();
    // The sizes are 32-bit values held in 64 bits, so rounding up to 4 and adding cannot wrap, and
    // the checks below need no test for that.
    uint64_t desc_at = header_end + ((namesz + 3) & ~uint64_t{3});
    // As in display_notes_at, an oversized name is dropped and the description is assumed to
    // follow the header. A bad description size, in contrast, ends the section, as the next note
    // cannot be found.
    if (namesz > area.size() || desc_at > area.size()) {
      quarn_warn("Corrupt note: name size is too big: %" PRIx64 "\n", namesz);
      namesz = 0;
      desc_at = header_end;
    }
    uint64_t next = desc_at + ((descsz + 3) & ~uint64_t{3});
    if (descsz > area.size() || next > area.size()) {
      quarn_warn("corrupt descsz found in note at offset 0x%zx\n", start);
      quarn_warn(" type: 0x%" PRIx64 ", namesize: 0x%" PRIx64 ", descsize: 0x%" PRIx64 "\n", type,
                 namesz, descsz);
      return;
    }
    if (header_end + namesz > area.size()) {
      quarn_warn("corrupt namesz found in note at offset 0x%zx\n", start);
      quarn_warn(" type: 0x%" PRIx64 ", namesize: 0x%" PRIx64 ", descsize: 0x%" PRIx64 "\n", type,
                 namesz, descsz);
      return;
    }
    // Types count from 1 and the table from 0. An unknown type keeps a null pointer, and its value
    // is still examined below.
    const v850_type *known = type >= 1 && type <= 6 ? &k_types[type - 1] : nullptr;
    if (known)
      outf("  %s: ", known->text);
    else
      outf("  Unknown note type: (0x%08x): ", static_cast<unsigned>(type));
    // The value is read only from a description of exactly 4 bytes. Another size is reported, and
    // the walk continues, since the position of the next note is already known to be valid.
    if (descsz != 4) {
      outf("<corrupt sizes: namesz: %" PRIx64 ", descsz: %" PRIx64 ">\n", namesz, descsz);
    } else {
      vof_cursor d = cursor_of(area.subspan(desc_at, 4));
      uint32_t value = d.u32();
      // Zero means "not set" for unknown types too. Type 1 with value 2 prints 8-byte, while type
      // 4 with value 2 has no second text and ends up as an unknown value.
      if (value == 0)
        outf("not set\n");
      else if (known && value == 1)
        outf("%s\n", known->one);
      else if (known && value == 2 && known->two)
        outf("%s\n", known->two);
      else
        outf("unknown value: %x\n<corrupt sizes: namesz: %" PRIx64 ", descsz: %" PRIx64 ">\n",
             value, namesz, descsz);
    }
    c.seek(next);
  }
}

// Goes through all note segments even after a failure. An empty one makes the result 0 but prints
// nothing. The program headers have to be read before the loop can use them.
int display_note_segments() {
  if (!read_program_headers()) return 0;
  int result = 1;
  for (const segment_header &p : fs.program_headers) {
    if (p.p_type != 4) continue;
    if (p.p_filesz == 0)
      result = 0;
    else
      result &= display_notes_at(p.p_offset, p.p_filesz);
  }
  return result;
}
}  // namespace

void display_notes() {
  // Core files (e_type 4) are shown by their segments, even if they have sections.
  if (fs.file_header.e_type == 4) {
    if (fs.file_header.e_phnum)
      display_note_segments();
    else
      outf("No note segments present in the core file.\n");
    return;
  }
  if (fs.section_headers.empty()) {
    display_note_segments();
    return;
  }
  // Records that a note section exists, not that it held anything: an empty one also prevents the
  // fallback to segments, which would show the same notes again in files that have both.
  bool any = false;
  unsigned m = fs.file_header.e_machine;
  // The special section type is recognised on these three machines; elsewhere a section with that
  // number is passed over.
  bool v850 = m == 36 || m == 87 || m == 0x9080;
  for (const section_header &s : fs.section_headers) {
    if (s.sh_type == 7) {
      any = true;
      if (s.sh_size) display_notes_at(s.sh_offset, s.sh_size);
    } else if (v850 && s.sh_type == 0xa0000000) {
      any = true;
      if (s.sh_size) display_v850_notes(s);
    }
  }
  if (!any) display_note_segments();
}
