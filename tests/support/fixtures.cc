// Fuller SPARC objects for the corruption runs and the fuzz corpus.  The
// debug sections describe one compilation unit, hello.c, with one function
// and a line program of three rows, in DWARF 4 with 32-bit offsets.
#include "tests/support/fixtures.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

namespace {

constexpr uint16_t kAbs = 0xfff1;
constexpr uint16_t kCommon = 0xfff2;
enum : uint8_t { kLocal = 0, kGlobal = 1, kWeak = 2 };
enum : uint8_t { kNoType = 0, kObject = 1, kFunc = 2, kSection = 3, kFile = 4 };
enum : uint8_t { R_32 = 3, R_WDISP30 = 7, R_HI22 = 9, R_LO10 = 12 };

// Bytes in the file's byte order, with the place of each word that a
// relocation will fill.
class Bytes {
 public:
  explicit Bytes(bool big) : big_(big) {}
  std::vector<uint8_t> out;
  uint32_t size() const { return uint32_t(out.size()); }
  void u8(uint8_t v) { out.push_back(v); }
  void u16(uint16_t v) {
    u8(uint8_t(big_ ? v >> 8 : v));
    u8(uint8_t(big_ ? v : v >> 8));
  }
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(uint8_t(v >> (big_ ? 24 - 8 * i : 8 * i)));
  }
  void put32(uint32_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (big_ ? 24 - 8 * i : 8 * i));
  }
  void uleb(uint32_t v) {
    do {
      uint8_t b = v & 0x7f;
      v >>= 7;
      u8(v != 0 ? b | 0x80 : b);
    } while (v != 0);
  }
  void str(const char *s) {
    for (; *s != '\0'; ++s) u8(uint8_t(*s));
    u8(0);
  }
  void bytes(std::initializer_list<uint8_t> b) { out.insert(out.end(), b); }

 private:
  bool big_;
};

// A word of a debug section that points into another section.
struct DebugRef {
  uint32_t offset;     // in the debug section
  const char *target;  // section the value points into
  uint32_t value;      // offset in that section
};

struct Debug {
  std::vector<uint8_t> info, abbrev, line, str;
  std::vector<DebugRef> info_refs, line_refs;
};

constexpr uint32_t kCodeSize = 24;

// The debug sections for code at `text` (0 in a relocatable object, where
// every pointer is left 0 for its relocation to fill).
Debug debug_sections(bool big, uint32_t text, bool relocatable) {
  Debug d;
  Bytes str(big);
  str.str("TOLK test");
  str.str("hello.c");
  str.str("/src");
  d.str = str.out;

  Bytes ab(big);
  ab.bytes({1, 0x11, 1});  // compile unit with children
  ab.bytes(
      {0x25, 0x0e, 0x13, 0x0b, 0x03, 0x0e, 0x1b, 0x0e, 0x11, 0x01, 0x12, 0x06, 0x10, 0x17, 0, 0});
  ab.bytes({2, 0x2e, 0});  // subprogram
  ab.bytes(
      {0x3f, 0x19, 0x03, 0x08, 0x3a, 0x0b, 0x3b, 0x0b, 0x11, 0x01, 0x12, 0x06, 0x40, 0x18, 0, 0});
  ab.u8(0);
  d.abbrev = ab.out;

  auto ref = [relocatable](Bytes &b, std::vector<DebugRef> &refs, const char *target,
                           uint32_t value) {
    refs.push_back({b.size(), target, value});
    b.u32(relocatable ? 0 : value);
  };
  Bytes in(big);
  in.u32(0);  // unit length, filled below
  in.u16(4);
  ref(in, d.info_refs, ".debug_abbrev", 0);
  in.u8(4);
  in.uleb(1);
  ref(in, d.info_refs, ".debug_str", 0);   // producer
  in.u8(0x0c);                             // C99
  ref(in, d.info_refs, ".debug_str", 10);  // name
  ref(in, d.info_refs, ".debug_str", 18);  // compilation directory
  ref(in, d.info_refs, ".text", text);     // low pc
  in.u32(kCodeSize);                       // high pc as a length
  ref(in, d.info_refs, ".debug_line", 0);
  in.uleb(2);
  in.str("main");
  in.u8(1);
  in.u8(3);
  ref(in, d.info_refs, ".text", text);
  in.u32(16);
  in.bytes({1, 0x9c});  // frame base: the call frame address
  in.u8(0);             // end of the unit's children
  in.put32(0, in.size() - 4);
  d.info = in.out;

  Bytes ln(big);
  ln.u32(0);  // unit length
  ln.u16(4);
  ln.u32(0);  // header length
  uint32_t header_start = ln.size();
  ln.bytes({4, 1, 1, 0xfb, 14, 13});  // instruction length 4, line base -5, range 14
  ln.bytes({0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1});
  ln.str("/src");
  ln.u8(0);
  ln.str("hello.c");
  ln.bytes({1, 0, 0});
  ln.u8(0);
  ln.put32(6, ln.size() - header_start);
  ln.bytes({0, 5, 2});  // set address
  ref(ln, d.line_refs, ".text", text);
  ln.bytes({3, 2, 1});     // line 3, copy
  ln.bytes({0x21, 0x21});  // one instruction and one line on, twice
  ln.bytes({2, 4});        // to the end of the code
  ln.bytes({0, 1, 1});     // end of sequence
  ln.put32(0, ln.size() - 4);
  d.line = ln.out;
  return d;
}

// Object attributes: the GNU vendor's hardware capabilities of the file,
// then a vendor no reader knows, which is skipped whole.
std::vector<uint8_t> gnu_attributes(bool big) {
  Bytes b(big);
  b.u8('A');
  b.u32(4 + 4 + 1 + 4 + 3 + 2);
  b.str("gnu");
  b.u8(1);  // the whole file
  b.u32(1 + 4 + 3 + 2);
  b.u8(4);  // hardware capabilities
  b.uleb(0x181);
  b.u8(8);  // more hardware capabilities
  b.uleb(0x10);
  b.u32(4 + 5 + 1 + 4 + 2);
  b.str("tolk");
  b.u8(1);
  b.u32(1 + 4 + 2);
  b.bytes({5, 1});
  return b.out;
}

// main: save; sethi %hi(table); call puts; or %lo(table); helper: ret; restore
std::vector<uint8_t> code(bool big) {
  return ElfBuilder::words({0x9de3bfa0, 0x11000000, 0x40000000, 0x90122000, 0x81c7e008, 0x81e80000},
                           big);
}

}  // namespace

ElfImage make_debug_object(bool big_endian, bool headers_first) {
  ElfBuilder b(big_endian);
  b.set_headers_first(headers_first);
  Debug d = debug_sections(big_endian, 0, true);
  int text = b.add_progbits(".text", 6, code(big_endian));
  int data = b.add_progbits(".data", 3, std::vector<uint8_t>(8, 0));
  int bss = b.add_section({".bss", 8, 3, {}, 16, 0, 8});
  b.add_section({".rodata.str1.1", 1, 0x32, {'h', 'e', 'l', 'l', 'o', 0}, 0, 0, 1, 1});
  b.add_section({".comment", 1, 0x30, {'T', 'O', 'L', 'K', 0}, 0, 0, 1, 1});
  int info = b.add_progbits(".debug_info", 0, d.info, 1);
  int abbrev = b.add_progbits(".debug_abbrev", 0, d.abbrev, 1);
  int line = b.add_progbits(".debug_line", 0, d.line, 1);
  int str = b.add_section({".debug_str", 1, 0x30, d.str, 0, 0, 1, 1});
  b.add_section({".gnu.attributes", 0x6ffffff5, 0, gnu_attributes(big_endian), 0, 0, 1});

  // Locals first, in this order, so their indexes are known: 1, 2, ...
  b.add_symbol({"hello.c", 0, 0, kLocal, kFile, 0, kAbs});
  const int sections[] = {text, data, bss, info, abbrev, line, str};
  for (int s : sections) b.add_symbol({"", 0, 0, kLocal, kSection, 0, uint16_t(s)});
  auto section_symbol = [&](const std::string &name) -> uint32_t {
    const char *names[] = {".text",         ".data",       ".bss",      ".debug_info",
                           ".debug_abbrev", ".debug_line", ".debug_str"};
    for (uint32_t i = 0; i < 7; ++i)
      if (name == names[i]) return i + 2;
    return 0;
  };
  b.add_symbol({"helper", 16, 8, kLocal, kFunc, 0, uint16_t(text)});
  b.add_symbol({"counter", 0, 4, kLocal, kObject, 0, uint16_t(bss)});
  b.add_symbol({"main", 0, 16, kGlobal, kFunc, 0, uint16_t(text)});
  b.add_symbol({"table", 0, 8, kGlobal, kObject, 0, uint16_t(data)});
  b.add_symbol({"common_buf", 8, 64, kGlobal, kObject, 0, kCommon});
  b.add_symbol({"puts", 0, 0, kGlobal, kNoType, 0, 0});
  b.add_symbol({"maybe", 0, 0, kWeak, kNoType, 0, 0});
  b.add_symbol({"hidden_fn", 16, 8, kGlobal, kFunc, 2, uint16_t(text)});

  b.add_reloc(text, {4, b.symbol_index("table"), R_HI22, 0});
  b.add_reloc(text, {8, b.symbol_index("puts"), R_WDISP30, 0});
  b.add_reloc(text, {12, b.symbol_index("table"), R_LO10, 0});
  b.add_reloc(data, {0, b.symbol_index("main"), R_32, 0});
  b.add_reloc(data, {4, b.symbol_index("counter"), R_32, 0});
  for (const DebugRef &r : d.info_refs)
    b.add_reloc(info, {r.offset, section_symbol(r.target), R_32, int32_t(r.value)});
  for (const DebugRef &r : d.line_refs)
    b.add_reloc(line, {r.offset, section_symbol(r.target), R_32, int32_t(r.value)});
  return b.build();
}

ElfImage make_debug_executable(bool headers_first) {
  constexpr uint32_t kText = 0x40000000, kData = 0x40000100, kBss = 0x40000110;
  ElfBuilder b(true, 2, 2);
  b.set_headers_first(headers_first);
  b.set_entry(kText);
  Debug d = debug_sections(true, kText, false);
  int text = b.add_section({".text", 1, 6, code(true), 0, kText, 4});
  int data = b.add_section({".data", 1, 3, ElfBuilder::words({kText, kBss}), 0, kData, 4});
  int bss = b.add_section({".bss", 8, 3, {}, 16, kBss, 8});
  b.add_progbits(".debug_info", 0, d.info, 1);
  b.add_progbits(".debug_abbrev", 0, d.abbrev, 1);
  b.add_progbits(".debug_line", 0, d.line, 1);
  b.add_section({".debug_str", 1, 0x30, d.str, 0, 0, 1, 1});
  b.add_section({".gnu.attributes", 0x6ffffff5, 0, gnu_attributes(true), 0, 0, 1});
  b.add_symbol({"hello.c", 0, 0, kLocal, kFile, 0, kAbs});
  b.add_symbol({"helper", kText + 16, 8, kLocal, kFunc, 0, uint16_t(text)});
  b.add_symbol({"counter", kBss, 4, kLocal, kObject, 0, uint16_t(bss)});
  b.add_symbol({"_start", kText, 0, kGlobal, kNoType, 0, uint16_t(text)});
  b.add_symbol({"main", kText, 16, kGlobal, kFunc, 0, uint16_t(text)});
  b.add_symbol({"table", kData, 8, kGlobal, kObject, 0, uint16_t(data)});
  b.add_symbol({"puts", kText + 16, 8, kGlobal, kFunc, 0, uint16_t(text)});
  b.add_symbol({"_end", kBss + 16, 0, kGlobal, kNoType, 0, kAbs});
  // Kept relocations of a linked file are placed by address.
  b.add_reloc(text, {kText + 4, b.symbol_index("table"), R_HI22, 0});
  b.add_reloc(text, {kText + 8, b.symbol_index("puts"), R_WDISP30, 0});
  b.add_reloc(text, {kText + 12, b.symbol_index("table"), R_LO10, 0});
  b.add_segment({1, 5, 0, kText, kText, 0, 0, 4});
  b.add_segment({1, 6, 0, kData, kData, 0, 0, 4});
  ElfImage img = b.build();
  uint32_t ph = img.layout.phoff;
  img.put32(ph + 4, img.layout.section_offsets[text]);
  img.put32(ph + 16, kCodeSize);
  img.put32(ph + 20, kCodeSize);
  img.put32(ph + 32 + 4, img.layout.section_offsets[data]);
  img.put32(ph + 32 + 16, 8);
  img.put32(ph + 32 + 20, kBss + 16 - kData);
  return img;
}

namespace {

// The shared object, laid out with every allocated section's address equal
// to its file offset: `addr` holds the offsets of a first build (the layout
// does not depend on the addresses, so a second build keeps them).
ElfImage dynamic_object(bool headers_first, const std::vector<uint32_t> &addr) {
  auto at = [&addr](int index) { return index < int(addr.size()) ? addr[index] : 0; };
  const char dynstr[] = "\0libc.so\0GLIBC_2.0\0foo\0bar\0data\0libx.so";
  enum : uint32_t { kLibc = 1, kGlibc = 9, kFoo = 19, kBar = 23, kData = 27, kSoname = 32 };
  ElfBuilder b(true, 2, 3);
  b.set_headers_first(headers_first);
  // Section indexes are fixed by the order below: 1 .dynsym, 2 .dynstr, ...
  const uint32_t kDynsym = 1, kDynstr = 2, kVersym = 3, kVerneed = 4, kRela = 5, kText = 6,
                 kDataSec = 7, kDynamic = 8;
  Bytes sym(true);
  for (int i = 0; i < 16; ++i) sym.u8(0);
  auto dsym = [&](uint32_t name, uint32_t value, uint32_t size, uint8_t info, uint16_t shndx) {
    sym.u32(name);
    sym.u32(value);
    sym.u32(size);
    sym.u8(info);
    sym.u8(0);
    sym.u16(shndx);
  };
  dsym(kFoo, at(kText), 8, 0x12, kText);
  dsym(kBar, 0, 0, 0x10, 0);
  dsym(kData, at(kDataSec), 4, 0x11, kDataSec);
  b.add_section({".dynsym", 11, 2, sym.out, 0, at(kDynsym), 4, 16, kDynstr, 1});
  b.add_section(
      {".dynstr", 3, 2, std::vector<uint8_t>(dynstr, dynstr + sizeof dynstr), 0, at(kDynstr), 1});
  Bytes versym(true);
  for (uint16_t v : {0, 1, 2, 1}) versym.u16(v);
  b.add_section({".gnu.version", 0x6fffffff, 2, versym.out, 0, at(kVersym), 2, 2, kDynsym, 0});
  b.add_section({".gnu.version_r", 0x6ffffffe, 2,
                 ElfBuilder::words({0x00010001, kLibc, 16, 0, 0x0d696910, 2, kGlibc, 0}), 0,
                 at(kVerneed), 4, 0, kDynstr, 1});
  Bytes rela(true);
  for (uint32_t w : {at(kDataSec), (2u << 8) | 20, 0u,      // GLOB_DAT bar
                     at(kDataSec) + 4, 22u, at(kText),      // RELATIVE
                     at(kDataSec) + 8, (3u << 8) | 3, 0u})  // 32 data
    rela.u32(w);
  b.add_section({".rela.dyn", 4, 2, rela.out, 0, at(kRela), 4, 12, kDynsym, 0});
  b.add_section({".text", 1, 6, ElfBuilder::words({0x81c3e008, 0x01000000}), 0, at(kText), 4});
  b.add_section({".data", 1, 3, std::vector<uint8_t>(16, 0), 0, at(kDataSec), 4});
  Bytes dyn(true);
  auto entry = [&dyn](uint32_t tag, uint32_t value) {
    dyn.u32(tag);
    dyn.u32(value);
  };
  entry(1, kLibc);
  entry(14, kSoname);
  entry(5, at(kDynstr));
  entry(6, at(kDynsym));
  entry(10, sizeof dynstr);
  entry(11, 16);
  entry(7, at(kRela));
  entry(8, 36);
  entry(9, 12);
  entry(0x6ffffff0, at(kVersym));
  entry(0x6ffffffe, at(kVerneed));
  entry(0x6fffffff, 1);
  entry(0, 0);
  b.add_section({".dynamic", 6, 3, dyn.out, 0, at(kDynamic), 4, 8, kDynstr, 0});
  Debug d = debug_sections(true, at(kText), false);
  b.add_progbits(".debug_info", 0, d.info, 1);
  b.add_progbits(".debug_abbrev", 0, d.abbrev, 1);
  b.add_progbits(".debug_line", 0, d.line, 1);
  b.add_section({".debug_str", 1, 0x30, d.str, 0, 0, 1, 1});
  b.add_section({".gnu.attributes", 0x6ffffff5, 0, gnu_attributes(true), 0, 0, 1});
  b.add_symbol({"libx.c", 0, 0, kLocal, kFile, 0, kAbs});
  b.add_symbol({"foo", at(kText), 8, kGlobal, kFunc, 0, uint16_t(kText)});
  b.add_symbol({"data", at(kDataSec), 4, kGlobal, kObject, 0, uint16_t(kDataSec)});
  b.add_symbol({"bar", 0, 0, kGlobal, kNoType, 0, 0});
  uint32_t end = at(kDynamic) + uint32_t(dyn.out.size());
  b.add_segment({1, 7, 0, 0, 0, end, end, 4});
  b.add_segment({2, 6, at(kDynamic), at(kDynamic), at(kDynamic), uint32_t(dyn.out.size()),
                 uint32_t(dyn.out.size()), 4});
  return b.build();
}

}  // namespace

ElfImage make_dynamic_object(bool headers_first) {
  ElfImage first = dynamic_object(headers_first, {});
  return dynamic_object(headers_first, first.layout.section_offsets);
}

}  // namespace testsupport
