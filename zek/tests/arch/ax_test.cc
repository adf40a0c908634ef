// Agent bytecode: constants, operand checks, buffer growth, the
// requirements analysis and the listing.
#include "zek/arch/ax.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/support/ui_file.h"
#include "zek/tests/type_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace {

// Turns the emitted bytes into text such as "22 64", so that a failed comparison shows the
// bytecode itself. An expression without code gives an empty string, hence the check before the
// trailing blank is removed.
std::string hex_of(const agent_expr &ax) {
  std::string out;
  for (uint8_t b : ax.code()) {
    // Two hex digits, the blank and the terminating zero fill the four bytes exactly.
    char cell[4];
    std::snprintf(cell, sizeof cell, "%02x ", b);
    out += cell;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

// An empty result means nothing was thrown, so a case that should have been refused fails against
// its non-empty message. Other exception types pass through to the test framework.
std::string ax_error_of(const std::function<void()> &f) {
  try {
    f();
  } catch (const zek_exception &e) {
    return e.what();
  }
  return "";
}

// Puts the bytes in one by one, past the operand checks of the emitters, so that the tests can
// build code the emitters would not produce.
agent_expr_up from_bytes(const std::vector<uint8_t> &bytes) {
  agent_expr_up ax = std::make_unique<agent_expr>();
  for (uint8_t b : bytes) ax_byte(ax.get(), b);
  return ax;
}

// The width is chosen by signed range. 100 fits 8 bits; 200 exceeds 127 and takes 16, where its
// top bit is clear and no extension is needed. A negative value is stored cut to its width and
// then widened: -200 is ff 38 followed by an extension from 16 (hex 10) bits. At 64 bits nothing
// is left to extend, so the last row has no such suffix.
TEST(AxConstInt, SmallestWidthThenSignExtension) {
  struct row {
    LONGEST value;
    const char *code;
  } rows[] = {
      {100, "22 64"},
      {200, "23 00 c8"},
      {-1, "22 ff 16 08"},
      {-200, "23 ff 38 16 10"},
      {70000, "24 00 01 11 70"},
      {2147483648LL, "25 00 00 00 00 80 00 00 00"},
      {-2147483649LL, "25 ff ff ff ff 7f ff ff ff"},
  };
  for (const row &r : rows) {
    agent_expr ax;
    ax_const_int(&ax, r.value);
    EXPECT_EQ(hex_of(ax), r.code) << r.value;
  }
}

// 256 is the first value that no longer fits a one-byte operand. A label of 0xffff is refused
// although it fits two bytes; it equals the placeholder ax_jump leaves for an unpatched target.
TEST(AxEmit, OperandsOutOfRangeAreRefused) {
  struct row {
    std::function<void(agent_expr *)> emit;
    const char *message;
  } rows[] = {
      {[](agent_expr *ax) { ax_sign_extend(ax, 256); },
       "ZEK bug: ax-general (generic_ext): bit count out of range"},
      {[](agent_expr *ax) { ax_pick(ax, 256); },
       "ZEK bug: ax-general (ax_pick): stack depth out of range"},
      {[](agent_expr *ax) { ax_trace_quick(ax, 256); },
       "ZEK bug: ax-general (ax_trace_quick): size out of range for trace_quick"},
      {[](agent_expr *ax) { ax_label(ax, ax_jump(ax, aop_goto), 0xffff); },
       "ZEK bug: ax-general (ax_label): label target out of range"},
      {[](agent_expr *ax) { ax_label(ax, ax_jump(ax, aop_goto), -1); },
       "ZEK bug: ax-general (ax_label): label target out of range"},
      {[](agent_expr *ax) { ax_const_d(ax, 1); },
       "ZEK bug: ax-general (ax_const_d): floating point not supported yet"},
  };
  for (const row &r : rows) {
    agent_expr ax;
    EXPECT_EQ(ax_error_of([&] { r.emit(&ax); }), r.message);
  }
}

TEST(AxEmit, JumpsStringsAndVariables) {
  agent_expr ax;
  // ax_jump returns the offset of its operand, not of the opcode: the opcode is byte 0, so the
  // patch goes to byte 1. Targets are stored high byte first, and 0x1234 becomes 12 34.
  int patch = ax_jump(&ax, aop_if_goto);
  EXPECT_EQ(patch, 1);
  EXPECT_EQ(hex_of(ax), "20 ff ff");
  ax_label(&ax, patch, 0x1234);
  ax_tsv(&ax, aop_getv, 0x102);
  // The two-byte length counts the terminating zero, so two characters are stored as 00 03 61 62
  // 00.
  ax_string(&ax, "ab", 2);
  EXPECT_EQ(hex_of(ax), "20 12 34 2c 01 02 00 03 61 62 00");
}

TEST(AxEmit, GrowthTwiceOrWhatIsNeededPlusTen) {
  agent_expr ax;
  EXPECT_EQ(ax.capacity, 1);
  // Three bytes do not fit in twice the capacity of 1, so it becomes 3 + 10 = 13. Eleven and then
  // thirteen bytes fit without growing; the fourteenth doubles it to 26, where needed plus ten
  // would have given 24.
  ax_append_big_endian(&ax, 0x010203, 3);
  EXPECT_EQ(ax.capacity, 13);
  ax_append_big_endian(&ax, 0, 8);
  EXPECT_EQ(ax.capacity, 13);
  ax_byte(&ax, 0);
  ax_byte(&ax, 0);
  EXPECT_EQ(ax.capacity, 13);
  ax_byte(&ax, 0);
  EXPECT_EQ(ax.capacity, 26);
  EXPECT_EQ(ax.length, 14);
}

TEST(AxAnalyse, DepthsAndDataBits) {
  agent_expr_up ax = from_bytes({aop_const8, 5, aop_end});
  ax_analyse(ax.get());
  EXPECT_EQ(ax->analysis_flaw, agent_flaw_none);
  EXPECT_EQ(ax->max_depth, 1);
  EXPECT_EQ(ax->min_depth, 0);
  EXPECT_EQ(ax->final_depth, 1);
  EXPECT_EQ(ax->max_data_bits, 8);

  // Two paths meeting at one target with the same depth; a reg marks its mask.
  agent_expr_up ok =
      from_bytes({aop_reg, 0, 9, aop_if_goto, 0, 10, aop_const16, 0, 1, aop_pop, aop_end});
  ax_analyse(ok.get());
  EXPECT_EQ(ok->analysis_flaw, agent_flaw_none);
  EXPECT_EQ(ok->min_depth, 0);
  EXPECT_EQ(ok->final_depth, 0);
  EXPECT_EQ(ok->max_depth, 1);
  EXPECT_EQ(ok->max_data_bits, 16);
  EXPECT_EQ(ok->needed_registers, (std::vector<uint8_t>{0, 2}));

  // The add takes two values from an empty stack and pushes one: the lowest point is -2 and the
  // end is at -1. Such underflow is recorded in the depths.
  agent_expr_up under = from_bytes({aop_add, aop_end});
  ax_analyse(under.get());
  EXPECT_EQ(under->min_depth, -2);
  EXPECT_EQ(under->final_depth, -1);
}

TEST(AxAnalyse, Flaws) {
  // Offsets decide these cases. In the second, target 4 is the last operand byte of the if_goto at
  // 2, not the start of an instruction. In the third, the pop at 3 is jumped over and nothing else
  // leads to it. In the fourth, the end at 7 is reached at depth 0 by the jump and at depth 1 by
  // falling through the second const8.
  struct row {
    const char *what;
    std::vector<uint8_t> code;
    ax_flaw flaw;
  } rows[] = {
      {"goto past the end", {aop_goto, 0, 9, aop_end}, agent_flaw_bad_jump},
      {"jump into an operand", {aop_const8, 1, aop_if_goto, 0, 4, aop_end}, agent_flaw_bad_jump},
      {"code after goto no jump reaches", {aop_goto, 0, 4, aop_pop, aop_end}, agent_flaw_hole},
      {"depths differ at a target",
       {aop_const8, 1, aop_if_goto, 0, 7, aop_const8, 2, aop_end},
       agent_flaw_height_mismatch},
      {"opcode 0x35", {0x35}, agent_flaw_bad_instruction},
      {"opcode 0x00", {aop_const8, 1, 0x00}, agent_flaw_bad_instruction},
      {"const16 as the last byte", {aop_const16}, agent_flaw_incomplete_instruction},
      {"const32 cut short", {aop_const32, 1, 2}, agent_flaw_incomplete_instruction},
  };
  for (const row &r : rows) {
    agent_expr_up ax = from_bytes(r.code);
    ax_analyse(ax.get());
    EXPECT_EQ(ax->analysis_flaw, r.flaw) << r.what;
  }
}

TEST(AxListing, MaskOperandsAndDamage) {
  agent_expr ax(nullptr, 0x1000);
  ax_reg_mask_set(&ax, 9);
  // -5 is stored as the byte fb, and the listing prints operands unsigned, so it shows 251; the
  // ext 8 after it restores the sign.
  ax_const_int(&ax, -5);
  ax_op(&ax, aop_end);
  string_file out;
  ax_print_listing(&out, &ax);
  EXPECT_EQ(out.string(),
            "Scope: 0x1000\n"
            "Reg mask: 00 02\n"
            "  0  const8 251\n"
            "  2  ext 8\n"
            "  4  end\n");

  // An unknown opcode is listed and passed over as one byte, so the listing resumes at offset 1.
  // There const16 has one operand byte of the two it needs, and the listing ends.
  agent_expr_up damaged = from_bytes({0x35, aop_const16, 1});
  string_file bad;
  ax_print_listing(&bad, damaged.get());
  EXPECT_EQ(bad.string(),
            "Scope: 0x0\n"
            "Reg mask: 00\n"
            "  0  <bad opcode 35>\n"
            "  1  <incomplete opcode const16>\n");

  // The printf takes 7 bytes: opcode, argument count, two length bytes and "%d" with its zero.
  // That puts the end at offset 7.
  agent_expr call;
  ax_op(&call, aop_printf);
  ax_byte(&call, 1);
  ax_string(&call, "%d", 2);
  ax_op(&call, aop_end);
  string_file printed;
  ax_print_listing(&printed, &call);
  EXPECT_EQ(printed.string(), "Scope: 0x0\nReg mask: 00\n  0  printf \"%d\", 1 args\n  7  end\n");

  // A printf whose format runs past the end is cut, not read beyond.
  agent_expr_up cut = from_bytes({aop_printf, 1, 0, 40, 'x'});
  string_file cut_out;
  ax_print_listing(&cut_out, cut.get());
  EXPECT_EQ(cut_out.string(), "Scope: 0x0\nReg mask: 00\n  0  <incomplete opcode printf>\n");
}

class AxArchTest : public zektest::TypeTest {};

// Registers travel by their remote numbers; the architecture may number
// them differently from its own.
int shifted_remote_number(zekarch *, int reg) { return reg + 9; }

TEST_F(AxArchTest, RegistersTravelByRemoteNumber) {
  set_zekarch_remote_register_number(arch_.get(), shifted_remote_number);
  agent_expr ax(arch_.get(), 0);
  // Register 1 becomes 10, hex 0a, in the code, yet this call leaves the mask alone: bit 2 of byte
  // 1 stays clear. Noting register 0 marks its remote number 9, which gives {0, 2}.
  ax_reg(&ax, 1);
  ax_note_register(&ax, 0);
  EXPECT_EQ(hex_of(ax), "26 00 0a");
  EXPECT_EQ(ax.needed_registers, (std::vector<uint8_t>{0, 2}));
}

TEST_F(AxArchTest, FetchesExtendOnlySignedValues) {
  // Signed types get an extension from their own width after the fetch, even long long at 64 bits
  // (hex 40); unsigned ones get none. With tracing on, a trace of the fetched size, here 1 byte,
  // comes before the fetch.
  struct row {
    struct type *t;
    bool tracing;
    const char *code;
  } rows[] = {
      {bt_->bt_short, false, "18 16 10"},
      {bt_->bt_unsigned_short, false, "18"},
      {bt_->bt_unsigned_char, true, "0d 01 17"},
      {bt_->bt_long_long, false, "1a 16 40"},
  };
  for (const row &r : rows) {
    agent_expr ax(arch_.get(), 0);
    ax.trace_fetches = r.tracing;
    axs_value v;
    v.kind = address_on_stack;
    v.type = r.t;
    // Changes v in place: what was an address on the stack is now the fetched value.
    gen_require_rvalue(&ax, &v);
    EXPECT_EQ(hex_of(ax), r.code);
    EXPECT_EQ(v.kind, value_on_stack);
  }
  agent_expr ax(arch_.get(), 0);
  axs_value whole;
  whole.kind = address_on_stack;
  // An array of four ints cannot be fetched as one stack value, so the request is refused with an
  // error.
  whole.type = array_type_for_range(bt_->bt_int, 0, 3);
  EXPECT_EQ(error_of([&] { gen_require_rvalue(&ax, &whole); }),
            "Value not scalar: cannot be an rvalue.");
}

}  // namespace
