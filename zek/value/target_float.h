// Target floating-point numbers kept as byte images: validity, text in and
// out, integer and host-double conversion, arithmetic and comparison.
// Binary formats go through their floatformat records; decimal types
// through the decimal kit of platform/decnumber.
#pragma once

#include <cstdint>
#include <string>

#include "libmoru/floatformat.h"

struct type;

// Largest image handled: 128 bits.
inline constexpr unsigned FLOATFORMAT_LARGEST_BYTES = 16;
inline constexpr unsigned FLOATFORMAT_CHAR_BIT = 8;

enum float_kind { FK_NAN = 0, FK_INFINITE = 1, FK_ZERO = 2, FK_NORMAL = 3, FK_SUBNORMAL = 4 };

enum target_float_ops_kind {
  KIND_HOST_SINGLE = 0,
  KIND_HOST_DOUBLE = 1,
  KIND_HOST_EXTENDED = 2,
  KIND_OTHER_BINARY = 3,
  KIND_DECIMAL = 4,
};

// Opcodes are the expression layer's exp_opcode values (BINOP_ADD 1, ...),
// passed as their numbers so that this layer does not depend on it.
class target_float_ops {
 public:
  virtual ~target_float_ops() = default;
  virtual std::string format_as_text(const unsigned char *addr, const type *t,
                                     const char *format) const = 0;
  virtual bool parse_text(unsigned char *addr, const type *t, const char *text) const = 0;
  virtual int64_t as_integer(const unsigned char *addr, const type *t) const = 0;
  virtual void from_signed(unsigned char *addr, const type *t, int64_t val) const = 0;
  virtual void from_unsigned(unsigned char *addr, const type *t, uint64_t val) const = 0;
  virtual double to_host_double(const unsigned char *addr, const type *t) const = 0;
  virtual void from_host_double(unsigned char *addr, const type *t, double val) const = 0;
  virtual void convert_format(const unsigned char *from, const type *from_type, unsigned char *to,
                              const type *to_type) const = 0;
  virtual void binary_op(int opcode, const unsigned char *x, const type *type_x,
                         const unsigned char *y, const type *type_y, unsigned char *res,
                         const type *type_res) const = 0;
  virtual int compare_values(const unsigned char *x, const type *type_x, const unsigned char *y,
                             const type *type_y) const = 0;
};

target_float_ops_kind get_target_float_ops_kind(const type *t);
const target_float_ops *target_float_ops_for_kind(target_float_ops_kind kind);
const target_float_ops *get_target_float_ops(const type *type1, const type *type2);

// The public operations: each picks its implementation from the type(s).
bool target_float_is_valid(const unsigned char *addr, const type *t);
bool target_float_is_zero(const unsigned char *addr, const type *t);
std::string target_float_to_text(const unsigned char *addr, const type *t,
                                 const char *format = nullptr);
bool target_float_from_text(unsigned char *addr, const type *t, const std::string &text);
// Flips the sign of a binary floating value in place.
void target_float_negate(unsigned char *addr, const type *t);
int64_t target_float_as_longest(const unsigned char *addr, const type *t);
void target_float_set_longest(unsigned char *addr, const type *t, int64_t val);
void target_float_set_ulongest(unsigned char *addr, const type *t, uint64_t val);
double target_float_as_host_double(const unsigned char *addr, const type *t);
void target_float_set_host_double(unsigned char *addr, const type *t, double val);
void target_float_convert_between(const unsigned char *from, const type *from_type,
                                  unsigned char *to, const type *to_type);
void target_float_binop(int opcode, const unsigned char *x, const type *type_x,
                        const unsigned char *y, const type *type_y, unsigned char *res,
                        const type *type_res);
int target_float_compare(const unsigned char *x, const type *type_x, const unsigned char *y,
                         const type *type_y);

// The same text conversions under the names the parsers and printers use.
inline std::string target_float_to_string(const unsigned char *addr, const type *t,
                                          const char *format = nullptr) {
  return target_float_to_text(addr, t, format);
}
inline bool target_float_from_string(unsigned char *addr, const type *t, const std::string &text) {
  return target_float_from_text(addr, t, text);
}

// Inspection of binary images.
float_kind floatformat_classify(const floatformat *fmt, const unsigned char *addr);
int floatformat_is_negative(const floatformat *fmt, const unsigned char *addr);
// Hex digits of the mantissa (NaN payloads), "" for a format without NaNs.
std::string floatformat_mantissa(const floatformat *fmt, const unsigned char *addr);
// A printf format for the format's full precision, or FORMAT adapted to the
// host LENGTH modifier ("" or "L").
std::string floatformat_printf_format(const floatformat *fmt, const char *format,
                                      const char *length);
