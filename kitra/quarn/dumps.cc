// Section dumps: hex (-x), string (-p) and relocated (-R) dumps of sections
// chosen by number or name, and the debug-section requests.
#include <zlib.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "quarn/quarn.h"

namespace {
// The contents of a dump: a view of the file, or the inflated copy.
struct section_bytes {
  // Points either at the file's data or into the vector below. A copy of this struct would still
  // view the original's buffer, so the dump functions keep it as a local.
  std::span<const uint8_t> view;
  std::vector<uint8_t> inflated;
};
// Type 8 sections occupy no file space, so their offset and size must not be used for a read.
bool section_contents(const section_header &s, std::span<const uint8_t> &out) {
  if (s.sh_size == 0 || s.sh_type == 8) {
    outf("\nSection '%s' has no data to dump.\n", section_display_name(&s));
    return false;
  }
  return read_file_data(s.sh_offset, 1, s.sh_size, "section contents", out);
}

// A relocation section names its target in sh_info. Empty ones, and ones whose target or symbol
// table index is outside e_shnum, do not count.
bool has_relocations_against(size_t index) {
  for (const section_header &r : fs.section_headers)
    if ((r.sh_type == 4 || r.sh_type == 9) && r.sh_size != 0 && r.sh_info == index &&
        r.sh_info < fs.file_header.e_shnum && r.sh_link < fs.file_header.e_shnum)
      return true;
  return false;
}

// With -z: false when the section's compression is refused (the dump is
// skipped); otherwise the bytes become the inflated ones when inflating works,
// and stay as read when it does not.
bool maybe_decompress(const section_header &s, section_bytes &b) {
  if (!opts.decompress) return true;
  std::span<const uint8_t> stream;
  uint64_t size = 0;
  if (s.sh_flags & 0x800) {
    uint32_t type = 0;
    uint64_t align = 0;
    size_t header = read_compression_header(b.view, type, size, align);
    if (header == 0) {
      quarn_warn("compressed section '%s' is corrupted\n", section_display_name(&s));
      return false;
    }
    if (type != 1) {
      quarn_warn("section '%s' has unsupported compress type: %d\n", section_display_name(&s),
                 static_cast<int>(type));
      return false;
    }
    // Our own writer records the contents' alignment here, which may differ
    // from sh_addralign: any power of two is accepted.
    if (align == 0 || (align & (align - 1)) != 0) {
      quarn_warn("compressed section '%s' is corrupted\n", section_display_name(&s));
      return false;
    }
    stream = b.view.subspan(header);
  } else if (b.view.size() > 12 && std::equal(b.view.begin(), b.view.begin() + 5,
                                              reinterpret_cast<const uint8_t *>("ZLIB"))) {
    // The older layout: the letters ZLIB, an 8-byte big-endian size, then the stream from byte 12.
    // The five bytes compared include the literal's terminator, so the top byte of the size must
    // be zero, which keeps plain text starting with ZLIB from matching.
    vof_cursor c(b.view, true);
    c.seek(4);
    size = c.uval(8);
    stream = b.view.subspan(12);
  }
  // Size 0 is the ordinary case of a section that is not compressed. When inflating fails below,
  // the view still covers the whole section, header included.
  if (size == 0) return true;
  if (decompress_section_data(stream, size, b.inflated)) b.view = b.inflated;
  return true;
}

void hex_dump(size_t index, bool relocate) {
  const section_header &s = fs.section_headers[index];
  section_bytes contents;
  if (!section_contents(s, contents.view)) return;
  outf("\nHex dump of section '%s':\n", section_display_name(&s));
  if (!maybe_decompress(s, contents)) return;
  if (relocate) {
    // Relocations are written into the bytes, and the view may be the read-only file data, so a
    // private copy is made unless inflating already gave one.
    if (contents.inflated.empty())
      contents.inflated.assign(contents.view.begin(), contents.view.end());
    // Has to follow decompression, since relocation offsets count bytes of the uncompressed
    // contents.
    apply_debug_relocations(s, contents.inflated, nullptr);
    contents.view = contents.inflated;
  }
  std::span<const uint8_t> bytes = contents.view;
  if (!relocate && has_relocations_against(index))
    outf(
        " NOTE: This section has relocations against it, but these have NOT been applied to this "
        "dump.\n");
  uint64_t addr = s.sh_addr;
  for (size_t at = 0; at < bytes.size(); at += 16) {
    size_t n = std::min<size_t>(16, bytes.size() - at);
    std::string line;
    char buf[32];
    snprintf(buf, sizeof buf, "  0x%8.8" PRIx64 " ", addr);
    line += buf;
    // Runs over all 16 cells so the text column lines up. For 20 bytes the second line has n = 4:
    // four cells of hex, then twelve of two blanks.
    for (size_t j = 0; j < 16; ++j) {
      if (j < n)
        snprintf(buf, sizeof buf, "%2.2x", bytes[at + j]), line += buf;
      else
        line += "  ";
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
  section_bytes contents;
  if (!section_contents(s, contents.view)) return;
  outf("\nString dump of section '%s':\n", section_display_name(&s));
  if (!maybe_decompress(s, contents)) return;
  std::span<const uint8_t> bytes = contents.view;
  if (has_relocations_against(index))
    outf(
        "  Note: This section has relocations against it, but these have NOT been applied to this "
        "dump.\n");
  bool any = false;
  for (size_t at = 0; at < bytes.size();) {
    uint8_t b = bytes[at];
    // Only the start of a string must be printable; from there it runs to the next zero byte or
    // the end. Bytes 01 61 62 09 63 00 give one string at offset 1 that includes the 09.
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

}  // namespace

size_t read_compression_header(std::span<const uint8_t> bytes, uint32_t &type, uint64_t &size,
                               uint64_t &align) {
  vof_cursor c = cursor_of(bytes);
  type = c.u32();
  if (fs.is_32bit) {
    size = c.u32();
    align = c.u32();
  } else {
    // The 64-bit header has a reserved word after the type; skipping it puts the cursor on the
    // size at byte 8.
    c.u32();
    size = c.u64();
    align = c.u64();
  }
  // One check covers all the reads above; 0 tells the caller that the header was cut short.
  if (c.failed()) return 0;
  return fs.is_32bit ? 12 : 24;
}

bool decompress_section_data(std::span<const uint8_t> stream, uint64_t size,
                             std::vector<uint8_t> &out) {
  // The stated size drives the allocation: zlib cannot expand more than about
  // 1032:1, so a larger claim is a corrupt header, not a reason to allocate.
  if (size > (stream.size() + 64) * 1100 || size > (uint64_t{1} << 32)) return false;
  // Inflated into a separate buffer, so out keeps its old contents on failure. The limit above
  // lets a 100-byte stream claim at most 164 * 1100 = 180400 bytes.
  std::vector<uint8_t> buffer(size);
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = const_cast<Bytef *>(stream.data());
  z.avail_in = static_cast<uInt>(std::min<size_t>(stream.size(), UINT32_MAX));
  z.next_out = buffer.data();
  z.avail_out = static_cast<uInt>(size);
  bool good = true;
  // Several streams written one after another fill one output.
  while (z.avail_in > 0) {
    // Each stream must end within the remaining output; trailing bytes that are no stream fail the
    // whole call. inflateReset keeps the input and output positions, so the next stream continues
    // where this one stopped.
    if (inflate(&z, Z_FINISH) != Z_STREAM_END) {
      good = false;
      break;
    }
    if (inflateReset(&z) != Z_OK) {
      good = false;
      break;
    }
  }
  // The output must be filled exactly: a stated 100 bytes with 90 produced leaves avail_out at 10
  // and is refused.
  if (inflateEnd(&z) != Z_OK || z.avail_out != 0) good = false;
  if (good) out = std::move(buffer);
  return good;
}

void process_section_dumps() {
  // Names become numbers before the dump loop, and sections sharing a name are all requested.
  for (const named_dump_request &req : named_dump_requests) {
    bool any = false;
    for (size_t i = 0; i < fs.section_headers.size(); ++i)
      if (section_name(&fs.section_headers[i]) == req.name) {
        request_dump_by_number(i, req.bits);
        any = true;
      }
    if (!any)
      quarn_warn("Section '%s' was not dumped because it does not exist!\n", req.name.c_str());
  }
  size_t limit = std::min<size_t>(fs.section_headers.size(), dump_sects.size());
  // The bits are independent, so one section can be dumped in several forms, in this fixed order.
  for (size_t i = 0; i < limit; ++i) {
    uint8_t bits = dump_sects[i];
    if (bits & dump_hex) hex_dump(i, false);
    if (bits & dump_relocated) hex_dump(i, true);
    if (bits & dump_strings) string_dump(i);
    if (bits & dump_debug) display_debug_section(i);
  }
  for (size_t i = fs.file_header.e_shnum; i < dump_sects.size(); ++i)
    if (dump_sects[i])
      quarn_warn("Section %d was not dumped because it does not exist!\n", static_cast<int>(i));
}
