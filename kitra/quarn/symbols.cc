// Symbol tables (-s, --dyn-syms): reading symbol sections into host records
// and listing them, with the symbol type, binding, visibility and section
// index texts that other reports share.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "quarn/quarn.h"

// Turns the raw entries of a symbol section into uniform records and prints them as a table, with
// small text functions for the coded columns. process_symbol_tables chooses between the listing
// through the hash tables and the walk over sections; the walk calls read_symbols, which empties
// its output first, so a failed read leaves no records behind. The file class, file header and
// section headers come from the shared fs and must be loaded before. Several text functions format
// into a static buffer of their own, so a result has to be used before the same function is called
// again.
bool read_symbols(const section_header &sec, std::vector<symbol_record> &out) {
  out.clear();
  if (sec.sh_size == 0) return false;
  // A zero entry size would divide by zero below, and one larger than the section would give a
  // count of zero.
  if (sec.sh_entsize == 0 || sec.sh_entsize > sec.sh_size) {
    quarn_error("Section %s has an invalid sh_entsize of 0x%" PRIx64 "\n",
                section_display_name(&sec), sec.sh_entsize);
    return false;
  }
  if (sec.sh_size > fs.file_size) {
    quarn_error("Section %s has an invalid sh_size of 0x%" PRIx64 "\n", section_display_name(&sec),
                sec.sh_size);
    return false;
  }
  unsigned entry = fs.is_32bit ? 16 : 24;
  uint64_t count = sec.sh_size / sec.sh_entsize;
  // Rejects entries shorter than a real symbol. In a 32-bit file sh_size 48 with sh_entsize 8
  // gives a count of 6, and 6 * 16 = 96 exceeds 49. A larger sh_entsize passes and serves as the
  // stride; the division drops a partial entry at the end.
  if (count * entry > sec.sh_size + 1) {
    quarn_error("Size (0x%" PRIx64 ") of section %s is not a multiple of its sh_entsize (0x%" PRIx64
                ")\n",
                sec.sh_size, section_display_name(&sec), sec.sh_entsize);
    return false;
  }
  std::span<const uint8_t> raw;
  if (!read_file_data(sec.sh_offset, 1, sec.sh_size, "symbols", raw)) return false;
  // The dynamic-section reader passes a header of its own, outside the table.
  size_t index = SIZE_MAX;
  // std::less orders pointers into different objects too, where the built-in comparison gives no
  // guaranteed result.
  std::less<const section_header *> before;
  if (!fs.section_headers.empty() && !before(&sec, fs.section_headers.data()) &&
      before(&sec, fs.section_headers.data() + fs.section_headers.size()))
    index = static_cast<size_t>(&sec - fs.section_headers.data());
  std::span<const uint8_t> shndx;
  for (const section_header &x : fs.symtab_index_sections) {
    if (x.sh_link != index) continue;
    if (!read_file_data(x.sh_offset, 1, x.sh_size, "symbol table section indicies", shndx))
      return false;
    // The index section holds one 4-byte word per symbol, in symbol order; fewer words than
    // symbols reject the whole table.
    if (x.sh_size / 4 < count) {
      quarn_error("Index section %s has an sh_size of 0x%" PRIx64 " - expected 0x%" PRIx64 "\n",
                  section_display_name(&x), x.sh_size, sec.sh_size);
      return false;
    }
  }
  out.resize(count);
  vof_cursor c = cursor_of(raw);
  for (uint64_t i = 0; i < count; ++i) {
    // Seeking by sh_entsize, not by the bytes read, keeps the cursor aligned when entries are
    // longer than the fields taken here.
    c.seek(i * sec.sh_entsize);
    symbol_record &s = out[i];
    s.st_name = c.u32();
    // The classes order their fields differently: value and size precede st_info in 32-bit entries
    // but follow st_shndx in 64-bit ones.
    if (fs.is_32bit) {
      s.st_value = c.u32(), s.st_size = c.u32(), s.st_info = c.u8(), s.st_other = c.u8();
      s.st_shndx = c.u16();
    } else {
      s.st_info = c.u8(), s.st_other = c.u8(), s.st_shndx = c.u16();
      s.st_value = c.u64(), s.st_size = c.u64();
    }
    // 0xffff says that the real section index stands in the separate index table, at the same
    // symbol number. If no word can be read there, the index becomes 0xffffffff.
    if (s.st_shndx == 0xffff) {
      vof_cursor x = cursor_of(shndx);
      x.seek(i * 4);
      uint32_t v = x.u32();
      s.st_shndx = x.ok() && !shndx.empty() ? v : 0xffffffffu;
    } else if (s.st_shndx >= 0xff00) {
      // Moves reserved 16-bit values to the top of the 32-bit range, 0xfff1 to 0xfffffff1 for
      // example, so that they differ from a real section 0xfff1 taken from the index table.
      // section_index_text expects this form.
      s.st_shndx += 0xffff0000u;
    }
  }
  return true;
}

const char *symbol_type_name(unsigned type) {
  static char buf[32];
  unsigned m = fs.file_header.e_machine, osabi = fs.file_header.e_ident[7];
  static constexpr const char *k_names[] = {"NOTYPE", "OBJECT", "FUNC",  "SECTION", "FILE",
                                            "COMMON", "TLS",    nullptr, "RELC",    "SRELC"};
  // The table is indexed by type number; the null at 7 lets that type fall through to the unknown
  // text.
  if (type < 10 && k_names[type]) return k_names[type];
  if (type >= 10 && type <= 12) {
    if (m == 15 && type == 11) return "HP_OPAQUE";
    if (m == 15 && type == 12) return "HP_STUB";
    // Type 10 has this name under OS ABI 0, 3 or 9; under others its number is printed.
    if (type == 10 && (osabi == 0 || osabi == 3 || osabi == 9)) return "IFUNC";
    snprintf(buf, sizeof buf, "<OS specific>: %d", type);
    return buf;
  }
  if (type >= 13 && type <= 15) {
    if (type == 13 && m == 40) return "THUMB_FUNC";
    if (type == 13 && m == 43) return "REGISTER";
    if (type == 13 && m == 15) return "PARISC_MILLI";
    snprintf(buf, sizeof buf, "<processor specific>: %d", type);
    return buf;
  }
  snprintf(buf, sizeof buf, "<unknown>: %d", type);
  return buf;
}

const char *symbol_binding_name(unsigned binding) {
  static char buf[32];
  unsigned osabi = fs.file_header.e_ident[7];
  switch (binding) {
    case 0:
      return "LOCAL";
    case 1:
      return "GLOBAL";
    case 2:
      return "WEAK";
  }
  // Must come before the range test, which also covers 10.
  if (binding == 10 && (osabi == 0 || osabi == 3)) return "UNIQUE";
  if (binding >= 10 && binding <= 12)
    snprintf(buf, sizeof buf, "<OS specific>: %d", binding);
  else if (binding >= 13 && binding <= 15)
    snprintf(buf, sizeof buf, "<processor specific>: %d", binding);
  else
    snprintf(buf, sizeof buf, "<unknown>: %d", binding);
  return buf;
}

// Callers pass the two low bits of st_other; 0 ends in the default case.
const char *symbol_visibility_name(unsigned vis) {
  switch (vis) {
    case 1:
      return "INTERNAL";
    case 2:
      return "HIDDEN";
    case 3:
      return "PROTECTED";
    default:
      return "DEFAULT";
  }
}

const char *symbol_other_text(unsigned other) {
  static char buf[32];
  unsigned m = fs.file_header.e_machine;
  if (other == 0) return "";
  if (m == 50 && fs.file_header.e_ident[7] == 13 &&
      (fs.file_header.e_type == 2 || fs.file_header.e_type == 3)) {
    static constexpr const char *k_kind[] = {" CA", " VEC", " FD", " RSV"};
    static constexpr const char *k_link[] = {" IGN", " RSV", " STD", " LNK"};
    // Both words start with a space, and buf + 1 skips the first: 0x90 has kind 1 and linkage 2,
    // giving "VEC STD".
    snprintf(buf, sizeof buf, "%s%s", k_kind[(other >> 4) & 3], k_link[(other >> 6) & 3]);
    return buf + 1;
  }
  if (m == 8) {
    // These match whole values, not single bits, so a combination that is not listed gets the
    // generic hexadecimal text.
    switch (other) {
      case 4:
        return "OPTIONAL";
      case 8:
        return "MIPS PLT";
      case 32:
        return "MIPS PIC";
      case 128:
        return "MICROMIPS";
      case 160:
        return "MICROMIPS, MIPS PIC";
      case 240:
        return "MIPS16";
    }
  }
  if (m == 21) {
    // Bits 5 to 7 are the exponent of the local entry offset: 0x60 gives 1 << 3 = 8. Exponents 0
    // and 1 are masked to zero and also end in the generic text.
    unsigned v = (1u << ((other >> 5) & 7)) & ~3u;
    if (v) {
      snprintf(buf, sizeof buf, "<localentry>: %d", v);
      return buf;
    }
  }
  snprintf(buf, sizeof buf, "<other>: %x", other);
  return buf;
}

const char *section_index_text(uint32_t index) {
  static char buf[32];
  unsigned m = fs.file_header.e_machine;
  switch (index) {
    case 0:
      return "UND";
    case 0xfffffff1:
      return "ABS";
    case 0xfffffff2:
      return "COM";
  }
  if (index == 0xffffff00 && m == 50 && fs.file_header.e_ident[7] == 1) return "ANSI_COM";
  if (index == 0xffffff00 && m == 140) return "SCOM";
  if (index == 0xffffff02 && (m == 62 || m == 180 || m == 181)) return "LARGE_COM";
  if (index == 0xffffff03 && m == 8) return "SCOM";
  if (index == 0xffffff04 && m == 8) return "SUND";
  // The names for particular machines are tested first because they lie inside this range. The
  // mask restores the 16-bit value of the file: 0xffffff05 prints as PRC[0xff05].
  if (index >= 0xffffff00 && index <= 0xffffff1f)
    snprintf(buf, sizeof buf, "PRC[0x%04x]", index & 0xffff);
  else if (index >= 0xffffff20 && index <= 0xffffff3f)
    snprintf(buf, sizeof buf, "OS [0x%04x]", index & 0xffff);
  else if (index >= 0xffffff00)
    snprintf(buf, sizeof buf, "RSV[0x%04x]", index & 0xffff);
  else if (index < fs.file_header.e_shnum)
    snprintf(buf, sizeof buf, "%3d", index);
  else
    snprintf(buf, sizeof buf, "bad section index[%3d]", index);
  return buf;
}

namespace {
void list_symbol_section(const section_header &sec) {
  elf_file_header &e = fs.file_header;
  // read_symbols refuses a zero size too, but the heading below divides by it before that call.
  if (sec.sh_entsize == 0) {
    outf("\nSymbol table '%s' has a sh_entsize of zero!\n", section_display_name(&sec));
    return;
  }
  outf("\nSymbol table '%s' contains %" PRIu64 " entries:\n", section_display_name(&sec),
       sec.sh_size / sec.sh_entsize);
  outf(fs.is_32bit ? "   Num:    Value  Size Type    Bind   Vis      Ndx Name\n"
                   : "   Num:    Value          Size Type    Bind   Vis      Ndx Name\n");
  std::vector<symbol_record> symbols;
  if (!read_symbols(sec, symbols)) return;
  std::span<const uint8_t> strings;
  // A symbol table may share the section-name strings, which are already in memory. A bad link or
  // failed read leaves strings empty, and the names then print as <corrupt>.
  if (sec.sh_link == e.e_shstrndx && fs.have_section_names) {
    strings = std::span<const uint8_t>(fs.section_names.data(), fs.section_names_size);
  } else if (sec.sh_link < e.e_shnum && sec.sh_link < fs.section_headers.size()) {
    const section_header &st = fs.section_headers[sec.sh_link];
    read_file_data(st.sh_offset, 1, st.sh_size, "string table", strings);
  }
  bool dynamic = sec.sh_type == 11;
  for (size_t i = 0; i < symbols.size(); ++i) {
    const symbol_record &s = symbols[i];
    outf("%6d: ", static_cast<int>(i));
    print_value(s.st_value, value_long_hex);
    outf(" ");
    print_value(s.st_size, value_dec5);
    // st_info packs type and binding into one byte: 0x12 is a FUNC with binding GLOBAL.
    outf(" %-7s", symbol_type_name(s.st_info & 0xf));
    outf(" %-6s", symbol_binding_name(s.st_info >> 4));
    outf(" %-7s", symbol_visibility_name(s.st_other & 3));
    if (s.st_other & ~3u) outf(" [%s] ", symbol_other_text(s.st_other & ~3u));
    outf(" %4s ", section_index_text(s.st_shndx));
    if (s.st_name < strings.size()) {
      vof_cursor c = cursor_of(strings);
      c.seek(s.st_name);
      std::string_view name = c.cstr();
      // A last name without a NUL is shown up to the end of the string table.
      if (c.failed())
        name = std::string_view(reinterpret_cast<const char *>(strings.data()) + s.st_name,
                                strings.size() - s.st_name);
      print_symbol(25, name);
    } else {
      print_symbol(25, "<corrupt>");
    }
    version_suffix v;
    if (symbol_version_suffix(dynamic, strings, i, s, v)) {
      if (v.kind == version_suffix::needed)
        outf("@%s (%u)", v.name.c_str(), v.number);
      else
        outf(v.kind == version_suffix::hidden ? "@%s" : "@@%s", v.name.c_str());
    }
    outf("\n");
  }
}
}  // namespace

void process_symbol_tables() {
  if (!opts.show_syms && !opts.show_dyn_syms && !opts.show_histogram) return;
  hash_tables tables;
  // The tables serve both the -D listing and the histogram; a failure here ends the display before
  // any symbol is listed.
  if (!read_hash_tables(tables)) return;
  if ((fs.dynamic_info[4] || fs.dynamic_info_gnu_hash) && opts.show_syms && opts.use_dynamic &&
      !fs.dynamic_strings.empty() && !fs.dynamic_symbols.empty()) {
    list_symbols_through_hash(tables);
  } else if ((opts.show_dyn_syms || (opts.show_syms && !opts.use_dynamic)) &&
             !fs.section_headers.empty()) {
    for (const section_header &sec : fs.section_headers)
      if ((sec.sh_type == 2 && opts.show_syms) || sec.sh_type == 11) list_symbol_section(sec);
  } else if (opts.show_syms) {
    outf("\nDynamic symbol information is not available for displaying symbols.\n");
  }
  if (opts.show_histogram) display_histograms(tables);
}
