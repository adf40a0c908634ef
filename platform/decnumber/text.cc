// Decimal numbers to and from text in scientific form ("3.75", "1.2E+7",
// "Infinity", "NaN", "sNaN").
#include "platform/decnumber/decnumber.h"
#include "platform/decnumber/internal.h"

#include <cctype>

namespace decnumber {

namespace {

// Reading strips the sign, tries the words for infinity and NaN, then splits what is left into
// digits and exponent and leaves rounding to detail::finish. Malformed text sets a status bit and
// yields a quiet NaN. Writing works from the stored coefficient string and exponent alone, so it
// needs no context and does no rounding.
bool equals_ignoring_case(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  return true;
}

// Empty text passes: a bare "NaN" has no payload, and "5." or ".5" lacks one side of the point.
// Callers that need a digit check for emptiness themselves.
bool all_digits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

decimal_number syntax_error(decimal_context &context) {
  context.status |= decimal_conversion_syntax;
  return detail::quiet_nan();
}

// Empty text and all zeros both give "0", so the result always has a digit; "007" gives "7".
std::string without_leading_zeros(std::string_view digits) {
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return "0";
  return std::string(digits.substr(first));
}

}  // namespace

std::string decimal_to_text(const decimal_number &number) {
  std::string text = number.negative ? "-" : "";
  switch (number.kind) {
    case decimal_kind::infinity:
      return text + "Infinity";
    case decimal_kind::quiet_nan:
    case decimal_kind::signaling_nan:
      text += number.kind == decimal_kind::signaling_nan ? "sNaN" : "NaN";
      if (number.coefficient != "0") text += number.coefficient;
      return text;
    case decimal_kind::finite:
      break;
  }
  const std::string &c = number.coefficient;
  const std::int64_t length = static_cast<std::int64_t>(c.size());
  const std::int64_t exponent = number.exponent;
  // The exponent once a single digit stands before the point: coefficient 375 with exponent -2
  // gives -2 + 3 - 1 = 0.
  const std::int64_t adjusted = exponent + length - 1;
  // A positive exponent always takes the E form: 12 with exponent 1 becomes "1.2E+2", since "120"
  // would read back with a different coefficient.
  if (exponent <= 0 && adjusted >= -6) {
    if (exponent == 0) return text + c;
    std::int64_t point = length + exponent;  // digits before the point
    if (point > 0) return text + c.substr(0, point) + "." + c.substr(point);
    // Here point is zero or negative and counts the zeros to insert: 5 with exponent -3 has point
    // -2 and gives "0.005".
    return text + "0." + std::string(static_cast<std::size_t>(-point), '0') + c;
  }
  text += c[0];
  if (length > 1) text += "." + c.substr(1);
  text += adjusted < 0 ? "E-" : "E+";
  text += std::to_string(adjusted < 0 ? -adjusted : adjusted);
  return text;
}

decimal_number decimal_from_text(std::string_view text, decimal_context &context) {
  if (!detail::context_valid(context)) return detail::quiet_nan();
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (equals_ignoring_case(text, "inf") || equals_ignoring_case(text, "infinity")) {
    decimal_number n;
    n.kind = decimal_kind::infinity;
    n.negative = negative;
    return n;
  }
  for (bool signaling : {false, true}) {
    std::string_view word = signaling ? "snan" : "nan";
    if (text.size() < word.size() || !equals_ignoring_case(text.substr(0, word.size()), word))
      continue;
    std::string_view payload = text.substr(word.size());
    // Text that starts with either word cannot be a number, so a bad payload ends the parse here.
    if (!all_digits(payload)) return syntax_error(context);
    decimal_number n;
    n.kind = signaling ? decimal_kind::signaling_nan : decimal_kind::quiet_nan;
    n.negative = negative;
    n.coefficient = without_leading_zeros(payload);
    // A payload must fit the digits below the leading one.
    if (static_cast<std::int64_t>(n.coefficient.size()) > context.digits - 1 &&
        n.coefficient != "0")
      return syntax_error(context);
    return n;
  }
  std::size_t e = text.find_first_of("eE");
  // Without an exponent e is npos, and substr then takes the whole text.
  std::string_view mantissa = text.substr(0, e);
  std::int64_t exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = text.substr(e + 1);
    bool exponent_negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
      exponent_negative = digits[0] == '-';
      digits.remove_prefix(1);
    }
    if (digits.empty() || !all_digits(digits)) return syntax_error(context);
    // Far past any format's range: the rounding makes it Infinity or zero.
    for (char c : digits) exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 4000000000);
    if (exponent_negative) exponent = -exponent;
  }
  std::size_t point = mantissa.find('.');
  std::string_view whole = mantissa.substr(0, point);
  std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
  // A second point ends up in fraction, where all_digits rejects it.
  if ((whole.empty() && fraction.empty()) || !all_digits(whole) || !all_digits(fraction))
    return syntax_error(context);
  // Dropping the point scales the digits up, so the exponent pays for it: "1.2E+7" becomes 12 with
  // exponent 7 - 1 = 6.
  exponent -= static_cast<std::int64_t>(fraction.size());
  std::string coefficient(whole);
  coefficient += fraction;
  return detail::finish(negative, without_leading_zeros(coefficient), exponent, false, context);
}

}  // namespace decnumber
