// Target floating-point numbers.  Host formats are byte copies into the
// host's own float, double or long double; every other binary format (all
// of SPARC's, which are big-endian) is taken apart field by field and
// computed in host extended precision; decimal types go to the decimal kit.
#include "zek/value/target_float.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/decnumber/decnumber.h"
#include "zek/arch/arch.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/target-float";

// Opcode numbers of the expression layer.
constexpr int BINOP_ADD = 1;
constexpr int BINOP_SUB = 2;
constexpr int BINOP_MUL = 3;
constexpr int BINOP_DIV = 4;
constexpr int BINOP_EXP = 24;
constexpr int BINOP_MIN = 25;
constexpr int BINOP_MAX = 26;

#define FMT_ASSERTS(fmt)                                                                 \
  do {                                                                                   \
    zek_assert_as((fmt) != nullptr, "fmt != NULL");                                      \
    zek_assert_as((fmt)->totalsize <= FLOATFORMAT_LARGEST_BYTES * FLOATFORMAT_CHAR_BIT,  \
                  "fmt->totalsize <= FLOATFORMAT_LARGEST_BYTES * FLOATFORMAT_CHAR_BIT"); \
  } while (0)

unsigned format_bytes(const floatformat *fmt) { return (fmt->totalsize + 7) / 8; }

uint64_t get_field(const unsigned char *data, floatformat_byteorders order, unsigned total,
                   unsigned start, unsigned len) {
  zek_assert_as(order == floatformat_little_endian || order == floatformat_big_endian,
                "order == floatformat_little || order == floatformat_big");
  return floatformat_get_bits(data, order, total, start, len);
}

void put_field(unsigned char *data, floatformat_byteorders order, unsigned total, unsigned start,
               unsigned len, uint64_t value) {
  zek_assert_as(order == floatformat_little_endian || order == floatformat_big_endian,
                "order == floatformat_little || order == floatformat_big");
  floatformat_put_bits(data, order, total, start, len, value);
}

// The two word-swapped orders are rewritten as big-endian; both swaps are
// their own inverse, so the same call puts an image back.
void swap_words(const floatformat *fmt, const unsigned char *from, unsigned char *to) {
  unsigned n = format_bytes(fmt);
  bool vax = fmt->byteorder == floatformat_vax_order;
  for (unsigned i = 0; i + 4 <= n; i += 4) {
    if (vax) {
      to[i] = from[i + 1], to[i + 1] = from[i], to[i + 2] = from[i + 3], to[i + 3] = from[i + 2];
    } else {
      to[i] = from[i + 3], to[i + 1] = from[i + 2], to[i + 2] = from[i + 1], to[i + 3] = from[i];
    }
  }
}

floatformat_byteorders floatformat_normalize_byteorder(const floatformat *fmt,
                                                       const unsigned char *from,
                                                       unsigned char *to) {
  if (fmt->byteorder == floatformat_little_endian || fmt->byteorder == floatformat_big_endian)
    return fmt->byteorder;
  zek_assert_as(
      fmt->byteorder == floatformat_littlebyte_bigword || fmt->byteorder == floatformat_vax_order,
      "fmt->byteorder == floatformat_littlebyte_bigword");
  std::memset(to, 0, FLOATFORMAT_LARGEST_BYTES);
  swap_words(fmt, from, to);
  return floatformat_big_endian;
}

// The image in little or big order: the caller's bytes or the buffer.
struct normalized_image {
  unsigned char buf[FLOATFORMAT_LARGEST_BYTES];
  const unsigned char *data;
  floatformat_byteorders order;
  normalized_image(const floatformat *fmt, const unsigned char *addr) {
    order = floatformat_normalize_byteorder(fmt, addr, buf);
    data = order == fmt->byteorder ? addr : buf;
  }
};

bool mantissa_is_zero(const floatformat *fmt, const normalized_image &img) {
  unsigned start = fmt->man_pos;
  unsigned left = fmt->man_len;
  bool first = true;
  while (left > 0) {
    unsigned len = left < 32 ? left : 32;
    uint64_t chunk = get_field(img.data, img.order, fmt->totalsize, start, len);
    if (first && fmt->int_bit_kind == floatformat_int_bit_explicit && len > 0)
      chunk &= ~(uint64_t{1} << (len - 1));
    if (chunk != 0) return false;
    first = false;
    start += len;
    left -= len;
  }
  return true;
}

const floatformat *type_format(const type *t) { return floatformat_from_type(t); }

// --- host_float_ops -------------------------------------------------------

template <typename T>
struct host_traits;
template <>
struct host_traits<float> {
  static constexpr const char *print_length = "";
  static constexpr const char *scan_length = "";
};
template <>
struct host_traits<double> {
  static constexpr const char *print_length = "";
  static constexpr const char *scan_length = "l";
};
template <>
struct host_traits<long double> {
  static constexpr const char *print_length = "L";
  static constexpr const char *scan_length = "L";
};

template <typename H, typename T>
T copy_host(const unsigned char *addr, const floatformat *fmt) {
  H host = 0;
  std::memset(&host, 0, sizeof host);
  std::memcpy(&host, addr, format_bytes(fmt));
  return static_cast<T>(host);
}

template <typename T>
T from_target(const floatformat *fmt, const unsigned char *addr) {
  zek_assert_as(fmt != nullptr, "fmt != NULL");
  if (fmt == &floatformat_ieee_single_little) return copy_host<float, T>(addr, fmt);
  if (fmt == &floatformat_ieee_double_little) return copy_host<double, T>(addr, fmt);
  if (fmt == &floatformat_i387_ext) return copy_host<long double, T>(addr, fmt);
  zek_assert_as(fmt->totalsize <= FLOATFORMAT_LARGEST_BYTES * FLOATFORMAT_CHAR_BIT,
                "fmt->totalsize <= FLOATFORMAT_LARGEST_BYTES * FLOATFORMAT_CHAR_BIT");

  float_kind kind = floatformat_classify(fmt, addr);
  if (kind == FK_NAN || kind == FK_INFINITE) {
    double d;
    const floatformat *f = fmt->half_format != nullptr ? fmt->half_format : fmt;
    floatformat_decode_double(f, addr, &d);
    return static_cast<T>(d);
  }

  normalized_image img(fmt, addr);
  if (fmt->half_format != nullptr) {
    T top = from_target<T>(fmt->half_format, img.data);
    if (top == 0) return top;
    return top + from_target<T>(fmt->half_format, img.data + fmt->totalsize / 16);
  }

  unsigned total = fmt->totalsize;
  long exponent =
      static_cast<long>(get_field(img.data, img.order, total, fmt->exp_pos, fmt->exp_bits));
  T value = 0;
  bool special = fmt->exp_special != 0 && static_cast<unsigned long>(exponent) == fmt->exp_special;
  if (exponent != 0 && !special) {
    exponent -= fmt->exp_bias_value;
    if (fmt->int_bit_kind == floatformat_int_bit_hidden)
      value = std::ldexp(static_cast<T>(1), static_cast<int>(exponent));
    else
      exponent++;
  } else if (exponent == 0) {
    exponent = 1 - fmt->exp_bias_value;
  }

  unsigned start = fmt->man_pos;
  unsigned left = fmt->man_len;
  while (left > 0) {
    unsigned len = left < 32 ? left : 32;
    uint64_t chunk = get_field(img.data, img.order, total, start, len);
    value += std::ldexp(static_cast<T>(chunk), static_cast<int>(exponent - len));
    exponent -= len;
    start += len;
    left -= len;
  }
  if (get_field(img.data, img.order, total, fmt->sign_pos, 1) != 0) value = -value;
  return value;
}

template <typename H, typename T>
void store_host(unsigned char *addr, const floatformat *fmt, T value) {
  H host = static_cast<H>(value);
  std::memcpy(addr, &host, format_bytes(fmt));
}

// The significand of a positive finite value rounded to the format's
// precision, to nearest with ties to even, as a C conversion rounds:
// values below the smallest normal number become subnormal numbers
// (gradual underflow) and values beyond the largest finite number an
// infinity.
template <typename T>
void store_rounded(const floatformat *fmt, T value, unsigned char *image,
                   floatformat_byteorders order) {
  unsigned total = fmt->totalsize;
  bool hidden = fmt->int_bit_kind == floatformat_int_bit_hidden;
  int precision = static_cast<int>(fmt->man_len) + (hidden ? 1 : 0);
  long min_exponent = 1 - fmt->exp_bias_value;
  long max_biased = fmt->exp_special != 0 ? static_cast<long>(fmt->exp_special) - 1
                    : fmt->exp_bits < 63  ? (long{1} << fmt->exp_bits) - 1
                                          : LONG_MAX;
  int frexp_exponent;
  (void)std::frexp(value, &frexp_exponent);
  long exponent = std::max(static_cast<long>(frexp_exponent) - 1, min_exponent);
  // value / 2^(exponent - precision + 1) is below 2^precision; the host's
  // range is wide enough for the scaling to be exact.
  T scaled = std::ldexp(value, static_cast<int>(precision - 1 - exponent));
  T significand = std::nearbyint(scaled);
  T top = std::ldexp(static_cast<T>(1), precision);
  if (significand >= top) {
    significand = std::ldexp(static_cast<T>(1), precision - 1);
    ++exponent;
  }
  T integer_bit = std::ldexp(static_cast<T>(1), precision - 1);
  long biased = significand >= integer_bit ? exponent + fmt->exp_bias_value : 0;
  if (biased > max_biased) {
    put_field(image, order, total, fmt->exp_pos, fmt->exp_bits, fmt->exp_special);
    return;
  }
  put_field(image, order, total, fmt->exp_pos, fmt->exp_bits, static_cast<uint64_t>(biased));
  if (hidden && biased != 0) significand -= integer_bit;
  // The field from its most significant end, 32 bits at a time.
  unsigned off = fmt->man_pos;
  unsigned left = fmt->man_len;
  while (left > 0) {
    unsigned bits = left < 32 ? left : 32;
    T unit = std::ldexp(static_cast<T>(1), static_cast<int>(left - bits));
    T chunk = std::floor(significand / unit);
    significand -= chunk * unit;
    put_field(image, order, total, off, bits, static_cast<uint64_t>(chunk));
    off += bits;
    left -= bits;
  }
}

template <typename T>
void to_target(const floatformat *fmt, T from, unsigned char *addr) {
  zek_assert_as(fmt != nullptr, "fmt != NULL");
  if (fmt == &floatformat_ieee_single_little) return store_host<float>(addr, fmt, from);
  if (fmt == &floatformat_ieee_double_little) return store_host<double>(addr, fmt, from);
  if (fmt == &floatformat_i387_ext) return store_host<long double>(addr, fmt, from);
  zek_assert_as(fmt->totalsize <= FLOATFORMAT_LARGEST_BYTES * FLOATFORMAT_CHAR_BIT,
                "fmt->totalsize <= FLOATFORMAT_LARGEST_BYTES * FLOATFORMAT_CHAR_BIT");

  unsigned char image[FLOATFORMAT_LARGEST_BYTES] = {};
  floatformat_byteorders order = fmt->byteorder == floatformat_little_endian
                                     ? floatformat_little_endian
                                     : floatformat_big_endian;
  unsigned total = fmt->totalsize;
  auto finish = [&] {
    if (order != fmt->byteorder)
      swap_words(fmt, image, addr);
    else
      std::memcpy(addr, image, format_bytes(fmt));
  };

  if (fmt->half_format != nullptr) {
    // Through memory, so that no excess precision survives.
    volatile double top = static_cast<double>(from);
    volatile double bottom = std::isinf(top) ? 0.0 : static_cast<double>(from - top);
    to_target<double>(fmt->half_format, top, image);
    to_target<double>(fmt->half_format, bottom, image + total / 16);
    return finish();
  }

  T value = from;
  if (value != value) {
    // A quiet NaN of the value's sign: the top fraction bit set (below
    // the integer bit of a format that stores one).
    if (std::signbit(value)) put_field(image, order, total, fmt->sign_pos, 1, 1);
    put_field(image, order, total, fmt->exp_pos, fmt->exp_bits, fmt->exp_special);
    if (fmt->int_bit_kind == floatformat_int_bit_explicit)
      put_field(image, order, total, fmt->man_pos, 2, 3);
    else
      put_field(image, order, total, fmt->man_pos, 1, 1);
    return finish();
  }
  // The sign is kept for every value, zero included, as a C conversion
  // keeps it.
  if (std::signbit(value)) {
    put_field(image, order, total, fmt->sign_pos, 1, 1);
    value = -value;
  }
  if (value == 0) return finish();
  if (value + value == value) {
    put_field(image, order, total, fmt->exp_pos, fmt->exp_bits, fmt->exp_special);
    return finish();
  }
  store_rounded(fmt, value, image, order);
  finish();
}

template <typename T>
class host_float_ops final : public target_float_ops {
 public:
  std::string format_as_text(const unsigned char *addr, const type *t,
                             const char *format) const override {
    std::string fmt =
        floatformat_printf_format(type_format(t), format, host_traits<T>::print_length);
    T value = from_target<T>(type_format(t), addr);
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, fmt.c_str(), value);
    if (n >= 0 && static_cast<size_t>(n) < sizeof buf) return buf;
    std::string big(static_cast<size_t>(n < 0 ? 0 : n) + 1, '\0');
    std::snprintf(big.data(), big.size(), fmt.c_str(), value);
    big.pop_back();
    return big;
  }

  bool parse_text(unsigned char *addr, const type *t, const char *text) const override {
    std::string scan = std::string("%") + host_traits<T>::scan_length + "g%n";
    T value = 0;
    int consumed = 0;
    if (std::sscanf(text, scan.c_str(), &value, &consumed) != 1) return false;
    if (text[consumed] != '\0') return false;
    to_target<T>(type_format(t), value, addr);
    return true;
  }

  int64_t as_integer(const unsigned char *addr, const type *t) const override {
    T value = from_target<T>(type_format(t), addr);
    const T low = -std::ldexp(static_cast<T>(1), 63);
    if (value < low) return std::numeric_limits<int64_t>::min();
    if (!(value < -low)) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(value);
  }

  void from_signed(unsigned char *addr, const type *t, int64_t val) const override {
    to_target<T>(type_format(t), static_cast<T>(val), addr);
  }
  void from_unsigned(unsigned char *addr, const type *t, uint64_t val) const override {
    to_target<T>(type_format(t), static_cast<T>(val), addr);
  }
  double to_host_double(const unsigned char *addr, const type *t) const override {
    return static_cast<double>(from_target<T>(type_format(t), addr));
  }
  void from_host_double(unsigned char *addr, const type *t, double val) const override {
    to_target<T>(type_format(t), static_cast<T>(val), addr);
  }
  void convert_format(const unsigned char *from, const type *from_type, unsigned char *to,
                      const type *to_type) const override {
    to_target<T>(type_format(to_type), from_target<T>(type_format(from_type), from), to);
  }

  void binary_op(int opcode, const unsigned char *x, const type *type_x, const unsigned char *y,
                 const type *type_y, unsigned char *res, const type *type_res) const override {
    T a = from_target<T>(type_format(type_x), x);
    T b = from_target<T>(type_format(type_y), y);
    T v;
    switch (opcode) {
      case BINOP_ADD:
        v = a + b;
        break;
      case BINOP_SUB:
        v = a - b;
        break;
      case BINOP_MUL:
        v = a * b;
        break;
      case BINOP_DIV:
        v = a / b;
        break;
      case BINOP_EXP: {
        errno = 0;
        v = std::pow(a, b);
        if (errno != 0) raise_error("Cannot perform exponentiation: %s", std::strerror(errno));
        break;
      }
      case BINOP_MIN:
        v = a < b ? a : b;
        break;
      case BINOP_MAX:
        v = a > b ? a : b;
        break;
      default:
        raise_error("Integer-only operation on floating point number.");
    }
    // An invalid operation (0/0, inf - inf) gives the positive quiet NaN,
    // as the program's own constant arithmetic does, whatever the host's.
    if (v != v && a == a && b == b) v = std::numeric_limits<T>::quiet_NaN();
    to_target<T>(type_format(type_res), v, res);
  }

  int compare_values(const unsigned char *x, const type *type_x, const unsigned char *y,
                     const type *type_y) const override {
    T a = from_target<T>(type_format(type_x), x);
    T b = from_target<T>(type_format(type_y), y);
    if (a == b) return 0;
    if (a < b) return -1;
    return 1;
  }
};

// --- decimal_float_ops ----------------------------------------------------

decnumber::decimal_format decimal_format_of(const type *t) {
  auto format = decnumber::decimal_format_for_length(TYPE_LENGTH(t));
  if (!format) raise_error("Unknown decimal floating point type.");
  return *format;
}

// The kit reads images least significant byte first.
void match_endianness(const unsigned char *from, const type *t, unsigned char *to) {
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_DECFLOAT, "TYPE_CODE (type) == TYPE_CODE_DECFLOAT");
  size_t len = TYPE_LENGTH(t);
  if (type_byte_order(t) == ZEKARCH_BIG) {
    for (size_t i = 0; i < len; i++) to[i] = from[len - 1 - i];
  } else {
    std::memcpy(to, from, len);
  }
}

decnumber::decimal_context set_decnumber_context(const type *t) {
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_DECFLOAT, "TYPE_CODE (type) == TYPE_CODE_DECFLOAT");
  return decnumber::decimal_context_for(decimal_format_of(t));
}

void decimal_check_errors(const decnumber::decimal_context &ctx) {
  uint32_t bad = ctx.status & decnumber::decimal_invalid_conditions;
  if (bad != 0) raise_error("Cannot perform operation: %s", decnumber::decimal_status_text(bad));
}

decnumber::decimal_number decimal_from_target(const unsigned char *addr, const type *t) {
  unsigned char host[FLOATFORMAT_LARGEST_BYTES];
  decnumber::decimal_format format = decimal_format_of(t);
  match_endianness(addr, t, host);
  return decnumber::decimal_decode(format, host);
}

void decimal_to_target(const decnumber::decimal_number &num, decnumber::decimal_context &ctx,
                       unsigned char *addr, const type *t) {
  unsigned char host[FLOATFORMAT_LARGEST_BYTES];
  decnumber::decimal_encode(decimal_format_of(t), num, ctx, host);
  match_endianness(host, t, addr);
}

class decimal_float_ops final : public target_float_ops {
 public:
  std::string format_as_text(const unsigned char *addr, const type *t,
                             const char *) const override {
    std::string text = decnumber::decimal_to_text(decimal_from_target(addr, t));
    if (text.size() > 42) text.resize(42);
    return text;
  }

  bool parse_text(unsigned char *addr, const type *t, const char *text) const override {
    decnumber::decimal_context ctx = set_decnumber_context(t);
    decnumber::decimal_number num = decnumber::decimal_from_text(text, ctx);
    decimal_to_target(num, ctx, addr, t);
    decimal_check_errors(ctx);
    return true;
  }

  int64_t as_integer(const unsigned char *addr, const type *t) const override {
    std::string text = format_as_text(addr, t, nullptr);
    return std::strtoll(text.c_str(), nullptr, 10);
  }

  void from_signed(unsigned char *addr, const type *t, int64_t val) const override {
    if (val < std::numeric_limits<int32_t>::min() || val > std::numeric_limits<int32_t>::max())
      raise_error("Conversion of large integer to a decimal floating type is not supported.");
    decnumber::decimal_context ctx = set_decnumber_context(t);
    decimal_to_target(decnumber::decimal_from_int32(static_cast<int32_t>(val)), ctx, addr, t);
  }
  void from_unsigned(unsigned char *addr, const type *t, uint64_t val) const override {
    if (val > std::numeric_limits<uint32_t>::max())
      raise_error("Conversion of large integer to a decimal floating type is not supported.");
    decnumber::decimal_context ctx = set_decnumber_context(t);
    decimal_to_target(decnumber::decimal_from_uint32(static_cast<uint32_t>(val)), ctx, addr, t);
  }
  double to_host_double(const unsigned char *, const type *) const override {
    zek_assert_not_reached("invalid operation on decimal float");
  }
  void from_host_double(unsigned char *, const type *, double) const override {
    zek_assert_not_reached("invalid operation on decimal float");
  }
  void convert_format(const unsigned char *from, const type *from_type, unsigned char *to,
                      const type *to_type) const override {
    decnumber::decimal_number num = decimal_from_target(from, from_type);
    decnumber::decimal_context ctx = set_decnumber_context(to_type);
    decimal_to_target(num, ctx, to, to_type);
  }

  void binary_op(int opcode, const unsigned char *x, const type *type_x, const unsigned char *y,
                 const type *type_y, unsigned char *res, const type *type_res) const override {
    decnumber::decimal_number a = decimal_from_target(x, type_x);
    decnumber::decimal_number b = decimal_from_target(y, type_y);
    decnumber::decimal_context ctx = set_decnumber_context(type_res);
    decnumber::decimal_number v;
    switch (opcode) {
      case BINOP_ADD:
        v = decnumber::decimal_add(a, b, ctx);
        break;
      case BINOP_SUB:
        v = decnumber::decimal_subtract(a, b, ctx);
        break;
      case BINOP_MUL:
        v = decnumber::decimal_multiply(a, b, ctx);
        break;
      case BINOP_DIV:
        v = decnumber::decimal_divide(a, b, ctx);
        break;
      case BINOP_EXP:
        v = decnumber::decimal_power(a, b, ctx);
        break;
      default:
        raise_error("Operation not valid for decimal floating point number.");
    }
    decimal_check_errors(ctx);
    decimal_to_target(v, ctx, res, type_res);
  }

  int compare_values(const unsigned char *x, const type *type_x, const unsigned char *y,
                     const type *type_y) const override {
    decnumber::decimal_number a = decimal_from_target(x, type_x);
    decnumber::decimal_number b = decimal_from_target(y, type_y);
    const type *longer = TYPE_LENGTH(type_x) > TYPE_LENGTH(type_y) ? type_x : type_y;
    decnumber::decimal_context ctx = set_decnumber_context(longer);
    decnumber::decimal_number r = decnumber::decimal_compare(a, b, ctx);
    decimal_check_errors(ctx);
    if (r.is_nan()) raise_error("Comparison with an invalid number (NaN).");
    if (r.is_zero()) return 0;
    return r.negative ? -1 : 1;
  }
};

const host_float_ops<float> host_single_ops;
const host_float_ops<double> host_double_ops;
const host_float_ops<long double> host_extended_ops;
const host_float_ops<long double> other_binary_ops;
const decimal_float_ops decimal_ops;

bool same_category(const type *a, const type *b) { return TYPE_CODE(a) == TYPE_CODE(b); }

}  // namespace

// --- format inspection ----------------------------------------------------

namespace {
// The image with its sign bit flipped, in place: IEEE negation, which
// keeps zeros, infinities and NaN payloads.
void negate_image(unsigned char *addr, const floatformat *fmt) {
  unsigned char buf[FLOATFORMAT_LARGEST_BYTES] = {};
  floatformat_byteorders order = floatformat_normalize_byteorder(fmt, addr, buf);
  unsigned char *data = order == fmt->byteorder ? addr : buf;
  uint64_t sign = get_field(data, order, fmt->totalsize, fmt->sign_pos, 1);
  put_field(data, order, fmt->totalsize, fmt->sign_pos, 1, sign ^ 1);
  if (data == buf) swap_words(fmt, buf, addr);
}
}  // namespace

float_kind floatformat_classify(const floatformat *fmt, const unsigned char *addr) {
  FMT_ASSERTS(fmt);
  if (fmt->half_format != nullptr) return floatformat_classify(fmt->half_format, addr);
  normalized_image img(fmt, addr);
  uint64_t exponent = get_field(img.data, img.order, fmt->totalsize, fmt->exp_pos, fmt->exp_bits);
  bool zero_mantissa = mantissa_is_zero(fmt, img);
  // Without a NaN exponent (VAX) a zero still needs exponent 0: the
  // hidden bit makes 1.0 a zero mantissa.
  if (fmt->exp_special == 0) return zero_mantissa && exponent == 0 ? FK_ZERO : FK_NORMAL;
  if (exponent == 0) return zero_mantissa ? FK_ZERO : FK_SUBNORMAL;
  if (exponent == fmt->exp_special) return zero_mantissa ? FK_INFINITE : FK_NAN;
  return FK_NORMAL;
}

int floatformat_is_negative(const floatformat *fmt, const unsigned char *addr) {
  FMT_ASSERTS(fmt);
  if (fmt->half_format != nullptr) return floatformat_is_negative(fmt->half_format, addr);
  normalized_image img(fmt, addr);
  return static_cast<int>(get_field(img.data, img.order, fmt->totalsize, fmt->sign_pos, 1));
}

std::string floatformat_mantissa(const floatformat *fmt, const unsigned char *addr) {
  FMT_ASSERTS(fmt);
  if (fmt->half_format != nullptr) return floatformat_mantissa(fmt->half_format, addr);
  if (fmt->exp_special == 0) return "";
  constexpr size_t res_size = 50;
  zek_assert_as(res_size > ((fmt->man_len + 7) / 8) * 2,
                "sizeof res > ((fmt->man_len + 7) / 8) * 2");
  normalized_image img(fmt, addr);
  unsigned start = fmt->man_pos;
  unsigned left = fmt->man_len;
  unsigned len = left % 32 == 0 ? 32 : left % 32;
  char buf[32];
  std::snprintf(
      buf, sizeof buf, "%lx",
      static_cast<unsigned long>(get_field(img.data, img.order, fmt->totalsize, start, len)));
  std::string res = buf;
  start += len;
  left -= len;
  while (left > 0) {
    std::snprintf(
        buf, sizeof buf, "%08lx",
        static_cast<unsigned long>(get_field(img.data, img.order, fmt->totalsize, start, 32)));
    zek_assert_as(res.size() + std::strlen(buf) <= res_size - 1,
                  "len + strlen (buf) <= sizeof res");
    res += buf;
    start += 32;
    left -= 32;
  }
  return res;
}

std::string floatformat_printf_format(const floatformat *fmt, const char *format,
                                      const char *length) {
  FMT_ASSERTS(fmt);
  std::string host_format;
  char conversion;
  if (format == nullptr) {
    int precision = 0;
    const floatformat *f = fmt;
    int doubling = 0;
    while (f->half_format != nullptr) {
      f = f->half_format;
      doubling++;
    }
    precision = static_cast<int>(f->man_len) + (f->int_bit_kind == floatformat_int_bit_hidden);
    precision <<= doubling;
    int digits = static_cast<int>(std::ceil(1 + precision * 0.3010299956639812));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%%.%d", digits);
    host_format = buf;
    conversion = 'g';
  } else {
    size_t len = std::strlen(format);
    zek_assert(len > 1);
    conversion = format[len - 1];
    zek_assert_as(conversion == 'e' || conversion == 'f' || conversion == 'g' ||
                      conversion == 'E' || conversion == 'G',
                  "conversion == 'e' || conversion == 'f' || conversion == 'g' || "
                  "conversion == 'E' || conversion == 'G'");
    host_format.assign(format, len - 1);
    if (!host_format.empty() && host_format.back() == 'L') host_format.pop_back();
  }
  host_format += length;
  host_format += conversion;
  return host_format;
}

// --- choosing the implementation ------------------------------------------

target_float_ops_kind get_target_float_ops_kind(const type *t) {
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_FLT: {
      const floatformat *fmt = floatformat_from_type(t);
      // The host's single and double in the other byte order compute in
      // those host types: going through long double would round twice.
      if (fmt == &floatformat_ieee_single_little || fmt == &floatformat_ieee_single_big)
        return KIND_HOST_SINGLE;
      if (fmt == &floatformat_ieee_double_little || fmt == &floatformat_ieee_double_big)
        return KIND_HOST_DOUBLE;
      if (fmt == &floatformat_i387_ext) return KIND_HOST_EXTENDED;
      return KIND_OTHER_BINARY;
    }
    case TYPE_CODE_DECFLOAT:
      return KIND_DECIMAL;
    default:
      zek_assert_not_reached("unexpected type code");
  }
}

const target_float_ops *target_float_ops_for_kind(target_float_ops_kind kind) {
  switch (kind) {
    case KIND_HOST_SINGLE:
      return &host_single_ops;
    case KIND_HOST_DOUBLE:
      return &host_double_ops;
    case KIND_HOST_EXTENDED:
      return &host_extended_ops;
    case KIND_OTHER_BINARY:
      return &other_binary_ops;
    case KIND_DECIMAL:
      return &decimal_ops;
  }
  zek_assert_not_reached("unexpected target_float_ops_kind");
}

const target_float_ops *get_target_float_ops(const type *type1, const type *type2) {
  zek_assert_as(TYPE_CODE(type1) == TYPE_CODE(type2), "TYPE_CODE (type1) == TYPE_CODE (type2)");
  target_float_ops_kind k1 = get_target_float_ops_kind(type1);
  target_float_ops_kind k2 = get_target_float_ops_kind(type2);
  return target_float_ops_for_kind(k1 > k2 ? k1 : k2);
}

namespace {
const target_float_ops *ops_of(const type *t) {
  return target_float_ops_for_kind(get_target_float_ops_kind(t));
}
void zero_result(unsigned char *addr, const type *t) { std::memset(addr, 0, TYPE_LENGTH(t)); }
}  // namespace

// --- public operations ----------------------------------------------------

bool target_float_is_valid(const unsigned char *addr, const type *t) {
  if (TYPE_CODE(t) == TYPE_CODE_FLT) return floatformat_check(floatformat_from_type(t), addr) != 0;
  if (TYPE_CODE(t) == TYPE_CODE_DECFLOAT) return true;
  zek_assert_not_reached("unexpected type code");
}

bool target_float_is_zero(const unsigned char *addr, const type *t) {
  if (TYPE_CODE(t) == TYPE_CODE_FLT)
    return floatformat_classify(floatformat_from_type(t), addr) == FK_ZERO;
  if (TYPE_CODE(t) == TYPE_CODE_DECFLOAT) return decimal_from_target(addr, t).is_zero();
  zek_assert_not_reached("unexpected type code");
}

std::string target_float_to_text(const unsigned char *addr, const type *t, const char *format) {
  if (format == nullptr && TYPE_CODE(t) == TYPE_CODE_FLT) {
    const floatformat *fmt = floatformat_from_type(t);
    if (floatformat_check(fmt, addr) == 0) return "<invalid float value>";
    float_kind kind = floatformat_classify(fmt, addr);
    const char *sign = floatformat_is_negative(fmt, addr) ? "-" : "";
    if (kind == FK_NAN) return std::string(sign) + "nan(0x" + floatformat_mantissa(fmt, addr) + ")";
    if (kind == FK_INFINITE) return std::string(sign) + "inf";
  }
  return ops_of(t)->format_as_text(addr, t, format);
}

void target_float_negate(unsigned char *addr, const type *t) {
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_FLT, "TYPE_CODE (type) == TYPE_CODE_FLT");
  const floatformat *fmt = floatformat_from_type(t);
  FMT_ASSERTS(fmt);
  // A pair of doubles changes sign in both halves.
  if (fmt->half_format != nullptr) {
    const floatformat *half = fmt->half_format;
    unsigned char *low = addr + fmt->totalsize / 16;
    bool low_zero = floatformat_classify(half, low) == FK_ZERO;
    negate_image(addr, half);
    if (!low_zero) negate_image(low, half);
    return;
  }
  negate_image(addr, fmt);
}

bool target_float_from_text(unsigned char *addr, const type *t, const std::string &text) {
  zero_result(addr, t);
  return ops_of(t)->parse_text(addr, t, text.c_str());
}

int64_t target_float_as_longest(const unsigned char *addr, const type *t) {
  return ops_of(t)->as_integer(addr, t);
}

void target_float_set_longest(unsigned char *addr, const type *t, int64_t val) {
  zero_result(addr, t);
  ops_of(t)->from_signed(addr, t, val);
}

void target_float_set_ulongest(unsigned char *addr, const type *t, uint64_t val) {
  zero_result(addr, t);
  ops_of(t)->from_unsigned(addr, t, val);
}

double target_float_as_host_double(const unsigned char *addr, const type *t) {
  return ops_of(t)->to_host_double(addr, t);
}

void target_float_set_host_double(unsigned char *addr, const type *t, double val) {
  zero_result(addr, t);
  ops_of(t)->from_host_double(addr, t, val);
}

void target_float_convert_between(const unsigned char *from, const type *from_type,
                                  unsigned char *to, const type *to_type) {
  if (TYPE_CODE(from_type) != TYPE_CODE(to_type)) {
    std::string text = target_float_to_text(from, from_type, nullptr);
    target_float_from_text(to, to_type, text);
    return;
  }
  size_t len;
  if (TYPE_CODE(from_type) == TYPE_CODE_FLT) {
    const floatformat *ff = floatformat_from_type(from_type);
    if (ff != floatformat_from_type(to_type)) {
      zero_result(to, to_type);
      get_target_float_ops(from_type, to_type)->convert_format(from, from_type, to, to_type);
      return;
    }
    len = format_bytes(ff);
  } else if (TYPE_CODE(from_type) == TYPE_CODE_DECFLOAT) {
    if (TYPE_LENGTH(from_type) != TYPE_LENGTH(to_type) ||
        type_byte_order(from_type) != type_byte_order(to_type)) {
      zero_result(to, to_type);
      get_target_float_ops(from_type, to_type)->convert_format(from, from_type, to, to_type);
      return;
    }
    len = TYPE_LENGTH(from_type);
  } else {
    zek_assert_not_reached("unexpected type code");
  }
  // Same format: a copy, padding cleared.
  std::memmove(to, from, len);
  if (TYPE_LENGTH(to_type) > len) std::memset(to + len, 0, TYPE_LENGTH(to_type) - len);
}

void target_float_binop(int opcode, const unsigned char *x, const type *type_x,
                        const unsigned char *y, const type *type_y, unsigned char *res,
                        const type *type_res) {
  zek_assert_as(same_category(type_x, type_res), "target_float_same_category_p (type_x, type_res)");
  zek_assert_as(same_category(type_y, type_res), "target_float_same_category_p (type_y, type_res)");
  const target_float_ops *ops = get_target_float_ops(type_x, type_y);
  // The result may overlap an operand: compute into a scratch image.
  unsigned char scratch[FLOATFORMAT_LARGEST_BYTES * 2] = {};
  size_t len = TYPE_LENGTH(type_res);
  unsigned char *out = len <= sizeof scratch ? scratch : res;
  ops->binary_op(opcode, x, type_x, y, type_y, out, type_res);
  if (out == scratch) std::memcpy(res, scratch, len);
}

int target_float_compare(const unsigned char *x, const type *type_x, const unsigned char *y,
                         const type *type_y) {
  zek_assert_as(same_category(type_x, type_y), "target_float_same_category_p (type_x, type_y)");
  return get_target_float_ops(type_x, type_y)->compare_values(x, type_x, y, type_y);
}
