// Hand-built DWARF for the line-lookup tests: a byte writer, abbreviation
// tables, compilation units and line programs, put into a SPARC executable
// or object by the test ELF builder, and an opened file with its symbols
// and the library's reports kept for the test to look at.
#ifndef VOF_TESTS_DWARF_DWARF_FIXTURES_H
#define VOF_TESTS_DWARF_DWARF_FIXTURES_H

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"
#include "vof/vof.h"

namespace dwarftest {

// DWARF numbers the fixtures use.
enum : uint64_t {
  TAG_compile_unit = 0x11,
  TAG_subprogram = 0x2e,
  TAG_inlined_subroutine = 0x1d,
  TAG_variable = 0x34,
  TAG_lexical_block = 0x0b,
  AT_sibling = 0x01,
  AT_location = 0x02,
  AT_name = 0x03,
  AT_stmt_list = 0x10,
  AT_low_pc = 0x11,
  AT_high_pc = 0x12,
  AT_language = 0x13,
  AT_comp_dir = 0x1b,
  AT_abstract_origin = 0x31,
  AT_decl_file = 0x3a,
  AT_decl_line = 0x3b,
  AT_external = 0x3f,
  AT_specification = 0x47,
  AT_ranges = 0x55,
  AT_call_file = 0x58,
  AT_call_line = 0x59,
  AT_linkage_name = 0x6e,
  FORM_addr = 0x01,
  FORM_data2 = 0x05,
  FORM_data4 = 0x06,
  FORM_data8 = 0x07,
  FORM_string = 0x08,
  FORM_block1 = 0x0a,
  FORM_data1 = 0x0b,
  FORM_strp = 0x0e,
  FORM_udata = 0x0f,
  FORM_ref_addr = 0x10,
  FORM_ref4 = 0x13,
  FORM_indirect = 0x16,
  FORM_sec_offset = 0x17,
  FORM_flag_present = 0x19,
  FORM_line_strp = 0x1f,
  FORM_data16 = 0x1e,
  LANG_C_plus_plus = 0x04,
  LANG_C99 = 0x0c,
  LNCT_path = 1,
  LNCT_directory_index = 2,
  LNCT_MD5 = 5,
};

// Big-endian by default, as SPARC is.
class Bytes {
 public:
  // The byte order chosen here steers put() and patch32() alone; LEB128 numbers and strings come
  // out the same either way.
  explicit Bytes(bool big = true) : big_(big) {}
  Bytes &u8(uint64_t v) { return put(v, 1); }
  Bytes &u16(uint64_t v) { return put(v, 2); }
  Bytes &u32(uint64_t v) { return put(v, 4); }
  Bytes &u64(uint64_t v) { return put(v, 8); }
  // Seven bits go into each byte, lowest first, with 0x80 set while more follow: 624485 becomes e5
  // 8e 26. Testing v after the push makes 0 come out as one byte, not none.
  Bytes &uleb(uint64_t v) {
    do {
      uint8_t b = v & 0x7f;
      v >>= 7;
      bytes.push_back(uint8_t(b | (v ? 0x80 : 0)));
    } while (v);
    return *this;
  }
  Bytes &sleb(int64_t v) {
    bool more = true;
    while (more) {
      uint8_t b = v & 0x7f;
      v >>= 7;
      // Stopping needs the rest to be pure sign and bit 0x40 of this byte to agree with it, since
      // a reader extends the sign from that bit. For -128 the first byte is 0 with v at -1, so
      // 0x80 is written and 0x7f follows; 64 likewise takes c0 00.
      more = !((v == 0 && !(b & 0x40)) || (v == -1 && (b & 0x40)));
      bytes.push_back(uint8_t(b | (more ? 0x80 : 0)));
    }
    return *this;
  }
  Bytes &str(const std::string &s) {
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
    return *this;
  }
  Bytes &raw(const std::vector<uint8_t> &v) {
    bytes.insert(bytes.end(), v.begin(), v.end());
    return *this;
  }
  // Overwrites in place and does not grow the vector, so the four bytes must have been written
  // before, usually as u32(0).
  void patch32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes[at + size_t(i)] = uint8_t(big_ ? v >> (24 - 8 * i) : v >> (8 * i));
  }
  size_t size() const { return bytes.size(); }
  std::vector<uint8_t> bytes;

 private:
  // Writes the low n bytes of v and drops the rest: 0x102 with n of 2 gives 01 02 in big-endian
  // order and 02 01 in little.
  Bytes &put(uint64_t v, int n) {
    for (int i = 0; i < n; ++i)
      bytes.push_back(uint8_t(big_ ? v >> (8 * (n - 1 - i)) : v >> (8 * i)));
    return *this;
  }
  bool big_;
};

struct Abbrev {
  uint64_t code;
  uint64_t tag;
  bool children;
  std::vector<std::pair<uint64_t, uint64_t>> attributes;  // name, form
};

// Passing false for `terminate` leaves off the zero code that ends the table, so a reader meets
// whatever comes after the last declaration.
inline std::vector<uint8_t> abbrev_table(const std::vector<Abbrev> &abbrevs,
                                         bool terminate = true) {
  Bytes b;
  for (const Abbrev &a : abbrevs) {
    b.uleb(a.code).uleb(a.tag).u8(a.children ? 1 : 0);
    for (auto [name, form] : a.attributes) b.uleb(name).uleb(form);
    // A zero name with a zero form closes this declaration's attribute list; without the pair the
    // next code would be read as an attribute.
    b.uleb(0).uleb(0);
  }
  if (terminate) b.uleb(0);
  return b.bytes;
}

// A compilation unit of 32-bit DWARF: the header is written on begin and
// the length patched on end; entries go in between.
class Unit {
 public:
  // `info` is borrowed and must outlive the unit. The start is taken before the header is written,
  // so several units can follow one another in the same buffer.
  explicit Unit(Bytes *info, uint16_t version = 4, uint32_t abbrev_offset = 0,
                uint8_t address_size = 4)
      : info_(info), start_(info->size()) {
    info->u32(0).u16(version);
    // Version 5 puts a unit type and the address size ahead of the abbreviation offset, and older
    // versions put the offset first. The first entry is thus at here() == 12 in version 5 and at
    // 11 before it.
    if (version >= 5)
      info->u8(1).u8(address_size).u32(abbrev_offset);
    else
      info->u32(abbrev_offset).u8(address_size);
  }
  // Offset of the next entry from the start of the unit, for references.
  uint32_t here() const { return uint32_t(info_->size() - start_); }
  size_t start() const { return start_; }
  // The length field does not count its own four bytes: a unit of 30 bytes in all stores 26. Call
  // it after the last entry, or the later ones fall outside the unit.
  void end() { info_->patch32(start_, uint32_t(info_->size() - start_ - 4)); }

 private:
  Bytes *info_;
  size_t start_;
};

// The defaults fix what a special opcode means. Opcode 75 gives 75 - 13 = 62; 62 / 14 = 4
// instructions of 4 bytes move the address by 16, and 62 % 14 = 6 with the base of -5 moves the
// line by 1.
struct LineHeader {
  uint16_t version = 4;
  uint8_t min_insn = 4;
  uint8_t max_ops = 1;
  int8_t line_base = -5;
  uint8_t line_range = 14;
  uint8_t opcode_base = 13;
  std::vector<std::string> dirs;
  std::vector<std::pair<std::string, uint64_t>> files;  // name, directory index
  // Version 5: the file table's column formats (type, form); the default
  // is a path string and a directory index.
  std::vector<std::pair<uint64_t, uint64_t>> file_formats = {{LNCT_path, FORM_string},
                                                             {LNCT_directory_index, FORM_udata}};
};

class LineProgram {
 public:
  // An extended opcode: 0, then a length of 5 for the opcode byte and the four address bytes, then
  // opcode 2. The address is 32 bits wide whatever the unit says.
  LineProgram &set_address(uint32_t a) {
    p.u8(0).uleb(5).u8(2).u32(a);
    return *this;
  }
  // The reader multiplies n by the header's min_insn, so with the default of 4 an advance of 2
  // moves 8 bytes.
  LineProgram &advance_pc(uint64_t n) {
    p.u8(2).uleb(n);
    return *this;
  }
  LineProgram &advance_line(int64_t n) {
    p.u8(3).sleb(n);
    return *this;
  }
  LineProgram &set_file(uint64_t n) {
    p.u8(4).uleb(n);
    return *this;
  }
  LineProgram &copy() {
    p.u8(1);
    return *this;
  }
  // Advances as special opcode 255 would, without a row: (255 - 13) / 14 = 17 instructions, or 68
  // bytes, with the default header.
  LineProgram &const_add_pc() {
    p.u8(8);
    return *this;
  }
  // The operand is encoded apart first because the length before it counts its bytes: 200 takes
  // two, so the length is 3.
  LineProgram &discriminator(uint64_t n) {
    Bytes op;
    op.uleb(n);
    p.u8(0).uleb(op.size() + 1).u8(4).raw(op.bytes);
    return *this;
  }
  LineProgram &end_sequence() {
    p.u8(0).uleb(1).u8(1);
    line_ = 1;
    return *this;
  }
  LineProgram &byte(uint8_t b) {
    p.u8(b);
    return *this;
  }
  // Moves to `address` and `line` and appends a row.
  LineProgram &row(uint32_t address, int64_t line) {
    // The address is set outright while the line is sent as a difference, which may be negative.
    // copy() has to come last, as it appends the row from the registers as they then stand.
    set_address(address);
    advance_line(line - line_);
    line_ = line;
    return copy();
  }
  Bytes p;

 private:
  int64_t line_ = 1;
};

// The part after the header length is built on its own first, so that its size is known when the
// length is written ahead of it.
inline std::vector<uint8_t> line_unit(const LineHeader &h, const LineProgram &prog) {
  Bytes body;
  body.u8(h.min_insn);
  if (h.version >= 4) body.u8(h.max_ops);
  body.u8(1).u8(uint8_t(h.line_base)).u8(h.line_range).u8(h.opcode_base);
  // Operand counts of standard opcodes 1 to 12, by which a reader skips those it does not know. An
  // opcode_base of 10 writes the first nine, and opcodes above 12 are declared without operands.
  static const uint8_t lengths[] = {0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1};
  for (unsigned i = 1; i < h.opcode_base; ++i) body.u8(i <= 12 ? lengths[i - 1] : 0);
  if (h.version >= 5) {
    body.u8(1).uleb(LNCT_path).uleb(FORM_string).uleb(h.dirs.size());
    for (const std::string &d : h.dirs) body.str(d);
    body.u8(uint8_t(h.file_formats.size()));
    for (auto [type, form] : h.file_formats) body.uleb(type).uleb(form);
    body.uleb(h.files.size());
    for (const auto &[name, dir] : h.files) {
      for (auto [type, form] : h.file_formats) {
        // The bytes follow the column's type, not its form, so a path must be listed as
        // FORM_string and a directory index as FORM_udata. Of other columns only FORM_data16 gets
        // a value, 16 zero bytes.
        if (type == LNCT_path)
          body.str(name);
        else if (type == LNCT_directory_index)
          body.uleb(dir);
        else if (form == FORM_data16)
          body.u64(0).u64(0);
      }
    }
  } else {
    for (const std::string &d : h.dirs) body.str(d);
    // An empty string ends each of these older lists, so an empty name in `dirs` or `files` would
    // end its list early.
    body.u8(0);
    for (const auto &[name, dir] : h.files) body.str(name).uleb(dir).uleb(0).uleb(0);
    body.u8(0);
  }
  Bytes unit;
  unit.u32(0).u16(h.version);
  if (h.version >= 5) unit.u8(4).u8(0);
  unit.u32(uint32_t(body.size())).raw(body.bytes).raw(prog.p.bytes);
  unit.patch32(0, uint32_t(unit.size() - 4));
  return unit.bytes;
}

// The debug sections of a fixture; empty ones are left out.
struct DebugSections {
  std::vector<uint8_t> info, abbrev, line, str, ranges, line_str;
};

constexpr uint32_t kTextAddress = 0x10000;

// A SPARC executable with .text at kTextAddress (`text_size` bytes) as
// section 1, the extra sections from 2 on, then the debug sections, and
// optional symbols.
struct Executable {
  DebugSections debug;
  uint32_t text_size = 0x200;
  std::vector<testsupport::ElfSymbolDesc> symbols;
  std::vector<testsupport::ElfSectionDesc> extra;

  testsupport::ElfImage build() const {
    testsupport::ElfBuilder b(true, 2, 2);
    testsupport::ElfSectionDesc text;
    text.name = ".text";
    text.flags = 6;
    text.addr = kTextAddress;
    text.data.assign(text_size, 0);
    // Has to be added first: function_symbol() gives its symbols section index 1.
    b.add_section(text);
    for (const auto &s : extra) b.add_section(s);
    // A test leaves a debug section out by leaving its vector empty, so a section that is present
    // but empty cannot be asked for here.
    auto add = [&](const char *name, const std::vector<uint8_t> &bytes) {
      if (!bytes.empty()) b.add_progbits(name, 0, bytes, 1);
    };
    add(".debug_info", debug.info);
    add(".debug_abbrev", debug.abbrev);
    add(".debug_line", debug.line);
    add(".debug_str", debug.str);
    add(".debug_ranges", debug.ranges);
    add(".debug_line_str", debug.line_str);
    for (const auto &s : symbols) b.add_symbol(s);
    return b.build();
  }
};

inline testsupport::ElfSymbolDesc function_symbol(const std::string &name, uint32_t value,
                                                  uint32_t size, bool global = true) {
  testsupport::ElfSymbolDesc s;
  s.name = name;
  s.value = value;
  s.size = size;
  s.bind = global ? 1 : 0;
  s.type = 2;
  s.shndx = 1;
  return s;
}

// The library's reports during one test.
class Reports {
 public:
  // The log is shared by all objects of this class, because the handler is a plain function with
  // no object to write to. A second one made while the first is alive clears what the first
  // gathered.
  Reports() {
    log().clear();
    previous_ = vof_install_error_handler(&Reports::record);
  }
  ~Reports() { vof_install_error_handler(previous_); }
  Reports(const Reports &) = delete;
  Reports &operator=(const Reports &) = delete;
  static const std::string &text() { return log(); }
  static void clear() { log().clear(); }

 private:
  static std::string &log() {
    static std::string text;
    return text;
  }
  static void record(const char *format, va_list args) {
    // A report longer than 511 characters is cut there.
    char buf[512];
    std::vsnprintf(buf, sizeof buf, format, args);
    log() += buf;
    log() += '\n';
  }
  vof_error_handler previous_;
};

struct Answer {
  bool found = false;
  std::string file, function;
  unsigned line = 0;
  unsigned discriminator = 0;
};

// An opened file with its symbol table.
class Opened {
 public:
  explicit Opened(const std::string &bytes, const char *name = "prog") {
    file = testsupport::open_bytes(bytes, "elf32-sparc", name);
    init();
  }
  // A file on disk (the separate-debug-file tests need real paths).
  explicit Opened(const std::filesystem::path &path) {
    file = vof_open_for_reading(path.c_str(), nullptr);
    init();
  }
  // `file` is null when the open failed, which init() has already reported.
  ~Opened() {
    if (file != nullptr) {
      EXPECT_TRUE(vof_close_file(file));
    }
  }
  Opened(const Opened &) = delete;
  Opened &operator=(const Opened &) = delete;

  vof_section *section(const char *name) const { return vof_section_by_name(file, name); }

  // The answer for an offset in a section.
  Answer at(vof_section *s, vof_vma offset) {
    Answer a;
    const char *f = nullptr, *fn = nullptr;
    a.found = vof_nearest_line(file, syms(), s, offset, &f, &fn, &a.line, &a.discriminator);
    // Copied into strings, so an Answer can be compared after the file is closed; a null name
    // reads as empty.
    a.file = f != nullptr ? f : "";
    a.function = fn != nullptr ? fn : "";
    return a;
  }
  // The answer for an address in .text of an executable.
  Answer at(vof_vma address) { return at(section(".text"), address - section(".text")->vma); }

  asymbol *symbol(const char *name) const {
    for (asymbol *s : symbols)
      if (s != nullptr && std::string(s->name) == name) return s;
    return nullptr;
  }
  // The vector holds one slot beyond the symbols, so a size of 1 means there are none and the
  // lookup is given null.
  asymbol **syms() { return symbols.size() > 1 ? symbols.data() : nullptr; }

  vof *file = nullptr;
  std::vector<asymbol *> symbols;

 private:
  // The ASSERT macros return from the function they stand in, which a constructor does not allow,
  // hence this void method. The test itself goes on after a failure here.
  void init() {
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(vof_identify_format(file, vof_object, nullptr));
    int64_t bytes = vof_symtab_size(file);
    if (bytes > 0) {
      symbols.assign(size_t(bytes) / sizeof(asymbol *) + 1, nullptr);
      int64_t n = vof_read_symtab(file, symbols.data());
      // Keeps one slot past the n symbols read: 3 symbols leave a size of 4, and a failed or empty
      // read leaves 1.
      symbols.resize(n > 0 ? size_t(n) + 1 : 1);
    }
  }
};

// The folder of the committed clang-made objects.
inline std::filesystem::path data_dir() { return std::filesystem::path(VOF_DWARF_TEST_DATA); }

// A file that cannot be opened gives an empty string, not a test failure.
inline std::string read_file(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace dwarftest

#endif  // VOF_TESTS_DWARF_DWARF_FIXTURES_H
