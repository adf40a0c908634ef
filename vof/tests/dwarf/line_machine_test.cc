// The shared line-number program walk: every standard and extended opcode
// applied to the machine in order, the header fields, and damaged programs
// (cut-off operands in both reading modes, a line range of 0), each ending
// the walk cleanly at the end of the program.
#include "vof/dwarf/line_machine.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/param_name.h"

namespace {

using bytes = std::vector<uint8_t>;

// Logs each event with the registers it left, as "name:address/line".
class recorder : public dwarf_line_visitor {
 public:
  // The recorder reads registers through this reference, so the machine must be the same one the
  // walk drives and must outlive the recorder; the tests declare it first.
  explicit recorder(dwarf_line_machine &m) : m_(m) {}
  std::string log;
  bool stop_on_zero_range = true;

  // The logged number is the opcode less opcode_base. For 0x2f that is 47 - 13 = 34; 34 / 14 gives
  // 2 operations (8 bytes) and 34 % 14 - 5 gives line +1, hence 1060/11 becoming 1068/12.
  void special(const dwarf_line_machine::special_step &s) override {
    add("special" + std::to_string(s.adjusted));
  }
  void copy() override { add("copy"); }
  // The count is in operations, while the address logged after it is in bytes: an operand of 3
  // with 4-byte instructions logs pc+3 and moves 0x1000 to 0x100c.
  void advance_pc(uint64_t n) override { add("pc+" + std::to_string(n)); }
  void advance_line(int64_t n) override { add("line+" + std::to_string(n)); }
  void set_file(uint64_t n) override { add("file=" + std::to_string(n)); }
  void set_column(uint64_t n) override { add("col=" + std::to_string(n)); }
  // There is no operand to log, so the flag is read back from the machine. It has been toggled by
  // then: a default of 1 logs as stmt=0.
  void negate_stmt() override { add("stmt=" + std::to_string(m_.regs.is_stmt)); }
  void set_basic_block() override { add("bb"); }
  void const_add_pc(uint64_t n) override { add("const+" + std::to_string(n)); }
  void fixed_advance_pc(uint64_t n) override { add("fixed+" + std::to_string(n)); }
  void set_prologue_end() override { add("prologue"); }
  void set_epilogue_begin() override { add("epilogue"); }
  void set_isa(uint64_t n) override { add("isa=" + std::to_string(n)); }
  // The operand of an unknown opcode is left for the visitor to consume, here as one ULEB. Without
  // that read, the 0x00 after 0x0a would be taken as the start of an extended opcode.
  void unknown_standard(unsigned op, vof_cursor &r) override {
    add("unknown" + std::to_string(op));
    r.uleb_field();
  }
  // On entry the cursor stands on the sub-opcode, and length counts that byte plus its operands.
  // The end is therefore worked out before anything is read.
  bool extended(uint64_t length, unsigned, vof_cursor &r) override {
    size_t end = r.pos() + length;
    unsigned sub = r.field_u8();
    switch (sub) {
      case DW_LNE_end_sequence:
        add("end");
        // The reset follows the log entry, so "end" still shows the last row's registers (1068/12)
        // and the next copy shows the fresh ones (0/1).
        m_.reset();
        break;
      case DW_LNE_set_address:
        // The address takes up what the sub-opcode leaves of the length: 5 - 1 = 4 bytes in
        // every_opcode. It is set before logging so that the entry shows the new address.
        m_.set_address(r.field(unsigned(length - 1)));
        add("addr");
        break;
      case DW_LNE_define_file:
        add("define " + std::string(r.skip_string_field()));
        break;
      case DW_LNE_set_discriminator:
        m_.regs.discriminator = r.uleb_field();
        add("disc=" + std::to_string(m_.regs.discriminator));
        break;
      default:
        add("ext" + std::to_string(sub));
    }
    // Moving to the computed end skips operands that no case has read. For the vendor opcode 0x80
    // the byte left over is 0x01, which would otherwise run as a copy.
    r.set_pos(end);
    return true;
  }
  // Returning true lets the walk go on without an advance; returning false ends it and makes
  // dwarf_walk_line_program return false.
  bool zero_line_range() override {
    add("zero-range");
    return !stop_on_zero_range;
  }

 private:
  void add(const std::string &what) {
    // The longest text is a colon, 16 hex digits, a slash, 10 decimal digits and a space: 29
    // characters and the terminator, well within 48.
    char regs[48];
    std::snprintf(regs, sizeof regs, ":%" PRIx64 "/%u ", m_.regs.address, m_.regs.line);
    log += what + regs;
  }
  dwarf_line_machine &m_;
};

// These values fix the numbers in the expected logs. const_add_pc, for example, moves by (255 -
// 13) / 14 = 17 operations, which at 4 bytes each is 0x44.
dwarf_line_header standard_header() {
  dwarf_line_header h;
  h.version = 4;
  h.min_insn_length = 4;
  h.max_ops_per_insn = 1;
  h.default_is_stmt = 1;
  h.line_base = -5;
  h.line_range = 14;
  h.opcode_base = 13;
  return h;
}

struct walk_case {
  std::string name;
  bytes program;
  dwarf_line_operands mode;
  // Standard opcodes above this number go to unknown_standard() even though opcode_base is still
  // 13. With 9, opcodes 0x0a and 0x0c are reported as unknown.
  unsigned last_standard;
  std::string log;
  // The expected return value of the walk. A cut-off operand still counts as finished; false is
  // seen when the visitor stops at a zero line range.
  bool finished;
};

class LineWalk : public testing::TestWithParam<walk_case> {};

TEST_P(LineWalk, AppliesAndTellsEachOpcode) {
  const walk_case &c = GetParam();
  dwarf_line_machine m(standard_header());
  recorder v(m);
  // The last argument selects big-endian reading, which the programs rely on: the bytes 00 00 10
  // 00 must come out as address 0x1000.
  vof_cursor r(c.program.data(), c.program.size(), true);
  dwarf_line_walk how;
  how.operands = c.mode;
  how.last_standard_opcode = c.last_standard;
  EXPECT_EQ(dwarf_walk_line_program(r, m, v, how), c.finished);
  EXPECT_EQ(v.log, c.log);
  EXPECT_FALSE(r.more()) << "every walk ends at (or past) the end";
  EXPECT_TRUE(r.ok()) << "a damaged program leaves no failed cursor behind";
}

const bytes every_opcode = {
    0x00, 0x05, 0x02, 0x00, 0x00, 0x10, 0x00,  // set_address 0x1000
    0x01,                                      // copy
    0x02, 0x03,                                // advance_pc 3 (12 bytes)
    0x03, 0x0a,                                // advance_line 10
    0x04, 0x02,                                // set_file 2
    0x05, 0x07,                                // set_column 7
    0x06,                                      // negate_stmt
    0x07,                                      // set_basic_block
    0x08,                                      // const_add_pc: 17 operations
    0x09, 0x00, 0x10,                          // fixed_advance_pc 0x10
    0x0a, 0x0b,                                // prologue_end, epilogue_begin
    0x0c, 0x05,                                // set_isa 5
    0x2f,                                      // special: 2 operations, line +1
    0x00, 0x05, 0x03, 'a',  '.',  'c',  0x00,  // define_file "a.c"
    0x00, 0x02, 0x04, 0x09,                    // set_discriminator 9
    0x00, 0x02, 0x80, 0x01,                    // a vendor extended opcode
    0x00, 0x01, 0x01,                          // end_sequence
    0x01,                                      // copy in a new sequence
};

// Lenient reading makes do with the bytes there are: a lone 0x81 gives 1, a missing operand gives
// 0, and an overlong one ends after ten bytes, leaving the final 0x01 to run as a copy. Strict
// reading turns a cut-off ULEB into 0 and logs no event for a fixed advance with one byte of two.
// The complete pair 0x81 0x01 is 129 operations, or 516 = 0x204 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineWalk,
    testing::Values(
        walk_case{"every opcode", every_opcode, dwarf_line_operands::lenient, 12,
                  "addr:1000/1 copy:1000/1 pc+3:100c/1 line+10:100c/11 file=2:100c/11 "
                  "col=7:100c/11 stmt=0:100c/11 bb:100c/11 const+17:1050/11 fixed+16:1060/11 "
                  "prologue:1060/11 epilogue:1060/11 isa=5:1060/11 special34:1068/12 "
                  "define a.c:1068/12 disc=9:1068/12 ext128:1068/12 end:1068/12 copy:0/1 ",
                  true},
        walk_case{"every opcode, strict", every_opcode, dwarf_line_operands::strict, 12,
                  "addr:1000/1 copy:1000/1 pc+3:100c/1 line+10:100c/11 file=2:100c/11 "
                  "col=7:100c/11 stmt=0:100c/11 bb:100c/11 const+17:1050/11 fixed+16:1060/11 "
                  "prologue:1060/11 epilogue:1060/11 isa=5:1060/11 special34:1068/12 "
                  "define a.c:1068/12 disc=9:1068/12 ext128:1068/12 end:1068/12 copy:0/1 ",
                  true},
        walk_case{"DWARF 2 opcodes only",
                  {0x0a, 0x00, 0x0c, 0x05, 0x01},
                  dwarf_line_operands::strict,
                  9,
                  "unknown10:0/1 unknown12:0/1 copy:0/1 ",
                  true},
        walk_case{"line wraps at 32 bits",
                  {0x03, 0x7d},
                  dwarf_line_operands::lenient,
                  12,
                  "line+-3:0/4294967294 ",
                  true},
        walk_case{"missing operand, lenient",
                  {0x02},
                  dwarf_line_operands::lenient,
                  12,
                  "pc+0:0/1 ",
                  true},
        walk_case{"cut-off operand, lenient",
                  {0x02, 0x81},
                  dwarf_line_operands::lenient,
                  12,
                  "pc+1:4/1 ",
                  true},
        walk_case{"two-byte operand, strict",
                  {0x02, 0x81, 0x01},
                  dwarf_line_operands::strict,
                  12,
                  "pc+129:204/1 ",
                  true},
        walk_case{"cut-off at the end, strict",
                  {0x01, 0x05, 0x81, 0x81},
                  dwarf_line_operands::strict,
                  12,
                  "copy:0/1 col=0:0/1 ",
                  true},
        walk_case{"short fixed advance, lenient",
                  {0x09, 0x01},
                  dwarf_line_operands::lenient,
                  12,
                  "fixed+1:1/1 ",
                  true},
        walk_case{
            "short fixed advance, strict", {0x09, 0x01}, dwarf_line_operands::strict, 12, "", true},
        walk_case{"overlong operand, lenient stops at ten bytes",
                  {0x02, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
                  dwarf_line_operands::lenient,
                  12,
                  "pc+0:0/1 copy:0/1 ",
                  true}),
    testsupport::param_names(&walk_case::name));

TEST(LineWalk, ZeroLineRangeIsTheVisitorsCall) {
  dwarf_line_header h = standard_header();
  h.line_range = 0;
  // A special opcode and const_add_pc both divide by line_range, so each asks the visitor; the
  // copy after them shows whether the walk went on. When it does, neither opcode has moved the
  // address or line.
  bytes program{0x20, 0x08, 0x01};
  for (bool stop : {true, false}) {
    dwarf_line_machine m(h);
    recorder v(m);
    v.stop_on_zero_range = stop;
    vof_cursor r(program.data(), program.size(), true);
    EXPECT_EQ(dwarf_walk_line_program(r, m, v, dwarf_line_walk{}), !stop);
    EXPECT_EQ(v.log, stop ? "zero-range:0/1 " : "zero-range:0/1 zero-range:0/1 copy:0/1 ");
  }
}

TEST(LineWalk, OperationIndexWithSeveralOperationsPerInstruction) {
  dwarf_line_header h = standard_header();
  h.max_ops_per_insn = 3;
  dwarf_line_machine m(h);
  // Seven operations at three per instruction are two whole instructions, 2 * 4 = 8 bytes, with
  // one operation left over in op_index.
  m.advance(7);
  EXPECT_EQ(m.regs.address, 8u);
  EXPECT_EQ(m.regs.op_index, 1u);
  // The fixed advance adds plain bytes, not scaled by the instruction length (8 + 2 = 10), and
  // clears op_index.
  m.fixed_advance_pc(2);
  EXPECT_EQ(m.regs.address, 10u);
  EXPECT_EQ(m.regs.op_index, 0u);
}

struct header_case {
  std::string name;
  unsigned version;
  // Sets the width of header_length: 4 or 8 bytes.
  unsigned offset_size;
  bytes in;
  dwarf_line_header want;
  // The expected cursor position, which may lie beyond the input: the cut-short case has 6 bytes
  // and ends at 10.
  size_t end;
};

class LineHeader : public testing::TestWithParam<header_case> {};

TEST_P(LineHeader, ReadsTheFieldsAfterTheVersion) {
  const header_case &c = GetParam();
  dwarf_line_header h;
  // Version and offset size must be set before the call, because they decide which fields are read
  // and how wide they are.
  h.version = c.version;
  h.offset_size = c.offset_size;
  vof_cursor r(c.in.data(), c.in.size(), true);
  dwarf_read_line_header_fields(r, h);
  EXPECT_EQ(h.address_size, c.want.address_size);
  EXPECT_EQ(h.segment_selector_size, c.want.segment_selector_size);
  EXPECT_EQ(h.header_length, c.want.header_length);
  EXPECT_EQ(h.min_insn_length, c.want.min_insn_length);
  EXPECT_EQ(h.max_ops_per_insn, c.want.max_ops_per_insn);
  EXPECT_EQ(h.default_is_stmt, c.want.default_is_stmt);
  EXPECT_EQ(h.line_base, c.want.line_base);
  EXPECT_EQ(h.line_range, c.want.line_range);
  EXPECT_EQ(h.opcode_base, c.want.opcode_base);
  EXPECT_EQ(r.pos(), c.end);
}

// The expected header leaves version and offset_size alone, since the test supplies those and does
// not compare them.
dwarf_line_header fields(unsigned address_size, unsigned segment, uint64_t header_length,
                         unsigned max_ops, unsigned opcode_base) {
  dwarf_line_header h;
  h.address_size = address_size;
  h.segment_selector_size = segment;
  h.header_length = header_length;
  h.min_insn_length = 4;
  h.max_ops_per_insn = max_ops;
  h.default_is_stmt = 1;
  h.line_base = -5;
  h.line_range = 14;
  h.opcode_base = opcode_base;
  return h;
}

// The end positions follow from the layout. Version 2 has 4 bytes of length and 5 single-byte
// fields, 9 in all, with max_ops_per_insn taken as 1; version 4 stores that field, making 10.
// Version 5 adds two leading size bytes and here an 8-byte length: 2 + 8 + 6 = 16. The byte 0xfb
// is line_base -5 as a signed value.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineHeader,
    testing::Values(
        header_case{
            "version 2", 2, 4, {0, 0, 0, 0x20, 4, 1, 0xfb, 14, 13}, fields(0, 0, 0x20, 1, 13), 9},
        header_case{"version 4",
                    4,
                    4,
                    {0, 0, 0, 0x20, 4, 1, 1, 0xfb, 14, 13},
                    fields(0, 0, 0x20, 1, 13),
                    10},
        header_case{"version 5, 64-bit offsets",
                    5,
                    8,
                    {4, 0, 0, 0, 0, 0, 0, 0, 0, 0x30, 4, 2, 1, 0xfb, 14, 13},
                    fields(4, 0, 0x30, 2, 13),
                    16},
        header_case{"cut short reads zeros and runs past the end",
                    4,
                    4,
                    {0, 0, 0, 0x20, 4, 1},
                    [] {
                      // The six bytes reach as far as max_ops_per_insn, so the four fields after
                      // it are expected as 0, opcode_base through the last argument here.
                      dwarf_line_header h = fields(0, 0, 0x20, 1, 0);
                      h.line_base = 0;
                      h.line_range = 0;
                      h.default_is_stmt = 0;
                      return h;
                    }(),
                    10}),
    testsupport::param_names(&header_case::name));

}  // namespace
