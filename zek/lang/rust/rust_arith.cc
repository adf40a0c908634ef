// Rust's integer arithmetic: both operands have one type and so does the
// result (no C promotion), a literal takes the type of the other operand,
// and overflow, a zero divisor and a shift past the width are errors in
// the words of Rust's debug builds.
#include <cinttypes>
#include <cstring>

#include "zek/lang/rust/rust_lang.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/type_compare.h"
#include "zek/value/expression.h"
#include "zek/value/value.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

using wide = __int128;

// Typedefs are looked through, and an integer of 1 to 8 bytes qualifies. The size limit is what
// lets the rest of the arithmetic run in 128 bits and check the range afterwards; other types
// leave through the general paths of rust_integer_operation.
bool integer_type_p(type *t) {
  t = check_typedef(t);
  return TYPE_CODE(t) == TYPE_CODE_INT && TYPE_LENGTH(t) > 0 && TYPE_LENGTH(t) <= 8;
}

unsigned width_of(type *t) { return static_cast<unsigned>(TYPE_LENGTH(check_typedef(t))) * 8; }

// The bounds are built in 128 bits because a shift by the full width must fit: for u64, highest()
// needs 1 << 64. An i8 gives -128 and 127, a u8 gives 0 and 255.
wide lowest(type *t) {
  return TYPE_UNSIGNED(check_typedef(t)) ? 0 : -(wide{1} << (width_of(t) - 1));
}
wide highest(type *t) {
  unsigned bits = width_of(t);
  return TYPE_UNSIGNED(check_typedef(t)) ? (wide{1} << bits) - 1 : (wide{1} << (bits - 1)) - 1;
}
bool in_range(type *t, wide x) { return x >= lowest(t) && x <= highest(t); }

// value_to_longest yields a signed 64-bit number, so the largest u64 arrives as -1. Masking with
// the type's highest value turns it back into 2^64 - 1; signed values keep their sign.
wide integer_of(value *v) {
  LONGEST x = value_to_longest(v);
  if (TYPE_UNSIGNED(check_typedef(value_type(v))))
    return static_cast<wide>(static_cast<ULONGEST>(x) &
                             static_cast<ULONGEST>(highest(value_type(v))));
  return static_cast<wide>(x);
}

// X's low bits as a value of T.
wide wrapped(type *t, wide x) {
  unsigned bits = width_of(t);
  auto u = static_cast<unsigned __int128>(x) & ((static_cast<unsigned __int128>(1) << bits) - 1);
  // A set top bit means a negative number in a signed type: the i8 pattern 200 becomes 200 - 256 =
  // -56.
  if (!TYPE_UNSIGNED(check_typedef(t)) && (u >> (bits - 1)) != 0)
    return static_cast<wide>(u) - (wide{1} << bits);
  return static_cast<wide>(u);
}

const char *type_name_of(type *t) { return TYPE_NAME(t) != nullptr ? TYPE_NAME(t) : "?"; }

// A literal operand takes the other operand's type when its value fits.
value *as_type_of(value *literal, type *t) {
  wide x = integer_of(literal);
  // The literal 300 beside a u8 is refused here rather than cut to 44. So is -1, which the parser
  // has already folded into one literal.
  if (!in_range(t, x))
    raise_error("Integer literal %" PRId64 " is out of range for type %s", static_cast<int64_t>(x),
                type_name_of(t));
  return value_from_integer(t, static_cast<LONGEST>(x));
}

bool float_type_p(type *t) { return TYPE_CODE(check_typedef(t)) == TYPE_CODE_FLT; }

// Whether the operand at POS is a literal written without a suffix.
bool unsuffixed_literal_p(expression *exp, int pos) {
  const exp_opcode op = exp->elts[pos].opcode;
  if (op != OP_LONG && op != OP_FLOAT) return false;
  // The test compares type pointers, not names. The lexer gives this very type object to literals
  // without a suffix, so that mark is what tells them apart from typed ones.
  return exp->elts[pos + 1].type == rust_unsuffixed_literal_type(exp->arch, op == OP_FLOAT);
}

[[noreturn]] void mismatched(type *expected, type *found) {
  raise_error("mismatched types: expected `%s`, found `%s`", type_name_of(expected),
              type_name_of(found));
}

// X and Y are already widened and T is the result type. A result outside T raises an error, except
// that a left shift drops the bits that leave the type.
wide compute(exp_opcode op, type *t, wide x, wide y) {
  wide r = 0;
  bool overflow = false;
  switch (op) {
    case BINOP_ADD:
      overflow = __builtin_add_overflow(x, y, &r) || !in_range(t, r);
      if (overflow) raise_error("attempt to add with overflow");
      return r;
    case BINOP_SUB:
      overflow = __builtin_sub_overflow(x, y, &r) || !in_range(t, r);
      if (overflow) raise_error("attempt to subtract with overflow");
      return r;
    case BINOP_MUL:
      // Two u64 operands near 2^64 have a product near 2^128, past what even the signed 128-bit
      // type holds, so the built-in check has to come before the range test.
      overflow = __builtin_mul_overflow(x, y, &r) || !in_range(t, r);
      if (overflow) raise_error("attempt to multiply with overflow");
      return r;
    case BINOP_DIV:
      if (y == 0) raise_error("attempt to divide by zero");
      // The one quotient that can leave the range is a signed lowest value divided by -1: for i8,
      // -128 / -1 is 128.
      if (!in_range(t, x / y)) raise_error("attempt to divide with overflow");
      return x / y;
    case BINOP_REM:
      if (y == 0) raise_error("attempt to calculate the remainder with a divisor of zero");
      // The quotient is tested, not the remainder: i8 -128 % -1 would be 0, which fits, yet it
      // counts as overflow.
      if (!in_range(t, x / y)) raise_error("attempt to calculate the remainder with overflow");
      return x % y;
    case BINOP_BITWISE_AND:
      return x & y;
    case BINOP_BITWISE_IOR:
      return x | y;
    case BINOP_BITWISE_XOR:
      return x ^ y;
    case BINOP_LSH:
      // The limit is the width of the left operand's type, whatever the type of the count. Testing
      // first also keeps the count within what the 128-bit shift allows.
      if (y < 0 || y >= width_of(t)) raise_error("attempt to shift left with overflow");
      // Shifting in unsigned form avoids moving a negative number left. For i8, 64 << 1 is 128,
      // which wraps to -128.
      return wrapped(t,
                     static_cast<wide>(static_cast<unsigned __int128>(x) << static_cast<int>(y)));
    case BINOP_RSH:
      if (y < 0 || y >= width_of(t)) raise_error("attempt to shift right with overflow");
      // A signed operand was sign-extended, so -8 >> 1 is -4; an unsigned one is not negative here
      // and fills with zeros.
      return x >> static_cast<int>(y);
    default:
      raise_error("Attempt to perform an unsupported operation");
  }
}

}  // namespace

// On entry *POS is at the operator; on return it is past the operands. The types are settled
// first, then the value is computed and narrowed to the type of the left operand or of the operand
// a literal gave way to.
value *rust_integer_operation(expression *exp, int *pos, noside mode) {
  const exp_opcode op = exp->elts[*pos].opcode;
  const bool unary = op == UNOP_NEG;
  const bool additive = op == BINOP_ADD || op == BINOP_SUB;
  ++*pos;
  // The literal test must precede the evaluation, which moves *POS past the operand. The same
  // holds for the second operand.
  const bool a_literal = unsuffixed_literal_p(exp, *pos);
  value *a = additive ? evaluate_with_coercion(exp, pos, mode)
                      : evaluate_subexpression(nullptr, exp, pos, mode);
  const bool b_literal = !unary && unsuffixed_literal_p(exp, *pos);
  value *b = a;
  if (!unary)
    b = additive ? evaluate_with_coercion(exp, pos, mode)
                 : evaluate_subexpression(nullptr, exp, pos, mode);
  // Skipping returns after both operands have been walked, so that *POS ends where it would after
  // a real evaluation.
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  if (!unary && float_type_p(value_type(a)) && float_type_p(value_type(b))) {
    // No promotion: f32 arithmetic stays f32, and an unsuffixed literal
    // takes the other operand's type.
    if (!types_same(value_type(a), value_type(b))) {
      if (a_literal)
        a = value_cast(value_type(b), a);
      else if (b_literal)
        b = value_cast(value_type(a), b);
      else
        mismatched(value_type(a), value_type(b));
    }
    if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(value_type(a), not_lval);
    return value_binary_op(a, b, op);
  }
  // Floats under unary minus, pointers, structs and other non-integers are handed to the
  // language-independent operations here.
  if (!integer_type_p(value_type(a)) || !integer_type_p(value_type(b))) {
    if (!unary) return evaluate_binary_on_values(exp, op, a, b, mode);
    if (unop_operand_is_user_defined(op, a)) return value_x_unop(a, op, mode);
    promote_unary_operand(exp->language, exp->arch, &a);
    return value_negate(a);
  }
  type *t = value_type(a);
  if (unary) {
    if (TYPE_UNSIGNED(check_typedef(t)))
      raise_error("cannot apply unary operator `-' to type `%s'", type_name_of(t));
  } else if (op != BINOP_LSH && op != BINOP_RSH && !types_same(t, value_type(b))) {
    // Only a literal without a suffix gives way; typed operands of two
    // types are Rust's type error, whichever comes first.
    if (a_literal) {
      // T has to be read again, since it is both the range to check against and the type of the
      // result: in 1 + x with x a u8, T becomes u8.
      a = as_type_of(a, value_type(b));
      t = value_type(a);
    } else if (b_literal) {
      b = as_type_of(b, t);
    } else {
      mismatched(t, value_type(b));
    }
  }
  // Type errors have been raised by now but nothing is computed, so asking for the type of 1 / 0
  // yields a type and no division error.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(t, not_lval);
  wide r;
  if (unary) {
    r = -integer_of(a);
    // In 128 bits the negation itself cannot overflow; i8 -128 gives 128, which this test refuses.
    if (!in_range(t, r)) raise_error("attempt to negate with overflow");
  } else {
    r = compute(op, t, integer_of(a), integer_of(b));
  }
  return value_from_integer(t, static_cast<LONGEST>(r));
}
