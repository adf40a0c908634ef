// Builds big-endian SPARC a.out files byte by byte for the tests: the exec
// header, text, data, the symbol table of 12-byte entries (stabs and linker
// symbols alike) and the string table with its leading size word.  Header
// fields can be overridden to make hostile files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace aout_build {

// Stab and symbol type codes the tests use.
enum : uint8_t {
  N_UNDF = 0x00,
  N_TEXT = 0x04,
  N_DATA = 0x06,
  N_EXT = 0x01,
  N_GSYM = 0x20,
  N_FUN = 0x24,
  N_STSYM = 0x26,
  N_SLINE = 0x44,
  N_SO = 0x64,
  N_LSYM = 0x80,
  N_PSYM = 0xa0,
  N_LBRAC = 0xc0,
  N_RBRAC = 0xe0,
};

constexpr uint32_t OMAGIC = 0x107;
constexpr uint32_t HEADER_SIZE = 32;
constexpr uint32_t ENTRY_SIZE = 12;

struct entry {
  std::string name;  // empty: string index 0
  uint8_t type;
  uint16_t desc = 0;
  uint32_t value = 0;
  uint8_t other = 0;
  // A string index used as it stands, for bad indexes.
  std::optional<uint32_t> raw_strx = std::nullopt;
};

inline void put_be32(std::string &s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += char(v >> (24 - 8 * i));
}

// An OMAGIC file: text at address 0 just after the header, data after the
// text, then the symbol and string tables.
struct image {
  uint32_t magic = OMAGIC;
  uint32_t machine = 3;  // SPARC
  std::string text, data;
  uint32_t bss = 0;
  uint32_t entry_point = 0;
  std::vector<entry> symbols;
  // Overrides for hostile headers and tables.
  std::optional<uint32_t> a_syms = std::nullopt;
  std::optional<uint32_t> string_size_word = std::nullopt;
  std::string symbol_tail;  // bytes appended to the symbol table
  bool with_strings = true;

  std::string symbol_table() const {
    std::string syms;
    uint32_t next = 4;
    for (const entry &e : symbols) {
      uint32_t strx = 0;
      if (e.raw_strx) {
        strx = *e.raw_strx;
      } else if (!e.name.empty()) {
        strx = next;
        next += uint32_t(e.name.size() + 1);
      }
      put_be32(syms, strx);
      syms += char(e.type);
      syms += char(e.other);
      syms += char(e.desc >> 8);
      syms += char(e.desc & 0xff);
      put_be32(syms, e.value);
    }
    return syms + symbol_tail;
  }

  std::string string_table() const {
    std::string body;
    for (const entry &e : symbols)
      if (!e.raw_strx && !e.name.empty()) body += e.name + '\0';
    std::string out;
    put_be32(out, string_size_word ? *string_size_word : uint32_t(body.size() + 4));
    return out + body;
  }

  std::string bytes() const {
    const std::string syms = symbol_table();
    std::string out;
    put_be32(out, (machine << 16) | magic);
    put_be32(out, uint32_t(text.size()));
    put_be32(out, uint32_t(data.size()));
    put_be32(out, bss);
    put_be32(out, a_syms ? *a_syms : uint32_t(syms.size()));
    put_be32(out, entry_point);
    put_be32(out, 0);  // text relocations
    put_be32(out, 0);  // data relocations
    out += text + data + syms;
    if (with_strings) out += string_table();
    return out;
  }
};

inline const char *const int_type = "int:t(0,1)=r(0,1);-2147483648;2147483647;";

// A program of two source files.  add.c: add(a, b) at 0 (0x20 bytes; a
// local s, and a block at 8..0x10 with t) and main at 0x20; other.c: other
// at 0x40.  g (struct point) and h (int) are the data at 0x60.
inline image two_units() {
  image im;
  im.text = std::string(0x60, '\0');
  im.data = std::string(8, '\0');
  im.symbols = {
      {"/src/", N_SO, 0, 0},
      {"add.c", N_SO, 0, 0},
      {int_type, N_LSYM},
      {"point:T(0,2)=s8x:(0,1),0,32;y:(0,1),32,32;;", N_LSYM},
      {"add:F(0,1)", N_FUN, 0, 0},
      {"a:p(0,1)", N_PSYM, 0, 68},
      {"b:p(0,1)", N_PSYM, 0, 72},
      {"", N_SLINE, 3, 0},
      {"s:(0,1)", N_LSYM, 0, uint32_t(-4)},
      {"", N_LBRAC, 1, 0},
      {"t:(0,1)", N_LSYM, 0, uint32_t(-8)},
      {"", N_LBRAC, 2, 8},
      {"", N_SLINE, 4, 8},
      {"", N_RBRAC, 2, 0x10},
      {"", N_SLINE, 5, 0x14},
      {"", N_RBRAC, 1, 0x1c},
      {"", N_FUN, 0, 0x20},
      {"main:F(0,1)", N_FUN, 0, 0x20},
      {"", N_SLINE, 9, 0},
      {"", N_SLINE, 10, 8},
      {"", N_FUN, 0, 0x20},
      {"g:G(0,2)", N_GSYM},
      {"", N_SO, 0, 0x40},
      {"other.c", N_SO, 0, 0x40},
      {int_type, N_LSYM},
      {"other:F(0,1)", N_FUN, 0, 0x40},
      {"", N_SLINE, 20, 0},
      {"", N_FUN, 0, 0x20},
      {"h:G(0,1)", N_GSYM},
      {"_add", N_TEXT | N_EXT, 0, 0},
      {"_main", N_TEXT | N_EXT, 0, 0x20},
      {"_other", N_TEXT | N_EXT, 0, 0x40},
      {"_g", N_DATA | N_EXT, 0, 0x60},
      {"_h", N_DATA | N_EXT, 0, 0x64},
  };
  return im;
}

}  // namespace aout_build
