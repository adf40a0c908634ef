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
                                                    int64_t implicit_const,
                                                    const dwarf_form_unit &unit, dwarf_reading mode,
                                                    dwarf_form_value *out, unsigned max_indirect) {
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
inline dwarf_form_status dwarf_read_form_value(vof_cursor &in, uint64_t form,
                                               int64_t implicit_const, const dwarf_form_unit &unit,
                                               dwarf_reading mode, dwarf_form_value *out,
                                               unsigned max_indirect = 1) {
  // The values DIEs hold by the million, read strictly in line when they
  // fit: fixed-size and LEB128 numbers, flags, implicit constants, strings
  // and blocks.  The rest, values cut off and every lenient read take the
  // full path, from the same place.
  if (mode == dwarf_reading::strict) {
    dwarf_form_shape shape = dwarf_form_shape_of(form);
    unsigned width = 0;
    switch (shape.layout) {
      case dwarf_form_layout::fixed:
        width = shape.size;
        break;
      case dwarf_form_layout::address:
        width = unit.address_size;
        break;
      case dwarf_form_layout::offset:
        width = unit.offset_size;
        break;
      case dwarf_form_layout::ref_addr:
        width = unit.version == 2 ? unit.address_size : unit.offset_size;
        break;
      case dwarf_form_layout::uleb: {
        vof_leb128 r = in.ok() ? vof_decode_leb128(in.rest(), false) : vof_leb128{};
        if (!r.complete || !in.skip(r.length)) break;
        *out = dwarf_form_value{};
        out->form = form;
        out->u = r.value;
        out->overflow = r.overflow;
        return dwarf_form_status::ok;
      }
      case dwarf_form_layout::none:
      case dwarf_form_layout::implicit:
        *out = dwarf_form_value{};
        out->form = form;
        if (shape.layout == dwarf_form_layout::none) {
          out->u = 1;  // DW_FORM_flag_present
        } else {
          out->s = implicit_const;
          out->u = uint64_t(implicit_const);
        }
        return dwarf_form_status::ok;
      case dwarf_form_layout::string: {
        size_t start = in.pos();
        std::string_view text = in.cstr();
        if (in.failed()) break;  // not moved
        *out = dwarf_form_value{};
        out->form = form;
        out->bytes = {reinterpret_cast<const uint8_t *>(text.data()), text.size()};
        out->data_pos = start;
        return dwarf_form_status::ok;
      }
      case dwarf_form_layout::block: {
        std::span<const uint8_t> rest = in.ok() ? in.rest() : std::span<const uint8_t>{};
        uint64_t length = 0;
        size_t field = shape.size;
        if (field != 0) {
          if (!in.has(field)) break;
          length = in.window(in.pos(), field).uval(field);
        } else {
          vof_leb128 r = vof_decode_leb128(rest, false);
          if (!r.complete) break;
          length = r.value;
          field = r.length;
        }
        if (length > rest.size() - field) break;
        *out = dwarf_form_value{};
        out->form = form;
        out->u = length;
        static_cast<void>(in.skip(field));
        out->data_pos = in.pos();
        out->bytes = in.bytes(size_t(length));
        return dwarf_form_status::ok;
      }
      default:
        break;
    }
    // Widths of 1, 2, 4 and 8 bytes, and the 3 of strx3 and addrx3.
    bool plain = width != 0 && width <= 8 &&
                 ((width & (width - 1)) == 0 || shape.layout == dwarf_form_layout::fixed);
    if (plain && in.has(width)) {
      *out = dwarf_form_value{};
      out->form = form;
      out->u = in.uval(width);
      return dwarf_form_status::ok;
    }
  }
  return dwarf_form_detail::read_any(in, form, implicit_const, unit, mode, out, max_indirect);
}
