// Expression evaluation end to end: C text evaluated in each mode over
// convenience variables and a memory fake: operators, errors, literals,
// calls, the watchpoint fetch, promotion and the deepest nesting.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zek/arch/arch_utils.h"
#include "zek/types/builtin_types.h"
#include "zek/value/c_eval.h"
#include "zek/value/charset.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/common_exceptions.h"

namespace zektest {
namespace {

// Evaluation depends on process-wide state: the current language, the convenience variables, the
// chain of values and the size limit. The fixture sets these up for each test and clears them
// afterwards, so that tests can run in any order.
class EvalTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    reset_language_state();
    select_language(language_c);
    max_value_size() = 65536;
    calls() = 0;
    register_internal_function("_count", "Counts its calls.", count_calls, nullptr);
  }
  // Variables and values refer to types owned by the base fixture, so they are let go before its
  // TearDown runs.
  void TearDown() override {
    clear_all_internalvars();
    value_chain_release_all();
    reset_language_state();
    TypeTest::TearDown();
  }

  // The registered callback is a static function without a fixture to reach, so the counter is
  // static too. It outlives a test, which is why SetUp puts it back to 0.
  static int &calls() {
    static int n = 0;
    return n;
  }
  // $_count (args...): how often it ran, as an int; the arguments are
  // summed into the result's tens.
  static value *count_calls(zekarch *arch, const language_defn *, void *, int argc, value **argv) {
    // The first call with 2 and 3 gives 1 + 10 * 5 = 51: the last digit tells how often it ran,
    // and the tens show that the arguments arrived.
    LONGEST sum = 0;
    for (int i = 0; i < argc; ++i) sum += value_to_longest(argv[i]);
    return value_from_integer(arch_builtin_types(arch)->bt_int, ++calls() + 10 * sum);
  }

  // The parsed expression is freed on return while the value stays on the value chain until it is
  // released. Type-only requests take a separate entry point; any other mode is evaluated in full.
  static value *eval(const char *text, noside mode = NOSIDE_NORMAL) {
    expression_up exp = parse_whole_expression(text);
    if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return evaluate_expression_type(exp.get());
    return evaluate_full_expression(exp.get());
  }
  static LONGEST num(const char *text) { return value_to_longest(eval(text)); }
  // The type a type-only evaluation gives, as ptype spells it.
  static std::string type_of(const char *text) {
    return type_as_string(value_type(eval(text, NOSIDE_AVOID_SIDE_EFFECTS)));
  }
  // The typedef is resolved first because its own length may not be the real one. The bytes are
  // copied out, so the result does not depend on the value living on.
  static std::vector<uint8_t> bytes_of(value *v) {
    const zek_byte *b = value_get_contents(v);
    return std::vector<uint8_t>(b, b + TYPE_LENGTH(check_typedef(value_type(v))));
  }
  void set_var(const char *name, value *v) { set_internalvar(lookup_internalvar(name), v); }
};

// ---- integers in normal mode

struct number_case {
  // Also the suffix of the test's name, so it must be unique in its table and made of letters,
  // digits and underscores, as GoogleTest requires.
  const char *name;
  const char *text;
  LONGEST result;
};

// Arithmetic follows the target, where int and long have 4 bytes: 2147483647 + 1 wraps to the
// lowest int, and 0xffffffff is unsigned, so adding 1 gives 0. In unsigned_compare -1 becomes
// 4294967295, which is not below 0. The unary minuses are spaced out because two together would be
// a decrement. Pointers move by element: 0x100 plus 2 ints is 0x108, and 0x100 minus one short is
// 0xfe.
const number_case number_cases[] = {
    {"precedence", "1 + 2 * 3", 7},
    {"left_assoc", "7 - 2 - 1", 4},
    {"shift_below_add", "1 << 2 + 1", 8},
    {"compare_chain", "2 < 3 == 1", 1},
    {"remainder", "-7 % 2", -1},
    {"int_wraps", "2147483647 + 1", INT32_MIN},
    {"unsigned_hex", "0xffffffff + 1", 0},
    {"long_long", "4294967296 + 1", 4294967297},
    {"unary_chain", "- - - - -3 + 5", 2},
    {"not_and_complement", "!0 + ~0", 0},
    {"ternary_true", "1 ? 2 : 3", 2},
    {"ternary_false", "0 ? 2 : 3", 3},
    {"comma", "(1, 2, 3)", 3},
    {"logical_and", "2 && 3", 1},
    {"logical_or_zero", "0 || 0", 0},
    {"geq_leq", "(3 >= 3) + (2 <= 1) * 10", 1},
    {"sizeof_int", "sizeof(int)", 4},
    {"sizeof_long_long", "sizeof(long long)", 8},
    {"sizeof_expression", "sizeof 1 + 1", 5},
    {"sizeof_string", "sizeof(\"abc\")", 4},
    {"sizeof_array_literal", "sizeof({1, 2, 3})", 12},
    {"alignof_double", "_Alignof(double)", 8},
    {"cast_truncates", "(unsigned char) 257", 1},
    {"cast_signed_char", "(signed char) 255", -1},
    {"char_literal", "'A'", 65},
    {"char_newline", "'\\n'", 10},
    {"char_hex", "'\\x41'", 65},
    {"char_octal", "'\\101'", 65},
    {"char_escape_e", "'\\e'", 27},
    {"char_unknown_escape", "'\\q'", 'q'},
    {"char_universal", "'\\u0041'", 65},
    {"bool_from_compare", "(1 == 1) + (1 != 1)", 1},
    {"shift_promotes_left_only", "(char) 1 << 10", 1024},
    {"unsigned_compare", "-1 < 0u", 0},
    {"pointer_difference", "(int *) 0x108 - (int *) 0x100", 2},
    {"pointer_plus_int", "(long) ((int *) 0x100 + 2)", 0x108},
    {"int_plus_pointer", "(long) (2 + (int *) 0x100)", 0x108},
    {"pointer_minus_int", "(long) ((short *) 0x100 - 1)", 0xfe},
    {"address_of_deref", "(long) &*(int *) 0x40", 0x40},
    {"array_literal_subscript", "{4, 5, 6}[1]", 5},
    {"convenience_function", "$_count(2, 3)", 51},
};

// Combines the fixture with a table row, so each row runs as its own test with fresh state. A row
// such as the $_count one can then rely on being the first call.
class Numbers : public EvalTest, public ::testing::WithParamInterface<number_case> {};

TEST_P(Numbers, EvaluateInTheTargetTypes) {
  LONGEST r = 0;
  // The error is caught as text and compared with the empty string, so a row that raises shows its
  // message instead of ending the test with an exception.
  std::string error = error_of([&] { r = num(GetParam().text); });
  EXPECT_EQ(error, "");
  EXPECT_EQ(r, GetParam().result) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Eval, Numbers, ::testing::ValuesIn(number_cases),
                         [](const auto &p) { return std::string(p.param.name); });

// ---- errors

struct error_case {
  const char *name;
  const char *text;
  const char *error;
};

// The texts are compared whole. In --3 the two signs form a decrement, so the complaint is about
// assigning to a constant. An unset variable is void and not unknown, which is why $nothing fails
// in the arithmetic. The empty quotes in the syntax errors mean that the input ended there.
const error_case error_cases[] = {
    {"divide_by_zero", "7 / 0", "Division by zero"},
    {"remainder_by_zero", "7 % 0", "Division by zero"},
    {"open_paren", "(1", "A syntax error in expression, near `'."},
    {"close_paren", "1)", "Junk after end of expression."},
    {"decrement_constant", "--3", "Left operand of assignment is not an lvalue."},
    {"missing_operand", "1 +", "A syntax error in expression, near `'."},
    {"too_large", "99999999999999999999", "Numeric constant too large."},
    {"no_symbols", "x + 1", "No symbol table is loaded.  Use the \"file\" command."},
    {"void_variable", "$nothing + 1", "Argument to arithmetic operation not a number or boolean."},
    {"assign_to_constant", "3 = 4", "Left operand of assignment is not an lvalue."},
    {"type_as_value", "int", "Attempt to use a type name as an expression"},
    {"subscript_int", "1[0]", "cannot subscript something of type `int'"},
    {"deref_double", "*1.5", "Attempt to take contents of a non-pointer value."},
    {"address_of_constant", "&1", "Attempt to take address of value not located in memory."},
    {"repeat_non_integral", "1@1.5", "Non-integral right operand for \"@\" operator."},
    {"empty_history", "$", "The history is empty."},
    {"history_back", "$$3", "History does not go back to $$3."},
    {"this_in_c", "this", "No symbol table is loaded.  Use the \"file\" command."},
    {"decimal_mixed", "1.5dd + 1.5",
     "Mixing decimal floating types with other floating types is not allowed."},
    {"call_an_int", "$one(1)", "You can't do that without a process to debug."},
    {"member_of_int", "$one.x",
     "Attempt to extract a component of a value that is not a structure."},
};

class Errors : public EvalTest, public ::testing::WithParamInterface<error_case> {};

TEST_P(Errors, RaiseTheirMessages) {
  // Set for every row although only two use it: $one gives the call and member rows a real int to
  // fail on, where an unset variable would be void.
  set_var("one", value_from_integer(bt_->bt_int, 1));
  EXPECT_EQ(error_of([&] { eval(GetParam().text); }), GetParam().error) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Eval, Errors, ::testing::ValuesIn(error_cases),
                         [](const auto &p) { return std::string(p.param.name); });

// ---- the three modes

TEST_F(EvalTest, TypeQuestionsNeverDivideByZeroNorCall) {
  EXPECT_EQ(type_of("1 / 0"), "int");
  EXPECT_EQ(type_of("7 % 0"), "int");
  // Here the evaluation as a whole is in normal mode, but sizeof looks at its operand for its type
  // alone, so the division is not carried out.
  EXPECT_EQ(num("sizeof (1 / 0)"), 4);
  EXPECT_EQ(type_of("$_count(1)"), "int");
  EXPECT_EQ(type_of("10 / 3.0"), "double");
  EXPECT_EQ(type_of("1.5f"), "float");
  EXPECT_EQ(type_of("'A'"), "char");
  EXPECT_EQ(type_of("\"abc\""), "char [4]");
  // Both chars are promoted before the addition, so the sum is an int, as in C.
  EXPECT_EQ(type_of("(char) 1 + (char) 2"), "int");
  EXPECT_EQ(type_of("1 == 2"), "int");
  EXPECT_EQ(type_of("*(short *) 0x100"), "short");
  EXPECT_EQ(type_of("*1234"), "int");
  // The two operators cancel out, so the null pointer is not read and the operand's own type comes
  // back.
  EXPECT_EQ(type_of("&*(char *) 0"), "char *");
  // Equal lengths: unsigned, and int already holds the result.
  EXPECT_EQ(type_of("1u + 1l"), "unsigned int");
  EXPECT_EQ(type_of("1ll << 2"), "long long");
  EXPECT_EQ(type_of("1.5dd + 2.25dd"), "_Decimal64");
  EXPECT_EQ(type_of("int"), "int");
  // The count proves that asking for the type of $_count(1) did not run it.
  EXPECT_EQ(calls(), 0);
}

TEST_F(EvalTest, LogicalOperatorsAndConditionalsSkipTheUntakenSide) {
  // The calls column shows whether the right side ran. $_count() without arguments gives 1 on its
  // first call, which is true, so 0 || $_count() must give 1 with one call made.
  struct row {
    const char *text;
    LONGEST result;
    int calls;
  } rows[] = {
      {"1 || $_count()", 1, 0}, {"0 && $_count()", 0, 0},    {"0 || $_count()", 1, 1},
      {"1 && $_count()", 1, 1}, {"1 ? 5 : $_count()", 5, 0}, {"0 ? $_count() : 6", 6, 0},
      {"0 ? 1 / 0 : 7", 7, 0},  {"1 || 1 / 0", 1, 0},
  };
  for (const row &r : rows) {
    // Cleared per row, because the function's result as well as the expected count depends on
    // earlier calls.
    calls() = 0;
    EXPECT_EQ(num(r.text), r.result) << r.text;
    EXPECT_EQ(calls(), r.calls) << r.text;
  }
  // The result of && and || has the language's boolean type.
  EXPECT_EQ(type_of("0 || 2"), "int");
  // The same text gets another type after the switch, as the boolean type is taken from the
  // current language at evaluation time. TearDown resets the language.
  select_language(language_cplus);
  EXPECT_EQ(type_of("0 || 2"), "bool");
}

// Skipping still has to walk the whole tree, because operands have no stored end: an operator can
// find its next operand only by moving the position past the one before. The value returned is a
// placeholder, 1, that callers must not use.
TEST_F(EvalTest, SkippedSubexpressionsMoveThePositionOnly) {
  expression_up exp = parse_whole_expression("$_count(1) + 2 * 3");
  int pos = 0;
  value *v = evaluate_subexpression(nullptr, exp.get(), &pos, NOSIDE_SKIP);
  EXPECT_EQ(pos, exp->nelts);
  EXPECT_EQ(value_to_longest(v), 1);
  EXPECT_EQ(calls(), 0);
  // Operators come before their operands, so element 0 is the addition and 1 is where the call
  // starts. Evaluating it gives 1 + 10 * 1 = 11 and leaves pos at the product.
  pos = 1;  // the left operand alone
  EXPECT_EQ(value_to_longest(evaluate_subexpression(nullptr, exp.get(), &pos, NOSIDE_NORMAL)), 11);
  EXPECT_EQ(value_to_longest(evaluate_type_at(exp.get(), pos)), 6);  // constants are real
}

// ---- convenience variables, assignment and increments

TEST_F(EvalTest, AssignmentsAndIncrements) {
  // Assignment groups to the right and yields the value stored, so both variables get 4.
  EXPECT_EQ(num("$a = $b = 4"), 4);
  EXPECT_EQ(num("$a * $b"), 16);
  EXPECT_EQ(num("$a += 3"), 7);
  EXPECT_EQ(num("$a <<= 1"), 14);
  // The postfix form yields the value from before the step, 14, and the next line sees 15. The
  // prefix form yields the new value.
  EXPECT_EQ(num("$a++"), 14);
  EXPECT_EQ(num("$a"), 15);
  EXPECT_EQ(num("--$a"), 14);
  EXPECT_EQ(num("$a--, $a"), 13);
  // A type question does not assign.
  EXPECT_EQ(type_of("$a = 99"), "int");
  EXPECT_EQ(type_of("$a++"), "int");
  EXPECT_EQ(num("$a"), 13);
  // A convenience variable takes the type of what is assigned.
  EXPECT_EQ(type_of("$c = 1.5"), "void");
  // Until this real assignment $c is void, and the type question above changed nothing, so it
  // could report only void. From here on the variable is a double.
  num("$c = 1.5");
  EXPECT_EQ(type_of("$c"), "double");
  // A pointer steps by its target's size.
  num("$p = (int *) 0x100");
  num("$p += 2");
  // Two ints of 4 bytes are added to 0x100. The increment below adds one more int, giving 0x10c.
  EXPECT_EQ(num("(long) $p"), 0x108);
  num("$p++");
  EXPECT_EQ(num("(long) $p"), 0x10c);
}

TEST_F(EvalTest, MembersOfConvenienceStructures) {
  // The third argument is the offset in bits, so b starts at byte 4. The length is set by hand to
  // 8, leaving two bytes of padding after b.
  type *s = objfile_struct("pair", {field("a", bt_->bt_int, 0), field("b", bt_->bt_short, 32)});
  TYPE_LENGTH(s) = 8;
  // The value has no place in target memory, yet its members can be assigned, because the variable
  // keeps the contents and writes go there.
  set_var("s", value_zeroed(s, not_lval));
  EXPECT_EQ(num("$s.a = 5"), 5);
  EXPECT_EQ(num("$s.b = 7"), 7);
  EXPECT_EQ(num("$s.a * 10 + $s.b"), 57);
  EXPECT_EQ(type_of("$s.b"), "short");
  EXPECT_EQ(error_of([&] { eval("$s.c"); }), "There is no member named c.");
  // A structure operand asks for a user-defined operator[], which needs
  // the object's address.
  EXPECT_EQ(error_of([&] { eval("$s[0]"); }),
            "Attempt to take address of value not located in memory.");
  expression_up exp = parse_whole_expression("$s.a");
  int pos = 0;
  EXPECT_STREQ(take_field_name_element(exp.get(), &pos), "a");
  // The name takes room for 2 bytes, the letter and its terminator, and 4 further elements belong
  // to the group. The position ends up on the operand.
  EXPECT_EQ(pos, 4 + bytes_to_exp_elem(2));
  pos = pos + 0;
  // The position is now at $s, which is no member access, so null tells the caller that there is
  // no name to take.
  EXPECT_EQ(take_field_name_element(exp.get(), &pos), nullptr);
}

// ---- target memory

TEST_F(EvalTest, MemoryThroughPointersCastsAndRepeats) {
  memory_fake mem;
  mem.put(0x100, {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3});
  mem.put(0x200, {0, 0, 0, 0, 0, 0, 0, 0});
  // Makes the fake the target for this scope. It is declared after mem and so is destroyed first,
  // which keeps the target from outliving its memory.
  scoped_top_target top(&mem);
  EXPECT_EQ(num("*(int *) 0x104"), 2);
  EXPECT_EQ(num("{int} 0x108"), 3);
  // The index counts elements: 0x100 + 2 * 4 is 0x108, where the big-endian bytes 0, 0, 0, 3 make
  // 3.
  EXPECT_EQ(num("((int *) 0x100)[2]"), 3);
  EXPECT_EQ(num("*0x100 + *0x104"), 3);  // integers dereference as int
  EXPECT_EQ(num("sizeof ({int} 0x100 @ 3)"), 12);
  // The two chars straddle the first and second int: the last byte of the 1, then the first byte
  // of the 2.
  EXPECT_EQ(bytes_of(eval("{char} 0x103 @ 2")), (std::vector<uint8_t>{1, 0}));
  EXPECT_EQ(error_of([&] { eval("{int} 0x100 @ 0"); }), "Invalid number 0 of repetitions.");
  // Assignment writes the target.
  EXPECT_EQ(num("*(short *) 0x202 = 0x1234"), 0x1234);
  EXPECT_EQ(mem.bytes[0x202], 0x12);
  EXPECT_EQ(mem.bytes[0x203], 0x34);
  EXPECT_EQ(num("++*(char *) 0x200"), 1);
  EXPECT_EQ(mem.bytes[0x200], 1);
  // A type question reads nothing.
  EXPECT_EQ(type_of("*(int *) 0x9990"), "int");
  // No bytes were put at this address, so fetching the value fails, whereas the type question
  // before it succeeds.
  EXPECT_NE(error_of([&] { num("*(int *) 0x9990"); }), "");
}

TEST_F(EvalTest, StringsFillExpectedArrays) {
  memory_fake mem;
  // The nines mark untouched memory: one still there after a write shows that the write stopped in
  // time, and one turned to zero shows that it was filled.
  mem.put(0x300, {9, 9, 9, 9, 9, 9});
  scoped_top_target top(&mem);
  EXPECT_EQ(bytes_of(eval("\"ab\"")), (std::vector<uint8_t>{'a', 'b', 0}));
  EXPECT_EQ(bytes_of(eval("\"\\x41\\102\"")), (std::vector<uint8_t>{0x41, 0x42, 0}));
  // The terminator counts as an element, so abcd needs 5 places and does not fit into 3. With char
  // [5] it fits exactly, and the byte after it keeps its 9.
  EXPECT_EQ(error_of([&] { eval("{char [3]} 0x300 = \"abcd\""); }), "Too many array elements");
  eval("{char [5]} 0x300 = \"abcd\"");
  EXPECT_EQ(mem.bytes[0x300], 'a');
  EXPECT_EQ(mem.bytes[0x303], 'd');
  EXPECT_EQ(mem.bytes[0x304], 0);
  EXPECT_EQ(mem.bytes[0x305], 9);
  EXPECT_EQ(error_of([&] { eval("{int [2]} 0x300 = {1, 2, 3}"); }), "Too many array elements");
  // Two values for three shorts: the missing one is filled with zeros, which is why the last byte
  // turns from 9 to 0.
  eval("{short [3]} 0x300 = {1, 2}");
  EXPECT_EQ(mem.bytes[0x301], 1);
  EXPECT_EQ(mem.bytes[0x303], 2);
  EXPECT_EQ(mem.bytes[0x305], 0);
}

TEST_F(EvalTest, StructureLiteralsTakeTheExpectedFields) {
  type_field bits = field("flags", bt_->bt_unsigned_int, 36);
  // Four bits starting at bit 36 are the low half of byte 4, since bits count from the high end on
  // this big-endian target. Storing 5 therefore gives the byte 0x05.
  bits.bitsize = 4;
  type *s =
      objfile_struct("rec", {field("a", bt_->bt_short, 0), field("b", bt_->bt_char, 16), bits});
  TYPE_LENGTH(s) = 8;
  value *v = nullptr;
  {
    expression_up exp = parse_whole_expression("{1, 2, 5}");
    int pos = 0;
    // Passing the structure as the expected type makes the braces fill its fields in order;
    // without it they would make an array. The expression is freed at the end of this block, so
    // the value must own its bytes.
    v = evaluate_subexpression(s, exp.get(), &pos, NOSIDE_NORMAL);
  }
  EXPECT_EQ(bytes_of(v), (std::vector<uint8_t>{0, 1, 2, 0, 0x05, 0, 0, 0}));
  expression_up exp = parse_whole_expression("{1, 2, 3, 4}");
  // Every evaluation moves the position, so it has to be put back to 0 before another expression
  // is evaluated from its start.
  int pos = 0;
  EXPECT_EQ(error_of([&] { evaluate_subexpression(s, exp.get(), &pos, NOSIDE_NORMAL); }),
            "too many initializers");
  // A field placed past the structure's end (hostile debug information)
  // is refused rather than written.
  type_field far = field("far", bt_->bt_int, 8 * 8);
  // The field starts at bit 64, the first one after an 8-byte structure. Its offset comes from
  // outside the evaluator, so it has to be checked against the length before anything is copied.
  type *bad = objfile_struct("bad", {field("a", bt_->bt_short, 0), far});
  TYPE_LENGTH(bad) = 8;
  expression_up two = parse_whole_expression("{1, 2}");
  pos = 0;
  EXPECT_EQ(error_of([&] { evaluate_subexpression(bad, two.get(), &pos, NOSIDE_NORMAL); }),
            "Field far lies outside its structure.");
}

// ---- calls

TEST_F(EvalTest, CallsReachTheProgramOnlyInNormalMode) {
  type *fn = function_type_returning(bt_->bt_double);
  // A zeroed value of function type is enough here: the type alone answers the type question, and
  // the call is refused for want of a process before any code address matters.
  set_var("f", value_zeroed(fn, not_lval));
  set_var("n", value_from_integer(bt_->bt_int, 3));
  EXPECT_EQ(type_of("$f(1)"), "double");
  EXPECT_EQ(error_of([&] { eval("$f(1)"); }), "You can't do that without a process to debug.");
  // The type-only mode refuses an int callee by its type, whereas in the error table the same kind
  // of call in normal mode gets as far as asking for a process.
  EXPECT_EQ(error_of([&] { type_of("$n(1)"); }),
            "Expression of type other than \"Function returning ...\" used as function");
  type *unknown = alloc_type(of_.get());
  // The function type is given no target type, so there is no result type to report and the user
  // has to supply one by a cast.
  type_set_code(unknown, TYPE_CODE_FUNC);
  TYPE_LENGTH(unknown) = 1;
  set_var("g", value_zeroed(unknown, not_lval));
  EXPECT_EQ(error_of([&] { type_of("$g()"); }),
            "function has unknown return type; cast the call to its declared return type");
  // Arguments are evaluated before the call is refused.
  EXPECT_EQ(error_of([&] { eval("$f(1 / 0)"); }), "Division by zero");
  // The argument is evaluated first. The inner call is number 1 and gives 1 + 10 * 1 = 11; the
  // outer one is number 2 and gives 2 + 10 * 11 = 112.
  EXPECT_EQ(num("$_count($_count(1))"), 2 + 10 * 11);
}

// The parameter list ends by the same rules as in a function type: a final null means varargs, a
// lone void means a prototype without parameters, and void after another type is refused. The
// flags given first become the method's qualifiers.
TEST_F(EvalTest, FakeMethodTypes) {
  type *with_varargs[] = {bt_->bt_int, nullptr};
  fake_method a(0, 2, with_varargs);
  EXPECT_EQ(TYPE_CODE(a.method_type()), TYPE_CODE_METHOD);
  EXPECT_EQ(TYPE_NFIELDS(a.method_type()), 1);
  EXPECT_TRUE(TYPE_VARARGS(a.method_type()));
  type *just_void[] = {bt_->bt_void};
  fake_method b(TYPE_INSTANCE_FLAG_CONST, 1, just_void);
  EXPECT_EQ(TYPE_NFIELDS(b.method_type()), 0);
  EXPECT_TRUE(TYPE_PROTOTYPED(b.method_type()));
  EXPECT_TRUE(TYPE_CONST(b.method_type()));
  type *void_last[] = {bt_->bt_int, bt_->bt_void};
  EXPECT_TRUE(asserts([&] { fake_method c(0, 2, void_last); }, "num_types == 0"));
}

// ---- hand-built groups the C parser does not write

TEST_F(EvalTest, GroupsWithoutSyntax) {
  // Writes bare opcodes, one to an element, without the parser's checks, to reach operators that
  // no C text produces. The returned pointer owns the expression.
  auto one = [&](std::initializer_list<exp_opcode> ops) {
    expression *exp = allocate_expression(current_language(), current_architecture(),
                                          static_cast<int>(ops.size()));
    int i = 0;
    for (exp_opcode op : ops) exp->elts[i++].opcode = op;
    return expression_up(exp);
  };
  expression_up unknown = one({OP_NULL});
  EXPECT_EQ(error_of([&] { evaluate_full_expression(unknown.get()); }),
            "ZEK does not (yet) know how to evaluate that kind of expression");
  // The opcode stands on both sides of the name, so the group can be recognised from either end. A
  // single group has no operands to reorder, so it is evaluated without being put into prefix
  // form.
  auto register_group = [](const char *name) {
    expr_builder b(current_language(), current_architecture());
    emit_opcode(&b, OP_REGISTER);
    emit_string(&b, {name, static_cast<int>(std::strlen(name))});
    emit_opcode(&b, OP_REGISTER);
    return b.release();
  };
  expression_up unknown_reg = register_group("nosuchreg");
  EXPECT_EQ(error_of([&] { evaluate_full_expression(unknown_reg.get()); }),
            "Register $nosuchreg not available.");
  // A real register: its type needs no frame, its value does.
  expression_up pc = register_group("pc");
  // The register's type comes from the architecture, so this works with no process and no frame.
  // The value below needs a frame and fails.
  EXPECT_EQ(error_of([&] { evaluate_expression_type(pc.get()); }), "");
  // Without a target there are no registers to make the innermost frame from.
  EXPECT_EQ(error_of([&] { evaluate_full_expression(pc.get()); }), "No registers.");
}

// ---- watchpoint fetch

TEST_F(EvalTest, FetchForWatchpointsKeepsUnreadableResults) {
  memory_fake mem;
  mem.put(0x100, {0, 0, 0, 7});
  scoped_top_target top(&mem);
  value *val, *result;
  std::vector<value_counted_ref> chain;
  expression_up good = parse_whole_expression("*(int *) 0x100");
  int pos = 0;
  // On success val and result are the same value, and the chain receives the values made along the
  // way, which tell a watchpoint what to watch.
  fetch_expression_value(good.get(), &pos, &val, &result, &chain, false);
  ASSERT_NE(val, nullptr);
  EXPECT_EQ(val, result);
  EXPECT_EQ(value_to_longest(val), 7);
  EXPECT_FALSE(chain.empty());
  // The read fails: the lazy result stays, no fetched value.
  expression_up bad = parse_whole_expression("*(int *) 0x9990");
  pos = 0;
  fetch_expression_value(bad.get(), &pos, &val, &result, &chain, false);
  // A null val beside a lazy result means that the location is known but could not be read.
  // Keeping the result lets a watchpoint wait for memory that is not there yet.
  EXPECT_EQ(val, nullptr);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(value_lazy(result));
  // Other errors propagate.
  expression_up div = parse_whole_expression("1 / 0");
  pos = 0;
  // Only a failed read is turned into a missing value. A division by zero is a fault in the
  // expression itself and must reach the user.
  EXPECT_EQ(
      error_of([&] { fetch_expression_value(div.get(), &pos, &val, &result, &chain, false); }),
      "Division by zero");
}

// ---- entry points

TEST_F(EvalTest, ParseAndEvaluateEntryPoints) {
  EXPECT_EQ(parse_eval_to_long("6 * 7"), 42);
  EXPECT_EQ(parse_eval_to_address("0x1000 + 4"), 0x1004u);
  const char *text = "1 + 2, 3";
  // Stops at a comma outside brackets instead of taking it as an operator, and moves text to it,
  // so a caller can go through a list of arguments.
  value *v = parse_eval_up_to_comma(&text);
  EXPECT_EQ(value_to_longest(v), 3);
  EXPECT_STREQ(text, ", 3");
  // The length cuts the text after 12 characters, exactly unsigned int, so the word behind it is
  // not parsed.
  EXPECT_EQ(parse_eval_to_type("unsigned int junk", 12),
            arch_builtin_types(current_architecture())->bt_unsigned_int);
  EXPECT_EQ(TYPE_CODE(parse_eval_to_type("char *", 6)), TYPE_CODE_PTR);
  EXPECT_EQ(error_of([&] { parse_eval_to_long("1 2"); }),
            "A syntax error in expression, near `2'.");
  // The numbers' intermediate values are released.
  size_t before = value_chain_length();
  parse_eval_to_long("1 + 2 + 3");
  // The long is copied out before the values are freed, so callers that want just a number do not
  // make the chain grow.
  EXPECT_EQ(value_chain_length(), before);
  // History references.
  value_history_append(value_from_integer(bt_->bt_int, 10));
  value_history_append(value_from_integer(bt_->bt_int, 20));
  value_history_append(value_from_integer(bt_->bt_int, 30));
  // With 10, 20 and 30 recorded, $ is the last, $$ the one before, $$2 two before the last, and $1
  // the first counted from the start.
  EXPECT_EQ(num("$ + $$ + $$2 + $1"), 30 + 20 + 10 + 10);
  EXPECT_EQ(error_of([&] { eval("$4"); }), "History has not yet reached $4.");
  EXPECT_EQ(type_of("$_"), "void");
}

// ---- promotion

struct promotion_case {
  const char *name;
  language lang;
  // Pointers to members, because the table is built before any architecture exists. A test applies
  // them to the types of its own architecture.
  type *builtin_types::*left;
  type *builtin_types::*right;
  type *builtin_types::*result;  // null: unchanged
  // Other languages name the result in their own words: the type of
  // RESULT's size and kind, by this name.
  const char *own_name = nullptr;
};

// In C, operands shorter than int become int, so two shorts of different sign give a signed int.
// At equal length unsigned wins: unsigned long and int, both 4 bytes, give unsigned int. A longer
// signed type can hold the other's values and stays signed. C leaves a float with an int
// unconverted at this step, while Fortran widens it to its 8-byte real.
const promotion_case promotion_cases[] = {
    {"chars_to_int", language_c, &builtin_types::bt_char, &builtin_types::bt_char,
     &builtin_types::bt_int},
    {"shorts_signed", language_c, &builtin_types::bt_unsigned_short, &builtin_types::bt_short,
     &builtin_types::bt_int},
    {"equal_length_unsigned", language_c, &builtin_types::bt_unsigned_long, &builtin_types::bt_int,
     &builtin_types::bt_unsigned_int},
    {"longer_decides", language_c, &builtin_types::bt_unsigned_int, &builtin_types::bt_long_long,
     &builtin_types::bt_long_long},
    {"unsigned_long_long", language_cplus, &builtin_types::bt_unsigned_long_long,
     &builtin_types::bt_int, &builtin_types::bt_unsigned_long_long},
    {"c_float_unchanged", language_c, &builtin_types::bt_float, &builtin_types::bt_int, nullptr},
    {"decimal_unchanged", language_fortran, &builtin_types::bt_decdouble, &builtin_types::bt_int,
     nullptr},
    {"bools_unchanged", language_c, &builtin_types::bt_bool, &builtin_types::bt_bool, nullptr},
    {"other_language_float", language_fortran, &builtin_types::bt_float, &builtin_types::bt_int,
     &builtin_types::bt_double, "real*8"},
    {"other_language_long_double", language_fortran, &builtin_types::bt_long_double,
     &builtin_types::bt_float, &builtin_types::bt_long_double, "real*16"},
    {"other_language_ints", language_fortran, &builtin_types::bt_short, &builtin_types::bt_char,
     &builtin_types::bt_long, "integer"},
    {"other_language_wide", language_pascal, &builtin_types::bt_long_long,
     &builtin_types::bt_unsigned_int, &builtin_types::bt_long_long},
};

class Promotion : public EvalTest, public ::testing::WithParamInterface<promotion_case> {};

TEST_P(Promotion, ChoosesTheCommonType) {
  const promotion_case &c = GetParam();
  zekarch *arch = current_architecture();
  const builtin_types *bt = arch_builtin_types(arch);
  value *a = value_from_integer(bt->*c.left, 1);
  value *b = value_from_integer(bt->*c.right, 2);
  // Both operands are replaced through their pointers, so from here on a and b are the converted
  // values.
  promote_binary_operands(language_by_code(c.lang), arch, &a, &b);
  // A language with its own names has its own type objects, so address comparison with the
  // architecture's types would fail. Both operands must share one type, which is then checked by
  // name, code, length and sign.
  if (c.own_name != nullptr) {
    type *want = bt->*c.result;
    EXPECT_EQ(value_type(a), value_type(b));
    EXPECT_STREQ(TYPE_NAME(value_type(a)), c.own_name);
    EXPECT_EQ(TYPE_CODE(value_type(a)), TYPE_CODE(want));
    EXPECT_EQ(TYPE_LENGTH(value_type(a)), TYPE_LENGTH(want));
    EXPECT_EQ(TYPE_UNSIGNED(value_type(a)), TYPE_UNSIGNED(want));
    return;
  }
  // Without a common type each operand keeps the one it came with, and the two may differ, hence
  // separate expectations.
  type *want_a = c.result ? bt->*c.result : bt->*c.left;
  type *want_b = c.result ? bt->*c.result : bt->*c.right;
  EXPECT_EQ(value_type(a), want_a);
  EXPECT_EQ(value_type(b), want_b);
}

INSTANTIATE_TEST_SUITE_P(Eval, Promotion, ::testing::ValuesIn(promotion_cases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(EvalTest, UnaryPromotionAndPointerArithmeticTypes) {
  zekarch *arch = current_architecture();
  const builtin_types *bt = arch_builtin_types(arch);
  // 200 has the top bit of its byte set, so widening it as a signed char would give -56. The value
  // has to stay 200 while the type becomes int.
  value *c = value_from_integer(bt->bt_unsigned_char, 200);
  promote_unary_operand(current_language(), arch, &c);
  EXPECT_EQ(value_type(c), bt->bt_int);
  EXPECT_EQ(value_to_longest(c), 200);
  value *l = value_from_integer(bt->bt_long_long, 1);
  promote_unary_operand(current_language(), arch, &l);
  EXPECT_EQ(value_type(l), bt->bt_long_long);
  // Arrays count as pointers only where the language treats them so: C does, Fortran does not. A
  // vector is left out even in C, since adding to one works on its elements.
  EXPECT_TRUE(is_pointer_arithmetic_type(current_language(), pointer_type_of(bt->bt_int)));
  EXPECT_TRUE(
      is_pointer_arithmetic_type(current_language(), array_type_for_range(bt->bt_int, 0, 1)));
  EXPECT_FALSE(is_pointer_arithmetic_type(current_language(), new_vector_type(bt->bt_int, 4)));
  EXPECT_FALSE(is_pointer_arithmetic_type(language_by_code(language_fortran),
                                          array_type_for_range(bt->bt_int, 0, 1)));
  EXPECT_FALSE(is_pointer_arithmetic_type(current_language(), bt->bt_int));
}

// ---- nesting

TEST_F(EvalTest, NestingAsDeepAsTheParserAdmits) {
  // The parser has to give up with an error of its own here, before its stack is used up.
  std::string deep = std::string(100000, '(') + "3" + std::string(100000, ')');
  EXPECT_EQ(error_of([&] { parse_whole_expression(deep.c_str()); }).find("memory exhausted") !=
                std::string::npos,
            true);
  // Parentheses add no operators: a modest depth of them is fine.
  std::string parens = std::string(5000, '(') + "3" + std::string(5000, ')');
  EXPECT_EQ(num(parens.c_str()), 3);
  // Operator trees as deep as the parser accepts evaluate in every mode.
  int depth = max_expression_depth - 10;
  std::string chain;
  // The space keeps neighbouring signs from being read as a decrement, which would fail on a
  // constant.
  for (int i = 0; i < depth; ++i) chain += "- ";
  chain += "1";
  expression_up exp;
  // Has to stop the test on failure, as the lines below would otherwise use an expression that was
  // never made.
  ASSERT_EQ(error_of([&] { exp = parse_whole_expression(chain.c_str()); }), "");
  // Each sign flips the result, so an odd depth gives -1 and an even one 1. Evaluation goes one
  // level deeper for each operator, so the parser's limit must also be one the evaluator's stack
  // can bear.
  EXPECT_EQ(value_to_longest(evaluate_full_expression(exp.get())), depth % 2 ? -1 : 1);
  EXPECT_EQ(TYPE_CODE(value_type(evaluate_expression_type(exp.get()))), TYPE_CODE_INT);
  int pos = 0;
  evaluate_subexpression(nullptr, exp.get(), &pos, NOSIDE_SKIP);
  EXPECT_EQ(pos, exp->nelts);
  std::string sum;
  const int terms = 3300;
  // Nests to the right instead of through unary operators: with two terms the text is 1+(1+(1)),
  // which is 3, so the total is one more than the number of terms.
  for (int i = 0; i < terms; ++i) sum += "1+(";
  sum += "1" + std::string(static_cast<size_t>(terms), ')');
  ASSERT_EQ(error_of([&] { exp = parse_whole_expression(sum.c_str()); }), "");
  EXPECT_EQ(value_to_longest(evaluate_full_expression(exp.get())), terms + 1);
}

}  // namespace
}  // namespace zektest

namespace zektest {
namespace {

// Symbols the symbol tables would supply, written into expressions by
// hand: the group of the variable, then unary operators over it.
class VariableTest : public EvalTest {
 protected:
  // Expressions keep plain pointers to symbols. Each symbol is allocated on its own and owned by
  // symbols_, so the pointers stay good when the vector grows and last as long as the test.
  symbol *static_symbol(const char *name, type *t, uint64_t address, int aclass = LOC_STATIC) {
    auto sym = std::make_unique<symbol>();
    sym->linkage_name = name;
    sym->sym_type = t;
    sym->set_aclass_index(aclass);
    sym->value.address = address;
    symbols_.push_back(std::move(sym));
    return symbols_.back().get();
  }
  // Emits the variable first and the operators after it, so the first operator listed is the
  // innermost. The block is null because none of these variables needs a frame to be found.
  expression_up over(symbol *sym, std::initializer_list<exp_opcode> unary_ops) {
    expr_builder b(current_language(), current_architecture());
    emit_opcode(&b, OP_VAR_VALUE);
    emit_block(&b, nullptr);
    emit_symbol(&b, sym);
    emit_opcode(&b, OP_VAR_VALUE);
    for (exp_opcode op : unary_ops) emit_opcode(&b, op);
    expression_up exp = b.release();
    // The builder writes operands before their operators, but the evaluator reads the operator
    // first, so the order must be turned round before use.
    prefixify_expression(exp.get());
    return exp;
  }
  std::vector<std::unique_ptr<symbol>> symbols_;
};

// One variable, read for its value, its size and its address: only the first depends on the bytes
// in memory, and the last must give back the symbol's own address.
TEST_F(VariableTest, VariablesByMode) {
  memory_fake mem;
  mem.put(0x400, {0, 0, 0, 42, 0, 0, 0, 43});
  scoped_top_target top(&mem);
  symbol *x = static_symbol("x", bt_->bt_int, 0x400);
  EXPECT_EQ(value_to_longest(evaluate_full_expression(over(x, {}).get())), 42);
  EXPECT_EQ(value_to_longest(evaluate_full_expression(over(x, {UNOP_SIZEOF}).get())), 4);
  value *addr = evaluate_full_expression(over(x, {UNOP_ADDR}).get());
  EXPECT_EQ(value_to_address(addr), 0x400u);
  EXPECT_EQ(TYPE_CODE(value_type(evaluate_expression_type(over(x, {UNOP_ADDR}).get()))),
            TYPE_CODE_PTR);
  // An array variable decays to a pointer to its first element in sums.
  symbol *arr = static_symbol("arr", array_type_for_range(bt_->bt_int, 0, 1), 0x400);
  expression_up exp = over(arr, {});
  int pos = 0;
  // The sum rule turns the array into a pointer to 0x400, while sizeof below sees the undecayed
  // array of two ints, 8 bytes.
  value *decayed = evaluate_with_coercion(exp.get(), &pos, NOSIDE_NORMAL);
  EXPECT_EQ(TYPE_CODE(value_type(decayed)), TYPE_CODE_PTR);
  EXPECT_EQ(value_to_address(decayed), 0x400u);
  EXPECT_EQ(value_to_longest(evaluate_full_expression(over(arr, {UNOP_SIZEOF}).get())), 8);
  // A register variable has no address, even for a type question.
  symbol *r = static_symbol("r", bt_->bt_int, 0, LOC_REGISTER);
  // Even the type question is refused here, so a user is not shown a pointer type for something
  // that has no address.
  EXPECT_EQ(error_of([&] { evaluate_expression_type(over(r, {UNOP_ADDR}).get()); }),
            "Attempt to take address of register or constant.");
  // Without debug information a variable must be cast.
  type *error_type = alloc_type(of_.get());
  // The error code marks a variable whose type is unknown. Its address is readable, so the refusal
  // comes from the type alone.
  type_set_code(error_type, TYPE_CODE_ERROR);
  symbol *nodebug = static_symbol("nodebug_var", error_type, 0x400);
  EXPECT_EQ(error_of([&] { evaluate_full_expression(over(nodebug, {}).get()); }),
            "'nodebug_var' has unknown type; cast it to its declared type");
}

}  // namespace
}  // namespace zektest

namespace zektest {
namespace {

TEST_F(EvalTest, CStringsReadFromValuesAndMemory) {
  memory_fake mem;
  mem.put(0x500, {'h', 'i', 0, 'x'});
  scoped_top_target top(&mem);
  std::unique_ptr<zek_byte[]> buffer;
  type *char_type = nullptr;
  const char *charset = nullptr;
  auto read = [&](value *v, int wanted) {
    // The length goes in as a request and comes out as the number of characters read, with -1
    // asking for everything up to the terminator. It is copied first so that the caller's number
    // stays as it was.
    int length = wanted;
    c_read_string(v, &buffer, &length, &char_type, &charset);
    // Built from the returned length and not from a terminator, so zero bytes inside the text are
    // kept.
    return std::string(reinterpret_cast<const char *>(buffer.get()), static_cast<size_t>(length));
  };
  // A literal lives in the debugger: its bytes up to the terminator.
  EXPECT_EQ(read(eval("\"abc\""), -1), "abc");
  EXPECT_EQ(read(eval("\"abc\""), 2), "ab");
  EXPECT_EQ(TYPE_LENGTH(check_typedef(char_type)), 1u);
  EXPECT_STREQ(charset, current_target_charset(current_architecture()));
  // A pointer reads the target up to the terminator, or the count asked.
  EXPECT_EQ(read(eval("(char *) 0x500"), -1), "hi");
  // An explicit count reads on past the terminator. The expected string needs its length too, as a
  // plain literal would end at the zero.
  EXPECT_EQ(read(eval("(char *) 0x500"), 4), std::string("hi\0x", 4));
  EXPECT_EQ(error_of([&] { read(eval("(char *) 0x9990"), -1); }),
            "Cannot access memory at address 0x9990");
  EXPECT_EQ(error_of([&] { read(eval("1"), -1); }),
            "Trying to read string with inappropriate type `int'.");
  // The memory at this address is readable, so the refusal rests on the element type: an int is
  // not a character.
  EXPECT_EQ(error_of([&] { read(eval("(int *) 0x500"), -1); }),
            "Trying to read string with inappropriate type `int *'.");
}

}  // namespace
}  // namespace zektest
