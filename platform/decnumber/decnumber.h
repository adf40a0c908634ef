// Decimal floating-point arithmetic for the debugger's decimal types: the
// IEEE 754-2008 decimal32, decimal64 and decimal128 formats (densely packed
// decimal encoding), their text forms, and correctly rounded arithmetic.
// Numbers are held exactly (a digit string and an exponent); every result
// is rounded once, half to even, to the precision and exponent range of a
// context.  Conditions are recorded as status bits in the context and never
// trap: the caller inspects the status after each operation.
#ifndef PLATFORM_DECNUMBER_DECNUMBER_H
#define PLATFORM_DECNUMBER_DECNUMBER_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace decnumber {

// The three interchange formats.
enum class decimal_format { decimal32, decimal64, decimal128 };

// The format stored in `bytes` bytes (4, 8 or 16), or none.
std::optional<decimal_format> decimal_format_for_length(std::size_t bytes);
// Bytes of an encoded image: 4, 8 or 16.
std::size_t decimal_format_length(decimal_format format);

// Status bits, set (never cleared) by the operations.
enum : std::uint32_t {
  decimal_conversion_syntax = 1u << 0,     // text is not a number
  decimal_division_by_zero = 1u << 1,      // finite nonzero / 0
  decimal_division_impossible = 1u << 2,   // integer quotient too long (not produced here)
  decimal_division_undefined = 1u << 3,    // 0 / 0
  decimal_insufficient_storage = 1u << 4,  // out of memory (not produced here)
  decimal_invalid_context = 1u << 5,       // the context's fields are unusable
  decimal_invalid_operation = 1u << 6,     // Infinity - Infinity, 0 * Infinity, sNaN operand, ...
  decimal_inexact = 1u << 7,
  decimal_overflow = 1u << 8,
  decimal_underflow = 1u << 9,
  decimal_subnormal = 1u << 10,
  decimal_rounded = 1u << 11,
  decimal_clamped = 1u << 12,
};

// The six conditions whose result is a NaN: the operation was invalid.
inline constexpr std::uint32_t decimal_invalid_conditions =
    decimal_conversion_syntax | decimal_division_impossible | decimal_division_undefined |
    decimal_insufficient_storage | decimal_invalid_context | decimal_invalid_operation;

// Text for a status: the condition's name ("Division by zero") when exactly
// one bit is set, "No status" for none and "Multiple status" for several.
const char *decimal_status_text(std::uint32_t status);

// Precision, exponent range and accumulated status.  Rounding is always
// half to even; results whose exponent exceeds emax - (digits - 1) are
// padded with zeros to fit (clamping), as the interchange formats require.
struct decimal_context {
  std::int32_t digits = 16;  // precision in decimal digits
  std::int32_t emax = 384;   // largest adjusted exponent
  std::int32_t emin = -383;  // smallest adjusted exponent of a normal number
  bool clamp = true;         // fold large exponents down to fit the format
  std::uint32_t status = 0;  // decimal_* bits
};

// The context of a format: 7 digits and exponents -95..96 for decimal32,
// 16 digits and -383..384 for decimal64, 34 digits and -6143..6144 for
// decimal128; clamping on, status clear.  There are no traps to clear.
decimal_context decimal_context_for(decimal_format format);

enum class decimal_kind : std::uint8_t { finite, infinity, quiet_nan, signaling_nan };

// A number: sign, coefficient digits and exponent; value = coefficient * 10^exponent.
// For a NaN the coefficient is its payload; an infinity ignores both.
struct decimal_number {
  decimal_kind kind = decimal_kind::finite;
  bool negative = false;
  std::int32_t exponent = 0;
  std::string coefficient = "0";  // '0'..'9', most significant first, no leading zeros

  bool is_nan() const {
    return kind == decimal_kind::quiet_nan || kind == decimal_kind::signaling_nan;
  }
  bool is_zero() const { return kind == decimal_kind::finite && coefficient == "0"; }
};

// Encoding of `number` (rounded to the format first, conditions added to
// the context's status) into `image`, decimal_format_length(format) bytes
// in host order (least significant byte first).
void decimal_encode(decimal_format format, const decimal_number &number, decimal_context &context,
                    unsigned char *image);
// Decoding of such an image; every bit pattern gives a number (non-canonical
// declets read as the digits their bits select, out-of-range payloads kept).
decimal_number decimal_decode(decimal_format format, const unsigned char *image);

// Text in scientific form: "3.75", "-0", "1.23E+7", "1E-7", "0E+2",
// "Infinity", "-Infinity", "NaN", "NaN12", "sNaN", "-NaN".  Plain notation
// when the exponent is at most 0 and the adjusted exponent at least -6.
std::string decimal_to_text(const decimal_number &number);
// Reading of that syntax (sign, digits with an optional point, optional
// exponent "E" or "e"; "Inf", "Infinity", "NaN", "sNaN" in any case, a NaN
// with an optional payload), rounded to the context.  Anything else gives a
// quiet NaN and decimal_conversion_syntax.
decimal_number decimal_from_text(std::string_view text, decimal_context &context);

// Exact conversions from 32-bit integers (exponent 0).
decimal_number decimal_from_int32(std::int32_t value);
decimal_number decimal_from_uint32(std::uint32_t value);

// Arithmetic, rounded to the context.  Division of a nonzero number by zero
// gives an infinity with decimal_division_by_zero; invalid operations give
// a quiet NaN with the condition's bit.
decimal_number decimal_add(const decimal_number &x, const decimal_number &y,
                           decimal_context &context);
decimal_number decimal_subtract(const decimal_number &x, const decimal_number &y,
                                decimal_context &context);
decimal_number decimal_multiply(const decimal_number &x, const decimal_number &y,
                                decimal_context &context);
decimal_number decimal_divide(const decimal_number &x, const decimal_number &y,
                              decimal_context &context);
// x raised to y.  Integral y (up to nine digits) is computed by repeated
// squaring with twelve guard digits and rounded once at the end; other y
// (x positive) as exp(y ln x) in fixed point with over forty guard digits,
// always inexact.  Integral y of ten or more digits, non-integral y with a
// negative x, and 0^0 are invalid operations.
decimal_number decimal_power(const decimal_number &x, const decimal_number &y,
                             decimal_context &context);
// -1, 0 or 1 as a number, or a quiet NaN when either operand is a NaN
// (a signaling NaN also sets decimal_invalid_operation).
decimal_number decimal_compare(const decimal_number &x, const decimal_number &y,
                               decimal_context &context);

}  // namespace decnumber

#endif
