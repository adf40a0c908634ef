// Contexts, status text, rounding and the arithmetic operations.  Operands
// are exact digit strings; each operation computes its exact result (or, for
// division and power, enough digits plus a sticky bit) and rounds it once.
#include "platform/decnumber/decnumber.h"
#include "platform/decnumber/internal.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace decnumber {

namespace {

// ---- exact unsigned digit strings -------------------------------------

void strip_leading_zeros(std::string &digits) {
  // All-zero and empty strings both become "0", so zero has one spelling. The magnitude helpers
  // below rely on this form: they compare by length and test for zero with == "0".
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos)
    digits = "0";
  else if (first > 0)
    digits.erase(0, first);
}

// Returns -1, 0 or 1. Both strings must be free of leading zeros, because the longer one is taken
// as larger: "10" beats "9" by length alone. At equal length, character order is numeric order.
int compare_magnitude(const std::string &a, const std::string &b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string add_magnitude(const std::string &a, const std::string &b) {
  // One digit more than the longer operand leaves room for the last carry: 999 + 1 fills all four
  // places. When there is no carry, the spare zero is stripped at the end.
  std::string sum(std::max(a.size(), b.size()) + 1, '0');
  int carry = 0;
  for (std::size_t i = 0; i < sum.size(); ++i) {
    int d = carry;
    if (i < a.size()) d += a[a.size() - 1 - i] - '0';
    if (i < b.size()) d += b[b.size() - 1 - i] - '0';
    sum[sum.size() - 1 - i] = static_cast<char>('0' + d % 10);
    carry = d / 10;
  }
  strip_leading_zeros(sum);
  return sum;
}

// a - b, for a >= b.
std::string subtract_magnitude(const std::string &a, const std::string &b) {
  // If a were below b, the final borrow would be lost and the digits would be wrong, so callers
  // compare first or know the order. For 1000 - 1 the borrow runs through every place, giving
  // 0999, which is stripped to 999.
  std::string diff = a;
  int borrow = 0;
  for (std::size_t i = 0; i < diff.size(); ++i) {
    int d = diff[diff.size() - 1 - i] - '0' - borrow;
    if (i < b.size()) d -= b[b.size() - 1 - i] - '0';
    borrow = d < 0;
    if (d < 0) d += 10;
    diff[diff.size() - 1 - i] = static_cast<char>('0' + d);
  }
  strip_leading_zeros(diff);
  return diff;
}

// Digit strings as base-10^9 limbs, least significant first, for products.
std::vector<std::uint32_t> limbs_of(const std::string &digits) {
  std::vector<std::uint32_t> limbs;
  for (std::size_t end = digits.size(); end > 0;) {
    // Chunks are cut from the right so that limb boundaries fall on powers of 10^9. "12345678901"
    // becomes the limbs 345678901 and 12.
    std::size_t begin = end >= 9 ? end - 9 : 0;
    std::uint32_t limb = 0;
    for (std::size_t i = begin; i < end; ++i)
      limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
    limbs.push_back(limb);
    end = begin;
  }
  return limbs;
}

// Schoolbook multiplication on base-10^9 limbs, converted back to digits at the end. The result
// has no leading zeros, even when a factor is zero.
std::string multiply_magnitude(const std::string &a, const std::string &b) {
  constexpr std::uint64_t base = 1000000000;
  std::vector<std::uint32_t> x = limbs_of(a);
  std::vector<std::uint32_t> y = limbs_of(b);
  std::vector<std::uint32_t> product(x.size() + y.size(), 0);
  for (std::size_t i = 0; i < x.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < y.size(); ++j) {
      // The sum cannot overflow 64 bits: with B = 10^9 the largest value is (B-1) + (B-1)^2 +
      // (B-1) = B^2 - 1, just under 10^18. The cast must widen x[i] before the multiplication.
      std::uint64_t cell = product[i + j] + static_cast<std::uint64_t>(x[i]) * y[j] + carry;
      product[i + j] = static_cast<std::uint32_t>(cell % base);
      carry = cell / base;
    }
    // Stores what the row carried out beyond y's top limb. It stays within the vector because the
    // product of x and y fits in x.size() + y.size() limbs.
    for (std::size_t k = i + y.size(); carry != 0; ++k) {
      std::uint64_t cell = product[k] + carry;
      product[k] = static_cast<std::uint32_t>(cell % base);
      carry = cell / base;
    }
  }
  std::string text;
  text.reserve(product.size() * 9);
  char limb[10];
  for (std::size_t k = product.size(); k-- > 0;) {
    // Every limb is padded to nine digits, since zeros inside the number count: limbs 5 and 12
    // must print as 000000005000000012. The buffer holds those nine digits and the terminator.
    std::snprintf(limb, sizeof limb, "%09u", static_cast<unsigned>(product[k]));
    text += limb;
  }
  strip_leading_zeros(text);
  return text;
}

// Quotient of a / b (b nonzero); `remainder_nonzero` tells whether it was exact.
std::string divide_magnitude(const std::string &a, const std::string &b, bool &remainder_nonzero) {
  std::string quotient;
  // With at most 17 divisor digits, rest stays below 10^17 before each step, so rest * 10 + 9 is
  // below 10^18 and fits in 64 bits.
  if (b.size() <= 17) {
    // Short divisors: plain long division in machine words.
    const std::uint64_t divisor = std::stoull(b);
    std::uint64_t rest = 0;
    for (char digit : a) {
      rest = rest * 10 + static_cast<std::uint64_t>(digit - '0');
      quotient.push_back(static_cast<char>('0' + rest / divisor));
      rest %= divisor;
    }
    strip_leading_zeros(quotient);
    remainder_nonzero = rest != 0;
    return quotient;
  }
  // Long division for longer divisors, one dividend digit at a time. The running remainder is kept
  // without leading zeros, because compare_magnitude needs that; hence a "0" is replaced by the
  // next digit and not extended.
  std::string rest = "0";
  for (char digit : a) {
    if (rest == "0")
      rest.assign(1, digit);
    else
      rest.push_back(digit);
    int q = 0;
    // The remainder was below b before the digit was added, so it is now below 10 * b and at most
    // nine subtractions are needed. That keeps q a single digit.
    while (compare_magnitude(rest, b) >= 0) {
      rest = subtract_magnitude(rest, b);
      ++q;
    }
    quotient.push_back(static_cast<char>('0' + q));
  }
  strip_leading_zeros(quotient);
  remainder_nonzero = rest != "0";
  return quotient;
}

// ---- exact signed values used inside the operations -------------------

struct exact {
  // The value is coefficient * 10^exponent, with the sign held apart. The coefficient may be
  // longer than the context's precision, and the 64-bit exponent leaves room for intermediate
  // results outside the context's range.
  bool negative = false;
  std::string coefficient = "0";
  std::int64_t exponent = 0;
};

// Drops the kind, so it is meaningful only for finite numbers; callers deal with NaN and infinity
// first.
exact exact_of(const decimal_number &n) { return {n.negative, n.coefficient, n.exponent}; }

// The power of ten of the leading digit: 125 * 10^-2 gives -2 + 3 - 1 = 0, as the value is 1.25.
// Meaningful for a nonzero coefficient without leading zeros.
std::int64_t adjusted(const exact &v) {
  return v.exponent + static_cast<std::int64_t>(v.coefficient.size()) - 1;
}

// Rounds to `digits` significant digits (no exponent limits), half to even,
// noting in `inexact` whether anything nonzero was dropped.  Keeps the
// intermediate values of a power short.
void round_to_digits(exact &v, std::int64_t digits, bool &inexact) {
  // Rounding "1235" to three digits keeps 123; the dropped digit is exactly 5 with nothing after
  // it, and 3 is odd, so the result is 124 with the exponent raised by one. `inexact` is only ever
  // set here, so one flag can gather the losses of several calls.
  std::int64_t drop = static_cast<std::int64_t>(v.coefficient.size()) - digits;
  if (drop <= 0) return;
  std::string kept = v.coefficient.substr(0, v.coefficient.size() - drop);
  char round_digit = v.coefficient[kept.size()];
  bool rest = v.coefficient.find_first_not_of('0', kept.size() + 1) != std::string::npos;
  if (round_digit != '0' || rest) inexact = true;
  if (round_digit > '5' || (round_digit == '5' && (rest || (kept.back() - '0') % 2 == 1)))
    kept = add_magnitude(kept, "1");
  v.exponent += drop;
  // A carry can lengthen the result, as 999 becomes 1000. The digit removed is then a zero, so
  // nothing more is lost.
  if (static_cast<std::int64_t>(kept.size()) > digits) {
    kept.pop_back();
    ++v.exponent;
  }
  v.coefficient = kept;
}

decimal_number infinity(bool negative) {
  decimal_number n;
  n.kind = decimal_kind::infinity;
  n.negative = negative;
  return n;
}

// Records the condition and yields the NaN in one step, so callers can return the result directly.
decimal_number invalid(decimal_context &context, std::uint32_t condition) {
  context.status |= condition;
  return detail::quiet_nan();
}

// The NaN an operation with a NaN operand gives: the first signaling NaN
// (made quiet, with decimal_invalid_operation), else the first quiet NaN.
std::optional<decimal_number> propagate_nan(const decimal_number &x, const decimal_number &y,
                                            decimal_context &context) {
  // Both operands are searched for a signaling NaN before either is checked for a quiet one, so a
  // signaling y wins over a quiet x. Only the kind is changed on the copy; its other fields stay
  // as they were.
  for (const decimal_number *n : {&x, &y})
    if (n->kind == decimal_kind::signaling_nan) {
      context.status |= decimal_invalid_operation;
      decimal_number q = *n;
      q.kind = decimal_kind::quiet_nan;
      return q;
    }
  // A quiet NaN passes through without touching the status.
  for (const decimal_number *n : {&x, &y})
    if (n->kind == decimal_kind::quiet_nan) return *n;
  return std::nullopt;
}

// x + y for finite operands, `y_negative` giving y's sign (so that
// subtraction is addition of the negation).
decimal_number add_finite(const decimal_number &x, const decimal_number &y, bool y_negative,
                          decimal_context &context) {
  exact a = exact_of(x);
  exact b = exact_of(y);
  b.negative = y_negative;
  const std::int64_t digits = context.digits;
  // The sum of two zeros is negative only if both are, using y's effective sign: (-0) - (+0) gives
  // -0, while 0 - 0 gives +0. The smaller exponent is kept.
  if (a.coefficient == "0" && b.coefficient == "0") {
    bool negative = a.negative && b.negative;
    return detail::finish(negative, "0", std::min(a.exponent, b.exponent), false, context);
  }
  // A zero operand contributes only its exponent; padding the other
  // operand past the precision would add nothing but zeros.
  if (a.coefficient == "0" || b.coefficient == "0") {
    exact &nonzero = a.coefficient == "0" ? b : a;
    const exact &zero = a.coefficient == "0" ? a : b;
    // For 1.5 + 0E-10 at 7 digits, the coefficient 15 has room for five zeros, so the target is
    // max(-10, -1 - 5) = -6 and the result is 1.500000. Without the limit, a distant zero exponent
    // would build a huge string.
    std::int64_t room =
        std::max<std::int64_t>(0, digits - static_cast<std::int64_t>(nonzero.coefficient.size()));
    std::int64_t target =
        std::max(std::min(zero.exponent, nonzero.exponent), nonzero.exponent - room);
    nonzero.coefficient.append(static_cast<std::size_t>(nonzero.exponent - target), '0');
    nonzero.exponent = target;
    return detail::finish(nonzero.negative, nonzero.coefficient, nonzero.exponent, false, context);
  }
  // Signs move with the values, so the swap does not alter the sum. From here a.exponent >=
  // b.exponent, which keeps the padding count below from being negative.
  if (a.exponent < b.exponent) std::swap(a, b);
  // b is far below a's rounding position: it only decides the rounding, so
  // a single digit one place below both stands for it.
  std::int64_t floor_position = std::min(a.exponent, adjusted(a) - digits - 2) - 1;
  // For 1 + 1E-20 at 7 digits the floor is min(0, 0 - 7 - 2) - 1 = -10, so b becomes 1E-10. The
  // sum 1.0000000001 rounds as the true one does, and a is padded by 10 zeros instead of 20. b is
  // nonzero here and keeps its sign, so subtraction also leans the right way.
  if (adjusted(b) < floor_position) {
    b.coefficient = "1";
    b.exponent = floor_position;
  }
  a.coefficient.append(static_cast<std::size_t>(a.exponent - b.exponent), '0');
  a.exponent = b.exponent;
  if (a.negative == b.negative)
    return detail::finish(a.negative, add_magnitude(a.coefficient, b.coefficient), a.exponent,
                          false, context);
  // With opposite signs the smaller magnitude is taken from the larger, as subtract_magnitude
  // requires, and the larger one supplies the sign. Exact cancellation gives +0 at the common
  // exponent: 1.50 - 1.5 is 0.00.
  int order = compare_magnitude(a.coefficient, b.coefficient);
  if (order == 0) return detail::finish(false, "0", a.exponent, false, context);
  if (order > 0)
    return detail::finish(a.negative, subtract_magnitude(a.coefficient, b.coefficient), a.exponent,
                          false, context);
  return detail::finish(b.negative, subtract_magnitude(b.coefficient, a.coefficient), a.exponent,
                        false, context);
}

// Settles everything that is not a finite sum. The context is checked before its limits are used,
// and NaNs come before the infinity tests so that a NaN operand decides the result.
decimal_number add_signed(const decimal_number &x, const decimal_number &y, bool y_negative,
                          decimal_context &context) {
  if (!detail::context_valid(context)) return detail::quiet_nan();
  if (auto nan = propagate_nan(x, y, context)) return *nan;
  bool x_inf = x.kind == decimal_kind::infinity;
  bool y_inf = y.kind == decimal_kind::infinity;
  // Signs are compared using y_negative, so Infinity - Infinity is invalid while Infinity -
  // (-Infinity) is Infinity.
  if (x_inf && y_inf && x.negative != y_negative)
    return invalid(context, decimal_invalid_operation);
  if (x_inf) return infinity(x.negative);
  if (y_inf) return infinity(y_negative);
  return add_finite(x, y, y_negative, context);
}

// Quotient of finite a / b (b nonzero) to `digits` digits plus a guard
// digit and a sticky bit, as an unrounded exact value.  An exact quotient
// keeps the exponent closest to the ideal a.exponent - b.exponent.
exact divide_exact(const exact &a, const exact &b, std::int64_t digits, bool &sticky) {
  // The zeros make the dividend at least digits + 2 places longer than the divisor, so the
  // quotient has at least digits + 2 digits. For 1 / 3 at 7 digits, shift is 9 and 1000000000 / 3
  // gives 333333333 with the sticky bit set.
  std::int64_t shift =
      std::max<std::int64_t>(0, digits + 2 + static_cast<std::int64_t>(b.coefficient.size()) -
                                    static_cast<std::int64_t>(a.coefficient.size()));
  std::string dividend = a.coefficient + std::string(static_cast<std::size_t>(shift), '0');
  exact q;
  q.negative = a.negative != b.negative;
  q.coefficient = divide_magnitude(dividend, b.coefficient, sticky);
  q.exponent = a.exponent - b.exponent - shift;
  // For 1 / 4 at 7 digits the quotient is 250000000E-9; trailing zeros are removed until 25E-2.
  // For 6 / 2 removal stops at 3E0, because the ideal exponent is reached. An inexact quotient is
  // left at full length.
  std::int64_t ideal = a.exponent - b.exponent;
  if (!sticky)
    while (q.exponent < ideal && q.coefficient.size() > 1 && q.coefficient.back() == '0') {
      q.coefficient.pop_back();
      ++q.exponent;
    }
  return q;
}

// Whether a finite number is an integer; its value in `value` when it has
// at most nine digits.
bool integral_exponent(const decimal_number &y, std::int64_t &value, bool &fits) {
  std::string digits = y.coefficient;
  std::int64_t exponent = y.exponent;
  // Moves the decimal point out of the coefficient by removing trailing zeros: 2.00 becomes 2,
  // while 2.50 stops at the 5 and is not an integer.
  while (exponent < 0) {
    // A last digit other than zero still below the point, as in 0.5, means a fraction. A zero is
    // an integer whatever its exponent, so the exponent is simply cleared.
    if (digits.size() <= 1) {
      if (digits != "0") return false;
      exponent = 0;
      break;
    }
    if (digits.back() != '0') return false;
    digits.pop_back();
    ++exponent;
  }
  // A true return with `fits` false means an integer too large to use, such as 1E+9 with 1 + 9 =
  // 10 digits. `value` is then left alone, so callers must test `fits` before reading it.
  fits = digits == "0" || static_cast<std::int64_t>(digits.size()) + exponent <= 9;
  if (!fits) return true;
  value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  for (std::int64_t i = 0; i < exponent; ++i) value *= 10;
  if (y.negative) value = -value;
  return true;
}

decimal_number power_integral(const decimal_number &x, std::int64_t n, decimal_context &context) {
  // Tested before the infinity case, so Infinity to the power 0 is 1. Zero to the power 0 is
  // invalid.
  if (n == 0) {
    if (x.is_zero()) return invalid(context, decimal_invalid_operation);
    return detail::finish(false, "1", 0, false, context);
  }
  bool odd = (n % 2) != 0;
  bool negative = x.negative && odd;
  // The caller passes at most nine digits, so negating n cannot overflow. The sign of n is applied
  // at the end as a reciprocal.
  std::uint64_t m = static_cast<std::uint64_t>(n < 0 ? -n : n);
  if (x.kind == decimal_kind::infinity)
    return n > 0 ? infinity(negative) : detail::finish(negative, "0", 0, false, context);
  // Zero to a negative power is a division by zero and gives a signed infinity; only an odd power
  // of a negative zero keeps the minus sign.
  if (x.is_zero()) {
    if (n < 0) {
      context.status |= decimal_division_by_zero;
      return infinity(negative);
    }
    return detail::finish(negative, "0", 0, false, context);
  }
  // Nine digits of exponent lose at most ~2 * 30 half-units in the last
  // place across the squarings; this many guard digits absorb that.
  const std::int64_t working = context.digits + 12;
  bool inexact = false;
  exact base = exact_of(x);
  base.negative = false;
  exact result{false, "1", 0};
  while (true) {
    // Binary exponentiation: for n = 5 (binary 101) the result takes x, skips x^2, then takes x^4.
    // Both running values are cut back to `working` digits after each product, or their lengths
    // would double with every squaring.
    if (m & 1) {
      result.coefficient = multiply_magnitude(result.coefficient, base.coefficient);
      result.exponent += base.exponent;
      round_to_digits(result, working, inexact);
    }
    m >>= 1;
    // Leaving before the squaring avoids computing a power of the base that no remaining bit uses.
    if (m == 0) break;
    base.coefficient = multiply_magnitude(base.coefficient, base.coefficient);
    base.exponent *= 2;
    round_to_digits(base, working, inexact);
  }
  bool sticky = inexact;
  // The positive power is inverted: 2^-2 becomes 1 / 4, or 0.25, with no sticky bit. Any loss from
  // the multiplications or the division reaches finish through `sticky`, so the result is marked
  // inexact.
  if (n < 0) {
    bool remainder = false;
    result = divide_exact(exact{false, "1", 0}, result, working, remainder);
    sticky = sticky || remainder;
  }
  return detail::finish(negative, result.coefficient, result.exponent, sticky, context);
}

// ---- fixed-point numbers for logarithms and exponentials --------------

// A signed value scaled by 10^w, for one working width w.
struct fixed {
  // At width 3, 1.5 is stored as "1500". The width is not stored, so values combined in one
  // expression must have been built with the same w.
  bool negative = false;
  std::string magnitude = "0";
};

// Needs no scaling because both operands share a width. A zero result is forced to be
// non-negative, so later tests of `negative` see a minus sign only on nonzero values.
fixed fixed_add(const fixed &a, const fixed &b) {
  fixed r;
  if (a.negative == b.negative) {
    r.magnitude = add_magnitude(a.magnitude, b.magnitude);
    r.negative = a.negative;
  } else if (compare_magnitude(a.magnitude, b.magnitude) >= 0) {
    r.magnitude = subtract_magnitude(a.magnitude, b.magnitude);
    r.negative = a.negative;
  } else {
    r.magnitude = subtract_magnitude(b.magnitude, a.magnitude);
    r.negative = b.negative;
  }
  if (r.magnitude == "0") r.negative = false;
  return r;
}

// The product truncated to the width.
fixed fixed_multiply(const fixed &a, const fixed &b, std::int64_t w) {
  // The raw product is scaled by 10^(2w), so its last w digits are dropped. At width 3, 1500 *
  // 2000 = 3000000 becomes 3000, that is 3. A product of w digits or fewer is below one unit and
  // becomes zero, which is what ends the series loops.
  std::string product = multiply_magnitude(a.magnitude, b.magnitude);
  fixed r;
  r.magnitude =
      static_cast<std::int64_t>(product.size()) <= w ? "0" : product.substr(0, product.size() - w);
  r.negative = r.magnitude != "0" && a.negative != b.negative;
  return r;
}

// The scale would cancel in the division, so w zeros are appended first: at width 3, 1000000 /
// 3000 = 333 stands for 1 / 3. The result is truncated toward zero, and b must be nonzero.
fixed fixed_divide(const fixed &a, const fixed &b, std::int64_t w) {
  bool unused = false;
  fixed r;
  r.magnitude = divide_magnitude(a.magnitude + std::string(static_cast<std::size_t>(w), '0'),
                                 b.magnitude, unused);
  r.negative = r.magnitude != "0" && a.negative != b.negative;
  return r;
}

// The divisor is a plain integer, not a scaled value, so the quotient keeps a's scale and no zeros
// are appended. n must be nonzero.
fixed fixed_divide_small(const fixed &a, std::uint64_t n) {
  bool unused = false;
  fixed r;
  r.magnitude = divide_magnitude(a.magnitude, std::to_string(n), unused);
  r.negative = r.magnitude != "0" && a.negative;
  return r;
}

// coefficient * 10^exponent at width w (digits below 10^-w dropped).
fixed fixed_of(const std::string &coefficient, std::int64_t exponent, bool negative,
               std::int64_t w) {
  fixed r;
  // At width 3, 125 * 10^-2 gets one zero and becomes 1250, while 12345 * 10^-5 loses two digits
  // and becomes 123. If the shift drops the whole coefficient, the default "0" remains.
  std::int64_t shift = exponent + w;
  if (shift >= 0)
    r.magnitude = coefficient + std::string(static_cast<std::size_t>(shift), '0');
  else if (-shift < static_cast<std::int64_t>(coefficient.size()))
    r.magnitude = coefficient.substr(0, coefficient.size() - static_cast<std::size_t>(-shift));
  strip_leading_zeros(r.magnitude);
  r.negative = negative && r.magnitude != "0";
  return r;
}

// ln z for z in [1, 2]: 2 * atanh((z - 1) / (z + 1)), whose argument is at
// most 1/3, so each term gains about a digit.
fixed log_near_one(const fixed &z, std::int64_t w) {
  // Sums s + s^3/3 + s^5/5 + ... and doubles it, stopping when truncation brings the power of s to
  // zero. For z = 2, s is 1/3 and the first terms 0.33333 + 0.01235 + 0.00082 double to 0.6930.
  // For z = 1, s is zero and the loop does not run.
  fixed one = fixed_of("1", 0, false, w);
  fixed s = fixed_divide(fixed_add(z, fixed{true, one.magnitude}), fixed_add(z, one), w);
  fixed s2 = fixed_multiply(s, s, w);
  fixed sum = s;
  fixed power = s;
  for (std::uint64_t k = 3; power.magnitude != "0"; k += 2) {
    power = fixed_multiply(power, s2, w);
    sum = fixed_add(sum, fixed_divide_small(power, k));
  }
  return fixed_add(sum, sum);
}

// x^y for non-integral y and finite positive x: exp(y * ln x) in fixed
// point, wide enough that the rounding at the end is the only one that
// matters.  x = m * 10^k with m in [1, 10) gives ln x = ln m + k ln 10.
decimal_number power_by_logarithm(const decimal_number &x, const decimal_number &y,
                                  decimal_context &context) {
  // Only the spelling 1 with exponent 0 returns an exact 1. A value such as 1.00 goes on to a zero
  // logarithm below and returns an inexact 1.
  if (x.coefficient == "1" && x.exponent == 0) return detail::finish(false, "1", 0, false, context);
  // |ln x| is at least about 10^-(digits of x) for x other than 1.
  const std::int64_t w = context.digits + 45 + static_cast<std::int64_t>(x.coefficient.size());
  const std::int64_t k = adjusted(exact_of(x));
  fixed ln2 = log_near_one(fixed_of("2", 0, false, w), w);
  // Uses 10 = 2^3 * 1.25, because log_near_one takes arguments from 1 to 2 only.
  fixed ln10 = fixed_add(fixed_add(fixed_add(ln2, ln2), ln2),
                         log_near_one(fixed_of("125", -2, false, w), w));
  // Places the point after the first digit: 250 gives m = 2.50, and k, computed above, is 2.
  fixed m = fixed_of(x.coefficient, 1 - static_cast<std::int64_t>(x.coefficient.size()), false, w);
  fixed two = fixed_of("2", 0, false, w);
  fixed ln_x = fixed_of("0", 0, false, w);
  // Brings m into log_near_one's range, adding ln 2 for each halving. For m = 7 the steps are 3.5
  // and 1.75. As m is below 10, three halvings are enough.
  while (compare_magnitude(m.magnitude, two.magnitude) > 0) {
    m = fixed_divide_small(m, 2);
    ln_x = fixed_add(ln_x, ln2);
  }
  ln_x = fixed_add(ln_x, log_near_one(m, w));
  // k is a plain integer, so the product keeps the width of ln10. For k = 0 the product is zero,
  // and its sign is cleared on the next line.
  fixed k_ln10{k < 0, multiply_magnitude(ln10.magnitude, std::to_string(k < 0 ? -k : k))};
  if (k_ln10.magnitude == "0") k_ln10.negative = false;
  ln_x = fixed_add(ln_x, k_ln10);
  if (ln_x.magnitude == "0") return detail::finish(false, "1", 0, true, context);
  // |y ln x| of a million or more is far outside every format's range.
  const std::int64_t magnitude_of_log = static_cast<std::int64_t>(ln_x.magnitude.size()) - w;
  if (adjusted(exact_of(y)) + magnitude_of_log > 6) {
    // Equal signs make y ln x positive, so the power is huge; otherwise it is close to zero. The
    // exponents of plus and minus 4000000000 lie outside what context_valid admits, so finish
    // reports the overflow or underflow.
    if (y.negative == ln_x.negative) return detail::finish(false, "1", 4000000000, false, context);
    return detail::finish(false, "1", -4000000000, true, context);
  }
  fixed t = fixed_multiply(fixed_of(y.coefficient, y.exponent, y.negative, w), ln_x, w);
  // t = decade * ln 10 + r with r in [0, ln 10): x^y = e^r * 10^decade.
  fixed quotient = fixed_divide(t, ln10, w);
  std::int64_t whole = 0;
  if (static_cast<std::int64_t>(quotient.magnitude.size()) > w)
    whole = std::stoll(quotient.magnitude.substr(0, quotient.magnitude.size() - w));
  bool fraction = quotient.magnitude.find_first_not_of(
                      '0', quotient.magnitude.size() > static_cast<std::size_t>(w)
                               ? quotient.magnitude.size() - w
                               : 0) != std::string::npos;
  // This is a floor, not a truncation, so that r is not negative: a quotient of -2.3 gives whole =
  // 2 with a fraction, so the decade is -3 and r is 0.7 * ln 10.
  std::int64_t decade = quotient.negative ? -whole - (fraction ? 1 : 0) : whole;
  fixed r = fixed_add(
      t, fixed{decade > 0,
               multiply_magnitude(ln10.magnitude, std::to_string(decade < 0 ? -decade : decade))});
  // Truncation can hide a tiny fraction: a quotient just below -2 may come out as exactly -2,
  // leaving r slightly negative. Such a residue counts as zero.
  if (r.negative) r = fixed_of("0", 0, false, w);
  // The exponential series, with each term made from the last by multiplying by r / n. As r is
  // below ln 10 the terms soon shrink, and the loop ends when truncation makes one zero.
  fixed sum = fixed_of("1", 0, false, w);
  fixed term = sum;
  for (std::uint64_t n = 1; term.magnitude != "0"; ++n) {
    term = fixed_divide_small(fixed_multiply(term, r, w), n);
    sum = fixed_add(sum, term);
  }
  // sum is scaled by 10^w, hence the exponent decade - w. The sticky bit is set because the series
  // is cut off, so even 4^0.5 is reported as inexact.
  return detail::finish(false, sum.magnitude, decade - w, true, context);
}

}  // namespace

namespace detail {

decimal_number quiet_nan() {
  decimal_number n;
  n.kind = decimal_kind::quiet_nan;
  return n;
}

bool context_valid(decimal_context &context) {
  // These bounds keep the lowest exponent that finish can store near -1001000000, within 32 bits.
  // They also guarantee etiny <= etop there, which std::clamp requires.
  bool ok = context.digits >= 1 && context.digits <= 999999 && context.emax >= 0 &&
            context.emax <= 999999999 && context.emin <= 0 && context.emin >= -999999999;
  if (!ok) context.status |= decimal_invalid_context;
  return ok;
}

// The common end of the operations: rounds half to even, applies the exponent limits and adds to
// the status flags without clearing old ones. `sticky` means that something nonzero lies below the
// last digit given.
decimal_number finish(bool negative, std::string coefficient, std::int64_t exponent, bool sticky,
                      decimal_context &context) {
  strip_leading_zeros(coefficient);
  const std::int64_t digits = context.digits;
  // etiny is the exponent of the last digit of the smallest subnormal, and etop the largest
  // exponent allowed in the result. For decimal64 limits etiny is -383 - 15 = -398; with clamp
  // set, etop is 384 - 15 = 369.
  const std::int64_t etiny = static_cast<std::int64_t>(context.emin) - (digits - 1);
  const std::int64_t etop = context.clamp ? context.emax - (digits - 1) : context.emax;
  decimal_number out;
  out.negative = negative;
  auto clamp_exponent = [&](std::int64_t e) {
    std::int64_t c = std::clamp(e, etiny, etop);
    if (c != e) context.status |= decimal_clamped;
    return static_cast<std::int32_t>(c);
  };
  // An exact zero needs no rounding, only an exponent in range. A zero with the sticky bit is a
  // tiny nonzero value and must go through the rounding below.
  if (coefficient == "0" && !sticky) {
    out.exponent = clamp_exponent(exponent);
    return out;
  }
  // The larger of two needs: too many digits, or digits below etiny. It is a lambda because the
  // padding loop changes both the coefficient and the exponent between calls.
  auto to_drop = [&] {
    return std::max(static_cast<std::int64_t>(coefficient.size()) - digits, etiny - exponent);
  };
  // Digits below a sticky bit must be dropped by the rounding for it to count.
  while (sticky && to_drop() <= 0) {
    // At 7 digits, a sticky 1E0 grows to 10000000E-7; one digit must then be dropped, and the
    // rounding sees the sticky bit.
    coefficient.push_back('0');
    --exponent;
  }
  // Decided before rounding, so a value just below 10^emin counts as subnormal even if it rounds
  // up to 10^emin.
  const bool tiny = exponent + static_cast<std::int64_t>(coefficient.size()) - 1 < context.emin;
  bool inexact = sticky;
  std::int64_t drop = to_drop();
  if (drop > 0) {
    context.status |= decimal_rounded;
    const std::int64_t length = static_cast<std::int64_t>(coefficient.size());
    std::string kept;
    char round_digit = '0';
    bool rest = sticky;
    // If drop equals the length, nothing is kept but the first digit still rounds: 6 goes up to 1,
    // while an exact 5 goes to the even 0. If drop is larger, even the round digit is a zero above
    // the coefficient, so the value rounds to zero.
    if (drop <= length) {
      kept = coefficient.substr(0, static_cast<std::size_t>(length - drop));
      round_digit = coefficient[kept.size()];
      rest = rest || coefficient.find_first_not_of('0', kept.size() + 1) != std::string::npos;
    } else {
      rest = rest || coefficient != "0";
    }
    if (round_digit != '0' || rest) inexact = true;
    if (kept.empty()) kept = "0";
    if (round_digit > '5' || (round_digit == '5' && (rest || (kept.back() - '0') % 2 == 1)))
      kept = add_magnitude(kept, "1");
    exponent += drop;
    // 9999999 rounding up gives 10000000, one digit too long at precision 7; removing its last
    // zero and raising the exponent keeps the value.
    if (static_cast<std::int64_t>(kept.size()) > digits) {
      kept.pop_back();
      ++exponent;
    }
    coefficient = kept;
  }
  if (inexact) context.status |= decimal_inexact;
  if (coefficient == "0") {
    // Rounded away entirely.
    context.status |= decimal_underflow | decimal_subnormal | decimal_clamped;
    out.exponent = static_cast<std::int32_t>(etiny);
    return out;
  }
  // Checked after rounding, because a carry can lift a value of all nines past emax.
  if (exponent + static_cast<std::int64_t>(coefficient.size()) - 1 > context.emax) {
    context.status |= decimal_overflow | decimal_inexact | decimal_rounded;
    return infinity(negative);
  }
  // An exact subnormal result sets only the subnormal flag; underflow also needs lost digits.
  if (tiny) {
    context.status |= decimal_subnormal;
    if (inexact) context.status |= decimal_underflow;
  }
  // Reached only with clamp set, since otherwise etop is emax and the overflow test has already
  // returned. For decimal64, 1E+384 gets 15 zeros and becomes a 16-digit coefficient with exponent
  // 369, so the value is unchanged and still fits the precision.
  if (exponent > etop) {
    coefficient.append(static_cast<std::size_t>(exponent - etop), '0');
    exponent = etop;
    context.status |= decimal_clamped;
  }
  out.coefficient = std::move(coefficient);
  out.exponent = static_cast<std::int32_t>(exponent);
  return out;
}

}  // namespace detail

std::optional<decimal_format> decimal_format_for_length(std::size_t bytes) {
  switch (bytes) {
    case 4:
      return decimal_format::decimal32;
    case 8:
      return decimal_format::decimal64;
    case 16:
      return decimal_format::decimal128;
    default:
      return std::nullopt;
  }
}

// The inverse of decimal_format_for_length for the three formats.
std::size_t decimal_format_length(decimal_format format) {
  switch (format) {
    case decimal_format::decimal32:
      return 4;
    case decimal_format::decimal64:
      return 8;
    case decimal_format::decimal128:
      break;
  }
  return 16;
}

decimal_context decimal_context_for(decimal_format format) {
  decimal_context c;
  switch (format) {
    case decimal_format::decimal32:
      c.digits = 7;
      c.emax = 96;
      break;
    case decimal_format::decimal64:
      c.digits = 16;
      c.emax = 384;
      break;
    case decimal_format::decimal128:
      c.digits = 34;
      c.emax = 6144;
      break;
  }
  // Gives -95, -383 and -6143 for the three formats.
  c.emin = 1 - c.emax;
  return c;
}

const char *decimal_status_text(std::uint32_t status) {
  static constexpr struct {
    std::uint32_t bit;
    const char *text;
  } names[] = {
      {decimal_conversion_syntax, "Conversion syntax"},
      {decimal_division_by_zero, "Division by zero"},
      {decimal_division_impossible, "Division impossible"},
      {decimal_division_undefined, "Division undefined"},
      {decimal_insufficient_storage, "Insufficient storage"},
      {decimal_invalid_context, "Invalid context"},
      {decimal_invalid_operation, "Invalid operation"},
      {decimal_inexact, "Inexact"},
      {decimal_overflow, "Overflow"},
      {decimal_underflow, "Underflow"},
      {decimal_subnormal, "Subnormal"},
      {decimal_rounded, "Rounded"},
      {decimal_clamped, "Clamped"},
  };
  if (status == 0) return "No status";
  // Clearing the lowest set bit leaves something only if another bit is set: 6 & 5 is 4. Past this
  // point status has exactly one bit, so the table can be searched by equality. The returned text
  // is a string literal, which the caller must not free.
  if ((status & (status - 1)) != 0) return "Multiple status";
  for (const auto &n : names)
    if (n.bit == status) return n.text;
  return "Unknown status";
}

decimal_number decimal_from_int32(std::int32_t value) {
  decimal_number n;
  n.negative = value < 0;
  // Widened before negation, because the smallest 32-bit value has no positive counterpart in 32
  // bits; its magnitude here is 2147483648.
  std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
  n.coefficient = std::to_string(magnitude);
  return n;
}

decimal_number decimal_from_uint32(std::uint32_t value) {
  decimal_number n;
  n.coefficient = std::to_string(value);
  return n;
}

decimal_number decimal_add(const decimal_number &x, const decimal_number &y,
                           decimal_context &context) {
  return add_signed(x, y, y.negative, context);
}

decimal_number decimal_subtract(const decimal_number &x, const decimal_number &y,
                                decimal_context &context) {
  // Only the effective sign of y is flipped, not y itself, so a NaN operand comes back with its
  // own sign.
  return add_signed(x, y, !y.negative, context);
}

decimal_number decimal_multiply(const decimal_number &x, const decimal_number &y,
                                decimal_context &context) {
  if (!detail::context_valid(context)) return detail::quiet_nan();
  if (auto nan = propagate_nan(x, y, context)) return *nan;
  bool negative = x.negative != y.negative;
  bool x_inf = x.kind == decimal_kind::infinity;
  bool y_inf = y.kind == decimal_kind::infinity;
  if (x_inf || y_inf) {
    // Infinity times zero has no value and is invalid; times anything else it is an infinity with
    // the product's sign.
    if (x.is_zero() || y.is_zero()) return invalid(context, decimal_invalid_operation);
    return infinity(negative);
  }
  // The coefficients multiply exactly and finish does the only rounding. One exponent is widened
  // first so that their sum cannot overflow.
  return detail::finish(negative, multiply_magnitude(x.coefficient, y.coefficient),
                        static_cast<std::int64_t>(x.exponent) + y.exponent, false, context);
}

decimal_number decimal_divide(const decimal_number &x, const decimal_number &y,
                              decimal_context &context) {
  if (!detail::context_valid(context)) return detail::quiet_nan();
  if (auto nan = propagate_nan(x, y, context)) return *nan;
  bool negative = x.negative != y.negative;
  bool x_inf = x.kind == decimal_kind::infinity;
  bool y_inf = y.kind == decimal_kind::infinity;
  // Infinities are settled before zeros, so Infinity / 0 is an infinity without the
  // division-by-zero flag.
  if (x_inf && y_inf) return invalid(context, decimal_invalid_operation);
  if (x_inf) return infinity(negative);
  if (y_inf) {
    // Finite / Infinity: a zero at the smallest exponent.
    context.status |= decimal_clamped;
    decimal_number z;
    z.negative = negative;
    z.exponent = context.emin - (context.digits - 1);
    return z;
  }
  // 0 / 0 is reported as undefined and gives NaN, whereas 5 / 0 is a division by zero and gives a
  // signed infinity. This test also keeps a zero divisor from divide_exact.
  if (y.is_zero()) {
    if (x.is_zero()) return invalid(context, decimal_division_undefined);
    context.status |= decimal_division_by_zero;
    return infinity(negative);
  }
  // A zero dividend keeps the ideal exponent, the difference of the two, subject to finish's
  // limits.
  if (x.is_zero())
    return detail::finish(negative, "0", static_cast<std::int64_t>(x.exponent) - y.exponent, false,
                          context);
  bool sticky = false;
  exact q = divide_exact(exact_of(x), exact_of(y), context.digits, sticky);
  return detail::finish(negative, q.coefficient, q.exponent, sticky, context);
}

decimal_number decimal_power(const decimal_number &x, const decimal_number &y,
                             decimal_context &context) {
  if (!detail::context_valid(context)) return detail::quiet_nan();
  if (auto nan = propagate_nan(x, y, context)) return *nan;
  // An infinite y must be handled before integral_exponent, which reads only the coefficient and
  // exponent.
  if (y.kind == decimal_kind::infinity) {
    // |x| below 1 shrinks to zero, above 1 grows without bound.
    if (x.negative && !x.is_zero()) return invalid(context, decimal_invalid_operation);
    // `order` tells whether x is above (1), below (-1) or, after the comparison, equal to 1 (0).
    // Negative nonzero x has already returned, so x itself serves as |x|.
    int order = x.kind == decimal_kind::infinity ? 1 : (x.is_zero() ? -1 : 0);
    if (order == 0) {
      // The comparison gets a copy, so that it cannot change the caller's status. Its result is
      // the number -1, 0 or 1, read back through its text.
      decimal_context scratch = context;
      order = std::stoi(decimal_to_text(decimal_compare(x, decimal_from_int32(1), scratch)));
    }
    if (order == 0) {
      context.status |= decimal_inexact | decimal_rounded;
      return decimal_from_int32(1);
    }
    // Infinity arises when x is above 1 with y positive, or below 1 with y negative; the other two
    // pairings give zero.
    if ((order > 0) != y.negative) return infinity(false);
    return detail::finish(false, "0", 0, false, context);
  }
  std::int64_t n = 0;
  bool fits = true;
  // Integral exponents take the multiplication route, which allows a negative x and can give exact
  // results. One of ten or more digits is rejected as invalid.
  if (integral_exponent(y, n, fits)) {
    if (!fits) return invalid(context, decimal_invalid_operation);
    return power_integral(x, n, context);
  }
  // A negative base has no real power for a fractional exponent. Negative zero passes on to the
  // zero case.
  if (x.negative && !x.is_zero()) return invalid(context, decimal_invalid_operation);
  if (x.kind == decimal_kind::infinity) {
    return y.negative ? detail::finish(false, "0", 0, false, context) : infinity(false);
  }
  if (x.is_zero()) {
    return y.negative ? infinity(false) : detail::finish(false, "0", 0, false, context);
  }
  return power_by_logarithm(x, y, context);
}

decimal_number decimal_compare(const decimal_number &x, const decimal_number &y,
                               decimal_context &context) {
  // The result is a NaN or the number -1, 0 or 1. Nothing is rounded and the context's limits are
  // not used; only a signaling NaN changes the status.
  if (auto nan = propagate_nan(x, y, context)) return *nan;
  auto result = [](int order) { return decimal_from_int32(order); };
  bool x_inf = x.kind == decimal_kind::infinity;
  bool y_inf = y.kind == decimal_kind::infinity;
  if (x_inf || y_inf) {
    if (x_inf && y_inf && x.negative == y.negative) return result(0);
    if (x_inf) return result(x.negative ? -1 : 1);
    return result(y.negative ? 1 : -1);
  }
  bool x_zero = x.is_zero();
  bool y_zero = y.is_zero();
  // Zeros are equal whatever their signs or exponents, so they are settled before the sign test.
  // Against a nonzero number, the other operand's sign decides.
  if (x_zero && y_zero) return result(0);
  if (x_zero) return result(y.negative ? 1 : -1);
  if (y_zero) return result(x.negative ? -1 : 1);
  if (x.negative != y.negative) return result(x.negative ? -1 : 1);
  // Same sign: compare magnitudes by adjusted exponent, then by digits aligned.
  exact a = exact_of(x);
  exact b = exact_of(y);
  int order;
  // For nonzero values a higher leading-digit position means a larger magnitude, so very different
  // exponents are settled without padding.
  if (adjusted(a) != adjusted(b)) {
    order = adjusted(a) < adjusted(b) ? -1 : 1;
  } else {
    std::size_t width = std::max(a.coefficient.size(), b.coefficient.size());
    // With the leading digits at the same position, zeros on the right line up the rest: 1.5 and
    // 1.50 become 150 and 150 and compare equal.
    a.coefficient.resize(width, '0');
    b.coefficient.resize(width, '0');
    order = compare_magnitude(a.coefficient, b.coefficient);
  }
  // For two negative numbers the larger magnitude is the smaller value, so the order is reversed.
  return result(x.negative ? -order : order);
}

}  // namespace decnumber
