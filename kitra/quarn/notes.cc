// Notes (-n): note sections, or the PT_NOTE segments of core files and of
// files without note sections, with the GNU and core-file decoders.
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "quarn/quarn.h"

namespace {
const char *note_type_name(uint32_t type) {
  static char buf[64];
  if (fs.file_header.e_type == 4) {
    switch (type) {
      case 1: return "NT_PRSTATUS (prstatus structure)";
      case 2: return "NT_FPREGSET (floating point registers)";
      case 3: return "NT_PRPSINFO (prpsinfo structure)";
      case 4: return "NT_TASKSTRUCT (task structure)";
      case 6: return "NT_AUXV (auxiliary vector)";
      case 10: return "NT_PSTATUS (pstatus structure)";
      case 12: return "NT_FPREGS (floating point registers)";
      case 13: return "NT_PSINFO (psinfo structure)";
      case 16: return "NT_LWPSTATUS (lwpstatus_t structure)";
      case 17: return "NT_LWPSINFO (lwpsinfo_t structure)";
      case 18: return "NT_WIN32PSTATUS (win32_pstatus structure)";
      case 0x46494c45: return "NT_FILE (mapped files)";
      case 0x53494749: return "NT_SIGINFO (siginfo_t data)";
    }
  } else {
    if (type == 1) return "NT_VERSION (version)";
    if (type == 2) return "NT_ARCH (architecture)";
  }
  snprintf(buf, sizeof buf, "Unknown note type: (0x%08x)", type);
  return buf;
}

const char *gnu_note_type_name(uint32_t type) {
  static char buf[64];
  switch (type) {
    case 1: return "NT_GNU_ABI_TAG (ABI version tag)";
    case 2: return "NT_GNU_HWCAP (DSO-supplied software HWCAP info)";
    case 3: return "NT_GNU_BUILD_ID (unique build ID bitstring)";
    case 4: return "NT_GNU_GOLD_VERSION (gold version)";
  }
  snprintf(buf, sizeof buf, "Unknown note type: (0x%08x)", type);
  return buf;
}

void decode_gnu(uint32_t type, std::span<const uint8_t> desc) {
  if (type == 3) {
    std::string line = "    Build ID: ";
    char buf[4];
    for (uint8_t b : desc) snprintf(buf, sizeof buf, "%02x", b), line += buf;
    outf("%s\n", line.c_str());
  } else if (type == 4) {
    size_t n = 0;
    while (n < desc.size() && desc[n]) ++n;
    outf("    Version: %.*s\n", static_cast<int>(n), reinterpret_cast<const char *>(desc.data()));
  } else if (type == 1) {
    if (desc.size() < 16) {
      outf("    <corrupt GNU_ABI_TAG>\n");
      return;
    }
    vof_cursor c = cursor_of(desc);
    uint32_t os = c.u32(), major = c.u32(), minor = c.u32(), sub = c.u32();
    static constexpr const char *k_os[] = {"Linux", "Hurd", "Solaris", "FreeBSD", "NetBSD", "Syllable", "NaCl"};
    outf("    OS: %s, ABI: %ld.%ld.%ld\n", os < 7 ? k_os[os] : "Unknown", static_cast<long>(major),
         static_cast<long>(minor), static_cast<long>(sub));
  }
}

int display_notes_at(uint64_t offset, uint64_t length) {
  std::span<const uint8_t> area;
  if (!read_file_data(offset, 1, length, "notes", area)) return 0;
  outf("\nDisplaying notes found at file offset 0x%08" PRIx64 " with length 0x%08" PRIx64 ":\n", offset, length);
  outf("  %-20s %10s\tDescription\n", "Owner", "Data size");
  vof_cursor c = cursor_of(area);
  int result = 1;
  while (!c.at_end()) {
    size_t start = c.pos();
    if (c.remaining() < 12) {
      warn("Corrupt note: only %d bytes remain, not enough for a full note\n", static_cast<int>(c.remaining()));
      return 0;
    }
    uint64_t namesz = c.u32(), descsz = c.u32(), type = c.u32();
    size_t header_end = c.pos();
    uint64_t desc_at = header_end + ((namesz + 3) & ~uint64_t{3});
    if (desc_at > area.size()) {
      warn("Corrupt note: name size is too big: %" PRIx64 "\n", namesz);
      namesz = 0;
      desc_at = header_end;
    }
    uint64_t next = desc_at + ((descsz + 3) & ~uint64_t{3});
    if (descsz > area.size() || next > area.size() || next < desc_at) {
      warn("note with invalid namesz and/or descsz found at offset 0x%zx\n", start);
      warn(" type: 0x%" PRIx64 ", namesize: 0x%08" PRIx64 ", descsize: 0x%08" PRIx64 "\n", type, namesz, descsz);
      return 0;
    }
    std::string name(reinterpret_cast<const char *>(area.data()) + header_end, namesz);
    name = name.c_str();
    std::span<const uint8_t> desc = area.subspan(desc_at, descsz);
    const char *owner = name.c_str();
    const char *tname;
    auto prefix = [&](const char *p) { return name.compare(0, strlen(p), p) == 0; };
    if (name.empty()) owner = "(NONE)", tname = note_type_name(type);
    else if (prefix("GNU")) tname = gnu_note_type_name(type);
    else tname = note_type_name(type);
    outf("  %-20s 0x%08" PRIx64 "\t%s\n", owner, descsz, tname);
    if (prefix("GNU") && !name.empty()) decode_gnu(type, desc);
    c.seek(next);
  }
  return result;
}

void display_note_segments() {
  if (!read_program_headers()) return;
  for (const segment_header &p : fs.program_headers)
    if (p.p_type == 4 && p.p_filesz) display_notes_at(p.p_offset, p.p_filesz);
}
}  // namespace

void display_notes() {
  if (fs.file_header.e_type == 4) {
    if (fs.file_header.e_phnum) display_note_segments();
    else outf("No note segments present in the core file.\n");
    return;
  }
  if (fs.section_headers.empty()) {
    display_note_segments();
    return;
  }
  bool any = false;
  for (const section_header &s : fs.section_headers) {
    if (s.sh_type != 7) continue;
    any = true;
    if (s.sh_size) display_notes_at(s.sh_offset, s.sh_size);
  }
  if (!any) display_note_segments();
}
