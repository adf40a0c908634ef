// Call-frame information: pointer-encoding sizes, every instruction's
// operands, CIE fields with their augmentations, the row machine, and
// cut-off or unknown instructions refused at one place.
#include "vof/dwarf/cfi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/param_name.h"

namespace {

using bytes = std::vector<uint8_t>;

// The low bits of an encoding pick the format and with it the size, while pcrel, datarel and
// indirect say how the value is applied and add nothing: DW_EH_PE_pcrel | DW_EH_PE_sdata4 is 0x1b
// and still takes 4 bytes. A size of 0 means that there is no fixed width, which covers both
// LEB128 forms and the unassigned formats 0x05 and 0x07.
TEST(EhPointerEncodings, SizesOfEachFormat) {
  struct row {
    unsigned encoding;
    unsigned size;
  };
  const row rows[] = {
      {DW_EH_PE_absptr, 4},
      {DW_EH_PE_uleb128, 0},
      {DW_EH_PE_udata2, 2},
      {DW_EH_PE_udata4, 4},
      {DW_EH_PE_udata8, 8},
      {DW_EH_PE_sleb128, 0},
      {DW_EH_PE_sdata2, 2},
      {DW_EH_PE_sdata4, 4},
      {DW_EH_PE_sdata8, 8},
      {DW_EH_PE_pcrel | DW_EH_PE_sdata4, 4},
      {DW_EH_PE_datarel | DW_EH_PE_udata2, 2},
      {DW_EH_PE_indirect | DW_EH_PE_pcrel | DW_EH_PE_absptr, 4},
      {0x05, 0},
      {0x07, 0},
  };
  for (const row &r : rows) EXPECT_EQ(dwarf_eh_pe_size(r.encoding, 4), r.size) << r.encoding;
  // absptr has no width of its own and takes the address size passed in, so the same encoding
  // gives 4 in the table and 8 here.
  EXPECT_EQ(dwarf_eh_pe_size(DW_EH_PE_absptr, 8), 8u);
}

// One instruction and what decoding it must give. In a refused case the fields after ok are not
// looked at, since the test returns before it reaches them.
struct insn_case {
  std::string name;
  bytes in;
  unsigned address_size;
  bool ok;
  uint8_t opcode;
  // Low six bits of the opcode byte, used by the three instructions that pack an operand there:
  // 0x45 is advance_loc (0x40) with 5. The other opcodes are expected to leave 0.
  uint8_t low;
  // Operands are unsigned 64-bit whatever the instruction, so a signed one is expected as its
  // two's complement image: the SLEB128 byte 0x7d is -3 and is listed as uint64_t(int64_t{-3}).
  uint64_t first, second;
  size_t block_size;
  // Cursor position after the instruction, which proves that no byte of a following instruction
  // was taken.
  size_t end;
};

class CfaInsn : public testing::TestWithParam<insn_case> {};

TEST_P(CfaInsn, DecodesOperands) {
  const insn_case &c = GetParam();
  // The cursor reads big-endian, so the bytes 1, 0 of advance_loc2 give 0x100.
  vof_cursor r(c.in.data(), c.in.size(), true);
  dwarf_cfa_insn insn;
  ASSERT_EQ(dwarf_decode_cfa_insn(r, c.address_size, &insn), c.ok);
  if (!c.ok) return;
  EXPECT_EQ(insn.opcode, c.opcode);
  EXPECT_EQ(insn.low, c.low);
  EXPECT_EQ(insn.operand[0], c.first);
  EXPECT_EQ(insn.operand[1], c.second);
  EXPECT_EQ(insn.block.size(), c.block_size);
  EXPECT_EQ(r.pos(), c.end);
}

// Operands come back unfactored: {0x8f, 0x02} is offset for register 15 with operand 2, and
// multiplying by the data factor is left to the row machine. A block's size leaves out its length
// byte, so {0x0f, 0x02, 0x70, 0x00} has size 2 and ends at 4. set_loc takes its width from the
// address size and is refused when that is 0. The cut-off cases end before an operand, inside a
// LEB128, or with 1 byte left of the 5 a block claims.
INSTANTIATE_TEST_SUITE_P(
    Cases, CfaInsn,
    testing::Values(
        insn_case{"advance_loc", {0x45}, 4, true, DW_CFA_advance_loc, 5, 0, 0, 0, 1},
        insn_case{"offset", {0x8f, 0x02}, 4, true, DW_CFA_offset, 15, 2, 0, 0, 2},
        insn_case{"restore", {0xc3}, 4, true, DW_CFA_restore, 3, 0, 0, 0, 1},
        insn_case{"nop", {0x00}, 4, true, DW_CFA_nop, 0, 0, 0, 0, 1},
        insn_case{"set_loc", {0x01, 0, 0, 0x10, 0}, 4, true, DW_CFA_set_loc, 0, 0x1000, 0, 0, 5},
        insn_case{"set_loc without a size", {0x01, 0, 0, 0x10, 0}, 0, false, 0, 0, 0, 0, 0, 0},
        insn_case{"advance_loc1", {0x02, 0x20}, 4, true, DW_CFA_advance_loc1, 0, 0x20, 0, 0, 2},
        insn_case{"advance_loc2", {0x03, 1, 0}, 4, true, DW_CFA_advance_loc2, 0, 0x100, 0, 0, 3},
        insn_case{
            "advance_loc4", {0x04, 0, 1, 0, 0}, 4, true, DW_CFA_advance_loc4, 0, 0x10000, 0, 0, 5},
        insn_case{"advance_loc8",
                  {0x1d, 0, 0, 0, 1, 0, 0, 0, 0},
                  4,
                  true,
                  DW_CFA_MIPS_advance_loc8,
                  0,
                  uint64_t{1} << 32,
                  0,
                  0,
                  9},
        insn_case{"offset_extended",
                  {0x05, 0x21, 0x03},
                  4,
                  true,
                  DW_CFA_offset_extended,
                  0,
                  0x21,
                  3,
                  0,
                  3},
        insn_case{"offset_extended_sf",
                  {0x11, 0x21, 0x7d},
                  4,
                  true,
                  DW_CFA_offset_extended_sf,
                  0,
                  0x21,
                  uint64_t(int64_t{-3}),
                  0,
                  3},
        insn_case{"def_cfa", {0x0c, 0x0e, 0x60}, 4, true, DW_CFA_def_cfa, 0, 14, 96, 0, 3},
        insn_case{"def_cfa_sf",
                  {0x12, 0x0e, 0x7f},
                  4,
                  true,
                  DW_CFA_def_cfa_sf,
                  0,
                  14,
                  uint64_t(int64_t{-1}),
                  0,
                  3},
        insn_case{"def_cfa_offset_sf",
                  {0x13, 0x7e},
                  4,
                  true,
                  DW_CFA_def_cfa_offset_sf,
                  0,
                  uint64_t(int64_t{-2}),
                  0,
                  0,
                  2},
        insn_case{"def_cfa_expression",
                  {0x0f, 0x02, 0x70, 0x00},
                  4,
                  true,
                  DW_CFA_def_cfa_expression,
                  0,
                  0,
                  0,
                  2,
                  4},
        insn_case{"val_expression",
                  {0x16, 0x05, 0x01, 0x96},
                  4,
                  true,
                  DW_CFA_val_expression,
                  0,
                  5,
                  0,
                  1,
                  4},
        insn_case{"window_save", {0x2d}, 4, true, DW_CFA_GNU_window_save, 0, 0, 0, 0, 1},
        insn_case{"args_size", {0x2e, 0x10}, 4, true, DW_CFA_GNU_args_size, 0, 16, 0, 0, 2},
        insn_case{"unknown opcode", {0x1c}, 4, false, 0, 0, 0, 0, 0, 0},
        insn_case{"cut-off operand", {0x0c, 0x0e}, 4, false, 0, 0, 0, 0, 0, 0},
        insn_case{"cut-off LEB128", {0x0e, 0x80}, 4, false, 0, 0, 0, 0, 0, 0},
        insn_case{"block past the end", {0x0f, 0x05, 0x70}, 4, false, 0, 0, 0, 0, 0, 0},
        insn_case{"empty", {}, 4, false, 0, 0, 0, 0, 0, 0}),
    testsupport::param_names(&insn_case::name));

// The bytes start at the version, after the length and CIE id that open an entry.
struct cie_case {
  std::string name;
  bytes in;
  bool ok;
  unsigned version;
  std::string augmentation;
  uint64_t code_align;
  int64_t data_align;
  uint64_t ra_column;
  // Position just after the return address column. Augmentation data is not read by this call,
  // which is why "zR" with none behind it succeeds and ends at 7.
  size_t end;
};

class CieFields : public testing::TestWithParam<cie_case> {};

TEST_P(CieFields, ReadsVersionsAndAugmentations) {
  const cie_case &c = GetParam();
  vof_cursor r(c.in.data(), c.in.size(), true);
  dwarf_cie_fields f;
  // The address size 4 gives the width of the pointer that follows an "eh" augmentation.
  ASSERT_EQ(dwarf_read_cie_fields(r, 4, &f), c.ok);
  if (!c.ok) return;
  EXPECT_EQ(f.version, c.version);
  EXPECT_EQ(std::string(f.augmentation), c.augmentation);
  EXPECT_EQ(f.code_align, c.code_align);
  EXPECT_EQ(f.data_align, c.data_align);
  EXPECT_EQ(f.ra_column, c.ra_column);
  EXPECT_EQ(r.pos(), c.end);
}

// The data factor is an SLEB128: 0x7c is -4 and 0x78 is -8. The return address column is one plain
// byte in version 1 but a ULEB128 in version 3, where 0x80, 0x01 is 128. Version 4 puts an address
// size and a segment size before the factors; if they were not stepped over, the 4 would be taken
// for the code factor. With "eh", 1 version byte, 3 of string, 4 of pointer and 3 of fields end at
// 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, CieFields,
    testing::Values(cie_case{"version 1", {1, 0, 4, 0x7c, 15}, true, 1, "", 4, -4, 15, 5},
                    cie_case{"zR", {1, 'z', 'R', 0, 1, 0x7c, 15}, true, 1, "zR", 1, -4, 15, 7},
                    cie_case{"zPLR version 3",
                             {3, 'z', 'P', 'L', 'R', 0, 1, 0x78, 0x80, 0x01},
                             true,
                             3,
                             "zPLR",
                             1,
                             -8,
                             128,
                             10},
                    cie_case{"eh pointer skipped",
                             {1, 'e', 'h', 0, 0, 0, 0, 0, 1, 0x7c, 8},
                             true,
                             1,
                             "eh",
                             1,
                             -4,
                             8,
                             11},
                    cie_case{
                        "version 4 sizes", {4, 0, 4, 0, 1, 0x7c, 15}, true, 4, "", 1, -4, 15, 7},
                    cie_case{"no terminator", {1, 'z', 'R'}, false, 0, "", 0, 0, 0, 0},
                    cie_case{"cut-off factor", {1, 0, 0x80}, false, 0, "", 0, 0, 0, 0}),
    testsupport::param_names(&cie_case::name));

// A CIE's initial instructions, then an FDE's, through the row machine.
TEST(CfaMachine, RowsFromInstructions) {
  // window_save comes last, so the checks on r15 also hold it to leaving that register's rule
  // alone.
  const bytes cie{0x0c, 0x0e, 0x00,         // def_cfa r14+0
                  0x09, 0x0f, 0x1f,         // register r15 in r31
                  0x2d};                    // window_save
  // remember_state stands after def_cfa_register but before the changes to the offset, r30 and r5,
  // so restore_state has to keep the first and undo the others. The two instructions after it act
  // on the restored row.
  const bytes fde{0x44,                     // advance_loc 4
                  0x0d, 0x1e,               // def_cfa_register r30
                  0x0a,                     // remember_state
                  0x0e, 0x60,               // def_cfa_offset 96
                  0x9e, 0x02,               // offset r30 at cfa-8
                  0x07, 0x05,               // undefined r5
                  0x42,                     // advance_loc 2
                  0x0b,                     // restore_state
                  0xde,                     // restore r30
                  0x10, 0x03, 0x01, 0x96};  // expression r3
  // Code factor 4, data factor -4 and highest register 63. The operand 2 of the offset for r30
  // therefore means -8.
  dwarf_cfa_machine m(4, -4, 63);
  // Decodes and applies one instruction at a time until the bytes are used up. The machine is
  // captured by reference, so the FDE's run goes on from the row the CIE's run left.
  auto run = [&m](const bytes &code) {
    vof_cursor r(code.data(), code.size(), true);
    dwarf_cfa_insn insn;
    while (!r.at_end()) {
      ASSERT_TRUE(dwarf_decode_cfa_insn(r, 4, &insn));
      ASSERT_TRUE(m.apply(insn));
    }
  };
  run(cie);
  // Has to stand between the two runs: it fixes the CIE's row as what DW_CFA_restore goes back to.
  // After the FDE's run it would come too late for the restore of r30.
  m.set_initial();
  EXPECT_EQ(m.row.cfa_register, 14u);
  // Stops the test before rules[15] could be read past the end.
  ASSERT_GT(m.row.rules.size(), 15u);
  EXPECT_EQ(m.row.rules[15].kind, dwarf_cfa_rule::reg);
  EXPECT_EQ(m.row.rules[15].value, 31);
  run(fde);
  // Advances are scaled by the code factor: 4 * 4 + 2 * 4 = 24. restore_state leaves the location
  // alone; going back to the remembered one would give 16.
  EXPECT_EQ(m.row.location, 24u);
  EXPECT_EQ(m.row.cfa_register, 30u) << "restore_state keeps the register remembered";
  // The offset 96 was set after remember_state, so the 0 of the CIE's def_cfa is back.
  EXPECT_EQ(m.row.cfa_offset, 0);
  // The CIE gave r30 no rule, and restore brings back just that.
  EXPECT_EQ(m.row.rules[30].kind, dwarf_cfa_rule::unset);
  // unset is not the same as undefined: r5 was marked undefined after remember_state and loses the
  // mark again.
  EXPECT_EQ(m.row.rules[5].kind, dwarf_cfa_rule::unset);
  EXPECT_EQ(m.row.rules[3].kind, dwarf_cfa_rule::expression);
  EXPECT_EQ(m.row.rules[3].expr.size(), 1u);

  // Decoding knows no register limit, so r64 decodes well and it is the machine, built with 63,
  // that turns it down.
  dwarf_cfa_insn bad;
  bytes high{0x07, 0x40};  // undefined r64, past the limit
  vof_cursor r(high.data(), high.size(), true);
  ASSERT_TRUE(dwarf_decode_cfa_insn(r, 4, &bad));
  EXPECT_FALSE(m.apply(bad));
  dwarf_cfa_machine fresh(1, 1, 63);
  bytes pop{0x0b};
  vof_cursor p(pop.data(), pop.size(), true);
  ASSERT_TRUE(dwarf_decode_cfa_insn(p, 4, &bad));
  EXPECT_FALSE(fresh.apply(bad)) << "nothing remembered to restore";
}

// Lenient decoding, as the dumps walk damaged entries: how each refusal
// leaves the cursor, so that the walk goes on or stops where it should.
struct lenient_case {
  std::string name;
  bytes in;
  dwarf_cfa_status status;
  uint64_t first;
  // Length the block claims, reported even when the block is refused: 9 in "block too long", where
  // one byte is left.
  uint64_t block_length;
  size_t end;
};

class LenientCfa : public testing::TestWithParam<lenient_case> {};

TEST_P(LenientCfa, StatusAndPosition) {
  const lenient_case &c = GetParam();
  vof_cursor r(c.in.data(), c.in.size(), true);
  dwarf_cfa_insn insn;
  // With address size 0, set_loc answers no_address and stops right after its opcode, so the
  // caller can read the address from there by its own means.
  EXPECT_EQ(dwarf_decode_cfa(r, 0, dwarf_reading::lenient, &insn), c.status);
  EXPECT_EQ(insn.operand[0], c.first);
  EXPECT_EQ(insn.block_length, c.block_length);
  EXPECT_EQ(r.pos(), c.end);
  // Neither a refusal nor a short field may put the cursor in its failed state, or the walk could
  // not go on.
  EXPECT_TRUE(r.ok());
}

// An unknown opcode uses up its own byte only. A block that is too long stops at 3, where its
// content starts, with register 3 and length 9 already read. The cut-off advance_loc2 takes its
// one byte as the value 1, not 0x100, yet the cursor moves the full two bytes to 3, past the end
// of the 2-byte input. The LEB128 byte 0x85 loses its continuation bit and gives 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, LenientCfa,
    testing::Values(
        lenient_case{"unknown opcode", {0x1c, 0x05}, dwarf_cfa_status::unknown_opcode, 0, 0, 1},
        lenient_case{
            "set_loc left to the caller", {0x01, 0, 0}, dwarf_cfa_status::no_address, 0, 0, 1},
        lenient_case{
            "block too long", {0x10, 0x03, 0x09, 0x96}, dwarf_cfa_status::bad_block, 3, 9, 3},
        lenient_case{"cut-off field read short", {0x03, 0x01}, dwarf_cfa_status::ok, 1, 0, 3},
        lenient_case{"cut-off LEB128 taken as it is", {0x0e, 0x85}, dwarf_cfa_status::ok, 5, 0, 2},
        lenient_case{"empty block at the end", {0x0f, 0x00}, dwarf_cfa_status::ok, 0, 0, 2}),
    testsupport::param_names(&lenient_case::name));

struct cie_status_case {
  std::string name;
  bytes in;
  dwarf_cie_status status;
};

class LenientCie : public testing::TestWithParam<cie_status_case> {};

TEST_P(LenientCie, RefusesBadSizes) {
  const cie_status_case &c = GetParam();
  vof_cursor r(c.in.data(), c.in.size(), true);
  dwarf_cie_fields f;
  EXPECT_EQ(dwarf_read_cie(r, 4, dwarf_reading::lenient, &f), c.status);
}

// {3, 0, 1} ends after the code factor and still passes, while dwarf_read_cie_fields refuses a
// cut-off factor. A missing terminator is refused by both. The two sizes of version 4 are also
// judged together: 4 + 5 = 9 is more than 8, and the segment size gets the blame.
INSTANTIATE_TEST_SUITE_P(
    Cases, LenientCie,
    testing::Values(
        cie_status_case{"cut-off fields read as 0", {3, 0, 1}, dwarf_cie_status::ok},
        cie_status_case{"no terminator", {1, 'z', 'R'}, dwarf_cie_status::no_terminator},
        cie_status_case{
            "address size 0", {4, 0, 0, 0, 1, 0x7c, 15}, dwarf_cie_status::bad_address_size},
        cie_status_case{
            "address size 9", {4, 0, 9, 0, 1, 0x7c, 15}, dwarf_cie_status::bad_address_size},
        cie_status_case{"sizes past 8 together",
                        {4, 0, 4, 5, 1, 0x7c, 15},
                        dwarf_cie_status::bad_segment_size}),
    testsupport::param_names(&cie_status_case::name));

TEST(CieAugmentation, EncodingsFromTheLetters) {
  // "zPLR": personality udata2 (two bytes), LSDA pcrel|sdata4, FDE sdata4.
  const bytes in{1, 'z',  'P',  'L',  'R',  0,    1,    0x7c, 15,
                 6, 0x02, 0xab, 0xcd, 0x1b, 0x0b, 0x1b, 0x0c};
  vof_cursor r(in.data(), in.size(), true);
  dwarf_cie_fields f;
  // Must come before the augmentation call: it leaves the cursor on the augmentation length and
  // stores the letters that tell which data to expect.
  ASSERT_EQ(dwarf_read_cie(r, 4, dwarf_reading::lenient, &f), dwarf_cie_status::ok);
  uint64_t length = 0;
  ASSERT_TRUE(dwarf_read_cie_augmentation(r, 4, &length, &f));
  EXPECT_EQ(length, 6u);
  EXPECT_EQ(f.personality_encoding, 0x02u);
  EXPECT_EQ(f.lsda_encoding, 0x1bu);
  EXPECT_EQ(f.fde_encoding, 0x0bu);
  EXPECT_EQ(f.augmentation_data.size(), 6u);
  // The length decides where the data ends, not the letters: P, L and R use 1 + 2 + 1 + 1 = 5
  // bytes, and the sixth, a spare 0x1b, is stepped over, leaving the cursor on 0x0c.
  EXPECT_EQ(r.pos(), in.size() - 1) << "the instructions follow the data";

  // Claims 9 bytes of data where 1 is left. The call fails but still hands back the length it
  // read.
  const bytes longer{1, 'z', 'R', 0, 1, 0x7c, 15, 9, 0x1b};
  vof_cursor l(longer.data(), longer.size(), true);
  ASSERT_EQ(dwarf_read_cie(l, 4, dwarf_reading::lenient, &f), dwarf_cie_status::ok);
  EXPECT_FALSE(dwarf_read_cie_augmentation(l, 4, &length, &f));
  EXPECT_EQ(length, 9u);
}

// Entry heads of both sections, a CIE met later found by an FDE pointing
// forward, and a stack lent by the section outliving one machine.
TEST(CfiSection, HeadsLookupAndLentStack) {
  const bytes debug{0xff, 0xff, 0xff, 0xff, 0,    0,    0,    0,    0, 0, 0, 0x10,  // 64-bit length
                    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,                 // CIE id
                    0,    0,    0,    0};                                           // terminator
  // With false, an id of all ones marks a CIE, as in .debug_frame; the section built with true
  // below goes by .eh_frame, where the id 0 does.
  dwarf_cfi_section plain(false);
  vof_cursor r(debug.data(), debug.size(), true);
  dwarf_cfi_entry_head h = plain.read_head(r);
  EXPECT_FALSE(h.terminator);
  EXPECT_EQ(h.offset_size, 8u);
  EXPECT_EQ(h.length, 0x10u);
  // The 0xffffffff escape takes 4 bytes and the real length 8, so the id starts at 12.
  EXPECT_EQ(h.id_at, 12u);
  EXPECT_TRUE(h.is_cie);
  r.set_pos(20);
  EXPECT_TRUE(plain.read_head(r).terminator);

  const bytes eh{0, 0, 0, 8, 0, 0, 0, 0};
  dwarf_cfi_section section(true);
  vof_cursor e(eh.data(), eh.size(), true);
  EXPECT_TRUE(section.read_head(e).is_cie);
  dwarf_cie_record later;
  later.offset = 0x40;
  section.forward_cies.push_back(later);
  // The second argument is how far the reading has come: a forward CIE is given out while it lies
  // ahead, 0x40 against 0x10.
  EXPECT_EQ(section.find(0x40, 0x10), &section.forward_cies[0]);
  EXPECT_EQ(section.find(0x40, 0x50), nullptr) << "once passed, a CIE is among those met";

  const bytes remember{0x0a}, restore{0x0b};
  dwarf_cfa_insn insn;
  {
    // Remembers onto the section's stack instead of one of its own, so the saved row outlives this
    // block.
    dwarf_cfa_machine m(1, -4, 63, &section.remembered);
    vof_cursor c(remember.data(), remember.size(), true);
    ASSERT_TRUE(dwarf_decode_cfa_insn(c, 4, &insn));
    // Must be set before apply, which is when the row is saved.
    m.row.cfa_offset = 96;
    ASSERT_TRUE(m.apply(insn));
  }
  dwarf_cfa_machine next(1, -4, 63, &section.remembered);
  EXPECT_TRUE(next.remembered());
  vof_cursor c(restore.data(), restore.size(), true);
  ASSERT_TRUE(dwarf_decode_cfa_insn(c, 4, &insn));
  ASSERT_TRUE(next.apply(insn));
  // The 96 can only come from the first machine's row, as this one was never given an offset.
  EXPECT_EQ(next.row.cfa_offset, 96);
  EXPECT_FALSE(next.remembered());
}

// Factored offsets wrap rather than overflow; an empty CFA expression is
// still an expression.
TEST(CfaMachine, WrapsAndEmptyExpression) {
  // offset_extended for r3 with a ten-byte ULEB128 of 64 one bits, then def_cfa_expression with a
  // block of length 0.
  const bytes code{0x05, 0x03, 0xff, 0xff, 0xff, 0xff, 0xff,
                   0xff, 0xff, 0xff, 0xff, 0x01, 0x0f, 0x00};
  dwarf_cfa_machine m(1, -8, 63);
  vof_cursor r(code.data(), code.size(), true);
  dwarf_cfa_insn insn;
  while (!r.at_end()) {
    ASSERT_TRUE(dwarf_decode_cfa_insn(r, 4, &insn));
    ASSERT_TRUE(m.apply(insn));
  }
  // The product is taken unsigned: (2^64 - 1) * -8 wraps to 8, whereas the signed product could
  // overflow, which C++ leaves undefined.
  EXPECT_EQ(m.row.rules[3].value, int64_t(~uint64_t{0} * uint64_t(int64_t{-8})));
  // The flag, not the length of the expression, tells an expression from a register and offset.
  EXPECT_TRUE(m.row.cfa_is_expression);
  EXPECT_TRUE(m.row.cfa_expression.empty());
}

}  // namespace
