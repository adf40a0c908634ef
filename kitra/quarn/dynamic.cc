// The dynamic section (-d), and the reports not yet decoded here (unwind
// tables of other machines, version sections, build attributes), which say
// so rather than print nothing.
#include <cinttypes>
#include <cstdio>

#include "quarn/quarn.h"

int display_dynamic_section() {
  if (fs.dynamic_size == 0) {
    if (opts.show_dynamic) outf("\nThere is no dynamic section in this file.\n");
    return 1;
  }
  unsigned w = fs.is_32bit ? 4 : 8;
  std::span<const uint8_t> raw;
  if (!read_file_data(fs.dynamic_offset, 1, fs.dynamic_size, "dynamic section", raw)) return 0;
  vof_cursor c = cursor_of(raw);
  while (c.has(2 * w)) {
    uint64_t tag = c.uval(w), value = c.uval(w);
    fs.dynamic_entries.emplace_back(tag, value);
    if (tag < 32) fs.dynamic_info[tag] = value;
    if (tag == 0) break;
  }
  if (!opts.show_dynamic) return 1;
  outf("\nDynamic section at offset 0x%" PRIx64 " contains %zu entries:\n", fs.dynamic_offset,
       fs.dynamic_entries.size());
  outf("  Tag        Type                         Name/Value\n");
  for (auto [tag, value] : fs.dynamic_entries) {
    outf(" ");
    print_value(tag, value_full_hex);
    outf(" (0x%" PRIx64 ")\n", value);
  }
  return 1;
}

void display_unwind() {
  outf("\nThe decoding of unwind sections for machine type %s is not currently supported.\n",
       machine_name(fs.file_header.e_machine));
}

void display_version_sections() {}

void display_arch_specific() {
  if (fs.file_header.e_machine != 2 && fs.file_header.e_machine != 18 && fs.file_header.e_machine != 43)
    return;
  const section_header *sec = nullptr;
  for (const section_header &s : fs.section_headers)
    if (s.sh_type == 0x6ffffff5) sec = &s;
  if (!sec) return;
  std::span<const uint8_t> raw;
  if (!read_file_data(sec->sh_offset, 1, sec->sh_size, "attributes", raw)) return;
  vof_cursor c = cursor_of(raw);
  if (c.u8() != 'A') {
    outf("Unknown attributes version '%c'(%d) - expecting 'A'\n", raw[0], raw[0]);
    return;
  }
  while (c.has(4) && !c.failed()) {
    size_t start = c.pos();
    uint32_t len = c.u32();
    if (len < 4 || len - 4 > c.remaining()) break;
    vof_cursor sect = c.window(start + 4, len - 4);
    c.seek(start + len);
    std::string_view vendor = sect.cstr();
    outf("Attribute Section: %.*s\n", static_cast<int>(vendor.size()), vendor.data());
    while (sect.has(5)) {
      size_t sub_start = sect.pos();
      uint8_t tag = sect.u8();
      uint32_t sub_len = sect.u32();
      if (sub_len < 5 || sub_len - 5 > sect.remaining()) break;
      vof_cursor body = sect.window(sub_start + 5, sub_len - 5);
      sect.seek(sub_start + sub_len);
      if (tag != 1) continue;
      outf("File Attributes\n");
      while (!body.at_end() && body.ok()) {
        uint64_t t = body.uleb();
        if (t == 4 || t == 8) {
          uint64_t mask = body.uleb();
          outf(t == 4 ? "  Tag_GNU_Sparc_HWCAPS: " : "  Tag_GNU_Sparc_HWCAPS2: ");
          struct cap { uint32_t bit; const char *hw, *hw2; };
          static constexpr cap k_caps[] = {
              {0x1, "mul32", "fjathplus"}, {0x2, "div32", "vis3b"}, {0x4, "fsmuld", "adp"},
              {0x8, "v8plus", "sparc5"}, {0x10, "popc", "mwait"}, {0x20, "vis", "xmpmul"},
              {0x40, "vis2", "xmont2"}, {0x80, "ASIBlkInit", "nsec"}, {0x100, "fmaf", nullptr},
              {0x400, "vis3", nullptr}, {0x800, "hpc", nullptr}, {0x1000, "random", "fjathhpc"},
              {0x2000, "trans", "fjdes"}, {0x4000, "fjfmau", nullptr}, {0x8000, "ima", nullptr},
              {0x10000, "cspare", "fjaes"}};
          if (mask == 0) outf("0");
          bool first = true;
          for (const cap &k : k_caps) {
            const char *n = t == 4 ? k.hw : k.hw2;
            if (n && (mask & k.bit)) outf("%s%s", first ? "" : "|", n), first = false;
          }
          outf("\n");
        } else if (t & 1) {
          std::string_view s = body.cstr();
          outf("  Tag_unknown_%d: \"%.*s\"\n", static_cast<int>(t), static_cast<int>(s.size()), s.data());
        } else {
          outf("  Tag_unknown_%d: %" PRIu64 "\n", static_cast<int>(t), body.uleb());
        }
      }
    }
  }
}
