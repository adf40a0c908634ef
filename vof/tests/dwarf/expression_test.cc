// DW_OP operands: each operand shape decoded strictly and leniently, and
// cut-off or unknown operations refused by the strict reading.
#include "vof/dwarf/expression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/param_name.h"

namespace {

using bytes = std::vector<uint8_t>;

// One operation and what decoding it should give. With `ok` false the fields after it are not
// compared; `end` counts the opcode byte as well as the operands.
struct op_case {
  std::string name;
  bytes in;
  int version;
  bool ok;
  uint64_t first, second;
  size_t block_size;
  size_t end;
};

class OpDecode : public testing::TestWithParam<op_case> {};

TEST_P(OpDecode, Strict) {
  const op_case &c = GetParam();
  vof_cursor r(c.in.data(), c.in.size(), true);
  dwarf_op_context cx;
  cx.address_size = 4;
  // Differs from the address size on purpose, so the cases tell the two apart: addr takes 4 bytes
  // and call_ref takes 8, while call_ref in version 2 is as wide as an address and takes 4.
  cx.offset_size = 8;
  cx.version = c.version;
  dwarf_op op;
  ASSERT_EQ(dwarf_decode_op(r, cx, &op), c.ok);
  if (!c.ok) return;
  EXPECT_EQ(op.opcode, c.in[0]);
  EXPECT_EQ(op.operand[0], c.first);
  EXPECT_EQ(op.operand[1], c.second);
  EXPECT_EQ(op.block.size(), c.block_size);
  EXPECT_EQ(r.pos(), c.end);
}

// Signed operands come back sign-extended in an unsigned field, so breg30 with the byte 0x78 is
// expected as the 64-bit pattern of -8.
constexpr uint64_t neg(int64_t v) { return static_cast<uint64_t>(v); }

// For operations with a block the length is an operand too: const_type has type 0x2a first, length
// 2 second and a block of two bytes, ending at 5. The refused cases lack operand bytes, never
// finish a LEB128, or claim a block of 5 with one byte there.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpDecode,
    testing::Values(
        op_case{"lit5", {DW_OP_lit5}, 4, true, 0, 0, 0, 1},
        op_case{"reg3", {DW_OP_reg3}, 4, true, 0, 0, 0, 1},
        op_case{"breg30", {DW_OP_breg30, 0x78}, 4, true, neg(-8), 0, 0, 2},
        op_case{"addr", {DW_OP_addr, 0, 0, 0x20, 0}, 4, true, 0x2000, 0, 0, 5},
        op_case{"const1s", {DW_OP_const1s, 0xff}, 4, true, neg(-1), 0, 0, 2},
        op_case{"const2u", {DW_OP_const2u, 1, 2}, 4, true, 0x102, 0, 0, 3},
        op_case{"const4s", {DW_OP_const4s, 0xff, 0xff, 0xff, 0xfe}, 4, true, neg(-2), 0, 0, 5},
        op_case{"const8u", {DW_OP_const8u, 0, 0, 0, 1, 0, 0, 0, 2}, 4, true, 0x100000002, 0, 0, 9},
        op_case{"constu", {DW_OP_constu, 0xe5, 0x8e, 0x26}, 4, true, 624485, 0, 0, 4},
        op_case{"consts", {DW_OP_consts, 0x40}, 4, true, neg(-64), 0, 0, 2},
        op_case{"skip", {DW_OP_skip, 0xff, 0xfc}, 4, true, neg(-4), 0, 0, 3},
        op_case{"bregx", {DW_OP_bregx, 0x1e, 0x7c}, 4, true, 30, neg(-4), 0, 3},
        op_case{"bit_piece", {DW_OP_bit_piece, 8, 16}, 4, true, 8, 16, 0, 3},
        op_case{"call_ref, offsets of 8",
                {DW_OP_call_ref, 0, 0, 0, 0, 0, 0, 0, 9},
                4,
                true,
                9,
                0,
                0,
                9},
        op_case{"call_ref in version 2", {DW_OP_call_ref, 0, 0, 0, 9}, 2, true, 9, 0, 0, 5},
        op_case{"implicit_value", {DW_OP_implicit_value, 2, 0xaa, 0xbb}, 4, true, 2, 0, 2, 4},
        op_case{"entry_value", {DW_OP_entry_value, 1, DW_OP_reg1}, 4, true, 1, 0, 1, 3},
        op_case{"const_type", {DW_OP_const_type, 0x2a, 2, 1, 2}, 4, true, 0x2a, 2, 2, 5},
        op_case{"deref_type", {DW_OP_deref_type, 4, 0x2a}, 4, true, 4, 0x2a, 0, 3},
        op_case{"encoded_addr",
                {DW_OP_GNU_encoded_addr, DW_EH_PE_udata2, 0x12, 0x34},
                4,
                true,
                0x1234,
                0,
                0,
                4},
        op_case{"encoded_addr signed",
                {DW_OP_GNU_encoded_addr, DW_EH_PE_sdata2, 0xff, 0xfe},
                4,
                true,
                neg(-2),
                0,
                0,
                4},
        op_case{"reserved opcode", {0x07}, 4, false, 0, 0, 0, 0},
        op_case{"cut-off operand", {DW_OP_const4u, 1, 2}, 4, false, 0, 0, 0, 0},
        op_case{"cut-off LEB128", {DW_OP_constu, 0x80}, 4, false, 0, 0, 0, 0},
        op_case{"block past the end", {DW_OP_implicit_value, 5, 1}, 4, false, 0, 0, 0, 0}),
    testsupport::param_names(&op_case::name));

// The lenient reading of the dumps: short fields near the end, past it as 0.
TEST(OpDecode, LenientReadsWhatThereIs) {
  dwarf_op_context cx;
  cx.lenient = true;
  bytes in{DW_OP_const4u, 0x01, 0x02};
  vof_cursor r(in.data(), in.size(), true);
  dwarf_op op;
  EXPECT_TRUE(dwarf_decode_op(r, cx, &op)) << "a lenient read never fails the cursor";
  // The two bytes present are read as a two-byte number, not shifted up to 0x01020000 as the top
  // half of the missing four.
  EXPECT_EQ(op.operand[0], 0x0102u);
  // The cursor moves by the full width, one opcode byte and four of operand, and so stands beyond
  // the 3 bytes of input.
  EXPECT_EQ(r.pos(), 5u);
  bytes block{DW_OP_implicit_value, 9, 0xaa};
  vof_cursor b(block.data(), block.size(), true);
  EXPECT_TRUE(dwarf_decode_op(b, cx, &op));
  // The operand keeps the length as written while the block is cut to what is there, so a caller
  // must take the size from the block and not from the operand.
  EXPECT_EQ(op.operand[0], 9u);
  EXPECT_EQ(op.block.size(), 1u) << "the bytes that are there";
  EXPECT_FALSE(b.more());
}

TEST(OpShapes, EveryNamedOperationHasAShape) {
  // The operations of the DWARF 5 list and the vendor ones the readers use.
  for (unsigned op = DW_OP_addr; op <= DW_OP_reinterpret; ++op) {
    // 0x06 is a real operation between reserved numbers, so the gap cannot be skipped as one
    // range.
    if (op == 0x04 || op == 0x05 || op == 0x07) continue;  // reserved
    EXPECT_TRUE(dwarf_op_shape_of(uint8_t(op)).known) << op;
  }
  EXPECT_FALSE(dwarf_op_shape_of(0x00).known);
  EXPECT_FALSE(dwarf_op_shape_of(0xff).known);
}

}  // namespace
