// A value's contents, their marks, copies and comparisons, and values
// made from bytes and target addresses: see value_contents.h.
#include "zek/value_record/value_contents.h"

#include <cstring>

#include "zek/support/installed_interface.h"
#include "zek/types/dyntype.h"
#include "zek/types/type_arch.h"
#include "zek/types/types.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/value-fetch";

void lazy_value_reader::fetch(value *) { raise_not_supported("Reading a value's contents"); }

void install_lazy_value_reader(lazy_value_reader &reader) {
  install_hooks<lazy_value_reader>(reader);
}
lazy_value_reader &lazy_value_reader_hooks() { return *installed_interface<lazy_value_reader>(); }

void value_fetch_lazy(value *v) { lazy_value_reader_hooks().fetch(v); }

LONGEST value_unit_size(const value *v) {
  zekarch *arch = get_type_arch(v->type);
  return arch ? type_arch_hooks().addressable_memory_unit_size(arch) : 1;
}

// ---- contents

zek_byte *value_get_raw_contents(value *v) {
  allocate_value_contents_checked(v);
  // Most values start their buffer: no architecture to ask then.
  if (v->embedded_offset == 0) return v->contents.get();
  return v->contents.get() + v->embedded_offset * value_unit_size(v);
}

zek_byte *value_get_all_raw_contents(value *v) {
  allocate_value_contents_checked(v);
  return v->contents.get();
}

zek_byte *value_get_writable_contents(value *v) {
  if (v->lazy) value_fetch_lazy(v);
  return value_get_raw_contents(v);
}

const zek_byte *value_get_printing_contents(value *v) {
  if (v->lazy) value_fetch_lazy(v);
  return value_get_all_raw_contents(v);
}

const zek_byte *value_contents_for_printing_const(const value *v) {
  zek_assert_as(!v->lazy, "!value->lazy");
  return v->contents.get();
}

void raise_optimized_out_error() {
  raise_error_with_code(ERRCODE_OPTIMIZED_OUT, "value has been optimized out");
}

void value_require_not_optimized_out(const value *v) {
  if (v->optimized_out.empty()) return;
  if (v->lval == lval_register)
    raise_error_with_code(ERRCODE_OPTIMIZED_OUT, "register has not been saved in frame");
  raise_optimized_out_error();
}

static void require_available(value *v) {
  if (v->lazy) value_fetch_lazy(v);
  value_require_not_optimized_out(v);
  if (!v->unavailable.empty()) raise_error_with_code(ERRCODE_UNAVAILABLE, "value is not available");
}

const zek_byte *value_get_contents(value *v) {
  require_available(v);
  return value_get_raw_contents(v);
}

const zek_byte *value_get_all_contents(value *v) {
  require_available(v);
  return value_get_all_raw_contents(v);
}

// ---- marks

void value_mark_bits_unavailable(value *v, LONGEST offset, LONGEST length) {
  range_vector_insert(v->unavailable, offset, length);
}
void value_mark_bytes_unavailable(value *v, LONGEST offset, LONGEST length) {
  value_mark_bits_unavailable(v, offset * TARGET_CHAR_BIT, length * TARGET_CHAR_BIT);
}
void value_mark_bits_optimized_out(value *v, LONGEST offset, LONGEST length) {
  range_vector_insert(v->optimized_out, offset, length);
}
void value_mark_bytes_optimized_out(value *v, LONGEST offset, LONGEST length) {
  value_mark_bits_optimized_out(v, offset * TARGET_CHAR_BIT, length * TARGET_CHAR_BIT);
}

int value_bits_available(const value *v, LONGEST offset, LONGEST length) {
  zek_assert_as(!v->lazy, "!value->lazy");
  return !range_vector_overlaps(v->unavailable, offset, length);
}
int value_bytes_available(const value *v, LONGEST offset, LONGEST length) {
  return value_bits_available(v, offset * TARGET_CHAR_BIT, length * TARGET_CHAR_BIT);
}
int value_bits_any_optimized_out(const value *v, LONGEST offset, LONGEST length) {
  zek_assert_as(!v->lazy, "!value->lazy");
  return range_vector_overlaps(v->optimized_out, offset, length);
}

int value_fully_available(value *v) {
  if (v->lazy) value_fetch_lazy(v);
  return v->unavailable.empty();
}

int range_vector_covers_value(value *v, const std::vector<bit_range> &ranges) {
  if (v->lazy) value_fetch_lazy(v);
  return ranges.size() == 1 && ranges[0].offset == 0 &&
         ranges[0].length ==
             TARGET_CHAR_BIT * static_cast<LONGEST>(TYPE_LENGTH(value_get_enclosing_type(v)));
}
int value_fully_unavailable(value *v) { return range_vector_covers_value(v, v->unavailable); }
int value_fully_optimized_out(value *v) { return range_vector_covers_value(v, v->optimized_out); }

int value_is_optimized_out(value *v) {
  if (v->optimized_out.empty() && v->lazy) {
    try {
      value_fetch_lazy(v);
    } catch (const zek_exception_error &) {
      // Unreadable is not optimized out; the caller may try again later.
    }
  }
  return !v->optimized_out.empty();
}

// ---- copying

// Offsets and lengths of components come from debug information, which
// may be wrong: a window outside its value's buffer is an error, not a
// read or write past the buffer.
static void check_window(const value *v, LONGEST offset, LONGEST length, LONGEST unit) {
  LONGEST size = static_cast<LONGEST>(TYPE_LENGTH(v->enclosing_type));
  if (offset < 0 || length < 0 || offset > size / unit || length > size / unit - offset)
    raise_error(
        "Component of a value lies outside the value (offset %lld, length %lld, size %lld).",
        static_cast<long long>(offset * unit), static_cast<long long>(length * unit),
        static_cast<long long>(size));
}

void value_contents_copy_raw(value *dst, LONGEST dst_offset, value *src, LONGEST src_offset,
                             LONGEST length) {
  zek_assert_as(!dst->lazy && !src->lazy, "!dst->lazy && !src->lazy");
  LONGEST unit = value_unit_size(src);
  check_window(dst, dst_offset, length, unit);
  check_window(src, src_offset, length, unit);
  zek_assert_as(value_bytes_available(dst, dst_offset, length),
                "value_bytes_available (dst, dst_offset, length)");
  zek_assert_as(
      !value_bits_any_optimized_out(dst, TARGET_CHAR_BIT * dst_offset, TARGET_CHAR_BIT * length),
      "!value_bits_any_optimized_out (dst, TARGET_CHAR_BIT * dst_offset, "
      "TARGET_CHAR_BIT * length)");
  std::memmove(value_get_all_raw_contents(dst) + dst_offset * unit,
               value_get_all_raw_contents(src) + src_offset * unit,
               static_cast<size_t>(length * unit));
  LONGEST bits = TARGET_CHAR_BIT * unit;
  range_vector_copy_shifted(dst->unavailable, dst_offset * bits, src->unavailable,
                            src_offset * bits, length * bits);
  range_vector_copy_shifted(dst->optimized_out, dst_offset * bits, src->optimized_out,
                            src_offset * bits, length * bits);
}

void value_contents_copy_fetched(value *dst, LONGEST dst_offset, value *src, LONGEST src_offset,
                                 LONGEST length) {
  if (src->lazy) value_fetch_lazy(src);
  value_contents_copy_raw(dst, dst_offset, src, src_offset, length);
}

// ---- comparison

int memcmp_with_bit_offsets(const zek_byte *ptr1, size_t offset1_bits, const zek_byte *ptr2,
                            size_t offset2_bits, size_t length_bits) {
  zek_assert_as(offset1_bits % TARGET_CHAR_BIT == offset2_bits % TARGET_CHAR_BIT,
                "offset1_bits % TARGET_CHAR_BIT == offset2_bits % TARGET_CHAR_BIT");
  if (length_bits == 0) return 0;
  if (offset1_bits % TARGET_CHAR_BIT != 0) {
    size_t bits = TARGET_CHAR_BIT - offset1_bits % TARGET_CHAR_BIT;
    if (bits > length_bits) bits = length_bits;
    // Bits are counted from the most significant bit of each byte.
    unsigned shift = static_cast<unsigned>(TARGET_CHAR_BIT - offset1_bits % TARGET_CHAR_BIT - bits);
    unsigned mask = ((1u << bits) - 1) << shift;
    zek_byte b1 = ptr1[offset1_bits / TARGET_CHAR_BIT] & mask;
    zek_byte b2 = ptr2[offset2_bits / TARGET_CHAR_BIT] & mask;
    if (b1 != b2) return b1 < b2 ? -1 : 1;
    offset1_bits += bits;
    offset2_bits += bits;
    length_bits -= bits;
  }
  if (length_bits % TARGET_CHAR_BIT != 0) {
    size_t bits = length_bits % TARGET_CHAR_BIT;
    size_t o1 = offset1_bits + length_bits - bits;
    size_t o2 = offset2_bits + length_bits - bits;
    zek_assert_as(o1 % TARGET_CHAR_BIT == 0, "o1 % TARGET_CHAR_BIT == 0");
    zek_assert_as(o2 % TARGET_CHAR_BIT == 0, "o2 % TARGET_CHAR_BIT == 0");
    unsigned mask = ((1u << bits) - 1) << (TARGET_CHAR_BIT - bits);
    zek_byte b1 = ptr1[o1 / TARGET_CHAR_BIT] & mask;
    zek_byte b2 = ptr2[o2 / TARGET_CHAR_BIT] & mask;
    if (b1 != b2) return b1 < b2 ? -1 : 1;
    length_bits -= bits;
  }
  zek_assert_as(offset1_bits % TARGET_CHAR_BIT == 0, "offset1_bits % TARGET_CHAR_BIT == 0");
  zek_assert_as(offset2_bits % TARGET_CHAR_BIT == 0, "offset2_bits % TARGET_CHAR_BIT == 0");
  zek_assert_as(length_bits % TARGET_CHAR_BIT == 0, "length_bits % TARGET_CHAR_BIT == 0");
  return std::memcmp(ptr1 + offset1_bits / TARGET_CHAR_BIT, ptr2 + offset2_bits / TARGET_CHAR_BIT,
                     length_bits / TARGET_CHAR_BIT);
}

// Where the next mark of one kind cuts a window; false when the two values
// disagree about it.
static bool find_first_range_overlap_and_match(const std::vector<bit_range> &r1, int *idx1,
                                               LONGEST off1, const std::vector<bit_range> &r2,
                                               int *idx2, LONGEST off2, LONGEST length, LONGEST *l,
                                               LONGEST *h) {
  *idx1 = first_overlapping_range(r1, *idx1, off1, length);
  *idx2 = first_overlapping_range(r2, *idx2, off2, length);
  if (*idx1 == -1 && *idx2 == -1) {
    *l = *h = length;
    if (*idx1 == -1) *idx1 = 0;
    if (*idx2 == -1) *idx2 = 0;
    return true;
  }
  if (*idx1 == -1 || *idx2 == -1) return false;
  const bit_range &a = r1[static_cast<size_t>(*idx1)];
  const bit_range &b = r2[static_cast<size_t>(*idx2)];
  LONGEST l1 = std::max(off1, a.offset) - off1;
  LONGEST h1 = std::min(off1 + length, a.offset + a.length) - off1;
  LONGEST l2 = std::max(off2, b.offset) - off2;
  LONGEST h2 = std::min(off2 + length, b.offset + b.length) - off2;
  if (l1 != l2 || h1 != h2) return false;
  *l = l1;
  *h = h1;
  return true;
}

bool value_contents_bits_eq(const value *val1, LONGEST offset1, const value *val2, LONGEST offset2,
                            LONGEST length) {
  int unavail1 = 0, unavail2 = 0, optout1 = 0, optout2 = 0;
  const zek_byte *c1 = val1->contents.get();
  const zek_byte *c2 = val2->contents.get();
  while (length > 0) {
    LONGEST l_u, h_u, l_o, h_o;
    if (!find_first_range_overlap_and_match(val1->unavailable, &unavail1, offset1,
                                            val2->unavailable, &unavail2, offset2, length, &l_u,
                                            &h_u))
      return false;
    if (!find_first_range_overlap_and_match(val1->optimized_out, &optout1, offset1,
                                            val2->optimized_out, &optout2, offset2, length, &l_o,
                                            &h_o))
      return false;
    LONGEST l = l_u, h = h_u;
    if (l_o < l_u) {
      l = l_o;
      h = h_o;
    }
    if (l > 0 && memcmp_with_bit_offsets(c1, static_cast<size_t>(offset1), c2,
                                         static_cast<size_t>(offset2), static_cast<size_t>(l)) != 0)
      return false;
    offset1 += h;
    offset2 += h;
    length -= h;
  }
  return true;
}

bool value_byte_ranges_equal(const value *val1, LONGEST offset1, const value *val2, LONGEST offset2,
                             LONGEST length) {
  zek_assert_as(!val1->lazy && !val2->lazy, "!val1->lazy && !val2->lazy");
  // The limits are checked in bits against the lengths in bits.
  LONGEST bits1 = static_cast<LONGEST>(TYPE_LENGTH(val1->enclosing_type)) * TARGET_CHAR_BIT;
  LONGEST bits2 = static_cast<LONGEST>(TYPE_LENGTH(val2->enclosing_type)) * TARGET_CHAR_BIT;
  zek_assert_as((offset1 + length) * TARGET_CHAR_BIT <= bits1,
                "offset1 + length <= TYPE_LENGTH (val1->enclosing_type) * TARGET_CHAR_BIT");
  zek_assert_as((offset2 + length) * TARGET_CHAR_BIT <= bits2,
                "offset2 + length <= TYPE_LENGTH (val2->enclosing_type) * TARGET_CHAR_BIT");
  return value_contents_bits_eq(val1, offset1 * TARGET_CHAR_BIT, val2, offset2 * TARGET_CHAR_BIT,
                                length * TARGET_CHAR_BIT);
}

// ---- values from bytes and addresses

value *value_from_bytes(type *t, const zek_byte *bytes) {
  value *v = new_value(t);
  // A type of no bytes may come with no buffer at all.
  if (size_t length = TYPE_LENGTH(check_typedef(t)); length != 0)
    std::memcpy(value_get_raw_contents(v), bytes, length);
  return v;
}

value *value_from_bytes_at_address_unresolved(type *t, const zek_byte *bytes, CORE_ADDR address) {
  value *v = bytes ? value_from_bytes(t, bytes) : new_lazy_value(t);
  v->lval = lval_memory;
  v->location.address = address;
  return v;
}

value *value_from_bytes_at_address(type *t, const zek_byte *bytes, CORE_ADDR address) {
  // The object's own bounds and sizes first; a constant data location then
  // moves it.
  type *resolved = type_resolve_dynamic(t, bytes, address);
  // One that cannot be evaluated leaves the object's data nowhere.
  if (const dynamic_prop *loc =
          find_dynamic_property(DYN_PROP_DATA_LOCATION, check_typedef(resolved)))
    address = data_location_address(loc);
  return value_from_bytes_at_address_unresolved(resolved, bytes, address);
}

value *value_from_memory_at(type *t, CORE_ADDR address, bool lazy) {
  if (TYPE_CODE(check_typedef(t)) == TYPE_CODE_VOID)
    raise_error("Attempt to dereference a generic pointer.");
  value *v = value_from_bytes_at_address(t, nullptr, address);
  if (!lazy) value_fetch_lazy(v);
  return v;
}

value *value_fetch_at(type *t, CORE_ADDR address) {
  return value_from_memory_at(t, address, false);
}
value *value_lazy_at(type *t, CORE_ADDR address) { return value_from_memory_at(t, address, true); }

value *value_zeroed(type *t, lval_type lv) {
  value *v = new_value(t);
  v->lval = lv == lval_computed ? not_lval : lv;
  return v;
}
