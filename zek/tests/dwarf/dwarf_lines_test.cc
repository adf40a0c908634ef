// Line-number programs run into the unit's builder: the recording rule
// (statement rows, repeated lines, discriminators, sequences at address
// 0), damaged programs, and the rows of the symbol-file fixture.
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

#include "zek/dwarf/line_header.h"
#include "zek/dwarf/line_program.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/dwarf_test_env.h"

namespace {

using namespace dwarftest;
using DwarfLinesTest = DwarfTest;

// Expected rows count up from this address. It is also passed as the unit's low pc, so a sequence
// placed at address 0 lies below the unit.
constexpr uint32_t text_base = 0x40000000;

// Opcodes.
struct program_bytes : dw {
  // The length of an extended opcode counts the sub-opcode and its operands, but not the leading 0
  // or itself: 1 + 4 = 5. The whole opcode takes seven bytes, which the offset expected in the
  // complaint about address 0 relies on.
  program_bytes &set_address(uint32_t a) {
    u8(0).uleb(5).u8(DW_LNE_set_address).u32(a);
    return *this;
  }
  program_bytes &end_sequence() {
    u8(0).uleb(1).u8(DW_LNE_end_sequence);
    return *this;
  }
  // Like the other methods here it returns program_bytes, so a chain can go on with line-number
  // opcodes. An opcode with operands needs them appended at once, or the next opcode's byte is
  // read as one.
  program_bytes &op(uint8_t code) {
    u8(code);
    return *this;
  }
  // The operand counts instructions, not bytes. The header's minimum instruction length of 4
  // scales it, so advance_pc(2) at 0x40000004 gives 0x4000000c.
  program_bytes &advance_pc(uint64_t n) {
    u8(DW_LNS_advance_pc).uleb(n);
    return *this;
  }
  // The signed operand changes the line register without making a row; the next copy or special
  // opcode shows its effect.
  program_bytes &advance_line(int64_t n) {
    u8(DW_LNS_advance_line).sleb(n);
    return *this;
  }
  program_bytes &set_file(uint64_t n) {
    u8(DW_LNS_set_file).uleb(n);
    return *this;
  }
  // A length of 2 leaves one byte for the value, so this holds up to 127. From 128 on the LEB128
  // takes two bytes and the stated length no longer matches.
  program_bytes &discriminator(uint64_t value) {
    u8(0).uleb(2).u8(DW_LNE_set_discriminator).uleb(value);
    return *this;
  }
  // Appends a bare LEB128 operand to an opcode given through op(), as in
  // op(DW_LNS_set_isa).operand(300).
  program_bytes &operand(uint64_t n) {
    uleb(n);
    return *this;
  }
};

// Line base -5, line range 14, opcode base 13: this special opcode moves
// one instruction (4 bytes) and one line.
constexpr uint8_t next_line = (1 + 5) + 14 * 1 + 13;

// A version 4 line unit with files t.c and u.h around the program.
std::vector<uint8_t> line_unit(const std::vector<uint8_t> &program) {
  // Built from the inside out, because each length field stands before the bytes it counts.
  dw body;
  // Minimum instruction length 4, one operation per instruction, rows are statements by default,
  // line base -5, line range 14, opcode base 13. Special opcode 33 then gives 33 - 13 = 20: 20 /
  // 14 = 1 instruction and -5 + 20 % 14 = 1 line. Because of the default, a single
  // DW_LNS_negate_stmt turns statement rows off.
  body.u8(4).u8(1).u8(1).u8(uint8_t(-5)).u8(14).u8(13);
  // Operand counts of standard opcodes 1 to 12, one fewer than the opcode base. A reader can skip
  // an opcode it does not handle by passing over this many LEB128 operands.
  const uint8_t lengths[12] = {0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1};
  for (uint8_t l : lengths) body.u8(l);
  // The first 0 is an empty directory table. Each name is followed by its directory, time and
  // size, and the last 0 ends the table. Version 4 counts files from 1, so t.c is 1, u.h is 2, and
  // a file defined by the program becomes 3.
  body.u8(0).str("t.c").uleb(0).uleb(0).uleb(0).str("u.h").uleb(0).uleb(0).uleb(0).u8(0);
  dw h;
  // The header length counts from just after itself up to the first program byte, which is the
  // size of body.
  h.u16(4).u32(body.size()).raw(body.v).raw(program);
  // The unit length leaves out its own four bytes. The unit ends with the program's last byte, so
  // a program without an end sequence runs into the end of the unit.
  return dw().u32(h.size()).raw(h.v).v;
}

// Loads the first unit of the given state and runs its line program into a fresh builder, all in
// the constructor. The unit is not owned here, so rows() has to be read before the test frees its
// objfiles.
class LineRun {
 public:
  // The same low pc goes to the builder and to the program run.
  LineRun(dwarf2_per_objfile *state, uint64_t lowpc) {
    create_all_comp_units(state);
    load_full_comp_unit(state->all_comp_units.at(0), false, language_minimal);
    cu_ = state->all_comp_units[0]->cu;
    // The builder has to be in place before the program runs, because the rows are recorded in its
    // subfiles.
    cu_->m_builder =
        std::make_unique<buildsym_compunit>(cu_->of(), "t.c", "/src", language_c, lowpc);
    // The section holds a single line unit, so its header is at offset 0.
    lh_ = decode_line_header(0, cu_);
    // With a header that can't be decoded nothing is run. Tests check header() first, since rows()
    // would otherwise just look like a program without rows.
    if (lh_) decode_line_program(lh_.get(), "/src", cu_, true, lowpc, true);
  }
  // "file line pc" per row, files by name.
  std::string rows() const {
    // The map sorts by file name, so the text does not depend on the order of the builder's
    // subfile list: t.c comes before u.h.
    std::map<std::string, std::string> by_file;
    for (subfile *sf = cu_->get_builder()->subfiles(); sf; sf = sf->next) {
      std::ostringstream out;
      for (const linetable_entry &e : sf->line_rows)
        out << sf->name << " " << e.line << " " << std::hex << e.pc << "\n";
      // Appending, not assigning, keeps the rows of two subfiles that share a name.
      by_file[sf->name] += out.str();
    }
    std::string all;
    for (const auto &[name, rows_of_file] : by_file) all += rows_of_file;
    return all;
  }
  line_header *header() const { return lh_.get(); }
  dwarf2_cu *unit() const { return cu_; }

 private:
  dwarf2_cu *cu_;
  line_header_up lh_;
};

// The smallest unit that can carry a line program: one compile-unit DIE without children, whose
// single attribute is the line offset.
sections line_sections(const std::vector<uint8_t> &program) {
  sections s;
  s.abbrev = abbrevs({{1, DW_TAG_compile_unit, false, {{DW_AT_stmt_list, DW_FORM_sec_offset}}}});
  // Abbreviation 1, then the four-byte DW_AT_stmt_list value 0, which points at the line unit
  // below.
  s.info = unit(4, dw().uleb(1).u32(0).v);
  s.line = line_unit(program);
  return s;
}

// Offset in the line section of the first program byte.
constexpr unsigned program_offset = 4 + 2 + 4 + 6 + 12 + 1 + 4 + 3 + 4 + 3 + 1;

// Each text gets a newline, the last one too, which is the form rows() produces.
std::string lines(std::initializer_list<const char *> text_lines) {
  std::string s;
  for (const char *l : text_lines) s += std::string(l) + "\n";
  return s;
}

// Every program is run on its own and compared by its full row text and its full complaint text,
// so an extra row or an extra complaint fails as well as a missing one.
TEST_F(DwarfLinesTest, RecordingRule) {
  const struct {
    const char *what;
    program_bytes program;
    std::string rows, complaints;
  } cases[] = {
      {"two files: each ends where the next begins",
       program_bytes()
           .set_address(text_base)
           .op(DW_LNS_copy)
           .op(next_line)
           .set_file(2)
           .op(DW_LNS_copy)
           .advance_pc(2)
           .end_sequence(),
       // t.c's line 2 at 0x40000004 is dropped by the end marker at the same pc.
       lines({"t.c 1 40000000", "t.c 0 40000004", "u.h 2 40000004", "u.h 0 4000000c"}), ""},
      {"rows that are not statements",
       program_bytes()
           .set_address(text_base)
           .op(DW_LNS_negate_stmt)
           .op(DW_LNS_copy)
           .op(next_line)
           .end_sequence(),
       "", ""},
      {"a repeated line, then a discriminator",
       program_bytes()
           .set_address(text_base)
           .op(DW_LNS_copy)
           .advance_pc(1)
           .op(DW_LNS_copy)
           .discriminator(3)
           .advance_pc(1)
           .op(DW_LNS_copy)
           .advance_line(1)
           .advance_pc(1)
           .op(DW_LNS_copy)
           .advance_pc(1)
           .end_sequence(),
       lines({"t.c 1 40000000", "t.c 1 40000004", "t.c 2 4000000c", "t.c 0 40000010"}), ""},
      {"a sequence at address 0 below the unit's low pc",
       program_bytes().set_address(0).op(DW_LNS_copy).advance_pc(1).end_sequence(),
       lines({"t.c 0 4"}),
       "During symbol reading: .debug_line address at offset 0x" +
           [] {
             std::ostringstream o;
             // The program starts at offset 44 and the set_address opcode takes seven bytes. The
             // complaint names the offset just past it, 51, printed as 33 in hex.
             o << std::hex << program_offset + 7;
             return o.str();
           }() +
           " is 0 [in module <m>]\n"},
      {"a sequence without its end",
       program_bytes().set_address(text_base).op(DW_LNS_copy).op(next_line),
       lines({"t.c 1 40000000", "t.c 0 40000004"}),
       "During symbol reading: .debug_line section has line program sequence without an end\n"},
      {"an extended opcode longer than it says",
       [] {
         program_bytes p;
         p.set_address(text_base).op(DW_LNS_copy);
         // The length claims 3 bytes, but the sub-opcode and its operand use 2. The program is
         // given up here.
         p.u8(0).uleb(3).u8(DW_LNE_set_discriminator).uleb(1);
         p.op(next_line).end_sequence();
         return p;
       }(),
       lines({"t.c 1 40000000"}), "During symbol reading: mangled .debug_line section\n"},
      {"a sequence ending after rows that are not statements still ends its last line",
       program_bytes()
           .set_address(text_base)
           .op(DW_LNS_copy)
           .op(DW_LNS_negate_stmt)
           .op(next_line)
           .advance_pc(1)
           .end_sequence(),
       lines({"t.c 1 40000000", "t.c 0 40000008"}), ""},
      {"const_add_pc moves 17 instructions",
       program_bytes()
           .set_address(text_base)
           .op(DW_LNS_const_add_pc)
           .op(DW_LNS_copy)
           .advance_pc(1)
           .end_sequence(),
       lines({"t.c 1 40000044", "t.c 0 40000048"}), ""},
      {"file 0 before version 5",
       program_bytes().set_address(text_base).set_file(0).op(DW_LNS_copy).end_sequence(), "",
       lines({"During symbol reading: .debug_line section has line data without a file",
              "During symbol reading: .debug_line section has line data without a file",
              "During symbol reading: .debug_line section has line data without a file"})},
      {"an opcode past the known ones, skipped by its operand count",
       program_bytes()
           .set_address(text_base)
           .op(DW_LNS_set_isa)
           .operand(300)
           .op(DW_LNS_copy)
           .advance_pc(1)
           .end_sequence(),
       lines({"t.c 1 40000000", "t.c 0 40000004"}), ""},
      {"an operand cut off by the end",
       program_bytes()
           .set_address(text_base)
           .op(DW_LNS_copy)
           .advance_pc(2)
           .op(DW_LNS_advance_pc)
           .op(0x80),
       lines({"t.c 1 40000000", "t.c 0 40000008"}),
       "During symbol reading: .debug_line section has line program sequence without an end\n"},
      {"a line register run below 1 gives no row, and the rows after it are kept",
       program_bytes()
           .set_address(text_base)
           .op(DW_LNS_copy)
           .advance_line(-2147483649LL)
           .advance_pc(1)
           .op(DW_LNS_copy)
           .advance_line(2147483651LL)
           .advance_pc(1)
           .op(DW_LNS_copy)
           .advance_pc(1)
           .end_sequence(),
       lines({"t.c 1 40000000", "t.c 3 40000008", "t.c 0 4000000c"}),
       "During symbol reading: .debug_line section has a line number 2147483648 out of range "
       "[in module <m>]\n"},
  };
  for (const auto &c : cases) {
    dwarf2_per_objfile *state = load(line_sections(c.program.v));
    LineRun run(state, text_base);
    // Ends the whole test instead of comparing the rows of a program that was not run.
    ASSERT_NE(run.header(), nullptr) << c.what;
    EXPECT_EQ(run.rows(), c.rows) << c.what;
    EXPECT_EQ(complaints(), c.complaints) << c.what;
    // The next case compares its complaints in full, so nothing may be left over from this one.
    err_.clear();
    free_all_objfiles();
  }
}

// Rows that are not statements still mark their file; every file entry
// gets its symbol table.
TEST_F(DwarfLinesTest, FilesMarkedAndGivenSymtabs) {
  // The statement flag is switched off before the first row, and the file is changed before it
  // too, so file 1 is current at no row.
  dwarf2_per_objfile *state = load(line_sections(program_bytes()
                                                     .set_address(text_base)
                                                     .op(DW_LNS_negate_stmt)
                                                     .set_file(2)
                                                     .op(DW_LNS_copy)
                                                     .end_sequence()
                                                     .v));
  LineRun run(state, text_base);
  line_header *lh = run.header();
  ASSERT_NE(lh, nullptr);
  EXPECT_FALSE(lh->file_name_at(1)->included);
  EXPECT_TRUE(lh->file_name_at(2)->included);
  // Both entries get a symbol table, including t.c, which the program did not mark.
  for (const line_file_entry &fe : lh->file_names) {
    ASSERT_NE(fe.st, nullptr) << fe.name;
    EXPECT_STREQ(fe.st->filename, fe.name);
  }
  // Marking a file records nothing: neither the row nor the sequence end leaves an entry.
  EXPECT_EQ(run.rows(), "");
}

// The files a walk marked, by name.
std::string marked_files(line_header *lh) {
  std::string names;
  for (const line_file_entry &fe : lh->file_names)
    if (fe.included) names += std::string(names.empty() ? "" : " ") + (fe.name ? fe.name : "?");
  return names;
}

// A unit not being expanded only has its files marked, by a walk of its
// own: the same files and the same complaints as the full walk, whatever
// the program holds.
TEST_F(DwarfLinesTest, MarkingWalkAgreesWithFullWalk) {
  const struct {
    const char *what;
    program_bytes program;
    // The marked files as marked_files() prints them; an empty string means that no file is
    // marked.
    const char *marked;
  } cases[] = {
      {"rows in both files",
       program_bytes()
           .set_address(text_base)
           .op(next_line)
           .set_file(2)
           .op(next_line)
           .end_sequence(),
       "t.c u.h"},
      {"a file named but given no row",
       program_bytes()
           .set_address(text_base)
           .set_file(2)
           .op(DW_LNS_set_file)
           .operand(1)
           .op(DW_LNS_copy)
           .end_sequence(),
       "t.c"},
      {"the end of a sequence marks its file, the next starts at file 1",
       program_bytes()
           .set_address(text_base)
           .set_file(2)
           .advance_pc(1)
           .end_sequence()
           .set_address(text_base + 8)
           .op(DW_LNS_copy)
           .end_sequence(),
       "t.c u.h"},
      {"operands of every kind",
       [] {
         program_bytes p;
         // 300 takes two LEB128 bytes. A walk that skips a wrong number of bytes reads the rest of
         // an operand as opcodes.
         p.set_address(text_base).op(DW_LNS_set_column).operand(300).op(DW_LNS_negate_stmt);
         // The operand of DW_LNS_fixed_advance_pc is a plain two-byte number, not a LEB128, and is
         // not scaled by the instruction length.
         p.op(DW_LNS_set_basic_block).op(DW_LNS_const_add_pc).op(DW_LNS_fixed_advance_pc).u16(8);
         p.op(DW_LNS_set_prologue_end).op(DW_LNS_set_isa).operand(1u << 20).discriminator(100);
         // The file changes before the first opcode that makes a row, so t.c stays unmarked unless
         // an operand was misread.
         p.advance_line(-1).set_file(2).op(next_line).end_sequence();
         return p;
       }(),
       "u.h"},
      {"a file defined by the program",
       [] {
         program_bytes p;
         p.set_address(text_base);
         // Length 8 is the sub-opcode, the four bytes of "v.h" with its terminator, and three
         // one-byte LEB128 values.
         p.u8(0).uleb(8).u8(DW_LNE_define_file).str("v.h").uleb(0).uleb(0).uleb(0);
         // The new file comes after the two of the header, so its number is 3.
         p.set_file(3).op(DW_LNS_copy).end_sequence();
         return p;
       }(),
       "v.h"},
      {"a row at address 0", program_bytes().set_address(0).op(DW_LNS_copy).end_sequence(), "t.c"},
      {"a sequence without its end",
       program_bytes().set_address(text_base).set_file(2).op(next_line), "u.h"},
      {"an extended opcode longer than it says",
       [] {
         program_bytes p;
         p.set_address(text_base).set_file(2).op(DW_LNS_copy);
         // One byte longer than its contents; the walk stops here, and the row in file 1 that
         // follows marks nothing.
         p.u8(0).uleb(3).u8(DW_LNE_set_discriminator).uleb(1);
         p.set_file(1).op(next_line).end_sequence();
         return p;
       }(),
       "u.h"},
      {"an address of the wrong size",
       [] {
         program_bytes p;
         // The copy marks t.c first. The address is then given in two bytes where the other
         // programs use four, and the walk goes no further.
         p.op(DW_LNS_copy).u8(0).uleb(3).u8(DW_LNE_set_address).u16(4);
         return p.set_file(2).op(DW_LNS_copy).end_sequence();
       }(),
       "t.c"},
      {"an unknown extended opcode",
       [] {
         program_bytes p;
         // The length is consistent, but the sub-opcode is unknown. That ends the walk, so the row
         // in file 2 is not seen.
         p.op(DW_LNS_copy).u8(0).uleb(1).u8(0x80);
         return p.set_file(2).op(DW_LNS_copy).end_sequence();
       }(),
       "t.c"},
      {"a file past the table, then rows",
       program_bytes()
           .set_address(text_base)
           .set_file(9)
           .op(DW_LNS_copy)
           .op(next_line)
           .end_sequence(),
       ""},
      {"an operand cut off by the end",
       [] {
         program_bytes p;
         // One byte is left for a two-byte operand.
         p.set_address(text_base).op(DW_LNS_copy).op(DW_LNS_fixed_advance_pc).u8(1);
         return p;
       }(),
       "t.c"},
      {"a LEB128 operand cut off by the end",
       program_bytes()
           .set_address(text_base)
           .set_file(2)
           .op(DW_LNS_copy)
           .op(DW_LNS_advance_pc)
           .op(0x80),
       "u.h"},
      {"an extended opcode's length past the end",
       [] {
         program_bytes p;
         // The length claims 40 bytes and one follows, so this is not taken as the end of the
         // sequence.
         p.set_address(text_base).op(DW_LNS_copy).u8(0).uleb(40).u8(DW_LNE_end_sequence);
         return p;
       }(),
       "t.c"},
  };
  for (const auto &c : cases) {
    // The results of the full walk are kept as text, because its objfile is gone when the second
    // walk runs.
    std::string full_marks, full_complaints;
    {
      dwarf2_per_objfile *state = load(line_sections(c.program.v));
      LineRun run(state, text_base);
      ASSERT_NE(run.header(), nullptr) << c.what;
      full_marks = marked_files(run.header());
      // Taken before err_ is cleared, for comparison with the marking walk further down.
      full_complaints = complaints();
      err_.clear();
      free_all_objfiles();
    }
    dwarf2_per_objfile *state = load(line_sections(c.program.v));
    create_all_comp_units(state);
    // The unit is loaded a second time from the same bytes, and this time no builder is attached:
    // marking files needs none.
    load_full_comp_unit(state->all_comp_units.at(0), false, language_minimal);
    dwarf2_cu *cu = state->all_comp_units[0]->cu;
    line_header_up lh = decode_line_header(0, cu);
    ASSERT_NE(lh, nullptr) << c.what;
    mark_line_program_files(lh.get(), cu, text_base);
    EXPECT_EQ(marked_files(lh.get()), c.marked) << c.what;
    // Checked against the table and against the full walk, so a mistake shared by both walks still
    // shows.
    EXPECT_EQ(marked_files(lh.get()), full_marks) << c.what;
    EXPECT_EQ(complaints(), full_complaints) << c.what;
    err_.clear();
    free_all_objfiles();
  }
}

// The fixture's rows: the statement rows of add (line 6), scale (5) and
// main (7 to 9) as clang's .loc directives give them, in one sequence
// ending with the end marker (after a row that is not a statement), each
// function's first row at its address.
TEST_F(DwarfLinesTest, FixtureRows) {
  testsupport::scratch_dir build("zek-dwarf-lines");
  path_ = build_fixture(build);
  objfile *of = add_symbol_file_by_name(path_.c_str(), ADD_NO_READ, nullptr, 0);
  ASSERT_TRUE(dwarf_objfile_has_info(of));
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  dwarf2_cu *cu = load_unit_named(state, "t.c");
  ASSERT_NE(cu, nullptr);
  // A missing symbol is reported by name and gives address 0, so the test goes on to its other
  // checks.
  auto address_of = [&](const char *name) {
    bound_minimal_symbol m = lookup_minimal_symbol(name, of);
    EXPECT_NE(m.minsym, nullptr) << name;
    return m.minsym ? get_msymbol_address(of, m.minsym) : 0;
  };
  dwarf2_cu *at = cu;
  attribute *stmt = find_die_attr(cu->unit_die, DW_AT_stmt_list, &at);
  ASSERT_NE(stmt, nullptr);
  // The address of add serves as the low pc because add comes first in the sequence, as the row
  // checks below confirm.
  cu->m_builder =
      std::make_unique<buildsym_compunit>(of, "t.c", nullptr, language_c, address_of("add"));
  // The offset comes from the unit's own DW_AT_stmt_list, not from an assumed 0 as in LineRun.
  line_header_up lh = decode_line_header(stmt->u.unsnd, cu);
  ASSERT_NE(lh, nullptr);
  decode_line_program(lh.get(), nullptr, cu, true, address_of("add"), true);
  // The line table names the file as the unit does: every row goes to the
  // builder's own "t.c".
  subfile *sf = nullptr;
  for (subfile *s = cu->get_builder()->subfiles(); s; s = s->next) {
    if (s->name == "t.c")
      sf = s;
    else
      EXPECT_TRUE(s->line_rows.empty()) << s->name;
  }
  ASSERT_NE(sf, nullptr);
  std::vector<int> line_numbers;
  for (const linetable_entry &e : sf->line_rows) line_numbers.push_back(e.line);
  EXPECT_EQ(line_numbers, (std::vector<int>{6, 6, 5, 5, 7, 8, 9, 0}));
  // Stops the test before the fixed indexes below are used on a shorter list.
  ASSERT_EQ(sf->line_rows.size(), 8u);
  EXPECT_EQ(sf->line_rows[0].pc, address_of("add"));
  EXPECT_EQ(sf->line_rows[2].pc, address_of("scale"));
  EXPECT_EQ(sf->line_rows[4].pc, address_of("main"));
  for (size_t i = 1; i < sf->line_rows.size(); ++i)
    EXPECT_GT(sf->line_rows[i].pc, sf->line_rows[i - 1].pc) << i;
  EXPECT_EQ(complaints(), "");
}

}  // namespace

namespace {

// Copies of the fixture with one byte of its .debug_info, .debug_abbrev or
// .debug_line set to each of a few telling values (0, 0x80: a LEB128 that
// goes on, 0xff): every unit is read, loaded and its line program run.
// Errors and complaints are fine; an internal error, a crash or a
// sanitizer report is not.
TEST_F(DwarfLinesTest, DamagedFixtureBytes) {
  testsupport::scratch_dir build("zek-dwarf-damaged");
  std::string prog = build_fixture(build);
  std::string image;
  {
    std::ifstream in(prog, std::ios::binary);
    image.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Where a section's bytes lie in the program file, so that damage can be done to the file image
  // directly.
  struct span {
    uint64_t offset, size;
  };
  std::vector<span> spans;
  {
    objfile *of = add_symbol_file_by_name(prog.c_str(), ADD_NO_READ, nullptr, 0);
    ASSERT_TRUE(dwarf_objfile_has_info(of));
    dwarf2_per_objfile *state = dwarf_objfile_state(of);
    for (dwarf2_section_info *s : {&state->info, &state->abbrev, &state->line})
      spans.push_back({uint64_t(s->s.section->file_offset), uint64_t(s->size)});
    // The offsets are plain numbers by now, so the undamaged objfile can go before the copies are
    // loaded.
    free_all_objfiles();
  }
  stop_whining() = 0;
  size_t runs = 0, failed = 0;
  for (const span &sp : spans) {
    for (uint64_t i = 0; i < sp.size; ++i) {
      for (uint8_t value : {uint8_t(0), uint8_t(0x80), uint8_t(0xff)}) {
        // Every run starts from the undamaged image, so a copy differs from the fixture in exactly
        // one byte.
        std::string copy = image;
        // A byte that already has the value would give an unchanged copy, which tests nothing.
        if (uint8_t(copy[sp.offset + i]) == value) continue;
        copy[sp.offset + i] = char(value);
        path_ = dir_.write("damaged", copy);
        objfile *of = add_symbol_file_by_name(path_.c_str(), ADD_NO_READ, nullptr, 0);
        ++runs;
        try {
          // Damage can leave a file without usable debug info; the state is then null and the loop
          // below runs over an empty list.
          dwarf2_per_objfile *state =
              dwarf_objfile_has_info(of) ? dwarf_objfile_state(of) : nullptr;
          if (state) create_all_comp_units(state);
          // The conditional yields a copy of the unit list, so loading a unit can't disturb the
          // iteration.
          for (dwarf2_per_cu_data *p :
               state ? state->all_comp_units : std::vector<dwarf2_per_cu_data *>{}) {
            load_full_comp_unit(p, false, language_minimal);
            dwarf2_cu *cu = p->cu;
            // A unit that gave no DIE is passed over, and the others are still read.
            if (!cu || !cu->unit_die) continue;
            dwarf2_cu *at = cu;
            attribute *stmt = find_die_attr(cu->unit_die, DW_AT_stmt_list, &at);
            if (!stmt) continue;
            cu->m_builder = std::make_unique<buildsym_compunit>(of, "t.c", nullptr, language_c, 0);
            if (line_header_up lh = decode_line_header(stmt->u.unsnd, cu))
              decode_line_program(lh.get(), nullptr, cu, true, 0, true);
          }
        } catch (const zek_exception &ex) {
          // An error ends the reading of this copy, its remaining units included, and is counted
          // once.
          ++failed;
          // Leaving out the first letter matches both "Internal" and "internal".
          EXPECT_EQ(std::string(ex.what()).find("nternal"), std::string::npos) << ex.what();
        }
        // An internal error may also be printed without being thrown, so the error stream is
        // searched as well.
        EXPECT_EQ(err_.string().find("nternal"), std::string::npos)
            << "byte " << sp.offset + i << " = " << int(value) << ": " << err_.string();
        err_.clear();
        free_all_objfiles();
      }
    }
  }
  // Some copies must have been refused, or the damage reached nothing.
  EXPECT_GT(failed, 0u);
  // The other bound: some copies must get through without an error, or the later stages were not
  // exercised.
  EXPECT_GT(runs, failed);
}

}  // namespace
