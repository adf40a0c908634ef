// Printing hand-built expressions: conditionals as operands, character
// arrays as strings, arrays of ints, the missing "this", operators without
// a table row, and the raw dump of a three-element expression.
#include <gtest/gtest.h>

#include <string>

#include "zek/arch/arch_utils.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/tests/zek_test_env.h"
#include "zek/value/expprint.h"
#include "zek/value/parse.h"
#include "zeksupport/common_exceptions.h"

namespace {

class ExpPrintTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    reset_language_state();
    select_language(language_c);
    bt_ = arch_builtin_types(current_architecture());
  }
  void TearDown() override {
    reset_language_state();
    UiTest::TearDown();
  }

  // The opcode stands at both ends with its data between them, a layout the hand-built arrays,
  // ranges and booleans below follow too.
  void emit_long(expr_builder *b, type *t, int64_t v) {
    emit_opcode(b, OP_LONG);
    emit_type(b, t);
    emit_long_constant(b, v);
    emit_opcode(b, OP_LONG);
  }

  // Prints a postfix array built by `build` after prefix conversion.
  template <typename F>
  std::string printed(F build, const language_defn *lang = &c_language_defn) {
    expr_builder b(lang, current_architecture());
    build(&b);
    expression_up exp = b.release();
    // `build` emits operands before their operator, while print_expression() is given the operator
    // first, so this step has to come before printing.
    prefixify_expression(exp.get());
    string_file out;
    try {
      print_expression(exp.get(), &out);
    } catch (const zek_exception &ex) {
      // The error becomes the whole result; text already written to `out` is dropped.
      return std::string("error: ") + ex.what();
    }
    return out.string();
  }

  // Parsed text is printed without a call to prefixify_expression(). Nothing is caught here, so a
  // parse error fails the test.
  std::string reprint(const char *text) {
    expression_up exp = parse_whole_expression(text);
    string_file out;
    print_expression(exp.get(), &out);
    return out.string();
  }

  const builtin_types *bt_ = nullptr;
};

TEST_F(ExpPrintTest, ConditionalIsParenthesisedAsAnOperand) {
  EXPECT_EQ(reprint("$x ? $y : $z"), "$x ? $y : $z");
  // The outer parentheses belong to the call and the inner pair to the conditional as its operand.
  EXPECT_EQ(reprint("$f($x ? $y : $z)"), "$f (($x ? $y : $z))");
  EXPECT_EQ(reprint("($x ? $y : $z) * 2"), "($x ? $y : $z) * 2");
}

TEST_F(ExpPrintTest, CharacterArrayPrintsAsAString) {
  std::string text = printed([&](expr_builder *b) {
    for (char c : {'h', 'i', '\0'}) emit_long(b, bt_->bt_char, c);
    emit_opcode(b, OP_ARRAY);
    // The lower and upper bounds, both inclusive: 0 to 2 matches the three elements emitted.
    // Element 2 is the closing NUL, which is not printed.
    emit_long_constant(b, 0);
    emit_long_constant(b, 2);
    emit_opcode(b, OP_ARRAY);
  });
  EXPECT_EQ(text, "\"hi\"");
}

TEST_F(ExpPrintTest, IntArrayPrintsInBracesAfterABlank) {
  std::string text = printed([&](expr_builder *b) {
    for (int v : {1, 2, 3}) emit_long(b, bt_->bt_int, v);
    emit_opcode(b, OP_ARRAY);
    emit_long_constant(b, 0);
    emit_long_constant(b, 2);
    emit_opcode(b, OP_ARRAY);
  });
  EXPECT_EQ(text, " {1, 2, 3}");
}

TEST_F(ExpPrintTest, ThisInALanguageWithoutOne) {
  auto build = [](expr_builder *b) {
    emit_opcode(b, OP_THIS);
    emit_opcode(b, OP_THIS);
  };
  // The same elements are printed twice; the language handed to the builder decides the text.
  EXPECT_EQ(printed(build), "<language c has no 'this'>");
  EXPECT_EQ(printed(build, &cplus_language_defn), "this");
}

TEST_F(ExpPrintTest, OperatorWithoutARowIsAnInvalidExpression) {
  std::string text = printed([&](expr_builder *b) {
    emit_long(b, bt_->bt_int, 1);
    emit_long(b, bt_->bt_int, 2);
    emit_opcode(b, BINOP_EXP);
  });
  EXPECT_EQ(text, "error: Invalid expression");
}

TEST_F(ExpPrintTest, RangesAndBooleans) {
  std::string text = printed([&](expr_builder *b) {
    emit_long(b, bt_->bt_int, 1);
    emit_long(b, bt_->bt_int, 4);
    emit_opcode(b, OP_RANGE);
    // The range kind is the data between the two opcodes, while the bounds 1 and 4 were emitted
    // earlier as operands.
    emit_long_constant(b, NONE_BOUND_DEFAULT_EXCLUSIVE);
    emit_opcode(b, OP_RANGE);
  });
  EXPECT_EQ(text, "EXCLUSIVE_RANGE(1..4)");
  EXPECT_EQ(printed([](expr_builder *b) {
              emit_opcode(b, OP_BOOL);
              emit_long_constant(b, 0);
              emit_opcode(b, OP_BOOL);
            }),
            "FALSE");
}

TEST_F(ExpPrintTest, RawDumpOfThreeElements) {
  expr_builder b(&c_language_defn, current_architecture());
  emit_opcode(&b, OP_LAST);
  // The bytes 0x41 to 0x48 are the letters A to H, so a host that stores the low byte first shows
  // ABCDEFGH, and eight dots fill up the 16-byte element. It is plain data, yet the dump puts an
  // opcode name beside it. In the same way OP_LAST, 43, shows as "+".
  emit_long_constant(&b, 0x4847464544434241);
  emit_opcode(&b, OP_LAST);
  expression_up exp = b.release();
  string_file out;
  dump_raw_expression(exp.get(), &out, "note");
  std::string dump = out.string();
  std::string expected_tail =
      ", note:\n\tLanguage c, 3 elements, 16 bytes each.\n"
      "\tIndex                Opcode         Hex Value  String Value\n"
      "\t    0               OP_LAST  43  +...............\n"
      "\t    1     UNOP_PREDECREMENT  5208208757389214273  ABCDEFGH........\n"
      "\t    2               OP_LAST  43  +...............\n";
  // Must be fatal: with a shorter dump the size subtraction below would wrap around. The address
  // after "@ " varies, so the fixed 21-character head and the tail are compared separately.
  ASSERT_GT(dump.size(), expected_tail.size());
  EXPECT_EQ(dump.substr(0, 21), "Dump of expression @ ");
  EXPECT_EQ(dump.substr(dump.size() - expected_tail.size()), expected_tail);
}

TEST_F(ExpPrintTest, OpcodeNamesInAndOutOfTheSet) {
  EXPECT_STREQ(op_name_standard(0), "OP_NULL");
  EXPECT_STREQ(op_name_standard(98), "OP_EXTENDED0");
  EXPECT_STREQ(op_name_standard(99), "<unknown 99>");
  expr_builder b(&c_language_defn, current_architecture());
  emit_opcode(&b, OP_THIS);
  expression_up exp = b.release();
  // Code 200 is outside the set, and the wording differs from the "<unknown 99>" of
  // op_name_standard().
  EXPECT_STREQ(opcode_name_checked(exp.get(), 200), "unknown opcode: 200");
}

}  // namespace
