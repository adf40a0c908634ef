// Ada packed arrays and bit-level component extraction.  Sizes come from
// the program's debug information, so every count is bounded before use.
#include "zek/ada/ada_packed.h"

#include <cinttypes>
#include <cstring>
#include <string>
#include <vector>

#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_components.h"
#include "zek/ada/ada_fix.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_resolve.h"
#include "zek/ada/ada_scalars.h"
#include "zek/ada/ada_tags.h"
#include "zek/arch/arch.h"
#include "zek/target/target.h"
#include "zek/types/dyntype.h"
#include "zek/types/types.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "zek/support/utils.h"

namespace {

// Gives the name that the packed-array tests search, taken after typedefs are resolved. An unnamed
// pointer answers with its target's name, so a pointer to a packed array is recognised as packed
// too. The result may be null, for a null or unnamed type, and callers have to test it.
const char *packed_name(type *t) {
  if (!t) return nullptr;
  type *real = check_typedef(t);
  if (TYPE_NAME(real)) return TYPE_NAME(real);
  if (TYPE_CODE(real) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(real))
    return TYPE_NAME(check_typedef(TYPE_TARGET_TYPE(real)));
  return TYPE_NAME(t);
}

// The byte limit sizes are held to ("varsize-limit"; a wide one when it is
// off).
unsigned __int128 size_limit() {
  // The result is 128 bits wide so that callers can compare unreduced bit and byte counts against
  // it. A limit of 0 means no setting, and 2 to the 40th bytes then stands in, so sizes stay
  // bounded in either case.
  unsigned limit = ada_varsize_limit();
  return limit ? limit : static_cast<unsigned __int128>(1) << 40;
}

// Tells values that behave as numbers from plain data. ada_unpack_bits places the former by
// significance at the end of a big-endian buffer and the latter from its start; on little-endian
// targets the answer makes no difference there.
bool scalar_for_bits(type *t) {
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_INT:
    case TYPE_CODE_RANGE:
    case TYPE_CODE_ENUM:
    case TYPE_CODE_BOOL:
    case TYPE_CODE_CHAR:
    case TYPE_CODE_FLT:
      return true;
    default:
      return false;
  }
}

// Decides whether the top bit of an extracted field is copied upwards. A range counts as signed
// only when its low bound is known and negative: a 3-bit field holding 111 is -1 for a range -4 ..
// 3 and 7 for 0 .. 7. Enumerations, booleans and characters are never sign-extended.
bool is_signed_type(type *t) {
  if (TYPE_CODE(t) == TYPE_CODE_INT) return !TYPE_UNSIGNED(t);
  if (TYPE_CODE(t) == TYPE_CODE_RANGE) {
    int64_t low, high;
    return discrete_type_bounds(t, &low, &high) >= 0 && low < 0;
  }
  return false;
}

// RESULT, a new view of VAL's object, stays where VAL is (a part of a
// convenience variable, a register), so that assignments through it
// reach the object.
void keep_place(value *result, value *val) {
  lval_type kind = value_lval_const(val);
  if (kind == not_lval || kind == lval_xcallable) return;
  set_value_component_location(result, val);
  // A view of a whole convenience variable has to keep the whole-variable kind, because
  // ada_assign_value treats lval_internalvar and lval_internalvar_part differently.
  if (kind == lval_internalvar) value_lval_ref(result) = lval_internalvar;
  value_set_offset(result, value_offset(val));
  if (value_parent(val)) value_set_parent(result, value_parent(val));
  value_set_bitpos(result, value_get_bitpos(val));
}

// Works from the innermost dimension outwards. On entry *bits is the element size read from the
// name; each level replaces it with the size of its whole array, which is the stride of the level
// around it. For 3 rows of 5 elements of 3 bits, the inner level gives 15 bits and the outer one
// 45 bits, or 6 bytes: rows follow one another without byte padding.
type *build_packed_array_type(type *shadow, int64_t *bits, int depth) {
  type *s = check_typedef(shadow);
  // The recursion ends at the first type that is not an array, leaving *bits as the element size.
  // The depth bound stops a type that nests without end.
  if (TYPE_CODE(s) != TYPE_CODE_ARRAY || depth > 16 || TYPE_NFIELDS(s) < 1) return s;
  type *index = TYPE_INDEX_TYPE(s);
  // Bounds come from the parallel type when there is one. Each level looks up its own parallel
  // type and reads only field 0 of it, since the other dimensions are reached through the
  // recursion.
  if (type *description = ada_find_parallel_type_suffixed(s, "___XA")) {
    description = check_typedef(description);
    ada_fixup_array_indexes_type(description);
    index = to_fixed_range_type(TYPE_FIELD_TYPE(description, 0));
  }
  type *element = build_packed_array_type(TYPE_TARGET_TYPE(s), bits, depth + 1);
  int64_t low = 0, high = 0;
  if (!index || discrete_type_bounds(check_typedef(index), &low, &high) < 0) low = high = 0;
  type *range = check_typedef(index);
  if (TYPE_CODE(range) != TYPE_CODE_RANGE)
    range = make_constant_range_type(nullptr, index, low, high);
  // Kept before *bits is overwritten below, because the range field of this array needs the stride
  // of one element and not the size of the whole.
  int64_t element_bits = *bits;
  uint64_t length = 0;
  // An empty array takes no bits, so an outer dimension made of empty rows gets a total of 0 as
  // well.
  if (high < low) {
    *bits = 0;
  } else {
    // The bounds are subtracted as unsigned numbers, so a negative low bound causes no signed
    // overflow: -2 .. 3 gives 6 elements. The product is formed in 128 bits, where a 64-bit count
    // times a 64-bit size fits.
    unsigned __int128 total = static_cast<unsigned __int128>(static_cast<uint64_t>(high) -
                                                             static_cast<uint64_t>(low) + 1) *
                              static_cast<uint64_t>(element_bits);
    // This call also checks the total against the size limit, so it has to come before the total
    // is narrowed to 64 bits. A total that passes is at most 2 to the 43rd bits.
    length = ada_packed_length(total);
    *bits = static_cast<int64_t>(total);
  }
  type *result = make_array_type(nullptr, element, range);
  TYPE_FIELD_BITSIZE(result, 0) = static_cast<unsigned>(element_bits);
  // The length is set after the array type is made so that the packed size is the one that stands.
  // Five elements of 3 bits take 2 bytes here, not five whole elements.
  TYPE_LENGTH(result) = length;
  TYPE_TARGET_STUB(result) = 0;
  TYPE_NAME(result) = TYPE_NAME(s);
  TYPE_FIXED_INSTANCE(result) = 1;
  return result;
}

// The source bit J of a field of N bits starting B bits into SOURCE: the
// most significant first on big-endian targets, the least significant
// first on little-endian ones.
int source_bit(const zek_byte *source, int64_t b, int64_t j, bool big_endian) {
  // With b = 3 and j = 6 the bit wanted is number 9, in byte 1: it is shifted down by 6 on a
  // big-endian target and by 1 on a little-endian one.
  int64_t at = b + j;
  int shift = big_endian ? 7 - static_cast<int>(at % 8) : static_cast<int>(at % 8);
  return (source[at / 8] >> shift) & 1;
}

// Writes zeros as well as ones, so the buffer's earlier contents never show through in a bit that
// is stored.
void set_bit(zek_byte *bytes, int64_t byte, int bit, int v) {
  if (v)
    bytes[byte] = static_cast<zek_byte>(bytes[byte] | (1u << bit));
  else
    bytes[byte] = static_cast<zek_byte>(bytes[byte] & ~(1u << bit));
}

}  // namespace

uint64_t ada_packed_length(unsigned __int128 bits) {
  // Rounds up to whole bytes, so 17 bits take 3. The comparison is made in 128 bits, before the
  // cast could drop high bits of an oversized count.
  if ((bits + 7) / 8 > size_limit()) raise_error("object size is larger than varsize-limit");
  return static_cast<uint64_t>((bits + 7) / 8);
}

bool ada_is_packed_array_type(type *t) {
  const char *name = packed_name(t);
  // A null or unnamed type is simply not packed. The marker may stand anywhere in the name, since
  // the element size follows it.
  return name && std::strstr(name, "___XP") != nullptr;
}

bool ada_is_constrained_packed_array(type *t) {
  return ada_is_packed_array_type(t) && !ada_is_array_descriptor(t);
}

int decode_packed_array_bitsize(type *t) {
  const char *name = packed_name(t);
  if (!name) return 0;
  const char *xp = std::strstr(name, "___XP");
  if (!xp) raise_error("Type %s is not a packed array type.", name);
  // The marker is five characters long, so the digits start right after it: a name ending in
  // ___XP3 gives 3.
  const char *digits = xp + 5;
  uint64_t bits = 0;
  size_t n = 0;
  // At most 12 digits are read, which keeps the sum far below the 64-bit limit. A thirteenth digit
  // is caught by the last test of the condition below and not silently dropped.
  while (digits[n] >= '0' && digits[n] <= '9' && n < 12) {
    bits = bits * 10 + static_cast<uint64_t>(digits[n] - '0');
    n++;
  }
  if (n == 0 || bits > UINT32_MAX || (digits[n] >= '0' && digits[n] <= '9')) {
    ada_limited_warning("could not understand bit size information on packed array");
    return 0;
  }
  // The element sizes a record can hold; a larger one is as unreadable.
  if (bits > INT32_MAX) {
    ada_limited_warning("could not understand bit size information on packed array");
    return 0;
  }
  return static_cast<int>(bits);
}

type *ada_packed_array_shadow_type(type *t) {
  const char *name = packed_name(t);
  if (!name) return nullptr;
  const char *xp = std::strstr(name, "___XP");
  // Without the marker the full name is looked up. If that does find an array,
  // decode_packed_array_bitsize then raises the error for a type that is not packed.
  std::string shadow_name = xp ? std::string(name, static_cast<size_t>(xp - name)) : name;
  type *shadow = ada_find_type_by_name(shadow_name.c_str());
  if (!shadow) {
    ada_limited_warning("could not find bounds information on packed array");
    return nullptr;
  }
  if (TYPE_CODE(check_typedef(shadow)) != TYPE_CODE_ARRAY) {
    ada_limited_warning("could not understand bounds information on packed array");
    return nullptr;
  }
  // Elements of no size cannot be laid out: the array stays undecoded.
  int64_t bits = decode_packed_array_bitsize(t);
  // Both an unreadable size and a written size of 0 arrive here as 0, and the caller receives
  // null. ada_unpack_array_value turns that null into an error.
  if (bits == 0) return nullptr;
  return build_packed_array_type(shadow, &bits, 0);
}

int ada_array_element_bitsize(type *t) {
  if (!t) return 0;
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_ARRAY || TYPE_NFIELDS(t) < 1) return 0;
  return static_cast<int>(TYPE_FIELD_BITSIZE(t, 0));
}

value *ada_unpack_array_value(value *v) {
  // Follows references and pointers down to the array object. The fixed number of steps ends the
  // walk even if the types lead back to themselves.
  for (int guard = 0; guard < 8; guard++) {
    int code = TYPE_CODE(check_typedef(value_type(v)));
    if (code != TYPE_CODE_REF && code != TYPE_CODE_PTR) break;
    v = value_dereference(v);
  }
  type *decoded = ada_packed_array_shadow_type(value_type(v));
  if (!decoded) raise_error("can't unpack array");
  type *real = check_typedef(value_type(v));
  // A small array kept right-justified in a modular integer is moved to
  // the left first.
  if (type_byte_order(real) == ZEKARCH_BIG && ada_is_modular(real)) {
    {
      // The width is the position of the modulus's top bit. A modulus of 2 to the 20th gives
      // length 21 and bits 20; in a 4-byte integer the array then starts at bit 32 - 20 = 12,
      // which is byte 1, bit 4. A modulus of 0 gives bits -1 and falls through to the ordinary
      // path.
      uint64_t modulus = ada_modulus_of(real);
      int length = 0;
      while (length < 64 && (modulus >> length) != 0) length++;
      int bits = length - 1;
      int64_t position = static_cast<int64_t>(8 * TYPE_LENGTH(real)) - bits;
      if (bits > 0 && position >= 0)
        return ada_packed_component_value(v, nullptr, 0, position / 8,
                                          static_cast<int>(position % 8), bits, decoded);
    }
  }
  // Checked before the buffer below is allocated, because the decoded length comes from the
  // program's debug information.
  ada_check_varsize_limit(decoded);
  value *result;
  // An object in memory that has not been read stays unread: only the type laid over its address
  // changes.
  if (value_lval_const(v) == lval_memory && value_lazy(v)) {
    result = value_lazy_at(decoded, value_address(v));
  } else {
    const zek_byte *bytes = value_get_contents(v);
    std::vector<zek_byte> copy(TYPE_LENGTH(decoded));
    // The decoded type and the object's own type may differ in length. Only the bytes both have
    // are copied, and the rest of the buffer stays zero.
    size_t kept = std::min<size_t>(copy.size(), TYPE_LENGTH(real));
    if (kept) std::memcpy(copy.data(), bytes, kept);
    if (value_lval_const(v) == lval_memory) {
      // The bytes were already fetched, yet the result still records the address, so it can be
      // assigned to.
      result = value_from_bytes_at_address(decoded, copy.data(), value_address(v));
    } else {
      result = value_from_bytes(decoded, copy.data());
      keep_place(result, v);
    }
  }
  // An array at a bit position stays there, for its elements' places;
  // its contents are its own bits already.
  value_set_bitsize(result, 0);
  value_set_bitpos(result, value_get_bitpos(v));
  return result;
}

// Builds the value one bit at a time, from the least significant upwards, so the field may start
// and end at any bit and no word-sized shift is involved.
void ada_unpack_bits(const zek_byte *source, int bit_offset, int bit_size, zek_byte *target,
                     int target_length, bool big_endian, bool is_signed, bool is_scalar) {
  int64_t n = bit_size;
  int64_t needed = (n + 7) / 8;
  if (target_length < needed)
    raise_error("Cannot unpack %d bits into buffer of %d bytes", bit_size, target_length);
  // A field of no bits leaves the target untouched, so a caller that wants zeros has to clear the
  // buffer first.
  if (n <= 0) return;
  // The sign is the field's most significant bit: the first source bit on big-endian targets, the
  // last on little-endian ones. For unsigned data it is 0, and the same fill then extends with
  // zeros.
  int sign = is_signed ? source_bit(source, bit_offset, big_endian ? 0 : n - 1, big_endian) : 0;
  // Bit k of the value, from its least significant.
  auto value_bit = [&](int64_t k) {
    if (k >= n) return sign;
    return source_bit(source, bit_offset, big_endian ? n - 1 - k : k, big_endian);
  };
  if (big_endian && !is_scalar) {
    // Twelve bits need 2 bytes and get 4 bits of padding. The value's bits 0 to 11 move to bits 4
    // to 15, which puts the first source bit at the top of byte 0 and leaves the padding at the
    // end. Target bytes beyond those needed are not written.
    int64_t pad = (8 - n % 8) % 8;
    for (int64_t k = 0; k < 8 * needed; k++)
      set_bit(target, needed - 1 - k / 8, static_cast<int>(k % 8),
              k < pad ? 0 : value_bit(k - pad));
    return;
  }
  // Fills the whole target and not just the field's own bytes. The signed 3-bit value 101 stored
  // in one byte becomes 11111101, or -3.
  for (int64_t k = 0; k < 8 * static_cast<int64_t>(target_length); k++) {
    int64_t byte = big_endian ? target_length - 1 - k / 8 : k / 8;
    set_bit(target, byte, static_cast<int>(k % 8), value_bit(k));
  }
}

value *ada_packed_component_value(value *container, const zek_byte *contents, uint64_t length,
                                  int64_t byte_offset, int bit_offset, int bit_size, type *t) {
  type *real = check_typedef(t);
  if (bit_size < 0) bit_size = 0;
  // Counts the bytes touched, not just those the size alone would need: 6 bits that start at bit 5
  // reach into a second byte.
  uint64_t span = (static_cast<uint64_t>(bit_size) + static_cast<uint64_t>(bit_offset) + 7) / 8;
  if (span > size_limit()) raise_error("object size is larger than varsize-limit");
  std::vector<zek_byte> staging;
  const zek_byte *source = nullptr;
  int read_bit = bit_offset;
  if (container) {
    uint64_t have = TYPE_LENGTH(check_typedef(value_type(container)));
    // An element can lie partly or wholly outside its container, since ada_packed_subscript only
    // warns about an index that is out of bounds.
    bool inside = byte_offset >= 0 && static_cast<uint64_t>(byte_offset) + span <= have;
    // Contents already at hand are used directly and hold the container's own bits from bit 0, so
    // its bit position is not added. A container in memory that is still unread is not fetched as
    // a whole; the branch below reads just the bytes of this element.
    if (inside && !(value_lval_const(container) == lval_memory && value_lazy(container))) {
      source = value_get_contents(container) + byte_offset;
    } else if (value_lval_const(container) == lval_memory) {
      // In memory the container itself may start inside a byte.
      int64_t at_bit = bit_offset + value_get_bitpos(container);
      int64_t at_byte = byte_offset + at_bit / 8;
      read_bit = static_cast<int>(at_bit % 8);
      // The span is counted again because the container's bit position can add a byte. A 7-bit
      // element at bit offset 0, in a container at bit position 3, ends at bit 10 and needs 2
      // bytes where the first count gave 1.
      uint64_t read_span =
          (static_cast<uint64_t>(bit_size) + static_cast<uint64_t>(read_bit) + 7) / 8;
      staging.resize(read_span);
      read_memory_or_error(value_address(container) + static_cast<uint64_t>(at_byte),
                           staging.data(), read_span);
      source = staging.data();
    } else {
      // Outside memory there is nothing beyond the value's own contents to read.
      raise_error("value is not available");
    }
  } else {
    if (byte_offset < 0 || static_cast<uint64_t>(byte_offset) + span > length)
      raise_error("value is not available");
    source = contents + byte_offset;
  }
  bool big_endian = type_byte_order(real) == ZEKARCH_BIG;
  bool is_signed = is_signed_type(real), is_scalar = scalar_for_bits(real);
  // A type whose size its data gives is measured on the bits themselves,
  // and takes no more of them than that size.
  std::vector<zek_byte> measured;
  if (bit_size > 0 && type_is_dynamic(real)) {
    measured.assign((static_cast<size_t>(bit_size) + 7) / 8, 0);
    ada_unpack_bits(source, read_bit, bit_size, measured.data(), static_cast<int>(measured.size()),
                    big_endian, is_signed, is_scalar);
    // The type has to be resolved before the output buffer is sized, because its length is known
    // only afterwards.
    t = type_resolve_dynamic(real, measured.data(), 0);
    real = check_typedef(t);
    ada_check_varsize_limit(real);
    if (TYPE_LENGTH(real) < measured.size()) bit_size = static_cast<int>(8 * TYPE_LENGTH(real));
  }
  std::vector<zek_byte> out(TYPE_LENGTH(real), 0);
  // The first extraction is reused when the resolved type has exactly its size. Otherwise the bits
  // are extracted again into a buffer of the final length, so that scalars are extended to fill
  // it.
  if (bit_size > 0 && !measured.empty() && measured.size() == out.size()) {
    out = measured;
  } else if (bit_size > 0) {
    int target_length = static_cast<int>(std::min<uint64_t>(out.size(), INT32_MAX));
    ada_unpack_bits(source, read_bit, bit_size, out.data(), target_length, big_endian, is_signed,
                    is_scalar);
  }
  value *result = value_from_bytes(t, out.data());
  value_set_bitsize(result, bit_size);
  if (container) {
    // The element keeps its place in the container so that an assignment
    // through it writes those bits back.
    int64_t bit = bit_offset + value_get_bitpos(container);
    byte_offset += bit / 8;
    bit %= 8;
    set_value_component_location(result, container);
    value_set_bitpos(result, bit);
    value_set_offset(result, byte_offset);
    value_set_parent(result, container);
  }
  return result;
}

value *ada_packed_subscript(value *array, int count, value **indexes) {
  type *t = check_typedef(value_type(array));
  if (count == 0) return value_zeroed(value_type(array), not_lval);
  // The offset is summed in 128 bits. Each index is taken in turn, with the stride of its own
  // dimension: for rows of 5 elements of 3 bits and low bounds of 1, the indexes (2, 4) give 1 *
  // 15 + 3 * 3 = 24, which is byte 3, bit 0.
  __int128 offset = 0;
  int bits = 0;
  for (int i = 0; i < count; i++) {
    bits = ada_array_element_bitsize(t);
    if (TYPE_CODE(t) != TYPE_CODE_ARRAY || bits == 0)
      raise_error("attempt to do packed indexing of something other than a packed array");
    int64_t low = 0, high = 0;
    if (discrete_type_bounds(check_typedef(TYPE_INDEX_TYPE(t)), &low, &high) < 0) {
      ada_limited_warning("don't know bounds of array");
      low = high = 0;
    }
    int64_t index = value_to_longest(indexes[i]);
    // An index out of bounds is only reported. The place it computes is still used, unless it lies
    // beyond the reach tested below.
    if (index < low || index > high)
      ada_limited_warning("packed array index %" PRId64 " out of bounds", index);
    offset += static_cast<__int128>(static_cast<__int128>(index) - low) * bits;
    // Far outside the array is no element at all.
    __int128 reach = static_cast<__int128>(size_limit()) * 16;
    if (offset > reach || offset < -reach)
      raise_error("packed array index %" PRId64 " out of bounds", index);
    t = check_typedef(TYPE_TARGET_TYPE(t));
  }
  // Rounds towards minus infinity, so that the bit offset passed on is always 0 to 7. An offset of
  // -3 becomes byte -1, bit 5.
  __int128 byte = offset >= 0 ? offset / 8 : -((-offset + 7) / 8);
  return ada_packed_component_value(array, nullptr, 0, static_cast<int64_t>(byte),
                                    static_cast<int>(offset - byte * 8), bits, t);
}

namespace {

// The reference is followed first, because the tests after it look at the type of the object
// itself. A descriptor whose type is a pointer is not expanded into its array.
value *plain_side(value *v) {
  v = ada_dereference_reference(v);
  type *t = value_type(v);
  if (ada_is_array_descriptor(t) && TYPE_CODE(check_typedef(t)) != TYPE_CODE_PTR)
    return ada_array_to_simple(v);
  if (ada_is_constrained_packed_array(t)) return ada_unpack_array_value(v);
  return v;
}

}  // namespace

namespace {

// Copies the BITS bits of VAL (a scalar's last bits on a big-endian target)
// to bit BIT of the ROOM bits at TO.
void store_component_bits(zek_byte *to, uint64_t room, int64_t bit, int64_t bits, value *val,
                          bool big) {
  // The end is tested by subtraction, so a huge size cannot wrap round. With room for 16 bits, a
  // component of 8 bits at bit 12 fails, since 8 is more than the 4 bits left.
  if (bits < 0 || bit < 0 || static_cast<uint64_t>(bit) > room ||
      static_cast<uint64_t>(bits) > room - static_cast<uint64_t>(bit))
    raise_error("The component lies outside the object assigned to.");
  type *val_type = check_typedef(value_type(val));
  int64_t from_bits = 8 * static_cast<int64_t>(TYPE_LENGTH(val_type));
  if (bits > from_bits) raise_error("The value assigned is smaller than its component.");
  // A scalar's significant bits are its last ones on a big-endian target: storing a 32-bit integer
  // in 5 bits starts at its bit 27. Other data is taken from its first bit.
  int64_t from = big && scalar_for_bits(val_type) ? from_bits - bits : 0;
  copy_bits(to, static_cast<uint64_t>(bit), value_get_contents(val), static_cast<uint64_t>(from),
            static_cast<uint64_t>(bits), big);
}

int64_t component_bits(value *component) {
  // A bit size of 0 marks a component that is not a bit field and fills its whole type.
  int64_t bits = value_get_bitsize(component);
  return bits ? bits : 8 * static_cast<int64_t>(TYPE_LENGTH(check_typedef(value_type(component))));
}

}  // namespace

void ada_assign_to_component(value *container, value *component, value *val) {
  // The conversion comes first, because the number of bits available is checked against the
  // converted value's type.
  val = value_cast(value_type(component), val);
  // Where the component sits in the container's bytes.
  int64_t byte = 0;
  // Two objects in memory are compared by address, which works however deeply the component is
  // nested. Elsewhere the offset recorded against the direct parent is used.
  if (value_lval_const(container) == lval_memory && value_lval_const(component) == lval_memory)
    byte = static_cast<int64_t>(value_address(component) - value_address(container));
  else if (value_parent(component) == container)
    byte = value_offset(component);
  int64_t bit = 8 * byte + value_get_bitpos(component);
  type *whole = check_typedef(value_type(container));
  store_component_bits(value_get_writable_contents(container), 8 * TYPE_LENGTH(whole), bit,
                       component_bits(component), val, type_byte_order(whole) == ZEKARCH_BIG);
}

value *ada_assign_value(value *target, value *source) {
  type *target_type = value_type(target);
  // Read before plain_side, which may replace the target by an unpacked view whose bit size has
  // been reset to 0.
  int64_t target_bits = value_get_bitsize(target);
  target = plain_side(target);
  source = plain_side(source);
  if (!value_is_modifiable(target))
    raise_error("Left operand of assignment is not a modifiable lvalue.");
  int code = TYPE_CODE(check_typedef(value_type(target)));
  // Records and floating-point numbers that occupy a bit field take the special paths below,
  // because their bits cannot be stored as an integer.
  bool bits_of_other_kind = target_bits > 0 && (code == TYPE_CODE_FLT || code == TYPE_CODE_STRUCT);
  value *whole = value_parent(target);
  if (value_lval_const(target) == lval_internalvar_part && target_bits > 0 && whole &&
      (bits_of_other_kind || value_parent(whole))) {
    // Bits of a convenience variable that the common assignment cannot
    // store (not an integer, or a part of a part): they go into a copy of
    // the variable's contents, which then replaces them.  Each part's
    // offset counts from the part holding it.
    source = value_cast(value_type(target), source);
    int64_t byte = value_offset(target);
    // Walks up through all enclosing parts, so a part of a part ends up with its offset from the
    // start of the variable.
    for (value *v = whole; v; v = value_parent(v)) byte += value_offset(v);
    internalvar *var = target->location.var;
    value *held = internalvar_value(get_type_arch(value_type(target)), var);
    type *held_type = check_typedef(value_type(held));
    // The bits are changed in a copy, so an error from store_component_bits leaves the variable as
    // it was.
    value *copy = value_from_bytes(value_type(held), value_get_contents(held));
    store_component_bits(value_get_writable_contents(copy), 8 * TYPE_LENGTH(held_type),
                         8 * byte + value_get_bitpos(target), target_bits, source,
                         type_byte_order(held_type) == ZEKARCH_BIG);
    set_internalvar_component(var, 0, 0, 0, copy);
    return value_from_bytes(target_type, value_get_contents(source));
  }
  if (value_lval_const(target) == lval_memory && bits_of_other_kind) {
    // Only the target's bits of the bytes it shares change.
    type *real = check_typedef(value_type(target));
    // Only a floating-point source is converted. A record is copied as it stands, after a check
    // that it has enough bits.
    if (code == TYPE_CODE_FLT) source = value_cast(value_type(target), source);
    int64_t bitpos = value_get_bitpos(target);
    // Counts from the start of the first shared byte: 10 bits at bit position 3 need (3 + 10 + 7)
    // / 8 = 2 bytes.
    uint64_t length = (static_cast<uint64_t>(bitpos) + static_cast<uint64_t>(target_bits) + 7) / 8;
    if (length > size_limit()) raise_error("object size is larger than varsize-limit");
    type *source_type = check_typedef(value_type(source));
    int64_t from_bits = value_get_bitsize(source);
    if (from_bits == 0) from_bits = 8 * static_cast<int64_t>(TYPE_LENGTH(source_type));
    if (target_bits > 8 * static_cast<int64_t>(TYPE_LENGTH(source_type)))
      raise_error("The value assigned is smaller than its component.");
    bool big = type_byte_order(real) == ZEKARCH_BIG;
    int64_t from = big && scalar_for_bits(source_type) ? from_bits - target_bits : 0;
    if (from < 0) from = 0;
    std::vector<zek_byte> buffer(length);
    CORE_ADDR address = value_address(target);
    // The shared bytes are read, changed and written back as one block, which preserves the
    // neighbouring bits in the first and last byte.
    read_memory_or_error(address, buffer.data(), length);
    copy_bits(buffer.data(), static_cast<uint64_t>(bitpos), value_get_contents(source),
              static_cast<uint64_t>(from), static_cast<uint64_t>(target_bits), big);
    write_memory_and_notify(address, buffer.data(), length);
    value *result = value_duplicate(target);
    // Marked as read before the bytes are filled in below, so that the contents placed here are
    // the ones the result shows.
    value_set_lazy(result, 0);
    zek_byte *bytes = value_get_writable_contents(result);
    if (size_t kept = std::min<size_t>(TYPE_LENGTH(real), TYPE_LENGTH(source_type)); kept != 0)
      std::memcpy(bytes, value_get_contents(source), kept);
    value_set_type(result, target_type);
    return result;
  }
  // Ada arrays are values: a convenience variable keeps the array, not a
  // pointer to its first element.
  if (value_lval_const(target) == lval_internalvar &&
      TYPE_CODE(check_typedef(value_type(source))) == TYPE_CODE_ARRAY) {
    internalvar *var = target->location.var;
    set_internalvar(var, source);
    return internalvar_value(get_type_arch(value_type(target)), var);
  }
  return value_assign(target, source);
}

value *ada_retype_value(value *val, type *t) {
  type *real = check_typedef(t);
  type *own = check_typedef(value_type(val));
  // No copy is made when the types are the same, so the caller may get the very value it passed
  // in.
  if (real == own) return val;
  ada_check_varsize_limit(real);
  value *result;
  if (value_lval_const(val) == lval_memory) {
    result = value_lazy_at(t, value_address(val));
  } else {
    // One byte at least, so that an empty array's bytes are somewhere.
    std::vector<zek_byte> bytes(std::max<uint64_t>(TYPE_LENGTH(real), 1));
    const zek_byte *contents = value_get_contents(val);
    // A larger type shows zeros after the value's own bytes, and a smaller one sees just the first
    // of them.
    size_t kept = std::min<size_t>(TYPE_LENGTH(real), TYPE_LENGTH(own));
    if (kept != 0) std::memcpy(bytes.data(), contents, kept);
    result = value_from_bytes(t, bytes.data());
    keep_place(result, val);
  }
  // Set on both paths, so that a bit field seen as another type still names the same bits when it
  // is assigned to.
  value_set_bitsize(result, value_get_bitsize(val));
  value_set_bitpos(result, value_get_bitpos(val));
  return result;
}
