// Section dumps: hex (-x), string (-p) and relocated (-R) dumps of sections
// chosen by number or name, and the debug-section requests.
#include <cinttypes>
#include <cstdio>

#include "quarn/quarn.h"

namespace {
bool section_contents(const section_header &s, std::span<const uint8_t> &out) {
  if (s.sh_size == 0 || s.sh_type == 8) {
    outf("\nSection '%s' has no data to dump.\n", section_display_name(&s));
    return false;
  }
  return read_file_data(s.sh_offset, 1, s.sh_size, "section contents", out);
}

bool has_relocations_against(size_t index) {
  for (const section_header &r : fs.section_headers)
    if ((r.sh_type == 4 || r.sh_type == 9) && r.sh_size != 0 && r.sh_info == index &&
        r.sh_info < fs.file_header.e_shnum && r.sh_link < fs.file_header.e_shnum)
      return true;
  return false;
}

void hex_dump(size_t index, bool relocate) {
  const section_header &s = fs.section_headers[index];
  std::span<const uint8_t> bytes;
  if (!section_contents(s, bytes)) return;
  outf("\nHex dump of section '%s':\n", section_display_name(&s));
  if (!relocate && has_relocations_against(index))
    outf(" NOTE: This section has relocations against it, but these have NOT been applied to this dump.\n");
  uint64_t addr = s.sh_addr;
  for (size_t at = 0; at < bytes.size(); at += 16) {
    size_t n = std::min<size_t>(16, bytes.size() - at);
    std::string line;
    char buf[32];
    snprintf(buf, sizeof buf, "  0x%8.8" PRIx64 " ", addr);
    line += buf;
    for (size_t j = 0; j < 16; ++j) {
      if (j < n) snprintf(buf, sizeof buf, "%2.2x", bytes[at + j]), line += buf;
      else line += "  ";
      if ((j & 3) == 3) line += ' ';
    }
    for (size_t j = 0; j < n; ++j) {
      uint8_t b = bytes[at + j];
      line += (b >= 0x20 && b < 0x7f) ? static_cast<char>(b) : '.';
    }
    line += '\n';
    out_text(line);
    addr += n;
  }
  outf("\n");
}

void string_dump(size_t index) {
  const section_header &s = fs.section_headers[index];
  std::span<const uint8_t> bytes;
  if (!section_contents(s, bytes)) return;
  outf("\nString dump of section '%s':\n", section_display_name(&s));
  if (has_relocations_against(index))
    outf("  Note: This section has relocations against it, but these have NOT been applied to this dump.\n");
  bool any = false;
  for (size_t at = 0; at < bytes.size();) {
    uint8_t b = bytes[at];
    if (b < 0x20 || b >= 0x7f) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < bytes.size() && bytes[end] != 0) ++end;
    outf("  [%6zx]  ", at);
    print_symbol(static_cast<int>(std::min<size_t>(bytes.size() - at, 0x7fffffff)),
                 std::string_view(reinterpret_cast<const char *>(bytes.data()) + at, end - at));
    outf("\n");
    any = true;
    at = end;
  }
  if (!any) outf("  No strings found in this section.");
  outf("\n");
}

void debug_dump(size_t index) {
  const section_header &s = fs.section_headers[index];
  if (s.sh_size == 0) {
    outf("\nSection '%s' has no debugging data.\n", section_display_name(&s));
    return;
  }
  if (s.sh_type == 8) {
    outf("section '%s' has the NOBITS type - its contents are unreliable.\n", section_display_name(&s));
    return;
  }
  // The DWARF display is shared with vexil and not linked in yet.
  outf("Unrecognized debug section: %s\n", section_display_name(&s));
}
}  // namespace

void process_section_dumps() {
  for (const named_dump_request &req : named_dump_requests) {
    bool any = false;
    for (size_t i = 0; i < fs.section_headers.size(); ++i)
      if (section_name(&fs.section_headers[i]) == req.name) {
        request_dump_by_number(i, req.bits);
        any = true;
      }
    if (!any) warn("Section '%s' was not dumped because it does not exist!\n", req.name.c_str());
  }
  size_t limit = std::min<size_t>(fs.section_headers.size(), dump_sects.size());
  for (size_t i = 0; i < limit; ++i) {
    uint8_t bits = dump_sects[i];
    if (bits & dump_hex) hex_dump(i, false);
    if (bits & dump_relocated) hex_dump(i, true);
    if (bits & dump_strings) string_dump(i);
    if (bits & dump_debug) debug_dump(i);
  }
  for (size_t i = fs.file_header.e_shnum; i < dump_sects.size(); ++i)
    if (dump_sects[i]) warn("Section %d was not dumped because it does not exist!\n", static_cast<int>(i));
}
