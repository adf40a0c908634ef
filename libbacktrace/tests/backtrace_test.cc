// The backtrace reader: lookups in hand-built DWARF 4 and DWARF 5 units
// (lines, files joined with their directories, inlined calls, range lists),
// the same units damaged one field at a time past their headers, the running
// test program's own frames, symbols and stack walk, and copies of this
// program with damaged ELF and DWARF fields.
#include <elf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "libbacktrace/backtrace.h"
#include "libbacktrace/internal.h"
#include "tests/support/scratch_dir.h"

namespace {

// What the callbacks saw.
struct seen {
  // Each entry is "message [errnum]", the form the expected strings in the tables below use.
  std::vector<std::string> errors;
  std::vector<std::string> frames;  // "file:line function"
};

void on_error(void *data, const char *msg, int errnum) {
  static_cast<seen *>(data)->errors.push_back(std::string(msg) + " [" + std::to_string(errnum) +
                                              "]");
}

// A null file or function becomes "?", so a pc without any information reads "?:0 ?". Returning 0
// lets a stack walk go on to the next frame.
int on_frame(void *data, uintptr_t, const char *file, int line, const char *function) {
  static_cast<seen *>(data)->frames.push_back(std::string(file ? file : "?") + ":" +
                                              std::to_string(line) + " " +
                                              (function ? function : "?"));
  return 0;
}

std::string joined(const std::vector<std::string> &v) {
  std::string out;
  for (const std::string &s : v) out += (out.empty() ? "" : " | ") + s;
  return out;
}

// Little-endian byte sections, with the offsets a test damages.
struct bytes : std::vector<unsigned char> {
  // Each appending method returns the offset where its field starts, which a test keeps to patch
  // or damage that field later.
  size_t u8(unsigned v) {
    push_back(uint8_t(v));
    return size() - 1;
  }
  size_t u16(unsigned v) {
    size_t at = size();
    for (int i = 0; i < 2; i++) push_back(uint8_t(v >> (8 * i)));
    return at;
  }
  size_t u32(uint64_t v) {
    size_t at = size();
    for (int i = 0; i < 4; i++) push_back(uint8_t(v >> (8 * i)));
    return at;
  }
  size_t u64(uint64_t v) {
    size_t at = size();
    for (int i = 0; i < 8; i++) push_back(uint8_t(v >> (8 * i)));
    return at;
  }
  // Seven bits go in each byte, lowest first, with the top bit set while more follow: 300 becomes
  // 0xac 0x02. The do loop makes 0 take one byte.
  size_t uleb(uint64_t v) {
    size_t at = size();
    do {
      uint8_t b = v & 0x7f;
      v >>= 7;
      push_back(uint8_t(b | (v ? 0x80 : 0)));
    } while (v);
    return at;
  }
  size_t sleb(int64_t v) {
    size_t at = size();
    for (;;) {
      uint8_t b = v & 0x7f;
      v >>= 7;
      // The value is complete when the rest is pure sign and bit 0x40 of this byte already shows
      // that sign. So -12 is the single byte 0x74, while 64 needs 0xc0 0x00, as 0x40 alone would
      // read as -64.
      bool done = (v == 0 && !(b & 0x40)) || (v == -1 && (b & 0x40));
      push_back(uint8_t(b | (done ? 0 : 0x80)));
      if (done) return at;
    }
  }
  size_t str(const char *s) {
    size_t at = size();
    // The terminating zero is copied too, so offsets into a string section step over it.
    insert(end(), s, s + strlen(s) + 1);
    return at;
  }
  // Overwrites four bytes that must already exist; used to fill in lengths once they are known,
  // and to damage fields.
  void set32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) (*this)[at + i] = uint8_t(v >> (8 * i));
  }
};

// One compilation unit "main.c" in "/src": main at [0x1000, 0x1080) with
// "helper" inlined at [0x1010, 0x1020) from main.c line 7; lines
// 0x1000 main.c:3, 0x1010 inc/util.h:20, 0x1020 main.c:8; the unit covers
// [0x1000, 0x1100).
struct unit_fixture {
  int version;
  bytes info, abbrev, line, str, line_str, str_offsets, addr, rnglists;
  // Offsets of fields the damage table changes.
  size_t info_version, info_abbrev_off, info_strp, info_stmt_list, comp_dir_form, call_file, origin,
      line_version, file_dir, set_file_arg, unit_length, file_count = 0;

  // Lengths and cross-section offsets are settled while building. Damage done afterwards leaves
  // them as they are, so one field is wrong at a time.
  explicit unit_fixture(int v) : version(v) {
    build_abbrev();
    build_line();
    build_info();
  }

  // The order of attributes here fixes the order of values in build_info; a change in one needs
  // the same change in the other. Versions 4 and 5 use different forms so that both families of
  // string and address lookups are read.
  void build_abbrev() {
    bool v5 = version >= 5;
    abbrev.uleb(1);
    abbrev.uleb(0x11);  // compile unit
    abbrev.u8(1);
    abbrev.uleb(0x03);
    abbrev.uleb(v5 ? 0x25 : 0x0e);  // name: strx1 / strp
    abbrev.uleb(0x1b);
    // The offset kept is that of the form byte in the abbreviation, not of the value, so that a
    // test can put an unknown form there.
    comp_dir_form = abbrev.uleb(v5 ? 0x1f : 0x08);  // comp_dir: line_strp / string
    abbrev.uleb(0x10);
    abbrev.uleb(0x17);  // stmt_list
    abbrev.uleb(0x11);
    abbrev.uleb(v5 ? 0x1b : 0x01);  // low_pc: addrx / addr
    abbrev.uleb(0x12);
    abbrev.uleb(0x06);  // high_pc: data4
    if (v5) {
      abbrev.uleb(0x72);
      abbrev.uleb(0x17);  // str_offsets_base
      abbrev.uleb(0x73);
      abbrev.uleb(0x17);  // addr_base
    }
    // A pair of zero bytes closes one abbreviation's attribute list.
    abbrev.u16(0);
    abbrev.uleb(2);
    abbrev.uleb(0x2e);  // subprogram with code
    abbrev.u8(1);
    abbrev.uleb(0x03);
    abbrev.uleb(v5 ? 0x25 : 0x08);
    abbrev.uleb(0x11);
    abbrev.uleb(v5 ? 0x29 : 0x01);  // addrx1 / addr
    abbrev.uleb(0x12);
    abbrev.uleb(0x06);
    abbrev.u16(0);
    abbrev.uleb(3);
    abbrev.uleb(0x1d);  // inlined subroutine
    abbrev.u8(0);
    abbrev.uleb(0x31);
    abbrev.uleb(0x13);  // abstract_origin: ref4
    if (v5) {
      abbrev.uleb(0x55);
      abbrev.uleb(0x17);  // ranges: sec_offset into .debug_rnglists
    } else {
      abbrev.uleb(0x11);
      abbrev.uleb(0x01);
      abbrev.uleb(0x12);
      abbrev.uleb(0x06);
    }
    abbrev.uleb(0x58);
    abbrev.uleb(0x0b);  // call_file
    abbrev.uleb(0x59);
    if (v5) {
      // The value 7 stands here in the abbreviation, so the version 5 entry carries no byte for
      // it.
      abbrev.uleb(0x21);  // call_line: an implicit constant
      abbrev.sleb(7);
    } else {
      abbrev.uleb(0x0b);
    }
    abbrev.u16(0);
    abbrev.uleb(4);
    abbrev.uleb(0x2e);  // abstract subprogram
    abbrev.u8(0);
    abbrev.uleb(0x03);
    abbrev.uleb(0x08);
    abbrev.u16(0);
    // A zero code ends the whole table.
    abbrev.u8(0);
  }

  void build_line() {
    bool v5 = version >= 5;
    // A placeholder, set at the end of the function to the bytes that follow the length field
    // itself.
    unit_length = line.u32(0);
    line_version = line.u16(unsigned(version));
    if (v5) {
      line.u8(8);
      line.u8(0);
    }
    // This length counts from behind its own field to the start of the line program, hence the
    // separate hdr_start. In version 4 the header runs from offset 10 to 54, so 44 is stored.
    size_t hdrlen = line.u32(0);
    size_t hdr_start = line.size();
    line.u8(1);  // min insn length
    if (version >= 4) line.u8(1);
    line.u8(1);
    line.u8(uint8_t(-5));
    line.u8(14);
    line.u8(13);
    // Operand counts of the standard opcodes. There are 12 of them because the opcode base written
    // just above is 13, one more than the last standard opcode.
    for (unsigned n : {0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1}) line.u8(n);
    if (v5) {
      // "/src" must stay first in this section: directory 0 below and the unit's directory in
      // build_info both refer to it as offset 0.
      line_str.str("/src");
      size_t main_c = line_str.str("main.c");
      size_t inc = line_str.str("inc");
      size_t util = line_str.str("util.h");
      line.u8(1);
      line.uleb(1);
      line.uleb(0x1f);  // path: line_strp
      line.uleb(2);
      line.u32(0);
      line.u32(inc);
      line.u8(2);
      line.uleb(1);
      line.uleb(0x1f);
      line.uleb(2);
      line.uleb(0x0b);  // directory index: data1
      // Version 5 numbers files from 0 and version 4 from 1. Listing main.c twice makes file 1
      // main.c and file 2 util.h in both, so the line program and call_file below need no version
      // check.
      file_count = line.uleb(3);
      line.u32(main_c);
      line.u8(0);
      line.u32(main_c);
      line.u8(0);
      line.u32(util);
      // Directory 1 is "inc" in both versions. It is relative, so a lookup must put "/src" in
      // front to give "/src/inc/util.h".
      file_dir = line.u8(1);
    } else {
      line.str("inc");
      line.u8(0);
      line.str("main.c");
      line.uleb(0);
      line.uleb(0);
      line.uleb(0);
      line.str("util.h");
      file_dir = line.uleb(1);
      line.uleb(0);
      line.uleb(0);
      line.u8(0);
    }
    line.set32(hdrlen, uint32_t(line.size() - hdr_start));
    // An extended opcode: a zero, then a length of 9 for the opcode byte and the 8-byte address.
    line.u8(0);  // set_address 0x1000
    line.uleb(9);
    line.u8(2);
    line.u64(0x1000);
    line.u8(3);  // advance_line 2
    line.sleb(2);
    line.u8(1);  // copy: 0x1000 main.c:3
    line.u8(4);  // set_file 2
    set_file_arg = line.uleb(2);
    line.u8(3);
    line.sleb(17);
    line.u8(2);
    line.uleb(0x10);
    line.u8(1);  // 0x1010 util.h:20
    line.u8(4);
    line.uleb(1);
    line.u8(3);
    line.sleb(-12);
    line.u8(2);
    line.uleb(0x10);
    line.u8(1);  // 0x1020 main.c:8
    // Moves from 0x1020 to 0x1080, where main ends, before the sequence is closed.
    line.u8(2);
    line.uleb(0x60);
    line.u8(0);  // end_sequence
    line.uleb(1);
    line.u8(1);
    line.set32(unit_length, uint32_t(line.size() - 4));
  }

  void build_info() {
    bool v5 = version >= 5;
    // Filled in at the end; the first entry of the unit starts at offset 11 in version 4 and 12 in
    // version 5.
    size_t len = info.u32(0);
    info_version = info.u16(unsigned(version));
    // Version 5 adds a unit type and puts the address size before the abbreviation offset, the
    // reverse of version 4.
    if (v5) {
      info.u8(1);  // compile unit
      info.u8(8);
      info_abbrev_off = info.u32(0);
    } else {
      info_abbrev_off = info.u32(0);
      info.u8(8);
    }
    info.uleb(1);
    if (v5) {
      str.str("main.c");
      size_t main_name = str.str("main");
      // The length 12 covers the version, two bytes of padding and two 4-byte entries. The entries
      // start at offset 8, which is the base the unit names below.
      str_offsets.u32(12);
      str_offsets.u16(5);
      str_offsets.u16(0);
      // In version 5 this is an offset into str_offsets, in version 4 one into info, so each
      // damage case has to pick the section that fits its version.
      info_strp = str_offsets.u32(0);
      str_offsets.u32(main_name);
      addr.u32(12);
      addr.u16(5);
      addr.u8(8);
      addr.u8(0);
      addr.u64(0x1000);
      // The name is an index whose base comes later in the same entry, so a reader can resolve it
      // only after reading the whole entry.
      info.u8(0);   // name: strx1 0
      info.u32(0);  // comp_dir: line_strp "/src"
      info_stmt_list = info.u32(0);
      info.uleb(0);     // low_pc: addrx 0
      info.u32(0x100);  // high_pc
      info.u32(8);      // str_offsets_base
      info.u32(8);      // addr_base
    } else {
      str.str("main.c");
      info_strp = info.u32(0);
      info.str("/src");
      info_stmt_list = info.u32(0);
      info.u64(0x1000);
      info.u32(0x100);
    }
    // The abstract entry comes before main so that its offset is known when the inlined call
    // refers to it. The offset counts from the start of the unit, which is also the start of the
    // section.
    size_t helper = info.size();
    info.uleb(4);
    info.str("helper");
    info.uleb(2);
    if (v5) {
      info.u8(1);  // name: strx1 1
      info.u8(0);  // low_pc: addrx1 0
    } else {
      info.str("main");
      info.u64(0x1000);
    }
    info.u32(0x80);
    info.uleb(3);
    origin = info.u32(uint32_t(helper));
    if (v5) {
      rnglists.u32(0);
      rnglists.u16(5);
      rnglists.u8(8);
      rnglists.u8(0);
      rnglists.u32(0);
      // The list header is 12 bytes long, so the list starts there and 12 is written. The pair
      // 0x10, 0x20 on the unit's 0x1000 gives [0x1010, 0x1020), the range version 4 writes out
      // directly.
      info.u32(rnglists.size());
      rnglists.u8(4);  // offset pair from the unit's low pc
      rnglists.uleb(0x10);
      rnglists.uleb(0x20);
      rnglists.u8(0);
      rnglists.set32(0, uint32_t(rnglists.size() - 4));
    } else {
      info.u64(0x1010);
      info.u32(0x10);
    }
    call_file = info.u8(1);
    // The call line, which version 5 takes from its abbreviation.
    if (!v5) info.u8(7);
    info.u8(0);  // end of main's children
    info.u8(0);  // end of the unit's children
    info.set32(len, uint32_t(info.size() - 4));
  }

  // The result points into the fixture's vectors, so the fixture must stay alive and unchanged
  // while a module made from it is in use. Sections without bytes get a null pointer, and
  // DEBUG_RANGES is left null with size 0.
  dwarf_sections sections() const {
    dwarf_sections s{};
    auto set = [&](dwarf_section_index i, const bytes &b) {
      s.data[i] = b.empty() ? nullptr : b.data();
      s.size[i] = b.size();
    };
    set(DEBUG_INFO, info);
    set(DEBUG_LINE, line);
    set(DEBUG_ABBREV, abbrev);
    set(DEBUG_STR, str);
    set(DEBUG_LINE_STR, line_str);
    set(DEBUG_STR_OFFSETS, str_offsets);
    set(DEBUG_ADDR, addr);
    set(DEBUG_RNGLISTS, rnglists);
    return s;
  }
};

// Looks up each pc in a module made of the fixture's sections.
std::string lookup(const unit_fixture &f, std::initializer_list<uintptr_t> pcs, seen *out) {
  bt_state *state = bt_create_state(nullptr, 0, on_error, out);
  if (!state) return "no state";
  dwarf_sections s = f.sections();
  bt_fileline_fn fn = nullptr;
  if (!dwarf_add_module(state, 0, &s, 0, on_error, out, &fn)) return "not added";
  state->fileline_fn = fn;
  for (uintptr_t pc : pcs) fn(state, pc, on_frame, on_error, out);
  return joined(out->frames);
}

class Units : public ::testing::TestWithParam<int> {};

TEST_P(Units, LinesFunctionsAndInlinedCalls) {
  unit_fixture f(GetParam());
  seen s;
  EXPECT_EQ(lookup(f, {0x1004, 0x1014, 0x1050, 0x1090, 0x2000}, &s),
            "/src/main.c:3 main | /src/inc/util.h:20 helper | /src/main.c:7 main | "
            "/src/main.c:8 main | /src/main.c:8 ? | ?:0 ?");
  EXPECT_EQ(joined(s.errors), "");
}

INSTANTIATE_TEST_SUITE_P(Backtrace, Units, ::testing::Values(4, 5),
                         [](const auto &tp) { return "dwarf" + std::to_string(tp.param); });

struct damage_case {
  const char *label;
  int version;
  // Runs on a fresh fixture of the given version, before its sections are handed over.
  std::function<void(unit_fixture &)> damage;
  const char *frames;  // the lookup of 0x1004, or "not added"
  const char *error;   // the first error reported
};

// The expected frames show when a field is read. Damage to the unit header or its first entry
// gives "not added"; damage to line data shows at the lookup and gives "?:0 ?"; damage to function
// data can leave file and line in place. Offsets in the messages follow from the fixture's layout,
// so adding a byte to a builder shifts them: call_file is byte 80 in version 4 and is reported at
// 81.
const damage_case damage_cases[] = {
    {"unit_version", 4, [](unit_fixture &f) { f.info[f.info_version] = 9; }, "not added",
     "unrecognized DWARF version in .debug_info at 6 [0]"},
    {"unit_version_1", 5, [](unit_fixture &f) { f.info[f.info_version] = 1; }, "not added",
     "unrecognized DWARF version in .debug_info at 6 [0]"},
    {"abbrev_offset", 4, [](unit_fixture &f) { f.info.set32(f.info_abbrev_off, 0x5000); },
     "not added", "abbrev offset out of range in .debug_abbrev at 0 [0]"},
    {"strp_offset", 4, [](unit_fixture &f) { f.info.set32(f.info_strp, 0x77); }, "not added",
     "DW_FORM_strp out of range in .debug_info at 16 [0]"},
    {"str_offsets_entry", 5, [](unit_fixture &f) { f.str_offsets.set32(f.info_strp, 0x77); },
     "not added", "DW_FORM_strx offset out of range in .debug_info at 35 [0]"},
    {"unit_length", 4, [](unit_fixture &f) { f.info.set32(0, 0x7fff0000); }, "not added",
     "DWARF underflow in .debug_info at 4 [0]"},
    {"unknown_form", 4, [](unit_fixture &f) { f.abbrev[f.comp_dir_form] = 0x7f; }, "not added",
     "unrecognized DWARF form in .debug_info at 16 [0]"},
    {"stmt_list", 4, [](unit_fixture &f) { f.info.set32(f.info_stmt_list, 0x5000); }, "?:0 ?",
     "unit line offset out of range in .debug_line at 0 [0]"},
    {"line_version", 4, [](unit_fixture &f) { f.line[f.line_version] = 9; }, "?:0 ?",
     "unsupported line number version in .debug_line at 6 [0]"},
    {"line_version_5", 5, [](unit_fixture &f) { f.line[f.line_version] = 1; }, "?:0 ?",
     "unsupported line number version in .debug_line at 6 [0]"},
    {"file_directory", 4, [](unit_fixture &f) { f.line[f.file_dir] = 5; }, "?:0 ?",
     "invalid directory index in line number program header in .debug_line at 53 [0]"},
    {"file_directory_5", 5, [](unit_fixture &f) { f.line[f.file_dir] = 5; }, "?:0 ?",
     "invalid directory index in line number program header in .debug_line at 63 [0]"},
    {"file_count_5", 5, [](unit_fixture &f) { f.line[f.file_count] = 0x7f; }, "?:0 ?",
     "DWARF underflow in .debug_line at 48 [0]"},
    {"set_file", 4, [](unit_fixture &f) { f.line[f.set_file_arg] = 9; }, "?:0 ?",
     "invalid file number in line number program in .debug_line at 70 [0]"},
    {"line_length", 4, [](unit_fixture &f) { f.line.set32(0, 0x7fff0000); }, "?:0 ?",
     "DWARF underflow in .debug_line at 4 [0]"},
    {"call_file", 4, [](unit_fixture &f) { f.info[f.call_file] = 9; }, "/src/main.c:3 ?",
     "invalid file number in DW_AT_call_file attribute in .debug_info at 81 [0]"},
    {"abstract_origin", 4, [](unit_fixture &f) { f.info.set32(f.origin, 0x9999); },
     "/src/main.c:3 main",
     "abstract origin or specification out of range in .debug_info at 68 [0]"},
    {"rnglists_offset", 5, [](unit_fixture &f) { f.info.set32(f.origin + 4, 0x9999); },
     "/src/main.c:3 ?", "function ranges offset out of range in .debug_info at 60 [0]"},
};

class Damage : public ::testing::TestWithParam<damage_case> {};

TEST_P(Damage, ReportedNotFatal) {
  const damage_case &c = GetParam();
  unit_fixture f(c.version);
  c.damage(f);
  seen s;
  // Both halves matter: what can still be found is returned, and the first message names the
  // damaged field.
  EXPECT_EQ(lookup(f, {0x1004}, &s), c.frames);
  ASSERT_FALSE(s.errors.empty());
  EXPECT_EQ(s.errors[0], c.error);
}

INSTANTIATE_TEST_SUITE_P(Backtrace, Damage, ::testing::ValuesIn(damage_cases),
                         [](const auto &tp) { return std::string(tp.param.label); });

// Every cut of the sections, and every byte of them changed, ends in
// messages, never a crash or an overrun.
TEST(Backtrace, CutAndFlippedSections) {
  // The results of the lookups are not compared, since damage may or may not be noticed; what
  // counts is that each call returns.
  for (int version : {4, 5}) {
    unit_fixture whole(version);
    for (bytes unit_fixture::*section :
         {&unit_fixture::info, &unit_fixture::line, &unit_fixture::abbrev, &unit_fixture::rnglists,
          &unit_fixture::str_offsets}) {
      size_t n = (whole.*section).size();
      for (size_t cut = 0; cut < n; cut++) {
        // The section is cut and its spare capacity given up, so that a read past the cut leaves
        // the heap block and a memory checker can see it. A cut of 0 leaves an empty section,
        // passed on as null.
        unit_fixture f(version);
        (f.*section).resize(cut);
        (f.*section).shrink_to_fit();
        seen s;
        lookup(f, {0x1004, 0x1014}, &s);
      }
      for (size_t at = 0; at < n; at++) {
        // A fresh fixture for each byte keeps the changes from adding up. Inverting all bits
        // changes the byte whatever its value.
        unit_fixture f(version);
        (f.*section)[at] ^= 0xff;
        seen s;
        lookup(f, {0x1004, 0x1014}, &s);
      }
    }
  }
}

// Entries nested without end stop at a bound instead of the host stack.
TEST(Backtrace, DeepNesting) {
  // This fixture supplies the remaining sections; its abbreviations and entries are replaced
  // below.
  unit_fixture f(4);
  // A subprogram abbreviation with children, and the unit holding
  // thousands of them each inside the last.
  bytes abbrev;
  abbrev.uleb(1);
  abbrev.uleb(0x11);
  abbrev.u8(1);
  abbrev.u16(0);
  abbrev.uleb(2);
  abbrev.uleb(0x0b);  // lexical block
  abbrev.u8(1);
  abbrev.u16(0);
  abbrev.u8(0);
  f.abbrev = abbrev;
  bytes info;
  info.u32(0);
  info.u16(4);
  info.u32(0);
  info.u8(8);
  info.uleb(1);
  // Each entry is one byte, as its abbreviation has children but no attributes. No closing zeros
  // follow, because the reader is expected to give up on the way down.
  for (int i = 0; i < 100000; i++) info.uleb(2);
  info.set32(0, uint32_t(info.size() - 4));
  f.info = info;
  seen s;
  EXPECT_EQ(lookup(f, {0x1004}, &s), "not added");
  ASSERT_FALSE(s.errors.empty());
  EXPECT_NE(s.errors[0].find("DWARF entries nested too deeply"), std::string::npos);
}

// The running program's own frames.

struct pc_probe {
  uintptr_t pc;
  int line;
};

// Must not be inlined: the address wanted is the one in the caller, just behind the call to this
// function.
__attribute__((noinline)) uintptr_t return_address() {
  return uintptr_t(__builtin_extract_return_addr(__builtin_return_address(0)));
}

// Kept out of line so that the address found lies in a function of this name with no inlined
// frames around it; the test expects exactly one frame.
__attribute__((noinline)) pc_probe probe_here() {
  pc_probe p;
  // The next source line must remain the call, with nothing put between the two. One is taken off
  // the return address there so that the pc lies inside the call and not on the line after it.
  p.line = __LINE__ + 1;
  p.pc = return_address() - 1;
  return p;
}

TEST(Backtrace, OwnFileAndLine) {
  pc_probe p = probe_here();
  seen s;
  bt_state *state = bt_create_state(nullptr, 0, on_error, &s);
  ASSERT_NE(state, nullptr);
  bt_pcinfo(state, p.pc, on_frame, on_error, &s);
  ASSERT_EQ(s.frames.size(), 1u) << joined(s.errors);
  // Searched for as a part of the frame, since the directory in front depends on where the program
  // was built.
  std::string want = "libbacktrace/tests/backtrace_test.cc:" + std::to_string(p.line) + " ";
  EXPECT_NE(s.frames[0].find(want), std::string::npos) << s.frames[0];
  EXPECT_NE(s.frames[0].find("probe_here"), std::string::npos) << s.frames[0];
}

struct sym_seen {
  std::string name;
  uintptr_t value = 0;
};

TEST(Backtrace, OwnSymbol) {
  seen s;
  bt_state *state = bt_create_state(nullptr, 0, on_error, &s);
  sym_seen got;
  // The lookup asks for one byte past this start, so a match on the exact address would not be
  // enough; the value handed back must still be the start.
  uintptr_t fn = uintptr_t(&probe_here);
  ASSERT_EQ(bt_syminfo(
                state, fn + 1,
                [](void *data, uintptr_t, const char *name, uintptr_t value, uintptr_t) {
                  auto *g = static_cast<sym_seen *>(data);
                  g->name = name ? name : "";
                  g->value = value;
                },
                on_error, &got),
            1);
  EXPECT_NE(got.name.find("probe_here"), std::string::npos) << got.name;
  EXPECT_EQ(got.value, fn);
}

// Kept out of line so that it has a frame of its own. The line stored is that of the bt_full call,
// which must directly follow the assignment.
__attribute__((noinline)) int walk_from_here(seen *s, int *line) {
  bt_state *state = bt_create_state(nullptr, 0, on_error, s);
  *line = __LINE__ + 1;
  int r = bt_full(state, 0, on_frame, on_error, s);
  // Read back after the call, so that no optimisation makes it a tail call
  // (which would leave this frame off the stack).
  volatile int kept = r;
  return kept;
}

TEST(Backtrace, StackWalk) {
  seen s;
  int line = 0;
  // The call has to stay on the very next line, as this number is compared with the second frame.
  // That frame's pc is a return address, which the walk lowers by one to land on the call's line.
  int call_line = __LINE__ + 1;
  walk_from_here(&s, &line);
  ASSERT_FALSE(s.frames.empty()) << joined(s.errors);
  std::string want = "backtrace_test.cc:" + std::to_string(line) + " ";
  EXPECT_NE(s.frames[0].find(want), std::string::npos) << joined(s.frames);
  EXPECT_NE(s.frames[0].find("walk_from_here"), std::string::npos) << s.frames[0];
  // The caller's frame names the line of the call.
  ASSERT_GE(s.frames.size(), 2u);
  EXPECT_NE(s.frames[1].find("backtrace_test.cc:" + std::to_string(call_line) + " "),
            std::string::npos)
      << joined(s.frames);
}

// The named file is missing, so bt_open sets its flag without a message and the search goes on to
// the running program.
TEST(Backtrace, MissingExecutable) {
  seen s;
  bt_state *state = bt_create_state("/nonexistent/program", 0, on_error, &s);
  // /proc/self/exe still answers: the named file is skipped, not fatal.
  pc_probe p = probe_here();
  bt_pcinfo(state, p.pc, on_frame, on_error, &s);
  EXPECT_EQ(s.frames.size(), 1u) << joined(s.errors);
}

// A file that is not ELF fails the state for good: later lookups say so
// without reading again.
TEST(Backtrace, FailedStaysFailed) {
  testsupport::scratch_dir dir("bt");
  std::string path = dir.file("text");
  {
    // The inner block closes the stream, so the text is on disk before the reader opens the file.
    std::ofstream out(path);
    out << "this is not an executable file, only some text of some length\n";
  }
  seen s;
  bt_state *state = bt_create_state(path.c_str(), 0, on_error, &s);
  EXPECT_EQ(bt_pcinfo(state, 0x1000, on_frame, on_error, &s), 0);
  EXPECT_EQ(bt_pcinfo(state, 0x1000, on_frame, on_error, &s), 0);
  // The first message comes from reading the file, the second from the failure flag kept in the
  // state. One copy of the first shows that the file was not read twice.
  EXPECT_EQ(joined(s.errors),
            "executable file is not ELF [0] | failed to read executable information [-1]");
  EXPECT_TRUE(s.frames.empty());
}

// Copies of this program with one field damaged.

std::vector<unsigned char> self_image() {
  std::ifstream in("/proc/self/exe", std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Walks the section table without bounds checks, so it needs a whole 64-bit image of this
// machine's byte order and has to run before the damage. The result points into the image's buffer
// and is null when no section has the name.
const Elf64_Shdr *section(const std::vector<unsigned char> &image, const char *name) {
  auto *eh = reinterpret_cast<const Elf64_Ehdr *>(image.data());
  auto *sh = reinterpret_cast<const Elf64_Shdr *>(image.data() + eh->e_shoff);
  const char *names = reinterpret_cast<const char *>(image.data() + sh[eh->e_shstrndx].sh_offset);
  for (unsigned i = 0; i < eh->e_shnum; i++)
    if (strcmp(names + sh[i].sh_name, name) == 0) return &sh[i];
  return nullptr;
}

struct image_case {
  const char *label;
  std::function<void(std::vector<unsigned char> &)> damage;
  const char *error;  // a message the lookup must report
  bool has_file;      // the lookup still names a file
};

// The sections the damage functions change, which the image must have.
const char *const damaged_sections[] = {".symtab", ".debug_info"};

// Casting const away is allowed because the image itself is not const.
Elf64_Shdr *mutable_section(std::vector<unsigned char> &image, const char *name) {
  return const_cast<Elf64_Shdr *>(section(image, name));
}

// Damage to the symbol table link is the one case that still names a file, as lines come from the
// debug sections and not from symbols. Each damage function changes the image in place and leaves
// its size alone.
const image_case image_cases[] = {
    {"not_elf", [](auto &im) { im[1] = 'X'; }, "executable file is not ELF [0]", false},
    {"elf_version", [](auto &im) { im[EI_VERSION] = 7; },
     "executable file is unrecognized ELF version [0]", false},
    {"elf_class", [](auto &im) { im[EI_CLASS] = ELFCLASS32; },
     "executable file is unexpected ELF class [0]", false},
    {"elf_data", [](auto &im) { im[EI_DATA] = 9; }, "executable file has unknown endianness [0]",
     false},
    {"section_table_offset",
     [](auto &im) { reinterpret_cast<Elf64_Ehdr *>(im.data())->e_shoff = 0x7fffffff00; },
     "ELF section extends past the end of the file [0]", false},
    {"section_name_index",
     [](auto &im) { reinterpret_cast<Elf64_Ehdr *>(im.data())->e_shstrndx = 60000; },
     "ELF section name index out of range [0]", false},
    {"section_name_offset",
     [](auto &im) { mutable_section(im, ".debug_info")->sh_name = 0x7fffffff; },
     "ELF section name out of range [0]", false},
    {"symtab_link", [](auto &im) { mutable_section(im, ".symtab")->sh_link = 60000; },
     "ELF symbol table strtab link out of range [0]", true},
    {"debug_info_size", [](auto &im) { mutable_section(im, ".debug_info")->sh_size = ~0ull >> 8; },
     "ELF section extends past the end of the file [0]", false},
    {"debug_info_version",
     [](auto &im) {
       // The first unit starts with a 4-byte length, so its 2-byte version is at offsets 4 and 5.
       // The message says 6, the position after reading it.
       const Elf64_Shdr *s = section(im, ".debug_info");
       im[s->sh_offset + 4] = 9;
       im[s->sh_offset + 5] = 0;
     },
     "unrecognized DWARF version in .debug_info at 6 [0]", false},
};

class DamagedImage : public ::testing::TestWithParam<image_case> {};

TEST_P(DamagedImage, Reported) {
  const image_case &c = GetParam();
  std::vector<unsigned char> image = self_image();
  ASSERT_GT(image.size(), sizeof(Elf64_Ehdr));
  // Checked before the damage, because the damage functions use the section pointers without a
  // null test.
  for (const char *name : damaged_sections)
    ASSERT_NE(section(image, name), nullptr) << "this program has no " << name;
  c.damage(image);
  testsupport::scratch_dir dir("bt");
  std::string path = dir.file("copy");
  {
    // Closed at the end of the block, so the copy is complete before the state opens it.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(image.data()), std::streamsize(image.size()));
  }
  seen s;
  bt_state *state = bt_create_state(path.c_str(), 0, on_error, &s);
  // The copy has the same code as the running program, so a pc taken here would be found in it if
  // the copy were whole.
  pc_probe p = probe_here();
  bt_pcinfo(state, p.pc, on_frame, on_error, &s);
  // One message among several is enough here, since reading may go on after the first error and
  // report more.
  bool found = false;
  for (const std::string &e : s.errors) found |= e == c.error;
  EXPECT_TRUE(found) << joined(s.errors);
  // on_frame writes "?" for a missing file, so the first character tells whether a file was named.
  bool named = !s.frames.empty() && s.frames[0][0] != '?';
  EXPECT_EQ(named, c.has_file) << joined(s.frames);
}

INSTANTIATE_TEST_SUITE_P(Backtrace, DamagedImage, ::testing::ValuesIn(image_cases),
                         [](const auto &tp) { return std::string(tp.param.label); });

// Memory: a large page-aligned block goes back to the system, small ones
// are reused from the free list.
TEST(Backtrace, Memory) {
  seen s;
  bt_state *state = bt_create_state(nullptr, 0, on_error, &s);
  void *small = bt_alloc(state, 40, on_error, &s);
  ASSERT_NE(small, nullptr);
  bt_free(state, small, 40, on_error, &s);
  // The request for 24 bytes is met from the freed block of 40, hence the same pointer.
  EXPECT_EQ(bt_alloc(state, 24, on_error, &s), small);
  void *big = bt_alloc(state, 65536, on_error, &s);
  ASSERT_NE(big, nullptr);
  // Counted while the big block is mapped, so that one mapping less after the free shows its
  // record was dropped as well.
  size_t mapped = state->mapping_count;
  bt_free(state, big, 65536, on_error, &s);
  // Unmapped memory left on the free list would be handed out again, so the whole list is searched
  // for it.
  for (bt_free_block *b = state->freelist; b; b = b->next) EXPECT_NE(static_cast<void *>(b), big);
  EXPECT_EQ(state->mapping_count, mapped - 1);
  bt_array<uint64_t> v;
  // At 8 bytes each the records come to 80000 bytes, so the vector has to grow along the way; the
  // last value shows that its contents and count stay in step.
  for (uint64_t i = 0; i < 10000; i++) *v.push(state, on_error, &s) = i;
  ASSERT_EQ(v.count(), 10000u);
  EXPECT_EQ(v.items()[9999], 9999u);
  EXPECT_EQ(joined(s.errors), "");
  // Takes back the vector and the small block too, so they are not freed one by one. The state is
  // gone after this and must not be used.
  bt_release_state(state);
}

TEST(Backtrace, Sort) {
  std::vector<int> v;
  // 5003 is prime, so the 5000 values are all different and well mixed: 0, 2916, 829 and so on.
  // The largest product, 4999 * 7919, fits an int.
  for (int i = 0; i < 5000; i++) v.push_back((i * 7919) % 5003);
  bt_sort(v.data(), v.size(), sizeof(int), [](const void *a, const void *b) {
    int x = *static_cast<const int *>(a), y = *static_cast<const int *>(b);
    return x < y ? -1 : x > y ? 1 : 0;
  });
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
}

}  // namespace
