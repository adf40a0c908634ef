// Ada scalar types.  The encodings are read from type names the program
// supplies: every number is bounded and a malformed encoding reads as none.
#include "zek/ada/ada_scalars.h"

#include <cmath>
#include <cstring>

#include "zek/arch/arch_utils.h"
#include "zek/types/builtin_types.h"
#include "zek/types/dyntype.h"
#include "zek/types/types.h"
#include "zek/value/target_float.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

// Reads the digits at *pos, then an optional trailing 'm' that negates them, so "12m" gives -12.
// On success *pos moves past all that was read; with no digit at *pos it returns false and leaves
// both outputs untouched.
bool ada_scan_encoded_number(const char *text, size_t *pos, int64_t *value) {
  size_t p = *pos;
  if (text[p] < '0' || text[p] > '9') return false;
  uint64_t v = 0;
  bool overflow = false;
  for (; text[p] >= '0' && text[p] <= '9'; p++) {
    unsigned d = static_cast<unsigned>(text[p] - '0');
    // The test is made before multiplying, since v * 10 + d would wrap. Once overflow is set, v
    // stays at UINT64_MAX while the remaining digits are still consumed, so *pos ends after the
    // whole number.
    if (v > (UINT64_MAX - d) / 10) overflow = true;
    v = overflow ? UINT64_MAX : v * 10 + d;
  }
  // Clamping to INT64_MAX also keeps the negation below from overflowing: the lowest result is
  // -INT64_MAX.
  int64_t signed_value = v > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(v);
  if (text[p] == 'm') {
    signed_value = -signed_value;
    p++;
  }
  *value = signed_value;
  *pos = p;
  return true;
}

namespace {

// A nameless range takes the encoding of its target.
const char *encoded_name(type *t) {
  // The step limit ends the walk on target chains that loop through several types; the self-target
  // test below catches the one-type loop at once.
  for (int steps = 0; t && steps < 100; steps++) {
    if (TYPE_NAME(t) || TYPE_CODE(t) != TYPE_CODE_RANGE) return TYPE_NAME(t);
    if (TYPE_TARGET_TYPE(t) == t) return nullptr;
    t = TYPE_TARGET_TYPE(t);
  }
  return nullptr;
}

// Up to four "_N" numbers of the encoding; how many were read.
int fixed_numbers(type *t, int64_t out[4]) {
  // Only whole pairs count: "_1_10" fills out[0] and out[1] and returns 2, three numbers also
  // return 2, and a single one returns 0. Entries of out past the returned count must not be read.
  const char *encoding = ada_fixed_point_encoding(t);
  if (!encoding) return 0;
  int n = 0;
  size_t pos = 0;
  while (n < 4 && encoding[pos] == '_') {
    pos++;
    int64_t v;
    if (!ada_scan_encoded_number(encoding, &pos, &v)) break;
    out[n++] = v;
  }
  return n >= 4 ? 4 : n >= 2 ? 2 : 0;
}

}  // namespace

const char *ada_fixed_point_encoding(type *t) {
  if (!t) return nullptr;
  int code = TYPE_CODE(t);
  if (code != TYPE_CODE_INT && code != TYPE_CODE_RANGE) return nullptr;
  const char *name = encoded_name(t);
  if (!name) return nullptr;
  const char *x = std::strstr(name, "___XF_");
  // Skips five of the marker's six characters, keeping its last underscore, because fixed_numbers
  // expects one before each number: "t___XF_1_16" yields "_1_16". The pointer points into the
  // type's own name.
  return x ? x + 5 : nullptr;
}

bool ada_is_encoded_fixed_point(type *t) { return ada_fixed_point_encoding(t) != nullptr; }

// Delta comes from the first pair even when a second pair gives a separate scale. *delta is
// written only on success.
bool ada_fixed_point_delta(type *t, long double *delta) {
  int64_t n[4];
  if (fixed_numbers(t, n) < 2 || n[1] == 0) return false;
  *delta = static_cast<long double>(n[0]) / static_cast<long double>(n[1]);
  return true;
}

namespace {

// The scaling factor as NUM / DEN (1 / 1 without an encoding).
void scale_ratio(type *t, int64_t *num, int64_t *den) {
  // The second pair wins when present; a zero denominator falls back to the first pair, then to 1
  // / 1. Hence den is never zero, though num can be.
  int64_t n[4];
  int count = fixed_numbers(t, n);
  *num = *den = 1;
  if (count == 4 && n[3] != 0) {
    *num = n[2];
    *den = n[3];
  } else if (count >= 2 && n[1] != 0) {
    *num = n[0];
    *den = n[1];
  }
}

long double host_number(value *v) {
  type *t = check_typedef(value_type(v));
  if (TYPE_CODE(t) == TYPE_CODE_FLT) return target_float_as_host_double(value_get_contents(v), t);
  // value_to_longest gives a signed result, so a 64-bit unsigned value with its top bit set would
  // turn negative without the cast back to uint64_t.
  if (TYPE_CODE(t) == TYPE_CODE_INT && TYPE_UNSIGNED(t))
    return static_cast<long double>(static_cast<uint64_t>(value_to_longest(v)));
  return static_cast<long double>(value_to_longest(v));
}

type *double_type(type *t) {
  zekarch *arch = get_type_arch(t);
  return arch_builtin_types(arch ? arch : current_architecture())->bt_double;
}

}  // namespace

// The stored integer is multiplied by the scale, then cast from double to the target: 5 stored
// with scale 1/10 gives 0.5.
value *ada_fixed_to_numeric(type *target, value *fixed) {
  type *fixed_type = check_typedef(value_type(fixed));
  long double scaled = host_number(fixed) * ada_fixed_point_scale(fixed_type);
  value *number = value_from_host_double(double_type(fixed_type), static_cast<double>(scaled));
  return value_cast(target, number);
}

value *ada_numeric_to_fixed(type *fixed_type, value *v) {
  // A fixed-point source is first turned into its real value, since its stored integer counts
  // units of its own scale and not the target's.
  long double x = ada_is_encoded_fixed_point(check_typedef(value_type(v)))
                      ? host_number(ada_fixed_to_numeric(double_type(fixed_type), v))
                      : host_number(v);
  int64_t num, den;
  scale_ratio(check_typedef(fixed_type), &num, &den);
  // Multiplied by DEN / NUM rather than divided by a rounded scale, so that
  // decimal values land on their own multiples.
  long double stored = x * static_cast<long double>(den) / static_cast<long double>(num);
  // Drops the fraction towards zero: with scale 1/10, 0.57 becomes 5.7 and is stored as 5, and
  // -0.57 as -5.
  stored = std::trunc(stored);
  // Must precede the cast to LONGEST, which is undefined for values that do not fit. The finite
  // test also catches the division by a zero num above.
  if (!std::isfinite(stored) || std::fabs(stored) >= 9.2233720368547758e18L)
    raise_error("Value out of range.");
  return value_from_integer(fixed_type, static_cast<LONGEST>(stored));
}

// The order matters: a fixed-point target is tried before a fixed-point source, because
// ada_numeric_to_fixed handles both kinds of source. A value already of the target type is
// returned as is.
value *ada_cast_value(type *t, value *v) {
  type *real = check_typedef(t);
  if (real == check_typedef(value_type(v))) return v;
  if (ada_is_encoded_fixed_point(real)) return ada_numeric_to_fixed(t, v);
  if (ada_is_encoded_fixed_point(check_typedef(value_type(v)))) return ada_fixed_to_numeric(t, v);
  type *from = check_typedef(value_type(v));
  type *base = ada_range_base_type(real);
  // base looks through ranges, so a subrange of an integer type rounds as well: 2.5 gives 3 and
  // -2.5 gives -3.
  if (TYPE_CODE(from) == TYPE_CODE_FLT && base != nullptr && TYPE_CODE(base) == TYPE_CODE_INT) {
    // A real converted to an integer type rounds to the nearest, halves
    // away from zero.
    const double x = target_float_as_host_double(value_get_contents(v), from);
    const double r = std::round(x);
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(r >= -9.2233720368547758e18 && r < 9.2233720368547758e18))
      raise_error("Value out of range.");
    return value_cast(t, value_from_integer(base, static_cast<LONGEST>(r)));
  }
  return value_cast(t, v);
}

// Picks the pair by the same rules as scale_ratio, so the two must change together or values would
// not survive a round trip.
long double ada_fixed_point_scale(type *t) {
  int64_t n[4];
  int count = fixed_numbers(t, n);
  if (count == 4 && n[3] != 0)
    return static_cast<long double>(n[2]) / static_cast<long double>(n[3]);
  if (count >= 2 && n[1] != 0)
    return static_cast<long double>(n[0]) / static_cast<long double>(n[1]);
  return 1;
}

// Typedefs are stripped at each step, so ranges over typedefs of ranges are followed too. A range
// without a target is returned itself.
type *ada_range_base_type(type *t) {
  if (!t) return nullptr;
  t = check_typedef(t);
  for (int steps = 0; TYPE_CODE(t) == TYPE_CODE_RANGE && TYPE_TARGET_TYPE(t) && steps < 100;
       steps++) {
    type *next = check_typedef(TYPE_TARGET_TYPE(t));
    if (next == t) break;
    t = next;
  }
  return t;
}

// Only a range whose innermost target is an unsigned integer qualifies; a plain unsigned integer
// does not. Typedefs are not stripped here.
bool ada_is_modular(type *t) {
  if (!t || TYPE_CODE(t) != TYPE_CODE_RANGE) return false;
  type *base = t;
  for (int steps = 0; base && TYPE_CODE(base) == TYPE_CODE_RANGE && steps < 100; steps++) {
    if (!TYPE_TARGET_TYPE(base) || TYPE_TARGET_TYPE(base) == base) break;
    base = TYPE_TARGET_TYPE(base);
  }
  return base && TYPE_CODE(base) == TYPE_CODE_INT && TYPE_UNSIGNED(base);
}

bool ada_is_character(type *t) {
  if (!t) return false;
  if (TYPE_CODE(t) == TYPE_CODE_CHAR) return true;
  if (TYPE_CODE(t) != TYPE_CODE_INT && TYPE_CODE(t) != TYPE_CODE_RANGE) return false;
  const char *name = TYPE_NAME(t);
  if (!name) return false;
  for (const char *c : {"character", "wide_character", "wide_wide_character", "unsigned char"})
    if (std::strcmp(name, c) == 0) return true;
  return false;
}

bool ada_is_system_address(type *t) {
  return t && TYPE_NAME(t) && std::strcmp(TYPE_NAME(t), "system__address") == 0;
}

namespace {

// who only names the caller in the error. Each case that finds no constant bound breaks out of the
// switch to reach that error, as an enumeration without literals does.
int64_t discrete_bound(type *t, bool high, const char *who) {
  t = check_typedef(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_RANGE: {
      // Bounds the program computes are evaluated first; one that cannot be
      // is no bound.
      if (type_is_dynamic(t)) t = check_typedef(type_resolve_dynamic(t, nullptr, 0));
      const dynamic_prop &p = high ? TYPE_RANGE_DATA(t)->high : TYPE_RANGE_DATA(t)->low;
      if (p.kind == PROP_CONST) return p.data.const_val;
      break;
    }
    case TYPE_CODE_ENUM:
      // Takes the first or last literal, which relies on the fields being in ascending order of
      // value.
      if (TYPE_NFIELDS(t) > 0) return TYPE_FIELD(t, high ? TYPE_NFIELDS(t) - 1 : 0).loc.enumval;
      break;
    case TYPE_CODE_BOOL:
      return high ? 1 : 0;
    case TYPE_CODE_INT:
    case TYPE_CODE_CHAR: {
      uint64_t bits = 8 * TYPE_LENGTH(t);
      // Widths outside 1 to 64 would make the shifts below undefined. For 8 bits they give -128 to
      // 127 signed, and 0 to 255 unsigned.
      if (bits == 0 || bits > 64) break;
      bool is_signed = !TYPE_UNSIGNED(t);
      if (is_signed)
        return high ? static_cast<int64_t>((uint64_t{1} << (bits - 1)) - 1)
                    : static_cast<int64_t>(~uint64_t{0} << (bits - 1));
      if (!high) return 0;
      // A full 64-bit unsigned maximum comes back as -1; callers recover it by casting to
      // uint64_t.
      return static_cast<int64_t>(bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1);
    }
    default:
      break;
  }
  raise_error("Unexpected type in %s.", who);
}

}  // namespace

int64_t ada_discrete_type_low_bound(type *t) {
  return discrete_bound(t, false, "ada_discrete_type_low_bound");
}

int64_t ada_discrete_type_high_bound(type *t) {
  return discrete_bound(t, true, "ada_discrete_type_high_bound");
}

// A high bound of 255 gives 256. For a full 64-bit unsigned type the sum wraps to 0.
uint64_t ada_modulus_of(type *t) {
  return static_cast<uint64_t>(ada_discrete_type_high_bound(t)) + 1;
}

bool ada_name_has_range_encoding(const char *name) {
  return name && std::strstr(name, "___XD") != nullptr;
}

// References are stripped first so that the type test sees the object's own type.
int64_t ada_position_of(value *v) {
  v = value_strip_reference(v);
  type *t = check_typedef(value_type(v));
  int code = TYPE_CODE(t);
  // Character is an enumeration type too.
  if (code != TYPE_CODE_INT && code != TYPE_CODE_RANGE && code != TYPE_CODE_ENUM &&
      code != TYPE_CODE_BOOL && code != TYPE_CODE_CHAR)
    raise_error("'POS only defined on discrete types");
  int64_t n = value_to_longest(v);
  // Other discrete types are their own position. An enumeration's values may have gaps, so the
  // index is looked up: with literals valued 1, 2 and 4, the value 4 has position 2.
  if (code != TYPE_CODE_ENUM) return n;
  int64_t position;
  if (!discrete_value_index(t, n, &position))
    raise_error("enumeration value is invalid: can't find 'POS");
  return position;
}
