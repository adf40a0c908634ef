// The one decoder of DWARF attribute values, over the bounded cursor: every
// form of DWARF 2 to 5 and the GNU extensions read into a number, a byte
// run or a string in place.  What a value means (a string offset, an
// address index, a unit-relative reference) is the caller's to resolve, and
// so is how an error is reported; the decoder only says what it found.
// Header-only, like the cursor, for the tools and the backtrace reader that
// do without the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "libmoru/dwarf_constants.h"
#include "vof/dwarf/reading.h"
#include "vof/dwarf/units.h"
#include "vof/support/bytes.h"

// What a unit tells the decoder about its values' widths.
struct dwarf_form_unit {
  unsigned address_size = 4;
  unsigned offset_size = 4;  // 8 in 64-bit DWARF
  unsigned version = 4;      // DW_FORM_ref_addr is address-sized in version 2
};

// One decoded value.  Numbers of every kind (constants, offsets, indexes,
// addresses, unit-relative references, signatures) are in `u`; SLEB128
// and implicit constants in `s` (and `u` as their bits).  Blocks, data16
// and in-place strings are `bytes` inside the cursor's view (a string
// without its NUL), starting at `data_pos`; a block's length as written is
// `u`.
struct dwarf_form_value {
  uint64_t form = 0;  // after any DW_FORM_indirect
  uint64_t u = 0;
  int64_t s = 0;
  std::span<const uint8_t> bytes;
  size_t data_pos = 0;
  bool overflow = false;  // a LEB128 number had set bits past the 64th
};

enum class dwarf_form_status : uint8_t {
  ok,
  truncated,          // the value does not fit in the view
  unknown_form,       // nothing was read
  bad_address_size,   // strict reading: an address-sized value of no usable size
  indirect_too_deep,  // more DW_FORM_indirect than the caller allows
};

// The size of a form's value where the unit alone fixes it, 0 for the
// forms without bytes, -1 where the bytes decide (and for unknown forms):
// the table a reader skips by.
constexpr int dwarf_form_fixed_size(uint64_t form, const dwarf_form_unit &unit) {
  switch (dwarf_form_shape_of(form).layout) {
    case dwarf_form_layout::fixed:
    case dwarf_form_layout::address:
    case dwarf_form_layout::offset:
    case dwarf_form_layout::ref_addr:
      return int(dwarf_form_value_size(form, unit.address_size, unit.offset_size, unit.version));
    case dwarf_form_layout::none:
    case dwarf_form_layout::implicit:
      return 0;
    default:
      return -1;
  }
}

namespace dwarf_form_detail {

// The reads of one value in either reading: strict ones need their bytes
// and fail the cursor without them; lenient ones are the dumps' (short
// fields read as what is there, the position moving on regardless).
class reads {
 public:
  reads(vof_cursor &in, dwarf_reading mode) : in_(in), lenient_(mode == dwarf_reading::lenient) {}
  bool lenient() const { return lenient_; }
  bool short_read() const { return short_; }
  bool overflow() const { return overflow_; }
  vof_cursor &cursor() { return in_; }

  uint64_t fixed(unsigned n) {
    if (lenient_) {
      if (in_.remaining() < n) short_ = true;
      return in_.field(n);
    }
    if (n == 0 || n > 8 || !in_.has(n)) return fail();
    return in_.uval(n);
  }
  uint64_t leb(bool is_signed) {
    vof_leb128 r = lenient_ ? in_.leb_field(is_signed) : in_.leb128(is_signed);
    overflow_ = overflow_ || r.overflow;
    if (r.complete) return r.value;
    if (lenient_) {
      short_ = true;
      return r.value;
    }
    return fail();
  }
  // `n` bytes as a run inside the view (what there is of them when lenient).
  std::span<const uint8_t> run(uint64_t n, size_t *start) {
    *start = in_.pos();
    if (lenient_) {
      size_t have = in_.remaining();
      if (n > have) short_ = true;
      std::span<const uint8_t> s = in_.rest().first(n < have ? size_t(n) : have);
      in_.step(n);
      return s;
    }
    if (n > in_.remaining() || !in_.has(size_t(n))) {
      fail();
      return {};
    }
    return in_.bytes(size_t(n));
  }
  std::span<const uint8_t> string(size_t *start) {
    *start = in_.pos();
    std::string_view s;
    if (lenient_) {
      s = in_.string_field();
      in_.step(s.size() + 1);
      if (in_.pos() > in_.size()) short_ = true;
    } else {
      s = in_.cstr();
      if (in_.failed()) {
        short_ = true;
        return {};
      }
    }
    return {reinterpret_cast<const uint8_t *>(s.data()), s.size()};
  }

 private:
  uint64_t fail() {
    in_.fail();
    short_ = true;
    return 0;
  }
  vof_cursor &in_;
  bool lenient_;
  bool short_ = false;
  bool overflow_ = false;
};

}  // namespace dwarf_form_detail

// One level of DW_FORM_indirect: the form that follows (ULEB128) and, when
// it is DW_FORM_implicit_const, the constant after it (SLEB128), which then
// stands in `*implicit_const`.  The form reads as 0 when it is cut off.
inline dwarf_form_status dwarf_read_indirect_form(vof_cursor &in, dwarf_reading mode,
                                                  uint64_t *form, int64_t *implicit_const,
                                                  bool *overflow = nullptr) {
  dwarf_form_detail::reads r(in, mode);
  *form = r.leb(false);
  if (!r.short_read() && *form == DW_FORM_implicit_const) {
    int64_t constant = int64_t(r.leb(true));
    if (!r.short_read()) *implicit_const = constant;
  }
  if (r.short_read() && !r.lenient()) *form = 0;
  if (overflow != nullptr && r.overflow()) *overflow = true;
  return r.short_read() ? dwarf_form_status::truncated : dwarf_form_status::ok;
}

namespace dwarf_form_detail {

// Every form in either reading; dwarf_read_form_value below takes the
// common ones itself.
[[gnu::noinline]] inline dwarf_form_status read_any(vof_cursor &in, uint64_t form,
                                                    int64_t implicit_const, dwarf_form_unit unit,
                                                    dwarf_reading mode, dwarf_form_value *out,
                                                    unsigned max_indirect) {
  *out = dwarf_form_value{};
  bool overflow = false;
  for (unsigned level = 0; form == DW_FORM_indirect; ++level) {
    if (level == max_indirect) {
      out->form = form;
      return dwarf_form_status::indirect_too_deep;
    }
    dwarf_form_status status =
        dwarf_read_indirect_form(in, mode, &form, &implicit_const, &overflow);
    if (status != dwarf_form_status::ok) {
      out->overflow = overflow;
      return status;
    }
  }
  out->form = form;
  dwarf_form_detail::reads r(in, mode);
  dwarf_form_shape shape = dwarf_form_shape_of(form);
  switch (shape.layout) {
    case dwarf_form_layout::unknown:
      return dwarf_form_status::unknown_form;
    case dwarf_form_layout::address:
    case dwarf_form_layout::ref_addr:
    case dwarf_form_layout::offset:
    case dwarf_form_layout::fixed: {
      unsigned width =
          dwarf_form_value_size(form, unit.address_size, unit.offset_size, unit.version);
      bool address_sized = shape.layout == dwarf_form_layout::address ||
                           (shape.layout == dwarf_form_layout::ref_addr && unit.version == 2);
      if (address_sized && !r.lenient() && width != 1 && width != 2 && width != 4 && width != 8)
        return dwarf_form_status::bad_address_size;
      if (width > 8)
        out->bytes = r.run(width, &out->data_pos);  // DW_FORM_data16
      else
        out->u = r.fixed(width);
      break;
    }
    case dwarf_form_layout::uleb:
      out->u = r.leb(false);
      break;
    case dwarf_form_layout::sleb:
      out->s = int64_t(r.leb(true));
      out->u = uint64_t(out->s);
      break;
    case dwarf_form_layout::string:
      out->bytes = r.string(&out->data_pos);
      break;
    case dwarf_form_layout::block: {
      uint64_t length = shape.size != 0 ? r.fixed(shape.size) : r.leb(false);
      if (r.short_read() && !r.lenient()) break;
      out->u = length;
      out->bytes = r.run(length, &out->data_pos);
      break;
    }
    case dwarf_form_layout::none:
      out->u = 1;  // DW_FORM_flag_present
      break;
    case dwarf_form_layout::implicit:
      out->s = implicit_const;
      out->u = uint64_t(implicit_const);
      break;
    case dwarf_form_layout::indirect:
      break;  // followed above
  }
  out->overflow = overflow || r.overflow();
  if (!r.short_read()) return dwarf_form_status::ok;
  if (!r.lenient()) {
    size_t at = out->data_pos;
    uint64_t form_read = out->form;
    bool flagged = out->overflow;
    *out = dwarf_form_value{};
    out->form = form_read;
    out->data_pos = at;
    out->overflow = flagged;
  }
  return dwarf_form_status::truncated;
}

// The in-line strict reads.  Each returns false, with the cursor as it
// was, when the value is not one it takes whole; the full path then reads
// it from the same place.

// A number of `width` bytes (1 to 8).
template <unsigned width>
[[gnu::always_inline]] inline bool take_fixed(vof_cursor &in, uint64_t *u) {
  if (!in.has(width)) return false;
  *u = in.uval(width);
  return true;
}

// A number of the unit's address or offset size when that is 1, 2, 4 or 8
// bytes (`any_width` false: 4 or 8 only).
[[gnu::always_inline]] inline bool take_sized(vof_cursor &in, unsigned width, bool any_width,
                                              uint64_t *u) {
  switch (width) {
    case 4:
      return take_fixed<4>(in, u);
    case 8:
      return take_fixed<8>(in, u);
    case 1:
      return any_width && take_fixed<1>(in, u);
    case 2:
      return any_width && take_fixed<2>(in, u);
    default:
      return false;
  }
}

// A LEB128 number that ends inside the view; one byte of it read in line.
// Skipping (`keep` false) only finds its end.
template <bool keep>
[[gnu::always_inline]] inline bool take_leb(vof_cursor &in, bool is_signed, uint64_t *u,
                                            bool *overflow) {
  if (!in.has(1)) return false;
  uint8_t first = *in.here();
  if (first < 0x80) {
    if constexpr (keep)
      *u = is_signed ? uint64_t(int64_t(uint64_t(first) << 57) >> 57) : uint64_t(first);
    static_cast<void>(in.skip(1));
    return true;
  }
  vof_leb128 r = vof_decode_leb128(in.rest(), is_signed);
  if (!r.complete) return false;
  if constexpr (keep) {
    *u = r.value;
    *overflow = r.overflow;
  }
  static_cast<void>(in.skip(r.length));
  return true;
}

// A block whose length field is `field` bytes (0: ULEB128), when its bytes
// lie inside the view.
template <unsigned field>
[[gnu::always_inline]] inline bool take_block(vof_cursor &in, uint64_t *length, size_t *start) {
  if (!in.has(1)) return false;
  size_t have = in.remaining(), skip = field;
  if constexpr (field != 0) {
    if (have < field) return false;
    *length = in.window(in.pos(), field).uval(field);
  } else {
    uint8_t first = *in.here();
    if (first < 0x80) {
      *length = first;
      skip = 1;
    } else {
      vof_leb128 r = vof_decode_leb128(in.rest(), false);
      if (!r.complete) return false;
      *length = r.value;
      skip = r.length;
    }
  }
  if (*length > have - skip) return false;
  static_cast<void>(in.skip(skip));
  *start = in.pos();
  static_cast<void>(in.skip(size_t(*length)));
  return true;
}

// A NUL-terminated string inside the view, without its NUL.
[[gnu::always_inline]] inline bool take_string(vof_cursor &in, std::string_view *text,
                                               size_t *start) {
  if (!in.has(1)) return false;
  *text = in.string_field();
  if (text->size() >= in.remaining()) return false;  // no NUL before the end
  *start = in.pos();
  static_cast<void>(in.skip(text->size() + 1));
  return true;
}

// The common values read strictly, in one switch on the form: the form
// fixes the layout, and a caller whose form is a constant keeps only its
// case.  With `keep` false the value is only passed over.
template <bool keep>
[[gnu::always_inline]] inline bool read_in_line(vof_cursor &in, uint64_t form,
                                                int64_t implicit_const, const dwarf_form_unit &unit,
                                                dwarf_form_value *out) {
  uint64_t u = 0;
  bool overflow = false;
  size_t start = 0;
  std::string_view text;
  bool got;
  switch (form) {
    case DW_FORM_data1:
    case DW_FORM_flag:
    case DW_FORM_ref1:
    case DW_FORM_strx1:
    case DW_FORM_addrx1:
      got = take_fixed<1>(in, &u);
      break;
    case DW_FORM_data2:
    case DW_FORM_ref2:
    case DW_FORM_strx2:
    case DW_FORM_addrx2:
      got = take_fixed<2>(in, &u);
      break;
    case DW_FORM_strx3:
    case DW_FORM_addrx3:
      got = take_fixed<3>(in, &u);
      break;
    case DW_FORM_data4:
    case DW_FORM_ref4:
    case DW_FORM_ref_sup4:
    case DW_FORM_strx4:
    case DW_FORM_addrx4:
      got = take_fixed<4>(in, &u);
      break;
    case DW_FORM_data8:
    case DW_FORM_ref8:
    case DW_FORM_ref_sig8:
    case DW_FORM_ref_sup8:
      got = take_fixed<8>(in, &u);
      break;
    case DW_FORM_addr:
      got = take_sized(in, unit.address_size, true, &u);
      break;
    case DW_FORM_strp:
    case DW_FORM_sec_offset:
    case DW_FORM_strp_sup:
    case DW_FORM_line_strp:
    case DW_FORM_GNU_ref_alt:
    case DW_FORM_GNU_strp_alt:
      got = take_sized(in, unit.offset_size, false, &u);
      break;
    case DW_FORM_ref_addr:
      got = unit.version == 2 ? take_sized(in, unit.address_size, true, &u)
                              : take_sized(in, unit.offset_size, false, &u);
      break;
    case DW_FORM_udata:
    case DW_FORM_ref_udata:
    case DW_FORM_strx:
    case DW_FORM_addrx:
    case DW_FORM_loclistx:
    case DW_FORM_rnglistx:
    case DW_FORM_GNU_addr_index:
    case DW_FORM_GNU_str_index:
      got = take_leb<keep>(in, false, &u, &overflow);
      break;
    case DW_FORM_sdata:
      got = take_leb<keep>(in, true, &u, &overflow);
      break;
    case DW_FORM_flag_present:
      u = 1;
      got = true;
      break;
    case DW_FORM_implicit_const:
      u = uint64_t(implicit_const);
      got = true;
      break;
    case DW_FORM_string:
      got = take_string(in, &text, &start);
      break;
    case DW_FORM_block1:
      got = take_block<1>(in, &u, &start);
      break;
    case DW_FORM_block2:
      got = take_block<2>(in, &u, &start);
      break;
    case DW_FORM_block4:
      got = take_block<4>(in, &u, &start);
      break;
    case DW_FORM_block:
    case DW_FORM_exprloc:
      got = take_block<0>(in, &u, &start);
      break;
    default:  // data16, indirect, unknown forms
      return false;
  }
  if (!got) return false;
  if constexpr (keep) {
    *out = dwarf_form_value{};
    out->form = form;
    out->u = u;
    out->overflow = overflow;
    switch (form) {
      case DW_FORM_sdata:
      case DW_FORM_implicit_const:
        out->s = int64_t(u);
        break;
      case DW_FORM_string:
        out->bytes = {reinterpret_cast<const uint8_t *>(text.data()), text.size()};
        out->data_pos = start;
        break;
      case DW_FORM_block1:
      case DW_FORM_block2:
      case DW_FORM_block4:
      case DW_FORM_block:
      case DW_FORM_exprloc:
        out->bytes = in.view().subspan(start, size_t(u));
        out->data_pos = start;
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace dwarf_form_detail

// Decodes the value of `form` at the cursor, which moves past it.  Up to
// `max_indirect` DW_FORM_indirect are followed (0: such a form is refused);
// one cut off gives `truncated` in either reading.
// Strict reading (the library's, the debugger's and the backtrace
// reader's): a value that does not fit fails the cursor and gives
// `truncated` with the value zero; the cursor stands where the read that
// did not fit began (after the length of a block whose bytes are missing,
// past the bytes of a cut-off LEB128 number).  Lenient reading (the dumps'):
// the value is what the bytes give, the cursor moves by the value's whole
// width, and `truncated` says some of it lay past the end.  Nothing is read
// for an unknown form.  Every read is bounded by the view: no size field is
// trusted past it, and nothing is allocated.
// The values DIEs hold by the million are read strictly in line when they
// fit; the rest, values cut off and every lenient read take the full path,
// from the same place.
[[gnu::always_inline]] inline dwarf_form_status dwarf_read_form_value(
    vof_cursor &in, uint64_t form, int64_t implicit_const, const dwarf_form_unit &unit,
    dwarf_reading mode, dwarf_form_value *out, unsigned max_indirect = 1) {
  if (mode == dwarf_reading::strict &&
      dwarf_form_detail::read_in_line<true>(in, form, implicit_const, unit, out))
    return dwarf_form_status::ok;
  // Read into a value of its own and copied: the caller's then never has
  // its address taken, and its fields can stay in registers.
  dwarf_form_value full;
  dwarf_form_status status =
      dwarf_form_detail::read_any(in, form, implicit_const, unit, mode, &full, max_indirect);
  *out = full;
  return status;
}

// Passes over the value of `form` as the strict reading reads it, giving
// the same status and leaving the cursor where that reading does, without
// producing the value.
[[gnu::always_inline]] inline dwarf_form_status dwarf_skip_form_value(vof_cursor &in, uint64_t form,
                                                                      const dwarf_form_unit &unit,
                                                                      unsigned max_indirect = 1) {
  if (dwarf_form_detail::read_in_line<false>(in, form, 0, unit, nullptr))
    return dwarf_form_status::ok;
  dwarf_form_value scratch;
  return dwarf_form_detail::read_any(in, form, 0, unit, dwarf_reading::strict, &scratch,
                                     max_indirect);
}
