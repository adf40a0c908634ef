// #if and #elif expressions: an operator-precedence evaluator in the
// target's widest integer precision, and the classification and value of
// preprocessing numbers.
#include <cstring>
#include <string>
#include <vector>

#include "libcpp/internal.h"

namespace {

// Carrier for target arithmetic. Unsigned wraparound is well defined, so sums and products may run
// past the target precision and be masked afterwards; signedness is kept beside the bits in num,
// not in this type.
typedef unsigned __int128 wide;

// An evaluator value. v holds a two's complement bit pattern with the bits above the target
// precision clear; positive, zerop and the equality operators read it directly, so an operation
// that can set higher bits must go through trim or a mask first. A default-constructed num is a
// signed zero, which also serves as the result after an error.
struct num {
  wide v = 0;
  bool unsignedp = false;
  // Set by the operation that produced the value and examined by _cpp_reduce right after an
  // operator is applied. Unsigned arithmetic leaves it false, since wrapping is its defined
  // result.
  bool overflow = false;
};

// Zero and anything above 128 select the full carrier width. The result therefore lies in 1..128,
// and "precision - 1" cannot wrap.
size_t precision_of(const cpp_preprocessor *pfile) {
  size_t p = pfile->settings.precision;
  return p == 0 || p > 128 ? 128 : p;
}

// Width 128 needs its own branch because shifting a 128-bit value by 128 is undefined. For
// precision 8 the other branch gives 0x100 - 1 = 0xFF.
wide mask_of(size_t precision) { return precision >= 128 ? ~wide(0) : (wide(1) << precision) - 1; }

num trim(const cpp_preprocessor *pfile, num n) {
  n.v &= mask_of(precision_of(pfile));
  return n;
}

// Looks at the sign bit of the target precision, so zero counts as positive. An unsigned 0xFF at 8
// bits would be called not positive, which is why callers look at unsignedp before relying on the
// answer.
bool positive(const cpp_preprocessor *pfile, const num &n) {
  return ((n.v >> (precision_of(pfile) - 1)) & 1) == 0;
}

bool zerop(const num &n) { return n.v == 0; }

num negate(const cpp_preprocessor *pfile, num n) {
  num r = n;
  r.v = (~n.v) + 1;
  r = trim(pfile, r);
  // The one nonzero signed value that equals its own negation is the minimum: at 8 bits, 0x80
  // negates to 0x80. Zero also maps to itself but is no overflow, hence the last test.
  r.overflow = !n.unsignedp && r.v == n.v && n.v != 0;
  return r;
}

// Signed comparison value of a number as __int128 of the precision.
__int128 signed_value(const cpp_preprocessor *pfile, const num &n) {
  size_t p = precision_of(pfile);
  if (positive(pfile, n)) return __int128(n.v);
  if (p >= 128) return __int128(n.v);
  // Fills the bits above the precision so the carrier's own sign agrees with the target's: at 8
  // bits 0xFE turns into ...FFFE, which compares as -2.
  return __int128(n.v | ~mask_of(p));
}

// NO_L_OPERAND marks prefix operators and '(', which may not follow an operand. LEFT_ASSOC makes
// _cpp_reduce lower the incoming priority by one, and CHECK_PROMOTION requests the sign-change
// warning of check_promotion.
enum : unsigned { NO_L_OPERAND = 1, LEFT_ASSOC = 2, CHECK_PROMOTION = 4 };
// Unary plus and minus share their token kinds with the binary forms, so they get codes past the
// last kind. _cpp_reduce rejects codes above OP_UMINUS; a further pseudo operator has to move that
// bound.
constexpr unsigned OP_UPLUS = CPP_KIND_COUNT;
constexpr unsigned OP_UMINUS = CPP_KIND_COUNT + 1;

struct op_row {
  unsigned char prio;
  unsigned char flags;
};

// A larger prio binds tighter. CPP_EOF and CPP_CLOSE_PAREN fall to the default priority 0, below
// that of '(' and the real operators, so meeting them makes _cpp_reduce work back to a '(' or to
// the bottom of the stack.
op_row optab(unsigned op) {
  switch (op) {
    case CPP_EQ:
      return {0, 0};
    case CPP_NOT:
    case CPP_COMPL:
    case OP_UPLUS:
    case OP_UMINUS:
      return {16, NO_L_OPERAND};
    case CPP_GREATER:
    case CPP_LESS:
    case CPP_GREATER_EQ:
    case CPP_LESS_EQ:
      return {12, LEFT_ASSOC | CHECK_PROMOTION};
    case CPP_PLUS:
    case CPP_MINUS:
      return {14, LEFT_ASSOC | CHECK_PROMOTION};
    case CPP_MULT:
    case CPP_DIV:
    case CPP_MOD:
      return {15, LEFT_ASSOC | CHECK_PROMOTION};
    case CPP_AND:
      return {9, LEFT_ASSOC | CHECK_PROMOTION};
    case CPP_XOR:
      return {8, LEFT_ASSOC | CHECK_PROMOTION};
    case CPP_OR:
      return {7, LEFT_ASSOC | CHECK_PROMOTION};
    case CPP_RSHIFT:
    case CPP_LSHIFT:
      return {13, LEFT_ASSOC};
    case CPP_AND_AND:
      return {6, LEFT_ASSOC};
    case CPP_OR_OR:
      return {5, LEFT_ASSOC};
    // '?', ':' and ',' share priority 4 and differ in flags. Without LEFT_ASSOC an incoming '?'
    // does not reduce a stacked ':' (4 < 4 fails), so "a ? b : c ? d : e" groups to the right.
    case CPP_QUERY:
      return {4, 0};
    case CPP_COLON:
      return {4, LEFT_ASSOC | CHECK_PROMOTION};
    case CPP_COMMA:
      return {4, LEFT_ASSOC};
    // With priority 1, '(' is reached by ')' and the end of the line (0), while the weakest
    // incoming operators compare as 3 and stop above it.
    case CPP_OPEN_PAREN:
      return {1, NO_L_OPERAND};
    case CPP_EQ_EQ:
    case CPP_NOT_EQ:
      return {11, LEFT_ASSOC};
    default:
      return {0, 0};
  }
}

// One stack slot: an operator together with the operand to its right. For "1 + 2", slot 0 holds a
// CPP_EOF marker with value 1 and slot 1 holds '+' with value 2, so a binary operator finds its
// left operand in the slot below its own.
struct op_entry {
  const cpp_lexeme *token;
  num value;
  // Begins as the operator token's location. A reduction overwrites it in the slot that receives
  // the result, so later diagnostics point at the operator reduced last into that slot.
  source_loc loc;
  unsigned op;
};

const char *text_of(cpp_preprocessor *pfile, const cpp_lexeme *lexeme) {
  return reinterpret_cast<const char *>(cpp_lexeme_text(pfile, lexeme));
}

const char *op_spelling(cpp_preprocessor *pfile, const op_entry &entry) {
  return text_of(pfile, entry.token);
}

num shift_left(cpp_preprocessor *pfile, num n, wide count, bool count_negative);

num shift_right(cpp_preprocessor *pfile, num n, wide count, bool count_negative) {
  if (count_negative) return shift_left(pfile, n, count, false);
  size_t p = precision_of(pfile);
  bool sign = !n.unsignedp && !positive(pfile, n);
  num r = n;
  r.overflow = false;
  // Must come before the narrowing and the shift below, which would be undefined for a count of
  // 128. Once the whole value is shifted out, just copies of the sign bit remain: -1 for a
  // negative signed value, otherwise 0.
  if (count >= p) {
    r.v = sign ? mask_of(p) : 0;
    return r;
  }
  unsigned c = unsigned(count);
  r.v = n.v >> c;
  // The mask picks the c vacated high bits. At 8 bits with c = 2 it is 0xC0, so 0x84 (-124)
  // becomes 0x21 | 0xC0 = 0xE1 (-31).
  if (sign) r.v |= mask_of(p) & ~(mask_of(p) >> c);
  return trim(pfile, r);
}

num shift_left(cpp_preprocessor *pfile, num n, wide count, bool count_negative) {
  if (count_negative) return shift_right(pfile, n, count, false);
  size_t p = precision_of(pfile);
  num r = n;
  r.overflow = false;
  if (count >= p) {
    r.v = 0;
    // Shifting out a nonzero signed value loses it, so that is an overflow; zero loses nothing.
    r.overflow = !n.unsignedp && n.v != 0;
    return r;
  }
  unsigned c = unsigned(count);
  r.v = (n.v << c);
  r = trim(pfile, r);
  if (!n.unsignedp) {
    // Detects overflow by undoing the shift arithmetically. At 8 bits 0x40 << 1 is 0x80, which
    // shifts back to 0xC0 and differs, while 0xC0 << 1 (-64 to -128) returns to 0xC0 and is
    // accepted.
    num back = shift_right(pfile, r, count, false);
    r.overflow = back.v != n.v;
  }
  return r;
}

num binary_op(cpp_preprocessor *pfile, num lhs, num rhs, unsigned op) {
  num r;
  switch (op) {
    case CPP_LSHIFT:
    case CPP_RSHIFT: {
      // A negative signed count shifts the other way by its magnitude, so "4 << -1" is computed as
      // "4 >> 1" and gives 2. The result keeps the left operand's signedness; that of the count
      // does not spread.
      bool negative = !rhs.unsignedp && !positive(pfile, rhs);
      wide count = negative ? negate(pfile, rhs).v : rhs.v;
      // Such a count exceeds the precision, which is at most 128, so saturating it just selects
      // the branch for shifting everything out.
      if (count >> 64) count = ~wide(0);
      bool left = op == CPP_LSHIFT;
      if (negative) left = !left;
      return left ? shift_left(pfile, lhs, count, false) : shift_right(pfile, lhs, count, false);
    }
    case CPP_PLUS:
    case CPP_MINUS: {
      r.unsignedp = lhs.unsignedp || rhs.unsignedp;
      r.v = op == CPP_PLUS ? lhs.v + rhs.v : lhs.v - rhs.v;
      r = trim(pfile, r);
      // A sum can overflow when both operands have the same sign, a difference when the signs
      // differ; in both cases the result's sign then departs from the left operand's. At 8 bits
      // 100 + 50 gives 0x96, which reads as negative.
      if (!r.unsignedp) {
        bool lp = positive(pfile, lhs), rp = positive(pfile, rhs), resp = positive(pfile, r);
        if (op == CPP_PLUS)
          r.overflow = lp == rp && resp != lp;
        else
          r.overflow = lp != rp && resp != lp;
      }
      return r;
    }
    case CPP_COMMA:
      // The left operand is already computed and simply dropped. Before C99 the comma is reported
      // even in a part that is not evaluated; with c99 set it is reported only where evaluation is
      // live.
      if (pfile->settings.pedantic && (!pfile->settings.c99 || !pfile->state.skip_eval))
        cpp_report_pedantic(pfile, WARN_NONE, "comma operator in operand of #if");
      return rhs;
    default:
      return lhs;
  }
}

// Works on magnitudes and puts the sign back at the end, so one unsigned multiplication serves
// both kinds. Operands are negated only when neither is unsigned.
num multiply(cpp_preprocessor *pfile, num lhs, num rhs) {
  bool unsignedp = lhs.unsignedp || rhs.unsignedp;
  bool negate_result = false;
  if (!unsignedp) {
    if (!positive(pfile, lhs)) {
      lhs = negate(pfile, lhs);
      negate_result = !negate_result;
    }
    if (!positive(pfile, rhs)) {
      rhs = negate(pfile, rhs);
      negate_result = !negate_result;
    }
  }
  size_t p = precision_of(pfile);
  num r;
  r.unsignedp = unsignedp;
  wide a = lhs.v & mask_of(p), b = rhs.v & mask_of(p);
  // Tells whether the product exceeds the precision without needing a wider type: at 8 bits 100 *
  // 3 is caught since 3 > 255 / 100 = 2. The a != 0 test guards the division.
  bool lost = a != 0 && b > mask_of(p) / a;
  r.v = (a * b) & mask_of(p);
  if (!unsignedp) {
    // A product that fits the mask can still land on the sign bit. That is legal for one magnitude
    // with a negative result: at 8 bits -64 * 2 gives 0x80, which is -128, whereas 64 * 2
    // overflows.
    r.overflow = lost || (!positive(pfile, r) && !(negate_result && r.v == (wide(1) << (p - 1))));
    if (negate_result) r = num{negate(pfile, r).v, false, r.overflow};
  }
  return r;
}

// Divides magnitudes and then restores signs, so quotients truncate toward zero and a remainder
// takes the dividend's sign: -7 / 2 is -3 and -7 % 2 is -1.
num divide(cpp_preprocessor *pfile, num lhs, num rhs, unsigned op, source_loc location) {
  bool unsignedp = lhs.unsignedp || rhs.unsignedp;
  bool lhs_negative = false, negate_result = false;
  if (!unsignedp) {
    if (!positive(pfile, lhs)) {
      lhs = negate(pfile, lhs);
      negate_result = !negate_result;
      lhs_negative = true;
    }
    if (!positive(pfile, rhs)) {
      rhs = negate(pfile, rhs);
      negate_result = !negate_result;
    }
  }
  if (rhs.v == 0) {
    if (!pfile->state.skip_eval)
      cpp_report_at(pfile, LEVEL_ERROR, location, 0, "division by zero in #if");
    // Recovery value after a zero divisor: the dividend with its sign restored, so evaluation can
    // go on. In a part that is not evaluated this happens silently, which keeps "0 && 1 / 0" free
    // of errors.
    num original = lhs;
    if (lhs_negative) original = negate(pfile, lhs);
    original.unsignedp = unsignedp;
    original.overflow = false;
    return original;
  }
  num r;
  r.unsignedp = unsignedp;
  if (op == CPP_DIV) {
    r.v = lhs.v / rhs.v;
    if (!unsignedp) {
      if (negate_result) r = num{negate(pfile, r).v, false, false};
      // With the sign restored, a nonzero quotient must be negative exactly when negate_result is
      // set. At 8 bits -128 / -1 yields 0x80 with negate_result false, so it is flagged.
      r.overflow = !positive(pfile, r) != negate_result && r.v != 0;
    }
  } else {
    r.v = lhs.v % rhs.v;
    if (!unsignedp && lhs_negative) r = num{negate(pfile, r).v, false, false};
  }
  return r;
}

// Called while top still holds the operator and its right operand, with the left operand in
// top[-1]. Mixed signedness converts the signed side to unsigned, which changes its meaning only
// if it is negative, so just that case is reported.
void check_promotion(cpp_preprocessor *pfile, const op_entry *top) {
  if (top->value.unsignedp == top[-1].value.unsignedp) return;
  if (top->op == OP_UPLUS || top->op == OP_UMINUS || top->op == CPP_NOT || top->op == CPP_COMPL)
    return;
  if (top->value.unsignedp) {
    if (!positive(pfile, top[-1].value))
      cpp_report_at(pfile, LEVEL_WARNING, top[-1].loc, 0,
                    "the left operand of \"%s\" changes sign when promoted",
                    op_spelling(pfile, *top));
  } else if (!positive(pfile, top->value)) {
    cpp_report_at(pfile, LEVEL_WARNING, top->loc, 0,
                  "the right operand of \"%s\" changes sign when promoted",
                  op_spelling(pfile, *top));
  }
}

// Applies operators while their priority is above the new operator's;
// null after a syntax error.
op_entry *_cpp_reduce(cpp_preprocessor *pfile, std::vector<op_entry> &stack, op_entry *top,
                      unsigned op) {
  if (top->op <= CPP_EQ || top->op > OP_UMINUS) {
    if (top->op != CPP_EOF) {
      cpp_report(pfile, LEVEL_INTERNAL, "impossible operator '%u'", top->op);
      return nullptr;
    }
  }
  // What stands left of '(' has to wait for the bracketed value: in "2 * (3 + 4)" the '*' stays
  // stacked until ')' has been handled.
  if (op == CPP_OPEN_PAREN) return top;
  // Taking one off for left-associative operators makes equal priorities reduce: in "5 - 3 - 1"
  // the second '-' compares 13 < 14, so 5 - 3 is done first. Prefix operators keep 16, so "!!x"
  // stacks both '!' until the operand is known.
  unsigned prio = optab(op).prio - ((optab(op).flags & LEFT_ASSOC) != 0);
  while (top != &stack[0] && prio < optab(top->op).prio) {
    if (pfile->settings.warn_num_sign_change && (optab(top->op).flags & CHECK_PROMOTION))
      check_promotion(pfile, top);
    switch (top->op) {
      case OP_UPLUS:
        if (pfile->settings.warn_traditional && !pfile->state.skip_eval)
          cpp_report_warning(pfile, WARN_TRADITIONAL,
                             "traditional C rejects the unary plus operator");
        top[-1].value = top->value;
        // The operand's overflow was dealt with when it was produced, for instance inside
        // parentheses; clearing the flag keeps the test after the switch from reporting it again.
        top[-1].value.overflow = false;
        top[-1].loc = top->loc;
        break;
      case OP_UMINUS:
        top[-1].value = negate(pfile, top->value);
        top[-1].loc = top->loc;
        break;
      case CPP_COMPL: {
        num r = top->value;
        r.v = ~r.v;
        // The complement also sets the bits above the precision, which trim removes. The operand's
        // signedness is kept.
        r = trim(pfile, r);
        r.overflow = false;
        top[-1].value = r;
        top[-1].loc = top->loc;
        break;
      }
      case CPP_NOT: {
        num r;
        r.v = zerop(top->value) ? 1 : 0;
        top[-1].value = r;
        top[-1].loc = top->loc;
        break;
      }
      case CPP_PLUS:
      case CPP_MINUS:
      case CPP_RSHIFT:
      case CPP_LSHIFT:
      case CPP_COMMA:
        top[-1].value = binary_op(pfile, top[-1].value, top->value, top->op);
        top[-1].loc = top->loc;
        break;
      case CPP_GREATER:
      case CPP_LESS:
      case CPP_GREATER_EQ:
      case CPP_LESS_EQ: {
        const num &a = top[-1].value, &b = top->value;
        bool gte;
        // One unsigned operand makes the whole comparison unsigned, so "-1 > 0u" is true: the
        // pattern of -1 is the largest unsigned value. The four operators are all derived from gte
        // plus equality, and the result is a signed 0 or 1.
        if (a.unsignedp || b.unsignedp)
          gte = a.v >= b.v;
        else
          gte = signed_value(pfile, a) >= signed_value(pfile, b);
        bool result;
        if (top->op == CPP_GREATER_EQ)
          result = gte;
        else if (top->op == CPP_LESS)
          result = !gte;
        else if (top->op == CPP_GREATER)
          result = gte && a.v != b.v;
        else
          result = !gte || a.v == b.v;
        num r;
        r.v = result;
        top[-1].value = r;
        top[-1].loc = top->loc;
        break;
      }
      case CPP_EQ_EQ:
      case CPP_NOT_EQ: {
        // Equality is the same for signed and unsigned readings, provided both patterns have been
        // trimmed to the precision.
        bool equal = top[-1].value.v == top->value.v;
        num r;
        r.v = top->op == CPP_EQ_EQ ? equal : !equal;
        top[-1].value = r;
        top[-1].loc = top->loc;
        break;
      }
      case CPP_AND:
      case CPP_OR:
      case CPP_XOR: {
        num r;
        r.unsignedp = top[-1].value.unsignedp || top->value.unsignedp;
        r.v = top->op == CPP_AND  ? top[-1].value.v & top->value.v
              : top->op == CPP_OR ? top[-1].value.v | top->value.v
                                  : top[-1].value.v ^ top->value.v;
        top[-1].value = r;
        top[-1].loc = top->loc;
        break;
      }
      case CPP_MULT:
        top[-1].value = multiply(pfile, top[-1].value, top->value);
        top[-1].loc = top->loc;
        break;
      case CPP_DIV:
      case CPP_MOD:
        top[-1].value = divide(pfile, top[-1].value, top->value, top->op, top->loc);
        top[-1].loc = top->loc;
        break;
      case CPP_OR_OR: {
        top--;
        // Takes back the increment _cpp_eval_condition made on seeing "||" after a nonzero left
        // operand. The same value must be tested, so this comes before the result overwrites it.
        // The case has already lowered top and uses continue to bypass the shared decrement.
        if (!zerop(top->value) && pfile->state.skip_eval) pfile->state.skip_eval--;
        num r;
        r.v = !zerop(top->value) || !zerop(top[1].value);
        top->value = r;
        top->loc = top[1].loc;
        continue;
      }
      case CPP_AND_AND: {
        top--;
        // Counterpart for "&&": skip_eval was raised for a zero left operand, so the same
        // condition lowers it, again before that operand is overwritten.
        if (zerop(top->value) && pfile->state.skip_eval) pfile->state.skip_eval--;
        num r;
        r.v = !zerop(top->value) && !zerop(top[1].value);
        top->value = r;
        top->loc = top[1].loc;
        continue;
      }
      case CPP_OPEN_PAREN:
        if (op != CPP_CLOSE_PAREN) {
          cpp_report_at(pfile, LEVEL_ERROR, top->token->location, 0, "missing ')' in expression");
          return nullptr;
        }
        // The bracketed value drops into the slot of the operator before '(' and becomes its right
        // operand. Returning at once pairs one ')' with one '(' and leaves the outer operators for
        // the next incoming token.
        top--;
        top->value = top[1].value;
        top->loc = top[1].loc;
        return top;
      case CPP_COLON:
        if (top - 2 < &stack[0]) return nullptr;
        // Three slots take part: the condition, the '?' slot with the second operand and the ':'
        // slot with the third. The result replaces the condition, two slots down.
        top -= 2;
        if (!zerop(top->value)) {
          // A nonzero condition raised skip_eval at ':' to mute the third operand, and that ends
          // here. For a zero condition the count was already lowered at ':', so the other branch
          // leaves it alone.
          if (pfile->state.skip_eval) pfile->state.skip_eval--;
          top->value = top[1].value;
          top->loc = top[1].loc;
        } else {
          top->value = top[2].value;
          top->loc = top[2].loc;
        }
        // The type depends on both arms, not just the chosen one: "(1 ? -1 : 0u) > 0" is true
        // because -1 is taken as unsigned.
        top->value.unsignedp = top[1].value.unsignedp || top[2].value.unsignedp;
        continue;
      case CPP_QUERY:
        // '?' stays stacked until its ':' has been pushed above it. A comma may come in between,
        // as in "a ? b, c : d"; the other tokens weak enough to get here are ')' and the end of
        // the line, and both mean the ':' is absent.
        if (op == CPP_COMMA || op == CPP_COLON) return top;
        cpp_report(pfile, LEVEL_ERROR, "'?' without following ':'");
        return nullptr;
      default:
        cpp_report(pfile, LEVEL_INTERNAL, "impossible operator '%u'", top->op);
        return nullptr;
    }
    top--;
    // After the decrement top is the slot holding the fresh result. Overflow in an operand that
    // short-circuiting discards is not reported.
    if (top->value.overflow && !pfile->state.skip_eval)
      cpp_report_pedantic(pfile, WARN_NONE, "integer overflow in preprocessor expression");
  }
  // A matching '(' would have returned from inside the loop, so reaching this point with ')' means
  // none was open.
  if (op == CPP_CLOSE_PAREN) {
    cpp_report(pfile, LEVEL_ERROR, "missing '(' in expression");
    return nullptr;
  }
  return top;
}

num parse_defined(cpp_preprocessor *pfile) {
  cpp_ident *node = nullptr;
  // Keeps the name under test from being replaced by its own expansion. The function has a single
  // exit, where the count is lowered again, so an early return added here would have to restore
  // it.
  pfile->state.prevent_expansion++;
  const cpp_lexeme *lexeme;
  do lexeme = cpp_next_token(pfile);
  while (lexeme->kind == CPP_PADDING);
  bool paren = false;
  if (lexeme->kind == CPP_OPEN_PAREN) {
    paren = true;
    do lexeme = cpp_next_token(pfile);
    while (lexeme->kind == CPP_PADDING);
  }
  if (lexeme->kind == CPP_NAME) {
    node = lexeme->val.node;
    if (paren) {
      const cpp_lexeme *close;
      do close = cpp_next_token(pfile);
      while (close->kind == CPP_PADDING);
      if (close->kind != CPP_CLOSE_PAREN) {
        cpp_report(pfile, LEVEL_ERROR, "missing ')' after \"defined\"");
        node = nullptr;
      }
    }
  } else {
    cpp_report(pfile, LEVEL_ERROR, "operator \"defined\" requires an identifier");
    if (lexeme->flags & LEX_OPERATOR_WORD)
      cpp_report(pfile, LEVEL_ERROR, "(\"%s\" is an alternative token for \"%s\" in C++)",
                 reinterpret_cast<const char *>(lexeme->val.node->spelling),
                 cpp_kind_spelling(lexeme->kind, 0));
  }
  if (node) {
    if (pfile->context->prev && pfile->settings.pedantic)
      cpp_report(pfile, LEVEL_WARNING, "this use of \"defined\" may not be portable");
    if (node->kind == IDK_MACRO && !(node->flags & ID_BUILTIN) && node->value.macro)
      node->value.macro->used = true;
    // The flag limits the hooks to the first use of a name while it stays set. Which hook runs
    // depends on whether the name is a macro at this moment.
    if (!(node->flags & ID_USED)) {
      node->flags |= ID_USED;
      if (node->kind == IDK_MACRO) {
        if (pfile->hooks.used_define) pfile->hooks.used_define(pfile, pfile->directive_line, node);
      } else if (pfile->hooks.used_undef) {
        pfile->hooks.used_undef(pfile, pfile->directive_line, node);
      }
    }
    // Remembers the tested name as a candidate; _cpp_eval_condition keeps it only when the entire
    // expression is a lone negated "defined".
    pfile->mi_ind_cmacro = node;
  }
  pfile->state.prevent_expansion--;
  num r;
  // Yields 0 after a syntax error, where node is null, and also for a macro flagged
  // ID_CONDITIONAL.
  r.v = node && node->kind == IDK_MACRO && !(node->flags & ID_CONDITIONAL);
  return r;
}

// Accepts the header operand with or without parentheses. in_has_include stays raised while the
// operand and the ')' are read and is lowered at the single exit.
num _cpp_has_include(cpp_preprocessor *pfile, bool next) {
  num r;
  pfile->in_has_include++;
  const cpp_lexeme *lexeme;
  do lexeme = cpp_next_token(pfile);
  while (lexeme->kind == CPP_PADDING);
  bool paren = lexeme->kind == CPP_OPEN_PAREN;
  if (paren) {
    do lexeme = cpp_next_token(pfile);
    while (lexeme->kind == CPP_PADDING);
  }
  std::string name;
  int angle = 0;
  bool have = true;
  if (lexeme->kind == CPP_STRING || lexeme->kind == CPP_HEADER_NAME) {
    // The token's spelling includes its delimiters, so the first and last characters are dropped.
    name.assign(reinterpret_cast<const char *>(lexeme->val.text.text) + 1,
                lexeme->val.text.length - 2);
    angle = lexeme->kind == CPP_HEADER_NAME;
  } else if (lexeme->kind == CPP_LESS) {
    // When '<' arrives as an ordinary token, the name is pieced together from the spellings up to
    // '>' or the end of the line. A gap between tokens becomes one space, and a gap before the
    // first is dropped.
    for (;;) {
      lexeme = cpp_next_token(pfile);
      if (lexeme->kind == CPP_GREATER || lexeme->kind == CPP_EOF) break;
      if (lexeme->kind == CPP_PADDING) continue;
      if (!name.empty() && (lexeme->flags & LEX_AFTER_SPACE)) name += ' ';
      name += text_of(pfile, lexeme);
    }
    angle = 1;
  } else {
    cpp_report(pfile, LEVEL_ERROR, "operator \"__has_include__\" requires a header string");
    have = false;
  }
  // A malformed operand skips the lookup and leaves the result 0, but a ')' is still expected if
  // '(' was read.
  if (have) r.v = _cpp_has_header(pfile, name.c_str(), angle, next ? IK_INCLUDE_NEXT : IK_INCLUDE);
  if (paren) {
    do lexeme = cpp_next_token(pfile);
    while (lexeme->kind == CPP_PADDING);
    if (lexeme->kind != CPP_CLOSE_PAREN)
      cpp_report(pfile, LEVEL_ERROR, "missing ')' after \"__has_include__\"");
  }
  pfile->in_has_include--;
  return r;
}

// Turns an operand token into a num, reading further tokens for operators such as "defined".
// Problems are reported here and answered with the default signed 0, so the caller can carry on
// without a failure path.
num eval_token(cpp_preprocessor *pfile, const cpp_lexeme *lexeme, source_loc location) {
  num r;
  switch (lexeme->kind) {
    case CPP_NUMBER: {
      unsigned type = cpp_classify_numeral(pfile, lexeme, nullptr, location);
      if (type & CPP_N_USERDEF)
        cpp_report_at(pfile, LEVEL_ERROR, location, 0,
                      "user-defined literal in preprocessor expression");
      switch (type & CPP_N_CATEGORY) {
        case CPP_N_FLOATING:
          cpp_report_at(pfile, LEVEL_ERROR, location, 0,
                        "floating constant in preprocessor expression");
          break;
        case CPP_N_INTEGER:
          if (!(type & CPP_N_IMAGINARY)) {
            cpp_int_value v = cpp_numeral_value(pfile, lexeme, type);
            r.v = (wide(v.high) << 64) | v.low;
            r.unsignedp = v.unsignedp;
            // cpp_numeral_value has its own message for a constant that is too large, so the flag
            // is not passed on to be reported again as an arithmetic overflow.
            r.overflow = false;
            return r;
          }
          cpp_report_at(pfile, LEVEL_ERROR, location, 0,
                        "imaginary number in preprocessor expression");
          break;
        default:
          break;
      }
      return r;
    }
    case CPP_WCHAR:
    case CPP_CHAR:
    case CPP_CHAR16:
    case CPP_CHAR32: {
      unsigned chars_seen;
      int unsignedp = 0;
      uint32_t value = cpp_char_constant_value(pfile, lexeme, &chars_seen, &unsignedp);
      r.unsignedp = unsignedp != 0;
      // A signed character constant arrives as a 32-bit pattern and has to be widened by hand. At
      // 64 bits 0xFFFFFFFF becomes 0xFFFFFFFFFFFFFFFF, that is -1; without this it would count as
      // 4294967295.
      if (!unsignedp && (value & 0x80000000u))
        r.v = (mask_of(precision_of(pfile)) & ~wide(0x7FFFFFFFu)) | value;
      else
        r.v = value;
      r = trim(pfile, r);
      return r;
    }
    case CPP_NAME: {
      cpp_ident *node = lexeme->val.node;
      // The operator names have to be recognized before the fallback below, which gives remaining
      // identifiers the value 0. "true" and "false" get their meaning only in C++; in C they are
      // ordinary names.
      if (node == pfile->spec_defined) return parse_defined(pfile);
      if (node == pfile->spec_has_include) return _cpp_has_include(pfile, false);
      if (node == pfile->spec_has_include_next) return _cpp_has_include(pfile, true);
      if (pfile->settings.cplusplus && (node == pfile->spec_true || node == pfile->spec_false)) {
        r.v = node == pfile->spec_true;
        return r;
      }
      if (pfile->settings.warn_undef && !pfile->state.skip_eval)
        cpp_report_warning_at(pfile, WARN_UNDEF, location, 0, "\"%s\" is not defined",
                              reinterpret_cast<const char *>(node->spelling));
      return r;
    }
    case CPP_HASH: {
      if (!pfile->state.skipping) {
        if (pfile->settings.pedantic)
          cpp_report_pedantic_at(pfile, WARN_NONE, location, 0, "assertions are a OCRA extension");
        else if (pfile->settings.warn_deprecated)
          cpp_report_warning_at(pfile, WARN_DEPRECATED, location, 0,
                                "assertions are a deprecated extension");
      }
      unsigned value;
      _cpp_test_assertion(pfile, &value);
      r.v = value;
      return r;
    }
    default:
      return r;
  }
}

// Kinds that start an operand. The list has to agree with the cases in eval_token, whose default
// silently yields 0.
bool is_value_kind(cpp_lexeme_kind kind) {
  switch (kind) {
    case CPP_NUMBER:
    case CPP_CHAR:
    case CPP_WCHAR:
    case CPP_CHAR16:
    case CPP_CHAR32:
    case CPP_NAME:
    case CPP_HASH:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Reads one directive's expression to its end and tells whether it is nonzero; a syntax error also
// gives false. want_value tracks whether an operand or an operator must come next. Operands are
// stored in the top slot; an operator first lets _cpp_reduce apply the stronger ones before it,
// then gets a slot of its own.
bool _cpp_eval_condition(cpp_preprocessor *pfile, bool is_if) {
  // An expression abandoned after an error can leave this count raised, so it is reset at the
  // start instead of being trusted to balance.
  pfile->state.skip_eval = 0;
  pfile->mi_ind_cmacro = nullptr;
  pfile->state.in_expression = true;
  bool saw_leading_not = false;
  unsigned lex_count = 0;
  bool want_value = true;
  std::vector<op_entry> stack;
  stack.reserve(20);
  // Slot 0 is a sentinel without a token. It takes the leftmost operand and finally the result,
  // and _cpp_reduce stops on reaching it.
  stack.push_back({nullptr, num(), 0, CPP_EOF});
  // Kept as an index because push_back may reallocate the vector; pointers into it are made afresh
  // for each call to _cpp_reduce.
  size_t top = 0;
  auto fail = [&]() {
    pfile->state.in_expression = false;
    return false;
  };
  for (;;) {
    op_entry op;
    lex_count++;
    op.token = cpp_next_token_located(pfile, &op.loc);
    op.op = op.token->kind;
    if (op.token->flags & LEX_OPERATOR_WORD) op.op = op.token->kind;
    // An operator spelled as a word carries LEX_OPERATOR_WORD and is handled by its kind below,
    // not as an operand.
    if (is_value_kind(op.token->kind) && !(op.token->flags & LEX_OPERATOR_WORD)) {
      if (!want_value) {
        cpp_report_at(pfile, LEVEL_ERROR, op.loc, 0, "missing binary operator before token \"%s\"",
                      text_of(pfile, op.token));
        return fail();
      }
      want_value = false;
      stack[top].value = eval_token(pfile, op.token, op.loc);
      continue;
    }
    switch (op.op) {
      case CPP_NOT:
        saw_leading_not = lex_count == 1;
        break;
      case CPP_PLUS:
        // A sign where an operand is due is the unary form: in "1 - -2" the second '-' becomes
        // OP_UMINUS.
        if (want_value) op.op = OP_UPLUS;
        break;
      case CPP_MINUS:
        if (want_value) op.op = OP_UMINUS;
        break;
      case CPP_PADDING:
        // Padding must not count, since the check after the loop relies on the exact number of
        // tokens.
        lex_count--;
        continue;
      default:
        if (op.op <= CPP_EQ || op.op >= CPP_PLUS_EQ) {
          cpp_report_at(pfile, LEVEL_ERROR, op.loc, 0,
                        "token \"%s\" is not valid in preprocessor expressions",
                        op.op == CPP_EOF ? "" : text_of(pfile, op.token));
          return fail();
        }
        break;
    }
    if (optab(op.op).flags & NO_L_OPERAND) {
      if (!want_value) {
        cpp_report_at(pfile, LEVEL_ERROR, op.loc, 0, "missing binary operator before token \"%s\"",
                      text_of(pfile, op.token));
        return fail();
      }
    } else if (want_value) {
      // These tests run from the specific to the general so the most telling message wins. ')' and
      // the end of the line can pass through them all, as in "(" alone, and _cpp_reduce then
      // reports the unmatched parenthesis.
      if (op.op == CPP_CLOSE_PAREN && stack[top].op == CPP_OPEN_PAREN) {
        cpp_report_at(pfile, LEVEL_ERROR, op.loc, 0, "missing expression between '(' and ')'");
        return fail();
      }
      if (op.op == CPP_EOF && stack[top].op == CPP_EOF) {
        cpp_report_at(pfile, LEVEL_ERROR, op.loc, 0, "%s with no expression",
                      is_if ? "#if" : "#elif");
        return fail();
      }
      if (stack[top].op != CPP_EOF && stack[top].op != CPP_OPEN_PAREN) {
        cpp_report_at(pfile, LEVEL_ERROR, op.loc, 0, "operator '%s' has no right operand",
                      op_spelling(pfile, stack[top]));
        return fail();
      }
      if (op.op != CPP_CLOSE_PAREN && op.op != CPP_EOF) {
        cpp_report_at(pfile, LEVEL_ERROR, op.loc, 0, "operator '%s' has no left operand",
                      text_of(pfile, op.token));
        return fail();
      }
    }
    // Has to precede the short-circuit tests below, which need the finished left operand: in "0 +
    // 1 || x" the sum must be 1 before "||" inspects it.
    op_entry *reduced = _cpp_reduce(pfile, stack, &stack[top], op.op);
    if (reduced == nullptr) return fail();
    top = size_t(reduced - &stack[0]);
    if (op.op == CPP_EOF) break;
    switch (op.op) {
      case CPP_CLOSE_PAREN:
        // The bracketed value is now a complete operand in the top slot, so nothing is pushed and
        // want_value stays false.
        continue;
      case CPP_OR_OR:
        // The right operand is still parsed and computed, but with evaluation diagnostics muted. A
        // counter is used because such operands nest; _cpp_reduce lowers it when it applies the
        // operator.
        if (!zerop(stack[top].value)) pfile->state.skip_eval++;
        break;
      case CPP_AND_AND:
      case CPP_QUERY:
        if (zerop(stack[top].value)) pfile->state.skip_eval++;
        break;
      case CPP_COLON:
        if (stack[top].op != CPP_QUERY) {
          cpp_report_at(pfile, LEVEL_ERROR, op.loc, 0, " ':' without preceding '?'");
          return fail();
        }
        // Switches arms. A nonzero condition mutes the third operand from here on; a zero one ends
        // the muting begun at '?'. The condition sits one slot below the '?'.
        if (!zerop(stack[top - 1].value))
          pfile->state.skip_eval++;
        else if (pfile->state.skip_eval)
          pfile->state.skip_eval--;
        break;
      default:
        break;
    }
    want_value = true;
    top++;
    // Reductions move top down without shrinking the vector, so an old slot is overwritten when
    // there is one.
    if (top == stack.size())
      stack.push_back(op);
    else
      stack[top] = op;
    stack[top].value = num();
  }
  pfile->state.in_expression = false;
  // "!defined X" counts exactly three tokens: '!', "defined" and the end. The name and any
  // parentheses are consumed inside parse_defined and not counted. A longer expression such as
  // "!defined X && Y" clears the candidate.
  if (pfile->mi_ind_cmacro && !(saw_leading_not && lex_count == 3)) pfile->mi_ind_cmacro = nullptr;
  if (top != 0) {
    cpp_report_at(pfile, LEVEL_INTERNAL, stack[top].loc, 0, "unbalanced stack in %s",
                  is_if ? "#if" : "#elif");
    return false;
  }
  return !zerop(stack[0].value);
}

// ------------------------------------------------------------------ numbers

namespace {

// Maps the letters after a floating constant to flag bits. Callers take 0 as an invalid suffix; an
// empty suffix is valid and gives CPP_N_DEFAULT.
unsigned interpret_float_suffix(const cpp_preprocessor *pfile, const unsigned char *s, size_t len) {
  bool ext = pfile->settings.ext_numeric_literals;
  if (len == 2 && (s[0] == 'd' || s[0] == 'D')) {
    // Both letters must agree in case: "df" and "DF" are accepted, "dF" is refused at once. Other
    // second letters, as in "di", go on to the general count below.
    bool lower = s[0] == 'd';
    unsigned char c = s[1];
    unsigned width = 0;
    if (c == (lower ? 'f' : 'F'))
      width = CPP_N_SMALL;
    else if (c == (lower ? 'd' : 'D'))
      width = CPP_N_MEDIUM;
    else if (c == (lower ? 'l' : 'L'))
      width = CPP_N_LARGE;
    else if (c == 'f' || c == 'F' || c == 'd' || c == 'D' || c == 'l' || c == 'L')
      return 0;
    if (width) return width | CPP_N_DFLOAT;
  }
  if (ext && len > 0 && strchr("kKrR", s[len - 1])) {
    unsigned kind = (s[len - 1] == 'k' || s[len - 1] == 'K') ? CPP_N_ACCUM : CPP_N_FRACT;
    size_t i = 0;
    unsigned flags = kind;
    if (len == 1) return flags | CPP_N_MEDIUM;
    if (s[0] == 'u' || s[0] == 'U') {
      flags |= CPP_N_UNSIGNED;
      i = 1;
    }
    // Letters between an optional leading 'u' and the final k or r: "ullk" leaves 2. Order matters
    // here, unlike in the counting loop further down.
    size_t rest = len - 1 - i;
    if (rest == 0) return flags | CPP_N_MEDIUM;
    if (rest == 1 && (s[i] == 'h' || s[i] == 'H')) return flags | CPP_N_SMALL;
    if (rest == 1 && (s[i] == 'l' || s[i] == 'L')) return flags | CPP_N_MEDIUM;
    if (rest == 2 && ((s[i] == 'l' && s[i + 1] == 'l') || (s[i] == 'L' && s[i + 1] == 'L')))
      return flags | CPP_N_LARGE;
    return 0;
  }
  unsigned f = 0, d = 0, l = 0, w = 0, q = 0, i = 0;
  for (size_t k = 0; k < len; k++) {
    switch (s[k]) {
      case 'f':
      case 'F':
        f++;
        break;
      case 'd':
      case 'D':
        d++;
        break;
      case 'l':
      case 'L':
        l++;
        break;
      case 'w':
      case 'W':
        w++;
        break;
      case 'q':
      case 'Q':
        q++;
        break;
      case 'i':
      case 'I':
      case 'j':
      case 'J':
        i++;
        break;
      default:
        return 0;
    }
  }
  // Letters are counted without regard to order, so "fi" and "if" are equal. At most one width
  // letter and one imaginary letter may appear, which rejects "fl".
  if (f + d + l + w + q > 1 || i > 1) return 0;
  if ((i || w || q) && !ext) return 0;
  unsigned width = f   ? unsigned(CPP_N_SMALL)
                   : d ? unsigned(CPP_N_MEDIUM)
                   : l ? unsigned(CPP_N_LARGE)
                   : w ? unsigned(CPP_N_MD_W)
                   : q ? unsigned(CPP_N_MD_Q)
                       : unsigned(CPP_N_DEFAULT);
  return (i ? unsigned(CPP_N_IMAGINARY) : 0u) | width;
}

unsigned interpret_int_suffix(const cpp_preprocessor *pfile, const unsigned char *s, size_t len) {
  unsigned u = 0, l = 0, i = 0;
  for (size_t k = 0; k < len; k++) {
    switch (s[k]) {
      case 'u':
      case 'U':
        u++;
        break;
      case 'i':
      case 'I':
      case 'j':
      case 'J':
        i++;
        break;
      case 'l':
      case 'L':
        l++;
        // Two l's must be adjacent and of the same case: "ull" and "llu" pass, "lL" and "lul"
        // fail. The index k - 1 is valid because the second l cannot be the first character.
        if (l == 2 && s[k - 1] != s[k]) return 0;
        break;
      default:
        return 0;
    }
  }
  if (l > 2 || u > 1 || i > 1) return 0;
  if (i && !pfile->settings.ext_numeric_literals) return 0;
  unsigned width = l == 0   ? unsigned(CPP_N_SMALL)
                   : l == 1 ? unsigned(CPP_N_MEDIUM)
                            : unsigned(CPP_N_LARGE);
  return (i ? unsigned(CPP_N_IMAGINARY) : 0u) | (u ? unsigned(CPP_N_UNSIGNED) : 0u) | width;
}

bool hex_digit(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned digit_value(unsigned char c) {
  if (c >= '0' && c <= '9') return unsigned(c - '0');
  if (c >= 'a' && c <= 'f') return unsigned(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return unsigned(c - 'A' + 10);
  // Larger than the bases in use, so a digit loop testing against its base stops at a suffix
  // letter.
  return 99;
}

}  // namespace

unsigned cpp_int_suffix_class(cpp_preprocessor *pfile, const unsigned char *s, size_t len) {
  return interpret_int_suffix(pfile, s, len);
}

unsigned cpp_float_suffix_class(cpp_preprocessor *pfile, const unsigned char *s, size_t len) {
  return interpret_float_suffix(pfile, s, len);
}

// User-defined literals: the kinds of string and character literals with
// a suffix, and where the suffix starts.
cpp_lexeme_kind cpp_userdef_string_strip(cpp_lexeme_kind kind) {
  // Depends on the plain and user-defined kinds being numbered in the same order: the offset
  // within one run selects the partner in the other. Kinds outside the run come back unchanged.
  return cpp_userdef_string_is(kind) ? cpp_lexeme_kind(kind - CPP_STRING_USERDEF + CPP_STRING)
                                     : kind;
}

cpp_lexeme_kind cpp_userdef_string_mark(cpp_lexeme_kind kind) {
  return kind >= CPP_STRING && kind <= CPP_UTF8STRING
             ? cpp_lexeme_kind(kind - CPP_STRING + CPP_STRING_USERDEF)
             : kind;
}

cpp_lexeme_kind cpp_userdef_char_strip(cpp_lexeme_kind kind) {
  return cpp_userdef_char_is(kind) ? cpp_lexeme_kind(kind - CPP_CHAR_USERDEF + CPP_CHAR) : kind;
}

cpp_lexeme_kind cpp_userdef_char_mark(cpp_lexeme_kind kind) {
  // Needs CPP_CHAR through CPP_CHAR32 to stay contiguous and to match the order of the
  // user-defined run; cpp_userdef_char_strip is the inverse.
  return kind >= CPP_CHAR && kind <= CPP_CHAR32
             ? cpp_lexeme_kind(kind - CPP_CHAR + CPP_CHAR_USERDEF)
             : kind;
}

bool cpp_userdef_string_is(cpp_lexeme_kind kind) {
  return kind >= CPP_STRING_USERDEF && kind <= CPP_UTF8STRING_USERDEF;
}

bool cpp_userdef_char_is(cpp_lexeme_kind kind) {
  return kind >= CPP_CHAR_USERDEF && kind <= CPP_CHAR32_USERDEF;
}

// Returns a pointer into the token's own text, just past the closing quote; it equals the end of
// the text when there is no suffix or no quote. Searching for the opening quote first steps over
// an encoding prefix.
const unsigned char *cpp_userdef_suffix_of(const cpp_lexeme *lexeme) {
  const unsigned char *text = lexeme->val.text.text;
  const unsigned char *end = text + lexeme->val.text.length;
  const unsigned char *quote = text;
  while (quote < end && *quote != '"' && *quote != '\'') quote++;
  if (quote == end) return end;
  const unsigned char *last = end;
  // Scanning from the end passes over quotes inside the literal, as in "a\"b"_x. The opening quote
  // itself matches, so the loop cannot run off the front.
  while (*--last != *quote) {
  }
  return last + 1;
}

// Classifies a number by scanning prefix, digits and suffix, and returns category, width and radix
// bits, or 0 once an error has been reported. The suffix decides among fixed-point, floating and
// integer constants only after the digits are read.
unsigned cpp_classify_numeral(cpp_preprocessor *pfile, const cpp_lexeme *lexeme,
                              const char **ud_suffix, source_loc location) {
  const unsigned char *str = lexeme->val.text.text;
  size_t len = lexeme->val.text.length;
  const cpp_settings &s = pfile->settings;
  if (ud_suffix) *ud_suffix = nullptr;
  if (len == 1) return CPP_N_INTEGER | CPP_N_SMALL | CPP_N_DECIMAL;
  const unsigned char *limit = str + len;
  const unsigned char *p = str;
  unsigned radix = 10;
  // Digits are judged after the scan, when the kind is known: "09" is a bad octal integer, while
  // "09.5" is a valid decimal constant.
  unsigned max_digit = 0;
  bool float_flag = false, exponent = false, seen_digit = false, separator = false;
  auto error = [&](const char *format, auto... args) {
    cpp_report_at(pfile, LEVEL_ERROR, location, 0, format, args...);
    return 0u;
  };
  if (*p == '0') {
    radix = 8;
    p++;
    // The prefix counts only if a hex digit or a point follows. Otherwise, as in "0xg", the number
    // is the octal 0 and "xg" is treated as its suffix.
    if ((*p == 'x' || *p == 'X') && (hex_digit(p[1]) || p[1] == '.')) {
      radix = 16;
      p++;
    } else if ((*p == 'b' || *p == 'B') && (p[1] == '0' || p[1] == '1')) {
      radix = 2;
      p++;
    }
    if ((radix == 16 || radix == 2) && *p == '\'' && s.digit_separators)
      return error("digit separator after base indicator");
  }
  for (; p < limit; p++) {
    unsigned char c = *p;
    if ((c >= '0' && c <= '9') || (radix == 16 && hex_digit(c))) {
      separator = false;
      seen_digit = true;
      unsigned v = digit_value(c);
      if (v > max_digit) max_digit = v;
    } else if (s.digit_separators && c == '\'') {
      if (separator) return error("adjacent digit separators");
      // True only while the character just consumed was a separator; the next digit clears it, so
      // a separator left pending is caught after the loop.
      separator = true;
    } else if (c == '.') {
      if (separator) return error("digit separator adjacent to decimal point");
      if (float_flag) return error("too many decimal points in number");
      // In base 16 'e' is a digit and the exponent letter is 'p', so "0x1e3" remains an integer
      // while "1e3" is floating.
      float_flag = true;
    } else if ((radix <= 10 && (c == 'e' || c == 'E')) || (radix == 16 && (c == 'p' || c == 'P'))) {
      if (separator) return error("digit separator adjacent to exponent");
      exponent = true;
      p++;
      break;
    } else {
      break;
    }
  }
  if (separator && !exponent) return error("digit separator outside digit sequence");
  unsigned result = 0;
  // Digits with a fract or accum suffix are a fixed-point constant.
  bool fixed_point = false;
  if (!float_flag && !exponent && radix != 16) {
    unsigned fixed = interpret_float_suffix(pfile, p, size_t(limit - p));
    if (fixed & (CPP_N_FRACT | CPP_N_ACCUM)) {
      fixed_point = true;
      // A leading zero means octal only for integers, so "010k" is read as decimal. The floating
      // branch below does the same for "010.5".
      if (radix == 8) radix = 10;
      if (s.pedantic)
        cpp_report_pedantic_at(pfile, WARN_NONE, location, 0,
                               "fixed-point constants are a OCRA extension");
      result = fixed | CPP_N_FLOATING;
    }
  }
  auto traditional_rejects = [&](int reason, size_t suffix_len) {
    cpp_report_warning_at(pfile, reason, location, 0, "traditional C rejects the \"%.*s\" suffix",
                          int(suffix_len), p);
  };
  bool check_traditional = s.warn_traditional && !cpp_system_macro_now(pfile);
  if (fixed_point) {
  } else if (float_flag || exponent) {
    if (radix == 8) radix = 10;
    if (radix == 2) return error("invalid prefix \"0b\" for floating constant");
    if (radix == 16 && !seen_digit) return error("no digits in hexadecimal floating constant");
    if (radix == 16 && s.pedantic && !s.c99)
      cpp_report_at(pfile, LEVEL_PEDANTIC, location, 0, "use of C99 hexadecimal floating constant");
    if (exponent) {
      if (p < limit && (*p == '+' || *p == '-')) p++;
      if (p >= limit || !(*p >= '0' && *p <= '9')) {
        if (p < limit && *p == '\'') return error("digit separator adjacent to exponent");
        return error("exponent has no digits");
      }
      bool sep = false;
      while (p < limit && ((*p >= '0' && *p <= '9') || (*p == '\'' && s.digit_separators))) {
        // Remembers whether the last character was a separator, so an exponent ending in one, such
        // as "1e1'", is rejected.
        sep = *p == '\'';
        p++;
      }
      if (sep) return error("digit separator outside digit sequence");
    } else if (radix == 16) {
      return error("hexadecimal floating constants require an exponent");
    }
    size_t suffix_len = size_t(limit - p);
    result = interpret_float_suffix(pfile, p, suffix_len);
    if (result == 0) {
      if (s.user_literals) {
        // With user-defined literals enabled an unknown suffix is no error; it is handed back as a
        // pointer into the token's text, provided the caller asked for it.
        if (ud_suffix) *ud_suffix = reinterpret_cast<const char *>(p);
        result = CPP_N_LARGE | CPP_N_USERDEF;
      } else {
        return error("invalid suffix \"%.*s\" on floating constant", int(suffix_len), p);
      }
    }
    if (suffix_len && check_traditional) traditional_rejects(WARN_TRADITIONAL, suffix_len);
    if (suffix_len == 1 && (*p == 'd' || *p == 'D') && s.pedantic)
      cpp_report_pedantic_at(pfile, WARN_NONE, location, 0,
                             "suffix for double constant is a OCRA extension");
    if ((result & CPP_N_DFLOAT) && radix != 10)
      return error("invalid suffix \"%.*s\" with hexadecimal floating constant", int(suffix_len),
                   p);
    if ((result & (CPP_N_FRACT | CPP_N_ACCUM)) && s.pedantic)
      cpp_report_pedantic_at(pfile, WARN_NONE, location, 0,
                             "fixed-point constants are a OCRA extension");
    if ((result & CPP_N_DFLOAT) && s.pedantic)
      cpp_report_pedantic_at(pfile, WARN_NONE, location, 0,
                             "decimal float constants are a OCRA extension");
    result |= CPP_N_FLOATING;
  } else {
    if (max_digit >= radix) {
      if (radix == 2) return error("invalid digit \"%c\" in binary constant", int('0' + max_digit));
      return error("invalid digit \"%c\" in octal constant", int('0' + max_digit));
    }
    size_t suffix_len = size_t(limit - p);
    result = interpret_int_suffix(pfile, p, suffix_len);
    if (result == 0) {
      if (s.user_literals) {
        if (ud_suffix) *ud_suffix = reinterpret_cast<const char *>(p);
        // Such a constant gets the widest unsigned type, and CPP_N_USERDEF also stops
        // cpp_numeral_value from complaining about its size.
        result = CPP_N_UNSIGNED | CPP_N_LARGE | CPP_N_USERDEF;
      } else {
        return error("invalid suffix \"%.*s\" on integer constant", int(suffix_len), p);
      }
    }
    if (check_traditional) {
      bool large = (result & CPP_N_WIDTH) == CPP_N_LARGE;
      if (large && s.warn_long_long)
        traditional_rejects(WARN_LONG_LONG, suffix_len);
      else if (result & (CPP_N_UNSIGNED | CPP_N_IMAGINARY))
        traditional_rejects(WARN_TRADITIONAL, suffix_len);
    }
    if (s.warn_long_long && (result & CPP_N_WIDTH) == CPP_N_LARGE) {
      const char *message = s.cplusplus ? "use of C++11 long long integer constant"
                                        : "use of C99 long long integer constant";
      if (s.c99)
        cpp_report_warning_at(pfile, WARN_LONG_LONG, location, 0, "%s", message);
      else
        cpp_report_pedantic_at(pfile, WARN_LONG_LONG, location, 0, "%s", message);
    }
    result |= CPP_N_INTEGER;
  }
  if ((result & CPP_N_IMAGINARY) && s.pedantic)
    cpp_report_pedantic_at(pfile, WARN_NONE, location, 0,
                           "imaginary constants are a OCRA extension");
  if (radix == 2 && !s.binary_constants && s.pedantic)
    cpp_report_pedantic_at(pfile, WARN_NONE, location, 0,
                           s.cplusplus ? "binary constants are a C++1y feature or OCRA extension"
                                       : "binary constants are a OCRA extension");
  // The radix bits let cpp_numeral_value choose the base and step over the prefix without parsing
  // it again.
  result |= radix == 10   ? CPP_N_DECIMAL
            : radix == 16 ? CPP_N_HEX
            : radix == 2  ? CPP_N_BINARY
                          : CPP_N_OCTAL;
  return result;
}

// Converts an integer constant, with type as returned by cpp_classify_numeral, which has already
// checked the digits. The value is reduced to the target precision and split into two 64-bit
// halves.
cpp_int_value cpp_numeral_value(cpp_preprocessor *pfile, const cpp_lexeme *lexeme, unsigned type) {
  const unsigned char *p = lexeme->val.text.text;
  const unsigned char *limit = p + lexeme->val.text.length;
  cpp_int_value result{};
  result.unsignedp = (type & CPP_N_UNSIGNED) != 0;
  if (lexeme->val.text.length == 1) {
    result.low = unsigned(p[0] - '0');
    return result;
  }
  unsigned base = 10;
  switch (type & CPP_N_RADIX) {
    case CPP_N_OCTAL:
      base = 8;
      p++;
      break;
    case CPP_N_HEX:
      base = 16;
      p += 2;
      break;
    case CPP_N_BINARY:
      base = 2;
      p += 2;
      break;
    default:
      break;
  }
  size_t precision = precision_of(pfile);
  wide max = mask_of(precision);
  wide value = 0;
  bool overflow = false;
  for (; p < limit; p++) {
    if (*p == '\'' && pfile->settings.digit_separators) continue;
    unsigned d = digit_value(*p);
    if (d >= base) break;
    // Equivalent to value * base + d > max, but without computing a product that might wrap. At 8
    // bits 25 followed by 6 gives 25 > 249 / 10 = 24, an overflow; followed by 5 it gives 25 > 25,
    // so 255 fits.
    if (value > (max - d) / base) overflow = true;
    value = (value * base + d) & max;
  }
  // An overflowing constant keeps its wrapped value. One that fits but sets the sign bit becomes
  // unsigned: at 8 bits, 200. Only decimal constants get a message for that; other bases change
  // silently, and traditional mode in directives leaves the value signed.
  if (overflow && !(type & CPP_N_USERDEF))
    cpp_report_pedantic(pfile, WARN_NONE, "integer constant is too large for its type");
  else if (!result.unsignedp && ((value >> (precision - 1)) & 1) &&
           !(pfile->settings.traditional && pfile->state.in_directive)) {
    if (base == 10) {
      if (pfile->settings.c99)
        cpp_report_pedantic(pfile, WARN_NONE, "integer constant is so large that it is unsigned");
      else
        cpp_report(pfile, LEVEL_WARNING, "integer constant is so large that it is unsigned");
    }
    result.unsignedp = true;
  }
  result.low = uint64_t(value);
  result.high = uint64_t(value >> 64);
  result.overflow = overflow;
  return result;
}

// Widens a signed value of the given precision to the full 128 bits; unsigned values are returned
// as they are. Bits above the precision are not cleared when the sign bit is 0, so the caller must
// pass a value already reduced to that precision.
cpp_int_value cpp_sign_extend_value(cpp_int_value value, size_t precision) {
  if (value.unsignedp || precision >= 128 || precision == 0) return value;
  wide v = (wide(value.high) << 64) | value.low;
  // At precision 8, 0x80 gets the higher bits set, giving low = 0xFFFFFFFFFFFFFF80 and high all
  // ones, which is -128 across both halves.
  if ((v >> (precision - 1)) & 1) v |= ~mask_of(precision);
  value.low = uint64_t(v);
  value.high = uint64_t(v >> 64);
  return value;
}
