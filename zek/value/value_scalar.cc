// Target integers and addresses in byte images, bit fields, and values
// made from numbers.  SPARC is big-endian; both orders are handled so that
// types marked with the other order read right.
#include "zek/value/value_scalar.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/typed_address.h"
#include "zek/types/dyntype.h"
#include "zek/types/integer_bytes.h"
#include "zek/types/types.h"
#include "zek/value/target_float.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/value-scalar";

static bool integer_like(int code) {
  switch (code) {
    case TYPE_CODE_INT:
    case TYPE_CODE_CHAR:
    case TYPE_CODE_ENUM:
    case TYPE_CODE_FLAGS:
    case TYPE_CODE_BOOL:
    case TYPE_CODE_RANGE:
    case TYPE_CODE_MEMBERPTR:
      return true;
    default:
      return false;
  }
}

// ---- scalars

LONGEST unpack_as_longest(type *t, const zek_byte *bytes) {
  int code = TYPE_CODE(t);
  if (code == TYPE_CODE_TYPEDEF) return unpack_as_longest(check_typedef(t), bytes);
  if (integer_like(code)) {
    size_t len = TYPE_LENGTH(t);
    int order = type_byte_order(t);
    LONGEST r = TYPE_UNSIGNED(t)
                    ? static_cast<LONGEST>(bytes_to_unsigned_integer(bytes, len, order))
                    : bytes_to_signed_integer(bytes, len, order);
    if (code == TYPE_CODE_RANGE && TYPE_RANGE_DATA(t))
      r = static_cast<LONGEST>(static_cast<ULONGEST>(r) +
                               static_cast<ULONGEST>(TYPE_RANGE_DATA(t)->bias));
    return r;
  }
  if (code == TYPE_CODE_FLT || code == TYPE_CODE_DECFLOAT) return target_float_as_longest(bytes, t);
  if (type_code_is_pointer_like(code)) return static_cast<LONGEST>(extract_typed_address(bytes, t));
  raise_error("Value can't be converted to integer.");
}

CORE_ADDR unpack_as_pointer(type *t, const zek_byte *bytes) {
  return static_cast<CORE_ADDR>(unpack_as_longest(t, bytes));
}

void pack_as_longest(zek_byte *buf, type *t, LONGEST number) {
  t = check_typedef(t);
  int code = TYPE_CODE(t);
  if (code == TYPE_CODE_RANGE && TYPE_RANGE_DATA(t))
    number = static_cast<LONGEST>(static_cast<ULONGEST>(number) -
                                  static_cast<ULONGEST>(TYPE_RANGE_DATA(t)->bias));
  if (integer_like(code)) {
    signed_integer_to_bytes(buf, TYPE_LENGTH(t), type_byte_order(t), number);
  } else if (type_code_is_pointer_like(code)) {
    store_typed_address(buf, t, static_cast<CORE_ADDR>(number));
  } else if (code == TYPE_CODE_FLT || code == TYPE_CODE_DECFLOAT) {
    target_float_set_longest(buf, t, number);
  } else {
    raise_error("Unexpected type (%d) encountered for integer constant.", code);
  }
}

void pack_as_unsigned_longest(zek_byte *buf, type *t, ULONGEST number) {
  t = check_typedef(t);
  int code = TYPE_CODE(t);
  if (integer_like(code)) {
    unsigned_integer_to_bytes(buf, TYPE_LENGTH(t), type_byte_order(t), number);
  } else if (type_code_is_pointer_like(code)) {
    store_typed_address(buf, t, number);
  } else if (code == TYPE_CODE_FLT || code == TYPE_CODE_DECFLOAT) {
    target_float_set_ulongest(buf, t, number);
  } else {
    raise_error("Unexpected type (%d) encountered for unsigned integer constant.", code);
  }
}

// ---- bit fields

void check_bits_inside(LONGEST first_bit, LONGEST bitsize, LONGEST available_bits) {
  if (first_bit < 0 || bitsize <= 0 || first_bit > available_bits ||
      bitsize > available_bits - first_bit)
    raise_error("Bit field lies outside its value (bit %lld, %lld bits, of %lld).",
                static_cast<long long>(first_bit), static_cast<long long>(bitsize),
                static_cast<long long>(available_bits));
}

LONGEST extract_bit_field(type *field_type, const zek_byte *bytes, size_t available, LONGEST bitpos,
                          int bitsize) {
  int order = type_byte_order(field_type);
  type *ft = check_typedef(field_type);
  size_t to_read;
  if (bitsize == 0) {
    // A whole field: its type's length, which damaged debug information
    // may give as nothing (a type that holds itself) or as past 64 bits.
    check_integer_length(TYPE_LENGTH(ft));
    bitsize = static_cast<int>(8 * TYPE_LENGTH(ft));
    to_read = TYPE_LENGTH(ft);
  } else {
    to_read = static_cast<size_t>((bitsize + bitpos % 8 + 7) / 8);
  }
  LONGEST available_bits = available > static_cast<size_t>(INT64_MAX / 8)
                               ? INT64_MAX
                               : static_cast<LONGEST>(available) * 8;
  check_bits_inside(bitpos, bitsize, available_bits);
  if (bitsize > 64) check_integer_length(to_read);
  ULONGEST word = bytes_to_unsigned_integer(bytes + bitpos / 8, to_read, order);
  int shift = order == ZEKARCH_BIG ? static_cast<int>(to_read * 8 - bitpos % 8 - bitsize)
                                   : static_cast<int>(bitpos % 8);
  if (shift > 0 && shift < 64) word >>= shift;
  if (bitsize < 64) {
    word &= (ULONGEST{1} << bitsize) - 1;
    if (!TYPE_UNSIGNED(ft) && (word & (ULONGEST{1} << (bitsize - 1))))
      word |= ~ULONGEST{0} << bitsize;
  }
  return static_cast<LONGEST>(word);
}

LONGEST unpack_field_bits(type *struct_type, const zek_byte *bytes, size_t available, int fieldno) {
  return extract_bit_field(TYPE_FIELD_TYPE(struct_type, fieldno), bytes, available,
                           TYPE_FIELD_BITPOS(struct_type, fieldno),
                           static_cast<int>(TYPE_FIELD_BITSIZE(struct_type, fieldno)));
}

bool unpack_value_field_as_long(type *struct_type, const zek_byte *bytes, LONGEST embedded_offset,
                                int fieldno, const value *val, LONGEST *result) {
  zek_assert_as(val != nullptr, "val != NULL");
  LONGEST bit_offset = embedded_offset * 8 + TYPE_FIELD_BITPOS(struct_type, fieldno);
  LONGEST length = TYPE_FIELD_BITSIZE(struct_type, fieldno);
  if (length == 0)
    length =
        8 * static_cast<LONGEST>(TYPE_LENGTH(check_typedef(TYPE_FIELD_TYPE(struct_type, fieldno))));
  size_t whole = TYPE_LENGTH(val->enclosing_type);
  check_bits_inside(bit_offset, length, static_cast<LONGEST>(whole) * 8);
  if (!value_bits_available(val, bit_offset, length) ||
      value_bits_any_optimized_out(val, bit_offset, length))
    return false;
  *result = unpack_field_bits(struct_type, bytes + embedded_offset,
                              whole - static_cast<size_t>(embedded_offset), fieldno);
  return true;
}

void store_bit_field(type *t, zek_byte *buf, LONGEST number, LONGEST bitpos, int bitsize) {
  ULONGEST mask = ~ULONGEST{0} >> (64 - bitsize);
  ULONGEST n = static_cast<ULONGEST>(number);
  buf += bitpos / 8;
  bitpos %= 8;
  if ((~n & ~mask) == 0) n &= mask;  // a negative number that fits
  if (n & ~mask) {
    report_warning("Value does not fit in %s bits.", std::to_string(bitsize).c_str());
    n &= mask;
  }
  int order = type_byte_order(t);
  size_t bytes = static_cast<size_t>((bitpos + bitsize + 7) / 8);
  ULONGEST word = bytes_to_unsigned_integer(buf, bytes, order);
  if (order == ZEKARCH_BIG) bitpos = static_cast<LONGEST>(bytes * 8) - bitpos - bitsize;
  word = (word & ~(mask << bitpos)) | (n << bitpos);
  unsigned_integer_to_bytes(buf, bytes, order, word);
}

// ---- values from numbers

value *value_from_integer(type *t, LONGEST number) {
  value *v = new_value(t);
  pack_as_longest(value_get_raw_contents(v), t, number);
  return v;
}

value *value_from_unsigned_integer(type *t, ULONGEST number) {
  value *v = new_value(t);
  pack_as_unsigned_longest(value_get_raw_contents(v), t, number);
  return v;
}

value *value_from_host_double(type *t, double d) {
  value *v = new_value(t);
  type *rt = check_typedef(t);
  zek_assert_as(TYPE_CODE(rt) == TYPE_CODE_FLT, "TYPE_CODE (type) == TYPE_CODE_FLT");
  target_float_set_host_double(value_get_raw_contents(v), rt, d);
  return v;
}

// ---- values as numbers

LONGEST value_to_longest(value *v) {
  v = value_decay_array(v);
  return unpack_as_longest(value_type(v), value_get_contents(v));
}

CORE_ADDR value_to_address(value *v) {
  int code = TYPE_CODE(check_typedef(value_type(v)));
  if (code == TYPE_CODE_FUNC || code == TYPE_CODE_METHOD) return value_address(v);
  v = value_decay_array(v);
  type *t = check_typedef(value_type(v));
  zekarch *arch = get_type_arch(t);
  if (!type_code_is_pointer_like(TYPE_CODE(t)) && zekarch_integer_to_address_p(arch))
    return arch->integer_to_address(arch, t, value_get_contents(v));
  return static_cast<CORE_ADDR>(unpack_as_longest(value_type(v), value_get_contents(v)));
}

bool value_is_float_checked(value *v) {
  type *t = check_typedef(value_type(v));
  if (!is_floating_type(t)) return false;
  if (!target_float_is_valid(value_get_contents(v), t))
    raise_error("Invalid floating value found in program.");
  return true;
}

int value_is_false(value *arg) {
  arg = value_decay_array(arg);
  type *t = check_typedef(value_type(arg));
  if (is_floating_type(t)) return target_float_is_zero(value_get_contents(arg), t);
  const zek_byte *bytes = value_get_contents(arg);
  for (uint64_t i = 0; i < TYPE_LENGTH(t); ++i)
    if (bytes[i]) return 0;
  return 1;
}
