// The DWARF expression stack machine over a small evaluator whose
// callbacks read fixed registers and memory: a table of expressions with
// their results or errors, the piece records, the LEB128 readers, the
// block classifiers and hostile operands.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/dwarf/expr.h"
#include "zek/tests/cfi_bytes.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"

namespace zektest {
namespace {

// Registers r hold 0x1000 * r; memory bytes are given per address.
class table_ctx : public dwarf_expr_context {
 public:
  // Each register gets its own address range, so a result tells which register was read: breg3
  // with the SLEB128 offset 0x7c, which is -4, gives 0x3000 - 4.
  CORE_ADDR register_as_address(int r) override { return 0x1000 * static_cast<CORE_ADDR>(r); }
  // The value is the register's own number, not its address form above, so the reg3 row expects 3
  // while a breg3 row is based on 0x3000.
  value *register_value(type *t, int r) override { return value_from_integer(t, r); }
  void read_target_memory(zek_byte *buf, CORE_ADDR addr, size_t length) override {
    // The lookup goes byte by byte, so a read that runs past the listed bytes fails at the first
    // missing address, after the earlier bytes are already in buf.
    for (size_t i = 0; i < length; ++i) {
      auto it = memory.find(addr + i);
      // Unlisted memory is an error and not zero, so a dereference of a wrong address cannot pass
      // unnoticed. The memory_error row dereferences 4 and expects 0x4 in the text.
      if (it == memory.end())
        raise_error("Cannot access memory at address 0x%llx",
                    static_cast<unsigned long long>(addr + i));
      buf[i] = it->second;
    }
  }
  // Hands out a pointer into the vector, not a copy, so frame_base must not be changed while the
  // evaluator is running it.
  void get_frame_base(const zek_byte **start, size_t *length) override {
    *start = frame_base.data();
    *length = frame_base.size();
  }
  CORE_ADDR frame_cfa() override { return 0x7000; }
  // The large base keeps TLS results apart from plain addresses: offset 0x1000 becomes 0x901000,
  // and a relocated 0x1100 becomes 0x901100.
  CORE_ADDR tls_address(CORE_ADDR offset) override { return 0x900000 + offset; }
  // Runs the called bytes through eval on this same context, so caller and callee share one stack
  // and one recursion count. What the callee pushes stays for the caller: DIE 0x40 in the table
  // leaves 42.
  void call_subroutine(uint32_t die) override {
    auto it = subroutines.find(die);
    if (it == subroutines.end()) raise_error("no DIE 0x%x", die);
    eval(it->second.data(), it->second.size());
  }
  value *variable_value(ULONGEST) override { raise_error("no variable"); }
  // DIEs listed in base_types win and the others go to the base class, so a test lists just the
  // types it needs.
  type *base_type_at(uint32_t die, int size) override {
    auto it = base_types.find(die);
    if (it == base_types.end()) return dwarf_expr_context::base_type_at(die, size);
    return it->second;
  }
  // Records what the evaluator asked for and pushes a fixed address in place of a real entry
  // value, so tests check how the operands were decoded.
  void push_entry_value(call_site_parameter_kind kind, call_site_parameter_u u,
                        int deref_size) override {
    entry_kind = kind;
    // The kind decides which union member is valid, so it has to be looked at before either one is
    // read.
    entry_reg = kind == PARAM_KIND_PARAMETER_OFFSET ? static_cast<int>(u.parameter_offset)
                                                    : u.dwarf_register;
    entry_deref = deref_size;
    push_address_value(0x5555, false);
  }
  // Index 2 gives 0x20008. The const_index row expects exactly that, while the addrx row expects
  // 0x20108 because the relocation offset is added there.
  CORE_ADDR address_at_index(unsigned index) override { return 0x20000 + 4 * index; }
  CORE_ADDR object_address() override { return 0x3000; }

  std::map<CORE_ADDR, zek_byte> memory;
  // Register 30 plus 16, so the frame base is 0x1e000 + 0x10 = 0x1e010 unless a test replaces
  // these bytes.
  std::vector<zek_byte> frame_base{DW_OP_breg30, 0x10};
  std::map<uint32_t, std::vector<zek_byte>> subroutines;
  std::map<uint32_t, type *> base_types;
  // The -1 in kind and register means push_entry_value has not run. entry_deref starts at 0
  // because -1 is a real argument there: it is what arrives when the entry value has no
  // dereference.
  int entry_kind = -1, entry_reg = -1, entry_deref = 0;
};

// Supplies the pieces the tests share: a context set up for a 4-byte target, a run that turns
// errors into text, and access to the stack as plain integers.
class DwarfExprTest : public TypeTest {
 protected:
  // Values refer to types, so the value chain is released before the base fixture takes down its
  // own state.
  void TearDown() override {
    value_chain_release_all();
    TypeTest::TearDown();
  }
  // Has to run before the first eval on a context, since it sets the architecture and sizes that
  // decoding depends on. Tests that need another frame base, reference size or base type change
  // those fields afterwards.
  void configure(table_ctx &c, int address_size = 4) {
    c.arch = arch_.get();
    c.address_size = address_size;
    c.reference_size = 4;
    // A nonzero offset makes relocation visible in results: DW_OP_addr of 0x1000 yields 0x1100,
    // and a row that expects 0x1000 or 0x901000 proves it was not applied.
    c.relocation_offset = 0x100;
  }
  // Runs the bytes; the error text, or "" when the run succeeds.
  std::string run(table_ctx &c, const std::vector<zek_byte> &bytes) {
    // The byte vector is often a temporary that dies when the caller's statement ends. A result
    // that points into the bytes, as literal pieces do, needs a named vector that lives longer.
    return error_of([&] { c.eval(bytes.data(), bytes.size()); });
  }
  // Depth 0 is the top of the stack. The conversion follows the value's type, so a generic value
  // with its top bit set comes out negative; compare through a cast or address_at_depth when an
  // unsigned number is wanted.
  static LONGEST top(table_ctx &c, size_t depth = 0) {
    return value_to_longest(c.value_at_depth(depth));
  }
};

// One row of the table. When error is set, top and kind are fillers that the test does not look
// at.
struct expr_case {
  const char *name;
  std::vector<zek_byte> bytes;
  LONGEST top;              // the value on top when no error
  expr_location_kind kind;  // the result kind
  const char *error;        // the error text, or null
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of a dump
// of the struct's bytes.
void PrintTo(const expr_case &c, std::ostream *os) { *os << c.name; }

class DwarfExprTable : public DwarfExprTest, public ::testing::WithParamInterface<expr_case> {};

TEST_P(DwarfExprTable, ResultOrError) {
  const expr_case &tc = GetParam();
  table_ctx c;
  configure(c);
  // Read as one big-endian word this is 0xff001234. The leading 0xff shows sign handling: a
  // one-byte read must give 255, while the full word is negative in the signed generic type.
  c.memory = {{0x2000, 0xff}, {0x2001, 0x00}, {0x2002, 0x12}, {0x2003, 0x34}};
  c.subroutines[0x40] = {DW_OP_const1u, 42};
  std::string err = run(c, tc.bytes);
  // An error row ends here, because after a failed run the stack and result kind are not something
  // the table describes.
  if (tc.error != nullptr) {
    EXPECT_EQ(err, tc.error);
    return;
  }
  // Fatal on purpose: top would read a stack entry that may not exist if the run had failed.
  ASSERT_EQ(err, "");
  EXPECT_EQ(c.result_kind, tc.kind);
  EXPECT_EQ(top(c), tc.top);
}

// The literal opcodes are consecutive, so n must stay within 0 to 31; a larger n would name a
// different operation.
constexpr zek_byte lit(int n) { return static_cast<zek_byte>(DW_OP_lit0 + n); }

// Multi-byte operands are big-endian, and branch offsets count from the byte after the operand. In
// bra_taken an offset of 1 jumps over lit7 and leaves 9; in endless_skip 0xfffd is -3, which lands
// on the skip itself. A target past the end finishes the expression, one before the start is an
// error. In the shift rows 0xf8 is -8: shra gives -4, while shr works on 0xfffffff8 and gives
// 0x7ffffffc. For rot, the stack 1 2 3 ends with 2 on top.
INSTANTIATE_TEST_SUITE_P(
    Operations, DwarfExprTable,
    ::testing::Values(
        expr_case{"minus", {lit(5), lit(3), DW_OP_minus}, 2, EXPR_LOC_MEMORY, nullptr},
        expr_case{"shr", {lit(12), lit(2), DW_OP_shr}, 3, EXPR_LOC_MEMORY, nullptr},
        // The generic type is a signed 4-byte integer: shra keeps the sign, shr does not.
        expr_case{"shra_negative",
                  {DW_OP_const1s, 0xf8, lit(1), DW_OP_shra},
                  -4,
                  EXPR_LOC_MEMORY,
                  nullptr},
        expr_case{"shr_negative",
                  {DW_OP_const1s, 0xf8, lit(1), DW_OP_shr},
                  0x7ffffffc,
                  EXPR_LOC_MEMORY,
                  nullptr},
        expr_case{"signed_lt",
                  {DW_OP_const4u, 0x80, 0, 0, 0, lit(0), DW_OP_lt},
                  1,
                  EXPR_LOC_MEMORY,
                  nullptr},
        expr_case{"ge_le_gt", {lit(2), lit(3), DW_OP_gt}, 0, EXPR_LOC_MEMORY, nullptr},
        expr_case{"le_equal", {lit(3), lit(3), DW_OP_le}, 1, EXPR_LOC_MEMORY, nullptr},
        expr_case{"ne", {lit(3), lit(4), DW_OP_ne}, 1, EXPR_LOC_MEMORY, nullptr},
        expr_case{"mod_unsigned",
                  {DW_OP_const1s, 0xff, lit(16), DW_OP_mod},
                  15,
                  EXPR_LOC_MEMORY,
                  nullptr},
        expr_case{"abs", {DW_OP_const1s, 0xf9, DW_OP_abs}, 7, EXPR_LOC_MEMORY, nullptr},
        expr_case{"neg_not", {lit(1), DW_OP_neg, DW_OP_not}, 0, EXPR_LOC_MEMORY, nullptr},
        expr_case{
            "plus_uconst", {lit(1), DW_OP_plus_uconst, 0x80, 0x01}, 129, EXPR_LOC_MEMORY, nullptr},
        expr_case{"rot", {lit(1), lit(2), lit(3), DW_OP_rot}, 2, EXPR_LOC_MEMORY, nullptr},
        expr_case{"pick", {lit(7), lit(8), lit(9), DW_OP_pick, 2}, 7, EXPR_LOC_MEMORY, nullptr},
        expr_case{
            "over_swap", {lit(7), lit(8), DW_OP_over, DW_OP_swap}, 8, EXPR_LOC_MEMORY, nullptr},
        expr_case{"addr_relocated", {DW_OP_addr, 0, 0, 0x10, 0}, 0x1100, EXPR_LOC_MEMORY, nullptr},
        // Before a TLS operation the operand is an offset and stays unrelocated.
        expr_case{"addr_tls",
                  {DW_OP_addr, 0, 0, 0x10, 0, DW_OP_GNU_push_tls_address},
                  0x901000,
                  EXPR_LOC_MEMORY,
                  nullptr},
        expr_case{"addr_form_tls",
                  {DW_OP_addr, 0, 0, 0x10, 0, DW_OP_form_tls_address},
                  0x901100,
                  EXPR_LOC_MEMORY,
                  nullptr},
        expr_case{"breg", {DW_OP_breg0 + 3, 0x7c}, 0x3000 - 4, EXPR_LOC_MEMORY, nullptr},
        expr_case{"bregx", {DW_OP_bregx, 2, 4}, 0x2004, EXPR_LOC_MEMORY, nullptr},
        expr_case{"fbreg", {DW_OP_fbreg, 0x6c}, 0x1e000 + 0x10 - 20, EXPR_LOC_MEMORY, nullptr},
        expr_case{"cfa", {DW_OP_call_frame_cfa}, 0x7000, EXPR_LOC_MEMORY, nullptr},
        expr_case{"deref",
                  {DW_OP_const2u, 0x20, 0x00, DW_OP_deref},
                  static_cast<int32_t>(0xff001234),
                  EXPR_LOC_MEMORY,
                  nullptr},
        // Zero extension: a byte 0xff is 255, not -1.
        expr_case{"deref_size_zero_extends",
                  {DW_OP_const2u, 0x20, 0x00, DW_OP_deref_size, 1},
                  255,
                  EXPR_LOC_MEMORY,
                  nullptr},
        expr_case{
            "bra_taken", {lit(1), DW_OP_bra, 0, 1, lit(7), lit(9)}, 9, EXPR_LOC_MEMORY, nullptr},
        expr_case{"bra_not_taken_pops",
                  {lit(4), lit(0), DW_OP_bra, 0, 1, lit(7)},
                  7,
                  EXPR_LOC_MEMORY,
                  nullptr},
        expr_case{
            "skip_past_end", {lit(3), DW_OP_skip, 0, 0x40, lit(7)}, 3, EXPR_LOC_MEMORY, nullptr},
        expr_case{"reg", {DW_OP_reg0 + 3}, 3, EXPR_LOC_REGISTER, nullptr},
        expr_case{"regx", {DW_OP_regx, 0x88, 0x01}, 136, EXPR_LOC_REGISTER, nullptr},
        expr_case{"stack_value", {lit(5), DW_OP_stack_value}, 5, EXPR_LOC_STACK, nullptr},
        expr_case{"addrx", {DW_OP_addrx, 2}, 0x20108, EXPR_LOC_MEMORY, nullptr},
        expr_case{"const_index", {DW_OP_GNU_const_index, 2}, 0x20008, EXPR_LOC_MEMORY, nullptr},
        expr_case{"object_address", {DW_OP_push_object_address}, 0x3000, EXPR_LOC_MEMORY, nullptr},
        expr_case{"call2", {DW_OP_call2, 0, 0x40}, 42, EXPR_LOC_MEMORY, nullptr},
        expr_case{"convert_generic", {lit(5), DW_OP_convert, 0}, 5, EXPR_LOC_MEMORY, nullptr},
        // Errors.
        expr_case{"div_zero", {lit(1), lit(0), DW_OP_div}, 0, EXPR_LOC_MEMORY, "Division by zero"},
        expr_case{
            "underflow", {DW_OP_drop}, 0, EXPR_LOC_MEMORY, "dwarf expression stack underflow"},
        expr_case{"rot_two",
                  {lit(1), lit(2), DW_OP_rot},
                  0,
                  EXPR_LOC_MEMORY,
                  "Not enough elements for DW_OP_rot.  Need 3, have 2."},
        expr_case{"swap_one",
                  {lit(1), DW_OP_swap},
                  0,
                  EXPR_LOC_MEMORY,
                  "Not enough elements for DW_OP_swap.  Need 2, have 1."},
        expr_case{"pick_deep",
                  {lit(1), DW_OP_pick, 5},
                  0,
                  EXPR_LOC_MEMORY,
                  "Asked for position 5 of stack, stack only has 1 elements on it."},
        expr_case{"reg_not_alone",
                  {DW_OP_reg0 + 3, lit(0)},
                  0,
                  EXPR_LOC_MEMORY,
                  "DWARF-2 expression error: `DW_OP_reg' operations must be used either alone or "
                  "in conjunction with DW_OP_piece or DW_OP_bit_piece."},
        expr_case{"stack_value_not_last",
                  {lit(1), DW_OP_stack_value, lit(2)},
                  0,
                  EXPR_LOC_MEMORY,
                  "DWARF-2 expression error: `DW_OP_stack_value' operations must be used either "
                  "alone or in conjunction with DW_OP_piece or DW_OP_bit_piece."},
        expr_case{"unhandled_xderef",
                  {lit(1), lit(2), DW_OP_xderef},
                  0,
                  EXPR_LOC_MEMORY,
                  "Unhandled dwarf expression opcode 0x18"},
        expr_case{"unhandled_unassigned",
                  {0x07},
                  0,
                  EXPR_LOC_MEMORY,
                  "Unhandled dwarf expression opcode 0x7"},
        expr_case{"uninit_not_last",
                  {lit(1), DW_OP_GNU_uninit, lit(2)},
                  0,
                  EXPR_LOC_MEMORY,
                  "DWARF-2 expression error: DW_OP_GNU_uninit must always be the very last op."},
        expr_case{"uleb_truncated",
                  {DW_OP_constu, 0x80, 0x80},
                  0,
                  EXPR_LOC_MEMORY,
                  "DWARF expression error: ran off end of buffer reading uleb128 value"},
        expr_case{"sleb_truncated",
                  {DW_OP_fbreg, 0xff},
                  0,
                  EXPR_LOC_MEMORY,
                  "DWARF expression error: ran off end of buffer reading sleb128 value"},
        expr_case{"fixed_truncated",
                  {DW_OP_const4u, 1, 2},
                  0,
                  EXPR_LOC_MEMORY,
                  "DWARF expression error: ran off end of buffer reading 4-byte operand"},
        expr_case{"implicit_value_huge",
                  {DW_OP_implicit_value, 0xff, 0xff, 0xff, 0xff, 0x0f, 1},
                  0,
                  EXPR_LOC_MEMORY,
                  "DW_OP_implicit_value: too few bytes available."},
        expr_case{"entry_value_huge",
                  {DW_OP_entry_value, 0x90, 0x4e},
                  0,
                  EXPR_LOC_MEMORY,
                  "DW_OP_entry_value: too few bytes available."},
        expr_case{"entry_value_offset",
                  {DW_OP_entry_value, 3, DW_OP_breg0 + 5, 4, DW_OP_deref},
                  0,
                  EXPR_LOC_MEMORY,
                  "DWARF-2 expression error: DW_OP_entry_value is supported only for single "
                  "DW_OP_reg* or for DW_OP_breg*(0)+DW_OP_deref*"},
        expr_case{"skip_before_start",
                  {lit(1), DW_OP_skip, 0xff, 0xf0},
                  0,
                  EXPR_LOC_MEMORY,
                  "DWARF expression error: DW_OP_skip target before the start of the expression"},
        expr_case{"endless_skip",
                  {DW_OP_skip, 0xff, 0xfd},
                  0,
                  EXPR_LOC_MEMORY,
                  "DWARF expression error: too many operations executed; the expression loops "
                  "without end"},
        expr_case{"endless_growth",
                  {lit(1), DW_OP_dup, DW_OP_skip, 0xff, 0xfc},
                  0,
                  EXPR_LOC_MEMORY,
                  "DWARF expression error: too many operations executed; the expression loops "
                  "without end"},
        expr_case{"memory_error",
                  {lit(4), DW_OP_deref},
                  0,
                  EXPR_LOC_MEMORY,
                  "Cannot access memory at address 0x4"}),
    [](const ::testing::TestParamInfo<expr_case> &p) { return std::string(p.param.name); });

using bytes = std::vector<zek_byte>;

// Encodes operands too long to write by hand; the result is joined with opcodes through cat. For
// example 128 becomes 0x80 0x01.
bytes uleb(uint64_t v) {
  cfi_bytes b;
  put_uleb(b, v);
  return b;
}
// The signed form differs in how the last byte ends the number: -1 is the single byte 0x7f, since
// bit 6 of the last byte is the sign.
bytes sleb(int64_t v) {
  cfi_bytes b;
  put_sleb(b, v);
  return b;
}
// An 8-byte operand, big-endian as the test's target.
bytes be8(uint64_t v) {
  cfi_bytes b;
  // The high half goes first, so the eight bytes read as one big-endian number.
  put_u32(b, static_cast<uint32_t>(v >> 32));
  put_u32(b, static_cast<uint32_t>(v));
  return b;
}

// A stack value as an object of SIZE bytes (at most 8): its value, and how
// many low-order bytes the stack value gives.
uint64_t object_of(value *v, const expr_constant &k, int size, int *known) {
  // Collects bytes from the low end up: byte j lands at bit 8 * j. More than 8 bytes would shift
  // past the width of the result, hence the limit on size.
  uint64_t out = 0;
  *known = 0;
  for (int j = 0; j < size; ++j) {
    zek_byte b = 0;
    // Stops at the first byte the value does not give, so known counts an unbroken run of
    // low-order bytes. A 4-byte 0x3000 asked for as 8 bytes returns 0x3000 with known 4, which
    // sets it apart from a true 8-byte 0x3000.
    if (!stack_value_byte(v, k, true, static_cast<ULONGEST>(j), &b)) break;
    out |= static_cast<uint64_t>(b) << (8 * j);
    ++*known;
  }
  return out;
}

// Needs all 64 bits and has no two equal bytes, so a lost or misplaced byte changes the result.
// Cut to 4 bytes it is 0xf3bcc908.
constexpr uint64_t iv0 = 0x6a09e667f3bcc908;

// One stack value viewed as an object of a given size. Both value and known are needed, because
// missing high bytes and zero high bytes give the same number.
struct object_case {
  const char *name;
  bytes bytes;
  int size;        // the object's bytes
  uint64_t value;  // its low-order bytes the stack value gives
  int known;       // how many bytes those are
};

void PrintTo(const object_case &c, std::ostream *os) { *os << c.name; }

class DwarfExprObject : public DwarfExprTest, public ::testing::WithParamInterface<object_case> {};

// Constants are whole in an object wider than the generic type: consts
// extends by sign, the others by zero.  Other values give their own bytes
// only, and what they leave out no number stands for.
TEST_P(DwarfExprObject, StackValueAsObject) {
  const object_case &tc = GetParam();
  table_ctx c;
  configure(c);
  c.memory = {{0x2000, 0xff}, {0x2001, 0x00}, {0x2002, 0x12}, {0x2003, 0x34}};
  ASSERT_EQ(run(c, tc.bytes), "");
  // Each row ends in DW_OP_stack_value, so the result must be the value itself and not a memory
  // address.
  EXPECT_EQ(c.result_kind, EXPR_LOC_STACK);
  int known = 0;
  // The constant record is read from the same depth as the value. It carries the full width that
  // the 4-byte generic value alone would have lost.
  EXPECT_EQ(object_of(c.value_at_depth(0), c.constant_at_depth(0), tc.size, &known), tc.value);
  EXPECT_EQ(known, tc.known);
}

// Short name for the operation that closes each row below.
const zek_byte sv = DW_OP_stack_value;

// The known column separates constants from computed values. const4u 0x80000000 fills 8 bytes with
// zeros above it, although the generic type reads it as negative. In wide_plus_wraps, 2^32 + 1 is
// cut to 4 bytes, so the value is 1 with 4 bytes known. neg of 1 gives 0xffffffff with 4 known,
// whereas consts -1 gives all 8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Constants, DwarfExprObject,
    ::testing::Values(
        object_case{"constu_wide", cat({{DW_OP_constu}, uleb(iv0), {sv}}), 8, iv0, 8},
        object_case{"constu_two32", cat({{DW_OP_constu}, uleb(1ull << 32), {sv}}), 8, 1ull << 32,
                    8},
        object_case{"constu_near_max", cat({{DW_OP_constu}, uleb(~0ull - 15), {sv}}), 8, ~0ull - 15,
                    8},
        object_case{"consts_wide", cat({{DW_OP_consts}, sleb(-5000000000), {sv}}), 8,
                    static_cast<uint64_t>(-5000000000), 8},
        object_case{"consts_minus_one", cat({{DW_OP_consts}, sleb(-1), {sv}}), 8, ~0ull, 8},
        object_case{"const1s_negative", {DW_OP_const1s, 0xf9, sv}, 8, static_cast<uint64_t>(-7), 8},
        object_case{"const4u_top_bit", {DW_OP_const4u, 0x80, 0, 0, 0, sv}, 8, 0x80000000, 8},
        object_case{"constu_u32_max", cat({{DW_OP_constu}, uleb(0xffffffff), {sv}}), 8, 0xffffffff,
                    8},
        object_case{"const8u", cat({{DW_OP_const8u}, be8(iv0), {sv}}), 8, iv0, 8},
        object_case{"const8s", cat({{DW_OP_const8s}, be8(~0ull - 1), {sv}}), 8, ~0ull - 1, 8},
        object_case{"lit", {lit(5), sv}, 8, 5, 8},
        // Wider than the object, the value gives its low-order bytes.
        object_case{"constu_wide_in_4", cat({{DW_OP_constu}, uleb(iv0), {sv}}), 4, 0xf3bcc908, 4},
        object_case{"consts_wide_in_4", cat({{DW_OP_consts}, sleb(-5000000000), {sv}}), 4,
                    static_cast<uint32_t>(-5000000000), 4},
        object_case{"consts_minus_one_in_4", cat({{DW_OP_consts}, sleb(-1), {sv}}), 4, 0xffffffff,
                    4},
        object_case{"const2s_in_2", {DW_OP_const2s, 0xff, 0xfe, sv}, 2, 0xfffe, 2},
        // Moved on the stack, a constant stays whole.
        object_case{"dup", cat({{DW_OP_consts}, sleb(-1), {DW_OP_dup, sv}}), 8, ~0ull, 8},
        object_case{"swap", cat({{DW_OP_constu}, uleb(iv0), {lit(1), DW_OP_swap, sv}}), 8, iv0, 8},
        object_case{"pick", cat({{DW_OP_consts}, sleb(-2), {lit(1), DW_OP_pick, 1, sv}}), 8,
                    static_cast<uint64_t>(-2), 8},
        // Arithmetic is the generic type's: 4 bytes, and nothing past them.
        object_case{"wide_plus_wraps",
                    cat({{DW_OP_constu}, uleb(1ull << 32), {lit(1), DW_OP_plus, sv}}), 8, 1, 4},
        object_case{"neg", {lit(1), DW_OP_neg, sv}, 8, 0xffffffff, 4},
        object_case{"register", {DW_OP_breg0 + 3, 0, sv}, 8, 0x3000, 4},
        object_case{"register_in_4", {DW_OP_breg0 + 3, 0, sv}, 4, 0x3000, 4},
        object_case{"deref", {DW_OP_const2u, 0x20, 0x00, DW_OP_deref, sv}, 8, 0xff001234, 4}),
    [](const ::testing::TestParamInfo<object_case> &p) { return std::string(p.param.name); });

// Addresses wrap at the address size whatever the width of a constant.
TEST_F(DwarfExprTest, AddressesWrapAtTheAddressSize) {
  // The expected address is unsigned, so results near the top of the 4-byte range can be written
  // as they are.
  struct row {
    const char *name;
    bytes bytes;
    CORE_ADDR address;
  };
  // Each sum is reduced modulo 2^32. The fbreg row adds 2^32 + 8 to 0x1e010 and gets 0x1e018;
  // 0x1fffffffc + 8 is 0x200000004, which leaves 4.
  const row rows[] = {
      {"breg below zero", cat({{DW_OP_breg0}, sleb(-4)}), 0xfffffffc},
      {"fbreg past 4 GiB", cat({{DW_OP_fbreg}, sleb((1ll << 32) + 8)}), 0x1e018},
      {"wide constant", cat({{DW_OP_constu}, uleb(0x100002000)}), 0x2000},
      {"wide constant plus", cat({{DW_OP_const8u}, be8(0x100002000), {DW_OP_plus_uconst, 4}}),
       0x2004},
      {"wide constant plus generic", cat({{DW_OP_constu}, uleb(0x1fffffffc), {lit(8), DW_OP_plus}}),
       4},
      {"minus one plus one", cat({{DW_OP_consts}, sleb(-1), {lit(1), DW_OP_plus}}), 0},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.name);
    // A fresh context per row, because the stack stays in the context after a run and would carry
    // over.
    table_ctx c;
    configure(c);
    ASSERT_EQ(run(c, r.bytes), "");
    EXPECT_EQ(c.result_kind, EXPR_LOC_MEMORY);
    // Read as an address rather than through top, which would give -4 for the first row instead of
    // 0xfffffffc.
    EXPECT_EQ(c.address_at_depth(0), r.address);
  }
  // A dereference reads at the wrapped address.
  table_ctx d;
  configure(d);
  // Memory is listed at 0x2000 only, so a read at the unwrapped 0x100002000 would raise an error
  // instead of returning the word.
  d.memory = {{0x2000, 0xff}, {0x2001, 0x00}, {0x2002, 0x12}, {0x2003, 0x34}};
  ASSERT_EQ(run(d, cat({{DW_OP_constu}, uleb(0x100002000), {DW_OP_deref}})), "");
  // The word is negative in the signed generic type, so the cast brings it back to its unsigned
  // form for the comparison.
  EXPECT_EQ(static_cast<uint32_t>(top(d)), 0xff001234u);
  // Compared, a wide constant is the generic type's too.
  table_ctx e;
  configure(e);
  // Cut to 4 bytes, 0x180000000 is 0x80000000, which is negative as a signed number. It is
  // therefore below zero and the comparison pushes 1; compared at full width it would push 0.
  ASSERT_EQ(run(e, cat({{DW_OP_constu}, uleb(0x180000000), {lit(0), DW_OP_lt}})), "");
  EXPECT_EQ(top(e), 1);
}

// A stack-value piece keeps its constant whole.
TEST_F(DwarfExprTest, PiecesKeepTheirConstants) {
  table_ctx c;
  configure(c);
  // Three stack values, each closed by its own piece of 8, 4 and 8 bytes. The pieces take their
  // values off the stack, so the constant has to travel in the piece record to be found
  // afterwards.
  ASSERT_EQ(run(c, cat({{DW_OP_consts},
                        sleb(-1),
                        {sv, DW_OP_piece, 8, DW_OP_constu},
                        uleb(iv0),
                        {sv, DW_OP_piece, 4, DW_OP_breg0 + 3, 0, sv, DW_OP_piece, 8}})),
            "");
  // Fatal, because the loop below indexes three entries.
  ASSERT_EQ(c.piece_list.size(), 3u);
  struct want {
    int size;
    uint64_t value;
    int known;
  };
  // The last piece is 8 bytes wide but holds a 4-byte register value, so only its low 4 bytes are
  // known. The first has the same size and is a constant, so all 8 are.
  const want wants[] = {{8, ~0ull, 8}, {4, 0xf3bcc908, 4}, {8, 0x3000, 4}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const expr_piece &p = c.piece_list[i];
    ASSERT_EQ(p.kind, EXPR_LOC_STACK);
    int known = 0;
    EXPECT_EQ(object_of(p.stack_value, p.stack_constant, wants[i].size, &known), wants[i].value);
    EXPECT_EQ(known, wants[i].known);
  }
}

TEST_F(DwarfExprTest, EmptyExpressionKeepsTheSeededStack) {
  table_ctx c;
  configure(c);
  // An initial value is pushed before the run, flagged as a stack address. The evaluator must
  // neither clear the stack nor drop the flag when there is nothing to execute.
  c.push_address_value(0x44, true);
  ASSERT_EQ(run(c, {}), "");
  EXPECT_EQ(c.result_kind, EXPR_LOC_MEMORY);
  ASSERT_EQ(c.value_stack.size(), 1u);
  EXPECT_EQ(top(c), 0x44);
  EXPECT_TRUE(c.is_stack_address_at_depth(0));
}

TEST_F(DwarfExprTest, UnsupportedAddressSizeFailsEvenAnEmptyExpression) {
  table_ctx c;
  // The size check comes before any opcode is read, which is why no bytes are needed to trigger
  // it. The message counts bits: 3 * 8 = 24.
  configure(c, 3);
  EXPECT_EQ(run(c, {}), "Unsupported address size in DWARF expressions: 24 bits");
}

// The generic type is compared by pointer: two contexts with the same architecture and address
// size must get the same object, not just equal types.
TEST_F(DwarfExprTest, GenericTypeIsOneSignedTypePerSize) {
  table_ctx a, b;
  configure(a);
  configure(b);
  type *t = a.generic_address_type();
  EXPECT_EQ(t, b.generic_address_type());
  EXPECT_FALSE(TYPE_UNSIGNED(t));
  EXPECT_EQ(TYPE_LENGTH(t), 4u);
  EXPECT_STREQ(TYPE_NAME(t), "<signed DWARF address type>");
  table_ctx wide;
  configure(wide, 8);
  // A context with 8-byte addresses must not get the 4-byte type back, so the size has to be part
  // of what selects the type.
  EXPECT_NE(wide.generic_address_type(), t);
  EXPECT_EQ(TYPE_LENGTH(wide.generic_address_type()), 8u);
}

TEST_F(DwarfExprTest, FrameBaseAndStackFlags) {
  table_ctx c;
  configure(c);
  // The frame base expression is evaluated in the middle of the outer one. Its result 0x1e010 plus
  // the offset 8 becomes the new top, 0x1e018, with the 9 still below it.
  ASSERT_EQ(run(c, {lit(9), DW_OP_fbreg, 0x08}), "");
  // The outer stack survives the frame base's own evaluation.
  ASSERT_EQ(c.value_stack.size(), 2u);
  EXPECT_EQ(top(c), 0x1e000 + 0x18);
  // The flag belongs to the single entry: fbreg marks its result as a stack address, and the
  // literal under it stays unmarked.
  EXPECT_TRUE(c.is_stack_address_at_depth(0));
  EXPECT_EQ(top(c, 1), 9);
  EXPECT_FALSE(c.is_stack_address_at_depth(1));

  table_ctx r;
  configure(r);
  // A frame base that is just a register means the register's contents: 0x6000 for register 6,
  // plus the offset 4. Using the register number itself would give 10.
  r.frame_base = {DW_OP_reg0 + 6};
  ASSERT_EQ(run(r, {DW_OP_fbreg, 0x04}), "");
  EXPECT_EQ(top(r), 0x6004);

  table_ctx s;
  configure(s);
  // A frame base given as a bare value has no address to add the offset to, so the run ends in an
  // error.
  s.frame_base = {lit(6), DW_OP_stack_value};
  EXPECT_EQ(run(s, {DW_OP_fbreg, 0x04}),
            "Not implemented: computing frame base using explicit value operator");
}

TEST_F(DwarfExprTest, PiecesRecordTheirKinds) {
  table_ctx c;
  configure(c);
  // Literal pieces point into the expression, which outlives them.
  const std::vector<zek_byte> bytes = {DW_OP_reg0 + 3,
                                       DW_OP_piece,
                                       4,
                                       DW_OP_piece,
                                       2,
                                       lit(7),
                                       DW_OP_stack_value,
                                       DW_OP_bit_piece,
                                       3,
                                       5,
                                       DW_OP_implicit_value,
                                       2,
                                       0xaa,
                                       0xbb,
                                       DW_OP_piece,
                                       2,
                                       DW_OP_const2u,
                                       0x20,
                                       0x00,
                                       DW_OP_piece,
                                       1};
  ASSERT_EQ(run(c, bytes), "");
  ASSERT_EQ(c.piece_list.size(), 5u);
  EXPECT_EQ(c.piece_list[0].kind, EXPR_LOC_REGISTER);
  EXPECT_EQ(c.piece_list[0].dwarf_regnum, 3);
  // DW_OP_piece counts bytes and the record counts bits, so 4 becomes 32.
  EXPECT_EQ(c.piece_list[0].size_bits, 32u);
  // A piece with nothing before it is a missing part, and pops nothing.
  EXPECT_EQ(c.piece_list[1].kind, EXPR_LOC_OPTIMIZED_OUT);
  EXPECT_EQ(c.piece_list[1].size_bits, 16u);
  EXPECT_EQ(c.piece_list[2].kind, EXPR_LOC_STACK);
  // DW_OP_bit_piece takes its size first and then its offset, both already in bits: 3 bits
  // starting at bit 5.
  EXPECT_EQ(c.piece_list[2].size_bits, 3u);
  EXPECT_EQ(c.piece_list[2].offset_bits, 5u);
  EXPECT_EQ(value_to_longest(c.piece_list[2].stack_value), 7);
  EXPECT_EQ(c.piece_list[3].kind, EXPR_LOC_LITERAL);
  EXPECT_EQ(c.piece_list[3].literal_length, 2u);
  // The data pointer starts after the length operand, so index 0 is 0xaa and index 1 is 0xbb.
  EXPECT_EQ(c.piece_list[3].literal_data[1], 0xbb);
  EXPECT_EQ(c.piece_list[4].kind, EXPR_LOC_MEMORY);
  // The memory piece takes its address from the top of the stack, here the 0x2000 pushed just
  // before it.
  EXPECT_EQ(c.piece_list[4].address, 0x2000u);
  // Stack and memory pieces pop what they use, so nothing is left over once the last piece is
  // recorded.
  EXPECT_TRUE(c.value_stack.empty());
  // A register, stack value or literal applies to one piece only. After each piece the kind goes
  // back to memory, ready for the next part.
  EXPECT_EQ(c.result_kind, EXPR_LOC_MEMORY);
}

TEST_F(DwarfExprTest, ImplicitPointerArrivesAsOnePiece) {
  table_ctx c;
  configure(c);
  // The DIE reference is 4 bytes because configure sets reference_size to 4; the last byte is the
  // signed offset 8. No DW_OP_piece follows, yet one piece is recorded.
  ASSERT_EQ(run(c, {DW_OP_implicit_pointer, 0, 0, 0x12, 0x34, 0x08}), "");
  ASSERT_EQ(c.piece_list.size(), 1u);
  EXPECT_EQ(c.piece_list[0].kind, EXPR_LOC_IMPLICIT_POINTER);
  EXPECT_EQ(c.piece_list[0].target_die, 0x1234u);
  EXPECT_EQ(c.piece_list[0].pointer_offset, 8);
  // The pointer itself takes one address, 4 bytes, so the piece is 32 bits wide.
  EXPECT_EQ(c.piece_list[0].size_bits, 32u);

  // In frame context the operation fails before any operand is read.
  table_ctx f;
  configure(f);
  // A reference size of -1 marks frame context. The expression has no operand bytes, so a check
  // made later would report a truncated operand instead.
  f.reference_size = -1;
  EXPECT_EQ(run(f, {DW_OP_implicit_pointer}),
            "DWARF-2 expression error: DW_OP_implicit_pointer is not allowed in frame context");
}

TEST_F(DwarfExprTest, UninitLastClearsTheFlagOnly) {
  table_ctx c;
  configure(c);
  // The register operation must normally stand alone, but a closing DW_OP_GNU_uninit is accepted
  // after it and leaves the register result as it is.
  ASSERT_EQ(run(c, {DW_OP_reg0 + 1, DW_OP_GNU_uninit}), "");
  EXPECT_EQ(c.result_kind, EXPR_LOC_REGISTER);
  EXPECT_EQ(c.is_initialized, 0);
}

TEST_F(DwarfExprTest, EntryValueForms) {
  table_ctx c;
  configure(c);
  // The 1 is the length of the nested block. A bare register in it asks for the entry value of the
  // register itself, reported with a dereference size of -1.
  ASSERT_EQ(run(c, {DW_OP_entry_value, 1, DW_OP_reg0 + 8}), "");
  EXPECT_EQ(c.entry_kind, PARAM_KIND_DWARF_REGISTER);
  EXPECT_EQ(c.entry_reg, 8);
  EXPECT_EQ(c.entry_deref, -1);

  table_ctx d;
  configure(d);
  // A register with offset 0 followed by a dereference asks for the memory it pointed to. Plain
  // DW_OP_deref names no size, so the address size 4 is passed. The offset must be 0: the table's
  // row with offset 4 is an error.
  ASSERT_EQ(run(d, {DW_OP_entry_value, 3, DW_OP_breg0 + 5, 0, DW_OP_deref}), "");
  EXPECT_EQ(d.entry_reg, 5);
  EXPECT_EQ(d.entry_deref, 4);

  table_ctx p;
  configure(p);
  // The operand is a 4-byte big-endian offset, and it reaches the callback through the other union
  // member with its own kind.
  ASSERT_EQ(run(p, {DW_OP_GNU_parameter_ref, 0, 0, 0, 0x20}), "");
  EXPECT_EQ(p.entry_kind, PARAM_KIND_PARAMETER_OFFSET);
  EXPECT_EQ(p.entry_reg, 0x20);
}

TEST_F(DwarfExprTest, TypedOperands) {
  table_ctx c;
  configure(c);
  // The base types come from the fixture and are keyed by DIE offset, the first operand of the
  // typed operations below.
  c.base_types[0x30] = bt_->bt_int64;
  c.base_types[0x31] = bt_->bt_uint8;
  // An 8-byte typed value does not combine with a 4-byte generic one.
  EXPECT_EQ(run(c, {DW_OP_const_type, 0x30, 8, 0, 0, 0, 0, 0, 0, 0, 1, lit(1), DW_OP_plus}),
            "Incompatible types on DWARF stack");
  table_ctx d;
  configure(d);
  d.base_types[0x30] = bt_->bt_int64;
  // Both operands have the same type, so 5 * 2 is done in it and the product keeps the 8-byte type
  // instead of turning generic.
  ASSERT_EQ(run(d, {DW_OP_const_type, 0x30, 8, 0, 0, 0, 0, 0, 0, 0, 5,
                    DW_OP_const_type, 0x30, 8, 0, 0, 0, 0, 0, 0, 0, 2,
                    DW_OP_mul}),
            "");
  EXPECT_EQ(top(d), 10);
  EXPECT_EQ(value_type(d.value_at_depth(0)), bt_->bt_int64);

  table_ctx r;
  configure(r);
  r.base_types[0x31] = bt_->bt_uint8;
  // Reinterpreting keeps the bits, so the sizes must agree: the generic value has 4 bytes and the
  // target type just one.
  EXPECT_EQ(run(r, {lit(1), DW_OP_reinterpret, 0x31}), "DW_OP_reinterpret has wrong size");
  table_ctx t;
  configure(t);
  t.base_types[0x31] = bt_->bt_uint8;
  // The data length in the expression has to equal the length of the type: 4 bytes of data for a
  // 1-byte type are refused.
  EXPECT_EQ(run(t, {DW_OP_const_type, 0x31, 4, 1, 2, 3, 4}),
            "DW_OP_const_type has different sizes for type and data");
  table_ctx u;
  configure(u);
  // Nine bytes are promised and one is there. The type DIE is not listed in this context, yet the
  // error is about the data, so the length is checked against the buffer end.
  EXPECT_EQ(run(u, {DW_OP_const_type, 0x31, 9, 1}),
            "DWARF expression error: ran off end of buffer reading DW_OP_const_type data");
}

TEST_F(DwarfExprTest, RecursionStopsAtTheLimit) {
  // A DIE whose expression calls itself: 257 levels run, the 258th fails.
  table_ctx c;
  configure(c);
  // Each call re-enters eval through call_subroutine, one level deeper. The endless loop is
  // stopped by the depth limit, not by the operation count that ends the skip loops.
  c.subroutines[0x40] = {DW_OP_call2, 0, 0x40};
  EXPECT_EQ(run(c, {DW_OP_call2, 0, 0x40}), "DWARF-2 expression error: Loop detected (257).");

  table_ctx d;
  configure(d);
  // The outermost run and 256 nested calls: the most that run.
  for (uint32_t i = 1; i < 256; ++i)
    d.subroutines[i] = {DW_OP_call2, static_cast<zek_byte>((i + 1) >> 8),
                        static_cast<zek_byte>((i + 1) & 0xff)};
  // Ends the chain. The first run calls DIE 1, DIEs 1 to 255 each call the next, and this one
  // returns 3, which makes 1 + 256 = 257 levels. One more link would fail.
  d.subroutines[256] = {lit(3)};
  ASSERT_EQ(run(d, {DW_OP_call2, 0, 1}), "");
  EXPECT_EQ(top(d), 3);
  // Each nested run must take its level off again, otherwise later expressions on the same context
  // would start closer to the limit.
  EXPECT_EQ(d.recursion_depth, 0);
}

TEST_F(DwarfExprTest, BoundedLeb128Readers) {
  // Seven bits per byte, lowest group first: 0x65 + 0x0e * 128 + 0x26 * 16384 = 101 + 1792 +
  // 622592 = 624485. The first two bytes have the top bit set, so the number continues after them.
  const zek_byte ok[] = {0xe5, 0x8e, 0x26};
  uint64_t u;
  // The return value points just past the last byte used, which is where a caller goes on reading.
  EXPECT_EQ(read_uleb128_bounded(ok, ok + 3, &u), ok + 3);
  EXPECT_EQ(u, 624485u);
  const zek_byte neg[] = {0x7f};
  int64_t s;
  // The single byte has bit 6 set, and that sign bit extends upward to give -1. Read as unsigned
  // it would be 127.
  read_sleb128_bounded(neg, neg + 1, &s);
  EXPECT_EQ(s, -1);
  // The end is one byte early, and the second byte still asks for another. The reader must stop at
  // the bound even though the array goes on.
  EXPECT_EQ(error_of([&] { read_uleb128_bounded(ok, ok + 2, &u); }),
            "DWARF expression error: ran off end of buffer reading uleb128 value");
  // An empty range fails as well, so callers need not test for one first.
  EXPECT_EQ(error_of([&] { read_sleb128_bounded(ok, ok, &s); }),
            "DWARF expression error: ran off end of buffer reading sleb128 value");
  EXPECT_EQ(error_of([&] { skip_leb128_bounded(ok, ok + 1); }),
            "DWARF expression error: ran off end of buffer reading leb128 value");
}

// One block is given to three classifiers, and each row states the answer of all three. A -1
// register means the block does not have that form.
struct block_case {
  const char *name;
  std::vector<zek_byte> bytes;
  int reg;        // block_to_dwarf_register
  int deref_reg;  // block_to_dwarf_register_deref
  CORE_ADDR deref_size;
  bool fbreg;  // block_to_frame_base_offset
  LONGEST offset;
};

void PrintTo(const block_case &c, std::ostream *os) { *os << c.name; }

class BlockClassifier : public DwarfExprTest, public ::testing::WithParamInterface<block_case> {};

TEST_P(BlockClassifier, Forms) {
  const block_case &tc = GetParam();
  const zek_byte *b = tc.bytes.data(), *e = b + tc.bytes.size();
  EXPECT_EQ(block_to_dwarf_register(b, e), tc.reg);
  // The classifiers report extra results through pointers. These are compared only when the form
  // matches, since a refusal does not promise anything about them.
  CORE_ADDR size = 0;
  EXPECT_EQ(block_to_dwarf_register_deref(b, e, &size), tc.deref_reg);
  if (tc.deref_reg != -1) {
    EXPECT_EQ(size, tc.deref_size);
  }
  LONGEST off = 0;
  EXPECT_EQ(block_to_frame_base_offset(b, e, &off), tc.fbreg);
  if (tc.fbreg) {
    EXPECT_EQ(off, tc.offset);
  }
}

// A form matches only when it fills the whole block, hence the trailing rows are refused. regx
// 0x90 0x01 is 16 + 128 = 144. In regx_too_big the number is 2^32, which cut to 32 bits would pass
// for register 0. A dereference without a size reports -1, and one with an offset other than 0 is
// not a plain register dereference. The fbreg offset 0x6c is 108 - 128 = -20.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockClassifier,
    ::testing::Values(
        block_case{"empty", {}, -1, -1, 0, false, 0},
        block_case{"reg5", {DW_OP_reg0 + 5}, 5, -1, 0, false, 0},
        block_case{"regx", {DW_OP_regx, 0x90, 0x01}, 144, -1, 0, false, 0},
        block_case{"regx_truncated", {DW_OP_regx, 0x90}, -1, -1, 0, false, 0},
        block_case{"regx_too_big", {DW_OP_regx, 0x80, 0x80, 0x80, 0x80, 0x10}, -1, -1, 0, false, 0},
        block_case{"regval_type", {DW_OP_regval_type, 4, 0x30}, 4, -1, 0, false, 0},
        block_case{"reg_trailing", {DW_OP_reg0 + 5, DW_OP_nop}, -1, -1, 0, false, 0},
        block_case{"breg_deref",
                   {DW_OP_breg0 + 5, 0, DW_OP_deref},
                   -1,
                   5,
                   static_cast<CORE_ADDR>(-1),
                   false,
                   0},
        block_case{
            "bregx_deref_size", {DW_OP_bregx, 7, 0, DW_OP_deref_size, 2}, -1, 7, 2, false, 0},
        block_case{"breg_offset", {DW_OP_breg0 + 5, 4, DW_OP_deref}, -1, -1, 0, false, 0},
        block_case{"deref_size_cut", {DW_OP_breg0 + 5, 0, DW_OP_deref_size}, -1, -1, 0, false, 0},
        block_case{"fbreg", {DW_OP_fbreg, 0x6c}, -1, -1, 0, true, -20},
        block_case{"fbreg_trailing", {DW_OP_fbreg, 0x6c, DW_OP_deref}, -1, -1, 0, false, 0}),
    [](const ::testing::TestParamInfo<block_case> &p) { return std::string(p.param.name); });

TEST_F(DwarfExprTest, SpOffsetNeedsTheStackPointer) {
  // DWARF register 14 is %sp (%o6) on SPARC.
  const zek_byte sp[] = {DW_OP_breg0 + 14, 0x60};
  // The same offset byte on another register, so only the register number can make the difference.
  const zek_byte fp[] = {DW_OP_breg0 + 30, 0x60};
  LONGEST off = 0;
  EXPECT_TRUE(block_to_sp_offset(arch_.get(), sp, sp + 2, &off));
  // 0x60 has bit 6 set, so it is 96 - 128 = -32.
  EXPECT_EQ(off, -32);
  EXPECT_FALSE(block_to_sp_offset(arch_.get(), fp, fp + 2, &off));
}

}  // namespace
}  // namespace zektest
