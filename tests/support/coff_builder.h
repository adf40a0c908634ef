// Builds SPARC COFF files byte by byte for the COFF tests, laid out as the
// format places them: headers, section contents, relocations, line numbers,
// symbol table, string table.  Names longer than 8 bytes go to the string
// table; auxiliary entries are given as raw 20-byte records.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace coff_test {

using aux_record = std::array<uint8_t, 20>;

struct reloc {
  uint32_t address;
  int32_t symbol;
  uint16_t type;
  int32_t addend;
};

struct line {
  uint32_t address_or_symbol;
  uint16_t number;
};

struct section {
  std::string name;
  uint32_t flags;
  uint32_t vma = 0;
  std::vector<uint8_t> contents = {};
  uint32_t bss_size = 0;  // size of a section without contents
  std::vector<reloc> relocs = {};
  std::vector<line> lines = {};
};

struct symbol {
  std::string name;
  uint32_t value;
  int16_t section;
  uint16_t type;
  uint8_t storage_class;
  std::vector<aux_record> aux = {};
  // A raw name field used as it stands (8 bytes), for odd encodings.
  const uint8_t *raw_name = nullptr;
};

inline void put16(std::string &s, size_t at, uint32_t v) {
  s[at] = char(v >> 8);
  s[at + 1] = char(v);
}
inline void put32(std::string &s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = char(v >> (24 - 8 * i));
}
inline void put16(aux_record &a, size_t at, uint32_t v) {
  a[at] = uint8_t(v >> 8);
  a[at + 1] = uint8_t(v);
}
inline void put32(aux_record &a, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) a[at + i] = uint8_t(v >> (24 - 8 * i));
}

inline aux_record aux_function(uint32_t tag, uint32_t size, uint32_t line_pointer, uint32_t end) {
  aux_record a{};
  put32(a, 0, tag);
  put32(a, 4, size);
  put32(a, 8, line_pointer);
  put32(a, 12, end);
  return a;
}
// The ".bf" auxiliary entry: the function's first line.
inline aux_record aux_block(uint16_t line, uint32_t end = 0) {
  aux_record a{};
  put16(a, 4, line);
  put32(a, 12, end);
  return a;
}
inline aux_record aux_file(const std::string &name) {
  aux_record a{};
  std::memcpy(a.data(), name.data(), std::min<size_t>(name.size(), 14));
  return a;
}
inline aux_record aux_section(uint32_t length, uint16_t relocs, uint16_t lines) {
  aux_record a{};
  put32(a, 0, length);
  put16(a, 4, relocs);
  put16(a, 6, lines);
  return a;
}

struct image {
  uint16_t magic = 0x0160;
  uint16_t flags = 0x0200;
  uint32_t time_stamp = 0;
  std::string optional_header;  // raw bytes; its length is the size field
  std::vector<section> sections;
  std::vector<symbol> symbols;
  bool string_table = true;
  // Overrides of the header's entry count (-1: count the entries).
  int64_t symbol_count_override = -1;

  // Raw index of each symbol (auxiliary entries counted).
  uint32_t index_of(size_t symbol) const {
    uint32_t n = 0;
    for (size_t i = 0; i < symbol; ++i) n += 1 + uint32_t(symbols[i].aux.size());
    return n;
  }

  std::string build() const {
    size_t headers = 20 + optional_header.size() + 40 * sections.size();
    std::string out(headers, '\0');
    std::vector<uint32_t> contents_at, relocs_at, lines_at;
    for (const section &s : sections) {
      contents_at.push_back(s.contents.empty() ? 0 : uint32_t(out.size()));
      out.append(s.contents.begin(), s.contents.end());
    }
    for (const section &s : sections) {
      relocs_at.push_back(s.relocs.empty() ? 0 : uint32_t(out.size()));
      for (const reloc &r : s.relocs) {
        std::string rec(16, '\0');
        put32(rec, 0, r.address);
        put32(rec, 4, uint32_t(r.symbol));
        put16(rec, 8, r.type);
        put32(rec, 12, uint32_t(r.addend));
        out += rec;
      }
    }
    for (const section &s : sections) {
      lines_at.push_back(s.lines.empty() ? 0 : uint32_t(out.size()));
      for (const line &l : s.lines) {
        std::string rec(6, '\0');
        put32(rec, 0, l.address_or_symbol);
        put16(rec, 4, l.number);
        out += rec;
      }
    }
    uint32_t symtab = symbols.empty() ? 0 : uint32_t(out.size());
    std::string strings;
    uint32_t entries = 0;
    for (const symbol &sym : symbols) {
      std::string rec(20, '\0');
      if (sym.raw_name) {
        std::memcpy(rec.data(), sym.raw_name, 8);
      } else if (sym.name.size() <= 8) {
        std::memcpy(rec.data(), sym.name.data(), sym.name.size());
      } else {
        put32(rec, 4, uint32_t(strings.size() + 4));
        strings += sym.name;
        strings += '\0';
      }
      put32(rec, 8, sym.value);
      put16(rec, 12, uint16_t(sym.section));
      put16(rec, 14, sym.type);
      rec[16] = char(sym.storage_class);
      rec[17] = char(sym.aux.size());
      out += rec;
      for (const aux_record &a : sym.aux) out.append(a.begin(), a.end());
      entries += 1 + uint32_t(sym.aux.size());
    }
    if (string_table && !symbols.empty()) {
      std::string length(4, '\0');
      put32(length, 0, uint32_t(strings.size() + 4));
      out += length + strings;
    }
    put16(out, 0, magic);
    put16(out, 2, uint16_t(sections.size()));
    put32(out, 4, time_stamp);
    put32(out, 8, symtab);
    put32(out, 12, symbol_count_override >= 0 ? uint32_t(symbol_count_override) : entries);
    put16(out, 16, uint16_t(optional_header.size()));
    put16(out, 18, flags);
    std::memcpy(out.data() + 20, optional_header.data(), optional_header.size());
    for (size_t i = 0; i < sections.size(); ++i) {
      const section &s = sections[i];
      size_t at = 20 + optional_header.size() + 40 * i;
      std::memcpy(out.data() + at, s.name.data(), std::min<size_t>(s.name.size(), 8));
      put32(out, at + 8, s.vma);
      put32(out, at + 12, s.vma);
      put32(out, at + 16, s.contents.empty() ? s.bss_size : uint32_t(s.contents.size()));
      put32(out, at + 20, contents_at[i]);
      put32(out, at + 24, relocs_at[i]);
      put32(out, at + 28, lines_at[i]);
      put16(out, at + 32, uint16_t(s.relocs.size()));
      put16(out, at + 34, uint16_t(s.lines.size()));
      put32(out, at + 36, s.flags);
    }
    return out;
  }
};

// A small object with everything the readers use: a file symbol, two
// functions with line numbers, a data word with a relocation against an
// undefined symbol, a call relocation, a common and a long name.
//   .text (0x20 bytes): main at 0 (lines 1 and 2 at 0 and 8), helper at
//   0x10 (lines 1..2 at 0x10 and 0x18); .bf records line bases 10 and 20.
inline image sample_object() {
  image img;
  std::vector<uint8_t> text(0x20, 0);
  text[0] = 0x40;  // call
  std::vector<uint8_t> data(8, 0);
  img.sections.push_back({".text", 0x20, 0, text, 0, {}, {}});
  img.sections.push_back({".data", 0x40, 0x20, data, 0, {}, {}});
  img.sections.push_back({".bss", 0x80, 0x28, {}, 16, {}, {}});
  // 0 .file + aux
  img.symbols.push_back({".file", 0, -2, 0, 103, {aux_file("sample.c")}});
  // 2 main + aux, 4 .bf + aux
  img.symbols.push_back({"main", 0, 1, 0x20, 2, {aux_function(0, 0x10, 0, 6)}});
  img.symbols.push_back({".bf", 0, 1, 0, 101, {aux_block(10)}});
  // 6 helper_function + aux, 8 .bf + aux
  img.symbols.push_back({"helper_function", 0x10, 1, 0x20, 3, {aux_function(0, 0x10, 0, 10)}});
  img.symbols.push_back({".bf", 0x10, 1, 0, 101, {aux_block(20)}});
  // 10 counter (data), 11 printf (undefined), 12 buffer (common 64)
  img.symbols.push_back({"counter", 0x20, 2, 4, 2});
  img.symbols.push_back({"printf", 0, 0, 0x20, 2});
  img.symbols.push_back({"buffer", 64, 0, 0, 2});
  // Relocations: the call names printf (11), the data word counter (10).
  img.sections[0].relocs = {{0, 11, 7, 0}};
  img.sections[1].relocs = {{0x24, 10, 3, 4}};
  img.sections[0].lines = {{2, 0}, {0, 1}, {8, 2}, {6, 0}, {0x10, 1}, {0x18, 2}};
  return img;
}

}  // namespace coff_test
